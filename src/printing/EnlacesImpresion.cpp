#include "EnlacesImpresion.h"

#include "imprimir.h"

#include "orders/EnlaceImpresionComandas.h"

#include "data/DAO_XX0100.h"

void EnlacesImpresion::instalar()
{
    DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
        return imprimir().ArmarTablaImpresoras(filas);
    });
    EnlaceImpresionComandas::setComandaFactura(
        [](const QString &mesa, const QString &mesero, qint32 idfactura, bool remoto) {
            imprimir().ComandaFactura(mesa, mesero, idfactura, remoto);
        });
}
