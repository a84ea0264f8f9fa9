#pragma once

#include "DocumentosCuenta.h"
#include "DocumentosInventario.h"
#include "RolloImpresion.h"

#include "orders/PapelComandas.h"

#include "domain/CuentaFactura.h"
#include "domain/LineaComanda.h"

#include <QList>
#include <QString>

#include <memory>

// The documents printed on the roll, over the roll engine (RolloImpresion) they lay themselves out
// through: the account documents, the tickets of the preparation areas, the sales, third-party
// and stock slips. Each one is written in its own file (DocumentosCuenta, TiquetesArea,
// DocumentosVenta, DocumentosTerceros, DocumentosInventario, FacturaExcel); this class is the one
// door the rest of the program prints them through, and the only file of printing that includes
// them all. None of them includes this one.
class imprimir : public RolloImpresion {
public:
    // ---- Account blocks ----
    // The item table of an account's lines (from element 1), in the layout "Compuesto" when the
    // setting "Presentacion Productos Cuenta" is exactly that, else "Simple". soloCantidades is
    // passed False by every document.
    void DetalleProductos(const QList<LineaComanda> &lineas, bool soloCantidades);
    // The totals block: subtotal, tip or delivery charge (or the tip approval lines of an open
    // account), the total and, for the regime "Comun", the taxes. An open delivery account gets
    // the delivery charge of the account rules as its suggested tip, and asks for it whether or
    // not tips are handled; a settled invoice shows its tip once its payments exceed what was
    // to pay.
    void TotalesCuenta(CuentaFactura &cuenta);

    // ---- Account documents ----
    // The pre-bill of an open account already read, laid out and sent to the invoice printer
    // already prepared (PrepararImpresoraFactura). numeroCuenta is the number the account holds
    // (0 for none): with "Numeracion Cuentas Abiertas" it is the pre-bill's; else the pre-bill
    // announces the number its settlement will take. It writes nothing: recording on the account
    // that its pre-bill was printed belongs to whoever prints it (RegistroPreCuenta, in order
    // taking), around this print.
    EstadoDocumento PreFactura(const CuentaFactura &cuenta,
                               const DocumentosCuenta::PreFactura &datos, qint32 numeroCuenta);
    // The invoice of a settled account: of the open day, or of the history when fecha is given.
    // A reversed invoice of the open day (one with "Factura Reversada" audit rows) prints its
    // reversed lines under that title. With the paper size exactly "carta" or "media carta" the
    // invoice is a workbook printed on the page printer instead of the roll.
    EstadoDocumento Factura(qint32 idfactura, const QString &mesa, const QString &fecha,
                            const QString &titulo, const QString &observaciones,
                            const QString &fechaPago);
    // The invoice of an account of the open day already read, as the settlement that just stored
    // it holds it: printed as the invoice of its number would print (the same document, byte for
    // byte), without reading it again.
    EstadoDocumento Factura(const CuentaFactura &cuenta, const QString &titulo,
                            const QString &observaciones, const QString &fechaPago);

    // ---- Tickets of the preparation areas ----
    // The paper of the area tickets on this engine (TiquetesArea): it lays out and sends the
    // order, side-dish and cancellation tickets that a round of the journal (RondaComandas, in
    // orders) hands it, with the numbers that round took, and writes nothing. It is used while
    // this engine lives.
    [[nodiscard]] std::unique_ptr<PapelComandas> papelComandas();

    // ---- Sales documents on the invoice printer (DocumentosVenta) ----
    // The courtesy voucher of an account given away, as read before it became courtesy rows,
    // with the courtesy's name and number.
    EstadoDocumento ValeCortesia(const CuentaFactura &cuenta, const QString &titulo, qint32 numero);
    // The courtesy voucher of the pending lines of an open account.
    EstadoDocumento ValeCortesia(const QString &idmesa, const QString &titulo, qint32 numero = 0);
    // The copy of a recorded courtesy, from the courtesy report.
    EstadoDocumento CuentaCortesia(qint32 id, const QString &fecha, const QString &d3tall3,
                                   const QString &hora);
    // The voucher of a promotion drawn at a settlement.
    EstadoDocumento ValePromocion(qint32 idPromocion);
    // The payment receipt of an invoice of the open day (fecha empty) or of the history.
    EstadoDocumento Recibo(qint32 idfactura, const QString &mesa, const QString &fecha,
                           const QString &titulo);
    // The void list of the daily close.
    EstadoDocumento Anulaciones(const QString &fecha);

    // ---- Slips of suppliers, payables and credit customers (DocumentosTerceros) ----
    // The purchase receipt of a supplier invoice of the open day.
    EstadoDocumento ReciboCompra(const QString &idfactura, qint32 idTercero, bool historica);
    // The slip of a purchases-and-expenses row; an empty title takes the row's name.
    EstadoDocumento RegistroCompra(qint32 idRegistro, const QString &titulo);
    // The slip of a payables or receivables row; an empty title takes the row's kind.
    EstadoDocumento ReciboCxPg(qint32 idRegistro, const QString &titulo);
    // The slip of a payment to a supplier, printed once the payment is committed.
    EstadoDocumento ReciboCxPgDetalles(const QString &nombre, double valor, const QString &concepto,
                                       const QString &especie, const QString &titulo);
    // The statement of a party's pending rows up to a date.
    EstadoDocumento CuentaTercero(qint32 idTercero, const QString &nombre, const QString &fecha);
    // The settlement slip of a credit invoice.
    EstadoDocumento ReciboVentaCredito(const QString &idfactura, const QString &fecha,
                                       const QString &nombre);

    // ---- Slips of cash and stock (DocumentosInventario) ----
    // One supply of the stock list: its name and its balance.
    using SaldoInsumo = DocumentosInventario::Saldo;
    // The receipt of a cash transfer.
    EstadoDocumento traslados(const QString &concepto, const QString &detalle, double valor);
    // The list of stock balances under a title.
    EstadoDocumento SaldoInventario(const QList<SaldoInsumo> &listaSaldos, const QString &titulo);
    // The count sheet of the latest count of an inventory list (0 or less: every list).
    EstadoDocumento RegistroInventario(qint16 Filtro, const QString &tipoInventario);
    // The shortages and surpluses of the latest count of an inventory list.
    EstadoDocumento InconsistenciasInventario(qint16 filtro, const QString &tipoInventario);
    // The remission or reception document of a counterparty (and its chosen branch).
    EstadoDocumento Remision(qint32 numero, const FichaTercero &tercero, bool recepcion, bool hoy);

private:
    // The invoice of an account read, on the invoice printer already prepared: fecha is the date
    // of the history it was read from, empty for the open day.
    EstadoDocumento imprimirFactura(CuentaFactura cuenta, qint32 idfactura, const QString &fecha,
                                    QString titulo, const QString &observaciones,
                                    const QString &fechaPago, double numero);
};
