#pragma once

#include "PruebaFacturasDia.h"

#include <QList>
#include <QString>

// The history of closed days beside the open day of PruebaFacturasDia: archived invoices written
// row by row into CONGEN, and the closing summaries of the days in RVENT.
class PruebaHistorico : public PruebaFacturasDia {
protected:
    // A sale line of an archived invoice.
    struct Linea {
        QString nombre;
        double cantidad = -1;
        double valor = 0;
        double impuesto = 0; // with the tax name "IVA 19%" when above 0
    };
    // A sum received for it: the payment line ("ventas", "propinas"), the means, the amount
    // (stored negative) and the change given; the settlement writes the change beside the sum.
    struct Pago {
        QString clase = QStringLiteral("ventas");
        QString medio = QStringLiteral("Efectivo");
        double valor = 0;
        double cambio = 0;
    };

    static void archivada(qint32 numero, const QString &fecha, const QString &mesa,
                          const QList<Linea> &lineas, const QList<Pago> &pagos,
                          const QString &especie = QStringLiteral("Efectivo"))
    {
        for (const Linea &l : lineas) {
            ASSERT_GT(
                ConexionBD().Insert(
                    "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, "
                    "hora, mesero, Especie, estado, idfactura, concepto, BImp, Impx, ImpVr, "
                    "Tercero, detalle2) VALUES (?, ?, ?, ?, ?, '12:00:00', 'ANA', ?, "
                    "'Cancelado', ?, 'Ventas', ?, ?, ?, '0', '2')",
                    {mesa, l.nombre, l.cantidad, l.valor, fecha, especie, QString::number(numero),
                     l.valor - l.impuesto,
                     l.impuesto > 0 ? QStringLiteral("IVA 19%") : QStringLiteral(" "), l.impuesto}),
                0);
        }
        for (const Pago &p : pagos) {
            ASSERT_GT(ConexionBD().Insert(
                          "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, "
                          "hora, mesero, Especie, estado, idfactura, concepto, Detalle, detalle1, "
                          "detalle2, Tercero) VALUES (?, ?, 0, ?, ?, '12:40:00', 'CAJERO UNO', "
                          "?, 'Cancelado', ?, 'Caja Recibido', ?, ?, ?, '0')",
                          {mesa, QStringLiteral("Valor recibido ") + p.clase, -p.valor, fecha,
                           p.medio, QString::number(numero), p.medio, FormatoFijo::numero(p.cambio),
                           FormatoFijo::numero(p.valor)}),
                      0);
        }
    }

    // A row of the closing summary of a closed day.
    static void resumen(const QString &fecha, const QString &concepto, const QString &nombre,
                        double cantidad, double valor)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, "
                      "SubTotal, Codigo, Categoria) VALUES (?, ?, ?, ?, ?, ?, '1', '')",
                      {concepto, nombre, cantidad, valor, fecha, valor}),
                  0);
    }

    // A settled invoice of one line of that value paid in cash.
    static void archivadaSimple(qint32 numero, const QString &fecha, const QString &mesa,
                                double valor)
    {
        archivada(numero, fecha, mesa, {{QStringLiteral("TINTO"), -1, valor, 0}},
                  {{QStringLiteral("ventas"), QStringLiteral("Efectivo"), valor, 0}});
    }
};
