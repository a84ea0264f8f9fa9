/*
 * Modal dialog that leaves a quantity in valor, either typed or taken from a scale on a serial
 * port. Bytes from the port go through m_lectura, and each complete reading replaces the weight in
 * txtBascula. The weight button accepts that reading, while Enter or the keypad's "Sign" accepts
 * txtCantidad; cancelling leaves 0. Each way out sets valor and closes the port before the dialog
 * ends.
 */
#include "frmCantidad.h"

#include "controls/BtnGeneral.h"
#include "controls/xcKeypadMax.h"

#include "platform/ScalePort.h"

#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QFont arial(int puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

} // namespace

frmCantidad::frmCantidad(QWidget *parent) : QDialog(parent), m_lectura(QString())
{
    setObjectName(QStringLiteral("frmCantidad"));
    setWindowTitle(QStringLiteral("Ingrese la cantidad"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // The widgets come first because opening the port writes to the weight box and the status
    // label.
    construir();
    puertocom = new platform::ScalePort(this);
    // Connected before the port is opened, so no early data is missed.
    connect(puertocom, &platform::ScalePort::received, this, &frmCantidad::puertocom_OnComm);

    DAO_XX0100 ajustes;
    puertoBascula = ajustes.getPuertoBascula();
    referenciaBascula = ajustes.getReferenciaBascula();
    // Replaces the reader made with an empty reference, now that the settings tell which scale is
    // in use.
    m_lectura = LecturaBascula(referenciaBascula);
    AbrirPuertoBascula();
}

// Covers a dialog destroyed without being accepted or cancelled. The port object is a child of the
// dialog and still exists here.
frmCantidad::~frmCantidad()
{
    cerrarPuerto();
}

void frmCantidad::construir()
{
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(12, 8, 12, 12);
    caja->setSpacing(6);

    lbltitulo = new QLabel(QStringLiteral("Escriba la cantidad o enter para el peso"), this);
    lbltitulo->setObjectName(QStringLiteral("lbltitulo"));
    lbltitulo->setFont(arial(12, true));
    lbltitulo->setAlignment(Qt::AlignCenter);
    lbltitulo->setWordWrap(true);
    caja->addWidget(lbltitulo);

    auto *fila = new QHBoxLayout;
    txtBascula = new QLineEdit(this);
    txtBascula->setObjectName(QStringLiteral("txtBascula"));
    txtBascula->setFont(arial(28, true));
    // Disabled so that the user cannot type a weight: it is written by the scale's readings.
    txtBascula->setEnabled(false);
    txtBascula->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdPesoBascula = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Peso Bascula"), this);
    cmdPesoBascula->setObjectName(QStringLiteral("cmdPesoBascula"));
    fila->addWidget(txtBascula, 1);
    fila->addWidget(cmdPesoBascula);
    caja->addLayout(fila);

    lblEstado = new QLabel(QStringLiteral("Puerto correcto"), this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    lblEstado->setWordWrap(true);
    caja->addWidget(lblEstado);

    txtCantidad = new QLineEdit(this);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->setFont(arial(28, true));
    txtCantidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keys reach eventFilter before the box, which is how typing is limited to numbers.
    txtCantidad->installEventFilter(this);
    caja->addWidget(txtCantidad);

    xcKeypad = new xcKeypadMax(this);
    xcKeypad->setObjectName(QStringLiteral("xcKeypad"));
    caja->addWidget(xcKeypad, 0, Qt::AlignHCenter);

    connect(cmdPesoBascula, &BtnGeneral::Click, this, &frmCantidad::cmdPesoBascula_Click);
    connect(xcKeypad, &xcKeypad::KeyPress, this, &frmCantidad::xcKeypad_KeyPress);
    txtCantidad->setFocus();
}

// Closes first, so it also serves to reopen. The weight is cleared so that a reading from before
// cannot be accepted as a new one. On failure the form stays usable for typed quantities.
void frmCantidad::AbrirPuertoBascula()
{
    cerrarPuerto();
    txtBascula->clear();
    if (!puertocom->open(puertoBascula)) {
        lblEstado->setText(QStringLiteral("Error en la bascula"));
        return;
    }
    lblEstado->setText(QStringLiteral("Leyendo Bascula ") + referenciaBascula +
                       QStringLiteral(" puerto COM") + QString::number(puertoBascula));
}

void frmCantidad::ReabrirBascula()
{
    AbrirPuertoBascula();
}

void frmCantidad::cerrarPuerto()
{
    // A failure to close changes nothing for the form.
    puertocom->close();
}

void frmCantidad::puertocom_OnComm(const QByteArray &datos)
{
    // The scales send plain ASCII.
    const std::optional<QString> lectura = m_lectura.recibir(QString::fromLatin1(datos));
    if (lectura) {
        txtBascula->setText(*lectura);
    }
}

// Without a readable weight the dialog stays open and the port keeps listening, so the user can
// try again or type the quantity.
void frmCantidad::cmdPesoBascula_Click()
{
    const std::optional<double> peso = TextoNumerico::aNumero(txtBascula->text());
    if (!peso) {
        valor = 0;
        ModuleMsg::MensajeSimple(QStringLiteral("Verifique la conexion de la bascula"),
                                 QGuiApplication::applicationName());
        return;
    }
    valor = *peso;
    cerrarPuerto();
    accept();
}

void frmCantidad::AceptarCantidad()
{
    // Text that gives no number is accepted as 0, so an accepted dialog does not guarantee a
    // quantity above 0.
    valor = TextoNumerico::aNumero(txtCantidad->text()).value_or(0);
    cerrarPuerto();
    accept();
}

// QDialog also comes here for Escape and for the window's close button, so these leave 0 as well.
void frmCantidad::reject()
{
    valor = 0;
    cerrarPuerto();
    QDialog::reject();
}

// Applies one key at the caret. In "125" with the caret after the 1, a 7 gives "1725" and the
// caret goes to 2; with the caret after the 2, a backspace (8) gives "15" and the caret goes to 1.
// Keys that fail the numeric check change nothing.
void frmCantidad::txtCantidad_KeyPress(int KeyAscii)
{
    int tecla = KeyAscii;
    if (!Utilidades::ValidarTeclaNumero(tecla, false) || tecla == 0) {
        return;
    }
    int caret = txtCantidad->cursorPosition();
    const QString texto = LecturaBascula::conComa(txtCantidad->text());
    // A caret at the very start counts as the end: a 3 typed at the start of "25" gives "253".
    if (caret <= 0 || caret >= texto.size()) {
        caret = int(texto.size());
    }
    QString nuevo = texto;
    if (tecla == 8) {
        if (caret > 0) {
            nuevo.remove(caret - 1, 1);
        }
        txtCantidad->setText(nuevo);
        // setText sends the caret to the end, so its place has to be restored afterwards.
        txtCantidad->setCursorPosition(std::max(0, caret - 1));
        return;
    }
    nuevo.insert(caret, QChar(tecla));
    txtCantidad->setText(nuevo);
    txtCantidad->setCursorPosition(caret + 1);
}

bool frmCantidad::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCantidad && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            AceptarCantidad();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // Left to the box and then to the dialog, which cancels through reject.
            return false;
        }
        if (k->key() == Qt::Key_Backspace) {
            txtCantidad_KeyPress(8);
            return true;
        }
        // Movement keys move the caret; any other key goes through the numeric filter.
        const QString texto = k->text();
        if (texto.size() == 1 && texto.at(0).isPrint()) {
            txtCantidad_KeyPress(texto.at(0).unicode());
            // Consumed even when the filter refused the key, or the box would insert the letter
            // itself.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Digits are added at the end wherever the caret is: "1" and then "2" gives "12". "Sign" is the
// pad's accept key.
void frmCantidad::xcKeypad_KeyPress(const QVariant &tecla)
{
    const QString t = tecla.toString();
    if (t == QStringLiteral("Sign")) {
        AceptarCantidad();
        return;
    }
    if (t == QStringLiteral("Clear")) {
        txtCantidad->clear();
    } else {
        txtCantidad->setText(txtCantidad->text() + t);
    }
    // The focus goes back to the box so that the keyboard can continue where the pad left off.
    txtCantidad->setFocus();
    txtCantidad->setCursorPosition(int(txtCantidad->text().size()));
}
