/*
 * Builds and runs the SQL that writes the stock ledger's three tables, and queues the notices of
 * its rows. Callers choose the table by its enum value and supply columns, conditions and values.
 * The plain writes announce nothing, so a caller that owes a notice calls one of the announcing
 * methods and holds both in its own transaction; borrarFila alone does the two together.
 */
#include "LibroMovInv.h"

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"

QString LibroMovInv::nombre(Tabla tabla)
{
    switch (tabla) {
    case Tabla::Hoy:
        return QStringLiteral("movinvhoy");
    case Tabla::Historial:
        return QStringLiteral("movinv");
    case Tabla::Copia:
        return QStringLiteral("movinv2");
    }
    return {};
}

// RETURNING gives the rows as stored, with the values the database filled in, so they can go
// straight to anunciarFila.
Recordset LibroMovInv::insertar(Tabla tabla, const QString &columnas, const QString &tuplas,
                                const QVariantList &parametros)
{
    return ConexionBD().Query(QStringLiteral("INSERT INTO %1 (%2) VALUES %3 RETURNING *")
                                  .arg(nombre(tabla), columnas, tuplas),
                              parametros);
}

int LibroMovInv::insertarSeleccion(Tabla tabla, const QString &columnas, const QString &consulta,
                                   const QVariantList &parametros)
{
    const QString destino =
        columnas.isEmpty() ? nombre(tabla) : QStringLiteral("%1 (%2)").arg(nombre(tabla), columnas);
    // The query is appended and not passed through arg, so a percent sign followed by a digit
    // inside it stays as written.
    return ConexionBD().comando(QStringLiteral("INSERT INTO %1 ").arg(destino) + consulta,
                                parametros);
}

bool LibroMovInv::insertarVarias(Tabla tabla, const QString &columnas, const QString &tupla,
                                 const QList<Parametros> &filas)
{
    return ConexionBD().insertarFilas(
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(nombre(tabla), columnas), tupla, filas);
}

int LibroMovInv::actualizar(Tabla tabla, const QString &asignaciones, const QString &donde,
                            const QVariantList &parametros)
{
    // All three texts are replaced in one step, so a mark such as %1 inside the assignments is not
    // replaced in turn. The values of the assignments come before those of the condition.
    return ConexionBD().comando(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(nombre(tabla), asignaciones, donde),
        parametros);
}

int LibroMovInv::borrar(Tabla tabla, const QString &donde, const QVariantList &parametros)
{
    QString sql = QStringLiteral("DELETE FROM %1").arg(nombre(tabla));
    // An empty condition deletes every row of the table.
    if (!donde.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + donde;
    }
    return ConexionBD().comando(sql, parametros);
}

// The notice is queued from the row in hand, with the values it had. Exactly one row must then be
// deleted: if it was already gone, the notice is undone too.
bool LibroMovInv::borrarFila(Tabla tabla, const Recordset &fila)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (!DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::MovInv, QStringLiteral("E"),
                                              DAO_Comunicaciones::kServidorCentral) ||
        borrar(tabla, QStringLiteral("ID = ?"), {fila.Fields(QStringLiteral("ID"))}) != 1) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool LibroMovInv::anunciarFila(const Recordset &fila)
{
    return anunciarFila(fila, DAO_Comunicaciones::kServidorCentral);
}

bool LibroMovInv::anunciarFila(const Recordset &fila, const QString &destino)
{
    return DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::MovInv,
                                                QStringLiteral("A"), destino);
}

bool LibroMovInv::anunciar(Tabla tabla, qint64 id)
{
    // An ID that is not positive names no stored line, so it fails without a query.
    if (id <= 0) {
        return false;
    }
    Recordset fila = ConexionBD().Query(
        QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(nombre(tabla)), {id});
    // A line that is not in that table is a failure, which lets ConfirmarRegistro stop before its
    // commit.
    return fila.ok() && !fila.eof() && anunciarFila(fila);
}

bool LibroMovInv::anunciarFilas(Recordset &filas, const QList<QStringList> &destinos)
{
    return DAO_Comunicaciones().insertarComunicaciones(filas, DAO_Comunicaciones::MovInv,
                                                       QStringLiteral("A"), destinos);
}

// Builds the notice for the central server and returns its values to the caller, where the
// anunciar methods register theirs directly.
QVariantList LibroMovInv::filaDeAviso(const Recordset &fila, const QString &funcion)
{
    return DAO_Comunicaciones::filaDeDatos(fila, DAO_Comunicaciones::MovInv, funcion,
                                           DAO_Comunicaciones::kServidorCentral);
}
