#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The stock purchases of the open working day as the purchases screen shows them: the supplier
// invoices with their values and total, and the lines of one invoice. Expenses and other
// outflows are not purchases of stock and are not listed. It only reads.
class ComprasDelDia {
public:
    struct Lista {
        // Proveedor, "Numero Factura", "Valor factura" (money text), Tercero; one row per invoice
        // of each supplier, by supplier name.
        Recordset facturas;
        // The sum of the values as shown (rounded as the money format rounds them).
        double total = 0;
    };
    static Lista Facturas();

    struct Detalle {
        // "Nombre Producto", "Cantidad", "Medida", "Impuesto" (suppliers of the common regime
        // only), "Valor".
        QStringList columnas;
        QList<QStringList> filas;
        double total = 0; // the lines' totals with tax
    };
    // The lines of one invoice of one supplier, withholdings aside; a line without a unit reads
    // "Unidad".
    static Detalle DetalleFactura(const QString &idfactura, qint32 proveedor);
};
