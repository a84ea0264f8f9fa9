/*
 * Records a movement of cash into or out of the till from two pairs of on/off buttons, an amount
 * and a detail. Touching a direction runs elegirTipo, which names the two origins to suit and
 * brings up the entry under that button; elegirOrigen then switches between owner and bank.
 * CommandGrabarEntrega_Click checks the entry, records it through DAO_ComanCyG and only then sends
 * the optional e-mail request and ticket. Those two come last because they report a transfer that
 * is already stored.
 */
#include "frmEntregaEfectivo.h"

#include "EstiloCaja.h"

#include "payment/ImpresionCaja.h"

#include "reports/ImpresionCajaInformes.h"

#include "controls/TextValidador.h"
#include "orders/DAO_ComanCyG.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// One of these two texts travels as the concept to the journal, the e-mail request and the ticket.
// The amount is passed on without a change of sign here, so the concept is what tells the two
// directions apart.
const QString kEntregar = QStringLiteral("ENTREGAR EFECTIVO");
const QString kRecibir = QStringLiteral("RECIBIR EFECTIVO");
// The e-mail request of a cash transfer.
constexpr qint16 kCorreoTraslado = 9;

// Builds a button that stays down when pressed, with the blue style marking the chosen one.
// Nothing here ties the buttons in pairs: elegirTipo and elegirOrigen release the other one.
QPushButton *interruptor(const QString &nombre, const QString &caption, QWidget *padre)
{
    auto *b = new QPushButton(caption, padre);
    b->setObjectName(nombre);
    b->setCheckable(true);
    b->setFont(EstiloCaja::arial(11, true));
    b->setMinimumSize(200, 56);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(240, 240, 240); border: 2px solid rgb(150, 150, 150);"
        " border-radius: 6px; }"
        "QPushButton:checked { background: rgb(60, 120, 210); color: white;"
        " border-color: rgb(30, 70, 150); }"));
    return b;
}

} // namespace

frmEntregaEfectivo::frmEntregaEfectivo(QWidget *parent)
    : QDialog(parent), m_impresion(std::make_shared<ImpresionCajaInformes>())
{
    EstiloCaja::prepararVentana(this, QStringLiteral("frmEntregaEfectivo"),
                                QStringLiteral("Traslado Efectivo"), true);

    CheckRecibir =
        interruptor(QStringLiteral("CheckRecibir"), QStringLiteral("Recibir Efectivo"), this);
    // The boxes are plain checkable buttons, not a Qt exclusive group, so both can be off at once;
    // saving checks for that.
    CheckEntregar =
        interruptor(QStringLiteral("CheckEntregar"), QStringLiteral("Entregar Efectivo"), this);

    FrameDatosTraslado = new QFrame(this);
    FrameDatosTraslado->setObjectName(QStringLiteral("FrameDatosTraslado"));
    txtValorTraslado = new TextValidador(FrameDatosTraslado);
    txtValorTraslado->setObjectName(QStringLiteral("txtValorTraslado"));
    txtValorTraslado->tipo(1);
    txtValorTraslado->Caption(QStringLiteral("<Valor>"));
    txtValorTraslado->setMinimumHeight(48);
    txtValorTraslado->setFont(EstiloCaja::arial(12, true));
    txtDetalleTraslado = new TextValidador(FrameDatosTraslado);
    txtDetalleTraslado->setObjectName(QStringLiteral("txtDetalleTraslado"));
    txtDetalleTraslado->tipo(0);
    txtDetalleTraslado->Caption(QStringLiteral("<Detalle>"));
    txtDetalleTraslado->setMinimumHeight(48);
    txtDetalleTraslado->setFont(EstiloCaja::arial(12, true));
    // Where the cash comes from or goes to: the owner's (by default) or the bank's.
    CheckPropietario =
        interruptor(QStringLiteral("CheckPropietario"), QString(), FrameDatosTraslado);
    CheckBanco = interruptor(QStringLiteral("CheckBanco"), QString(), FrameDatosTraslado);
    // Overrides the 200 by 56 minimum set by interruptor, as these two are stacked inside the
    // entry.
    for (QPushButton *b : {CheckPropietario, CheckBanco}) {
        b->setMinimumSize(150, 48);
    }
    auto *origen = new QVBoxLayout;
    origen->setSpacing(6);
    origen->addWidget(CheckPropietario);
    origen->addWidget(CheckBanco);
    CommandGrabarEntrega = new QPushButton(QStringLiteral("Grabar Traslado"), FrameDatosTraslado);
    CommandGrabarEntrega->setObjectName(QStringLiteral("CommandGrabarEntrega"));
    CommandGrabarEntrega->setFont(EstiloCaja::arial(11, true));
    CommandGrabarEntrega->setMinimumHeight(52);
    // At minimum heights the entry needs 48 + 48 + 102 for the two origins + 52, plus three gaps
    // of 10 and margins of 8: 288 in all. With the top row of 56, a gap of 10 and margins of 24
    // that makes 378 of the 410 available.
    auto *datos = new QVBoxLayout(FrameDatosTraslado);
    datos->setContentsMargins(8, 4, 8, 4);
    datos->setSpacing(10);
    datos->addWidget(txtValorTraslado);
    datos->addWidget(txtDetalleTraslado);
    datos->addLayout(origen);
    datos->addWidget(CommandGrabarEntrega);
    FrameDatosTraslado->hide();

    m_rejilla = new QGridLayout(this);
    m_rejilla->setContentsMargins(12, 12, 12, 12);
    m_rejilla->setHorizontalSpacing(16);
    m_rejilla->setVerticalSpacing(10);
    m_rejilla->addWidget(CheckRecibir, 0, 0);
    m_rejilla->addWidget(CheckEntregar, 0, 1);
    m_rejilla->addWidget(FrameDatosTraslado, 1, 0);
    // Equal stretch gives each column (480 - 24 of margins - 16 of gap) / 2 = 220, above the 200
    // minimum of the boxes. The empty third row takes the spare height, which keeps the others at
    // the top.
    m_rejilla->setColumnStretch(0, 1);
    m_rejilla->setColumnStretch(1, 1);
    m_rejilla->setRowStretch(2, 1);
    // Room for the entry under either box, so the window keeps its size as it appears.
    setFixedSize(480, 410);

    connect(CheckRecibir, &QPushButton::clicked, this,
            [this] { elegirTipo(CheckRecibir, CheckEntregar, 0); });
    connect(CheckEntregar, &QPushButton::clicked, this,
            [this] { elegirTipo(CheckEntregar, CheckRecibir, 1); });
    connect(CheckPropietario, &QPushButton::clicked, this,
            [this] { elegirOrigen(CheckPropietario, CheckBanco); });
    connect(CheckBanco, &QPushButton::clicked, this,
            [this] { elegirOrigen(CheckBanco, CheckPropietario); });
    connect(CommandGrabarEntrega, &QPushButton::clicked, this,
            &frmEntregaEfectivo::CommandGrabarEntrega_Click);
}

frmEntregaEfectivo::~frmEntregaEfectivo() = default;

// Replaces the printer made in the constructor. It must not be null while ticket printing is
// enabled, because saving calls it without a check.
void frmEntregaEfectivo::setImpresion(std::shared_ptr<ImpresionCaja> impresion)
{
    m_impresion = std::move(impresion);
}

void frmEntregaEfectivo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    // Every showing begins a new transfer, as a closed screen discarded what it held.
    FrameDatosTraslado->hide();
    // setChecked does not emit clicked, the signal the handlers listen to, so this reset does not
    // run elegirTipo and the entry stays hidden.
    CheckRecibir->setChecked(false);
    CheckEntregar->setChecked(false);
    CheckPropietario->setChecked(true);
    CheckBanco->setChecked(false);
    txtValorTraslado->Text(QString());
    txtDetalleTraslado->Text(QString());
}

// Qt has already toggled este when this runs. Touching "Entregar" and then "Recibir" releases the
// first; touching "Recibir" twice leaves both off, with the entry still visible and the origins
// reading "Del". Saving is refused in that state.
void frmEntregaEfectivo::elegirTipo(QAbstractButton *este, QAbstractButton *otro, int columna)
{
    if (este->isChecked()) {
        otro->setChecked(false);
    }
    const bool entrega = CheckEntregar->isChecked();
    CheckPropietario->setText(entrega ? QStringLiteral("Al propietario")
                                      : QStringLiteral("Del propietario"));
    CheckBanco->setText(entrega ? QStringLiteral("Al banco") : QStringLiteral("Del banco"));
    FrameDatosTraslado->show();
    // The entry stands right under the box touched.
    m_rejilla->removeWidget(FrameDatosTraslado);
    m_rejilla->addWidget(FrameDatosTraslado, 1, columna);
    // Applies the new cell at once instead of waiting for the next layout pass.
    m_rejilla->activate();
    txtValorTraslado->cajaTexto()->setFocus();
}

// A touch on the button already chosen has just switched it off, so it is switched on again here
// rather than left with no origin.
void frmEntregaEfectivo::elegirOrigen(QAbstractButton *este, QAbstractButton *otro)
{
    // One of the two is always chosen.
    este->setChecked(true);
    otro->setChecked(false);
}

void frmEntregaEfectivo::CommandGrabarEntrega_Click()
{
    const QString textoValor = txtValorTraslado->Text();
    // Empty or unreadable text gives no value, which is kept apart from a typed 0 although both
    // are refused below.
    const std::optional<double> valor = TextoNumerico::aNumero(textoValor);
    // A transfer of nothing moves no cash: it is refused like a missing amount.
    if (!valor || *valor == 0) {
        ModuleMsg::MensajeError(QStringLiteral("Debe un valor para el traslado"),
                                QStringLiteral("Error en Registro"));
        txtValorTraslado->cajaTexto()->setFocus();
        return;
    }
    // Equal states mean that no direction is chosen, since elegirTipo does not leave both on.
    if (CheckRecibir->isChecked() == CheckEntregar->isChecked()) {
        ModuleMsg::MensajeError(
            QStringLiteral("Debe elegir un tipo de traslado, Entrgar o Recibir Efectivo"),
            QStringLiteral("Error en Registro"));
        return;
    }
    const QString detalle = txtDetalleTraslado->Text();
    // Blanks alone do not count as a detail; trimming serves this test only, and the text is
    // recorded as typed.
    if (detalle.trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un detalle"),
                                QStringLiteral("Error en registro"));
        txtDetalleTraslado->cajaTexto()->setFocus();
        return;
    }
    const QString concepto = CheckEntregar->isChecked() ? kEntregar : kRecibir;
    const DAO_ComanCyG::OrigenTraslado origen = CheckBanco->isChecked()
                                                    ? DAO_ComanCyG::OrigenTraslado::Banco
                                                    : DAO_ComanCyG::OrigenTraslado::Socio;
    if (!DAO_ComanCyG().RegistrarTraslado(concepto, *valor, detalle, origen)) {
        // Nothing was recorded: the screen keeps what was typed for another try.
        ModuleMsg::MensajeError(QStringLiteral("Error en el registro, vuelva a registrarlo"));
        return;
    }
    // Reached only once the transfer is recorded. The request carries the amount as typed, not the
    // parsed number.
    if (cfg().cfgEmailEntregaDeCaja) {
        DAO_Comunicaciones().setEmail(kCorreoTraslado,
                                      {concepto, textoValor, detalle, UsuarioActual().Nombre()});
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Traslado registrado correctamente"),
                                  QStringLiteral("Registro de Traslados"));
    // With the setting off, the && keeps the ticket from being printed at all. A failed ticket
    // only brings a message: the transfer stands and the screen still closes, so it is not entered
    // twice.
    if (cfg().cfgImprimirNotificacionesEgresos &&
        !m_impresion->traslados(concepto, detalle, *valor)) {
        ModuleMsg::MensajeError(QStringLiteral("El traslado quedó registrado, pero no se imprimió "
                                               "su comprobante: ") +
                                m_impresion->motivo());
    }
    close();
}
