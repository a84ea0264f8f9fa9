/*
 * Stateless factories that each build one plain Qt widget, give it an object name it can be found
 * by, and leave it to the parent passed in to own and delete.
 */
#include "ControlesPedido.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

int ControlesPedido::px(double twips)
{
    // Rounds to the nearest pixel: 100 twips is 6.67 and gives 7.
    return int(std::lround(twips / 15.0));
}

QPushButton *ControlesPedido::boton(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setMinimumHeight(kAltoTactil);
    QFont f = b->font();
    f.setPointSize(11);
    f.setBold(true);
    b->setFont(f);
    return b;
}

QLabel *ControlesPedido::etiqueta(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QTableWidget *ControlesPedido::grilla(const QString &nombre, const QStringList &titulos,
                                      QWidget *padre)
{
    auto *g = new QTableWidget(0, int(titulos.size()), padre);
    g->setObjectName(nombre);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(kAltoTactil);
    // Fixed holds rows at the height just set, so neither dragging nor short contents make them
    // too small to touch.
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // A touch on the grid leaves the keyboard focus where it was.
    g->setFocusPolicy(Qt::NoFocus);
    QFont f = g->font();
    f.setPointSize(11);
    g->setFont(f);
    return g;
}
