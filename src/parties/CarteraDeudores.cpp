/*
 * Turns the debtor records into tab-separated text rows, the overdue days worked out against the
 * working date given.
 */
#include "CarteraDeudores.h"

#include "data/Utilidades.h"

#include <algorithm>

namespace CarteraDeudores {

QStringList Encabezados()
{
    return {QStringLiteral("id"),    QStringLiteral("Nombre"),     QStringLiteral("Documento"),
            QStringLiteral("Valor"), QStringLiteral("Fecha Pago"), QStringLiteral("Días de Mora")};
}

// Only the date part counts, not the hour. Due on the 1st with the working date on the 11th gives
// 10; due on the 15th gives -4, raised to 0.
int DiasDeMora(const QString &fechaPago, const QDate &fechaTrabajo)
{
    const auto vence = Utilidades::LeerFechaHora(fechaPago);
    if (!vence || !fechaTrabajo.isValid()) {
        return 0;
    }
    return int(std::max<qint64>(0, vence->date().daysTo(fechaTrabajo)));
}

QStringList Filas(const QList<FichaCxPg> &deudores, const QDate &fechaTrabajo)
{
    QStringList filas;
    // A nameless first record stands for nobody owing.
    if (deudores.isEmpty() || deudores.first().Nombre.isEmpty()) {
        return filas;
    }
    for (const FichaCxPg &d : deudores) {
        // The order of these fields has to follow Encabezados().
        filas << QStringList{QString::number(d.IdEmpleado),
                             d.Nombre,
                             d.Tercero,
                             Utilidades::FormatoMoneda(d.Valor),
                             d.FechaPago,
                             QString::number(DiasDeMora(d.FechaPago, fechaTrabajo))}
                     .join(QLatin1Char('\t'));
    }
    return filas;
}

} // namespace CarteraDeudores
