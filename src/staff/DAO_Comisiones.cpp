#include "DAO_Comisiones.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

namespace {

// The view's lines with the user each belongs to.
const char *const kLineasConPersona =
    "FROM RendimientoEmpleado R INNER JOIN PW P ON P.Nombre = R.MESERO "
    "WHERE P.IdTercero = (SELECT MIN(X.IdTercero) FROM PW X WHERE X.Nombre = R.MESERO) ";

} // namespace

bool DAO_Comisiones::setComisionesDia()
{
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                              "DESCUENTOS, COMISION, TURNO, FECHA) SELECT P.IdTercero, R.MESERO, "
                              "R.NOMBREPRODUCTO, R.EFECTIVO + R.TARJETA, R.DESCUENTOS, R.COMISION, "
                              "R.TURNO, ? ")
                   + QLatin1String(kLineasConPersona),
               {cfg().FechaTrabajo.toString(Qt::ISODate)})
           >= 0;
}

Recordset DAO_Comisiones::getComisionesDiaRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT P.IdTercero AS IDTERCERO, SUM(R.TURNO) AS "
                                             "VALOR, P.Nombre AS NOMBRE ")
                              + QLatin1String(kLineasConPersona)
                              + QStringLiteral("GROUP BY P.IdTercero, P.Nombre ORDER BY P.Nombre"));
}
