#include "orders/CifrasFactura.h"

#include "data/Configuracion.h"

#include <gtest/gtest.h>

namespace {

struct CasoTotales {
    const char *nombre;
    bool decimales;
    QList<CifrasFactura::Grupo> grupos;
    QList<double> totales;
};

class TotalesFacturaTest : public ::testing::TestWithParam<CasoTotales> {
protected:
    void TearDown() override { cfg().cfgFacturacionDecimales = false; }
};

// Whatever groups an invoice fills, its discount is taken off once: the groups of an invoice add
// up to its value less its discount, each group's share in proportion to its value.
TEST_P(TotalesFacturaTest, ElDescuentoSeQuitaUnaVezPorFactura)
{
    const CasoTotales &caso = GetParam();
    cfg().cfgFacturacionDecimales = caso.decimales;

    EXPECT_EQ(CifrasFactura::totales(caso.grupos), caso.totales);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesFacturaTest,
    ::testing::Values(
        CasoTotales{"UnGrupo", false, {{"7", 20000, 2000}}, {18000}},
        CasoTotales{"DosCuentas", false, {{"7", 12000, 1000}, {"7", 8000, 1000}}, {11400, 7600}},
        CasoTotales{"FacturasIntercaladas",
                    false,
                    {{"7", 12000, 1000}, {"8", 5000, 0}, {"7", 8000, 1000}, {"9", 3000, 500}},
                    {11400, 5000, 7600, 2500}},
        // 1,000 over three equal parts: 333.33 each, the missing peso to the first.
        CasoTotales{"TresTerciosEnPesos",
                    false,
                    {{"7", 3000, 1000}, {"7", 3000, 1000}, {"7", 3000, 1000}},
                    {2666, 2667, 2667}},
        CasoTotales{"TresTerciosEnCentavos",
                    true,
                    {{"7", 3000, 1000}, {"7", 3000, 1000}, {"7", 3000, 1000}},
                    {2666.66, 2666.67, 2666.67}},
        CasoTotales{"UnNumeroEnDosDias",
                    false,
                    {{"10|2024-03-01", 11900, 1000}, {"10|2024-03-02", 5950, 0}},
                    {10900, 5950}},
        CasoTotales{"Vacio", false, {}, {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
