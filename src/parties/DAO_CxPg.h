#pragma once

#include "FichaCxPg.h"

#include "data/Recordset.h"

#include <QString>

// The ledger of payables and receivables, table CXPG: one row per movement of a counterparty's
// debt, "Pendiente" until it is settled and "Cancelado" after. Every row it writes or deletes is
// announced in the outbox (table code 11) in the same transaction.
class DAO_CxPg {
public:
    // The party's balance: the sum of its pending rows (payables negative, receivables
    // positive), 0 when it has none.
    double getSaldoTercero(qint32 idTercero);
    // True when that supplier already holds a settled purchase payable ("Compras y Gastos",
    // "Cancelado") under that invoice number: the invoice was paid and must not be charged to
    // its account again. The same number of another supplier is another invoice.
    bool ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero);
    // The due date ("yyyy-MM-dd") of the credit charge of a sales invoice of that date
    // ("Consumo Factura N°..."); empty when the invoice was not sold on credit or has no due date.
    QString getFechaLimitePago(qint32 idfactura, const QString &Fecha);
    // Settles one movement of the ledger (by its IdComanda) paid by that means: "Cancelado", the
    // means, the current user as supervisor and the working date as payment date, and the money
    // through the till as a "Pago Proveedores" row of the outflows journal with the movement's
    // value and sign; both rows queued for the central server. One transaction (the caller's,
    // when there is one); false when there is no such movement or a write failed.
    bool setCerrarRegistro(qint32 id, const QString &especie);
    // Settles the deposit of a reservation used to pay a bill: every deposit row of it still
    // pending, as "Tarjeta", each as setCerrarRegistro does, so that the till rows add up to the
    // whole deposit the bill took. True when nothing was pending; false when a write failed.
    bool cerrarAbonoReserva(qint32 codReserva);
    // Removes the credit-sale charge ("Consumo Factura N° " and the number) of one sales invoice
    // to that party, each row queued as a deletion for the central server, in one transaction
    // (the caller's, when there is one). False when a write failed.
    bool EliminarVenta(qint32 idfactura, qint32 IdEmpleado);

    // Records a payable to the party: a pending "Cuenta Por Pagar" row whose value is minus the
    // absolute amount, under the concept and document given ("0" for an empty document), with
    // the means fixed at registration in idproducto ("ND" for a credit purchase) and the due date
    // only when one is given and "Fecha Pago Credito Ventas" is on. When the means is exactly
    // "Efectivo" or "Tarjeta" the money went through the till: a settled "Pago Proveedores" row
    // of the outflows journal carries the amount. Rows and notices are one transaction (the
    // caller's, when there is one); false when a write failed.
    bool RegistrarCredito(qint32 idTercero, const QString &Supervisor, double valor,
                          const QString &Concepto, const QString &especie, const QString &idfactura,
                          double Codigo, const QString &fechaPago);
    // Records a receivable of the party: a pending "Cuenta Por Cobrar" row of the absolute
    // amount, written as RegistrarCredito does but signed by the given supervisor; money through
    // the till ("Efectivo" or "Tarjeta" exactly) is a negative "Pago Proveedores" row. One
    // transaction (the caller's, when there is one); false when a write failed.
    bool RegistrarDebito(qint32 IdEmpleado, const QString &Supervisor, double valor,
                         const QString &Concepto, const QString &especie, const QString &idfactura,
                         double Codigo, const QString &fechaPago);
    // The movements of one prepaid account (bracelet "01" or loyalty card "02" and its number,
    // the number exactly as typed), of any party and state, in the order registered: VAL
    // (minus the stored value, so a deposit shows positive), DETALLE ("CONSUMO FACTURA N° " and
    // the invoice for a charge registered "ND", else "ABONO " and the means) and FECHA.
    Recordset getCuentaPrePago(const QString &tipo, const QString &id);
    // Removes the purchase payables ("Compras y Gastos", pending or settled) of one supplier
    // invoice of that supplier, each announced as a deletion, before an edited purchase is saved
    // again; its partial payments stay. One transaction (the caller's, when there is one); false
    // when a write failed.
    bool EliminarCompra(const QString &idfactura, qint32 idProveedor);
    // The party's pending rows (idcomanda, idempleado, fecha, concepto, valor, Supervisor, Hora):
    // with a date (ISO or regional text), those dated on or before it, by date and row; without
    // one, all of them by date and row. A failed query is shown to the operator, titled "Error
    // CxPg Cuenta tercero", and comes back failed (ok() false).
    Recordset CuentaTercero(qint32 idTercero, const QString &fecha);
    // The document of the first row (by registration) whose ok is 0, as a whole number ("0"
    // before it, so an empty one is 0). No such row, a document that is no number or one beyond
    // 16 bits is told in a box titled "Error consecutivo" and gives 0. No road of the program
    // calls it.
    qint16 consecutivo();

    // The settled purchase payable ("Compras y Gastos", "Cancelado") of that supplier invoice,
    // its first row by registration: IdEmpleado, Nombre, Valor, Fecha, Especie, FechaPago and
    // Tercero. The empty record (Valor 0) when there is none or the query failed.
    FichaCxPg getPagoFacturaProveedor(qint32 IdEmpleado, const QString &idfactura);
    // The same for the settled credit charge of a sales invoice (a concept beginning "Consumo
    // Factura N°" or "Cortesia Factura N°").
    FichaCxPg getPagoFacturaCredito(qint32 idfactura);

private:
    // The one writer of a new movement: a payable (porPagar) or a receivable, its till row when
    // the means moves money through the till, and their notices, in one transaction.
    bool registrarMovimiento(bool porPagar, qint32 idTercero, const QString &supervisor,
                             double valor, const QString &Concepto, const QString &especie,
                             const QString &idfactura, double Codigo, const QString &fechaPago);
};
