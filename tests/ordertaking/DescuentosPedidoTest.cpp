/*
 * Checks the discount arithmetic of an order: the discount of one line, the conversion of an
 * account discount into a percentage, and the sum of the lines it is based on. The first two are
 * pure functions tested with tables of numbers. The last tests fill a GrillaPedido and chain the
 * pieces as an account does: totalLineas() feeds porcentajeCuenta(), whose percentage goes into
 * CuentaEnPantalla and from there into CalculoTotalesCuenta().
 */
#include "ordertaking/DescuentosPedido.h"

#include "ordertaking/CalculoTotalesCuenta.h"
#include "ordertaking/GrillaPedido.h"

#include "PruebaPedido.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

struct CasoLineaDescuento {
    const char *nombre;
    double valorLinea;
    double porcentaje;
    double valor;
    std::optional<double> descuento; // empty: refused
};

class DescuentoLineaTest : public ::testing::TestWithParam<CasoLineaDescuento> {};

TEST_P(DescuentoLineaTest, ElPorcentajeGanaYNuncaSuperaLaLinea)
{
    const CasoLineaDescuento &c = GetParam();

    const std::optional<double> d =
        DescuentosPedido::descuentoLinea(c.valorLinea, c.porcentaje, c.valor);

    // Compares refusal first: an empty optional means the discount was rejected, which is
    // different from an accepted discount of 0.
    ASSERT_EQ(d.has_value(), c.descuento.has_value());
    if (d) {
        EXPECT_DOUBLE_EQ(*d, *c.descuento);
    }
}

// A percentage above zero wins over the value: 10 % of 10000 gives 1000 although 3000 was also
// given. A value may equal the line but not exceed it, so 10000 passes and 12000 is refused. With
// neither chosen the result is 0, even on a line worth 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescuentoLineaTest,
    ::testing::Values(CasoLineaDescuento{"MitadDeDiezMil", 10000, 50, 0, 5000},
                      CasoLineaDescuento{"PorcentajeAntesQueValor", 10000, 10, 3000, 1000},
                      CasoLineaDescuento{"ValorDado", 10000, 0, 2500, 2500},
                      CasoLineaDescuento{"ValorIgualALaLinea", 10000, 0, 10000, 10000},
                      CasoLineaDescuento{"ValorMayorSeRechaza", 10000, 0, 12000, std::nullopt},
                      CasoLineaDescuento{"NadaElegido", 10000, 0, 0, 0},
                      CasoLineaDescuento{"LineaSinValorSinDescuento", 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CasoLineaDescuento> &i) {
        return std::string(i.param.nombre);
    });

struct CasoCuenta {
    const char *nombre;
    double porcentaje;
    double valor;
    double totalLineas;
    double esperado;
};

class PorcentajeCuentaTest : public ::testing::TestWithParam<CasoCuenta> {};

TEST_P(PorcentajeCuentaTest, UnValorSeVuelvePorcentajeDelTotalDeLasLineas)
{
    const CasoCuenta &c = GetParam();

    EXPECT_DOUBLE_EQ(DescuentosPedido::porcentajeCuenta(c.porcentaje, c.valor, c.totalLineas),
                     c.esperado);
}

// 5000 of 50000 becomes 10 %, while a given percentage of 15 is returned untouched and the value
// ignored. With a line total of 0 the answer is 0, where a plain division would have no usable
// result.
INSTANTIATE_TEST_SUITE_P(Casos, PorcentajeCuentaTest,
                         ::testing::Values(CasoCuenta{"CincoMilDeCincuentaMil", 0, 5000, 50000, 10},
                                           CasoCuenta{"PorcentajeTalCual", 15, 5000, 50000, 15},
                                           CasoCuenta{"SinLineasCero", 0, 5000, 0, 0},
                                           CasoCuenta{"NadaElegido", 0, 0, 50000, 0}),
                         [](const ::testing::TestParamInfo<CasoCuenta> &i) {
                             return std::string(i.param.nombre);
                         });

class TotalLineasTest : public PruebaPedido {};

TEST_F(TotalLineasTest, SumaLosValoresMenosLosDescuentosDeCadaLinea)
{
    GrillaPedido g;
    linea(g, QStringLiteral("SOPA"), 30000, 0, {}, QStringLiteral("10.000"));
    linea(g, QStringLiteral("JUGO"), 20000, 0, {});

    // 30000 less its discount of 10.000, where the dot separates thousands, plus 20000 gives
    // 40000.
    EXPECT_DOUBLE_EQ(DescuentosPedido::totalLineas(g), 40000);
    EXPECT_DOUBLE_EQ(DescuentosPedido::totalLineas(GrillaPedido()), 0);
}

// An account discount typed as a value is what the totals take off, exactly, whatever the
// lines' own discounts: it is turned into a percentage of what those leave.
struct CasoValor {
    const char *nombre;
    std::vector<std::pair<double, const char *>> lineas; // value, own discount
    double valor;
    double valorCuenta;
};

// GoogleTest finds this overload by argument lookup and prints the case name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const CasoValor &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class DescuentoEnValorTest : public PruebaPedido,
                             public ::testing::WithParamInterface<CasoValor> {};

TEST_P(DescuentoEnValorTest, ElDescuentoEsElValorTecleado)
{
    const CasoValor &caso = GetParam();
    GrillaPedido g;
    for (const auto &[valor, descuento] : caso.lineas) {
        linea(g, QStringLiteral("SOPA"), valor, 0, {}, QString::fromLatin1(descuento));
    }
    CuentaEnPantalla cuenta;
    cuenta.mesaActual = QStringLiteral("7");
    // The base is the total after the lines' own discounts. With lines of 25000 less 10000 and
    // 25000, the base is 40000 and a value of 5000 becomes 12.5 %.
    cuenta.porcentajeDescuento =
        DescuentosPedido::porcentajeCuenta(0, caso.valor, DescuentosPedido::totalLineas(g));

    const TotalesCuenta t = CalculoTotalesCuenta(g, cuenta, std::nullopt);

    // Compared with EXPECT_EQ and not EXPECT_DOUBLE_EQ, because the amount taken off must be the
    // typed one with no binary remainder left by the trip through a percentage.
    EXPECT_EQ(t.valorDescuento.aDouble(), caso.valor);
    EXPECT_EQ(t.valorCuenta.aDouble(), caso.valorCuenta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescuentoEnValorTest,
    ::testing::Values(
        CasoValor{"SobreLineasConDescuento", {{25000, "10.000"}, {25000, ""}}, 5000, 35000},
        CasoValor{"SinDescuentosDeLinea", {{30000, ""}, {20000, ""}}, 5000, 45000},
        // 17.33 % of 10,000 is 1,732.9999... in binary.
        CasoValor{"SinPorcentajeExacto", {{10000, "0"}}, 1733, 8267},
        CasoValor{"ConDescuentoDeLineaSinPorcentajeExacto", {{12000, "2.000"}}, 1733, 8267}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
