/*
 * Takes the place of the cash printing interface and turns each print call into a line of text.
 * Every call goes through pedido, which records the line and decides whether it succeeds. Tests
 * fill fallan before the action and read pedidos after it; motivo gives the reason for a false
 * result.
 */
#pragma once

#include "payment/ImpresionCaja.h"

#include <QStringList>

// The printed lists and tickets of the cash screens, recorded as "document(arguments)" in the
// order asked for instead of printed. The documents named in fallan are "not printed" for the
// reason "sin papel".
class ImpresionRegistrada : public ImpresionCaja {
public:
    bool CierreParcial(const QString &hora, double saldoRegistrado) override
    {
        // Format 'f' with no decimals keeps large amounts out of exponent form: 40000 gives
        // "CierreParcial(00:00:00, 40000)".
        return pedido(
            QStringLiteral("CierreParcial(%1, %2)").arg(hora).arg(saldoRegistrado, 0, 'f', 0));
    }
    bool CuadreCaja() override { return pedido(QStringLiteral("CuadreCaja()")); }
    bool RelacionFacturas(bool agrupar, const QString &desde, const QString &hasta) override
    {
        return pedido(QStringLiteral("RelacionFacturas(%1, '%2', '%3')")
                          .arg(agrupar ? "agrupada" : "por numero", desde, hasta));
    }
    bool VentaDiaria(const QString &desde, const QString &hasta) override
    {
        return pedido(QStringLiteral("VentaDiaria('%1', '%2')").arg(desde, hasta));
    }
    bool VentaDiariaConAcompanamientos(const QString &desde, const QString &hasta) override
    {
        return pedido(
            QStringLiteral("VentaDiariaConAcompanamientos('%1', '%2')").arg(desde, hasta));
    }
    bool traslados(const QString &concepto, const QString &detalle, double valor) override
    {
        return pedido(
            QStringLiteral("traslados(%1, %2, %3)").arg(concepto, detalle).arg(valor, 0, 'f', 0));
    }
    QString motivo() const override { return m_motivo; }

    QStringList pedidos;
    QStringList fallan;

private:
    bool pedido(const QString &documento)
    {
        // Recorded before the outcome is known, so a refused document is in the list too.
        pedidos << documento;
        // The name is the text before the first bracket and must match whole: "VentaDiaria" does
        // not also refuse VentaDiariaConAcompanamientos.
        const bool falla = fallan.contains(documento.section(QLatin1Char('('), 0, 0));
        // A success clears the reason, so motivo() speaks of the last request only.
        m_motivo = falla ? QStringLiteral("sin papel") : QString();
        return !falla;
    }
    QString m_motivo;
};
