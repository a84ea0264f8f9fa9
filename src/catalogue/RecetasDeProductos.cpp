/*
 * Answers recipe questions by joining the recipe lines (RZS) to the older item table by supply
 * name, then working out quantity and cost in code. A failed query is reported to the operator and
 * gives an empty list.
 */
#include "RecetasDeProductos.h"

#include "DAO_Conversion.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/clsConnAdmin.h"

QList<FichaInsumo> RecetasDeProductos::insumosConvertidos(const QString &codigo)
{
    // Taking the lowest idrg of a name ties each recipe line to one item row, so a repeated name
    // does not double the line.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT R.Cantidad AS CantidadReceta, R.Medida AS MedidaReceta, "
                       "I.Codigo, I.Nombre, I.Medida, I.Costo, I.CantidadMedida "
                       "FROM RZS AS R INNER JOIN INVENTAR AS I ON I.idrg = "
                       "(SELECT MIN(J.idrg) FROM INVENTAR AS J WHERE J.Nombre = R.Insumo) "
                       "WHERE R.IdProducto = ? AND R.Tipo = 'FIJO'"),
        {codigo});
    QList<FichaInsumo> lineas;
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error dao_productos insumos receta convertidos"));
        return lineas;
    }
    DAO_Conversion conversiones;
    for (; !rs.eof(); rs.MoveNext()) {
        FichaInsumo f;
        f.Codigo = rs.texto(QStringLiteral("Codigo"));
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.Medida = rs.texto(QStringLiteral("Medida"));
        f.Cantidad = conversiones.conversion(rs.texto(QStringLiteral("MedidaReceta")), f.Medida,
                                             rs.numero(QStringLiteral("CantidadReceta")));
        // The cost is kept per portion; a portion holds CantidadMedida base units.
        const double porPorcion = rs.numero(QStringLiteral("CantidadMedida"));
        // With Costo 5000 and CantidadMedida 1000 the base unit costs 5, so 250 units cost 1250. A
        // portion of 0 gives cost 0 instead of a division by zero.
        const double costoBase =
            porPorcion > 0 ? rs.numero(QStringLiteral("Costo")) / porPorcion : 0.0;
        f.Costo = f.Cantidad * costoBase;
        lineas << f;
    }
    return lineas;
}

Recordset RecetasDeProductos::compuestosFiltro(const QString &texto)
{
    // GROUP BY folds the several lines of a recipe into one row per product before LIMIT counts
    // them.
    return ConexionBD().Query(
        QStringLiteral("SELECT IdProducto, Producto FROM RZS WHERE Tipo = 'FIJO' "
                       "AND Producto LIKE ? ESCAPE '\\' GROUP BY IdProducto, Producto "
                       "ORDER BY Producto LIMIT 5"),
        {QLatin1Char('%') + TextoLike::literal(texto) + QLatin1Char('%')});
}
