/*
 * Writes the ledger CXPG and queues its notices under the table code Cxpg. insertar announces its
 * row by key inside its own transaction, actualizar announces only when asked, and borrar hands
 * both the deletion and its notice to BorradoAnunciado. After Local updates, the caller uses one
 * of the anunciar methods, by key or from a recordset.
 */
#include "LibroCxPg.h"

#include "data/BorradoAnunciado.h"
#include "data/CambioAnunciado.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

namespace {

const QString kTabla = QStringLiteral("CXPG");

} // namespace

qint32 LibroCxPg::insertar(const QString &columnas, const QString &valores,
                           const QVariantList &parametros)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO CXPG (%1) VALUES (%2)").arg(columnas, valores), parametros);
    // A row whose notice cannot be queued is rolled back, so 0 means that nothing was kept.
    if (id <= 0 || !anunciar({id})) {
        t.rollback();
        return 0;
    }
    return t.commit() ? id : 0;
}

int LibroCxPg::actualizar(const QString &asignaciones, const QVariantList &valores,
                          const QString &donde, const QVariantList &parametros, Aviso aviso)
{
    if (aviso == Aviso::Anunciada) {
        return CambioAnunciado::actualizar(kTabla, DAO_Comunicaciones::Cxpg, asignaciones, valores,
                                           donde, parametros);
    }
    // Placeholders are filled from left to right, so the SET values must come before those of the
    // WHERE: "a = ?" with {50} and "b = ?" with {7} bind 50, then 7.
    return ConexionBD().comando(
        QStringLiteral("UPDATE CXPG SET %1 WHERE %2").arg(asignaciones, donde),
        valores + parametros);
}

bool LibroCxPg::borrar(Recordset &filas)
{
    return BorradoAnunciado::borrar(filas, kTabla, DAO_Comunicaciones::Cxpg);
}

bool LibroCxPg::anunciar(const QVariantList &claves)
{
    return CambioAnunciado::anunciar(kTabla, DAO_Comunicaciones::Cxpg, claves);
}

bool LibroCxPg::anunciarFilas(Recordset &filas)
{
    return DAO_Comunicaciones().insertarComunicaciones(
        filas, DAO_Comunicaciones::Cxpg, QStringLiteral("A"), DAO_Comunicaciones::kServidorCentral);
}

bool LibroCxPg::anunciarLista(Recordset &filas)
{
    return DAO_Comunicaciones().registrarLista(filas, DAO_Comunicaciones::Cxpg, QStringLiteral("A"),
                                               DAO_Comunicaciones::kServidorCentral);
}
