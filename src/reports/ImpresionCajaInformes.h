#pragma once

#include "payment/ImpresionCaja.h"

#include <QString>

// The cash screens' printed lists as the printed reports make them: each call prints one slip of
// InformesImpresos (the transfer ticket through the printing engine) on the invoice printer.
class ImpresionCajaInformes : public ImpresionCaja {
public:
    bool CierreParcial(const QString &hora, double saldoRegistrado) override;
    bool CuadreCaja() override;
    bool RelacionFacturas(bool agrupar, const QString &desde, const QString &hasta) override;
    bool VentaDiaria(const QString &desde, const QString &hasta) override;
    bool VentaDiariaConAcompanamientos(const QString &desde, const QString &hasta) override;
    bool traslados(const QString &concepto, const QString &detalle, double valor) override;

    [[nodiscard]] QString motivo() const override { return m_motivo; }

private:
    QString m_motivo;
};
