#include "EnlacesImpresion.h"

#include "imprimir.h"

#include "orders/EnlaceImpresionComandas.h"
#include "parties/EnlaceImpresionCxPg.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"

void EnlacesImpresion::instalar()
{
    DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
        return imprimir().ArmarTablaImpresoras(filas);
    });
    // The journal's round of area tickets prints on this engine's paper.
    EnlaceImpresionComandas::setComandaFactura({});
    EnlaceImpresionComandas::setPapelTiquetes([] { return imprimir().papelComandas()->otro(); });
    // A voucher that finds no printer is left out: the settlement or the courtesy stands.
    EnlaceImpresionComandas::setValePromocion(
        [](qint32 idPromocion) { imprimir().ValePromocion(idPromocion); });
    EnlaceImpresionComandas::setValeCortesia(
        [](const CuentaFactura &cuenta, const QString &concepto, qint32 numero) {
            imprimir().ValeCortesia(cuenta, concepto, numero);
        });
    // The receipt of a settled debt is printed after its payment is committed; a printer that
    // does not take it is named to the operator, and the payment stands.
    EnlaceImpresionCxPg::setRegistroCompra([](qint32 idRegistro, const QString &titulo) {
        imprimir impresion;
        if (impresion.RegistroCompra(idRegistro, titulo) == imprimir::EstadoDocumento::NoImpreso) {
            ModuleMsg::MensajeError(impresion.error(), cfg().cfgNombreEstablecimiento);
        }
    });
    EnlaceImpresionCxPg::setReciboCxPgDetalles([](const QString &nombre, double valor,
                                                  const QString &concepto, const QString &especie,
                                                  const QString &titulo) {
        imprimir impresion;
        if (impresion.ReciboCxPgDetalles(nombre, valor, concepto, especie, titulo) ==
            imprimir::EstadoDocumento::NoImpreso) {
            ModuleMsg::MensajeError(impresion.error(), cfg().cfgNombreEstablecimiento);
        }
    });
}
