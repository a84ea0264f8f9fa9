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
    const QStringList nombres{"50% DCTO", "50X DCTO", "A_B",          "AXB",
                              "C:\\RUTA", "C:RUTA",   "c:\\ruta baja"};
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM CONVERSION")));
    for (const QString &n : nombres) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CONVERSION (Unidad) VALUES (?)", {n}), 1);
    }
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
                QStringLiteral("SELECT Unidad FROM CONVERSION WHERE Unidad LIKE ?") +
                    QString::fromLatin1(clausula),
                {TextoLike::literal(c.buscado) + QLatin1Char('%')});

            ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
            QStringList hallados;
            for (; !rs.eof(); rs.MoveNext()) {
                hallados << rs.texto("Unidad");
            }
            EXPECT_THAT(hallados, UnorderedElementsAreArray(c.esperados))
                << c.buscado.toStdString() << clausula;
        }
    }
}

struct LikeEnLaBase {
    const char *nombre;
    const char *patron;
    const char *texto;
    bool coincide;
};

class LikeEnLaBaseTest : public PruebaConBase,
                         public ::testing::WithParamInterface<LikeEnLaBase> {};

// LIKE over a stored text column answers alike on both engines: letters without case, "_" one
// character, "\" the escape, and a search of many words against a long name answers at once.
TEST_P(LikeEnLaBaseTest, ResponderIgualEnAmbosMotores)
{
    const LikeEnLaBase &caso = GetParam();
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM CONVERSION")));
    ASSERT_EQ(ConexionBD().comando("INSERT INTO CONVERSION (Unidad) VALUES (?)",
                                   {QString::fromUtf8(caso.texto)}),
              1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONVERSION WHERE Unidad LIKE ?",
                     {QString::fromUtf8(caso.patron)}),
              caso.coincide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LikeEnLaBaseTest,
    ::testing::Values(
        LikeEnLaBase{"PalabrasDelBuscador", "%arepa%queso%", "AREPA DE CHOCLO CON QUESO", true},
        LikeEnLaBase{"PalabrasEnOtroOrden", "%queso%arepa%", "AREPA DE CHOCLO CON QUESO", false},
        LikeEnLaBase{"GuionBajo", "A_B", "axb", true},
        LikeEnLaBase{"GuionBajoEnLetraAcentuada", "tama_o", "TAMAÑO", true},
        LikeEnLaBase{"PorcentajeEscapado", "50\\%%", "50X DCTO", false},
        LikeEnLaBase{"Tildes", "%ÑANDÚ%", "el ñandú", true},
        LikeEnLaBase{"NuevePalabrasContraSesentaLetras", "%a%a%a%a%a%a%a%a%zz%",
                     "PAPAS A LA FRANCESA CON SALSA DE LA CASA Y MAIZ TIERNO GRANDE", false},
        // The search box joins nine typed words with "%": tried every way, minutes.
        LikeEnLaBase{"NuevePalabrasContraSesentaAes", "%a%a%a%a%a%a%a%a%b%",
                     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
