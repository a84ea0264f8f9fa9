#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The staff attendance that the cashier confirms before the final close: the working date's
// attendance rows (table Program) with a proposed state, "Si" when the person worked (at least 8
// whole hours between the first and the last login, two logins or more, a row made at login) or
// "No", and the note; the confirmation writes the states and notes back, closes the day's rows
// and prepares the next date for the confirming user. It holds no state.
class AsistenciaCierre {
public:
    // One line of the panel.
    struct Fila {
        QString estado; // "Si", "No" or what the cashier typed
        QString nombre;
        QString notas;
    };

    // The proposal for one row: a stored two-letter confirmation wins; otherwise "Si" when the
    // hours (the hour of the last login, plus 24 before 05:00, less the hour of the first) reach
    // 8, lugar is not "XX" and there were two logins or more; "No" else, and for a time that
    // reads as no hour.
    static QString propuesta(const QString &entrada, const QString &salida, const QVariant &lugar,
                             const QVariant &accesos, const QString &confirmacion);
    // A red line whose note is shorter than 5 characters: an absence without justification.
    static bool sinJustificar(const Fila &fila);

    // The working date's rows, the goal row included, by name.
    QList<Fila> cargar();
    // Writes each line's state and note ("x" and the note, with the time of the confirmation on
    // the confirming user's own line) on the person's row of the working date, marks the day's
    // rows "Cerrado", and adds the confirming user's row for the next date when that date has
    // none. Goal rows are never written. One transaction; the number of absences without
    // justification, or -1 when nothing was written (the operator has been told why).
    int confirmar(const QList<Fila> &filas);
};
