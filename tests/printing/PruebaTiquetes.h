#pragma once

#include "PruebaDocumentos.h"

#include "printing/TiquetesArea.h"

#include "orders/RondaComandas.h"

#include "data/DAO_XX0100.h"

#include <QStringList>

#include <memory>
#include <optional>

// The preparation areas of a restaurant on a fresh day journal (the clock at business minute
// 750): the kitchen "COCINA" prints on "Cocina" with the backup "Respaldo Cocina", the bar "BAR"
// on "Bar" with "Respaldo Bar", the invoice printer is "Caja". The ticket counter stands at 41.
class PruebaTiquetes : public PruebaDocumentos {
protected:
    void SetUp() override
    {
        PruebaDocumentos::SetUp();
        instaladas({"Caja", "Cocina", "Bar", "Respaldo Cocina", "Respaldo Bar"}, "Caja");
        cfg().cfgImprimirFacturaEn = "Caja";
        // The table of an area that the settings loaded do not know is built as the program
        // builds it.
        DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
            return imprimir().ArmarTablaImpresoras(filas);
        });
        areas({{"COCINA", "Cocina", "Respaldo Cocina"}, {"BAR", "Bar", "Respaldo Bar"}});
        productoDe("201", "Bandeja paisa", "COCINA");
        productoDe("202", "Limonada de coco", "BAR");
        productoDe("203", "Ajiaco", "COCINA");
        contador(41);
    }

    // The account's tickets as the journal prints them: its round on this engine's paper.
    std::optional<qint32> comandaFactura(const QString &mesa, const QString &mesero,
                                         qint32 idfactura, bool remoto)
    {
        const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
        return RondaComandas(*papel).ComandaFactura(mesa, mesero, idfactura, remoto);
    }
    // The cancellation tickets; the waiter and the reprint flag change nothing.
    std::optional<qint32> eliminaComandaFactura(const QString &mesa, const QString &mesero,
                                                qint32 idfactura, bool remoto)
    {
        Q_UNUSED(mesero);
        Q_UNUSED(remoto);
        const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
        return RondaComandas(*papel).EliminaComandaFactura(mesa, idfactura);
    }

    void areas(const QList<FilaImpresoraArea> &filas)
    {
        cfg().cfgTablaImpresoras = impresion.ArmarTablaImpresoras(filas);
    }

    static void productoDe(const QString &codigo, const QString &nombre, const QString &negocio)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES (?, ?, ?, "
                                       "'PLATOS', 0, 0, 0)",
                                       {codigo, nombre, negocio}),
                  1);
    }

    static void contador(int valor)
    {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Cantidad = ? "
                                       "WHERE NombreProducto = 'Registro de Control'",
                                       {valor}),
                  1);
    }
    static int contadorActual()
    {
        return contar("SELECT Cantidad FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
    }

    // A pending order line of the account with its ticket mark, ordered at that business
    // minute (750 is now); its IdComanda.
    static int pedido(const QString &mesa, const QString &codigo, const QString &nombre,
                      double cantidad, const QString &detalle = {}, int minuto = 750,
                      const QString &marca = QStringLiteral("X"))
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, IdFactura, IdProducto, Detalle, ok, desp, despCoc, ImprM, "
            "negocio, Tercero) VALUES (?, ?, ?, 1000, ?, '2024-03-05', '12:30:00', 'ANA', "
            "'Pendiente', 'Ventas', 0, ?, ?, '0', 'X', 'Y', ?, "
            "(SELECT Negocio FROM PRODUCTOS WHERE CodigoAB = ?), '0')",
            {codigo, nombre, cantidad, mesa, minuto, detalle, marca, codigo});
        EXPECT_GT(id, 0);
        return id;
    }

    // A side dish chosen for an order line: a product of the catalogue of its own area.
    static void acompanamiento(int idcomanda, const QString &producto, const QString &nombre,
                               double cantidad)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, "
                                      "CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                      "VALUES (?, ?, 0, ?, 0, ?, 0)",
                                      {idcomanda, producto, nombre, cantidad}),
                  0);
    }

    // The print marks of the account's lines, in the order they were written.
    static QStringList marcasDe(const QString &mesa)
    {
        QStringList marcas;
        Recordset rs = ConexionBD().Query(
            "SELECT ImprM FROM COMANDAS WHERE idmesa = ? ORDER BY IdComanda", {mesa});
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            marcas << rs.Fields(0).toString();
        }
        return marcas;
    }

    // The lines of each document the printer printed.
    QList<QStringList> tiquetes(const QString &impresora) const
    {
        QList<QStringList> lista;
        for (const platform::PrintLines &documento : impresoras->printed(impresora)) {
            QStringList textos;
            for (const platform::PrintLine &l : documento) {
                textos << l.text;
            }
            lista << textos;
        }
        return lista;
    }
};
