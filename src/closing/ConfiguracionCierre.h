#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The 26 switches of the daily close in the settings table: which reports the close prints and
// which sections its consolidated report holds, the opening cash taken from the first hand-over,
// commissions at the close, reasons for reversals and the partial close. A switch is on when its
// key holds "1"; "Actualizar Saldo Entrega" holds "Aplica" or "No Aplica" instead.
class ConfiguracionCierre {
public:
    static const QString kActualizarSaldoEntrega;
    static const QString kCategorias;
    static const QString kCategoriasDescuentos;
    static const QString kCategoriasImpuestos;
    static const QString kNegocio;
    static const QString kNegocioDescuentos;
    static const QString kNegocioImpuestos;

    // Every key in the order the switches are read.
    static const QStringList &clavesLectura();
    // Every key in the order they are stored.
    static const QStringList &clavesEscritura();

    // Each key's switch as stored: on only for exactly "1" ("Aplica" for the hand-over key); a
    // missing key is off.
    QHash<QString, bool> cargar();

    // Stores every switch in the order of clavesEscritura (a key missing from valores is off),
    // the category and area sub-switches off whenever their sales switch is, all in one
    // transaction, then reloads the settings values so the close uses them at once. False when
    // nothing was stored: *numero and *texto then tell the database's error.
    bool grabar(const QHash<QString, bool> &valores, QString *numero, QString *texto);
    // The same writes inside the caller's transaction, without reloading the settings values:
    // a screen that stores more than the close's switches commits and reloads once for all.
    void escribir(const QHash<QString, bool> &valores);
};
