#pragma once

// What the daily close needs of the open day besides its summary rows: the cash received, paid
// out and paid from the till (from the day journal and the outflows journal, which hold the open
// day only), and, at a final close with the inventory module, the stock movements of the day:
// the open production batches closed, and the products sold or given away with the supplies
// their recipes consumed and the day's purchases of stock. It keeps no state.
//
// The stock updates run inside the close's transaction: a movement the database refuses, a read
// that fails or a code that is no 32-bit whole number stops them with false (the operator has
// been told why) and dooms that transaction, so the close keeps nothing.
class Dao_Caja {
public:
    // Cash received: every cash payment row of the day journal and the cash outflow rows of
    // supplier payments and transfers that brought cash in, as positive amounts.
    double getIngresosEfectivo();
    // Cash paid out: cash purchases and expenses (sales discounts left out) and the cash supplier
    // payments and transfers that took cash out, as positive amounts.
    double getEgresosEfectivo();
    // The cash the till paid out to pay: purchases, expenses and parties paid through the
    // ledger, as a positive amount.
    double getPagos();

    // Closes every open production batch: what it produced ("Producido", and "Producido " for
    // the base item of a presentation) at the batch's unit cost, what its fixed recipe consumed
    // ("Preparado de produccion"), or a marker row 99999999 when it has no recipe; then marks
    // the history's rows "General" as "Cierre" and the batches "Cerrado".
    bool FinProduccion();
    // The products sold or given away on the working date ("Producto Vendido", or "Producto " and
    // the courtesy's kind), the supplies their recipes consumed (when the product is a finished
    // product or on no count list), and the day's purchases of stock items of 8-digit codes.
    bool Actuainventarios();
};
