/*
 * Drags a bound widget using the mouse events an event filter sees on it. ligar installs the
 * filter, a left press stores the grabbed point, each move shifts the widget by the pointer's
 * distance from that point, and the release ends the drag and may clamp the widget into its
 * parent. m_arrastrando links these steps, so moves without a left press before them do nothing.
 */
#include "ArrastreControl.h"

#include <QMouseEvent>
#include <QWidget>

ArrastreControl::ArrastreControl(QObject *parent) : QObject(parent) {}

QRect ArrastreControl::RectanguloCliente(const QWidget *ventana)
{
    return ventana ? QRect(0, 0, ventana->width(), ventana->height()) : QRect();
}

QPoint ArrastreControl::dentroDelContenedor(const QRect &r, const QSize &contenedor)
{
    QPoint p = r.topLeft();
    if (p.x() < 0) {
        p.setX(0);
    }
    if (p.y() < 0) {
        p.setY(0);
    }
    // Runs after the tests for negative values, so it has the last word: at x 90, a width of 40 in
    // a container of 100 goes to 60.
    if (p.x() + r.width() >= contenedor.width()) {
        p.setX(contenedor.width() - r.width());
    }
    if (p.y() + r.height() >= contenedor.height()) {
        p.setY(contenedor.height() - r.height());
    }
    return p;
}

void ArrastreControl::ligar(QWidget *objeto)
{
    if (m_objeto || !objeto) {
        return;
    }
    m_objeto = objeto;
    m_objeto->installEventFilter(this);
}

bool ArrastreControl::eventFilter(QObject *observado, QEvent *evento)
{
    if (observado == m_objeto) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            presionar(static_cast<QMouseEvent *>(evento));
            break;
        case QEvent::MouseMove:
            mover(static_cast<QMouseEvent *>(evento));
            break;
        case QEvent::MouseButtonRelease:
            soltar();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(observado, evento);
}

void ArrastreControl::presionar(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton) {
        return;
    }
    m_arrastrando = true;
    m_desplazamiento = evento->position();
    m_objeto->raise();
}

void ArrastreControl::mover(QMouseEvent *evento)
{
    if (!m_arrastrando) {
        return;
    }
    // Positions are relative to the widget, which moves too, so m_desplazamiento stays fixed:
    // grabbed at 10 and now at 14, the widget moves 4 and the pointer is over 10 again.
    const QPointF paso = evento->position() - m_desplazamiento;
    m_objeto->move(m_objeto->pos() + paso.toPoint());
}

void ArrastreControl::soltar()
{
    m_arrastrando = false;
    if (!m_limitarArea || !m_objeto->parentWidget()) {
        return;
    }
    const QRect contenedor = RectanguloCliente(m_objeto->parentWidget());
    m_objeto->move(dentroDelContenedor(m_objeto->geometry(), contenedor.size()));
}
