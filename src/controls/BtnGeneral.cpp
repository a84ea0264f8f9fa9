/*
 * Draws the icons of the button kinds in code and puts them, with a caption, on an inner push
 * button that fills a fixed-size widget. The constructors and both setters end in aplicarTipo,
 * which rebuilds icon and text from m_tipo and m_caption, so kind and caption may be set in either
 * order. iconoDeTipo picks the drawing function by kind and runs it once for each pixmap scale. A
 * click on the inner button comes out as Click.
 */
#include "BtnGeneral.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPixmap>
#include <QPushButton>

#include <cstdlib>

namespace {

// Side of the square the drawings are laid out in, also used for the icon size and for the room
// kept beside the text. The coordinates below are written for 32, so a new value would need new
// drawings.
constexpr int kLadoIcono = 32;

// Round caps carry a stroke half its width past its end points: the 5 px handle in
// dibujarConsulta, drawn to (28, 28), reaches about 30.5.
QPen trazo(const QColor &color, qreal ancho)
{
    return QPen(color, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void dibujarEliminar(QPainter &p)
{
    // A waste bin: lid with handle, tapered body with grooves.
    const QColor gris(90, 96, 104);
    p.setPen(trazo(gris, 2));
    p.setBrush(QColor(200, 205, 212));
    p.drawRect(QRectF(6, 7, 20, 3));
    p.drawLine(QPointF(13, 4), QPointF(19, 4));
    p.drawPolygon(QPolygonF({QPointF(8, 11), QPointF(24, 11), QPointF(22, 29), QPointF(10, 29)}));
    p.setPen(trazo(QColor(200, 40, 40), 2));
    for (qreal x : {13.0, 16.0, 19.0}) {
        p.drawLine(QPointF(x, 14), QPointF(x, 26));
    }
}

void dibujarGuardar(QPainter &p)
{
    // A diskette: blue body, white label, metal shutter.
    p.setPen(trazo(QColor(20, 50, 110), 1.5));
    p.setBrush(QColor(40, 90, 180));
    p.drawPolygon(QPolygonF(
        {QPointF(4, 4), QPointF(24, 4), QPointF(28, 8), QPointF(28, 28), QPointF(4, 28)}));
    p.setBrush(QColor(210, 215, 222));
    p.drawRect(QRectF(9, 4, 13, 8));
    // The body's blue again, so that this rectangle looks like an opening in the shutter.
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(17, 5.5, 3, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 16, 16, 12));
}

void dibujarAceptar(QPainter &p)
{
    p.setPen(trazo(QColor(30, 150, 50), 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath marca;
    marca.moveTo(6, 17);
    marca.lineTo(13, 24);
    marca.lineTo(26, 8);
    p.drawPath(marca);
}

void dibujarCerrar(QPainter &p)
{
    p.setPen(trazo(QColor(150, 20, 20), 1.5));
    p.setBrush(QColor(215, 45, 45));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(trazo(Qt::white, 3.5));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void dibujarConsulta(QPainter &p)
{
    // A magnifying glass.
    p.setPen(trazo(QColor(110, 70, 30), 5));
    // The handle comes first, so the lens painted after it covers its inner end.
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(trazo(QColor(50, 60, 70), 3));
    p.setBrush(QColor(190, 225, 250));
    p.drawEllipse(QRectF(4, 4, 17, 17));
}

void dibujarImprimir(QPainter &p)
{
    p.setPen(trazo(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(120, 125, 132));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    // This sheet is painted after the body and lies over its lower edge, while the first one was
    // painted before it and goes in behind.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(trazo(QColor(60, 60, 60), 1));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.drawLine(QPointF(11, 26.5), QPointF(19, 26.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 60));
    p.drawEllipse(QRectF(24, 15, 3, 3));
}

void dibujarFlecha(QPainter &p, const QPointF &punta, qreal angulo, const QColor &color)
{
    // The triangle is laid out with its tip at the origin, pointing right, and then moved to punta
    // and turned clockwise by angulo degrees. save and restore keep the shift, the turn, the pen
    // and the brush from reaching the caller's next strokes.
    p.save();
    p.translate(punta);
    p.rotate(angulo);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-7, -5), QPointF(-7, 5)}));
    p.restore();
}

void dibujarRefrescar(QPainter &p)
{
    // Two arcs chasing each other round a circle.
    const QColor verde(30, 140, 60);
    const QRectF aro(6, 6, 20, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(trazo(verde, 3));
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. The arcs run
    // from 20 to 160 and from 200 to 340 degrees, which leaves two gaps of 40 degrees for the
    // arrowheads.
    p.drawArc(aro, 20 * 16, 140 * 16);
    p.drawArc(aro, 200 * 16, 140 * 16);
    dibujarFlecha(p, QPointF(7.5, 12), 110, verde);
    dibujarFlecha(p, QPointF(24.5, 20), -70, verde);
}

void dibujarExcel(QPainter &p)
{
    // A green sheet with a grid.
    p.setPen(trazo(QColor(20, 100, 50), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 4, 24, 24));
    p.setBrush(QColor(30, 130, 70));
    p.drawRect(QRectF(4, 4, 24, 6));
    p.setPen(trazo(QColor(30, 130, 70), 1));
    for (qreal y : {16.0, 22.0}) {
        p.drawLine(QPointF(4, y), QPointF(28, y));
    }
    for (qreal x : {12.0, 20.0}) {
        p.drawLine(QPointF(x, 10), QPointF(x, 28));
    }
}

void dibujarModificar(QPainter &p)
{
    // A pencil lying from the lower left to the upper right.
    p.save();
    // With the origin at the centre, the pencil is laid out flat along x, from its tip at -15 to
    // the end of the rubber at 12. The turn of -45 degrees then takes the tip to the lower left.
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(trazo(QColor(80, 60, 20), 1.2));
    p.setBrush(QColor(245, 190, 40));
    p.drawRect(QRectF(-9, -3.5, 17, 7));
    p.setBrush(QColor(230, 130, 150));
    p.drawRect(QRectF(8, -3.5, 4, 7));
    QPainterPath punta;
    punta.moveTo(-9, -3.5);
    punta.lineTo(-15, 0);
    punta.lineTo(-9, 3.5);
    punta.closeSubpath();
    p.setBrush(QColor(240, 215, 170));
    p.drawPath(punta);
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(-12.5, -1.5), QPointF(-15, 0), QPointF(-12.5, 1.5)}));
    p.restore();
}

void dibujarNuevo(QPainter &p)
{
    // A blank page with a folded corner and a green plus.
    p.setPen(trazo(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF(
        {QPointF(6, 3), QPointF(19, 3), QPointF(25, 9), QPointF(25, 29), QPointF(6, 29)}));
    p.drawLine(QPointF(19, 3), QPointF(19, 9));
    p.drawLine(QPointF(19, 9), QPointF(25, 9));
    p.setPen(trazo(QColor(30, 150, 50), 4));
    // The cap of this 4 px stroke reaches y = 32, the edge of the square, so a lower plus would be
    // cut off.
    p.drawLine(QPointF(22, 18), QPointF(22, 30));
    p.drawLine(QPointF(16, 24), QPointF(28, 24));
}

// The icon of a kind, drawn by the program; a null icon for a kind outside 0 to 9.
QIcon iconoDeTipo(int tipo)
{
    using Dibujo = void (*)(QPainter &);
    // Indexed by kind, so the order has to match the values of Tipo.
    static constexpr Dibujo dibujos[] = {
        dibujarEliminar, dibujarGuardar,   dibujarAceptar, dibujarCerrar,    dibujarConsulta,
        dibujarImprimir, dibujarRefrescar, dibujarExcel,   dibujarModificar, dibujarNuevo};
    if (tipo < 0 || tipo >= int(std::size(dibujos))) {
        return {};
    }
    QIcon icono;
    // One pixmap of 32 px for normal screens and one of 64 px for dense ones. The pixel ratio
    // makes the painter scale by itself, so both use the same coordinates.
    for (qreal escala : {1.0, 2.0}) {
        QPixmap pixmap(QSize(kLadoIcono, kLadoIcono) * escala);
        pixmap.setDevicePixelRatio(escala);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        dibujos[tipo](p);
        p.end();
        icono.addPixmap(pixmap);
    }
    return icono;
}

} // namespace

BtnGeneral::BtnGeneral(QWidget *parent) : BtnGeneral(0, {}, parent) {}

BtnGeneral::BtnGeneral(int tipo, const QString &caption, QWidget *parent)
    : QWidget(parent), cmdGeneral(new QPushButton(this)), m_tipo(tipo), m_caption(caption)
{
    cmdGeneral->setObjectName(QStringLiteral("cmdGeneral"));
    QFont fuente = cmdGeneral->font();
    fuente.setPointSizeF(8.25);
    cmdGeneral->setFont(fuente);
    cmdGeneral->setIconSize(QSize(kLadoIcono, kLadoIcono));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // it.
    cmdGeneral->setAutoDefault(false);

    // The inner button fills the control, and the control keeps the inner button's size.
    cmdGeneral->setFixedSize(kTamano);
    setFixedSize(kTamano);
    // Focus given to the control goes to the inner button, which handles the keys.
    setFocusProxy(cmdGeneral);
    setFocusPolicy(cmdGeneral->focusPolicy());

    connect(cmdGeneral, &QPushButton::clicked, this, &BtnGeneral::Click);
    aplicarTipo();
}

BtnGeneral *BtnGeneral::salir(QWidget *ventana)
{
    auto *boton = new BtnGeneral(Cerrar, QString(), ventana);
    boton->setObjectName(QStringLiteral("cmdSalir"));
    // close() runs the window's closeEvent, which may refuse it. The window is also the button's
    // parent and deletes it.
    connect(boton, &BtnGeneral::Click, ventana, &QWidget::close);
    return boton;
}

void BtnGeneral::setTipo(int tipo)
{
    m_tipo = tipo;
    aplicarTipo();
}

void BtnGeneral::setCaption(const QString &nCaption)
{
    m_caption = nCaption;
    aplicarTipo();
}

QString BtnGeneral::captionMostrado(int tipo, const QString &caption)
{
    // Tested before the caption, because the exit button shows "Salir" whatever caption the screen
    // gives.
    if (tipo == Cerrar) {
        return QStringLiteral("Salir");
    }
    if (!caption.isEmpty()) {
        return caption;
    }
    switch (tipo) {
    case Eliminar:
        return QStringLiteral("Elminar");
    case Guardar:
        return QStringLiteral("Guardar");
    case Aceptar:
        return QStringLiteral("Aceptar");
    case Imprimir:
        return QStringLiteral("Imprimir");
    case Modificar:
        return QStringLiteral("Modificar");
    case Nuevo:
        return QStringLiteral("Nuevo");
    // Consulta, Refrescar and Excel end here and show only their icon unless the screen gives a
    // caption.
    default:
        return {};
    }
}

void BtnGeneral::aplicarTipo()
{
    const QIcon icono = iconoDeTipo(m_tipo);
    cmdGeneral->setIcon(icono);
    // A caption too long for the room beside the icon goes on two lines, broken at the blank
    // nearest its middle, rather than being cut ("Lista Parciales", "Registro Final").
    QString texto = captionMostrado(m_tipo, m_caption);
    // With an icon, one line has 105 - 32 - 16 = 57 px for the text; without one it has 89.
    const int espacio = kTamano.width() - (icono.isNull() ? 0 : kLadoIcono) - 16;
    if (QFontMetrics(cmdGeneral->font()).horizontalAdvance(texto) > espacio) {
        int corte = -1;
        const int medio = int(texto.size()) / 2;
        for (int i = 0; i < texto.size(); ++i) {
            // The strict comparison keeps the earlier of two equally near blanks. "Registro Final"
            // has 14 characters and its middle at 7, so it breaks at its only blank, at 8.
            if (texto.at(i) == u' ' &&
                (corte < 0 || std::abs(i - medio) < std::abs(corte - medio))) {
                corte = i;
            }
        }
        // A blank at 0 would leave the first line empty, and a text without blanks keeps corte at
        // -1; both stay on one line. Only the local copy changes, so Caption() still returns the
        // text as it was set.
        if (corte > 0) {
            texto[corte] = u'\n';
        }
    }
    cmdGeneral->setText(texto);
}
