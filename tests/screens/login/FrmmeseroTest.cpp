/*
 * Runs the login screen and its main window over a test database and drives them by clicks on the
 * keypad and the menu columns. A case usually fills rows with baseLista, starts the program with
 * arrancar and types a code; a dialog has to be scripted before the click that shows it. The
 * clock, the presenter, the program folder and the hooks for orders and password change are
 * process-wide, so SetUp puts them in place before the program starts, and TearDown takes the
 * program down before its database. Results are read from widgets, UsuarioActual() and the tables.
 */
#include "screens/login/Frmmesero.h"

#include "controls/MatrizBotones.h"
#include "controls/xcKeypadMax.h"
#include "login/LogicaIngreso.h"
#include "screens/login/EnlacesInicio.h"
#include "screens/login/MDIForm1.h"
#include "screens/login/MenuOpciones.h"
#include "screens/login/frmPreLoad.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include "support/BaseDatosPrueba.h"
#include "support/FakeShell.h"
#include "support/ScriptedPresenter.h"
#include "support/ValoresProceso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

#include <memory>

using Kind = MessagePresenter::Kind;

namespace {

// The program started the way a station starts it: its own program folder, the file `acceso`
// (or none), the start-up sequence and the login screen, driven by clicks on the keypad.
class FrmmeseroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed time feeds whatever asks platform::Clock: the working date written by
        // baseLista matches this day, the additional code is computed from it, and the wait of a
        // blocked code is counted against it.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
        dialogos = std::make_shared<ScriptedPresenter>();
        // The presenter takes the place of real dialogs, which would hold the test in a modal loop
        // waiting for a person. It is installed before the program starts because the start itself
        // can show a message.
        ModuleMsg::setPresenter(dialogos);
        ASSERT_TRUE(programa.isValid());
        // A temporary folder stands for the program's own, so `acceso`, a new database file and
        // the manual are looked for there and vanish with the fixture.
        platform::Paths::setProgramFolder(programa.path());
        base = std::make_unique<BaseDatosPrueba>();
        ASSERT_TRUE(base->error().isEmpty()) << base->error().toStdString();
        // Opening an order only counts here: a terminal login calls this hook instead of showing
        // the menu, and the cases read `pedidos`.
        EnlacesInicio::actuales().abrirPedido = [this](Frmmesero &) { ++pedidos; };
        // Kept to be put back in TearDown: the function set below captures this fixture and would
        // otherwise stay in a process-wide place after the fixture is destroyed.
        cambioClaveOriginal = Frmmesero::cambioClaveInicial();
        // The change of the default password, answered as the case says.
        Frmmesero::cambioClaveInicial() = [this](QWidget *) {
            ++cambiosClave;
            return cambiaLaClave;
        };
    }

    // The windows go before the shared values are reset, so no screen or timer outlives the
    // connection it uses. The count of unused scripts is taken once the windows have had their
    // last chance to show something.
    void TearDown() override
    {
        Frmmesero::cambioClaveInicial() = cambioClaveOriginal;
        principal.reset();
        EXPECT_EQ(dialogos->pending(), 0) << "dialogs scripted but never shown";
        // The connection closes before its database goes.
        ValoresProceso::restablecer();
        if (!baseNueva.isEmpty()) {
            // Runs on a connection to the fixture's own database, since PostgreSQL refuses to drop
            // the database one is connected to. FORCE ends sessions still open on it, and IF
            // EXISTS covers a case that failed before creating it.
            base->abrirConexion()->execRaw(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(baseNueva));
        }
        base.reset();
    }

    // The station's database, named in `acceso` with the station's role, its working date the
    // fixed clock's day; `preparar` writes what the case needs before the program starts.
    void baseLista(const std::function<void(clsConnAdmin &)> &preparar = {},
                   const QString &rol = {})
    {
        auto conn = base->abrirConexion();
        ASSERT_TRUE(conn->isOpen());
        conn->comando("UPDATE COMANDAS SET Fecha = '2024-03-05' WHERE NombreProducto = 'Registro "
                      "de Control'");
        // Runs after the date above is set, so a case may replace it: one writes 2024-03-01 to
        // make the working date differ from the clock's 2024-03-05.
        if (preparar) {
            preparar(*conn);
        }
        // Names the database just prepared, so the start finds those rows; an empty role leaves
        // nothing after the colon of the second line.
        escribirAcceso(base->destino(), rol);
    }

    // Writes two lines: where the database is, then the station name and its role split by a
    // colon. With the role "terminal" the second line is "ESTACION-BAR:terminal". The file is
    // closed, and so flushed, when `f` goes out of scope, before the program reads it.
    void escribirAcceso(const QString &ruta, const QString &rol)
    {
        QFile f(programa.path() + "/acceso");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((ruta + "\nESTACION-BAR:" + rol + "\n").toUtf8());
    }

    // Starts the program as far as the login screen. The pulse of the preload screen is called
    // directly instead of waiting for its timer; passing false leaves that step to the case.
    // `login` is a borrowed pointer into `principal` and is valid only until `principal` is reset.
    void arrancar(bool conPulso = true)
    {
        principal = std::make_unique<MDIForm1>();
        ASSERT_TRUE(principal->Load());
        login = principal->login();
        ASSERT_NE(login, nullptr);
        if (conPulso) {
            principal->preLoad()->trmPulso_Timer();
        }
    }

    // Looks a key up by its object name, so the names inside the keypad are part of what these
    // tests rely on; a renamed key is reported here with the name that was sought.
    QAbstractButton *tecla(const QString &nombre)
    {
        auto *b = login->xcKeypad()->findChild<QAbstractButton *>(nombre);
        EXPECT_NE(b, nullptr) << nombre.toStdString();
        return b;
    }

    // Clicks one key per character, so `digitos` may hold only 0 to 9. The login looks the code up
    // by itself at the seventh character, three for the person's code and four for the password;
    // there is no confirming key to press.
    void teclear(const QString &digitos)
    {
        for (QChar c : digitos) {
            tecla(QStringLiteral("cmdNum_%1").arg(c))->click();
        }
    }

    // The first login of a person on a station that is not a terminal records the attendance,
    // and the attendance greets the person once a day.
    void entrarConSaludo(const QString &digitos)
    {
        // The greeting appears during the last click of teclear, so it has to be scripted before
        // the typing starts.
        dialogos->expectMessage(Kind::Plain);
        teclear(digitos);
        EXPECT_EQ(dialogos->shown().last().title, "Bienvenida!");
    }

    // Counts attendance rows through the program's current connection, so it needs a started
    // program. A failed query is reported instead of passing for zero rows.
    static int asistencias(const QString &nombre)
    {
        Recordset rs =
            ConexionBD().Query("SELECT COUNT(*) FROM Program WHERE Nombre = ?", {nombre});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return int(rs.Fields(0).toLongLong());
    }

    QTemporaryDir programa;
    std::unique_ptr<BaseDatosPrueba> base;
    std::shared_ptr<ScriptedPresenter> dialogos;
    std::unique_ptr<MDIForm1> principal;
    Frmmesero *login = nullptr;
    int pedidos = 0;
    // Empty unless the case creates a second database on the server; TearDown drops the one named
    // here.
    QString baseNueva;
    Frmmesero::CambioClaveInicial cambioClaveOriginal;
    int cambiosClave = 0;
    // The answer of the password change: true as if a new password was chosen, false as if the
    // person gave up.
    bool cambiaLaClave = true;
};

TEST_F(FrmmeseroTest, ArrancaEnUnaBaseNuevaYElUsuarioSembradoEntraConElTeclado)
{
    // A new database: nothing exists until the program starts; its working date is the day of
    // the installation, the fixed clock's day. A SQLite station without `acceso` makes its file
    // beside the program; a server station names an empty database of the server.
    if (base->esPostgres()) {
        // The process id keeps the name apart from that of another test process on the same
        // server. It is stored before the creation, so TearDown can drop the database even if the
        // case stops early.
        baseNueva = QStringLiteral("zn_%1").arg(QCoreApplication::applicationPid());
        // PostgreSQL accepts an encoding different from that of the default template only when
        // copying template0.
        ASSERT_TRUE(base->abrirConexion()->execRaw(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'")
                .arg(baseNueva)));
        // Only the path of the address changes, so server, user and options stay those of the test
        // database.
        QUrl url(base->destino());
        url.setPath("/" + baseNueva);
        escribirAcceso(url.toString(), {});
    }

    arrancar();

    if (!base->esPostgres()) {
        EXPECT_TRUE(QFileInfo::exists(programa.path() + "/Zafiro.db"));
    }
    if (!base->esPostgres()) {
        // The folder is kept with its final slash, so a file name can be appended as it is.
        EXPECT_EQ(Estacion::CarpetaBaseDatos, programa.path() + "/");
    }
    EXPECT_EQ(principal->windowTitle(), "ZafiroPOS / 0.1.0")
        << "no name and no role yet: the caption shows neither, nor their separators";
    // The program's own pictures, with no picture file beside it, lent to the other screens.
    EXPECT_FALSE(principal->windowIcon().isNull());
    EXPECT_FALSE(login->windowIcon().isNull());
    EXPECT_FALSE(principal->imgEditar().isNull());
    EXPECT_FALSE(principal->imgEliminar().isNull());
    EXPECT_EQ(principal->imgList().size(), 12);
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(login->Txtpw()->isVisible());
    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    EXPECT_TRUE(login->trmProcesos()->isActive());
    EXPECT_EQ(login->trmProcesos()->interval(), 5000);

    // Six digits first and the seventh alone, which shows that the lookup starts exactly at the
    // seventh.
    teclear("101958");
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty()) << "six characters are not looked up";
    entrarConSaludo("2");

    EXPECT_EQ(cambiosClave, 1) << "the default password is changed before going on";
    EXPECT_EQ(UsuarioActual().Nombre(), "ADMINISTRADOR");
    EXPECT_EQ(asistencias("ADMINISTRADOR"), 1);
    EXPECT_EQ(pedidos, 0);
    EXPECT_FALSE(login->Txtpw()->isVisible());
    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    EXPECT_TRUE(login->frmBotones()->isVisible());
    EXPECT_EQ(login->findChild<QLabel *>("lblNombreUsuario")->text(), "ADMINISTRADOR");

    // "Salir" is the last entry of the main menu, so its position comes from the size and does not
    // depend on the user's rights.
    login->frmBotones()->selectIndex(login->MenuPrincipal().size() - 1);
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
    EXPECT_TRUE(login->Txtpw()->isVisible());
    EXPECT_FALSE(login->frmBotones()->isVisible());
}

// The final close of 4 March was committed and the station died before it queued the day: the
// next start queues the day's history and summary rows once, posts the day's profit and leaves
// nothing pending; a second start adds nothing.
TEST_F(FrmmeseroTest, ElArranqueTerminaUnaVezLoQueUnCierreCortadoDejo)
{
    baseLista([](clsConnAdmin &c) {
        // Each statement is checked by its count of changed rows, so a seed that does not fit the
        // tables is reported here and not as a puzzling queue later.
        for (const char *nombre : {"TINTO", "SANDUCHE", "Valor recibido ventas"}) {
            ASSERT_EQ(c.comando("INSERT INTO CONGEN (NombreProducto, fecha, concepto) VALUES (?, "
                                "'2024-03-04', 'Ventas')",
                                {QString::fromUtf8(nombre)}),
                      1);
        }
        ASSERT_EQ(c.comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, "
                            "Item) VALUES ('Venta Diaria', 'Total Ventas', -2, 12000, "
                            "'2024-03-04', 1), ('Ventas', 'TINTO', -1, 4000, '2024-03-03', 1)"),
                  2);
        // The day's only account entry is a credit of 12000 with no debit, so the profit to be
        // posted is 12000 - 0 = 12000.
        ASSERT_EQ(c.comando("INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, Credito, Concepto) "
                            "VALUES ('2024-03-04', '414015001', 'VENTAS', 0, 12000, 'Venta')"),
                  1);
        // This row tells the next start that work is left for 4 March. Its Desde 0 and Hasta 3
        // span the three CONGEN rows inserted above, and three rows of Tabla 24, with Campo1 1 to
        // 3, are expected in the queue.
        ASSERT_EQ(c.comando("INSERT INTO CIERRESPENDIENTES (Fecha, Parcial, Desde, Hasta, "
                            "SaldosInsumos, CierreMes, Utilidad, Servidor) VALUES ('2024-03-04', "
                            "0, 0, 3, 0, 1, 1, 1)"),
                  1);
    });

    arrancar();

    auto conn = base->abrirConexion();
    // Gives the first field of each row as text; a failed query is reported and gives an empty
    // list.
    const auto lista = [&conn](const QString &sql) {
        QStringList r;
        Recordset rs = conn->Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << rs.Fields(0).toString();
        }
        return r;
    };
    const QStringList esperado = {"27|", "6|", "24|1", "24|2", "24|3", "7|2024-03-04"};
    // Turns each queued row into one text, such as "24|1" or "7|2024-03-04". COALESCE makes an
    // empty text of the NULL that the CASE gives for other tables, since joining NULL would make
    // the whole value NULL; "27|" and "6|" come from that. ORDER BY Id makes the order of queueing
    // part of the check.
    const QString bandeja = QStringLiteral(
        "SELECT CAST(Tabla AS TEXT) || '|' || COALESCE(CASE WHEN Tabla = 24 THEN Campo1 WHEN "
        "Tabla = 7 THEN Campo7 END, '') FROM COMUNICACIONES WHERE Tabla IN (24, 6, 7) OR "
        "(Tabla = 27 AND Servicio = 1) ORDER BY Id");
    EXPECT_EQ(lista(bandeja), esperado);
    EXPECT_EQ(lista("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' AND "
                    "Fecha = '2024-03-04'"),
              QStringList{"12000"});
    EXPECT_EQ(lista("SELECT COUNT(*) FROM CIERRESPENDIENTES"), QStringList{"0"});

    // The old window is destroyed before the new one is built; the assignment in arrancar alone
    // would create the second while the first was still alive.
    principal.reset();
    arrancar();
    EXPECT_EQ(lista(bandeja), esperado) << "done once: a second start queues nothing again";
}

// Five wrong PINs for code 101 on the keypad: the screen says under the login text that the code
// waits 30 seconds, counts them down with the clock, refuses even the right PIN meanwhile, and
// lets it in once they are over.
TEST_F(FrmmeseroTest, CincoClavesEquivocadasHacenEsperarAlCodigoYLaPantallaLoDice)
{
    baseLista();
    arrancar();
    const QDateTime inicio(QDate(2024, 3, 5), QTime(12, 30, 0));
    platform::Clock::setFixed(inicio);
    auto *espera = login->findChild<QLabel *>("lblEspera");
    ASSERT_NE(espera, nullptr);

    // Tries 0000 to 0004 for code 101, none of them right. The label must still be hidden before
    // each try, so it is the fifth failure and not the fourth that starts the wait. cmdBack
    // empties the field, so each try starts from nothing.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(espera->isVisible()) << "after " << i << " wrong PINs";
        teclear("101000" + QString::number(i));
        EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
        tecla("cmdBack")->click();
    }
    EXPECT_TRUE(espera->isVisible());
    EXPECT_EQ(espera->text().toStdString(),
              "El código 101 tuvo 5 claves equivocadas seguidas: espere 30 segundos para "
              "intentarlo de nuevo.");
    EXPECT_TRUE(login->trmEspera()->isActive());

    teclear("1019582");
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty()) << "the right PIN waits too";
    // 18 of the 30 seconds have gone, so the text must say 30 - 18 = 12. The try with the right
    // PIN in between neither restarts the wait nor changes the count of 5.
    platform::Clock::setFixed(inicio.addSecs(18));
    // The timer's signal is raised by name instead of waiting for real time to pass; timeout is a
    // private signal in Qt and cannot be emitted from outside the class.
    QMetaObject::invokeMethod(login->trmEspera(), "timeout");
    EXPECT_EQ(espera->text().toStdString(),
              "El código 101 tuvo 5 claves equivocadas seguidas: espere 12 segundos para "
              "intentarlo de nuevo.");
    // Saves a picture of the waiting screen only when the variable names a folder; nothing is
    // checked from it.
    const QString captura = qEnvironmentVariable("ZAFIRO_CAPTURAS");
    if (!captura.isEmpty()) {
        login->resize(1024, 768);
        login->grab().save(QDir(captura).filePath("login-espera.png"));
    }

    // At exactly 30 seconds the wait is already over: the limit itself does not belong to it.
    platform::Clock::setFixed(inicio.addSecs(30));
    QMetaObject::invokeMethod(login->trmEspera(), "timeout");
    EXPECT_FALSE(espera->isVisible());
    EXPECT_FALSE(login->trmEspera()->isActive());
    // Clears what was typed during the wait, so the digits that follow are counted from an empty
    // field.
    tecla("cmdBack")->click();
    entrarConSaludo("1019582");
    EXPECT_EQ(UsuarioActual().Nombre(), "ADMINISTRADOR");
}

// cmdDot and cmdSign leave "10" as it is. cmdBack then empties the whole field: had it removed a
// single character, "1" would remain. The login afterwards shows that nothing was left behind to
// upset the count of seven.
TEST_F(FrmmeseroTest, ComaYEnterNoCambianElTextoYCLoBorra)
{
    baseLista();
    arrancar();

    teclear("10");
    tecla("cmdDot")->click();
    tecla("cmdSign")->click();
    EXPECT_EQ(login->Txtpw()->text(), "10");
    tecla("cmdBack")->click();
    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    entrarConSaludo("1019582");
    EXPECT_EQ(UsuarioActual().Nombre(), "ADMINISTRADOR");
}

TEST_F(FrmmeseroTest, ElPortapapelesNoSePegaEnElTextoDeIngreso)
{
    baseLista();
    arrancar();
    // The clipboard holds a code that would log in if it reached the field, so a paste that got
    // through would show either as text or as a logged-in user. sendEvent delivers the key at
    // once, so the outcome can be checked right after it.
    QApplication::clipboard()->setText("1019582");

    QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(login->Txtpw(), &pegar);

    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
}

TEST_F(FrmmeseroTest, EnUnaEstacionTerminalAbreElPedidoSinMenuNiAsistencia)
{
    // The role is written in lower case and the caption shows it as TERMINAL, so letter case in
    // `acceso` does not matter for this role.
    baseLista({}, "terminal");
    arrancar();
    // Shown first, so that finding it hidden after the login proves that the login hid it.
    principal->show();

    // Typed with teclear and not entrarConSaludo: a terminal records no attendance, so there is no
    // greeting to script.
    teclear("1019582");

    EXPECT_EQ(UsuarioActual().Nombre(), "ADMINISTRADOR");
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(asistencias("ADMINISTRADOR"), 0);
    EXPECT_FALSE(principal->isVisible());
    EXPECT_FALSE(login->frmBotones()->isVisible());
    EXPECT_EQ(login->Txtpw()->text(), "1019582") << "the text stays until the log-out";
    EXPECT_TRUE(principal->windowTitle().endsWith(" (TERMINAL)"));

    // The order screen, when it closes, logs the user out.
    login->CerrarSesion();
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    EXPECT_TRUE(login->Txtpw()->isVisible());
}

// Until this build has the order screen, a terminal's login says so instead of doing nothing; so
// does the tablet network picture without its dialog.
TEST_F(FrmmeseroTest, SinPantallaDePedidosLaTerminalYLaRedTabletAvisanQueNoEstan)
{
    // Replaces the counter set in SetUp: with no function in a hook, the login has to announce the
    // option instead of calling it.
    EnlacesInicio::actuales().abrirPedido = nullptr;
    EnlacesInicio::actuales().mostrarRedTablet = nullptr;
    baseLista(
        [](clsConnAdmin &c) {
            c.comando("UPDATE XX0100 SET DESCRIPCION = 'LA BRASA' WHERE NOMBRE = 'Nombre "
                      "Establecimiento'");
        },
        "TERMINAL");
    arrancar();
    // One message comes from the login and one from the picture button Img_0; shown() keeps them
    // in that order.
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    teclear("1019582");
    login->findChild<QPushButton *>(QStringLiteral("Img_0"))->click();

    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "\"Pedidos\" todavía no está disponible en este programa");
    EXPECT_EQ(dialogos->shown().at(0).title, "LA BRASA");
    EXPECT_EQ(dialogos->shown().at(1).text,
              "\"Red Tablet\" todavía no está disponible en este programa");
}

TEST_F(FrmmeseroTest, ElMaestroTecleaLaClaveAdicionalCuandoEstaActiva)
{
    baseLista([](clsConnAdmin &c) {
        c.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Clave Adicional', "
                  "'1', ' ', 0)");
    });
    // Started without the pulse, so the setting is already in the database but not yet in cfg().
    arrancar(false);

    // Until the pulse loads the second settings group the additional code is off.
    entrarConSaludo("1019582");
    EXPECT_EQ(UsuarioActual().Nombre(), "ADMINISTRADOR");
    login->CerrarSesion();
    principal->preLoad()->trmPulso_Timer();
    ASSERT_TRUE(cfg().cfgClaveAdicional);

    // nullopt stands for a dialog closed without an answer, which is treated like a code that is
    // too short.
    dialogos->answerMasked(std::nullopt);
    dialogos->expectMessage(Kind::Error);
    teclear("1019582");
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    EXPECT_EQ(dialogos->shown().last().text, "La clave debe ser un valor mayor a 4 digitos");
    EXPECT_EQ(dialogos->shown().last().title, "Error");

    // Four digits pass the length check, so this code fails on its value and gets the other
    // message.
    dialogos->answerMasked(QStringLiteral("1234"));
    dialogos->expectMessage(Kind::Error);
    teclear("1019582");
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
    EXPECT_EQ(dialogos->shown().last().text, "La clave Incorrecta");

    // The right code depends on the time, and the fixed clock gives test and screen the same
    // moment. No greeting is scripted, because the day's attendance was recorded at the first
    // login.
    dialogos->answerMasked(LogicaIngreso::claveAdicional(platform::Clock::now()));
    teclear("1019582");
    EXPECT_EQ(UsuarioActual().Nombre(), "ADMINISTRADOR");
    // The last thing shown is the question itself, which the presenter records along with the
    // messages; a successful login adds nothing after it.
    EXPECT_EQ(dialogos->shown().last().text, " Ingrese el Password ");
    EXPECT_EQ(dialogos->shown().last().title, "Zafiro POS");
    EXPECT_TRUE(login->frmBotones()->isVisible());
}

TEST_F(FrmmeseroTest, LaborMaestroEnMinusculasYRegimenDeLaConfiguracion)
{
    baseLista([](clsConnAdmin &c) {
        c.comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Clave Adicional', "
                  "'1', ' ', 0), ('Regimen', 'Comun', ' ', 0)");
        // IdEmpleado 190 followed by the four digits of the password is what gets typed below. The
        // additional code is switched on and labor is "maestro" in lower case, so a comparison
        // that ignored case would ask for it.
        c.comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, acceso, labor) VALUES "
                  "(90, 190, ?, 'CAJERO', 'CAJ', 'CAJERO', 'maestro')",
                  {ClaveCifrada::cifrar("1234", 1000)});
        // The two messages for the nick CAJ come out by rising PRIORIDAD, -2 before 1, each
        // followed by " / ", so the label ends with a separator. The third belongs to another nick
        // and stays out.
        c.comando("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('CAJ', 'Revisar "
                  "caja', 1), ('CAJ', 'Llamar al proveedor', -2), ('OTRO', 'No es suyo', 1)");
    });
    arrancar();

    entrarConSaludo("1901234");

    EXPECT_EQ(UsuarioActual().Nombre(), "CAJERO") << "no additional code for \"maestro\"";
    EXPECT_EQ(cambiosClave, 0) << "a password of its own is not asked to change";
    EXPECT_EQ(cfg().cfgRegimen, "Comun") << "the regime never depends on the user's name";
    EXPECT_EQ(login->findChild<QLabel *>("Label3")->text(),
              "Llamar al proveedor / Revisar caja / ");
}

// Whoever logs in with the default password and does not choose a new one does not go on: the
// login is back, nobody is logged in and no attendance is recorded.
TEST_F(FrmmeseroTest, SinCambiarLaClaveInicialNoSeEntra)
{
    baseLista();
    arrancar();
    // Makes the hook report that no new password was chosen. No greeting is scripted below, since
    // the login must stop before the attendance.
    cambiaLaClave = false;

    teclear("1019582");

    EXPECT_EQ(cambiosClave, 1);
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
    EXPECT_TRUE(login->Txtpw()->isVisible());
    EXPECT_TRUE(login->Txtpw()->text().isEmpty());
    EXPECT_FALSE(login->frmBotones()->isVisible());
    EXPECT_EQ(asistencias("ADMINISTRADOR"), 0);
}

TEST_F(FrmmeseroTest, CerrarSesionCierraLasPantallasDelUsuario)
{
    baseLista();
    arrancar();
    entrarConSaludo("1019582");
    auto pantalla = std::make_unique<QWidget>();
    pantalla->show();
    // The login gets a plain pointer and the unique_ptr keeps ownership, so the widget can still
    // be asked about its visibility after it was closed. It is destroyed at the end of the case,
    // before TearDown takes the login away.
    login->vincularPantalla(pantalla.get());

    login->EntrarOpcion("Salir");

    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());
}

TEST_F(FrmmeseroTest, BotonesDeImagenAbrenElManualYAvisanSinSoporteRemoto)
{
    baseLista();
    arrancar();
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    auto boton = [this](int i) {
        return login->findChild<QPushButton *>(QStringLiteral("Img_%1").arg(i));
    };

    boton(3)->click();
    EXPECT_TRUE(shell->opened.isEmpty()) << "no manual, no action";
    // An empty file is enough: what matters to the button here is that the manual exists.
    QFile manual(programa.path() + "/MANUAL.pdf");
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    boton(3)->click();
    // No remote support file is configured in this database, so button 2 shows a message and opens
    // nothing: the list still holds just the manual.
    dialogos->expectMessage(Kind::Plain);
    boton(2)->click();

    EXPECT_EQ(shell->opened, QStringList{programa.path() + "/MANUAL.pdf"});
    EXPECT_EQ(dialogos->shown().last().text, "La ubicación del archivo no ha sido configurada");
}

TEST_F(FrmmeseroTest, AvisaCuandoLaFechaDeTrabajoNoEsLaDelComputador)
{
    baseLista([](clsConnAdmin &c) {
        c.comando("UPDATE COMANDAS SET Fecha = '2024-03-01' WHERE NombreProducto = 'Registro de "
                  "Control'");
        c.comando(
            "UPDATE XX0100 SET DESCRIPCION = 'LA BRASA' WHERE NOMBRE = 'Nombre Establecimiento'");
    });
    // Scripted before arrancar because the warning comes during the start.
    dialogos->expectMessage(Kind::Plain);

    arrancar();

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "La fecha de trabajo no coincide con la del PC Ajuste! ");
    EXPECT_EQ(dialogos->shown().at(0).title, "LA BRASA");
    EXPECT_EQ(login->findChild<QLabel *>("lblFechaSistem")->text(), "01/03/2024")
        << "the working date as the operator reads dates";
}

// ---- Menu of options ----

QStringList columna(const MatrizBotones *m)
{
    // Reads the captions in the order of the buttons, so a whole column can be compared at once.
    QStringList r;
    for (int i = 0; i < m->NumeroElementos(); ++i) {
        r << m->Caption(i);
    }
    return r;
}

TEST_F(FrmmeseroTest, UnPerfilSinDerechosRecorreSuMenuYSusSubmenus)
{
    baseLista([](clsConnAdmin &c) {
        // This profile grants nothing, so the menu shrinks to the entries that need no right.
        c.comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, acceso, labor) VALUES "
                  "(91, 191, ?, 'INVITADO', 'INV', 'SIN DERECHOS', 'MESERO')",
                  {ClaveCifrada::cifrar("4321", 1000)});
    });
    arrancar();
    entrarConSaludo("1914321");
    ASSERT_EQ(UsuarioActual().Nombre(), "INVITADO");

    EXPECT_THAT(columna(login->frmBotones()),
                ::testing::ElementsAre("Mi Asistencia", "Configuracion", "Salir"));
    EXPECT_FALSE(login->frmSubMenu()->isVisible());

    // Index 1 is "Configuracion" in the list just checked; in the next column index 0 is
    // "Configuración Ventas", which opens the third one.
    login->frmBotones()->selectIndex(1);
    ASSERT_TRUE(login->frmSubMenu()->isVisible());
    EXPECT_THAT(columna(login->frmSubMenu()),
                ::testing::ElementsAre("Configuración Ventas", "Cambio de Contraseña"));

    login->frmSubMenu()->selectIndex(0);
    ASSERT_TRUE(login->frmSubMenu2()->isVisible());
    EXPECT_THAT(
        columna(login->frmSubMenu2()),
        ::testing::ElementsAre("Bonos de Fidelización", "Estructura de la factura", "Impresoras"));

    login->frmBotones()->selectIndex(1);
    EXPECT_FALSE(login->frmSubMenu2()->isVisible()) << "a press in the main column hides the rest";
    EXPECT_TRUE(login->frmSubMenu()->isVisible());

    dialogos->expectMessage(Kind::Plain);
    // The press above hid this column but left its buttons in it, so it is shown by hand to press
    // index 2, "Impresoras".
    login->frmSubMenu2()->show();
    login->frmSubMenu2()->selectIndex(2);
    EXPECT_THAT(dialogos->shown().last().text.toStdString(), ::testing::HasSubstr("Impresoras"))
        << "a screen this program does not have yet is announced, and the menu stays";
    EXPECT_TRUE(login->frmBotones()->isVisible());
}

TEST_F(FrmmeseroTest, VenderSinProductosLoAvisaConElNombreDelEstablecimiento)
{
    baseLista([](clsConnAdmin &c) {
        c.comando("UPDATE XX0100 SET DESCRIPCION = 'El Rincon' "
                  "WHERE NOMBRE = 'Nombre Establecimiento'");
    });
    arrancar();
    entrarConSaludo("1019582");
    // The position is looked up by caption because it depends on the user's rights; indexOf gives
    // -1 when the entry is missing, which the next check catches.
    const int vender = columna(login->frmBotones()).indexOf("Vender");
    ASSERT_GE(vender, 0) << "the seeded administrator sells";
    dialogos->expectMessage(Kind::Plain);

    login->frmBotones()->selectIndex(vender);

    EXPECT_EQ(dialogos->shown().last().text, "No hay productos registrados");
    EXPECT_EQ(dialogos->shown().last().title, "El Rincon");
    EXPECT_TRUE(login->frmBotones()->isVisible()) << "nothing opened; the menu stays";
}

// The working date goes bad while the station runs: the refresh of the next menu option leaves
// the station without one, and the footer says why where the date was, until it is corrected.
TEST_F(FrmmeseroTest, UnaFechaQueDejaDeSerFechaSeDiceEnElPie)
{
    baseLista();
    arrancar();
    entrarConSaludo("1019582");
    auto *fecha = login->findChild<QLabel *>("lblFechaSistem");
    ASSERT_EQ(fecha->text(), "05/03/2024");
    // A second connection changes the row while the program keeps running with the date it read at
    // the start.
    auto otra = base->abrirConexion();
    // There is no month 13, so the text has the shape of a date but cannot be read as one.
    ASSERT_EQ(otra->comando("UPDATE COMANDAS SET Fecha = '2024-13-01' WHERE NombreProducto = "
                            "'Registro de Control'"),
              1);
    const int vender = columna(login->frmBotones()).indexOf("Vender");
    ASSERT_GE(vender, 0);
    // "Vender" also shows its own message in a database without products, so each of the two
    // presses needs a script.
    dialogos->expectMessage(Kind::Plain);

    login->frmBotones()->selectIndex(vender);

    EXPECT_EQ(fecha->text(), "La fecha de trabajo del registro de control (\"2024-13-01\") no es "
                             "una fecha: no se registran ventas hasta que se corrija en la base "
                             "de datos.");
    // The date read earlier is not kept as a fallback: 5 March is no longer in use once the record
    // is bad.
    EXPECT_FALSE(cfg().FechaTrabajo.isValid());
    EXPECT_TRUE(cfg().FechaTrabajoTexto.isEmpty());

    // The corrected date differs from both the bad one and the 5 March of the start, so the label
    // can show 06/03/2024 only if the table was read again.
    ASSERT_EQ(otra->comando("UPDATE COMANDAS SET Fecha = '2024-03-06' WHERE NombreProducto = "
                            "'Registro de Control'"),
              1);
    dialogos->expectMessage(Kind::Plain);
    login->frmBotones()->selectIndex(vender);
    EXPECT_EQ(fecha->text(), "06/03/2024");
}

} // namespace
