/*
 * Finds a counterparty as the user types and then lists its history, both in the same table. Each
 * change of the search box runs BuscarTercero, a click on a row runs MovimientoTercero, and a
 * click on the name runs VolverABuscar. Which of the two lists is showing is not stored apart: it
 * is read from whether LblNomb is hidden, so the label must be switched together with the search
 * box. The key of each counterparty travels in a hidden column of the search rows.
 */
#include "PanelMovimientoTercero.h"

#include "accounting/RegistroTercero.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "controls/modTabla.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kLimite = 50;

} // namespace

PanelMovimientoTercero::PanelMovimientoTercero(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("FrameTercero"));
    setTitle(QStringLiteral("Movimiento de Tercero"));
    setAutoFillBackground(true);

    Label21 = new QLabel(QStringLiteral("Documento o Nombre"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    TxtDoc = new QLineEdit(this);
    TxtDoc->setObjectName(QStringLiteral("TxtDoc"));
    TxtDoc->setMinimumHeight(44);
    LblNomb = new QLabel(this);
    LblNomb->setObjectName(QStringLiteral("LblNomb"));
    LblNomb->setMinimumHeight(44);
    QFont negrita = LblNomb->font();
    negrita.setBold(true);
    negrita.setPointSizeF(12);
    LblNomb->setFont(negrita);
    LblNomb->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse release is caught in eventFilter.
    LblNomb->installEventFilter(this);
    LblNomb->hide();
    Flex33 = new QTableWidget(0, 3, this);
    Flex33->setObjectName(QStringLiteral("Flex33"));
    Flex33->horizontalHeader()->hide();
    Flex33->verticalHeader()->hide();
    Flex33->verticalHeader()->setDefaultSectionSize(36);
    Flex33->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex33->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column 2 carries idTercero from BuscarTercero to MovimientoTercero without showing it.
    Flex33->setColumnHidden(2, true);

    auto *l = new QGridLayout(this);
    l->addWidget(Label21, 0, 0);
    l->addWidget(TxtDoc, 0, 1);
    // Shares the cells of the caption and the search box; they are shown in turn, never together.
    l->addWidget(LblNomb, 0, 0, 1, 2);
    l->addWidget(Flex33, 1, 0, 1, 2);
    resize(7095 / modTabla::kTwipsPorPixel, 4335 / modTabla::kTwipsPorPixel);

    connect(TxtDoc, &QLineEdit::textChanged, this, &PanelMovimientoTercero::BuscarTercero);
    connect(Flex33, &QTableWidget::cellClicked, this,
            [this](int fila, int) { MovimientoTercero(fila); });
    hide();
}

bool PanelMovimientoTercero::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == LblNomb && evento->type() == QEvent::MouseButtonRelease) {
        VolverABuscar();
        return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

bool PanelMovimientoTercero::enMovimientos() const
{
    // isHidden reads the label's own state; isVisible would also be false whenever the panel
    // itself is not on screen.
    return !LblNomb->isHidden();
}

// Removing the rows deletes their items, so texts still needed must be copied first. The width is
// in twips: 3000 for names, 1500 for amounts.
void PanelMovimientoTercero::limpiarLista(int ancho1)
{
    Flex33->setRowCount(0);
    Flex33->setColumnWidth(0, 1500 / modTabla::kTwipsPorPixel);
    Flex33->setColumnWidth(1, ancho1 / modTabla::kTwipsPorPixel);
}

void PanelMovimientoTercero::BuscarTercero()
{
    // VolverABuscar hides the table, so a new search has to bring it back.
    Flex33->show();
    limpiarLista(3000);
    const QString texto = TxtDoc->text();
    // An empty box searches nothing, which also keeps the clear() in VolverABuscar from raising
    // the "No encuentro" message.
    if (texto.isEmpty()) {
        return;
    }
    QList<RegistroTercero::Coincidencia> hallados =
        RegistroTercero::Buscar(texto, RegistroTercero::Campo::DocumentoYNombre, 0);
    // Sorting comes before the cut to kLimite, so the rows listed are the first by document and
    // not the first found; equal documents keep the order of the search.
    std::stable_sort(hallados.begin(), hallados.end(),
                     [](const auto &a, const auto &b) { return a.IdDocumento < b.IdDocumento; });
    if (hallados.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("No encuentro ese nombre"),
                                 cfg().cfgNombreEstablecimiento);
        return;
    }
    // "x" finds, but lists nothing.
    if (texto == QLatin1String("x")) {
        return;
    }
    for (const RegistroTercero::Coincidencia &c : hallados.mid(0, kLimite)) {
        const int fila = Flex33->rowCount();
        Flex33->insertRow(fila);
        Flex33->setItem(fila, 0, new QTableWidgetItem(c.IdDocumento));
        Flex33->setItem(fila, 1, new QTableWidgetItem(c.Nombre));
        Flex33->setItem(fila, 2, new QTableWidgetItem(QString::number(c.idTercero)));
    }
}

void PanelMovimientoTercero::MovimientoTercero(int fila)
{
    // History rows have no item in column 2, so a click on one must be turned away before that
    // item is read.
    if (enMovimientos() || fila < 0 || fila >= Flex33->rowCount()) {
        return;
    }
    // The history names a counterparty by its key, never by its document.
    const auto movimientos = RegistroTercero::Movimientos(Flex33->item(fila, 2)->text().toInt());
    // Without history nothing has been changed yet, and the search list stays as it is.
    if (movimientos.isEmpty()) {
        return;
    }
    // Copied now because limpiarLista deletes the item it comes from.
    const QString nombre = Flex33->item(fila, 1)->text();
    limpiarLista(1500);
    LblNomb->setText(nombre);
    TxtDoc->hide();
    Label21->hide();
    LblNomb->show();
    for (const auto &[concepto, valor] : movimientos) {
        const int f = Flex33->rowCount();
        Flex33->insertRow(f);
        Flex33->setItem(f, 0, new QTableWidgetItem(concepto));
        auto *monto = new QTableWidgetItem(FormatoReporte::miles(valor));
        monto->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Flex33->setItem(f, 1, monto);
    }
}

void PanelMovimientoTercero::VolverABuscar()
{
    // Clearing a box that holds text runs BuscarTercero through textChanged, and that shows the
    // table; the hide() below therefore has to come later.
    TxtDoc->clear();
    TxtDoc->show();
    Label21->show();
    LblNomb->hide();
    limpiarLista(3000);
    Flex33->hide();
    TxtDoc->setFocus();
}
