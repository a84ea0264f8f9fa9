#pragma once

#include "data/FichaTercero.h"

class Recordset;

#include <QString>

// The register of counterparties, table TERCEROS: customers, suppliers, employees, partners and
// others. Every insert and update is announced in the outbox under table code 12 (which also
// copies the notice to every sister branch). Runs on the shared connection, inside the caller's
// transaction when there is one.
class DAO_Terceros {
public:
    // Inserts a counterparty (under ficha.idTercero when above 0); the key of the stored row,
    // or -1 when it could not be written.
    int registrarTercero(const FichaTercero &ficha);
    // Updates the counterparty ficha.idTercero; text columns only where the record's text is not
    // empty. True, also when no row has the key (nothing changes then); false when a write failed.
    bool actualizarTercero(const FichaTercero &ficha);
    // Deletes the counterparty of that key; its branches, ledger rows and the lines that name it
    // stay. A counterparty that a user of the program is, or that still owes or is owed a
    // pending amount, is not deleted. False when it was kept or the deletion failed (the
    // operator has been told why).
    bool Eliminar(int idTercero);
    // The counterparty with that key and its branches; the empty record when there is none.
    FichaTercero getTercero(int idTercero);
    // The first counterparty (lowest key) whose name equals the text in any letter case, loaded
    // whole; the empty record when there is none.
    FichaTercero getIdTerceroPorNombre(const QString &nombre);
    // The first counterparty whose document is exactly that text; the empty record (idTercero 0)
    // when there is none.
    FichaTercero getIdTerceroPorDocumento(const QString &documento);
    // Stores the record's five role flags (proveedor, cliente, empleado, SOCIO, OTRO) on its row;
    // nothing is announced. False when the write failed.
    bool setRolesTercero(const FichaTercero &ficha);
    // The search statement of the delivery dialog's boxes (one parameter @Item, not run here):
    // at most 5 counterparties whose name (porNombre) or first phone is like the pattern,
    // customers first, then by name; columns IDTERCERO, the upper-cased NOMBRE, TELEFONO1, TIPO
    // ("CLIENTE" or "TERCERO") and CL (1 for a customer, 2 for the others).
    QString ListaClienteTelefono(bool porNombre);
    // Every counterparty, customers first, then by name: IDTERCERO, IDDOCUMENTO, the
    // upper-cased NOMBRE and TIPO ("CLIENTE" or "TERCERO").
    Recordset ListaClienteDocumento();
    // Every counterparty with a document, suppliers first, then by name: IDTERCERO,
    // IDDOCUMENTO, NOMBRE and ACCESO ("EMPLEADO" for an employee, partner or other, else
    // "PROVEEDOR").
    Recordset ListaProveedores();
    // The search statement of the same list (one parameter @Item matched against the document
    // followed by the name), its first resultados rows.
    QString ListaProveedoresSql(int resultados);
    // The branch of that code of the counterparty with that document: Tercero, IdSyA, Nombre,
    // Direccion and Telefono; the empty record when there is none.
    FichaSucursal getSucursal(const QString &IdSyA, const QString &tercero);
    // Every municipality (CODIGO, NOMBREMUNICIPIO), by name.
    Recordset ListaPSyAGRs();
    // True when a branch of that name (in any letter case) exists in the municipality of the
    // record's Codigo, of any counterparty; a failed read answers true, so that nothing is
    // registered twice.
    bool getSucursalPorNombre(const FichaSucursal &sucursal);
    // Registers a branch of the counterparty (its key and document): under the record's IdSyA
    // when it has one, else under the code of the municipality named by NombreMunicipio followed
    // by the next five-digit sequence of that counterparty there (00001 the first; an empty code
    // when no municipality has that name); announced under table code 13. Inside the caller's
    // transaction when there is one. False when it could not be written (the operator has been
    // told why).
    bool registrarSucursal(const FichaTercero &tercero, const FichaSucursal &sucursal);
    // Writes the record's Nombre, Direccion and Telefono on the branch (IdSyA, Tercero) and
    // announces it (code 13). True also when no branch matches (nothing is written then); false
    // when a write failed.
    bool actualizarSucursal(const FichaSucursal &sucursal);
    // What the customer bought and has not had reset, per product: the open day's sale lines
    // carrying the customer's key and those of the history, one row per product and source
    // (NOMBREPRODUCTO, FACTURADO the sum of the absolute values, CNT the sum of the absolute
    // quantities), by product.
    Recordset getConsumoClienteRs(int idTercero);
    // Takes the customer's sale lines of the history out of the consumption figures (their
    // usuario becomes 'X'); the open day's lines keep counting. False when the write failed.
    bool setReiniciarConsumoCliente(int idTercero);
    // The sum of the values of the same lines; 0 when none.
    double getTotalFacturadoCliente(int idTercero);
    // How many distinct invoices those lines belong to; 0 when none.
    int getTotalVisitasCliente(int idTercero);
    // The search statement of a document box (one parameter @Item, not run here): the parties
    // that have a user, matched by name and marked 'INTERNO' (identifcicador 1), with the parties
    // without one, matched by document and marked 'EXTERNO' (2); columns IDTERCERO, IDDOCUMENTO,
    // NOMBRE, TIPO, CLIENTE, PROVEEDOR, identifcicador, in name order. The arguments do not
    // narrow it.
    QString ListaDomunentoSql(bool Empleados, int Resulatados);
    // The search statement of a name box: up to Resulatados parties (8 when not above 0) with a
    // user and as many without, matched by name (name and document with conDocuento), names
    // beginning with "@" first.
    QString ListaNombreSql(bool conDocuento, int Resulatados);
};
