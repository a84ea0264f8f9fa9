/*
 * Gives cash windows and their widgets a common look: window setup, white background, Arial fonts,
 * grids and touch-sized tabs. The functions share no state and can be used separately, though the
 * window setup calls the background helper when asked for white. The grid and tab widgets are
 * created as children of the given parent, which then deletes them.
 */
#include "EstiloCaja.h"

#include "controls/FlexGridReport.h"

#include <QApplication>
#include <QPalette>
#include <QTabWidget>
#include <QWidget>

namespace EstiloCaja {

void prepararVentana(QWidget *ventana, const QString &nombre, const QString &titulo, bool blanco)
{
    ventana->setObjectName(nombre);
    ventana->setWindowTitle(titulo);
    // Changing the flags hides a widget that is already visible, so call this before the window is
    // shown.
    ventana->setWindowFlags(ventana->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ventana->setWindowIcon(QApplication::windowIcon());
    if (blanco) {
        fondoBlanco(ventana);
    }
}

void fondoBlanco(QWidget *w)
{
    // A child widget does not paint its own background by default; without this the white in the
    // palette would not show on one.
    w->setAutoFillBackground(true);
    // Works on a copy of the current palette, so the other colour roles keep their values.
    QPalette blanco = w->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    w->setPalette(blanco);
}

QFont arial(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

FlexGridReport *grillaSinFiltro(const QString &nombre, QWidget *padre)
{
    auto *g = new FlexGridReport(padre);
    g->setObjectName(nombre);
    g->Filtro(false);
    return g;
}

QTabWidget *pestanas(const QString &nombre, QWidget *padre)
{
    auto *t = new QTabWidget(padre);
    t->setObjectName(nombre);
    t->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 44px; min-width: 140px;"
                                    " font: bold 12pt; }"));
    return t;
}

} // namespace EstiloCaja
