#include "DAO_CxPg.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

bool DAO_CxPg::ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? "
                       "AND Concepto = 'Compras y Gastos' AND Estado = 'Cancelado' LIMIT 1"),
        {idfactura, idTercero});
    return rs.ok() && !rs.eof();
}
