/*
 * Exercises the reservations screen through its fields, buttons and grids, and checks the outcome
 * in the RESERVAS table, the dialogs shown and the tickets sent to a fake printer. A test first
 * stores the reservations it needs, then calls abrir, and queues the answer or message it expects
 * before the action that raises it. The cases follow a reservation from refusal or entry through
 * its change, extra deposit and closing, then look at the calendar marks and the size of the tabs.
 * Queued replies and shown texts are shared through dialogos.
 */
#include "screens/staff/FrmReservas.h"

#include "staff/PruebaReservas.h"
#include "screens/staff/Almanaque.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/OleColor.h"
#include "controls/QuendaButton.h"
#include "controls/TextValidador.h"

#include "support/FakePrinters.h"
#include "support/ui/EstiloEstacion.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"

#include "platform/Printers.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// The screen on the working date Friday 2024-03-15, the printer "Caja" recording the tickets.
class FrmReservasTest : public PruebaReservas {
protected:
    void SetUp() override
    {
        PruebaReservas::SetUp();
        // The fake must be installed, and its printer named in the settings, before a ticket is
        // asked for; its folder hangs from the test's own one.
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    }
    void abrir()
    {
        // Built here and not in SetUp, so that a test can store reservations first and find them
        // in the grids on opening.
        form = std::make_unique<FrmReservas>();
        form->show();
    }
    template <typename T> T *hijo(const char *nombre) const
    {
        // Looks the widget up by type and object name; a miss is reported with the name that was
        // asked for.
        T *w = form->findChild<T *>(nombre);
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    void escribir(const char *nombre, const QString &texto) const
    {
        // setText sends no key events, so the key filter of a box is not tried here; the test of a
        // letter in TextPersonas sends real keys for that.
        hijo<QLineEdit>(nombre)->setText(texto);
    }
    void monto(const char *nombre, const QString &texto) const
    {
        hijo<TextValidador>(nombre)->Text(texto);
    }
    // Emits the button's signal directly: no mouse event is involved, so whether the button is
    // enabled has to be checked apart.
    void pulsar(const char *nombre) const { emit hijo<BtnGeneral>(nombre)->Click(); }
    // A new reservation typed on the first tab.
    void nueva(const QString &nombre, const QString &personas, const QString &mesa,
               const QDate &dia) const
    {
        escribir("TextNombreCliente", nombre);
        escribir("TextTelefono", "3001234567");
        hijo<QDateEdit>("dtpFecha")->setDate(dia);
        hijo<QTimeEdit>("dtpHora")->setTime(QTime(20, 0));
        escribir("TextPersonas", personas);
        escribir("TextMesa", mesa);
        escribir("TextDetalles", "CUMPLEAÑOS");
    }
    // The 20th pressed on the calendar of the "Consulta" tab (March 2024: button 24).
    void dtpAlmanaqueElegirVeinte() const { hijo<Almanaque>("dtpAlmanaque")->dateLabel_Click(24); }
    // Empty when no dialog has been shown; otherwise the text of the latest one, be it a question
    // or a message.
    QString ultimo() const
    {
        return dialogos->shown().isEmpty() ? QString() : dialogos->shown().last().text;
    }

    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<FrmReservas> form;
};

// A new reservation refused by its checks: the message, its kind and where the focus goes.
struct CasoRechazo {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *nombre;
    const char *cliente;
    const char *personas;
    const char *mesa;
    QDate dia;
    Kind tipo;
    const char *mensaje;
    // Object name of the widget that should hold the focus; an empty string skips that check.
    const char *foco;
};

// Joins the screen fixture with a parameter, so one test body runs once for each refusal in the
// table below.
class RechazoReservaTest : public FrmReservasTest,
                           public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoReservaTest, UnDatoQueFaltaSeDiceYNadaSeGuarda)
{
    const CasoRechazo c = GetParam();
    abrir();
    nueva(c.cliente, c.personas, c.mesa, c.dia);
    // Queued before the press, because the dialog comes up while Click is being handled.
    dialogos->expectMessage(c.tipo);

    pulsar("BtnRegistrar");

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().text, c.mensaje);
    EXPECT_EQ(dialogos->shown().first().title, "Datos de Registro");
    if (*c.foco) {
        EXPECT_EQ(form->focusWidget(), form->findChild<QWidget *>(c.foco));
    }
    // The refusal must come before the insert, so the table is still empty.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVAS"), 0);
}

// Each case spoils one field of an otherwise accepted entry. Persons must be a whole number in
// range: 4a, 4,5 and 32768 are turned down, the last being one more than a signed 16-bit integer
// holds. A client of one blank counts as missing, and the 14th is the day before the working date,
// the one case shown as an error.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoReservaTest,
    ::testing::Values(CasoRechazo{"SinCliente",
                                  " ",
                                  "4",
                                  "7",
                                  {2024, 3, 20},
                                  Kind::Information,
                                  "Debe seleccionar un cliente para la reserva",
                                  ""},
                      CasoRechazo{"PersonasConLetras",
                                  "LUISA",
                                  "4a",
                                  "7",
                                  {2024, 3, 20},
                                  Kind::Information,
                                  "Falta el Numero de Personas",
                                  "TextPersonas"},
                      CasoRechazo{"PersonasDeMas",
                                  "LUISA",
                                  "32768",
                                  "7",
                                  {2024, 3, 20},
                                  Kind::Information,
                                  "Falta el Numero de Personas",
                                  "TextPersonas"},
                      CasoRechazo{"PersonasConComa",
                                  "LUISA",
                                  "4,5",
                                  "7",
                                  {2024, 3, 20},
                                  Kind::Information,
                                  "Falta el Numero de Personas",
                                  "TextPersonas"},
                      CasoRechazo{"SinMesa",
                                  "LUISA",
                                  "4",
                                  "",
                                  {2024, 3, 20},
                                  Kind::Information,
                                  "Falta el Numero de la mesa",
                                  "TextMesa"},
                      CasoRechazo{"DiaPasado",
                                  "LUISA",
                                  "4",
                                  "7",
                                  {2024, 3, 14},
                                  Kind::Error,
                                  "Fecha de la reserva no puede ser menor a la fecha del sistema",
                                  "dtpFecha"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmReservasTest, UnaReservaNuevaSeRegistraConSuAbonoYSuTiquete)
{
    abrir();
    EXPECT_EQ(form->windowTitle(), "Registro de Reservas");
    // The name goes in with blanks around it and must be stored trimmed.
    nueva("  LUISA GOMEZ ", "4", "7", QDate(2024, 3, 20));
    // Two means of payment: 20000 in cash and 30000 by card give a deposit of 50000, and its kind
    // becomes Mixto.
    monto("txtAbonoEfectivo", "20000");
    monto("txtAbonoTarjeta", "30000");
    dialogos->answerQuestion(true);

    pulsar("BtnRegistrar");

    EXPECT_EQ(ultimo(), "Desea Imprimir el Tiquete de Reserva");
    EXPECT_EQ(filas("SELECT IdCodigo, Nombre, \"fecha reserva\", Hora, Personas, Mesa, Abono, "
                    "Especie FROM RESERVAS"),
              QStringList({"1|LUISA GOMEZ|2024-03-20|20:00:00|4|7|50000|Mixto"}));
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    EXPECT_TRUE(impresoras->documents("Caja").first().startsWith("Reserva Dia 20/03/2024\n"));
    EXPECT_EQ(hijo<TextValidador>("txtAbonoConsignacion")->Text(), "")
        << "the fields are empty again";
    // Row 0 is the heading, so two rows mean one reservation. It is listed although it is for the
    // 20th and the working date is the 15th: the reserved day need not be today.
    auto *hoy = hijo<FlexGridReport>("fgrReservasHoy");
    ASSERT_EQ(hoy->rows(), 2);
    EXPECT_EQ(hoy->TextMatrix(1, "Cliente"), "LUISA GOMEZ");
    EXPECT_EQ(hoy->TextMatrix(1, "Fecha"), "20/03/2024");
    // Saving leaves no reservation loaded, which is why the print button below adds no second
    // ticket.
    EXPECT_EQ(form->IdReservaActual(), 0);

    pulsar("cmdImprimir");
    EXPECT_EQ(impresoras->documents("Caja").size(), 1) << "nothing loaded, nothing printed";
}

TEST_F(FrmReservasTest, SinAbonoLasCajasVaciasValenCeroYNoHayTiquete)
{
    abrir();
    // The reserved day equals the working date, the earliest one accepted: the 14th is refused in
    // the cases above.
    nueva("LUISA", "2", "3", QDate(2024, 3, 15));
    // The deposit boxes are left untouched: they are stored as 0 with the kind Ninguno, and a No
    // to the question prints nothing.
    dialogos->answerQuestion(false);

    pulsar("BtnRegistrar");

    EXPECT_EQ(filas("SELECT Abono, Especie FROM RESERVAS"), QStringList({"0|Ninguno"}));
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty());
}

TEST_F(FrmReservasTest, UnTiqueteQueNoSaleSeDice)
{
    abrir();
    nueva("LUISA", "2", "3", QDate(2024, 3, 16));
    // The printer fails once the reservation is stored: Yes to the ticket leads to an error naming
    // reservation 1, and the row is not undone.
    impresoras->setOffline("Caja");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);

    pulsar("BtnRegistrar");

    EXPECT_TRUE(ultimo().startsWith("El tiquete de la reserva 1 no se imprimió: "))
        << ultimo().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVAS"), 1) << "the reservation stands";
}

TEST_F(FrmReservasTest, CambiarDesdeHoyReemplazaElAbonoDelDia)
{
    // registrar returns the new id. Its first amount is the cash deposit and the second, where
    // given, the card one.
    ASSERT_EQ(registrar(20000), 1);
    abrir();

    form->fgrReservasHoy_Click(1);

    EXPECT_TRUE(form->Editando());
    EXPECT_EQ(hijo<QLineEdit>("TextNombreCliente")->text(), "LUISA GOMEZ") << "no trailing blank";
    EXPECT_EQ(hijo<TextValidador>("txtAbonoEfectivo")->Text(), "20.000");
    EXPECT_EQ(hijo<QPushButton>("chkEstado")->text(), "Pendiente");
    // On an edit the amounts replace the old ones: the 20000 in cash goes to 0 and 30000 goes on
    // the card, so the deposit ends at 30000, not 50000.
    monto("txtAbonoEfectivo", "0");
    monto("txtAbonoTarjeta", "30000");
    pulsar("BtnRegistrar");

    const clsReserva r = DAO_Reservas().getReserva(1);
    EXPECT_EQ(r.Abono(), pesos(30000));
    EXPECT_EQ(r.especie(), "Tarjeta");
    // The time was not touched, so saving the edit must leave it as it was.
    EXPECT_EQ(r.Hora(), "20:00:00");
    EXPECT_FALSE(form->Editando());
}

TEST_F(FrmReservasTest, ElBotonDeEstadoNoCumpleUnaReservaConAbono)
{
    // Reservation 1 has a deposit and reservation 2 has none; that difference decides whether the
    // state button may fulfil them.
    ASSERT_EQ(registrar(0, 30000), 1);
    ASSERT_EQ(registrar(0), 2);
    abrir();

    form->fgrReservasHoy_Click(1);
    dialogos->expectMessage(Kind::Information);
    form->chkEstado_Click();

    EXPECT_EQ(ultimo(),
              "No puede cumplir una reserva con abono hasta que el cliente la haga efectiva");
    EXPECT_EQ(dialogos->shown().last().title, "Cumplimieno de Reservas");
    EXPECT_EQ(DAO_Reservas().getReserva(1).estado(), "Pendiente");

    // Without a deposit the button asks first; a Yes stores Cumplida and disables both the button
    // and the save.
    form->fgrReservasHoy_Click(2);
    dialogos->answerQuestion(true);
    form->chkEstado_Click();

    EXPECT_EQ(dialogos->shown().last().title, "Anulacion de Reserva");
    EXPECT_EQ(DAO_Reservas().getReserva(2).estado(), "Cumplida");
    EXPECT_EQ(hijo<QPushButton>("chkEstado")->text(), "Cumplida");
    EXPECT_FALSE(hijo<QPushButton>("chkEstado")->isEnabled());
    EXPECT_FALSE(hijo<BtnGeneral>("BtnRegistrar")->isEnabled())
        << "a fulfilled reservation is not changed";
}

TEST_F(FrmReservasTest, LaConsultaSumaUnAbonoYNoTocaUnaCumplida)
{
    ASSERT_EQ(registrar(0, 30000), 1);
    ASSERT_EQ(registrar(0), 2);
    // Fulfilled before the window opens, so the consultation tab meets one pending and one
    // fulfilled reservation on the same day.
    ASSERT_TRUE(DAO_Reservas().Cumplir(2, 0));
    abrir();
    hijo<QTabWidget>("tabReservas")->setCurrentIndex(1);
    // Picking the 20th fills the grid with that day: the heading and two reservations.
    dtpAlmanaqueElegirVeinte();
    auto *dia = hijo<FlexGridReport>("fgrConsultaReservas");
    ASSERT_EQ(dia->rows(), 3);
    EXPECT_EQ(hijo<QLabel>("LabelFechaConsulta_0")->text(), "Fecha Consulta 20/03/2024");

    form->fgrConsultaReservas_Click(1);

    EXPECT_EQ(hijo<QLabel>("lblAbonoTarjeta")->text(), "30.000");
    EXPECT_EQ(hijo<QLabel>("lblAbonoEfectivo")->text(), "0");
    EXPECT_EQ(hijo<TextValidador>("txtAbonoEfectivoConsulta")->Text(), "0");
    // Here the amount is added to the deposit, unlike in the edit on the first tab: the box starts
    // at 0, and 10000 in cash on top of 30000 by card gives 40000, now Mixto.
    monto("txtAbonoEfectivoConsulta", "10000");
    pulsar("cmdModificar");

    const clsReserva r = DAO_Reservas().getReserva(1);
    EXPECT_EQ(r.Abono(), pesos(40000));
    EXPECT_EQ(r.AbonoEfectivo(), pesos(10000));
    EXPECT_EQ(r.especie(), "Mixto");

    form->fgrConsultaReservas_Click(2);
    EXPECT_FALSE(hijo<BtnGeneral>("cmdModificar")->isEnabled());
    EXPECT_FALSE(hijo<QWidget>("frmConsultaReserva")->isEnabled());
}

TEST_F(FrmReservasTest, SoloLaColumnaCerrarCierraUnaPendienteSinAbono)
{
    ASSERT_EQ(registrar(20000), 1);
    ASSERT_EQ(registrar(0), 2);
    // Moves both to five days before the working date so that they show as pending. The table is
    // changed directly, because the screen refuses a past day.
    ConexionBD().comando("UPDATE RESERVAS SET Fecha = '2024-03-10'");
    abrir();
    auto *lista = hijo<FlexGridReport>("fgrListaPendientes");
    ASSERT_EQ(lista->rows(), 3);
    EXPECT_EQ(lista->TextMatrix(1, "Cerrar"), "Clic para cerrar");

    // A click on another column of the row must bring up no dialog.
    form->fgrListaPendientes_Click(1, "Fecha");
    EXPECT_TRUE(dialogos->shown().isEmpty());

    // The order of the two rows is not assumed: the ID column tells where reservation 1 is, and 3
    // - conAbono gives the other row, 2 for 1 and 1 for 2.
    const int conAbono = lista->TextMatrix(1, "ID") == "1" ? 1 : 2;
    dialogos->expectMessage(Kind::Error);
    form->fgrListaPendientes_Click(conAbono, "Cerrar");
    EXPECT_EQ(ultimo(), "No se puede cerrar una reserva con abono, debe cambiarle la fecha");

    dialogos->answerQuestion(true);
    form->fgrListaPendientes_Click(3 - conAbono, "Cerrar");
    EXPECT_EQ(ultimo(), "Esta seguro que quiere cerrar esta reserva");
    EXPECT_EQ(DAO_Reservas().getReserva(2).estado(), "Cumplida");
    EXPECT_EQ(lista->rows(), 2);
}

TEST_F(FrmReservasTest, UnaLetraEnPersonasSeRechazaConUnPitido)
{
    abrir();
    auto *personas = hijo<QLineEdit>("TextPersonas");
    personas->setText("4");
    dialogos->expectMessage(Kind::Plain);

    // A real key event goes through the box's filter: the letter is refused with a message and the
    // text stays 4, while the digit 5 is added to make 45.
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(personas, &letra);

    EXPECT_EQ(ultimo(), "Numeros. Por Favor Escriba Numeros");
    EXPECT_EQ(personas->text(), "4");
    QKeyEvent cifra(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(personas, &cifra);
    EXPECT_EQ(personas->text(), "45");
    // Enter ends the field and passes the focus to the cash deposit; the focus sits on its inner
    // text box, not on the TextValidador itself.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(personas, &enter);
    EXPECT_EQ(form->focusWidget(), hijo<TextValidador>("txtAbonoEfectivo")->cajaTexto());
}

TEST_F(FrmReservasTest, NuevoEscondeElAlmanaqueHastaQueSeAbraOtraVez)
{
    abrir();
    pulsar("cmdNuevo");

    EXPECT_FALSE(hijo<Almanaque>("dtpAlmanaque")->isVisibleTo(form.get()));
    EXPECT_FALSE(hijo<QPushButton>("chkEstado")->isVisibleTo(form.get()));
    EXPECT_EQ(form->focusWidget(), hijo<QLineEdit>("TextNombreCliente"));
    // The weekday of the working date, with the trailing blank that the label carries.
    EXPECT_EQ(hijo<QLabel>("Label7")->text(), "Viernes ");
}

TEST_F(FrmReservasTest, UnPasoDeMesMarcaLosDiasReservados)
{
    ASSERT_EQ(registrar(0), 1);
    // A second reservation in the following month, so that both months have a day to mark.
    ASSERT_EQ(DAO_Reservas().RegistrarReserva(luisa(), QDate(2024, 4, 9), "12:00", 2, "1", "", {},
                                              {}, {}),
              2);
    abrir();
    hijo<QTabWidget>("tabReservas")->setCurrentIndex(1);
    auto *almanaque = hijo<Almanaque>("dtpAlmanaque");
    // Buttons count from 1 with weeks starting on Monday: 1 March 2024 is a Friday, button 5, so
    // the 20th is 5 + 19 = 24. April starts on a Monday, so there day and button agree.
    EXPECT_EQ(almanaque->dateLabel(24)->BackColor(), OleColor::rgb(128, 255, 128))
        << "20 March 2024 is button 24";

    almanaque->MonthUp_Click();

    EXPECT_EQ(almanaque->Value(), QDate(2024, 4, 1));
    EXPECT_EQ(almanaque->dateLabel(9)->BackColor(), OleColor::rgb(128, 255, 128))
        << "9 April 2024 is button 9";
    // Button 24 now stands for 24 April, which has no reservation, so the green it had in March
    // must be gone.
    EXPECT_EQ(almanaque->dateLabel(24)->BackColor(), OleColor::rgb(255, 255, 255));
}

// Each tab as the cashier sees it beside the order screen, with reservations of the day, of the
// 20th and one left pending: it fits a screen of 1024 x 768 and a finger hits every target.
TEST_F(FrmReservasTest, CadaPestanaCabeEnLaPantallaYSeTocaConElDedo)
{
    const EstiloEstacion aspecto;
    ASSERT_EQ(registrar(20000), 1);
    ASSERT_EQ(registrar(0, 30000), 2);
    ASSERT_EQ(registrar(0), 3);
    // Reservation 3 is dated back after it is stored, to give the third tab something to list.
    ConexionBD().comando("UPDATE RESERVAS SET Fecha = '2024-03-10' WHERE IdCodigo = 3");
    abrir();
    // Loads a reservation, so the first tab is measured with its fields filled.
    form->fgrReservasHoy_Click(1);
    const QStringList nombres{"registro", "consulta", "sin cumplir"};

    for (int i = 0; i < nombres.size(); ++i) {
        hijo<QTabWidget>("tabReservas")->setCurrentIndex(i);
        // This tab needs a day and then a row chosen, so that its detail is filled when it is
        // measured.
        if (i == 1) {
            dtpAlmanaqueElegirVeinte();
            form->fgrConsultaReservas_Click(1);
        }

        captura::pantalla(QStringLiteral("reservas ") + nombres.at(i));
        EXPECT_THAT(medida::faltas(form.get()), ::testing::IsEmpty())
            << nombres.at(i).toStdString();
    }
}

} // namespace
