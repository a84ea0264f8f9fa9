/*
 * Builds the statements that write to CORRECCIONES and queues the notices of its rows. Only
 * insertar opens a transaction and can announce by itself. The other writers run or queue their
 * statement and leave any notice to the caller, who can pass a row handed back by insertarEnCola
 * to anunciarFila.
 */
#include "LibroCorrecciones.h"

#include "data/CambioAnunciado.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"

namespace {

QString insercion(const QString &columnas)
{
    // The trailing space lets each caller append either a VALUES list or a SELECT.
    return QStringLiteral("INSERT INTO CORRECCIONES (%1) ").arg(columnas);
}

} // namespace

qint32 LibroCorrecciones::insertar(const QString &columnas, const QString &valores,
                                   const QVariantList &parametros, Aviso aviso)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id =
        db.Insert(insercion(columnas) + QStringLiteral("VALUES (%1)").arg(valores), parametros);
    // The notice is tried only for a stored row with a positive key, and a Local write skips it.
    // If the notice fails, the row is rolled back with it and the caller gets 0, as for a failed
    // insert.
    if (id <= 0 || (aviso == Aviso::Anunciada &&
                    !CambioAnunciado::anunciar(QStringLiteral("CORRECCIONES"),
                                               DAO_Comunicaciones::Correcciones, {id}))) {
        t.rollback();
        return 0;
    }
    return t.commit() ? id : 0;
}

int LibroCorrecciones::insertarSeleccion(const QString &columnas, const QString &consulta,
                                         const QVariantList &parametros)
{
    // consulta must yield its columns in the order of columnas, and parametros are the values of
    // consulta alone.
    return ConexionBD().comando(insercion(columnas) + consulta, parametros);
}

bool LibroCorrecciones::insertarVarias(const QString &columnas, const QString &tupla,
                                       const QList<Parametros> &filas)
{
    return ConexionBD().insertarFilas(insercion(columnas) + QStringLiteral("VALUES "), tupla,
                                      filas);
}

EnCola LibroCorrecciones::insertarEnCola(const QString &columnas, const QString &valores,
                                         const QVariantList &parametros, bool devolver)
{
    QString sql = insercion(columnas) + QStringLiteral("VALUES (%1)").arg(valores);
    // The clause and the flag passed to enCola must agree: the flag asks for rows, and RETURNING
    // produces them.
    if (devolver) {
        sql += QStringLiteral(" RETURNING *");
    }
    return ConexionBD().enCola(sql, parametros, devolver);
}

EnCola LibroCorrecciones::borrarEnCola(const QString &donde, const QVariantList &parametros)
{
    return ConexionBD().enCola(QStringLiteral("DELETE FROM CORRECCIONES WHERE ") + donde,
                               parametros);
}

bool LibroCorrecciones::anunciarFila(const Recordset &fila)
{
    // Sends the row from the recordset's current position, so fila must stand on a row and hold
    // the values as stored.
    return DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Correcciones,
                                                QStringLiteral("A"),
                                                DAO_Comunicaciones::kServidorCentral);
}
