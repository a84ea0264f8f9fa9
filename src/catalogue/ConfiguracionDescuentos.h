#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One weekday of a discount window as the screen's tables hold it: two hours "00" to "23" and a
// percentage, all texts.
struct DiaDescuento {
    QString inicio = QStringLiteral("00");
    QString fin = QStringLiteral("00");
    QString descuento = QStringLiteral("00");
};

// The permanent discount and the happy hour, as the discount settings screen shows them.
struct DatosDescuentos {
    bool descuento = false;
    QString valorDescuento; // the cap, in the regional number form
    bool horaFelizActiva = false;
    QString desde = QStringLiteral("00");
    QString hasta = QStringLiteral("00");
    QString descuentoHoraFeliz = QStringLiteral("00");
    QString detalleHoraFeliz;
    std::array<DiaDescuento, 7> dias; // index 0 is Sunday (weekday 1)
    QStringList categoriasHoraFeliz;
};

// One agreement discount (convenio): its weekdays and the categories it covers.
struct ConvenioDescuento {
    QString nombre;
    std::array<DiaDescuento, 7> dias;
    QStringList categorias;
};

// Reads and writes the discount rows of the settings table in the one format the settings loader
// and the orders data read; the discount settings screen and the general configuration store
// through it. Each save is one transaction: all of it is stored or nothing is.
class ConfiguracionDescuentos {
public:
    DatosDescuentos cargar();
    // Validates the cap, the hours and the percentages before anything is written; stores
    // everything in one transaction and reloads the settings values. False after telling the
    // operator why.
    bool grabar(const DatosDescuentos &datos);
    // Writes the permanent discount and the happy hour inside the caller's transaction, without
    // checking them (revisar first) and without reloading the settings values.
    void escribir(const DatosDescuentos &datos);
    // Why the settings cannot be stored, empty when they can: every hour that is stored is a
    // whole hour from 0 to 23, and the cap and every happy-hour percentage a number from 0 to
    // less than 90. *control names the box or grid that holds the refused value.
    [[nodiscard]] static QString revisar(const DatosDescuentos &datos, QString *control = nullptr);
    // The same for an agreement: its hours, and each percentage a whole number from 1 to 99 (0
    // or empty: no discount that day).
    [[nodiscard]] static QString revisar(const ConvenioDescuento &convenio);
    // A percentage of the happy hour or the cap (the regional or the stored number form) that
    // can be stored: 0 to less than 90.
    [[nodiscard]] static bool porcentajeValido(const QString &texto);

    QStringList nombresConvenios();
    ConvenioDescuento cargarConvenio(const QString &nombre);
    // Replaces every row of the agreement (its name upper-cased and trimmed) in one transaction,
    // after revisar: a wrong hour or percentage is told and nothing is written.
    bool grabarConvenio(const ConvenioDescuento &convenio);
    bool eliminarConvenio(const QString &nombre);

    // A number typed by the operator: the stored form ("12.5") or the program's regional one
    // ("12,5").
    static std::optional<double> numero(const QString &texto);
    // A number as the screen shows it, in the regional form.
    static QString mostrarNumero(double valor);
    // An hour of a window as stored: two digits for 0 to 23, otherwise as typed.
    static QString hora(const QString &texto);
    // A percentage as stored: as typed when the settings loader can read it, otherwise in the
    // stored number form when it is a number in the regional form.
    static QString porcentaje(const QString &texto);

    static const QString kErrorGrabar;
};
