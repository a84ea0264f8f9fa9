/*
 * Changes PW and queues the matching notices in one Transaccion, so that a failure of either
 * undoes both. Insertions and updates read the row back after the write and announce it as stored,
 * while deletions announce the rows before removing them. cambiarClave and cifrarBandeja work
 * differently: they use the connection they are given, announce nothing and open no transaction,
 * so grouping their writes is up to the caller.
 */
#include "EscrituraPw.h"

#include "ClaveCifrada.h"
#include "DAO_Comunicaciones.h"
#include "Recordset.h"
#include "Transaccion.h"

#include <QHash>

namespace {

bool anunciar(const Recordset &fila, const QString &accion)
{
    return DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Pw, accion,
                                                DAO_Comunicaciones::kServidorCentral);
}

// The row idTercero as it now stands, queued as a change.
bool anunciarFila(qint32 idTercero)
{
    const Recordset fila =
        ConexionBD().Query(QStringLiteral("SELECT * FROM PW WHERE IdTercero = ?"), {idTercero});
    // Finding no row counts as a failure, which makes the callers roll back their write.
    return fila.ok() && !fila.eof() && anunciar(fila, QStringLiteral("A"));
}

} // namespace

// idTercero must be the same key that columnas and valores store: it serves only to read the row
// back for the notice.
bool EscrituraPw::insertar(qint32 idTercero, const QString &columnas, const QString &valores,
                           const QVariantList &parametros)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (db.comando(QStringLiteral("INSERT INTO PW (%1) VALUES (%2)").arg(columnas, valores),
                   parametros) != 1 ||
        !anunciarFila(idTercero)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

int EscrituraPw::actualizar(qint32 idTercero, const QString &asignaciones,
                            const QVariantList &valores)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int filas =
        db.comando(QStringLiteral("UPDATE PW SET %1 WHERE IdTercero = ?").arg(asignaciones),
                   valores + QVariantList{idTercero});
    // No matching row is not an error: the notice is skipped, since reading the row back would
    // fail, and 0 is returned. asignaciones must leave IdTercero alone, or the changed row would
    // not be found under its old key.
    if (filas < 0 || (filas > 0 && !anunciarFila(idTercero))) {
        t.rollback();
        return -1;
    }
    return t.commit() ? filas : -1;
}

int EscrituraPw::cambiarClave(qint32 idTercero, const QString &cifrada, clsConnAdmin &conn)
{
    return conn.comando(QStringLiteral("UPDATE PW SET Pw = ? WHERE IdTercero = ?"),
                        {cifrada, idTercero});
}

int EscrituraPw::borrarEmpleado(int idEmpleado)
{
    // Every row that goes is announced first, and the announcements and the deletion stand or
    // fall together.
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas = db.Query(
        QStringLiteral("SELECT * FROM PW WHERE IdEmpleado = ? ORDER BY IdTercero"), {idEmpleado});
    if (!filas.ok()) {
        t.rollback();
        return -1;
    }
    // An employee code without rows skips the loop, and the result is then 0, not -1.
    for (; !filas.eof(); filas.MoveNext()) {
        if (!anunciar(filas, QStringLiteral("E"))) {
            t.rollback();
            return -1;
        }
    }
    const int borradas =
        db.comando(QStringLiteral("DELETE FROM PW WHERE IdEmpleado = ?"), {idEmpleado});
    if (borradas < 0) {
        t.rollback();
        return -1;
    }
    return t.commit() ? borradas : -1;
}

bool EscrituraPw::cifrarBandeja(clsConnAdmin &conn, QString *error)
{
    // The column order of a data row is the table's: IdTercero, IdEmpleado, Pw, ...
    Recordset rs = conn.Query(
        QStringLiteral("SELECT Id, Campo1, Campo3 FROM COMUNICACIONES WHERE Servicio = 2 AND "
                       "Tabla = ? AND Campo3 IS NOT NULL AND Campo3 <> '' ORDER BY Id"),
        {int(DAO_Comunicaciones::Pw)});
    if (!rs.ok()) {
        *error = rs.errorText();
        return false;
    }
    // Each hash costs a tenth of a second: the many rows one user's changes queued with one PIN
    // share one.
    QHash<QString, QString> hechos;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString pin = rs.texto(QStringLiteral("Campo3"));
        // Skipping what is already hashed keeps a repeated run from hashing a hash.
        if (ClaveCifrada::esCifrada(pin)) {
            continue;
        }
        // Campo1 holds IdTercero, so a hash is shared only within one user: users 7 and 8 with the
        // same PIN get a hash each, while two rows of user 7 with that PIN share one.
        const QString clave = rs.texto(QStringLiteral("Campo1")) + QLatin1Char('|') + pin;
        auto hecho = hechos.constFind(clave);
        if (hecho == hechos.cend()) {
            hecho = hechos.insert(clave, ClaveCifrada::cifrar(pin));
        }
        if (conn.comando(QStringLiteral("UPDATE COMUNICACIONES SET Campo3 = ? WHERE Id = ?"),
                         {*hecho, rs.entero(QStringLiteral("Id"))}) != 1) {
            *error = conn.lastError();
            // Rows updated earlier in the loop are not undone here; that takes a transaction of
            // the caller's.
            return false;
        }
    }
    return true;
}
