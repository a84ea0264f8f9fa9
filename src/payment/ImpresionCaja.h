#pragma once

#include <QString>

// The printed lists and slips of the cash side: the partial close, the cash count, the invoice
// listing, the sales by line and the outputs with side dishes that a hand-over offers, and the
// ticket of a cash transfer. The screens hold one and call it where the documents are printed;
// the printed reports give the real one (ImpresionCajaInformes), a test one that records the
// calls.
//
// Each call prints its document and answers true; false when it did not print (the printer did
// not answer or refused it), with the reason in motivo(), so that the screen can name the slip
// that is missing. Nothing is ever half printed.
class ImpresionCaja {
public:
    virtual ~ImpresionCaja() = default;

    // The partial closing slip of the working day after that time, with the counted cash.
    virtual bool CierreParcial(const QString &hora, double saldoRegistrado) = 0;
    // The cash count slip of the open period.
    virtual bool CuadreCaja() = 0;
    // The invoice listing, grouped by kind of sale with agrupar; empty dates: the open period.
    virtual bool RelacionFacturas(bool agrupar, const QString &desde, const QString &hasta) = 0;
    // The sales by line; empty dates: the open period.
    virtual bool VentaDiaria(const QString &desde, const QString &hasta) = 0;
    // The outputs of the period including side dishes; empty dates: the open period.
    virtual bool VentaDiariaConAcompanamientos(const QString &desde, const QString &hasta) = 0;
    // The ticket of a cash transfer: its concept, the detail as typed and the amount.
    virtual bool traslados(const QString &concepto, const QString &detalle, double valor) = 0;

    // Why the last document did not print.
    [[nodiscard]] virtual QString motivo() const = 0;
};
