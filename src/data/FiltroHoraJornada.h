#pragma once

#include "clsConnAdmin.h"

#include <QString>
#include <QTime>

// "Written after this time of day" for the journals of the working day, on the business-day
// clock: a working day runs from 05:00:00 to 23:59:59 and on through 00:00:00 to 04:59:59 (the
// count of NewVB::MinutosJornada), so a row written at 00:30 comes after one written at 23:00.
// Seconds count: a row written at the given time itself is left out. "00:00:00", which the
// hand-over summary passes for "since the start", keeps every row; an empty text sets no filter.
class FiltroHoraJornada {
public:
    explicit FiltroHoraJornada(const QString &hora);

    // False when the text is neither empty nor a time of day ("HH:mm" or "HH:mm:ss").
    [[nodiscard]] bool valido() const { return m_valido; }
    // The condition on a time column stored as "HH:mm:ss", beginning with " AND ", with its
    // parameters appended; the empty text when every row counts.
    [[nodiscard]] QString condicion(const QString &columna, Parametros &parametros) const;

    // The rows of sql (a statement whose WHERE clause can take one more condition) written after
    // hora by their column Hora, then sufijo (a grouping, an order). An unreadable time or a
    // failing statement is shown under titulo, when one is given, and gives a failed recordset.
    static Recordset filas(const QString &sql, const QString &hora, const QString &titulo,
                           const QString &sufijo = {});

private:
    bool m_valido = true;
    bool m_activo = false;
    QTime m_desde;
};
