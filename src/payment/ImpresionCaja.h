#pragma once

#include <QString>

// The printed lists and slips of the cash side that this build does not print yet: the partial
// close, the cash count, the invoice listing, the sales by line and the outputs with side dishes
// that a hand-over offers, and the ticket of a cash transfer. Each call prints nothing and logs
// that it was asked for (category "zafiro.payment.impresion"): never a made-up slip. The screens
// hold one and call it where the documents are printed; a test gives them one that records the
// calls.
class ImpresionCaja {
public:
    virtual ~ImpresionCaja() = default;

    // The partial closing slip of the working day after that time, with the counted cash.
    virtual void CierreParcial(const QString &hora, double saldoRegistrado);
    // The cash count slip of the open period.
    virtual void CuadreCaja();
    // The invoice listing, grouped by kind of sale with agrupar; empty dates: the open period.
    virtual void RelacionFacturas(bool agrupar, const QString &desde, const QString &hasta);
    // The sales by line; empty dates: the open period.
    virtual void VentaDiaria(const QString &desde, const QString &hasta);
    // The outputs of the period including side dishes; empty dates: the open period.
    virtual void VentaDiariaConAcompanamientos(const QString &desde, const QString &hasta);
    // The ticket of a cash transfer: its concept, the detail as typed and the amount.
    virtual void traslados(const QString &concepto, const QString &detalle, double valor);
};
