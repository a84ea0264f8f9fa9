/*
 * Drives the remission screen through both of its modes, remissions sent and receipts taken in,
 * and checks the outcome in its widgets, in the database tables and in the printed documents. The
 * fixture loads settings, counters, a counterparty and supplies, then opens the form. Its helpers
 * choose the counterparty and type lines as a user would. Messages go to a scripted presenter and
 * modal dialogs are answered by timers, so both must be prepared before the click that causes
 * them.
 */
#include "screens/purchases/frmRemision.h"

#include "PruebaCompras.h"

#include "screens/parties/DialogClienteFactura.h"

#include "controls/ControlPanelXP.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "support/FakePrinters.h"
#include "support/TextoLegible.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The remission screen driven by the names of its controls: the working day 2024-03-15, the
// remission counter at 41 and the receipt counter at 9, the counterparty CADENA (900123456) with
// its branch 0500101, the supplies A (2000 a kilo) and B (1500 a unit), the roll printer "Caja".
class frmRemisionTest : public PruebaCompras {
protected:
    // The base fixture comes first because the settings and the connection are used right after
    // it. The form is built last: its header label already shows the identification 800.1 when it
    // opens, so settings written later would be missed.
    void SetUp() override
    {
        PruebaCompras::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNumeroIdentificacion = QStringLiteral("800.1");
        cfg().cfgClaveInstalacion = QStringLiteral("K77");
        cfg().cfgImprimirRemisionEn = QStringLiteral("Facturacion");
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        // Caja is the only printer on offer, while remissions are configured for Facturacion; the
        // save test still expects its document at Caja.
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        // The counters hold the last number used, so the next remission is 41 + 1 = 42 and the
        // next receipt is 9 + 1 = 10.
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = '41' WHERE Nombre = 'Numero de "
                             "Remision'");
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = '9' WHERE Nombre = 'Numero de "
                             "Recibo Productos y/o Insumos'");
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, SyA) VALUES "
                             "(57, '900123456', 'CADENA', TRUE)");
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        // 05001 is the beginning of the branch code 0500101, and the agency label is expected to
        // show this municipality and department for that branch.
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, "
                             "Direccion, Telefono) VALUES (57, '900123456', '0500101', "
                             "'CENTRO', 'CRA 1', '555')");
        // These costs matter: agregarLinea hands over no cost with the chosen supply, so the 2000
        // and 1500 expected in the tests come from here.
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Costo, Padre) VALUES "
                             "('20010001', 'A', 'Kilo', 2000, '20010001'), ('20010002', 'B', "
                             "'Unidad', 1500, '20010002')");
        form = std::make_unique<frmRemision>();
        form->show();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so it does not outlive what that
        // fixture set up.
        form.reset();
        PruebaCompras::TearDown();
    }

    QTableWidget *tabla() const { return control<QTableWidget>(form.get(), "TablaRemisiones"); }
    // Gives the inner line edit of the validating control, because keys and text have to reach the
    // edit itself. The screen uses this one editor for quantities and for costs.
    QLineEdit *cantidad() const
    {
        return control<TextValidador>(form.get(), "TextCantidad")->cajaTexto();
    }
    // Qt reports a widget as not visible when any of its parents is hidden, so this depends on the
    // form having been shown in SetUp.
    bool visible(const QString &nombre) const
    {
        return control<QWidget>(form.get(), nombre)->isVisible();
    }
    // Rows count from 1 here but from 0 in the table's own signals, while columns agree:
    // cellClicked(0, 4) edits what celda(1, 4) reads.
    QString celda(int fila, int columna) const { return modTabla::Texto(tabla(), fila, columna); }

    // The counterparty chooser opens modally: the choice is made on it once it shows.
    void elegirTercero(bool aceptar = true)
    {
        bool abierto = false;
        // The timer has to be set before the click. The click does not return until the modal
        // dialog closes, and the timer fires inside the dialog's event loop. That is also why
        // capturing the local flag by reference works: it is still alive when the callback runs.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<DialogClienteFactura *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            abierto = true;
            if (!aceptar) {
                pulsar(d, "CancelButton");
                return;
            }
            QStringList fila{"57", "900123456", "CADENA"};
            // The signals are emitted directly in place of a search and a mouse click. The
            // counterparty is chosen first and then row 0 of the branch list, which is CENTRO.
            emit d->findChild<TextSearch *>("TextDocumento")->SelectOption(fila);
            emit d->findChild<QTableWidget *>("ListaSucursales")->cellClicked(0, 1);
            pulsar(d, "OKButton");
        });
        pulsar(form.get(), "BtnCliente");
        EXPECT_TRUE(abierto);
    }
    // A supply chosen on the last row, its quantity typed with Enter, and Enter on its cost.
    void agregarLinea(const QString &codigo, const QString &nombre, const QString &medida,
                      const QString &cnt)
    {
        const int fila = tabla()->rowCount();
        // New lines go on the last row, which is the empty one; the signal wants a zero-based row,
        // hence the subtraction. Column 1 is the name cell.
        emit tabla()->cellClicked(fila - 1, 1);
        ASSERT_TRUE(visible("TextNombre")) << "the search box lies over the name cell";
        QStringList elegido{codigo, nombre, "False", medida, "", "2"};
        // Choosing a supply moves the editing on to the quantity, which the next assertion
        // confirms before anything is typed.
        emit control<TextSearch>(form.get(), "TextNombre")->SelectOption(elegido);
        ASSERT_TRUE(visible("TextCantidad"));
        teclear(cantidad(), cnt, true);
        // After the first Enter the same edit serves the cost, so this second Enter accepts the
        // calculated cost and opens the next line.
        enter(cantidad());
    }

    // Shared with platform::Printers and kept here so that the tests can read back what was
    // printed.
    std::shared_ptr<FakePrinters> impresoras;
    // Held by pointer so that it can be created after the data is ready and destroyed before the
    // base fixture ends.
    std::unique_ptr<frmRemision> form;
};

TEST_F(frmRemisionTest, UnaRemisionTecleadaSeGuardaSeImprimeYLaPantallaQuedaNueva)
{
    EXPECT_EQ(control<QLabel>(form.get(), "Label")->text(), "Donde Pepe\n800.1");
    control<QRadioButton>(form.get(), "Option1_0")->click();
    EXPECT_EQ(control<QRadioButton>(form.get(), "Option1_0")->text(), "Remision Nº 0042");
    EXPECT_EQ(control<QLabel>(form.get(), "Label")->text(),
              "Donde Pepe\n800.1\nRemision de Insumos y/o Productos ");
    // The number box stays hidden because a remission is numbered from the counter; only a receipt
    // asks for the sender's number.
    EXPECT_FALSE(visible("TextNRemision"));
    elegirTercero();
    EXPECT_EQ(control<QLabel>(form.get(), "LabelCliente")->text(), "CADENA\n900123456");
    EXPECT_EQ(control<QLabel>(form.get(), "LblAgencia")->text(),
              "Agencia\nCENTRO\nMEDELLIN  ANTIOQUIA\n0500101");

    agregarLinea("20010001", "A", "Kilo", "3");
    // Column 4 holds the line total, 3 x 2000 = 6000, and column 6 the unit cost of 2000, which
    // the user does not see.
    EXPECT_EQ(celda(1, 4), "6000") << "the base cost times the quantity";
    EXPECT_EQ(celda(1, 6), "2000");
    EXPECT_EQ(tabla()->rowCount(), 2) << "Enter on the cost opens the next line";
    agregarLinea("20010002", "B", "", "2");
    EXPECT_EQ(celda(2, 3), "Unidad") << "an empty unit reads Unidad";
    EXPECT_TRUE(tabla()->isColumnHidden(6));
    // The answer is queued before the click because the question is asked while the click is still
    // being handled.
    dialogos->answerQuestion(true);

    pulsar(form.get(), "BtnRegistrar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro correccto. Desea imprimir la remision"));
    // Both typed lines carry number 42 in NumeroRR and in Control.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision' AND NumeroRR = "
                     "'42' AND Control = '42' AND SyA = '0500101' AND IdTercero = '900123456'"),
              2);
    // Goods sent are stored with a negative quantity, and Costo keeps the unit cost, not the line
    // total of 6000.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Cantidad = -3 AND Costo = 2000"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Cantidad = -2 AND Costo = 1500"), 1);
    // One debt covers the whole document: 3 x 2000 + 2 x 1500 = 9000.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Valor = 9000 AND IdFactura = '42' AND "
                     "NombreProducto = 'Cuenta Por Cobrar'"),
              1)
        << "the receiver owes the goods sent";
    // The destination is the installation key K77 followed by the branch code 0500101.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND "
                     "Destino = 'K770500101'"),
              2);
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    EXPECT_FALSE(visible("marcoGrilla")) << "reset";
    EXPECT_TRUE(control<QLabel>(form.get(), "LabelCliente")->text().isEmpty());
    EXPECT_FALSE(control<QRadioButton>(form.get(), "Option1_0")->isChecked());

    // Printing again works although the screen has been cleared, so it cannot depend on the
    // visible fields. The copy must equal the first document.
    pulsar(form.get(), "BtnImprimir");
    ASSERT_EQ(impresoras->documents("Caja").size(), 2) << "the last saved document again";
    EXPECT_EQ(impresoras->documents("Caja").at(1), impresoras->documents("Caja").at(0));

    control<QRadioButton>(form.get(), "Option1_0")->click();
    dialogos->expectMessage(Kind::Information);
    // Registering without a counterparty opens the chooser after the message; unless something
    // closes it, the click below would not return.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    pulsar(form.get(), "BtnRegistrar");
    // The presenter keeps every text since the test began, including the print question, so only
    // the last one is compared.
    EXPECT_EQ(dialogos->texts().last(), "Debe seleccionar un tercero")
        << "the reset forgot the counterparty";
}

// On a fresh form there is no saved document to print, so the button starts disabled.
TEST_F(frmRemisionTest, ImprimirNoHaceNadaAntesDeGuardar)
{
    EXPECT_FALSE(control<QWidget>(form.get(), "BtnImprimir")->isEnabled());
}

// An empty number and a number of blanks are refused by two different checks, with different texts
// and kinds of message. The first refusal comes while no counterparty is chosen, which shows that
// the number is checked before the counterparty.
TEST_F(frmRemisionTest, UnReciboSinNumeroOConBlancosSeRechazaSinEscribir)
{
    control<QRadioButton>(form.get(), "Option1_1")->click();
    EXPECT_EQ(control<QRadioButton>(form.get(), "Option1_1")->text(), "Recibo Nº 0010");
    EXPECT_TRUE(visible("TextNRemision"));
    const int antes = contar("SELECT COUNT(*) FROM movinvhoy");
    dialogos->expectMessage(Kind::Plain);

    pulsar(form.get(), "BtnRegistrar");

    elegirTercero();
    // Three blanks get past the check for a missing number and are stopped by the one for an
    // inconsistent number.
    control<TextValidador>(form.get(), "TextNRemision")->cajaTexto()->setText("   ");
    dialogos->expectMessage(Kind::Information);
    pulsar(form.get(), "BtnRegistrar");

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Falta el Numero de la Remision ",
                            "El dato en el numero de remision es inconsistente"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), antes);
}

TEST_F(frmRemisionTest, SinTerceroSeDiceYSeAbreElSelector)
{
    control<QRadioButton>(form.get(), "Option1_0")->click();
    dialogos->expectMessage(Kind::Information);
    bool abierto = false;
    // The chooser opens as a consequence of the message, without a click on its button. Cancelling
    // it must leave the counterparty label empty.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<DialogClienteFactura *>(QApplication::activeModalWidget());
        abierto = d != nullptr;
        if (d) {
            pulsar(d, "CancelButton");
        }
    });

    pulsar(form.get(), "BtnRegistrar");

    EXPECT_TRUE(abierto);
    EXPECT_THAT(dialogos->texts(), ElementsAre("Debe seleccionar un tercero"));
    EXPECT_TRUE(control<QLabel>(form.get(), "LabelCliente")->text().isEmpty());
}

TEST_F(frmRemisionTest, LasCeldasSeEditanYUnaLineaSeBorra)
{
    control<QRadioButton>(form.get(), "Option1_0")->click();
    agregarLinea("20010001", "A", "Kilo", "3");

    emit tabla()->cellClicked(0, 2);
    ASSERT_TRUE(visible("TextCantidad"));
    // The line is recalculated as the text changes, with no Enter needed: a quantity of 0 gives a
    // total of 0 x 2000 = 0.
    cantidad()->setText("abc");
    EXPECT_EQ(celda(1, 2), "0") << "a text that is no number reads 0";
    EXPECT_EQ(celda(1, 4), "0");
    enter(cantidad());
    EXPECT_TRUE(visible("TextCantidad")) << "Enter leaves the editor where it is";
    cantidad()->setText("4");
    // Column 4 moves the editor to the total. The typed 7000 replaces the calculated 4 x 2000 =
    // 8000 and leaves the quantity at 4.
    emit tabla()->cellClicked(0, 4);
    cantidad()->setText("7000");
    EXPECT_EQ(celda(1, 4), "7000") << "a typed cost is the line's total";
    EXPECT_EQ(celda(1, 2), "4");

    // The table holds the typed line and the empty row after it. Even with a second click on the
    // same place, one empty row must remain to type on.
    emit tabla()->cellClicked(0, 5);
    emit tabla()->cellClicked(0, 5);
    EXPECT_EQ(tabla()->rowCount(), 1) << "deleting the only line leaves one empty row";
    EXPECT_TRUE(celda(1, 0).isEmpty());
}

// Follows a receipt already present as movinvhoy rows under the sender's number: loading it by
// that number, confirming one line, leaving the other unconfirmed and saving.
TEST_F(frmRemisionTest, UnReciboAnunciadoSeConfirmaYLoRechazadoVuelve)
{
    const QString anuncio = "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, "
                            "Cantidad, Unidad, IdTercero, SyA, NumeroRR, Costo) VALUES (?, ?, "
                            "'Recibo', '08:00:00', '2024-03-15', ?, 'Kilo', '900123456', "
                            "'0500101', '7788', 1000)";
    ConexionBD().comando(anuncio, {"20010001", "X", 5});
    ConexionBD().comando(anuncio, {"20010002", "Y", 2});
    control<QRadioButton>(form.get(), "Option1_1")->click();

    // Enter in the number box looks the number up; both rows come from the same counterparty and
    // branch, so there is no sender to choose.
    teclear(control<TextValidador>(form.get(), "TextNRemision")->cajaTexto(), "7788", true);

    ASSERT_TRUE(visible("marcoGrilla"));
    EXPECT_FALSE(visible("FrameEnviaTerceros")) << "one sender loads at once";
    EXPECT_EQ(control<QLabel>(form.get(), "LabelCliente")->text(), "CADENA\n900123456");
    ASSERT_EQ(tabla()->rowCount(), 2);
    // For an announced receipt the column headed Costo shows the state of each line, which starts
    // as not confirmed.
    EXPECT_EQ(modTabla::TextoEncabezado(4, tabla()), "Costo");
    EXPECT_EQ(celda(1, 4), "No Confirmado");
    emit tabla()->cellClicked(0, 1);
    EXPECT_EQ(celda(1, 4), "Confirmado");
    // The background repeats the state: the palette's button colour for a confirmed line, white
    // for one that is not.
    EXPECT_EQ(tabla()->item(0, 0)->background().color(),
              QApplication::palette().color(QPalette::Button));
    emit tabla()->cellClicked(1, 1);
    emit tabla()->cellClicked(1, 1);
    EXPECT_EQ(celda(2, 4), "No Confirmado") << "two clicks restore the state";
    EXPECT_EQ(tabla()->item(1, 0)->background().color(), QColor(Qt::white));
    dialogos->answerQuestion(true);

    pulsar(form.get(), "BtnRegistrar");

    // The line left unconfirmed goes back as a remission: 2 received becomes -2, at cost 0, under
    // the sender's 7788 and with this receipt's own number, 9 + 1 = 10, in Control.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision' AND Nombre = "
                     "'Y' AND Cantidad = -2 AND Costo = 0 AND NumeroRR = '7788' AND Control = "
                     "'10'"),
              1);
    // Both original rows end up marked as confirmed, including the one sent back, and they share
    // Control 10 with the return.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND Confirmado = "
                     "TRUE AND Control = '10'"),
              2);
    // Unlike a typed remission, this creates no debt and prints nothing, even with a positive
    // answer queued.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty());
}

// Senders are told apart by counterparty and branch: X and Y share both and make one entry, Z
// makes the other. Three rows therefore give two choices.
TEST_F(frmRemisionTest, VariosRemitentesSeEligenEnElPanel)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(58, '800200', 'BETA')");
    const QString anuncio = "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, "
                            "Cantidad, Unidad, IdTercero, SyA, NumeroRR, Costo) VALUES "
                            "('20010001', ?, 'Recibo', '08:00:00', '2024-03-15', 1, 'Kilo', ?, "
                            "?, '7788', 10)";
    ConexionBD().comando(anuncio, {"X", "900123456", "0500101"});
    ConexionBD().comando(anuncio, {"Y", "900123456", "0500101"});
    ConexionBD().comando(anuncio, {"Z", "800200", "0"});
    control<QRadioButton>(form.get(), "Option1_1")->click();

    teclear(control<TextValidador>(form.get(), "TextNRemision")->cajaTexto(), "7788", true);

    ASSERT_TRUE(visible("FrameEnviaTerceros"));
    auto *combo = control<QComboBox>(form.get(), "ComboRecibos");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "CENTRO - CADENA");
    // Z has branch 0, so its entry is the counterparty's name alone, without a branch in front.
    EXPECT_EQ(combo->itemText(1), "BETA");
    EXPECT_EQ(combo->placeholderText(), "Seleccione un remitente");
    // The combo still shows its placeholder, so no entry is current, and accepting must keep the
    // panel open.
    pulsar(form.get(), "BtnAceptar");
    EXPECT_TRUE(visible("FrameEnviaTerceros")) << "nothing chosen, nothing happens";
    combo->setCurrentIndex(1);
    pulsar(form.get(), "BtnAceptar");
    EXPECT_FALSE(visible("FrameEnviaTerceros"));
    // Only the line of the chosen sender is loaded, although X and Y carry the same number 7788.
    ASSERT_EQ(tabla()->rowCount(), 1);
    EXPECT_EQ(celda(1, 1), "Z");
    EXPECT_EQ(control<QLabel>(form.get(), "LabelCliente")->text(), "BETA\n800200");
}

TEST_F(frmRemisionTest, UnNumeroQueNadieAnunciaSeTecleaComoRecibo)
{
    control<QRadioButton>(form.get(), "Option1_1")->click();

    teclear(control<TextValidador>(form.get(), "TextNRemision")->cajaTexto(), "F-1", true);

    EXPECT_TRUE(visible("marcoGrilla"));
    // Seven columns are those of the grid for typed lines, including the hidden unit cost in
    // column 6, so the user can enter the goods by hand.
    EXPECT_EQ(tabla()->columnCount(), 7) << "typed lines";
}

} // namespace
