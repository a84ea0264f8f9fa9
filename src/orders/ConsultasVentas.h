#pragma once

#include "domain/CuentaFactura.h"
#include "domain/FichaTercero.h"
#include "domain/ImpuestoCuenta.h"
#include "domain/LineaComanda.h"
#include "domain/RegistroResumen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Recordset;

// The sales queries of the working day's journal that the daily close, the printed reports, the
// sales dialog, the waiter performance dialog, the invoices screen and the service-time report
// read; the history of closed days answers their twins. Crosstabs are grouped queries pivoted in
// memory (one column per value); nothing writes to the database but the mark of a reprint. Lists
// from index 1 keep an empty element 0; lists from index 0 hold one empty element when empty.
// It holds no state.
class ConsultasVentas {
public:
    // One row per settled invoice, account and kind of payment: IDFACTURA, TOTAL, BASE and
    // IMPUESTO (only in the regime "Comun"), MESA ("Ventas A La Mesa" below account 1001 or for
    // a text account, "Ventas Mostrador" below 2001, else "Ventas Domicilios"), ESPECIE; by
    // invoice number, or by MESA first with agrupa.
    Recordset RelacionFaturas(bool agrupa);
    // IDFACTURA, DESCUENTO of the day's discount rows of invoices.
    Recordset RelacionFaturasDescuentos();
    // Quantities sold (negative) per product: NOMBREPRODUCTO, TOTAL and one column per waiter's
    // short name; with an area, only lines of that area.
    Recordset ProductosMeseros(const QString &negocio);
    // Money received per line of payment and cashier: nombreProducto, mesero, one column per
    // means.
    Recordset getVentaCajeroRs();
    // Money received at the tables of the map per zone, line of payment and means: Nombre,
    // NombreProducto, Detalle, Valor (currency).
    Recordset getVentaAreaRs();
    // Every payment row with the settings row of its means of payment, by means then invoice.
    Recordset getListaMediosPagoRs();
    // Per product the kitchen times: NOMBREPRODUCTO, 'TIEMPO MAXIMO', 'TIEMPO MINIMO' (those
    // names with their quotes), PROMEDIO, DATOS.
    Recordset getTiemposServicioRs();
    // The ledger rows of the working date that carry an invoice number: IDFACTURA, IDEMPLEADO,
    // NOMBRE (the party's), EMPLEADO.
    Recordset ListaFacturasCredito();
    // Lines sold per stylist in a date range (the history, and the open day when the range
    // touches it): IDCOMANDA, MESERO, NOMBREPRODUCTO, CNT, EFECTIVO, TARJETA, fecha, DESCUENTO
    // (the cost of the line's side dishes), by stylist. Both dates come back as "yyyy/mm/dd".
    Recordset getRendimientoEstilistaRs(QString &fInicial, QString &fFinal);

    // Sales per product (from index 1): code, name, quantity and value as positive sums,
    // category in Negocio; by category and name with "Agrupa Ventas Linea", else by name.
    QList<LineaComanda> getVentasProducto();
    // Money received per line of payment (ventas, propinas, domicilio in NombreProducto) and
    // means (detalle; the kind of payment for a row without a means), from index 0.
    QList<LineaComanda> getRecibidoPorMedio();
    // Taxes of the settled lines per tax name, from index 0: base, tax (iva), both (valor) and
    // the number of lines (cantidad).
    QList<ImpuestoCuenta> getImpuestosVentas();
    // The settled invoices per kind of sale for the close's summary, from index 0: count,
    // total, and the base in the regime "Comun" (else the total again).
    QList<RegistroResumen> getClasificacionVentas();
    // The settled invoices, from index 0: number, account, sales (subtotal), money received for
    // them (pagado) and their discount; a failure is shown and gives no element at all.
    QList<CuentaFactura> getListaFacturas();
    // Every row of the invoice in entry order, from index 1.
    QList<LineaComanda> getLineasFactura(qint32 idfactura);
    // The tips of the day shared among the waiters of each invoice in proportion to their sales
    // of each area: MESERO, "TOTAL PROPINA" and one column per area, as currency.
    Recordset getPropinasPorMesero();
    // The customer of a delivery invoice; an empty record when none.
    FichaTercero getClienteDomicilio(qint32 idfactura);
    // Records that the invoice was printed again (audit "Reimpresion Factura"); its lines keep
    // their notes and discounts.
    bool MarcarFactura(const QString &idfactura);
    // Never finished: shows the first element and answers nothing.
    QVariant getOpcionesComanda(const QStringList &opciones);
};
