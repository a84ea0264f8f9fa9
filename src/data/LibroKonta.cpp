/*
 * Builds the INSERT and DELETE statements for Konta and queues its lines for the central server.
 * The writing methods share the shared connection and one INSERT prefix, and hand back the
 * connection's result unchanged. anunciarDesde reads the table as it stands, so it belongs after
 * the last change to the lines.
 */
#include "LibroKonta.h"

#include "DAO_Comunicaciones.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "Utilidades.h"

namespace {

QString insercionKonta(const QString &columnas)
{
    return QStringLiteral("INSERT INTO Konta (%1) ").arg(columnas);
}

} // namespace

// columnas and valores become part of the SQL as they are; only parametros are bound, so data
// values belong there.
int LibroKonta::insertar(const QString &columnas, const QString &valores,
                         const QVariantList &parametros)
{
    return ConexionBD().comando(
        insercionKonta(columnas) + QStringLiteral("VALUES (%1)").arg(valores), parametros);
}

int LibroKonta::insertarSeleccion(const QString &columnas, const QString &consulta,
                                  const QVariantList &parametros)
{
    return ConexionBD().comando(insercionKonta(columnas) + consulta, parametros);
}

bool LibroKonta::insertarVarias(const QString &columnas, const QString &tupla,
                                const QList<Parametros> &filas)
{
    return ConexionBD().insertarFilas(insercionKonta(columnas) + QStringLiteral("VALUES "), tupla,
                                      filas);
}

int LibroKonta::borrar(const QString &donde, const QVariantList &parametros)
{
    // An empty donde leaves the statement unfinished after WHERE instead of deleting the whole
    // journal.
    return ConexionBD().comando(QStringLiteral("DELETE FROM Konta WHERE ") + donde, parametros);
}

bool LibroKonta::anunciarDesde(const QDate &fecha)
{
    clsConnAdmin &db = ConexionBD();
    // Holds the request and the lines together: a failure in either rolls back both, so no request
    // is left queued without its lines.
    Transaccion t(db);
    DAO_Comunicaciones com;
    const QString servidor = DAO_Comunicaciones::kServidorCentral;
    if (!com.setSolicitud(DAO_Comunicaciones::Konta, QStringLiteral("E"), servidor, fecha.year())) {
        t.rollback();
        return false;
    }
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM Konta WHERE Fecha >= ?"),
                            {Utilidades::FechaIso(fecha)});
    if (!rs.ok() ||
        !com.registrarLista(rs, DAO_Comunicaciones::Konta, QStringLiteral("A"), servidor)) {
        t.rollback();
        return false;
    }
    return t.commit();
}
