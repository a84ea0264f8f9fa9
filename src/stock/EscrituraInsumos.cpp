/*
 * Writes the supply table INSUMOS and queues the notices that tell the central server of those
 * writes. Inserting and deleting join the write and its notice in one transaction, and any failed
 * step undoes both. Updates of one supply announce themselves only when asked to, and updates of
 * several never do, so their callers answer for any notice owed.
 */
#include "EscrituraInsumos.h"

#include "data/CambioAnunciado.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

namespace {

// The row of that code queued as it stands now ("A").
bool anunciarCodigo(const QString &codigo)
{
    // The row is read back from the table, so this must run after the write it announces.
    Recordset fila =
        ConexionBD().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"), {codigo});
    return fila.ok() && DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Insumos,
                                                             QStringLiteral("A"),
                                                             DAO_Comunicaciones::kServidorCentral);
}

// Every row of filas queued as deleted ("E"), with the values it had.
bool anunciarBorrado(Recordset &filas)
{
    DAO_Comunicaciones outbox;
    // Starts from the first row wherever the set was left. An empty set queues nothing and counts
    // as success.
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        if (!outbox.registrarCambio(filas, DAO_Comunicaciones::Insumos, QStringLiteral("E"),
                                    DAO_Comunicaciones::kServidorCentral)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool EscrituraInsumos::insertar(const QString &codigo, const QString &columnas,
                                const QString &valores, const QVariantList &parametros)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Exactly one row must go in. The notice then finds it by codigo, which must therefore be the
    // same code that parametros stores.
    if (db.comando(QStringLiteral("INSERT INTO INSUMOS (%1) VALUES (%2)").arg(columnas, valores),
                   parametros) != 1 ||
        !anunciarCodigo(codigo)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

int EscrituraInsumos::actualizar(const QString &codigo, const QString &asignaciones,
                                 const QVariantList &valores, Aviso aviso)
{
    if (aviso == Aviso::Anunciada) {
        return CambioAnunciado::actualizar(QStringLiteral("INSUMOS"), DAO_Comunicaciones::Insumos,
                                           asignaciones, valores, QStringLiteral("Codigo = ?"),
                                           {codigo}, QStringLiteral("Codigo"));
    }
    // The code is bound last because its placeholder comes after those of the assignments.
    return ConexionBD().comando(
        QStringLiteral("UPDATE INSUMOS SET %1 WHERE Codigo = ?").arg(asignaciones),
        valores + QVariantList{codigo});
}

int EscrituraInsumos::actualizarVarias(const QString &asignaciones, const QString &donde,
                                       const QVariantList &parametros)
{
    // parametros holds the values of the assignments first and then those of the condition, in the
    // order of the final text.
    QString sql = QStringLiteral("UPDATE INSUMOS SET ") + asignaciones;
    if (!donde.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + donde;
    }
    return ConexionBD().comando(sql, parametros);
}

bool EscrituraInsumos::borrar(const QString &codigo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The presentations first: a base supply is its own Padre, so it goes with them.
    Recordset familia =
        db.Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY Codigo"), {codigo});
    // Only a negative count is a failure: a supply without presentations deletes zero rows and the
    // work goes on to its own row.
    if (!familia.ok() || !anunciarBorrado(familia) ||
        db.comando(QStringLiteral("DELETE FROM INSUMOS WHERE Padre = ?"), {codigo}) < 0) {
        t.rollback();
        return false;
    }
    // Read only after the family is gone: a base supply that was its own Padre is no longer found,
    // so it is not announced twice. A row is left here when the code is itself a presentation of
    // another supply.
    Recordset propia = db.Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"), {codigo});
    if (!propia.ok() ||
        (!propia.eof() &&
         (!anunciarBorrado(propia) ||
          db.comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = ?"), {codigo}) < 0))) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Only queues the request; no row of the local table is touched.
bool EscrituraInsumos::solicitarBorradoTotal()
{
    return DAO_Comunicaciones().setSolicitud(DAO_Comunicaciones::Insumos, QStringLiteral("E"),
                                             DAO_Comunicaciones::kServidorCentral, QString());
}

bool EscrituraInsumos::anunciarTabla(const Recordset &filas)
{
    return DAO_Comunicaciones().setListaInusmos(filas);
}

QVariantList EscrituraInsumos::filaDeAviso(const Recordset &fila, const QString &funcion)
{
    return DAO_Comunicaciones::filaDeDatos(fila, DAO_Comunicaciones::Insumos, funcion,
                                           DAO_Comunicaciones::kServidorCentral);
}
