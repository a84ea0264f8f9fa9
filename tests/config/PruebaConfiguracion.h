#pragma once

#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "printing/imprimir.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QStringList>

// A fresh database with the printers "P1" and "P2" installed, the settings values loaded as at
// start-up, and readers of the settings table, the outbox and the products.
class PruebaConfiguracion : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"P1", "P2"}, "P1");
        platform::Printers::install(impresoras);
        DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
            return imprimir().ArmarTablaImpresoras(filas);
        });
        DAO_XX0100().VariablesEntornoCompleto();
    }

    // Every settings row as "NOMBRE=DESCRIPCION|VR|Vr2|VISIBLE", sorted.
    static QStringList volcado()
    {
        QStringList filas;
        Recordset rs =
            ConexionBD().Query("SELECT NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE FROM XX0100");
        for (; !rs.eof(); rs.MoveNext()) {
            filas << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION") + "|" + rs.texto("VR") +
                         "|" + QString::number(rs.numero("Vr2")) + "|" +
                         (rs.Fields("VISIBLE").toBool() ? "1" : "0");
        }
        filas.sort();
        return filas;
    }
    // The outbox as "Servicio Tabla Funcion Destino Campo2", in queue order.
    static QStringList outbox()
    {
        QStringList filas;
        Recordset rs = ConexionBD().Query(
            "SELECT Servicio, Tabla, Funcion, Destino, Campo2 FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            filas << QStringLiteral("%1 %2 %3 %4 [%5]")
                         .arg(rs.entero("Servicio"))
                         .arg(rs.entero("Tabla"))
                         .arg(rs.texto("Funcion"), rs.texto("Destino"), rs.texto("Campo2"));
        }
        return filas;
    }
    // DESCRIPCION of the first row of a key; "(no hay)" when there is none.
    static QString valor(const QString &clave)
    {
        Recordset rs =
            ConexionBD().Query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?", {clave});
        return rs.eof() ? QStringLiteral("(no hay)") : rs.texto("DESCRIPCION");
    }
    static void guardar(const QString &clave, const QString &texto)
    {
        DAO_XX0100().setVariable(clave, texto);
    }
    static void producto(const QString &codigo, const QString &negocio)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad, ImpX, ImpVr) "
                                       "VALUES (?, ?, ?, 'BEBIDAS', 0, 0, 0)",
                                       {codigo, "Producto " + codigo, negocio}),
                  1);
    }
    // Every product but the seed row as "CodigoAB IMPX ACTUALIZA", sorted.
    static QStringList productos()
    {
        QStringList filas;
        Recordset rs = ConexionBD().Query(
            "SELECT CodigoAB, ImpX, ACTUALIZA FROM PRODUCTOS WHERE CodigoAB <> '0'");
        for (; !rs.eof(); rs.MoveNext()) {
            filas << QStringLiteral("%1 %2 %3")
                         .arg(rs.texto("CodigoAB"))
                         .arg(rs.entero("ImpX"))
                         .arg(rs.texto("ACTUALIZA"));
        }
        filas.sort();
        return filas;
    }

    // A supply of the catalogue on an inventory list (0: none), and the list it is on.
    static void insumo(const QString &codigo, const QString &nombre, int lista)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Inventario) VALUES (?, ?, 'Materia Prima', 'Unidad', ?)",
                                       {codigo, nombre, lista}),
                  1);
    }
    static int listaDe(const QString &codigo)
    {
        return contar("SELECT Inventario FROM INSUMOS WHERE Codigo = ?", {codigo});
    }

    std::shared_ptr<FakePrinters> impresoras;
};
