/*
 * Builds and runs the statements that add, change and delete rows of COMANDAS, and hands their
 * outbox notices to the shared writers. insercion and cambio compose the SQL text; the public
 * methods choose whether it runs at once or goes into the connection's queue. With
 * Aviso::Anunciada, insertar and actualizar see to the notice themselves. The queued writers and
 * actualizarDevolviendo do not announce here: they can return the written rows, which suit
 * anunciarFila, anunciarFilas, anunciarLista or aviso.
 */
#include "DiarioComandas.h"

#include "data/BorradoAnunciado.h"
#include "data/CambioAnunciado.h"
#include "data/Transaccion.h"

#include <algorithm>

namespace {

const QString kTabla = QStringLiteral("COMANDAS");

QString insercion(const QString &columnas, const QString &valores)
{
    // VALUES gets no parentheses here, so a caller with one row adds them, while insertarVarias
    // passes an empty text and leaves the tuples to the connection.
    return QStringLiteral("INSERT INTO COMANDAS (%1) VALUES %2").arg(columnas, valores);
}

QString cambio(const QString &asignaciones, const QString &donde, const QString &devolver)
{
    // Both texts go in through one arg call, so a "%1" inside asignaciones is not taken for a
    // placeholder.
    QString sql = QStringLiteral("UPDATE COMANDAS SET %1 WHERE %2").arg(asignaciones, donde);
    if (!devolver.isEmpty()) {
        sql += QStringLiteral(" RETURNING ") + devolver;
    }
    return sql;
}

} // namespace

qint32 DiarioComandas::insertar(const QString &columnas, const QString &valores,
                                const QVariantList &parametros, Aviso aviso)
{
    clsConnAdmin &db = ConexionBD();
    const QString sql = insercion(columnas, QStringLiteral("(%1)").arg(valores));
    // A local row is a single statement with no notice to keep in step, so it needs no
    // Transaccion. The max turns a negative result into the 0 that means not stored.
    if (aviso == Aviso::Local) {
        return std::max(db.Insert(sql, parametros), 0);
    }
    Transaccion t(db);
    const int id = db.Insert(sql, parametros);
    if (id <= 0) {
        t.rollback();
        return 0;
    }
    // The row is announced by its new key after the INSERT and before the commit, so neither
    // remains without the other.
    if (!anunciar({id})) {
        t.rollback();
        return 0;
    }
    return t.commit() ? id : 0;
}

EnCola DiarioComandas::insertarVarias(const QString &columnas, const QString &tupla,
                                      const QList<Parametros> &filas, const QString &con,
                                      const Parametros &valoresCon)
{
    QString cabeza = insercion(columnas, QString());
    if (!con.isEmpty()) {
        // The WITH clause must stand before INSERT. Its parameters travel apart in valoresCon
        // because they belong to the statement once, not to each tuple.
        cabeza.prepend(QStringLiteral("WITH ") + con + QLatin1Char(' '));
    }
    return ConexionBD().insertarDevolviendoEnCola(cabeza, tupla, filas,
                                                  QStringLiteral(" RETURNING *"), valoresCon);
}

EnCola DiarioComandas::insertarEnCola(const QString &columnas, const QString &valores,
                                      const QVariantList &parametros)
{
    // The last argument is true because the statement returns rows; actualizarEnCola sets it by
    // whether devolver has text.
    return ConexionBD().enCola(insercion(columnas, QStringLiteral("(%1)").arg(valores)) +
                                   QStringLiteral(" RETURNING *"),
                               parametros, true);
}

int DiarioComandas::actualizar(const QString &asignaciones, const QVariantList &valores,
                               const QString &donde, const QVariantList &parametros, Aviso aviso)
{
    if (aviso == Aviso::Anunciada) {
        return CambioAnunciado::actualizar(kTabla, DAO_Comunicaciones::Comandas, asignaciones,
                                           valores, donde, parametros);
    }
    // Parameters bind by position and SET comes before WHERE, so valores must go first: "Valor =
    // ?" with 500 and "IdComanda = ?" with 7 bind as 500, 7.
    return ConexionBD().comando(cambio(asignaciones, donde, {}), valores + parametros);
}

Recordset DiarioComandas::actualizarDevolviendo(const QString &asignaciones,
                                                const QVariantList &valores, const QString &donde,
                                                const QVariantList &parametros,
                                                const QString &devolver)
{
    return ConexionBD().Query(cambio(asignaciones, donde, devolver), valores + parametros);
}

EnCola DiarioComandas::actualizarEnCola(const QString &asignaciones, const QVariantList &valores,
                                        const QString &donde, const QVariantList &parametros,
                                        const QString &devolver)
{
    return ConexionBD().enCola(cambio(asignaciones, donde, devolver), valores + parametros,
                               !devolver.isEmpty());
}

int DiarioComandas::borrar(const QString &donde, const QVariantList &parametros)
{
    // An empty donde leaves the statement incomplete, so it is refused as bad SQL instead of
    // emptying the table.
    return ConexionBD().comando(QStringLiteral("DELETE FROM COMANDAS WHERE ") + donde, parametros);
}

bool DiarioComandas::borrarFila(const Recordset &fila)
{
    // The row must have been read before the call, as EliminacionComanda does.
    return BorradoAnunciado::borrarFila(fila, kTabla, DAO_Comunicaciones::Comandas);
}

bool DiarioComandas::anunciar(const QVariantList &claves)
{
    return CambioAnunciado::anunciar(kTabla, DAO_Comunicaciones::Comandas, claves);
}

bool DiarioComandas::anunciarFila(const Recordset &fila, const QString &destino)
{
    return DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Comandas,
                                                QStringLiteral("A"), destino);
}

bool DiarioComandas::anunciarFilas(Recordset &filas)
{
    return DAO_Comunicaciones().insertarComunicaciones(filas, DAO_Comunicaciones::Comandas,
                                                       QStringLiteral("A"),
                                                       DAO_Comunicaciones::kServidorCentral);
}

bool DiarioComandas::anunciarLista(Recordset &filas)
{
    return DAO_Comunicaciones().registrarLista(filas, DAO_Comunicaciones::Comandas,
                                               QStringLiteral("A"),
                                               DAO_Comunicaciones::kServidorCentral);
}

QVariantList DiarioComandas::aviso(const Recordset &fila)
{
    // Only builds the notice as a list of values; avisar writes such lists, so notices of several
    // rows can go in together.
    return DAO_Comunicaciones::filaDeDatos(fila, DAO_Comunicaciones::Comandas, QStringLiteral("A"),
                                           DAO_Comunicaciones::kServidorCentral);
}

bool DiarioComandas::avisar(const QList<QVariantList> &avisos)
{
    return DAO_Comunicaciones().insertarFilasDeDatos(avisos);
}
