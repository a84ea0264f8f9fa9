/*
 * Gathers sales and tips as they come, in either order, and joins them only when recordset() runs,
 * through the key both sides build the same way. Each tip is split over its invoice's sales lines,
 * and the shares are then crossed by waiter and area. The const result consumes nothing, so a
 * later call covers everything added so far.
 */
#include "RepartoPropinas.h"

#include "data/Recordset.h"
#include "data/TablaCruzada.h"

#include <algorithm>
#include <cmath>

namespace {

QString clave(const QString &fecha, const QString &idfactura)
{
    // The separator keeps "1" + "23" apart from "12" + "3"; only the invoice is trimmed, so dates
    // must match exactly.
    return fecha + QChar(0x1f) + idfactura.trimmed();
}

} // namespace

void RepartoPropinas::agregarVenta(const QString &fecha, const QString &idfactura,
                                   const QString &mesero, const QString &area, double venta)
{
    const QString nombreArea = area.trimmed().isEmpty() ? QStringLiteral("OTROS") : area;
    m_ventas[clave(fecha, idfactura)].append(Venta{mesero, nombreArea, venta});
}

void RepartoPropinas::agregarPropina(const QString &fecha, const QString &idfactura, double propina)
{
    m_propinas.append(Propina{clave(fecha, idfactura), propina});
}

Recordset RepartoPropinas::recordset() const
{
    struct Parte {
        QString mesero;
        QString area;
        double valor = 0;
    };
    QList<Parte> partes;
    for (const Propina &p : m_propinas) {
        // A tip without sales gets an empty list, so its total stays 0 and it is skipped below.
        const QList<Venta> ventas = m_ventas.value(p.factura);
        double total = 0;
        for (const Venta &v : ventas) {
            total += v.venta;
        }
        if (total == 0) {
            // Sales that cancel out leave no proportion to follow, so no waiter's share.
            continue;
        }
        for (const Venta &v : ventas) {
            // A tip of -10 over sales of 30 and 20 gives 6 and 4.
            partes.append(Parte{v.mesero, v.area, std::abs(p.valor * v.venta / total)});
        }
    }
    std::stable_sort(partes.begin(), partes.end(), [](const Parte &a, const Parte &b) {
        return a.mesero.compare(b.mesero, Qt::CaseInsensitive) < 0;
    });
    // The shares leave as numbers, summed in the money type: the screen writes them as money.
    TablaCruzada tabla({QStringLiteral("MESERO")}, QStringLiteral("TOTAL PROPINA"));
    for (const Parte &p : partes) {
        tabla.agregar({p.mesero}, p.area, p.valor);
    }
    return tabla.recordset();
}
