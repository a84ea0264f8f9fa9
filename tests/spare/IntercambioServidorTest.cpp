/*
 * Runs IntercambioServidor against local TCP servers and checks what it sends, what it logs to the
 * console and which state labels it shows. The fixture stores the signals entrada and estado in
 * two lists and takes finalizado as the end of the exchange; its signals have to be connected
 * before enviarPeticion, or early entries would be lost. The first tests use ServidorPrueba for
 * ordinary replies, refusals and early closes. The later ones use ServidorQueNoCierra and
 * ColaLlena to reach the size cap and the three time limits.
 */
#include "spare/IntercambioServidor.h"

#include "ServidorPrueba.h"

#include "data/Configuracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class IntercambioServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is reached through cfg() and outlives a test, so both codes are set
        // again before each one; a test below changes the installation key. Together they form the
        // idSyA value, ABC01.
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("01");
    }

    // Runs a whole exchange against a server that answers `respuesta`; false when it did not
    // end.
    bool intercambiar(const QByteArray &respuesta)
    {
        // The server must exist first because its port goes into the exchange. The handlers are
        // connected before the request starts, so that the first console entries are caught too.
        servidor = std::make_unique<ServidorPrueba>(respuesta);
        intercambio =
            std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"), servidor->puerto());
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
        // The reply takes three entries: "Respuesta: ", "--" and the text with its closing "--".
        // What the exchange concluded therefore starts at i + 3, and the list is empty after a
        // success. The placeholder keeps a reply that was never logged from looking like that
        // empty list.
        const qsizetype i = consola.indexOf(QStringLiteral("Respuesta: "));
        return i < 0 ? QStringList{QStringLiteral("(sin respuesta)")} : consola.mid(i + 3);
    }

    std::unique_ptr<ServidorPrueba> servidor;
    // Declared after servidor, so it is destroyed first and the server is still there while the
    // exchange goes away.
    std::unique_ptr<IntercambioServidor> intercambio;
    QStringList consola;
    QStringList estados;
    bool terminado = false;
};

// The length of 23 covers id=getdatos&idSyA=ABC01 (11 + 1 + 11 characters); the CR LF that ends
// the body is sent but not counted.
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

    // The bytes on the wire are compared whole, so a change in header order, spacing or line ends
    // breaks this test.
    EXPECT_EQ(servidor->recibido, kPeticion.toLatin1());
    EXPECT_THAT(consola, ElementsAre(QStringLiteral("Peticion HTTP: \r\n--"), kPeticion + "--",
                                     QStringLiteral("Conectandose al servidor..."),
                                     QStringLiteral("Conectado, enviando datos..."),
                                     QStringLiteral("Respuesta: "), QStringLiteral("--"),
                                     QString::fromLatin1(respuesta) + QStringLiteral("\r\n--")));
    // The success text has to be the last label; the 7 of the connected state only has to appear
    // somewhere before it.
    EXPECT_EQ(estados.last(), QStringLiteral("Sincronizacion satisfactoria"));
    EXPECT_TRUE(estados.contains(QStringLiteral("7")));
}

TEST_F(IntercambioServidorTest, CodesOutsideLettersAndDigitsTravelPercentEncoded)
{
    // Ñ travels as its single Latin-1 byte, %D1, not as two UTF-8 bytes, and the hyphen is encoded
    // as well. The value %D1A%2D01 has 9 characters, and with the 18 of id=getdatos&idSyA= the
    // length is 27: it is counted after encoding.
    cfg().cfgClaveInstalacion = QStringLiteral("ÑA-");

    ASSERT_TRUE(intercambiar("HTTP/1.0 404 No\r\n\r\n"));

    EXPECT_THAT(servidor->recibido.toStdString(),
                ::testing::HasSubstr("Content-Length: 27\r\n\r\nid=getdatos&idSyA=%D1A%2D01\r\n"));
}

// One reply and its outcome. An empty tras means that nothing is logged after the reply, which is
// how a success looks in the console.
struct CasoRespuesta {
    const char *nombre;
    const char *respuesta;
    const char *tras; // entries after the reply, joined by "|"
    bool satisfactoria;
};

class RespuestaServidorTest : public IntercambioServidorTest,
                              public ::testing::WithParamInterface<CasoRespuesta> {};

TEST_P(RespuestaServidorTest, OnlyAValidDatoOfAStatus200IsASuccess)
{
    // finalizado must arrive for failed replies too; without it the wait would end with false and
    // the test would stop here.
    ASSERT_TRUE(intercambiar(GetParam().respuesta));

    EXPECT_EQ(trasLaRespuesta().join(u'|'), QString::fromUtf8(GetParam().tras));
    EXPECT_EQ(estados.contains(QStringLiteral("Sincronizacion satisfactoria")),
              GetParam().satisfactoria);
}

// A 404 is turned down before its dato is looked at, even though {} would be valid. With status
// 200, a missing dato and one that is not JSON give the same message, while a broken list shows
// the parser's own error text. The Lista case has dato after another field and a line end behind
// the value, and both are accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaServidorTest,
    ::testing::Values(
        CasoRespuesta{"Objeto", "HTTP/1.0 200 OK\r\n\r\ndato={'a':1}", "", true},
        CasoRespuesta{"Lista", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nid=1&dato=[1,2]\r\n", "", true},
        CasoRespuesta{"NoEncontrado", "HTTP/1.0 404 Not Found\r\n\r\ndato={}",
                      "Ninguna accion realizada", false},
        CasoRespuesta{"DatoQueNoEsJson", "HTTP/1.0 200 OK\r\n\r\ndato=hello", "Invalid JSON",
                      false},
        CasoRespuesta{"SinDato", "HTTP/1.0 200 OK\r\n\r\notro=1", "Invalid JSON", false},
        CasoRespuesta{"DatoRoto", "HTTP/1.0 200 OK\r\n\r\ndato=[1,", "Missing ']': [1,\r\n",
                      false}),
    [](const ::testing::TestParamInfo<CasoRespuesta> &info) { return info.param.nombre; });

TEST_F(IntercambioServidorTest, AReplyWithLoneLineFeedsIsShownWithCrLf)
{
    // The reply mixes lone line feeds with a final lone CR. The console shows them as CR LF, but
    // the value is searched in the reply as it came, so the blank line made for display does not
    // help to find dato.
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

    // The 0 in the message is QAbstractSocket::ConnectionRefusedError. The 0 expected as the last
    // label is something else: the number of the unconnected state.
    EXPECT_EQ(consola.last(), QStringLiteral("Error de conexion (0): Connection refused"));
    EXPECT_FALSE(consola.contains(QStringLiteral("Conectado, enviando datos...")));
    EXPECT_EQ(estados.last(), QStringLiteral("0"));
}

TEST_F(IntercambioServidorTest, AServerThatClosesWithoutAnswerLeavesTheConnectedState)
{
    // An empty reply means that the server takes the request and closes without writing. The
    // exchange still ends, but it logs neither a reply nor an error, and the label stays at 7
    // instead of going back to 0.
    ASSERT_TRUE(intercambiar(QByteArray()));

    EXPECT_TRUE(servidor->atendido);
    EXPECT_EQ(consola.last(), QStringLiteral("Conectado, enviando datos..."));
    EXPECT_EQ(estados.last(), QStringLiteral("7"));
}

TEST_F(IntercambioServidorTest, AbandoningWhileConnectingStopsTheAttempt)
{
    servidor = std::make_unique<ServidorPrueba>("HTTP/1.0 200 OK\r\n\r\ndato=[1]");
    intercambio =
        std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"), servidor->puerto());
    conectar();

    intercambio->enviarPeticion();
    // Called before control returns to the event loop, so the attempt is still pending. The server
    // is listening with a valid reply, which means that an attempt left alive would show up as a
    // further console entry or as received bytes.
    intercambio->abandonar();
    dejarCorrer();

    EXPECT_EQ(consola.last(), QStringLiteral("Conectandose al servidor..."));
    EXPECT_TRUE(servidor->recibido.isEmpty());
}

// A pair of text and expected result for normalizarSaltos.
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

// Only a CR directly followed by LF counts as one break. That is why "\n\r" becomes two breaks,
// and "\r\r\n" becomes two as well: the lone CR, then the pair. Text that already has CR LF stays
// as it is, so the breaks are not doubled.
INSTANTIATE_TEST_SUITE_P(Casos, SaltosTest,
                         ::testing::Values(CasoSaltos{"CrLf", "a\r\nb", "a\r\nb"},
                                           CasoSaltos{"SoloLf", "a\nb", "a\r\nb"},
                                           CasoSaltos{"SoloCr", "a\rb", "a\r\nb"},
                                           CasoSaltos{"CrAlFinal", "a\r", "a\r\n"},
                                           CasoSaltos{"LfCr", "\n\r", "\r\n\r\n"},
                                           CasoSaltos{"DosCr", "\r\r\n", "\r\n\r\n"}),
                         [](const ::testing::TestParamInfo<CasoSaltos> &info) {
                             return info.param.nombre;
                         });

// ---------------------------------------------------------------------------------------------
// A server that misbehaves: the exchange reads no more than its cap, waits no longer than its
// times, closes the connection and says why in the console and the state label.

// A server on 127.0.0.1 that reads the request and then writes what it is told: a reply of a
// given size that never ends, a few bytes now and then, or nothing at all; it never closes.
class ServidorQueNoCierra : public QObject {
public:
    ServidorQueNoCierra(qint64 bytes, int cadaMs) : m_bytes(bytes)
    {
        // Port 0 lets the system choose a free port, which puerto() then reports.
        m_servidor.listen(QHostAddress::LocalHost, 0);
        // cadaMs is captured by value because the lambda runs long after the constructor's
        // parameter is gone.
        connect(&m_servidor, &QTcpServer::newConnection, this, [this, cadaMs] {
            m_socket = m_servidor.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this, cadaMs] {
                m_socket->readAll();
                if (m_bytes > 0) {
                    // The reply starts like a good one, with status 200 and a dato, so what ends
                    // the exchange is its size or its slowness and not its content.
                    m_socket->write(QByteArray("HTTP/1.0 200 OK\r\n\r\ndato=") +
                                    QByteArray(m_bytes, 'x'));
                }
                if (cadaMs > 0) {
                    m_goteo.start(cadaMs);
                    // m_socket is the context object, so the dripping stops reaching the socket
                    // once that is destroyed.
                    connect(&m_goteo, &QTimer::timeout, m_socket, [this] { m_socket->write("x"); });
                }
            });
            connect(m_socket, &QTcpSocket::disconnected, this, [this] { cerrada = true; });
        });
    }
    [[nodiscard]] quint16 puerto() const { return m_servidor.serverPort(); }
    // This side never closes, so true means that the exchange closed the connection.
    bool cerrada = false;

private:
    QTcpServer m_servidor;
    // Not owned here: a socket from nextPendingConnection is a child of m_servidor and is deleted
    // with it.
    QTcpSocket *m_socket = nullptr;
    QTimer m_goteo;
    qint64 m_bytes;
};

TEST_F(IntercambioServidorTest, UnaRespuestaDeMasDeCuatroMegasSeCortaYSeDice)
{
    // The message expected below says 4 MB in words, so the constant and the text have to change
    // together.
    EXPECT_EQ(IntercambioServidor::kLimiteRespuesta, 4 * 1024 * 1024);
    // 6 MB is well over the cap, and with 0 as the interval nothing is dripped afterwards.
    ServidorQueNoCierra grande(6 * 1024 * 1024, 0);
    intercambio =
        std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"), grande.puerto());
    conectar();

    intercambio->enviarPeticion();
    ASSERT_TRUE(esperarHasta([this] { return terminado; })) << consola.join('\n').toStdString();

    EXPECT_EQ(consola.last(), QStringLiteral("La respuesta del servidor pasa de 4 MB: se dejó de "
                                             "leer y se cerró la conexión"));
    // A reply that was cut off is neither logged nor parsed; the console goes straight to the
    // reason.
    EXPECT_FALSE(consola.contains(QStringLiteral("Respuesta: ")));
    EXPECT_EQ(estados.last(), QStringLiteral("Respuesta demasiado grande"));
    // The cap is checked after a chunk is read, so the count may pass it by part of that chunk;
    // 65536 bytes are allowed for this.
    EXPECT_LE(intercambio->bytesRecibidos(), IntercambioServidor::kLimiteRespuesta + 65536)
        << "no more than the cap and the last chunk";
    // The server notices the close through its own socket events, which can come after finalizado,
    // so this needs a wait of its own.
    EXPECT_TRUE(esperarHasta([&grande] { return grande.cerrada; })) << "the connection is closed";
}

// One way of keeping the exchange waiting. When sinServidor is true, bytes and cadaMs are not
// used.
struct CasoEspera {
    const char *nombre;
    qint64 bytes;     // written at once after the request
    int cadaMs;       // then one byte every so often (0: never)
    bool sinServidor; // a port whose backlog is full: the connection is never accepted
    const char *consola;
    const char *estado;
};

class EsperaServidorTest : public IntercambioServidorTest,
                           public ::testing::WithParamInterface<CasoEspera> {};

// The times of the test: a second to connect, 300 ms of silence, 1.5 s in all.
TEST_P(EsperaServidorTest, ElIntercambioNoEsperaParaSiempre)
{
    const CasoEspera &c = GetParam();
    // Hides the fixture's servidor, which is of another type. Just one of these two pointers is
    // filled, and it must live until the end of the test to keep its port occupied.
    std::unique_ptr<ServidorQueNoCierra> servidor;
    std::unique_ptr<ColaLlena> llena;
    quint16 puerto = 0;
    if (c.sinServidor) {
        llena = std::make_unique<ColaLlena>();
        ASSERT_TRUE(llena->lista()) << "no port with a full backlog could be made";
        puerto = llena->puerto();
    } else {
        servidor = std::make_unique<ServidorQueNoCierra>(c.bytes, c.cadaMs);
        puerto = servidor->puerto();
    }
    intercambio = std::make_unique<IntercambioServidor>(QStringLiteral("127.0.0.1"), puerto);
    // The order is connect, silence, total, in milliseconds. It is set before the request so that
    // the short limits apply from the first attempt.
    intercambio->setTiempos(1000, 300, 1500);
    conectar();
    QElapsedTimer reloj;
    reloj.start();

    intercambio->enviarPeticion();
    ASSERT_TRUE(esperarHasta([this] { return terminado; })) << consola.join('\n').toStdString();

    EXPECT_EQ(consola.last(), QString::fromUtf8(c.consola));
    EXPECT_EQ(estados.last(), QString::fromUtf8(c.estado));
    // Above the longest limit of 1.5 s with room for a slow machine, yet below the normal 10 s to
    // connect, so ignoring setTiempos would be noticed.
    EXPECT_LT(reloj.elapsed(), 4000);
    // With the full backlog no connection was ever accepted, so there is no close to observe.
    if (servidor) {
        EXPECT_TRUE(esperarHasta([&servidor] { return servidor->cerrada; }));
    }
}

// Each limit has its case. Sending 100 bytes and then nothing still ends by the 300 ms of silence.
// One byte every 100 ms keeps renewing that limit, so GoteaSinTerminar can end only by the total
// of 1.5 s. The times in the messages use a decimal comma and a singular for 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, EsperaServidorTest,
    ::testing::Values(
        CasoEspera{"NoAceptaLaConexion", 0, 0, true,
                   "Error de conexion: el servidor no respondió en 1 segundo",
                   "Sin respuesta del servidor"},
        CasoEspera{"NoEnviaNada", 0, 0, false,
                   "Error de conexion: el servidor no envió datos en 0,3 segundos; se cerró la "
                   "conexión",
                   "Sin respuesta del servidor"},
        CasoEspera{"EnviaUnPocoYSeCalla", 100, 0, false,
                   "Error de conexion: el servidor no envió datos en 0,3 segundos; se cerró la "
                   "conexión",
                   "Sin respuesta del servidor"},
        CasoEspera{"GoteaSinTerminar", 10, 100, false,
                   "Error de conexion: la respuesta no terminó en 1,5 segundos; se cerró la "
                   "conexión",
                   "Sin respuesta del servidor"}),
    [](const ::testing::TestParamInfo<CasoEspera> &info) { return info.param.nombre; });

TEST(IntercambioServidorTiempos, LosTiemposDeUnaEstacion)
{
    // These are the limits that hold when setTiempos is not called; the short times above would
    // not reveal a change in them.
    EXPECT_EQ(IntercambioServidor::kConectarMs, 10000);
    EXPECT_EQ(IntercambioServidor::kSilencioMs, 15000);
    EXPECT_EQ(IntercambioServidor::kTotalMs, 60000);
}

TEST(IntercambioServidorEstados, TheOldControlsStateNumbers)
{
    // These are not Qt's own enum values: ConnectedState is 3 in Qt and ClosingState is 6, so a
    // plain cast would show the wrong number in the label.
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::UnconnectedState), 0);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::HostLookupState), 4);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::ConnectingState), 6);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::ConnectedState), 7);
    EXPECT_EQ(IntercambioServidor::numeroEstado(QAbstractSocket::ClosingState), 8);
}

} // namespace
