// The cash side of the generator: paying an account through the payment panel's rules, the
// counter sale, the reversal of an invoice and the closes.
#include "Generador.h"

#include "Bitacora.h"

#include "support/ScriptedPresenter.h"

#include "statistics/ReversionFactura.h"

#include "ordertaking/DescuentosPedido.h"

#include "payment/EstadoPago.h"

#include "closing/CierreDiario.h"

#include "orders/DAO_Comandas.h"
#include "orders/ReglasCuenta.h"

#include "parties/DAO_Terceros.h"

#include "catalogue/DAO_Productos.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QElapsedTimer>
#include <QMap>

#include <cmath>

namespace {

QString numero(double valor)
{
    return QString::number(valor, 'f', 2);
}

// The close as its screen runs it, without the reports printed before it; the time from each
// step's caption to the next is kept under that caption (under "(sin leyenda)" before the
// first).
class EntornoCierre final : public CierreDiario::Entorno {
public:
    EntornoCierre() { m_reloj.start(); }
    void MostrarProgreso(const QString &paso) override
    {
        const qint64 ahora = m_reloj.elapsed();
        m_tiempos[m_paso] += ahora - m_desde;
        m_paso = paso;
        m_desde = ahora;
    }
    QMap<QString, qint64> tiempos()
    {
        MostrarProgreso(m_paso);
        return m_tiempos;
    }

private:
    QElapsedTimer m_reloj;
    QString m_paso = QStringLiteral("(sin leyenda)");
    qint64 m_desde = 0;
    QMap<QString, qint64> m_tiempos;
};

// Two amounts that are the same money: whole pesos, or cents with "Facturacion Decimales".
bool mismoDinero(double a, double b)
{
    const double unidad = cfg().cfgFacturacionDecimales ? 0.01 : 1;
    return std::abs(a - b) < unidad / 2;
}

// The sale lines an invoice number holds (open or settled), each as product, quantity, value
// and own discount: what the floor can change on a reopened account.
QString lineasDeFactura(qint32 factura)
{
    QStringList filas;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Cantidad, Valor, Detalle1 FROM COMANDAS WHERE "
                       "IdFactura = ? AND Concepto = 'Ventas' ORDER BY IdComanda"),
        {factura});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        filas << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.texto(QStringLiteral("NombreProducto")),
                          numero(rs.numero(QStringLiteral("Cantidad"))),
                          numero(rs.numero(QStringLiteral("Valor"))),
                          rs.texto(QStringLiteral("Detalle1")).trimmed());
    }
    return filas.join(QLatin1Char('\n'));
}

// What differs between an invoice as first settled and as settled again after its reversal.
// mismosMedios is false when the repayment could not use the reservation deposit that paid
// first (another account took it after the reversal freed it): the panel may then refuse the
// tip where it kept it the first time, so the tip is the cashier's new choice, not a fault.
QStringList diferenciasDeRepago(const Modelo::Factura &original, const CuentaFactura &s,
                                bool mismosMedios)
{
    const CuentaFactura &o = original.liquidada;
    QStringList diferencias;
    const auto comparar = [&](const char *nombre, double a, double b) {
        if (!mismoDinero(a, b)) {
            diferencias << QStringLiteral("%1 %2 antes, %3 ahora")
                               .arg(QString::fromLatin1(nombre), numero(a), numero(b));
        }
    };
    comparar("subtotal", o.subtotal.aDouble(), s.subtotal.aDouble());
    comparar("descuento", o.valorDescuento.aDouble(), s.valorDescuento.aDouble());
    comparar("total", o.totalPagar.aDouble(), s.totalPagar.aDouble());
    if (mismosMedios) {
        comparar("propina", o.propina.aDouble(), s.propina.aDouble());
    }
    comparar("pagado", o.pagado.aDouble(), s.pagado.aDouble());
    comparar("retencion", o.retencion.aDouble(), s.retencion.aDouble());
    for (int i = 0; i < std::max(o.impuestos.size(), s.impuestos.size()); ++i) {
        const ImpuestoCuenta a = i < o.impuestos.size() ? o.impuestos.at(i) : ImpuestoCuenta{};
        const ImpuestoCuenta b = i < s.impuestos.size() ? s.impuestos.at(i) : ImpuestoCuenta{};
        if (a.nombre != b.nombre) {
            diferencias << QStringLiteral("impuesto %1 antes, %2 ahora").arg(a.nombre, b.nombre);
        }
        // The reversal rebuilds each line's base from its value in whole units, its tax
        // the rest: per tax name, base and tax may each move by half a unit a line, their
        // sum not at all.
        const double lineas = std::max<double>(1, original.reabiertas.count(QLatin1Char('\n')) + 1);
        const auto cerca = [&](const char *nombre, double x, double y) {
            if (std::abs(x - y) > 0.5 * lineas + 0.01) {
                diferencias << QStringLiteral("%1 %2 antes, %3 ahora")
                                   .arg(QString::fromLatin1(nombre), numero(x), numero(y));
            }
        };
        cerca("base", a.base, b.base);
        cerca("impuesto", a.valor, b.valor);
        comparar("base mas impuesto", a.base + a.valor, b.base + b.valor);
    }
    return diferencias;
}

// The panel's lines, each as its means and amount.
QStringList lineasDelPanel(const EstadoPago &estado)
{
    QStringList lineas;
    for (const EstadoPago::Linea &l : estado.lineas()) {
        lineas << QStringLiteral("%1 %2").arg(l.medio, numero(l.valor.aDouble()));
    }
    return lineas;
}

} // namespace

Generador::Cobro Generador::sortearCobro(Azar &azar, const QString &mesa)
{
    Cobro c;
    if (azar.probable(0.25)) {
        c.porcentajeDescuento = azar.probable(0.5) ? azar.uno(QList<double>{5, 10, 15, 20})
                                                   : -azar.montoEntre(1000, 8000, 500);
    }
    // A customer for the invoice: the common-regime ones bring their withholdings.
    if (azar.probable(0.3)) {
        c.idTercero = azar.uno(m_modelo.clientes).id;
    }
    c.propina = ReglasCuenta::llevaPropina(mesa) ? azar.entre(0, 2) : 0;
    if (c.propina == 1) {
        c.propinaEditada = azar.montoEntre(0, 12000, 500);
    }
    // The means: the last one pays the rest (a credit or the customer's own balance always
    // does, as the panel pays the rest at once when one is chosen); a first one may pay a part.
    const int forma = azar.entre(0, 11);
    if (forma < 4) {
        c.partes = {{0, 1}};
    } else if (forma < 7) {
        c.partes = {{1, 1}};
    } else if (forma < 8) {
        c.partes = {{1, azar.uno(QList<double>{0.3, 0.5})}, {0, 1}};
    } else if (forma < 9) {
        c.partes = {{0, azar.uno(QList<double>{0.3, 0.5})}, {1, 1}};
    } else if (forma < 10) {
        c.partes = {{1, 0.3}, {2, 1}};
    } else if (forma < 11) {
        c.partes = {{2, 1}};
    } else {
        c.partes = {{0, 0.4}, {3, 1}};
    }
    if (c.partes.last().first >= 2) {
        c.propina = std::min(c.propina, 1);
    }
    if (c.partes.last().first == 0 && azar.probable(0.6)) {
        c.entregado = azar.uno(QList<double>{100, 500, 1000, 2000, 5000, 10000});
    }
    // Who a credit charges: the invoice's customer, or another one; the customer's own balance
    // is that of a customer who paid in advance.
    if (c.partes.last().first == 2) {
        c.titularCredito =
            c.idTercero > 0 && azar.probable(0.8) ? c.idTercero : azar.uno(m_modelo.clientes).id;
    }
    if (c.partes.last().first == 3) {
        c.titularCredito = 0;
        for (const Modelo::Tercero &t : m_modelo.clientes) {
            if (c.titularCredito == 0 && m_modelo.saldoTerceros.value(t.id) < -1000) {
                c.titularCredito = t.id;
            }
        }
        if (c.titularCredito == 0) {
            c.partes.last().first = 0; // nobody holds a balance: cash pays the rest
        }
    }
    // A reservation of today pays with its deposit.
    if (!m_modelo.reservas.isEmpty() && azar.probable(0.5)) {
        const Modelo::Reserva &r = m_modelo.reservas.first();
        c.idReserva = r.numero;
        c.abonoReserva = r.deposito;
    }
    return c;
}

bool Generador::pagar(Azar &azar, const QString &mesa)
{
    usarCajero();
    PantallaPedido pantalla;
    const CuentaFactura cuenta = pantalla.cargar(mesa);
    if (cuenta.lineas.isEmpty()) {
        return true;
    }
    qint32 reversada = 0;
    const std::optional<Cobro> repetido = repago(mesa, reversada);
    return cobrar(azar, pantalla, false, repetido, reversada);
}

std::optional<Generador::Cobro> Generador::repago(const QString &mesa, qint32 &reversada) const
{
    // An account reversed earlier today is paid again under its number, as it was paid.
    const qint32 numero = DAO_Comandas().getFacturaMesa(mesa);
    reversada = 0;
    if (numero > 0 && m_modelo.facturas.contains(numero) && m_modelo.facturas[numero].reversada) {
        reversada = numero;
        if (m_modelo.cobros.contains(numero)) {
            return m_modelo.cobros.value(numero);
        }
    }
    return std::nullopt;
}

bool Generador::asignarCliente(const QString &mesa, qint32 cliente)
{
    PantallaPedido pantalla;
    const CuentaFactura cuenta = pantalla.cargar(mesa);
    if (cuenta.lineas.isEmpty() || pantalla.tercero().idTercero > 0) {
        return true; // the screen hides its button once the account has a customer
    }
    anotar(QStringLiteral("cuenta %1 cliente %2").arg(mesa).arg(cliente));
    return DAO_Comandas().setClienteFactura(cliente, 0, mesa) >= 0;
}

void Generador::pagarCuenta(Azar &azar, const QString &mesa)
{
    // The customer the payment will draw, read from a copy of the draws: the payment draws
    // exactly as it would without the step before it.
    Azar copia = azar;
    qint32 reversada = 0;
    const std::optional<Cobro> repetido = repago(mesa, reversada);
    const qint32 cliente = repetido ? repetido->idTercero : sortearCobro(copia, mesa).idTercero;
    if (cliente > 0) {
        m_paso(QStringLiteral("Asignar cliente %1").arg(mesa), true,
               [&] { return asignarCliente(mesa, cliente); });
    }
    m_paso(QStringLiteral("Pagar %1").arg(mesa), true, [&] { return pagar(azar, mesa); });
}

bool Generador::ventaMostrador(Azar &azar)
{
    usarCajero();
    PantallaPedido pantalla;
    pantalla.nueva(QStringLiteral("MOSTRADOR"));
    pedirProductos(azar, pantalla, azar.entre(1, 3));
    if (pantalla.grilla().Filas() <= 1) {
        return true;
    }
    return cobrar(azar, pantalla, true, std::nullopt, 0);
}

Generador::Reparto Generador::repartirPago(const Cobro &c, double valorCuenta,
                                           EstadoPago &estado) const
{
    Reparto reparto;
    std::optional<GrabacionPago::Cargo> &cargo = reparto.cargo;
    qint32 &codigoCargo = reparto.codigoCargo;
    int &titularCupo = reparto.titularCupo;
    // The reservation's deposit first, when the list of the day's reservations is used.
    qint32 &idReserva = reparto.idReserva;
    double &abono = reparto.abono;
    if (c.idReserva > 0 && c.abonoReserva < estado.debido().aDouble()) {
        bool vigente = false;
        for (const Modelo::Reserva &r : m_modelo.reservas) {
            vigente = vigente || r.numero == c.idReserva;
        }
        if (vigente) {
            idReserva = c.idReserva;
            abono = c.abonoReserva;
            estado.sumar(QStringLiteral("Reservas"), 4, Dinero::desde(abono));
        }
    }
    const auto medio = [this](int codigo) -> const Modelo::Medio & {
        for (const Modelo::Medio &m : m_modelo.medios) {
            if (m.codigo == codigo) {
                return m;
            }
        }
        return m_modelo.medios.first();
    };
    for (int i = 0; i < c.partes.size(); ++i) {
        const Modelo::Medio &m = medio(c.partes.at(i).first);
        const bool ultima = i == c.partes.size() - 1;
        if (m.credito) {
            cargo = GrabacionPago::Cargo{c.titularCredito, QStringLiteral("Consumo Factura N° "),
                                         Dinero(), QString()};
            codigoCargo = m.codigo;
        }
        if (m.cupo) {
            // The customer's balance pays the rest when it reaches; else cash does.
            const double saldo = -m_modelo.saldoTerceros.value(c.titularCredito);
            if (saldo + 0.005 < estado.saldo().aDouble()) {
                estado.pagarSaldo(QStringLiteral("Efectivo"), 0);
                continue;
            }
            cargo = GrabacionPago::Cargo{
                c.titularCredito, QStringLiteral("Pago por abono Factura "), Dinero(), QString()};
            codigoCargo = m.codigo;
            titularCupo = c.titularCredito;
            estado.pagarSaldo(m.nombre, m.codigo);
            continue;
        }
        if (ultima) {
            // The tip is refused only while the parts already paid leave some of the account
            // itself to pay: the panel gives no change on a card.
            if (c.propina == 2 && estado.pagado().aDouble() < valorCuenta) {
                estado.pagarSinPropina(m.nombre, m.codigo);
            } else if (m.efectivo && c.entregado > 0) {
                // Cash handed over above what is due: the change is confirmed.
                const double saldo = estado.saldo().aDouble();
                estado.sumar(m.nombre, m.codigo, Dinero::desde(saldo + c.entregado));
            } else {
                estado.pagarSaldo(m.nombre, m.codigo);
            }
        } else {
            const double parte = std::round(estado.debido().aDouble() * c.partes.at(i).second);
            if (parte > 0 && parte < estado.saldo().aDouble()) {
                estado.sumar(m.nombre, m.codigo, Dinero::desde(parte));
            }
        }
    }
    return reparto;
}

// What the payment does to the driver's own books: the cash expected in the till, the balance of
// the party charged, and the reservation whose deposit paid.
void Generador::anotarPagoEnModelo(const GrabacionPago::Pago &pago, qint32 idReserva, double abono)
{
    double efectivo = 0;
    for (const PagoCuenta &p : pago.pagos) {
        if (PagoCuenta::esEfectivo(p.codigo)) {
            efectivo += p.valor.aDouble();
        }
    }
    m_modelo.efectivoEsperado += efectivo;
    if (pago.cargo) {
        m_modelo.saldoTerceros[pago.cargo->idTercero] += pago.cargo->valor.aDouble();
    }
    if (idReserva > 0) {
        m_modelo.saldoTerceros[1] += abono;
        for (int i = 0; i < m_modelo.reservas.size(); ++i) {
            if (m_modelo.reservas.at(i).numero == idReserva) {
                m_modelo.reservas.removeAt(i--);
            }
        }
    }
}

bool Generador::cobrar(Azar &azar, PantallaPedido &pantalla, bool mostrador,
                       const std::optional<Cobro> &repetido, qint32 facturaReversada)
{
    const QString mesa = pantalla.mesa();
    Cobro c = repetido ? *repetido : sortearCobro(azar, mesa);
    DAO_Comandas comandas;
    // A counter sale's customer is stored with its lines by the settlement; an account's is the
    // one its lines carry (named on the order screen, a step of its own before this one).
    if (mostrador && c.idTercero > 0) {
        pantalla.setTercero(DAO_Terceros().getTercero(c.idTercero));
    }
    if (c.porcentajeDescuento != 0) {
        const double totalLineas = DescuentosPedido::totalLineas(pantalla.grilla());
        pantalla.setPorcentajeDescuento(
            c.porcentajeDescuento > 0
                ? DescuentosPedido::porcentajeCuenta(c.porcentajeDescuento, 0, totalLineas)
                : DescuentosPedido::porcentajeCuenta(
                      0, std::min(-c.porcentajeDescuento, totalLineas / 2), totalLineas));
    }
    const TotalesCuenta t = pantalla.totales();
    if (t.valorCuenta <= Dinero()) {
        return true; // the panel takes no account without value
    }

    // The payment panel.
    EstadoPago estado;
    const bool conPropina = ReglasCuenta::llevaPropina(mesa);
    estado.cargar(t.valorCuenta, conPropina ? t.valorPropina : Dinero());
    QString responsable;
    if (c.propina == 1) {
        estado.setPropina(Dinero::desde(c.propinaEditada));
        responsable = UsuarioActual().Nombre();
    }
    const Reparto reparto = repartirPago(c, t.valorCuenta.aDouble(), estado);
    const EstadoPago::Confirmacion confirmacion = estado.confirmar();
    if (confirmacion == EstadoPago::Confirmacion::SinCambio) {
        const QStringList partes = lineasDelPanel(estado);
        anotar(QStringLiteral("el panel no permite ese cambio: debido %1 pagado %2 (%3)")
                   .arg(numero(estado.debido().aDouble()), numero(estado.pagado().aDouble()),
                        partes.join(QStringLiteral(", "))));
        return false;
    }

    GrabacionPago::Pago pago;
    pago.mesa = mostrador ? QStringLiteral("MOSTRADOR") : mesa;
    if (mostrador) {
        pago.pedido = pantalla.lineas();
    }
    pago.adicionales = pantalla.acompanamientos();
    pago.idTercero = pantalla.tercero().idTercero;
    pago.pagos = estado.pagos();
    pago.cambio = std::max(Dinero(), estado.cambio());
    pago.conEfectivo = estado.tieneEfectivo();
    pago.propina = estado.propina();
    pago.valorDescuento = t.valorDescuento;
    pago.porcentajeDescuento = pantalla.porcentajeDescuento();
    pago.responsable = responsable;
    pago.idReserva = reparto.idReserva;
    if (reparto.titularCupo > 0) {
        pago.idTercero = reparto.titularCupo;
    }
    if (reparto.cargo) {
        GrabacionPago::Cargo cc = *reparto.cargo;
        cc.valor = estado.pagadoCon(reparto.codigoCargo);
        pago.cargo = cc;
    }
    const QStringList lineas = lineasDelPanel(estado);
    anotar(QStringLiteral("%1: cuenta %2 propina %3 descuento %4% (%5) cliente %6; pagos %7; "
                          "cambio %8")
               .arg(pago.mesa, numero(t.valorCuenta.aDouble()), numero(pago.propina.aDouble()),
                    numero(pantalla.porcentajeDescuento()), numero(t.valorDescuento.aDouble()))
               .arg(pago.idTercero)
               .arg(lineas.join(QStringLiteral(", ")), numero(pago.cambio.aDouble())));

    pausar(QStringLiteral("pago-en-pantalla"));
    const qint32 factura = GrabacionPago::Grabar(pago);
    anotar(QStringLiteral("factura %1 en %2").arg(factura).arg(pago.mesa));
    if (factura <= 0) {
        return false;
    }
    GrabacionPago::ImprimirDocumentos(factura, pago.mesa, pago.conEfectivo, false, QString());

    // What the journal holds of the invoice just settled.
    qint32 leida = factura;
    QString cuentaLeida = pago.mesa;
    Modelo::Factura f;
    f.numero = factura;
    f.mesa = pago.mesa;
    f.fecha = cfg().FechaTrabajoTexto;
    f.liquidada = comandas.getCuenta(leida, cuentaLeida, 0);
    f.valorCuenta = t.valorCuenta.aDouble();
    f.propina = pago.propina.aDouble();
    f.cobrado = estado.debido().aDouble();
    f.cambio = pago.cambio.aDouble();
    f.pagos = pago.pagos;
    anotarPagoEnModelo(pago, reparto.idReserva, reparto.abono);
    f.cargo = pago.cargo ? pago.cargo->valor.aDouble() : 0;
    f.titularCargo = pago.cargo ? pago.cargo->idTercero : 0;
    f.idReserva = reparto.idReserva;
    f.abonoReserva = reparto.abono;

    // The screen's totals against the invoice as settled.
    const CuentaFactura &s = f.liquidada;
    const bool cuadra =
        mismoDinero(s.totalPagar.aDouble(), t.valorCuenta.aDouble()) &&
        mismoDinero(s.propina.aDouble(), pago.propina.aDouble()) &&
        mismoDinero((s.pagado + s.propina).aDouble(), (estado.pagado() - pago.cambio).aDouble());
    m_revision(QStringLiteral("precuenta-panel"), cuadra,
               QStringLiteral("factura %1: la pantalla cobró %2 + propina %3 (pagado %4, cambio "
                              "%5), la factura liquidada dice total %6 + propina %7, pagado %8")
                   .arg(factura)
                   .arg(numero(t.valorCuenta.aDouble()), numero(pago.propina.aDouble()),
                        numero(estado.pagado().aDouble()), numero(pago.cambio.aDouble()),
                        numero(s.totalPagar.aDouble()), numero(s.propina.aDouble()),
                        numero(s.pagado.aDouble())));

    // The account reopened by a reversal and paid again as it was is the same invoice; one
    // changed on the floor in between (lines added, deleted, moved, discounted) is another.
    if (facturaReversada > 0 &&
        lineasDeFactura(facturaReversada) == m_modelo.facturas[facturaReversada].reabiertas) {
        Modelo::Factura &original = m_modelo.facturas[facturaReversada];
        const QStringList diferencias =
            diferenciasDeRepago(original, s, reparto.idReserva == original.idReserva);
        m_revision(QStringLiteral("reversion-factura"), diferencias.isEmpty(),
                   QStringLiteral("factura %1 pagada de nuevo no es la que era: %2")
                       .arg(facturaReversada)
                       .arg(diferencias.join(QStringLiteral("; "))));
    }
    if (facturaReversada > 0) {
        f.repagos = m_modelo.facturas[facturaReversada].repagos + 1;
    }
    m_modelo.facturas.insert(factura, f);
    if (!m_modelo.facturasDelDia.contains(factura)) {
        m_modelo.facturasDelDia << factura;
    }
    if (!repetido) {
        m_modelo.cobros.insert(factura, c);
    }
    return true;
}

bool Generador::reversar(Azar &azar)
{
    QList<qint32> candidatas;
    const QStringList abiertas = cuentasAbiertas();
    for (qint32 n : m_modelo.facturasDelDia) {
        const Modelo::Factura &f = m_modelo.facturas[n];
        if (!f.reversada && !abiertas.contains(f.mesa) && f.repagos == 0) {
            candidatas << n;
        }
    }
    if (candidatas.isEmpty()) {
        return true;
    }
    const qint32 n = azar.uno(candidatas);
    usarCajero();
    m_dialogos.answerQuestion(true);
    if (ReversionFactura::pideJustificacion()) {
        m_dialogos.answerText(QStringLiteral("EL CLIENTE PIDIO CAMBIAR LA FORMA DE PAGO"));
    }
    anotar(QStringLiteral("factura %1 de la cuenta %2").arg(n).arg(m_modelo.facturas[n].mesa));
    pausar(QStringLiteral("reversion-en-pantalla"));
    const ReversionFactura::Resultado r = ReversionFactura().Reversar(n);
    if (r != ReversionFactura::Resultado::Reversada) {
        return false;
    }
    Modelo::Factura &f = m_modelo.facturas[n];
    f.reversada = true;
    // The reversal reopens the invoice's lines on its account, under its number.
    f.reabiertas = lineasDeFactura(n);
    double reabierto = 0;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Valor FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' "
                       "AND Estado = 'Pendiente'"),
        {n});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        reabierto += rs.numero(QStringLiteral("Valor"));
    }
    m_revision(QStringLiteral("reversion-factura"),
               mismoDinero(reabierto, f.liquidada.subtotal.aDouble()),
               QStringLiteral("la factura %1 de %2 se reabrio con lineas por %3")
                   .arg(n)
                   .arg(numero(f.liquidada.subtotal.aDouble()), numero(reabierto)));
    double efectivo = 0;
    for (const PagoCuenta &p : f.pagos) {
        if (PagoCuenta::esEfectivo(p.codigo)) {
            efectivo += p.valor.aDouble();
        }
    }
    m_modelo.efectivoEsperado -= efectivo;
    // The customer credit it consumed and the reservation deposit it used are undone.
    if (f.cargo > 0) {
        m_modelo.saldoTerceros[f.titularCargo] -= f.cargo;
    }
    if (f.idReserva > 0) {
        m_modelo.saldoTerceros[1] -= f.abonoReserva;
        m_modelo.reservas << Modelo::Reserva{f.idReserva, 0, f.abonoReserva, f.fecha};
    }
    return true;
}

bool Generador::cierre(bool parcial)
{
    usarCajero();
    EntornoCierre entorno;
    QElapsedTimer reloj;
    reloj.start();
    const CierreDiario::Resultado r = CierreDiario().ejecutar(parcial, entorno);
    if (!parcial) {
        m_modelo.msCierreFinal = reloj.elapsed();
        m_modelo.pasosCierreFinal = entorno.tiempos();
    }
    anotar(QStringLiteral("%1: %2 %3 %4")
               .arg(parcial ? QStringLiteral("parcial") : QStringLiteral("final"))
               .arg(r.cerrado ? QStringLiteral("cerrado") : QStringLiteral("NO cerrado"),
                    r.textoError, r.pasosFallidos.join(QStringLiteral(" | "))));
    // The program ends after a close; the next start reads the settings and the catalogue anew.
    DAO_XX0100().VariablesEntornoCompleto();
    DAO_Productos().CargarListaProductosVenta();
    return r.cerrado && r.pasosFallidos.isEmpty();
}
