/*
 * Pins down how tolerant JSON::JsonParse is: what value it still returns for odd or broken text
 * and which messages it leaves in JsonParserErrors. The error text belongs to the latest reading,
 * so it has to be fetched before the next JsonParse. Values are compared through volcado, which
 * writes them as short text: {a=1} for a map, single quotes for strings and <vacio> for an empty
 * value. Separate tests cover nesting depth, locale, the reset of errors and the order of map
 * keys.
 */
#include "spare/JSON.h"

#include "VolcadoJson.h"

#include <QLocale>

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

// A case can have both a value and errores, because a fault does not discard what was read before
// it.
struct CasoLectura {
    const char *nombre;
    const char *texto;
    const char *valor;
    const char *errores;
};

class LecturaTest : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LecturaTest, ReadsWhatItCanAndNamesEveryFault)
{
    const CasoLectura &c = GetParam();

    const JsonValor v = JSON::JsonParse(QString::fromUtf8(c.texto));

    EXPECT_EQ(volcado(v), QString::fromUtf8(c.valor));
    EXPECT_EQ(JSON::JsonParserErrors(), QString::fromUtf8(c.errores));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaTest,
    ::testing::Values(
        CasoLectura{"ListaConBlancos", "  [1, 2 ,3]", "[1,2,3]", ""},
        CasoLectura{"ClaveSinComillasYSinComa", "{a:1 b:'x'}", "{a=1,b='x'}", ""},
        CasoLectura{"BlancosFueraDeLaClave", "{'first name': 1}", "{firstname=1}", ""},
        CasoLectura{"ClaveRepetida", "{'a':1,'a':2}", "{a=1}",
                    "This key is already associated with an element of this collection: a\r\n"},
        CasoLectura{"Comentarios", "/* note */ {'a': true} // end", "{a=true}", ""},
        CasoLectura{"ComentarioYParentesisEnUnaLista", "( [1 /* a ] */ , 2 ) ]", "[1,2]", ""},
        CasoLectura{"Escapes", "{'s':'x\\u00e9\\q'}", "{s='xéq'}", ""},
        CasoLectura{"ComillasEscapadas", "[\"a\\\"b\", 'it\\'s', \"tab\\t\"]",
                    "['a\"b','it's','tab\t']", ""},
        CasoLectura{"UnicodeCorto", "['\\u41']", "['A']", "Missing ']': ['\\u41']\r\n"},
        CasoLectura{"Decimal", "{'n':1.5}", "{n=1.5}", ""},
        CasoLectura{"Exponente", "{'n':1e3}", "{n=1000}", ""},
        CasoLectura{"NumerosConSignoYExponente", "[-0.5, 1E+2, -7e-1]", "[-0.5,100,-0.7]", ""},
        CasoLectura{"VeintiochoDecimalesRedondeados", "[0.1234567890123456789012345678901]",
                    "[0.1234567890123456789012345679]", ""},
        CasoLectura{"MayorDecimal", "[79228162514264337593543950335]",
                    "[79228162514264337593543950335]", ""},
        CasoLectura{"Desbordamiento", "[79228162514264337593543950336]", "[]", "Overflow: ]\r\n"},
        CasoLectura{"NoEsNumero", "[x]", "[]", "Type mismatch: x]\r\n"},
        CasoLectura{"DosSignos", "[1-2]", "[]", "Type mismatch: ]\r\n"},
        CasoLectura{"BooleanoRoto", "{'a':tru}", "{a=false,tru}=<vacio>}",
                    "Invalid Boolean at position 6 : tru}\r\nMissing '}': {'a':tru}\r\n"},
        CasoLectura{"TextoCortado", "{'a':[1,2", "{a=[1,2]}",
                    "Missing ']': {'a':[1,2\r\nMissing '}': {'a':[1,2\r\n"},
        CasoLectura{"NoEsJson", "hello", "<vacio>", "Invalid JSON"},
        CasoLectura{"NuloYVacio", "[null]", "[null]", ""},
        CasoLectura{"NuloRotoEnObjeto", "{'a':nul}", "{a=<vacio>,nul}=<vacio>}",
                    "Invalid null value at position 6 : nul}\r\nMissing '}': {'a':nul}\r\n"},
        CasoLectura{"ClaveSinDosPuntos", "{'a' 1}", "{a=1}", "Invalid Key at position 6 : a\r\n"},
        CasoLectura{"TextoDespuesIgnorado", "[1] resto", "[1]", ""},
        // A literal that leaves the reading in place ends its array, with one message.
        CasoLectura{"BooleanoRotoTerminaLaLista", "[tru]", "[]",
                    "Invalid Boolean at position 2 : tru]\r\n"},
        CasoLectura{"NuloRotoTerminaLaLista", "[1,nul,2]", "[1]",
                    "Invalid null value at position 4 : nul,2]\r\n"},
        CasoLectura{"ListaInterrumpidaSigueArriba", "{'a':[1,tru],'b':2}", "{a=[1],tru],b=2}",
                    "Invalid Boolean at position 9 : tru],'b':2}\r\n"}),
    [](const ::testing::TestParamInfo<CasoLectura> &info) { return info.param.nombre; });

TEST(JSONTest, NestingBeyondTheLimitStopsWithOneMessageInsteadOfExhaustingTheStack)
{
    // The 513th bracket is the first beyond 512 levels, hence position 513. The levels already
    // open must not add a "Missing ']'" message each.
    const QString profundo(100000, u'[');

    const JsonValor v = JSON::JsonParse(profundo);

    EXPECT_EQ(v.tipo(), JsonValor::Tipo::Lista);
    EXPECT_EQ(JSON::JsonParserErrors(),
              QStringLiteral("Nesting deeper than 512 levels at position 513\r\n"));
}

TEST(JSONTest, NestingUpToTheLimitIsRead)
{
    // Built from the constant, so it sits exactly on the limit: the deepest list is still
    // accepted.
    const QString texto = QString(JSON::kNivelMaximo, u'[') + QString(JSON::kNivelMaximo, u']');

    const JsonValor v = JSON::JsonParse(texto);

    EXPECT_EQ(JSON::JsonParserErrors(), QString());
    EXPECT_EQ(v.comoLista()->Count(), 1);
}

TEST(JSONTest, DecimalsReadWithAPointUnderACommaLocale)
{
    const QLocale anterior;
    // The default locale belongs to the whole process, so it is put back right after the reading,
    // before anything is compared. Here the decimal sign is a comma, and a parser that followed
    // the locale would misread 1.5.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));

    const JsonValor v = JSON::JsonParse(QStringLiteral("[[1.5], 2.25]"));
    QLocale::setDefault(anterior);

    EXPECT_EQ(volcado(v), QStringLiteral("[[1.5],2.25]"));
    // List items count from 1, so Item(2) is 2.25.
    EXPECT_DOUBLE_EQ(v.comoLista()->Item(2).comoNumero().aDouble(), 2.25);
}

TEST(JSONTest, EachReadingStartsWithAnEmptyErrorText)
{
    // Leaves "Invalid JSON" behind, which the second reading must clear.
    JSON::JsonParse(QStringLiteral("hello"));

    JSON::JsonParse(QStringLiteral("{}"));

    EXPECT_EQ(JSON::JsonParserErrors(), QString());
}

TEST(JSONTest, MapsKeepTheOrderOfTheTextAndFindKeysExactly)
{
    QString texto = QStringLiteral("{");
    // Keys go in from k30 down to k1, so a map that sorted them would not have k30 first. K1 comes
    // last and differs from k1 only in case: 30 + 1 = 31 entries if they are kept apart.
    for (int i = 30; i >= 1; --i) {
        texto += QStringLiteral("k%1:%1,").arg(i);
    }
    texto += QStringLiteral("K1:'mayuscula'}");

    const auto mapa = JSON::JsonParse(texto).comoMapa();

    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(mapa->Count(), 31);
    // clave counts from 0, unlike the Item of a list.
    EXPECT_EQ(mapa->clave(0), QStringLiteral("k30"));
    EXPECT_EQ(mapa->Item(QStringLiteral("k1")).comoNumero().aTexto(), QStringLiteral("1"));
    EXPECT_EQ(mapa->Item(QStringLiteral("K1")).comoTexto(), QStringLiteral("mayuscula"));
    // Asking for an absent key gives an empty value, not a failure.
    EXPECT_TRUE(mapa->Item(QStringLiteral("k31")).esVacio());
}

} // namespace
