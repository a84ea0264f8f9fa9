#include "GrabacionPedido.h"

#include "orders/DAO_Comandas.h"

#include "data/ClaseCuenta.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

QString GrabacionPedido::NotaMedioPago(const QString &medioPago)
{
    return QStringLiteral("Pago en ") + medioPago;
}

QString GrabacionPedido::Grabar(const Pedido &pedido, QList<clsAcompanamientos> &acompanamientos)
{
    if (pedido.lineas.isEmpty()) {
        return {};
    }
    DAO_Comandas comandas;
    Transaccion t(ConexionBD());
    QString mesa = pedido.mesa;
    if (ClaseCuenta::esDomicilioNuevo(mesa)) {
        const qint32 numero = comandas.getMesaDomicilioSiguiente();
        if (numero <= 0) {
            return {};
        }
        mesa = QString::number(numero);
    }
    QList<clsComandas> lineas = pedido.lineas;
    for (clsComandas &l : lineas) {
        l.setIdmesa(mesa);
    }
    // The side dishes are marked taken only once the whole save is committed.
    QList<clsAcompanamientos> tomados = acompanamientos;
    if (!comandas.setCuentaMesa(lineas, mesa, tomados, pedido.idTercero, pedido.personas,
                                pedido.idRecomendado, false)) {
        return {};
    }
    if (!pedido.medioPago.isEmpty() &&
        !comandas.setDetalleDomicilio(mesa, NotaMedioPago(pedido.medioPago))) {
        return {};
    }
    if (!t.commit()) {
        return {};
    }
    acompanamientos = tomados;
    return mesa;
}
