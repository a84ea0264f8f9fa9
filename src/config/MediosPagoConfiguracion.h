#pragma once

#include "ErrorConfiguracion.h"

#include "data/MedioPago.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TablaXX0100;

// One means of payment as the tab "Medios de Pago Facturacion" edits it: the stored record
// (name, account holders, state, cashier mark and picture changed in place), its discount as
// the grid shows it, and whether its picture was chosen in the dialog.
struct MedioPagoEditado {
    MedioPago medio;
    QString descuento;
    bool imagenNueva = false;
};

// The means of payment of the general configuration: the rows the database holds, edited and
// written back by their own key (NOMBRE and code). Cash, code 0, is permanent and never written.
class MediosPagoConfiguracion {
public:
    static constexpr int kPestana = 11;
    static inline const QString kActivo = QStringLiteral("Activo");
    static inline const QString kInactivo = QStringLiteral("Inactivo");
    static inline const QString kPermanente = QStringLiteral("Permanente");
    static inline const QString kCliente = QStringLiteral("CLIENTE");

    // Every means, active or not, in the order of its code.
    static QList<MedioPagoEditado> cargar(const TablaXX0100 &tabla);
    // Who a payment can be charged to: "CLIENTE", then the labours of the staff.
    static QStringList titulares();

    // Cash: the means whose code reads as the number 0.
    static bool esPermanente(const MedioPago &medio);
    // "Permanente" for cash, otherwise "Activo" or "Inactivo" by its state.
    static QString estado(const MedioPago &medio);
    // The stored form of the chosen holders, given in list order: each one followed by ", " and
    // put before those chosen earlier ("MESERO, CLIENTE, " for CLIENTE then MESERO).
    static QString formaUsuarios(const QStringList &elegidos);
    // The holders a stored text names (its pieces between ", ").
    static QStringList usuarios(const QString &guardado);
    // A discount the means can carry: a number from 0 to less than 100.
    static bool descuentoValido(const QString &texto);

    static std::optional<ErrorConfiguracion> revisar(const QList<MedioPagoEditado> &medios);
    // Writes every means but cash inside the caller's transaction; a picture only when chosen.
    static void escribir(const QList<MedioPagoEditado> &medios);
};
