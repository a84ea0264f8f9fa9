/*
 * Each override turns its call into one line of text at the end of a shared list, so a test can
 * compare what a screen asked for, and in which order, as plain strings.
 */
#pragma once

#include "payment/ImpresionCaja.h"

#include <QStringList>

// The printed lists and tickets of the cash screens, recorded as "document(arguments)" in the
// order asked for instead of printed.
class ImpresionRegistrada : public ImpresionCaja {
public:
    void CierreParcial(const QString &hora, double saldoRegistrado) override
    {
        // Format 'f' with 0 decimals rounds to whole units and avoids exponents: 1500000 gives
        // "1500000".
        pedidos
            << QStringLiteral("CierreParcial(%1, %2)").arg(hora).arg(saldoRegistrado, 0, 'f', 0);
    }
    void CuadreCaja() override { pedidos << QStringLiteral("CuadreCaja()"); }
    void RelacionFacturas(bool agrupar, const QString &desde, const QString &hasta) override
    {
        // The quotes keep an empty date visible, as ''.
        pedidos << QStringLiteral("RelacionFacturas(%1, '%2', '%3')")
                       .arg(agrupar ? "agrupada" : "por numero", desde, hasta);
    }
    void VentaDiaria(const QString &desde, const QString &hasta) override
    {
        pedidos << QStringLiteral("VentaDiaria('%1', '%2')").arg(desde, hasta);
    }
    void VentaDiariaConAcompanamientos(const QString &desde, const QString &hasta) override
    {
        pedidos << QStringLiteral("VentaDiariaConAcompanamientos('%1', '%2')").arg(desde, hasta);
    }
    void traslados(const QString &concepto, const QString &detalle, double valor) override
    {
        pedidos
            << QStringLiteral("traslados(%1, %2, %3)").arg(concepto, detalle).arg(valor, 0, 'f', 0);
    }

    // Nothing here empties the list, so it grows over the object's whole life.
    QStringList pedidos;
};
