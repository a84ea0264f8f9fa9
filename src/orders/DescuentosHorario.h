#pragma once

#include <QString>

// The discount an open account would earn under the time-bound discounts of the settings
// (XX0100): the happy hour of the day and the agreements, each a percentage off the lines of
// its categories ordered within its window. Only the account's pending lines with a value count,
// by the time each was ordered. A window runs from its first hour to its second, both included,
// and across midnight when the first is later. Discounts are taken down to a multiple of 50.
// It holds no state.
class DescuentosHorario {
public:
    // The happy-hour discount of the account (categories with an "HFC " row).
    double getDescuentoHoraFeliz(const QString &idmesa);
    // The agreement's discount of the account on the working date's weekday; 0 when the
    // agreement has no window for that day.
    double getDescuentoConvenio(const QString &idmesa, const QString &DtoConvenio);
};
