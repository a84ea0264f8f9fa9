/*
 * Announces each row's deletion and then deletes it by key, inside a transaction. borrar walks the
 * recordset and hands its current row to borrarFila, whose own Transaccion is opened within the
 * outer one.
 */
#include "BorradoAnunciado.h"

#include "DAO_Comunicaciones.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "clsConnAdmin.h"

bool BorradoAnunciado::borrarFila(const Recordset &fila, const QString &tabla, qint16 codigo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_Comunicaciones().registrarCambio(fila, codigo, QStringLiteral("E"),
                                         DAO_Comunicaciones::kServidorCentral);
    // Placeholders stand only for values, so the table name goes into the text while the key is
    // bound.
    db.comando(QStringLiteral("DELETE FROM %1 WHERE IdComanda = ?").arg(tabla),
               {fila.Fields(QStringLiteral("IdComanda"))});
    return t.commit();
}

bool BorradoAnunciado::borrar(Recordset &filas, const QString &tabla, qint16 codigo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (!filas.ok()) {
        t.rollback();
        return false;
    }
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        borrarFila(filas, tabla, codigo);
    }
    return t.commit();
}
