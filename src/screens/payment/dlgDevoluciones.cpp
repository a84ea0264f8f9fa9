/*
 * Takes the data of one product return and hands it to RegistroDevolucion. Choosing a product in
 * the search fills the quantity, value and invoice boxes and keeps the product's record, whose
 * unit price drives the later sums. Enter in the quantity recalculates the value, and leaving the
 * value box compares it with quantity times price. Accepting checks the name, the quantity and the
 * invoice in that order, stops at the first one that fails, and otherwise records the return and
 * closes.
 */
#include "dlgDevoluciones.h"

#include "EstiloCaja.h"

#include "payment/RegistroDevolucion.h"

#include "catalogue/DAO_Productos.h"
#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"

#include <QFocusEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(EstiloCaja::arial(12, true));
    return l;
}

TextValidador *caja(const QString &nombre, int tipo, const QString &caption, QWidget *padre)
{
    auto *c = new TextValidador(padre);
    c->setObjectName(nombre);
    c->tipo(tipo);
    c->Caption(caption);
    c->setMinimumHeight(48);
    return c;
}

// An amount without decimals, as the value box shows it.
QString sinDecimales(double valor)
{
    // Rounds to the nearest whole unit, halves away from zero: 2500.5 becomes "2501".
    return QString::number(qint64(std::llround(valor)));
}

} // namespace

dlgDevoluciones::dlgDevoluciones(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("dlgDevoluciones"),
                                QStringLiteral("Devoluciones"), true);

    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->Caption(QStringLiteral("Busueda por nombre de producto"));
    txtNombreProducto->setMinimumHeight(48);
    txtCantidad = caja(QStringLiteral("txtCantidad"), 3, QStringLiteral("Cantidad"), this);
    txtValor = caja(QStringLiteral("txtValor"), 3, QStringLiteral("Valor"), this);
    txtIdFactura = caja(QStringLiteral("txtIdFactura"), 1, QStringLiteral("Nùmero Factura"), this);
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *campos = new QGridLayout;
    campos->setHorizontalSpacing(14);
    campos->setVerticalSpacing(4);
    campos->addWidget(etiqueta(QStringLiteral("Nombre Producto"), this), 0, 0, 1, 3);
    campos->addWidget(txtNombreProducto, 1, 0, 1, 3);
    campos->addWidget(etiqueta(QStringLiteral("Cantidad"), this), 2, 0);
    campos->addWidget(etiqueta(QStringLiteral("Valor"), this), 2, 1);
    campos->addWidget(etiqueta(QStringLiteral("Nùmero Factura"), this), 2, 2);
    campos->addWidget(txtCantidad, 3, 0);
    campos->addWidget(txtValor, 3, 1);
    campos->addWidget(txtIdFactura, 3, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(14, 12, 14, 10);
    todo->setSpacing(12);
    todo->addLayout(campos);
    todo->addStretch(1);
    todo->addLayout(botones);
    resize(560, 330);

    // The search lists the first 20 stock-kept products whose name and barcode match.
    txtNombreProducto->CargarConsulta(DAO_Productos().getProductosFiltroRs());
    txtNombreProducto->NumeroResultados(20);
    txtNombreProducto->ColumnaFiltro(1);
    txtNombreProducto->ColumnaFiltro(3);
    // The code column holds eight digits; the name takes what the box's width leaves.
    const int anchoCaja = modTabla::aTwips(width() - 2 * 14 - 20);
    txtNombreProducto->ColWidth(0, 1300);
    // 5300 is the sum of the other three columns, 1300 + 2000 + 2000. A box of 9000 leaves 3700
    // for the name, and a narrow one still gives it 1000. Change this figure together with those
    // widths.
    txtNombreProducto->ColWidth(1, std::max(1000, anchoCaja - 5300));
    txtNombreProducto->ColWidth(2, 2000);
    txtNombreProducto->ColWidth(3, 2000);

    connect(txtNombreProducto, &TextSearch::SelectOption, this,
            &dlgDevoluciones::txtNombreProducto_SelectOption);
    connect(txtCantidad, &TextValidador::KeyPress, this, &dlgDevoluciones::txtCantidad_KeyPress);
    // The focus events go to the inner line edit and not to the TextValidador around it, so the
    // filter is installed there and eventFilter compares against the same object.
    txtValor->cajaTexto()->installEventFilter(this);
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgDevoluciones::cmdAceptar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgDevoluciones::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt marks a show event as spontaneous when it comes from the window system, for instance when
    // a minimised window is restored. The fields must survive that, so only a showing made by the
    // program clears them.
    if (event->spontaneous()) {
        return;
    }
    // A product chosen in an earlier showing is not this return's product.
    m_producto = FichaProducto();
    txtNombreProducto->Text(QString());
    txtCantidad->Text(QString());
    txtValor->Text(QString());
    txtIdFactura->Text(QString());
}

bool dlgDevoluciones::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtValor->cajaTexto() && event->type() == QEvent::FocusOut) {
        // A box that opens over the dialog (a message, the search list) takes no focus from the
        // value: only moving on to another field checks it.
        const auto razon = static_cast<QFocusEvent *>(event)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) {
            txtValor_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlgDevoluciones::txtNombreProducto_SelectOption(QStringList &TextArray)
{
    // The code is read from column 0 and the name from column 1, so a shorter row is ignored and
    // the earlier choice stays.
    if (TextArray.size() < 2) {
        return;
    }
    txtNombreProducto->Text(TextArray.at(1) + QStringLiteral("  "));
    // The record must be held before the value is filled in, because precio() reads it from
    // m_producto.
    m_producto = DAO_Productos().getProducto(TextArray.at(0));
    txtCantidad->Text(QStringLiteral("1"));
    txtValor->Text(sinDecimales(precio()));
    // A return starts with invoice 0, which cmdAceptar_Click accepts as a number; an emptied box
    // is refused there.
    txtIdFactura->Text(QStringLiteral("0"));
    txtCantidad->cajaTexto()->setFocus();
}

void dlgDevoluciones::txtCantidad_KeyPress(int &KeyAscii)
{
    if (KeyAscii != 13) {
        return;
    }
    // Text that is no number counts as 0, and the box is then rewritten to "0" to agree with the
    // value computed from it.
    const double cantidad = TextoNumerico::aNumero(txtCantidad->Text()).value_or(0);
    if (!TextoNumerico::esNumerico(txtCantidad->Text())) {
        txtCantidad->Text(QStringLiteral("0"));
    }
    // Three units at 2500 put "7500" in the box, over whatever value was typed before.
    txtValor->Text(sinDecimales(cantidad * precio()));
    // Moving the focus here means that the next move to another field runs the check in
    // txtValor_LostFocus.
    txtValor->cajaTexto()->setFocus();
}

void dlgDevoluciones::txtValor_LostFocus()
{
    // The message and the setFocus below can move the focus again while this runs, and m_validando
    // keeps such a nested call from repeating the check. A dialog that is hidden is not checked
    // either.
    if (m_validando || !isVisible()) {
        return;
    }
    m_validando = true;
    if (!TextoNumerico::esNumerico(txtValor->Text())) {
        txtValor->Text(QStringLiteral("0"));
    }
    if (!TextoNumerico::esNumerico(txtCantidad->Text())) {
        txtCantidad->Text(QStringLiteral("1"));
    }
    // Both boxes were given a number above if they had none, and the direct dereferences rely on
    // that.
    const double cantidad = *TextoNumerico::aNumero(txtCantidad->Text());
    const double valor = *TextoNumerico::aNumero(txtValor->Text());
    // The value may be higher than quantity times price but not lower: two units at 3000 refuse
    // 5000 and accept 6000. The typed value is kept, and the focus goes back to it for correction.
    if (cantidad * precio() > valor) {
        ModuleMsg::MensajeError(QStringLiteral("El Valor no puede ser menor al registrado"));
        txtValor->cajaTexto()->setFocus();
    }
    m_validando = false;
}

void dlgDevoluciones::cmdAceptar_Click()
{
    // Trimming removes the two spaces that the selection appends to the name, so they do not reach
    // the record.
    const QString nombre = txtNombreProducto->Text().trimmed();
    if (nombre.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El nombre del producto no puede ser nulo"));
        txtNombreProducto->setFocus();
        return;
    }
    const std::optional<double> cantidad = TextoNumerico::aNumero(txtCantidad->Text());
    // An unreadable quantity and a zero share one message, and the dialog stays open with its
    // fields as they were.
    if (!cantidad || *cantidad == 0) {
        ModuleMsg::MensajeError(QStringLiteral("La cantidad no puede ser cero"));
        txtCantidad->cajaTexto()->setFocus();
        return;
    }
    const std::optional<double> factura = TextoNumerico::aNumero(txtIdFactura->Text());
    if (!factura) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un numero de factura valido"));
        txtIdFactura->cajaTexto()->setFocus();
        return;
    }
    // The invoice box shows its number grouped; the records take the plain number.
    const QString numeroFactura = QString::number(qint64(std::llround(*factura)));
    // An empty or unreadable value is recorded as 0 and does not stop the return.
    const double valor = TextoNumerico::aNumero(txtValor->Text()).value_or(0);
    const qint32 bono = RegistroDevolucion().registrar(m_producto.CodigoAB, nombre, *cantidad,
                                                       valor, numeroFactura);
    // A positive number from registrar means success; zero or less shows the error.
    if (bono > 0) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Registro correctamente almacenado"));
    } else {
        ModuleMsg::MensajeError(QStringLiteral("Error en el registro"));
    }
    // The dialog closes after either message, so one showing calls registrar at most once.
    accept();
}
