/*
 * Exercises how an order line turns loosely typed input into typed properties. The setters take
 * numbers, text, dates or an empty value, and the getters are then read back for the converted
 * result. Numeric text follows the regional format, infinities and NaN survive the conversion, and
 * input that can't be converted ends as 0 or as a null time.
 */
#include "orders/clsComandas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(clsComandasTest, UnRegistroNuevoEstaVacio)
{
    const clsComandas c;

    EXPECT_EQ(c.cantidad(), 0);
    EXPECT_EQ(c.IdProducto(), 0);
    EXPECT_TRUE(c.NombreProducto().isEmpty());
    EXPECT_TRUE(c.nick().isEmpty());
    EXPECT_FALSE(c.Fecha().isValid());
    EXPECT_TRUE(c.Hora().isNull());
}

struct CasoNumero {
    const char *nombre;
    // A QVariant lets one table mix doubles, text and an empty value, which go through the same
    // setter.
    QVariant escrito;
    double leido;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CasoNumero; without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoNumero &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class NumeroTest : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroTest, UnValorEscritoEnUnaPropiedadNumericaSeLeeComoNumero)
{
    clsComandas c;
    c.setValor(GetParam().escrito);
    EXPECT_EQ(c.valor(), GetParam().leido);
}

// With a comma present the point groups thousands, so "1.500,5" reads 1500.5; with no comma the
// point in "2.5" is the decimal mark. Surrounding blanks are ignored.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroTest,
    ::testing::Values(CasoNumero{"Doble", 2500.75, 2500.75},
                      CasoNumero{"TextoRegional", QStringLiteral("1.500,5"), 1500.5},
                      CasoNumero{"TextoDeTableta", QStringLiteral("2.5"), 2.5},
                      CasoNumero{"TextoConBlancos", QStringLiteral(" 18000 "), 18000},
                      CasoNumero{"TextoNoNumerico", QStringLiteral("dos"), 0},
                      CasoNumero{"Vacio", QVariant(), 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A value that is no finite number (from a tablet, a file, an import) is kept as it is, so that
// the check where the line is stored sees it and refuses it, instead of a 0 that would be
// invoiced without a word. What holds no number at all still reads 0.
struct CasoNoFinito {
    const char *nombre;
    QVariant escrito;
    int signo; // 0 for NaN, else the sign of the infinity

    friend void PrintTo(const CasoNoFinito &caso, std::ostream *os) { *os << caso.nombre; }
};

class NoFinitoTest : public ::testing::TestWithParam<CasoNoFinito> {};

TEST_P(NoFinitoTest, SeConservaParaQueLaRevisionLoVea)
{
    const CasoNoFinito &caso = GetParam();
    clsComandas c;

    c.setValor(caso.escrito);
    c.setCantidad(caso.escrito);
    c.setDescuento(caso.escrito);
    c.setImpVr(caso.escrito);
    c.setBImp(caso.escrito);

    // NaN compares unequal even to itself, so an EXPECT_EQ against the written value could not
    // pass; the kind and the sign are checked instead.
    for (const double v : {c.valor(), c.cantidad(), c.descuento(), c.ImpVr(), c.BImp()}) {
        if (caso.signo == 0) {
            EXPECT_TRUE(std::isnan(v)) << v;
        } else {
            EXPECT_TRUE(std::isinf(v)) << v;
            EXPECT_EQ(v > 0 ? 1 : -1, caso.signo) << v;
        }
    }
}

// The text "1e999" lies beyond the largest double, about 1.8e308, and is expected to read as
// positive infinity.
INSTANTIATE_TEST_SUITE_P(
    Casos, NoFinitoTest,
    ::testing::Values(CasoNoFinito{"NanDoble", std::numeric_limits<double>::quiet_NaN(), 0},
                      CasoNoFinito{"InfinitoDoble", std::numeric_limits<double>::infinity(), 1},
                      CasoNoFinito{"MenosInfinitoDoble", -std::numeric_limits<double>::infinity(),
                                   -1},
                      CasoNoFinito{"NanTexto", QStringLiteral("nan"), 0},
                      CasoNoFinito{"InfTexto", QStringLiteral("inf"), 1},
                      CasoNoFinito{"MenosInfTexto", QStringLiteral("-inf"), -1},
                      CasoNoFinito{"DesbordeTexto", QStringLiteral("1e999"), 1}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(clsComandasTest, LasPropiedadesEnterasYDeTextoConviertenLoQueSeLesEscribe)
{
    clsComandas c;

    c.setIdProducto(QStringLiteral("1470"));
    c.setTdm(12.5); // halves to the even neighbour
    c.setId(QStringLiteral("abc"));
    c.setOk(0);
    c.setIdfactura(57);
    // A number written to a text property takes the decimal comma, so 2.5 is stored as "2,5".
    c.setDetalle1(2.5);
    c.setFecha(QStringLiteral("2024/03/05"));

    EXPECT_EQ(c.IdProducto(), 1470);
    EXPECT_EQ(c.Tdm(), 12);
    EXPECT_EQ(c.id(), 0);
    EXPECT_EQ(c.ok(), QStringLiteral("0"));
    EXPECT_EQ(c.idfactura(), QStringLiteral("57"));
    EXPECT_EQ(c.Detalle1(), QStringLiteral("2,5"));
    EXPECT_EQ(c.Fecha(), QDate(2024, 3, 5));
}

TEST(clsComandasTest, LaHoraSeLeeDelTextoDeLaFilaOQuedaNula)
{
    clsComandas c;

    c.setHora(QStringLiteral("00:30:15"));
    EXPECT_EQ(c.Hora(), QTime(0, 30, 15));
    c.setHora(QTime(23, 59, 59));
    EXPECT_EQ(c.Hora(), QTime(23, 59, 59));
    // The property still holds 23:59:59 here, so this also shows that unreadable text clears the
    // earlier time.
    c.setHora(QStringLiteral("tarde"));
    EXPECT_TRUE(c.Hora().isNull());
    // A date carries no time of day and must give a null time, which differs from midnight, a
    // valid QTime.
    c.setHora(QDate(2024, 3, 5));
    EXPECT_TRUE(c.Hora().isNull());
}

} // namespace
