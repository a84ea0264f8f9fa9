/*
 * Takes the payment of one account, in one or several amounts, and has it recorded. Cargar reads
 * the account into m_estado, pressing a means sets the current means and its discount, and amounts
 * then arrive from the text box, the banknotes or the two balance buttons. m_estado holds the
 * sums, and mostrarEstado redraws the labels and the table from it after a change. Once the
 * account is covered, confirmar decides whether grabar may run, and the dialog is accepted when
 * grabar gets an invoice number.
 */
#include "dlgPagoCuenta.h"

#include "EstiloCaja.h"
#include "MarcoBilletes.h"
#include "MediosPagoPantalla.h"

#include "payment/GrabacionPago.h"

#include "orders/DAO_Comandas.h"
#include "orders/ReglasCuenta.h"

#include "controls/DialogTeclado.h"
#include "controls/MatrizBotones.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString dinero(Dinero valor)
{
    return Utilidades::FormatoMoneda(valor.aDouble());
}

} // namespace

dlgPagoCuenta::dlgPagoCuenta(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("dlgPagoCuenta"),
                                QStringLiteral("Pago de Cuenta"), true);
    FrmPago = new QGroupBox(QStringLiteral("Configuracion Pago"), this);
    FrmPago->setObjectName(QStringLiteral("FrmPago"));
    LblPropina = new QLabel(FrmPago);
    LblPropina->setObjectName(QStringLiteral("LblPropina"));
    auto *pago = new QVBoxLayout(FrmPago);
    pago->addWidget(LblPropina);
    LblMpago = new QLabel(this);
    LblMpago->setObjectName(QStringLiteral("LblMpago"));
    LblXPagar = new QLabel(this);
    LblXPagar->setObjectName(QStringLiteral("LblXPagar"));
    LblPagoFracion = new QLabel(this);
    LblPagoFracion->setObjectName(QStringLiteral("LblPagoFracion"));
    for (QLabel *l : {LblMpago, LblXPagar, LblPagoFracion}) {
        l->setFont(EstiloCaja::arial(12, true));
    }
    FlexMultipago = new QTableWidget(0, 3, this);
    FlexMultipago->setObjectName(QStringLiteral("FlexMultipago"));
    FlexMultipago->horizontalHeader()->setVisible(false);
    FlexMultipago->verticalHeader()->setVisible(false);
    // Column 2 carries the code of the means for each line and is not meant to be seen.
    FlexMultipago->setColumnHidden(2, true);
    FlexMultipago->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TxtPago = new QLineEdit(this);
    TxtPago->setObjectName(QStringLiteral("TxtPago"));
    TxtPago->setFont(EstiloCaja::arial(20, true));
    TxtPago->setMinimumHeight(48);
    cmdPagoTotal = new QPushButton(QStringLiteral("Pago Total"), this);
    cmdPagoTotal->setObjectName(QStringLiteral("cmdPagoTotal"));
    cmdPagoParcial = new QPushButton(this);
    cmdPagoParcial->setObjectName(QStringLiteral("cmdPagoParcial"));
    for (QPushButton *b : {cmdPagoTotal, cmdPagoParcial}) {
        b->setFont(EstiloCaja::arial(12, true));
        b->setMinimumHeight(64);
        // In a QDialog, Enter presses an auto-default button. With that off, Enter in the amount
        // box adds the amount and does not also press one of these two buttons.
        b->setAutoDefault(false);
    }
    mzMediosPago = new MatrizBotones(this);
    mzMediosPago->setObjectName(QStringLiteral("mzMediosPago"));
    mzMediosPago->setMinimumHeight(120);
    frmBilletes = new MarcoBilletes(this);

    auto *g = new QGridLayout(this);
    g->addWidget(FrmPago, 0, 0);
    auto *estados = new QVBoxLayout;
    estados->addWidget(LblMpago);
    estados->addWidget(LblPagoFracion);
    estados->addWidget(LblXPagar);
    g->addLayout(estados, 0, 1);
    g->addWidget(FlexMultipago, 0, 2);
    g->addWidget(TxtPago, 1, 0);
    g->addWidget(cmdPagoTotal, 1, 1);
    g->addWidget(cmdPagoParcial, 1, 2);
    g->addWidget(mzMediosPago, 2, 0, 1, 3);
    g->addWidget(frmBilletes, 3, 0, 1, 3);
    g->setRowStretch(2, 1);
    resize(900, 600);

    connect(mzMediosPago, &MatrizBotones::ClickRight, this,
            &dlgPagoCuenta::mzMediosPago_ClickRight);
    // The amount typed on the touch keyboard is added as Enter adds it.
    DialogTeclado::alTocarTecleando(TxtPago);
    connect(TxtPago, &QLineEdit::returnPressed, this, [this] {
        // The box is cleared after the call, so that the next amount starts from empty.
        ValidarMedioPago(TxtPago->text());
        TxtPago->clear();
    });
    connect(frmBilletes, &MarcoBilletes::Billete, this, [this](qint32 valor) {
        TxtPago->setText(Utilidades::FormatoMoneda(valor));
        // The note's plain number is validated, while the box gets the formatted text for display.
        ValidarMedioPago(QString::number(valor));
    });
    connect(cmdPagoTotal, &QPushButton::clicked, this, &dlgPagoCuenta::cmdPagoTotal_Click);
    connect(cmdPagoParcial, &QPushButton::clicked, this, &dlgPagoCuenta::cmdPagoParcial_Click);
}

int dlgPagoCuenta::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgPagoCuenta::Cargar()
{
    qint32 factura = 0;
    // getCuenta receives this copy, so MesaEs stays as the opener set it for grabar to use.
    QString mesa = MesaEs;
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);
    Dinero propina = cuenta.propinaSugerida;
    const bool conPropina = ReglasCuenta::llevaPropina(MesaEs);
    FrmPago->setVisible(conPropina);
    // An account that carries no tip drops the suggested one, so the balance and the record both
    // work with zero.
    if (!conPropina) {
        propina = Dinero();
    }
    m_total = cuenta.totalPagar;
    m_descuento = Dinero();
    m_estado.cargar(cuenta.totalPagar, propina);
    m_factura = 0;
    LblPropina->setText(QStringLiteral("Valor Propina ") + dinero(m_estado.propina()));
    MediosPagoPantalla::cargar(mzMediosPago, 2);
    // The banknotes stay hidden until a cash means is pressed.
    frmBilletes->hide();
    FlexMultipago->setRowCount(0);
    // An index outside the buttons, such as -1, leaves the choice to the user.
    if (indexSeleccionado >= 0 && indexSeleccionado < mzMediosPago->NumeroElementos()) {
        mzMediosPago->selectIndex(indexSeleccionado);
    }
}

void dlgPagoCuenta::mzMediosPago_ClickRight(int indice)
{
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    if (indice < 0 || indice >= MediosPagoPantalla::numero()) {
        return;
    }
    // The roads of their own belong to the payment panel: a courtesy and a charge to an
    // account, by the kind of the means whatever its button says.
    for (int i = 0; i < mzMediosPago->NumeroElementos() && i < medios.size(); ++i) {
        const MediosPago::Clase clase = medios.at(i).clase();
        if (clase == MediosPago::Clase::Cortesia || clase == MediosPago::Clase::CreditoCliente) {
            mzMediosPago->setEnabled(i, false);
        }
    }
    const MedioPago &medio = medios.at(indice);
    m_medio = medio.descripcion;
    m_cortesia = medio.clase() == MediosPago::Clase::Cortesia;
    m_codigo = medio.codigo();
    // The discount is worked out from m_total, the account before any discount, so changing means
    // replaces the discount and does not add to it. With 100000 to pay, a 10 percent means leaves
    // 90000, and pressing one without discount afterwards brings back 100000.
    m_descuento = EstadoPago::descuentoMedio(m_total, medio.Vr2);
    m_estado.setValorCuenta(m_total - m_descuento);
    cmdPagoTotal->setVisible(m_medio != QStringLiteral("Ninguno"));
    // Called after the account value has changed, so the captions already show the discounted
    // balance.
    frmBilletes->setVisible(medio.esEfectivo());
    mostrarEstado();
}

void dlgPagoCuenta::mostrarEstado()
{
    const Dinero saldo = m_estado.saldo();
    cmdPagoTotal->setText(dinero(saldo) + QLatin1Char(' ') + m_medio +
                          QStringLiteral("\nGrabar el Saldo"));
    // With a balance of 55000 that includes a tip of 5000, this button offers 50000 and the other
    // one 55000.
    cmdPagoParcial->setText(QStringLiteral("Sin propina ") + dinero(saldo - m_estado.propina()) +
                            QLatin1Char(' ') + m_medio + QStringLiteral("\nGrabar el Saldo"));
    LblMpago->setText(QStringLiteral("Pagando con ") + m_medio);
    LblXPagar->setText(QStringLiteral("Por pagar ") + dinero(saldo));
    LblPagoFracion->setText(QStringLiteral("Total Pagado ") + dinero(m_estado.pagado()));
    const QList<EstadoPago::Linea> &lineas = m_estado.lineas();
    // The rows follow the lines of m_estado one for one. The table owns its items and deletes the
    // old one when setItem replaces it.
    FlexMultipago->setRowCount(int(lineas.size()));
    for (int f = 0; f < lineas.size(); ++f) {
        FlexMultipago->setItem(f, 0, new QTableWidgetItem(lineas.at(f).medio));
        FlexMultipago->setItem(f, 1, new QTableWidgetItem(dinero(lineas.at(f).valor)));
        FlexMultipago->setItem(f, 2, new QTableWidgetItem(QString::number(lineas.at(f).codigo)));
    }
}

void dlgPagoCuenta::ValidarMedioPago(const QString &monto)
{
    const std::optional<double> valor = TextoNumerico::aNumero(monto);
    // Nothing is added without a current means, because each line needs its name and code. An
    // amount that cannot be read ends here too.
    if (m_medio.isEmpty() || !valor) {
        TxtPago->clear();
        ModuleMsg::MensajeSimple(QStringLiteral("Antes Escoja un Medio de Pago "),
                                 cfg().cfgNombreEstablecimiento);
        return;
    }
    QString motivo;
    // montoRecibido answers with no amount when it refuses the value, and the text in motivo is
    // then shown to the user.
    const std::optional<Dinero> recibido = EstadoPago::montoRecibido(*valor, &motivo);
    if (!recibido) {
        TxtPago->clear();
        ModuleMsg::MensajeError(motivo);
        return;
    }
    m_estado.sumar(m_medio, m_codigo, *recibido);
    mostrarEstado();
    // An amount that does not cover the account leaves the dialog open, so the rest can be paid
    // with another amount or means.
    if (m_estado.completo()) {
        confirmar();
    }
}

void dlgPagoCuenta::cmdPagoTotal_Click()
{
    if (m_medio.isEmpty()) {
        return;
    }
    // The whole balance goes to the current means, so confirmation follows without asking
    // completo() first.
    m_estado.pagarSaldo(m_medio, m_codigo);
    mostrarEstado();
    confirmar();
}

void dlgPagoCuenta::cmdPagoParcial_Click()
{
    if (m_medio.isEmpty()) {
        return;
    }
    // Works as cmdPagoTotal_Click does, but through pagarSinPropina, which leaves the tip out.
    m_estado.pagarSinPropina(m_medio, m_codigo);
    mostrarEstado();
    confirmar();
}

void dlgPagoCuenta::confirmar()
{
    // m_estado judges the payment and this method acts on the verdict: record at once, ask about
    // the change first, or refuse because the means gives none.
    switch (m_estado.confirmar()) {
    case EstadoPago::Confirmacion::Grabar:
        grabar();
        return;
    case EstadoPago::Confirmacion::PreguntarCambio:
        // Answering no returns to the open dialog with the entered lines still in place.
        if (ModuleMsg::Pregunta(m_estado.preguntaCambio(),
                                QStringLiteral("Confirmacion de Pago"))) {
            grabar();
        }
        return;
    case EstadoPago::Confirmacion::SinCambio:
        ModuleMsg::MensajeError(QStringLiteral("Este Medio de pago no Permite Cambio "));
        // A refused change closes the dialog without recording, so factura() still answers the 0
        // set by Cargar.
        reject();
        return;
    }
}

void dlgPagoCuenta::grabar()
{
    GrabacionPago::Pago pago;
    pago.mesa = MesaEs;
    pago.pagos = m_estado.pagos();
    // A negative change is recorded as zero: -2000 becomes 0, and 3000 stays 3000.
    pago.cambio = std::max(Dinero(), m_estado.cambio());
    pago.conEfectivo = m_estado.tieneEfectivo();
    pago.propina = m_estado.propina();
    pago.valorDescuento = m_descuento;
    if (!m_descuento.esCero()) {
        // The detail names the current means, the one the discount came from, and is filled in
        // only when there is a discount.
        pago.detalleDescuento = QStringLiteral("Descuento ") + m_medio;
    }
    m_factura = GrabacionPago::Grabar(pago);
    // Without an invoice number nothing is printed and the dialog stays open with its state.
    if (m_factura <= 0) {
        return;
    }
    // This screen neither opens the drawer nor prints a receipt.
    GrabacionPago::ImprimirDocumentos(pago.liquidada, false, m_cortesia, QString(), false);
    // Accepting comes last, when m_factura already holds the number the opener can read through
    // factura().
    accept();
}
