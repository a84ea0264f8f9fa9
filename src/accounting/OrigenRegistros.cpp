/*
 * Both searches share one forward scan that moves the current row as it tests, which is why a miss
 * has to put the earlier row back.
 */
#include "OrigenRegistros.h"

void OrigenRegistros::setRegistros(Recordset rs)
{
    m_rs = std::move(rs);
    if (m_rs.ok()) {
        m_rs.MoveFirst();
    }
}

bool OrigenRegistros::buscarDesde(int fila, const Criterio &criterio)
{
    if (!m_rs.ok()) {
        return false;
    }
    const int actual = m_rs.position();
    for (int f = std::max(fila, 0); f < m_rs.RecordCount(); ++f) {
        m_rs.Move(f);
        if (criterio(m_rs)) {
            return true;
        }
    }
    if (actual >= 0 && actual < m_rs.RecordCount()) {
        m_rs.Move(actual);
    }
    return false;
}

bool OrigenRegistros::FindFirst(const Criterio &criterio)
{
    return buscarDesde(0, criterio);
}

bool OrigenRegistros::FindNext(const Criterio &criterio)
{
    // With row 4 current the scan starts at 5, so repeated calls advance.
    return buscarDesde(m_rs.position() + 1, criterio);
}
