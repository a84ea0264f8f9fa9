/*
 * Tests the cash summary screen from the figures it shows to the closing of the day. Rows and
 * rights are written first, abrir() then shows the form and activates it, and the tests read
 * captions and visibility or touch buttons. Screens the form would open are recorded in a list,
 * dialogs are answered from a queue filled beforehand, and the end of the program is counted. A
 * parameterised suite covers what each profile sees, and a derived fixture adds staff attendance
 * for the partial and final close.
 */
#include "screens/closing/frmCaja.h"

#include "PruebaCaja.h"

#include "controls/BtnGeneral.h"

#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class frmCajaTest : public PruebaCaja {
protected:
    void TearDown() override
    {
        // The form goes first, because its recorder captures this fixture and its data belongs to
        // the base fixture.
        form.reset();
        PruebaCaja::TearDown();
    }

    // The screen shown and brought to the front, every screen it opens recorded.
    void abrir()
    {
        form = std::make_unique<frmCaja>();
        // Installed before the form is shown, so no touch can open a real screen.
        form->setAbrirPantalla([this](frmCaja::Pantalla p) { abiertas << p; });
        form->show();
        // Activation is called by hand so that it happens a known number of times; tests that
        // count warnings depend on it.
        form->Form_Activate();
    }
    QString texto(const char *nombre) const { return boton(form.get(), nombre)->text(); }
    bool visible(const char *nombre) const
    {
        const auto *w = form->findChild<QWidget *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        // isVisible also needs the parents to be shown, so a widget inside a hidden frame counts
        // as not visible. A missing widget fails the test and returns false instead of being
        // dereferenced.
        return w && w->isVisible();
    }
    QStringList visibles(const QStringList &nombres) const
    {
        QStringList r;
        for (const QString &n : nombres) {
            // Keeps the order of the names given, whatever the layout of the form.
            if (visible(n.toLatin1().constData())) {
                r << n;
            }
        }
        return r;
    }
    QTableWidget *asistencia() const
    {
        return form->findChild<QTableWidget *>(QStringLiteral("msgAsistencia"));
    }

    std::unique_ptr<frmCaja> form;
    QList<frmCaja::Pantalla> abiertas;
};

TEST_F(frmCajaTest, FacturaConDescuentoYUnaMesaAbiertaSinAvisoYSinCierre)
{
    conDerechos({"Consultar Saldo Caja", "Cierre"});
    // Invoice 42 squares: 10000 sold less 1000 discount equals 9000 paid. The pending 5000 is
    // outside that balance but counts in the movement, 9.000 + 5.000 = 14.000.
    linea("Cancelado", 10000, 42);
    descuento(1000, 42);
    pago("Valor recibido ventas", "Efectivo", 9000, 42);
    linea("Pendiente", 5000);

    abrir();

    EXPECT_TRUE(dialogos->shown().isEmpty()) << "the balance squares";
    EXPECT_EQ(texto("cmdVentasEfectivo"), "9.000");
    EXPECT_EQ(texto("CmdFacturas"), "9.000");
    EXPECT_EQ(texto("CmdFacturar"), "5.000");
    EXPECT_EQ(texto("CmdVentas"), "14.000");
    EXPECT_EQ(texto("cmdDescuentos"), "1.000");
    EXPECT_EQ(texto("CmdSaldoI"), "50.000");
    // Opening cash plus cash sales: 50.000 + 9.000. The pending amount is not in the till yet.
    EXPECT_EQ(texto("CmdSaldo"), "59.000");
    EXPECT_EQ(texto("cmdVentasOtros"), "") << "no card money";
    // The control record holds 43 as the next invoice, and the label shows 42.
    EXPECT_EQ(form->findChild<QLabel *>("Lblfact")->text(), "42");
    EXPECT_EQ(form->findChild<QLabel *>("Label12")->text(), "Ocupacion  4  Personas");
    // The user has the "Cierre" right and the balance squares, so the pending line is what keeps
    // the close hidden.
    EXPECT_FALSE(visible("CmdCierre")) << "an amount is still to invoice";
    EXPECT_FALSE(visible("cmdCierreParcial"));
}

TEST_F(frmCajaTest, SinDescuentosLasCifrasDeDescuentoMuestranCero)
{
    conDerechos({"Consultar Saldo Caja"});
    linea("Cancelado", 10000, 42);
    pago("Valor recibido ventas", "Efectivo", 10000, 42);

    abrir();

    // With no discount row at all the three figures must still read "0", not stay blank as
    // cmdVentasOtros does without card money.
    for (const char *n : {"cmdDescuentosEfectivo", "cmdDescuentosOtros", "cmdDescuentos"}) {
        EXPECT_TRUE(visible(n)) << n;
        EXPECT_EQ(texto(n), "0") << n;
    }
    EXPECT_EQ(texto("cmdCyGEfectivo"), "0") << "formatted as the other figures";
}

// What each profile sees, activation after activation.
struct CasoDerechos {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char *nombre;
    QStringList funciones;
    // The setting cfgCierreParcial, which is separate from the user's rights.
    bool cierreParcial;
    // Whether a discount row is written; the payment is lowered to match.
    bool descuentos;
    // The full list of widgets expected on screen; any other name checked by the test must be
    // hidden.
    QStringList visibles;
};

// Deriving from both lets the parameterised test use the fixture's helpers and GetParam()
// together.
class DerechosCajaTest : public frmCajaTest, public ::testing::WithParamInterface<CasoDerechos> {};

TEST_P(DerechosCajaTest, CadaPerfilVeLoQueSusDerechosPermiten)
{
    const CasoDerechos c = GetParam();
    conDerechos(c.funciones);
    cfg().cfgCierreParcial = c.cierreParcial;
    linea("Cancelado", 10000, 42);
    // Keeps the invoice square in both cases, 9000 + 1000 or 10000 + 0. A difference would raise
    // an error dialog and hide the close button, spoiling the comparison.
    pago("Valor recibido ventas", "Efectivo", c.descuentos ? 9000 : 10000, 42);
    if (c.descuentos) {
        descuento(1000, 42);
    }

    abrir();

    // Every widget whose visibility may change has to be named here, because one left out is not
    // checked when it shows by mistake.
    const QStringList nombres = {"CmdSaldoI",
                                 "cmdVentasEfectivo",
                                 "cmdVentasOtros",
                                 "cmdComprasEfectivo",
                                 "cmdComprasOtros",
                                 "cmdComprasTotal",
                                 "cmdCyGEfectivo",
                                 "cmdCyGOtros",
                                 "CmdCyG",
                                 "cmdTraslados",
                                 "cmdValorPropinasEfectivo",
                                 "cmdValorPropinasOtros",
                                 "cmdValorPropina",
                                 "CmdDomiciliosEfectivo",
                                 "CmdDomiciliosOtros",
                                 "CmdDomicilios",
                                 "CmdSaldo",
                                 "cmdDescuentosEfectivo",
                                 "cmdDescuentosOtros",
                                 "cmdDescuentos",
                                 "CmdFacturar",
                                 "CmdFacturas",
                                 "CmdVentas",
                                 "CmdCierre",
                                 "cmdCierreParcial",
                                 "facturax",
                                 "Label12",
                                 "Label6",
                                 "Lblfact"};
    QStringList esperados = c.visibles;
    esperados.removeDuplicates();
    // Both lists are sorted, so the order in which a case names its widgets does not matter.
    esperados.sort();
    QStringList vistos = visibles(nombres);
    vistos.sort();
    EXPECT_EQ(vistos, esperados);
    const bool saldo = c.funciones.contains("Consultar Saldo Caja");
    // Compares two truth values, so it checks both ways: without the balance right the button
    // carries a word, and with it something else, the figure.
    EXPECT_EQ(texto("CmdFacturas") == "Facturas", !saldo);
    EXPECT_EQ(texto("CmdVentas") == "Movimiento", !saldo);
}

// What a user with no rights at all still sees.
const QStringList kComunes = {"CmdFacturar", "CmdFacturas", "facturax",
                              "Label12",     "Label6",      "Lblfact"};
// Already contains all of kComunes, so a case starts from one list or the other, never from both.
// The tip figures are missing because they need a right of their own.
const QStringList kSaldo = {"CmdSaldoI",
                            "cmdVentasEfectivo",
                            "cmdVentasOtros",
                            "cmdComprasEfectivo",
                            "cmdComprasOtros",
                            "cmdComprasTotal",
                            "cmdCyGEfectivo",
                            "cmdCyGOtros",
                            "CmdCyG",
                            "cmdTraslados",
                            "CmdDomiciliosEfectivo",
                            "CmdDomiciliosOtros",
                            "CmdDomicilios",
                            "CmdSaldo",
                            "cmdDescuentosEfectivo",
                            "cmdDescuentosOtros",
                            "cmdDescuentos",
                            "CmdFacturar",
                            "CmdFacturas",
                            "CmdVentas",
                            "facturax",
                            "Label12",
                            "Label6",
                            "Lblfact"};

// Takes the list by value, so the shared constants stay as they are.
QStringList con(QStringList lista, const QStringList &agregar)
{
    lista += agregar;
    return lista;
}

// The cases separate what each condition adds. A discount row shows the discount figures even
// without rights, while the balance right shows them even without a discount. The partial close
// needs the right and the setting together, as SoloCierre and CierreSinParcial differ only in the
// setting.
INSTANTIATE_TEST_SUITE_P(
    Perfiles, DerechosCajaTest,
    ::testing::Values(
        CasoDerechos{"SinDerechos", {}, false, false, kComunes},
        CasoDerechos{
            "SinDerechosConDescuentos",
            {},
            false,
            true,
            con(kComunes, {"cmdDescuentosEfectivo", "cmdDescuentosOtros", "cmdDescuentos"})},
        CasoDerechos{"SoloCierre",
                     {"Cierre"},
                     true,
                     false,
                     con(kComunes, {"CmdCierre", "cmdCierreParcial"})},
        CasoDerechos{"CierreSinParcial", {"Cierre"}, false, false, con(kComunes, {"CmdCierre"})},
        CasoDerechos{"SaldoSinPropinas", {"Consultar Saldo Caja"}, false, false, kSaldo},
        CasoDerechos{"SaldoYPropinas",
                     {"Consultar Saldo Caja", "Consultar Valor Propinas", "Cierre"},
                     false,
                     false,
                     con(kSaldo, {"cmdValorPropinasEfectivo", "cmdValorPropinasOtros",
                                  "cmdValorPropina", "CmdCierre"})}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(frmCajaTest, UnBalanceQueNoCuadraAvisaDejaAuditoriaYEscondeElCierreEnCadaActivacion)
{
    conDerechos({"Cierre"});
    linea("Cancelado", 10000, 42);
    // Leaves invoice 42 short by 2000: 10000 sold, 8000 paid and no discount to explain it.
    pago("Valor recibido ventas", "Efectivo", 8000, 42);
    // One error is queued for each activation, the one inside abrir() and the one called after it.
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    abrir();
    form->Form_Activate();

    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "Ojo hay una diferencia en Balance de Facturacion Pagada.  revise!");
    EXPECT_EQ(dialogos->shown().at(0).title, "LA BRASA");
    EXPECT_FALSE(visible("CmdCierre"));
    // The audit row is written again on each activation, so two activations leave two rows.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto = 'Balance "
                     "Inconsistente'"),
              2);
}

TEST_F(frmCajaTest, EnterAlAbrirLlevaAlRegistroDeEntregaDeEfectivo)
{
    abrir();
    // Asserted because the key goes to whichever widget has the focus; with the focus elsewhere
    // the rest would prove nothing.
    ASSERT_EQ(form->focusWidget(), boton(form.get(), "facturax"));

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so the recorded screen can be checked on the next line.
    QApplication::sendEvent(form->focusWidget(), &enter);

    EXPECT_THAT(abiertas, ElementsAre(frmCaja::Pantalla::FrmEntregaDCaja));
}

// The count of the till is reached by a touch too, not only by Enter.
TEST_F(frmCajaTest, ElRegistroDeEntregaDeEfectivoTieneSuBotonALaVista)
{
    abrir();
    QPushButton *registro = boton(form.get(), "facturax");
    captura::pantalla(QStringLiteral("movimiento de caja"));

    EXPECT_EQ(registro->text(), QStringLiteral("Registro Entrega Efectivo"));
    EXPECT_TRUE(registro->isVisible());
    // isVisible stays true for a button placed outside the form's edges, so its rectangle is
    // mapped to the form and checked too.
    EXPECT_TRUE(
        form->rect().contains(QRect(registro->mapTo(form.get(), QPoint()), registro->size())));
    EXPECT_GE(registro->height(), 44);
    tocar::en(registro, registro->rect().center());

    EXPECT_THAT(abiertas, ElementsAre(frmCaja::Pantalla::FrmEntregaDCaja));
}

TEST_F(frmCajaTest, LasCifrasAbrenSusPantallasYLasFacturasPidenSuDerecho)
{
    conDerechos({"Consultar Saldo Caja"});
    abrir();

    // The last touch, on CmdFacturas, opens nothing because the right to consult invoices is
    // missing.
    for (const char *n : {"CmdFacturar", "CmdVentas", "CmdCyG", "cmdComprasTotal", "CmdFacturas"}) {
        tocar::en(boton(form.get(), n), {5, 5});
    }
    // The rights change while the form is open and it is not activated again, so the right must be
    // looked up at the touch. Six touches in all therefore record five screens.
    conDerechos({"Consultar Saldo Caja", "Consultar Facturas"});
    tocar::en(boton(form.get(), "CmdFacturas"), {5, 5});

    EXPECT_THAT(abiertas, ElementsAre(frmCaja::Pantalla::Frmmesas, frmCaja::Pantalla::DialogVentas,
                                      frmCaja::Pantalla::frmEgresos, frmCaja::Pantalla::frmCompras,
                                      frmCaja::Pantalla::FrmCFacturas));
}

TEST_F(frmCajaTest, SinPantallasInyectadasAbreLasComprasYLoQueFaltaLoDice)
{
    conDerechos({"Consultar Saldo Caja"});
    // Built without abrir(), so no recorder is installed and the form falls back on its own way of
    // opening screens.
    form = std::make_unique<frmCaja>();
    form->show();
    form->Form_Activate();
    dialogos->expectMessage(Kind::Plain);

    // The table list belongs to the program above; without it the operator is told.
    tocar::en(boton(form.get(), "CmdFacturar"), {5, 5});
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "\"Mesas por cancelar\" todavía no está disponible en este programa");

    // The day's purchases open modally over the summary.
    QString abierta;
    // Must be set before the touch, which does not return while the modal window is open. The
    // timer fires in that window's event loop, notes its class and closes it; without it the test
    // would hang.
    QTimer::singleShot(0, [&abierta] {
        QWidget *modal = QApplication::activeModalWidget();
        abierta = modal ? QString::fromLatin1(modal->metaObject()->className()) : QString();
        if (modal) {
            modal->close();
        }
    });
    tocar::en(boton(form.get(), "cmdComprasTotal"), {5, 5});
    EXPECT_EQ(abierta, "frmCompras");
    // Still just the earlier message: the purchases opened without any notice.
    EXPECT_EQ(dialogos->shown().size(), 1);
}

TEST_F(frmCajaTest, LasPropinasPorMedio)
{
    conDerechos({"Consultar Saldo Caja", "Consultar Valor Propinas"});
    // Two means on two invoices, stored as -1500 and -500. The button shows the total as positive,
    // 2.000, while the message keeps the stored signs.
    pago("Valor recibido propinas", "Efectivo", 1500, 42);
    pago("Valor recibido propinas", "Tarjeta", 500, 43);
    abrir();
    dialogos->expectMessage(Kind::Information);

    // Touching the cash figure lists every means, not just cash.
    tocar::en(boton(form.get(), "cmdValorPropinasEfectivo"), {5, 5});

    EXPECT_EQ(texto("cmdValorPropina"), "2.000");
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Valor de Propinas");
    EXPECT_EQ(dialogos->shown().at(0).text, "Efectivo  -1.500\r\nTarjeta  -500\r\n")
        << "the stored sums, negative, written as the till beside it writes money";
}

// ---- Attendance and the close ----

class CierreCajaTest : public frmCajaTest {
protected:
    void SetUp() override
    {
        frmCajaTest::SetUp();
        // Comes after the base SetUp, which leaves the user without rights. The "Asistencia"
        // entity is what makes the final close ask for attendance.
        conDerechos({"Cierre"}, {"Asistencia"});
        // Sale and payment match, so the balance squares and the close button can show.
        linea("Cancelado", 10000, 42);
        pago("Valor recibido ventas", "Efectivo", 10000, 42);
        // Three kinds of shift: ANA goes in and out on the same day, LUIS leaves after midnight,
        // and PEDRO has no exit and a single access. The panel proposes "Si" for the first two and
        // "No" for him.
        persona("ANA", "08:59:00", "16:00:00", 2);
        persona("LUIS", "18:00:00", "02:10:00", 2);
        persona("PEDRO", "10:00:00", "", 1);
    }
    static void persona(const char *nombre, const char *entrada, const char *salida, int accesos)
    {
        fila("Program", {{"Fecha", "2024-03-15"},
                         {"Nombre", nombre},
                         {"lugar", "LA BRASA"},
                         {"Entrada", entrada},
                         {"Salida", salida},
                         {"Accesos", accesos},
                         {"Dia", "Abierto"}});
    }
    QStringList panel() const
    {
        QStringList r;
        QTableWidget *g = asistencia();
        for (int f = 0; f < g->rowCount(); ++f) {
            // Joins the mark, the name and the colour of the mark's cell, so one comparison
            // catches a mark and a colour that disagree.
            r << g->item(f, 0)->text() + "|" + g->item(f, 1)->text() + "|" +
                     g->item(f, 0)->background().color().name();
        }
        return r;
    }
};

TEST_F(CierreCajaTest, SinAsistenciaConfirmadaElCierreFinalMuestraElPanel)
{
    abrir();
    dialogos->expectMessage(Kind::Plain);

    tocar::en(boton(form.get(), "CmdCierre"), {5, 5});

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "Antes de hacer Cierre debe \nConfirmar asistencia del personal");
    EXPECT_EQ(dialogos->shown().at(0).title, "LA BRASA");
    EXPECT_TRUE(asistencia()->isVisible());
    EXPECT_LE(form->frameGeometry().width(), 1024) << "widened, it still fits the till's screen";
    EXPECT_EQ(panel(), (QStringList{"Si|ANA|#80ff80", "Si|LUIS|#80ff80", "No|PEDRO|#ff8080"}));
    // The refusal has to come before any work: the program has not ended and CONGEN has no rows.
    EXPECT_EQ(finales, 0) << "no close starts";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN"), 0);
}

TEST_F(CierreCajaTest, ConfirmadaLaAsistenciaElCierreFinalTerminaElPrograma)
{
    abrir();
    dialogos->expectMessage(Kind::Plain);
    // The first touch on the close only brings up the attendance panel, which has to be visible
    // before its rows can be touched.
    tocar::en(boton(form.get(), "CmdCierre"), {5, 5});
    // PEDRO is justified: his note gets typed after a touch on his name, switched back to red.
    tocar::celda(asistencia(), 2, 1);
    // One touch turns PEDRO's mark from "No" and the second turns it back, so he ends as "No" but
    // as the row being edited, ready for the note.
    tocar::celda(asistencia(), 2, 1);
    tocar::teclear(asistencia(), "permiso");

    tocar::en(boton(form.get(), "Command2"), {5, 5});

    EXPECT_EQ(form->EstadoAsistencia(), "Si");
    EXPECT_FALSE(asistencia()->isVisible());
    // Confirming closes the day for all three, including PEDRO with his "No". The typed note
    // follows the "x" that every detalle carries: "x" + "permiso".
    EXPECT_EQ(filas("SELECT Nombre, Confirmacion, Dia, detalle FROM Program WHERE Fecha = "
                    "'2024-03-15' ORDER BY Nombre"),
              (QStringList{"ANA|Si|Cerrado|x", "LUIS|Si|Cerrado|x", "PEDRO|No|Cerrado|xpermiso"}));
    // Confirming also leaves a row for the next day, in the name of the current user.
    EXPECT_EQ(filas("SELECT Nombre, lugar FROM Program WHERE Fecha = '2024-03-16'"),
              QStringList{"CAJERO UNO|XX"});

    // The second touch on the close finds the attendance confirmed and goes on to its question.
    dialogos->answerQuestion(true);
    tocar::en(boton(form.get(), "CmdCierre"), {5, 5});

    // last() because the attendance notice from the first touch is still in the list.
    EXPECT_EQ(dialogos->shown().last().title, "Confirmacion Cierre Diario");
    EXPECT_EQ(dialogos->shown().last().text,
              "¿Esta seguro de Hacer Cierre Final?\n15/03/2024                    ");
    EXPECT_EQ(finales, 1);
    // Of the control record, the sale and the payment a single row remains, moved on to the next
    // day.
    EXPECT_EQ(filas("SELECT Fecha FROM COMANDAS"), QStringList{"2024-03-16"});
    EXPECT_EQ(form->findChild<QLabel *>("Label13")->text(), "Hasta Mañana y Muchas Gracias!");
    EXPECT_GT(form->findChild<QProgressBar *>("pgbProceso")->value(), 20);
}

// The partial close asks about the partial close; answered no, nothing is written and the
// screen is back as it was, figures and buttons, without waiting for another activation.
TEST_F(CierreCajaTest, UnCierreParcialRespondidoNoLoNombraYDevuelveLaPantalla)
{
    // Replaces the rights of SetUp and, with no entities given, drops "Asistencia" too. The
    // balance right is added so that the figures are on screen and their return can be checked.
    conDerechos({"Cierre", "Consultar Saldo Caja"});
    cfg().cfgCierreParcial = true;
    abrir();
    // Only the question is queued, so an attendance notice or any further message would break the
    // count below.
    dialogos->answerQuestion(false);

    tocar::en(boton(form.get(), "cmdCierreParcial"), {5, 5});

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Confirmacion Cierre Diario");
    EXPECT_EQ(dialogos->shown().at(0).text,
              "¿Esta seguro de Hacer Cierre Parcial?\n15/03/2024                    ");
    // The control record, the sale and the payment, as before the touch.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 3);
    EXPECT_EQ(finales, 0);
    for (const char *nombre : {"CmdSaldo", "CmdSaldoI", "cmdVentasEfectivo", "CmdFacturas",
                               "cmdCierreParcial", "CmdCierre", "facturax", "Label8"}) {
        EXPECT_TRUE(visible(nombre)) << nombre;
    }
    // The close's own widgets must be gone as well; bringing the figures back is only half of the
    // return.
    EXPECT_FALSE(visible("frmCierre"));
    EXPECT_FALSE(visible("Label13"));
    captura::pantalla(QStringLiteral("caja tras cierre parcial rechazado"));
}

TEST_F(CierreCajaTest, UnCierreFinalRespondidoNoDevuelveLaPantalla)
{
    // Without the "Asistencia" entity the final close skips the attendance panel and goes straight
    // to its question, which is what this test needs.
    conDerechos({"Cierre", "Consultar Saldo Caja"});
    abrir();
    dialogos->answerQuestion(false);

    tocar::en(boton(form.get(), "CmdCierre"), {5, 5});

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "¿Esta seguro de Hacer Cierre Final?\n15/03/2024                    ");
    EXPECT_EQ(finales, 0);
    EXPECT_FALSE(visible("frmCierre"));
    EXPECT_TRUE(visible("CmdSaldo"));
    EXPECT_TRUE(visible("CmdCierre"));
}

TEST_F(CierreCajaTest, UnCierreQueFallaLoDiceDejaElDiaYCierraLaPantalla)
{
    conDerechos({"Cierre"});
    abrir();
    // Broken after the form is open, so the failure is met by the close and not by the activation.
    fallaLaTabla("RVENT");
    // The queue follows the order of the dialogs: yes to the question, then the error itself, then
    // the notice that the data was restored.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    tocar::en(boton(form.get(), "CmdCierre"), {5, 5});

    ASSERT_EQ(dialogos->shown().size(), 3);
    const QString error = dialogos->shown().at(1).text;
    // The start, the text of the forced failure and the end are compared apart, leaving the
    // wording between them free.
    EXPECT_TRUE(error.startsWith("Error ")) << error.toStdString();
    EXPECT_TRUE(error.contains("tabla caida")) << error.toStdString();
    EXPECT_TRUE(error.endsWith(") in procedure CierreDiario of Formulario FrmCaja"))
        << error.toStdString();
    EXPECT_EQ(dialogos->shown().at(2).text,
              "El sistema se restauro los datos para volver a hacer el cierre, si el problema "
              "persiste contacte a su proveedor");
    // Unlike an answer of no, a failure closes the screen, but it does not end the program.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(finales, 0);
    // The control record keeps its date and the three rows are still there, so the day can be
    // closed again from the same data.
    EXPECT_EQ(filas("SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"),
              QStringList{"2024-03-15"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 3);
}

} // namespace
