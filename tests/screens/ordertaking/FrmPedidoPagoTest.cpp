// The order screen paying its accounts through the payment panel: the panel's entry, its
// confirmation and recording, its special roads and the tip, driven by their object names.
#include "PruebaFrmPedido.h"

#include "payment/CajaDePrueba.h"
#include "screens/payment/DialogosPago.h"
#include "screens/payment/ctlPosPago.h"

#include "screens/staff/ControlListaReservas.h"

#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"

#include "data/ClaveCifrada.h"
#include "data/DAO_XX0100.h"
#include "data/MedioPago.h"

#include "support/FakePrinters.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include "platform/FolderPrinter.h"
#include "platform/Printers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <vector>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The panel's dialogs answered in advance, every call recorded.
class DialogosPagoGuionados : public DialogosPago {
public:
    // The three conversions of a choice into an answer work alike here: the call is logged and the
    // matching field is returned. A concept left unset stands for a cashier who chose none, which
    // the courtesy test uses to keep the account open.
    QString cortesia() override
    {
        llamadas << QStringLiteral("cortesia");
        return concepto;
    }
    ClienteCredito clienteCredito() override
    {
        llamadas << QStringLiteral("clienteCredito");
        return cliente;
    }
    // The accesses asked for are part of the log entry, so comparing the log also checks which
    // employees the panel was offering.
    qint32 empleado(const QString &accesos) override
    {
        llamadas << QStringLiteral("empleado ") + accesos;
        return empleadoElegido;
    }
    // The sale value joins the log entry through arg, which prints a double with six significant
    // digits; larger or finer amounts appear rounded in the log.
    PrePago prePago(double valorVenta) override
    {
        llamadas << QStringLiteral("prePago %1").arg(valorVenta);
        return prepago;
    }
    qint32 asignarCliente() override
    {
        llamadas << QStringLiteral("asignarCliente");
        return fiel;
    }

    // Entries stand in call order, so one comparison of the whole list also proves that no other
    // dialog was opened.
    QStringList llamadas;
    QString concepto;
    // At its default it means that nobody was chosen to carry the charge: the panel then answers
    // "Registro no realizado". A test that wants the charge made must fill it before choosing the
    // means.
    ClienteCredito cliente;
    qint32 empleadoElegido = 0;
    PrePago prepago;
    qint32 fiel = 0;
};

using CajaDePrueba::medio;

// The order screen of "ZAFIRO" with no service charge, its invoice printer "Caja", and the
// means "Efectivo" (0), "Tarjeta" (1), "Cortesia" (2), "Credito Cliente" (3, charged to a
// customer) and "Reservas" (4).
class FrmPedidoPagoTest : public PruebaFrmPedido {
protected:
    // The base fixture goes first because the settings and the folder of the test database used
    // below come from it. The service charge is fixed at 0, so a table's total equals its account
    // unless a test raises the percentage before opening the screen.
    void SetUp() override
    {
        PruebaFrmPedido::SetUp();
        cfg().cfgServicio = 0;
        cfg().cfgPropina = true;
        cfg().cfgNumeroCopiasFacturas = 1;
        cfg().cfgImprimirAlGrabar = QStringLiteral("No Aplica");
        // The returned printers are kept because pulsos later reads what "Caja" received. Their
        // folder lies inside the test database's own.
        impresoras = CajaDePrueba::abrir(base->carpeta() + "/impresoras");
    }

    // Table 7 holding one line of that value, open on the screen and handed to the panel.
    void pagarMesa(double valor)
    {
        // The pending line is stored before the screen is opened, and the table is chosen before
        // "Pagar", since the panel collects the account the screen has open. Settings, session
        // rights and extra means are therefore prepared by the tests before they call this helper.
        salon();
        lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 1, valor);
        abrirConPanel();
        botonMesa(QStringLiteral("7"))->click();
        form->OpcionTopMenu(QStringLiteral("Pagar"));
        // A fatal assertion in a helper ends only the helper: the test that called it goes on, so
        // its later failures may just be a consequence of this one.
        ASSERT_TRUE(panel->isVisible());
    }
    // Used alone by tests that need several lines, a delivery or a counter sale. The panel is
    // created with the scripted dialogs, given to the screen, and then listened to, so finalizados
    // and propinas hold each emission in order.
    void abrirConPanel()
    {
        panel = new ctlPosPago(dialogosPago);
        abrir(panel);
        QObject::connect(panel, &PanelPago::Finalizar, [this](bool p) { finalizados << p; });
        // Tips are kept as doubles for easy comparison. Where exactness to the cent matters, the
        // tests read diezmilesimas from the panel and the screen instead.
        QObject::connect(panel, &PanelPago::CambioPropina,
                         [this](Dinero p) { propinas << p.aDouble(); });
    }
    // An amount typed in the amount box and confirmed with Enter.
    void teclearPago(const QString &monto)
    {
        // TxtPago is a composite control, so both the typing and the key event must go to the line
        // edit inside it.
        QLineEdit *caja = hijo<TextValidador>("TxtPago")->cajaTexto();
        // Without this, an amount left from an earlier payment would be joined to the new one.
        caja->clear();
        tocar::teclear(caja, monto);
        // The Enter is sent straight to the box and handled before sendEvent returns, so on
        // leaving this helper the payment has been taken, including any question or message it
        // raised. Answers must be queued beforehand.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(caja, &enter);
    }
    // Means are found by caption rather than by position, so a test may append its own without
    // disturbing the others. Choosing one may be more than a selection: "Cortesia" and "Credito
    // Cliente" can settle the whole account within this call.
    void elegirMedio(const QString &nombre)
    {
        MatrizBotones *m = hijo<MatrizBotones>("mzMediosPago");
        for (int i = 0; i < m->NumeroElementos(); ++i) {
            if (m->Caption(i) == nombre) {
                return m->selectIndex(i);
            }
        }
        // Reached only when no caption matches. The failure is not fatal, so the test continues
        // with the means that was already chosen.
        ADD_FAILURE() << "no means " << nombre.toStdString();
    }
    // The payment lines as "means|amount|code".
    QStringList lineas() const
    {
        // Amounts are read as displayed, with a point for thousands and a comma for decimals: two
        // cash payments of 20000 and 30000 read "Efectivo|50.000|0".
        QTableWidget *g = hijo<QTableWidget>("FlexMultipago");
        QStringList r;
        for (int f = 0; f < g->rowCount(); ++f) {
            r << g->item(f, 0)->text() + "|" + g->item(f, 1)->text() + "|" + g->item(f, 2)->text();
        }
        return r;
    }
    QString texto(const QString &etiqueta) const { return hijo<QLabel>(etiqueta)->text(); }
    // With a tip or a delivery charge the rows are 0 for the account, 1 for that charge and 2 for
    // the total. A counter sale without tip has only two rows, and its total is then row 1.
    QString resumen(int fila) const
    {
        return hijo<QTableWidget>("FlexPago")->item(fila, 1)->text();
    }
    // Follows the cashier's road: a click on the row opens the editor, the value is put in, and
    // Enter commits it. It needs a session with the right "Modificar Propina"; otherwise the click
    // asks for a code first.
    void editarResumen(int fila, const QString &valor)
    {
        panel->FlexPago_Click(fila);
        TextValidador *editor = hijo<TextValidador>("txtPivotePropina");
        ASSERT_TRUE(editor->isVisible());
        editor->Text(valor);
        panel->txtPivotePropina_Enter();
    }
    // The cash rows in order of their id, with money received stored as a negative value. A sale
    // of 25.000 paid with 30.000 in cash reads "Valor recibido
    // ventas|-25000|Efectivo|Efectivo|0|5000|25000": means code, change given and value of the
    // sale close the row. Tip and delivery rows leave the last two empty.
    static QStringList filasDeCaja()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NombreProducto, Valor, Especie, Detalle, ok, Detalle1, Detalle2 FROM COMANDAS "
            "WHERE Concepto = 'Caja Recibido' ORDER BY IdComanda");
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            // Each arg call fills the lowest place marker still free, so the calls must keep the
            // order of the columns. Valor is printed with six significant digits: -3333.37 comes
            // out whole, but a longer amount would be rounded, which matters when choosing amounts
            // for a new test.
            r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(rs.texto("NombreProducto"))
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Especie"), rs.texto("Detalle"), rs.texto("ok"),
                          rs.texto("Detalle1"), rs.texto("Detalle2"));
        }
        return r;
    }
    // The drawer is opened through the invoice printer, so its openings are counted in what "Caja"
    // received, as the kick line followed by its line end.
    int pulsos() const
    {
        return int(impresoras->documents("Caja").count(platform::FolderPrinter::drawerKickLine() +
                                                       QLatin1Char('\n')));
    }
    // Every settings row as "NOMBRE|DESCRIPCION|VR|Vr2|VISIBLE", in a fixed order.
    static QStringList filasDeAjustes()
    {
        // Taken before and after an action and compared whole, so a row added, removed or changed
        // shows up. Sorting by three columns keeps rows that share a name in a steady order.
        QStringList r;
        Recordset rs =
            ConexionBD().Query("SELECT NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE FROM XX0100 "
                               "ORDER BY NOMBRE, DESCRIPCION, VR");
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(rs.texto("NOMBRE"), rs.texto("DESCRIPCION"), rs.texto("VR"))
                     .arg(rs.numero("Vr2"))
                     .arg(rs.Fields("VISIBLE").toBool() ? "true" : "false");
        }
        return r;
    }
    // Counts stored lines, not accounts: a table with one unpaid line gives 1, and 0 once the
    // settlement has changed the state of its lines.
    static int pendientes(const QString &mesa)
    {
        return contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente' AND idmesa = ?",
                      {mesa});
    }

    // Shared with the panel, so a test can change an answer after the panel exists, as the
    // courtesy test does between its two attempts.
    std::shared_ptr<DialogosPagoGuionados> dialogosPago = std::make_shared<DialogosPagoGuionados>();
    std::shared_ptr<FakePrinters> impresoras;
    // Null until abrirConPanel runs.
    ctlPosPago *panel = nullptr;
    // One entry for each end of the panel: true when the account was settled, false when it closed
    // without settling. An empty list means the panel is still at work.
    QList<bool> finalizados;
    // The values the panel announced to the screen, one for each accepted edit of the tip; a
    // rejected edit adds nothing.
    QList<double> propinas;
};

// The panel is handed the screen's account: what it shows and collects are the screen's totals.
// Opening the account and its payment writes no settings row, and the grouping of equal
// products stays on for the bill while the screen shows one row per stored line.
TEST_F(FrmPedidoPagoTest, ElPanelCobraLosTotalesDeLaPantallaSinTocarLosAjustes)
{
    // Ten per cent of 80.000 gives the 8.000 of tip and the 88.000 of total expected below. It is
    // set before the screen opens.
    cfg().cfgServicio = 10;
    // The grouping is switched on both in the stored settings and in the loaded configuration, so
    // that the two agree before anything is opened.
    DAO_XX0100().setVariable(QStringLiteral("Agrupar Productos Cuenta"), QStringLiteral("Aplica"));
    cfg().cfgAgruparProductosCuenta = true;
    // Taken after the test's own write, so a difference found at the end can only come from
    // opening the account and its payment.
    const QStringList ajustes = filasDeAjustes();
    // Makes sure the setting under test is in the snapshot with the value "Aplica"; without it,
    // the final comparison could pass while saying nothing about the grouping.
    ASSERT_TRUE(ajustes.contains(QStringLiteral("Agrupar Productos Cuenta|Aplica| |0|false")))
        << ajustes.join(QLatin1Char('\n')).toStdString();
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 1, 30000);
    // The last argument is what the line adds to the account, not multiplied by the figure before
    // it: 30.000 + 50.000 = 80.000.
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 2, 50000);
    abrirConPanel();
    botonMesa(QStringLiteral("7"))->click();

    form->OpcionTopMenu(QStringLiteral("Pagar"));

    ASSERT_TRUE(panel->isVisible());
    // Two stored lines give 3, so Filas counts one row beyond the lines. Grouped lines would have
    // given one fewer.
    EXPECT_EQ(form->grilla().Filas(), 3) << "one row per stored line";
    EXPECT_DOUBLE_EQ(form->valorCuenta().aDouble(), 80000);
    EXPECT_DOUBLE_EQ(form->valorPropina().aDouble(), 8000);
    EXPECT_EQ(panel->mesa(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(panel->estado().valorCuenta().aDouble(), form->valorCuenta().aDouble());
    EXPECT_DOUBLE_EQ(panel->estado().propina().aDouble(), form->valorPropina().aDouble());
    EXPECT_EQ(resumen(0), QStringLiteral("80.000"));
    EXPECT_EQ(resumen(1), QStringLiteral("8.000"));
    EXPECT_EQ(resumen(2), QStringLiteral("88.000"));
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 88.000");
    EXPECT_TRUE(cfg().cfgAgruparProductosCuenta);
    EXPECT_EQ(filasDeAjustes(), ajustes);
    // The bill is read apart from the screen, for table 7 and with no invoice yet, to show that
    // the grouping still holds where the bill is built.
    qint32 factura = 0;
    QString mesa = QStringLiteral("7");
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);
    ASSERT_EQ(cuenta.lineas.size(), 1) << "the bill groups the two lines of SOPA";
    EXPECT_DOUBLE_EQ(cuenta.lineas.at(0).valor.aDouble(), 80000);
}

// The panel lies in the centre of the order screen: with a tip, cash and its banknotes, and
// with the account's detail open, the window stays on a screen of 1024 x 768 and every button of
// the panel and of the menu is on it; once paid, the map is back on the same window.
TEST_F(FrmPedidoPagoTest, ElPanelDePagoCabeEnLaPantallaYLaVentanaNoCrece)
{
    // Gives a tip of 10.000 on the account of 100.000, so that the tip's button takes its place in
    // the panel too.
    cfg().cfgServicio = 10;
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 1, 100000);
    abrirConPanel();
    botonMesa(QStringLiteral("7"))->click();
    // The detail is opened before paying, so the panel has to fit beside it.
    hijo<QPushButton>(QStringLiteral("cmdDetallePedido"))->click();

    form->OpcionTopMenu(QStringLiteral("Pagar"));

    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(hijo("frmBilletes")->isVisible());
    EXPECT_TRUE(hijo("cmdPagoParcial")->isVisible());
    EXPECT_THAT(fueraDePantalla(), ::testing::IsEmpty());
    captura::pantalla(QStringLiteral("pedido pago con propina"));
    // A means other than cash hides the banknotes and rearranges the panel, so the fit is measured
    // again in that state.
    elegirMedio(QStringLiteral("Tarjeta"));
    EXPECT_THAT(fueraDePantalla(), ::testing::IsEmpty());

    hijo<QPushButton>("cmdPagoTotal")->click();

    ASSERT_THAT(finalizados, ElementsAre(true));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(hijo("SSTMapaMesas")->isVisible());
    EXPECT_THAT(fueraDePantalla(), ::testing::IsEmpty());
}

// A delivery carries its delivery charge where a table carries a tip: the panel names it as the
// charge it is, and no button of the tip takes it off, so the charge is collected and recorded.
TEST_F(FrmPedidoPagoTest, UnDomicilioCobraSuCargoConSuNombreYSinBotonSinPropina)
{
    // The service charge is left on deliberately: a delivery must ignore it. The total is 20.000 +
    // 3.000 = 23.000, with no 2.000 of tip added.
    cfg().cfgServicio = 10;
    cfg().cfgValorDomicilio = 3000;
    cfg().cfgConceptoDomicilio = QStringLiteral("Domicilio");
    salon();
    lineaPendiente(QStringLiteral("2001"), QStringLiteral("ANA GOMEZ"), 0, 1, 20000);
    abrirConPanel();
    // Deliveries are listed on the second tab of the map, so that tab must be in front before its
    // list can be tapped.
    hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->setCurrentIndex(1);
    tocar::celda(hijo<QTableWidget>(QStringLiteral("msgListaDomicilios")), 0, 1);
    ASSERT_EQ(form->mesaActual(), QStringLiteral("2001"));

    form->OpcionTopMenu(QStringLiteral("Pagar"));

    ASSERT_TRUE(panel->isVisible());
    QTableWidget *resumenPago = hijo<QTableWidget>("FlexPago");
    ASSERT_EQ(resumenPago->rowCount(), 3);
    EXPECT_EQ(resumenPago->item(1, 0)->text(), QStringLiteral("Valor Domicilio"));
    EXPECT_EQ(resumen(1), QStringLiteral("3.000"));
    EXPECT_EQ(resumen(2), QStringLiteral("23.000"));
    // cmdPagoParcial is the button that takes the tip off; for a delivery it must not be offered,
    // or the charge could be dropped with it.
    EXPECT_FALSE(hijo("cmdPagoParcial")->isVisible());
    captura::pantalla(QStringLiteral("pedido pago domicilio"));

    hijo<QPushButton>("cmdPagoTotal")->click();

    ASSERT_THAT(finalizados, ElementsAre(true));
    // The delivery charge is recorded in a row of its own before the sale, and the sale's row
    // keeps only the 20.000 of the products.
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido domicilio|-3000|Efectivo|Efectivo|0||",
                            "Valor recibido ventas|-20000|Efectivo|Efectivo|0|0|20000"));
}

// A second amount in the same means is added to its line instead of opening another: 20.000 +
// 30.000 = 50.000, which leaves 30.000 of 80.000. While something is still due, nothing is asked
// and the panel does not finish.
TEST_F(FrmPedidoPagoTest, DosMontosDelMismoMedioSonUnaLineaYMuestranLoQueFalta)
{
    pagarMesa(80000);
    captura::pantalla(QStringLiteral("pedido panel de pago"));
    EXPECT_TRUE(hijo("frmBilletes")->isVisible()) << "the first means is cash";
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 80.000");

    teclearPago("20000");
    teclearPago("30000");

    EXPECT_THAT(lineas(), ElementsAre("Efectivo|50.000|0"));
    EXPECT_EQ(texto("LblXPagar"), "Por pagar 30.000");
    EXPECT_EQ(texto("LblPagoFracion"), "Total Pagado 50.000");
    EXPECT_EQ(texto("LblMpago"), "Pagando en Efectivo");
    EXPECT_TRUE(dialogos->shown().isEmpty()) << "no question below what is due";
    EXPECT_TRUE(finalizados.isEmpty());
}

TEST_F(FrmPedidoPagoTest, EfectivoDeMasPreguntaElCambioGrabaUnaVezYAbreElCajon)
{
    cfg().cfgAbrirCajonPorPagoEfectivo = true;
    pagarMesa(25000);
    // Queued before typing, because the question is raised while the Enter is being handled.
    dialogos->answerQuestion(true);

    teclearPago("30000");

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().title, "Confirmacion de Pago");
    EXPECT_EQ(dialogos->shown().first().text,
              "Usted esta recibiendo en Total $ 30.000\nDe un valor de    $ 25.000\nY debe dar "
              "un Cambio de $ 5.000");
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido ventas|-25000|Efectivo|Efectivo|0|5000|25000"));
    EXPECT_EQ(pulsos(), 1);
    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_EQ(pendientes("7"), 0);
    EXPECT_TRUE(form->mesaActual().isEmpty()) << "the screen went back to its start";
    EXPECT_FALSE(panel->isVisible());
}

// A settlement that could not be stored leaves the panel where the cashier can make the same
// payment again, with the same button.
TEST_F(FrmPedidoPagoTest, UnPagoQueNoSeGraboSeHaceDeNuevoConElMismoBoton)
{
    // The failure is provoked only after the panel is open, so what fails is the settlement and
    // not the opening of the account.
    pagarMesa(80000);
    fallaLaTabla(QStringLiteral("COMUNICACIONES"));
    // The database's own words come once all is rolled back. On the server the outbox's rows
    // travel with the COMMIT, so they come as the commit fails, before the screen says the
    // settlement failed; on a file the row fails at once and the screen speaks first.
    const bool servidor = base->esPostgres();
    dialogos->expectMessage(servidor ? Kind::Plain : Kind::Error);
    dialogos->expectMessage(servidor ? Kind::Error : Kind::Plain);

    hijo<QPushButton>("cmdPagoTotal")->click();

    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_TRUE(
        dialogos->shown()
            .at(servidor ? 1 : 0)
            .text.startsWith("Hubo un error en el procedimiento de cancelación de la cuenta"));
    EXPECT_TRUE(finalizados.isEmpty());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(hijo("cmdPagoTotal")->isEnabled());
    EXPECT_TRUE(hijo("cmdPagoParcial")->isEnabled());
    // "Grabar el Saldo" pays by adding a line for the balance. If that line survived the failure,
    // nothing would seem due and a second press could not make the same payment.
    EXPECT_TRUE(lineas().isEmpty()) << "the line of the failed attempt is gone";
    EXPECT_EQ(texto("LblXPagar"), "Por pagar 80.000");
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 80.000");
    // No cash row and a line still pending show that the failed settlement was undone as a whole,
    // not left half stored.
    EXPECT_TRUE(filasDeCaja().isEmpty());
    EXPECT_EQ(pendientes("7"), 1);

    // With the table working again the same button must settle the account once: one cash row of
    // 80.000 and a single true among the finishes, since the failed attempt announced none.
    reparaLasTablas();
    hijo<QPushButton>("cmdPagoTotal")->click();

    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido ventas|-80000|Efectivo|Efectivo|0|0|80000"));
    EXPECT_EQ(pendientes("7"), 0);
}

// Another station settled table 7 while this cashier had it on the panel.
TEST_F(FrmPedidoPagoTest, LaCuentaQueOtraEstacionPagoSeDiceYLaMesaSeVeLibre)
{
    // The other station is imitated by settling the line directly in the database while the panel
    // still shows 80.000. Requiring exactly one changed row proves that there was an open account
    // to take away.
    pagarMesa(80000);
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 1 "
                                   "WHERE idmesa = '7' AND Estado = 'Pendiente'"),
              1);
    dialogos->expectMessage(Kind::Error);

    hijo<QPushButton>("cmdPagoTotal")->click();

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("La cuenta de Mesa 7 ya fue pagada en otra estación: no queda nada "
                            "por cobrar en ella."));
    // The panel closes as not paid: this station collected nothing, and no cash row may appear
    // under its name.
    EXPECT_THAT(finalizados, ElementsAre(false));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(form->mesaActual().isEmpty()) << "the screen went back to its map";
    EXPECT_EQ(botonMesa(QStringLiteral("7"))->property("BackColor").value<QColor>(),
              QColor(0, 255, 0))
        << "free";
    EXPECT_TRUE(filasDeCaja().isEmpty());
}

// Only cash gives change. A card amount of 30.000 over 25.000 ends with an error, the panel closes
// as not paid and the account stays pending.
TEST_F(FrmPedidoPagoTest, UnaTarjetaDeMasNoDaCambioYNoGrabaNada)
{
    pagarMesa(25000);
    elegirMedio("Tarjeta");
    EXPECT_FALSE(hijo("frmBilletes")->isVisible());
    dialogos->expectMessage(Kind::Error);

    teclearPago("30000");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Este Medio de pago no Permite Cambio "));
    EXPECT_THAT(finalizados, ElementsAre(false));
    EXPECT_TRUE(filasDeCaja().isEmpty());
    EXPECT_EQ(pendientes("7"), 1);
}

// 3.333,37 + 6.666,73 is exactly 10.000,10, so the second payment must settle at once. A sum a
// fraction too high would ask about change, and one too low would leave the panel waiting.
TEST_F(FrmPedidoPagoTest, DosMontosConDecimalesQueSumanLoDebidoSeGrabanSinPregunta)
{
    cfg().cfgFacturacionDecimales = true;
    pagarMesa(10000.10);

    teclearPago("3333,37");
    elegirMedio("Tarjeta");
    teclearPago("6666,73");

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido ventas|-3333.37|Efectivo|Efectivo|0|0|10000.1",
                            "Valor recibido ventas|-6666.73|Tarjeta|Tarjeta|1|0|10000.1"));
}

// The deposit of 30.000 enters as a payment line and leaves 50.000 of 80.000. The means is then
// disabled so that a second deposit cannot be taken, and the panel keeps the reservation's id for
// the settlement.
TEST_F(FrmPedidoPagoTest, UnaReservaPagaSuAbonoYSuBotonQuedaInhabilitado)
{
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, "
                                   "\"fecha reserva\", Mesa, Abono, Detalles, Estado) VALUES (7, "
                                   "'2024-03-01', 'ANA', '2024-03-05', '7', 30000, '', "
                                   "'Pendiente')"),
              1);
    pagarMesa(80000);

    elegirMedio("Reservas");
    auto *lista = hijo<ControlListaReservas>("ctrListaReservas");
    ASSERT_TRUE(lista->isVisible());
    // The list takes exactly the place of the means while one is being chosen.
    EXPECT_EQ(lista->geometry(), hijo("mzMediosPago")->geometry());
    // Row 1 is the reservation inserted above, the only one there is.
    lista->Tabla_Click(1);

    EXPECT_FALSE(lista->isVisible());
    EXPECT_THAT(lineas(), ElementsAre("Reservas|30.000|4"));
    // In this fixture "Reservas" has 4 both as its position among the means and as its code;
    // Enabled takes the position.
    EXPECT_FALSE(hijo<MatrizBotones>("mzMediosPago")->Enabled(4));
    EXPECT_EQ(panel->medio(), "Efectivo") << "the first means is chosen again";
    EXPECT_EQ(texto("LblXPagar"), "Por pagar 50.000");
    EXPECT_EQ(panel->idReserva(), 7);
}

// The half peso of the deposit must be neither dropped nor rounded: 80.000 - 30.000,50 =
// 49.999,50. Amounts show two decimals because the decimals setting is on before the panel opens.
TEST_F(FrmPedidoPagoTest, UnAbonoConCentavosPagaSusCentavos)
{
    cfg().cfgFacturacionDecimales = true;
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, "
                                   "\"fecha reserva\", Mesa, Abono, Detalles, Estado) VALUES (7, "
                                   "'2024-03-01', 'ANA', '2024-03-05', '7', 30000.5, '', "
                                   "'Pendiente')"),
              1);
    pagarMesa(80000);

    elegirMedio("Reservas");
    hijo<ControlListaReservas>("ctrListaReservas")->Tabla_Click(1);

    EXPECT_THAT(lineas(), ElementsAre("Reservas|30.000,50|4"));
    EXPECT_EQ(texto("LblXPagar"), "Por pagar 49.999,50");
}

// Either row can be edited. Typing the tip moves the total, 40.000 + 5.000 = 45.000; typing the
// total moves the tip, 42.000 - 40.000 = 2.000. The screen is told each time.
TEST_F(FrmPedidoPagoTest, LaPropinaEditadaCambiaElTotalAvisaALaPantallaYQuedaAuditada)
{
    // The right belongs to the session, so the editor opens without asking anyone for a code.
    iniciarSesion({"Modificar Propina"});
    pagarMesa(40000);

    editarResumen(1, "5000");

    EXPECT_EQ(resumen(2), "45.000");
    EXPECT_THAT(propinas, ElementsAre(5000));
    EXPECT_DOUBLE_EQ(form->valorPropina().aDouble(), 5000);
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 45.000");
    EXPECT_TRUE(hijo<QPushButton>("cmdPagoParcial")->isVisible());

    editarResumen(2, "42000");
    EXPECT_EQ(resumen(1), "2.000");
    EXPECT_THAT(propinas, ElementsAre(5000, 2000));

    elegirMedio("Tarjeta");
    hijo<QPushButton>("cmdPagoTotal")->click();
    EXPECT_THAT(finalizados, ElementsAre(true));
    // The tip gets its own row ahead of the sale, so the sale's row stays at 40.000 whatever the
    // tip.
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido propinas|-2000|Tarjeta|Tarjeta|1||",
                            "Valor recibido ventas|-40000|Tarjeta|Tarjeta|1|0|40000"));
    Recordset auditoria = ConexionBD().Query(
        "SELECT Valor, responsable FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina'");
    // Two edits leave one audit row, with the tip that was finally collected and not the 5.000 of
    // the first edit.
    ASSERT_EQ(auditoria.RecordCount(), 1);
    EXPECT_EQ(auditoria.numero("Valor"), 2000);
    EXPECT_EQ(auditoria.texto("responsable"), "ANA GOMEZ");
}

// With cents the tip is typed as the cashier means it: the screen, the panel and the invoice
// take 1.234,56 to the cent, never a double a hair off it.
TEST_F(FrmPedidoPagoTest, LaPropinaConCentavosLlegaExactaALaPantallaYALaFactura)
{
    cfg().cfgFacturacionDecimales = true;
    iniciarSesion({"Modificar Propina"});
    pagarMesa(40000);

    editarResumen(1, "1234,56");

    EXPECT_EQ(resumen(1), "1.234,56");
    EXPECT_EQ(resumen(2), "41.234,56");
    // diezmilesimas counts whole ten-thousandths, so 1.234,56 is 12345600. Comparing integers
    // shows a deviation that a comparison of doubles or a rounded text could hide.
    EXPECT_EQ(panel->estado().propina().diezmilesimas(), 12345600);
    EXPECT_EQ(form->valorPropina().diezmilesimas(), 12345600);
    EXPECT_THAT(propinas, ElementsAre(1234.56));

    elegirMedio("Tarjeta");
    hijo<QPushButton>("cmdPagoTotal")->click();
    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido propinas|-1234.56|Tarjeta|Tarjeta|1||",
                            "Valor recibido ventas|-40000|Tarjeta|Tarjeta|1|0|40000"));
}

// Lines of 0,10 and 0,20 make an account of 0,30, which two payments of 0,10 and 0,20 settle
// exactly: nothing left to pay, no change to ask, one sale row of 0,30.
TEST_F(FrmPedidoPagoTest, DosPagosDeCentavosSaldanLaCuentaExacta)
{
    cfg().cfgFacturacionDecimales = true;
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 1, 0.1);
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 1, 0.2);
    abrirConPanel();
    botonMesa(QStringLiteral("7"))->click();
    form->OpcionTopMenu(QStringLiteral("Pagar"));
    ASSERT_TRUE(panel->isVisible());
    // In ten-thousandths 0,10 and 0,20 are 1000 and 2000, and add up to exactly 3000. As doubles,
    // 0.1 + 0.2 is slightly more than 0.3, enough to leave a false balance after both payments.
    EXPECT_EQ(form->valorCuenta().diezmilesimas(), 3000);
    EXPECT_EQ(panel->estado().valorCuenta().diezmilesimas(), 3000);

    elegirMedio("Tarjeta");
    teclearPago("0,1");
    EXPECT_EQ(texto("LblXPagar"), "Por pagar 0,20");
    teclearPago("0,2");

    EXPECT_TRUE(dialogos->shown().isEmpty()) << "paid exactly what is due";
    EXPECT_THAT(finalizados, ElementsAre(true));
    const QStringList filas = filasDeCaja();
    // Both payments are by card, so they share one line and are stored as one row.
    ASSERT_EQ(filas.size(), 1);
    // Only the fields up to the means code are compared; the change and the sale value at the end
    // of the row are left out.
    EXPECT_TRUE(filas.first().startsWith("Valor recibido ventas|-0.3|Tarjeta|Tarjeta|1|"))
        << filas.first().toStdString();
}

// A touch screen has no keyboard: the tip is edited with the panel's own keypad, its keys going
// to the tip's editor while it is open and to the amount box again once it is closed.
TEST_F(FrmPedidoPagoTest, ElTecladoDelPanelEscribeLaPropinaMientrasSeEdita)
{
    iniciarSesion({"Modificar Propina"});
    pagarMesa(40000);
    QTableWidget *resumenPago = hijo<QTableWidget>("FlexPago");
    // Column 2 of the tip's row holds the pencil; the touch goes to that cell and not to the row's
    // text.
    const QRect lapiz = resumenPago->visualItemRect(resumenPago->item(1, 2));
    EXPECT_GE(lapiz.width(), 44) << "the pencil is a finger's target";
    EXPECT_GE(lapiz.height(), 44);
    tocar::celda(resumenPago, 1, 2);
    ASSERT_TRUE(hijo("txtPivotePropina")->isVisible());

    // The keys write 5000, and cmdSign acts as the Enter of whichever box has the keypad: here it
    // commits the tip and closes the editor.
    for (const char *tecla : {"cmdNum_5", "cmdNum_0", "cmdNum_0", "cmdNum_0", "cmdSign"}) {
        hijo<QPushButton>(tecla)->click();
    }

    EXPECT_FALSE(hijo("txtPivotePropina")->isVisible());
    EXPECT_EQ(resumen(1), "5.000");
    EXPECT_EQ(resumen(2), "45.000");
    EXPECT_THAT(propinas, ElementsAre(5000));
    // An empty amount box and no payment line show that neither the digits nor the Enter also
    // reached the payment side.
    EXPECT_TRUE(hijo<TextValidador>("TxtPago")->Text().isEmpty());
    EXPECT_TRUE(lineas().isEmpty());

    // The same keys now write 20000 in the amount box, and cmdSign turns it into a payment: 45.000
    // - 20.000 leaves 25.000.
    for (const char *tecla : {"cmdNum_2", "cmdNum_0", "cmdNum_0", "cmdNum_0", "cmdNum_0"}) {
        hijo<QPushButton>(tecla)->click();
    }
    hijo<QPushButton>("cmdSign")->click();

    EXPECT_THAT(lineas(), ElementsAre("Efectivo|20.000|0"));
    EXPECT_EQ(texto("LblXPagar"), "Por pagar 25.000");
    EXPECT_TRUE(finalizados.isEmpty());
}

// A total of 39.000 on an account of 40.000 would mean a tip of -1.000. The edit is refused, the
// old total is shown again and the screen is not told of any tip.
TEST_F(FrmPedidoPagoTest, UnTotalMenorQueLaCuentaSeRechazaYNadaCambia)
{
    iniciarSesion({"Modificar Propina"});
    pagarMesa(40000);
    dialogos->expectMessage(Kind::Error);

    editarResumen(2, "39000");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Error en la información ingresada"));
    EXPECT_EQ(resumen(2), "40.000");
    EXPECT_TRUE(propinas.isEmpty());
}

// Who may change the tip when the cashier may not: the code typed, what is said, and whether
// the editor opens.
struct CasoClave {
    // Becomes the suffix of the test's name, so it must be unique and made of plain letters and
    // digits.
    const char *nombre;
    // Without a value, the dialog was closed with no code typed, which is different from typing a
    // wrong one.
    std::optional<QString> clave;
    // An empty text means that no message is expected at all; the test then queues none.
    const char *mensaje;
    const char *autorizador; // "" when none
};

class ClavePropinaTest : public FrmPedidoPagoTest,
                         public ::testing::WithParamInterface<CasoClave> {};

TEST_P(ClavePropinaTest, SoloQuienTieneElDerechoAutoriza)
{
    const CasoClave c = GetParam();
    // A user who exists but lacks the right. The code typed in the third case is this employee
    // number, 240, followed by the user's password, so it identifies the user and is refused for
    // the right alone.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, "
                                   "Documento, acceso, labor) VALUES (40, 240, ?, 'LUIS "
                                   "MESERO', 'LUIS', '', 'MESERO', 'MESERO')",
                                   {ClaveCifrada::cifrar("4321", 1000)}),
              1);
    pagarMesa(40000);
    // No session with the right was started, so the click on the tip asks for a code; the answer
    // has to be waiting by then.
    dialogos->answerMasked(c.clave);
    if (*c.mensaje) {
        dialogos->expectMessage(Kind::Error);
    }

    panel->FlexPago_Click(1);

    // The editor opens exactly when someone authorised it, and the panel remembers who that was.
    EXPECT_EQ(hijo("txtPivotePropina")->isVisible(), *c.autorizador != 0);
    EXPECT_EQ(panel->autorizadorPropina(), QString::fromUtf8(c.autorizador));
    if (*c.mensaje) {
        EXPECT_EQ(dialogos->texts().last(), QString::fromUtf8(c.mensaje));
    }
}

// Only the first case opens the editor. The two refusals each have their own message, while
// closing the dialog is silent and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, ClavePropinaTest,
    ::testing::Values(
        CasoClave{"UnMaestroAutoriza", QStringLiteral("1019582"), "", "ADMINISTRADOR"},
        CasoClave{"UnaClaveDeNadie", QStringLiteral("9990000"), "Usuario no valido", ""},
        CasoClave{"UnUsuarioSinElDerecho", QStringLiteral("2404321"),
                  "El usuario no tiene no puede autorizar el cambio de propina", ""},
        CasoClave{"CerrarLaCaja", std::nullopt, "", ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The customer is charged what is left after the cash, 30.000 - 10.000 = 20.000, and choosing the
// means settles the account without another button.
TEST_F(FrmPedidoPagoTest, ElCargoAlClienteDespuesDeEfectivoCobraSoloElRestoUnaVez)
{
    // With this setting on, the date given with the customer must reach the charge as its payment
    // date.
    cfg().cfgFechaPagoCreditoVentas = true;
    const int cliente = ConexionBD().Insert(
        "INSERT INTO TERCEROS (Nombre, IdDocumento) VALUES ('DON JOSE', '7001')");
    dialogosPago->cliente = {cliente, "2024-03-20"};
    pagarMesa(30000);
    teclearPago("10000");

    elegirMedio("Credito Cliente");

    EXPECT_THAT(dialogosPago->llamadas, ElementsAre("clienteCredito"));
    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 1);
    // Counted twice on purpose: one row in the whole table, and that same row with the right
    // holder, amount, invoice and date. A doubled or misplaced charge would break one of the two.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = ? AND Valor = 20000 AND "
                     "Concepto = 'Consumo Factura N° 1' AND idproducto = 'ND' AND FechaPago = "
                     "'2024-03-20'",
                     {cliente}),
              1);
    // The charge is also a cash row: its kind is "Tarjeta", while the detail and the code 3 name
    // the means that was chosen.
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido ventas|-10000|Efectivo|Efectivo|0|0|30000",
                            "Valor recibido ventas|-20000|Tarjeta|Credito Cliente|3|0|30000"));
}

// The scripted customer is left at its default, so nobody can carry the charge. The panel closes
// as not paid, no charge is written and the account can still be collected.
TEST_F(FrmPedidoPagoTest, SinTitularElCargoNoSeRegistraYLaPantallaVuelve)
{
    pagarMesa(30000);
    dialogos->expectMessage(Kind::Plain);

    elegirMedio("Credito Cliente");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro no realizado"));
    EXPECT_EQ(dialogos->shown().first().title, "Registro de Factura");
    EXPECT_THAT(finalizados, ElementsAre(false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
    EXPECT_EQ(pendientes("7"), 1);
}

// Without a concept the choice has no effect and the panel stays open for another. With one, the
// account's line is closed under that concept and no cash row is written, since no money came in.
TEST_F(FrmPedidoPagoTest, UnaCortesiaSinConceptoDejaLaCuentaAbiertaYConConceptoSeRegala)
{
    pagarMesa(30000);

    elegirMedio("Cortesia");
    EXPECT_TRUE(finalizados.isEmpty());
    EXPECT_EQ(pendientes("7"), 1);
    EXPECT_TRUE(panel->isVisible());

    dialogosPago->concepto = "Consumo Empleados";
    elegirMedio("Cortesia");
    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_EQ(pendientes("7"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Consumo Empleados' AND "
                     "Especie = 'Cortesia'"),
              1);
    EXPECT_TRUE(filasDeCaja().isEmpty());
}

TEST_F(FrmPedidoPagoTest, NingunoOcultaPagoTotalSoloMientrasEstaElegido)
{
    // The extra means joins the list before the panel is created.
    cfg().cfgMediosPago << medio("Ninguno", "5");
    pagarMesa(30000);

    elegirMedio("Ninguno");
    EXPECT_FALSE(hijo("cmdPagoTotal")->isVisible());
    elegirMedio("Tarjeta");
    EXPECT_TRUE(hijo("cmdPagoTotal")->isVisible());
}

// No table is chosen here: the sale gets the number 1002, under which the panel collects it and
// its line is stored as sold, settled and on invoice 1.
TEST_F(FrmPedidoPagoTest, UnaVentaDeMostradorSePagaConSuNumeroDeMostrador)
{
    ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                  "Negocio, PrecioUnidad) VALUES ('1', 'SOPA', 'PLATOS', "
                                  "'COCINA', 12000)"),
              0);
    abrirConPanel();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 12000));
    form->OpcionTopMenu(QStringLiteral("Pagar"));

    elegirMedio("Tarjeta");
    hijo<QPushButton>("cmdPagoTotal")->click();

    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_EQ(panel->mesa(), "1002");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '1002' AND Concepto = "
                     "'Ventas' AND Estado = 'Cancelado' AND IdFactura = 1"),
              1);
}

// What a finger touches on the panel: its buttons (the two payment buttons, the means, the keys,
// the banknotes), the amount box and the summary rows that edit the tip, each as its name and
// its rectangle on the screen.
struct Blanco {
    QString nombre;
    QRect enPantalla;
    bool recortado; // some of it hidden by what holds it
};

// True when a part of r, in w's coordinates, falls outside w or outside one of its parents.
bool recortadoPorSusPadres(const QWidget *w, QRect r)
{
    // Climbs from the widget to its window, checking r against each holder and then moving it into
    // the parent's coordinates. For example, a button 20 wide at x = 90 in a holder 100 wide fits
    // in itself but reaches 110 in the holder, so it counts as clipped.
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->rect().contains(r)) {
            return true;
        }
        r.translate(w->pos());
    }
    // The loop stops at the window without checking it, so the window's own area is checked here.
    // A widget with no window above it ends as not clipped.
    return w && !w->rect().contains(r);
}

QList<Blanco> blancosDelPanel(QWidget *panel)
{
    QList<Blanco> r;
    // rect comes in w's own coordinates. It is turned into screen coordinates for the size and
    // position checks, and passed unchanged for the clipping check, which starts from w.
    const auto agregar = [&](const QString &nombre, const QWidget *w, const QRect &rect) {
        r << Blanco{nombre, QRect(w->mapToGlobal(rect.topLeft()), rect.size()),
                    recortadoPorSusPadres(w, rect)};
    };
    for (QAbstractButton *b : panel->findChildren<QAbstractButton *>()) {
        if (!b->isVisible()) {
            continue;
        }
        // Banknotes have no text and go by their object names, such as "Image1_0". Simplifying
        // turns the line break of a two-line button into a space, so names stay on one line.
        const QString nombre = (b->text().isEmpty() ? b->objectName() : b->text()).simplified();
        // A flat button draws nothing but its picture: the picture is what the finger aims at.
        auto *p = qobject_cast<QPushButton *>(b);
        // Measuring the whole button here would overstate the target. The picture's real size,
        // which may be smaller than the size asked for, is placed in the button's centre as it is
        // drawn.
        if (p && p->isFlat() && !p->icon().isNull()) {
            QRect dibujo(QPoint(), p->icon().actualSize(p->iconSize()));
            dibujo.moveCenter(p->rect().center());
            agregar(nombre, b, dibujo);
        } else {
            agregar(nombre, b, b->rect());
        }
    }
    auto *monto = panel->findChild<TextValidador *>(QStringLiteral("TxtPago"));
    agregar(QStringLiteral("TxtPago"), monto->cajaTexto(), monto->cajaTexto()->rect());
    auto *resumen = panel->findChild<QTableWidget *>(QStringLiteral("FlexPago"));
    // A disabled summary cannot be touched, so its rows are not counted as targets.
    for (int f = 0; resumen->isEnabled() && f < resumen->rowCount(); ++f) {
        // The target is the whole row, joined from its first cell to the pencil's. Cell rectangles
        // belong to the table's viewport, so that is the widget handed on for conversion. Names
        // are trimmed because "Valor Factura " carries a trailing space.
        agregar(resumen->item(f, 0)->text().trimmed(), resumen->viewport(),
                resumen->visualRect(resumen->model()->index(f, 0))
                    .united(resumen->visualRect(resumen->model()->index(f, 2))));
    }
    return r;
}

// Extra means beyond the five of the till, and whether the locator box is on.
struct CasoTactil {
    const char *nombre;
    int mediosDeMas;
    bool localizador;
};

class PanelTactilTest : public FrmPedidoPagoTest,
                        public ::testing::WithParamInterface<CasoTactil> {};

// On the till's 1024 x 768 screen every target of the panel is a finger high and lies whole on
// the screen, with the tip and the banknotes showing.
TEST_P(PanelTactilTest, CadaBlancoMideUnDedoYCabeEnLaPantalla)
{
    const CasoTactil &c = GetParam();
    // The tip adds its row and its button, so the panel is measured with the targets those bring.
    cfg().cfgServicio = 10;
    cfg().cfgFacturacionLocalizador = c.localizador;
    // Four extra means on top of the till's five make the nine of the second case. Their codes
    // start at 10 so that they do not clash with the fixture's 0 to 4.
    for (int i = 0; i < c.mediosDeMas; ++i) {
        cfg().cfgMediosPago << medio(QStringLiteral("Bono %1").arg(i + 1), QString::number(10 + i));
    }
    pagarMesa(80000);
    captura::pantalla(QStringLiteral("panel de pago tactil ") + c.nombre);
    ASSERT_TRUE(hijo("frmBilletes")->isVisible());
    ASSERT_TRUE(hijo("cmdPagoParcial")->isVisible());
    ASSERT_EQ(hijo<QTableWidget>("FlexPago")->rowCount(), 3);

    const QList<Blanco> blancos = blancosDelPanel(panel);
    const QRect pantalla(0, 0, 1024, 768);
    // Names are gathered so that the closing loop can prove the targets were really found; with an
    // empty list every check of size and position would pass unnoticed.
    QStringList vistos;
    for (const Blanco &b : blancos) {
        vistos << b.nombre;
        // 44 pixels is the least height for a finger, the same limit the pencil's test uses.
        EXPECT_GE(b.enPantalla.height(), 44) << b.nombre.toStdString();
        EXPECT_TRUE(pantalla.contains(b.enPantalla))
            << b.nombre.toStdString() << " at " << b.enPantalla.x() << "," << b.enPantalla.y()
            << " " << b.enPantalla.width() << "x" << b.enPantalla.height();
        EXPECT_FALSE(b.recortado) << b.nombre.toStdString();
    }
    for (const char *esperado : {"Valor Factura", "Valor Propina", "Total a Pagar", "Image1_0",
                                 "Image1_9", "Efectivo", "Reservas"}) {
        EXPECT_TRUE(vistos.contains(QString::fromUtf8(esperado))) << esperado;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PanelTactilTest,
                         ::testing::Values(CasoTactil{"CincoMedios", 0, false},
                                           CasoTactil{"NueveMediosYLocalizador", 4, true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// A counter sale of 21.000 with 3.500 of IVA and a service charge of 10 %: 1.750 of suggested
// tip, charged only when "Propina Mostrador" is on.
struct CasoPropinaMostrador {
    // Also the suffix of the test's name. The tax is left out of the tip's base: 21.000 - 3.500 =
    // 17.500, and ten per cent of that is 1.750.
    const char *nombre;
    bool propinaMostrador;
    // The tip the order screen itself shows before the panel is opened.
    double propinaPantalla;
    std::vector<const char *> resumen; // the panel's summary, "concept|amount"
    const char *pagoTotal;
    bool sinPropina; // "Sin propina" offered
    // The cash rows expected after paying, in the form filasDeCaja gives.
    std::vector<const char *> caja;
};

class PropinaMostradorTest : public FrmPedidoPagoTest,
                             public ::testing::WithParamInterface<CasoPropinaMostrador> {
protected:
    // Rows joined in one text, so a failure reads them.
    static std::string textos(const std::vector<const char *> &filas)
    {
        QStringList r;
        for (const char *fila : filas) {
            r << QString::fromUtf8(fila);
        }
        return unidas(r);
    }
    // Both the expected and the actual rows pass through this join, so the comparison covers their
    // number and order as well as their texts.
    static std::string unidas(const QStringList &filas) { return filas.join(" / ").toStdString(); }
};

TEST_P(PropinaMostradorTest, LaPantallaElPanelYLaCajaCobranLaMismaPropina)
{
    const CasoPropinaMostrador &c = GetParam();
    cfg().cfgServicio = 10;
    cfg().cfgPropinaMostrador = c.propinaMostrador;
    iniciarSesion({"Modificar Propina"});
    ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                  "Negocio, PrecioUnidad) VALUES ('1', 'HAMBURGUESA', 'PLATOS', "
                                  "'COCINA', 21000)"),
              0);
    abrirConPanel();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(
        producto(QStringLiteral("1"), QStringLiteral("HAMBURGUESA"), 21000, 3500, "IVA"));
    // Checked before "Pagar", so a disagreement between screen and panel can be told from a wrong
    // calculation on the screen.
    EXPECT_DOUBLE_EQ(form->valorPropina().aDouble(), c.propinaPantalla);
    form->OpcionTopMenu(QStringLiteral("Pagar"));
    elegirMedio("Tarjeta");

    QTableWidget *flex = hijo<QTableWidget>("FlexPago");
    // Names are read along with amounts because the number of rows depends on the case: row 1 is
    // the tip in one and the total in the other.
    QStringList resumen;
    for (int f = 0; f < flex->rowCount(); ++f) {
        resumen << flex->item(f, 0)->text() + "|" + flex->item(f, 1)->text();
    }
    EXPECT_EQ(unidas(resumen), textos(c.resumen));
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), QString::fromUtf8(c.pagoTotal));
    EXPECT_EQ(hijo("cmdPagoParcial")->isVisible(), c.sinPropina);
    // Without a tip to set there is no tip to type either.
    panel->FlexPago_Click(1);
    // In the case without tip the clicked row is the total, and that must not open the editor
    // either, although the session has the right to change tips.
    EXPECT_EQ(hijo("txtPivotePropina")->isVisible(), c.propinaMostrador);
    // Put away without committing, so the payment below collects the suggested tip and not
    // something left in the editor.
    hijo("txtPivotePropina")->hide();

    hijo<QPushButton>("cmdPagoTotal")->click();

    EXPECT_THAT(finalizados, ElementsAre(true));
    EXPECT_EQ(unidas(filasDeCaja()), textos(c.caja));
}

// The cases differ only in the setting. Off, the sale is 21.000 with no tip row, no button to
// remove it and one cash row; on, the total is 21.000 + 1.750 = 22.750 and the tip is recorded
// apart.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropinaMostradorTest,
    ::testing::Values(
        CasoPropinaMostrador{"SinPropinaDeMostrador",
                             false,
                             0,
                             {"Valor Factura |21.000", "Total a Pagar |21.000"},
                             "Grabar el Saldo\nTarjeta 21.000",
                             false,
                             {"Valor recibido ventas|-21000|Tarjeta|Tarjeta|1|0|21000"}},
        CasoPropinaMostrador{
            "ConPropinaDeMostrador",
            true,
            1750,
            {"Valor Factura |21.000", "Valor Propina|1.750", "Total a Pagar |22.750"},
            "Grabar el Saldo\nTarjeta 22.750",
            true,
            {"Valor recibido propinas|-1750|Tarjeta|Tarjeta|1||",
             "Valor recibido ventas|-21000|Tarjeta|Tarjeta|1|0|21000"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
