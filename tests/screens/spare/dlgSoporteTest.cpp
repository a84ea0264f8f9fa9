/*
 * Fills in the support dialog, presses its button and reads back from the database the e-mail
 * request that it queued. The fixture puts the settings in place and installs a fake shell before
 * a test opens the dialog, and expected messages are announced before the click that shows them. A
 * sent message closes and deletes the dialog, while a refused or failed one leaves it open with
 * its text, so the tests hold it through a QPointer that turns null on deletion.
 */
#include "screens/spare/dlgSoporte.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/FakeShell.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class dlgSoporteTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA CASA");
        cfg().cfgClaveInstalacion = QStringLiteral("INST7");
        shell = std::make_shared<FakeShell>();
        // Addresses that the dialog opens end up in shell->opened, where a test can read them, and
        // no browser is started.
        platform::Shell::install(shell);
    }
    void TearDown() override
    {
        // The pointer is already null if the dialog deleted itself, and deleting null does
        // nothing. This comes before the base class is torn down, so that the dialog never
        // outlives what that provides.
        delete dialogo.data();
        PruebaConBase::TearDown();
    }
    void abrir()
    {
        dialogo = new dlgSoporte;
        dialogo->show();
    }
    // Looks a control up by type and object name; a missing one is reported by name, but the null
    // pointer is still returned.
    template <typename T> T *control(const char *nombre)
    {
        T *w = dialogo->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    void escribir(const QString &nombre, const QString &telefono, const QString &mensaje)
    {
        control<QLineEdit>("txtNombre")->setText(nombre);
        control<QLineEdit>("txtTelefono")->setText(telefono);
        control<QPlainTextEdit>("txtMensajeSoporte")->setPlainText(mensaje);
    }
    // The queued e-mail requests as "Servicio Tabla Destino Campo1|Campo2|Campo3|Campo4".
    static QStringList correos()
    {
        QStringList filas;
        // Ordering by Id lists the requests as they were queued, so a test can compare the list by
        // position.
        Recordset rs = ConexionBD().Query("SELECT Servicio, Tabla, Destino, Campo1, Campo2, "
                                          "Campo3, Campo4 FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            filas << QStringLiteral("%1 %2 %3 %4|%5|%6|%7")
                         .arg(rs.entero("Servicio"))
                         .arg(rs.entero("Tabla"))
                         .arg(rs.texto("Destino"), rs.texto("Campo1"), rs.texto("Campo2"),
                              rs.texto("Campo3"), rs.texto("Campo4"));
        }
        return filas;
    }
    // Carries out the pending deferred deletions first; a dialog that is closed but not yet
    // deleted would otherwise count as open.
    bool cerrado()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialogo.isNull();
    }

    QPointer<dlgSoporte> dialogo;
    std::shared_ptr<FakeShell> shell;
};

TEST_F(dlgSoporteTest, AMessageIsQueuedAsASupportEmailThenConfirmed)
{
    abrir();
    escribir(QStringLiteral("Ana"), QStringLiteral("3001234567"),
             QStringLiteral("La impresora no corta"));
    dialogos->expectMessage(Kind::Information);

    control<QPushButton>("cmdEnviar")->click();

    // The four fields hold the name, the message, the establishment from the settings and the
    // telephone, in that order.
    EXPECT_THAT(correos(),
                ::testing::ElementsAre(
                    "4 20 000000000000000 Ana|La impresora no corta|LA CASA|3001234567"));
    EXPECT_EQ(dialogos->texts(), QStringList{"Tu mensaje ha sido enviado"});
    EXPECT_TRUE(cerrado());
}

TEST_F(dlgSoporteTest, NameAndTelephoneMayBeEmptyAndBlanksAreAMessage)
{
    abrir();
    // Three blanks are not trimmed: they pass as a message and are stored as typed, with the empty
    // name and telephone around them.
    escribir(QString(), QString(), QStringLiteral("   "));
    dialogos->expectMessage(Kind::Information);

    control<QPushButton>("cmdEnviar")->click();

    EXPECT_THAT(correos(), ::testing::ElementsAre("4 20 000000000000000 |   |LA CASA|"));
}

TEST_F(dlgSoporteTest, AnEmptyMessageIsRefusedAndNothingIsQueued)
{
    abrir();
    escribir(QStringLiteral("Ana"), QString(), QString());
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("cmdEnviar")->click();

    EXPECT_EQ(dialogos->texts(), QStringList{"Debes escribir un mensaje"});
    EXPECT_TRUE(correos().isEmpty());
    // The dialog has to stay so that the user can complete the message; the name typed before is
    // still there.
    EXPECT_FALSE(cerrado());
    EXPECT_EQ(control<QLineEdit>("txtNombre")->text(), QStringLiteral("Ana"));
}

TEST_F(dlgSoporteTest, AMessageThatCouldNotBeQueuedIsNotConfirmedAndStays)
{
    abrir();
    escribir(QStringLiteral("Ana"), QString(), QStringLiteral("Ayuda"));
    // Makes the table fail only once the dialog is open and filled in, so the failure falls on the
    // sending.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    control<QPushButton>("cmdEnviar")->click();

    EXPECT_FALSE(dialogos->texts().contains("Tu mensaje ha sido enviado"));
    EXPECT_FALSE(cerrado());
    // The text survives the failure, so it can be sent again without typing it anew.
    EXPECT_EQ(control<QPlainTextEdit>("txtMensajeSoporte")->toPlainText(), QStringLiteral("Ayuda"));
}

TEST_F(dlgSoporteTest, TheChatOpensInTheBrowserOnlyWhenItsAddressIsSet)
{
    abrir();
    // isHidden() tells that the button itself was hidden, not merely that a parent is not on
    // screen.
    EXPECT_TRUE(control<QPushButton>("WebBrowser")->isHidden());
    // The first dialog is deleted before the address is stored; the second one is opened with the
    // row in place.
    delete dialogo.data();
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                         {dlgSoporte::kClaveUrlChat, "https://chat.example.com/widget?key=ABC"});

    abrir();
    control<QPushButton>("WebBrowser")->click();

    EXPECT_THAT(shell->opened, ::testing::ElementsAre("https://chat.example.com/widget?key=ABC"));
}

} // namespace
