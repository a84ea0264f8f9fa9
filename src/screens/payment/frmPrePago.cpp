/*
 * Looks up a customer by document, works out the balance available and decides whether it covers
 * ValorVenta. The opener sets ValorVenta and calls exec(), which clears the previous search
 * through Cargar; Enter then runs Buscar, which leaves the customer and balance for
 * cmdAceptar_Click to judge. The answer is left in idCliente and fechaPago, and done() overwrites
 * it with a refusal when the dialog ends without "Aceptar".
 */
#include "frmPrePago.h"

#include "EstiloCaja.h"

#include "payment/AbonosPrePago.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/Utilidades.h"
#include "data/ModuleMsg.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel *titulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(EstiloCaja::arial(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel *valor(const QString &nombre, QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFont(EstiloCaja::arial(12, true));
    return l;
}

} // namespace

frmPrePago::frmPrePago(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("frmPrePago"),
                                QStringLiteral("Cliente satelite"), true);
    // setWindowFlags replaces the whole set of flags, so it has to follow prepararVentana to have
    // the last word.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    txtIdCliente = new TextValidador(this);
    txtIdCliente->setObjectName(QStringLiteral("txtIdCliente"));
    txtIdCliente->Caption(QStringLiteral("Númeero de documento"));
    txtIdCliente->setMinimumHeight(48);
    lblNombreCliente = valor(QStringLiteral("lblNombreCliente"), this);
    lblSaldoValor = valor(QStringLiteral("lblSaldoValor"), this);
    lblValor = valor(QStringLiteral("lblValor"), this);
    lblDiferencia = valor(QStringLiteral("lblDiferencia"), this);
    dtpFechaPago = new QDateEdit(this);
    dtpFechaPago->setObjectName(QStringLiteral("dtpFechaPago"));
    dtpFechaPago->setCalendarPopup(true);
    dtpFechaPago->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFechaPago->setMinimumHeight(48);
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *g = new QGridLayout;
    g->addWidget(titulo(QStringLiteral("Número de Identificación"), this), 0, 0);
    g->addWidget(txtIdCliente, 0, 1);
    g->addWidget(lblNombreCliente, 1, 1);
    g->addWidget(titulo(QStringLiteral("Saldo"), this), 2, 0);
    g->addWidget(lblSaldoValor, 2, 1);
    g->addWidget(titulo(QStringLiteral("Valor a pagar"), this), 3, 0);
    g->addWidget(lblValor, 3, 1);
    g->addWidget(titulo(QStringLiteral("Diferencia"), this), 4, 0);
    g->addWidget(lblDiferencia, 4, 1);
    g->addWidget(titulo(QStringLiteral("Fecha de Pago"), this), 5, 0);
    g->addWidget(dtpFechaPago, 5, 1);
    g->setColumnStretch(1, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(botones);
    resize(430, 380);

    connect(txtIdCliente, &TextValidador::KeyPress, this, [this](int &tecla) {
        // 13 is the code of the Enter key.
        if (tecla == 13) {
            Buscar();
        }
    });
    connect(cmdAceptar, &BtnGeneral::Click, this, &frmPrePago::cmdAceptar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &frmPrePago::reject);
}

// Cargar leaves ValorVenta alone, so the opener can set it before this call; it also keeps its
// value from one showing to the next.
int frmPrePago::exec()
{
    Cargar();
    return QDialog::exec();
}

void frmPrePago::Cargar()
{
    m_saldo = 0;
    // Without this, cancelling a second showing would pass for the acceptance of the first, and
    // done() would leave the old customer in place.
    m_aceptado = false;
    m_cliente = FichaTercero{};
    txtIdCliente->Text(QString());
    lblNombreCliente->clear();
    lblSaldoValor->setText(QStringLiteral("Saldo"));
    lblValor->setText(QStringLiteral("Valor"));
    lblDiferencia->setText(QStringLiteral("Diferencia"));
    lblDiferencia->setStyleSheet(QString());
    dtpFechaPago->setDate(cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo : QDate::currentDate());
}

void frmPrePago::Buscar()
{
    m_cliente = DAO_Terceros().getIdTerceroPorDocumento(txtIdCliente->Text());
    if (m_cliente.idTercero == 0) {
        // With the balance at 0, "Aceptar" refuses a sale of 20,000, since 0 - 20,000 is not above
        // zero.
        m_saldo = 0;
        ModuleMsg::MensajeError(QStringLiteral("Cliente no encontrado"),
                                cfg().cfgNombreEstablecimiento);
        txtIdCliente->cajaTexto()->setFocus();
        return;
    }
    lblNombreCliente->setText(m_cliente.Nombre);
    const double pendiente = DAO_CxPg().getSaldoTercero(m_cliente.idTercero);
    m_saldo = AbonosPrePago::SaldoCliente(m_cliente, pendiente, cfg().cfgCupoCrediticioClientes);
    const double diferencia = m_saldo - ValorVenta;
    lblSaldoValor->setText(Utilidades::FormatoMoneda(m_saldo));
    lblValor->setText(Utilidades::FormatoMoneda(ValorVenta));
    lblDiferencia->setText(Utilidades::FormatoMoneda(diferencia));
    // Black goes with a difference that "Aceptar" takes: 50,000 against 20,000 leaves 30,000. A
    // balance equal to the sale leaves 0 and shows red, in line with the strict comparison in
    // cmdAceptar_Click.
    lblDiferencia->setStyleSheet(diferencia > 0 ? QStringLiteral("color: black;")
                                                : QStringLiteral("color: #ff0000;"));
}

void frmPrePago::cmdAceptar_Click()
{
    // Worked out again from m_saldo and ValorVenta as Dinero, not read from the label. The balance
    // must exceed the amount: 20,000 against 20,000 is refused.
    const Dinero diferencia = Dinero::desde(m_saldo) - Dinero::desde(ValorVenta);
    if (diferencia > Dinero()) {
        idCliente = m_cliente.idTercero;
        fechaPago = dtpFechaPago->date().toString(Qt::ISODate);
    } else {
        idCliente = -1;
        fechaPago.clear();
    }
    // Must be set before accept(), which calls done() at once. A refusal also ends through
    // accept(), so the opener has to look at idCliente and not at the result of exec().
    m_aceptado = true;
    accept();
}

// Accepting, cancelling and closing the window all pass through here, which makes it the one place
// to withdraw an answer that was not confirmed.
void frmPrePago::done(int resultado)
{
    if (!m_aceptado) {
        idCliente = -1;
        fechaPago.clear();
    }
    QDialog::done(resultado);
}
