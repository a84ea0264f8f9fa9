/*
 * Stores side dishes and queues their notices, each pair inside one Transaccion, so a notice that
 * cannot be queued undoes the write.
 */
#include "DiarioAcompanamientos.h"

#include "data/CambioAnunciado.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

qint32 DiarioAcompanamientos::insertar(const QString &columnas, const QString &valores,
                                       const QVariantList &parametros)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO ACOMPANAMIENTOS (%1) VALUES (%2)").arg(columnas, valores),
        parametros);
    // The notice needs the key the INSERT returned, so the row is stored first and announced
    // second.
    if (id <= 0 || !CambioAnunciado::anunciar(QStringLiteral("ACOMPANAMIENTOS"),
                                              DAO_Comunicaciones::Acompanamientos, {id},
                                              QStringLiteral("ID"))) {
        t.rollback();
        return 0;
    }
    return t.commit() ? id : 0;
}

bool DiarioAcompanamientos::anunciarRetiro(qint32 idcomanda)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas =
        db.Query(QStringLiteral("SELECT * FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ? ORDER BY ID"),
                 {idcomanda});
    // A line without side dishes succeeds with nothing queued; a failed read must not pass for
    // that case, so ok() is tested first.
    if (!filas.ok() ||
        (!filas.eof() && !DAO_Comunicaciones().insertarComunicaciones(
                             filas, DAO_Comunicaciones::Acompanamientos, QStringLiteral("E"),
                             DAO_Comunicaciones::kServidorCentral))) {
        t.rollback();
        return false;
    }
    return t.commit();
}
