/*
 * Shows a read-only table under a message in a modal window. The constructor builds the label, the
 * grid and the close button once; cargar then replaces the title, the message, the headers and the
 * rows. It has to run before there is anything to read, and it may run again with another
 * recordset, since it empties the grid first.
 */
#include "dlgMostrarLista.h"

#include "BtnGeneral.h"

#include "data/Recordset.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

dlgMostrarLista::dlgMostrarLista(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      lblCaption(new QLabel(this)), grdLista(new QTableWidget(this))
{
    setObjectName(QStringLiteral("dlgMostrarLista"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);

    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    // Plain text keeps a message holding characters such as < or & from being read as markup.
    lblCaption->setTextFormat(Qt::PlainText);
    lblCaption->setAlignment(Qt::AlignCenter);

    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLista->verticalHeader()->hide();
    grdLista->verticalHeader()->setDefaultSectionSize(36);
    grdLista->horizontalHeader()->setStretchLastSection(true);
    QFont fuenteFilas = grdLista->font();
    fuenteFilas.setPointSizeF(12);
    grdLista->setFont(fuenteFilas);

    auto *cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, {}, this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    // Ends the dialog as Accepted, while the window's own close button ends it as Rejected.
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::accept);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdSalir);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(lblCaption);
    layout->addWidget(grdLista, 1);
    layout->addLayout(botones);

    resize(600, 480);
}

void dlgMostrarLista::cargar(const QString &texto, const Recordset &rs, const QString &titulo)
{
    setWindowTitle(titulo);
    QFont fuente(QStringLiteral("Arial"));
    // Exactly 50 characters still get 15.75 points; 51 drop to 12.
    fuente.setPointSizeF(texto.size() > 50 ? 12 : 15.75);
    lblCaption->setFont(fuente);
    lblCaption->setText(texto);

    grdLista->clear();
    const int columnas = rs.FieldCount();
    const int filas = rs.RecordCount();
    // clear() keeps the old dimensions, so both counts are set again. The columns must exist
    // before the labels, because labels beyond the column count are ignored.
    grdLista->setColumnCount(columnas);
    grdLista->setRowCount(filas);
    QStringList encabezados;
    for (int c = 0; c < columnas; ++c) {
        encabezados << rs.FieldName(c);
    }
    grdLista->setHorizontalHeaderLabels(encabezados);
    // Read by position, so the caller's recordset keeps its current row.
    for (int f = 0; f < filas; ++f) {
        for (int c = 0; c < columnas; ++c) {
            // The table takes ownership of each item and deletes it at the next clear(). A null
            // value becomes an empty text.
            grdLista->setItem(f, c, new QTableWidgetItem(rs.value(f, c).toString()));
        }
    }
    grdLista->resizeColumnsToContents();
}
