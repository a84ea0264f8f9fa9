#pragma once

#include "catalogue/ProductosVenta.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QStringList>

#include <array>

// A fresh database for the catalogue: four-digit class prefixes and four serial digits, and the
// working date of the fixed clock (Tuesday 2024-03-05). The seed rows stay: the placeholder
// product "*" (code "0") and the tax slots "Impuesto1".."Impuesto8" named "Ninguno" at 0 %.
class PruebaCatalogo : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgDigitosPrefijoInv = 4;
        cfg().cfgDigitosCodigoInv = 4;
        cfg().cfgNombreEstablecimiento = QStringLiteral("El Rincon");
        ponerFechaTrabajo(QDate(2024, 3, 5));
    }

    static void ponerFechaTrabajo(const QDate &fecha)
    {
        cfg().FechaTrabajo = fecha;
        cfg().FechaTrabajoTexto = fecha.toString(Qt::ISODate);
    }

    // Names a tax slot: "Impuesto" + indice gets its name and rate.
    static void impuesto(int indice, const QString &nombre, const QString &tasa)
    {
        ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = ?, VR = ? WHERE NOMBRE = ?",
                                       {nombre, tasa, QStringLiteral("Impuesto%1").arg(indice)}),
                  1);
    }

    struct Producto {
        Producto(const QString &c, const QString &n, const QString &cat = QStringLiteral("PLATOS"),
                 double p = 10000)
            : codigo(c), nombre(n), categoria(cat), precio(p)
        {
        }
        QString codigo;
        QString nombre;
        QString categoria;
        double precio;
        std::array<double, 9> precios{};
        QVariant impx = 1;
        QString negocio = QStringLiteral("COCINA");
        QString barras;
    };
    // A product row written directly, as the delivered database or another station leaves it.
    static void producto(const Producto &p)
    {
        QVariantList v{p.codigo, p.nombre, p.categoria, p.negocio, p.precio};
        for (double x : p.precios) {
            v << x;
        }
        v << p.impx << p.barras;
        ASSERT_EQ(
            ConexionBD().comando(
                "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                "PrecioUnidad, Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, "
                "Precio8, Precio9, ImpX, ImpVr, CodigoBarras, Bloquear) VALUES (?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, FALSE)",
                v),
            1);
    }
    // A stock item row written directly.
    static void insumo(const QString &codigo, const QString &nombre, const QString &padre = {},
                       bool esProducto = false)
    {
        ASSERT_EQ(
            ConexionBD().comando(
                "INSERT INTO INSUMOS (Codigo, Nombre, Tipo, Categoria, Medida, Cantidad, Padre, "
                "Empaque, Inventario, EsProducto, Costo, \"tipo costo\", Standar, UInvF, UInvC) "
                "VALUES (?, ?, 'PEPS', 'Materia Prima', 'Unidad', 1, ?, 'Ninguno', 0, ?, 250, "
                "'Promedio', 'Standar de Calidad', '2001-01-01', 0)",
                {codigo, nombre, padre.isEmpty() ? codigo : padre, esProducto}),
            1);
    }
    static void recetaVariable(const QString &producto, const QString &insumo, const QString &tipo)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, "
                                       "Cantidad, Medida, Tipo, NombreGrupo) VALUES (?, '', ?, '', "
                                       "1, 'PORCION', ?, ?)",
                                       {producto, insumo, tipo, tipo}),
                  1);
    }

    // One column of the rows a statement selects, as texts.
    static QStringList columna(const QString &sql, const QString &campo, const Parametros &p = {})
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto(campo);
        }
        return r;
    }
    static qint64 contar(const QString &sql, const Parametros &p = {})
    {
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return rs.entero(rs.FieldName(0));
    }
};
