/*
 * Checks the parts of the close that feed the summaries and the history: CierreMes() adds up a
 * finished month into RVMES, resumir() turns the day's lines and voids into RVENT, and
 * copiarComandas() copies the lines to CONGEN. The tests put rows in the source tables with the
 * helpers of PruebaCierre, run one step and read the target table back as "a|b|c" texts. Except
 * for the month test, which sets its own, they work on the date the base fixture leaves.
 */
#include "closing/HistorialCierre.h"

#include "PruebaCierre.h"

#include "domain/DAO_Correcciones.h"

namespace {

class HistorialCierreTest : public PruebaCierre {};

TEST_F(HistorialCierreTest, ElPrimeroDelMesResumeElMesAnteriorUnaSolaVez)
{
    // The month summed is the one before the work date, so on January 1st the year has to step
    // back too, to December 2023.
    cfg().FechaTrabajoTexto = "2024-01-01";
    resumen({.concepto = "Ventas", .nombre = "TINTO", .valor = 1000, .fecha = "2023-12-10"});
    resumen({.concepto = "Ventas", .nombre = "TINTO", .valor = 500, .fecha = "2023-12-31"});

    // The second run must not add to the first: the month stays one row of 1000 + 500 = 1500,
    // dated on its last day, and not 3000 or two rows.
    ASSERT_TRUE(HistorialCierre().CierreMes());
    ASSERT_TRUE(HistorialCierre().CierreMes()) << "the partial and the final close of the 1st";

    EXPECT_EQ(filas("SELECT CONCEPTO, NOMBREPRODUCTO, VALOR, FECHA FROM RVMES"),
              QStringList{"Ventas|TINTO|1500|2023-12-31"});
}

TEST_F(HistorialCierreTest, OtroDiaNoResumeNingunMes)
{
    // There is a February sale to sum, so an empty RVMES is due to the work date not being the 1st
    // and not to a lack of data.
    resumen({.concepto = "Ventas", .nombre = "TINTO", .valor = 1000, .fecha = "2024-02-10"});

    ASSERT_TRUE(HistorialCierre().CierreMes());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVMES"), 0);
}

TEST_F(HistorialCierreTest, LosImpuestosRecibidosSonLosQueCobroLaFactura)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    // Added as binary fractions in this order the taxes give 6386.5545999999995: the one invoice
    // of these lines charged (and printed) 6,387.
    for (double impvr : {1436.9748, 399.1597, 3512.605, 1037.8151}) {
        comanda({.bimp = 1000, .impvr = impvr});
    }

    ASSERT_TRUE(HistorialCierre().resumir({}, {}, [](const QString &) {}));

    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Cantidad, Valor FROM RVENT WHERE Concepto = 'Impuestos Recibidos'"));
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.Fields(0).toDouble(), 4);
    // Compared at 17 significant digits because a shorter text would hide a tail: the stored value
    // must be exactly 6387, the sum of 6386.5546 rounded to the whole unit, and not a fraction
    // that merely prints like it.
    EXPECT_EQ(QString::number(rs.Fields(1).toDouble(), 'g', 17), "6387");
}

// A line deleted from an account is a void of its product, found by the product's code: renamed
// or deleted later the same day, the product's void still reaches the day's summary (and the
// closing slip that reads it), under the name the line had.
TEST_F(HistorialCierreTest, LaAnulacionSeUneAlProductoPorSuCodigo)
{
    producto("10010001", "TINTO", "BEBIDAS", "BAR");
    producto("10010002", "PAN", "PANADERIA");
    producto("10010003", "JUGO", "BEBIDAS", "BAR");
    for (const auto &[codigo, nombre, valor] :
         {std::tuple{"10010001", "TINTO", 3000.0}, std::tuple{"10010002", "PAN", 2000.0},
          std::tuple{"10010003", "JUGO", 5000.0}}) {
        fila("COMANDAS", {{"NombreProducto", nombre},
                          {"CodigoAB", codigo},
                          {"Cantidad", -1},
                          {"Valor", valor},
                          {"idmesa", "5"},
                          {"Concepto", "Ventas"},
                          {"Estado", "Pendiente"},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "12:00:00"}});
        // The line just inserted has the highest key, so this must be read before the next pass
        // adds another.
        const qint64 id = contar("SELECT MAX(IdComanda) FROM COMANDAS");
        ASSERT_TRUE(DAO_Correcciones().EliminacionComanda(qint32(id), "Cliente no quiso"));
    }
    // Both product changes come after the voids are recorded. A join by name would now look for
    // TINTO in vain, since the product is called CAFE TINTO; PAN loses its product altogether, and
    // JUGO stays untouched for comparison.
    ASSERT_EQ(ConexionBD().comando(
                  "UPDATE PRODUCTOS SET NombreProducto = 'CAFE TINTO' WHERE CodigoAB = '10010001'"),
              1);
    ASSERT_EQ(ConexionBD().comando("DELETE FROM PRODUCTOS WHERE CodigoAB = '10010002'"), 1);

    ASSERT_TRUE(HistorialCierre().resumir({}, {}, [](const QString &) {}));

    // Name and amounts come from the voided line and the category from the product, matched by
    // code. Hence TINTO keeps its old name with BEBIDAS, while PAN is still listed but with an
    // empty category.
    EXPECT_EQ(filas("SELECT NombreProducto, Cantidad, Valor, Codigo, Categoria FROM RVENT WHERE "
                    "Concepto = 'Anulacion' ORDER BY Codigo"),
              (QStringList{"TINTO|-1|3000|10010001|BEBIDAS", "PAN|-1|2000|10010002|",
                           "JUGO|-1|5000|10010003|BEBIDAS"}));
}

TEST_F(HistorialCierreTest, ElDocumentoDelClienteSoloEnLasFilasQueSeCopian)
{
    fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}});
    fila(
        "CONGEN",
        {{"NombreProducto", "ANTES"}, {"fecha", "2024-03-15"}, {"Tercero", "7"}, {"usuario", "X"}});
    // Taken before the copy, this key separates old history from new. ANTES also belongs to
    // customer 7, but lies at or below it and must keep its user X.
    const qint64 desde = HistorialCierre::ultimaFilaHistorial();
    fila("COMANDAS", {{"NombreProducto", "TINTO"},
                      {"Concepto", "Ventas"},
                      {"Tercero", "7"},
                      {"Fecha", "2024-03-14"}});
    // Customer 0 has no TERCEROS row; the line must still be copied, with an empty document.
    fila("COMANDAS", {{"NombreProducto", "PAN"}, {"Concepto", "Ventas"}, {"Tercero", "0"}});

    ASSERT_TRUE(HistorialCierre().copiarComandas(desde));

    // TINTO was stored with the 14th and arrives with the 15th: the copy replaces the line's own
    // date.
    EXPECT_EQ(filas("SELECT NombreProducto, fecha, usuario FROM CONGEN ORDER BY IdComanda"),
              (QStringList{"ANTES|2024-03-15|X", "TINTO|2024-03-15|900123", "PAN|2024-03-15|"}));
}

} // namespace
