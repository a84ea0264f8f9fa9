/*
 * Reads and writes the Clientes table, joining it to PW where the person's own name and document
 * are wanted. Each call runs its statements on ConexionBD() and keeps nothing afterwards. The list
 * readings go through avisada, which tells the operator of a failure, while the searches and
 * single lookups that call Query directly fail silently. Only registrarCliente writes: it makes
 * the person first when there is none, then the customer row, inside one transaction.
 */
#include "DAO_Clientes.h"

#include "DAO_Terceros.h"

#include "data/EscrituraPw.h"
#include "domain/FichaTercero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QDate>

namespace {

const QString kErrorLista = QStringLiteral("Error CLientes Lista Telefonos");

// Shows the failure but still returns the failed recordset, so callers test ok() and need no
// notice of their own.
Recordset avisada(const QString &sql, const Parametros &p, const QString &titulo)
{
    Recordset rs = ConexionBD().Query(sql, p);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), titulo);
    }
    return rs;
}

// The person's name and document come from PW (both tables have the columns), the address and
// phone the customer was registered with from Clientes.
const QString kCliente = QStringLiteral(
    "SELECT P.Nombre AS \"NOMBRE\", C.Direccion AS \"DIRECCION\", C.Telefono AS \"TELEFONO\", "
    "P.Documento AS \"DOCUMENTO\", C.idTercero AS \"IDTERCERO\", P.Imagen AS \"IMAGEN\" "
    "FROM Clientes AS C INNER JOIN PW AS P ON P.IdTercero = C.idTercero ");

} // namespace

// Quantities are summed without their sign and values with it: lines of 2 and -1 units give a CANT
// of 3, while a negative value lowers VAL.
Recordset DAO_Clientes::getPreferenciasClienteRs(const QString &telefono, const QString &nombre)
{
    return avisada(QStringLiteral("SELECT SUM(ABS(Cantidad)) AS \"CANT\", Producto AS "
                                  "\"Producto\", SUM(Valor) AS \"VAL\" "
                                  "FROM preferenciasClientes WHERE telefono = ? AND nombre = ? "
                                  "GROUP BY Producto ORDER BY Producto"),
                   {telefono, nombre}, kErrorLista);
}

// The inner join leaves out Clientes rows whose person is missing from PW, and lists a person once
// for each of its Clientes rows.
Recordset DAO_Clientes::ListaTelefonoNombre()
{
    return avisada(QStringLiteral("SELECT P.IdTercero AS idtercero, C.Telefono AS telefono, "
                                  "P.Nombre AS nombre, C.Direccion AS direccion FROM Clientes AS C "
                                  "INNER JOIN PW AS P ON P.IdTercero = C.idTercero "
                                  "ORDER BY P.Nombre"),
                   {}, kErrorLista);
}

// The name here is the one stored in Clientes, not the one in PW, and id is the key of the
// Clientes row, not idTercero.
Recordset DAO_Clientes::ConsultarClientes(const QString &telefono)
{
    return avisada(QStringLiteral("SELECT nombre, id FROM Clientes WHERE Telefono = ? ORDER BY id"),
                   {telefono}, kErrorLista);
}

Recordset DAO_Clientes::ConsultarClientesNombreDocumento(const QString &texto)
{
    const QString patron =
        QLatin1Char('%') + TextoLike::literal(texto.toUpper()) + QLatin1Char('%');
    // Shared by both queries so that they match and sort alike. COALESCE is needed because joining
    // a NULL with || gives NULL, which would hide persons without a document. As name and document
    // are joined with nothing between, "a12" finds Ana with document 123. IdTercero settles the
    // order of equal names, which keeps the five rows stable.
    const QString busqueda = QStringLiteral(
        "UPPER(COALESCE(P.Nombre, '') || COALESCE(P.Documento, '')) LIKE ? ESCAPE '\\' "
        "ORDER BY P.Nombre, P.IdTercero LIMIT 5");
    // EXISTS instead of a join yields one row per person even with several Clientes rows, so LIMIT
    // 5 counts persons.
    Recordset clientes = ConexionBD().Query(
        QStringLiteral("SELECT P.IdTercero AS \"IDTERCERO\", P.Nombre AS nombre, P.Documento AS "
                       "documento, P.IdTercero AS idtercero, 'CLIENTE' AS \"ACCION\" FROM PW AS P "
                       "WHERE EXISTS (SELECT 1 FROM Clientes AS C WHERE C.idTercero = "
                       "P.IdTercero) AND ") +
            busqueda,
        {patron});
    // A failed query is returned as it is; only a successful one without rows goes on to the wider
    // search.
    if (!clientes.ok() || !clientes.eof()) {
        return clientes;
    }
    // Nobody registered as a customer matches: the persons that do are offered instead.
    return ConexionBD().Query(
        QStringLiteral("SELECT P.IdTercero AS \"IDTERCERO\", P.Nombre AS nombre, P.Documento AS "
                       "documento, P.IdTercero AS idtercero, 'OTROS' AS \"ACCION\" FROM PW AS P "
                       "WHERE ") +
            busqueda,
        {patron});
}

// Works in three steps: make the person if the key is 0, look for a filled customer row, add one
// if there is none. The new key is put into the caller's record along the way because the later
// steps read it from there, so each failure after that point has to put the old key back.
qint32 DAO_Clientes::registrarCliente(ClienteDomicilio &cliente)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The record keeps a new key only once the whole write stands: a server refuses a statement
    // of the transaction as late as its commit.
    const qint32 dado = cliente.idTercero;
    // Ends both successful paths. If a record came with key 0 and received 57 but the commit
    // fails, it goes back to 0, so that a retry makes the person again instead of relying on a row
    // that was never stored.
    auto terminar = [&](qint32 clave) {
        if (t.commit()) {
            return clave;
        }
        cliente.idTercero = dado;
        return qint32(0);
    };
    if (cliente.idTercero == 0) {
        FichaTercero tercero;
        tercero.Nombre = cliente.Nombre;
        tercero.IdDocumento = cliente.Documento;
        tercero.Direccion = cliente.Direccion;
        tercero.Telefono1 = cliente.Telefono;
        tercero.cliente = true;
        // The counterparty comes first because its id becomes the key of the PW row.
        const int id = DAO_Terceros().registrarTercero(tercero);
        // No employee code and no password: the login matches the code followed by the
        // password, which a row without a code never gives.
        if (id <= 0 ||
            !EscrituraPw::insertar(
                id,
                QStringLiteral("IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, labor, "
                               "Fecha"),
                QStringLiteral("?, NULL, NULL, ?, ?, ?, 'CLIENTE', 'CLIENTE', ?"),
                {id, cliente.Nombre, cliente.Nombre, cliente.Documento,
                 QDate::currentDate().toString(Qt::ISODate)})) {
            // The record's key is still untouched here, so there is nothing to restore.
            t.rollback();
            return 0;
        }
        cliente.idTercero = id;
    }
    // Asked without the person, since only an existing Clientes row counts as registered.
    const ClienteDomicilio registrado = getCliente(cliente, false);
    if (registrado.idTercero != 0 && !registrado.Nombre.isEmpty() &&
        !registrado.Telefono.isEmpty()) {
        // The address, phone and comments passed in are not written over the row found.
        return terminar(registrado.idTercero);
    }
    // Anything but exactly one inserted row undoes the person made above as well. The cut to 100
    // characters concerns this row only; the counterparty was handed the full address.
    if (db.comando(QStringLiteral("INSERT INTO Clientes (idTercero, Comentarios, Direccion, "
                                  "Telefono, documento, nombre) VALUES (?, ?, ?, ?, ?, ?)"),
                   {cliente.idTercero, QLatin1Char(' ') + cliente.Comentarios,
                    cliente.Direccion.left(100), cliente.Telefono, cliente.Documento,
                    cliente.Nombre}) != 1) {
        t.rollback();
        cliente.idTercero = dado;
        return 0;
    }
    return terminar(cliente.idTercero);
}

// Looks for the customer row first and falls back to PW only when conPersona asks for it. A failed
// reading is treated like a missing row, so an empty record, with idTercero 0, may mean either.
ClienteDomicilio DAO_Clientes::getCliente(const ClienteDomicilio &cliente, bool conPersona)
{
    ClienteDomicilio c;
    // With several Clientes rows for one person, the lowest id wins.
    Recordset rs = ConexionBD().Query(kCliente + QStringLiteral("WHERE P.IdTercero = ? ORDER BY "
                                                                "C.id LIMIT 1"),
                                      {cliente.idTercero});
    if (rs.ok() && !rs.eof()) {
        c.Nombre = rs.texto(QStringLiteral("NOMBRE"));
        c.Direccion = rs.texto(QStringLiteral("DIRECCION"));
        c.Telefono = rs.texto(QStringLiteral("TELEFONO"));
        const QVariant documento = rs.Fields(QStringLiteral("DOCUMENTO"));
        // Only a NULL becomes "0"; an empty document stays empty.
        c.Documento = documento.isNull() ? QStringLiteral("0") : documento.toString();
        c.idTercero = qint32(rs.entero(QStringLiteral("IDTERCERO")));
        c.Imagen = rs.Fields(QStringLiteral("IMAGEN")).toByteArray();
        return c;
    }
    if (!conPersona) {
        return c;
    }
    Recordset persona = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, Documento, Imagen FROM PW WHERE IdTercero = ?"),
        {cliente.idTercero});
    if (persona.ok() && !persona.eof()) {
        // The key comes from the request, as the query does not select it. Address and phone stay
        // empty because they are taken from Clientes alone.
        c.idTercero = cliente.idTercero;
        c.Nombre = persona.texto(QStringLiteral("Nombre"));
        c.Documento = persona.texto(QStringLiteral("Documento"));
        c.Imagen = persona.Fields(QStringLiteral("Imagen")).toByteArray();
    }
    return c;
}

// Reads the name and document stored in Clientes, without PW. The key is not selected, so
// idTercero stays 0 even when a customer is found, and registrarCliente would take such a record
// for a new person.
ClienteDomicilio DAO_Clientes::getClientePorDocumento(const QString &documento)
{
    ClienteDomicilio c;
    Recordset rs = avisada(QStringLiteral("SELECT nombre, Direccion, Telefono, documento FROM "
                                          "Clientes WHERE documento = ? ORDER BY id LIMIT 1"),
                           {documento}, QStringLiteral("Error CLientes Lista nombre documento"));
    if (rs.ok() && !rs.eof()) {
        c.Nombre = rs.texto(QStringLiteral("nombre"));
        c.Direccion = rs.texto(QStringLiteral("Direccion"));
        c.Telefono = rs.texto(QStringLiteral("Telefono"));
        c.Documento = rs.texto(QStringLiteral("documento"));
    }
    return c;
}

// Names need not be unique: among persons of the same name, the one with the lowest Clientes id is
// given. Unlike getCliente, it does not turn a NULL document into "0" and leaves the picture out.
ClienteDomicilio DAO_Clientes::getClientePorNombre(const QString &nombre)
{
    ClienteDomicilio c;
    Recordset rs = ConexionBD().Query(kCliente + QStringLiteral("WHERE P.Nombre = ? ORDER BY "
                                                                "C.id LIMIT 1"),
                                      {nombre});
    if (rs.ok() && !rs.eof()) {
        c.idTercero = qint32(rs.entero(QStringLiteral("IDTERCERO")));
        c.Nombre = rs.texto(QStringLiteral("NOMBRE"));
        c.Direccion = rs.texto(QStringLiteral("DIRECCION"));
        c.Telefono = rs.texto(QStringLiteral("TELEFONO"));
        c.Documento = rs.texto(QStringLiteral("DOCUMENTO"));
    }
    return c;
}
