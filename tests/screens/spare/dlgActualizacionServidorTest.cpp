/*
 * Runs the dialog's exchange against a small local server, or against a closed port, and checks
 * the console text and the state label it leaves. The settings that go into the request are filled
 * in first, then the server is started, because the dialog takes its port on construction; the
 * test then runs the event loop until the expected text appears. For large replies the console's
 * document is watched as well, to prove that entries are appended and old lines dropped without
 * the text being set anew. The console's own text keeps \r\n line ends, while the text read from
 * the widget has \n.
 */
#include "screens/spare/dlgActualizacionServidor.h"

#include "spare/ServidorPrueba.h"

#include "spare/IntercambioServidor.h"

#include "data/Configuracion.h"

#include "support/TextoLegible.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <gmock/gmock.h>

namespace {

// Every change the console's document goes through while entries arrive: where it happened, what
// it took away and what it added.
struct CambiosConsola {
    struct Cambio {
        int posicion;
        int quitados;
        int agregados;
        // Length before the change, counting the final paragraph separator that a QTextDocument
        // has even when it is empty.
        int largoAntes;
    };
    // The length is read here, so text already in the console counts neither as a change nor as an
    // addition. The connected function keeps a pointer to this object, which therefore must not be
    // copied or moved and has to live as long as the document can change.
    explicit CambiosConsola(QTextDocument *documento) : m_documento(documento)
    {
        m_largo = documento->characterCount();
        QObject::connect(documento, &QTextDocument::contentsChange,
                         [this](int posicion, int quitados, int agregados) {
                             // Stored before m_largo is refreshed below: at this point it still
                             // holds the length from before the change.
                             cambios.push_back({posicion, quitados, agregados, m_largo});
                             // Removals are not subtracted, so the total measures the work of
                             // adding and not the size of the console.
                             m_agregados += agregados;
                             m_largo = m_documento->characterCount();
                         });
    }
    std::vector<Cambio> cambios;
    [[nodiscard]] qsizetype agregados() const { return m_agregados; }

private:
    QTextDocument *m_documento;
    int m_largo = 0;
    qsizetype m_agregados = 0;
};

class dlgActualizacionServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two settings are joined into the idSyA value of the request, ABC01.
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("01");
    }
    // Like consola(), this looks the widget up in dialogo, so the test must have created the
    // dialog first.
    QString estado() const { return dialogo->findChild<QLabel *>("lblEstado")->text(); }
    QPlainTextEdit *consola() const { return dialogo->findChild<QPlainTextEdit *>("txtConsole"); }

    std::unique_ptr<dlgActualizacionServidor> dialogo;
};

TEST_F(dlgActualizacionServidorTest, ASuccessfulExchangeIsShownInTheConsoleAndTheStateLabel)
{
    ServidorPrueba servidor("HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato={'a':1}\r\n");

    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    dialogo->show();
    // Waiting runs the event loop, which the socket needs in order to make any progress.
    ASSERT_TRUE(esperarHasta([this] { return estado() == "Sincronizacion satisfactoria"; }));

    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Actualizacion servidor"));
    EXPECT_TRUE(consola()->isReadOnly());
    // The body "id=getdatos&idSyA=ABC01" has 23 characters, the Content-Length expected here. The
    // blank line before the last "--" comes from the reply's own line end followed by the one that
    // the closing mark brings.
    EXPECT_EQ(dialogo->textoConsola(),
              QStringLiteral("Peticion HTTP: \r\n--\r\n"
                             "POST /winsock/ HTTP/1.0\r\nHost: localhost\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 23\r\n\r\nid=getdatos&idSyA=ABC01\r\n--\r\n"
                             "Conectandose al servidor...\r\n"
                             "Conectado, enviando datos...\r\n"
                             "Respuesta: \r\n--\r\n"
                             "HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato={'a':1}\r\n\r\n--\r\n"));
    EXPECT_TRUE(consola()->toPlainText().endsWith(QStringLiteral("dato={'a':1}\n\n--\n")));
}

// A reply of 4 MB in many short lines, as the exchange reads it.
QString respuestaDeCuatroMegas(int *lineas)
{
    QString respuesta = QStringLiteral("HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato=[1]\r\n");
    *lineas = 0;
    // The margin of 64 covers the last line added: a line has 31 characters with its \r\n, so the
    // reply ends below the limit that it is meant to approach.
    while (respuesta.size() < IntercambioServidor::kLimiteRespuesta - 64) {
        // The counter is raised before use, so lines are numbered from 1 and lineas ends as the
        // number of the last one. Padding to 7 digits keeps the lines equally long.
        respuesta += QStringLiteral("linea %1 de la respuesta\r\n").arg(++*lineas, 7, 10, u'0');
    }
    return respuesta;
}

// The console's work on such a reply: its entries, as the exchange gives them, one per turn of
// the event loop. An entry only adds its kept lines at the end and the oldest lines leave from
// the start, so its cost is that of the lines kept, never the whole reply nor the whole console
// laid out again; before, the whole text was set again on every entry.
TEST_F(dlgActualizacionServidorTest, TheEntriesOfAFourMegabyteReplyNeverHoldTheScreen)
{
    // The closed port makes the dialog's own exchange fail at once; after its error is shown, the
    // entries below are the ones this test emits.
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         ServidorPrueba::puertoCerrado());
    dialogo->show();
    ASSERT_TRUE(esperarHasta([this] { return dialogo->textoConsola().contains("Error"); }));
    // Emitting the signal of the dialog's own exchange object sends the entries along the same
    // path as a real reply.
    auto *intercambio = dialogo->findChild<IntercambioServidor *>();
    ASSERT_NE(intercambio, nullptr);
    int lineas = 0;
    const QString respuesta = respuestaDeCuatroMegas(&lineas);
    QStringList entradas;
    for (int vez = 0; vez < 3; ++vez) {
        // Three entries per round: the heading, the opening mark, and the whole reply with its
        // closing mark as a single entry. Three rounds and the final sentence make ten.
        entradas << QStringLiteral("Respuesta: ") << QStringLiteral("--")
                 << IntercambioServidor::normalizarSaltos(respuesta) + QStringLiteral("\r\n--");
    }
    entradas << QStringLiteral("Ninguna accion realizada");
    // Created after the error was shown, so the text of the failed connection is not counted.
    CambiosConsola vigilados(consola()->document());

    // What each entry added to the document, in characters.
    std::vector<qsizetype> agregadosPorEntrada;
    for (const QString &entrada : std::as_const(entradas)) {
        const qsizetype antes = vigilados.agregados();
        emit intercambio->entrada(entrada);
        // One turn of the event loop before reading the total, so that work the dialog puts off
        // until then is still charged to this entry.
        dejarCorrer(0);
        agregadosPorEntrada.push_back(vigilados.agregados() - antes);
    }
    // Gives late changes time to arrive; they are not charged to an entry but their shape is
    // checked below.
    dejarCorrer(50);

    // Without any recorded change the loop that follows would pass without checking anything.
    ASSERT_FALSE(vigilados.cambios.empty());
    for (const auto &c : vigilados.cambios) {
        // The last position belongs to the final separator, so text is appended at the length
        // minus one: a document holding "ab" counts 3 characters and grows at position 2.
        const bool agregadoAlFinal = c.quitados == 0 && c.posicion == c.largoAntes - 1;
        // A pure removal from the start. A replacement of the whole text would both remove and
        // add, and so fit neither shape.
        const bool quitadoDelPrincipio = c.agregados == 0 && c.posicion == 0;
        EXPECT_TRUE(agregadoAlFinal || quitadoDelPrincipio)
            << "posicion " << c.posicion << ", quitados " << c.quitados << ", agregados "
            << c.agregados << ", largo antes " << c.largoAntes;
    }
    // A short entry adds itself and its line's end; a long one its kept lines, each at most
    // kLargoLinea characters, the mark of a cut line and the line's end.
    const qsizetype mayorPorEntrada = qsizetype(dlgActualizacionServidor::kLineasConsola) *
                                      (dlgActualizacionServidor::kLargoLinea + 2);
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        const QString &entrada = entradas.at(qsizetype(i));
        // Separates the one-line entries from the replies. "Respuesta: " has 11 characters and
        // must add exactly 12.
        if (entrada.size() < 100) {
            EXPECT_EQ(agregadosPorEntrada[i], entrada.size() + 1) << "entrada " << i;
        } else {
            EXPECT_LE(agregadosPorEntrada[i], mayorPorEntrada) << "entrada " << i;
        }
    }
    // The kept lines end in a line break, which leaves one empty block after the last of them.
    EXPECT_LE(consola()->blockCount(), dlgActualizacionServidor::kLineasConsola + 1);
    EXPECT_EQ(dialogo->textoConsola().count(QStringLiteral("\r\n")),
              dlgActualizacionServidor::kLineasConsola);
    // The number of the last line proves that the end of the reply was kept and that the dropped
    // lines came from the start.
    EXPECT_TRUE(dialogo->textoConsola().endsWith(
        QStringLiteral("linea %1 de la respuesta\r\n\r\n--\r\nNinguna accion realizada\r\n")
            .arg(lineas, 7, 10, u'0')));
}

// The whole exchange of such a reply: the console holds its last lines, the reply's end shown.
TEST_F(dlgActualizacionServidorTest, AFourMegabyteReplyIsShownByItsLastLines)
{
    int lineas = 0;
    // The text is plain ASCII, so one character becomes one byte and the size stays under the
    // reply limit.
    ServidorPrueba servidor(respuestaDeCuatroMegas(&lineas).toLatin1());
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    dialogo->show();
    QElapsedTimer reloj;
    reloj.start();
    // Handles events in slices of up to 20 ms and gives up after 120 seconds, so a stalled
    // exchange ends in the assertion below and not in an endless wait.
    while (estado() != "Sincronizacion satisfactoria" && reloj.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    ASSERT_EQ(estado(), "Sincronizacion satisfactoria");
    EXPECT_LE(consola()->blockCount(), dlgActualizacionServidor::kLineasConsola + 1);
    const QString ultima = QStringLiteral("linea %1 de la respuesta").arg(lineas, 7, 10, u'0');
    // On failure only the last 120 characters are printed, enough to see the end without filling
    // the log.
    EXPECT_TRUE(consola()->toPlainText().endsWith(ultima + QStringLiteral("\n\n--\n")))
        << consola()->toPlainText().right(120).toStdString();
    EXPECT_TRUE(dialogo->textoConsola().endsWith(ultima + QStringLiteral("\r\n\r\n--\r\n")));
}

// A line longer than the console shows is cut, so that one enormous line is no more work than
// a short one.
TEST_F(dlgActualizacionServidorTest, AVeryLongLineIsShownCut)
{
    // No line break in 300000 characters, so the limit on the number of lines cannot shorten it;
    // the limit on the length of a line has to.
    const QByteArray larga(300000, 'x');
    ServidorPrueba servidor("HTTP/1.0 404 Not Found\r\n\r\n" + larga);
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    ASSERT_TRUE(esperarHasta(
        [this] { return dialogo->textoConsola().endsWith("Ninguna accion realizada\r\n"); }));

    // The first kLargoLinea characters are kept and an ellipsis is added after them, so the shown
    // line is one character longer than the limit.
    const QString cortada = QString(dlgActualizacionServidor::kLargoLinea, u'x') + u'…';
    const QStringList mostradas = consola()->toPlainText().split(u'\n');
    // The text ends in a line break, so the split gives an empty last element. Counting back from
    // it come the final sentence, the "--" and, fourth from the end, the cut line; the assertion
    // guards that index.
    ASSERT_GE(mostradas.size(), 4);
    // Compared inside EXPECT_TRUE so that a failure reports the length and not the long line
    // itself.
    EXPECT_TRUE(mostradas.at(mostradas.size() - 4) == cortada)
        << mostradas.at(mostradas.size() - 4).size() << " characters";
    EXPECT_TRUE(
        dialogo->textoConsola().endsWith(QStringLiteral("Not Found\r\n\r\n") + cortada +
                                         QStringLiteral("\r\n--\r\nNinguna accion realizada\r\n")));
}

TEST_F(dlgActualizacionServidorTest, AStatusOtherThan200IsNoSuccess)
{
    ServidorPrueba servidor("HTTP/1.0 404 Not Found\r\n\r\n");

    // The dialog is never shown here and the reply still arrives: the exchange begins with
    // construction, not with show().
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    ASSERT_TRUE(esperarHasta(
        [this] { return dialogo->textoConsola().endsWith("Ninguna accion realizada\r\n"); }));

    // The label is left with a bare number as text instead of the success sentence.
    EXPECT_EQ(estado(), QStringLiteral("7"));
}

TEST_F(dlgActualizacionServidorTest, ARefusedConnectionEndsTheConsoleWithTheError)
{
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         ServidorPrueba::puertoCerrado());
    ASSERT_TRUE(esperarHasta([this] { return dialogo->textoConsola().contains("Error"); }));

    // The error is the last entry: after a refused connection no closing sentence follows.
    EXPECT_TRUE(dialogo->textoConsola().endsWith(
        QStringLiteral("Conectandose al servidor...\r\nError de conexion (0): Connection "
                       "refused\r\n")));
    EXPECT_EQ(estado(), QStringLiteral("0"));
}

TEST_F(dlgActualizacionServidorTest, ClosingWhileConnectingStopsTheAttempt)
{
    ServidorPrueba servidor("HTTP/1.0 200 OK\r\n\r\ndato=[1]");
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    dialogo->show();
    // Taken before the event loop has run, so the connection is still being attempted and the
    // console ends at that step.
    const QString antes = dialogo->textoConsola();

    dialogo->close();
    // Gives an attempt that survived the close the chance to write to the console or reach the
    // server, which the checks below would notice.
    dejarCorrer();

    EXPECT_EQ(dialogo->textoConsola(), antes);
    EXPECT_TRUE(antes.endsWith(QStringLiteral("Conectandose al servidor...\r\n")));
    EXPECT_TRUE(servidor.recibido.isEmpty());
}

} // namespace
