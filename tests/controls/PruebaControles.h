/*
 * Gives control tests a fixture with scripted dialogs and helpers that send synthetic key and
 * mouse events straight to a widget. Tests derive from the fixture, whose teardown fails if a
 * scripted answer was never used. The pointer helpers build on one another, from a whole tap down
 * to a single mouse event.
 */
#pragma once

#include "data/ModuleMsg.h"

#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Fixture of the control tests: scripted dialogs (an unexpected box fails the test) and nothing
// else; the controls need no database.
class PruebaControles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new presenter for each test, so answers left over from one cannot reach the next.
        dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogos->pending(), 0) << "dialogs scripted but never shown";
    }

    std::shared_ptr<ScriptedPresenter> dialogos;
};

namespace prueba {

inline void tecla(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                  bool repeticion = false, QEvent::Type tipo = QEvent::KeyPress)
{
    // The event carries no text, so only handlers that look at the key code and modifiers react.
    QKeyEvent e(tipo, key, mods, QString(), repeticion);
    QApplication::sendEvent(w, &e);
}

inline void soltarTecla(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                        bool repeticion = false)
{
    tecla(w, key, mods, repeticion, QEvent::KeyRelease);
}

inline void raton(QWidget *w, QEvent::Type tipo, QPointF pos, Qt::MouseButton boton,
                  Qt::MouseButtons botones)
{
    // Sent directly to w with no hit test, so a position outside the widget still reaches it, as
    // when a held button grabs the mouse.
    QMouseEvent e(tipo, pos, w->mapToGlobal(pos), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void presionar(QWidget *w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    raton(w, QEvent::MouseButtonPress, pos, b, b);
}

inline void soltar(QWidget *w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    // The button set is empty because on a release Qt lists only the buttons still held.
    raton(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}

inline void mover(QWidget *w, QPointF pos, Qt::MouseButtons botones = Qt::NoButton)
{
    raton(w, QEvent::MouseMove, pos, Qt::NoButton, botones);
}

// A press and release in the middle of the widget.
inline void tocar(QWidget *w, Qt::MouseButton b = Qt::LeftButton)
{
    const QPointF centro = QRectF(w->rect()).center();
    presionar(w, centro, b);
    soltar(w, centro, b);
}

} // namespace prueba
