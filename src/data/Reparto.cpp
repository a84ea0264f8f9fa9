#include "Reparto.h"

#include "Dinero.h"

#include <QtGlobal>

#include <algorithm>
#include <numeric>

namespace {

// The unit of `decimales` places in ten-thousandths.
qint64 unidad(int decimales)
{
    qint64 u = 1;
    for (int i = std::clamp(decimales, 0, 4); i < 4; ++i) {
        u *= 10;
    }
    return u;
}

// The whole units at or below an amount in ten-thousandths, and what is left over.
qint64 piso(qint64 diezmilesimas, qint64 u)
{
    qint64 q = diezmilesimas / u;
    if (diezmilesimas % u != 0 && diezmilesimas < 0) {
        --q;
    }
    return q;
}

} // namespace

namespace Reparto {

QList<double> repartir(const QList<double> &partes, double total, int decimales)
{
    if (partes.isEmpty()) {
        return {};
    }
    const qint64 u = unidad(decimales);
    const qint64 objetivo = Dinero::desde(total).redondeado(decimales).diezmilesimas() / u;
    QList<qint64> unidades;
    QList<qint64> restos;
    qint64 suma = 0;
    for (const double p : partes) {
        const qint64 d = Dinero::desde(p).diezmilesimas();
        const qint64 q = piso(d, u);
        unidades << q;
        restos << d - q * u;
        suma += q;
    }
    QList<qsizetype> orden(partes.size());
    std::iota(orden.begin(), orden.end(), 0);
    // Largest remainder first; among equal remainders the earlier part.
    std::stable_sort(orden.begin(), orden.end(),
                     [&](qsizetype a, qsizetype b) { return restos.at(a) > restos.at(b); });
    qint64 faltan = objetivo - suma;
    // A unit at a time, round the parts as often as it takes: to the largest remainders when
    // units are missing, from the smallest when there are too many.
    for (qsizetype i = 0; faltan > 0; ++i, --faltan) {
        ++unidades[orden.at(i % orden.size())];
    }
    for (qsizetype i = 0; faltan < 0; ++i, ++faltan) {
        --unidades[orden.at(orden.size() - 1 - i % orden.size())];
    }
    QList<double> r;
    for (const qint64 q : std::as_const(unidades)) {
        r << Dinero::desdeDiezmilesimas(q * u).aDouble();
    }
    return r;
}

QList<double> repartir(const QList<double> &partes, int decimales)
{
    Dinero suma;
    for (const double p : partes) {
        suma += Dinero::desde(p);
    }
    return repartir(partes, suma.aDouble(), decimales);
}

} // namespace Reparto
