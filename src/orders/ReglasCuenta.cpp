/*
 * Turns the lines, discount, table and customer of an account into its totals, taxes, withholding
 * and tip, and reads the same figures back from stored rows. For an open account, cifras leads: it
 * sums the lines, spreads the account's discount over them as a factor, splits each net into base
 * and tax, and figures withholding, total and tip from the results. For a settled one, pagoDeFila
 * builds the payments and sumarPagos adds them up. Nothing is kept between calls, but the
 * configuration is read at each one, so a changed setting alters the next result. Amounts pass
 * through Dinero, so that sums and comparisons are made on rounded figures.
 */
#include "ReglasCuenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/CuentaFactura.h"
#include "domain/CuentasContables.h"
#include "data/Dinero.h"
#include "domain/FichaTercero.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/Utilidades.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ReglasCuenta {

namespace {

// The comparison in retencion is strict, so a base of exactly this amount already bears the
// withholding.
constexpr double kBaseMinimaRetencion = 803331;

// What the lines come to less the discounts and the withholding, as money is kept: the one figure
// the total to pay is cut from and what the cut leaves is measured against, so that the two add
// up to it.
Dinero totalCuenta(Dinero subtotal, Dinero descuentos, Dinero retencion)
{
    return subtotal - descuentos - retencion;
}

} // namespace

bool descuentoCabe(double valorLinea, double descuento)
{
    return Dinero::redondear(descuento) <= Dinero::redondear(valorLinea);
}

// Expects a discount no larger than both values together; otherwise the part handed back to sale
// could exceed valorSale. Only the share that leaves is rounded, and queda is got by subtraction,
// so no peso is lost: 1000 with a third of the units leaving gives 333 and 667.
RepartoDescuento repartirDescuento(double descuento, double fraccionSale, double valorSale,
                                   double valorQueda)
{
    RepartoDescuento r;
    r.sale = std::min(std::nearbyint(descuento * fraccionSale), std::max(valorSale, 0.0));
    r.queda = descuento - r.sale;
    // With a discount of 900, half the units leaving, valorSale 1000 and valorQueda 300, both
    // parts start at 450; the 150 that does not fit moves over, giving 600 and 300.
    if (r.queda > valorQueda) {
        // What the part that stays cannot take goes with the part that leaves.
        r.sale += r.queda - valorQueda;
        r.queda = valorQueda;
    }
    return r;
}

// With a subtotal of 10000, line discounts of 1000 and an account discount of 1800, the net is
// 9000 and the factor 7200 / 9000 = 0.8. The early return of exactly 1 matters: lineaDescontada
// tests for it to leave a line untouched.
double factorDescuento(double subtotal, double valorDescuento, double descuentoLineas)
{
    const double neto = subtotal - descuentoLineas;
    if (valorDescuento <= 0 || neto <= 0) {
        return 1;
    }
    return std::max(0.0, (neto - valorDescuento) / neto);
}

// The tax is taken out of a net that includes it: 10800 at 8 percent holds 10800 x 8 / 108 = 800,
// leaving a base of 10000. A rate of -100 would divide by zero, so it gives no tax.
BaseImpuesto baseImpuestoDeNeto(double neto, double tasa)
{
    const Dinero n = Dinero::desde(neto);
    const Dinero iva =
        100 + tasa != 0 ? Dinero::desde(n.aDouble() * tasa / (100 + tasa)).enMoneda() : Dinero();
    return {(n - iva).aDouble(), iva.aDouble()};
}

BaseImpuesto baseImpuestoDeValor(double valor, double iva)
{
    // A figure the money type does not hold is left as it came, for the writer's check of the
    // line to refuse it: taken as money it would read 0 and pass.
    if (!Dinero::cabe(valor) || !Dinero::cabe(iva)) {
        return {valor - iva, iva};
    }
    // Both figures are rounded before the subtraction, so the base is the difference of the very
    // amounts that are kept.
    const Dinero v = Dinero::desde(valor);
    const Dinero i = Dinero::desde(iva);
    return {(v - i).aDouble(), i.aDouble()};
}

BaseImpuesto baseImpuestoDeLinea(double neto, const std::optional<double> &tasa, double valor,
                                 double iva)
{
    // This test comes before the rate, so a line stored without tax gains none even when its tax
    // name has a rate configured.
    if (iva <= 0) {
        return {Dinero::desde(neto).aDouble(), 0};
    }
    if (tasa) {
        return baseImpuestoDeNeto(neto, *tasa);
    }
    // Without a rate, the stored proportion serves: a line of 10800 holding 800 of tax, brought
    // down to 5400, keeps 5400 x 800 / 10800 = 400 and a base of 5000. A line of value 0 has no
    // proportion and gets no tax.
    const Dinero n = Dinero::desde(neto);
    const Dinero parte =
        valor != 0 ? Dinero::desde(n.aDouble() * iva / valor).enMoneda() : Dinero();
    return {(n - parte).aDouble(), parte.aDouble()};
}

BaseImpuesto lineaDescontada(double base, double iva, double valor, double descuento, double factor,
                             const std::optional<double> &tasa)
{
    // Figuring an untouched line again could move its stored tax, since the tax is rounded to the
    // currency unit there. The exact comparison with 1 works because factorDescuento returns that
    // literal when there is no discount.
    if (descuento == 0 && factor == 1) {
        return {base, iva};
    }
    return baseImpuestoDeLinea((valor - descuento) * factor, tasa, valor, iva);
}

// The result is not held at 0: discounts larger than the values make it negative.
double neto(const QList<LineaCifras> &lineas)
{
    double n = 0;
    for (const LineaCifras &l : lineas) {
        n += l.valor - l.descuento;
    }
    return n;
}

// On a net of 9000, 20 percent gives 1800. A percentage of 0 or below gives no discount rather
// than a surcharge.
Dinero descuentoPorcentaje(double neto, double porcentaje)
{
    return porcentaje > 0 ? Dinero::desde(neto * porcentaje / 100) : Dinero();
}

Dinero totalPagar(Dinero subtotal, Dinero descuentos, Dinero retencion, bool conRetencion)
{
    const Dinero total = totalCuenta(subtotal, descuentos, retencion);
    if (!conRetencion) {
        return total;
    }
    // Cut toward zero to the currency unit the till keeps: with cents on, a cut to whole pesos
    // would charge less than the lines, and no row would hold the difference.
    const qint64 unidad = 10000 / Dinero::unidadesPorPeso();
    // The integer division does the cut. At one unit per peso, 12345.67 is 123456700
    // ten-thousandths and, with unidad 10000, becomes 12345; at a hundred units per peso, unidad
    // is 100 and the cents stay.
    return Dinero::desdeDiezmilesimas(total.diezmilesimas() / unidad * unidad);
}

// Subtracts the result of totalPagar instead of working out the remainder itself, so the two
// cannot drift apart: for 12345.67 cut to 12345 it gives 0.67.
Dinero recorteTotal(Dinero subtotal, Dinero descuentos, Dinero retencion, bool conRetencion)
{
    return totalCuenta(subtotal, descuentos, retencion) -
           totalPagar(subtotal, descuentos, retencion, conRetencion);
}

bool esDomicilio(const QString &mesa)
{
    return ClaseCuenta::esDomicilio(mesa);
}

Dinero propinaSugerida(const QString &mesa, Dinero base)
{
    const Configuracion &c = cfg();
    // Deliveries are settled first, so their charge applies even with the tip turned off and does
    // not depend on the base.
    if (esDomicilio(mesa)) {
        return Dinero::desde(c.cfgValorDomicilio);
    }
    if (!c.cfgPropina || !llevaPropina(mesa)) {
        return {};
    }
    // A base of 50000 with a service of 10 percent suggests 5000.
    return Dinero::desde(Utilidades::RedondearValor(base.aDouble() * c.cfgServicio / 100.0, false));
}

Dinero propinaCobrada(const CuentaFactura &cuenta)
{
    // Once there are payments, a tip of 0 is an answer and the suggestion must not replace it. The
    // propina read here is the one sumarPagos adds up.
    return cuenta.tienePagos ? cuenta.propina : cuenta.propinaSugerida;
}

double propinaOpcionBaja(double propinaAlta)
{
    // The multiplication has to come first: the two rates are integers, and 5 / 10 between them
    // would be 0. A tip of 5000 gives 2500.
    return propinaAlta * kPropinaOpcionBaja / kPropinaOpcionAlta;
}

Cifras cifras(const QList<LineaCifras> &lineas, Dinero descuentoCuenta, const QString &mesa,
              const FichaTercero &cliente)
{
    Cifras r;
    // Without lines everything stays at 0, the delivery charge included, whatever discount was
    // passed.
    if (lineas.isEmpty()) {
        return r;
    }
    for (const LineaCifras &l : lineas) {
        r.subtotal += Dinero::desde(l.valor);
        r.descuentoLineas += Dinero::desde(l.descuento);
    }
    // A negative discount is taken as 0, so it cannot raise the total.
    r.descuentoCuenta = std::max(Dinero(), descuentoCuenta);
    const double factor = factorDescuento(r.subtotal.aDouble(), r.descuentoCuenta.aDouble(),
                                          r.descuentoLineas.aDouble());
    // Lines of one tax name together, names in ascending order, each group as one entry.
    QList<LineaCifras> ordenadas = lineas;
    // The grouping below compares each line only with the last entry, so lines of one tax must be
    // adjacent. Names compare with regard to case here, unlike in sumarImpuesto.
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const LineaCifras &a, const LineaCifras &b) {
                         return a.impuesto.compare(b.impuesto) < 0;
                     });
    for (const LineaCifras &l : std::as_const(ordenadas)) {
        if (r.impuestos.isEmpty() || r.impuestos.last().nombre != l.impuesto) {
            r.impuestos.append(ImpuestoCuenta{l.impuesto});
        }
        // The line's original value and tax go in, not discounted ones, because the share of a tax
        // without a rate is measured against them.
        const BaseImpuesto b = lineaDescontada(l.base, l.iva, l.valor, l.descuento, factor, l.tasa);
        r.impuestos.last().base += b.base;
        r.impuestos.last().valor += b.iva;
        r.base += Dinero::desde(b.base);
        r.impuesto += Dinero::desde(b.iva);
    }
    // The withholding needs the discounted base of all lines, so it waits for the loop to end, and
    // the total needs the withholding.
    r.retencion = retencion(cliente, r.base.aDouble());
    // The cut follows aplicaRetencion and not the amount withheld: a customer under the rules gets
    // a cut total even when the base is too small for a withholding.
    r.totalPagar = totalPagar(r.subtotal, r.descuentoLineas + r.descuentoCuenta, r.retencion.valor,
                              aplicaRetencion(cliente));
    r.propinaSugerida = propinaSugerida(mesa, r.base);
    return r;
}

bool cuentaMostrador(const QString &mesa)
{
    return ClaseCuenta::esMostrador(mesa);
}

bool llevaPropina(const QString &mesa)
{
    return cfg().cfgPropinaMostrador || !cuentaMostrador(mesa);
}

bool aplicaRetencion(const FichaTercero &cliente)
{
    return cfg().esRegimenComun() && cliente.esRegimenComun();
}

Retencion retencion(const FichaTercero &cliente, double base)
{
    if (!aplicaRetencion(cliente) || base < kBaseMinimaRetencion) {
        return {};
    }
    // The rate at source goes first, so a customer with both rates bears only that one. Rates are
    // fractions: a base of 1000000 at 0.035 gives 35000 before rounding.
    if (cliente.TasaRteFte > 0) {
        return {TipoRetencion::Fuente, QStringLiteral("Retencion Fuente"),
                Dinero::desde(Utilidades::RedondearValor(base * cliente.TasaRteFte, false))};
    }
    if (cliente.TasaIca > 0) {
        return {TipoRetencion::Ica, QStringLiteral("Retencion ICA"),
                Dinero::desde(Utilidades::RedondearValor(base * cliente.TasaIca, false))};
    }
    return {};
}

QString cuentaRetencionCompra(TipoRetencion tipo)
{
    // The switch has no default, so a compiler that checks enums can point out a kind added later.
    // Fuente leaves it to reach the final return.
    switch (tipo) {
    case TipoRetencion::Ninguna:
        return {};
    case TipoRetencion::Ica:
        return QString::fromLatin1(CuentasContables::kRetencionIca);
    case TipoRetencion::Fuente:
        break;
    }
    return QString::fromLatin1(CuentasContables::kRetencionFuenteOtra);
}

QString cuentaRetencion(const Retencion &retencion, double tasaFuente)
{
    if (retencion.tipo != TipoRetencion::Fuente) {
        return cuentaRetencionCompra(retencion.tipo);
    }
    // The rates are the ones the customer's record holds, compared as stored.
    const auto es = [tasaFuente](double tasa) { return std::abs(tasaFuente - tasa) < 1e-12; };
    if (es(0.035)) {
        return QString::fromLatin1(CuentasContables::kRetencionFuente35);
    }
    if (es(0.015)) {
        return QString::fromLatin1(CuentasContables::kRetencionFuente15);
    }
    return QString::fromLatin1(CuentasContables::kRetencionFuenteOtra);
}

// Accounts are first mapped to the advance they post to, so the different accounts cuentaRetencion
// picks by rate need no list of their own here.
TipoRetencion tipoRetencion(const QString &cuentaFila)
{
    const QString sufrida = CuentasContables::retencionSufrida(cuentaFila);
    if (sufrida == QLatin1String(CuentasContables::kRetencionFuente)) {
        return TipoRetencion::Fuente;
    }
    if (sufrida == QLatin1String(CuentasContables::kIcaRetenido)) {
        return TipoRetencion::Ica;
    }
    return TipoRetencion::Ninguna;
}

QString esRetencionSql(const QString &columna, TipoRetencion tipo)
{
    // The advance each kind posts to (CuentasContables::retencionSufrida) names the kind.
    const char *sufrida = nullptr;
    switch (tipo) {
    case TipoRetencion::Ninguna:
        // A condition that is always false keeps the caller's query valid when there is no kind to
        // look for.
        return QStringLiteral("(1 = 0)");
    case TipoRetencion::Fuente:
        sufrida = CuentasContables::kRetencionFuente;
        break;
    case TipoRetencion::Ica:
        sufrida = CuentasContables::kIcaRetenido;
        break;
    }
    // The COALESCE calls turn a null account into an empty text, so the condition comes out false
    // rather than null and can also be negated. The three texts go in through one arg call, which
    // does not look for place marks inside what it inserts.
    return QStringLiteral("(%1 AND COALESCE(%2, '') = %3)")
        .arg(CuentasContables::esRetencionSql(QStringLiteral("COALESCE(%1, '')").arg(columna)),
             CuentasContables::retencionSufridaSql(columna), CuentasContables::sql(sufrida));
}

QString esRetencionConTipoSql(const QString &columna)
{
    // The outer parentheses let the caller join this with AND without the OR taking in the rest of
    // its query.
    return QStringLiteral("(%1 OR %2)")
        .arg(esRetencionSql(columna, TipoRetencion::Fuente),
             esRetencionSql(columna, TipoRetencion::Ica));
}

QString meseroPrincipal(const QList<QPair<QString, double>> &lineas)
{
    QList<QPair<QString, double>> totales;
    for (const auto &linea : lineas) {
        // Named, not bound: a lambda may capture a structured binding only from C++20 on,
        // which clang 14 does not take yet.
        const QString &mesero = linea.first;
        const double valor = linea.second;
        if (mesero.trimmed().isEmpty()) {
            continue;
        }
        // Totals gather under the first spelling met, and that spelling is returned. Blanks around
        // a name are not trimmed for the comparison, so they make it a different waiter.
        auto it = std::find_if(totales.begin(), totales.end(), [&](const auto &t) {
            return t.first.compare(mesero, Qt::CaseInsensitive) == 0;
        });
        if (it == totales.end()) {
            totales.append({mesero, valor});
        } else {
            it->second += valor;
        }
    }
    if (totales.isEmpty()) {
        return QStringLiteral("NN");
    }
    // The comparison puts the larger total first, so the minimum is the waiter with the most.
    // Totals are rounded so that noise from adding doubles does not break a tie: Ana 30, ana 20
    // and Luis 50 tie at 50, and Ana wins by name.
    const auto mayor =
        std::min_element(totales.begin(), totales.end(), [](const auto &a, const auto &b) {
            const double x = Dinero::redondear(a.second);
            const double y = Dinero::redondear(b.second);
            if (x != y) {
                return x > y;
            }
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
    return mayor->first;
}

QString impuestoDeLinea(const QString &impx)
{
    return impx.size() > 1 ? impx : QString();
}

void sumarImpuesto(QList<ImpuestoCuenta> &impuestos, const QString &impx, double base, double valor)
{
    const QString nombre = impuestoDeLinea(impx);
    if (nombre.isEmpty()) {
        return;
    }
    const QString clave = nombre.toCaseFolded();
    // The binary search needs a list already in order of case-folded names, as this function
    // leaves it. One from cifras is ordered with regard to case and may not serve.
    auto i = std::lower_bound(
        impuestos.begin(), impuestos.end(), clave,
        [](const ImpuestoCuenta &a, const QString &b) { return a.nombre.toCaseFolded() < b; });
    if (i == impuestos.end() || i->nombre.toCaseFolded() != clave) {
        ImpuestoCuenta nuevo;
        nuevo.nombre = nombre;
        // Inserting invalidates the old iterator, so the one returned must be used for the sums.
        // Its position is where the search stopped, which keeps the order.
        i = impuestos.insert(i, nuevo);
    }
    i->base += base;
    i->valor += valor;
}

PagoCuenta pagoDeFila(const QString &nombreProducto, const QString &detalle, const QString &ok,
                      double valor, const QString &hora)
{
    PagoCuenta p;
    p.concepto = nombreProducto;
    // "Valor recibido ventas" + "Efectivo" reads " ventas Efectivo".
    p.descripcion = nombreProducto.mid(14) + QLatin1Char(' ') + detalle;
    p.codigo = MediosPago::codigoDePago(ok, detalle);
    p.valor = Dinero::desde(std::abs(valor));
    p.hora = hora;
    return p;
}

bool llevaCambio(const QString &nombreProducto, const QString &detalle, const QString &ok,
                 const QString &detalle2)
{
    // The tendered amount only has to read as a number; its size is not checked against the
    // payment.
    return MediosPago::esEfectivo(MediosPago::codigoDePago(ok, detalle)) &&
           (nombreProducto.compare(PagoCuenta::kRecibidoVentas, Qt::CaseInsensitive) == 0 ||
            nombreProducto.compare(PagoCuenta::kRecibidoPropinas, Qt::CaseInsensitive) == 0) &&
           FormatoFijo::leerNumero(detalle2).has_value();
}

// The sums are added to what the account already holds, so they must start at 0 and a second call
// would count the payments twice.
void sumarPagos(CuentaFactura &cuenta, Dinero cambio)
{
    for (const PagoCuenta &pago : cuenta.pagos) {
        // Only the first credit payment names the means; later ones leave it as it is.
        if (cuenta.medioCredito.isEmpty() &&
            MediosPago::claseDeCodigo(pago.codigo) == MediosPago::Clase::CreditoCliente) {
            // The means name, as the payment row keeps it after its kind.
            cuenta.medioCredito = pago.descripcion.mid(pago.concepto.mid(14).size() + 1).trimmed();
        }
        // Cash is counted apart from the split below, so a cash tip adds both to the cash received
        // and to the tip.
        if (pago.esEfectivo()) {
            cuenta.efectivoRecibido += pago.valor;
        }
        if (pago.pagaPropina()) {
            cuenta.propina += pago.valor;
        } else {
            cuenta.pagado += pago.valor;
        }
    }
    cuenta.cambio = cambio;
    // The change is added back to reach what was handed over: a cash payment of 45000 with 5000 of
    // change gives 50000.
    cuenta.efectivoRecibido += cuenta.cambio;
}

} // namespace ReglasCuenta
