/*
 * Builds ready-configured grids, panels, buttons, boxes and labels, and gives access to grid cells
 * by column title. The factories are static and keep no state: each creates a widget under the
 * given parent, which owns it from then on. The cell helpers go through one title lookup, so their
 * callers do not depend on column positions. Rows must exist before anything is written to them,
 * since no helper here adds one.
 */
#include "ControlesFicha.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/ImagenesPrograma.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"
#include "stock/DAO_Inventar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

// The order of titulos fixes the column numbers, so callers that set widths or hide columns by
// index depend on it. The grid starts with no rows.
QTableWidget *ControlesFicha::grilla(const QString &nombre, const QStringList &titulos,
                                     QWidget *padre)
{
    auto *g = new QTableWidget(0, int(titulos.size()), padre);
    g->setObjectName(nombre);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setMinimumHeight(150);
    return g;
}

// The lookup works on a local copy of the title, so the caller's string cannot change.
int ControlesFicha::columna(const QTableWidget *g, const QString &titulo)
{
    QString nombre = titulo;
    return modTabla::ColumnaPorNombre(nombre, g);
}

// An unknown title or a cell never filled gives a null item, read here as an empty string. A blank
// row therefore reads as empty text in every column.
QString ControlesFicha::celda(const QTableWidget *g, int fila, const QString &titulo)
{
    const QTableWidgetItem *i = g->item(fila, columna(g, titulo));
    return i ? i->text() : QString();
}

void ControlesFicha::ponerCelda(QTableWidget *g, int fila, const QString &titulo,
                                const QString &texto)
{
    // An unknown title is skipped, so no item is created that the grid could not hold.
    const int c = columna(g, titulo);
    if (c < 0) {
        return;
    }
    QTableWidgetItem *i = g->item(fila, c);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(fila, c, i);
    }
    i->setText(texto);
}

void ControlesFicha::ponerIconos(QTableWidget *g, int fila)
{
    // The edit and delete marks the master window lends to the grids of the program.
    const QIcon editar(ImagenesPrograma::editar());
    const QIcon borrar(ImagenesPrograma::eliminar());
    for (const auto &[titulo, icono] : {std::pair{QStringLiteral("Editar"), editar},
                                        std::pair{QStringLiteral("Eliminar"), borrar}}) {
        const int c = columna(g, titulo);
        if (c < 0) {
            continue;
        }
        // setItem deletes the item it replaces, so marking the same row twice is harmless.
        auto *i = new QTableWidgetItem(icono, QString());
        i->setTextAlignment(Qt::AlignCenter);
        i->setToolTip(titulo);
        g->setItem(fila, c, i);
    }
}

ControlPanelXP *ControlesFicha::panel(const QString &nombre, const QString &titulo, QWidget *padre)
{
    auto *p = new ControlPanelXP(padre);
    p->setObjectName(nombre);
    p->setCaption(titulo);
    p->setCanExpand(false);
    p->setPanelOpen(true);
    p->setVisible(false);
    // Callers cast this layout back to QGridLayout, so its type must not change alone. The top
    // margin keeps the fields below the drawn header.
    auto *l = new QGridLayout(p);
    l->setContentsMargins(6, ControlPanelXP::kAltoCabecera + 6, 6, 6);
    return p;
}

BtnGeneral *ControlesFicha::boton(const QString &nombre, int tipo, const QString &titulo,
                                  QWidget *padre)
{
    auto *b = new BtnGeneral(tipo, titulo, padre);
    b->setObjectName(nombre);
    return b;
}

TextValidador *ControlesFicha::caja(const QString &nombre, int tipo, const QString &titulo,
                                    QWidget *padre)
{
    auto *t = new TextValidador(padre);
    t->setObjectName(nombre);
    t->tipo(tipo);
    t->Caption(titulo);
    t->setMinimumHeight(40);
    return t;
}

TextSearch *ControlesFicha::buscador(const QString &nombre, const QString &titulo, QWidget *padre)
{
    auto *s = new TextSearch(padre);
    s->setObjectName(nombre);
    s->Caption(titulo);
    s->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, true));
    s->ColumnaFiltro(1);
    s->NumeroResultados(5);
    // Columns 2 to 5 get no width but stay in the result: column 4 still decides which rows are
    // coloured.
    for (int c = 2; c <= 5; ++c) {
        s->ColWidth(c, 0);
    }
    s->ResaltarIgualQue(4, QStringLiteral("Materia Prima"), QColor(0xFF, 0x80, 0x80));
    s->setMinimumHeight(40);
    return s;
}

// Pass editable as true if the caller needs lineEdit(), which is null otherwise.
QComboBox *ControlesFicha::combo(const QString &nombre, bool editable, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(editable);
    c->setMinimumHeight(40);
    return c;
}

QLabel *ControlesFicha::etiqueta(const QString &texto, QWidget *padre)
{
    return new QLabel(texto, padre);
}
