/*
 * Drives an engine that routes the Qt events of a watched object to a callback method of an owner,
 * before and after the object's own handling. Tests register an object with ssc_Subclass, choose
 * events with AgregarMensaje and send them synchronously. The owner and the watched object write
 * into one shared log, so the order of its lines is the order of the calls. Failures come back as
 * error boxes through a scripted presenter, where a test queues the expected box before the call
 * that raises it. The last tests cover callback entries, which call an owner's method by ordinal
 * without any event.
 */
#include "spare/MotorSubclases.h"

#include "data/ModuleMsg.h"

#include "support/ScriptedPresenter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <functional>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Offsets from QEvent::User, which numero() subtracts again: kDos is logged as "2".
const QEvent::Type kUno = QEvent::Type(QEvent::User + 1);
const QEvent::Type kDos = QEvent::Type(QEvent::User + 2);
const QEvent::Type kTres = QEvent::Type(QEvent::User + 3);

QString numero(QEvent::Type t)
{
    return QString::number(int(t) - QEvent::User);
}

// An object whose own handling of an event is written to the log; it may run something while
// handling one.
class Ventana : public QObject {
public:
    explicit Ventana(QStringList &log) : m_log(log) {}
    bool event(QEvent *e) override
    {
        // Qt's own events keep their default handling and stay out of the log, so the expected
        // lists hold just the events that the tests send.
        if (e->type() < QEvent::User) {
            return QObject::event(e);
        }
        m_log << QStringLiteral("propio %1").arg(numero(e->type()));
        // A copy: what runs may destroy this object.
        if (const std::function<void(QEvent *)> f = alManejar) {
            f(e);
        }
        // No member may be touched after f(e), because f may have deleted this object; a constant
        // result needs nothing from it.
        return true;
    }
    std::function<void(QEvent *)> alManejar;

private:
    QStringList &m_log;
};

// The owner: its last method is the callback (ordinal 1), the one before it adds two numbers
// (ordinal 2).
class DuenoMotor : public QObject {
    Q_OBJECT
public:
    explicit DuenoMotor(QStringList &log) : m_log(log) {}
    bool manejar = false;
    std::function<void(bool, QObject *, QEvent *)> alLlamar;

    // Declaration order matters here: the tests address these methods by ordinal counted from the
    // last one, so another invokable method placed after Callback would shift both numbers.
    Q_INVOKABLE int Suma(int a, int b) { return a + b; }
    // The owner answers through the reference parameters. Setting manejado in the before phase
    // stops the event; leaving it untouched lets the event go on to the object.
    Q_INVOKABLE void Callback(bool antes, bool &manejado, int &resultado, QObject *ventana,
                              int mensaje, QEvent *evento, int &valor)
    {
        Q_UNUSED(resultado);
        // The two-argument arg() fills %1 and %2 together and the chained one fills %3, giving for
        // example "antes 1 valor 7".
        m_log << QStringLiteral("%1 %2 valor %3")
                     .arg(antes ? QStringLiteral("antes") : QStringLiteral("despues"),
                          numero(QEvent::Type(mensaje)))
                     .arg(valor);
        if (antes && manejar) {
            manejado = true;
        }
        // Runs after the log line is written, so a hook that sends further events or releases the
        // object cannot change the order of what is already logged.
        if (alLlamar) {
            alLlamar(antes, ventana, evento);
        }
    }

private:
    QStringList &m_log;
};

class MotorSubclasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
    }
    // A queued box that was never shown is still pending here and fails the test, so
    // esperarInforme() also asserts that the report really appeared.
    void TearDown() override { EXPECT_EQ(dialogos->pending(), 0); }

    void enviar(QObject *o, QEvent::Type t)
    {
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack and the log is complete when this method ends.
        QEvent e(t);
        QCoreApplication::sendEvent(o, &e);
    }
    // The next report of the engine: its text and title.
    void esperarInforme() { dialogos->expectMessage(Kind::Error); }
    // Joins title and text with a bar, so one comparison covers both, as in "Error in
    // cPrueba.ssc_Subclass|Invalid window handle.". The empty check is needed because last() must
    // not be called on an empty list.
    QString ultimoInforme() const
    {
        return dialogos->shown().isEmpty()
                   ? QString()
                   : dialogos->shown().last().title + u'|' + dialogos->shown().last().text;
    }

    std::shared_ptr<ScriptedPresenter> dialogos;
    // Members are built in this order and destroyed in reverse. The log must come before dueno and
    // ventana, which keep references to it, and dueno before motor, which is given its address.
    QStringList log;
    DuenoMotor dueno{log};
    // The name given here turns up in the report titles ("Error in cPrueba.") and in the lines of
    // the program's log.
    MotorSubclases motor{&dueno, QStringLiteral("cPrueba")};
    Ventana ventana{log};
};

TEST_F(MotorSubclasesTest, TheOwnerHearsTheChosenEventsBeforeAndAfterTheObjectsOwnHandling)
{
    // The 7 is the user value, which comes back as valor in each callback; the 1 is the ordinal of
    // Callback.
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 7, 1));
    motor.AgregarMensaje(&ventana, kUno, MotorSubclases::Ambos);
    motor.AgregarMensaje(&ventana, kDos, MotorSubclases::Antes);

    enviar(&ventana, kUno);
    enviar(&ventana, kDos);
    enviar(&ventana, kTres);

    // kUno was added for both phases and gives three lines, kDos for the before phase alone gives
    // two, and kTres was never added, so it leaves just the object's own line.
    EXPECT_THAT(log, ElementsAre("antes 1 valor 7", "propio 1", "despues 1 valor 7",
                                 "antes 2 valor 7", "propio 2", "propio 3"));
}

TEST_F(MotorSubclasesTest, AHandledEventReachesNeitherTheObjectNorTheAfterPhase)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));
    motor.AgregarMensaje(&ventana, kUno, MotorSubclases::Ambos);
    // The message is registered for both phases, so the missing "despues 1" comes from the handled
    // flag and not from the registration.
    dueno.manejar = true;

    enviar(&ventana, kUno);

    EXPECT_THAT(log, ElementsAre("antes 1 valor 0"));
}

TEST_F(MotorSubclasesTest, EveryMessageAndThenOneMessage)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));
    motor.AgregarMensaje(&ventana, MotorSubclases::kTodos, MotorSubclases::Antes);
    enviar(&ventana, kTres);
    // Naming one message after kTodos narrows the routing instead of adding to it: kTres, routed
    // until now, reaches the object alone from here on.
    motor.AgregarMensaje(&ventana, kUno, MotorSubclases::Antes);
    log.clear();

    enviar(&ventana, kTres);
    enviar(&ventana, kUno);

    EXPECT_THAT(log, ElementsAre("propio 3", "antes 1 valor 0", "propio 1"));
}

TEST_F(MotorSubclasesTest, TheUserValueIsKeptAndHandedToTheCallback)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 3, 1));
    motor.AgregarMensaje(&ventana, kUno, MotorSubclases::Antes);

    motor.setValorUsuario(&ventana, MotorSubclases::Subclase, 42);
    // A callback entry keeps no user value: the 99 is dropped, and reading it back below gives 0
    // while the subclass value stays 42.
    motor.setValorUsuario(&ventana, MotorSubclases::Llamada, 99);
    enviar(&ventana, kUno);

    EXPECT_EQ(motor.ValorUsuario(&ventana), 42);
    EXPECT_EQ(motor.ValorUsuario(&ventana, MotorSubclases::Llamada), 0);
    EXPECT_EQ(log.first(), QStringLiteral("antes 1 valor 42"));
}

TEST_F(MotorSubclasesTest, ASecondRouteOfTheSameObjectIsRefusedAndTheFirstKeepsWorking)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 1, 1));
    motor.AgregarMensaje(&ventana, kUno, MotorSubclases::Antes);
    esperarInforme();

    // The second call brings another user value, 2, so that the "valor 1" logged afterwards proves
    // the refused call changed nothing in the first route.
    EXPECT_FALSE(motor.ssc_Subclass(&ventana, 2, 1));
    enviar(&ventana, kUno);

    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.ssc_Subclass|Window handle is already subclassed."));
    EXPECT_THAT(log, ElementsAre("antes 1 valor 1", "propio 1"));
}

// One refused registration. The name becomes part of the test's name, so it must be unique and
// hold just letters, digits or underscores; informe is compared with the title and text joined by
// ultimoInforme().
struct CasoRechazo {
    const char *nombre;
    int ordinal;
    bool sinVentana;
    const char *informe;
};

// Takes WithParamInterface instead of TestWithParam, because the fixture already derives from
// ::testing::Test and a second copy of that base would be ambiguous.
class RechazoTest : public MotorSubclasesTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoTest, NothingIsRoutedAndTheReasonIsReported)
{
    esperarInforme();

    EXPECT_FALSE(
        motor.ssc_Subclass(GetParam().sinVentana ? nullptr : &ventana, 0, GetParam().ordinal));

    EXPECT_EQ(ultimoInforme(), QString::fromUtf8(GetParam().informe));
    // A refusal must leave neither an active route nor a table entry behind, hence the two
    // separate questions.
    EXPECT_FALSE(motor.enrutado(&ventana));
    EXPECT_FALSE(motor.registrado(MotorSubclases::idVentana(&ventana)));
}

// DuenoMotor declares two invokable methods, so ordinal 3 finds none. Ordinal 2 does find Suma,
// but its parameters are not those of a callback, and the report is the same.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoTest,
    ::testing::Values(CasoRechazo{"SinVentana", 1, true,
                                  "Error in cPrueba.ssc_Subclass|Invalid window handle."},
                      CasoRechazo{"OrdinalSinMetodo", 3, false,
                                  "Error in cPrueba.ssc_Subclass|Callback method not found."},
                      CasoRechazo{"MetodoQueNoEsCallback", 2, false,
                                  "Error in cPrueba.ssc_Subclass|Callback method not found."}),
    [](const ::testing::TestParamInfo<CasoRechazo> &info) { return info.param.nombre; });

TEST_F(MotorSubclasesTest, AMessageTableHolds32EntriesReusingRemovedPlacesBelowThat)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));
    // Fills 31 places with User + 101 to User + 131, one short of the limit, so that there is
    // still room to show that a removed place is reused.
    for (int i = 1; i <= 31; ++i) {
        motor.AgregarMensaje(&ventana, QEvent::User + 100 + i, MotorSubclases::Antes);
    }
    motor.QuitarMensaje(&ventana, QEvent::User + 101, MotorSubclases::Antes);
    motor.AgregarMensaje(&ventana, QEvent::User + 200, MotorSubclases::Antes); // place 1 again
    motor.AgregarMensaje(&ventana, QEvent::User + 201, MotorSubclases::Antes); // place 32
    esperarInforme();

    motor.AgregarMensaje(&ventana, QEvent::User + 202, MotorSubclases::Antes);
    // Frees a place in a table whose count has already reached 32. The next addition is refused
    // all the same, which makes the second of the two reports.
    motor.QuitarMensaje(&ventana, QEvent::User + 102, MotorSubclases::Antes);
    esperarInforme();
    motor.AgregarMensaje(&ventana, QEvent::User + 203, MotorSubclases::Antes);

    EXPECT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.zAddMsg|Message table overflow. Either increase the "
                             "value of Const MSG_ENTRIES or use ALL_MESSAGES instead of specific "
                             "message values."))
        << "the count never shrinks";
    log.clear();
    enviar(&ventana, QEvent::Type(QEvent::User + 200));
    enviar(&ventana, QEvent::Type(QEvent::User + 101));
    // 200 took over the place of 101, so it logs a callback line and its own line, while 101 logs
    // just its own: 2 + 1 = 3.
    EXPECT_EQ(log.size(), 3) << "200 routed, 101 no longer";
}

TEST_F(MotorSubclasesTest, RemovingAMessageThatIsNotThereIsReported)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));
    esperarInforme();

    // 1001 is QEvent::User + 1, and the report writes it in hexadecimal: 3 * 256 + 14 * 16 + 9 =
    // 1001, so &H3E9.
    motor.QuitarMensaje(&ventana, 1001, MotorSubclases::Despues);

    EXPECT_EQ(ultimoInforme(), QStringLiteral("Error in cPrueba.zDelMsg|Message &H3E9 not found "
                                              "in table."));
}

// Each lookup fails one step further on or for another reason: no table yet, a table without this
// object, a type whose table was never made, and a type number that does not exist. The order
// matters, since the second report needs the registration made in between.
TEST_F(MotorSubclasesTest, ThunkLookupsNameWhatIsMissing)
{
    QObject otro;
    esperarInforme();
    EXPECT_EQ(motor.ValorUsuario(&ventana), 0);
    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.zMap_VFunction|Thunk hasn't been initialized."));
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));

    esperarInforme();
    motor.ValorUsuario(&otro);
    EXPECT_EQ(ultimoInforme(), QStringLiteral("Error in cPrueba.zMap_VFunction|Thunk type for ID "
                                              "of %1 does not exist.")
                                   .arg(MotorSubclases::idVentana(&otro)));
    esperarInforme();
    motor.ValorUsuario(&ventana, MotorSubclases::Gancho);
    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.zMap_VFunction|Thunk hasn't been initialized."));
    esperarInforme();
    motor.ValorUsuario(&ventana, 5);
    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.zMap_Vfunction|Invalid thunk type passed."));
}

TEST_F(MotorSubclasesTest, AReleaseAskedWhileNestedWaitsForTheOutermostEvent)
{
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));
    motor.AgregarMensaje(&ventana, kUno, MotorSubclases::Ambos);
    motor.AgregarMensaje(&ventana, kDos, MotorSubclases::Ambos);
    // Handling 1 sends 2 to itself; the owner lets go of the object while 2 is nested.
    ventana.alManejar = [this](QEvent *e) {
        if (e->type() == kUno) {
            enviar(&ventana, kDos);
        }
    };
    dueno.alLlamar = [this](bool antes, QObject *, QEvent *e) {
        if (antes && e->type() == kDos) {
            // Asked while kUno and kDos are both in progress. The route must survive until both
            // have unwound, yet neither gets its after phase.
            motor.QuitarSubclase(&ventana);
        }
    };

    enviar(&ventana, kUno);
    // Read before the second send, to show that the release was completed when the outermost event
    // ended and did not wait for another one.
    const bool enrutadoDespues = motor.enrutado(&ventana);
    enviar(&ventana, kUno);

    EXPECT_THAT(log.mid(0, 4),
                ElementsAre("antes 1 valor 0", "propio 1", "antes 2 valor 0", "propio 2"))
        << "the nested event still reached the object, and nothing more was routed";
    EXPECT_EQ(log.size(), 6);
    EXPECT_THAT(log.mid(4), ElementsAre("propio 1", "propio 2"));
    EXPECT_FALSE(enrutadoDespues);
    EXPECT_FALSE(motor.registrado(MotorSubclases::idVentana(&ventana)));
}

TEST_F(MotorSubclasesTest, ADestroyedObjectLeavesItsEntryWhichLaterWalksSkip)
{
    auto *efimera = new Ventana(log);
    // Taken while the object lives, because the id is needed after the delete to ask for the entry
    // it left.
    const qint64 id = MotorSubclases::idVentana(efimera);
    ASSERT_TRUE(motor.ssc_Subclass(efimera, 0, 1));
    ASSERT_TRUE(motor.ssc_Subclass(&ventana, 0, 1));

    delete efimera;
    auto *nueva = new Ventana(log);
    // The allocator may give the new object the address just freed, so an id made from the address
    // alone could collide with the old entry and have this registration refused.
    const bool aceptada = motor.ssc_Subclass(nueva, 0, 1);
    motor.QuitarTodasLasSubclases();

    EXPECT_TRUE(motor.registrado(id)) << "the destroyed object's entry stays";
    EXPECT_TRUE(aceptada) << "a new object never takes a destroyed one's id";
    EXPECT_NE(MotorSubclases::idVentana(nueva), id);
    EXPECT_FALSE(motor.registrado(MotorSubclases::idVentana(&ventana)));
    EXPECT_FALSE(motor.enrutado(nueva));
    delete nueva;
}

TEST_F(MotorSubclasesTest, AnObjectDestroyedWhileItsEventIsHandledIsLetGoWhenTheEventEnds)
{
    auto *efimera = new Ventana(log);
    ASSERT_TRUE(motor.ssc_Subclass(efimera, 0, 1));
    motor.AgregarMensaje(efimera, kUno, MotorSubclases::Ambos);
    // The lambda is stored in the object it deletes. This works because event() runs a copy, which
    // outlives the member destroyed with the object.
    efimera->alManejar = [efimera](QEvent *) { delete efimera; };

    enviar(efimera, kUno);

    EXPECT_THAT(log, ElementsAre("antes 1 valor 0", "propio 1"))
        << "no after phase for a destroyed object";
    EXPECT_FALSE(motor.enrutado(efimera));
}

TEST_F(MotorSubclasesTest, CallbackEntriesReachTheOwnersMethodByOrdinal)
{
    // The first argument is the parameter count, the second the ordinal; here both are 2, for Suma
    // with its two integers.
    const MotorSubclases::LlamadaRegistrada *suma = motor.scb_SetCallbackAddr(2, 2);
    ASSERT_NE(suma, nullptr);

    EXPECT_EQ((*suma)({3, 4}), 7);
    EXPECT_EQ((*suma)({3}), 0) << "another count of arguments calls nothing";
    // Asking again for ordinal 2 with a count of 5 returns the same pointer, so the first
    // registration wins and the new count is not looked at.
    EXPECT_EQ(motor.scb_SetCallbackAddr(5, 2), suma) << "an ordinal keeps its entry";
    motor.LiberarLlamada(2);
    EXPECT_FALSE(motor.registrado(2, MotorSubclases::Llamada));
}

TEST_F(MotorSubclasesTest, CallbackEntriesRefuseANegativeCountAndAMissingMethod)
{
    esperarInforme();
    // Ordinal 2 exists, so the count alone causes this refusal.
    EXPECT_EQ(motor.scb_SetCallbackAddr(-1, 2), nullptr);
    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.scb_SetCallbackAddr|Invalid Parameter count."));
    esperarInforme();
    EXPECT_EQ(motor.scb_SetCallbackAddr(2, 9), nullptr);
    EXPECT_EQ(ultimoInforme(),
              QStringLiteral("Error in cPrueba.scb_SetCallbackAddr|Callback address not found.."))
        << "the report adds its own full stop";
}

TEST_F(MotorSubclasesTest, ACallbackEntryOfAGoneOwnerCallsNothing)
{
    QStringList otroLog;
    auto *otro = new DuenoMotor(otroLog);
    // The third argument names another owner than the engine's own, one that can be destroyed
    // while the engine and the entry live on.
    const MotorSubclases::LlamadaRegistrada *suma = motor.scb_SetCallbackAddr(2, 2, otro);
    ASSERT_NE(suma, nullptr);

    delete otro;

    // Suma would have returned 2, so the 0 shows that it was not run.
    EXPECT_EQ((*suma)({1, 1}), 0);
}

TEST_F(MotorSubclasesTest, ReportsGoToTheProgramsLogToo)
{
    // Static because qInstallMessageHandler takes a plain function pointer: the lambda cannot
    // capture, but it may use a static local. It is cleared first because its content would
    // outlast a repeated run.
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
            if (QByteArray(c.category) == "zafiro.spare.subclases") {
                avisos << m;
            }
        });
    esperarInforme();

    motor.ssc_Subclass(nullptr, 0, 1);
    // Put back before the check, so that whatever is logged from here on, also by later tests,
    // goes to the previous handler.
    qInstallMessageHandler(anterior);

    // The logged form differs from the box: class and method, a colon, and the text without its
    // closing full stop.
    EXPECT_THAT(avisos, ElementsAre("cPrueba.ssc_Subclass: Invalid window handle"));
}

} // namespace

#include "MotorSubclasesTest.moc"
