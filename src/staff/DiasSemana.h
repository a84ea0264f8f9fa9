#pragma once

#include <QDate>
#include <QString>

// Weekday names as attendance and goals show them: Spanish, Sunday first, without accents.
namespace DiasSemana {

[[nodiscard]] inline QString nombre(const QDate &fecha)
{
    static const char *const nombres[] = {"Lunes",   "Martes", "Miercoles", "Jueves",
                                          "Viernes", "Sabado", "Domingo"};
    if (!fecha.isValid()) {
        return {};
    }
    return QLatin1String(nombres[fecha.dayOfWeek() - 1]);
}

} // namespace DiasSemana
