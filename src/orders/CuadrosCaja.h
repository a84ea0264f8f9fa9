#pragma once

class Recordset;

// The tables of money received that the waiter performance dialog shows, built alike for the
// open day (from the day journal) and for a past date (from the history). It holds no state.
class CuadrosCaja {
public:
    // From the grouped rows (NombreProducto, Mesero, Detalle, Valor) of money received: one row
    // per line of payment and cashier (nombreProducto, mesero), one column per means (Detalle)
    // holding the sum of Valor.
    static Recordset porCajero(Recordset filas);
    // From the grouped rows (idmesa, NombreProducto, Detalle, Valor) of money received: per zone
    // of the table map, line of payment and means, the absolute sum as a number (Nombre,
    // NombreProducto, Detalle, Valor), ordered by them. A table's zone is the zone at the
    // position its MESAS row gives, in the order the zones were laid out (a name used by two
    // tables is one account, of the first of them); accounts not on the map drop out.
    static Recordset porZona(Recordset filas);
};
