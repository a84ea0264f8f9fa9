/*
 * Stores and updates rows of RVENT and queues the rows that must be announced. An insert and its
 * announcement share one Transaccion, so a failure of either ends with neither kept. Announced
 * updates go whole to CambioAnunciado, local ones run as a plain statement, and a day's rows are
 * read back and queued together.
 */
#include "ResumenDiario.h"

#include "data/CambioAnunciado.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

namespace {

const QString kTabla = QStringLiteral("RVENT");
const QString kClave = QStringLiteral("id");

} // namespace

qint32 ResumenDiario::insertar(const QString &columnas, const QString &valores,
                               const QVariantList &parametros, Aviso aviso)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO RVENT (%1) VALUES (%2)").arg(columnas, valores), parametros);
    // The announcement takes the new key, so it runs only after a valid id; Local skips it through
    // the short circuit.
    if (id <= 0 || (aviso == Aviso::Anunciada &&
                    !CambioAnunciado::anunciar(kTabla, DAO_Comunicaciones::Rvent, {id}, kClave))) {
        t.rollback();
        return 0;
    }
    return t.commit() ? id : 0;
}

bool ResumenDiario::insertarSelecciones(const QList<Seleccion> &selecciones)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (const Seleccion &s : selecciones) {
        // Only a negative result stops the loop: a selection that finds no rows adds nothing and
        // the next one still runs.
        if (db.comando(QStringLiteral("INSERT INTO RVENT (%1) %2").arg(s.columnas, s.consulta),
                       s.parametros) < 0) {
            return false;
        }
    }
    return t.commit();
}

int ResumenDiario::actualizar(const QString &asignaciones, const QVariantList &valores,
                              const QString &donde, const QVariantList &parametros, Aviso aviso)
{
    if (aviso == Aviso::Anunciada) {
        return CambioAnunciado::actualizar(kTabla, DAO_Comunicaciones::Rvent, asignaciones, valores,
                                           donde, parametros, kClave);
    }
    // Values are bound by position, so those of SET must precede those of WHERE.
    return ConexionBD().comando(
        QStringLiteral("UPDATE RVENT SET %1 WHERE %2").arg(asignaciones, donde),
        valores + parametros);
}

bool ResumenDiario::anunciarDia(const QString &fecha, const QStringList &destinos)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The date is bound twice, first as the Fecha column sent out and then as the filter.
    Recordset rs = db.Query(
        QStringLiteral("SELECT id, Concepto, NombreProducto, Cantidad, Valor, Hora, ? AS Fecha, "
                       "Item, Costo, SubTotal, Codigo, Tercero FROM RVENT WHERE Fecha = ? "
                       "ORDER BY Item, id"),
        {fecha, fecha});
    if (!rs.ok() || !DAO_Comunicaciones().insertarComunicaciones(rs, DAO_Comunicaciones::Rvent,
                                                                 QStringLiteral("A"), destinos)) {
        t.rollback();
        return false;
    }
    return t.commit();
}
