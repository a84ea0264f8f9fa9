#include "spare/IntercambioServidor.h"

#include "ServidorPrueba.h"

#include "data/Configuracion.h"

#include <QCoreApplication>

#include "support/TextoLegible.h"

#include <gmock/gmock.h>


using ::testing::ElementsAre;

namespace {

class IntercambioServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("01");
    }

    // Runs a whole exchange against a server that answers `respuesta`; false when it did not
    // end.
    bool intercambiar(const QByteArray &respuesta)
    {
        servidor = std::make_unique<ServidorPrueba>(respuesta);
        intercambio = std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"),
                                                            servidor->puerto());
        conectar();
        intercambio->enviarPeticion();
        return esperarHasta([this] { return terminado; });
    }
    void conectar()
    {
        QObject::connect(intercambio.get(), &IntercambioServidor::entrada,
                         [this](const QString &l) { consola << l; });
        QObject::connect(intercambio.get(), &IntercambioServidor::estado,
                         [this](const QString &e) { estados << e; });
        QObject::connect(intercambio.get(), &IntercambioServidor::finalizado,
                         [this] { terminado = true; });
    }
    // The entries that follow the reply's closing "--".
    QStringList trasLaRespuesta() const
    {
        const qsizetype i = consola.indexOf(QStringLiteral("Respuesta: "));
        return i < 0 ? QStringList{QStringLiteral("(sin respuesta)")} : consola.mid(i + 3);
    }

    std::unique_ptr<ServidorPrueba> servidor;
    std::unique_ptr<IntercambioServidor> intercambio;
    QStringList consola;
    QStringList estados;
    bool terminado = false;
};

const QString kPeticion = QStringLiteral("POST /winsock/ HTTP/1.0\r\n"
                                         "Host: localhost\r\n"
                                         "Content-Type: application/x-www-form-urlencoded\r\n"
                                         "Content-Length: 23\r\n"
                                         "\r\n"
                                         "id=getdatos&idSyA=ABC01\r\n");

TEST_F(IntercambioServidorTest, SendsTheRequestAndLogsTheWholeExchange)
{
    const QByteArray respuesta = "HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato={'a':1}\r\n";

    ASSERT_TRUE(intercambiar(respuesta));

    EXPECT_EQ(servidor->recibido, kPeticion.toLatin1());
    EXPECT_THAT(consola, ElementsAre(QStringLiteral("Peticion HTTP: \r\n--"), kPeticion + "--",
                                     QStringLiteral("Conectandose al servidor..."),
                                     QStringLiteral("Conectado, enviando datos..."),
                                     QStringLiteral("Respuesta: "), QStringLiteral("--"),
                                     QString::fromLatin1(respuesta) + QStringLiteral("\r\n--")));
    EXPECT_EQ(estados.last(), QStringLiteral("Sincronizacion satisfactoria"));
    EXPECT_TRUE(estados.contains(QStringLiteral("7")));
}

TEST_F(IntercambioServidorTest, CodesOutsideLettersAndDigitsTravelPercentEncoded)
{
    cfg().cfgClaveInstalacion = QStringLiteral("ÑA-");

    ASSERT_TRUE(intercambiar("HTTP/1.0 404 No\r\n\r\n"));

    EXPECT_THAT(servidor->recibido.toStdString(),
                ::testing::HasSubstr("Content-Length: 27\r\n\r\nid=getdatos&idSyA=%D1A%2D01\r\n"));
}

struct CasoRespuesta {
    const char *nombre;
    const char *respuesta;
    const char *tras;    // entries after the reply, joined by "|"
    bool satisfactoria;
};

class RespuestaServidorTest : public IntercambioServidorTest,
                              public ::testing::WithParamInterface<CasoRespuesta> {};

TEST_P(RespuestaServidorTest, OnlyAValidDatoOfAStatus200IsASuccess)
{
    ASSERT_TRUE(intercambiar(GetParam().respuesta));

    EXPECT_EQ(trasLaRespuesta().join(u'|'), QString::fromUtf8(GetParam().tras));
    EXPECT_EQ(estados.contains(QStringLiteral("Sincronizacion satisfactoria")),
              GetParam().satisfactoria);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaServidorTest,
    ::testing::Values(
        CasoRespuesta{"Objeto", "HTTP/1.0 200 OK\r\n\r\ndato={'a':1}", "", true},
        CasoRespuesta{"Lista", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nid=1&dato=[1,2]\r\n", "",
                      true},
        CasoRespuesta{"NoEncontrado", "HTTP/1.0 404 Not Found\r\n\r\ndato={}",
                      "Ninguna accion realizada", false},
        CasoRespuesta{"DatoQueNoEsJson", "HTTP/1.0 200 OK\r\n\r\ndato=hello", "Invalid JSON",
                      false},
        CasoRespuesta{"SinDato", "HTTP/1.0 200 OK\r\n\r\notro=1", "Invalid JSON", false},
        CasoRespuesta{"DatoRoto", "HTTP/1.0 200 OK\r\n\r\ndato=[1,", "Missing ']': [1,\r\n", false}),
    [](const ::testing::TestParamInfo<CasoRespuesta> &info) { return info.param.nombre; });

TEST_F(IntercambioServidorTest, AReplyWithLoneLineFeedsIsShownWithCrLf)
{
    ASSERT_TRUE(intercambiar("HTTP/1.0 200 OK\nServer: x\n\ndato=[1]\r"));

    const qsizetype i = consola.indexOf(QStringLiteral("Respuesta: "));
    ASSERT_GE(i, 0);
    EXPECT_EQ(consola[i + 2],
              QStringLiteral("HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato=[1]\r\n\r\n--"));
    EXPECT_EQ(consola.last(), QStringLiteral("Invalid JSON"))
        << "without CR LF there is no body to find the value in";
}

TEST_F(IntercambioServidorTest, ARefusedConnectionIsLoggedWithTheSocketsErrorAndNothingIsSent)
{
    intercambio = std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"),
                                                        ServidorPrueba::puertoCerrado());
    conectar();

    intercambio->enviarPeticion();
    ASSERT_TRUE(esperarHasta([this] { return terminado; }));

    EXPECT_EQ(consola.last(), QStringLiteral("Error de conexion (0): Connection refused"));
    EXPECT_FALSE(consola.contains(QStringLiteral("Conectado, enviando datos...")));
    EXPECT_EQ(estados.last(), QStringLiteral("0"));
}

TEST_F(IntercambioServidorTest, AServerThatClosesWithoutAnswerLeavesTheConnectedState)
{
    ASSERT_TRUE(intercambiar(QByteArray()));

    EXPECT_TRUE(servidor->atendido);
    EXPECT_EQ(consola.last(), QStringLiteral("Conectado, enviando datos..."));
    EXPECT_EQ(estados.last(), QStringLiteral("7"));
}

TEST_F(IntercambioServidorTest, AbandoningWhileConnectingStopsTheAttempt)
{
    servidor = std::make_unique<ServidorPrueba>("HTTP/1.0 200 OK\r\n\r\ndato=[1]");
    intercambio = std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"),
                                                        servidor->puerto());
    conectar();

    intercambio->enviarPeticion();
    intercambio->abandonar();
    dejarCorrer();

    EXPECT_EQ(consola.last(), QStringLiteral("Conectandose al servidor..."));
    EXPECT_TRUE(servidor->recibido.isEmpty());
}

struct CasoSaltos {
    const char *nombre;
    const char *texto;
    const char *normalizado;
};

class SaltosTest : public ::testing::TestWithParam<CasoSaltos> {};

TEST_P(SaltosTest, EveryLineBreakBecomesCrLf)
{
    EXPECT_EQ(IntercambioServidor::normalizarSaltos(QString::fromLatin1(GetParam().texto)),
              QString::fromLatin1(GetParam().normalizado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaltosTest,
    ::testing::Values(CasoSaltos{"CrLf", "a\r\nb", "a\r\nb"}, CasoSaltos{"SoloLf", "a\nb", "a\r\nb"},
                      CasoSaltos{"SoloCr", "a\rb", "a\r\nb"}, CasoSaltos{"CrAlFinal", "a\r", "a\r\n"},
                      CasoSaltos{"LfCr", "\n\r", "\r\n\r\n"},
                      CasoSaltos{"DosCr", "\r\r\n", "\r\n\r\n"}),
    [](const ::testing::TestParamInfo<CasoSaltos> &info) { return info.param.nombre; });

TEST(IntercambioServidorEstados, TheOldControlsStateNumbers)
{
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::UnconnectedState), 0);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::HostLookupState), 4);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::ConnectingState), 6);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::ConnectedState), 7);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::ClosingState), 8);
}

} // namespace
