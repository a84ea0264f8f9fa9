#pragma once

#include <QString>

// The till figures of the open period that the cash summary shows, computed from the day
// journal and the outflows journal, with the check that the sales, their discounts, what is
// still to invoice and the money received square. Money received is stored negative, so the
// figures of money are given as the screen shows them (positive). Nothing is written but the
// audit row of a balance that does not square. It holds no state.
//
// The user "CAJERO AUX" sees a restricted till: only the rows he wrote (and the control row), his
// cash discounts alone, and the opening cash of the period.
class MovimientoCaja {
public:
    struct Cifras {
        bool restringido = false;
        // Sales discounts of the outflows journal, by means; hayDescuentos when they are shown.
        double descuentosEfectivo = 0;
        double descuentosOtros = 0;
        bool hayDescuentos = false;
        // Sales: the total (open lines less their line discount), what is still to invoice, the
        // money received for sales in cash, by card and in all, and the guests.
        double ventasTotal = 0;
        double porFacturar = 0;
        // Some open line has an amount still to invoice: the day cannot be closed.
        bool hayPorFacturar = false;
        double recibidoEfectivo = 0;
        double recibidoTarjeta = 0;
        double recibidoVentas = 0;
        int personas = 0;
        double propinasEfectivo = 0;
        double propinasTarjeta = 0;
        double domiciliosEfectivo = 0;
        double domiciliosTarjeta = 0;
        // The control row: the opening cash and the last invoice issued (next minus 1).
        double saldoInicial = 0;
        double ultimaFactura = 0;
        // Outflows: purchases of stock and expenses, by means; transfers with the supplier
        // payments not paid by card.
        double comprasEfectivo = 0;
        double comprasOtros = 0;
        double gastosEfectivo = 0;
        double gastosOtros = 0;
        double traslados = 0;
        double saldoActual = 0;
        // The check: what is open plus the money received for sales (a) against the sales less
        // the discounts (b), compared at the currency unit.
        double a = 0;
        double b = 0;
        bool cuadra = true;
    };

    // Reads the figures of the open period for the logged-in user.
    Cifras CargarMovimientoCaja();
    // The audit row of a balance that does not square ("Balance Inconsistente" at the current
    // time). False when it could not be written.
    bool registrarDescuadre();
};
