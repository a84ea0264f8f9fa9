#pragma once

#include "ImpuestoCuenta.h"
#include "LineaComanda.h"
#include "PagoCuenta.h"

#include <QList>
#include <QString>

// One account (an open table, counter or delivery account, or a settled invoice) handed from
// screen to screen as a value. Its lines are used from index 1 with an empty element 0; taxes and
// payments from index 0, holding one empty element when there is none.
//
// The customer of the account (a counterparty record) is added by the subsystem that owns
// counterparties; nothing in the data layer fills it.
struct CuentaFactura {
    QString mesa;
    qint32 idFactura = 0;
    QString medioCredito;
    bool tienePagos = false;
    QList<LineaComanda> lineas{LineaComanda{}};
    QList<ImpuestoCuenta> impuestos{ImpuestoCuenta{}};
    QList<PagoCuenta> pagos{PagoCuenta{}};
    double valorDescuento = 0;
    double porcentajeDescuento = 0;
    double descuentoLineas = 0;
    double retencion = 0;
    qint32 idReserva = 0;
    QString detalleDescuento;
    qint16 permanencia = 0;
    QString mesero;
    qint16 personas = 0;
    double totalPagar = 0;
    double propina = 0;
    double subtotal = 0;
    double pagado = 0;
    double propinaSugerida = 0;
    QString fecha;
    QString hora;
    double efectivoRecibido = 0;
    double valorPago = 0;
    double cambio = 0;
    QString datosDomicilio;
    QString fechaLimitePago;
    qint16 cuponesGroupon = 0;
    qint32 tipoCuenta = 0;
};
