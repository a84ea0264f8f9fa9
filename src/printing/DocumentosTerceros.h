#pragma once

#include "RolloImpresion.h"

#include <QString>

// The slips of money that goes to suppliers or comes in from credit customers, on the invoice
// printer in "Courier 14 CPI" at 10 points: the purchase receipt of a supplier invoice, the
// registration slip of a purchases-and-expenses row, the slip of a payables or receivables row,
// the receipt of a partial payment to a supplier, the statement of a party's pending rows and the
// settlement of a credit invoice. Each selects the invoice printer and tests that it answers
// before it lays anything out: a printer that does not answer gets nothing (NoImpreso, the reason
// in the engine's error()); a row, invoice or account that is not there prints nothing
// (SinContenido).
class DocumentosTerceros {
public:
    using Estado = RolloImpresion::EstadoDocumento;

    explicit DocumentosTerceros(RolloImpresion &imp);

    // "RECIBO DE COMPRA" of a supplier invoice of the open day: its lines (a name longer than 18
    // characters goes on a line of its own, the rest under it with quantity and amount), the
    // whole-number total, the invoice number and the supplier's name and document. historica is
    // kept for the callers: the lines are those of the purchases journal either way.
    Estado ReciboCompra(const QString &idfactura, qint32 idTercero, bool historica);
    // The slip of a purchases-and-expenses row by its IDCOMANDA: its amount without sign, the
    // operator who wrote it (the logged-in user when the row has none) as responsible.
    Estado RegistroCompra(qint32 idRegistro, const QString &titulo);
    // The slip of a payables or receivables row by its IDCOMANDA: its amount with its sign, the
    // means ("ND" and "NC" spelled out) and its supervisor as responsible.
    Estado ReciboCxPg(qint32 idRegistro, const QString &titulo);
    // The slip of a payment to a supplier, from the values of the payment; the logged-in user is
    // responsible. The payment calls it once it is committed: a slip that does not print never
    // undoes a payment.
    Estado ReciboCxPgDetalles(const QString &nombre, double valor, const QString &concepto,
                              const QString &especie, const QString &titulo);
    // " Recibo Cancelacion de Servicios": the party's pending rows up to that date (ISO or
    // regional text) in "Courier 17 CPI", each with its day and month, concept and value, and the
    // total with its sign inverted. A party without pending rows gets the heading lines only.
    Estado CuentaTercero(qint32 idTercero, const QString &nombre, const QString &fecha);
    // "CANCELACION DE CUENTA" of a credit invoice: of the open day when fecha is the working date,
    // else of the history of that date; its total as a whole number and its customer. nombre is
    // kept for the callers: the customer printed is the invoice's.
    Estado ReciboVentaCredito(const QString &idfactura, const QString &fecha,
                              const QString &nombre);

    // The values of the one slip layout of registrations, rows and payments.
    struct Comprobante {
        QString titulo;
        QString fechaRegistro; // the row's date; empty: no date line
        QString tercero;
        double valor = 0;
        QString concepto;
        QString especie;
        QString responsable;
    };

private:
    Estado comprobante(const Comprobante &c);
    // The signature, "RESPONSABLE:" with the name in capitals, the closing block; then the end
    // of the document.
    Estado cierreFirma(const QString &responsable);
    // A label and a text through the line printer, from the left margin in 40 columns.
    void lineaLarga(const QString &etiqueta, const QString &texto);

    RolloImpresion &m_imp;
};
