/*
 * Checks the printed listings of closed dates and the older closing slip, made by
 * InformesHistoricos. The fixture opens the 15th, and the tests write rows of the 14th into the
 * history or the day's summary, print, and compare what came out with expected lines or a stored
 * sample. The date arguments are passed by reference and may come back filled in or rewritten, so
 * the tests hand over variables. A separate suite checks the conversion from twips to columns by
 * itself.
 */
#include "reports/InformesHistoricos.h"

#include "PruebaInformes.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The listings of Thursday 2024-03-14, closed, printed on Friday the 15th by "CAJERO UNO" of
// "La Fonda" (NIT 900123456), whose invoices carry the prefix "FE".
class InformesHistoricosTest : public PruebaInformes {
public:
    void SetUp() override
    {
        PruebaInformes::SetUp();
        // Without this the open day would be the base fixture's, the 5th.
        viernesQuince();
        cfg().cfgNumeroIdentificacion = QStringLiteral("900123456");
        cfg().cfgFacturaPrefijo = QStringLiteral("FE");
    }

    // A sale line of invoice n of the 14th with its tax.
    static void vendida(const QString &factura, double valor, double impuesto)
    {
        Historia h;
        h.fecha = QStringLiteral("2024-03-14");
        h.nombre = QStringLiteral("TINTO");
        h.cantidad = -1;
        h.valor = valor;
        h.idfactura = factura;
        h.impvr = impuesto;
        // The amount includes its tax: 11,900 with 1,900 of tax leaves a base of 10,000.
        h.bimp = valor - impuesto;
        historia(h);
    }

    InformesHistoricos historicos{impresion};
};

struct CasoTwips {
    const char *nombre;
    int twips;
    int columna;
};

class ColumnaTwipsTest : public ::testing::TestWithParam<CasoTwips> {};

// Columns count from 1 and the result is rounded: 1,000 twips are 1000 / 1440 x 14 = 9.7 columns,
// which gives 11, and 1,800 are 17.5, which gives 19.
TEST_P(ColumnaTwipsTest, UnaPulgadaSonCatorceColumnas)
{
    EXPECT_EQ(InformesHistoricos::columnaDeTwips(GetParam().twips), GetParam().columna);
}

INSTANTIATE_TEST_SUITE_P(Casos, ColumnaTwipsTest,
                         ::testing::Values(CasoTwips{"Borde", 0, 1}, CasoTwips{"Mil", 1000, 11},
                                           CasoTwips{"UnaPulgada", 1440, 15},
                                           CasoTwips{"Cantidad", 1800, 19},
                                           CasoTwips{"Total", 2500, 25},
                                           CasoTwips{"FinDelTotal", 3400, 34}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// ---- The older closing slip ---------------------------------------------------------------------

// Rows of the closing data as the slip reads them.
Recordset filasCierre(const QList<QVariantList> &filas)
{
    // The order of these names fixes the order of the values in the rows given: name, count,
    // concept, amount and identificador.
    return Recordset::fromRows({"NOMBREPRODUCTO", "CANT", "Concepto", "VAL", "identificador"},
                               filas);
}

TEST_F(InformesHistoricosTest, CadaFilaSeImprimePorLaReglaDeSuConcepto)
{
    // The order matters: a Ventas row before the summary rows prints its count and amount
    // (LIMONADA), and the same kind of row after them prints a name and an amount alone (TINTO).
    const Recordset filas = filasCierre({
        {"Valor recibido propinas", 1, "Valor recibido propinas", -4000, 9},
        {"COCINA", 1, "Preparacion de COCINA", 9000, 4},
        {"LIMONADA DE COCO NATURAL", -2, "Ventas", 12000, 1},
        {"HAMBURGUESA DOBLE QUESO", 2, "CONSUMO ADIMINISTRATIVO", 30000, 0},
        {"PAN", -1, "CORTESIA", 900, 0},
        {"ARROZ BLANCO", 5, "Inventario Cocina", 0, 0},
        {"Valor recibido x", 5, "Inventario Cocina", 0, 0},
        {"Efectivo", 1, "Valor recibido ventas", -50000, 9},
        {"Datafono", 1, "Valor recibido ventas", 0, 9},
        {"Compras y Gastos", 1, "Compras y Gastos", -8000, 5},
        {"Ventas Efectivo", 1, "Ventas Efectivo", 50000, 9},
        {"TINTO", 3, "Ventas", 7500, 1},
        {" Comensales Hoy", 12, "Ocupacion", 0, 11},
        {"Descuentos en Ventas", 1, "Descuentos en Ventas", -2000, 7},
        {"Saldo Inicial", 1, "Efectivo", 100000, 12},
    });

    ASSERT_EQ(historicos.imprimirCierreDiario3(filas, "2024/03/14"), Estado::Impreso);

    // Sales lose the sign of their count (-2 prints 2) and courtesies keep it (-1); the name
    // breaks after 18 characters in a sale and after 16 in an administrative consumption. Money
    // received and purchases print positive, discounts keep their minus, and the Comensales row
    // prints its count of 12 where its neighbours print the amount.
    EXPECT_THAT(tramo(" ", "").mid(1, 18),
                ElementsAre(colocar({{1, "LIMONADA DE COCO N"}, {31, "2"}, {34, "12.000"}}),
                            "ATURAL", colocar({{1, "HAMBURGUESA DOBL"}, {29, "2C. Admin"}}),
                            "E QUESO", colocar({{1, "PAN"}, {28, "-1Cortesia"}}),
                            colocar({{1, "ARROZ BLANCO"}, {29, "5"}, {34, "Cocina"}}),
                            derecha("ventas Efectivo", "50.000"), kSep,
                            derecha("Compras y Gastos", "8.000"), kSep,
                            derecha("Ventas Efectivo", "50.000"), derecha("TINTO", "7.500"),
                            derecha(" Comensales Hoy", "12"),
                            derecha("Descuentos en Ventas", "-2.000"), kSep,
                            derecha(" Saldo Inicial", "100.000"), kSep, ""))
        << "skipped rows, a money line of 0 and an inventory row of a payment print nothing; "
           "once in summary mode every row is a name and its amount";
}

TEST_F(InformesHistoricosTest, ElCierreAntiguoSinFilasSoloTieneSuMarco)
{
    // Both are empty: CierreDiario3 fills them with the working date, the 15th.
    QString desde;
    QString hasta;

    ASSERT_EQ(historicos.CierreDiario3(desde, hasta), Estado::Impreso);

    EXPECT_EQ(desde, "2024/03/15");
    EXPECT_EQ(hasta, "2024/03/15");
    const QStringList lineas = impreso();
    EXPECT_THAT(
        tramo(colocar({{1, "12:30:45"}, {22, "Fecha 15/03/2024"}}), "").mid(0, 5),
        ElementsAre(colocar({{1, "12:30:45"}, {22, "Fecha 15/03/2024"}}), kSep, " ", kSep, ""));
    EXPECT_EQ(lineas.size() - lineas.lastIndexOf(kSep), 26) << "the rule and 25 empty lines";
}

// ---- Sales and invoices of a closed date --------------------------------------------------------

TEST_F(InformesHistoricosTest, LasVentasDeLaFechaDeLaCarpetaConSuPropioTotal)
{
    resumen("2024-03-14", "Ventas", "TINTO", 3, 7500, "BEBIDAS");
    resumen("2024-03-14", "Ventas", "REGALO DE LA CASA", 1, 0, "PLATOS");
    resumen("2024-03-14", "Descuentos en Ventas", "Descuentos en Ventas", 1, 1000);
    // The close writes the day's discount a second time under the daily concept, with the same
    // name: the listing counts it once.
    resumen("2024-03-14", "Descuentos en Ventas Diario", "Descuentos en Ventas", 1, 1000);
    // The day before the one asked for: these 22,500 must not appear in the listing.
    resumen("2024-03-13", "Ventas", "TINTO", 9, 22500, "BEBIDAS");
    venta(1001, "5", "1", "HAMBURGUESA", -1, 99000); // the open day's sales count nothing here
    // The folder printer must be in place before printing; unicoDeCarpeta then reads back the
    // single document it holds.
    const QString carpeta = impresoraDeCarpeta();
    QString fecha = QStringLiteral("14/03/2024");

    ASSERT_EQ(historicos.VentaDiariaHistorico(fecha), Estado::Impreso);

    comoElPatron("ventas-historico.txt", unicoDeCarpeta(carpeta));
}

// Invoices 9 (taxed) to 12 of the 14th, written out of order, the last two of 1.000,4.
void cuatroFacturas()
{
    // Invoice numbers are texts in the history, and as texts 10 would come before 9; the listing
    // must order them as numbers.
    InformesHistoricosTest::vendida("10", 5000, 0);
    InformesHistoricosTest::vendida("9", 11900, 1900);
    InformesHistoricosTest::vendida("11", 1000.4, 0);
    InformesHistoricosTest::vendida("12", 1000.4, 0);
}

TEST_F(InformesHistoricosTest, LasFacturasDeLaFechaEnColumnasDeLaCarpeta)
{
    cuatroFacturas();
    const QString carpeta = impresoraDeCarpeta();
    QString fecha = QStringLiteral("14/03/2024");

    ASSERT_EQ(historicos.RelacionFacturasHistorico(fecha), Estado::Impreso);

    // The caller's date comes back rewritten with the year first.
    EXPECT_EQ(fecha, "2024/03/14");
    comoElPatron("relacion-facturas-historico.txt", unicoDeCarpeta(carpeta));
}

TEST_F(InformesHistoricosTest, LasSumasSeRedondeanTrasCadaFactura)
{
    cuatroFacturas();
    QString fecha = QStringLiteral("2024-03-14");

    ASSERT_EQ(historicos.RelacionFacturasHistorico(fecha), Estado::Impreso);

    EXPECT_THAT(tramo(colocar({{1, "FE-9"}, {15, "10.000"}, {25, "1.900"}, {35, "11.900"}}), kSep),
                ElementsAre(colocar({{1, "FE-9"}, {15, "10.000"}, {25, "1.900"}, {35, "11.900"}}),
                            colocar({{1, "FE-10"}, {15, "5.000"}, {35, "5.000"}}),
                            colocar({{1, "FE-11"}, {15, "1.000"}, {35, "1.000"}}),
                            colocar({{1, "FE-12"}, {15, "1.000"}, {35, "1.000"}})))
        << "by invoice number as a number; no tax leaves its cell empty";
    // The running totals are rounded after each invoice: 11,900 + 5,000 = 16,900, then 17,900.4
    // becomes 17,900 and 18,900.4 becomes 18,900. Rounding once at the end would give 18,901.
    EXPECT_THAT(impreso(),
                Contains(colocar({{1, "Totales"}, {15, "17.000"}, {25, "1.900"}, {35, "18.900"}})))
        << "16.000,4 + 1.000,4 summed whole is 17.000, not 17.001";
}

TEST_F(InformesHistoricosTest, LasFacturasDeLaFechaEnPosicionesDeLaCarpeta)
{
    vendida("10", 5000, 0);
    vendida("9", 11900, 1900);
    const QString carpeta = impresoraDeCarpeta();
    QString fecha = QStringLiteral("14/03/2024");

    // The second form of the listing has a sample of its own, as it places its text by positions.
    ASSERT_EQ(historicos.RelacionFacturasHistorico2(fecha), Estado::Impreso);

    comoElPatron("relacion-facturas-historico2.txt", unicoDeCarpeta(carpeta));
}

TEST_F(InformesHistoricosTest, UnaImpresoraApagadaNoRecibeNingunListado)
{
    vendida("9", 11900, 1900);
    impresoras->setOffline("Caja");
    QString fecha = QStringLiteral("2024-03-14");
    QString fecha1;

    EXPECT_EQ(historicos.VentaDiariaHistorico(fecha), Estado::NoImpreso);
    EXPECT_EQ(historicos.RelacionFacturasHistorico(fecha), Estado::NoImpreso);
    EXPECT_EQ(historicos.RelacionFacturasHistorico2(fecha), Estado::NoImpreso);
    EXPECT_EQ(historicos.CierreDiario3(fecha, fecha1), Estado::NoImpreso);

    // Four calls have failed before the reason is read, so a later failure must not leave it
    // blank.
    EXPECT_FALSE(historicos.error().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

} // namespace
