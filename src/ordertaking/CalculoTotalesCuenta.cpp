#include "CalculoTotalesCuenta.h"

#include "GrillaPedido.h"

#include "orders/ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <algorithm>

namespace {

struct GrupoImpuesto {
    QString nombre;
    double base = 0;
    double impuesto = 0;
};

// Lines without a tax: the cell empty, or the "0" and blank that stored lines carry.
QString nombreImpuesto(const QString &celda)
{
    const QString t = celda.trimmed();
    return t == QStringLiteral("0") ? QString() : t;
}

} // namespace

TotalesCuenta CalculoTotalesCuenta(const GrillaPedido &grilla, const CuentaEnPantalla &cuenta,
                                   double propinaFijada)
{
    TotalesCuenta r;
    if (grilla.Filas() < 2)
        return r;
    const Configuracion &c = cfg();
    const double p = cuenta.porcentajeDescuento;

    // Lines of one tax name together, in ascending order of name, each group as one total.
    struct Linea {
        QString impuesto;
        double valor = 0;
        double iva = 0;
        std::optional<double> descuento;
    };
    QList<Linea> lineas;
    for (int i = 1; i < grilla.Filas(); ++i)
        lineas.append({nombreImpuesto(grilla.Texto(i, QStringLiteral("Impuesto Nombre"))),
                       grilla.Numero(i, QStringLiteral("Valor")).value_or(0),
                       grilla.Numero(i, QStringLiteral("Impuesto Valor")).value_or(0),
                       grilla.Numero(i, QStringLiteral("Descuento"))});
    std::stable_sort(lineas.begin(), lineas.end(), [](const Linea &a, const Linea &b) {
        return a.impuesto.compare(b.impuesto) < 0;
    });

    QList<GrupoImpuesto> grupos{{lineas.first().impuesto, 0, 0}};
    double total = 0;
    double impuesto = 0;
    for (const Linea &l : lineas) {
        if (l.impuesto != grupos.last().nombre)
            grupos.append({l.impuesto, 0, 0});
        const double d = l.descuento.value_or(0);
        // A line of no value has nothing to discount.
        const double f = l.valor != 0 ? 1 - d / l.valor : 1;
        if (l.descuento)
            r.descuentoProductos += *l.descuento;
        double k = f;
        if (p > 0) {
            k = f * (100 - p) / 100;
            r.valorDescuento += l.valor * f * p / 100;
        }
        grupos.last().impuesto += l.iva * k;
        grupos.last().base += (l.valor - l.iva) * k;
        total += l.valor * k;
        impuesto += l.iva * k;
    }

    if (r.descuentoProductos > 0)
        r.filas.append({QStringLiteral("Descuento por producto"), r.descuentoProductos});
    if (p > 0)
        r.filas.append(
            {QStringLiteral("Descuento %1%").arg(Utilidades::FormatoMoneda(p)), r.valorDescuento});
    if (!grupos.first().nombre.isEmpty()) {
        for (const GrupoImpuesto &g : grupos) {
            r.filas.append({QStringLiteral("Base ") + g.nombre, g.base});
            if (g.impuesto > 0)
                r.filas.append({g.nombre, g.impuesto});
        }
    }

    // The withholding the settlement will store, one row at most.
    const ReglasCuenta::Retencion retencion =
        ReglasCuenta::retencion(cuenta.terceroCuenta, total - impuesto);
    if (retencion.valor > 0) {
        r.filas.append({QStringLiteral("Rte. Fuente"), -retencion.valor});
        total -= retencion.valor;
    }
    r.filas.append({QStringLiteral("Total Cuenta"), total});

    double propina = 0;
    const bool domicilio = Utilidades::TipoCuenta(cuenta.mesaActual) == 2 ||
                           cuenta.mesaActual == QStringLiteral("DOMICILIO");
    if (domicilio) {
        propina = c.cfgValorDomicilio;
        r.filas.append({QStringLiteral("Valor Domiciio"), c.cfgValorDomicilio});
        r.filas.append({QStringLiteral("Valor Cuenta mas Domicilio"), total + c.cfgValorDomicilio});
    } else if (c.cfgPropina && ReglasCuenta::llevaPropina(cuenta.mesaActual)) {
        // The tip handed to the payment panel is the one shown here: a counter account without
        // "Propina Mostrador" shows none and so is charged none.
        propina =
            propinaFijada >= 0 ? propinaFijada : ReglasCuenta::propinaSugerida(total - impuesto);
        const double propinaGroupon = cuenta.cuponesGroupon * cuenta.propinaPorCupon;
        propina += propinaGroupon;
        if (propina > 0) {
            if (cuenta.cuponesGroupon > 0)
                r.filas.append({QStringLiteral("Valor Propina Groupon"), propinaGroupon});
            r.filas.append({QStringLiteral("Valor Propina"), propina - propinaGroupon});
            r.filas.append({QStringLiteral("Valor Cuenta mas Propina"), total + propina});
        }
    }
    r.valorPropina = propina;
    r.valorCuenta = total;
    return r;
}
