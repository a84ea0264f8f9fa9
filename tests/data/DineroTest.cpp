/*
 * Pins down how Dinero turns doubles into exact money, and how it rounds and compares it. Tables
 * of cases feed parameterised tests for reading and rounding to ten-thousandths, for rounding to
 * the invoice unit and for deciding whether two amounts are the same. The invoice unit comes from
 * cfg().cfgFacturacionDecimales, a flag shared by the tests, so a test that depends on it sets it
 * before calling Dinero. The plain tests cover sums, signed comparison and the switch between
 * whole pesos and cents.
 */
#include "data/Configuracion.h"
#include "data/Dinero.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Reading a double into ten-thousandths: the nearest one, halves away from zero, the binary
// noise of the product ignored.
struct CasoDesde {
    // The name generators below make this part of the test name, so it must be unique within its
    // table and hold no blanks or punctuation.
    const char *nombre;
    double valor;
    qint64 diezmilesimas;
};

class DineroDesdeTest : public ::testing::TestWithParam<CasoDesde> {};

TEST_P(DineroDesdeTest, TomaLaDiezmilesimaMasCercana)
{
    EXPECT_EQ(Dinero::desde(GetParam().valor).diezmilesimas(), GetParam().diezmilesimas);
}

// 1.00005 is 10000.5 ten-thousandths and goes to 10001, while 1.00004999 is 10000.4999 and must
// stay at 10000, so the allowance for binary noise has to be smaller than that gap. Not a number
// gives 0, and so does 1e18, which times 10000 is far past what a qint64 holds (about 9.2e18).
INSTANTIATE_TEST_SUITE_P(Casos, DineroDesdeTest,
                         ::testing::Values(CasoDesde{"Entero", 25000, 250000000},
                                           CasoDesde{"DosDecimales", 3333.37, 33333700},
                                           CasoDesde{"MitadHaciaArriba", 1.00005, 10001},
                                           CasoDesde{"MitadNegativaHaciaAbajo", -1.00005, -10001},
                                           CasoDesde{"MenosDeMedia", 1.00004999, 10000},
                                           CasoDesde{"NoEsNumero",
                                                     std::numeric_limits<double>::quiet_NaN(), 0},
                                           CasoDesde{"FueraDeRango", 1e18, 0}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// A computed amount taken to the ten-thousandths it is kept in: halves away from zero, even where
// the double holds the half a hair below (1.00185 * 10000 is 10018.499999999998).
struct CasoRedondear {
    const char *nombre;
    double valor;
    double esperado;
};

class DineroRedondearTest : public ::testing::TestWithParam<CasoRedondear> {};

TEST_P(DineroRedondearTest, LlevaALaDiezmilesimaComoSeGuarda)
{
    // Compared exactly, not within a tolerance: the result must be the very double that the
    // decimal literal gives. 0.1 + 0.2 has to come back as 0.3, not as 0.30000000000000004.
    EXPECT_EQ(Dinero::redondear(GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DineroRedondearTest,
    ::testing::Values(CasoRedondear{"UnoMediaDiezmilesima", 1.00005, 1.0001},
                      CasoRedondear{"DosYMedioMediaDiezmilesima", 2.50005, 2.5001},
                      CasoRedondear{"NegativaHaciaAbajo", -1.00005, -1.0001},
                      CasoRedondear{"SoloMediaDiezmilesima", 0.00005, 0.0001},
                      CasoRedondear{"SumaConRuido", 0.1 + 0.2, 0.3},
                      CasoRedondear{"DebajoDeMedia", 2.50004999, 2.5},
                      CasoRedondear{"MediaConRuidoDebajo", 1.00185, 1.0019},
                      CasoRedondear{"NegativaConRuidoDebajo", -1.00185, -1.0019},
                      CasoRedondear{"NoEsNumero", std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Rounding to the currency unit of the invoices.
struct CasoMoneda {
    const char *nombre;
    double valor;
    bool decimales;
    double esperado;
};

class DineroMonedaTest : public ::testing::TestWithParam<CasoMoneda> {};

TEST_P(DineroMonedaTest, RedondeaALaUnidadDeLaFactura)
{
    const CasoMoneda c = GetParam();
    // The flag has to be set before enMoneda() runs, because the rounding unit is read from the
    // configuration and not passed in.
    cfg().cfgFacturacionDecimales = c.decimales;

    EXPECT_DOUBLE_EQ(Dinero::desde(c.valor).enMoneda().aDouble(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DineroMonedaTest,
    ::testing::Values(CasoMoneda{"PesoEnteroMitadArriba", 2.5, false, 3},
                      CasoMoneda{"PesoEnteroMitadNegativa", -2.5, false, -3},
                      CasoMoneda{"PesoEnteroDebajoDeMedio", 24999.4999, false, 24999},
                      CasoMoneda{"CentavosMitad", 10.005, true, 10.01},
                      CasoMoneda{"CentavosSeQuedan", 10000.1, true, 10000.1},
                      CasoMoneda{"CentavosEnPesoEntero", 10000.1, false, 10000}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(DineroTest, DosMontosConDecimalesSumanExactamenteLoQueSeDebe)
{
    cfg().cfgFacturacionDecimales = true;
    const double a = 3333.37;
    const double b = 6666.73;
    // Checks the premise first: if the doubles added up exactly, the rest of the test would prove
    // nothing. In ten-thousandths the sum is 33333700 + 66667300 = 100001000, exactly 10000.10.
    ASSERT_NE(a + b, 10000.10) << "doubles alone do not add up";

    const Dinero suma = Dinero::desde(a) + Dinero::desde(b);

    EXPECT_EQ(suma, Dinero::desde(10000.10));
    EXPECT_EQ(Dinero::compararEnMoneda(suma, Dinero::desde(10000.10)), 0);
}

TEST(DineroTest, LaComparacionEnMonedaDiceElSignoALaUnidadDeLaFactura)
{
    cfg().cfgFacturacionDecimales = false;
    const Dinero debido = Dinero::desde(25000);

    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(25000.4), debido), 0);
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(25000.5), debido), 1);
    // 24999.5 shows that the difference is what gets rounded: -0.5 goes away from zero to -1.
    // Rounding the amounts first would take 24999.5 up to 25000 and report a tie.
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(24999.5), debido), -1);
    cfg().cfgFacturacionDecimales = true;
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(25000.004), debido), 0);
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(25000.01), debido), 1);
}

// The one comparison of money, at the precision each store keeps: whole pesos, cents, the
// ten-thousandths of the books.
struct CasoMismoValor {
    const char *nombre;
    double a;
    double b;
    int decimales;
    bool mismo;
};

class DineroMismoValorTest : public ::testing::TestWithParam<CasoMismoValor> {};

TEST_P(DineroMismoValorTest, PesaLaDiferenciaALaPrecisionDada)
{
    const CasoMismoValor &c = GetParam();

    EXPECT_EQ(Dinero::mismoValor(c.a, c.b, c.decimales), c.mismo);
    EXPECT_EQ(Dinero::mismoValor(c.b, c.a, c.decimales), c.mismo) << "either order";
}

// The difference is weighed against half a unit of the given precision, and exactly half already
// counts as different: 0.5 at 0 decimals, 0.005 at 2, 0.00005 at 4. So 1.23456 and 1.2346 match at
// 4 decimals, being 0.00004 apart. Not a number, infinity and 1e18 do not match even themselves.
INSTANTIATE_TEST_SUITE_P(
    Casos, DineroMismoValorTest,
    ::testing::Values(CasoMismoValor{"PesoMenosDeMedio", 25000.4, 25000, 0, true},
                      CasoMismoValor{"PesoMedio", 25000.5, 25000, 0, false},
                      CasoMismoValor{"SumasIgualesAlMedioCentavo", 30913.255, 30913.254999999997, 2,
                                     true},
                      CasoMismoValor{"UnCentavo", 30913.25, 30913.26, 2, false},
                      CasoMismoValor{"CentavoMenosDeMedio", 1000.004, 1000, 2, true},
                      CasoMismoValor{"CentavoMedio", 1000.005, 1000, 2, false},
                      // Each amount rounded on its own would fall on either side of the half cent.
                      CasoMismoValor{"ADosLadosDelMedioCentavo", 0.005, 0.0049, 2, true},
                      CasoMismoValor{"DiezmilesimaMenosDeMedia", 0.00004, 0, 4, true},
                      CasoMismoValor{"DiezmilesimaMedia", 0.00005, 0, 4, false},
                      CasoMismoValor{"DiezmilesimasIguales", 1.23456, 1.2346, 4, true},
                      CasoMismoValor{"NoEsNumero", std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::quiet_NaN(), 0, false},
                      CasoMismoValor{"Infinito", std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::infinity(), 0, false},
                      CasoMismoValor{"FueraDeRango", 1e18, 1e18, 0, false}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(DineroTest, ElMismoValorEnMonedaSigueLaUnidadDeLaFactura)
{
    cfg().cfgFacturacionDecimales = false;
    // 0.3 is under half a peso, so the amounts match here; with cents the same 0.3 is 30 units and
    // they differ.
    EXPECT_TRUE(Dinero::mismoValorEnMoneda(10000.3, 10000));
    EXPECT_EQ(Dinero::decimalesMoneda(), 0);

    cfg().cfgFacturacionDecimales = true;
    EXPECT_FALSE(Dinero::mismoValorEnMoneda(10000.3, 10000));
    EXPECT_TRUE(Dinero::mismoValorEnMoneda(10000.004, 10000));
    EXPECT_EQ(Dinero::decimalesMoneda(), 2);
}

// Everything a screen or a rule asks of "Facturacion Decimales", with the setting off and on.
struct CasoUnidadFactura {
    const char *nombre;
    bool decimales;
    bool conCentavos;
    int decimalesMoneda;
    int unidadesPorPeso;
    int tipoCajaMoneda;
};

class DineroUnidadFacturaTest : public ::testing::TestWithParam<CasoUnidadFactura> {
protected:
    // Remembers the shared flag so that TearDown() can put it back, whichever value the case sets.
    void SetUp() override { m_antes = cfg().cfgFacturacionDecimales; }
    void TearDown() override { cfg().cfgFacturacionDecimales = m_antes; }

private:
    bool m_antes = false;
};

TEST_P(DineroUnidadFacturaTest, SeLeeDeLaConfiguracion)
{
    const CasoUnidadFactura &c = GetParam();

    cfg().cfgFacturacionDecimales = c.decimales;

    EXPECT_EQ(Dinero::conCentavos(), c.conCentavos);
    EXPECT_EQ(Dinero::decimalesMoneda(), c.decimalesMoneda);
    EXPECT_EQ(Dinero::unidadesPorPeso(), c.unidadesPorPeso);
    EXPECT_EQ(Dinero::tipoCajaMoneda(), c.tipoCajaMoneda);
}

INSTANTIATE_TEST_SUITE_P(Casos, DineroUnidadFacturaTest,
                         ::testing::Values(CasoUnidadFactura{"PesosEnteros", false, false, 0, 1, 1},
                                           CasoUnidadFactura{"Centavos", true, true, 2, 100, 3}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
