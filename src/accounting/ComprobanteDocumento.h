#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FichaTercero;

// The accounting voucher one closed business document gives rise to: a sale invoice, a supplier
// invoice, the payment voucher of a supplier invoice or the cash receipt of a sale on credit. The
// lines are built in memory, with fixed accounts, from the history of closed days and the settled
// ledger; nothing is read from the chart and nothing is written. A document of the working day is
// found only once the daily close has moved it to the history. It holds no state.
class ComprobanteDocumento {
public:
    enum Tipo { FacturaVenta = 0, FacturaCompra = 1, ComprobanteEgreso = 2, ReciboCaja = 3 };

    // One line of the voucher: the nine-digit account, the detail, the debit and the credit as
    // whole numbers in the Colombian notation (the side that does not apply holds "0"), and the
    // source's date as the operator reads it ("dd/mm/yyyy").
    struct Linea {
        QString Codigo;
        QString Detalle;
        QString Debito;
        QString Credito;
        QString Fecha;
        // The five texts joined by TAB, as a report grid takes a row.
        [[nodiscard]] QString fila() const;
    };

    // What one search gives: the title of the grid's exports (empty: the grid keeps its own),
    // the message the operator must see (empty: none) and the lines, in order.
    struct Resultado {
        QString titulo;
        QString mensaje;
        QList<Linea> lineas;
    };

    // "Codigo", "Detalle", "Debito", "Credito", "Fecha".
    static const QStringList &Encabezados();
    // The voucher of the document of that kind with the number as typed; the supplier is the one
    // picked (idTercero 0: none), read by the two supplier kinds only.
    static Resultado Construir(int tipo, const QString &numero, const FichaTercero &proveedor);

    // The account of a purchase's payment by its stored kind of money (its Especie): the till
    // for cash, the suppliers for a purchase on credit, the bank for any other.
    static QString CuentaMedioCompra(const QString &especie);

private:
    static Resultado venta(const QString &numero);
    static Resultado compra(const QString &numero, const FichaTercero &proveedor);
    static Resultado egreso(const QString &numero, const FichaTercero &proveedor);
    static Resultado recibo(const QString &numero);
};
