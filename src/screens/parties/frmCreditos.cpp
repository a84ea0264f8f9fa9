/*
 * Lists the pending credit sales of a date range, shows the invoice behind the selected row and
 * settles that row in cash or by card. Control runs from ButtonReporte_Click, which fills the
 * grid, to fgrCreditos_SelectRow, which loads the invoice and reveals the pay buttons, and then to
 * Pagar, which settles the row and loads the list again. The grid's current row is the state they
 * share: selection and payment both read it afresh by column heading, and nothing about the chosen
 * sale is kept in a field.
 */
#include "frmCreditos.h"

#include "parties/DAO_CxPg.h"
#include "parties/ListadoCreditos.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Heading under which both the selection and the payment look up the invoice number, so the column
// of the loaded list has to carry this same text.
const QString kFactura = QStringLiteral("FACTURA N°");

// Both ends of the range start on the working date, or on today's date when the configuration
// holds no valid one.
QDateEdit *fecha(const QString &nombre, QWidget *padre)
{
    auto *d = new QDateEdit(
        cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo : QDate::currentDate(), padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumSize(150, 48);
    return d;
}

// A stored date, whatever the engine hands back, as "yyyy-MM-dd"; empty when it is none.
QString diaIso(const QVariant &v)
{
    // The time of day is dropped so that two values can be compared by day: 2024-03-05 18:40 and
    // 2024-03-05 00:00 both give "2024-03-05". A value that cannot be read gives an empty text
    // instead of an error.
    const auto f = Utilidades::LeerFechaHora(v);
    return f ? f->date().toString(Qt::ISODate) : QString();
}

} // namespace

frmCreditos::frmCreditos(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCreditos"));
    setWindowTitle(QStringLiteral("CONSULTA Y PAGO DE VENTAS A CREDITO"));
    setWindowIcon(QApplication::windowIcon());

    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"), this);
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"), this);
    ButtonReporte = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    ButtonReporte->setObjectName(QStringLiteral("ButtonReporte"));
    fgrCreditos = new FlexGridReport(this);
    fgrCreditos->setObjectName(QStringLiteral("fgrCreditos"));
    fgrCreditos->Filtro(false);
    lblConcepto = new QLabel(QStringLiteral("Detalle Factura Credito"), this);
    lblConcepto->setObjectName(QStringLiteral("lblConcepto"));
    QFont negrita = lblConcepto->font();
    negrita.setBold(true);
    lblConcepto->setFont(negrita);
    msgDetalleFactura = new QTableWidget(0, 3, this);
    msgDetalleFactura->setObjectName(QStringLiteral("msgDetalleFactura"));
    msgDetalleFactura->horizontalHeader()->hide();
    msgDetalleFactura->verticalHeader()->hide();
    msgDetalleFactura->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDetalleFactura->setSelectionMode(QAbstractItemView::NoSelection);
    cmdPagoEfectivo = new QPushButton(QStringLiteral("Pagar en Efectivo"), this);
    cmdPagoEfectivo->setObjectName(QStringLiteral("cmdPagoEfectivo"));
    cmdPagoTarjeta = new QPushButton(QStringLiteral("Pagar en Tarjeta"), this);
    cmdPagoTarjeta->setObjectName(QStringLiteral("cmdPagoTarjeta"));
    for (QPushButton *b : {cmdPagoEfectivo, cmdPagoTarjeta}) {
        b->setMinimumSize(160, 57);
    }
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *rango = new QHBoxLayout;
    rango->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this));
    rango->addWidget(dtpFechaInicial);
    rango->addSpacing(16);
    rango->addWidget(new QLabel(QStringLiteral("Fecha Final"), this));
    rango->addWidget(dtpFechaFinal);
    rango->addSpacing(16);
    rango->addWidget(ButtonReporte);
    rango->addStretch(1);

    auto *detalle = new QVBoxLayout;
    detalle->addWidget(lblConcepto);
    detalle->addWidget(msgDetalleFactura, 1);
    auto *pagos = new QHBoxLayout;
    pagos->addWidget(cmdPagoEfectivo);
    pagos->addWidget(cmdPagoTarjeta);
    detalle->addLayout(pagos);

    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(fgrCreditos, 3);
    cuerpo->addLayout(detalle, 2);

    auto *l = new QVBoxLayout(this);
    l->addLayout(rango);
    l->addLayout(cuerpo, 1);
    l->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(1000, 700);

    // Payment is not offered until a row has been selected and its invoice turned out to have
    // lines.
    botonesPago(false);
    connect(ButtonReporte, &BtnGeneral::Click, this, &frmCreditos::ButtonReporte_Click);
    connect(fgrCreditos, &FlexGridReport::SelectRow, this, &frmCreditos::fgrCreditos_SelectRow);
    connect(cmdPagoEfectivo, &QPushButton::clicked, this, &frmCreditos::cmdPagoEfectivo_Click);
    connect(cmdPagoTarjeta, &QPushButton::clicked, this, &frmCreditos::cmdPagoTarjeta_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void frmCreditos::botonesPago(bool visibles)
{
    cmdPagoEfectivo->setVisible(visibles);
    cmdPagoTarjeta->setVisible(visibles);
}

void frmCreditos::ButtonReporte_Click()
{
    // The old rows go before the query runs. Loading replaces the rows the pay buttons referred
    // to, so the buttons are hidden again and the user has to select a sale in the new list before
    // paying.
    fgrCreditos->rows(0);
    const ListadoReporte listado = ListadoCreditos::Creditos(
        dtpFechaInicial->date().toString(Qt::ISODate), dtpFechaFinal->date().toString(Qt::ISODate));
    fgrCreditos->CargarListado(listado);
    botonesPago(false);
}

// Builds plain text rows without touching any widget, which lets it be static. An account without
// lines gives an empty list, and the caller takes that as nothing to pay. The tip decides the
// ending: with a subtotal of 50000 and a tip of 5000 the rows are Sub Total 50000, Propina 5000
// and Total Cuenta 55000; without a tip there is just Total Cuenta 50000.
QList<QStringList> frmCreditos::DetalleFactura(const CuentaFactura &cuenta)
{
    QList<QStringList> filas;
    if (cuenta.lineas.isEmpty()) {
        return filas;
    }
    filas << QStringList{QStringLiteral("Mesa:"), cuenta.mesa, QString()};
    filas << QStringList{QStringLiteral("Hora:"), CuentaFactura::textoDeHora(cuenta.hora),
                         QString()};
    filas << QStringList{QString(), QString(), QString()};
    filas << QStringList{QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                         QStringLiteral("Valor")};
    for (const LineaComanda &l : cuenta.lineas) {
        filas << QStringList{l.NombreProducto, FormatoFijo::numero(l.cantidad),
                             Utilidades::FormatoMoneda(l.valor)};
    }
    filas << QStringList{QString(), QString(), QString()};
    Dinero total = cuenta.subtotal;
    if (cuenta.propina > Dinero()) {
        filas << QStringList{QStringLiteral("Sub Total"), QString(),
                             Utilidades::FormatoMoneda(cuenta.subtotal)};
        filas << QStringList{QStringLiteral("Propina"), QString(),
                             Utilidades::FormatoMoneda(cuenta.propina)};
        total = cuenta.subtotal + cuenta.propina;
    }
    filas << QStringList{QStringLiteral("Total Cuenta"), QString(),
                         Utilidades::FormatoMoneda(total)};
    return filas;
}

void frmCreditos::fgrCreditos_SelectRow()
{
    // Until a list is loaded the grid has no headers, and its only row is no sale.
    const int fila = fgrCreditos->row();
    if (fgrCreditos->TextMatrix(0, 0).isEmpty() || fila < 1) {
        return;
    }
    const QString concepto = fgrCreditos->TextMatrix(fila, QStringLiteral("CONCEPTO"));
    lblConcepto->setText(concepto);
    qint32 numero = fgrCreditos->TextMatrix(fila, kFactura).trimmed().toInt();
    const QString dia = diaIso(fgrCreditos->valor(fila, QStringLiteral("FECHA")));
    CuentaFactura cuenta;
    QString mesa;
    // The invoice is read from one of three places, and the order of the tests matters. A courtesy
    // is recognised by the start of its concept and goes to the corrections whatever its date. Any
    // other sale is looked up by day: with a working date of 2024-05-10, a row of 2024-05-09 is
    // read from the history, and a row of 2024-05-10 from the current orders.
    if (concepto.startsWith(DAO_CxPg::kCortesiaFactura)) {
        cuenta = DAO_Correcciones().getCorreccionesFactura(numero, false);
    } else if (dia != diaIso(cfg().FechaTrabajoTexto)) {
        cuenta = Dao_ConGen().CargarFacturaHistorico(numero, mesa, dia);
    } else {
        cuenta = DAO_Comandas().getCuenta(numero, mesa, 0);
    }
    // The previous invoice is wiped before the new one is checked for lines, so a sale without
    // detail leaves an empty table and no pay buttons rather than the rows of the sale selected
    // before.
    msgDetalleFactura->clearContents();
    msgDetalleFactura->setRowCount(0);
    msgDetalleFactura->setColumnCount(3);
    const QList<QStringList> filas = DetalleFactura(cuenta);
    if (filas.isEmpty()) {
        botonesPago(false);
        return;
    }
    for (const QStringList &celdas : filas) {
        const int r = msgDetalleFactura->rowCount();
        msgDetalleFactura->insertRow(r);
        for (int c = 0; c < 3; ++c) {
            // value() gives an empty text when a row has fewer than three cells, so a short row
            // would not read out of range.
            auto *item = new QTableWidgetItem(celdas.value(c));
            if (c == 2) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            msgDetalleFactura->setItem(r, c, item);
        }
    }
    // 2500 twips.
    msgDetalleFactura->setColumnWidth(0, 2500 / 15);
    botonesPago(true);
}

// Settles the sale of the grid's current row with the given means of payment. The order is
// confirm, write, tell the user, print, reload: nothing is written before the user accepts, and
// the receipt is attempted only after setCerrarRegistro has reported success. recibo says whether
// this means of payment gets a receipt at all.
void frmCreditos::Pagar(const QString &especie, const QString &pregunta, bool recibo)
{
    const int fila = fgrCreditos->row();
    // Same test as in the selection: without a loaded list, or with the heading row current, there
    // is no sale to settle.
    if (fgrCreditos->TextMatrix(0, 0).isEmpty() || fila < 1) {
        return;
    }
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (!ModuleMsg::Pregunta(pregunta, titulo)) {
        return;
    }
    // The ledger row is identified by its ID, while the invoice number, day and name serve the
    // messages and the receipt. They are copied out of the grid here because the reload at the end
    // replaces its rows.
    const qint32 id = fgrCreditos->TextMatrix(fila, QStringLiteral("ID")).toInt();
    const QString factura = fgrCreditos->TextMatrix(fila, kFactura);
    const QString dia = diaIso(fgrCreditos->valor(fila, QStringLiteral("FECHA")));
    const QString nombre = fgrCreditos->TextMatrix(fila, QStringLiteral("NOMBRE"));
    // A sale settled meanwhile on another station (or a write that failed) is no payment: no
    // till row was kept, so the operator is not told it was legalized and nothing is printed.
    if (!DAO_CxPg().setCerrarRegistro(id, especie)) {
        ModuleMsg::MensajeError(QStringLiteral("La factura ") + factura +
                                    QStringLiteral(" no se pudo legalizar: ya no esta pendiente "
                                                   "o no se pudo grabar el pago"),
                                titulo);
        // The list is read again after a refusal too, so the user goes on from the current pending
        // sales and not from the rows that led to the failed attempt.
        ButtonReporte_Click();
        return;
    }
    ModuleMsg::MensajeInformacion(
        QStringLiteral("Factura ") + factura + QStringLiteral(" correctamente legalizada"), titulo);
    // Both conditions must hold: the means of payment asks for a receipt and the configuration has
    // credit notices switched on.
    if (recibo && cfg().cfgImprimirNotificacionesCreditos) {
        // The payment stands whatever the printer does; the operator is only told.
        imprimir impresion;
        if (impresion.ReciboVentaCredito(factura, dia, nombre) ==
            imprimir::EstadoDocumento::NoImpreso) {
            ModuleMsg::MensajeError(QStringLiteral("El recibo no se imprimió: ") +
                                    impresion.error());
        }
    }
    ButtonReporte_Click();
}

// Cash asks for the receipt, subject to the configuration.
void frmCreditos::cmdPagoEfectivo_Click()
{
    Pagar(MediosPago::kEfectivo,
          QStringLiteral("Esta seguro que esea cerrar esta cuenta en efectivo"), true);
}

// Card payment follows the same path but never prints the receipt.
void frmCreditos::cmdPagoTarjeta_Click()
{
    Pagar(MediosPago::kTarjeta,
          QStringLiteral("Esta seguro que esea cerrar esta cuenta en Tarjeta"), false);
}
