#include "DAO_Clientes.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Clientes::getPreferenciasClienteRs(const QString &telefono, const QString &nombre)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(ABS(Cantidad)) AS CANT, Producto, SUM(Valor) AS VAL "
                       "FROM preferenciasClientes WHERE telefono = ? AND nombre = ? "
                       "GROUP BY Producto ORDER BY Producto"),
        {telefono, nombre});
    if (!rs.ok())
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error CLientes Lista Telefonos"));
    return rs;
}
