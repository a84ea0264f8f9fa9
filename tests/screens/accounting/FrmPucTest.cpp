/*
 * Checks a form that keeps its row of buttons hidden until the window is activated, and whose
 * buttons have no effect when clicked. Both tests send the activation event by hand, so they do
 * not depend on a window manager giving the form focus.
 */
#include "screens/accounting/FrmPuc.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

TEST(FrmPucTest, TheFrameOfEightButtonsInARowShowsOnlyWhenTheFormIsActivated)
{
    FrmPuc forma;
    forma.resize(900, 120);
    forma.show();
    auto *marco = forma.findChild<QFrame *>(QStringLiteral("Frame1"));
    ASSERT_NE(marco, nullptr);
    // Read here because the event below changes it for good.
    const bool antes = marco->isVisible();

    QEvent activar(QEvent::WindowActivate);
    // sendEvent delivers before it returns, so the frame can be checked at once.
    QApplication::sendEvent(&forma, &activar);

    EXPECT_FALSE(antes);
    EXPECT_TRUE(marco->isVisible());
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Puc"));
    QStringList textos;
    // Starting at -1 lets a first button at x = 0 pass; later ones must lie strictly further
    // right.
    int izquierda = -1;
    for (int i = 0; i < 8; ++i) {
        auto *boton = marco->findChild<QPushButton *>(QStringLiteral("Command%1").arg(i));
        ASSERT_NE(boton, nullptr) << i;
        textos << boton->text();
        EXPECT_EQ(boton->y(), marco->findChild<QPushButton *>(QStringLiteral("Command0"))->y());
        EXPECT_GT(boton->x(), izquierda) << i;
        izquierda = boton->x();
    }
    EXPECT_EQ(marco->findChildren<QPushButton *>().size(), 8);
    EXPECT_THAT(textos, ::testing::ElementsAre("Nuevo Insumo", "Receta", "Gestion de Produccion",
                                               "Remision Productos", "Recepcion Insumos", "Cierre",
                                               "Dinamica", "7"));
}

TEST(FrmPucTest, NoButtonDoesAnything)
{
    FrmPuc forma;
    forma.show();
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(&forma, &activar);
    // Baseline for the clicks: a dialog or widget created under the form would raise this count.
    const int hijos = forma.findChildren<QObject *>().size();

    for (QPushButton *boton : forma.findChildren<QPushButton *>()) {
        boton->click();
    }

    EXPECT_TRUE(forma.isVisible());
    EXPECT_EQ(forma.findChildren<QObject *>().size(), hijos);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
