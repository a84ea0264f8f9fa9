#include "payment/ConteoEfectivo.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

QStringList lineas(const ConteoEfectivo &c)
{
    QStringList r;
    for (const ConteoEfectivo::Linea &l : c.lineas()) {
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
    c.registrar(50, "");

    EXPECT_THAT(lineas(c),
                ElementsAre("50000 x 1 = 50000", "2000 x 3 = 6000", "100 x 4 = 400", "50 x 0 = 0"));
    EXPECT_EQ(c.total(), 56400);
    c.limpiar();
    EXPECT_TRUE(c.lineas().isEmpty());
    EXPECT_EQ(c.total(), 0);
}

} // namespace
