#pragma once

#include "DocumentoCompra.h"

#include "domain/CuentaFactura.h"
#include "domain/FichaTercero.h"
#include "domain/ImpuestoCuenta.h"
#include "domain/LineaComanda.h"
#include "domain/ListadoReporte.h"
#include "data/PagoCuenta.h"
#include "orders/TotalesEspecie.h"

#include <QList>
#include <QString>
#include <QVariant>

class Recordset;

// The history of closed working days, table CONGEN, into which every close copies the day
// journal and the outflows journal: a closed invoice rebuilt whole for reprint, the invoice lists
// and statistics of past days, the purchase history and the cash count of a date range. It keeps
// no state; every operation reads the shared connection.
//
// Conventions of its arguments: an invoice's rows are those whose text IDFACTURA is the number in
// plain digits; dates are date texts in any form the program holds (ISO, "yyyy/mm/dd",
// "dd/mm/yyyy"); an empty date or table adds no condition. A date argument taken by reference
// comes back as the "yyyy/mm/dd" text the query used, and an empty end of a range as its start.
// "First" and "last" of an invoice's rows are by order of entry (IdComanda).
class Dao_ConGen {
public:
    // A waiter's sales in the current half of the current month (days 1 to 15, or 16 to the end).
    double totalVentas(const QString &Nombre);
    // Total sales of a date range, as a positive amount.
    double totalVentasFecha(const QString &fechaInicial, const QString &fechaFinal);
    // Unit cost of a supply from its latest purchase in the history, per unit of its measure:
    // what the books say the purchase cost (CostoCompra) / (quantity × units per item); 0 when
    // it has none.
    double CostoInsumo(const QString &Nombre);
    // A supplier's credit purchase (its lines in the history and in the open journal: FECHA, CNT,
    // PRODUCTO, CUENTA in whole pesos "$###,###,###", RESPONSABLE), then an empty row and its
    // pending payables with their signs reversed (the date, the concept and the amount in money)
    // and the balance ("Saldo", in money). No line, no row; the widths are the screen's.
    [[nodiscard]] ListadoReporte CuentaProveedor(const QString &idfactura, qint32 idTercero);
    // One row per invoice of the range, with its total, base and tax as numbers (what it charged)
    // and its customer's data.
    Recordset FacturasDia(QString &fechaInicial, QString &fechaFinal);
    // Every sale and payment row of one invoice.
    Recordset ConsultarFactura(qint32 idfactura);
    // The discount of one invoice (of that date when one is given) as a positive amount.
    double getDescuentoFactura(qint32 idfactura, const QString &Mesa, const QString &Fecha);
    // Sales per waiter and day of a month: MESERO, TOTAL, then "01" to "31" for the days with
    // sales, the amounts as numbers (the exact sums to the ten-thousandth; a day without the
    // waiter's sales Null). The screen writes them "$###,###,###".
    Recordset VentasMeseroMes(qint16 Mes, qint16 ano);
    // Quantities per product (NOMBREPRODUCTO, TOTAL) and waiter (one column each); with an area,
    // only products that the catalogue places in it.
    Recordset ventasProductoMesero(QString &fechaInicial, QString &fechaFinal,
                                   const QString &Negocio);
    void TotalVentasEfectivo();
    QVariant TotalVentasTarjeta();
    QVariant TotalCreditoCliente();
    QVariant TotalCreditoEmpleados();
    // IDFACTURA, BASE, IMPUESTO, TOTAL of the sales of one date per invoice, in invoice order,
    // and the invoice's discount apart as a positive DESCUENTO.
    Recordset RelacionFacturas(QString &Fecha);
    // Sales and discounts per product and category of the summary rows, from index 1.
    QList<LineaComanda> VentasPorCategoriaRs(const QString &fechaInicial,
                                             const QString &fechaFinal);
    // The products of a closed invoice, one per name (none when it has none): quantity, value, tax
    // and the sum of their numeric line discounts.
    QList<LineaComanda> LineasFacturaHistorico(qint32 idfactura, const QString &mesa,
                                               const QString &fecha);
    // The taxes of the settled lines of a closed invoice (none when untaxed), by tax name; each
    // line's base is rounded to a whole number (halves to even) before it is added.
    QList<ImpuestoCuenta> ImpuestosFacturaHistorico(qint32 idfactura, const QString &mesa,
                                                    const QString &fecha);
    // The purchases of one item: the open journal's and the 30 latest of the history, newest
    // date first (Fecha, CANTIDAD, PRECIO, "Valor Unitario": what each cost and its unit cost,
    // as the books say, CostoCompra; numbers shown as currency, no unit cost for a quantity of
    // 0). The date is not used. No rows when the query failed.
    ListadoReporte HistoricoCompras(const QString &Nombre, const QString &Fecha);
    // The sales charged to credit accounts in the range: IDFACTURA, NOMBRE, ACCESO (the access
    // profile of a user; empty for other parties), idTercero and empleado.
    Recordset ListaFacturasCredito(QString &fechaInicial, QString &fechaFinal);
    // The payments of a closed invoice (none when unpaid): " ventas Efectivo" and the like, with
    // the amount received as a positive number.
    QList<PagoCuenta> PagosFacturaHistorico(qint32 idfactura, const QString &mesa,
                                            const QString &fecha);
    // Every row of an invoice from index 1, by account then order of entry.
    QList<LineaComanda> MovimientosFactura(qint32 idfactura);
    // Minutes from the invoice's first order to its last payment, across midnight.
    qint32 getPermanenciaFactura(qint32 idfactura, const QString &Mesa, const QString &Fecha);
    // The waiter of the invoice's first row; "NN" when it has none.
    QString MeseroFactura(qint32 idfactura);
    // Records that a closed invoice was printed again (audit "Reimpresion Factura"); the sale
    // rows keep their notes. False when the audit row could not be written.
    bool MarcarFactura(const QString &idfactura);
    // The account and time of the invoice's last row on that account.
    LineaComanda HorasMesaFactura(qint32 idfactura, const QString &mesa);
    // The customer of a delivery invoice, from the party key its first delivery line carries.
    FichaTercero DatosDomicilioFactura(qint32 idfactura);
    // The customer key of the invoice's first sale row; 0 when none.
    qint32 IdCLienteFactura(qint32 idfactura);
    // Taxes of the settled sales of a date or range, optionally of one area or else of one
    // category of the catalogue, as the invoices charged them (each invoice's tax rounded once):
    // name, base (what the lines charged less that tax), tax (iva) and base plus tax (valor),
    // from index 0.
    QList<ImpuestoCuenta> ImpuestosNegocioFecha(const QString &fechaInicial,
                                                const QString &fechaFinal, const QString &Negocio,
                                                const QString &Categoria);
    // The invoices of a range with their total and kind of sale (MESA): with the regime "Comun"
    // IDFACTURA, TOTAL ("###,###,###"), BASE, IMPUESTO, MESA, Especie; otherwise IDFACTURA,
    // TOTAL (a number), MESA, Especie. By invoice number, or by kind first when agrupa.
    Recordset RelacionFaturas(QString &fecha1, bool agrupa, QString &fecha2);
    // IDFACTURA and DESCUENTO of the discount rows of the range, by invoice number.
    Recordset RelacionFaturasDescuentos(QString &fecha1, QString &fecha2);
    // The time of the invoice's last row ("HH:mm:ss"); the current time for invoice 0.
    QString UltimaHoraFactura(qint32 idfactura, const QString &fecha);
    // The date of the invoice's last row; "01/01/2000" for invoice 0 or an unknown invoice.
    QString getFechaCuenta(qint32 idfactura);
    // The amounts to pay written on the invoice's cash payment rows, added up.
    double EfectivoRecibidoFactura(qint32 idfactura, const QString &fecha);
    // The waiter of the invoice's first row that names one; "NN" when none does.
    QString MeseroFacturaFecha(qint32 idfactura, const QString &fecha);
    // The account of the invoice's first sale row; empty when none.
    QString IdMesaFactura(qint32 idfactura, const QString &fecha);
    // The persons written on the invoice's sale rows, added up.
    qint16 NumeroPersonasFactura(qint32 idfactura, const QString &fecha);
    // The customer key of the invoice's rows (the greatest as text); 0 when none is a number.
    qint32 TerceroFacturaFecha(qint32 idfactura, const QString &fecha);
    // The change handed back on the invoice's cash payment.
    double EfectivoCambioFactura(qint32 idfactura, const QString &mesa, const QString &fecha);
    // The amount to pay written at settlement on the invoice's payment rows.
    double PagoEfectivoFactura(qint32 idfactura, const QString &mesa, const QString &fecha);
    // The whole account of a closed invoice, as the open day's account of the orders data. An
    // empty mesa comes back holding the account found.
    CuentaFactura CargarFacturaHistorico(qint32 idfactura, QString &mesa, const QString &fecha);
    QVariant setHistoricos();
    // One supplier invoice from the history: its lines, its payment kinds (one entry each, in
    // the kinds' order) and its taxes.
    DocumentoCompra ConsultarCompraHistorico(const QString &idfactura, qint32 tercero);
    // Sets the customer of an invoice's rows of one date, each row queued for the central server
    // as it then stands, in one transaction; the rows changed, or -1 after the connection's
    // message (then nothing is kept).
    qint32 setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &Fecha);
    // Service times per product: 'TIEMPO MAXIMO', 'TIEMPO MINIMO', PROMEDIO, DATOS.
    Recordset getTiemposServicioRs(QString &fechaInicial, QString &fechaFinal);
    // The purchases of one supply per supplier: DETALLE, Precio and UNITARIO (numbers shown as
    // currency, no unit price for a quantity of 0), idFactura, Fecha. No rows when the query
    // failed.
    ListadoReporte getInsumoProveedorRs(const QString &Codigo, QString &fInicial, QString &fFinal);
    // The purchases and expenses of one supplier: NOMBREPRODUCTO, Precio, UNITARIO, idFactura,
    // Fecha, as the purchases of a supply.
    ListadoReporte getProveedorInsumoRs(qint32 idTercero, QString &fInicial, QString &fFinal);
    // The tips of a range shared among the waiters of each invoice (by date and invoice) in
    // proportion to their sales, per area: MESERO, "TOTAL PROPINA", one column per area
    // ("OTROS" for lines without one), amounts as currency.
    Recordset PropinasPorMesero(const QString &fechaInicial, const QString &fechaFinal);
    // Money received on one date per payment line and cashier, one column per means.
    Recordset getVentaCajeroRs(const QString &Fecha);
    // Money received on one date at the tables of the map, per zone, payment line and means:
    // Nombre, NombreProducto, Detalle, Valor (currency).
    Recordset getVentaAreaRs(const QString &Fecha);
    // Sale lines of a range for the sales export, with their means, customer and seller.
    Recordset getVentasParaExportacionRs(const QString &fInicial, const QString &fFinal);
    // Money received per payment line ("ventas", "propinas", "domicilio") and means, from index 0.
    QList<LineaComanda> EgresosCajaPorConcepto(const QString &fechaInicial,
                                               const QString &fechaFinal);
    // The cash-count totals of a range by kind of payment; a failing statement is shown.
    TotalesEspecie DescuentosPorEspecieRango(const QString &fechaInicial,
                                             const QString &fechaFinal);
    TotalesEspecie ComprasGastosPorEspecieRango(const QString &fechaInicial,
                                                const QString &fechaFinal);
    // Only the payments written after Hora on the business-day clock when it is given.
    TotalesEspecie PagosProveedoresPorEspecieRango(const QString &fechaInicial,
                                                   const QString &fechaFinal, const QString &Hora);
    // The outflows of the closed days of one month (every row but sales and payments), in the
    // order they were copied: CANTIDAD, NOMBREPRODUCTO, VALOR, FECHA, DETALLE, ESPECIE,
    // IDCOMANDA, MESERO, CONCEPTO. An impossible month gives a recordset whose ok() is false.
    Recordset getEgresosMesRs(qint16 Mes, qint16 ano);
    // Whether that supplier's invoice number is already in the history.
    bool existeFacturaCompra(const QString &idfactura, qint32 idTercero);
};
