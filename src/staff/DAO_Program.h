#pragma once

#include "clsAsistencia.h"

#include "data/Recordset.h"

#include <QList>

class QDate;

// Attendance of the staff, table Program: one row per person and business day with the time of
// the first login, of the latest later login and the number of logins.
//
// It is the one writer of Program and the one source of its outbox rows (table code Program):
// the central server keeps the attendance rows, so the login's row and its notice go in one
// transaction here, and the other writes of the table (the sales goals, the cashier's
// confirmation before the close) come here too, so that what travels and what stays is decided
// in one place. It holds no state.
class DAO_Program {
public:
    // Records the login of UsuarioActual: the first login of the attendance day adds (or
    // completes) the person's row and greets them; a later one moves the exit time to now and
    // counts one more login. Each row written is queued for the synchroniser. Two stations that
    // log one person in at once leave one row: the one that finds the row already added records
    // a later login.
    void setIngreso();
    // The staff confirmed on the working date (Confirmacion "Si"): idTercero, usuario (the name)
    // and cargo (the access profile) of their users; a name that two users share is the user of
    // the lowest idTercero, so that nobody counts twice. A failed read is told in a box titled
    // "Error Program Lista Confirmados" and gives an empty list, so the close goes on as with
    // nobody confirmed.
    Recordset listaConfirmados();
    // Who is scheduled on a date: Nombre, Funcion. A failed read is told in a box titled
    // "Error Program Lista " and gives an empty list.
    Recordset ListaProgramados(const QDate &fecha);
    // The person's rows of the month and year of mes (of the working date when mes is not
    // given), by date.
    QList<clsAsistencia> getAsistenciaIndividual(const QString &nombre, const QDate &mes = {});
    // Every row of a range of dates (both included), by date and name: FECHA, NOMBRE,
    // "HORA ENTRADA (HH:mm:ss)", "HORA SALIDA (HH:mm:ss)" and "HORAS TRABAJADAS (HH:mm)", the
    // last by TiempoTrabajado.
    Recordset getAllRs(const QDate &fInicial, const QDate &fFinal);

    // The goal row of a date (ISO) under the name given: its Comision becomes valor, the row is
    // added when the date has none. It stays on this station. False when a write failed.
    bool grabarMeta(const QString &nombre, const QString &fecha, double valor);
    // The cashier's confirmation of one person's row of a date (ISO): its note, its state, and
    // the day closed. It stays on this station. False when the write failed.
    bool confirmarAsistencia(const QString &nombre, const QString &fecha, const QString &detalle,
                             const QString &estado);
    // The row of a date (ISO) prepared for the user who confirmed the day before, so that the
    // next day has its row before anybody logs in. It stays on this station. False when the
    // write failed.
    bool prepararDia(const QString &fecha, const QString &usuario);

    // The time worked between an entry and an exit read as times of day ("7:05:00" or
    // "07:05:00"), as hours ":" two-digit minutes, seconds ignored: an exit earlier than the
    // entry falls on the next day (18:00:00 to 01:30:00 is "7:30"). "---" when either is missing
    // or is no time.
    static QString TiempoTrabajado(const QString &entrada, const QString &salida);

private:
    static QString getNombreDia(const QDate &fecha);
};
