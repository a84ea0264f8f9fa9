// The money that moves outside a sale: the cash hand-overs and transfers with the cash count
// slip, supplier invoices in cash and on credit, expenses, payments of supplier invoices, credit
// and debit notes of a party, payments of sales on credit, and reservations with deposits.
#include "Generador.h"

#include "Bitacora.h"

#include "support/FakePrinters.h"
#include "support/ScriptedPresenter.h"

#include "reports/ImpresionCajaInformes.h"

#include "purchases/CalculoCompra.h"
#include "purchases/RegistroFacturaCompra.h"
#include "purchases/RegistroGasto.h"

#include "payment/ConteoEfectivo.h"
#include "payment/DAO_EntrEfectivo.h"
#include "payment/EntregaCaja.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"

#include "staff/DAO_Reservas.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "stock/FichaItemInventar.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Two fixed decimals with a point, whatever the currency setting, so amounts in notes and in the
// messages of checks read alike: 1500 gives "1500.00".
QString numero(double valor)
{
    return QString::number(valor, 'f', 2);
}

bool mismoDinero(double a, double b)
{
    // Two amounts are the same when they differ by less than half the smallest unit. In whole
    // pesos 1000 and 1000.4 match, 1000 and 1000.5 do not; with decimals the limit is 0.005. A NaN
    // on either side compares false, which the hand-over check relies on.
    const double unidad = cfg().cfgFacturacionDecimales ? 0.01 : 1;
    return std::abs(a - b) < unidad / 2;
}

// Reads a printed amount with points for thousands and a comma for decimals: "$ 1.234,50" becomes
// "1234.50" and then 1234.5. The points must go before the comma turns into one, or the decimal
// point would be removed too. Empty text or anything else that is not a number gives nullopt.
std::optional<double> montoImpreso(QString texto)
{
    texto.remove(QLatin1Char('$'));
    texto.remove(QLatin1Char(' '));
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

const Modelo::Tercero &Generador::tercero(int id) const
{
    // Customers are searched before suppliers, so an id present in both lists gives the customer.
    // The result is a reference into the model's own lists and holds only while those lists are
    // not changed.
    for (const Modelo::Tercero &t : m_modelo.clientes) {
        if (t.id == id) {
            return t;
        }
    }
    for (const Modelo::Tercero &t : m_modelo.proveedores) {
        if (t.id == id) {
            return t;
        }
    }
    // An id found in neither list falls back to the first customer, so the list of customers must
    // not be empty.
    return m_modelo.clientes.first();
}

// ---- Cash hand-overs, transfers and the cash count slip -------------------------------------

bool Generador::entrega(Azar &azar, bool primera)
{
    usarCajero();
    EntregaCaja entregas;
    // Runs only when the kind asked for fits the day: a first hand-over while none is recorded, a
    // later one once there is. Otherwise nothing is done and the step counts as successful.
    if (primera != !entregas.hayEntregaDelDia()) {
        return true;
    }
    // The cashier counts the till: what it should hold, now and then a little more or less.
    double contado = std::max(0.0, std::round(m_modelo.efectivoEsperado));
    if (azar.probable(0.3)) {
        // The shift is applied to the rounded balance and cut at zero, since a count cannot be
        // negative: 300 with a shift of -500 gives 0.
        contado = std::max(0.0, contado + azar.uno(QList<double>{-2000, -500, 1000}));
    }
    ConteoEfectivo conteo;
    // Splits the amount into pieces, taking as many of each denomination as fit. What is left
    // below the smallest denomination is never registered, so the total of the count can be a
    // little under contado; the code below therefore compares with conteo.total().
    double resto = contado;
    for (qint32 d : ConteoEfectivo::kDenominaciones) {
        const qint64 piezas = qint64(resto / d);
        if (piezas > 0) {
            conteo.registrar(d, QString::number(piezas));
            resto -= double(piezas) * d;
        }
    }
    QString aprueba;
    // A first hand-over passes an empty approver. For a later one a refused approval ends the step
    // before anything is registered.
    if (!primera) {
        // A later hand-over is approved by another user of the cash's profiles.
        const Modelo::Usuario &m = azar.uno(m_modelo.meseros);
        const EntregaCaja::Aprobacion a = EntregaCaja::aprobar(m.clave.left(3) + m.clave.mid(3));
        if (!a.rechazo.isEmpty()) {
            anotar(QStringLiteral("aprobacion rechazada: ") + a.rechazo);
            return false;
        }
        aprueba = a.aprobador;
    }
    // The count is the opening cash only while the till has not moved since the opening.
    const double inicial = DAO_Comandas().saldoInicial();
    // Three conditions together: the first hand-over of the day, the setting that lets a count
    // replace the opening cash, and an expected balance still equal to that opening cash. A sale
    // in cash before the count already breaks the third.
    const bool fijar = primera && cfg().cfgActualizarSaldoEntrega &&
                       mismoDinero(m_modelo.efectivoEsperado, inicial);
    anotar(QStringLiteral("%1 entrega: contado %2 (esperado %3)%4")
               .arg(primera ? QStringLiteral("primera") : QStringLiteral("otra"),
                    numero(conteo.total()), numero(m_modelo.efectivoEsperado),
                    fijar ? QStringLiteral(", nuevo saldo inicial") : QString()));
    QString error;
    // The pause sits between the decision in fijar and the write, so fijar may be out of date by
    // the time registrar runs. That is why the result is read back afterwards instead of being
    // assumed.
    pausar(QStringLiteral("entrega-en-pantalla"));
    if (!entregas.registrar(conteo, aprueba, QStringLiteral("ENTREGA DE TURNO"), fijar, &error)) {
        anotar(error);
        return false;
    }
    // The program decides again inside its write: another station that took cash while the
    // count was on the screen keeps the opening cash as it was. What it did is read back (a
    // count equal to the opening cash changes nothing either way).
    const bool fijado = fijar && !mismoDinero(inicial, conteo.total()) &&
                        mismoDinero(DAO_Comandas().saldoInicial(), conteo.total());
    // Noted only when the count differs from the opening cash; with equal amounts nobody can tell
    // whether it was replaced.
    if (fijar && !fijado && !mismoDinero(inicial, conteo.total())) {
        anotar(QStringLiteral("el saldo inicial sigue: la caja se movio mientras se contaba"));
    }
    // With the opening cash replaced and no movement since, the balance is the count itself:
    // 100000 expected and 99500 counted leaves 99500. In the other case the hand-over leaves the
    // expected cash as it was.
    if (fijado) {
        m_modelo.efectivoEsperado = conteo.total();
    }
    // The hand-over's summary sets the till's balance beside the count.
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT Concepto, Valor FROM EntrEfectivo WHERE Fecha = ? AND Concepto IN "
            "('Saldo actual', 'Diferencia', 'Saldo Registrado') ORDER BY Id DESC LIMIT 3"),
        {cfg().FechaTrabajoTexto});
    // Both start as NaN so that a missing row fails the check; a start at 0 could match an empty
    // till by chance.
    double saldo = std::nan("");
    double diferencia = std::nan("");
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (rs.texto(QStringLiteral("Concepto")) == QLatin1String("Saldo actual")) {
            saldo = rs.numero(QStringLiteral("Valor"));
        } else if (rs.texto(QStringLiteral("Concepto")) == QLatin1String("Diferencia")) {
            diferencia = rs.numero(QStringLiteral("Valor"));
        }
    }
    // The summary reads the balance before the count replaces the opening cash.
    const double esperado = fijado ? std::nan("") : m_modelo.efectivoEsperado;
    // Skipped after a replacement, because the model already holds the new balance while the
    // summary still shows the old one. Otherwise the difference is the count minus the balance:
    // 99500 counted against 100000 gives -500.
    if (!fijado) {
        m_revision(
            QStringLiteral("saldo-caja"),
            mismoDinero(saldo, esperado) && mismoDinero(diferencia, conteo.total() - esperado),
            QStringLiteral("la entrega dice saldo actual %1 y diferencia %2; la caja tiene "
                           "%3 y se contaron %4")
                .arg(numero(saldo), numero(diferencia), numero(esperado), numero(conteo.total())));
    }
    return true;
}

bool Generador::traslado(Azar &azar)
{
    usarCajero();
    // Cash is handed out only with more than 60000 in the till; as the amount goes up to 50000,
    // over 10000 stays. The random draw stands first in the condition, so it is taken whatever the
    // till holds and the later draws do not shift with the balance.
    const bool entregar = azar.probable(0.5) && m_modelo.efectivoEsperado > 60000;
    const double valor = azar.montoEntre(10000, 50000, 5000);
    const QString concepto =
        entregar ? QStringLiteral("ENTREGAR EFECTIVO") : QStringLiteral("RECIBIR EFECTIVO");
    anotar(QStringLiteral("%1 %2").arg(concepto, numero(valor)));
    if (!DAO_ComanCyG().RegistrarTraslado(concepto, valor, QStringLiteral("BASE DEL TURNO"))) {
        return false;
    }
    // The model moves only after the program has accepted the transfer, so a refused one leaves
    // the expected cash untouched.
    m_modelo.efectivoEsperado += entregar ? -valor : valor;
    return true;
}

bool Generador::cuadreCaja()
{
    usarCajero();
    const QString impresora = cfg().cfgImprimirFacturaEn;
    // The number of documents is taken before printing, so that documentsSince returns just what
    // this call printed and not an earlier slip with an older balance.
    const qsizetype antes = m_impresoras.documentCount(impresora);
    ImpresionCajaInformes informes;
    if (!informes.CuadreCaja()) {
        anotar(QStringLiteral("el cuadre no se imprimio: ") + informes.motivo());
        return false;
    }
    const QStringList documentos = m_impresoras.documentsSince(impresora, antes);
    if (documentos.isEmpty()) {
        return false;
    }
    // The pattern needs a figure after the label, so a line with the bare words is passed over. If
    // several lines match, the last one counts.
    static const QRegularExpression saldo(QStringLiteral("^\\s*SALDO ACTUAL\\s+(\\S.*)$"));
    std::optional<double> impreso;
    for (const QString &linea : documentos.last().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = saldo.match(linea);
        if (m.hasMatch()) {
            impreso = montoImpreso(m.captured(1).trimmed());
        }
    }
    // The slip prints money in the currency unit (whole pesos unless "Facturacion Decimales"),
    // so a till holding half a peso prints it rounded: the figure printed is the balance to
    // half a unit, that half included.
    const double unidad = cfg().cfgFacturacionDecimales ? 0.01 : 1;
    // The limit is inclusive here, unlike in mismoDinero: a till with 1000.5 may print 1000 or
    // 1001 and both pass. The 1e-6 absorbs floating point error. Without a readable figure the
    // check fails before impreso is dereferenced.
    m_revision(QStringLiteral("saldo-caja"),
               impreso && std::abs(*impreso - m_modelo.efectivoEsperado) <= unidad / 2 + 1e-6,
               QStringLiteral("el cuadre de caja imprime SALDO ACTUAL %1; la caja tiene %2")
                   .arg(impreso ? numero(*impreso) : QStringLiteral("(nada)"),
                        numero(m_modelo.efectivoEsperado)));
    // True means that the slip came out; a wrong balance on it is reported through m_revision and
    // not through this result.
    return true;
}

// ---- Purchases and expenses -----------------------------------------------------------------

bool Generador::compra(Azar &azar)
{
    usarCajero();
    const Modelo::Tercero &p = azar.uno(m_modelo.proveedores);
    const FichaTercero proveedor = DAO_Terceros().getTercero(p.id);
    const bool comun = proveedor.esRegimenComun();
    ReglasCompra reglas;
    // The supplier's regime decides which line calculation is used below, and the same rules go to
    // every line and to the totals, so both round to the same decimals.
    reglas.proveedorComun = comun;
    reglas.establecimientoComun = cfg().esRegimenComun();
    reglas.decimales = cfg().cfgFacturacionDecimales ? 2 : 0;
    reglas.cree = proveedor.Sangre;
    reglas.impuestos = RegistroFacturaCompra::TiposImpuesto();

    RegistroFacturaCompra::Factura f;
    f.proveedor = proveedor;
    // The counter goes up before the invoice is saved and is not taken back on failure, so no
    // invoice number is used twice.
    f.idFactura = QStringLiteral("FV-%1").arg(++m_modelo.facturasCompra);
    const int forma = azar.entre(0, 9);
    // Values 0 to 4 pay in cash, 5 and 6 by card, and the rest buy on credit.
    f.especie = forma < 5   ? QStringLiteral("Efectivo")
                : forma < 7 ? QStringLiteral("Tarjeta")
                            : QStringLiteral("Crédito");
    QList<Modelo::Insumo> comprables;
    for (const Modelo::Insumo &i : m_modelo.insumos) {
        // Prepared items are left out of the purchase. The picks below are independent, so the
        // same supply can fill two lines of one invoice.
        if (!i.preparado) {
            comprables << i;
        }
    }
    const int cuantas = azar.entre(1, 4);
    QStringList nota;
    // The invoice grid: a line per supply, its cells confirmed in the screen's order.
    for (int k = 0; k < cuantas; ++k) {
        const Modelo::Insumo &i = azar.uno(comprables);
        LineaCompra l;
        l.NombreProducto = i.nombre;
        l.UnidadMedida = i.medida;
        l.Codigo = i.codigo;
        l.UltimoCosto = TextoNumerico::textoPorDefecto(i.costo);
        // Supplies counted in units get whole quantities; the others move in halves, from 4 / 2 =
        // 2 up to 40 / 2 = 20.
        const double cantidad =
            i.medida == QLatin1String("Unidad") ? azar.entre(6, 48) : azar.entre(4, 40) / 2.0;
        // The price paid swings 5 % around the known cost and is rounded to whole pesos: 10 at
        // 1200 with 0.95 gives 11400.
        const double subtotal =
            std::round(cantidad * i.costo * azar.uno(QList<double>{0.95, 1, 1.05}));
        const QString descuento = azar.probable(0.2) ? QStringLiteral("5%") : QString();
        // Each call confirms one cell and recalculates the line in l, which it holds by reference.
        // The cells therefore build on one another, and the line is added to the invoice only
        // after the last one.
        const auto calcular = [&](const QString &columna, const QString &texto) {
            if (comun) {
                CalcularLineaComun(l, columna, texto, reglas);
            } else {
                CalcularLineaSimplificado(l, columna, texto, reglas);
            }
        };
        calcular(LineaCompra::kCantidad, TextoNumerico::textoPorDefecto(cantidad));
        // A supplier outside the common regime gets no tax cell. For a common one lista 2 takes
        // the 19 % rate and any other list 5 %.
        if (comun) {
            // Supplies of food pay 5 %, drinks 19 %, some none.
            const QString impuesto =
                i.lista == 2 ? QStringLiteral("IVA 19%") : QStringLiteral("IVA 5%");
            calcular(LineaCompra::kImpuesto, impuesto);
        }
        calcular(LineaCompra::kSubTotal, TextoNumerico::textoPorDefecto(subtotal));
        if (!descuento.isEmpty()) {
            calcular(LineaCompra::kDescuento, descuento);
        }
        f.lineas << l;
        nota << QStringLiteral("%1 %2 por %3").arg(l.Cantidad, i.nombre, l.Total);
    }
    const TotalesCompra t =
        CalcularTotales(f.lineas, reglas, proveedor.TasaRteFte, 0, QString(), QString());
    f.reteFuente = t.reteFuente;
    // ICA is withheld only from a common supplier with a rate and from a base of 803331 upwards.
    // The rate is a fraction applied directly: a base of 1000000 at 0.01 withholds 10000.
    if (comun && proveedor.TasaIca > 0 && t.bases >= 803331) {
        f.reteICA = TextoNumerico::textoPorDefecto(std::round(t.bases * proveedor.TasaIca));
    }
    anotar(QStringLiteral("factura %1 de %2 (%3): %4; retenciones %5 y %6")
               .arg(f.idFactura, p.nombre, f.especie, nota.join(QStringLiteral(", ")), f.reteFuente,
                    f.reteICA));
    pausar(QStringLiteral("compra-en-pantalla"));
    const RegistroFacturaCompra::Resultado r = RegistroFacturaCompra().GrabarFactura(f);
    if (!r.grabada) {
        return false;
    }
    anotar(QStringLiteral("valor %1").arg(numero(r.valor)));
    // The till goes down by the value the program returned, not by one worked out here. A card
    // purchase changes neither the till nor the supplier's balance.
    if (f.especie == QLatin1String("Efectivo")) {
        m_modelo.efectivoEsperado -= r.valor;
    }
    // A negative balance means money owed to the party. A credit purchase of 50000 takes 50000 off
    // the supplier's balance and is kept with a saldo of -50000, which abonoProveedor later pays
    // off.
    if (f.especie == QStringLiteral("Crédito")) {
        m_modelo.saldoTerceros[p.id] -= r.valor;
        m_modelo.comprasCredito << Modelo::CompraCredito{f.idFactura, p.id, -r.valor};
    }
    return true;
}

bool Generador::gasto(Azar &azar)
{
    usarCajero();
    const Modelo::Gasto &g = azar.uno(m_modelo.gastos);
    // The expense travels as an item card with just its name and its account as the code.
    FichaItemInventar concepto;
    concepto.Nombre = g.nombre;
    concepto.Codigo = g.cuenta;
    const FichaTercero proveedor = DAO_Terceros().getTercero(azar.uno(m_modelo.proveedores).id);
    QString detalle =
        azar.probable(0.5) ? QStringLiteral("RECIBO %1").arg(azar.entre(100, 999)) : QString();
    const double valor = azar.montoEntre(20000, 300000, 1000);
    const bool efectivo = azar.probable(0.7);
    const QString boton =
        efectivo ? QStringLiteral("Pago en Efectivo") : QStringLiteral("Pago en Tarjeta");
    anotar(QStringLiteral("%1 %2 a %3 (%4)").arg(g.nombre, numero(valor), proveedor.Nombre, boton));
    const RegistroGasto::Resultado r = RegistroGasto().Grabar(
        proveedor, concepto, detalle, TextoNumerico::textoPorDefecto(valor), boton);
    if (r != RegistroGasto::Resultado::Grabado) {
        return false;
    }
    // An expense is paid on the spot, so no party's balance changes; only the cash form touches
    // the till.
    if (efectivo) {
        m_modelo.efectivoEsperado -= valor;
    }
    return true;
}

// ---- The ledger -----------------------------------------------------------------------------

bool Generador::abonoProveedor(Azar &azar)
{
    // With no open credit purchase there is nothing to pay, which is not a failure.
    if (m_modelo.comprasCredito.isEmpty()) {
        return true;
    }
    usarCajero();
    const int i = azar.indice(m_modelo.comprasCredito.size());
    // A reference into the list, changed in place further down; it is invalid once removeAt has
    // run, so nothing may use it after that. The index is kept for that removal.
    Modelo::CompraCredito &c = m_modelo.comprasCredito[i];
    const FichaTercero proveedor = DAO_Terceros().getTercero(c.proveedor);
    const double debe = -c.saldo;
    // The whole balance, or a part of it in round thousands.
    double valor = debe;
    // A part payment is about half the debt in whole thousands and always below it: 7500 gives
    // floor(3.75) * 1000 = 3000. Debts of 2000 or less are paid whole.
    if (azar.probable(0.5) && debe > 2000) {
        valor = std::max(1000.0, std::floor(debe / 2000) * 1000);
    }
    const QString especie =
        azar.probable(0.7) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
    anotar(QStringLiteral("factura %1 de %2: debe %3, abona %4 en %5")
               .arg(c.factura, proveedor.Nombre, numero(debe), numero(valor), especie));
    if (!DAO_CxPg().abonarCuentaProveedor(c.factura, especie, proveedor, valor)) {
        return false;
    }
    if (especie == QLatin1String("Efectivo")) {
        m_modelo.efectivoEsperado -= valor;
    }
    // The balance before this payment is kept because closing the invoice takes all of it off the
    // supplier. From -50000, paying 20000 leaves -30000 in both places; paying the other 30000
    // subtracts -30000 and brings the supplier back to zero, with no rounding remainder.
    const double antes = c.saldo;
    c.saldo += valor;
    if (mismoDinero(c.saldo, 0)) {
        // Paid off: every movement of the invoice is settled, its payable and its payments.
        m_modelo.saldoTerceros[c.proveedor] -= antes;
        m_modelo.comprasCredito.removeAt(i);
    } else {
        m_modelo.saldoTerceros[c.proveedor] += valor;
    }
    return true;
}

bool Generador::notaTercero(Azar &azar)
{
    usarCajero();
    // A credit note paid in cash (a customer pays in advance, or a supplier is paid back) or a
    // debit note paid in cash (an advance to a party): each moves money through the till.
    const bool credito = azar.probable(0.6);
    // Credit notes go to customers and debit notes to suppliers.
    const Modelo::Tercero &t = azar.uno(credito ? m_modelo.clientes : m_modelo.proveedores);
    const double valor = azar.montoEntre(10000, 150000, 5000);
    const QString especie =
        azar.probable(0.7) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
    DAO_CxPg cxpg;
    const QString usuario = UsuarioActual().Nombre();
    anotar(QStringLiteral("nota %1 de %2 a %3 en %4")
               .arg(credito ? QStringLiteral("credito") : QStringLiteral("debito"), numero(valor),
                    t.nombre, especie));
    const bool ok = credito
                        ? cxpg.RegistrarCredito(t.id, usuario, valor, QStringLiteral("ANTICIPO"),
                                                especie, QString(), 0, QString())
                        : cxpg.RegistrarDebito(t.id, usuario, valor, QStringLiteral("PRESTAMO"),
                                               especie, QString(), 0, QString());
    if (!ok) {
        return false;
    }
    // Till and balance move in opposite directions: a credit note of 20000 puts 20000 in the till
    // and lowers the party's balance by 20000, as the house now owes it; a debit note does the
    // reverse. Paid by card, only the balance moves.
    m_modelo.saldoTerceros[t.id] += credito ? -valor : valor;
    if (especie == QLatin1String("Efectivo")) {
        m_modelo.efectivoEsperado += credito ? valor : -valor;
    }
    return true;
}

bool Generador::pagoCredito(Azar &azar)
{
    // A sale on credit (or a party's debit) paid at the cash desk: one pending receivable.
    usarCajero();
    QList<QPair<qint32, QPair<int, double>>> pendientes;
    // The candidates come from the database and not from the model, so debits left by other steps
    // are included. Only positive amounts, those owed to the house, are taken, and parties 1 and 2
    // stay out. The fixed order keeps a random pick repeatable over the same rows.
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT IdComanda, IdEmpleado, Valor FROM CXPG WHERE Estado = 'Pendiente' AND Valor > 0 "
        "AND IdEmpleado > 2 ORDER BY IdComanda"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        pendientes << qMakePair(qint32(rs.entero(QStringLiteral("IdComanda"))),
                                qMakePair(int(rs.entero(QStringLiteral("IdEmpleado"))),
                                          rs.numero(QStringLiteral("Valor"))));
    }
    if (pendientes.isEmpty()) {
        return true;
    }
    const auto &p = azar.uno(pendientes);
    const QString especie =
        azar.probable(0.7) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
    anotar(QStringLiteral("movimiento %1 de %2 por %3 en %4")
               .arg(p.first)
               .arg(tercero(p.second.first).nombre, numero(p.second.second), especie));
    // The row was read before this pause and is settled after it, so the call below may find it
    // changed and its result has to be checked.
    pausar(QStringLiteral("cobro-en-pantalla"));
    if (!DAO_CxPg().setCerrarRegistro(p.first, especie)) {
        return false;
    }
    // A receivable is settled in full, so its whole value leaves the party's balance, and enters
    // the till only when paid in cash.
    m_modelo.saldoTerceros[p.second.first] -= p.second.second;
    if (especie == QLatin1String("Efectivo")) {
        m_modelo.efectivoEsperado += p.second.second;
    }
    // A settled row is settled once: a second try changes nothing.
    const double antes = m_modelo.efectivoEsperado;
    // The result of the repeat is ignored and the model is not touched, so a second posting by the
    // program would show up as a difference in the next balance check.
    if (azar.probable(0.2)) {
        anotar(QStringLiteral("otra vez el movimiento %1").arg(p.first));
        DAO_CxPg().setCerrarRegistro(p.first, especie);
        Q_UNUSED(antes)
    }
    return true;
}

// ---- Reservations -----------------------------------------------------------------------------

bool Generador::reserva(Azar &azar)
{
    usarCajero();
    const Modelo::Tercero &c = azar.uno(m_modelo.clientes);
    const FichaTercero cliente = DAO_Terceros().getTercero(c.id);
    const double deposito = azar.montoEntre(10000, 40000, 5000);
    const int medio = azar.entre(0, 2);
    const Dinero d = Dinero::desde(deposito);
    anotar(QStringLiteral("reserva de %1 con abono %2 en %3")
               .arg(c.nombre, numero(deposito),
                    medio == 0   ? QStringLiteral("efectivo")
                    : medio == 1 ? QStringLiteral("tarjeta")
                                 : QStringLiteral("consignacion")));
    // The deposit goes into just one of the three money arguments, cash, card or bank deposit in
    // that order; the other two are empty amounts.
    const qint32 numeroReserva = DAO_Reservas().RegistrarReserva(
        cliente, cfg().FechaTrabajo, QStringLiteral("20:00"), azar.entre(2, 8), QString(),
        QStringLiteral("CUMPLEANOS"), medio == 0 ? d : Dinero(), medio == 1 ? d : Dinero(),
        medio == 2 ? d : Dinero());
    // A number of zero or less means the reservation was not recorded, and the model stays as it
    // was.
    if (numeroReserva <= 0) {
        return false;
    }
    anotar(QStringLiteral("reserva %1").arg(numeroReserva));
    if (medio == 0) {
        m_modelo.efectivoEsperado += deposito;
    }
    // The deposit is booked against party 1 and not against the customer, whose id is kept only in
    // the model's reservation. This happens for all three forms of payment, while the till grows
    // only with cash.
    m_modelo.saldoTerceros[1] -= deposito;
    m_modelo.reservas << Modelo::Reserva{numeroReserva, c.id, deposito,
                                         cfg().FechaTrabajo.toString(Qt::ISODate)};
    return true;
}
