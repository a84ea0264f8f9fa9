#pragma once

#include <QString>

// One window of hours during which a product category cannot be sold. Hours before 05:00 count
// from 24 on, as the business day does ("2" reads "26").
struct BloqueoCategoria {
    QString categoria;
    QString horaInicio;
    QString horaFin;
};
