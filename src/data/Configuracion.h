#pragma once

#include <QDate>
#include <QString>

// The process-wide settings values, named as their keys with the prefix "cfg". They live in one
// object so that a test can start from a fresh snapshot (reset) and a settings screen that saves
// can reload them. Loaded from the settings table by the settings loaders.
class Configuracion {
public:
    // Every value empty, 0 or off, as before the first load.
    void reset() { *this = Configuracion(); }

    // Identity
    QString cfgNombreEstablecimiento;

    // Money and printing
    bool cfgRedondearValores = false;
    bool cfgFacturacionDecimales = false;
    QString cfgMarcaImpresora;
    QString cfgImprimirFacturaEn;
};

// The one instance of the running program.
Configuracion &cfg();
