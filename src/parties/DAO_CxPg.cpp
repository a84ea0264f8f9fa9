#include "DAO_CxPg.h"

#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

bool DAO_CxPg::ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? "
                       "AND Concepto = 'Compras y Gastos' AND Estado = 'Cancelado' LIMIT 1"),
        {idfactura, idTercero});
    return rs.ok() && !rs.eof();
}

QString DAO_CxPg::getFechaLimitePago(qint32 idfactura, const QString &Fecha)
{
    const auto fecha = Utilidades::LeerFechaHora(Fecha);
    if (!fecha)
        return {};
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE ? "
                       "AND Fecha = ? ORDER BY IdComanda LIMIT 1"),
        {QString::number(idfactura), QStringLiteral("Consumo Factura N°%"),
         fecha->date().toString(Qt::ISODate)});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("FechaPago")) : QString();
}
