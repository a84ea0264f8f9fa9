/*
 * Draws a rectangle over a form and moves it by changing m_shape and repainting, with no widget of
 * its own. The event filter adds the rectangle to the form's painting, while presionar, mover and
 * soltar carry the drag in the form's coordinates.
 */
#include "clsShape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

void clsShape::Class_Init(QWidget *ElForm, const QRect &Elshape, const QColor &color)
{
    if (ligado() || m_ligada || !ElForm) {
        return;
    }
    m_shape = Elshape;
    m_ligada = true;
    m_color = color;
    ligar(ElForm);
    ElForm->update();
}

bool clsShape::eventFilter(QObject *observado, QEvent *evento)
{
    if (observado == ligado() && evento->type() == QEvent::Paint) {
        // Returning true afterwards keeps the form from painting a second time over the rectangle.
        pintar(evento);
        return true;
    }
    return ArrastreControl::eventFilter(observado, evento);
}

void clsShape::pintar(QEvent *evento)
{
    // The form paints itself first; the rectangle goes over it.
    static_cast<QObject *>(ligado())->event(evento);
    QPainter p(ligado());
    p.setPen(m_color);
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn by drawRect reaches one pixel past the given size, hence the -1.
    p.drawRect(m_shape.adjusted(0, 0, -1, -1));
}

void clsShape::presionar(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton) {
        return;
    }
    const QPointF p = evento->position();
    const bool dentro = p.x() >= m_shape.x() && m_shape.x() + m_shape.width() >= p.x() &&
                        p.y() >= m_shape.y() && m_shape.y() + m_shape.height() >= p.y();
    if (!dentro) {
        return;
    }
    m_arrastrando = true;
    // Keeps the grabbed point under the cursor, so the rectangle doesn't jump to it on the first
    // move.
    m_desplazamiento = p - QPointF(m_shape.topLeft());
}

void clsShape::mover(QMouseEvent *evento)
{
    if (!m_arrastrando) {
        return;
    }
    m_shape.moveTopLeft((evento->position() - m_desplazamiento).toPoint());
    ligado()->update();
}

void clsShape::soltar()
{
    m_arrastrando = false;
    if (!limitarArea()) {
        return;
    }
    m_shape.moveTopLeft(dentroDelContenedor(m_shape, RectanguloCliente(ligado()).size()));
    ligado()->update();
}
