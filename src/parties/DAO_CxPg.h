#pragma once

#include "FichaCxPg.h"

#include "domain/ListadoReporte.h"

#include "data/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

struct FichaTercero;

// The ledger of payables and receivables, table CXPG: one row per movement of a counterparty's
// debt, "Pendiente" until it is settled and "Cancelado" after. Payables are stored negative,
// receivables and payments positive; a party's balance is the sum of its pending rows. Every row
// it writes or deletes is announced in the outbox (table code 11) in the same transaction, and
// every till row it adds (table COMANCYG, "Pago Proveedores") with its own notice (code 9).
//
// Amounts the older lists show are money texts in the Colombian notation (FormatoReporte); where
// a screen decides something by an amount (the colour of a balance) the number travels beside
// it. The lists of supplier payables hand numbers and dates, each column under its own mask.
class DAO_CxPg {
public:
    // The concepts of the movements a sale charges to an account (followed by the invoice's
    // number): a sale on credit, a courtesy charged to its holder, the customer's credit line.
    static inline const QString kConsumoFactura = QStringLiteral("Consumo Factura N° ");
    static inline const QString kCortesiaFactura = QStringLiteral("Cortesia Factura N° ");
    static inline const QString kAbonoFactura = QStringLiteral("Pago por abono Factura ");
    // The concept of the payable of a supplier invoice bought on credit.
    static inline const QString kCompraCredito = QStringLiteral("Compras y Gastos");

    // The condition, over a ledger row (alias), that it is what a sale charged to an account:
    // the customers' receivables, whose other side is the sale's payment by that means.
    static QString esCargoDeVentaSql(const QString &alias);
    // The condition, over a ledger row (alias; the bare columns when empty), that it is a sale
    // charged to an account, on credit or as a courtesy: its concept begins "Consumo Factura" or
    // "Cortesia Factura". The lists of sales on credit read it.
    static QString esVentaACuentaSql(const QString &alias = QString());
    // The condition that it is the payable of a supplier invoice bought on credit, whose other
    // side is the purchase's payment on credit.
    static QString esCompraCreditoSql(const QString &alias);

    // The party's balance: the sum of its pending rows (payables negative, receivables
    // positive), 0 when it has none.
    double getSaldoTercero(qint32 idTercero);
    // The pending balance of every party that has pending rows, one row each by name: IDEMPLEADO,
    // NOMBRE, Documento, TOTAL (money text), "Fecha Pago" (the latest due date, ISO, empty when
    // none), i (0) and Saldo (the balance as a number); then, last, the row "TOTAL" (id 0,
    // Documento "0", the sum of them all, "Fecha Pago" one blank, i 1, empty TOTAL and Null Saldo
    // when nobody owes or is owed). The first flag that is true keeps only the parties of that
    // role (customer, supplier, employee, other); none true keeps every party.
    Recordset ListaDeudas(bool EsCliente, bool EsProveedor, bool EsEmpleado, bool EsOtro);
    // The document of the first row (by registration) whose ok is 0, as a whole number ("0"
    // before it, so an empty one is 0). No such row, a document that is no number or one beyond
    // 16 bits is told in a box titled "Error consecutivo" and gives 0. No road of the program
    // calls it.
    qint16 consecutivo();
    // The party's pending rows (idcomanda, idempleado, fecha, concepto, valor, Supervisor, Hora):
    // with a date (ISO or regional text), those dated on or before it, by date and row; without
    // one, all of them by date and row. A failed query is shown to the operator, titled "Error
    // CxPg Cuenta tercero", and comes back failed (ok() false).
    Recordset CuentaTercero(qint32 idTercero, const QString &fecha);
    // The pending totals (precio) per concept (concepto) of the party of that name, of the rows
    // dated on or before fechaU. A failure is shown titled "Error CxPg lista totales". No road of
    // the program calls it.
    Recordset listaTotales(const QString &Nombre, const QString &fechaU);
    // The pending rows (fecha, cantidad, concepto, valor, ok) of the party of that name dated on
    // or before fechaU whose concept contains the text (taken literally), by date. A failure is
    // shown titled "Error CxPg lista filtro". No road of the program calls it.
    Recordset listaFiltro(const QString &Nombre, const QString &fechaU, const QString &Concepto);

    // Records a payable to the party: a pending "Cuenta Por Pagar" row whose value is minus the
    // absolute amount, under the concept and document given ("0" for an empty document), with
    // the means fixed at registration in idproducto ("ND" for a credit purchase), signed by the
    // current user whoever the caller names, and the due date only when one is given and "Fecha
    // Pago Credito Ventas" is on. When the means is exactly "Efectivo" or "Tarjeta" the money went
    // through the till: a settled "Pago Proveedores" row of the outflows journal carries the
    // amount. Rows and notices are one transaction (the caller's, when there is one); false when
    // a write failed.
    bool RegistrarCredito(qint32 idTercero, const QString &Supervisor, double valor,
                          const QString &Concepto, const QString &especie, const QString &idfactura,
                          double Codigo, const QString &fechaPago);
    // The sum of the rows of that day registered with the means "Efectivo"; 0 when there is
    // none, a null value when the query failed (shown titled "Error pago proveedores en CxPg").
    // No road of the program calls it.
    QVariant totalCxPg(const QString &Fecha);
    // The pending supplier invoices' balance per supplier: IDTERCERO (kept out of sight), NOMBRE
    // and CUENTA (the sum, shown "$###,###,###"), of purchases and their partial payments that
    // carry an invoice number. No rows when the query failed.
    ListadoReporte CuentasProveedores();
    // One supplier's pending documents, oldest first: "NUMERO FACTURA", CUENTA (the sum, as money)
    // and "FECHA REGISTRO" (the first date), whatever their concept. No rows when the query
    // failed.
    ListadoReporte FacturasCuentasProveedores(qint32 idTercero);
    // True when that supplier already holds a settled purchase payable ("Compras y Gastos",
    // "Cancelado") under that invoice number: the invoice was paid and must not be charged to
    // its account again. The same number of another supplier is another invoice.
    bool ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero);
    // Records a receivable of the party: a pending "Cuenta Por Cobrar" row of the absolute
    // amount, written as RegistrarCredito does but signed by the given supervisor; money through
    // the till ("Efectivo" or "Tarjeta" exactly) is a negative "Pago Proveedores" row. One
    // transaction (the caller's, when there is one); false when a write failed.
    bool RegistrarDebito(qint32 IdEmpleado, const QString &Supervisor, double valor,
                         const QString &Concepto, const QString &especie, const QString &idfactura,
                         double Codigo, const QString &fechaPago);
    // The due date a row of the payables and receivables keeps for the date the cashier gave:
    // that date ("yyyy-MM-dd") with "Fecha Pago Credito Ventas" on, else none ("").
    static QString fechaVencimiento(const QString &fechaPago);
    // Removes the credit-sale charge ("Consumo Factura N° " and the number) of one sales invoice
    // to that party, and the charge against the party's own prepaid balance ("Pago por abono
    // Factura " and the number), each row queued as a deletion for the central server, in one
    // transaction (the caller's, when there is one). False when a write failed.
    bool EliminarVenta(qint32 idfactura, qint32 IdEmpleado);
    // The party the charge of a sales invoice (on credit, or against the party's own prepaid
    // balance) was made to: the means charges the customer named at the payment, who need not be
    // the account's customer. sinCargo when the invoice charged nobody.
    qint32 getTitularVenta(qint32 idfactura, qint32 sinCargo);
    // Removes the purchase payables ("Compras y Gastos", pending or settled) of one supplier
    // invoice of that supplier, each announced as a deletion, before an edited purchase is saved
    // again; its partial payments stay. One transaction (the caller's, when there is one); false
    // when a write failed.
    bool EliminarCompra(const QString &idfactura, qint32 idProveedor);
    // The sum of the movements of one prepaid account (kind "01" or "02" and its identifier):
    // deposits are negative, so the balance the customer holds is minus this; 0 when none.
    double getSaldoPrePago(const QString &TipoPrepago, const QString &enlace);
    // The party's settled rows (fecha, concepto, VALORES as money text, TIPO the means fixed at
    // registration, fechapago) by date: between the two dates (both included) when both are
    // given, else all of them. A failed query is shown titled "Error CxPg Cuenta tercero" and
    // comes back failed.
    Recordset getCuentaCerradaTerceroRs(qint32 idTercero, const QString &fechaI,
                                        const QString &fechaF);
    // The movements of one prepaid account (bracelet "01" or loyalty card "02" and its number,
    // the number exactly as typed), of any party and state, in the order registered: VAL
    // (minus the stored value, so a deposit shows positive; a number, which the screen sums and
    // formats), DETALLE ("CONSUMO FACTURA N° " and the invoice for a charge registered "ND", else
    // "ABONO " and the means) and FECHA.
    Recordset getCuentaPrePago(const QString &tipo, const QString &id);
    // The pending sales on credit and courtesies charged to an account dated between the two
    // days (both included), by registration: ID, NOMBRE, DEUDA (whole, grouped), "FACTURA N°"
    // (the concept from its 20th character), FECHA and CONCEPTO.
    Recordset getCreditos(const QString &fechaInicial, const QString &fechaFinal);
    // Settles every pending row of the party (only those dated on or before fecha, "yyyy/mm/dd"
    // or ISO, when given) as one payment: "Cancelado", the means, the current user, the working
    // date as payment date, and one till row with their net sum. One transaction (the caller's,
    // when there is one); the receipt of the till row is printed once it is committed. False
    // when the party had nothing to settle or a write failed.
    bool cerrarCuenta(qint32 idTercero, const QString &especie, const QString &fecha);
    // Settles one pending movement of the ledger (by its IdComanda) paid by that means:
    // "Cancelado", the means, the current user as supervisor and the working date as payment
    // date, and the money through the till as a "Pago Proveedores" row of the outflows journal
    // with the movement's value and sign; both rows queued for the central server. One
    // transaction (the caller's, when there is one); false, with nothing written, when there is
    // no such pending movement (one already settled is not paid twice) or a write failed.
    bool setCerrarRegistro(qint32 id, const QString &especie);
    // Settles the deposit of a reservation used to pay a bill: every deposit row of it still
    // pending, each paid by its own means, as setCerrarRegistro does, so that the till rows add
    // up to the whole deposit the bill took. True when nothing was pending; false when a write
    // failed.
    bool cerrarAbonoReserva(qint32 codReserva);
    // The due date ("yyyy-MM-dd") of the credit charge of a sales invoice of that date
    // ("Consumo Factura N°..."); empty when the invoice was not sold on credit or has no due date.
    QString getFechaLimitePago(qint32 idfactura, const QString &Fecha);
    // The pending balance of one invoice of that party (negative while the business owes on it),
    // 0 when nothing of it is pending.
    double getValorFactura(const QString &idfactura, qint32 idTercero);

    // Settles every pending movement of one supplier invoice at once, each with its own till row
    // (the movement's value and sign, the movement's party name), in one transaction; the payment
    // receipt of the absolute sum is printed after it when "Imprimir Notificaciones CxPg" is on.
    // No road of the program calls it. True also when nothing was pending; false, after a box
    // that names the error, when a write failed (nothing of it stays).
    bool cerrarCuentaProveedor(const QString &idfactura, const QString &especie,
                               const FichaTercero &tercero);
    // The settled purchase payable ("Compras y Gastos", "Cancelado") of that supplier invoice,
    // its first row by registration: IdEmpleado, Nombre, Valor, Fecha, Especie, FechaPago and
    // Tercero. The empty record (Valor 0) when there is none or the query failed.
    FichaCxPg getPagoFacturaProveedor(qint32 IdEmpleado, const QString &idfactura);
    // The same for the settled credit charge of a sales invoice (a concept beginning "Consumo
    // Factura N°" or "Cortesia Factura N°").
    FichaCxPg getPagoFacturaCredito(qint32 idfactura);
    // The parties that owe the business (a positive balance) and have a due date, in the order
    // of ListaDeudas: IdEmpleado, Nombre, Valor (the balance at the invoices' currency unit),
    // Tercero (the document) and FechaPago (the latest due date). One empty record (empty
    // Nombre) when nobody qualifies.
    QList<FichaCxPg> getDeudasConFechaPago();
    // A partial payment of a supplier invoice: a pending "Abono compra " row of the amount, its
    // till row (out of the till, signed by the current user) and, when the invoice's balance comes
    // to exactly 0, every pending movement of it settled; one transaction with its notices. The
    // receipt is printed after the commit when "Imprimir Notificaciones CxPg" is on: a printer
    // that fails never undoes the payment. An amount that is not above 0 ("Debe escribir un valor
    // valido") or above what is owed ("El valor ingresado supera el saldo de la factura") is
    // refused in an error box with nothing written; false then and when a write failed.
    bool abonarCuentaProveedor(const QString &idfactura, const QString &especie,
                               const FichaTercero &tercero, double valor);

private:
    // The one writer of a new movement: a payable (porPagar) or a receivable, its till row when
    // the means moves money through the till, and their notices, in one transaction.
    bool registrarMovimiento(bool porPagar, qint32 idTercero, const QString &supervisor,
                             double valor, const QString &Concepto, const QString &especie,
                             const QString &idfactura, double Codigo, const QString &fechaPago);
    // Settles the pending rows of these keys as paid by especie and queues their notices; the
    // keys of the rows that were still pending and the sum of their values come back. False when
    // a write failed.
    static bool saldarFilas(const QList<qint32> &claves, const QString &especie,
                            QList<qint32> *saldadas, double *suma);
};
