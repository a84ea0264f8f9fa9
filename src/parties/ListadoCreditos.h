#pragma once

#include "domain/ListadoReporte.h"

#include <QString>

// The pending credit sales of a range as the credit screen lists them: the key hidden, the debt
// in whole pesos under the list's own mask, whatever the setting of cents says.
class ListadoCreditos {
public:
    // The sales between both days, both included, in the order of their keys; the columns
    // alone when there is none or the inquiry failed.
    [[nodiscard]] static ListadoReporte Creditos(const QString &fechaInicial,
                                                 const QString &fechaFinal);
};
