#pragma once

#include "Dinero.h"
#include "MediosPago.h"

#include <QString>

// One sum received for an account.
struct PagoCuenta {
    // A payment is cash by the code of its means, whatever the means is called.
    [[nodiscard]] static constexpr bool esEfectivo(qint32 codigoMedio)
    {
        return MediosPago::esEfectivo(codigoMedio);
    }
    [[nodiscard]] bool esEfectivo() const { return esEfectivo(codigo); }

    // The concepts a payment row is stored under (its NombreProducto): what paid the sale, the
    // tip, a delivery's charge.
    static inline const QString kRecibidoVentas = QStringLiteral("Valor recibido ventas");
    static inline const QString kRecibidoPropinas = QStringLiteral("Valor recibido propinas");
    static inline const QString kRecibidoDomicilio = QStringLiteral("Valor recibido domicilio");
    // Whether the payment paid the tip or a delivery's charge rather than the sale: by the concept
    // of its row, whatever its means is called.
    [[nodiscard]] bool pagaPropina() const
    {
        return concepto.compare(kRecibidoPropinas, Qt::CaseInsensitive) == 0 ||
               concepto.compare(kRecibidoDomicilio, Qt::CaseInsensitive) == 0;
    }

    qint32 codigo = 0; // means-of-payment code (the means' Vr); 0 is cash
    QString descripcion;
    Dinero valor; // the sum received, positive
    QString hora;
    QString concepto; // the concept of its row (kRecibidoVentas…)
};
