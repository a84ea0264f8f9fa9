/*
 * Takes the password change screen through its two steps, typing and repeating, and checks the
 * message, the stored value and whether the program is told to end. The fixture logs in the
 * administrator, replaces FrmClave::terminarPrograma() with a counter and opens the form, so a
 * test just fills the boxes and clicks. A refusal must bring back the empty first step and leave
 * finales at 0. A change made from the menu ends the program, while one asked for at login closes
 * the screen as accepted.
 */
#include "screens/login/FrmClave.h"

#include "login/Dao_Pw.h"

#include "data/ClaveCifrada.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/ui/CapturaPantalla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Kind = MessagePresenter::Kind;

namespace {

class FrmClaveTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Counts the calls instead of ending the program, which would take the test run with it.
        FrmClave::terminarPrograma() = [this] { ++finales; };
        // The text typed at login is the employee code, here 101, followed by the password. This
        // user is the row with IdTercero 3 that claveGuardada() reads.
        setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1019582")));
        ASSERT_EQ(UsuarioActual().nick(), QStringLiteral("ADMIN"));
        form = std::make_unique<FrmClave>();
        form->show();
        txt1 = form->findChild<QLineEdit *>(QStringLiteral("Txt1"));
        txt2 = form->findChild<QLineEdit *>(QStringLiteral("Txt2"));
        aceptar = form->findChild<QPushButton *>(QStringLiteral("Cmdcl"));
    }

    static QString claveGuardada()
    {
        return ConexionBD()
            .Query(QStringLiteral("SELECT Pw FROM PW WHERE IdTercero = 3"))
            .texto(QStringLiteral("Pw"));
    }

    // isVisible() is also false for the widgets of a closed form, so a true result proves too that
    // the screen is still open.
    bool enPrimerPaso() const
    {
        return txt1->isVisible() && !txt2->isVisible() &&
               form->findChild<QLabel *>(QStringLiteral("Lbl1"))->isVisible() &&
               !form->findChild<QLabel *>(QStringLiteral("Lbl2"))->isVisible();
    }

    std::unique_ptr<FrmClave> form;
    QLineEdit *txt1 = nullptr;
    QLineEdit *txt2 = nullptr;
    QPushButton *aceptar = nullptr;
    int finales = 0;
};

TEST_F(FrmClaveTest, UnaClaveCortaOLaDeFabricaNoEsSegura)
{
    // The same form serves for all four values, so each refusal has to leave it ready for the next
    // one.
    for (const char *clave : {"12", "9582", "", "1"}) {
        SCOPED_TRACE(clave);
        dialogos->clear();
        dialogos->expectMessage(Kind::Error);
        txt1->setText(QString::fromLatin1(clave));
        if (txt1->text().isEmpty()) {
            // Setting an empty text on a box that the previous refusal already emptied changes
            // nothing and sends no signal, so it is sent by hand. Without it the screen might look
            // untouched, and an untouched screen gives a different message, as a later test shows.
            txt1->textChanged(QString()); // typed and erased: the first box changed last
        }

        aceptar->click();

        EXPECT_EQ(dialogos->texts(), QStringList{"No es una Clave segura cambiela! "});
        EXPECT_TRUE(enPrimerPaso());
        EXPECT_TRUE(txt1->text().isEmpty());
    }
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("9582"), claveGuardada()));
    EXPECT_EQ(finales, 0);
}

TEST_F(FrmClaveTest, UnaClaveConfirmadaSeGuardaYElProgramaTermina)
{
    EXPECT_EQ(txt1->maxLength(), 4);
    EXPECT_EQ(txt1->echoMode(), QLineEdit::Password);
    // Three characters are enough, while the two in the test above are refused.
    txt1->setText(QStringLiteral("123"));
    aceptar->click();
    ASSERT_TRUE(txt2->isVisible());
    EXPECT_FALSE(txt1->isVisible());
    aceptar->click(); // nothing typed in the second box yet: still the second step
    ASSERT_TRUE(txt2->isVisible());
    txt2->setText(QStringLiteral("123"));
    dialogos->expectMessage(Kind::Information);

    aceptar->click();

    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("123"), claveGuardada()))
        << "stored as its hash, never as typed";
    EXPECT_EQ(dialogos->texts(), QStringList{"ADMIN  su Clave se ha cambiado con exito!  "});
    EXPECT_EQ(finales, 1);
    // Logging in with code 101 and the new password proves that the stored hash serves the real
    // login and not just verificar().
    EXPECT_EQ(Dao_Pw().getUsuarioClave(QStringLiteral("101123")).Nombre(),
              QStringLiteral("ADMINISTRADOR"));
}

// Asked at a login with the default password, the screen says why it stands there, and a change
// lets the operator go on: the program does not end.
TEST_F(FrmClaveTest, LaClaveInicialSeCambiaYSeSigueSinTerminarElPrograma)
{
    // Replacing form destroys the one from SetUp(), so txt1, txt2 and aceptar no longer point to
    // live widgets and this test looks its widgets up again. The second argument asks for the mode
    // used at login.
    form = std::make_unique<FrmClave>(nullptr, true);
    form->show();
    auto *aviso = form->findChild<QLabel *>(QStringLiteral("lblClaveInicial"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), QStringLiteral("Su clave es la clave inicial del sistema, que todos "
                                            "conocen: cámbiela para continuar."));
    captura::pantalla(QStringLiteral("clave inicial"));
    // Typed on the screen's own keypad, as on a station without keys.
    const auto teclear = [this](const QString &teclas) {
        // Each digit has its own button, named cmdNum_ plus the digit, and cmdSign confirms the
        // step. The first call fills the first box and the second call the repetition, since the
        // keypad writes to the box of the current step.
        for (const QChar c : teclas) {
            form->findChild<QPushButton *>(QStringLiteral("cmdNum_%1").arg(c))->click();
        }
        form->findChild<QPushButton *>(QStringLiteral("cmdSign"))->click();
    };
    teclear(QStringLiteral("4321"));
    ASSERT_TRUE(form->findChild<QLineEdit *>(QStringLiteral("Txt2"))->isVisible());
    dialogos->expectMessage(Kind::Information);

    teclear(QStringLiteral("4321"));

    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(finales, 0);
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("4321"), claveGuardada()));
    EXPECT_EQ(FrmClave(nullptr).findChild<QLabel *>(QStringLiteral("lblClaveInicial")), nullptr)
        << "the menu's password change says nothing of it";
}

TEST_F(FrmClaveTest, UnaRepeticionDistintaVuelveAEmpezarSinGuardar)
{
    txt1->setText(QStringLiteral("4321"));
    aceptar->click();
    // Differs from the first entry in the last digit alone, which must be enough to refuse the
    // change.
    txt2->setText(QStringLiteral("4322"));
    dialogos->expectMessage(Kind::Error);

    aceptar->click();

    EXPECT_EQ(dialogos->texts(), QStringList{"ADMIN  su Clave No se ha Cambiado reintente!  "});
    EXPECT_TRUE(enPrimerPaso());
    EXPECT_TRUE(txt1->text().isEmpty());
    EXPECT_TRUE(txt2->text().isEmpty());
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("9582"), claveGuardada()));
    EXPECT_EQ(finales, 0);
}

TEST_F(FrmClaveTest, SinNadaEscritoOSinFilaQueCambiarNoTermina)
{
    dialogos->expectMessage(Kind::Error);
    // Nothing was ever typed, so the message is the one for a change not made and not the one for
    // a weak password.
    aceptar->click(); // a freshly opened screen
    EXPECT_EQ(dialogos->texts(), QStringList{"ADMIN  su Clave No se ha Cambiado reintente!  "});

    // The operator's row is gone (deleted from another station): nothing can be stored.
    ASSERT_EQ(ConexionBD().comando(QStringLiteral("DELETE FROM PW WHERE IdTercero = 3")), 1);
    // The second refusal has the same text as the first, so the earlier message is cleared to
    // prove that a new one appears.
    dialogos->clear();
    dialogos->expectMessage(Kind::Error);
    txt1->setText(QStringLiteral("777"));
    aceptar->click();
    txt2->setText(QStringLiteral("777"));
    // The two entries match, so the failure comes when storing: a change that finds no row has to
    // count as refused and must not end the program.
    aceptar->click();

    EXPECT_EQ(dialogos->texts(), QStringList{"ADMIN  su Clave No se ha Cambiado reintente!  "});
    EXPECT_EQ(finales, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(enPrimerPaso());
}

} // namespace

namespace {

// Code 1030 with "999" and code 103 with "0999" would both type "1030999" at login.
TEST_F(FrmClaveTest, UnaClaveQueSeConfundeConLaDeOtroUsuarioSeRechazaSinTerminar)
{
    ASSERT_EQ(ConexionBD().comando(
                  QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick) VALUES "
                                 "(30, 1030, ?, 'MIL TREINTA', 'MIL'), (31, 103, ?, 'CIENTO TRES', "
                                 "'CIEN')"),
                  {ClaveCifrada::cifrar(QStringLiteral("999"), 1000),
                   ClaveCifrada::cifrar(QStringLiteral("4444"), 1000)}),
              2);
    // The form was built in SetUp() with ADMIN as current user, yet the message below names CIEN,
    // so the screen has to use the current user at the time of the change and not the one it
    // opened with.
    setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1034444")));
    ASSERT_EQ(UsuarioActual().nick(), QStringLiteral("CIEN"));
    txt1->setText(QStringLiteral("0999"));
    aceptar->click();
    txt2->setText(QStringLiteral("0999"));
    dialogos->expectMessage(Kind::Error);

    aceptar->click();

    ASSERT_EQ(dialogos->texts().size(), 1);
    EXPECT_TRUE(dialogos->texts().at(0).startsWith(
        QStringLiteral("CIEN  su Clave No se ha Cambiado reintente!  \nEl código 103 seguido de "
                       "esa clave coincide con el de otro usuario")));
    EXPECT_EQ(finales, 0);
    EXPECT_TRUE(enPrimerPaso());
    // Both users still get in with their earlier passwords, so the refusal changed neither row.
    EXPECT_EQ(Dao_Pw().getUsuarioClave(QStringLiteral("1030999")).Nombre(),
              QStringLiteral("MIL TREINTA"));
    EXPECT_EQ(Dao_Pw().getUsuarioClave(QStringLiteral("1034444")).Nombre(),
              QStringLiteral("CIENTO TRES"));
}

} // namespace
