/*
 * Builds the entry box and turns its text into a number. Keyboard input passes through eventFilter
 * on txtCantidad and keypad input through xcKCantidad_KeyPress; both leave acceptance to
 * confirmar, the one place that stores a number and accepts the dialog. cargar empties m_resultado
 * beforehand, so a box closed in another way yields none.
 */
#include "dglNumberBox.h"

#include "xcKeypadMax.h"

#include "data/Dinero.h"
#include "data/ModuleMsg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace {

QFont arial(qreal puntos)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    return f;
}

bool esDigito(QChar c)
{
    // Compared by range because QChar::isDigit also takes the digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

dglNumberBox::dglNumberBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      lblCaption(new QLabel(this)), txtCantidad(new QLineEdit(this)),
      xcKCantidad(new xcKeypadMax(this))
{
    setObjectName(QStringLiteral("dglNumberBox"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(paleta);
    setAutoFillBackground(true);

    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setFont(arial(12));
    lblCaption->setWordWrap(true);
    lblCaption->setTextFormat(Qt::PlainText);
    lblCaption->setMinimumHeight(49); // 735 twips

    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->setFont(arial(21.75));
    txtCantidad->setMinimumHeight(56);
    txtCantidad->installEventFilter(this);

    xcKCantidad->setObjectName(QStringLiteral("xcKCantidad"));
    xcKCantidad->setFixedSize(385, 433); // 5775 × 6495 twips

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(lblCaption);
    layout->addWidget(txtCantidad);
    layout->addWidget(xcKCantidad);

    connect(xcKCantidad, &xcKeypad::KeyPress, this, &dglNumberBox::xcKCantidad_KeyPress);

    cargar({}, {}, 0, 0, 0);
}

void dglNumberBox::cargar(const QString &texto, const QString &titulo, double inicial,
                          int tipoNumero, double limite)
{
    lblCaption->setText(texto);
    setWindowTitle(titulo);
    m_tipoNumero = tipoNumero;
    // Kept whole; a limit too large for the old 16-bit field is kept as given.
    m_limite = std::isfinite(limite) ? qRound64(limite) : 0;
    // Without this, cancelling a box that is used again would return the number from its previous
    // showing.
    m_resultado.reset();
    txtCantidad->setText(textoDeValor(inicial));
    txtCantidad->selectAll();
    txtCantidad->setFocus(Qt::OtherFocusReason);

    // The keypad sets the width: 385 px plus two margins of 8 make 401. The prompt wraps, so the
    // height is asked for at that width.
    const int ancho = xcKCantidad->width() + 16;
    layout()->activate();
    const int alto = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(ancho)
                                                   : layout()->totalSizeHint().height();
    setFixedSize(ancho, alto);
}

std::optional<double> dglNumberBox::valorDeTexto(const QString &texto)
{
    QString s = texto.trimmed();
    // The C locale expects a point, so "12,5" reads as 12.5. "1.234,5" turns into "1.234.5" and
    // gives no value; neither does an empty text.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

QString dglNumberBox::textoDeValor(double valor)
{
    if (!std::isfinite(valor)) {
        return QStringLiteral("0");
    }
    // Fifteen significant digits drop the binary tail of a double: 0.1 + 0.2 is written "0,3".
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool dglNumberBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != txtCantidad || event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto *tecla = static_cast<QKeyEvent *>(event);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // Enter is consumed even when confirmar refuses the text, so the dialog's own Enter
        // handling does not run as well.
        confirmar();
        return true;
    }
    // Keys that write nothing (arrows, Delete, Backspace, Escape) and shortcuts such as copy
    // keep their usual meaning.
    const QString texto = tecla->text();
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    if (texto.size() != 1 || !texto.at(0).isPrint()) {
        return false;
    }
    // Only digits and the decimal comma are written; "." is taken for the comma.
    const QChar c = texto.at(0);
    if (c == QLatin1Char('.')) {
        txtCantidad->insert(QStringLiteral(","));
        return true;
    }
    // Returning false lets the line edit write the character itself, at the cursor and over any
    // selection.
    if (esDigito(c) || c == QLatin1Char(',')) {
        return false;
    }
    // Other printable characters are swallowed, the minus sign included, though a pasted text does
    // not pass through this test.
    return true;
}

void dglNumberBox::xcKCantidad_KeyPress(const QVariant &KeyPressed)
{
    // The type tells the keys apart: a QString names a key, and any other value is taken as a
    // number to append.
    const bool esTexto = KeyPressed.typeId() == QMetaType::QString;
    const QString clave = esTexto ? KeyPressed.toString() : QString();
    // The first key replaces a whole-selected text (the initial value as the box opens).
    if (clave != QLatin1String("Sign") &&
        txtCantidad->selectedText().size() == txtCantidad->text().size()) {
        // An empty text passes the test too, as 0 equals 0, and clearing it changes nothing.
        txtCantidad->clear();
    }

    if (!esTexto) {
        // Keypad input is added at the end wherever the cursor stands, unlike typed characters.
        txtCantidad->setText(txtCantidad->text() + QString::number(KeyPressed.toInt()));
    } else if (clave == QLatin1String(",")) {
        txtCantidad->setText(txtCantidad->text() + clave);
    } else if (clave == QLatin1String("Clear")) {
        txtCantidad->clear();
    } else {
        // "Sign" arrives here, as does any text but "," and "Clear". It is exempt from the
        // clearing above, so pressing it while the initial value is still selected accepts that
        // value.
        confirmar();
    }
}

void dglNumberBox::confirmar()
{
    const std::optional<double> valor = valorDeTexto(txtCantidad->text());
    // An empty or malformed text leaves the box open without a message.
    if (!valor) {
        return;
    }
    // Beyond what an amount can hold no number serves: a quantity that large makes a line no
    // invoice can carry.
    if ((m_limite > 0 && *valor > double(m_limite)) || !Dinero::cabe(*valor)) {
        // With a limit of 100, an entry of 100 passes and 100,5 ends here. cargar rounds the limit
        // to a whole number, so 99.6 acts as 100.
        ModuleMsg::MensajeError(QString::fromLatin1(kMensajeLimite), QStringLiteral("Error"));
        return;
    }
    // Stored before accept() ends the modal loop, so the caller finds the number as soon as the
    // box closes.
    m_resultado = valor;
    accept();
}
