#include "data/Reparto.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

struct CasoReparto {
    const char *nombre;
    QList<double> partes;
    double total;
    int decimales;
    QList<double> esperado;
};

void PrintTo(const CasoReparto &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class RepartoTest : public ::testing::TestWithParam<CasoReparto> {};

// The parts shown always make the total shown, each within a unit of its own amount.
TEST_P(RepartoTest, LasPartesSumanElTotal)
{
    const CasoReparto &c = GetParam();
    EXPECT_EQ(Reparto::repartir(c.partes, c.total, c.decimales), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RepartoTest,
    ::testing::Values(
        // A category that sold 49,000: base and IVA each rounded made 48,999.
        CasoReparto{"BaseEIvaDeLoVendido", {41175.63, 7824.37}, 49000, 0, {41176, 7824}},
        // Three payments of an invoice whose tax is 7,824: each rounded gave 7,823.
        CasoReparto{"ImpuestoEnTresPagos", {2608.4, 2608.3, 2607.3}, 7824, 0, {2609, 2608, 2607}},
        CasoReparto{"EmpatesAlPrimero", {0.5, 0.5, 0.5, 0.5}, 2, 0, {1, 1, 0, 0}},
        CasoReparto{"LosPisosYaSuman", {10.4, 10.4}, 20, 0, {10, 10}},
        CasoReparto{"TotalMenorQueLosPisos", {10.2, 10.9}, 19, 0, {9, 10}},
        CasoReparto{"Negativos", {-41175.63, -7824.37}, -49000, 0, {-41176, -7824}},
        CasoReparto{"Centavos", {0.333, 0.333, 0.334}, 1, 2, {0.33, 0.33, 0.34}},
        CasoReparto{"PartesEnCeroYTotal", {0, 0, 0}, 2, 0, {1, 1, 0}},
        CasoReparto{"Exactas", {100, 250}, 350, 0, {100, 250}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(RepartoSinTotalTest, ElTotalEsLaSumaRedondeadaUnaVez)
{
    // 1.4 + 1.4 + 1.4 = 4.2 is 4: each rounded would make 3.
    EXPECT_THAT(Reparto::repartir({1.4, 1.4, 1.4}, 0), ElementsAre(2, 1, 1));
    EXPECT_THAT(Reparto::repartir({}, 0), ElementsAre());
}

} // namespace
