/*
 * Runs the dialog against a local ServidorPrueba that answers with a fixed reply, and checks what
 * the user would read in the console and in the state label. The exchange is asynchronous: a test
 * constructs the dialog, lets esperarHasta wait for a text to appear, and then compares the rest.
 * Success, another status, a refused connection and closing early are covered. The server has to
 * exist before the dialog, which takes its port in the constructor.
 */
#include "spare/ui/dlgActualizacionServidor.h"

#include "spare/ServidorPrueba.h"

#include "data/Configuracion.h"

#include "support/TextoLegible.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <gmock/gmock.h>

namespace {

class dlgActualizacionServidorTest : public ::testing::Test {
protected:
    // Both values must be set before a dialog is built, because the request sends them joined as
    // idSyA=ABC01.
    void SetUp() override
    {
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("01");
    }
    // Widgets are looked up by object name, so renaming them in the dialog breaks these helpers;
    // dialogo must already be set.
    QString estado() const { return dialogo->findChild<QLabel *>("lblEstado")->text(); }
    QPlainTextEdit *consola() const { return dialogo->findChild<QPlainTextEdit *>("txtConsole"); }

    // Held by the fixture, so it is destroyed after the test's local server.
    std::unique_ptr<dlgActualizacionServidor> dialogo;
};

TEST_F(dlgActualizacionServidorTest, ASuccessfulExchangeIsShownInTheConsoleAndTheStateLabel)
{
    ServidorPrueba servidor("HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato={'a':1}\r\n");

    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    dialogo->show();
    ASSERT_TRUE(esperarHasta([this] { return estado() == "Sincronizacion satisfactoria"; }));

    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Actualizacion servidor"));
    EXPECT_TRUE(consola()->isReadOnly());
    // The reply ends with its own line break and the console adds another, hence the blank line
    // before the last "--". Host says localhost although the connection goes to 127.0.0.1.
    EXPECT_EQ(dialogo->textoConsola(),
              QStringLiteral("Peticion HTTP: \r\n--\r\n"
                             "POST /winsock/ HTTP/1.0\r\nHost: localhost\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 23\r\n\r\nid=getdatos&idSyA=ABC01\r\n--\r\n"
                             "Conectandose al servidor...\r\n"
                             "Conectado, enviando datos...\r\n"
                             "Respuesta: \r\n--\r\n"
                             "HTTP/1.0 200 OK\r\nServer: x\r\n\r\ndato={'a':1}\r\n\r\n--\r\n"));
    // The widget hands its lines back with a bare \n, whereas textoConsola keeps \r\n.
    EXPECT_TRUE(consola()->toPlainText().endsWith(QStringLiteral("dato={'a':1}\n\n--\n")));
}

TEST_F(dlgActualizacionServidorTest, AStatusOtherThan200IsNoSuccess)
{
    ServidorPrueba servidor("HTTP/1.0 404 Not Found\r\n\r\n");

    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         servidor.puerto());
    // The dialog is not shown here, so the exchange does not depend on show(). The wait is on the
    // closing line, since the label gets no success text.
    ASSERT_TRUE(esperarHasta(
        [this] { return dialogo->textoConsola().endsWith("Ninguna accion realizada\r\n"); }));

    EXPECT_EQ(estado(), QStringLiteral("7"));
}

TEST_F(dlgActualizacionServidorTest, ARefusedConnectionEndsTheConsoleWithTheError)
{
    dialogo = std::make_unique<dlgActualizacionServidor>(nullptr, QStringLiteral("127.0.0.1"),
                                                         ServidorPrueba::puertoCerrado());
    ASSERT_TRUE(esperarHasta([this] { return dialogo->textoConsola().contains("Error"); }));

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
    // Taken before events are processed again, so the connection has not got past its first
    // message.
    const QString antes = dialogo->textoConsola();

    dialogo->close();
    // Gives a connection that was still alive the chance to write to the console or reach the
    // server; both must stay untouched.
    dejarCorrer();

    EXPECT_EQ(dialogo->textoConsola(), antes);
    EXPECT_TRUE(antes.endsWith(QStringLiteral("Conectandose al servidor...\r\n")));
    EXPECT_TRUE(servidor.recibido.isEmpty());
}

} // namespace
