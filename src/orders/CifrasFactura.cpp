/*
 * Supplies invoice figures in two stages: SQL fragments that a caller puts into its own grouped
 * read, and arithmetic on the rows that read returns. The discount fragment repeats the whole
 * discount in each group of an invoice, so its rows have to pass through totales. Line taxes go
 * through impuestosFacturados, and impuestosDeCuenta and impuestoPorParte only regroup its result.
 * Rounding is settled invoice by invoice, with Reparto::repartir sharing the rounded amount among
 * the parts.
 */
#include "CifrasFactura.h"

#include "data/Dinero.h"
#include "data/Reparto.h"
#include "domain/CuentasContables.h"

#include <QHash>
#include <QPair>

namespace CifrasFactura {

Cifras cifras(double total, double impuesto)
{
    const Dinero t = Dinero::desde(total).enMoneda();
    const Dinero i = Dinero::desde(impuesto).enMoneda();
    // The base is never rounded by itself. In whole pesos, 1000.4 with a tax of 159.6 gives 1000,
    // 160 and a base of 840; rounding 840.8 apart would give 841, and the two would make 1001.
    return {t.aDouble(), (t - i).aDouble(), i.aDouble()};
}

QString impuestoRecibido(const QString &alias)
{
    return QStringLiteral("CASE WHEN %1Concepto = 'Ventas' THEN COALESCE(%1ImpVr, 0) ELSE 0 END")
        .arg(alias);
}

QString valor(const QString &alias)
{
    return QStringLiteral("SUM(%1Valor)").arg(alias);
}

QString descuento(const QString &alias, const QString &tablaDescuentos, bool porFecha)
{
    // The alias must not be "D.", which names the discount table inside the subquery. The invoice
    // number is cast because D.IdFactura is compared as text, and COALESCE turns an invoice
    // without discount rows into 0.
    return QStringLiteral("COALESCE((SELECT SUM(ABS(D.Valor)) FROM %2 D WHERE %4 AND "
                          "D.IdFactura = CAST(%1IdFactura AS TEXT)%3), 0)")
        .arg(alias, tablaDescuentos,
             porFecha ? QStringLiteral(" AND D.Fecha = %1Fecha").arg(alias) : QString(),
             CuentasContables::esDescuentoVentasSql(QStringLiteral("D.CodigoC")));
}

QList<double> totales(const QList<Grupo> &grupos)
{
    // Positions are kept, not values, so each result lands at its group's index whatever order the
    // hash is walked in.
    QHash<QString, QList<qsizetype>> porFactura;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        porFactura[grupos.at(i).factura].append(i);
    }
    const int decimales = Dinero::decimalesMoneda();
    QList<double> r(grupos.size());
    for (const QList<qsizetype> &indices : std::as_const(porFactura)) {
        double suma = 0;
        for (const qsizetype i : indices) {
            suma += grupos.at(i).valor;
        }
        // The groups of an invoice all carry the same discount, so taking the first one's counts
        // it once.
        const double descuento = grupos.at(indices.first()).descuento;
        QList<double> proporciones;
        for (const qsizetype i : indices) {
            // A zero sum would divide by zero; the proportions are then 0 and repartir still
            // receives the whole discount to share.
            proporciones << (suma == 0 ? 0 : descuento * grupos.at(i).valor / suma);
        }
        // In whole pesos, groups of 6000 and 4000 with a discount of 1001 have proportions 600.6
        // and 400.4, shared as 601 and 400. They end at 5399 and 3600, which make the 8999
        // charged.
        const QList<double> partes = Reparto::repartir(proporciones, descuento, decimales);
        for (qsizetype k = 0; k < indices.size(); ++k) {
            const qsizetype i = indices.at(k);
            r[i] = (Dinero::desde(grupos.at(i).valor) - Dinero::desde(partes.at(k))).aDouble();
        }
    }
    return r;
}

QList<ImpuestoFacturado> impuestosFacturados(const QList<LineaImpuesto> &lineas)
{
    // The entries by tax and part, and each invoice's tax of each name by part (in ten-thousandths,
    // as the lines hold it), in the order they first appear.
    QList<ImpuestoFacturado> r;
    QHash<QPair<QString, QString>, qsizetype> entrada;
    QList<Dinero> totales;
    struct DeFactura {
        QList<qsizetype> entradas;
        QList<Dinero> ivas;
    };
    QList<DeFactura> facturas;
    QHash<QPair<QString, QString>, qsizetype> factura;
    for (const LineaImpuesto &l : lineas) {
        // The folded name serves only as key; the entry shows the name as its first line spelled
        // it.
        const QString clave = l.impuesto.toCaseFolded();
        auto e = entrada.constFind({clave, l.parte});
        if (e == entrada.constEnd()) {
            e = entrada.insert({clave, l.parte}, r.size());
            ImpuestoFacturado nuevo;
            nuevo.impuesto = l.impuesto;
            nuevo.parte = l.parte;
            r.append(nuevo);
            // Runs parallel to r: both grow together, so one index serves the two.
            totales.append(Dinero());
        }
        ++r[*e].lineas;
        totales[*e] += Dinero::desde(l.valor);
        auto f = factura.constFind({l.factura, clave});
        if (f == factura.constEnd()) {
            f = factura.insert({l.factura, clave}, facturas.size());
            facturas.append(DeFactura{});
        }
        DeFactura &d = facturas[*f];
        // The position of this part within the invoice's tax; entradas and ivas have to keep the
        // same length and order.
        const qsizetype k = d.entradas.indexOf(*e);
        if (k < 0) {
            d.entradas.append(*e);
            d.ivas.append(Dinero::desde(l.iva));
        } else {
            d.ivas[k] += Dinero::desde(l.iva);
        }
    }
    // Rounding waits until every line is in. A tax of 10.4 in one part and 10.3 in another makes
    // 20.7, rounded to 21 and shared as 11 and 10; rounding each part alone would give 20.
    const int decimales = Dinero::decimalesMoneda();
    QList<Dinero> ivas(r.size());
    for (const DeFactura &d : std::as_const(facturas)) {
        Dinero suma;
        QList<double> partes;
        for (const Dinero &i : d.ivas) {
            suma += i;
            partes << i.aDouble();
        }
        const QList<double> repartidas =
            Reparto::repartir(partes, suma.enMoneda().aDouble(), decimales);
        for (qsizetype k = 0; k < d.entradas.size(); ++k) {
            ivas[d.entradas.at(k)] += Dinero::desde(repartidas.at(k));
        }
    }
    for (qsizetype i = 0; i < r.size(); ++i) {
        r[i].total = totales.at(i).aDouble();
        r[i].iva = ivas.at(i).aDouble();
        r[i].base = (totales.at(i) - ivas.at(i)).aDouble();
    }
    return r;
}

QList<ImpuestoCuenta> impuestosDeCuenta(const QList<LineaImpuesto> &lineas)
{
    QList<ImpuestoCuenta> r;
    // The lines should all carry the same parte, or a tax would be listed once for each part.
    for (const ImpuestoFacturado &f : impuestosFacturados(lineas)) {
        ImpuestoCuenta i;
        i.nombre = f.impuesto;
        i.base = f.base;
        i.iva = f.iva;
        i.valor = f.total;
        // The count narrows to 16 bits, so an entry can hold up to 32767 lines.
        i.cantidad = qint16(f.lineas);
        r << i;
    }
    if (r.isEmpty()) {
        r << ImpuestoCuenta{};
    }
    return r;
}

QHash<QString, double> impuestoPorParte(const QList<LineaImpuesto> &lineas)
{
    QHash<QString, Dinero> sumas;
    for (const ImpuestoFacturado &i : impuestosFacturados(lineas)) {
        // Added as Dinero and turned into double only at the end. The result is a hash, so the
        // order of the parts is not kept.
        sumas[i.parte] += Dinero::desde(i.iva);
    }
    QHash<QString, double> r;
    for (auto it = sumas.cbegin(); it != sumas.cend(); ++it) {
        r.insert(it.key(), it.value().aDouble());
    }
    return r;
}

} // namespace CifrasFactura
