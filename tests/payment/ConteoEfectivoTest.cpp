/*
 * Counts cash by denomination: registrar takes a denomination and the typed number of pieces,
 * keeps one line for each denomination and feeds the total. The tests cover counting again, the
 * order of the lines and the texts that are refused. No database is needed.
 */
#include "payment/ConteoEfectivo.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

QStringList lineas(const ConteoEfectivo &c)
{
    QStringList r;
    for (const ConteoEfectivo::Linea &l : c.lineas()) {
        // The value is printed with no decimals, so 100000 does not turn into exponent form.
        r << QStringLiteral("%1 x %2 = %3")
                 .arg(l.denominacion)
                 .arg(l.cantidad)
                 .arg(l.valor, 0, 'f', 0);
    }
    return r;
}

TEST(ConteoEfectivoTest, ContarDeNuevoUnaDenominacionReemplazaSuLinea)
{
    ConteoEfectivo c;

    // The result tells whether the denomination already had a line: false the first time, true
    // when 2 pieces replace the 3.
    EXPECT_FALSE(c.registrar(50000, "3"));
    EXPECT_TRUE(c.registrar(50000, "2"));

    EXPECT_THAT(lineas(c), ElementsAre("50000 x 2 = 100000"));
    EXPECT_EQ(c.total(), 100000);
}

TEST(ConteoEfectivoTest, LasLineasQuedanDeMayorAMenorDenominacion)
{
    ConteoEfectivo c;

    c.registrar(100, "4");
    c.registrar(50000, "1");
    c.registrar(2000, "3");
    // An empty box counts as 0 pieces and still makes a line.
    c.registrar(50, "");

    EXPECT_THAT(lineas(c),
                ElementsAre("50000 x 1 = 50000", "2000 x 3 = 6000", "100 x 4 = 400", "50 x 0 = 0"));
    // 50000 + 6000 + 400 + 0 = 56400.
    EXPECT_EQ(c.total(), 56400);
    c.limpiar();
    EXPECT_TRUE(c.lineas().isEmpty());
    EXPECT_EQ(c.total(), 0);
}

// A count is a whole number of pieces, 0 or more: anything else is refused with the box's name
// and counts nothing (it never becomes 0).
struct CasoCantidad {
    const char *nombre;
    const char *cantidad;
    const char *motivo;
};

class CantidadContada : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(CantidadContada, SoloPiezasEnterasCuentan)
{
    const CasoCantidad &c = GetParam();
    ConteoEfectivo conteo;

    conteo.registrar(20000, QString::fromUtf8(c.cantidad));

    EXPECT_EQ(ConteoEfectivo::motivoCantidad(QString::fromUtf8(c.cantidad)),
              QString::fromUtf8(c.motivo));
    // An empty reason means the text is accepted: its first character is the terminating zero, so
    // one line is expected, otherwise none.
    EXPECT_EQ(conteo.lineas().size(), *c.motivo ? 0 : 1);
}

// The dot groups thousands and the comma marks decimals, so "1.200" is a whole number and "1,5" is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadContada,
    ::testing::Values(
        CasoCantidad{"Entera", "3", ""}, CasoCantidad{"Vacia", "", ""},
        CasoCantidad{"Agrupada", "1.200", ""},
        CasoCantidad{"Letras", "abc",
                     "El campo \"Cantidad\" solo admite números: \"abc\" no es un número"},
        CasoCantidad{"Negativa", "-2", "El campo \"Cantidad\" no admite números negativos"},
        CasoCantidad{"Fraccion", "1,5", "El campo \"Cantidad\" no admite decimales"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
