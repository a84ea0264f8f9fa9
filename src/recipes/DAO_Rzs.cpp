#include "DAO_Rzs.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Rzs::getAllRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM RZS ORDER BY IDPRODUCTO"));
}

QList<ProductoVariable> DAO_Rzs::getProductosVariables()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdProducto, Tipo FROM RZS WHERE Tipo LIKE 'VARIABLE%' "
                       "GROUP BY IdProducto, Tipo ORDER BY IdProducto, Tipo"));
    QList<ProductoVariable> productos;
    const int cProducto = rs.fieldIndex(QStringLiteral("IdProducto"));
    const int cTipo = rs.fieldIndex(QStringLiteral("Tipo"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.Fields(cProducto).toString();
        if (codigo.isEmpty())
            continue;
        if (productos.isEmpty() || productos.last().Codigo != codigo)
            productos.append({codigo, {}});
        productos.last().Tipos << rs.Fields(cTipo).toString();
    }
    return productos;
}
