#pragma once

#include "screens/accounting/FrmRMes.h"

#include "data/Configuracion.h"
#include "domain/LibroKonta.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <memory>

// The accounting screen over a fresh database: the working date 15 March 2024 and the
// establishment's header lines. abrir() opens the screen at 1024 x 768 once a test's data is in
// place; the screen goes before the database.
class PruebaFrmRMes : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA ESQUINA");
        cfg().cfgActividadEconomica = QStringLiteral("RESTAURANTE");
        cfg().cfgNit = QStringLiteral("NIT");
        cfg().cfgNumeroIdentificacion = QStringLiteral("900123456");
    }
    void TearDown() override
    {
        pantalla.reset();
        PruebaConBase::TearDown();
    }
    void abrir()
    {
        pantalla = std::make_unique<FrmRMes>();
        pantalla->resize(1024, 768);
        pantalla->show();
    }
    // A closing-balance row: of its kind, carrying the balance, under the name given.
    static void saldo(const QString &fecha, const QString &codigo, double valor,
                      const QString &nombre)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, Credito, "
                                 "\"centro de costo\", Concepto, Clase) VALUES (?, ?, ?, 0, 0, ?, "
                                 "'Saldo al cierre ***', ?)",
                                 {fecha, codigo, nombre, valor, qint32(LibroKonta::Clase::Saldo)}),
            1);
    }

    std::unique_ptr<FrmRMes> pantalla;
};
