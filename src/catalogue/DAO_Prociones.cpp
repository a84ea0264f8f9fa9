/*
 * Looks up what a supply cost on a given day from its dated snapshots.
 */
#include "DAO_Prociones.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

double DAO_Prociones::CostoInsumo(const QString &nombre, const QDate &fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT CostoP FROM COSTOS WHERE Nombre = ? AND Fecha <= ? "
                       "ORDER BY Fecha DESC, IDRegistro DESC LIMIT 1"),
        {nombre.trimmed(), fecha});
    // A failed read also answers 0, so only the message tells it from a supply without snapshots.
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error porciones costo insumo"));
        return 0;
    }
    return rs.eof() ? 0.0 : rs.numero(QStringLiteral("CostoP"));
}
