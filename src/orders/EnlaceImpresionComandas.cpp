/*
 * Keeps four replaceable callbacks for printing, each in a function-local static that its setter
 * overwrites and the printing calls read through the same reference. A callback is empty until
 * set, so it is tested before use: calling an empty std::function throws.
 */
#include "EnlaceImpresionComandas.h"

#include "RondaComandas.h"

namespace {

EnlaceImpresionComandas::ComandaFactura &impresorComandas()
{
    // Built on first use, so a setter can run even during another file's static initialisation.
    static EnlaceImpresionComandas::ComandaFactura instalado;
    return instalado;
}

EnlaceImpresionComandas::PapelTiquetes &papelTiquetes()
{
    static EnlaceImpresionComandas::PapelTiquetes instalado;
    return instalado;
}

EnlaceImpresionComandas::ValePromocion &impresorPromocion()
{
    static EnlaceImpresionComandas::ValePromocion instalado;
    return instalado;
}

EnlaceImpresionComandas::ValeCortesia &impresorCortesia()
{
    static EnlaceImpresionComandas::ValeCortesia instalado;
    return instalado;
}

} // namespace

void EnlaceImpresionComandas::setComandaFactura(ComandaFactura nuevo)
{
    // An empty function takes the override out, and later calls fall back to the ticket paper.
    impresorComandas() = std::move(nuevo);
}

void EnlaceImpresionComandas::comandaFactura(const QString &mesa, const QString &mesero,
                                             qint32 idfactura, bool remoto)
{
    if (impresorComandas()) {
        impresorComandas()(mesa, mesero, idfactura, remoto);
    } else if (papelTiquetes()) {
        // Each call owns a new paper, which must outlive the round working on it by reference. The
        // installed function must not return null, as the result is dereferenced at once.
        const std::unique_ptr<PapelComandas> papel = papelTiquetes()();
        RondaComandas(*papel).ComandaFactura(mesa, mesero, idfactura, remoto);
    }
}

void EnlaceImpresionComandas::setPapelTiquetes(PapelTiquetes nuevo)
{
    papelTiquetes() = std::move(nuevo);
}

void EnlaceImpresionComandas::setValePromocion(ValePromocion nuevo)
{
    impresorPromocion() = std::move(nuevo);
}

void EnlaceImpresionComandas::valePromocion(qint32 idPromocion)
{
    if (impresorPromocion()) {
        impresorPromocion()(idPromocion);
    }
}

void EnlaceImpresionComandas::setValeCortesia(ValeCortesia nuevo)
{
    impresorCortesia() = std::move(nuevo);
}

void EnlaceImpresionComandas::valeCortesia(const CuentaFactura &cuenta, const QString &concepto,
                                           qint32 numero)
{
    // With nothing installed the voucher is skipped silently; the void return gives the caller no
    // sign of it.
    if (impresorCortesia()) {
        impresorCortesia()(cuenta, concepto, numero);
    }
}
