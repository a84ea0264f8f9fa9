/*
 * Turns doubles into whole ten-thousandths and rounds and compares money on those integers.
 * Doubles enter through desde, which cabe guards; redondeado does the rounding to fewer decimals,
 * and comparar applies it to a difference. The variants for the invoices' currency unit read the
 * setting again at each call, so a change of it takes effect at once.
 */
#include "Dinero.h"

#include "Configuracion.h"
#include "Recordset.h"

#include <cmath>

namespace {

// Ten-thousandths in one unit of the last decimal kept: 10000 for 0 decimals, 100 for 2, 1 for 4.
constexpr qint64 potencia(int decimales)
{
    qint64 p = 1;
    for (int i = decimales; i < 4; ++i) {
        p *= 10;
    }
    return p;
}

} // namespace

double Dinero::bajarAMultiploDe50(double valor, double umbral)
{
    valor = redondear(valor);
    const double cientos = std::trunc(valor / 100.0) * 100.0;
    // With umbral 50, 1175 leaves 75 above 1100 and gives 1150, while -1175 leaves -75 and gives
    // -1100.
    return valor - cientos >= umbral ? cientos + 50.0 : cientos;
}

bool Dinero::cabe(double valor)
{
    return std::isfinite(valor) && std::abs(valor) <= kMaximo;
}

std::optional<Dinero> Dinero::leer(double valor)
{
    if (!cabe(valor)) {
        return std::nullopt;
    }
    return desde(valor);
}

Dinero Dinero::desde(double valor)
{
    if (!cabe(valor)) {
        return {};
    }
    // std::round takes halves away from zero; the product is first brought back from the
    // binary noise of its last bits (1.00185 * 10000 is 10018.499999999998).
    const double escalado = valor * 10000.0;
    const double limpio = std::round(escalado * 1e6) / 1e6;
    return desdeDiezmilesimas(qint64(std::round(limpio)));
}

double Dinero::redondear(double valor)
{
    return desde(valor).aDouble();
}

Dinero Dinero::suma(Recordset rs, const QString &columna)
{
    Dinero total;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        total += desde(rs.numero(columna));
    }
    return total;
}

Dinero Dinero::redondeado(int decimales) const
{
    const qint64 unidad = potencia(qBound(0, decimales, 4));
    // The remainder has the sign of the amount, so base lies towards zero: -25000 with unidad
    // 10000 leaves -5000 and base -20000, which the half then moves to -30000.
    const qint64 resto = m_diezmilesimas % unidad;
    qint64 base = m_diezmilesimas - resto;
    if (2 * std::abs(resto) >= unidad) {
        base += resto > 0 ? unidad : -unidad;
    }
    return desdeDiezmilesimas(base);
}

Dinero Dinero::enMoneda() const
{
    return redondeado(decimalesMoneda());
}

bool Dinero::conCentavos()
{
    return cfg().cfgFacturacionDecimales;
}

int Dinero::decimalesMoneda()
{
    return conCentavos() ? 2 : 0;
}

int Dinero::unidadesPorPeso()
{
    int unidades = 1;
    for (int i = 0; i < decimalesMoneda(); ++i) {
        unidades *= 10;
    }
    return unidades;
}

int Dinero::tipoCajaMoneda()
{
    return conCentavos() ? 3 : 1;
}

int Dinero::comparar(Dinero a, Dinero b, int decimales)
{
    // At 0 decimals 100.4 and 100.6 come out equal. Equality does not chain (0 equals 0.4, 0.4
    // equals 0.8, yet 0 is below 0.8), so this is no order to sort by.
    const Dinero diferencia = (a - b).redondeado(decimales);
    return diferencia.esCero() ? 0 : (diferencia.m_diezmilesimas > 0 ? 1 : -1);
}

int Dinero::compararEnMoneda(Dinero a, Dinero b)
{
    return comparar(a, b, decimalesMoneda());
}

bool Dinero::mismoValor(double a, double b, int decimales)
{
    const std::optional<Dinero> x = leer(a);
    const std::optional<Dinero> y = leer(b);
    return x && y && comparar(*x, *y, decimales) == 0;
}

bool Dinero::mismoValorEnMoneda(double a, double b)
{
    return mismoValor(a, b, decimalesMoneda());
}
