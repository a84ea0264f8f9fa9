#include "LiquidacionCuenta.h"

#include "ControlComandas.h"
#include "DAO_ComanCyG.h"
#include "EnlaceImpresionComandas.h"
#include "LectorCuenta.h"
#include "PromocionesComandas.h"
#include "ReglasCuenta.h"

#include "parties/DAO_CxPg.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "domain/DiarioComandas.h"
#include "domain/LibroCorrecciones.h"
#include "domain/EscrituraComanCyG.h"
#include "data/Dinero.h"
#include "data/FechaControl.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "domain/RegistroComanCyG.h"
#include "data/PuntosPausa.h"
#include "data/RevisionMonto.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <cmath>
#include <map>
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

// Why the account's figures cannot be invoiced: one the money type does not hold (a line of
// 1e15, or an infinite one, would otherwise be read as 0 and balance against nothing), or a
// payment below 0 when the payments are the cashier's. Empty when they can.
QString cifrasFueraDeRango(const CuentaFactura &c, RevisionMonto::Signo signoPagos)
{
    using Signo = RevisionMonto::Signo;
    QList<std::tuple<QString, double, Signo>> cifras;
    for (const LineaComanda &l : c.lineas) {
        cifras.append(
            {QStringLiteral("Valor de ") + l.NombreProducto, l.valor.aDouble(), Signo::ConSigno});
        cifras.append({QStringLiteral("Impuesto de ") + l.NombreProducto, l.ImpVr.aDouble(),
                       Signo::ConSigno});
    }
    for (const ImpuestoCuenta &i : c.impuestos) {
        cifras.append({QStringLiteral("Base ") + i.nombre, i.base, Signo::ConSigno});
        cifras.append({i.nombre, i.iva, Signo::ConSigno});
    }
    cifras.append({QStringLiteral("Subtotal"), c.subtotal.aDouble(), Signo::ConSigno});
    cifras.append({QStringLiteral("Descuento"), c.valorDescuento.aDouble(), Signo::ConSigno});
    cifras.append(
        {QStringLiteral("Descuento de las líneas"), c.descuentoLineas.aDouble(), Signo::ConSigno});
    cifras.append({QStringLiteral("Total a Pagar"), c.totalPagar.aDouble(), Signo::ConSigno});
    cifras.append({QStringLiteral("Propina"), c.propina.aDouble(), Signo::ConSigno});
    cifras.append({QStringLiteral("Cambio"), c.cambio.aDouble(), Signo::ConSigno});
    for (const PagoCuenta &p : c.pagos) {
        cifras.append({QStringLiteral("Pago ") + p.descripcion, p.valor.aDouble(), signoPagos});
    }
    for (const auto &[campo, valor, signo] : std::as_const(cifras)) {
        QString motivo = RevisionMonto::motivo(campo, valor, signo);
        if (!motivo.isEmpty()) {
            return motivo;
        }
    }
    return {};
}

// The same of the account's rows as the journal holds them: a line's value or tax the money type
// does not hold reads as 0 on the account handed over, and only its row still says what it is.
QString filasFueraDeRango(const QList<FilasCuenta::Fila> &filas)
{
    using Signo = RevisionMonto::Signo;
    for (const FilasCuenta::Fila &f : filas) {
        for (const auto &[campo, valor] :
             {std::pair{QStringLiteral("Valor de ") + f.nombreProducto, f.valor},
              std::pair{QStringLiteral("Impuesto de ") + f.nombreProducto, f.impvr}}) {
            if (QString motivo = RevisionMonto::motivo(campo, valor, Signo::ConSigno);
                !motivo.isEmpty()) {
                return motivo;
            }
        }
    }
    return {};
}

QString etiquetaCuenta(const QString &mesa)
{
    return Utilidades::EtiquetaNombreMesa(mesa).trimmed();
}

// Rescales the tax bases of the account's pending lines (as read under the transaction's lock)
// for the line discounts and for the account discount (factor f, 1 for none), as the reader
// figures them; the changes wait in the queue. The tax base of the account after the discounts,
// over the lines the reader counts (of a value and a product of the catalogue).
double rescalarLineas(const QList<FilasCuenta::Fila> &pendientes, double descuentoLineas,
                      double valorDescuento, double factor)
{
    double baseCuenta = 0;
    for (const FilasCuenta::Fila &linea : pendientes) {
        const double propio =
            descuentoLineas > 0 ? FormatoFijo::leerNumero(linea.detalle1).value_or(0) : 0;
        const double f = valorDescuento > 0 ? factor : 1;
        // The rule the account's figures were shown and charged by, line by line.
        const ReglasCuenta::BaseImpuesto b = ReglasCuenta::lineaDescontada(
            linea.bimp, linea.impvr, linea.valor, propio, f, linea.tasa);
        if (propio != 0 || f != 1) {
            DiarioComandas::actualizarEnCola(QStringLiteral("BImp = ?, ImpVr = ?"), {b.base, b.iva},
                                             QStringLiteral("IdComanda = ?"), {linea.id});
        }
        if (linea.valor != 0 && linea.enCatalogo) {
            baseCuenta += b.base;
        }
    }
    return baseCuenta;
}

// A money row of the invoice in the day journal: a tip or delivery charge, or (with the change
// and the total to pay) a sales payment.
EnCola filaDeCaja(const QString &mesa, qint32 factura, const QString &nombre, double valor,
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
    // The row comes back as stored: its notice is made from it.
    return DiarioComandas::insertarEnCola(
        QStringLiteral("Cantidad, Valor, NombreProducto, idmesa, Fecha, Hora, Estado, Especie, "
                       "Mesero, Nick, Concepto, IdProducto, IdFactura, Detalle%1, ok, desp, "
                       "despCoc, tin")
            .arg(columnas),
        QStringLiteral("0, ?, ?, ?, ?, ?, 'Cancelado', ?, ?, ?, 'Caja Recibido', 12, ?, ?%1, ?, "
                       "'X', 'Y', 'O'")
            .arg(marcas),
        p);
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

    void avisar() const { LiquidacionCuenta::avisarCobroNoGrabado(m_cuenta); }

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

// The discount row and at most one withholding row of the outflows journal, sent with the
// settlement's statements; each is handed back as stored, for its notice. base: the tax base of
// the account after the discounts.
QList<EnCola> asientosDeDescuento(const CuentaFactura &cuenta, qint32 factura, bool enEfectivo,
                                  double base)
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
    QList<EnCola> escritas;
    // The same rule as the account reader: what the screen showed is what is posted.
    const ReglasCuenta::Retencion retencion = ReglasCuenta::retencion(cuenta.tercero, base);
    // The part of a unit the total's cut leaves unpaid is granted with the discounts: without
    // it the invoice would hold more in lines than it received, and no row would say why.
    const Dinero descuentos = cuenta.valorDescuento + cuenta.descuentoLineas;
    const Dinero descuento =
        descuentos + ReglasCuenta::recorteTotal(cuenta.subtotal, descuentos, retencion.valor,
                                                ReglasCuenta::aplicaRetencion(cuenta.tercero));
    if (descuento > Dinero()) {
        RegistroComanCyG fila = asiento;
        fila.NombreProducto = kDescuentos;
        fila.Valor = descuento.aDouble();
        fila.CodigoC = QString::fromLatin1(CuentasContables::kDescuentosVentas);
        escritas << EscrituraComanCyG::registrarEnCola(fila);
    }
    if (retencion.tipo != ReglasCuenta::TipoRetencion::Ninguna) {
        RegistroComanCyG fila = asiento;
        fila.NombreProducto = retencion.concepto;
        fila.Valor = retencion.valor.aDouble();
        fila.CodigoC = ReglasCuenta::cuentaRetencion(retencion, cuenta.tercero.TasaRteFte);
        escritas << EscrituraComanCyG::registrarEnCola(fila);
    }
    return escritas;
}

// The customer, the invoice number, 'Cancelado' and the kind of payment on the pending lines,
// sent with the settlement's statements; the close hands back the lines as they then stand.
EnCola cerrarLineasCuenta(const CuentaFactura &cuenta, qint32 factura, const QString &especie,
                          const QString &mesa)
{
    if (cuenta.tercero.idTercero > 0) {
        DiarioComandas::actualizarEnCola(
            QStringLiteral("Tercero = ?"), {QString::number(cuenta.tercero.idTercero)},
            QStringLiteral("Estado = 'Pendiente' AND idmesa = ?"), {mesa});
    }
    return DiarioComandas::actualizarEnCola(
        QStringLiteral("Estado = 'Cancelado', IdFactura = ?, Especie = ?"), {factura, especie},
        QStringLiteral("Estado = 'Pendiente' AND idmesa = ?"), {mesa}, QStringLiteral("*"));
}

// The tip or delivery rows, then the sales payment rows, sent with the settlement's statements;
// each is handed back as stored.
QList<EnCola> filasDeCajaCuenta(CuentaFactura &cuenta, const QString &mesa, qint32 factura)
{
    QList<EnCola> filas;
    // The tip or delivery charge is paid first, from the payments in their order.
    const QString cargo = cuenta.tipoCuenta == ClaseCuenta::Tipo::Domicilio
                              ? PagoCuenta::kRecibidoDomicilio
                              : PagoCuenta::kRecibidoPropinas;
    for (PagoCuenta &pago : cuenta.pagos) {
        if (cuenta.propina <= Dinero()) {
            break;
        }
        const Dinero parte = std::min(pago.valor, cuenta.propina);
        if (parte <= Dinero()) {
            continue; // a payment of nothing pays no part of it
        }
        pago.valor -= parte;
        cuenta.propina -= parte;
        filas << filaDeCaja(mesa, factura, cargo, parte.aDouble(), pago, std::nullopt);
    }
    for (const PagoCuenta &pago : std::as_const(cuenta.pagos)) {
        if (pago.valor <= Dinero() || pago.descripcion.isEmpty()) {
            continue;
        }
        filas << filaDeCaja(mesa, factura, QStringLiteral("Valor recibido ventas"),
                            pago.valor.aDouble(), pago,
                            std::make_pair(cuenta.cambio.aDouble(), cuenta.totalPagar.aDouble()));
        cuenta.cambio = Dinero(); // only the first sales row carries the change
    }
    return filas;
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

// What the tip charged differs from the suggested one (or the delivery charge from its rate),
// as the audit records it.
double cambioDePropina(const CuentaFactura &c)
{
    return (c.propina - c.propinaSugerida).aDouble();
}

bool hayCambioDePropina(double cambio)
{
    return !Dinero::mismoValor(cambio, 0.0, 4);
}

// The audit row of a tip that is not the suggested one, sent with the settlement's statements and
// handed back as stored.
EnCola auditarPropina(double cambio, qint32 factura, const QString &mesa,
                      const QString &responsable)
{
    return LibroCorrecciones::insertarEnCola(
        QStringLiteral("Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, responsable, "
                       "Estado, IdFactura, idmesa, Mesero"),
        QStringLiteral("?, ?, ?, 'Modificacion Propina', 1, 'Modificacion Propina', ?, "
                       "'Propinas', ?, ?, ?"),
        {Utilidades::Ahora(), cfg().FechaTrabajoTexto, cambio, responsable, factura, mesa,
         UsuarioActual().Nombre()},
        true);
}

// The tip audit as the invoice as stored asks for it: the row sent with the writes stands when
// it says what the invoice says; otherwise it is written again as the invoice says (a round trip
// of its own), or taken away. The row as stored, or none; false when a write failed.
bool auditoriaDePropina(const CuentaFactura &liquidada, EnCola &auditoria,
                        const QString &responsable)
{
    const double cambio = cambioDePropina(liquidada);
    const bool debida = hayCambioDePropina(cambio);
    if (auditoria) {
        const Recordset &escrita = auditoria->filas();
        if (!auditoria->ok() || escrita.RecordCount() != 1) {
            return false;
        }
        if (debida && escrita.numero(QStringLiteral("Valor")) == cambio) {
            return true;
        }
        LibroCorrecciones::borrarEnCola(QStringLiteral("IdComanda = ?"),
                                        {escrita.Fields(QStringLiteral("IdComanda"))});
        auditoria.reset();
    }
    if (debida) {
        auditoria = auditarPropina(cambio, liquidada.idFactura, liquidada.mesa, responsable);
        return auditoria->ok() && auditoria->filas().RecordCount() == 1;
    }
    return true;
}

// The rows the settlement wrote on the invoice, as the statements handed them back, in the order
// written: the notice of each goes with the invoice, built from what the server answered, and no
// row the settlement did not touch (a reversed invoice's own) travels again.
Recordset filasEscritas(const QList<EnCola> &escritas)
{
    QStringList columnas;
    std::map<qint64, QVariantList> porClave;
    for (const EnCola &e : escritas) {
        Recordset rs = e->filas();
        if (columnas.isEmpty()) {
            for (int c = 0; c < rs.FieldCount(); ++c) {
                columnas << rs.FieldName(c);
            }
        }
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            QVariantList fila;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                fila << rs.Fields(c);
            }
            porClave[rs.entero(QStringLiteral("IdComanda"))] = std::move(fila);
        }
    }
    QList<QVariantList> filas;
    for (auto &[clave, fila] : porClave) {
        filas << std::move(fila);
    }
    return Recordset::fromRows(columnas, std::move(filas));
}

// With "Vale Promocion" on, once committed, a promotion is drawn for the cash kept and its
// voucher printed.
void programarVale(clsConnAdmin &db, const CuentaFactura &cuenta)
{
    if (cfg().cfgValePromocion) {
        const double efectivoNeto = (cuenta.efectivoRecibido - cuenta.cambio).aDouble();
        db.afterCommit([efectivoNeto] {
            const qint32 promocion = PromocionesComandas().getIdPromocionHora(efectivoNeto);
            if (promocion > 0) {
                EnlaceImpresionComandas::valePromocion(promocion);
            }
        });
    }
}

} // namespace

LiquidacionCuenta::Lectura LiquidacionCuenta::leer(const QString &mesa)
{
    clsConnAdmin &db = ConexionBD();
    // In one round trip: the first read of the caller's transaction also takes its write lock.
    const EnCola siguiente = db.enCola(ControlComandas::sqlSiguienteFactura(), {}, true);
    Lectura l;
    l.abierta = FilasCuenta::leerAbierta(mesa);
    if (!siguiente->ok() || db.transactionFailed()) {
        return l;
    }
    // The number the account's first pending row carries is in the rows just read: reading it
    // apart would read the same rows twice.
    const QList<FilasCuenta::Fila> pendientes = l.abierta.pendientes();
    l.numeroDeLaCuenta = pendientes.isEmpty() ? 0 : pendientes.first().idFactura;
    const Recordset &control = siguiente->filas();
    l.siguiente = control.eof() ? 0 : qint32(control.entero(QStringLiteral("IdFactura")));
    l.ok = true;
    return l;
}

void LiquidacionCuenta::avisarCobroNoGrabado(const CuentaFactura &cuenta)
{
    ModuleMsg::MensajeError(
        QStringLiteral("Hubo un error en el procedimiento de cancelación de la cuenta... Es "
                       "necesario volver a cancelarla\nPor pagar = %1 - Pagado %2")
            .arg(FormatoFijo::numero(cuenta.totalPagar.aDouble()),
                 FormatoFijo::numero(cuenta.pagado.aDouble())),
        cfg().cfgNombreEstablecimiento);
}

qint32 LiquidacionCuenta::CancelarCuenta(CuentaFactura &cuenta, const QString &responsable,
                                         bool *pagadaEnOtraEstacion, const Lectura *leida)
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
    // What is settled is what the journal holds under the write lock, read in one round trip
    // (by the caller, inside this transaction, when it read the account to settle it).
    const Lectura lectura = leida ? *leida : leer(mesa);
    if (!lectura.ok) {
        return salida.fallar();
    }
    const QList<FilasCuenta::Fila> pendientes = lectura.abierta.pendientes();
    if (pendientes.isEmpty()) {
        return salida.yaPagada();
    }
    if (const QString motivo = filasFueraDeRango(pendientes); !motivo.isEmpty()) {
        return salida.fueraDeRango(motivo);
    }

    // From here to the invoice's answers, every statement waits in the queue and all of them go
    // in one round trip: on PostgreSQL one pipeline, stopped by the server at the first failure.
    // Taken inside the transaction: a settlement that fails gives its number back.
    EnCola paso;
    const qint32 factura = lectura.numeroDeLaCuenta != 0
                               ? lectura.numeroDeLaCuenta
                               : ControlComandas().tomarFactura(mesa, lectura.siguiente, &paso);
    if (factura <= 0 || cuenta.pagos.isEmpty()) {
        return salida.fallar();
    }
    PuntosPausa::llegar(QStringLiteral("liquidacion-numero"));
    const QString especie = especieFactura(cuenta.pagos);
    const bool enEfectivo = MediosPago::esEspecieEfectivo(especie);
    // The tip audit is sent with the writes as the account handed over figures it; the invoice
    // as stored confirms it.
    const double cambioPrevisto = cambioDePropina(cuenta);

    const double factor =
        ReglasCuenta::factorDescuento(cuenta.subtotal.aDouble(), cuenta.valorDescuento.aDouble(),
                                      cuenta.descuentoLineas.aDouble());
    const double base = rescalarLineas(pendientes, cuenta.descuentoLineas.aDouble(),
                                       cuenta.valorDescuento.aDouble(), factor);
    const QList<EnCola> asientos = asientosDeDescuento(cuenta, factura, enEfectivo, base);
    const EnCola cierre = cerrarLineasCuenta(cuenta, factura, especie, mesa);
    QList<EnCola> escritas{cierre};
    escritas += filasDeCajaCuenta(cuenta, mesa, factura);
    if (cuenta.idReserva > 0) {
        if (const PasoCobro paso = usarReserva(db, cuenta, factura); paso != PasoCobro::Sigue) {
            return salida.por(paso);
        }
    }
    EnCola auditoria;
    if (hayCambioDePropina(cambioPrevisto)) {
        auditoria = auditarPropina(cambioPrevisto, factura, mesa, responsable);
    }

    // The invoice is made of the rows the statements hand back, the very rows its notices are
    // made of, with those of the account's reading the settlement left as they were: nothing of
    // it is read again. Until it is known whole, the account keeps its own figures, which are the
    // ones a failure tells the operator.
    Recordset filasFactura;
    CuentaFactura liquidada = LectorCuenta().cuentaLiquidada(factura, mesa, cuenta.tercero, [&] {
        filasFactura = filasEscritas(escritas);
        return lectura.abierta.facturaLiquidada(factura, filasFactura);
    });
    PuntosPausa::llegar(QStringLiteral("liquidacion-comandas"));
    if (!t.sana()) {
        return salida.fallar();
    }
    if (paso && paso->filas().RecordCount() != 1) {
        return salida.fallar(); // the number was taken meanwhile by a write that held no lock
    }
    if (cierre->filas().RecordCount() == 0) {
        return salida.yaPagada(); // settled by a write that held no lock since it was read
    }
    cuenta = std::move(liquidada);
    if (const QString motivo = cifrasFueraDeRango(cuenta, RevisionMonto::Signo::ConSigno);
        !motivo.isEmpty()) {
        return salida.fueraDeRango(motivo);
    }
    if (Dinero::compararEnMoneda(cuenta.totalPagar, cuenta.pagado) != 0) {
        return salida.fallar();
    }

    // The notices go with the COMMIT, made from the rows the statements handed back.
    if (!auditoriaDePropina(cuenta, auditoria, responsable)) {
        return salida.fallar();
    }
    for (const EnCola &asiento : asientos) {
        if (!EscrituraComanCyG::anunciar(asiento)) {
            return salida.fallar();
        }
    }
    if (auditoria && !LibroCorrecciones::anunciarFila(auditoria->filas())) {
        return salida.fallar();
    }
    if (!DiarioComandas::anunciarLista(filasFactura)) {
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
