#include "CalculoTotalesCuenta.h"

#include "GrillaPedido.h"

#include "orders/FilasCuenta.h"
#include "orders/ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <algorithm>

namespace {

// Lines without a tax: the cell empty, or the "0" and blank that stored lines carry.
QString nombreImpuesto(const QString &celda)
{
    const QString t = celda.trimmed();
    return t == QStringLiteral("0") ? QString() : t;
}

// The grid keeps a line's tax by name: its rate is the tax slot's of that name, as the account
// reader joins it, so that the screen shows what the settlement stores. Only a line whose value
// a discount changes is figured from its rate: without a discount the settings are not read.
void ponerTasas(QList<ReglasCuenta::LineaCifras> &lineas, double porcentajeDescuento)
{
    const bool descontada =
        porcentajeDescuento > 0 ||
        std::any_of(lineas.cbegin(), lineas.cend(), [](const auto &l) { return l.descuento != 0; });
    if (!descontada) {
        return;
    }
    const QHash<QString, double> tasas = FilasCuenta::tasasImpuesto();
    for (ReglasCuenta::LineaCifras &l : lineas) {
        if (const auto t = tasas.constFind(l.impuesto.toCaseFolded()); t != tasas.constEnd()) {
            l.tasa = *t;
        }
    }
}

} // namespace

QList<ReglasCuenta::LineaCifras> LineasCuenta(const GrillaPedido &grilla)
{
    QList<ReglasCuenta::LineaCifras> lineas;
    for (int i = 1; i < grilla.Filas(); ++i) {
        ReglasCuenta::LineaCifras l;
        l.impuesto = nombreImpuesto(grilla.Texto(i, QStringLiteral("Impuesto Nombre")));
        l.valor = grilla.Numero(i, QStringLiteral("Valor")).value_or(0);
        // The line is shown as it will be stored: its tax kept to the ten-thousandth and its
        // base the rest, or the screen's base would part from the invoice's.
        const ReglasCuenta::BaseImpuesto b = ReglasCuenta::baseImpuestoDeValor(
            l.valor, grilla.Numero(i, QStringLiteral("Impuesto Valor")).value_or(0));
        l.iva = b.iva;
        l.base = b.base;
        l.descuento = grilla.Numero(i, QStringLiteral("Descuento")).value_or(0);
        lineas.append(l);
    }
    return lineas;
}

TotalesCuenta CalculoTotalesCuenta(const GrillaPedido &grilla, const CuentaEnPantalla &cuenta,
                                   std::optional<Dinero> propinaFijada)
{
    TotalesCuenta r;
    if (grilla.Filas() < 2) {
        return r;
    }
    const Configuracion &c = cfg();
    const double p = cuenta.porcentajeDescuento;

    // The figures the pre-bill, the payment panel and the settlement take: one computation.
    QList<ReglasCuenta::LineaCifras> lineas = LineasCuenta(grilla);
    ponerTasas(lineas, p);
    const ReglasCuenta::Cifras cifras = ReglasCuenta::cifras(
        lineas, ReglasCuenta::descuentoPorcentaje(ReglasCuenta::neto(lineas), p), cuenta.mesaActual,
        cuenta.terceroCuenta);
    r.descuentoProductos = cifras.descuentoLineas;
    r.valorDescuento = cifras.descuentoCuenta;
    const Dinero total = cifras.totalPagar;

    if (r.descuentoProductos > Dinero()) {
        r.filas.append({QStringLiteral("Descuento por producto"), r.descuentoProductos});
    }
    if (p > 0) {
        r.filas.append(
            {QStringLiteral("Descuento %1%").arg(Utilidades::FormatoMoneda(p)), r.valorDescuento});
    }
    // An account that holds a line without a tax shows no bases: that line's group sorts first.
    if (!cifras.impuestos.first().nombre.isEmpty()) {
        for (const ImpuestoCuenta &g : cifras.impuestos) {
            r.filas.append({QStringLiteral("Base ") + g.nombre, Dinero::desde(g.base)});
            if (g.valor > 0) {
                r.filas.append({g.nombre, Dinero::desde(g.valor)});
            }
        }
    }
    // The withholding the settlement will store, one row at most.
    if (cifras.retencion.valor > Dinero()) {
        r.filas.append({QStringLiteral("Rte. Fuente"), -cifras.retencion.valor});
    }
    r.filas.append({QStringLiteral("Total Cuenta"), total});

    Dinero propina;
    if (ReglasCuenta::esDomicilio(cuenta.mesaActual)) {
        propina = cifras.propinaSugerida;
        r.filas.append({QStringLiteral("Valor Domiciio"), propina});
        r.filas.append({QStringLiteral("Valor Cuenta mas Domicilio"), total + propina});
    } else if (c.cfgPropina && ReglasCuenta::llevaPropina(cuenta.mesaActual)) {
        // The tip handed to the payment panel is the one shown here: a counter account without
        // "Propina Mostrador" shows none and so is charged none.
        propina = propinaFijada.value_or(cifras.propinaSugerida);
        const Dinero propinaGroupon = Dinero::desdeDiezmilesimas(
            cuenta.cuponesGroupon * cuenta.propinaPorCupon.diezmilesimas());
        propina += propinaGroupon;
        if (propina > Dinero()) {
            if (cuenta.cuponesGroupon > 0) {
                r.filas.append({QStringLiteral("Valor Propina Groupon"), propinaGroupon});
            }
            r.filas.append({QStringLiteral("Valor Propina"), propina - propinaGroupon});
            r.filas.append({QStringLiteral("Valor Cuenta mas Propina"), total + propina});
        }
    }
    r.valorPropina = propina;
    r.valorCuenta = total;
    return r;
}
