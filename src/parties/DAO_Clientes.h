#pragma once

#include <QString>

class Recordset;

// What a delivery customer usually buys, for the delivery dialog of the order screen: the
// products that a phone and a name bought on the open day and on the closed days, from the
// view preferenciasClientes. The customers themselves are counterparties (DAO_Terceros). It
// keeps no state.
class DAO_Clientes {
public:
    // One row per product bought by exactly that phone and name (compared as the database
    // compares texts, letter case aside): CANT the sum of the absolute quantities, Producto, VAL
    // the sum of the values, by product name. An empty recordset when nothing matches; a failed
    // reading is shown to the operator ("Error CLientes Lista Telefonos") and gives an empty,
    // failed recordset.
    Recordset getPreferenciasClienteRs(const QString &telefono, const QString &nombre);
};
