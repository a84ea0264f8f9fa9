/*
 * Drives the user editor dialog as an operator would, against a test database, and then reads the
 * PW and TERCEROS tables to see what was really stored. Each test picks a record through the
 * static idTercero, fills the controls by object name, scripts the message it expects and fires
 * the button's signal. The handlers run synchronously, so the results can be checked on the next
 * line. A message has to be scripted before the action that shows it, and the presenter is cleared
 * between two actions of one test.
 */
#include "screens/login/dlgAcceso.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "login/Dao_Pw.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using Kind = MessagePresenter::Kind;

namespace {

class dlgAccesoTest : public PruebaConBase {
protected:
    // The base fixture comes first because the login lookup below needs its database. The lookup
    // string joins a code and a password: "1019582" is code 101 followed by 9582. The user it
    // finds is the operator whose own record, tercero 3, gets special treatment in the tests on
    // profiles.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1019582")));
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture is taken down, so that it is never destroyed
        // after the database and presenter it works with.
        dlg.reset();
        PruebaConBase::TearDown();
    }

    void abrir(int idTercero)
    {
        // The id has to be in place before the constructor runs, since nothing passes it later.
        // Zero opens the form for a new user, any other value opens that tercero's record. On a
        // second call the new dialog is built before the assignment destroys the previous one.
        dlgAcceso::idTercero = idTercero;
        dlg = std::make_unique<dlgAcceso>();
        dlg->show();
    }

    // Finds a child by both object name and type, so a control that changes its class counts as
    // missing too. The failed expectation prints the name before the caller uses the pointer.
    template <typename T> T *control(const char *nombre)
    {
        T *w = dlg->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }

    // Overwrites all five fields on every call, so a table of cases can reuse one dialog without
    // values left over from the case before.
    void escribir(const QString &cedula, const QString &nombre, const QString &nick,
                  const QString &labor, const QString &codigo)
    {
        control<TextSearch>("TextCedula")->Text(cedula);
        control<TextSearch>("TextNombre")->Text(nombre);
        control<QLineEdit>("TextNick")->setText(nick);
        control<QComboBox>("ComboLabor")->setCurrentText(labor);
        control<QLineEdit>("TextCodigo")->setText(codigo);
    }

    // Emits the button's own signal instead of simulating a mouse press. The connected slot has
    // finished when this returns.
    void grabar() { emit control<BtnGeneral>("btnModificar")->Click(); }

    // Reads the first column of the first row, so it suits queries with a single COUNT(*).
    static int cuenta(const QString &sql, const Parametros &p = {})
    {
        return int(ConexionBD().Query(sql, p).Fields(0).toLongLong());
    }

    // The column name is spliced into the SQL because a placeholder can only stand for a value,
    // while the id is bound. The alias v lets one fixed name read whichever column was asked for.
    static QString campo(const QString &columna, int idTercero)
    {
        return ConexionBD()
            .Query(QStringLiteral("SELECT %1 AS v FROM PW WHERE IdTercero = ?").arg(columna),
                   {idTercero})
            .texto(QStringLiteral("v"));
    }

    std::unique_ptr<dlgAcceso> dlg;
};

// Each case satisfies the checks that earlier cases failed and breaks the next one, which pins the
// order: name, document, nick, labor, code. The second case fills everything but leaves blanks as
// the name, so blanks must count as empty and the name must be checked first.
TEST_F(dlgAccesoTest, LasComprobacionesDeUnUsuarioNuevoEnSuOrden)
{
    struct Caso {
        QString cedula, nombre, nick, labor, codigo;
        Kind tipo;
        QString mensaje;
        QString titulo;
        const char *foco;
    };
    const Caso casos[] = {
        {"", "", "", "", "", Kind::Plain, "Es necesario especificar un Nombre",
         "Registro de Informacion", "TextNombre"},
        {"  ", "   ", "JP", "MESERO", "150", Kind::Plain, "Es necesario especificar un Nombre",
         "Registro de Informacion", "TextNombre"},
        {" ", "Juan", "", "", "", Kind::Plain,
         "Es necesario especificar un Numero de Identificación", "Registro de Informacion",
         "TextCedula"},
        {"1020", "Juan", "", "", "", Kind::Plain, "Es necesario especificar un Nick",
         "Registro de Informacion", "TextNick"},
        {"1020", "Juan", "JP", "", "", Kind::Plain, "Es necesario una labor",
         "Registro de Informacion", "ComboLabor"},
        {"1020", "Juan", "JP", "MESERO", "101", Kind::Error, "codigo para el registro no valido",
         "Error en los Datos", "TextCodigo"},
        {"1020", "Juan", "JP", "MESERO", "1o2", Kind::Error, "codigo para el registro no valido",
         "Error en los Datos", "TextCodigo"},
    };
    abrir(0);
    EXPECT_EQ(control<BtnGeneral>("btnModificar")->Caption(), QStringLiteral("Grabar"));
    // The form proposes 102, while the table above has 101 refused as a code for a new user.
    EXPECT_EQ(control<QLineEdit>("TextCodigo")->text(), QStringLiteral("102"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString() + " / " + c.foco);
        dialogos->clear();
        dialogos->expectMessage(c.tipo);
        escribir(c.cedula, c.nombre, c.nick, c.labor, c.codigo);

        grabar();

        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().at(0).text, c.mensaje);
        EXPECT_EQ(dialogos->shown().at(0).title, c.titulo);
        // Looked up as a plain QWidget because the expected controls are of different classes.
        QWidget *foco = control<QWidget>(c.foco);
        // A composite control such as TextSearch may hand the focus to an inner widget, so an
        // ancestor of the focused widget is accepted as well.
        EXPECT_TRUE(foco == dlg->focusWidget() || foco->isAncestorOf(dlg->focusWidget()));
    }
    // Still the two rows the database started with: none of the refused attempts wrote anything.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PW")), 2);
}

TEST_F(dlgAccesoTest, UnUsuarioNuevoSeGuardaSinBlancosYConSuTerceroExistente)
{
    // A customer already in the register, to become a waiter.
    ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, "
                                                  "Nombre, cliente) VALUES (40, '555', "
                                                  "'ANA RUIZ', TRUE)")),
              1);
    // Counted after the insert, so an equal count at the end shows that the save reused tercero 40
    // instead of adding another.
    const int terceros = cuenta(QStringLiteral("SELECT COUNT(*) FROM TERCEROS"));
    abrir(0);
    // The blanks around both values must go before the lookup: "  555  " has to become "555" to
    // match the existing document. The name is stored in capitals, "ANA RUIZ".
    escribir(QStringLiteral("  555  "), QStringLiteral("  Ana Ruiz  "), QStringLiteral("ANA"),
             QStringLiteral("MESERO"), QStringLiteral("150"));
    dialogos->expectMessage(Kind::Information);

    grabar();

    // value(0) gives an empty entry when nothing was shown, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(dialogos->shown().value(0).text, QStringLiteral("Datos Correctamente Almacenados"));
    EXPECT_EQ(dialogos->shown().value(0).title, QStringLiteral("Confirmacion de Registro"));
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM TERCEROS")), terceros);
    EXPECT_EQ(campo(QStringLiteral("Nombre"), 40), QStringLiteral("ANA RUIZ"));
    EXPECT_EQ(campo(QStringLiteral("Documento"), 40), QStringLiteral("555"));
    EXPECT_EQ(campo(QStringLiteral("IdEmpleado"), 40), QStringLiteral("150"));
    // Saving must leave the static id at zero, even though the user was stored under tercero 40.
    EXPECT_EQ(dlgAcceso::idTercero, 0);
}

// A new database has a waiter's and a cashier's profile besides the master one: a new user
// starts on the waiter's, not with every right.
TEST_F(dlgAccesoTest, UnUsuarioNuevoDeUnaBaseNuevaEmpiezaConElPerfilDeMesero)
{
    abrir(0);

    auto *perfiles = control<QComboBox>("cmbAcceso");
    QStringList nombres;
    for (int i = 0; i < perfiles->count(); ++i) {
        nombres << perfiles->itemText(i);
    }
    // Comparing whole lists checks the order too. MESERO is the second entry, so the preselection
    // cannot come from merely taking the first one.
    EXPECT_EQ(nombres, (QStringList{"MAESTRO", "MESERO", "CAJERO"}));
    EXPECT_EQ(perfiles->currentText(), QStringLiteral("MESERO"));
}

// Covers two rules of an edit: a column the test never types, lugar, must survive the save, and
// the operator's own profile must stay as it is whatever the combo says.
TEST_F(dlgAccesoTest, ModificarConservaElLugarYNadieCambiaSuPropioPerfil)
{
    ASSERT_EQ(
        ConexionBD().comando(QStringLiteral(
            "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (41, '77', 'LUIS')")),
        1);
    ASSERT_EQ(ConexionBD().comando(QStringLiteral(
                  "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, "
                  "labor, lugar, Base) VALUES (41, 120, '1234', 'LUIS', 'LU', '77', 'MESERO', "
                  "'MESERO', 'BOGOTA', 0)")),
              1);
    abrir(41);
    EXPECT_EQ(control<BtnGeneral>("btnModificar")->Caption(), QStringLiteral("Modificar"));
    EXPECT_TRUE(control<QComboBox>("cmbAcceso")->isEnabled());
    // Trimming and capitals apply to edits too, accented letters included: "  Luis Gómez " ends as
    // "LUIS GÓMEZ".
    control<TextSearch>("TextNombre")->Text(QStringLiteral("  Luis Gómez "));
    control<QComboBox>("cmbAcceso")->setCurrentText(QStringLiteral("CAJERO"));
    dialogos->expectMessage(Kind::Information);
    grabar();
    EXPECT_EQ(campo(QStringLiteral("Nombre"), 41), QStringLiteral("LUIS GÓMEZ"));
    EXPECT_EQ(campo(QStringLiteral("lugar"), 41), QStringLiteral("BOGOTA"));
    EXPECT_EQ(campo(QStringLiteral("acceso"), 41), QStringLiteral("CAJERO"));
    // The edit must find the tercero by its document and not register the same person twice.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '77'")), 1);

    dialogos->clear();
    abrir(3); // the operator's own record
    EXPECT_FALSE(control<QComboBox>("cmbAcceso")->isEnabled());
    // Disabling a combo only stops the user, and code can still change its value. That lets the
    // test confirm that the save itself keeps MAESTRO, not just that the control is grey.
    control<QComboBox>("cmbAcceso")->setCurrentText(QStringLiteral("MESERO"));
    dialogos->expectMessage(Kind::Information);
    grabar();
    EXPECT_EQ(campo(QStringLiteral("acceso"), 3), QStringLiteral("MAESTRO"));
}

TEST_F(dlgAccesoTest, LaClaveSoloSeReiniciaYSeAnunciaParaUnUsuarioGuardado)
{
    // Starts from a password other than the default, so that a reset which did nothing could not
    // pass the check at the end.
    ASSERT_EQ(ConexionBD().comando(QStringLiteral("UPDATE PW SET Pw = ? WHERE IdTercero = 3"),
                                   {ClaveCifrada::cifrar(QStringLiteral("4321"), 1000)}),
              1);
    abrir(0);
    dialogos->expectMessage(Kind::Error);
    control<QPushButton>("Command10")->click();
    EXPECT_EQ(dialogos->texts(),
              QStringList{"La clave no se inicializó: el usuario no está registrado"});

    dialogos->clear();
    abrir(3);
    dialogos->expectMessage(Kind::Information);
    control<QPushButton>("Command10")->click();

    EXPECT_EQ(dialogos->texts(), QStringList{"Clave inicializada '9582'"});
    // The stored value is a hash, so it is checked through verificar instead of being compared as
    // text.
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("9582"), campo(QStringLiteral("Pw"), 3)))
        << "the default password, stored as its hash";
}

TEST_F(dlgAccesoTest, ReiniciarUnaClaveQueSeConfundiriaConLaDeOtroSeRechazaConSuMotivo)
{
    // 1039 with "582" types "1039582", which code 103 with the default password would too.
    ASSERT_EQ(ConexionBD().comando(
                  QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) VALUES "
                                 "(30, 1039, ?, 'MIL TREINTA Y NUEVE'), (31, 103, ?, "
                                 "'CIENTO TRES')"),
                  {ClaveCifrada::cifrar(QStringLiteral("582"), 1000),
                   ClaveCifrada::cifrar(QStringLiteral("4444"), 1000)}),
              2);
    // Tercero 31 has the shorter code, 103. Resetting it would make its login 103 + 9582 =
    // "1039582", the same as 1039 + 582.
    abrir(31);
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("Command10")->click();

    ASSERT_EQ(dialogos->texts().size(), 1);
    EXPECT_TRUE(dialogos->texts().at(0).startsWith(
        QStringLiteral("La clave no se inicializó: El código 103 seguido de esa clave")));
    // A refused reset must leave the previous password working.
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("4444"), campo(QStringLiteral("Pw"), 31)));
}

TEST_F(dlgAccesoTest, SinCodigosLibresUnUsuarioNuevoSeRechazaConUnMensajeClaro)
{
    // Frees code 101, the operator's, so that the loop can take every code from 101 to 1000
    // itself: 900 rows, each with its code as tercero id too.
    ASSERT_EQ(ConexionBD().comando(QStringLiteral("DELETE FROM PW WHERE IdTercero = 3")), 1);
    for (int codigo = 101; codigo <= 1000; ++codigo) {
        ASSERT_EQ(ConexionBD().comando(
                      QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) VALUES "
                                     "(?, ?, 'x', ?)"),
                      {codigo, codigo, QStringLiteral("U%1").arg(codigo)}),
                  1);
    }
    abrir(0);
    // Zero in the code field means that there was no free code to propose.
    EXPECT_EQ(control<QLineEdit>("TextCodigo")->text(), QStringLiteral("0"));
    escribir(QStringLiteral("1020"), QStringLiteral("Juan"), QStringLiteral("JP"),
             QStringLiteral("MESERO"), QStringLiteral("0"));
    dialogos->expectMessage(Kind::Error);

    grabar();

    ASSERT_EQ(dialogos->shown().size(), 1);
    // Zero is not reported with the usual text for an invalid code: the message must say that the
    // codes have run out. The title stays the same.
    EXPECT_EQ(dialogos->shown().at(0).text, Dao_Pw::sinCodigosLibres());
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Error en los Datos"));
    // Searched in capitals because that is how a saved name would have been stored.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PW WHERE Nombre = 'JUAN'")), 0);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(dlgAccesoTest, EliminarPreguntaYDejaElEditorAbiertoEnModificar)
{
    ASSERT_EQ(ConexionBD().comando(QStringLiteral(
                  "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, acceso, labor) "
                  "VALUES (42, 130, '1234', 'EVA', 'EV', 'MESERO', 'MESERO')")),
              1);
    abrir(42);
    // A refusal comes first, to show that the row only goes after a yes. Both questions stay in
    // the presenter's list, which is why the last one is read below.
    dialogos->answerQuestion(false);
    emit control<BtnGeneral>("btnEliminar")->Click();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PW WHERE IdTercero = 42")), 1);

    dialogos->answerQuestion(true);
    emit control<BtnGeneral>("btnEliminar")->Click();

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("¿Esta seguro que desea elimiar el registro?"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PW WHERE IdTercero = 42")), 0);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(control<QLineEdit>("TextCodigo")->text(), QStringLiteral("0"));
    // After deleting, the form stays open with code 0 but does not turn into the one for a new
    // user, whose button says "Grabar".
    EXPECT_EQ(control<BtnGeneral>("btnModificar")->Caption(), QStringLiteral("Modificar"));
}

TEST_F(dlgAccesoTest, ElegirUnTerceroLlenaSoloLosDatosPersonales)
{
    ASSERT_EQ(ConexionBD().comando(QStringLiteral(
                  "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, Telefono1) "
                  "VALUES (43, '900', 'PEDRO PAZ', 'CALLE 1', '3001234')")),
              1);
    abrir(0);
    auto *cedula = control<TextSearch>("TextCedula");
    // Typed before the customer is chosen, so that the last check can tell whether the selection
    // overwrote it.
    control<QLineEdit>("TextNick")->setText(QStringLiteral("PP"));

    // Searches by part of the document, as while typing, then emits the selection signal with the
    // first match. The field must end up with the full number, 900, not the 90 searched for.
    cedula->BuscarCoincidencias(QStringLiteral("90"));
    ASSERT_GE(cedula->NumeroResultados(), 1);
    QStringList fila = cedula->valor(0);
    emit cedula->SelectOption(fila);

    EXPECT_EQ(cedula->Text(), QStringLiteral("900"));
    EXPECT_EQ(control<TextSearch>("TextNombre")->Text(), QStringLiteral("PEDRO PAZ"));
    EXPECT_EQ(control<QLineEdit>("TextDireccion")->text(), QStringLiteral("CALLE 1"));
    EXPECT_EQ(control<QLineEdit>("TextTelefono")->text(), QStringLiteral("3001234"));
    EXPECT_EQ(control<QLineEdit>("TextNick")->text(), QStringLiteral("PP"));
}

} // namespace
