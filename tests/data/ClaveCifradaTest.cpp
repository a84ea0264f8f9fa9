#include "data/ClaveCifrada.h"

#include <gtest/gtest.h>

namespace {

// A stored form whose iterations are its own: the derived key is that of 2 iterations, the
// number written is another.
QString conVueltas(const QString &vueltas)
{
    QString forma = ClaveCifrada::cifrar(QStringLiteral("1234"), 2);
    return forma.replace(QStringLiteral("$2$4$"),
                         QLatin1Char('$') + vueltas + QStringLiteral("$4$"));
}

TEST(ClaveCifrada, UnaFormaQuePideMasVueltasDeLasQueUnaEstacionAguantaNoEsUnaClave)
{
    // Two thousand million iterations would hold the login for half an hour: such a row, left by
    // another program or a damaged database, opens nothing and costs nothing to check.
    const QString guardada = conVueltas(QStringLiteral("2000000000"));
    ASSERT_EQ(ClaveCifrada::largo(guardada), -1);
    EXPECT_FALSE(ClaveCifrada::esCifrada(guardada));
    EXPECT_FALSE(ClaveCifrada::verificar(QStringLiteral("1234"), guardada));

    EXPECT_EQ(ClaveCifrada::largo(conVueltas(QString::number(ClaveCifrada::kIteracionesMaximas))),
              4);
    EXPECT_EQ(
        ClaveCifrada::largo(conVueltas(QString::number(ClaveCifrada::kIteracionesMaximas + 1))),
        -1);
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("1234"), conVueltas(QStringLiteral("2"))));
}

} // namespace
