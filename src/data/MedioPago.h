#pragma once

#include "FormatoFijo.h"
#include "MediosPago.h"
#include "PagoCuenta.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <optional>

// One means of payment of the payment panel, as its settings row describes it.
struct MedioPago {
    QString Nombre;
    QString descripcion;
    bool visible = false;
    // Numeric code written as text: it orders the list and identifies a card row.
    QString Vr;
    // Discount percentage.
    double Vr2 = 0;
    // "CLIENTE, ..." when the means charges a customer, the access profiles of the employees it
    // can charge otherwise, "" for an ordinary means.
    QString Usuario;
    // Bytes of the picture file; empty when the row has none.
    QByteArray Imagen;
    QString acceso;
    // What the books do with its money as its row keeps it; none on a row written without one.
    std::optional<MediosPago::Clase> claseGuardada;
    // Path of a new picture file chosen on the configuration screen; never read from the table.
    QString urlImg;

    // The code a payment by this means is stored under (its Vr as a whole number); -1 when Vr
    // holds no number.
    [[nodiscard]] qint32 codigo() const { return MediosPago::codigo(Vr); }
    [[nodiscard]] bool esEfectivo() const { return MediosPago::esEfectivo(codigo()); }
    // Its kind: as its row keeps it, or as the row is (MediosPago::claseDe) when it keeps none.
    [[nodiscard]] MediosPago::Clase clase() const
    {
        return claseGuardada.value_or(MediosPago::claseDe(codigo(), Usuario, descripcion));
    }
};
