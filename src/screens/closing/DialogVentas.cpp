/*
 * Shows the sales figures supplied by VentasPorMedio in three read-only grids: payments grouped by
 * means, card invoices and products sold. The grids are filled once, after the first show, and are
 * not refreshed while the dialog lives. In the means grid each group is written as its payments
 * followed by a row with the word "Total"; the click handler relies on that order and that word to
 * find the payments it shows or hides. Printing goes through a replaceable ImpresionCaja and does
 * not use the contents of the grids.
 */
#include "DialogVentas.h"

#include "closing/VentasPorMedio.h"

#include "controls/BtnGeneral.h"
#include "payment/ImpresionCaja.h"
#include "screens/payment/EstiloCaja.h"
#include "reports/ImpresionCajaInformes.h"

#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/Utilidades.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

const QColor kLila(192, 192, 255);
const QColor kCeleste(128, 255, 255);
constexpr int kAltoFila = 48;

// Creates a grid without a parent; the dialog's layout takes ownership when it is added. The last
// column stretches over the remaining space, so its width in anchos is not the final one. Empty
// lists give a grid with no columns, the state in which msgProductos starts.
QTableWidget *grilla(const char *nombre, const QStringList &titulos, const QList<int> &anchos)
{
    auto *g = new QTableWidget;
    g->setObjectName(QString::fromLatin1(nombre));
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    for (int c = 0; c < anchos.size(); ++c) {
        g->setColumnWidth(c, anchos.at(c));
    }
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(kAltoFila);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// Appends one line of cells; the new line's index.
int agregar(QTableWidget *g, const QStringList &celdas)
{
    const int fila = g->rowCount();
    g->insertRow(fila);
    // Cells beyond the grid's columns are dropped. If there are fewer cells than columns, the rest
    // of the row has no item and item() returns null there, so callers that touch every column
    // must pass a full row.
    for (int c = 0; c < celdas.size() && c < g->columnCount(); ++c) {
        g->setItem(fila, c, new QTableWidgetItem(celdas.at(c)));
    }
    return fila;
}

QLabel *titulo(const char *nombre, const QString &texto)
{
    auto *l = new QLabel(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(EstiloCaja::arial(12, true));
    return l;
}

} // namespace

// Printing works from the start with ImpresionCajaInformes, without a call to setImpresion.
DialogVentas::DialogVentas(QWidget *parent)
    : QDialog(parent), m_impresion(std::make_shared<ImpresionCajaInformes>()),
      FlexMediosdePago(
          grilla("FlexMediosdePago",
                 {QStringLiteral("Factura"), QStringLiteral("Valor"), QStringLiteral("hora"),
                  QStringLiteral("Medio"), QStringLiteral("Cajero")},
                 {60, 90, 70, 110, 120})),
      MSFlexGrid1(grilla("MSFlexGrid1",
                         {QStringLiteral("Factura"), QStringLiteral("Valor"),
                          QStringLiteral("hora"), QStringLiteral("Cajero")},
                         {60, 90, 70, 120})),
      msgProductos(grilla("msgProductos", {}, {})),
      ButtonImprimir(new BtnGeneral(BtnGeneral::Imprimir, QString())),
      ButtonSalir(new BtnGeneral(BtnGeneral::Cerrar, QString()))
{
    EstiloCaja::prepararVentana(this, QStringLiteral("DialogVentas"),
                                QStringLiteral("Estado Ventas"), true);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *capa = new QGridLayout(this);
    capa->addWidget(titulo("Label1_1", QStringLiteral("Distribucion por Medios de Pago")), 0, 0);
    capa->addWidget(titulo("Label1_0", QStringLiteral("Listado de Ventas ")), 0, 1);
    capa->addWidget(FlexMediosdePago, 1, 0);
    capa->addWidget(titulo("Label1_2", QStringLiteral("Facturas con Tarjeta")), 2, 0);
    capa->addWidget(MSFlexGrid1, 3, 0);
    // Spans rows 1 to 3, beside both left grids and the title between them.
    capa->addWidget(msgProductos, 1, 1, 3, 1);
    capa->setRowStretch(1, 3);
    capa->setRowStretch(3, 2);
    capa->setColumnStretch(0, 5);
    capa->setColumnStretch(1, 4);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ButtonImprimir);
    botones->addWidget(ButtonSalir);
    capa->addLayout(botones, 4, 0, 1, 2);
    resize(940, 640);

    // The column is ignored: a touch anywhere on a total's row counts.
    connect(FlexMediosdePago, &QTableWidget::cellClicked, this,
            [this](int fila, int) { FlexMediosdePago_Click(fila); });
    // m_impresion is read at the moment of the click, so a printer set after construction is the
    // one used. On failure its motivo() completes the message.
    connect(ButtonImprimir, &BtnGeneral::Click, this, [this] {
        if (!m_impresion->VentaDiaria({}, {})) {
            ModuleMsg::MensajeError(QStringLiteral("No se imprimió Ventas por línea: ") +
                                    m_impresion->motivo());
        }
    });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

// The pointer must not be null, because the print button calls it without a test. The dialog
// shares ownership of it.
void DialogVentas::setImpresion(std::shared_ptr<ImpresionCaja> impresion)
{
    m_impresion = std::move(impresion);
}

void DialogVentas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag keeps a second show from querying again and from hiding groups the cashier had
    // opened.
    if (!m_cargado) {
        m_cargado = true;
        Form_Load();
    }
}

void DialogVentas::Form_Load()
{
    cargarTarjetas();
    CargarMediosPago();
    cargarProductos();
}

void DialogVentas::cargarTarjetas()
{
    MSFlexGrid1->setRowCount(0);
    for (const VentasPorMedio::PagoTarjeta &p : VentasPorMedio().pagosConTarjeta()) {
        agregar(MSFlexGrid1,
                {QString::number(p.factura), FormatoReporte::miles(p.valor), p.hora, p.cajero});
    }
}

void DialogVentas::CargarMediosPago()
{
    FlexMediosdePago->setRowCount(0);
    // The payments behind each total start hidden, painted in turns across the groups.
    bool lila = true;
    // Each group's payments go in before its total. With three payments in the first group and two
    // in the second, the rows are 0 to 2, total 3, then 4 and 5, total 6. The colour is not reset
    // between groups: the first ends in lilac, so row 4 starts in light blue.
    for (const VentasPorMedio::Medio &m : VentasPorMedio().mediosDePago()) {
        for (const VentasPorMedio::Pago &p : m.pagos) {
            const int fila = agregar(FlexMediosdePago, {QString::number(p.factura),
                                                        Utilidades::FormatoMoneda(p.valor), p.hora,
                                                        p.medio, p.cajero});
            // Every column can be dereferenced because the row above was added with five cells for
            // five columns.
            for (int c = 0; c < FlexMediosdePago->columnCount(); ++c) {
                FlexMediosdePago->item(fila, c)->setBackground(lila ? kLila : kCeleste);
            }
            lila = !lila;
            FlexMediosdePago->setRowHidden(fila, true);
        }
        // The word in the first column is what FlexMediosdePago_Click looks for; changing it here
        // alone would stop the groups from opening. The asterisks fill the time column, as a total
        // has no time.
        agregar(FlexMediosdePago, {QStringLiteral("Total"), Utilidades::FormatoMoneda(m.total),
                                   QStringLiteral("******"), m.nombre, QString()});
    }
}

void DialogVentas::cargarProductos()
{
    Dinero total;
    // The call returns the lines and writes their overall amount into total.
    const QList<LineaComanda> lineas = VentasPorMedio().productos(&total);
    msgProductos->setRowCount(0);
    if (lineas.size() < 2) {
        return; // nothing sold: no headers and no total
    }
    msgProductos->setColumnCount(3);
    msgProductos->setHorizontalHeaderLabels(
        {QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor")});
    msgProductos->setColumnWidth(0, 50);
    msgProductos->setColumnWidth(1, 180);
    // Entry 0 is not shown, which is why fewer than two entries count as no sales. A list of four
    // entries gives three product rows and the total row.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        agregar(msgProductos, {QString::number(lineas.at(i).cantidad), lineas.at(i).NombreProducto,
                               Utilidades::FormatoMoneda(lineas.at(i).valor)});
    }
    agregar(msgProductos,
            {QString(), QStringLiteral("Total Ventas"), Utilidades::FormatoMoneda(total)});
}

void DialogVentas::FlexMediosdePago_Click(int fila)
{
    // Only totals react; a touch on a visible payment, whose first cell holds the invoice number,
    // does nothing.
    const QTableWidgetItem *celda = FlexMediosdePago->item(fila, 0);
    if (!celda || celda->text() != QLatin1String("Total")) {
        return;
    }
    // Walks up from the total to the previous one or to the top of the grid. In a grid with totals
    // at rows 3 and 6, a touch on 6 switches rows 5 and 4 and stops at 3. The rows of a group
    // start hidden and are switched together, so they stay alike.
    for (int r = fila - 1; r >= 0; --r) {
        const QTableWidgetItem *c = FlexMediosdePago->item(r, 0);
        if (c && c->text() == QLatin1String("Total")) {
            break;
        }
        FlexMediosdePago->setRowHidden(r, !FlexMediosdePago->isRowHidden(r));
    }
}
