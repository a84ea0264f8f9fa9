#include "DAO_Produccion.h"

#include "NumeroCampo.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

QList<DAO_Produccion::CantidadAbierta> DAO_Produccion::getCantidadProducidaAbierta()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT IdProducto AS codigo, SUM(ABS(Cantidad)) AS numero FROM Produccion WHERE "
        "Concepto = 'Produccion' AND Estado = 'Abierto' GROUP BY IdProducto, Nombre "
        "UNION SELECT I.Padre, SUM(ABS(I.Cantidad * P.Cantidad)) FROM Produccion AS P INNER "
        "JOIN INSUMOS AS I ON I.Codigo = P.IdProducto WHERE P.Concepto = 'Produccion' AND "
        "P.Estado = 'Abierto' GROUP BY I.Padre ORDER BY 1, 2"));
    QList<CantidadAbierta> abiertas;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        CantidadAbierta c;
        c.Codigo = rs.texto(QStringLiteral("codigo"));
        c.Cantidad = numeroCampo(rs.Fields(QStringLiteral("numero"))).value_or(0.0);
        abiertas << c;
    }
    if (abiertas.isEmpty())
        abiertas << CantidadAbierta();
    return abiertas;
}
