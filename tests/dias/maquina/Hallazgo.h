#pragma once

#include <QString>

#include <cstdint>

// One fault the machine met: where (the seed, the day of the run with its working date, the step
// of that day and the operation it ran) and what (the invariant that failed, or "operacion" when
// the operation itself failed or showed a box the generator did not expect, and why).
struct Hallazgo {
    std::uint64_t semilla = 0;
    int dia = 0;
    QString fecha;
    int paso = 0;
    QString operacion;
    QString invariante;
    QString detalle;

    // "semilla 7, dia 3 (2024-12-30), paso 12 (Pagar mesa 4): identidad-factura: ..."
    [[nodiscard]] QString texto() const;
};
