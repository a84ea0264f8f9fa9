#pragma once

#include "orders/EnlaceImpresionComandas.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QDate>
#include <QList>
#include <QString>

// A fresh day journal (only its control row) on the working date of the fixed clock (Tuesday
// 2024-03-05, 12:30:45, business minute 750), the cashier "CAJERO UNO" logged in, and the order
// tickets captured instead of printed.
class PruebaComandas : public PruebaConBase {
protected:
    struct Impresion {
        QString mesa;
        QString mesero;
        qint32 idfactura = 0;
        bool remoto = false;
    };

    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        DAO_Correcciones::setNombreUsuarioActual([] { return QStringLiteral("CAJERO UNO"); });
        EnlaceImpresionComandas::setComandaFactura(
            [this](const QString &mesa, const QString &mesero, qint32 idfactura, bool remoto) {
                impresiones.append({mesa, mesero, idfactura, remoto});
            });
    }

    void TearDown() override
    {
        EnlaceImpresionComandas::setComandaFactura({});
        DAO_Correcciones::setNombreUsuarioActual({});
        PruebaConBase::TearDown();
    }

    // An order line of the account written straight into the journal; its IdComanda.
    static int linea(const QString &mesa, const QString &producto, double cantidad, double valor,
                     const QString &estado = QStringLiteral("Pendiente"), qint32 idfactura = 0)
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, IdFactura, ok, desp, despCoc, ImprM, BImp, Impx, Tercero) "
            "VALUES ('1001', ?, ?, ?, ?, '2024-03-05', '12:00:00', 'ANA', ?, 'Ventas', ?, '0', "
            "'X', 'Y', 'X', ?, ' ', '0')",
            {producto, cantidad, valor, mesa, estado, idfactura, valor});
        EXPECT_GT(id, 0);
        return id;
    }

    // One column of the control row.
    static QVariant control(const QString &columna)
    {
        Recordset rs = ConexionBD().Query(
            "SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        EXPECT_FALSE(rs.eof());
        return rs.Fields(columna);
    }

    QList<Impresion> impresiones;
};
