/*
 * Builds and styles the widgets that the cash-side windows have in common, so that their look is
 * set in one place. The functions keep no state; those that create a widget give it the parent
 * passed in, which then owns it under Qt's rules.
 */
#include "EstiloCaja.h"

#include "controls/FlexGridReport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QWidget>

namespace EstiloCaja {

void prepararVentana(QWidget *ventana, const QString &nombre, const QString &titulo, bool blanco)
{
    ventana->setObjectName(nombre);
    ventana->setWindowTitle(titulo);
    // Only the help bit is cleared; the window's other flags stay as they were.
    ventana->setWindowFlags(ventana->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ventana->setWindowIcon(QApplication::windowIcon());
    if (blanco) {
        fondoBlanco(ventana);
    }
}

void fondoBlanco(QWidget *w)
{
    // Without automatic filling, a child widget would not paint the palette's Window colour. The
    // palette is copied and changed in that one role, so the text and button colours remain.
    w->setAutoFillBackground(true);
    QPalette blanco = w->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    w->setPalette(blanco);
}

QFont arial(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    // The floating-point setter keeps fractional sizes such as 9.75.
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

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre, double puntos,
                 bool negrita)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(arial(puntos, negrita));
    return l;
}

QDateEdit *selectorFecha(const QString &nombre, QWidget *padre)
{
    auto *d = new QDateEdit(padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(48);
    d->setFont(arial(12));
    return d;
}

} // namespace EstiloCaja
