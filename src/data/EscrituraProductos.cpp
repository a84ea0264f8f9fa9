/*
 * Builds the statements that change PRODUCTOS and queues notices of them. Column lists and
 * assignments arrive as SQL text and are pasted in, while the values are bound. An announced
 * update is handed to CambioAnunciado and a deletion queues its own notice; the other writes queue
 * nothing, which leaves the announcing to their callers.
 */
#include "EscrituraProductos.h"

#include "CambioAnunciado.h"
#include "DAO_Comunicaciones.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "clsConnAdmin.h"

bool EscrituraProductos::insertar(const QString &columnas, const QString &valores,
                                  const QVariantList &parametros)
{
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO PRODUCTOS (%1) VALUES (%2)").arg(columnas, valores),
               parametros) == 1;
}

int EscrituraProductos::actualizar(const QString &codigo, const QString &asignaciones,
                                   const QVariantList &valores, Aviso aviso)
{
    if (aviso == Aviso::Anunciada) {
        return CambioAnunciado::actualizar(
            QStringLiteral("PRODUCTOS"), DAO_Comunicaciones::Productos, asignaciones, valores,
            QStringLiteral("CodigoAB = ?"), {codigo}, QStringLiteral("CodigoAB"));
    }
    // codigo is bound last because its placeholder comes after those of asignaciones, which must
    // have one for each entry of valores.
    return ConexionBD().comando(
        QStringLiteral("UPDATE PRODUCTOS SET %1 WHERE CodigoAB = ?").arg(asignaciones),
        valores + QVariantList{codigo});
}

// Nothing is bound here, so asignaciones must carry its values within the SQL text.
int EscrituraProductos::actualizarTodos(const QString &asignaciones)
{
    return ConexionBD().comando(QStringLiteral("UPDATE PRODUCTOS SET ") + asignaciones);
}

bool EscrituraProductos::borrar(const Recordset &fila)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The notice comes first, and if it fails the DELETE is not run. A DELETE that removes 0 rows,
    // the product being already gone, takes the queued notice back too.
    if (!DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Productos,
                                              QStringLiteral("E"),
                                              DAO_Comunicaciones::kServidorCentral) ||
        db.comando(QStringLiteral("DELETE FROM PRODUCTOS WHERE CodigoAB = ?"),
                   {fila.Fields(QStringLiteral("CodigoAB"))}) != 1) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// fila must already stand on the row to send; it is neither moved nor checked for its end here.
bool EscrituraProductos::anunciarFila(const Recordset &fila)
{
    return DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Productos,
                                                QStringLiteral("A"),
                                                DAO_Comunicaciones::kServidorCentral);
}

bool EscrituraProductos::solicitarBorradoTotal()
{
    return DAO_Comunicaciones().setSolicitud(DAO_Comunicaciones::Productos, QStringLiteral("E"),
                                             DAO_Comunicaciones::kServidorCentral, QString());
}

bool EscrituraProductos::anunciarTabla(const Recordset &filas)
{
    return DAO_Comunicaciones().setListaProductos(filas);
}
