/*
 * Pins down the text that clsHTTP sends and the way it reads a reply, with no network involved:
 * requests are compared as whole strings and replies are handed in as literals. A request is
 * gathered through the setters and addParam, then generarPeticion turns it into text. In the other
 * direction convertirRespuesta splits a reply into code, head and body, which getBodyData and
 * getHeaderData then search. The object keeps its parameters and headers between calls, so
 * limpiarParams has to come before an unrelated second request.
 */
#include "spare/clsHTTP.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

TEST(clsHTTPTest, PostRequestOfTheServerExchange)
{
    clsHTTP http;
    http.setMetodo(QStringLiteral("post"));
    http.setHost(QStringLiteral("localhost"));
    http.setURI(QStringLiteral("/winsock/"));
    http.limpiarParams();
    // The third argument decides where the pair travels, and its case does not matter: "POST" and
    // "post" both land in the form body, in the order they were added.
    http.addParam(QStringLiteral("id"), QStringLiteral("getdatos"), QStringLiteral("POST"));
    http.addParam(QStringLiteral("idSyA"), QStringLiteral("ABC01"), QStringLiteral("post"));

    // Content-Length counts the pairs and the "&" but not the closing line break: 11 for
    // id=getdatos, 1, and 11 for idSyA=ABC01 make 23.
    EXPECT_EQ(http.generarPeticion(),
              QStringLiteral("POST /winsock/ HTTP/1.0\r\n"
                             "Host: localhost\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 23\r\n"
                             "\r\n"
                             "id=getdatos&idSyA=ABC01\r\n"));
    EXPECT_EQ(http.metodo(), QStringLiteral("POST"));
}

TEST(clsHTTPTest, GetCarriesItsQueryEncodedAndNoBody)
{
    clsHTTP http;
    http.setMetodo(QStringLiteral("get"));
    http.setHost(QStringLiteral("h"));
    http.setURI(QStringLiteral("/x"));

    // Without parameters the URI gets no "?". The last line break is the one that closes the body,
    // which is empty here.
    EXPECT_EQ(http.generarPeticion(), QStringLiteral("GET /x HTTP/1.0\r\nHost: h\r\n\r\n\r\n"));
    // The request just generated left its Host header in the object, so without this call the next
    // text would carry Host twice.
    http.limpiarParams();
    http.addParam(QStringLiteral("q"), QStringLiteral("a b/c"), QStringLiteral("GET"));
    http.addParam(QStringLiteral("n"), QStringLiteral("ñ"), QStringLiteral("get"));
    http.addParam(QStringLiteral("X-Uno"), QStringLiteral("1"), QStringLiteral("header"));
    // A kind that is neither GET, POST nor header is dropped without a failure: z appears in no
    // part of the request.
    http.addParam(QStringLiteral("z"), QStringLiteral("nada"), QStringLiteral("Put"));

    // The ñ travels as the single Windows-1252 byte F1, not as the two bytes of UTF-8. X-Uno comes
    // before Host because generarPeticion appends its own headers after those already added.
    EXPECT_EQ(
        http.generarPeticion(),
        QStringLiteral("GET /x?q=a%20b%2Fc&n=%F1 HTTP/1.0\r\nX-Uno: 1\r\nHost: h\r\n\r\n\r\n"));
}

TEST(clsHTTPTest, AnEmptyPostHasLengthZeroAndASecondRequestRepeatsTheHeaders)
{
    clsHTTP http;
    http.setMetodo(QStringLiteral("POST"));
    http.setHost(QStringLiteral("h"));
    http.setURI(QStringLiteral("/"));
    const QString primera = QStringLiteral(
        "POST / HTTP/1.0\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 0\r\n\r\n\r\n");

    EXPECT_EQ(http.generarPeticion(), primera);
    // Generating is not free of side effects: the three headers of the first call are still stored
    // and the second call appends them again.
    EXPECT_EQ(http.generarPeticion(),
              QStringLiteral("POST / HTTP/1.0\r\nHost: h\r\nContent-Type: "
                             "application/x-www-form-urlencoded\r\nContent-Length: 0\r\n"
                             "Host: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 0\r\n\r\n\r\n"));
    http.limpiarParams();
    // Clearing the parameters clears the stored headers too, while method, host and URI survive,
    // so the first text comes back exactly.
    EXPECT_EQ(http.generarPeticion(), primera);
}

TEST(clsHTTPTest, ComandoTravelsAsTheFormPairRWithItsSlashesEncoded)
{
    clsHTTP http;
    http.setMetodo(QStringLiteral("POST"));
    http.setHost(QStringLiteral("h"));
    http.setURI(QStringLiteral("/"));

    // Each call adds another r pair instead of replacing the last one. The getter returns the
    // latest command, yet both travel in the body.
    http.setComando(QStringLiteral("ventas/dia"));
    http.setComando(QStringLiteral("a/b"));

    EXPECT_EQ(http.comando(), QStringLiteral("a/b"));
    EXPECT_THAT(http.generarPeticion().toStdString(),
                ::testing::EndsWith("\r\n\r\nr=ventas%2Fdia&r=a%2Fb\r\n"));
}

struct CasoCodigo {
    const char *nombre;
    const char *texto;
    const char *codificado;
};

class CodificacionTest : public ::testing::TestWithParam<CasoCodigo> {};

// Texts pass through fromUtf8 because the source literals hold UTF-8, while the expected codes are
// Windows-1252 bytes.
TEST_P(CodificacionTest, EncodesEverythingButLettersAndDigitsInWindows1252)
{
    EXPECT_EQ(clsHTTP::codificarParam(QString::fromUtf8(GetParam().texto)),
              QString::fromUtf8(GetParam().codificado));
}

// A character outside the code page turns into "?" before it is encoded, hence %3F for 中. The
// signs -._~ are encoded as well, although URLs allow them bare. The case names become part of the
// test names, so they must stay unique and use plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacionTest,
    ::testing::Values(CasoCodigo{"LetrasYDigitos", "Az09", "Az09"},
                      CasoCodigo{"BlancoYBarra", "a b/c", "a%20b%2Fc"},
                      CasoCodigo{"Tabulador", "\t", "%09"}, CasoCodigo{"Enie", "ñÑ", "%F1%D1"},
                      CasoCodigo{"Euro", "€", "%80"}, CasoCodigo{"FueraDeLaPagina", "中", "%3F"},
                      CasoCodigo{"SignosSinReservar", "-._~", "%2D%2E%5F%7E"}),
    [](const ::testing::TestParamInfo<CasoCodigo> &info) { return info.param.nombre; });

TEST(clsHTTPTest, DecodingTurnsCodesBackAndDropsBrokenOnes)
{
    EXPECT_EQ(clsHTTP::decodificarParam(QStringLiteral("a%20b%2Fc%F1%80")),
              QStringLiteral("a b/cñ€"));
    // A "%" without two hex digits disappears together with the two characters after it: x%zz1
    // gives x1. A "+" stays a plus and is not read as a blank.
    EXPECT_EQ(clsHTTP::decodificarParam(QStringLiteral("x%zz1+y")), QStringLiteral("x1+y"));
    EXPECT_EQ(clsHTTP::decodificarParam(QStringLiteral("fin%2")), QStringLiteral("fin"));
}

struct CasoRespuestaHttp {
    const char *nombre;
    const char *respuesta;
    int codigo;
    const char *cabeza;
    const char *cuerpo;
};

class RespuestaTest : public ::testing::TestWithParam<CasoRespuestaHttp> {};

// The status line belongs to neither part: the head starts after it and ends before the blank
// line, without its last line break.
TEST_P(RespuestaTest, SplitsAnyReplyWithoutFailing)
{
    const CasoRespuestaHttp &c = GetParam();
    clsHTTP http;

    http.convertirRespuesta(QString::fromUtf8(c.respuesta));

    EXPECT_EQ(http.getResponseCode(), c.codigo);
    EXPECT_EQ(http.mResHead, QString::fromUtf8(c.cabeza));
    EXPECT_EQ(http.mResBody, QString::fromUtf8(c.cuerpo));
}

// A code that is missing, not numeric or too large, such as 99999, reads as 0. Without a blank
// line, whatever follows the status line is head and the body stays empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaTest,
    ::testing::Values(
        CasoRespuestaHttp{"Completa", "HTTP/1.0 200 OK\r\nServer: x\r\nA: b\r\n\r\ndato=1", 200,
                          "Server: x\r\nA: b", "dato=1"},
        CasoRespuestaHttp{"SinCabeza", "HTTP/1.0 200 OK\r\n\r\ncuerpo", 200, "", "cuerpo"},
        CasoRespuestaHttp{"SinSaltoDeLinea", "HTTP/1.0 200 OK", 200, "", ""},
        CasoRespuestaHttp{"SinLineaEnBlanco", "HTTP/1.0 404 No\r\nServer: x", 404, "Server: x", ""},
        CasoRespuestaHttp{"CodigoSinTexto", "HTTP/1.0 301", 301, "", ""},
        CasoRespuestaHttp{"CodigoNoNumerico", "HTTP/1.0 abc def\r\n\r\n", 0, "", ""},
        CasoRespuestaHttp{"SinBlancos", "basura", 0, "", ""},
        CasoRespuestaHttp{"CodigoFueraDeRango", "HTTP/1.0 99999 X\r\n\r\n", 0, "", ""}),
    [](const ::testing::TestParamInfo<CasoRespuestaHttp> &info) { return info.param.nombre; });

TEST(clsHTTPTest, BodyAndHeadValuesByKey)
{
    clsHTTP http;
    http.convertirRespuesta(QStringLiteral("HTTP/1.0 200 OK\r\nServer: x\r\nContent-Type: "
                                           "text/html\r\n\r\ndato=[1,2]\r\notro=3"));

    // A body value runs to the end of its line, so commas and brackets stay in it; a missing key
    // gives an empty string.
    EXPECT_EQ(http.getBodyData(QStringLiteral("dato")), QStringLiteral("[1,2]"));
    EXPECT_EQ(http.getBodyData(QStringLiteral("otro")), QStringLiteral("3"));
    EXPECT_EQ(http.getBodyData(QStringLiteral("falta")), QString());
    EXPECT_EQ(http.getHeaderData(QStringLiteral("Content-Type")), QStringLiteral("text/html"));
    EXPECT_EQ(http.getHeaderData(QStringLiteral("Server")), QStringLiteral("x"));
    // Type is just the tail of Content-Type, and a key has to match from its beginning.
    EXPECT_EQ(http.getHeaderData(QStringLiteral("Type")), QString());
}

// The body does hold dato=1, but getBodyData answers with the error text instead. Header values
// stay readable under the same status.
TEST(clsHTTPTest, AStatusOtherThan200IsTheBodyValueOfEveryKey)
{
    clsHTTP http;
    http.convertirRespuesta(QStringLiteral("HTTP/1.0 500 Error\r\nServer: x\r\n\r\ndato=1"));

    EXPECT_EQ(http.getBodyData(QStringLiteral("dato")), QStringLiteral("Error HTTP: 500"));
    EXPECT_EQ(http.getHeaderData(QStringLiteral("Server")), QStringLiteral("x"));
}

TEST(clsHTTPTest, AKeyCountsOnlyWhereAKeyStandsAndBeforeItsSeparator)
{
    clsHTTP http;
    http.convertirRespuesta(QStringLiteral(
        "HTTP/1.0 200 OK\r\n\r\nxdato=1\r\ndatos=2\r\nla dato: 3\r\nid=5&dato=7\r\ndato=8"));

    // xdato, datos and "la dato" are passed over; the first match is the one after "&", ahead of
    // the later dato=8.
    EXPECT_EQ(http.getBodyData(QStringLiteral("dato")), QStringLiteral("7"));
    // An "&" lets a new key begin but does not end a value, so id keeps the rest of its line.
    EXPECT_EQ(http.getBodyData(QStringLiteral("id")), QStringLiteral("5&dato=7"));
}

TEST(clsHTTPTest, RepliesLongerThanSixteenBitPositionsAreRead)
{
    QString cuerpo;
    // Each line has 19 characters, so the 4000 lines put dato at position 76000 of the body, past
    // what 16 bits can hold, signed or not.
    for (int i = 0; i < 4000; ++i) {
        cuerpo += QStringLiteral("linea%1=relleno\r\n").arg(i, 4, 10, QLatin1Char('0'));
    }
    clsHTTP http;
    http.convertirRespuesta(QStringLiteral("HTTP/1.0 200 OK\r\nServer: x\r\n\r\n") + cuerpo +
                            QStringLiteral("dato={'a':1}\r\n"));

    ASSERT_GT(http.mResBody.size(), 32767);
    EXPECT_EQ(http.getBodyData(QStringLiteral("dato")), QStringLiteral("{'a':1}"));
}

} // namespace
