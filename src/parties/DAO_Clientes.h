#pragma once

#include "ClienteDomicilio.h"

#include <QString>

class Recordset;

// What a delivery customer usually buys, for the delivery dialog of the order screen: the
// products that a phone and a name bought on the open day and on the closed days, from the
// view preferenciasClientes. The customers themselves are counterparties (DAO_Terceros). It
// keeps no state.
//
// It also keeps the older register of delivery customers (table Clientes, each tied to a person
// of PW), which no screen uses any longer. Every value is bound; a customer's name and document
// are those of its person in PW, its address and phone those of its Clientes row.
class DAO_Clientes {
public:
    // One row per product bought by exactly that phone and name (compared as the database
    // compares texts, letter case aside): CANT the sum of the absolute quantities, Producto, VAL
    // the sum of the values, by product name. An empty recordset when nothing matches; a failed
    // reading is shown to the operator ("Error CLientes Lista Telefonos") and gives an empty,
    // failed recordset.
    Recordset getPreferenciasClienteRs(const QString &telefono, const QString &nombre);

    // Every registered customer: idtercero, telefono, nombre, direccion. A failure is shown as
    // the preferences' is.
    Recordset ListaTelefonoNombre();
    // The customers of that phone: nombre, id. A failure is shown as the preferences' is.
    Recordset ConsultarClientes(const QString &telefono);
    // The first five registered customers whose name followed by their document holds the text
    // (letter case aside): IDTERCERO, nombre, documento, idtercero and ACCION "CLIENTE"; when no
    // customer matches, the first five persons of PW that do, with ACCION "OTROS".
    Recordset ConsultarClientesNombreDocumento(const QString &texto);
    // Registers the customer and gives its idTercero (0 when nothing could be stored). A record
    // without idTercero first gets its person: a counterparty and a PW row of profile and
    // labour "CLIENTE" that has no employee code and no password, so that nobody can log in as
    // it. A person that already has a filled customer row keeps it; otherwise a Clientes row is
    // added (comments after a blank, the address cut to 100 characters). All in one transaction.
    qint32 registrarCliente(ClienteDomicilio &cliente);
    // The customer of cliente.idTercero (name, address, phone, document "0" when it has none,
    // key and picture). With conPersona and no customer row, the person alone (name, document,
    // picture, empty address and phone); otherwise the empty record.
    ClienteDomicilio getCliente(const ClienteDomicilio &cliente, bool conPersona);
    // The customer of that document (name, address, phone, document), the empty record when none;
    // a failure is shown titled "Error CLientes Lista nombre documento".
    ClienteDomicilio getClientePorDocumento(const QString &documento);
    // The customer whose person has exactly that name (key, name, address, phone, document).
    ClienteDomicilio getClientePorNombre(const QString &nombre);
};
