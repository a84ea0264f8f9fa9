#pragma once

// The journal's fixture can start a paused station; these tests start none.
#ifndef ZAFIRO_ESCRITURA_PAUSADA
#define ZAFIRO_ESCRITURA_PAUSADA ""
#endif

#include "orders/PruebaComandas.h"

#include "CajaDePrueba.h"

#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "support/FakePrinters.h"
#include "support/TextoLegible.h"

#include "platform/FolderPrinter.h"
#include "platform/Printers.h"

#include <QString>
#include <QStringList>

// Paying accounts on the open day (Tuesday 2024-03-05, 12:30:45) of "La Fonda", whose next
// invoice number is 1200, with the means "Efectivo" (code 0), "Tarjeta" (1), "Cortesia" (2),
// "Credito Cliente" (3, charged to a customer) and "Reservas" (4); the invoice printer "Caja"
// records what it prints. Products: "1001" TINTO and "1002" HAMBURGUESA.
class PruebaCobro : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        cfg().cfgNombreEstablecimiento = QStringLiteral("La Fonda");
        cfg().cfgRegimen = QStringLiteral("Simplificado");
        cfg().cfgNumeroCopiasFacturas = 1;
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1200, IdProducto = 1200 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        impresoras = CajaDePrueba::abrir(base->carpeta() + "/impresoras");
    }

    // An order line the order screen has not stored yet.
    static clsComandas nueva(const QString &codigo, double cantidad, double valor, int fila)
    {
        return pedido(codigo, codigo == "1001" ? "TINTO" : "HAMBURGUESA", cantidad, valor, 0, fila);
    }

    // The money rows written: name, amount, kind, means, change, total, code, invoice, account.
    static QStringList filasDeCaja()
    {
        return filasDe(ConexionBD().Query(
            "SELECT NombreProducto, Valor, Especie, Detalle, Detalle1, Detalle2, ok, IdFactura, "
            "idmesa FROM COMANDAS WHERE Concepto = 'Caja Recibido' ORDER BY IdComanda"));
    }

    // How many documents the invoice printer printed, and how many of them were drawer pulses.
    int documentos() const { return int(impresoras->documents("Caja").size()); }
    int pulsos() const
    {
        return int(impresoras->documents("Caja").count(platform::FolderPrinter::drawerKickLine() +
                                                       QLatin1Char('\n')));
    }

    // Every money row the settlement would write fails from now on (failing is true) or not
    // any more, as a lost server would make it fail and come back.
    void fallaLaCaja(bool failing)
    {
        if (!failing) {
            ASSERT_TRUE(ConexionBD().execRaw(base->esPostgres()
                                                 ? "DROP TRIGGER falla_caja ON COMANDAS"
                                                 : "DROP TRIGGER falla_caja"));
            return;
        }
        if (base->esPostgres()) {
            ASSERT_TRUE(ConexionBD().execRaw(
                "CREATE OR REPLACE FUNCTION falla_caja() RETURNS trigger AS $$ BEGIN RAISE "
                "EXCEPTION 'servidor caido'; END $$ LANGUAGE plpgsql"));
            ASSERT_TRUE(ConexionBD().execRaw(
                "CREATE TRIGGER falla_caja BEFORE INSERT ON COMANDAS FOR EACH ROW WHEN "
                "(NEW.Concepto = 'Caja Recibido') EXECUTE FUNCTION falla_caja()"));
        } else {
            ASSERT_TRUE(ConexionBD().execRaw(
                "CREATE TRIGGER falla_caja BEFORE INSERT ON COMANDAS WHEN NEW.Concepto = 'Caja "
                "Recibido' BEGIN SELECT RAISE(ABORT, 'servidor caido'); END"));
        }
    }

    std::shared_ptr<FakePrinters> impresoras;
};
