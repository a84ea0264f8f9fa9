#include "CambioAnunciado.h"

#include "DAO_Comunicaciones.h"
#include "FormatoFijo.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "clsConnAdmin.h"

#include <QHash>
#include <QStringList>

namespace {

// "?, ?, ..." for n values.
QString marcas(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

// The rows of those keys, in key order.
Recordset filasDe(const QString &tabla, const QString &clave, const QVariantList &claves)
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3) ORDER BY %2")
                                  .arg(tabla, clave, marcas(claves.size())),
                              claves);
}

// The current row's values as a notice carries them.
QStringList textos(const Recordset &fila)
{
    QStringList v;
    for (int i = 0; i < fila.FieldCount(); ++i) {
        v << FormatoFijo::texto(fila.Fields(i));
    }
    return v;
}

} // namespace

int CambioAnunciado::actualizar(const QString &tabla, qint16 codigo, const QString &asignaciones,
                                const QVariantList &valores, const QString &donde,
                                const QVariantList &parametros, const QString &clave)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The rows are named by their keys before the change: a row another station adds meanwhile
    // is neither changed nor announced.
    Recordset antes =
        db.Query(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(tabla, donde, clave),
                 parametros);
    if (!antes.ok()) {
        t.rollback();
        return -1;
    }
    QVariantList claves;
    // By the key's text: a product or a supply is named by a code, not by a number.
    QHash<QString, QStringList> previas;
    for (antes.MoveFirst(); !antes.eof(); antes.MoveNext()) {
        claves << antes.Fields(clave);
        previas.insert(antes.texto(clave), textos(antes));
    }
    if (claves.isEmpty()) {
        return t.commit() ? 0 : -1;
    }
    const int cambiadas =
        db.comando(QStringLiteral("UPDATE %1 SET %2 WHERE (%3) AND %4 IN (%5)")
                       .arg(tabla, asignaciones, donde, clave, marcas(claves.size())),
                   valores + parametros + claves);
    if (cambiadas < 0) {
        t.rollback();
        return -1;
    }
    // A row written again with the values it had is no change: the central server has it.
    Recordset despues = filasDe(tabla, clave, claves);
    if (!despues.ok()) {
        t.rollback();
        return -1;
    }
    QList<QVariantList> avisos;
    for (despues.MoveFirst(); !despues.eof(); despues.MoveNext()) {
        if (previas.value(despues.texto(clave)) != textos(despues)) {
            avisos << DAO_Comunicaciones::filaDeDatos(despues, codigo, QStringLiteral("A"),
                                                      DAO_Comunicaciones::kServidorCentral);
        }
    }
    if (!DAO_Comunicaciones().insertarFilasDeDatos(avisos)) {
        t.rollback();
        return -1;
    }
    return t.commit() ? cambiadas : -1;
}

bool CambioAnunciado::anunciar(const QString &tabla, qint16 codigo, const QVariantList &claves,
                               const QString &clave)
{
    if (claves.isEmpty()) {
        return true;
    }
    Recordset filas = filasDe(tabla, clave, claves);
    return filas.ok() &&
           DAO_Comunicaciones().insertarComunicaciones(filas, codigo, QStringLiteral("A"),
                                                       DAO_Comunicaciones::kServidorCentral);
}
