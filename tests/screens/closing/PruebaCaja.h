/*
 * Gives the cash screen tests a common starting state and short helpers to write the rows those
 * screens read. SetUp adjusts the control record left by the base fixture, installs a user without
 * rights and replaces the end of the program with a counter. A test then calls the helpers before
 * it opens its screen, passing plain positive amounts while the helpers store the signs and dates.
 */
#pragma once

#include "screens/login/FinPrograma.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "closing/PruebaCierre.h"

#include <QPushButton>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

// The cash screens on the working date 15 March 2024 of "LA BRASA": an opening cash of 50,000,
// the next invoice 43, the cashier "CAJERO UNO" with the rights each test gives, and the end of
// the program counted instead of done.
class PruebaCaja : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA BRASA");
        // An UPDATE, not an insert: the control record must already exist when the base SetUp
        // returns.
        ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-15', Valor = 50000, "
                             "IdFactura = 43 WHERE NombreProducto = 'Registro de Control'");
        // Tests start with no rights, so each one names those it depends on.
        conDerechos({});
        FinPrograma::terminar() = [this] { ++finales; };
    }

    // Builds a whole new user on each call, so rights and entities from an earlier call are
    // dropped, not added to.
    static void conDerechos(const QStringList &funciones, const QStringList &entidades = {})
    {
        clsUsuario u;
        u.setNombre(QStringLiteral("CAJERO UNO"));
        QList<clsFuncion> fs;
        for (const QString &f : funciones) {
            fs.append({true, 0, QString(), f, QStringLiteral("PERFIL")});
        }
        u.acceso().setFunciones(fs);
        clsAccesoUsuario::ListaEntidades es;
        for (const QString &e : entidades) {
            es.append({e, true});
        }
        u.acceso().setEntidades(es);
        setUsuarioActual(u);
    }

    // Sale lines keep a positive value and a quantity of -1, so two calls amount to two units
    // sold. The invoice stays 0 unless given.
    static void linea(const char *estado, double valor, int factura = 0)
    {
        fila("COMANDAS", {{"NombreProducto", "TINTO"},
                          {"CodigoAB", "1001"},
                          {"Concepto", "Ventas"},
                          {"Estado", estado},
                          {"Valor", valor},
                          {"Cantidad", -1},
                          {"IdFactura", factura},
                          {"Fecha", "2024-03-15"},
                          {"Detalle1", "0"},
                          {"Detalle2", "2"}});
    }
    static void pago(const char *nombre, const char *especie, double valor, int factura,
                     const char *medio = nullptr, const char *hora = "13:00:00")
    {
        // Payments are stored with the opposite sign: pago(..., 9000, 42) writes -9000. Without a
        // medio the especie fills Detalle as well.
        fila("COMANDAS", {{"NombreProducto", nombre},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", especie},
                          {"Detalle", medio ? medio : especie},
                          {"Valor", -valor},
                          {"IdFactura", factura},
                          {"Fecha", "2024-03-15"},
                          {"Hora", hora},
                          {"Mesero", "CAJERO UNO"},
                          {"ok", "0"}});
    }
    static void descuento(double valor, int factura)
    {
        // Discounts live in COMANCYG, not COMANDAS, with a positive value and the invoice number
        // as text.
        fila("COMANCYG", {{"NombreProducto", "Descuentos en Ventas"},
                          {"Concepto", "Descuentos en Ventas"},
                          {"CodigoC", "417501001"},
                          {"Especie", "Efectivo"},
                          {"Valor", valor},
                          {"IdFactura", QString::number(factura)},
                          {"Fecha", "2024-03-15"}});
    }
    static QPushButton *boton(const QWidget *w, const char *nombre)
    {
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(nombre));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
        // a missing button is reported by name and comes back as null.
        EXPECT_NE(b, nullptr) << nombre;
        return b;
    }

    int finales = 0;
};
