#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events in pixels, sent as the platform delivers them: positions local to the widget,
// the screen position from the widget's own mapping.
namespace raton {

inline void enviar(QWidget *w, QEvent::Type tipo, QPoint local, Qt::MouseButton boton,
                   Qt::MouseButtons botones, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    const QPointF p(local);
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, botones, teclas);
    QApplication::sendEvent(w, &e);
}

inline void presionar(QWidget *w, QPoint local, Qt::MouseButton boton = Qt::LeftButton)
{
    enviar(w, QEvent::MouseButtonPress, local, boton, boton);
}

// A move with the left button held.
inline void mover(QWidget *w, QPoint local, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    enviar(w, QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton, teclas);
}

inline void soltar(QWidget *w, QPoint local, Qt::MouseButton boton = Qt::LeftButton)
{
    enviar(w, QEvent::MouseButtonRelease, local, boton, Qt::NoButton);
}

} // namespace raton
