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
    // A voucher that finds no printer is left out: the settlement or the courtesy stands.
    EnlaceImpresionComandas::setValePromocion(
        [](qint32 idPromocion) { imprimir().ValePromocion(idPromocion); });
    EnlaceImpresionComandas::setValeCortesia(
        [](const CuentaFactura &cuenta, const QString &concepto, qint32 numero) {
            imprimir().ValeCortesia(cuenta, concepto, numero);
        });
}
