#pragma once

#include "data/Recordset.h"

#include <QList>

// The invoices paid in one month, from the sales payment rows that the daily closes moved to the
// history (CONGEN): one row per payment row, so an invoice paid by card and in cash is listed
// twice, then the closing rows "Selección", "Tarjeta", "Efectivo" and "Total".
//
// Base and tax come from what the invoice recorded: the amount received is split in the
// proportion of the tax bases to the bases plus tax of the invoice's settled sale lines of that
// date (an invoice without any counts the whole amount as base). Only payment rows whose name
// begins exactly "Valor recibido ventas" are listed; a means "Tarjeta" (exact case) is a card
// row, any other a cash row, marked " ojo" when its detail begins "Impresa".
class RelacionFacturasMes {
public:
    struct Listado {
        // "Fecha", "Mesa", "Base", "Iva", "Total", "Especie", "No Factura": the listed rows
        // (amounts in the money notation), then the four closing rows (amounts "###,###,###").
        Recordset tabla;
        QList<int> filasTarjeta; // rows of the table (from 0) of card payments
        int filaSeleccion = -1;  // the row "Selección"
    };

    // A month (1 to 12) of a year; a failed read gives a table whose ok() is false.
    [[nodiscard]] static Listado Cargar(int mes, int ano);
};
