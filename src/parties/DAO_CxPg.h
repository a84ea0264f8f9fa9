#pragma once

#include <QString>

// The ledger of payables and receivables, table CXPG: one row per movement of a counterparty's
// debt, "Pendiente" until it is settled and "Cancelado" after.
class DAO_CxPg {
public:
    // True when that supplier already holds a settled purchase payable ("Compras y Gastos",
    // "Cancelado") under that invoice number: the invoice was paid and must not be charged to
    // its account again. The same number of another supplier is another invoice.
    bool ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero);
    // The due date ("yyyy-MM-dd") of the credit charge of a sales invoice of that date
    // ("Consumo Factura N°..."); empty when the invoice was not sold on credit or has no due date.
    QString getFechaLimitePago(qint32 idfactura, const QString &Fecha);
};
