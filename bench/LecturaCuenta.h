#pragma once

#include <QString>
#include <QStringList>

// The statements the account reader sends to read one open account (its lines, taxes, delivery
// data, waiters, first and last order, customer and line discounts), each with the account as
// its one value: the floor of every benchmark that reads an open account.
namespace piso {

inline const QStringList &consultasCuentaAbierta()
{
    static const QStringList consultas = {
        "SELECT c.IdComanda, c.Impx, c.ImpVr, c.BImp, p.CodigoAB, c.Cantidad, c.Valor, "
        "c.NombreProducto, c.Detalle, c.Hora, p.Categoria, c.Mesero, c.Detalle1 FROM COMANDAS c "
        "INNER JOIN PRODUCTOS p ON p.CodigoAB = c.CodigoAB WHERE c.idmesa = ? AND "
        "c.Estado = 'Pendiente' AND c.Valor <> 0 ORDER BY c.IdComanda",
        "SELECT Impx, SUM(BImp) AS BASE, SUM(ImpVr) AS IVA FROM COMANDAS WHERE TRIM(Impx) <> '' "
        "AND Impx <> '0' AND Concepto = 'Ventas' AND IdFactura = 0 AND idmesa = ? GROUP BY Impx "
        "ORDER BY Impx",
        "SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = ? AND "
        "Estado = 'Pendiente' AND Detalle2 <> ''",
        "SELECT Mesero, Valor FROM COMANDAS WHERE idmesa = ? AND Estado = 'Pendiente' AND "
        "Concepto = 'Ventas' ORDER BY IdComanda",
        "SELECT Hora FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = ? AND "
        "Estado = 'Pendiente' ORDER BY IdComanda LIMIT 1",
        "SELECT Hora FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = ? AND "
        "Estado = 'Pendiente' ORDER BY IdComanda DESC LIMIT 1",
        "SELECT DISTINCT Tercero FROM COMANDAS WHERE Estado = 'Pendiente' AND idmesa = ?",
        "SELECT Detalle1 FROM COMANDAS WHERE Detalle1 <> '' AND Concepto = 'Ventas' AND "
        "idmesa = ? ORDER BY IdComanda",
    };
    return consultas;
}

} // namespace piso
