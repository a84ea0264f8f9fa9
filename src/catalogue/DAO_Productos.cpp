#include "DAO_Productos.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Productos::getAllRs()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM PRODUCTOS WHERE NOT NombreProducto = '*' ORDER BY CodigoAB"));
    if (!rs.ok())
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error dao_productos lista_productos"));
    return rs;
}

QStringList DAO_Productos::lista_negocio()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Negocio FROM PRODUCTOS WHERE NOT NombreProducto = '*' "
                       "GROUP BY Negocio ORDER BY Negocio"));
    QStringList areas{QString()};
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        areas << rs.texto(QStringLiteral("Negocio"));
    return areas;
}

QStringList DAO_Productos::getCategorias(const QString &grupo)
{
    QString filtro;
    Parametros parametros;
    if (grupo == QStringLiteral("OTROS")) {
        filtro = QStringLiteral("AND NOT Categoria LIKE '%>%' ");
    } else if (!grupo.isEmpty()) {
        QString prefijo = grupo + QStringLiteral(" >");
        prefijo.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        prefijo.replace(QLatin1Char('%'), QStringLiteral("\\%"));
        prefijo.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        filtro = QStringLiteral("AND Categoria LIKE ? ESCAPE '\\' ");
        parametros << prefijo + QLatin1Char('%');
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Categoria FROM PRODUCTOS WHERE NOT NombreProducto = '*' "
                       "AND NOT Categoria = '' AND NOT Categoria = 'NN' %1"
                       "GROUP BY Categoria ORDER BY Categoria")
            .arg(filtro),
        parametros);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error dao_productos lista categoria"));
        return {QString()};
    }
    QStringList categorias;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        categorias << rs.texto(QStringLiteral("Categoria"));
    if (categorias.isEmpty())
        categorias << QString();
    return categorias;
}
