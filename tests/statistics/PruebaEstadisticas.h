#pragma once

#include "closing/PruebaCierre.h"

// The history the sales statistics read, on a fresh database with the working date 15 March
// 2024: lines and payment rows of closed days (CONGEN), the daily summary (RVENT, through
// PruebaCierre::resumen) and the classification groups (PUAB).
class PruebaEstadisticas : public PruebaCierre {
protected:
    // A row of the history: a settled sale line of invoice 100 unless said otherwise.
    struct Historia {
        QString concepto = QStringLiteral("Ventas");
        QString nombre = QStringLiteral("CAFE");
        double cantidad = -1;
        double valor = 0;
        QString fecha = QStringLiteral("2024-03-11");
        QString hora = QStringLiteral("12:00:00");
        QString idfactura = QStringLiteral("100");
        QString idmesa = QStringLiteral("5");
        QString especie = QStringLiteral("Efectivo");
        QString estado = QStringLiteral("Cancelado");
        QString detalle;
        double bimp = 0;
        double impvr = 0;
    };
    static void historia(const Historia &h)
    {
        ASSERT_GT(ConexionBD().Insert(
                      QStringLiteral("INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, "
                                     "Valor, Fecha, Hora, IdFactura, IdMesa, Especie, Estado, "
                                     "Detalle, BImp, ImpVr) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {h.concepto, h.nombre, h.cantidad, h.valor, h.fecha, h.hora, h.idfactura,
                       h.idmesa, h.especie, h.estado, h.detalle, h.bimp, h.impvr}),
                  0);
    }

    // A sales payment row of the history: the amount received, stored negative.
    static void pago(const QString &factura, const QString &especie, double recibido,
                     const QString &fecha = QStringLiteral("2024-03-11"),
                     const QString &detalle = QStringLiteral("Efectivo"),
                     const QString &nombre = QStringLiteral("Valor recibido ventas"))
    {
        historia({.concepto = QStringLiteral("Caja Recibido"),
                  .nombre = nombre,
                  .cantidad = 1,
                  .valor = -recibido,
                  .fecha = fecha,
                  .idfactura = factura,
                  .especie = especie,
                  .detalle = detalle});
    }

    static void grupo(const QString &codigo, const QString &nombre)
    {
        ASSERT_GE(
            ConexionBD().comando(QStringLiteral("INSERT INTO PUAB (Codigo, Nombre) VALUES (?, ?)"),
                                 {codigo, nombre}),
            0);
    }
};
