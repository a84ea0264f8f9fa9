#include "GrabacionPedido.h"

#include "orders/CuentasAbiertas.h"
#include "orders/DAO_Comandas.h"
#include "orders/EscrituraComandas.h"

#include "data/ClaseCuenta.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

QString GrabacionPedido::NotaMedioPago(const QString &medioPago)
{
    return QStringLiteral("Pago en ") + medioPago;
}

QList<qint32> GrabacionPedido::lineasCargadas(const CuentaFactura &cuenta)
{
    QList<qint32> ids;
    for (const LineaComanda &l : cuenta.lineas) {
        ids << l.id;
    }
    return ids;
}

QString GrabacionPedido::Grabar(const Pedido &pedido, QList<clsAcompanamientos> &acompanamientos,
                                Recordset *pendientes)
{
    if (pedido.lineas.isEmpty()) {
        return {};
    }
    DAO_Comandas comandas;
    Transaccion t(ConexionBD());
    QString mesa = pedido.mesa;
    if (!EscrituraComandas::cuentaCargadaAbierta(mesa, pedido.cargadas)) {
        return {};
    }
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
    // The account as it now stands on the screen: the lines it loaded and those just stored.
    QList<qint32> cuenta = pedido.cargadas;
    if (!comandas.setCuentaMesa(lineas, mesa, tomados, pedido.idTercero, pedido.personas,
                                pedido.idRecomendado, false, &cuenta)) {
        return {};
    }
    if (!pedido.medioPago.isEmpty() &&
        !comandas.setDetalleDomicilio(mesa, NotaMedioPago(pedido.medioPago), cuenta)) {
        return {};
    }
    // Under the transaction's write lock no other station changes the journal before the
    // COMMIT: read last inside it, the rows are those the COMMIT leaves.
    const EnCola mapa = pendientes ? CuentasAbiertas::leerPendientesEnCola() : nullptr;
    if (!t.commit()) {
        return {};
    }
    if (mapa) {
        *pendientes = mapa->filas();
    }
    acompanamientos = tomados;
    return mesa;
}
