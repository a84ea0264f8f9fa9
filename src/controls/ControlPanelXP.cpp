/*
 * Paints a collapsible panel by hand and keeps its height, rounded mask and header button in step
 * with its open state. The setters store a value and then repaint, go through redimensionar(), or
 * both; that method derives the geometry from m_panelOpen and m_sizeHeight, and the resize and
 * show events end there too. Colours stay as raw values and are resolved against the palette only
 * while painting. LeerPropiedades() and GuardarPropiedades() have to agree on names and defaults,
 * because a value equal to its default is not stored.
 */
#include "ControlPanelXP.h"

#include "ModuleComponentes.h"
#include "OleColor.h"
#include "WindowsKeys.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kRadioEsquina = 4.5; // corner ellipses of 9 x 9 pixels

QRegion regionRedondeada(const QRect &r, double radio)
{
    // A region is made of whole pixels, so the curve is flattened to a polygon and its points
    // rounded to integers.
    QPainterPath camino;
    camino.addRoundedRect(QRectF(r), radio, radio);
    return QRegion(camino.toFillPolygon().toPolygon());
}

} // namespace

// The header button: a small rounded square in its own colour with an arrow that says what a
// touch does (up: close, down: open). The touch area is larger than the square drawn.
class ControlPanelXP::Boton : public QAbstractButton {
public:
    explicit Boton(QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("Picture1"));
        // Without focus, a touch on the button leaves the keyboard where it was, for instance in a
        // box inside the panel.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }
    bool abierto = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF cuadro(0, 0, 13, 13);
        cuadro.moveCenter(QRectF(rect()).center());
        p.setPen(QPen(palette().color(QPalette::Dark), 1));
        p.setBrush(isDown() ? palette().color(QPalette::Mid) : palette().color(QPalette::Button));
        // The half-pixel inset centres the one-pixel pen on the pixels, so the outline stays
        // inside the 13 x 13 square.
        p.drawRoundedRect(cuadro.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        const QPointF c = cuadro.center();
        QPolygonF flecha;
        if (abierto) {
            flecha << QPointF(c.x() - 3.5, c.y() + 2) << QPointF(c.x() + 3.5, c.y() + 2)
                   << QPointF(c.x(), c.y() - 2);
        } else {
            flecha << QPointF(c.x() - 3.5, c.y() - 2) << QPointF(c.x() + 3.5, c.y() - 2)
                   << QPointF(c.x(), c.y() + 2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::ButtonText));
        p.drawPolygon(flecha);
    }
};

// Red sits in the low byte: 0xC08040 gives red 64, green 128 and blue 192. Bits above the third
// byte are ignored.
void ControlPanelXP::SepararColor(quint32 rgb, int &rojo, int &verde, int &azul)
{
    rojo = int(rgb % 256);
    verde = int((rgb & 0xFF00u) / 256);
    azul = int((rgb & 0xFF0000u) / 65536);
}

QColor ControlPanelXP::AjustarColor(const QColor &c, int paso)
{
    const auto ajustar = [paso](int v) { return std::clamp(v + paso, 0, 255); };
    return QColor(ajustar(c.red()), ajustar(c.green()), ajustar(c.blue()));
}

// Rows further up get a larger addition. With grey 128 and brillo 4, row 24 adds 4 x 16 = 64 and
// gives 192, while row 1 adds 4 x 39 = 156 and is capped at 255. For rows 1 to 24 and a brillo of
// zero or more the sum cannot drop below 0, so only the top is limited.
QColor ControlPanelXP::ColorFilaCabecera(const QColor &cabecera, int brillo, int y)
{
    const int s = brillo * (40 - y);
    const auto tope = [s](int v) { return std::min(v + s, 255); };
    return QColor(tope(cabecera.red()), tope(cabecera.green()), tope(cabecera.blue()));
}

int ControlPanelXP::NormalizarBrillo(int valor)
{
    return valor > 10 ? 10 : std::abs(valor);
}

ControlPanelXP::ControlPanelXP(QWidget *parent) : QWidget(parent)
{
    m_fuenteTitulo = font();
    m_fuenteTitulo.setBold(true);
    // The children go under the header and its shadow lines.
    setContentsMargins(2, kAltoCabecera + 3, 2, 2);
    Picture1 = new Boton(this);
    connect(Picture1, &QAbstractButton::clicked, this, &ControlPanelXP::pulsarBoton);
    m_caption = objectName();
    redimensionar();
}

QColor ControlPanelXP::color(quint32 valor) const
{
    return OleColor::toColor(valor, palette());
}

void ControlPanelXP::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void ControlPanelXP::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    update();
}

void ControlPanelXP::setPictureBack(const QPixmap &picture)
{
    m_pictureBack = picture;
    update();
}

void ControlPanelXP::setBackColor(quint32 c)
{
    m_backColor = c;
    update();
}

void ControlPanelXP::setTextColor(quint32 c)
{
    m_textColor = c;
    update();
}

void ControlPanelXP::setHeaderColor(quint32 c)
{
    m_headerColor = c;
    update();
}

void ControlPanelXP::setBrightness(int valor)
{
    m_brightness = NormalizarBrillo(valor);
    update();
}

void ControlPanelXP::setPanelOpen(bool abierto)
{
    m_panelOpen = abierto;
    redimensionar();
}

void ControlPanelXP::setCanExpand(bool puede)
{
    m_canExpand = puede;
    Picture1->setVisible(puede);
}

void ControlPanelXP::setSizeHeight(double twips)
{
    m_sizeHeight = std::nearbyint(twips);
    redimensionar();
    update();
}

void ControlPanelXP::pulsarBoton()
{
    m_panelOpen = !m_panelOpen;
    redimensionar();
    update();
    // The signal takes a reference, here to a local copy, so a slot that writes to it leaves
    // m_panelOpen alone. By now the panel already has its new height.
    bool abierto = m_panelOpen;
    emit Expand(abierto);
}

// An open panel converts twips to pixels and rounds: 1000 twips at 15 a pixel are 66.67, so 67
// pixels. A closed one takes kAltoCerrado and leaves m_sizeHeight untouched for the next opening.
void ControlPanelXP::redimensionar()
{
    const int alto = m_panelOpen
                         ? int(std::lround(m_sizeHeight / ModuleComponentes::kTwipsPorPixel))
                         : kAltoCerrado;
    // setFixedHeight() can bring a resizeEvent(), which calls this method again; the test ends
    // that round once the heights agree. The limits are compared as well as the height, since a
    // height that matches by chance would still let a layout stretch the panel.
    if (height() != alto || minimumHeight() != alto || maximumHeight() != alto) {
        setFixedHeight(alto);
    }
    Picture1->abierto = m_panelOpen;
    Picture1->update();
    // The small button of the header sits at W - 24; its touch area reaches around it.
    Picture1->setGeometry(width() - 34, 0, 32, kAltoCerrado);
    // The mask does not follow the widget by itself: it has to be set again at each size, or the
    // panel would stay clipped to its former shape.
    setMask(regionRedondeada(QRect(0, 0, width(), height()), kRadioEsquina));
}

void ControlPanelXP::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redimensionar();
}

void ControlPanelXP::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Picture1->setVisible(m_canExpand);
    redimensionar();
}

void ControlPanelXP::mouseMoveEvent(QMouseEvent *event)
{
    int boton = 0;
    // Several buttons may be held at once, so their codes are combined into one number.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (event->buttons() & b) {
            boton |= WindowsKeys::buttonCode(b);
        }
    }
    emit MouseMove(boton, WindowsKeys::shiftMask(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
}

// The order of painting matters: body, header, shadow, border, then icon and caption, each over
// what came before.
void ControlPanelXP::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    QPainter p(this);
    const QColor fondo = color(m_backColor);

    // Body: the panel's colour, or the picture tiled over it.
    p.fillRect(rect(), fondo);
    // The brush pattern starts at the widget's corner, not under the header, so the first visible
    // row of the picture is its row 24 (or that row wrapped round in a shorter picture).
    if (!m_pictureBack.isNull()) {
        p.fillRect(QRect(QPoint(0, kAltoCabecera), QPoint(W, H)), QBrush(m_pictureBack));
    }

    // Header: lightest at the top.
    const QColor cabecera = color(m_headerColor);
    for (int y = kAltoCabecera; y >= 1; --y) {
        p.setPen(ColorFilaCabecera(cabecera, m_brightness, y));
        p.drawLine(0, y, W, y);
    }
    // Shadow under the header.
    const int pasos[] = {-150, -100, -50};
    // The three lines fall on rows 24, 25 and 26, the first of them over the last header row. The
    // contents margin of kAltoCabecera + 3 starts the children on row 27, just below.
    for (int i = 0; i < 3; ++i) {
        p.setPen(AjustarColor(fondo, pasos[i]));
        p.drawLine(0, kAltoCabecera + i, W, kAltoCabecera + i);
    }

    // Border
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(AjustarColor(cabecera, -50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), kRadioEsquina, kRadioEsquina);
    p.setRenderHint(QPainter::Antialiasing, false);

    int x = 8;
    if (!m_icon.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(6, 4, 16, 16), m_icon);
        x = 26;
    }
    p.setPen(color(m_textColor));
    p.setFont(m_fuenteTitulo);
    // With the button shown, the caption stops two pixels before its touch area, which starts at W
    // - 34. In a panel 200 wide with an icon the text runs from 26 to 164; one too narrow gets a
    // width of 0 instead of a negative one.
    const int derecha = m_canExpand ? W - 36 : W - 8;
    p.drawText(QRect(x, 6, std::max(0, derecha - x), kAltoCabecera - 6),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

// A missing key puts its field back to the default, so the map describes the whole panel and is
// not merged with what was there. The caption falls back on the object name, which must therefore
// be set beforehand. Geometry and repaint come once, after the fields they depend on.
void ControlPanelXP::LeerPropiedades(const QVariantMap &p)
{
    m_caption = p.value(QStringLiteral("Caption"), objectName()).toString();
    m_icon = p.value(QStringLiteral("Icon")).value<QPixmap>();
    m_pictureBack = p.value(QStringLiteral("PictureBack")).value<QPixmap>();
    m_backColor = p.value(QStringLiteral("BackColor"), kBackColorInicial).toUInt();
    m_textColor = p.value(QStringLiteral("TextColor"), 0u).toUInt();
    m_headerColor = p.value(QStringLiteral("HeaderColor"), kHeaderColorInicial).toUInt();
    m_panelOpen = p.value(QStringLiteral("PanelOpen"), true).toBool();
    m_canExpand = p.value(QStringLiteral("CanExpand"), true).toBool();
    m_sizeHeight = p.value(QStringLiteral("Height"), 1000.0).toDouble();
    m_brightness = p.value(QStringLiteral("Brightness"), 4).toInt();
    m_enabled = p.value(QStringLiteral("Enabled"), false).toBool();
    Picture1->setVisible(m_canExpand);
    redimensionar();
    update();
}

// Writes only what differs from the defaults used for reading; a panel with none changed gives an
// empty map. A default changed here but not in LeerPropiedades() would make a stored panel come
// back different.
QVariantMap ControlPanelXP::GuardarPropiedades() const
{
    QVariantMap p;
    if (m_caption != objectName()) {
        p.insert(QStringLiteral("Caption"), m_caption);
    }
    if (!m_icon.isNull()) {
        p.insert(QStringLiteral("Icon"), m_icon);
    }
    if (!m_pictureBack.isNull()) {
        p.insert(QStringLiteral("PictureBack"), m_pictureBack);
    }
    if (m_backColor != kBackColorInicial) {
        p.insert(QStringLiteral("BackColor"), m_backColor);
    }
    if (m_textColor != 0) {
        p.insert(QStringLiteral("TextColor"), m_textColor);
    }
    if (m_headerColor != kHeaderColorInicial) {
        p.insert(QStringLiteral("HeaderColor"), m_headerColor);
    }
    if (!m_panelOpen) {
        p.insert(QStringLiteral("PanelOpen"), m_panelOpen);
    }
    if (!m_canExpand) {
        p.insert(QStringLiteral("CanExpand"), m_canExpand);
    }
    if (m_sizeHeight != 1000) {
        p.insert(QStringLiteral("Height"), m_sizeHeight);
    }
    if (m_brightness != 4) {
        p.insert(QStringLiteral("Brightness"), m_brightness);
    }
    if (m_enabled) {
        p.insert(QStringLiteral("Enabled"), m_enabled);
    }
    return p;
}
