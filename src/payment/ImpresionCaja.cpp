/*
 * Answers requests for cash-side slips with an informational log entry instead of a printout. The
 * methods discard whatever arguments they get and hand a fixed English document name to one shared
 * helper, which writes it to a single logging category. No state is kept between calls, so they
 * may come in any order.
 */
#include "ImpresionCaja.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcImpresionCaja, "zafiro.payment.impresion")

void noImpreso(const char *documento)
{
    // The name is streamed as a plain char pointer, so Qt writes it without the quotes it puts
    // around a QString.
    qCInfo(lcImpresionCaja) << documento << "not printed: this build has no such document yet";
}

} // namespace

void ImpresionCaja::CierreParcial(const QString &hora, double saldoRegistrado)
{
    Q_UNUSED(hora);
    Q_UNUSED(saldoRegistrado);
    noImpreso("Partial close slip");
}

void ImpresionCaja::CuadreCaja()
{
    noImpreso("Cash count slip");
}

void ImpresionCaja::RelacionFacturas(bool agrupar, const QString &desde, const QString &hasta)
{
    Q_UNUSED(agrupar);
    Q_UNUSED(desde);
    Q_UNUSED(hasta);
    noImpreso("Invoice listing");
}

void ImpresionCaja::VentaDiaria(const QString &desde, const QString &hasta)
{
    Q_UNUSED(desde);
    Q_UNUSED(hasta);
    noImpreso("Sales by line");
}

void ImpresionCaja::VentaDiariaConAcompanamientos(const QString &desde, const QString &hasta)
{
    Q_UNUSED(desde);
    Q_UNUSED(hasta);
    noImpreso("Outputs with side dishes");
}

void ImpresionCaja::traslados(const QString &concepto, const QString &detalle, double valor)
{
    Q_UNUSED(concepto);
    Q_UNUSED(detalle);
    Q_UNUSED(valor);
    noImpreso("Cash transfer ticket");
}
