#pragma once

#include "orders/PruebaComandas.h"

#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "support/FakePrinters.h"
#include "support/TextoLegible.h"

#include "platform/Printers.h"

#include <QString>
#include <QStringList>

// The invoices of the open day (Tuesday 2024-03-05, the clock at 12:30:45) of "La Fonda", whose
// next invoice number is 1200: the cashier "CAJERO UNO" may reverse invoices and register
// courtesies; the invoice printer "Caja" records what it prints. Table 7 holds a hamburger of
// 30000 and a coffee of 2500 (product names of the catalogue "HAMBURGUESA" and "TINTO").
class PruebaFacturasDia : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        cfg().cfgNombreEstablecimiento = QStringLiteral("La Fonda");
        cfg().cfgRegimen = QStringLiteral("Simplificado");
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1200, IdProducto = 1198 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        cfg().cfgTamanoDeFactura = QStringLiteral("rollo");
        entrarCon({QStringLiteral("Reversar Facturas"), QStringLiteral("Registrar Cortesias"),
                   QStringLiteral("Consultar Facturas")});
    }

    // The cashier logged in with the rights named, no other.
    static void entrarCon(const QStringList &funciones)
    {
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        clsAccesoUsuario acceso;
        for (const QString &f : funciones) {
            acceso.addFuncion(
                clsFuncion{true, 0, QStringLiteral("Caja"), f, QStringLiteral("CAJERO")});
        }
        cajero.setAcceso(acceso);
        setUsuarioActual(cajero);
    }

    // The open table 7.
    static void mesaSiete()
    {
        venta("7", "1002", -2, 30000, 0, {{"Hora", "12:10:00"}});
        venta("7", "1001", -1, 2500, 0, {{"Mesero", "LUIS"}});
    }

    // Settles the open account with the payments given (means code 0 is cash; its amount is
    // the money kept) and the change handed back: the invoice number, or 0.
    static qint32 liquidar(const QString &mesa, const QList<PagoCuenta> &pagos, double propina = 0,
                           double descuento = 0, double cambio = 0)
    {
        qint32 factura = 0;
        QString cuenta = mesa;
        CuentaFactura c = DAO_Comandas().getCuenta(factura, cuenta, descuento);
        c.pagos = pagos;
        c.propina = Dinero::desde(propina);
        c.cambio = Dinero::desde(cambio);
        return DAO_Comandas().CancelarCuenta(c, QString());
    }

    // Table 7 settled as invoice 1200: 32500 in cash; the outbox emptied after it.
    static void facturaPagada()
    {
        mesaSiete();
        ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(32500), {}, {}}}), 1200);
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
    }

    // The lines of each document the invoice printer printed.
    QList<QStringList> documentosCaja() const
    {
        QList<QStringList> lista;
        for (const QString &texto : impresoras->documents("Caja")) {
            QStringList lineas = texto.split('\n');
            lineas.removeLast();
            lista << lineas;
        }
        return lista;
    }

    std::shared_ptr<FakePrinters> impresoras;
};
