#pragma once

#include <QString>

// The state of one pending row of the day journal: its account, "cuenta" (with the note of the
// row) once the account's pre-bill was printed, else "ocumpada".
struct EstadoCuentaPendiente {
    QString mesa;
    QString estado;
    QString detalle;
};
