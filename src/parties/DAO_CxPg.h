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
};
