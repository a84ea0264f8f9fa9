#pragma once

#include "domain/FichaTercero.h"

class Recordset;

#include <QList>
#include <QString>

// The register of counterparties, table TERCEROS: customers, suppliers, employees, partners and
// others, with their branches (SUCYAGEN) and the municipalities (PSyAG) that number them. Every
// write is announced in the outbox inside the same transaction (counterparties under code 12,
// which also copies the notice to every sister branch; branches under 13). Runs on the shared
// connection, inside the caller's transaction when there is one. Every value is bound.
//
// It is the one writer of TERCEROS and of SUCYAGEN, and the one source of their outbox rows and
// requests: the central server keeps both tables, and a row written without its notice, or a
// notice whose row was rolled back, would leave its copy wrong for good.
//
// The search statements are handed to a search box, which binds the typed text as a LIKE pattern
// (its own "%" and "_" escaped) to their placeholder (@Item, or the bare @): every occurrence
// takes the same value. Their first column is always IDTERCERO.
class DAO_Terceros {
public:
    // ---- The register ---------------------------------------------------------------------

    // Inserts a counterparty (under ficha.idTercero when above 0) with the placeholder texts of
    // empty fields ("No Definido"; "No definido" for the person; "No Definifo" for the phones),
    // the name trimmed in capitals, the address in capitals followed by one blank and today as
    // its registration date. The key of the stored row, or -1 when it could not be written.
    int registrarTercero(const FichaTercero &ficha);
    // Updates the counterparty ficha.idTercero: a text only where the record's is not empty;
    // never the large-taxpayer and self-withholder flags nor the registration and leaving dates.
    // False when no row has the key or a write failed.
    bool actualizarTercero(const FichaTercero &ficha);
    // Deletes the counterparty of that key, announced first as a deletion ("E"). A counterparty
    // that ledger rows, a user, branches or journal lines refer to is kept and the operator is
    // told why. False when it was kept or the deletion failed.
    bool Eliminar(int idTercero);
    // The counterparty with that key and its branches (one empty element when it has none); the
    // empty record when there is none.
    FichaTercero getTercero(int idTercero);
    // The counterparty (lowest key) whose name, first phone or document equals the text, name
    // in any letter case, loaded whole; the empty record when there is none.
    FichaTercero getIdTerceroPorNombre(const QString &nombre);
    FichaTercero getIdTerceroPorTelefono(const QString &telefono);
    FichaTercero getIdTerceroPorDocumento(const QString &documento);
    // Every counterparty, employees and partners first ('INTERNO'), then suppliers ('EXTERNO'),
    // then the others ('CLIENTE'), each by name: IDTERCERO, IDDOCUMENTO, NOMBRE, TIPO.
    Recordset listaNombres();
    // Stores the record's five role flags (proveedor, cliente, empleado, SOCIO, OTRO) on its row
    // and announces the row. False when the write failed.
    bool setRolesTercero(const FichaTercero &ficha);

    // ---- Lists and search statements ------------------------------------------------------

    // The delivery dialog's boxes (placeholder the bare @): at most 5 counterparties whose name
    // (porNombre) or first phone is like the pattern, customers first, then by name; IDTERCERO,
    // NOMBRE in capitals, TELEFONO1, TIPO ("CLIENTE" or "TERCERO"), CL (1 customer, 2 other).
    QString ListaClienteTelefono(bool porNombre);
    // Every counterparty, customers first, then by name: IDTERCERO, IDDOCUMENTO, NOMBRE in
    // capitals and TIPO ("CLIENTE" or "TERCERO").
    Recordset ListaClienteDocumento();
    // The customers' report: idtercero, NOMBRE, DOCUMENTO, DIRECCION, TELEFONO1, MAIL and, while
    // "Cupo Crediticio Clientes" is on, the credit limit as "Cupo Creditos"; by name.
    Recordset ListaClienteGeneral();
    // Every customer with its key, name, address, phones and document; one empty record when
    // there is none.
    QList<FichaTercero> getClientes();
    // Every counterparty with a document, suppliers first, then by name: IDTERCERO,
    // IDDOCUMENTO, NOMBRE and ACCESO ("EMPLEADO" for an employee, partner or other, else
    // "PROVEEDOR").
    Recordset ListaProveedores();
    // The search statement of the same list (@Item matched against the document followed by
    // the name), its first resultados rows.
    QString ListaProveedoresSql(int resultados);
    // The suppliers' report: idtercero, NOMBRE, DOCUMENTO, DIRECCION, TELEFONO1, MAIL; by name.
    Recordset ListaProveedorGeneral();
    // The document boxes: counterparties that are users, matched by name ('INTERNO'), with the
    // others, matched by document ('EXTERNO'); IDTERCERO, IDDOCUMENTO, NOMBRE, TIPO, CLIENTE,
    // PROVEEDOR, identifcicador. With Resulatados 0 every match, by name (users 1, others 2).
    // Otherwise at most Resulatados users and at most 5 others, by identifcicador and name:
    // users first for user administration (Empleados), the others first everywhere else.
    QString ListaDomunentoSql(bool Empleados, int Resulatados);
    // The name boxes: at most Resulatados (8 when not above 0) users ('INTERNO') and as many
    // others ('EXTERNO') whose name (followed by the document, conDocuento) is like @Item;
    // identifcicador is 1 only for a name that is literally "@*", and rows come by it, then by
    // name.
    QString ListaNombreSql(bool conDocuento, int Resulatados);

    // ---- Branches and municipalities ------------------------------------------------------

    // Every municipality: CODIGO, NOMBREMUNICIPIO and NOMBREDPTO (names repeat across
    // departments), by name, then department.
    Recordset ListaPSyAGRs();
    // True when a branch of that name (in any letter case) exists in the municipality of the
    // record's Codigo, of any counterparty; a failed read answers true, so that nothing is
    // registered twice.
    bool getSucursalPorNombre(const FichaSucursal &sucursal);
    // Registers a branch of the counterparty (its key and document), announced under code 13.
    // Its code is the record's IdSyA when it has one; otherwise the municipality's code (the
    // record's Codigo when PSyAG holds it, else the one municipality named NombreMunicipio)
    // followed by the next five-digit sequence of that counterparty there (00001 the first). An
    // unknown or ambiguous municipality, or a municipality whose sequence passed 99999, is
    // refused with a message: a branch never gets an empty code. False when nothing was written.
    bool registrarSucursal(const FichaTercero &tercero, const FichaSucursal &sucursal);
    // Writes the record's Nombre, Direccion and Telefono on the branch (IdSyA, Tercero) and
    // announces it. True also when no branch matches (nothing is written then); false when a
    // write failed.
    bool actualizarSucursal(const FichaSucursal &sucursal);
    // The branch of that code of the counterparty with that document: Tercero, IdSyA, Nombre,
    // Direccion and Telefono; the empty record when there is none.
    FichaSucursal getSucursal(const QString &IdSyA, const QString &tercero);
    // One request to the central server for the branches it keeps (code 13, "A"), so that it
    // sends them back. False when it could not be queued.
    bool solicitarSucursales();

    // ---- Consumption of a customer --------------------------------------------------------
    // The customer's sale lines of the open day and those archived since the customer's last
    // reset (whatever the daily close wrote into their usuario).

    // Per product and source (the open day, then the history): NOMBREPRODUCTO, FACTURADO the
    // sum of the absolute values, CNT the sum of the absolute quantities. A product bought on
    // both sides gives two rows, also when they are alike.
    Recordset getConsumoClienteRs(int idTercero);
    // The counters start again from the history as it stands now; the open day's lines keep
    // counting. Nothing is announced. False when the write failed.
    bool setReiniciarConsumoCliente(int idTercero);
    // The sum of the values of the customer's lines; 0 when none.
    double getTotalFacturadoCliente(int idTercero);
    // How many distinct invoice numbers those lines carry over both sources; 0 when none.
    int getTotalVisitasCliente(int idTercero);
};
