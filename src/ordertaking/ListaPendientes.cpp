/*
 * Turns order lines into the rows of the pending list and picks out the accounts to report as
 * inconsistent. Filas asks EstadoLinea about each line and drops those without a state, so the
 * pair of service flags alone decides what is listed. InconsistentesNuevas applies no such filter
 * and is the one method that uses the object's own state, the set of reported ids.
 */
#include "ListaPendientes.h"

#include "data/NewVB.h"

#include <algorithm>

std::optional<ListaPendientes::Estado> ListaPendientes::EstadoLinea(const QString &desp,
                                                                    const QString &despCoc)
{
    if (desp == QStringLiteral("X") && despCoc == QStringLiteral("Y")) {
        return Estado{QStringLiteral("Procesando"), qRgb(255, 0, 0)};
    }
    if (desp == QStringLiteral("X") && despCoc == QStringLiteral("S")) {
        return Estado{QStringLiteral("Preparado"), qRgb(0, 255, 0)};
    }
    if (desp == QStringLiteral("S") && despCoc == QStringLiteral("Y")) {
        return Estado{QStringLiteral("En la Mesa"), qRgb(255, 255, 0)};
    }
    return std::nullopt;
}

QList<ListaPendientes::Fila> ListaPendientes::Filas(const QList<clsComandas> &lineas,
                                                    const QDate &hoy, const QTime &ahora)
{
    QList<Fila> filas;
    for (const clsComandas &l : lineas) {
        const std::optional<Estado> estado = EstadoLinea(l.desp(), l.despCoc());
        if (!estado) {
            continue;
        }
        // The quantity changes sign here: a line that holds -2 is shown as 2.
        filas.append({l.idmesa(), -l.cantidad(), l.NombreProducto(),
                      NewVB::MinutosEspera(l.Fecha(), l.Hora(), l.IdProducto(), hoy, ahora), l.id(),
                      l.nick(), *estado});
    }
    // The sort must be stable for equal waits to keep their order: waits of 5, 12 and 5 minutes
    // become 12, 5, 5, with the earlier 5 still ahead.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Fila &a, const Fila &b) { return a.minutos > b.minutos; });
    return filas;
}

bool ListaPendientes::PuedeMarcar(const QString &nickLinea, const QString &nickUsuario,
                                  bool despacharSinValidacion)
{
    return despacharSinValidacion || nickLinea == nickUsuario;
}

QString ListaPendientes::TextoInconsistente(const QString &mesa)
{
    return QStringLiteral(" Ojo hay un Pedido Inconsistente.  revise ! \r\n"
                          "                      Mesa  ") +
           mesa;
}

QStringList ListaPendientes::InconsistentesNuevas(const QList<clsComandas> &lineas)
{
    QStringList mesas;
    for (const clsComandas &l : lineas) {
        // A line with a positive value is skipped without being remembered, so it is still
        // reported if a later call finds its value at 0.
        if (l.valor() > 0 || m_reportadas.contains(l.id())) {
            continue;
        }
        // The memory is by line id, not by account: two such lines on one table return that table
        // twice.
        m_reportadas.insert(l.id());
        mesas << l.idmesa();
    }
    return mesas;
}
