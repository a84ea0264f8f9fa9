/*
 * Builds the basic Qt widgets of the printing settings screens, so that fonts and touch heights
 * are decided in one place. Each widget is created under the caller's parent, which deletes it
 * with the rest of the screen, and takes its font from `fuente`. Where a `nombre` is passed, it
 * becomes the Qt object name, the key for style selectors and child lookups.
 */
#include "ControlesAjustes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QFont ControlesAjustes::fuente(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QCheckBox *ControlesAjustes::casilla(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *c = new QCheckBox(texto, padre);
    c->setObjectName(nombre);
    c->setFont(fuente(11));
    c->setMinimumHeight(kAlto);
    // The indicator has its own size, which neither the font nor the minimum height enlarges.
    c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 28px; height: 28px; }"));
    return c;
}

QLabel *ControlesAjustes::etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(fuente(11));
    return l;
}

QComboBox *ControlesAjustes::lista(const QString &nombre, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setFont(fuente(12));
    c->setMinimumHeight(kAlto);
    // Sizes the rows of the opened list, which the height of the closed box does not govern.
    c->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { min-height: 40px; }"));
    return c;
}

QLineEdit *ControlesAjustes::caja(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setFont(fuente(12));
    c->setMinimumHeight(kAlto);
    return c;
}

QPlainTextEdit *ControlesAjustes::texto(const QString &nombre, QWidget *padre)
{
    auto *t = new QPlainTextEdit(padre);
    t->setObjectName(nombre);
    t->setFont(fuente(11));
    t->setMinimumHeight(80);
    return t;
}

QGroupBox *ControlesAjustes::marco(const QString &titulo, QWidget *padre)
{
    auto *g = new QGroupBox(titulo, padre);
    g->setFont(fuente(11, true));
    return g;
}
