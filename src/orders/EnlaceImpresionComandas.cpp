#include "EnlaceImpresionComandas.h"

namespace {

EnlaceImpresionComandas::ComandaFactura &impresor()
{
    static EnlaceImpresionComandas::ComandaFactura instalado;
    return instalado;
}

} // namespace

void EnlaceImpresionComandas::setComandaFactura(ComandaFactura nuevo)
{
    impresor() = std::move(nuevo);
}

void EnlaceImpresionComandas::comandaFactura(const QString &mesa, const QString &mesero,
                                             qint32 idfactura, bool remoto)
{
    if (impresor())
        impresor()(mesa, mesero, idfactura, remoto);
}
