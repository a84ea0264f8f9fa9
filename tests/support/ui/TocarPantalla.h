#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Touches on screens under test: a press and release as a finger gives them, so a test goes
// through the same signals as the operator.
namespace tocar {

inline void en(QWidget *w, QPoint punto)
{
    const QPointF p(punto);
    QMouseEvent presion(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &presion);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

// The middle of a cell of a grid (its row and column as the view counts them).
inline void celda(QAbstractItemView *vista, int fila, int columna)
{
    const QRect r = vista->visualRect(vista->model()->index(fila, columna));
    en(vista->viewport(), r.center());
}

// A finger held on the widget for that long before it is lifted, moved by `recorrido` on the
// way; the events carry their times, as a touch screen's do.
inline void mantener(QWidget *w, int milisegundos, QPoint recorrido = {})
{
    const QPointF p(w->rect().center());
    QMouseEvent presion(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    presion.setTimestamp(100000);
    QApplication::sendEvent(w, &presion);
    const QPointF q = p + QPointF(recorrido);
    QMouseEvent suelta(QEvent::MouseButtonRelease, q, w->mapToGlobal(q), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    suelta.setTimestamp(100000 + quint64(milisegundos));
    QApplication::sendEvent(w, &suelta);
}

inline void dobleCelda(QAbstractItemView *vista, int fila, int columna)
{
    const QPointF p(vista->visualRect(vista->model()->index(fila, columna)).center());
    QWidget *w = vista->viewport();
    celda(vista, fila, columna);
    QMouseEvent doble(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &doble);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

// Each character typed on the keyboard into the widget, one key press and release each.
inline void teclear(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QKeyEvent presion(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &presion);
        QKeyEvent suelta(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &suelta);
    }
}

} // namespace tocar
