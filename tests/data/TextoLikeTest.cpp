#include "data/TextoLike.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::UnorderedElementsAreArray;

namespace {

class TextoLikeTest : public PruebaConBase {};

// Each engine must read "\" as the escape character of the statement: a text with "%", "_" or
// "\" finds only itself, whatever else the table holds.
TEST_F(TextoLikeTest, UnTextoConComodinesSeBuscaTalCual)
{
    const QStringList nombres{"50% DCTO", "50X DCTO", "A_B", "AXB", "C:\\RUTA", "C:RUTA",
                              "c:\\ruta baja"};
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM CONVERSION")));
    for (const QString &n : nombres)
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CONVERSION (Unidad) VALUES (?)", {n}), 1);
    struct Caso {
        QString buscado;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"50%", {"50% DCTO"}},
        {"A_B", {"A_B"}},
        {"C:\\RUTA", {"C:\\RUTA", "c:\\ruta baja"}},
    };

    // The same with the escape named and without it: "\" escapes by default on both engines.
    for (const char *clausula : {" ESCAPE '\\'", ""}) {
        for (const Caso &c : casos) {
            Recordset rs = ConexionBD().Query(
                QStringLiteral("SELECT Unidad FROM CONVERSION WHERE Unidad LIKE ?")
                    + QString::fromLatin1(clausula),
                {TextoLike::literal(c.buscado) + QLatin1Char('%')});

            ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
            QStringList hallados;
            for (; !rs.eof(); rs.MoveNext())
                hallados << rs.texto("Unidad");
            EXPECT_THAT(hallados, UnorderedElementsAreArray(c.esperados))
                << c.buscado.toStdString() << clausula;
        }
    }
}

} // namespace
