/*
 * Tests the payment panel on its own, without the order screen around it. The fixture configures
 * three payment methods, shows the panel and loads an account through CargaCuenta; amounts then
 * come in through the keypad, the banknote pictures, typed keys or a direct call. Results are read
 * from the summary grid, the list of payments, the label with what is left to pay and the texts of
 * the two payment buttons. Messages must be queued with expectMessage before the action that
 * raises them.
 */
#include "screens/payment/ctlPosPago.h"

#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"
#include "controls/xcKeypad.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

MedioPago medio(const QString &nombre, int vr)
{
    MedioPago m;
    m.descripcion = nombre;
    m.Vr = QString::number(vr);
    m.visible = true;
    return m;
}

// The panel alone, handed a table account of 40000 with a tip of 4000.
class ctlPosPagoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
        // The order matters: loading an account chooses the first method, and the tests expect
        // "Efectivo".
        cfg().cfgMediosPago = {medio("Efectivo", 0), medio("Tarjeta", 1), medio("Bono", 2)};
        panel.resize(900, 640);
        panel.show();
        // One test checks which widget holds the keyboard focus, which needs an active window.
        panel.activateWindow();
        QApplication::processEvents();
    }
    // By default table 7 owes 40.000 and a tip of 4.000, 44.000 in all.
    void cargar(QString mesa = QStringLiteral("7"), double valor = 40000, double propina = 4000)
    {
        CuentaEnPantalla cuenta;
        cuenta.mesaActual = mesa;
        cuenta.valorCuenta = Dinero::desde(valor);
        cuenta.valorPropina = Dinero::desde(propina);
        panel.CargaCuenta(cuenta, {});
    }
    // A missing child is named in the failure but the test goes on, since EXPECT does not stop it,
    // and the caller gets the null pointer.
    template <typename T = QWidget> T *hijo(const QString &nombre)
    {
        T *w = panel.findChild<T *>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }
    // Gives each payment as method|amount, such as "Efectivo|25.000".
    QStringList lineas()
    {
        QStringList r;
        auto *g = hijo<QTableWidget>("FlexMultipago");
        for (int f = 0; f < g->rowCount(); ++f) {
            r << g->item(f, 0)->text() + "|" + g->item(f, 1)->text();
        }
        return r;
    }
    // Emits the keypad's signal with a number for a digit and a text for the comma, "Clear" and
    // "Sign".
    void tecla(const QVariant &t) { emit hijo<xcKeypad>("xcKeypadPago")->KeyPress(t); }
    // The amount box the cashier types into.
    QLineEdit *caja() { return hijo<TextValidador>("TxtPago")->cajaTexto(); }
    void enter()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent straight to the amount box, so it works wherever the focus is.
        QApplication::sendEvent(caja(), &e);
    }

    ctlPosPago panel;
};

TEST_F(ctlPosPagoTest, CincoMediosVanEnUnaFilaYSeisEnTres)
{
    // Two more on top of the three from SetUp make five, which still fit in one row; the sixth
    // added below changes the layout to three.
    for (int i = 3; i < 5; ++i) {
        cfg().cfgMediosPago << medio(QStringLiteral("Medio %1").arg(i), i);
    }
    panel.cargaMediosPago();
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->Filas(), 1);

    cfg().cfgMediosPago << medio("Medio 5", 5);
    panel.cargaMediosPago();
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->Filas(), 3);
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->NumeroElementos(), 6);
}

TEST_F(ctlPosPagoTest, AlCargarEligeElPrimerMedioYMuestraLoQueSeDebe)
{
    cargar();

    EXPECT_EQ(panel.medio(), "Efectivo");
    EXPECT_TRUE(hijo("frmBilletes")->isVisible());
    // One button takes the whole 44.000; the other takes 40.000, leaving the tip out.
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 44.000");
    EXPECT_EQ(hijo<QPushButton>("cmdPagoParcial")->text(),
              "Grabar el Saldo\nEfectivo 40.000\nSin propina");
    auto *resumen = hijo<QTableWidget>("FlexPago");
    ASSERT_EQ(resumen->rowCount(), 3);
    EXPECT_EQ(resumen->item(0, 0)->text(), "Valor Factura ");
    EXPECT_EQ(resumen->item(1, 1)->text(), "4.000");
    EXPECT_EQ(resumen->item(2, 1)->text(), "44.000");

    // Loading again replaces the account already on the panel.
    cargar("7", 40000, 0);
    EXPECT_FALSE(hijo("cmdPagoParcial")->isVisible()) << "no tip, no button without it";
}

// The panel is handed the order screen's account as one value: it keeps the key and the
// customer, and shows and asks for the amounts the screen figured, discount already taken.
TEST_F(ctlPosPagoTest, LaCuentaEntregadaDaSuMesaSuClienteYSusTotales)
{
    CuentaEnPantalla cuenta;
    cuenta.mesaActual = QStringLiteral("12");
    cuenta.idTercero = 40;
    cuenta.idRecomendado = 41;
    cuenta.porcentajeDescuento = 10;
    // The 4.000 is already off the 36.000 handed over. Were the panel to take it off again, the
    // first row would read 32.000 and not 36.000.
    cuenta.valorDescuento = Dinero::desde(4000);
    cuenta.valorCuenta = Dinero::desde(36000);
    cuenta.valorPropina = Dinero::desde(3600);

    panel.CargaCuenta(cuenta, {});

    EXPECT_EQ(panel.mesa(), "12");
    EXPECT_EQ(panel.idTercero(), 40);
    EXPECT_DOUBLE_EQ(panel.estado().valorCuenta().aDouble(), 36000);
    EXPECT_DOUBLE_EQ(panel.estado().propina().aDouble(), 3600);
    auto *resumen = hijo<QTableWidget>("FlexPago");
    ASSERT_EQ(resumen->rowCount(), 3);
    EXPECT_EQ(resumen->item(0, 1)->text(), "36.000");
    EXPECT_EQ(resumen->item(1, 1)->text(), "3.600");
    EXPECT_EQ(resumen->item(2, 1)->text(), "39.600");
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 39.600");
}

TEST_F(ctlPosPagoTest, EnModoIndustrialElResumenTieneDosFilasYNoSeEdita)
{
    // In this mode the summary has no tip row, although a tip of 4.000 is handed over.
    cfg().cfgModoFuncionamiento = 4;
    cargar();

    auto *resumen = hijo<QTableWidget>("FlexPago");
    ASSERT_EQ(resumen->rowCount(), 2);
    EXPECT_EQ(resumen->item(1, 0)->text(), "Total a Pagar ");
    EXPECT_FALSE(resumen->isEnabled());
    // In a three-row summary row 1 is the tip; here it is the total, and clicking it must not open
    // the tip editor.
    panel.FlexPago_Click(1);
    EXPECT_FALSE(hijo("txtPivotePropina")->isVisible());
}

// Whatever tip it is handed, a counter account is charged one only with "Propina Mostrador"
// on; a table account always is.
struct CasoPropinaMostrador {
    const char *mesa;
    bool propinaMostrador;
    int filas;
    const char *total;
    const char *pagoTotal;
};

class PropinaMostradorPanel : public ctlPosPagoTest,
                              public ::testing::WithParamInterface<CasoPropinaMostrador> {};

TEST_P(PropinaMostradorPanel, ElResumenYElSaldoLlevanLaPropinaSoloSiLaCuentaLaAdmite)
{
    const CasoPropinaMostrador &c = GetParam();
    cfg().cfgPropinaMostrador = c.propinaMostrador;
    cargar(QString::fromUtf8(c.mesa), 21000, 1750);

    auto *resumen = hijo<QTableWidget>("FlexPago");
    ASSERT_EQ(resumen->rowCount(), c.filas);
    EXPECT_EQ(resumen->item(c.filas - 1, 0)->text(), "Total a Pagar ");
    EXPECT_EQ(resumen->item(c.filas - 1, 1)->text(), QString::fromUtf8(c.total));
    // Three rows mean that the tip is charged, and then the grid can be edited and the button
    // without the tip is shown. With two rows neither holds.
    EXPECT_EQ(resumen->isEnabled(), c.filas == 3);
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), QString::fromUtf8(c.pagoTotal));
    EXPECT_EQ(hijo("cmdPagoParcial")->isVisible(), c.filas == 3);
}

// "1005" and "MOSTRADOR" are counter accounts and owe a plain 21.000 with the switch off. With it
// on, "1005" owes 21.000 + 1.750 = 22.750, as table 7 does even with it off.
INSTANTIATE_TEST_SUITE_P(
    Cuentas, PropinaMostradorPanel,
    ::testing::Values(
        CasoPropinaMostrador{"1005", false, 2, "21.000", "Grabar el Saldo\nEfectivo 21.000"},
        CasoPropinaMostrador{"MOSTRADOR", false, 2, "21.000", "Grabar el Saldo\nEfectivo 21.000"},
        CasoPropinaMostrador{"1005", true, 3, "22.750", "Grabar el Saldo\nEfectivo 22.750"},
        CasoPropinaMostrador{"7", false, 3, "22.750", "Grabar el Saldo\nEfectivo 22.750"}),
    [](const auto &info) {
        // The switch has to be part of the name because "1005" comes twice and test names must
        // differ.
        return std::string(info.param.mesa) +
               (info.param.propinaMostrador ? "_ConPropinaDeMostrador" : "_SinPropinaDeMostrador");
    });

TEST_F(ctlPosPagoTest, ElTecladoYLosBilletesEntranMontos)
{
    cargar();

    tecla(1);
    tecla(2);
    tecla(QStringLiteral(","));
    tecla(5);
    EXPECT_EQ(caja()->text(), "12,5");
    tecla(QStringLiteral("Clear"));
    EXPECT_TRUE(caja()->text().isEmpty());
    for (int d : {1, 5, 0, 0, 0}) {
        tecla(d);
    }
    EXPECT_EQ(caja()->text(), "15.000");
    // "Sign" registers the 15.000 typed. The banknote then pays 10.000 at once, and both add up in
    // one line for the same method: 44.000 - 25.000 leaves 19.000.
    tecla(QStringLiteral("Sign"));
    hijo<QPushButton>("Image1_2")->click();

    EXPECT_THAT(lineas(), ElementsAre("Efectivo|25.000"));
    EXPECT_EQ(caja()->text(), "10.000") << "a banknote's value stays shown";
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 19.000");
}

TEST_F(ctlPosPagoTest, LaKLlevaAlosMediosYLasLetrasNoEntran)
{
    cargar();
    // The local variable hides the method of the same name, hence the this->.
    QLineEdit *caja = this->caja();
    caja->setFocus();
    dialogos->expectMessage(Kind::Error);

    // The letter is refused with the one message queued, and the typed point enters as the decimal
    // comma.
    tocar::teclear(caja, "1a2.");
    EXPECT_EQ(caja->text(), "12,");
    EXPECT_THAT(dialogos->texts(), ElementsAre("El campo \"Valor Recibido\" solo admite números"));
    // The k is a shortcut: it adds nothing to the text, raises no message and moves the focus to
    // the payment methods.
    tocar::teclear(caja, "k");

    EXPECT_EQ(caja->text(), "12,");
    // The focus may rest on one of the matrix's buttons or on the matrix itself.
    EXPECT_TRUE(hijo("mzMediosPago")->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == hijo("mzMediosPago"));
}

// "abc-5000" in the amount box is no amount: it is refused with the box's name and nothing is
// paid. Typed, each refused key is told as it comes.
TEST_F(ctlPosPagoTest, UnMontoQueNoEsNumeroSeRechazaNombrandoLaCaja)
{
    cargar();
    // Set as a whole, the text escapes the check made on each key, so Enter is what refuses it.
    hijo<TextValidador>("TxtPago")->Text("abc-5000");
    dialogos->expectMessage(Kind::Error);

    enter();

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El campo \"Valor Recibido\" solo admite números: \"abc-5000\" no "
                            "es un número"));
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 44.000");

    // Drops the first message, so the list below holds only those of the four typed keys.
    dialogos->clear();
    hijo<TextValidador>("TxtPago")->Text(QString());
    for (int i = 0; i < 4; ++i) {
        dialogos->expectMessage(Kind::Error);
    }
    // The three letters get the same message each, and the minus sign gets one of its own.
    tocar::teclear(caja(), "abc-");
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El campo \"Valor Recibido\" solo admite números",
                            "El campo \"Valor Recibido\" solo admite números",
                            "El campo \"Valor Recibido\" solo admite números",
                            "El campo \"Valor Recibido\" no admite números negativos"));
    EXPECT_TRUE(caja()->text().isEmpty());
    EXPECT_TRUE(lineas().isEmpty());
}

// An amount beyond what money holds (9 x 10^14) is refused as it enters, with the box's name,
// and pays nothing: read as money it would have been 0.
TEST_F(ctlPosPagoTest, UnMontoMasAllaDelMayorSeRechazaSinPagarNada)
{
    cargar();
    dialogos->expectMessage(Kind::Error);

    // Handed over directly, without the amount box: 10^15 is above the limit of 9 x 10^14.
    panel.ValidarMedioPago("1000000000000000");

    EXPECT_THAT(dialogos->texts(), ElementsAre("El campo \"Valor Recibido\" no admite números "
                                               "mayores que 900.000.000.000.000"));
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(panel.estado().pagado().diezmilesimas(), 0);
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 44.000");
}

TEST_F(ctlPosPagoTest, SinCuentaNiMedioUnMontoPideEscogerElMedio)
{
    // With a null table no payment method is chosen, so the amount is answered with a request to
    // choose one and adds no line.
    cargar(QString());
    EXPECT_TRUE(panel.medio().isEmpty());
    dialogos->expectMessage(Kind::Plain);

    panel.ValidarMedioPago("5000");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Antes Escoja un Medio de Pago "));
    EXPECT_TRUE(lineas().isEmpty());
}

} // namespace
