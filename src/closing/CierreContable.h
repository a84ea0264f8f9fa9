#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Avance;

// The closing-balance rows of the accounting journal (Konta, kind LibroKonta::Clase::Saldo,
// printed under the concept "Saldo al cierre ***"): the balance each account carries into the
// next month, which the monthly statements read as the opening balance. Every rule finds them,
// and the day's result line (kind Resultado), by their kind, never by their concept. The accounting
// screen's month closing rebuilds the year on demand, from every line; the daily close rebuilds the
// month it closes, from the balances through the month before as written and the month's lines (the
// whole year when those balances are not there): the close posts its working date only, so the rows
// of earlier months stand as the last rebuild left them, and a close reads one month of lines
// however long the history. Both write the same rows.
//
// Rows of year y up to month m, all dated with ISO dates:
// - 1 January y: classes 1 to 3, the balance of every line before that day (carried from the
//   years before);
// - for each month c = 1..m, the first day of month c + 1 (1 January y + 1 for December): per
//   account code, debits minus credits of year y through month c, plus for classes 1 to 3 the
//   carried balance (a carried code gets its row without lines this year). The December pass
//   writes classes 1 to 3 only, so income, expenses and costs start each year at 0.
// A rebuild replaces every such row dated 1 January y through 1 January y + 1, in one
// transaction. It holds no state.
class CierreContable {
public:
    // Rebuilds year anio through month mes (1..12). False when nothing changed because a
    // statement failed: the connection has shown the failing statement's error, and error()
    // holds it for the caller's own report. An avance, when given, takes the value c once the
    // rows of month c are written.
    bool RegenerarSaldosIniciales(int anio, int mes, Avance *avance = nullptr);

    // The daily close's accounting step for the working date: the day's result of classes 4 to
    // 6 as one "UTILIDAD DEL EJERCICIO" line on 360501001 (none when the day has no such lines;
    // a later close of the same date replaces it),
    // the closing balances of the date's month rebuilt, and the journal queued for
    // the central server (a request "E" with the year, then every line dated from that day), all
    // in one transaction. False when nothing was written.
    bool RegistrarUtilidadEjercicio(const QDate &fechaTrabajo);

    [[nodiscard]] QString error() const { return m_error; }

private:
    // Runs the writes in one transaction; false (nothing kept, the reason in m_error) when one
    // of them failed or the commit did.
    bool enTransaccion(const std::function<bool()> &escribir);
    bool reconstruir(int anio, int mes, Avance *avance = nullptr);
    bool rehacerMes(int anio, int mes);
    bool utilidadDelDia(const QDate &fecha);

    QString m_error;
};
