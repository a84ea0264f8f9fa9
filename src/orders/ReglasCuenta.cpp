#include "ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/FichaTercero.h"
#include "data/Utilidades.h"

#include <algorithm>
#include <cmath>

namespace ReglasCuenta {

namespace {

constexpr double kBaseMinimaRetencion = 803331;

// Sums of money compared to the ten-thousandth, as they are kept.
double aDiezMilesimas(double valor)
{
    return std::round(valor * 10000) / 10000;
}

} // namespace

double factorDescuento(double subtotal, double valorDescuento, double descuentoLineas)
{
    const double neto = subtotal - descuentoLineas;
    if (valorDescuento <= 0 || neto <= 0) {
        return 1;
    }
    return std::max(0.0, (neto - valorDescuento) / neto);
}

double baseConDescuento(double base, double valor, double descuento)
{
    if (descuento == 0 || valor == 0) {
        return base;
    }
    return std::round(base * (1 - descuento / valor));
}

double propinaSugerida(double base)
{
    return Utilidades::RedondearValor(base * cfg().cfgServicio / 100.0, false);
}

bool cuentaMostrador(const QString &mesa)
{
    return Utilidades::EtiquetaNombreMesa(mesa).toUpper().contains(QStringLiteral("MOSTRADO"));
}

bool llevaPropina(const QString &mesa)
{
    return cfg().cfgPropinaMostrador || !cuentaMostrador(mesa);
}

bool aplicaRetencion(const FichaTercero &cliente)
{
    return cfg().cfgRegimen == QStringLiteral("Comun") &&
           cliente.regimen.toUpper() == QStringLiteral("COMUN");
}

Retencion retencion(const FichaTercero &cliente, double base)
{
    if (!aplicaRetencion(cliente) || base < kBaseMinimaRetencion)
        return {};
    if (cliente.TasaRteFte > 0)
        return {QStringLiteral("Retencion Fuente"),
                Utilidades::RedondearValor(base * cliente.TasaRteFte, false)};
    if (cliente.TasaIca > 0)
        return {QStringLiteral("Retencion ICA"),
                Utilidades::RedondearValor(base * cliente.TasaIca, false)};
    return {};
}

QString meseroPrincipal(const QList<QPair<QString, double>> &lineas)
{
    QList<QPair<QString, double>> totales;
    for (const auto &[mesero, valor] : lineas) {
        if (mesero.trimmed().isEmpty())
            continue;
        auto it = std::find_if(totales.begin(), totales.end(), [&](const auto &t) {
            return t.first.compare(mesero, Qt::CaseInsensitive) == 0;
        });
        if (it == totales.end())
            totales.append({mesero, valor});
        else
            it->second += valor;
    }
    if (totales.isEmpty())
        return QStringLiteral("NN");
    const auto mayor =
        std::min_element(totales.begin(), totales.end(), [](const auto &a, const auto &b) {
            const double x = aDiezMilesimas(a.second);
            const double y = aDiezMilesimas(b.second);
            if (x != y)
                return x > y;
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
    return mayor->first;
}

} // namespace ReglasCuenta
