/*
 * Shows supplier invoices on the left and, once a row is picked, the lines of that invoice on the
 * right, each side with its total below. The first showing loads the list through
 * ComprasDelDia::Facturas; from then on each selection runs its own detail query. The supplier's
 * ID travels in a list column of width 0, so the selected row carries all that the detail needs
 * and no separate copy of the selection is held.
 */
#include "frmCompras.h"

#include "FuenteArial.h"

#include "purchases/ComprasDelDia.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Utilidades.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

frmCompras::frmCompras(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompras"));
    setWindowTitle(QStringLiteral("Compras de día"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    const auto etiqueta = [this](const QString &nombre, const QString &texto) {
        auto *l = new QLabel(texto, this);
        l->setObjectName(nombre);
        l->setFont(arialNegrita(12));
        return l;
    };
    const auto grilla = [this](const QString &nombre) {
        auto *g = new FlexGridReport(this);
        g->setObjectName(nombre);
        g->Filtro(false);
        return g;
    };
    msgCompras = grilla(QStringLiteral("msgCompras"));
    lblTotalCompras = etiqueta(QStringLiteral("lblTotalCompras"), QString());
    msgDetalleCompra = grilla(QStringLiteral("msgDetalleCompra"));
    lblTotalCompra = etiqueta(QStringLiteral("lblTotalCompra"), QString());
    CommandCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CommandCerrar->setObjectName(QStringLiteral("CommandCerrar"));

    auto *rejilla = new QGridLayout(this);
    rejilla->addWidget(etiqueta(QStringLiteral("lbl_0"), QStringLiteral("Lista de Facturas")), 0,
                       0);
    rejilla->addWidget(etiqueta(QStringLiteral("lbl_1"), QStringLiteral("Detalle factura")), 0, 1);
    rejilla->addWidget(msgCompras, 1, 0);
    rejilla->addWidget(msgDetalleCompra, 1, 1);
    rejilla->addWidget(lblTotalCompras, 2, 0);
    auto *pie = new QHBoxLayout;
    pie->addWidget(lblTotalCompra, 1);
    pie->addWidget(CommandCerrar);
    rejilla->addLayout(pie, 2, 1);
    // The two sides share the width in the ratio 4695 to 6615, which gives the detail about 58
    // percent.
    rejilla->setColumnStretch(0, 4695);
    rejilla->setColumnStretch(1, 6615);
    rejilla->setRowStretch(1, 1);
    resize(920, 540);

    connect(msgCompras, &FlexGridReport::SelectRow, this, &frmCompras::msgCompras_SelectRow);
    connect(CommandCerrar, &BtnGeneral::Click, this, &QDialog::accept);
}

void frmCompras::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Showing the same dialog again keeps the list as first read; a new dialog is needed to read
    // the invoices afresh.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    CargarListaFacturas();
}

void frmCompras::CargarListaFacturas()
{
    ComprasDelDia::Lista lista = ComprasDelDia::Facturas();
    // Widths are set by column title before the table is loaded. Tercero gets 0 because it is
    // there for msgCompras_SelectRow to read, not for the operator.
    msgCompras->colsWidth().insert(QStringLiteral("Proveedor"), 2000);
    msgCompras->colsWidth().insert(QStringLiteral("Tercero"), 0);
    msgCompras->CargarTabla(lista.facturas);
    lblTotalCompras->setText(QStringLiteral("Total: ") + Utilidades::FormatoMoneda(lista.total));
    // No detail, not even its header, until an invoice is chosen.
    msgDetalleCompra->rows(0);
}

void frmCompras::msgCompras_SelectRow()
{
    // The invoice number alone is not enough, as two suppliers can use the same one. A Tercero
    // cell that holds no number gives supplier 0.
    const int fila = msgCompras->row();
    CargarDetalleFactura(msgCompras->TextMatrix(fila, QStringLiteral("Numero Factura")),
                         qint32(msgCompras->TextMatrix(fila, QStringLiteral("Tercero")).toLong()));
}

void frmCompras::CargarDetalleFactura(const QString &idfactura, qint32 proveedor)
{
    const ComprasDelDia::Detalle d = ComprasDelDia::DetalleFactura(idfactura, proveedor);
    // The grid is rebuilt for each invoice: a single heading row, as many columns as the query
    // names, then the titles in row 0.
    msgDetalleCompra->Limpiar();
    msgDetalleCompra->rows(1);
    msgDetalleCompra->colsWidth({{QStringLiteral("Nombre Producto"), 2500}});
    msgDetalleCompra->Cols(int(d.columnas.size()));
    for (int c = 0; c < d.columnas.size(); ++c) {
        msgDetalleCompra->TextMatrix(0, c, d.columnas.at(c));
    }
    for (const QStringList &linea : d.filas) {
        // A line is appended empty and then filled at the last row: with only the heading present,
        // the first one makes two rows and goes to row 1. An invoice without lines leaves just the
        // heading.
        msgDetalleCompra->AddItem(QString());
        const int ultima = msgDetalleCompra->rows() - 1;
        for (int c = 0; c < linea.size(); ++c) {
            msgDetalleCompra->TextMatrix(ultima, c, linea.at(c));
        }
    }
    msgDetalleCompra->FormatoTabla();
    lblTotalCompra->setText(QStringLiteral("Total: ") + Utilidades::FormatoMoneda(d.total));
}
