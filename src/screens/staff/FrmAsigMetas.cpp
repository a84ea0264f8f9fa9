/*
 * Edits daily sales goals in a grid whose cells are the only store until the window closes. cargar
 * fills the grid once, in the constructor; a click lays the single editor txtMeta over the goal
 * cell, and Enter moves its number back into the grid. The editor keeps no row of its own, so the
 * grid's current row links the two steps. Saving happens in closeEvent alone, whichever way the
 * window is closed.
 */
#include "FrmAsigMetas.h"

#include "staff/MetasVentas.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Dinero.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAltoFila = 48;

} // namespace

FrmAsigMetas::FrmAsigMetas(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmAsigMetas"));
    setWindowTitle(QStringLiteral("Asigancion Metas"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowIcon(QApplication::windowIcon());

    msgMetas = new QTableWidget(this);
    msgMetas->setObjectName(QStringLiteral("msgMetas"));
    msgMetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgMetas->setSelectionMode(QAbstractItemView::SingleSelection);
    msgMetas->verticalHeader()->hide();
    // The grid has its own editing switched off, so the Delete key is caught by eventFilter
    // instead.
    msgMetas->installEventFilter(this);
    connect(msgMetas, &QTableWidget::cellClicked, this,
            [this](int fila, int) { msgMetas_Click(fila); });

    // The editor lies over the goal cell, inside the grid's window.
    txtMeta = new TextValidador(msgMetas->viewport());
    txtMeta->setObjectName(QStringLiteral("txtMeta"));
    txtMeta->Caption(QStringLiteral("Valor Meta"));
    txtMeta->hide();
    connect(txtMeta, &TextValidador::KeyPress, this, &FrmAsigMetas::txtMeta_KeyPress);

    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    // The button only closes the window; closeEvent does the writing, so the button and the
    // window's own close control save in the same way.
    connect(ButtonGrabar, &BtnGeneral::Click, this, &QWidget::close);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(ButtonGrabar);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(msgMetas, 1);
    l->addLayout(pie);

    cargar();
    resize(400, 700);
}

void FrmAsigMetas::cargar()
{
    // Digits only when goals keep decimals, grouped whole amounts otherwise.
    txtMeta->tipo(Dinero::tipoCajaMoneda());
    // The limit and the number of decimals are set only for a currency that keeps cents.
    if (Dinero::conCentavos()) {
        txtMeta->Limites(1e12, Dinero::decimalesMoneda());
    }
    msgMetas->clear();
    msgMetas->setColumnCount(3);
    msgMetas->setHorizontalHeaderLabels(
        {QStringLiteral("Fecha"), QStringLiteral("Meta"), QString()});
    const QList<MetasVentas::DiaMeta> dias = MetasVentas::cargar();
    msgMetas->setRowCount(int(dias.size()));
    for (int i = 0; i < dias.size(); ++i) {
        const MetasVentas::DiaMeta &d = dias.at(i);
        msgMetas->setItem(i, 0, new QTableWidgetItem(d.fecha));
        auto *meta = new QTableWidgetItem(d.meta);
        meta->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        msgMetas->setItem(i, 1, meta);
        msgMetas->setItem(i, 2, new QTableWidgetItem(d.diaSemana));
    }
    // Widths are given in twips and turned into pixels, plus some room. At 15 twips to the pixel
    // the date column gets 66 + 24 = 90 pixels and the goal column 100 + 40 = 140.
    msgMetas->setColumnWidth(0, 1000 / modTabla::kTwipsPorPixel + 24);
    msgMetas->setColumnWidth(1, 1500 / modTabla::kTwipsPorPixel + 40);
    msgMetas->horizontalHeader()->setStretchLastSection(true);
    modTabla::FormatoEncabezadoGrilla(msgMetas, 8);
    // A day is touched to type its goal: rows a finger's height, not the report grids' height
    // the format above gives.
    msgMetas->verticalHeader()->setMinimumSectionSize(kAltoFila);
    msgMetas->verticalHeader()->setDefaultSectionSize(kAltoFila);
}

void FrmAsigMetas::msgMetas_Click(int fila)
{
    if (fila < 0) {
        return;
    }
    // txtMeta_KeyPress finds its row through currentRow, so the clicked row has to become current
    // before the editor opens. The goal column is chosen whichever column was touched.
    msgMetas->setCurrentCell(fila, 1);
    // The helper gets the row counted from 1, so the first day, row 0 here, goes in as 1; the
    // column stays counted from 0.
    modTabla::UbicarEditorCelda(msgMetas, txtMeta, fila + 1, 1);
    txtMeta->resize(msgMetas->columnWidth(1), msgMetas->rowHeight(fila));
    txtMeta->Text(msgMetas->item(fila, 1) ? msgMetas->item(fila, 1)->text() : QString());
    // Shown before it is given the focus, because a hidden widget cannot hold it. The old goal is
    // selected so that typing replaces it.
    txtMeta->show();
    txtMeta->cajaTexto()->setFocus();
    txtMeta->cajaTexto()->selectAll();
}

void FrmAsigMetas::txtMeta_KeyPress(int &tecla)
{
    if (tecla != 13) {
        return;
    }
    const std::optional<double> valor = TextoNumerico::aNumero(txtMeta->Text());
    // Text that is not a number leaves the editor open and the cell unchanged.
    if (!valor) {
        return;
    }
    const int fila = msgMetas->currentRow();
    if (fila < 0) {
        return;
    }
    if (!msgMetas->item(fila, 1)) {
        msgMetas->setItem(fila, 1, new QTableWidgetItem);
    }
    msgMetas->item(fila, 1)->setText(MetasVentas::formatear(*valor));
    txtMeta->hide();
    // tecla is a reference, so the sender sees 0 and knows that Enter has been used up.
    tecla = 0;
}

bool FrmAsigMetas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == msgMetas && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (QTableWidgetItem *celda = msgMetas->currentItem()) {
            celda->setText(QString());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmAsigMetas::closeEvent(QCloseEvent *event)
{
    QList<MetasVentas::DiaMeta> dias;
    for (int i = 0; i < msgMetas->rowCount(); ++i) {
        // A cell without an item reads as empty text instead of being dereferenced.
        const auto texto = [&](int c) {
            return msgMetas->item(i, c) ? msgMetas->item(i, c)->text() : QString();
        };
        dias << MetasVentas::DiaMeta{texto(0), texto(1), texto(2)};
    }
    if (!MetasVentas::grabar(dias)) {
        // Ignoring the event keeps the window open, with the grid as it stands, so that the user
        // can try again.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
