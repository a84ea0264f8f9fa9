#pragma once

#include <QDate>
#include <QString>

class Configuracion;

// The working date as the control row of the day journal holds it (the row of COMANDAS whose
// NombreProducto is "Registro de Control"). The one reader of it for every road: start-up, the
// refresh of the login screen and of every menu option, the journal's own reading, the close,
// and a sale that finds no date in memory. None of them takes a text that is no date
// ('2024-02-30', '2024-13-01', 'mañana', blank) for one: with such a row the station keeps no
// working date, says why, and sells nothing until the row holds a date again.
class FechaControl {
public:
    // The control row as it stands, read on the shared connection.
    [[nodiscard]] static FechaControl leer();

    // The statement answered; when it did not, nothing else is known (error() says why).
    [[nodiscard]] bool leida() const { return m_leida; }
    // The day journal has its control row.
    [[nodiscard]] bool hayFila() const { return m_fila; }
    // Fecha as stored, empty for Null.
    [[nodiscard]] const QString &texto() const { return m_texto; }
    // The date of the row, written "yyyy-mm-dd" or "yyyy/mm/dd"; invalid when it holds none.
    [[nodiscard]] const QDate &fecha() const { return m_fecha; }
    [[nodiscard]] const QString &error() const { return m_error; }
    // Why the row gives no working date ("La fecha de trabajo del registro de control
    // ("2024-02-30") no es una fecha"); empty when it gives one.
    [[nodiscard]] QString motivo() const;

    // The refresh of the working date in memory: a control row sets it, and a row that holds no
    // date leaves none (nothing is sold with it). Without a control row, or when it cannot be
    // read, the date stays as it was. Empty when the date in memory is a date; otherwise what
    // the station shows: why there is none, and that nothing is sold until it is corrected.
    static QString refrescar(Configuracion &destino);

    // Whether a sale may be written now with the working date in memory. When there is none,
    // the control row is read again first (refrescar), so that a date corrected in the database
    // is taken at once. False, with what the operator is told in *motivo, when there is still
    // no working date.
    [[nodiscard]] static bool paraVender(QString *motivo);

private:
    bool m_leida = false;
    bool m_fila = false;
    QString m_texto;
    QDate m_fecha;
    QString m_error;
};
