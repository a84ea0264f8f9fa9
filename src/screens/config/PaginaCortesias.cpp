/*
 * Shows the courtesy concepts in a fixed grid and hands them back as an array, one element per
 * row. cargar fills the cells, a click places the single text box over a concept, and Enter copies
 * its text into the cell. conceptos reads the cells alone, so text still in the box does not
 * count. The row being edited is kept in m_filaEditada between the click and Enter.
 */
#include "PaginaCortesias.h"

#include "screens/printing/ControlesAjustes.h"

#include "controls/modTabla.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

} // namespace

PaginaCortesias::PaginaCortesias(QWidget *parent) : QWidget(parent)
{
    QGroupBox *frmCortesias = C::marco(QStringLiteral("Conceptos de cortesias"), this);
    frmCortesias->setObjectName(QStringLiteral("frmCortesias"));
    msgCortesias = new QTableWidget(ConceptosCortesias::kFilas, 2, frmCortesias);
    msgCortesias->setObjectName(QStringLiteral("msgCortesias"));
    msgCortesias->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Concepto")});
    msgCortesias->setFont(C::fuente(12));
    msgCortesias->horizontalHeader()->setFont(C::fuente(10, true));
    msgCortesias->verticalHeader()->setVisible(false);
    msgCortesias->verticalHeader()->setDefaultSectionSize(C::kAlto);
    msgCortesias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCortesias->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgCortesias->setSelectionMode(QAbstractItemView::SingleSelection);
    msgCortesias->setColumnWidth(0, modTabla::aPixeles(500) + 20);
    msgCortesias->horizontalHeader()->setStretchLastSection(true);
    // One row height more than the concepts need, which leaves room for the header.
    msgCortesias->setMinimumHeight(C::kAlto * (ConceptosCortesias::kFilas + 1));
    msgCortesias->setMaximumWidth(560);
    // The box is a child of the viewport, so it shares the coordinates of the cells it covers.
    txtConceptoCortesia = new QLineEdit(msgCortesias->viewport());
    txtConceptoCortesia->setObjectName(QStringLiteral("txtConceptoCortesia"));
    txtConceptoCortesia->setFont(C::fuente(12));
    txtConceptoCortesia->hide();

    auto *marco = new QVBoxLayout(frmCortesias);
    marco->addWidget(msgCortesias);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(frmCortesias);
    l->addStretch(1);

    connect(msgCortesias, &QTableWidget::cellClicked, this,
            [this](int fila) { msgCortesias_Click(fila); });
    connect(txtConceptoCortesia, &QLineEdit::returnPressed, this, [this] {
        if (m_filaEditada >= 0) {
            // The item exists because cargar creates one for each row, even for an empty concept.
            msgCortesias->item(m_filaEditada, 1)->setText(txtConceptoCortesia->text());
        }
        txtConceptoCortesia->hide();
    });
}

void PaginaCortesias::cargar(const ConceptosCortesias::Conceptos &c)
{
    // An edit left open would otherwise stay over a cell that now shows newly loaded text.
    txtConceptoCortesia->hide();
    for (int i = 0; i < ConceptosCortesias::kFilas; ++i) {
        const QString &concepto = c[size_t(i)];
        // The number shows on the rows filled at loading.
        auto *numero =
            new QTableWidgetItem(concepto.isEmpty() ? QString() : QString::number(i + 1));
        numero->setTextAlignment(Qt::AlignCenter);
        // setItem takes ownership and deletes the item it replaces, so loading again is possible
        // without clearing the grid.
        msgCortesias->setItem(i, 0, numero);
        msgCortesias->setItem(i, 1, new QTableWidgetItem(concepto));
    }
}

ConceptosCortesias::Conceptos PaginaCortesias::conceptos() const
{
    ConceptosCortesias::Conceptos c;
    for (int i = 0; i < ConceptosCortesias::kFilas; ++i) {
        // A cell without an item, as before the first cargar, reads as an empty concept.
        c[size_t(i)] = msgCortesias->item(i, 1) ? msgCortesias->item(i, 1)->text() : QString();
    }
    return c;
}

void PaginaCortesias::msgCortesias_Click(int fila)
{
    if (fila < 0) {
        return;
    }
    m_filaEditada = fila;
    // The row is passed one higher than its index, so row 0 goes as 1, while column 1, the
    // concept, is passed as it is.
    modTabla::EditarCeldaTexto(msgCortesias, txtConceptoCortesia, fila + 1, 1);
}
