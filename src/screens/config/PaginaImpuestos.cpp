/*
 * Edits the register of taxes and, in a second view, the tax slot of each product. cargar fills
 * and locks the register; a "%" button unlocks one row, and registro returns what the fields show.
 * Frame3_Click replaces the register with the product list, where m_productos and the table rows
 * run in parallel by index. Each touch moves a product to another slot in memory only, and cambios
 * gives the caller the touched products to store.
 */
#include "PaginaImpuestos.h"

#include "screens/printing/ControlesAjustes.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "controls/FiltroTeclaNumero.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

// The old notation runs blue, green, red: C0, C0, 00. QColor takes red first, hence 0x00, 0xC0,
// 0xC0.
const QColor kResaltado(0x00, 0xC0, 0xC0); // the old &H00C0C000& (blue-green)
const QString kNuevo = QStringLiteral("Nuevo");

// These values are the column indexes, from Codigo = 0 to Marca = 7. The headers and the texts in
// Frame3_Click follow the same order and must change together with it.
enum Columna { Codigo, Producto, Precio, Categoria, Tipo, NombreImpuesto, Libre, Marca };

} // namespace

PaginaImpuestos::PaginaImpuestos(QWidget *parent) : QWidget(parent)
{
    Frame2 = C::marco(QStringLiteral("Registro General de Impuestos"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *filas = new QGridLayout(Frame2);
    filas->setVerticalSpacing(4);
    filas->setHorizontalSpacing(10);
    // Slots count from 0 in the arrays and object names but from 1 on screen: k = 0 makes
    // TxtImpuesto_0 beside the label "Impuesto Nº 1".
    for (int k = 0; k < RegistroImpuestos::kSlots; ++k) {
        LblImpuesto[k] = C::etiqueta(QStringLiteral("Impuesto Nº %1").arg(k + 1), Frame2);
        LblImpuesto[k]->setObjectName(QStringLiteral("LblImpuesto_%1").arg(k));
        TxtImpuesto[k] = C::caja(QStringLiteral("TxtImpuesto_%1").arg(k), Frame2);
        TxTax[k] = C::caja(QStringLiteral("TxTax_%1").arg(k), Frame2);
        TxTax[k]->setMaximumWidth(110);
        TxTax[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FiltroTeclaNumero::instalar(TxTax[k]);
        Lblxc[k] = new QPushButton(QStringLiteral("%"), Frame2);
        Lblxc[k]->setObjectName(QStringLiteral("Lblxc_%1").arg(k));
        Lblxc[k]->setFont(C::fuente(12, true));
        Lblxc[k]->setMinimumSize(C::kAlto, C::kAlto);
        Lblxc[k]->setToolTip(QStringLiteral("Toque para editar este impuesto"));
        filas->addWidget(LblImpuesto[k], k, 0);
        filas->addWidget(TxtImpuesto[k], k, 1);
        filas->addWidget(TxTax[k], k, 2);
        filas->addWidget(Lblxc[k], k, 3);
        // k is captured by value, so each button keeps its own row after the loop ends.
        connect(Lblxc[k], &QPushButton::clicked, this, [this, k] { Lblxc_Click(k); });
    }
    filas->setColumnStretch(1, 1);

    Frame3 = new QPushButton(QStringLiteral("Registro Individual Impuestos"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFont(C::fuente(11, true));
    Frame3->setMinimumHeight(C::kAlto);

    msgListaProductoImpuesto = new QTableWidget(this);
    msgListaProductoImpuesto->setObjectName(QStringLiteral("msgListaProductoImpuesto"));
    msgListaProductoImpuesto->setColumnCount(6);
    msgListaProductoImpuesto->setFont(C::fuente(11));
    msgListaProductoImpuesto->horizontalHeader()->setFont(C::fuente(10, true));
    msgListaProductoImpuesto->horizontalHeader()->setMinimumHeight(48);
    msgListaProductoImpuesto->verticalHeader()->setVisible(false);
    msgListaProductoImpuesto->verticalHeader()->setDefaultSectionSize(44);
    msgListaProductoImpuesto->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListaProductoImpuesto->setSelectionMode(QAbstractItemView::SingleSelection);
    msgListaProductoImpuesto->hide();

    // A child of the table and outside its layout, so the button can float over the cells and be
    // moved in the table's own coordinates.
    cmdCambiaImpuesto =
        new QPushButton(QStringLiteral("Con click Cambia el Impuesto"), msgListaProductoImpuesto);
    cmdCambiaImpuesto->setObjectName(QStringLiteral("cmdCambiaImpuesto"));
    cmdCambiaImpuesto->setFont(C::fuente(10, true));
    cmdCambiaImpuesto->setStyleSheet(QStringLiteral("background: #00C0C0;"));
    cmdCambiaImpuesto->setMinimumSize(160, 52);
    cmdCambiaImpuesto->hide();

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(Frame2);
    l->addWidget(Frame3);
    l->addWidget(msgListaProductoImpuesto, 1);
    l->addStretch(0);

    connect(Frame3, &QPushButton::clicked, this, &PaginaImpuestos::Frame3_Click);
    connect(msgListaProductoImpuesto, &QTableWidget::cellClicked, this,
            [this](int fila) { msgListaProductoImpuesto_Click(fila); });
    connect(cmdCambiaImpuesto, &QPushButton::clicked, this,
            &PaginaImpuestos::cmdCambiaImpuesto_Click);
    // Scrolling moves the rows but not the button, which would then stand beside another product;
    // it is hidden and the highlight cleared until the next touch.
    connect(msgListaProductoImpuesto->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        cmdCambiaImpuesto->hide();
        resaltar(-1);
    });
}

void PaginaImpuestos::cargar(const std::array<SlotImpuesto, RegistroImpuestos::kSlots> &r)
{
    for (int k = 0; k < RegistroImpuestos::kSlots; ++k) {
        TxtImpuesto[k]->setText(r[size_t(k)].nombre);
        TxTax[k]->setText(r[size_t(k)].tasa);
        // Every load locks all the rows again, including one the user had unlocked.
        TxtImpuesto[k]->setEnabled(false);
        TxTax[k]->setEnabled(false);
    }
}

// Reads the fields as they stand, so edits not yet saved count at once, also for the names in the
// product list. Locked or hidden fields are read too.
std::array<SlotImpuesto, RegistroImpuestos::kSlots> PaginaImpuestos::registro() const
{
    std::array<SlotImpuesto, RegistroImpuestos::kSlots> r;
    for (int k = 0; k < RegistroImpuestos::kSlots; ++k) {
        r[size_t(k)] = {TxtImpuesto[k]->text(), TxTax[k]->text()};
    }
    return r;
}

QList<ProductoImpuesto> PaginaImpuestos::cambios() const
{
    QList<ProductoImpuesto> r;
    if (!m_listaCambiada) {
        return r;
    }
    for (const ProductoImpuesto &p : m_productos) {
        // The mark is set by a touch, not by comparing slots, so a product that has gone round to
        // its first slot is still returned.
        if (p.nuevo) {
            r.append(p);
        }
    }
    return r;
}

void PaginaImpuestos::Lblxc_Click(int indice)
{
    for (int k = 0; k < RegistroImpuestos::kSlots; ++k) {
        TxtImpuesto[k]->setEnabled(k == indice);
        TxTax[k]->setEnabled(k == indice);
    }
    // Focus comes after enabling, because a disabled field cannot take it.
    TxtImpuesto[indice]->setFocus();
}

void PaginaImpuestos::Frame3_Click()
{
    const auto slotsMostrados = registro();
    // The row number in the table is the index in this list, and the click handlers rely on that;
    // sorting or filtering the table alone would change the wrong product.
    m_productos = RegistroImpuestos::productos();
    m_resaltada = -1;
    auto *t = msgListaProductoImpuesto;
    // clear() also drops the header texts, so they are set again below, once the eight columns
    // exist.
    t->clear();
    t->setColumnCount(8);
    t->setRowCount(int(m_productos.size()));
    t->setHorizontalHeaderLabels(
        {QStringLiteral("Codigo"), QStringLiteral("Producto"), QStringLiteral("Precio\r\nVenta"),
         QStringLiteral("Categoria"), QStringLiteral("Tipo\r\nde Impuesto"),
         QStringLiteral("Nombre del\r\n  Impuesto"), QString(), QString()});
    for (int i = 0; i < m_productos.size(); ++i) {
        const ProductoImpuesto &p = m_productos.at(i);
        const QStringList textos = {p.codigo,
                                    p.nombre,
                                    ConfiguracionDescuentos::mostrarNumero(p.precio),
                                    p.categoria,
                                    QString::number(p.slot),
                                    RegistroImpuestos::nombreSlot(slotsMostrados, p.slot),
                                    QString(),
                                    QString()};
        for (int c = 0; c < textos.size(); ++c) {
            t->setItem(i, c, new QTableWidgetItem(textos.at(c)));
        }
    }
    t->setColumnWidth(Codigo, 80);
    t->setColumnWidth(Producto, 280);
    t->setColumnWidth(Precio, 90);
    t->setColumnWidth(Categoria, 130);
    t->setColumnWidth(NombreImpuesto, 200);
    // Hidden columns still hold items, so the slot number and the mark can be written to them by
    // row.
    for (int c : {int(Tipo), int(Libre), int(Marca)}) {
        t->setColumnHidden(c, true);
    }
    // The list lies over the register from now on.
    Frame2->hide();
    Frame3->hide();
    t->show();
}

// The first touch already changes the tax: it marks the product, places the button beside it and
// advances the slot. The button then advances the same row further.
void PaginaImpuestos::msgListaProductoImpuesto_Click(int fila)
{
    if (fila < 0 || fila >= m_productos.size()) {
        return;
    }
    m_listaCambiada = true;
    m_filaActual = fila;
    // Making the cell current can scroll the list, which hides the button and clears the
    // highlight, so it comes before the cell is measured and both are set.
    msgListaProductoImpuesto->setCurrentCell(fila, NombreImpuesto);
    m_productos[fila].nuevo = true;
    msgListaProductoImpuesto->item(fila, Marca)->setText(kNuevo);
    // The button stands beside the touched row, where the finger is.
    const QRect celda = msgListaProductoImpuesto->visualItemRect(
        msgListaProductoImpuesto->item(fila, NombreImpuesto));
    const QPoint esquina =
        msgListaProductoImpuesto->viewport()->mapTo(msgListaProductoImpuesto, celda.topRight());
    // Right of the cell and slightly above it, but never at a negative position: a corner at (500,
    // 2) puts the button at (508, 0).
    cmdCambiaImpuesto->move(qMax(0, esquina.x() + 8), qMax(0, esquina.y() - 4));
    cmdCambiaImpuesto->show();
    cmdCambiaImpuesto->raise();
    resaltar(fila);
    cicloImpuesto(fila);
}

void PaginaImpuestos::cmdCambiaImpuesto_Click()
{
    if (m_filaActual < 0) {
        return;
    }
    cicloImpuesto(m_filaActual);
    resaltar(m_filaActual);
}

// The next slot is looked up from the name shown in the row, not from its number. The result
// counts from 1 and indexes the register without a check: 3 takes the name in r[2] and stores slot
// 3. The name cell, the hidden number and m_productos are updated together so that they agree.
void PaginaImpuestos::cicloImpuesto(int fila)
{
    const auto r = registro();
    QTableWidgetItem *nombre = msgListaProductoImpuesto->item(fila, NombreImpuesto);
    const int j = RegistroImpuestos::siguienteSlot(r, nombre->text());
    nombre->setText(r[size_t(j - 1)].nombre);
    msgListaProductoImpuesto->item(fila, Tipo)->setText(QString::number(j));
    m_productos[fila].slot = j;
}

void PaginaImpuestos::resaltar(int fila)
{
    // The earlier row may no longer exist if the table has been refilled, hence the check against
    // rowCount. An empty brush restores the normal background.
    if (m_resaltada >= 0 && m_resaltada < msgListaProductoImpuesto->rowCount()) {
        msgListaProductoImpuesto->item(m_resaltada, NombreImpuesto)->setBackground(QBrush());
    }
    m_resaltada = fila;
    // With -1 the old highlight is removed and no new one is set, so at most one row is coloured.
    if (fila >= 0) {
        msgListaProductoImpuesto->item(fila, NombreImpuesto)->setBackground(kResaltado);
    }
}
