/*
 * Builds the keys of an on-screen keyboard and turns each touch into a text that the host receives
 * through the Keyboard signal. agregar records every key with its rectangle in twips, and
 * resizeEvent alone turns those rectangles into pixels. Digits, signs, space, enter and backspace
 * go straight to enviar; letters pass through cmdAlpha_Click, which picks the case from the caps
 * and shift flags. The setters change the flags and the click handlers change the lights, so a
 * flag set by the host does not move its light.
 */
#include "xcKeyboard.h"

#include <QPushButton>

namespace {

// The design's size in twips and the scale at which its keys are finger-sized (48 px high).
constexpr int kAnchoDiseno = 10815;
constexpr int kAltoDiseno = 3495;
constexpr double kPixelesPorTwip = 1.25 / 15;

// Ordinary keys stand 960 twips apart across and 720 down, so this size leaves a gap of 105 both
// ways.
constexpr int kAnchoTecla = 855;
constexpr int kAltoTecla = 615;

} // namespace

xcKeyboard::xcKeyboard(QWidget *parent) : QWidget(parent)
{
    // Row 0: the digits 1 to 9, then 0, then backspace.
    for (int d = 1; d <= 9; ++d) {
        QPushButton *b = agregar(QStringLiteral("cmdNumeric_%1").arg(d), QString::number(d),
                                 {(d - 1) * 960, 0, kAnchoTecla, kAltoTecla});
        connect(b, &QPushButton::clicked, this, [this, d] { enviar(QString::number(d)); });
    }
    QPushButton *cero = agregar(QStringLiteral("cmdNumeric_0"), QStringLiteral("0"),
                                {8640, 0, kAnchoTecla, kAltoTecla});
    connect(cero, &QPushButton::clicked, this, [this] { enviar(QStringLiteral("0")); });
    QPushButton *borrar =
        agregar(QStringLiteral("cmdBackSpace"), QStringLiteral("⌫"), {9600, 0, 1215, kAltoTecla});
    connect(borrar, &QPushButton::clicked, this, [this] { enviar(QStringLiteral("BS")); });

    // The letters, each under its place in the alphabet.
    const struct {
        const char *letras;
        int izquierda;
        int arriba;
    } filas[] = {{"QWERTYUIOP", 240, 720}, {"ASDFGHJKL", 480, 1440}, {"ZXCVBNM", 720, 2160}};
    for (const auto &fila : filas) {
        const QString letras = QString::fromLatin1(fila.letras);
        for (int i = 0; i < letras.size(); ++i) {
            // Q is 81 in Unicode and A is 65, so Q gets 17 and the name cmdAlpha_17;
            // cmdAlpha_Click reverses the sum. The rows must hold plain capitals for the index to
            // stay within 1 to 26.
            const int indice = letras[i].unicode() - u'A' + 1;
            QPushButton *b =
                agregar(QStringLiteral("cmdAlpha_%1").arg(indice), letras.mid(i, 1),
                        {fila.izquierda + i * 960, fila.arriba, kAnchoTecla, kAltoTecla});
            connect(b, &QPushButton::clicked, this, [this, indice] { cmdAlpha_Click(indice); });
        }
    }
    // Spans two rows of letters: 720 + 1335 ends at 2055, where the row at 1440 ends too.
    QPushButton *enter =
        agregar(QStringLiteral("cmdEnter"), QStringLiteral("Enter"), {10080, 720, 735, 1335});
    connect(enter, &QPushButton::clicked, this, [this] { enviar(QStringLiteral("CR")); });

    const struct {
        const char *nombre;
        const char *texto;
        int izquierda;
        int arriba;
    } signos[] = {{"cmdHyphen", "-", 9120, 1440},
                  {"cmdComma", ",", 7440, 2160},
                  {"cmdDot", ".", 8400, 2160},
                  {"cmdApost", "'", 9360, 2160}};
    for (const auto &s : signos) {
        const QString texto = QString::fromLatin1(s.texto);
        QPushButton *b = agregar(QString::fromLatin1(s.nombre), texto,
                                 {s.izquierda, s.arriba, kAnchoTecla, kAltoTecla});
        connect(b, &QPushButton::clicked, this, [this, texto] { enviar(texto); });
    }

    for (int i = 0; i < 2; ++i) {
        cmdShift[i] = agregar(QStringLiteral("cmdShift_%1").arg(i), QStringLiteral("Shift"),
                              {i == 0 ? 480 : 7680, 2880, 1815, kAltoTecla}, 9.75);
        // A checkable button flips its own light on a touch; cmdShift_Click then writes the light
        // of both keys, so the untouched one follows.
        cmdShift[i]->setCheckable(true);
        connect(cmdShift[i], &QPushButton::clicked, this, [this] { cmdShift_Click(); });
    }
    QPushButton *espacio =
        agregar(QStringLiteral("cmdSpace"), QString(), {2400, 2880, 5175, kAltoTecla});
    connect(espacio, &QPushButton::clicked, this, [this] { enviar(QStringLiteral(" ")); });
    cmdCapsLock = agregar(QStringLiteral("cmdCapsLock"), QStringLiteral("Caps"),
                          {9960, 2880, kAnchoTecla, kAltoTecla}, 9.75);
    cmdCapsLock->setCheckable(true);
    connect(cmdCapsLock, &QPushButton::clicked, this, &xcKeyboard::cmdCapsLock_Click);

    // The keys have no geometry until now; the resize event that follows from this size places
    // them.
    resize(sizeHint());
}

QPushButton *xcKeyboard::agregar(const QString &nombre, const QString &texto, QRect diseno,
                                 double puntos)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    // Otherwise a touch could move the keyboard focus away from the field being typed into.
    b->setFocusPolicy(Qt::NoFocus);
    QFont fuente(QStringLiteral("Verdana"));
    fuente.setPointSizeF(puntos);
    fuente.setBold(true);
    b->setFont(fuente);
    m_teclas.append({b, diseno});
    return b;
}

QSize xcKeyboard::sizeHint() const
{
    // One twelfth of the design: 10815 by 3495 twips give 901 by 291 pixels.
    return {qRound(kAnchoDiseno * kPixelesPorTwip), qRound(kAltoDiseno * kPixelesPorTwip)};
}

void xcKeyboard::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    // The two axes scale apart, so other proportions stretch the keys instead of leaving margins.
    // Each place is computed from the design, never from the present geometry, so rounding does
    // not build up over many resizes.
    const double fx = double(width()) / kAnchoDiseno;
    const double fy = double(height()) / kAltoDiseno;
    for (const Tecla &t : std::as_const(m_teclas)) {
        const QRect &d = t.diseno;
        t.boton->setGeometry(qRound(d.x() * fx), qRound(d.y() * fy), qRound(d.width() * fx),
                             qRound(d.height() * fy));
    }
}

void xcKeyboard::setCapsLock(bool valor)
{
    if (valor == m_capsLock) {
        return;
    }
    m_capsLock = valor;
    emit PropertyChanged(QStringLiteral("CapsLock"));
}

void xcKeyboard::setShift(bool valor)
{
    if (valor == m_shift) {
        return;
    }
    m_shift = valor;
    emit PropertyChanged(QStringLiteral("Shift"));
}

// Taken by value because Keyboard hands out a reference that a slot may write to: a change lands
// in this copy, and the key's own text is intact for the next touch.
void xcKeyboard::enviar(QString tecla)
{
    emit Keyboard(tecla);
}

// The letter goes out before Shift is released, so the case is decided while the flag still holds.
// Index 17 sends "Q" with just one of caps and shift set, and "q" with both or neither.
void xcKeyboard::cmdAlpha_Click(int Index)
{
    const QString letra = QString(QChar(u'A' + Index - 1));
    enviar(m_capsLock != m_shift ? letra : letra.toLower());
    // Shift holds for one letter.
    if (m_shift) {
        cmdShift_Click();
    }
}

void xcKeyboard::cmdShift_Click()
{
    const bool encendida = !m_shift;
    // setChecked raises no clicked signal, so writing both lights does not call this handler
    // again.
    for (QPushButton *b : cmdShift) {
        b->setChecked(encendida);
    }
    setShift(encendida);
}

void xcKeyboard::cmdCapsLock_Click()
{
    // The light is set first because setCapsLock flips the flag that both lines read.
    cmdCapsLock->setChecked(!m_capsLock);
    setCapsLock(!m_capsLock);
}

void xcKeyboard::ReadProperties(const QVariantMap &almacen)
{
    // Fields are written directly rather than through the setters, so restoring raises no
    // PropertyChanged.
    m_capsLock = almacen.value(QStringLiteral("CapsLock"), false).toBool();
    m_numLock = almacen.value(QStringLiteral("NumLock"), false).toBool();
    m_shift = almacen.value(QStringLiteral("Shift"), false).toBool();
}

void xcKeyboard::WriteProperties(QVariantMap &almacen) const
{
    almacen.insert(QStringLiteral("CapsLock"), m_capsLock);
    almacen.insert(QStringLiteral("NumLock"), m_numLock);
    almacen.insert(QStringLiteral("Shift"), m_shift);
}
