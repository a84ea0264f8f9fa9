/*
 * Answers printer queries from an installed function when there is one, otherwise from
 * QPrinterInfo. The choice is made on every call, so instalar takes effect at once.
 */
#include "ListaImpresoras.h"

#include <QPrinterInfo>

namespace ListaImpresoras {

namespace {
// The static inside the function is built on first use, whatever the start-up order.
std::function<QStringList()> &fuenteNombres()
{
    static std::function<QStringList()> f;
    return f;
}
std::function<QString()> &fuentePredeterminada()
{
    static std::function<QString()> f;
    return f;
}
} // namespace

QStringList nombres()
{
    if (fuenteNombres())
        return fuenteNombres()();
    return QPrinterInfo::availablePrinterNames();
}

QString predeterminada()
{
    if (fuentePredeterminada())
        return fuentePredeterminada()();
    return QPrinterInfo::defaultPrinterName();
}

void instalar(std::function<QStringList()> n, std::function<QString()> p)
{
    fuenteNombres() = std::move(n);
    fuentePredeterminada() = std::move(p);
}

} // namespace ListaImpresoras
