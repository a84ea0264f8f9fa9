#include "CifrasFactura.h"

#include "data/Dinero.h"
#include "data/Reparto.h"
#include "domain/CuentasContables.h"

#include <QHash>

namespace CifrasFactura {

Cifras cifras(double total, double impuesto)
{
    const Dinero t = Dinero::desde(total).enMoneda();
    const Dinero i = Dinero::desde(impuesto).enMoneda();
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
    return QStringLiteral("COALESCE((SELECT SUM(ABS(D.Valor)) FROM %2 D WHERE %4 AND "
                          "D.IdFactura = CAST(%1IdFactura AS TEXT)%3), 0)")
        .arg(alias, tablaDescuentos,
             porFecha ? QStringLiteral(" AND D.Fecha = %1Fecha").arg(alias) : QString(),
             CuentasContables::esDescuentoVentasSql(QStringLiteral("D.CodigoC")));
}

QList<double> totales(const QList<Grupo> &grupos)
{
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
        const double descuento = grupos.at(indices.first()).descuento;
        QList<double> proporciones;
        for (const qsizetype i : indices) {
            proporciones << (suma == 0 ? 0 : descuento * grupos.at(i).valor / suma);
        }
        const QList<double> partes = Reparto::repartir(proporciones, descuento, decimales);
        for (qsizetype k = 0; k < indices.size(); ++k) {
            const qsizetype i = indices.at(k);
            r[i] = (Dinero::desde(grupos.at(i).valor) - Dinero::desde(partes.at(k))).aDouble();
        }
    }
    return r;
}

QString impuesto(const QString &alias)
{
    return QStringLiteral("SUM(%1)").arg(impuestoRecibido(alias));
}

} // namespace CifrasFactura
