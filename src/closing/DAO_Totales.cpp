/*
 * Turns the open day's journal into a report table in a single pass over rows sorted by kind and
 * product. Two pairs of running sums, one for the product and one for the kind, become a line
 * whenever the sorted key changes, so the grouping depends on the query's order.
 */
#include "DAO_Totales.h"

#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

ListadoReporte DAO_Totales::Totales(QString &fecha)
{
    fecha = Utilidades::FechaSql(fecha);
    // A row whose Concepto is null stays out too, as its comparison with '*' is not true.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Cantidad, NombreProducto, Valor, IdFactura, Especie, "
                       "Detalle, Concepto, ok, ImprM FROM COMANDAS WHERE Concepto <> '*' "
                       "ORDER BY Concepto DESC, NombreProducto DESC"));
    // The product's name takes the most room, the quantity the least; values in whole pesos.
    ListadoReporte tabla;
    tabla.columnas = {{QStringLiteral("Producto"), ListadoReporte::Clase::Texto, 0.41},
                      {QStringLiteral("Cantidad"), ListadoReporte::Clase::Cantidad, 0.1},
                      {QStringLiteral("Valor"), ListadoReporte::Clase::Miles, 0.245},
                      {QStringLiteral("Concepto"), ListadoReporte::Clase::Texto, 0.245}};
    // A failed query and an empty journal both return the columns without rows.
    if (!rs.ok() || rs.eof()) {
        return tabla;
    }

    // Starting from the first row's keys keeps the first pass from closing an empty group.
    QString concepto = rs.texto(QStringLiteral("Concepto"));
    QString producto = rs.texto(QStringLiteral("NombreProducto"));
    double cantidadProducto = 0;
    double valorProducto = 0;
    double cantidadConcepto = 0;
    double valorConcepto = 0;
    // Both lambdas read the current keys by reference, so they must run before concepto and
    // producto change.
    const auto cerrarProducto = [&] {
        tabla.filas << ListadoReporte::Fila{{producto, cantidadProducto, valorProducto, concepto}};
        cantidadProducto = 0;
        valorProducto = 0;
    };
    const auto cerrarConcepto = [&] {
        tabla.filas << ListadoReporte::Fila{
            {QStringLiteral("Totales ") + concepto, cantidadConcepto, valorConcepto, concepto},
            ListadoReporte::Resalte::Total};
        cantidadConcepto = 0;
        valorConcepto = 0;
    };
    for (; !rs.eof(); rs.MoveNext()) {
        const QString c = rs.texto(QStringLiteral("Concepto"));
        const QString p = rs.texto(QStringLiteral("NombreProducto"));
        // A new kind closes the product even when its name continues. Pan 2 and 1, then Agua 1, in
        // one kind give lines of 3 and 1 and a total of 4.
        if (c.compare(concepto, Qt::CaseInsensitive) != 0) {
            cerrarProducto();
            cerrarConcepto();
            concepto = c;
            producto = p;
        } else if (p.compare(producto, Qt::CaseInsensitive) != 0) {
            cerrarProducto();
            producto = p;
        }
        const double cantidad = rs.numero(QStringLiteral("Cantidad"));
        const double valor = rs.numero(QStringLiteral("Valor"));
        cantidadProducto += cantidad;
        valorProducto += valor;
        cantidadConcepto += cantidad;
        valorConcepto += valor;
    }
    // The last product and kind are listed too.
    cerrarProducto();
    cerrarConcepto();
    return tabla;
}
