#pragma once

#include "LineaCompraGasto.h"
#include "TotalesEspecie.h"

#include "domain/RegistroComanCyG.h"

#include <QList>
#include <QString>

#include <memory>

class DAO_CxPg;
class Recordset;
struct FichaTercero;

// The outflows journal COMANCYG of the open period: purchase lines, expenses and their
// withholdings, cash transfers, payments from the till and sales discounts, the twin of the day
// journal for the money that leaves or moves outside a sale. Its totals, its queries, and every
// write to it: each row written or deleted one by one is announced in the outbox (table code 9,
// for the central server) in the same transaction as the change itself, carrying that very row.
// The daily close copies the journal into the history and empties it (InicializarTabla).
//
// Time filters ("hora") follow FiltroHoraJornada: rows written after that time of the working
// day; empty for every row.
class DAO_ComanCyG {
public:
    DAO_ComanCyG();
    ~DAO_ComanCyG();
    DAO_ComanCyG(const DAO_ComanCyG &) = delete;
    DAO_ComanCyG &operator=(const DAO_ComanCyG &) = delete;

    // ---- Totals (a failure or an unreadable time is shown and answers 0) ----
    // Purchases and expenses, withholdings counted as positive amounts.
    double totalCyG(const QString &hora);
    // Cash received minus cash handed over, summed exactly to ten-thousandths.
    double totalTraslados(const QString &hora);
    // Purchases and expenses paid in cash, withholdings subtracted.
    double totalEfectivo(const QString &hora);
    // Purchases and expenses paid by card, withholdings counted as positive amounts.
    double totalTarjeta(const QString &hora);
    // The quantity bought of one name, whatever the row kind.
    double cantidadCompra(const QString &nombre);

    // Purchase and expense lines for the printed partial close, from index 1 by name descending
    // (NombreProducto, Cantidad as an absolute value, Valor, CodigoAB); with none, the single
    // element 0 with CodigoAB "0".
    QList<LineaCompraGasto> ListaComprasGastosRs(const QString &hora);
    // The discount of one sales invoice as a positive amount; 0 when it has none.
    double getDescuentoFactura(qint32 idfactura);
    // The withholding at source of one sales invoice as a positive amount; 0 when none.
    double getRteFteFactura(qint32 idfactura);
    // The withholding of ICA of one sales invoice as a positive amount; 0 when none.
    double getRteIcaFactura(qint32 idfactura);
    // The working date as eight digits yyyyMMdd.
    QString IdfacturaLocal();

    // ---- Writers and deleters ----
    // Where the cash of a transfer comes from or goes to: the owner (a contribution in, a
    // withdrawal out) or the business's bank account.
    enum class OrigenTraslado { Socio, Banco };
    // The account the transfer's row carries (CodigoC), as the close posts it.
    static QString cuentaTraslado(bool entrega, OrigenTraslado origen);
    // A cash hand-over ("ENTREGAR EFECTIVO", stored negative) or receipt (any other name, stored
    // positive), whatever the sign of Valor, to or from where origen says; the note is kept to
    // its first 50 characters. False when it could not be written (the operator has been told
    // why).
    bool RegistrarTraslado(const QString &NombreProducto, double Valor, const QString &Detalle,
                           OrigenTraslado origen = OrigenTraslado::Socio);
    // The cash a supplier returns for returned goods.
    bool RegistrarDevolucionMercancia(double Valor, const QString &Detalle,
                                      const QString &IdFactura);
    // Deletes the discount row of one sales invoice; false when it has none or the deletion
    // failed.
    bool EliminarDescuentoFactura(qint32 idfactura);
    // Deletes what the settlement of one sales invoice posted here, its discount row and its
    // withholding row, each announced; true also when it had none, false when a write failed.
    bool EliminarAsientosFactura(qint32 idfactura);

    // ---- Totals by kind of payment (a failing statement is shown and gives zeros) ----
    // Sales discounts of invoices: Efectivo and Tarjeta.
    TotalesEspecie DescuentosPorEspecie();
    // Payments from the till: Efectivo and Tarjeta.
    TotalesEspecie PagosProveedoresPorEspecie(const QString &hora);
    // Purchases and expenses, withholdings subtracted: all three kinds.
    TotalesEspecie ComprasGastosPorEspecie();

    // ---- One supplier invoice ----
    // Its item lines for the receipt and the invoice list (NOMBREPRODUCTO, MEDIDAREGISTRO,
    // CANTIDADREGISTRO, IMPX, NombreImpuesto, Base, Total, x, Costo, CODIGOAB, CodigoC, Especie,
    // idfactura), by tax name then item. Base, Total and Costo are numbers, positive, each
    // caller writing them as its document or grid does. With the supplier in the common regime a
    // line shows its tax rate (or, for a tax of fixed amount or one no longer configured, its tax
    // amount as currency text) under NombreImpuesto. Costo is the unit cost the books give the
    // line (CostoCompra, by the establishment's regime), whatever the supplier's.
    Recordset ConsultarFacturaRegistradaRs(const QString &idfactura, qint32 proveedor);
    // Its item lines from index 0 (one empty element when none), then its withholding at source
    // and its withholding of ICA when it has them, each known by the account it was stored on
    // and carrying its name, that account and the gross amount withheld.
    QList<LineaCompraGasto> ConsultarFacturaRegistrada(const QString &idfactura, qint32 tercero);
    // Deletes every line of that supplier's invoice; false when the deletion failed.
    bool EliminarFacturaProveedor(const QString &idfactura, qint32 tercero);

    // Deletes every row but the oldest. Nothing is announced.
    bool limpiarTabla();
    // Empties the journal but for its control row, inside the close's transaction. Nothing is
    // announced: the close sends the history instead.
    bool InicializarTabla();
    // The outflows of one date with a header row before each supplier invoice ("Factura N° " and
    // its number, OK 0; rows have OK 1): for the working date from the journal, for another date
    // from the history with the payables settled that day.
    Recordset getConsultaCCyGGRs(const QString &fecha);
    // Deletes one row, keeping an audit copy in CORRECCIONES; false when there is no such row or
    // the deletion failed. existia, when given, tells the two apart: false when the row was not
    // there (already deleted, perhaps by another station).
    bool EliminarConcepto(qint32 idcomanda, bool *existia = nullptr);
    // The purchase lines that a partial close of the working day moved to the history.
    QList<LineaCompraGasto> ComprasGastosHistoricoFecha();

    // Writes one purchase, expense or transfer line. 0 written; 1 nothing written, the quantity
    // is 0; 2 nothing written, a credit line of an invoice that this supplier already settled;
    // -1 the write failed (the operator has been told why).
    qint16 RegistrarCompraGasto(const FichaTercero &proveedor, const QString &CodigoAB,
                                const QString &NombreProducto, double SubTotal, double Total,
                                double Cantidad, const QString &Especie, const QString &Detalle,
                                const QString &IdFactura, const QString &ImpX,
                                const QString &Medida, const QString &CodigoC, const QString &ok);

    // ---- Lists for screens ----
    // Payments from the till of registered parties: Tercero, Valor, "Medio de Pago".
    Recordset getPagosRs();
    // Expenses: id, Concepto, Valor, Detalle, Proveedor (empty for an unregistered party),
    // "Medio de Pago", Eliminar "(x)".
    Recordset getGastosRs();
    // Supplier invoices of stock: Proveedor, "Numero Factura", "Valor factura", Tercero.
    Recordset getListaFacturasRs();

    // ---- Stock purchases and expenses by means ----
    double getTotalComprasEfectivo();
    // Card and credit alike.
    double getTotalComprasTarjeta();
    double getTotalEgresosEfectivo();

    // Writes a row and announces it, in one transaction: the way every subsystem adds a row to
    // this journal (sales discounts and withholdings, payments from the till). Empty Fecha, Hora
    // and Mesero take the working date, the current time and the current user's name. The new
    // row's key, or -1 when it could not be written (the operator has been told why).
    qint32 registrar(const RegistroComanCyG &fila);

private:
    DAO_CxPg &cxpg();

    std::unique_ptr<DAO_CxPg> m_cxpg;
};
