#pragma once

#include "data/Recordset.h"

#include <functional>

// The record source of the accounting screen's listings: the rows of the last statement given to
// it, walked with a current row, and found one after another by a condition written in C++
// (where an old data control took a text criterion). It runs no SQL of its own: the journal's
// data class hands it its rows.
class OrigenRegistros {
public:
    using Criterio = std::function<bool(const Recordset &)>;

    // The rows the source holds from now on, positioned on the first.
    void setRegistros(Recordset rs);
    [[nodiscard]] Recordset &registros() { return m_rs; }
    [[nodiscard]] int RecordCount() const { return m_rs.ok() ? m_rs.RecordCount() : 0; }

    // The first row that meets the condition becomes current; false (and the current row stays)
    // when none does.
    bool FindFirst(const Criterio &criterio);
    // The next row after the current one that meets it; false (the current row stays) when none.
    bool FindNext(const Criterio &criterio);

private:
    bool buscarDesde(int fila, const Criterio &criterio);

    Recordset m_rs;
};
