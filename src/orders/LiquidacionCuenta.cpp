#include "LiquidacionCuenta.h"

#include "ControlComandas.h"
#include "DAO_ComanCyG.h"
#include "EnlaceImpresionComandas.h"
#include "LectorCuenta.h"
#include "PromocionesComandas.h"
#include "ReglasCuenta.h"

#include "parties/DAO_CxPg.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Dinero.h"
#include "data/FechaControl.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/RegistroComanCyG.h"
#include "data/PuntosPausa.h"
#include "data/RevisionMonto.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace {

const QString kDescuentos = QStringLiteral("Descuentos en Ventas");

// The kind of payment of the invoice: a first payment by any means but cash makes it a card
// invoice; cash followed by other payments, a mixed one.
QString especieFactura(const QList<PagoCuenta> &pagos)
{
    if (!pagos.first().esEfectivo()) {
        return MediosPago::kTarjeta;
    }
    return pagos.size() > 1 ? QStringLiteral("Mixto") : MediosPago::kEfectivo;
}

// The ledger account a withholding posts to.
QString cuentaRetencion(const ReglasCuenta::Retencion &r, double tasaFuente)
{
    if (r.concepto != QStringLiteral("Retencion Fuente")) {
        return QStringLiteral("236801001");
    }
    const auto es = [tasaFuente](double tasa) { return std::abs(tasaFuente - tasa) < 1e-12; };
    if (es(0.035)) {
        return QStringLiteral("236540001");
    }
    if (es(0.015)) {
        return QStringLiteral("236540002");
    }
    return QStringLiteral("236540003");
}

// Two sums of money that come to the same invoice amount (whole pesos, or cents with
// "Facturacion Decimales"). A figure the money type does not hold never balances.
bool cuadra(double a, double b)
{
    const std::optional<Dinero> x = Dinero::leer(a);
    const std::optional<Dinero> y = Dinero::leer(b);
    return x && y && Dinero::compararEnMoneda(*x, *y) == 0;
}

// Why the account's figures cannot be invoiced: one the money type does not hold (a line of
// 1e15, or an infinite one, would otherwise be read as 0 and balance against nothing), or a
// payment below 0 when the payments are the cashier's. Empty when they can.
QString cifrasFueraDeRango(const CuentaFactura &c, RevisionMonto::Signo signoPagos)
{
    using Signo = RevisionMonto::Signo;
    QList<std::tuple<QString, double, Signo>> cifras;
    for (qsizetype i = 1; i < c.lineas.size(); ++i) {
        const LineaComanda &l = c.lineas.at(i);
        cifras.append({QStringLiteral("Valor de ") + l.NombreProducto, l.valor, Signo::ConSigno});
        cifras.append(
            {QStringLiteral("Impuesto de ") + l.NombreProducto, l.ImpVr, Signo::ConSigno});
    }
    for (const ImpuestoCuenta &i : c.impuestos) {
        cifras.append({QStringLiteral("Base ") + i.nombre, i.base, Signo::ConSigno});
        cifras.append({i.nombre, i.iva, Signo::ConSigno});
    }
    cifras.append({QStringLiteral("Subtotal"), c.subtotal, Signo::ConSigno});
    cifras.append({QStringLiteral("Descuento"), c.valorDescuento, Signo::ConSigno});
    cifras.append({QStringLiteral("Descuento de las líneas"), c.descuentoLineas, Signo::ConSigno});
    cifras.append({QStringLiteral("Total a Pagar"), c.totalPagar, Signo::ConSigno});
    cifras.append({QStringLiteral("Propina"), c.propina, Signo::ConSigno});
    cifras.append({QStringLiteral("Cambio"), c.cambio, Signo::ConSigno});
    for (const PagoCuenta &p : c.pagos) {
        cifras.append({QStringLiteral("Pago ") + p.descripcion, p.valor, signoPagos});
    }
    for (const auto &[campo, valor, signo] : std::as_const(cifras)) {
        QString motivo = RevisionMonto::motivo(campo, valor, signo);
        if (!motivo.isEmpty()) {
            return motivo;
        }
    }
    return {};
}

QString etiquetaCuenta(const QString &mesa)
{
    return Utilidades::EtiquetaNombreMesa(mesa).trimmed();
}

// Rescales the tax bases of the account's pending lines for the line discounts and for the
// account discount (factor f, 1 for none), as the reader figures them. The tax base of the
// account after the discounts, over the lines the reader counts (of a value and a product of
// the catalogue); empty when a write failed.
std::optional<double> rescalarLineas(const QString &mesa, double descuentoLineas,
                                     double valorDescuento, double factor)
{
    clsConnAdmin &db = ConexionBD();
    Recordset rs = db.Query(
        QStringLiteral("SELECT c.IdComanda, c.Valor, c.BImp, c.ImpVr, c.Detalle1, CASE WHEN "
                       "EXISTS (SELECT 1 FROM PRODUCTOS p WHERE p.CodigoAB = c.CodigoAB) THEN 1 "
                       "ELSE 0 END AS Catalogo FROM COMANDAS c WHERE c.Estado = 'Pendiente' AND "
                       "c.idmesa = ? ORDER BY c.IdComanda"),
        {mesa});
    if (!rs.ok()) {
        return std::nullopt;
    }
    double baseCuenta = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const double valor = rs.numero(QStringLiteral("Valor"));
        const double propio =
            descuentoLineas > 0
                ? FormatoFijo::leerNumero(rs.texto(QStringLiteral("Detalle1"))).value_or(0)
                : 0;
        const double f = valorDescuento > 0 ? factor : 1;
        // The rule the account's figures were shown and charged by, line by line.
        const ReglasCuenta::BaseImpuesto b =
            ReglasCuenta::lineaDescontada(rs.numero(QStringLiteral("BImp")),
                                          rs.numero(QStringLiteral("ImpVr")), valor, propio, f);
        const double base = b.base;
        if ((propio != 0 || f != 1) &&
            db.comando(QStringLiteral("UPDATE COMANDAS SET BImp = ?, ImpVr = ? "
                                      "WHERE IdComanda = ?"),
                       {b.base, b.iva, rs.Fields(QStringLiteral("IdComanda"))}) < 0) {
            return std::nullopt;
        }
        if (valor != 0 && rs.entero(QStringLiteral("Catalogo")) == 1) {
            baseCuenta += base;
        }
    }
    return baseCuenta;
}

// A money row of the invoice in the day journal: a tip or delivery charge, or (with the change
// and the total to pay) a sales payment.
bool filaDeCaja(const QString &mesa, qint32 factura, const QString &nombre, double valor,
                const PagoCuenta &pago, const std::optional<std::pair<double, double>> &venta)
{
    const QString &especie = MediosPago::especieDe(pago.codigo);
    Parametros p{-valor,
                 nombre,
                 mesa,
                 cfg().FechaTrabajoTexto,
                 Utilidades::Ahora(),
                 especie,
                 UsuarioActual().Nombre(),
                 UsuarioActual().nick(),
                 factura,
                 pago.descripcion};
    QString columnas;
    QString marcas;
    if (venta) {
        columnas = QStringLiteral(", Detalle1, Detalle2");
        marcas = QStringLiteral(", ?, ?");
        p << FormatoFijo::numero(venta->first) << FormatoFijo::numero(venta->second);
    }
    p << QString::number(pago.codigo);
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO COMANDAS (Cantidad, Valor, NombreProducto, idmesa, "
                              "Fecha, Hora, Estado, Especie, Mesero, Nick, Concepto, IdProducto, "
                              "IdFactura, Detalle%1, ok, desp, despCoc, tin) VALUES (0, ?, ?, ?, "
                              "?, ?, 'Cancelado', ?, ?, ?, 'Caja Recibido', 12, ?, ?%2, ?, 'X', "
                              "'Y', 'O')")
                   .arg(columnas, marcas),
               p) >= 0;
}

// How a step of the settlement ended: it goes on, or the way the settlement stops.
enum class PasoCobro { Sigue, Falla, YaPagada, ReservaUsada };

// The ways a settlement stops before its commit: each one rolls the transaction back and tells
// the operator why, and the settlement answers 0.
class SalidaCobro {
public:
    SalidaCobro(Transaccion &t, const CuentaFactura &cuenta, const QString &mesa,
                bool *pagadaEnOtraEstacion)
        : m_t(t), m_cuenta(cuenta), m_mesa(mesa), m_pagadaEnOtraEstacion(pagadaEnOtraEstacion)
    {
    }

    void avisar() const
    {
        ModuleMsg::MensajeError(
            QStringLiteral("Hubo un error en el procedimiento de cancelación de la cuenta... Es "
                           "necesario volver a cancelarla\nPor pagar = %1 - Pagado %2")
                .arg(FormatoFijo::numero(m_cuenta.totalPagar),
                     FormatoFijo::numero(m_cuenta.pagado)),
            cfg().cfgNombreEstablecimiento);
    }

    qint32 fallar()
    {
        m_t.rollback();
        avisar();
        return 0;
    }

    qint32 fueraDeRango(const QString &motivo)
    {
        m_t.rollback();
        ModuleMsg::MensajeError(QStringLiteral("La cuenta de %1 no se puede facturar: %2")
                                    .arg(etiquetaCuenta(m_mesa), motivo),
                                cfg().cfgNombreEstablecimiento);
        return 0;
    }

    // The cashier who loses the race for an account finds nothing pending on it.
    qint32 yaPagada()
    {
        m_t.rollback();
        if (m_pagadaEnOtraEstacion) {
            *m_pagadaEnOtraEstacion = true;
        }
        ModuleMsg::MensajeError(QStringLiteral("La cuenta de %1 ya fue pagada en otra estación: "
                                               "no queda nada por cobrar en ella.")
                                    .arg(etiquetaCuenta(m_mesa)),
                                cfg().cfgNombreEstablecimiento);
        return 0;
    }

    // Another station used the reservation's deposit meanwhile.
    qint32 reservaUsada()
    {
        m_t.rollback();
        ModuleMsg::MensajeError(QStringLiteral("La reserva %1 ya no está pendiente: su abono ya "
                                               "pagó otra factura. Escoja otro medio de pago.")
                                    .arg(m_cuenta.idReserva),
                                cfg().cfgNombreEstablecimiento);
        return 0;
    }

    // The stop a step that did not go on asks for.
    qint32 por(PasoCobro paso)
    {
        switch (paso) {
        case PasoCobro::YaPagada:
            return yaPagada();
        case PasoCobro::ReservaUsada:
            return reservaUsada();
        case PasoCobro::Sigue:
        case PasoCobro::Falla:
            break;
        }
        return fallar();
    }

private:
    Transaccion &m_t;
    const CuentaFactura &m_cuenta;
    const QString &m_mesa;
    bool *m_pagadaEnOtraEstacion;
};

// Whether the account still has pending lines to settle.
PasoCobro cuentaConPendientes(clsConnAdmin &db, const QString &mesa)
{
    const Recordset pendientes =
        db.Query(QStringLiteral("SELECT COUNT(*) AS n FROM COMANDAS WHERE Estado = 'Pendiente' AND "
                                "idmesa = ?"),
                 {mesa});
    if (!pendientes.ok()) {
        return PasoCobro::Falla;
    }
    if (pendientes.entero(QStringLiteral("n")) == 0) {
        return PasoCobro::YaPagada;
    }
    return PasoCobro::Sigue;
}

// The discount row and at most one withholding row of the outflows journal; false when a write
// failed. base: the tax base of the account after the discounts.
bool asientosDeDescuento(const CuentaFactura &cuenta, qint32 factura, bool enEfectivo, double base)
{
    RegistroComanCyG asiento;
    asiento.IdMesa = QStringLiteral("87");
    asiento.Estado = QStringLiteral("Cancelado");
    asiento.Especie = enEfectivo ? MediosPago::kEfectivo : MediosPago::kTarjeta;
    asiento.Mesero = UsuarioActual().Nombre();
    asiento.Concepto = kDescuentos;
    asiento.Detalle = QStringLiteral("Fact N° %1 %2").arg(factura).arg(cuenta.detalleDescuento);
    asiento.idproducto = QStringLiteral("12");
    asiento.IdFactura = QString::number(factura);
    asiento.ok = enEfectivo ? QStringLiteral("0") : QStringLiteral("99");
    DAO_ComanCyG comancyg;
    // The same rule as the account reader: what the screen showed is what is posted.
    const ReglasCuenta::Retencion retencion = ReglasCuenta::retencion(cuenta.tercero, base);
    // The part of a unit the total's cut leaves unpaid is granted with the discounts: without
    // it the invoice would hold more in lines than it received, and no row would say why.
    const double descuento =
        cuenta.valorDescuento + cuenta.descuentoLineas +
        ReglasCuenta::recorteTotal(cuenta.subtotal, cuenta.valorDescuento + cuenta.descuentoLineas,
                                   retencion.valor, ReglasCuenta::aplicaRetencion(cuenta.tercero));
    if (descuento > 0) {
        RegistroComanCyG fila = asiento;
        fila.NombreProducto = kDescuentos;
        fila.Valor = descuento;
        fila.CodigoC = QStringLiteral("417501001");
        if (comancyg.registrar(fila) < 0) {
            return false;
        }
    }
    if (!retencion.concepto.isEmpty()) {
        RegistroComanCyG fila = asiento;
        fila.NombreProducto = retencion.concepto;
        fila.Valor = retencion.valor;
        fila.CodigoC = cuentaRetencion(retencion, cuenta.tercero.TasaRteFte);
        if (comancyg.registrar(fila) < 0) {
            return false;
        }
    }
    return true;
}

// A reversed invoice paid again keeps its number: its cancelled payments and other rows this
// settlement does not touch were queued by the reversal and must not travel a second time.
// Their ids; empty when the read failed.
std::optional<QVariantList> filasYaEnviadas(clsConnAdmin &db, qint32 factura, const QString &mesa)
{
    QVariantList yaEnviadas;
    Recordset previas =
        db.Query(QStringLiteral("SELECT IdComanda FROM COMANDAS WHERE IdFactura = ? AND NOT "
                                "(Estado = 'Pendiente' AND idmesa = ?) ORDER BY IdComanda"),
                 {factura, mesa});
    if (!previas.ok()) {
        return std::nullopt;
    }
    for (; !previas.eof(); previas.MoveNext()) {
        yaEnviadas << previas.Fields(QStringLiteral("IdComanda"));
    }
    return yaEnviadas;
}

// The customer, the invoice number, 'Cancelado' and the kind of payment on the pending lines.
PasoCobro cerrarLineasCuenta(clsConnAdmin &db, const CuentaFactura &cuenta, qint32 factura,
                             const QString &especie, const QString &mesa)
{
    if (cuenta.tercero.idTercero > 0 &&
        db.comando(QStringLiteral("UPDATE COMANDAS SET Tercero = ? WHERE Estado = 'Pendiente' "
                                  "AND idmesa = ?"),
                   {QString::number(cuenta.tercero.idTercero), mesa}) < 0) {
        return PasoCobro::Falla;
    }
    const int cerradas =
        db.comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ?, "
                                  "Especie = ? WHERE Estado = 'Pendiente' AND idmesa = ?"),
                   {factura, especie, mesa});
    if (cerradas < 0) {
        return PasoCobro::Falla;
    }
    if (cerradas == 0) {
        return PasoCobro::YaPagada; // settled by another station since it was counted above
    }
    return PasoCobro::Sigue;
}

// The tip or delivery rows, then the sales payment rows; false when a write failed.
bool filasDeCajaCuenta(CuentaFactura &cuenta, const QString &mesa, qint32 factura)
{
    // The tip or delivery charge is paid first, from the payments in their order.
    const QString cargo = cuenta.tipoCuenta == 2 ? QStringLiteral("Valor recibido domicilio")
                                                 : QStringLiteral("Valor recibido propinas");
    for (PagoCuenta &pago : cuenta.pagos) {
        if (cuenta.propina <= 0) {
            break;
        }
        const double parte = std::min(pago.valor, cuenta.propina);
        if (parte <= 0) {
            continue; // a payment of nothing pays no part of it
        }
        pago.valor -= parte;
        cuenta.propina -= parte;
        if (!filaDeCaja(mesa, factura, cargo, parte, pago, std::nullopt)) {
            return false;
        }
    }
    for (const PagoCuenta &pago : std::as_const(cuenta.pagos)) {
        if (pago.valor <= 0 || pago.descripcion.isEmpty()) {
            continue;
        }
        if (!filaDeCaja(mesa, factura, QStringLiteral("Valor recibido ventas"), pago.valor, pago,
                        std::make_pair(cuenta.cambio, cuenta.totalPagar))) {
            return false;
        }
        cuenta.cambio = 0; // only the first sales row carries the change
    }
    return true;
}

// A deposit pays one invoice: only a reservation still pending is marked, and when another
// station used it meanwhile nothing of this settlement is kept.
PasoCobro usarReserva(clsConnAdmin &db, const CuentaFactura &cuenta, qint32 factura)
{
    const int marcada =
        db.comando(QStringLiteral("UPDATE RESERVAS SET IdFactura = ?, Estado = 'Cumplida' "
                                  "WHERE IdCodigo = ? AND Estado = 'Pendiente'"),
                   {factura, cuenta.idReserva});
    if (marcada < 0) {
        return PasoCobro::Falla;
    }
    if (marcada == 0) {
        return PasoCobro::ReservaUsada;
    }
    if (!DAO_CxPg().cerrarAbonoReserva(cuenta.idReserva)) {
        return PasoCobro::Falla;
    }
    return PasoCobro::Sigue;
}

// The audit row of a tip that is not the suggested one, and its outbox row; false when the
// audit row could not be written.
bool anotarCambioPropina(clsConnAdmin &db, DAO_Comunicaciones &outbox, const CuentaFactura &cuenta,
                         const QString &responsable)
{
    const double cambioPropina = cuenta.propina - cuenta.propinaSugerida;
    if (std::llround(cambioPropina * 10000) != 0) {
        const int correccion = db.Insert(
            QStringLiteral("INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, "
                           "Cantidad, Concepto, responsable, Estado, IdFactura, idmesa, Mesero) "
                           "VALUES (?, ?, ?, 'Modificacion Propina', 1, 'Modificacion Propina', "
                           "?, 'Propinas', ?, ?, ?)"),
            {Utilidades::Ahora(), cfg().FechaTrabajoTexto, cambioPropina, responsable,
             cuenta.idFactura, cuenta.mesa, UsuarioActual().Nombre()});
        if (correccion <= 0) {
            return false;
        }
        const Recordset fila = db.Query(
            QStringLiteral("SELECT * FROM CORRECCIONES WHERE IdComanda = ?"), {correccion});
        outbox.registrarCambio(fila, DAO_Comunicaciones::Correcciones, QStringLiteral("A"),
                               DAO_Comunicaciones::kServidorCentral);
    }
    return true;
}

// Queued with the invoice itself: a settlement is never stored without its notice, nor
// announced without being stored. yaEnviadas: the rows the reversal already queued.
bool encolarFilasFactura(clsConnAdmin &db, DAO_Comunicaciones &outbox, qint32 factura,
                         const QVariantList &yaEnviadas)
{
    QString otras;
    if (!yaEnviadas.isEmpty()) {
        otras = QStringLiteral(" AND IdComanda NOT IN (%1)")
                    .arg(QStringList(yaEnviadas.size(), QStringLiteral("?")).join(u','));
    }
    Recordset filas = db.Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ?") +
                                   otras + QStringLiteral(" ORDER BY IdComanda"),
                               QVariantList{factura} + yaEnviadas);
    return filas.ok() &&
           outbox.registrarLista(filas, DAO_Comunicaciones::Comandas, QStringLiteral("A"),
                                 DAO_Comunicaciones::kServidorCentral);
}

// With "Vale Promocion" on, once committed, a promotion is drawn for the cash kept and its
// voucher printed.
void programarVale(clsConnAdmin &db, const CuentaFactura &cuenta)
{
    if (cfg().cfgValePromocion) {
        const double efectivoNeto = cuenta.efectivoRecibido - cuenta.cambio;
        db.afterCommit([efectivoNeto] {
            const qint32 promocion = PromocionesComandas().getIdPromocionHora(efectivoNeto);
            if (promocion > 0) {
                EnlaceImpresionComandas::valePromocion(promocion);
            }
        });
    }
}

} // namespace

qint32 LiquidacionCuenta::CancelarCuenta(CuentaFactura &cuenta, const QString &responsable,
                                         bool *pagadaEnOtraEstacion)
{
    clsConnAdmin &db = ConexionBD();
    const QString mesa = cuenta.mesa;
    if (pagadaEnOtraEstacion) {
        *pagadaEnOtraEstacion = false;
    }
    // The invoice and its money rows are stored under the working date: without one, nothing
    // is invoiced.
    if (QString motivo; !FechaControl::paraVender(&motivo)) {
        ModuleMsg::MensajeError(motivo, cfg().cfgNombreEstablecimiento);
        return 0;
    }
    Transaccion t(db);
    SalidaCobro salida(t, cuenta, mesa, pagadaEnOtraEstacion);

    if (const QString motivo = cifrasFueraDeRango(cuenta, RevisionMonto::Signo::SinNegativos);
        !motivo.isEmpty()) {
        return salida.fueraDeRango(motivo);
    }
    if (const PasoCobro paso = cuentaConPendientes(db, mesa); paso != PasoCobro::Sigue) {
        return salida.por(paso);
    }

    // Taken inside the transaction: a settlement that fails gives its number back.
    const qint32 factura = ControlComandas().IdFacturaCuenta(mesa, true);
    if (factura <= 0 || cuenta.pagos.isEmpty()) {
        return salida.fallar();
    }
    PuntosPausa::llegar(QStringLiteral("liquidacion-numero"));
    const QString especie = especieFactura(cuenta.pagos);
    const bool enEfectivo = MediosPago::esEspecieEfectivo(especie);

    const double factor = ReglasCuenta::factorDescuento(cuenta.subtotal, cuenta.valorDescuento,
                                                        cuenta.descuentoLineas);
    const std::optional<double> base =
        rescalarLineas(mesa, cuenta.descuentoLineas, cuenta.valorDescuento, factor);
    if (!base) {
        return salida.fallar();
    }
    if (!asientosDeDescuento(cuenta, factura, enEfectivo, *base)) {
        return salida.fallar();
    }

    const std::optional<QVariantList> yaEnviadas = filasYaEnviadas(db, factura, mesa);
    if (!yaEnviadas) {
        return salida.fallar();
    }
    if (const PasoCobro paso = cerrarLineasCuenta(db, cuenta, factura, especie, mesa);
        paso != PasoCobro::Sigue) {
        return salida.por(paso);
    }
    PuntosPausa::llegar(QStringLiteral("liquidacion-comandas"));

    if (!filasDeCajaCuenta(cuenta, mesa, factura)) {
        return salida.fallar();
    }
    if (cuenta.idReserva > 0) {
        if (const PasoCobro paso = usarReserva(db, cuenta, factura); paso != PasoCobro::Sigue) {
            return salida.por(paso);
        }
    }

    qint32 idFactura = factura;
    QString cuentaLeida = mesa;
    cuenta = LectorCuenta().getCuenta(idFactura, cuentaLeida, 0);
    if (t.sana()) {
        if (const QString motivo = cifrasFueraDeRango(cuenta, RevisionMonto::Signo::ConSigno);
            !motivo.isEmpty()) {
            return salida.fueraDeRango(motivo);
        }
    }
    if (!t.sana() || !cuadra(cuenta.totalPagar, cuenta.pagado)) {
        return salida.fallar();
    }

    DAO_Comunicaciones outbox;
    if (!anotarCambioPropina(db, outbox, cuenta, responsable)) {
        return salida.fallar();
    }
    if (!encolarFilasFactura(db, outbox, factura, *yaEnviadas)) {
        return salida.fallar();
    }

    programarVale(db, cuenta);
    PuntosPausa::llegar(QStringLiteral("liquidacion-confirmar"));
    if (!t.commit()) {
        salida.avisar();
        return 0;
    }
    return factura;
}
