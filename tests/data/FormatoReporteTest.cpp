/*
 * Checks the exact text that amounts, percentages and dates take in reports, with a dot between
 * thousands and a comma before the decimals. A first test compares fixed values; two tables then
 * drive the money forms and the dates, one named test per row. A money row supplies the decimals
 * setting, the function to call, the amount and the expected text. The setting lives in cfg(),
 * outside the test, so the fixture saves it and puts it back, while the date rows touch no
 * setting.
 */
#include "data/FormatoReporte.h"

#include "data/Configuracion.h"
#include "data/Utilidades.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TEST(FormatoReporteTest, LosFormatosDeReporteUsanLaNotacionColombiana)
{
    EXPECT_EQ(FormatoReporte::moneda(1234567.5), "$1.234.567,50");
    EXPECT_EQ(FormatoReporte::moneda(0), "$0,00");
    // The rate goes in as a fraction and is multiplied by 100: 0.19 reads as 19,00%.
    EXPECT_EQ(FormatoReporte::porcentaje(0.19), "19,00%");
    // Whole forms round instead of cutting, and a half goes up: 1234567.5 ends in 568.
    EXPECT_EQ(FormatoReporte::miles(1234567.5), "1.234.568");
    EXPECT_EQ(FormatoReporte::miles(-2500), "-2.500");
    EXPECT_EQ(FormatoReporte::miles(0.4), "") << "'###' shows no digit for zero";
    EXPECT_EQ(FormatoReporte::pesos(45000), "$45.000");
    EXPECT_EQ(FormatoReporte::estandar(1234567.5), "1.234.567,50");
    EXPECT_EQ(FormatoReporte::estandar(-0.5), "-0,50");
}

// Every form money is shown in, each from its one home, with the invoices in whole pesos and in
// cents: "Currency" always carries the sign and two decimals; the invoices' currency and the plain
// money form follow "Facturacion Decimales"; the masks stay whole.
struct CasoFormaMoneda {
    const char *nombre;
    // Copied into cfg().cfgFacturacionDecimales before the call; rows that give the same text with
    // false and true show that a form ignores the setting.
    bool conDecimales;
    // A plain pointer to a function of one double, so a form that takes more arguments needs a
    // wrapper such as formaMonedaEntera to fit the table.
    QString (*formato)(double);
    double valor;
    // Held as UTF-8 and decoded with fromUtf8 when compared.
    const char *texto;
};

class FormaMonedaTest : public ::testing::TestWithParam<CasoFormaMoneda> {
protected:
    // The value is saved before the test body overwrites it and restored in TearDown, which runs
    // even after a failed expectation, so no row's setting leaks into later tests.
    void SetUp() override { m_antes = cfg().cfgFacturacionDecimales; }
    void TearDown() override { cfg().cfgFacturacionDecimales = m_antes; }

private:
    bool m_antes = false;
};

// Fixes the call without a decimals argument, which gives two decimals whatever the setting:
// 64647.058 reads $64.647,06 in both modes.
QString formaMoneda(double v)
{
    return FormatoReporte::moneda(v);
}
// Asks for zero decimals explicitly, so the amount is rounded to whole pesos: 1234.5 becomes
// $1.235.
QString formaMonedaEntera(double v)
{
    return FormatoReporte::moneda(v, 0);
}
// The form without a peso sign, which does follow the setting: 110950.5 is 110.951 in whole pesos
// and 110.950,50 in cents.
QString formaPlana(double v)
{
    return Utilidades::FormatoMoneda(v);
}

TEST_P(FormaMonedaTest, CadaFormaTieneSuTexto)
{
    // Must come before the call below, because the forms that depend on the setting take it at the
    // moment they format.
    cfg().cfgFacturacionDecimales = GetParam().conDecimales;
    EXPECT_EQ(GetParam().formato(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

// Halves round away from zero, and the sign is decided after rounding: in whole pesos -0.5 gives
// -$1, but -0.4 rounds to nothing and gives $0 without a minus. Zero also separates the forms:
// monedaFacturas writes $0, while pesos leaves the bare $ because its mask shows no digit for
// zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormaMonedaTest,
    ::testing::Values(
        CasoFormaMoneda{"MonedaEnPesos", false, &formaMoneda, 64647.058, "$64.647,06"},
        CasoFormaMoneda{"MonedaEnCentavos", true, &formaMoneda, 64647.058, "$64.647,06"},
        // A negative's sign goes before the peso sign, as a Colombian reader writes it; an
        // amount that rounds to nothing carries no sign.
        CasoFormaMoneda{"MonedaNegativa", false, &formaMoneda, -12000, "-$12.000,00"},
        CasoFormaMoneda{"MonedaNegativaMil", true, &formaMoneda, -1500, "-$1.500,00"},
        CasoFormaMoneda{"MonedaMedioPesoNegativo", false, &formaMoneda, -0.5, "-$0,50"},
        CasoFormaMoneda{"MonedaCasiCeroNegativo", false, &formaMoneda, -0.004, "$0,00"},
        CasoFormaMoneda{"MonedaCero", false, &formaMoneda, 0, "$0,00"},
        CasoFormaMoneda{"MonedaSinCentavosNegativa", false, &formaMonedaEntera, -1500, "-$1.500"},
        CasoFormaMoneda{"MonedaSinCentavosPositiva", false, &formaMonedaEntera, 1234.5, "$1.235"},
        CasoFormaMoneda{"FacturasEnPesos", false, &FormatoReporte::monedaFacturas, 64647.5,
                        "$64.648"},
        CasoFormaMoneda{"FacturasEnCentavos", true, &FormatoReporte::monedaFacturas, 64647.058,
                        "$64.647,06"},
        CasoFormaMoneda{"FacturasCeroEnPesos", false, &FormatoReporte::monedaFacturas, 0, "$0"},
        CasoFormaMoneda{"FacturasNegativasEnPesos", false, &FormatoReporte::monedaFacturas, -2500.4,
                        "-$2.500"},
        CasoFormaMoneda{"FacturasNegativasEnCentavos", true, &FormatoReporte::monedaFacturas, -1500,
                        "-$1.500,00"},
        CasoFormaMoneda{"FacturasMedioPesoNegativoEnCentavos", true,
                        &FormatoReporte::monedaFacturas, -0.5, "-$0,50"},
        CasoFormaMoneda{"FacturasMedioPesoNegativoEnPesos", false, &FormatoReporte::monedaFacturas,
                        -0.5, "-$1"},
        CasoFormaMoneda{"FacturasCasiCeroNegativoEnPesos", false, &FormatoReporte::monedaFacturas,
                        -0.4, "$0"},
        CasoFormaMoneda{"PlanoEnPesos", false, &formaPlana, 110950.5, "110.951"},
        CasoFormaMoneda{"PlanoEnCentavos", true, &formaPlana, 110950.5, "110.950,50"},
        CasoFormaMoneda{"PlanoCasiCeroNegativo", false, &formaPlana, -0.4, "0"},
        CasoFormaMoneda{"MilesSinDecimalesConCentavos", true, &FormatoReporte::miles, 1234.5,
                        "1.235"},
        CasoFormaMoneda{"PesosSinDecimalesConCentavos", true, &FormatoReporte::pesos, 45000.4,
                        "$45.000"},
        // The mask writes the sign before the peso sign, as a spreadsheet writes it.
        CasoFormaMoneda{"PesosNegativos", false, &FormatoReporte::pesos, -150000, "-$150.000"},
        CasoFormaMoneda{"PesosNegativosRedondeados", true, &FormatoReporte::pesos, -1234.5,
                        "-$1.235"},
        CasoFormaMoneda{"PesosCero", false, &FormatoReporte::pesos, 0, "$"},
        CasoFormaMoneda{"PesosCasiCeroNegativo", false, &FormatoReporte::pesos, -0.4, "$"},
        CasoFormaMoneda{"EstandarEnPesos", false, &FormatoReporte::estandar, 34, "34,00"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Dates reach the screens and slips in the forms the program stores and passes them; the
// operator reads every one as day, month and year.
struct CasoFecha {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char *nombre;
    // A QVariant, because the same function takes both stored texts and real QDate values.
    QVariant valor;
    const char *texto;
};

class FechaReporteTest : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(FechaReporteTest, SeLeeDiaMesAnio)
{
    EXPECT_EQ(FormatoReporte::fecha(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

// A time after the date is dropped and slashes are read like hyphens. A null text gives an empty
// one, and a text that is no date, such as Saldo, comes back unchanged instead of being blanked.
INSTANTIATE_TEST_SUITE_P(
    Casos, FechaReporteTest,
    ::testing::Values(CasoFecha{"Guardada", QStringLiteral("2024-02-29"), "29/02/2024"},
                      CasoFecha{"ConHora", QStringLiteral("2024-03-05 14:10:00"), "05/03/2024"},
                      CasoFecha{"ConBarras", QStringLiteral("2024/12/31"), "31/12/2024"},
                      CasoFecha{"Fecha", QDate(2023, 1, 9), "09/01/2023"},
                      CasoFecha{"Vacia", QString(), ""},
                      CasoFecha{"NoEsFecha", QStringLiteral("Saldo"), "Saldo"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
