#include "ImpresionCompras.h"

#include "data/ModuleMsg.h"

// The printing engine does not lay these slips out yet: the operator is told so, and nothing is
// recorded as printed.
namespace ImpresionCompras {

bool ReciboCompra(const QString &, qint32, bool)
{
    ModuleMsg::NoDisponible(QStringLiteral("Recibo de compra"));
    return false;
}

bool RegistroCompra(qint32, const QString &)
{
    ModuleMsg::NoDisponible(QStringLiteral("Comprobante de registro"));
    return false;
}

bool Remision(qint32, const FichaTercero &, bool esRecibo, bool)
{
    ModuleMsg::NoDisponible(esRecibo ? QStringLiteral("Recibo de insumos")
                                     : QStringLiteral("Remision de insumos"));
    return false;
}

} // namespace ImpresionCompras
