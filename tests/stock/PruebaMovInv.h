/*
 * Shared fixtures for the stock ledger tests. DAO_MovInvTest fixes the date, the branch settings
 * and the logged-in user, and offers a ready movement record. LecturasTest builds on it with
 * helpers that insert rows by plain SQL, so that reads can be tested without relying on the code
 * that normally writes them. Its helpers assert on the insert, but a failure there ends only the
 * helper and not the calling test.
 */
#pragma once

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

// The stock ledger's tests: a fresh database on the working date 15 March 2024 at a branch with
// its installation key and server code, the cashier "CAJERO 'A'" logged in.
class DAO_MovInvTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // Must come first: the settings and the current user are placed on top of the base set-up.
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoServidor = QStringLiteral("007");
        clsUsuario cajero;
        // The quotes in the name would break a statement that pasted it in unescaped; the same
        // goes for the Detalle of movimiento.
        cajero.setNombre(QStringLiteral("CAJERO 'A'"));
        setUsuarioActual(cajero);
    }
    // Only the concept varies. The quantity is negative and fractional, and the cost has decimals,
    // so a lost sign or a rounding would show.
    static FichaMovimiento movimiento(const QString &concepto)
    {
        FichaMovimiento m;
        m.Codigo = 20010001;
        m.Nombre = QStringLiteral("PAPA FRANCESA");
        m.Concepto = concepto;
        m.Cantidad = -1.25;
        m.Detalle = QStringLiteral("Acompañamiento de 'HAMBURGUESA'");
        m.Costo = 1000.5;
        return m;
    }
};

// The reads of the open day and of history, the close that moves the day into history and the
// physical counts: rows written straight into the ledger, its history and the supplies.
class LecturasTest : public DAO_MovInvTest {
protected:
    // Adds a row to the open day. The date defaults to the working date of the fixture; passing
    // another leaves a row of a different day in the open table.
    static void hoy(const char *codigo, const char *nombre, const char *concepto, double cantidad,
                    const char *fecha = "2024-03-15")
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, "
                                      "Cantidad, Costo) VALUES (?, ?, ?, ?, ?, 0)",
                                      {QString(codigo), QString(nombre), QString(concepto),
                                       QString(fecha), cantidad}),
                  0);
    }
    // Adds a row to history. There is no default date, and Detalle repeats the concept.
    static void historia(const char *codigo, const char *nombre, const char *concepto,
                         double cantidad, const char *fecha)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                      "Cantidad, Detalle) VALUES (?, ?, ?, ?, ?, ?)",
                                      {QString(codigo), QString(nombre), QString(concepto),
                                       QString(fecha), cantidad, QString(concepto)}),
                  0);
    }
    // The date of the last count is a QVariant so that a test can also pass a null. Each supply is
    // its own Padre, with Cantidad fixed at 1.
    static void insumo(const char *codigo, const char *nombre, int lista, const QVariant &uinvf,
                       double uinvc = 0, double costo = 0)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, UInvF, "
                                       "UInvC, Medida, Costo, Padre, Cantidad) VALUES (?, ?, ?, "
                                       "?, ?, 'Kilo', ?, ?, 1)",
                                       {QString(codigo), QString(nombre), lista, uinvf, uinvc,
                                        costo, QString(codigo)}),
                  1);
    }
    // Gives "code|name|quantity" per record, for example "20010001|PAPA|12.5", so that whole lists
    // can be compared at once.
    static QStringList comoTexto(const QList<FichaInsumo> &lista)
    {
        QStringList r;
        for (const FichaInsumo &f : lista) {
            r << QStringLiteral("%1|%2|%3").arg(f.Codigo, f.Nombre).arg(f.Cantidad);
        }
        return r;
    }
};
