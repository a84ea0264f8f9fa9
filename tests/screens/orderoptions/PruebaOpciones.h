#pragma once

#include "controls/BtnGeneral.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

// A fresh database with the helpers the order-option screens need: products, stock items and
// their recipe lines, and a press on a standard action button by its object name.
class PruebaOpciones : public PruebaConBase {
protected:
    static void producto(const QString &codigo, const QString &nombre,
                         const QString &categoria = QStringLiteral("PLATOS"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad) VALUES (?, ?, 'COCINA', ?, 0)",
                                       {codigo, nombre, categoria}),
                  1);
    }
    static void insumo(const QString &codigo, const QString &nombre, double cantidad = 1,
                       const QString &categoria = QStringLiteral("Producto Terminado"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Cantidad, Padre, Inventario) "
                                       "VALUES (?, ?, ?, 'Unidad', ?, ?, 1)",
                                       {codigo, nombre, categoria, cantidad, codigo}),
                  1);
    }
    // A recipe line of the product; Actualiza as the blocking leaves it ("B" blocked).
    static void receta(const QString &producto, const QString &insumo, double cantidad,
                       const QString &tipo, const QString &grupo = QStringLiteral("Acompañantes"),
                       const QString &actualiza = QStringLiteral("X"))
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Cantidad, "
                                 "Tipo, NombreGrupo, Actualiza) VALUES (?, ?, (SELECT "
                                 "Nombre FROM INSUMOS WHERE Codigo = ?), ?, ?, ?, ?)",
                                 {producto, insumo, insumo, cantidad, tipo, grupo, actualiza}),
            1);
    }
    // The inner push button of a standard action button of the window.
    static QPushButton *accion(QWidget *ventana, const QString &nombre)
    {
        auto *b = ventana->findChild<BtnGeneral *>(nombre);
        return b ? b->findChild<QPushButton *>() : nullptr;
    }
    static void pulsar(QWidget *ventana, const QString &nombre)
    {
        QPushButton *b = accion(ventana, nombre);
        ASSERT_NE(b, nullptr) << nombre.toStdString();
        b->click();
    }
};
