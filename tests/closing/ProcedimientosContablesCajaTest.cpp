/*
 * Checks the bookkeeping done around the cash close: posting the pending notes of CXPG to the
 * ledger (Konta), grouping movements for display with their account, merging CXPG rows of one
 * party, and posting the day's purchases again. The tests fill the source tables, run one method
 * of ProcedimientosContablesCaja and compare the resulting rows as text. The ledger expectations
 * show whole entries, so debits and credits of a posting must add up to the same amount. What a
 * repeated posting may delete is the most delicate rule here.
 */
#include "closing/ProcedimientosContablesCaja.h"

#include "PruebaCierre.h"

#include "closing/ContabilidadCierre.h"
#include "domain/LibroKonta.h"

namespace {

class ProcedimientosContablesCajaTest : public PruebaCierre {
protected:
    // idproducto is the kind of note, NC or ND. A trailing "%%" in hora marks the note as still to
    // be posted, and codigo is the account that faces 220101001 in the entry.
    static void nota(const char *idproducto, double valor, const char *hora, int codigo)
    {
        fila("CXPG", {{"IdEmpleado", 7},
                      {"Nombre", "ACME"},
                      {"Concepto", "Ajuste"},
                      {"idproducto", idproducto},
                      {"Valor", valor},
                      {"Hora", hora},
                      {"Fecha", "2024-03-10"},
                      {"Codigo", codigo}});
    }
};

TEST_F(ProcedimientosContablesCajaTest, LasNotasPendientesSeContabilizanYPierdenSuMarca)
{
    // The ledger holds amounts without sign and the kind of note picks the side: this NC credits
    // 5000 to its own account and debits 220101001, while the ND below does the reverse with 2000.
    nota("NC", -5000, "10:15%%", 519505001);
    nota("ND", 2000, "10:16%%", 421005001);
    // Without the mark this note counts as posted already: it must add nothing to Konta, and its
    // time stays as it is.
    nota("NC", -100, "10:17", 519505001);

    ASSERT_TRUE(ProcedimientosContablesCaja().ContabilizarNotasCxPg());

    EXPECT_EQ(filas("SELECT Codigo, Nombre, Debito, Credito, Concepto FROM Konta ORDER BY "
                    "Concepto, Debito"),
              (QStringList{"519505001|ACME|0|5000|NC Ajuste 2024-03-10",
                           "220101001|ACME|5000|0|NC Ajuste 2024-03-10",
                           "220101001|ACME|0|2000|ND Ajuste 2024-03-10",
                           "421005001|ACME|2000|0|ND Ajuste 2024-03-10"}));
    // Removing the mark is part of the posting; a note that kept it would still look pending and
    // could be posted twice.
    EXPECT_EQ(filas("SELECT Hora FROM CXPG ORDER BY IdComanda"),
              (QStringList{"10:15", "10:16", "10:17"}));
    // The audit row is left even when the difference in balances is 0.
    EXPECT_EQ(filas("SELECT NombreProducto, Valor, Especie, Concepto FROM CORRECCIONES"),
              QStringList{"Diferencia en Saldos al Cierre|0|Contabilidad|Auditoria"});
}

TEST_F(ProcedimientosContablesCajaTest, LosMovimientosSeAgrupanConSuCuenta)
{
    insumo({.codigo = "10010001", .nombre = "PAPA"});
    // The two TINTO movements agree in concept, name, code and account, so they become one row:
    // quantity 1 + 2 = 3 and value 3000 + 6000 = 9000.
    const QList<ProcedimientosContablesCaja::Movimiento> m = {
        {"Venta Diaria", "TINTO", "1001", "414015001", "", 1, 3000},
        {"Venta Diaria", "TINTO", "1001", "414015001", "", 2, 6000},
        {"Ventas", "PAN", "1002", "414015001", "", 1, 800},
        {"Compras", "PAPA", "10010001", "143010001", "", 3, 4500},
        {"Compras", "SERVILLETAS", "0", "519530001", "", 1, 700},
    };

    // Figures come back as display text, with decimal comma and thousands point. The account is
    // shown for the "Venta Diaria" concept passed in and for SERVILLETAS, whose code is "0", and
    // left blank for PAN and PAPA. The closing row carries the passed concept and 700, the value
    // of the movement with code "0".
    EXPECT_EQ(ProcedimientosContablesCaja().CargarMovimientoContable(m, "Venta Diaria"),
              (QList<QStringList>{{"Venta Diaria", "TINTO", "3,00", "9.000", "1001", "414015001"},
                                  {"Ventas", "PAN", "1,00", "800", "1002", ""},
                                  {"Compras", "PAPA", "3,00", "4.500", "10010001", ""},
                                  {"Compras", "SERVILLETAS", "1,00", "700", "0", "519530001"},
                                  {"Venta Diaria", "", "", "700", "", "414015001"}}));
}

TEST_F(ProcedimientosContablesCajaTest, LasFilasDeUnaParteDelMismoDiaSeFunden)
{
    // The year does not count in the grouping: the row of 2023-03-10 joins the two of 2024-03-10,
    // giving quantity 3 and -100 - 50 - 25 = -175. The 11th stays apart.
    for (const auto &[fecha, valor] : {std::pair{"2024-03-10", -100.0},
                                       {"2024-03-10", -50.0},
                                       {"2023-03-10", -25.0},
                                       {"2024-03-11", -7.0}}) {
        fila("CXPG", {{"IdEmpleado", 7},
                      {"Nombre", "ACME"},
                      {"idproducto", "ND"},
                      {"Fecha", fecha},
                      {"Cantidad", 1},
                      {"Valor", valor},
                      {"IdFactura", "F"}});
    }
    // Another party on the same date must not be drawn into ACME's group; being alone, its row is
    // left as it was.
    fila("CXPG", {{"IdEmpleado", 8},
                  {"Nombre", "OTRO"},
                  {"idproducto", ""},
                  {"Fecha", "2024-03-10"},
                  {"Cantidad", 1},
                  {"Valor", -1.0}});

    ASSERT_TRUE(ProcedimientosContablesCaja().ConsolidarCxPg());

    // A merged row stands for several invoices and gets invoice 0, whereas the single row of the
    // 11th keeps its "F".
    EXPECT_EQ(filas("SELECT Nombre, Fecha, Cantidad, Valor, IdFactura FROM CXPG ORDER BY "
                    "IdComanda"),
              (QStringList{"ACME|2024-03-10|3|-175|0", "ACME|2024-03-11|1|-7|F",
                           "OTRO|2024-03-10|1|-1|"}));
    // Three rows became one, so two were removed, with one "E" notice for each.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E'"), 2);
}

TEST_F(ProcedimientosContablesCajaTest, LasComprasDelDiaSeContabilizanDeNuevo)
{
    fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}});
    // Marked as a sale by Clase, this row must survive the new posting.
    fila("Konta", {{"Fecha", "2024-03-15"},
                   {"Nombre", "Venta Diaria"},
                   {"Credito", 100},
                   {"Clase", qint32(LibroKonta::Clase::Venta)}});
    // Stands for an earlier posting of the same purchase. It has no sales class and must be gone
    // before the new lines are written, or PAPA would be debited twice.
    fila("Konta", {{"Fecha", "2024-03-15"}, {"Nombre", "PAPA"}, {"Debito", 999}});
    // Valor includes the tax: 1190 splits into 1000 for the purchase account and 190 for the tax
    // account, and the credit purchase puts the full 1190 on 220101001. Customer key 7 reaches the
    // ledger as document 900123.
    fila("CONGEN", {{"fecha", "2024-03-15"},
                    {"concepto", "Compras y Gastos"},
                    {"NombreProducto", "PAPA"},
                    {"Valor", 1190},
                    {"ImpVr", 190},
                    {"Impx", "Iva 16"},
                    {"Especie", "Crédito"},
                    {"Tercero", "7"},
                    {"Detalle", "ACME"},
                    {"CODIGOC", "143010001"}});

    ASSERT_TRUE(ProcedimientosContablesCaja().ContabilizarCompras());

    EXPECT_EQ(
        filas("SELECT Codigo, Nombre, Tercero, Debito, Credito, Concepto FROM Konta "
              "ORDER BY Debito, Credito"),
        (QStringList{"|Venta Diaria||0|100|",
                     "220101001|Compras y Gastos Crédito|900123|0|"
                     "1190|ACME",
                     "240801005|Iva 16|900123|190|0|ACME", "143010001|PAPA|900123|1000|0|ACME"}));
}

// The purchases posted again replace what is not the day's sales: the sales lines the close
// posted stay whatever they are named (a product), and a line of another kind goes whatever it
// is named ("Ventas de activo", typed by hand).
TEST_F(ProcedimientosContablesCajaTest, LasComprasDeNuevoGuardanLasVentasPorSuClaseNoPorSuNombre)
{
    // The sales line is posted by ContabilidadCierre itself, so its class is the one a real close
    // writes. It is named after the product, and nothing in that name says it is a sale.
    comanda({.nombre = "TINTO", .valor = 3000, .idfactura = 100});
    ASSERT_TRUE(ContabilidadCierre().registrarPeriodo([](const QString &) {}));
    // The opposite case: the name begins with "Ventas" but no sales class is set, so this row has
    // to go.
    fila("Konta", {{"Fecha", "2024-03-15"},
                   {"Codigo", "424505001"},
                   {"Nombre", "Ventas de activo"},
                   {"Credito", 500000}});
    // Paid in cash and without tax, this purchase gives two ledger rows, with the credit on
    // 110505001 instead of the 220101001 used for a purchase on credit.
    fila("CONGEN", {{"fecha", "2024-03-15"},
                    {"concepto", "Compras y Gastos"},
                    {"NombreProducto", "PAPA"},
                    {"Valor", 1000},
                    {"ImpVr", 0},
                    {"Especie", "Efectivo"},
                    {"Detalle", "ACME"},
                    {"CODIGOC", "143010001"}});

    ASSERT_TRUE(ProcedimientosContablesCaja().ContabilizarCompras());

    EXPECT_EQ(filas("SELECT Codigo, Nombre, Debito, Credito, Concepto FROM Konta "
                    "ORDER BY Codigo"),
              (QStringList{"110505001|Compras y Gastos Efectivo|0|1000|ACME",
                           "143010001|PAPA|1000|0|ACME", "414015001|TINTO|0|3000|Venta Diaria"}));
}

} // namespace
