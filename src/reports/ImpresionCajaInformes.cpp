/*
 * Turns each print request of the cash screens into one slip and a yes or no. The list slips share
 * imprimirInforme, which builds the engine and the reports object, runs the slip passed as a
 * function and keeps the reason in m_motivo. The transfer ticket follows the same steps with
 * DocumentosInventario.
 */
#include "ImpresionCajaInformes.h"

#include "InformesImpresos.h"

#include "printing/DocumentosInventario.h"
#include "printing/imprimir.h"

#include <functional>

namespace {

using Estado = imprimir::EstadoDocumento;

// Prints one slip on an engine of its own, as each press of a button prints anew; the reason
// when it did not print.
bool imprimirInforme(const std::function<Estado(InformesImpresos &)> &informe, QString &motivo)
{
    imprimir imp;
    // Declared after the engine it refers to, so it is destroyed before it.
    InformesImpresos informes(imp);
    const bool impreso = informe(informes) == Estado::Impreso;
    // The reason is copied out while informes still exists; a slip that printed clears the one
    // left by an earlier call.
    motivo = impreso ? QString() : informes.error();
    return impreso;
}

} // namespace

bool ImpresionCajaInformes::CierreParcial(const QString &hora, double saldoRegistrado)
{
    return imprimirInforme(
        [&](InformesImpresos &i) { return i.CierreParcial(hora, saldoRegistrado); }, m_motivo);
}

bool ImpresionCajaInformes::CuadreCaja()
{
    return imprimirInforme([](InformesImpresos &i) { return i.CuadreCaja(); }, m_motivo);
}

bool ImpresionCajaInformes::RelacionFacturas(bool agrupar, const QString &desde,
                                             const QString &hasta)
{
    return imprimirInforme(
        [&](InformesImpresos &i) { return i.RelacionFacturas(agrupar, desde, hasta); }, m_motivo);
}

bool ImpresionCajaInformes::VentaDiaria(const QString &desde, const QString &hasta)
{
    return imprimirInforme([&](InformesImpresos &i) { return i.VentaDiaria(desde, hasta); },
                           m_motivo);
}

bool ImpresionCajaInformes::VentaDiariaConAcompanamientos(const QString &desde,
                                                          const QString &hasta)
{
    return imprimirInforme(
        [&](InformesImpresos &i) { return i.VentaDiariaConAcompanamientos(desde, hasta); },
        m_motivo);
}

bool ImpresionCajaInformes::traslados(const QString &concepto, const QString &detalle, double valor)
{
    imprimir imp;
    const bool impreso =
        DocumentosInventario(imp).traslados(concepto, detalle, valor) == Estado::Impreso;
    // No InformesImpresos takes part in this ticket, so the reason comes from the engine itself.
    m_motivo = impreso ? QString() : imp.error();
    return impreso;
}
