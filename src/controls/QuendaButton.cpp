/*
 * Draws a push button with caption, picture and edges, and turns mouse, keyboard and form
 * shortcuts into signals. Refresh() composes the face into an image from the current state and
 * paintEvent() copies that image, so a change of state shows only after a Refresh(). The event
 * handlers keep the hover, pressed, focus and latch flags that the drawing reads. Clicks come from
 * a mouse release, Enter, Space or a window shortcut, and each is followed by opening the link, if
 * one is set. Properties are loaded from and saved to a map that leaves out default values.
 */
#include "QuendaButton.h"

#include "OleColor.h"
#include "WindowsKeys.h"

#include "platform/Paths.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSoundEffect>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace {

constexpr int kBorde = 4;         // content area inside the edges
constexpr int kSeparacion = 4;    // between picture and caption
constexpr int kPasoHover = 100;   // shade of the highlight colour under the pointer
constexpr int kPasoPulsado = 160; // and pressed
constexpr int kMinimo = 10;       // 150 twips

// Kept as system references and not as RGB, so color() resolves them from the current palette at
// each repaint.
constexpr quint32 kButtonFace = OleColor::system(OleColor::ButtonFace);
constexpr quint32 kButtonText = OleColor::system(OleColor::ButtonText);
constexpr quint32 kButtonShadow = OleColor::system(OleColor::ButtonShadow);
constexpr quint32 kHighlight3D = OleColor::system(OleColor::Highlight3D);
constexpr quint32 kLight3D = OleColor::system(OleColor::Light3D);
constexpr quint32 kDarkShadow3D = OleColor::system(OleColor::DarkShadow3D);

// Measuring and drawing the caption share these flags; with different ones the text would wrap
// differently from its measured box.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignCenter;

// Numbers without a case of their own, such as 4, give the arrow. aplicarCursor() deals with 0,
// and with 99 when there is an icon, before coming here.
Qt::CursorShape cursorDe(int puntero)
{
    switch (puntero) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

double luminancia(const QColor &c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// Compares brightness on a 0 to 255 scale. White on (100, 150, 255) is 255 against about 147, a
// difference of 108, so it passes; on (160, 255, 255) the difference is about 28 and it fails.
bool legible(const QColor &texto, const QColor &fondo)
{
    return std::abs(luminancia(texto) - luminancia(fondo)) >= 90;
}

} // namespace

// Centres picture and caption as one block inside the edges, with the position choosing which
// comes first. For a 100 by 40 button, a 16 by 16 picture and a 30 by 12 caption at position 1,
// the block is 50 wide in an area of 92, so the picture goes to (25, 12) and the caption to (45,
// 14).
QuendaButton::Disposicion QuendaButton::CalculateLayout(QSize cliente, bool hayImagen, QSize imagen,
                                                        QSize texto, int posicion,
                                                        const QRect &imagenAnterior)
{
    const int L = kBorde;
    const int T = kBorde;
    const int R = cliente.width() - kBorde;
    const int B = cliente.height() - kBorde;
    const int PW = imagen.width();
    const int PH = imagen.height();
    const int CW = texto.width();
    const int CH = texto.height();

    Disposicion d;
    // The previous picture box stays in force when there is no picture, or when there is a caption
    // and the position is not 0 to 3.
    d.imagen = imagenAnterior;
    // The caption is measured and centred first.
    d.texto = QRect(L + ((R - L) - CW) / 2, T + ((B - T) - CH) / 2, CW, CH);
    if (!hayImagen) {
        return d;
    }
    if (texto.isEmpty() || CW == 0) {
        d.imagen = QRect(L + (R - L - PW) / 2, T + (B - T - PH) / 2, PW, PH);
        return d;
    }
    switch (posicion) {
    case 0: // above
        d.imagen = QRect(L + (R - L - PW) / 2, T + (B - T - (PH + kSeparacion + CH)) / 2, PW, PH);
        d.texto.moveTo(L + (R - L - CW) / 2, d.imagen.top() + PH + kSeparacion);
        break;
    case 1: // left
        d.imagen = QRect(L + (R - L - (PW + kSeparacion + CW)) / 2, T + (B - T - PH) / 2, PW, PH);
        d.texto.moveTo(d.imagen.left() + PW + kSeparacion, T + (B - T - CH) / 2);
        break;
    case 2: // right
        d.texto.moveTo(L + (R - L - (PW + kSeparacion + CW)) / 2, T + (B - T - CH) / 2);
        d.imagen = QRect(d.texto.left() + CW + kSeparacion, T + (B - T - PH) / 2, PW, PH);
        break;
    case 3: // below
        d.texto.moveTo(L + (R - L - CW) / 2, T + (B - T - (PH + kSeparacion + CH)) / 2);
        d.imagen = QRect(L + (R - L - PW) / 2, d.texto.top() + CH + kSeparacion, PW, PH);
        break;
    default:
        break;
    }
    return d;
}

// Each channel stops at 255, so strong colours lose some of their hue: (0, 120, 215) becomes (100,
// 220, 255) with the hover step and (160, 255, 255) with the pressed one.
QColor QuendaButton::Aclarar(const QColor &c, int paso)
{
    return QColor(std::min(c.red() + paso, 255), std::min(c.green() + paso, 255),
                  std::min(c.blue() + paso, 255));
}

QuendaButton::QuendaButton(QWidget *parent)
    : QWidget(parent), m_backColor(kButtonFace), m_foreColor(kButtonText), m_xpColorHover(kLight3D),
      m_xpColorPressed(kHighlight3D)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent() would miss
    // the pointer coming in.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    m_caption = objectName();
}

QuendaButton::~QuendaButton() = default;

QColor QuendaButton::color(quint32 valor) const
{
    return OleColor::toColor(valor, palette());
}

// Splits the last face background, or BackColor when there is none yet, into the three channels
// that the pressed look in Refresh() lightens.
void QuendaButton::ConvertRGB()
{
    const QColor c = m_fondoCara.isValid() ? m_fondoCara : color(m_backColor);
    m_rojo = c.red();
    m_verde = c.green();
    m_azul = c.blue();
}

// Rebuilds the face from the current flags and properties and asks for a paint. Callers must set
// their state first. An empty widget is skipped, since no image can be made for it.
void QuendaButton::Refresh()
{
    const QSize tam = size();
    if (tam.isEmpty()) {
        return;
    }
    // The image is made in device pixels: at a ratio of 1.5 a 100 by 40 button gets 150 by 60.
    // With the ratio set on it, the drawing below still uses widget coordinates.
    const qreal dpr = devicePixelRatioF();
    m_cara = QImage((QSizeF(tam) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_cara.setDevicePixelRatio(dpr);

    // Background and text colour of this state.
    QColor fondo = color(m_backColor);
    QColor tinta = color(m_foreColor);
    if (m_xpStyle && m_hover && !m_pressed) {
        if (m_xpDefaultColors) {
            // ConvertRGB() reads m_fondoCara, so the plain highlight goes in first. A later press
            // then lightens the highlight itself and not the already lightened hover shade.
            m_fondoCara = color(OleColor::system(OleColor::Highlight));
            ConvertRGB();
            fondo = Aclarar(m_fondoCara, kPasoHover);
            // The highlight text colour is made for the highlight itself; on the lightened shade
            // it is kept only while it stays readable.
            const QColor texto = color(OleColor::system(OleColor::HighlightText));
            tinta = legible(texto, fondo) ? texto : color(m_foreColor);
        } else {
            fondo = color(m_xpColorHover);
        }
    }
    if (m_xpStyle && m_pressed) {
        if (m_xpDefaultColors) {
            fondo = Aclarar(QColor(int(m_rojo), int(m_verde), int(m_azul)), kPasoPulsado);
        } else {
            fondo = color(m_xpColorPressed);
        }
    }
    m_fondoCara = fondo;
    m_cara.fill(fondo);

    QPainter p(&m_cara);
    p.setFont(font());
    const int W = tam.width();
    const int H = tam.height();

    // Layout
    const QRect contenido(kBorde, kBorde, W - 2 * kBorde, H - 2 * kBorde);
    // Stays an invalid size when the caption is empty, which CalculateLayout() takes as no caption
    // and centres the picture alone.
    QSize medida;
    if (!m_caption.isEmpty()) {
        // One pixel of margin each side, as the caption is drawn.
        const QRect r =
            p.fontMetrics().boundingRect(contenido.adjusted(1, 0, -1, 0), kTextFlags, m_caption);
        medida = QSize(r.width() + 2, r.height());
    }
    const Disposicion d =
        CalculateLayout(tam, !m_picture.isNull(), QSize(m_pictureWidth, m_pictureHeight), medida,
                        m_picturePosition, m_rectImagen);
    m_rectImagen = d.imagen;

    // Picture, stretched into its box over the face's background.
    if (!m_picture.isNull()) {
        QRect caja = d.imagen;
        if (m_pressed) {
            caja.translate(1, 1);
        }
        QPixmap imagen = m_picture;
        if (!isEnabled()) {
            imagen = QIcon(m_picture).pixmap(m_picture.size(), QIcon::Disabled);
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(caja, imagen);
    }

    if (m_focus && m_showFocusRect) {
        p.setPen(QPen(color(kButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect() reaches one pixel past the given size, so the outline
        // runs from 2 to W - 3 and leaves two pixels free on each side.
        p.drawRect(QRect(2, 2, W - 5, H - 5));
    }

    // Caption
    if (!m_caption.isEmpty()) {
        // Takes off the two pixels of margin added when measuring, so the text is drawn in the
        // width it was measured at.
        QRect r = d.texto.adjusted(1, 0, -1, 0);
        if (m_pressed) {
            r.translate(1, 1);
        }
        if (isEnabled()) {
            p.setPen(tinta);
            p.drawText(r, kTextFlags, m_caption);
        } else {
            // The light copy goes first and the shadow-coloured text over it, which looks
            // engraved; in the other order the light would cover the text.
            p.setPen(color(kHighlight3D));
            p.drawText(r.adjusted(1, 1, 1, 0), kTextFlags, m_caption);
            p.setPen(color(kButtonShadow));
            p.drawText(r, kTextFlags, m_caption);
        }
    }

    dibujarBordes(p, tinta);
    p.end();
    update();
}

// Later frames paint over earlier ones, so the order of the calls decides the result. On a 100 by
// 30 button a frame to (99, 29) shows all four sides, one from (0, 0) to (100, 30) only the top
// and left, and one from (-1, -1) to (99, 29) only the right and bottom.
void QuendaButton::dibujarBordes(QPainter &p, const QColor &tinta) const
{
    const int W = width();
    const int H = height();
    p.setBrush(Qt::NoBrush);
    // A frame includes both corners; what falls outside the client area is not seen.
    const auto marco = [&p](int x1, int y1, int x2, int y2, const QColor &c) {
        p.setPen(QPen(c, 1));
        p.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
    };
    const auto linea = [&p](int x1, int y1, int x2, int y2, const QColor &c) {
        p.setPen(QPen(c, 1));
        p.drawLine(x1, y1, x2, y2);
    };
    const QColor sombra = color(kButtonShadow);
    const QColor luz = color(kHighlight3D);
    const QColor luz3d = color(kLight3D);
    const QColor oscuro = color(kDarkShadow3D);

    // This style has a single flat line and returns here, so the edged, raised and default looks
    // do not apply to it.
    if (m_xpStyle) {
        const QColor c = (m_pressed || m_hover) ? tinta : luz;
        marco(0, 0, W - 1, H - 1, c);
        marco(0, 0, W, H, c);
        return;
    }
    // At rest this leaves shadow on the outer top and left and the inner right and bottom, with
    // light on the other sides, like a groove. Pressing, or else hover or focus, draws further
    // frames over it.
    if (m_borderEdged) {
        marco(0, 0, W - 1, H - 1, sombra);
        marco(1, 1, W - 2, H - 2, luz);
        marco(0, 0, W, H, oscuro);
        marco(0, 0, W - 1, H - 1, luz);
        marco(0, 0, W - 2, H - 2, sombra);
        if (m_pressed) {
            marco(1, 1, W - 1, H - 1, sombra);
            marco(0, 0, W, H, oscuro);
            marco(-1, -1, W - 1, H - 1, luz);
            marco(2, 2, W - 2, H - 2, oscuro);
            return;
        }
        if (m_hover || m_focus) {
            linea(2, 2, W - 5, 2, luz);
            linea(2, 2, 2, H - 4, luz);
            marco(0, 0, W - 3, H - 3, oscuro);
        }
        return;
    }
    // A button that is neither pressed, under the pointer nor raised gets no edge here and looks
    // flat.
    if (m_pressed) {
        marco(1, 1, W - 1, H - 1, sombra);
        marco(0, 0, W - 2, H - 2, luz3d);
        marco(0, 0, W, H, oscuro);
        marco(-1, -1, W - 1, H - 1, luz);
    } else if (m_hover || m_raised) {
        marco(0, 0, W - 1, H - 1, sombra);
        marco(0, 0, W, H, luz);
    }
    // A default button keeps this edge even while pressed; the focus variant also needs the raised
    // look and goes away during a press.
    if (m_default || (m_raised && m_showBorderOnFocus && m_focus && !m_pressed)) {
        marco(0, 0, W - 2, H - 2, sombra);
        marco(0, 0, W, H, luz); // only its top and left sides show
        marco(-1, -1, W - 1, H - 1, oscuro);
    }
}

void QuendaButton::paintEvent(QPaintEvent *)
{
    // Covers a first paint without an image and a size that no longer fits. Refresh() asks for
    // another paint, which then finds a matching image, so this does not loop.
    if (m_cara.isNull() || m_cara.deviceIndependentSize().toSize() != size()) {
        Refresh();
    }
    QPainter p(this);
    p.drawImage(0, 0, m_cara);
}

void QuendaButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (width() < kMinimo || height() < kMinimo) {
        // This resize brings a new resizeEvent() that does the repaint, so the current one returns
        // without drawing.
        resize(std::max(width(), kMinimo), std::max(height(), kMinimo));
        return;
    }
    Refresh();
}

// --- pointer -----------------------------------------------------------------------------------

void QuendaButton::entrar(int shift)
{
    // Raised before the signal, so a mouse move handled while a MouseIn handler runs does not
    // enter a second time.
    m_hover = true;
    if (!m_pictureHover.isNull()) {
        m_picture = m_pictureHover;
    }
    emit MouseIn(shift);
    Refresh();
    PlayWave(m_soundOver);
}

void QuendaButton::salir()
{
    m_hover = false;
    m_picture = m_pictureNormal;
    // A leave event carries no modifiers, so the signal reports the key mask of the last press.
    emit MouseOut(m_ultimoShift);
    Refresh();
    if (m_pressed) {
        // Held down outside: it looks released but still counts as pressed.
        m_pressed = false;
        // Refresh() reads m_pressed, which is lowered for this one repaint only. If the pointer
        // comes back with the button still held, entrar() repaints with the flag up and the button
        // looks pressed again.
        Refresh();
        m_pressed = true;
    }
}

// Entering and leaving are worked out from the position, because Qt keeps sending moves to the
// widget while a button is held, even with the pointer outside it.
void QuendaButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    const bool dentro = rect().contains(pos.toPoint());
    const int shift = WindowsKeys::shiftMask(event->modifiers());
    if (dentro && !m_hover) {
        entrar(shift);
    } else if (!dentro && m_hover) {
        salir();
    }
    // A move combines the codes of the left, right and middle buttons held, while a press or
    // release reports just the one that changed.
    int boton = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (event->buttons() & b) {
            boton |= WindowsKeys::buttonCode(b);
        }
    }
    emit MouseMove(boton, shift, float(pos.x()), float(pos.y()));
}

void QuendaButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // A move outside may have reported the exit already; the check keeps MouseOut from going out
    // twice.
    if (m_hover) {
        salir();
    }
}

void QuendaButton::pulsar(int boton, int shift, float x, float y)
{
    // Kept for mouseDoubleClickEvent(), which repeats this press, and for the mask that salir()
    // reports.
    m_ultimoBoton = boton;
    m_ultimoShift = shift;
    m_ultimoX = x;
    m_ultimoY = y;
    // Button code 2 only sends MouseDown and MouseUp: it neither draws the button pressed nor
    // clicks.
    if (boton != 2) {
        m_pressed = true;
        Refresh();
    }
    emit MouseDown(boton, shift, x, y);
}

void QuendaButton::mousePressEvent(QMouseEvent *event)
{
    pulsar(WindowsKeys::buttonCode(event->button()), WindowsKeys::shiftMask(event->modifiers()),
           float(event->position().x()), float(event->position().y()));
}

void QuendaButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second click of a double click is a press like the first, so its release clicks again.
    pulsar(m_ultimoBoton, m_ultimoShift, m_ultimoX, m_ultimoY);
}

void QuendaButton::mouseReleaseEvent(QMouseEvent *event)
{
    const int boton = WindowsKeys::buttonCode(event->button());
    const int shift = WindowsKeys::shiftMask(event->modifiers());
    const QPointF pos = event->position();
    // The button is drawn released before the click handlers run. Letting go outside the rectangle
    // cancels the click, but MouseUp is still sent, after Click and the link when there was a
    // click.
    m_pressed = false;
    if (boton != 2) {
        Refresh();
        if (rect().contains(pos.toPoint())) {
            PlayWave(m_soundClick);
            emit Click();
            GoToURL();
        }
    }
    emit MouseUp(boton, shift, float(pos.x()), float(pos.y()));
}

// --- keyboard and focus ------------------------------------------------------------------------

bool QuendaButton::event(QEvent *event)
{
    // Enter and Space belong to the focused button, not to a default button elsewhere.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key to keyPressEvent() instead of triggering
        // a shortcut set on the same key.
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// Both keys click on the way down; Space also keeps the button drawn pressed until it is released.
// KeyDown follows the click and is sent for repeats too, and KeyPress only for keys that produce
// text.
void QuendaButton::keyPressEvent(QKeyEvent *event)
{
    const int codigo = WindowsKeys::keyCode(*event);
    // Only Enter and Space latch, against their own key repeats: a modifier held down before
    // (Shift, Ctrl) does not swallow the next Enter.
    if (!event->isAutoRepeat() && !m_latch) {
        if (codigo == WindowsKeys::kEnter) {
            // Latched before the signal, so another Enter that arrives while a Click handler is
            // still running does not click again.
            m_latch = true;
            emit Click();
            GoToURL();
        } else if (codigo == WindowsKeys::kSpace) {
            m_latch = true;
            m_pressed = true;
            Refresh();
            emit Click();
            GoToURL();
        }
    }
    emit KeyDown(codigo, WindowsKeys::shiftMask(event->modifiers()));
    if (!event->text().isEmpty()) {
        emit KeyPress(event->text().at(0).unicode());
    }
    event->accept();
}

void QuendaButton::keyReleaseEvent(QKeyEvent *event)
{
    const int codigo = WindowsKeys::keyCode(*event);
    // A held key sends repeated releases too; acting on them would draw Space as released and drop
    // the latch while the key is still down.
    if (!event->isAutoRepeat()) {
        if (codigo == WindowsKeys::kSpace) {
            m_pressed = false;
            Refresh();
        }
        m_latch = false;
    }
    emit KeyUp(codigo, WindowsKeys::shiftMask(event->modifiers()));
    event->accept();
}

void QuendaButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_focus = true;
    Refresh();
}

void QuendaButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_focus = false;
    // The key or button release may go to another widget, for example when a click opens a dialog.
    // Without this reset the button would stay drawn pressed and ignore the next Enter or Space.
    m_pressed = false;
    m_latch = false;
    Refresh();
}

void QuendaButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // These three changes feed into the stored face image, which would otherwise keep its old
    // look.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange) {
        Refresh();
    }
}

void QuendaButton::teclaDeFormulario()
{
    // The shortcuts work from anywhere in the window, without the button having the focus, so a
    // disabled button has to refuse here.
    if (!isEnabled()) {
        return;
    }
    emit Click();
    GoToURL();
}

void QuendaButton::setDefault(bool on)
{
    m_default = on;
    if (on && !m_atajoDefault) {
        m_atajoDefault = new QShortcut(QKeySequence(Qt::Key_Return), this);
        m_atajoDefault->setContext(Qt::WindowShortcut);
        connect(m_atajoDefault, &QShortcut::activated, this, &QuendaButton::teclaDeFormulario);
        auto *enter = new QShortcut(QKeySequence(Qt::Key_Enter), m_atajoDefault);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, this, &QuendaButton::teclaDeFormulario);
    }
    if (m_atajoDefault) {
        m_atajoDefault->setEnabled(on);
    }
    Refresh();
}

// The Escape shortcut is made on the first call with true and afterwards only switched on or off.
// No repaint is needed, since the face does not depend on m_cancel.
void QuendaButton::setCancel(bool on)
{
    m_cancel = on;
    if (on && !m_atajoCancel) {
        m_atajoCancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        m_atajoCancel->setContext(Qt::WindowShortcut);
        connect(m_atajoCancel, &QShortcut::activated, this, &QuendaButton::teclaDeFormulario);
    }
    if (m_atajoCancel) {
        m_atajoCancel->setEnabled(on);
    }
}

// --- link and sounds ---------------------------------------------------------------------------

void QuendaButton::GoToURL()
{
    if (m_url.isEmpty()) {
        return;
    }
    // "mailto:" goes to the mail program, any other address to the desktop's browser.
    platform::Shell::current().open(m_url);
}

// Looks for a relative name in the program's folder. An empty name, a missing file, no audio
// output or a sound that failed to load gives false without any message; true means only that
// playing was requested.
bool QuendaButton::PlayWave(const QString &archivo)
{
    if (archivo.isEmpty()) {
        return false;
    }
    const QString ruta = QDir::isAbsolutePath(archivo)
                             ? archivo
                             : QDir(platform::Paths::programFolder()).filePath(archivo);
    if (!QFileInfo(ruta).isFile()) {
        return false;
    }
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        return false;
    }
    // One effect is kept per path and owned by the button, so passing over it repeatedly does not
    // load the file again.
    QSoundEffect *efecto = m_sonidos.value(ruta);
    if (!efecto) {
        efecto = new QSoundEffect(this);
        efecto->setSource(QUrl::fromLocalFile(ruta));
        m_sonidos.insert(ruta, efecto);
    }
    if (efecto->status() == QSoundEffect::Error) {
        return false;
    }
    efecto->play();
    return true;
}

// --- properties --------------------------------------------------------------------------------

void QuendaButton::setCaption(const QString &caption)
{
    // Like the other setters that change the look, this must call Refresh(), or paintEvent() would
    // go on copying the old face.
    m_caption = caption;
    Refresh();
}

void QuendaButton::setPicture(const QPixmap &picture)
{
    // Both copies change, so the new picture shows at once, even under the pointer, and salir()
    // does not bring back the old one.
    m_picture = picture;
    m_pictureNormal = picture;
    if (m_pictureSize == 2) {
        m_pictureWidth = picture.isNull() ? 32 : picture.width();
        m_pictureHeight = picture.isNull() ? 32 : picture.height();
    }
    Refresh();
}

void QuendaButton::setPicturePosition(int posicion)
{
    m_picturePosition = posicion;
    Refresh();
}

void QuendaButton::setPictureWidth(int pixeles)
{
    m_pictureWidth = pixeles;
    Refresh();
}

void QuendaButton::setPictureHeight(int pixeles)
{
    m_pictureHeight = pixeles;
    Refresh();
}

void QuendaButton::setPictureSize(int tamano)
{
    // 0 and 1 are fixed squares of 16 and 32 pixels and 2 follows the picture, or 32 without one.
    // Any other number keeps the current width and height.
    m_pictureSize = tamano;
    if (tamano == 0) {
        m_pictureWidth = m_pictureHeight = 16;
    } else if (tamano == 1) {
        m_pictureWidth = m_pictureHeight = 32;
    } else if (tamano == 2) {
        m_pictureWidth = m_picture.isNull() ? 32 : m_picture.width();
        m_pictureHeight = m_picture.isNull() ? 32 : m_picture.height();
    }
    Refresh();
}

void QuendaButton::setBackColor(quint32 c)
{
    m_backColor = c;
    Refresh();
}

void QuendaButton::setForeColor(quint32 c)
{
    m_foreColor = c;
    Refresh();
}

void QuendaButton::setXPStyle(bool on)
{
    m_xpStyle = on;
    Refresh();
}

void QuendaButton::setBorderEdged(bool on)
{
    m_borderEdged = on;
    Refresh();
}

void QuendaButton::setRAISED(bool on)
{
    m_raised = on;
    Refresh();
}

void QuendaButton::setShowFocusRect(bool on)
{
    m_showFocusRect = on;
    Refresh();
}

void QuendaButton::setShowBorderOnFocus(bool on)
{
    m_showBorderOnFocus = on;
    Refresh();
}

void QuendaButton::setMousePointer(int puntero)
{
    m_mousePointer = puntero;
    aplicarCursor();
}

void QuendaButton::setMouseIcon(const QPixmap &icono)
{
    m_mouseIcon = icono;
    aplicarCursor();
}

// 99 uses the icon, or falls back to the arrow when there is none; 0 drops the button's own cursor
// so that the parent's applies.
void QuendaButton::aplicarCursor()
{
    if (m_mousePointer == 99 && !m_mouseIcon.isNull()) {
        setCursor(QCursor(m_mouseIcon));
    } else if (m_mousePointer == 0) {
        unsetCursor();
    } else {
        setCursor(cursorDe(m_mousePointer));
    }
}

QString QuendaButton::version() const
{
    return QStringLiteral("1.0");
}

// A missing key puts its property back to the default, except the font, which stays as it is. The
// object name must be set before loading, because it is the default caption.
void QuendaButton::LeerPropiedades(const QVariantMap &p)
{
    const auto valor = [&p](const char *clave, const QVariant &defecto) {
        return p.value(QString::fromLatin1(clave), defecto);
    };
    m_backColor = valor("BackColor", kButtonFace).toUInt();
    m_foreColor = valor("ForeColor", kButtonText).toUInt();
    m_showFocusRect = valor("ShowFocusRect", false).toBool();
    m_showBorderOnFocus = valor("ShowBorderOnFocus", false).toBool();
    m_caption = valor("Caption", objectName()).toString();
    m_picturePosition = valor("PicturePosition", 1).toInt();
    // Taken as stored even when PictureSize is 2; unlike setPictureSize(), loading does not work
    // them out from the picture.
    m_pictureWidth = valor("PictureWidth", 32).toInt();
    m_pictureHeight = valor("PictureHeight", 32).toInt();
    m_pictureSize = valor("PictureSize", 1).toInt();
    if (p.contains(QStringLiteral("Font"))) {
        QFont f;
        if (f.fromString(p.value(QStringLiteral("Font")).toString())) {
            setFont(f);
        }
    }
    m_pictureHover = valor("PictureHover", QPixmap()).value<QPixmap>();
    m_pictureNormal = valor("Picture", QPixmap()).value<QPixmap>();
    m_picture = m_pictureNormal;
    m_mouseIcon = valor("MouseIcon", QPixmap()).value<QPixmap>();
    // A button saved without the key was an enabled button.
    setEnabled(valor("Enabled", true).toBool());
    m_mousePointer = valor("MousePointer", 0).toInt();
    m_raised = valor("Raised", false).toBool();
    m_borderEdged = valor("BorderEdged", false).toBool();
    m_url = valor("URL", QString()).toString();
    m_xpStyle = valor("XPStyle", true).toBool();
    m_xpColorPressed = valor("XPColor_Pressed", kHighlight3D).toUInt();
    m_xpColorHover = valor("XPColor_Hover", kLight3D).toUInt();
    m_xpDefaultColors = valor("XPDefaultColors", false).toBool();
    m_soundOver = valor("SoundOver", QStringLiteral("over.wav")).toString();
    m_soundClick = valor("SoundClick", QStringLiteral("click.wav")).toString();
    aplicarCursor();
    Refresh();
}

// Stores a value only where it differs from the default in LeerPropiedades(), so both lists of
// defaults must change together. Position 1 is left out and read back as 1; position 3 is written.
QVariantMap QuendaButton::GuardarPropiedades() const
{
    QVariantMap p;
    const auto guardar = [&p](const char *clave, const QVariant &v, bool difiere) {
        if (difiere) {
            p.insert(QString::fromLatin1(clave), v);
        }
    };
    // A font equal to the surrounding one is not stored, so after loading the button goes on
    // following its parent.
    const QFont ambiente = parentWidget() ? parentWidget()->font() : QApplication::font();
    guardar("Caption", m_caption, m_caption != objectName());
    guardar("PicturePosition", m_picturePosition, m_picturePosition != 1);
    // The normal picture is saved because m_picture may hold the hover one at this moment.
    guardar("Picture", m_pictureNormal, !m_pictureNormal.isNull());
    guardar("PictureWidth", m_pictureWidth, m_pictureWidth != 32);
    guardar("PictureHeight", m_pictureHeight, m_pictureHeight != 32);
    guardar("PictureSize", m_pictureSize, m_pictureSize != 1);
    guardar("PictureHover", m_pictureHover, !m_pictureHover.isNull());
    guardar("Enabled", isEnabled(), !isEnabled());
    guardar("Font", font().toString(), font() != ambiente);
    guardar("MouseIcon", m_mouseIcon, !m_mouseIcon.isNull());
    guardar("MousePointer", m_mousePointer, m_mousePointer != 0);
    guardar("ShowBorderOnFocus", m_showBorderOnFocus, m_showBorderOnFocus);
    guardar("ShowFocusRect", m_showFocusRect, m_showFocusRect);
    guardar("Raised", m_raised, m_raised);
    guardar("BorderEdged", m_borderEdged, m_borderEdged);
    guardar("URL", m_url, !m_url.isEmpty());
    guardar("XPStyle", m_xpStyle, !m_xpStyle);
    guardar("XPColor_Pressed", m_xpColorPressed, m_xpColorPressed != kHighlight3D);
    guardar("XPColor_Hover", m_xpColorHover, m_xpColorHover != kLight3D);
    guardar("XPDefaultColors", m_xpDefaultColors, m_xpDefaultColors);
    guardar("BackColor", m_backColor, m_backColor != kButtonFace);
    guardar("ForeColor", m_foreColor, m_foreColor != kButtonText);
    // An empty name differs from the default and is stored, so a silenced button stays silent
    // after loading.
    guardar("SoundOver", m_soundOver, m_soundOver != QStringLiteral("over.wav"));
    guardar("SoundClick", m_soundClick, m_soundClick != QStringLiteral("click.wav"));
    return p;
}
