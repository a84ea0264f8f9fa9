#include "data/Configuracion.h"
#include "data/Dinero.h"

#include <gtest/gtest.h>

namespace {

// Reading a double into ten-thousandths: the nearest one, halves away from zero, the binary
// noise of the product ignored.
struct CasoDesde {
    const char *nombre;
    double valor;
    qint64 diezmilesimas;
};

class DineroDesdeTest : public ::testing::TestWithParam<CasoDesde> {};

TEST_P(DineroDesdeTest, TomaLaDiezmilesimaMasCercana)
{
    EXPECT_EQ(Dinero::desde(GetParam().valor).diezmilesimas(), GetParam().diezmilesimas);
}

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
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(24999.5), debido), -1);
    cfg().cfgFacturacionDecimales = true;
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(25000.004), debido), 0);
    EXPECT_EQ(Dinero::compararEnMoneda(Dinero::desde(25000.01), debido), 1);
}

} // namespace
