#pragma once

#include "domain/ListadoReporte.h"

#include <QString>

// The invoices paid in one month, from the sales payment rows that the daily closes moved to the
// history (CONGEN): one row per payment row, so an invoice paid by card and in cash is listed
// twice, then the closing rows "Selección", "Tarjeta", "Efectivo" and "Total".
//
// Base and tax come from what the invoice recorded: each amount received carries its share of
// the tax of the invoice's settled sale lines of that date, in proportion to what those lines
// charged (an invoice without any counts the whole amount as base), and the rows of one invoice
// show together the invoice's own tax, rounded once on it as it was issued; a reversed payment,
// its value 0, is a row of 0 under the invoice's number. Only payment rows whose name
// begins exactly "Valor recibido ventas" are listed; a means "Tarjeta" (exact case) is a card
// row, any other a cash row, marked " ojo" when its detail begins "Impresa".
class RelacionFacturasMes {
public:
    struct Listado {
        // "Fecha" (a date), "Mesa", "Base", "Iva", "Total" (money), "Especie", "No Factura": the
        // listed rows, card payments marked as such, then the four closing rows: "Selección"
        // (marked as the opening of the sums, no amounts), then the card, cash and overall sums,
        // each the exact sum of its rows, written in whole pesos ("###,###,###", 0 an empty
        // cell) whatever "Facturacion Decimales" says.
        ListadoReporte lista;
        bool ok = true;
        QString error; // why the month could not be read
    };

    // A month (1 to 12) of a year; a failed read gives no rows, ok false and the reason.
    [[nodiscard]] static Listado Cargar(int mes, int ano);
};
