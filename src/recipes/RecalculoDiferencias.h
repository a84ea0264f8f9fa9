#pragma once

#include <QDate>

#include <functional>

// Rebuilds the shortages and surpluses of every counted supply from its counts, one supply after
// the other, telling how far it has got at steps of about a twentieth of the list.
class RecalculoDiferencias {
public:
    // The date the supplies are asked with: the first day of the month two months before the
    // working date's (November of the year before for a January).
    static QDate fechaDesde(const QDate &fechaTrabajo);
    // The step of the progress: the whole part of the last index over 20, at least 1.
    static int paso(int ultimoIndice);

    // Every supply that has a count gets its differences rebuilt, the supplies of each step (from
    // an index that is a multiple of the step to the next one) in one transaction; after each
    // step avance is told its first index, and before the first inicio is told the last index.
    // The number of supplies recalculated: 0 when none has a count; where a step failed (the
    // operator told, nothing of that step kept, the steps before it kept), its first index.
    static int ejecutar(const std::function<void(int ultimoIndice)> &inicio = {},
                        const std::function<void(int indice)> &avance = {});
};
