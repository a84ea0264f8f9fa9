/*
 * Checks how cSqlSentence turns what the operator typed into a SELECT and its bound values. The
 * text is split at blanks, the WHERE template is repeated once per word and joined with AND, and
 * each question mark of a repetition receives that word between percent signs. Most tests compare
 * the SQL literally, blanks included, and need no database; the last one runs the statement
 * against XX0100.
 */
#include "data/cSqlSentence.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

cSqlSentence insumos(const QString &where = QStringLiteral("NOMBRE LIKE ?"))
{
    cSqlSentence s;
    s.setMSelect(QStringLiteral("CODIGO, NOMBRE"));
    s.setFrom(QStringLiteral("INSUMOS"));
    s.setWhere(where);
    return s;
}

TEST(cSqlSentence, DosPalabrasDanDosCondicionesUnidasPorAnd)
{
    const cSqlSentence::Busqueda b = insumos().SentenciaBusqueda(QStringLiteral("ARROZ BL"));

    EXPECT_EQ(b.sql, QStringLiteral("SELECT CODIGO, NOMBRE FROM INSUMOS WHERE  (NOMBRE LIKE ?)  "
                                    "AND (NOMBRE LIKE ?) "));
    EXPECT_THAT(b.parametros, ElementsAre(QStringLiteral("%ARROZ%"), QStringLiteral("%BL%")));
}

// The template holds two question marks, so the single word is bound twice. The order-by text is
// appended as given, with its own leading blank and keywords, while the group-by text is kept and
// can be read back but does not appear in the SQL.
TEST(cSqlSentence, UnaPalabraDaUnaCondicionYLaColaVaAlFinal)
{
    cSqlSentence s = insumos(QStringLiteral("NOMBRE LIKE ? OR CODIGO LIKE ?"));
    s.setOrderBy(QStringLiteral(" ORDER BY NOMBRE"));
    s.setGroupBy(QStringLiteral("NOMBRE"));

    const cSqlSentence::Busqueda b = s.SentenciaBusqueda(QStringLiteral("ARROZ"));

    EXPECT_EQ(b.sql, QStringLiteral("SELECT CODIGO, NOMBRE FROM INSUMOS WHERE  "
                                    "(NOMBRE LIKE ? OR CODIGO LIKE ?)  ORDER BY NOMBRE"));
    EXPECT_THAT(b.parametros, ElementsAre(QStringLiteral("%ARROZ%"), QStringLiteral("%ARROZ%")));
    EXPECT_EQ(s.groupBy(), QStringLiteral("NOMBRE"));
}

// The text splits into A, an empty word and B, which makes three conditions. The empty word is
// bound as %%, a pattern that fits any name that is not Null.
TEST(cSqlSentence, DosBlancosSeguidosDanUnaPalabraVacia)
{
    const cSqlSentence::Busqueda b = insumos().SentenciaBusqueda(QStringLiteral("A  B"));

    EXPECT_EQ(b.sql.count(QStringLiteral("(NOMBRE LIKE ?)")), 3);
    EXPECT_THAT(b.parametros,
                ElementsAre(QStringLiteral("%A%"), QStringLiteral("%%"), QStringLiteral("%B%")));
}

TEST(cSqlSentence, UnaPlantillaSinInterrogacionSeRepitePorPalabra)
{
    const cSqlSentence::Busqueda b =
        insumos(QStringLiteral("VISIBLE = TRUE")).SentenciaBusqueda(QStringLiteral("X Y"));

    EXPECT_EQ(b.sql, QStringLiteral("SELECT CODIGO, NOMBRE FROM INSUMOS WHERE  (VISIBLE = TRUE)  "
                                    "AND (VISIBLE = TRUE) "));
    EXPECT_TRUE(b.parametros.isEmpty());
}

TEST(cSqlSentence, PorcentajeYGuionBajoTecleadosSonLetras)
{
    const cSqlSentence::Busqueda b = insumos().SentenciaBusqueda(QStringLiteral("50% A_B"));

    // The C++ literal doubles the backslash: the value bound for 50% is %50\%%, where only the
    // first and the last percent sign are wildcards.
    EXPECT_THAT(b.parametros, ElementsAre(QStringLiteral("%50\\%%"), QStringLiteral("%A\\_B%")));
}

TEST(cSqlSentence, SinColumnasNoHaySentencia)
{
    cSqlSentence s = insumos();
    s.setMSelect(QString());

    const cSqlSentence::Busqueda b = s.SentenciaBusqueda(QStringLiteral("ARROZ"));

    EXPECT_TRUE(b.sql.isEmpty());
    EXPECT_TRUE(b.parametros.isEmpty());
}

class cSqlSentenceBase : public PruebaConBase {};

TEST_F(cSqlSentenceBase, LaBusquedaCorreEnLaBaseAunConApostrofes)
{
    for (const char *nombre : {"ARROZ BLANCO", "ARROZ CON POLLO", "D'ARCY BLANCO"}) {
        ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE) VALUES (?)"),
                                       {QString::fromUtf8(nombre)}),
                  1);
    }
    cSqlSentence s;
    s.setMSelect(QStringLiteral("NOMBRE"));
    s.setFrom(QStringLiteral("XX0100"));
    s.setWhere(QStringLiteral("NOMBRE LIKE ?"));
    s.setOrderBy(QStringLiteral(" ORDER BY NOMBRE"));
    // Builds and runs the search for one text and returns the names in the order read, so the
    // comparisons below also check the ORDER BY.
    const auto nombres = [&](const QString &texto) {
        const cSqlSentence::Busqueda b = s.SentenciaBusqueda(texto);
        Recordset rs = ConexionBD().Query(b.sql, b.parametros);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList out;
        for (; !rs.eof(); rs.MoveNext()) {
            out << rs.texto(QStringLiteral("NOMBRE"));
        }
        return out;
    };

    // Typed in lower case against names stored in capitals, so the search must ignore case on both
    // engines. ARROZ CON POLLO has the first word but no BL, and AND leaves it out.
    EXPECT_THAT(nombres(QStringLiteral("arroz bl")), ElementsAre("ARROZ BLANCO"));
    EXPECT_THAT(nombres(QStringLiteral("BLANCO")), ElementsAre("ARROZ BLANCO", "D'ARCY BLANCO"));
    EXPECT_THAT(nombres(QStringLiteral("D'ARCY")), ElementsAre("D'ARCY BLANCO"));
}

} // namespace
