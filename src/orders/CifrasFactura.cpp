#include "CifrasFactura.h"

#include "data/Dinero.h"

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

QString total(const QString &alias, const QString &tablaDescuentos, bool porFecha)
{
    return QStringLiteral("SUM(%1Valor) - COALESCE((SELECT SUM(ABS(D.Valor)) FROM %2 D WHERE "
                          "D.NombreProducto = 'Descuentos en Ventas' AND D.IdFactura = "
                          "CAST(%1IdFactura AS TEXT)%3), 0)")
        .arg(alias, tablaDescuentos,
             porFecha ? QStringLiteral(" AND D.Fecha = %1Fecha").arg(alias) : QString());
}

QString impuesto(const QString &alias)
{
    return QStringLiteral("SUM(%1)").arg(impuestoRecibido(alias));
}

} // namespace CifrasFactura
