/*
 * Builds left-button and key events and hands them over with sendEvent, which returns after the
 * widget has handled them, so a test can check the result on its next line. Clicks, Enter and
 * typed text are sequences of the single-event helpers.
 */
#pragma once

// Mouse and key events delivered straight to widgets, as a finger or a keyboard would send them.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace eventos {

// The point is in the widget's own coordinates; the global position is derived from it.
inline void raton(QWidget *w, QEvent::Type tipo, const QPoint &p)
{
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void clic(QWidget *w, const QPoint &p)
{
    raton(w, QEvent::MouseButtonPress, p);
    raton(w, QEvent::MouseButtonRelease, p);
}

inline void dobleClic(QWidget *w, const QPoint &p)
{
    // In Qt the second press of a double click arrives as the double-click event itself, so a
    // whole click comes first.
    clic(w, p);
    raton(w, QEvent::MouseButtonDblClick, p);
    raton(w, QEvent::MouseButtonRelease, p);
}

inline void tecla(QWidget *w, int key, const QString &texto = {},
                  QEvent::Type tipo = QEvent::KeyPress)
{
    QKeyEvent e(tipo, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
}

inline void enter(QWidget *w)
{
    tecla(w, Qt::Key_Return, QStringLiteral("\r"));
    tecla(w, Qt::Key_Return, QStringLiteral("\r"), QEvent::KeyRelease);
}

// Types each character as one key press.
inline void teclear(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        tecla(w, key, QString(c));
    }
}

} // namespace eventos
