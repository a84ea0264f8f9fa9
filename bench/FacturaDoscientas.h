/*
 * Writes one invoice into the open day in a single transaction: first the products, then
 * kLineasFactura sale lines that carry their codes, and last the payment line for the sum. The
 * caller picks the invoice number and gets back whether the commit succeeded.
 */
#pragma once
// A settled invoice of the open day 2024-03-05 with 200 lines of 11,900 (IVA 19 %) over 50
// products of long names, paid in cash on table 12, for the benchmarks of the invoice's
// documents.

#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QString>

inline constexpr int kLineasFactura = 200;

inline bool llenarFactura(qint32 factura)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < 50; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad) VALUES (?, ?, 'PLATOS', 'COCINA', 10000)",
                   {QString::number(1001 + p),
                    QStringLiteral("PRODUCTO DE LA CARTA NUMERO %1 CON ADICIONES").arg(p)});
    }
    for (int i = 0; i < kLineasFactura; ++i) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Estado, Concepto, IdFactura, ok, BImp, Impx, ImpVr, "
                   "Tercero, Detalle1) VALUES (?, ?, -1, 11900, '12', '2024-03-05', '12:00:00', "
                   "'ANA', 'Facturado', 'Ventas', ?, '1', 10000, 'IVA 19%', 1900, '0', '0')",
                   {QString::number(1001 + i % 50),
                    QStringLiteral("PRODUCTO DE LA CARTA NUMERO %1 CON ADICIONES").arg(i % 50),
                    factura});
    }
    // The amount received follows the number of lines: 200 of 11,900 make 2,380,000.
    db.comando("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
               "Mesero, Estado, Concepto, IdFactura, Detalle, Tercero) VALUES ('Valor recibido "
               "ventas', 1, ?, '12', '2024-03-05', '12:40:00', 'ANA', 'Facturado', "
               "'Caja Recibido', ?, 'Efectivo', '0')",
               {11900.0 * kLineasFactura, factura});
    return t.commit();
}
