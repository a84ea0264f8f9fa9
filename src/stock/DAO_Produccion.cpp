/*
 * Adds up the open production in one query and turns each row into a CantidadAbierta, with
 * quantities taken as absolute values and rounded after the sum.
 */
#include "DAO_Produccion.h"

#include "NumeroCampo.h"

#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

QList<DAO_Produccion::CantidadAbierta> DAO_Produccion::getCantidadProducidaAbierta()
{
    // With an open batch of 4 of a presentation holding 2.5 units of its base, the first half
    // gives 4 for the presentation and the second gives 10 for the base. Sorting by code and then
    // by enbase puts a code's own production before what its presentations bring.
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT IdProducto AS codigo, SUM(ABS(Cantidad)) AS numero, 0 AS enbase FROM Produccion "
        "WHERE Concepto = 'Produccion' AND Estado = 'Abierto' GROUP BY IdProducto "
        "UNION ALL SELECT I.Padre, SUM(ABS(I.Cantidad * P.Cantidad)), 1 FROM Produccion AS P "
        "INNER JOIN INSUMOS AS I ON I.Codigo = P.IdProducto WHERE P.Concepto = 'Produccion' AND "
        "P.Estado = 'Abierto' AND I.Padre <> '' AND I.Padre <> I.Codigo GROUP BY I.Padre "
        "ORDER BY 1, 3"));
    QList<CantidadAbierta> abiertas;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        CantidadAbierta c;
        c.Codigo = rs.texto(QStringLiteral("codigo"));
        c.Cantidad = Utilidades::RedondearCantidad(
            numeroCampo(rs.Fields(QStringLiteral("numero"))).value_or(0.0));
        c.enBase = rs.entero(QStringLiteral("enbase")) != 0;
        abiertas << c;
    }
    if (abiertas.isEmpty()) {
        abiertas << CantidadAbierta();
    }
    return abiertas;
}
