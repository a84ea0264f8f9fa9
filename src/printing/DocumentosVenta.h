#pragma once

#include "RolloImpresion.h"

#include "domain/CuentaFactura.h"

#include <QString>

// The documents of the day's sales on the invoice printer beyond the pre-bill and the invoice:
// the courtesy voucher and its copy, the promotion voucher, the payment receipt and the void list
// of the daily close. Each selects the invoice printer and its font ("Courier 14 CPI" at 10
// points) and tests that it answers before it lays anything out: a printer that does not answer
// gets nothing (NoImpreso, the reason in the engine's error()). A document without content
// prints nothing (SinContenido).
class DocumentosVenta {
public:
    using Estado = RolloImpresion::EstadoDocumento;

    explicit DocumentosVenta(RolloImpresion &imp);

    // The courtesy voucher of an account given away, read as it stood before it became courtesy
    // rows: the courtesy's name as title and its number after "Cortesia Especial No " (none
    // when 0). An account without item lines prints nothing.
    Estado ValeCortesia(const CuentaFactura &cuenta, const QString &titulo, qint32 numero);
    // The same for the pending lines of an open account.
    Estado ValeCortesia(const QString &idmesa, const QString &titulo, qint32 numero);
    // The copy of a recorded courtesy: its number, date (ISO or regional text), name and time of
    // record, as the courtesy report lists them.
    Estado CuentaCortesia(qint32 id, const QString &fecha, const QString &concepto,
                          const QString &hora);
    // The voucher of a promotion by its Id: its text and condition, with today's calendar date
    // and time. A promotion that no longer exists prints nothing.
    Estado ValePromocion(qint32 idPromocion);
    // "RECIBO DE PAGO" of an invoice: of the open day (fecha empty), or of the history of that
    // date. The account number may be empty: the invoice's account is found. Nothing with the
    // invoice size "carta" or "media carta", nor for an invoice without item lines.
    Estado Recibo(qint32 idfactura, const QString &mesa, const QString &fecha,
                  const QString &titulo);
    // "LISTA DE ANULACIONES": the order lines deleted on that date (ISO or regional text)
    // summed per product, with their total.
    Estado Anulaciones(const QString &fecha);

private:
    // The business header without its date line, the title and the invoice header text.
    void encabezadoCortesia(const QString &titulo);
    // The closing lines of both courtesy documents.
    void cierreCortesia();

    RolloImpresion &m_imp;
};
