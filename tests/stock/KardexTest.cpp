/*
 * Checks the kardex, a supply's running balance built from its movinv rows, and the date inquiries
 * over the same history. Each test inserts movements with fila(), asks DAO_Inventar for the
 * listing through kardex(), and compares it after GrillaKardex has turned it into plain texts by
 * column title. The balance starts from an anchoring count, moves with each entry and exit, and is
 * reset by a later count. The last tests read counts from RVENT and movinv.
 */
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The kardex as the list gives it: its columns, each row's values as texts by title (amounts and
// quantities as plain numbers), what each row stands for and what each column asks of the screen.
struct GrillaKardex {
    using Resalte = ListadoReporte::Resalte;

    // Flattens the listing in two passes: the titles come first because the rows are then keyed by
    // them. Row values are matched to columns by position.
    explicit GrillaKardex(const ListadoReporte &l) : fondo(l.fondo)
    {
        for (const ListadoReporte::Columna &c : l.columnas) {
            columnas << c.titulo;
            if (c.oculta) {
                ocultas << c.titulo;
            }
            // Only columns that ask for a share of the width are kept, so the size of this map
            // tells how many do.
            if (c.parte > 0) {
                partes.insert(c.titulo, c.parte);
            }
        }
        for (const ListadoReporte::Fila &f : l.filas) {
            QHash<QString, QString> fila;
            for (int c = 0; c < l.columnas.size(); ++c) {
                // A row shorter than the columns gives empty texts for the rest. Two columns with
                // the same title would overwrite each other here.
                fila.insert(columnas.at(c), f.valores.value(c).toString());
            }
            filas << fila;
            resaltes << f.resalte;
        }
    }

    // "Detalle|Entrada Valor|Salida Valor|Saldo Cantidad|Saldo Valor" of each row.
    QStringList resumen() const
    {
        // Hidden columns appear here too: hiding one only sets a flag and leaves its values in the
        // row.
        QStringList r;
        for (const auto &f : filas) {
            r << QStringList{f.value("Detalle"), f.value("Entrada Valor"), f.value("Salida Valor"),
                             f.value("Saldo Cantidad"), f.value("Saldo Valor")}
                     .join('|');
        }
        return r;
    }

    QStringList columnas;
    QList<QHash<QString, QString>> filas;
    // One for each row, in the same order as filas.
    QList<Resalte> resaltes;
    Resalte fondo;
    QStringList ocultas;
    QHash<QString, double> partes;
};

// The working date 2024-03-15; the supply 20010001 QUESO.
class KardexTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        // Set explicitly so that the amounts do not depend on the configuration a test starts
        // with.
        cfg().cfgFacturacionDecimales = false;
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida) VALUES ('20010001', "
                             "'QUESO', 'Kilo'), ('20020001', 'OTRO', 'Kilo')");
    }
    // Quantities are signed: an exit is passed as negative. The name is QUESO even when another
    // code is given, so only the code tells supplies apart, and an empty detail repeats the
    // concept.
    static void fila(const QString &fecha, const QString &concepto, double cantidad,
                     double costo = 0, const QString &detalle = {},
                     const QString &codigo = "20010001")
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                       "Cantidad, Costo, Detalle) VALUES (?, 'QUESO', ?, ?, ?, ?, "
                                       "?)",
                                       {codigo, concepto, fecha, cantidad, costo,
                                        detalle.isEmpty() ? concepto : detalle}),
                  1);
    }
    GrillaKardex kardex(const QString &referencia, bool ocultar = false)
    {
        // Only the code is filled in, which is all the listing needs to find the movements.
        FichaInsumo queso;
        queso.Codigo = "20010001";
        return GrillaKardex(dao.cargarKardex(queso, referencia, ocultar));
    }

    DAO_Inventar dao;
};

TEST_F(KardexTest, ElSaldoYSuValorSiguenAlConteoQueAnclaYAlCostoDeLaUltimaEntrada)
{
    // The rows are not inserted in date order, so the order expected below must come from their
    // dates.
    fila("2024-03-01", "Registro Inventario", 5, 999);
    fila("2024-03-02", "Compra", 10, 1500, "Compra Insumos 02/03/2024");
    fila("2024-03-04", "Registro Inventario", 12);
    fila("2024-03-01", "Compra", 7, 1, "el dia del ancla no entra");
    // Belongs to the other supply although its name says QUESO; it must not appear in the listing.
    fila("2024-03-02", "Compra", 1, 1, "", "20020001");

    // The reference date is given as day/month/year here and as year-month-day in later tests;
    // both forms are accepted.
    const GrillaKardex g = kardex("15/03/2024");

    EXPECT_THAT(g.columnas, ElementsAre("identificador", "FECHA", "Detalle", "Entrada Cantidad",
                                        "Entrada Valor", "Salida Cantidad", "Salida Valor",
                                        "Saldo Cantidad", "Saldo Valor", "id", "PI"));
    // The count is worth 5 x 999 = 4995. The purchase enters at 10 x 1500 = 15000 and revalues the
    // whole balance at its own cost, 15 x 1500 = 22500. The last count has no cost, so it takes
    // that one: 12 x 1500 = 18000.
    EXPECT_THAT(g.resumen(), ElementsAre("Registro Inventario|0|0|5|4995",
                                         "Compra Insumos 02/03/2024|15000|0|15|22500",
                                         "Registro Inventario|0|0|12|18000"))
        << "a count is worth the unit cost it carries; one that carries none, the last one";
    EXPECT_EQ(g.filas.at(1).value("FECHA"), "2024-03-02");
    EXPECT_EQ(g.filas.at(1).value("Entrada Cantidad"), "10");
    EXPECT_EQ(g.fondo, GrillaKardex::Resalte::Movimiento);
    EXPECT_THAT(g.resaltes,
                ElementsAre(GrillaKardex::Resalte::Conteo, GrillaKardex::Resalte::Ninguno,
                            GrillaKardex::Resalte::Conteo))
        << "counts apart, movements on the list's background";
    EXPECT_THAT(g.ocultas, ElementsAre("identificador", "id", "PI"));
    EXPECT_EQ(g.partes.value("Detalle"), 0.25);
    EXPECT_EQ(g.partes.size(), 1);
}

// QUESO, worth 1,000 a unit, is counted 28 for the 14th: its kardex shows the count worth what
// the stock inquiry shows, 28,000, and the sale after it goes on from there.
TEST_F(KardexTest, UnConteoRegistradoValeSuCantidadAlCostoDelInsumo)
{
    // The count registered below takes its unit cost from this row, hence 28 x 1000 = 28000 in the
    // kardex.
    ASSERT_EQ(ConexionBD().comando("UPDATE INSUMOS SET Costo = 1000, Inventario = 1, Padre = "
                                   "Codigo WHERE Codigo = '20010001'"),
              1);
    // Goes through the real registration instead of fila(), so the test covers what that method
    // writes and how the kardex reads it. The count is stored for the 14th, the day before the
    // working date, so the sale of the 15th comes after it.
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 28));
    fila("2024-03-15", "Producto Vendido", -3, 1000);

    const GrillaKardex g = kardex("15/03/2024");

    EXPECT_THAT(g.resumen(), ElementsAre("Registro Inventario|0|0|28|28000",
                                         "Producto Vendido|0|3000|25|25000"));
    EXPECT_EQ(g.filas.at(0).value("FECHA"), "2024-03-14");
}

TEST_F(KardexTest, UnaSalidaValeSuCostoPorLaCantidadYUnaDiferenciaNoMueveElSaldo)
{
    fila("2024-03-01", "Registro Inventario", 5);
    fila("2024-03-02", "Compra", 10, 1500);
    fila("2024-03-03", "Producto Vendido", -4, 1500);
    fila("2024-03-03", "Faltante", 2);
    fila("2024-03-05", "Producto Vendido", -1, 1500);

    const GrillaKardex g = kardex("2024-03-15", true);

    // The first count is worth 0 because no cost is known yet. The sale takes out 4 x 1500 = 6000
    // and leaves 11. The shortage row shows its own 2 in the balance column, but the next sale
    // goes on from 11 to 10.
    EXPECT_THAT(g.resumen(), ElementsAre("Registro Inventario|0|0|5|0", "Compra|15000|0|15|22500",
                                         "Producto Vendido|0|6000|11|16500", "Faltante|0|0|2|0",
                                         "Producto Vendido|0|1500|10|15000"));
    // The exit quantity keeps its minus sign, while its value is shown as positive.
    EXPECT_EQ(g.filas.at(2).value("Salida Cantidad"), "-4");
    EXPECT_EQ(g.resaltes.value(3), GrillaKardex::Resalte::Diferencia) << "shortages apart";
    EXPECT_THAT(g.ocultas,
                ElementsAre("identificador", "Entrada Valor", "Salida Valor", "id", "PI"))
        << "values hidden";
    // With the value columns hidden, the detail takes a third of the width instead of a quarter.
    EXPECT_EQ(g.partes.value("Detalle"), 1.0 / 3);
}

TEST_F(KardexTest, SinConteoEmpiezaDoceMesesAntesDesdeCero)
{
    // Twelve months before the reference date is 2023-03-15, so this purchase stays out and the
    // one of the 20th goes in.
    fila("2023-03-10", "Compra", 50, 100); // before the 12 months
    fila("2023-03-20", "Compra", 4, 250);
    fila("2024-03-01", "Producto Vendido", -1, 250);

    const GrillaKardex g = kardex("2024-03-15");

    // The balance starts from zero: 4 x 250 = 1000, and after one is sold, 3 x 250 = 750.
    EXPECT_THAT(g.resumen(), ElementsAre("Compra|1000|0|4|1000", "Producto Vendido|0|250|3|750"));
    EXPECT_EQ(g.resaltes.value(0), GrillaKardex::Resalte::Ninguno) << "no anchoring count row";
}

TEST_F(KardexTest, ConDosConteosAnclaElMasViejoYElNuevoReiniciaElSaldo)
{
    fila("2024-02-01", "Registro Inventario", 1); // a third, older one: not among the two latest
    fila("2024-03-01", "Registro Inventario", 5);
    fila("2024-03-02", "Compra", 10, 1000);
    // Inserted before the purchase of the same day, yet listed after it: the order within a day
    // does not depend on insertion.
    fila("2024-03-08", "Registro Inventario", 3);
    fila("2024-03-08", "Compra", 2, 1000);
    fila("2024-03-20", "Compra", 1, 1000); // after the reference date: listed as well

    // The reference date chooses the counts, the two latest up to it, and the older of them
    // anchors. It does not end the listing.
    const GrillaKardex g = kardex("2024-03-10");

    // The purchases bring 5 to 15 and then 17; the count of the 8th resets the balance to 3 at the
    // last cost, 1000 each, and the later purchase goes on from there to 4.
    EXPECT_THAT(g.resumen(), ElementsAre("Registro Inventario|0|0|5|0", "Compra|10000|0|15|15000",
                                         "Compra|2000|0|17|17000", "Registro Inventario|0|0|3|3000",
                                         "Compra|1000|0|4|4000"))
        << "on one day the movements come before the count";
}

TEST_F(KardexTest, LasConsultasPorFechaDelHistorial)
{
    // The group's code is the first three digits of the supply's, 20010001; the group name
    // expected below comes from this row.
    ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('200', 'LACTEOS')");
    fila("2024-03-01", "Registro Inventario", 5);
    fila("2024-03-02", "Compra", 10, 1500);
    fila("2024-03-03", "Compra", 1, 1700);
    fila("2024-03-03", "Compra", 1, 1800);
    fila("2024-03-05", "Registro Inventario", 9);
    fila("2024-03-05", "Faltante", 2);
    fila("2024-03-06", "Producto Vendido", -3, 1800);
    fila("2024-02-10", "Sobrante", 1);

    EXPECT_EQ(dao.getCostoFecha("20010001", "2024-03-02"), 1500);
    // No row exists on the 4th, so the search goes back to the 3rd, where the second purchase wins
    // over the first.
    EXPECT_EQ(dao.getCostoFecha("20010001", "04/03/2024"), 1800) << "the latest row of the day";
    // Nothing is recorded up to that date, so the cost is 0.
    EXPECT_EQ(dao.getCostoFecha("20010001", "2024-02-01"), 0);

    QStringList filas;
    for (Recordset rs = dao.getSaldoFecha("2024-03-05", "20010001"); !rs.eof(); rs.MoveNext()) {
        filas << rs.texto("Fecha") + " " + rs.texto("Concepto") + " " + rs.texto("Cantidad");
    }
    EXPECT_THAT(filas, ElementsAre("2024-03-01 Registro Inventario 5", "2024-03-02 Compra 10",
                                   "2024-03-03 Compra 1", "2024-03-03 Compra 1"))
        << "the anchor is the count strictly before; that day's count is left out";

    Recordset faltantes = dao.getFaltantesSobrantesRs();
    // Only the shortage of 5 March comes back; the surplus of 10 February is not listed.
    ASSERT_EQ(faltantes.RecordCount(), 1);
    EXPECT_EQ(faltantes.texto("concepto"), "Faltante");
    EXPECT_EQ(faltantes.texto("Grupo"), "LACTEOS");
    // A text that is not a date leaves the month and year in charge, and February holds the one
    // surplus. With a valid date, as in the next check, the month is ignored: January has no rows,
    // but 5 March has its shortage.
    EXPECT_EQ(dao.getInconsistencias(2, 2024, "no es fecha").RecordCount(), 1);
    EXPECT_EQ(dao.getInconsistencias(1, 2024, "2024-03-05").RecordCount(), 1);
}

TEST_F(KardexTest, SinDiferenciasNiConteosLasFechasDeReserva)
{
    EXPECT_EQ(dao.getFaltantesSobrantesRs().RecordCount(), 0);
    // With no count registered, a fixed early date is returned instead of an empty text.
    EXPECT_EQ(dao.MaxFechaRegistro(), "01/01/1986");
    // This check looks at the counts in RVENT, not at those in movinv that the kardex uses.
    ConexionBD().comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES "
                         "('Registro Inventario', 'QUESO', 3, '2024-03-10')");
    EXPECT_EQ(dao.MaxFechaRegistro(), "10/03/2024");
    // A variable is needed because the method rewrites the date it receives, here from 10/03/2024
    // to 2024/03/10.
    QString fecha = "10/03/2024";
    EXPECT_TRUE(dao.esFechaRegistro(fecha, "queso"));
    EXPECT_EQ(fecha, "2024/03/10");
    // Assigned anew, since the previous call changed its contents.
    fecha = "2024-03-11";
    EXPECT_FALSE(dao.esFechaRegistro(fecha, "QUESO"));
}

TEST_F(KardexTest, LaHojaDeConteoDeLaUltimaFecha)
{
    // Only QUESO is put in list 2, so asking for that list below must leave OTRO out.
    ConexionBD().comando("UPDATE INSUMOS SET Inventario = 2, Medida = 'Kilo' WHERE Codigo = "
                         "'20010001'");
    ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad) "
                         "VALUES ('20010001', 'QUESO', 'Registro Inventario', '2024-03-14', 4, "
                         "'Gramos'), ('20020001', 'OTRO', 'Registro Inventario', '2024-03-14', 1, "
                         "'Unidad'), ('20010001', 'QUESO', 'Registro Inventario', '2024-03-01', 9, "
                         "'Kilo')");

    // 0 asks for every list. Only rows of the latest count date are returned, so the 9 counted on
    // 1 March does not appear.
    Recordset todas = dao.InventarioRegistrado(0);
    Recordset lista = dao.InventarioRegistrado(2);

    ASSERT_EQ(todas.RecordCount(), 2);
    // OTRO comes before QUESO although it was inserted after it.
    EXPECT_EQ(todas.texto("NOMBRE"), "OTRO");
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.numero("CNT"), 4);
    EXPECT_EQ(lista.texto("PORCION"), "Kilo") << "the supply's unit for a list";
}

} // namespace
