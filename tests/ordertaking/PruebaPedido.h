#pragma once

#include "ordertaking/GrillaPedido.h"

#include "catalogue/FichaProducto.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QString>

// A fresh database on the working day of the fixed clock (Tuesday 2024-03-05), and the pieces
// the order screen's arithmetic is fed with: products, grid lines, pending journal lines, zones
// and tables.
class PruebaPedido : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    }

    // A product on sale: its price (tax included) and the tax it holds.
    static FichaProducto producto(const QString &codigo, const QString &nombre, double precio,
                                  double impuesto = 0, const QString &nombreImpuesto = {},
                                  const QString &categoria = QStringLiteral("PLATOS"))
    {
        FichaProducto p;
        p.CodigoAB = codigo;
        p.NombreProducto = nombre;
        p.PrecioUnidad = precio;
        p.PrecioVenta = precio;
        p.ImpVr = impuesto;
        p.NombreImpuesto = nombreImpuesto;
        p.Categoria = categoria;
        p.Negocio = QStringLiteral("COCINA");
        p.GruposAcompanamiento = {QString()};
        for (int i = 0; i < 9; ++i) {
            p.PreciosBase[i] = precio + 100 * (i + 1);
            p.ImpuestosBase[i] = impuesto + i + 1;
        }
        return p;
    }

    // A new line on the grid with its value, tax and discount cells as given; its row.
    static int linea(GrillaPedido &g, const QString &nombre, double valor, double impuesto,
                     const QString &nombreImpuesto, const QString &descuento = {})
    {
        const int fila = g.AgregarProducto(
            producto(QStringLiteral("1001"), nombre, valor, impuesto, nombreImpuesto));
        g.PonerTexto(fila, QStringLiteral("Descuento"), descuento);
        return fila;
    }

    // A line of an open account written straight into the journal.
    static void pendiente(const QString &mesa, const QString &mesero = QStringLiteral("ANA"),
                          int ok = 0, double valor = 10000)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                      "Fecha, Hora, Mesero, Estado, Concepto, IdFactura, ok, desp, despCoc, ImprM, "
                      "BImp, Impx, ImpVr, Tercero, IdProducto) VALUES ('1001', 'SOPA', -1, ?, ?, "
                      "'2024-03-05', '12:00:00', ?, 'Pendiente', 'Ventas', 0, ?, 'X', 'Y', ' ', ?, "
                      "'IVA', 0, '0', 720)",
                      {valor, mesa, mesero, QString::number(ok), valor}),
                  0);
    }

    static void zona(const QString &id, const QString &nombre)
    {
        ASSERT_GE(ConexionBD().Insert("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)", {id, nombre}),
                  0);
    }

    // ZONAS as "id|Nombre" and MESAS as "idmesa|Zona|left|top|width|height", in stored order.
    static QStringList zonasGuardadas()
    {
        QStringList r;
        for (Recordset rs = ConexionBD().Query("SELECT id, Nombre FROM ZONAS ORDER BY Orden");
             !rs.eof(); rs.MoveNext()) {
            r << rs.texto("id") + "|" + rs.texto("Nombre");
        }
        return r;
    }
    static QStringList mesasGuardadas()
    {
        QStringList r;
        for (Recordset rs = ConexionBD().Query("SELECT idmesa, Zona, posicionY, posicionX, ancho, "
                                               "Alto FROM MESAS ORDER BY Orden");
             !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(rs.texto("idmesa"))
                     .arg(rs.entero("Zona"))
                     .arg(rs.numero("posicionY"))
                     .arg(rs.numero("posicionX"))
                     .arg(rs.numero("ancho"))
                     .arg(rs.numero("Alto"));
        }
        return r;
    }

    static void mesa(const QString &idmesa, int zona, const QVariant &x = 0, const QVariant &y = 0,
                     const QVariant &ancho = 1000, const QVariant &alto = 1000)
    {
        ASSERT_GE(ConexionBD().Insert("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, "
                                      "ancho, Alto) VALUES (?, ?, ?, ?, ?, ?)",
                                      {idmesa, zona, x, y, ancho, alto}),
                  0);
    }
};
