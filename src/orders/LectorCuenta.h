#pragma once

#include "FilasCuenta.h"

#include "domain/CuentaFactura.h"
#include "domain/FichaTercero.h"
#include "data/Recordset.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Reads an account from the day journal into the account record: the pending lines of an open
// account or the rows of an invoice, with its taxes, payments, waiter, persons, stay, customer,
// suggested tip and withholding; the small account queries that screens call directly; and the
// mark of a pre-bill print. It holds no state: every reading goes to the journal anew. "The
// first" and "the last" row of anything are the first and last written (by IdComanda).
class LectorCuenta {
public:
    // The account of an invoice (idFactura not 0) or the open account mesa. An empty mesa is
    // taken from the invoice; with "Numeracion Cuentas Abiertas" an open account that already
    // holds an invoice number is read as that invoice (both arguments may change). descuento,
    // when not 0, stands for the account's discount. An empty account with invoice 0 answers an
    // empty record.
    CuentaFactura getCuenta(qint32 &idFactura, QString &mesa, double descuento);
    // The same with the lines one per stored row (agrupar false) or grouped, whatever "Agrupar
    // Productos Cuenta" says.
    CuentaFactura getCuenta(qint32 &idFactura, QString &mesa, double descuento, bool agrupar);
    // The open account whose rows the caller has just read (FilasCuenta::leerAbierta, inside
    // its transaction), as getCuenta reads it, without reading the rows again.
    CuentaFactura cuentaAbierta(const FilasCuenta &abierta, qint32 &idFactura, QString &mesa,
                                double descuento);
    // The invoice a settlement has just written, as getCuenta reads it; inside the settlement's
    // transaction its reads go with the statements that wait in the queue, in one round trip.
    // cliente: the account's customer as read before, read again only when the invoice's rows
    // name another. escritas: the invoice's journal rows built from what the settlement's
    // statements handed back (FilasCuenta::facturaLiquidada), called once what the rows point
    // to outside the journal has been asked for; the rows are read from the journal when it is
    // not given or gives none.
    CuentaFactura cuentaLiquidada(qint32 idFactura, const QString &mesa,
                                  const FichaTercero &cliente,
                                  const std::function<std::optional<FilasCuenta>()> &escritas = {});
    // Counts a pre-bill print on the account's pending lines, leaves an "Impresion Cuenta" row
    // and an audit row, all in one transaction; with "Numeracion Cuentas Abiertas" the account
    // takes (or keeps) its invoice number at the same time. The number given, else 0 (also when
    // it failed: the operator has been told).
    qint32 MarcarImpresion(const QString &Mesa);
    // The waiter of the account's first pending row; "NN" when none.
    QString Mesero(const QString &mesa);
    // The waiter credited with the open account (the largest total); "NN" when none.
    QString getMeseroMesaPendiente(const QString &mesa);
    // Whether the open account's pre-bill has been printed.
    bool estaImpresa(const QString &mesa);
    // IMPUESTO, BASE, IVA per tax name of the open account's lines.
    Recordset ImpuestosPreFactura(const QString &mesa);
    // The persons written on the invoice's first row; 0 when none.
    qint32 NumeroPersonasFacturas(qint32 idfactura);

    // ---- The queries an account is read from (an empty mesa does not narrow them) ----
    // Lines (none when there is none): the open account's pending rows of value other than 0, or
    // the invoice's "Ventas" rows; one per product, tax and category with "Agrupar Productos
    // Cuenta". Lines whose product left the catalogue drop out.
    QList<LineaComanda> getDetalleCuenta(const QString &mesa, qint32 idFactura);
    // One entry per tax name of the lines with that invoice number (lines without a tax, named
    // "", " " or "0", have none), base and tax scaled by factor when it is above 0; empty when
    // none.
    QList<ImpuestoCuenta> getImpuestosFactura(qint32 idFactura, const QString &mesa, double factor);
    // The money received for the invoice, in entry order; empty when none.
    QList<PagoCuenta> getPagosFactura(qint32 idFactura, const QString &mesa);
    // Minutes from the first order to the last (the pending ones of an open account) or, for an
    // invoice, to its last payment (its last order while it has none), across midnight.
    qint16 getPermanenciaFactura(const QString &mesa, qint32 idFactura);
    // The time of the invoice's last row ("00:00:00" when none); the current time for 0.
    QString getHoraFactura(qint32 idFactura, const QString &mesa);
    // The total to pay written with the invoice's sale payments; 0 when none.
    double getPagoFactura(qint32 idFactura, const QString &mesa);
    // The date of the invoice's rows; the working date for 0 or when none.
    QString getFechaCuenta(qint32 idFactura, const QString &mesa);
    // The customer written on the invoice's rows (the open account's pending rows for 0).
    qint32 getTerceroFactura(qint32 idFactura, const QString &mesa);
    // The persons written on the sale lines of the invoice (the pending ones for 0 or less).
    qint16 getPersonasFactura(const QString &mesa, qint32 idFactura);
    // The account of the invoice's first sale or payment row; "" when none.
    QString getMesaFactura(qint32 idFactura);
    // The invoice number the open account's first pending sale line carries; 0 when none.
    qint32 getFacturaMesa(const QString &mesa);
    // The waiter credited with the invoice (the largest total); "NN" when none.
    QString MeseroFactura(qint32 idFactura);
    // The change given in cash on the invoice; 0 when none.
    double getCambioFactura(qint32 idFactura);
};
