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

    // Every supply that has a count gets its differences rebuilt (each supply in a transaction of
    // its own). After the supply of each index that is a multiple of the step, avance is told the
    // index; before the first, inicio is told the last index. The number of supplies recalculated
    // (0 when none has a count).
    static int ejecutar(const std::function<void(int ultimoIndice)> &inicio = {},
                        const std::function<void(int indice)> &avance = {});
};
