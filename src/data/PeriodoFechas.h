#pragma once

#include <QString>

// A span of working dates as the stored ISO texts, both ends included: a calendar month or a
// whole year. Statements read it as "Fecha >= ? AND Fecha <= ?", which an index on the date
// serves, where YEAR()/MONTH() on the column would read every row. An impossible month or year
// gives an empty span.
struct PeriodoFechas {
    QString desde;
    QString hasta;

    [[nodiscard]] bool valido() const { return !desde.isEmpty(); }

    // numeroMes 1 to 12.
    [[nodiscard]] static PeriodoFechas mes(int ano, int numeroMes);
    [[nodiscard]] static PeriodoFechas anio(int ano);
};
