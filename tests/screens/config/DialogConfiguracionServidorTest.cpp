/*
 * Drives the configuration dialog's work with branches, the outbox and the server by calling its
 * methods directly. SetUp opens the dialog after setting the installation key, and the tests then
 * look at the SUCYAGEN table, the outbox or the messages shown. Connection results arrive later
 * through the event loop, so those tests must wait with esperarMensaje before comparing texts.
 * Where a message is expected, its kind is announced before the call.
 */
#include "screens/config/DialogConfiguracion.h"

#include "config/PruebaConfiguracion.h"
#include "spare/ServidorPrueba.h"

#include "data/Configuracion.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DialogConfiguracionServidorTest : public PruebaConfiguracion {
protected:
    void SetUp() override
    {
        PruebaConfiguracion::SetUp();
        // This value must turn up as idCliente in the branch row written by RegistrarSucursal.
        cfg().cfgClaveInstalacion = QStringLiteral("INST7");
        dialogo = DialogConfiguracion::mostrar();
    }
    void TearDown() override
    {
        // QPointer becomes null if the dialog has already been destroyed, and deleting null does
        // nothing, so there is no double delete.
        delete dialogo.data();
        PruebaConfiguracion::TearDown();
    }
    void escribir(const char *nombre, const QString &texto)
    {
        auto *caja = dialogo->findChild<QLineEdit *>(QString::fromLatin1(nombre));
        ASSERT_NE(caja, nullptr) << nombre;
        caja->setText(texto);
    }
    bool esperarMensaje()
    {
        // Returns false if no message came, which the callers turn into a fatal failure before
        // they read the texts.
        return esperarHasta([this] { return !dialogos->shown().isEmpty(); });
    }

    QPointer<DialogConfiguracion> dialogo;
};

TEST_F(DialogConfiguracionServidorTest, ABranchTakesTheEstablishmentsDataFromTheFirstTab)
{
    escribir("TextNumeroIdentificacion", QStringLiteral("900100"));
    escribir("TextDireccion", QStringLiteral("CALLE 10"));
    escribir("TextTelefono1", QStringLiteral("6041234"));
    dialogos->expectMessage(Kind::Information);

    // Code and name come as arguments, while the identification, address and telephone are taken
    // from the boxes filled in above, without saving the dialog first.
    dialogo->RegistrarSucursal(QStringLiteral("0500100001"), QStringLiteral("CENTRO"));

    EXPECT_EQ(dialogos->texts(), QStringList{"Informacion cargada correctamente"});
    Recordset rs = ConexionBD().Query("SELECT Tercero, IdSyA, Nombre, Direccion, Telefono, "
                                      "idCliente FROM SUCYAGEN");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Tercero"), "900100");
    EXPECT_EQ(rs.texto("Direccion"), "CALLE 10");
    EXPECT_EQ(rs.texto("Telefono"), "6041234");
    EXPECT_EQ(rs.texto("idCliente"), "INST7");
}

TEST_F(DialogConfiguracionServidorTest, ABranchWithoutANameWritesNothing)
{
    dialogos->expectMessage(Kind::Error);

    // The empty name stops the registration before any row is written, even though the code is
    // given.
    dialogo->RegistrarSucursal(QStringLiteral("0500100001"), QString());

    EXPECT_EQ(dialogos->texts(), QStringList{"Datos para registro incompletos"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 0);
}

TEST_F(DialogConfiguracionServidorTest, RequestsAndUploadsGoToTheOutbox)
{
    dialogos->expectMessage(Kind::Information);

    dialogo->SolicitarSucursales();
    dialogo->SubirDatos();

    // The first four entries are joined into one text, so their order is checked along with their
    // content. Only the upload shows a message.
    EXPECT_THAT(outbox().mid(0, 4).join(u';').toStdString(),
                ::testing::StrEq("1 13 A 000000000000000 [];1 1 E 000000000000000 [];"
                                 "1 2 E 000000000000000 [];1 3 E 000000000000000 []"));
    EXPECT_EQ(dialogos->texts(), QStringList{"Datos Subidos Correctamente"});
}

TEST_F(DialogConfiguracionServidorTest, AConnectionThatIsMadeSaysSo)
{
    QTcpServer servidor;
    // Port 0 lets the system choose a free port, which serverPort then reports, so no fixed port
    // can be taken already.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    dialogos->expectMessage(Kind::Information);

    dialogo->ConectarServidor(QStringLiteral("127.0.0.1"), servidor.serverPort());

    ASSERT_TRUE(esperarMensaje());
    EXPECT_EQ(dialogos->texts(), QStringList{"Conexion Exitosa"});
}

TEST_F(DialogConfiguracionServidorTest, AConnectionThatFailsSaysSo)
{
    dialogos->expectMessage(Kind::Error);

    dialogo->ConectarServidor(QStringLiteral("127.0.0.1"), ServidorPrueba::puertoCerrado());

    ASSERT_TRUE(esperarMensaje());
    EXPECT_EQ(dialogos->texts(), QStringList{"no se puede conextar al servidor"});
}

TEST_F(DialogConfiguracionServidorTest, TheServerUpdateDialogOpensModally)
{
    QString titulo;
    bool modal = false;
    // The timer is queued before the modal call because that call does not return while the dialog
    // is open. It fires inside the dialog's own event loop, notes what it needs and closes the
    // window so the test can go on.
    QTimer::singleShot(0, [&] {
        QWidget *abierto = QApplication::activeModalWidget();
        // With no modal window the title stays empty and the checks below fail.
        if (!abierto) {
            return;
        }
        titulo = abierto->windowTitle();
        modal = abierto->isModal();
        abierto->close();
    });

    dialogo->AbrirActualizacionServidor();

    EXPECT_EQ(titulo, QStringLiteral("Actualizacion servidor"));
    EXPECT_TRUE(modal);
}

} // namespace
