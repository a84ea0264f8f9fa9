/*
 * Shows the printer assignments in a three-column table and edits them through a single combo box
 * placed over the touched cell. `cargar` fills the table, a click opens the combo there, and a
 * choice is written back as cell text, which `asignaciones` later reads out. The table is thus the
 * only store of unsaved changes. Its own signals and `setItem` count rows from 0, while the
 * `modTabla` helpers are called with rows from 1.
 */
#include "GrillaImpresorasArea.h"

#include "ControlesAjustes.h"

#include "controls/UtilidadesPantalla.h"
#include "controls/modTabla.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

} // namespace

GrillaImpresorasArea::GrillaImpresorasArea(QWidget *parent) : QWidget(parent)
{
    TablaAsignacionImpresoras = new QTableWidget(this);
    TablaAsignacionImpresoras->setObjectName(QStringLiteral("TablaAsignacionImpresoras"));
    TablaAsignacionImpresoras->setFont(C::fuente(11));
    TablaAsignacionImpresoras->horizontalHeader()->setFont(C::fuente(10, true));
    TablaAsignacionImpresoras->verticalHeader()->setVisible(false);
    TablaAsignacionImpresoras->verticalHeader()->setDefaultSectionSize(C::kAlto);
    TablaAsignacionImpresoras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaAsignacionImpresoras->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cell editor shares the grid's window, hidden until a printer cell is touched.
    cboImpres = C::lista(QStringLiteral("cboImpres"), this);
    cboImpres->hide();
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(TablaAsignacionImpresoras);

    connect(TablaAsignacionImpresoras, &QTableWidget::cellClicked, this,
            &GrillaImpresorasArea::TablaAsignacionImpresoras_Click);
    // `activated` fires on a user's choice and not when code changes the index, so filling the
    // list in `cargar` writes nothing into the table.
    connect(cboImpres, &QComboBox::activated, this, &GrillaImpresorasArea::cboImpres_Click);
    for (QScrollBar *barra : {TablaAsignacionImpresoras->verticalScrollBar(),
                              TablaAsignacionImpresoras->horizontalScrollBar()}) {
        // The combo is a sibling of the table and does not move with the cells; left open during a
        // scroll, it would cover a different row.
        connect(barra, &QScrollBar::valueChanged, cboImpres, &QWidget::hide);
    }
}

void GrillaImpresorasArea::cargar(const QList<AsignacionImpresora> &filas)
{
    // Closed first, because the cell it lies over is about to be replaced.
    cboImpres->hide();
    cboImpres->clear();
    Utilidades::LlenarComboImpresoras(cboImpres);
    // `clear` drops the header labels along with the items, so they have to be set again below.
    TablaAsignacionImpresoras->clear();
    TablaAsignacionImpresoras->setColumnCount(3);
    TablaAsignacionImpresoras->setRowCount(int(filas.size()));
    TablaAsignacionImpresoras->setHorizontalHeaderLabels({QStringLiteral("Sus categorias"),
                                                          QStringLiteral("Impresora primaria"),
                                                          QStringLiteral("Impresora secundaria")});
    for (int f = 0; f < filas.size(); ++f) {
        const AsignacionImpresora &a = filas.at(f);
        const QString textos[] = {a.area, a.principal, a.respaldo};
        for (int c = 0; c < 3; ++c) {
            TablaAsignacionImpresoras->setItem(f, c, new QTableWidgetItem(textos[c]));
        }
    }
    TablaAsignacionImpresoras->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QList<AsignacionImpresora> GrillaImpresorasArea::asignaciones() const
{
    QList<AsignacionImpresora> filas;
    // Rows run from 1 for `modTabla`: a table of three rows is read as 1, 2 and 3.
    for (int f = 1; f <= TablaAsignacionImpresoras->rowCount(); ++f) {
        filas.append({modTabla::Texto(TablaAsignacionImpresoras, f, 0),
                      modTabla::Texto(TablaAsignacionImpresoras, f, 1),
                      modTabla::Texto(TablaAsignacionImpresoras, f, 2)});
    }
    return filas;
}

void GrillaImpresorasArea::ocultarEditor()
{
    cboImpres->hide();
}

void GrillaImpresorasArea::TablaAsignacionImpresoras_Click(int fila, int columna)
{
    // Column 0 holds the area name and is not editable, so touching it only closes an open combo.
    if (fila < 0 || (columna != 1 && columna != 2)) {
        cboImpres->hide();
        return;
    }
    modTabla::EditarCeldaCombo(TablaAsignacionImpresoras, cboImpres, fila + 1, columna);
}

void GrillaImpresorasArea::cboImpres_Click()
{
    const int fila = modTabla::FilaActual(TablaAsignacionImpresoras);
    const int columna = modTabla::ColumnaActual(TablaAsignacionImpresoras);
    // The target is the table's current cell, not a remembered one; without a row of 1 or more,
    // the choice is dropped.
    if (fila > 0) {
        modTabla::PonerTexto(TablaAsignacionImpresoras, fila, columna, cboImpres->currentText());
    }
    cboImpres->hide();
}
