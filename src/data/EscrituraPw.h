#pragma once

#include "clsConnAdmin.h"

#include <QString>
#include <QVariantList>

// The one writer of the people's table PW (the staff who log in, and the customers and suppliers
// kept beside them): every row added, changed or deleted goes through it, and so does every
// outbox row (table code Pw) that tells the central server of one. A row and its notice go in the
// same transaction, the caller's when there is one, so that the central copy of the staff cannot
// miss a user this station added or removed. It sits in the data layer because its callers span
// it (the logged-in user's password change, the migration that hashes stored passwords) and the
// folders above it (the user register, the customer register); who may hold which code and
// password is decided by the callers. It holds no state.
//
// A password travels to no other station: its change, its reset and its hashing are written
// without a notice. A notice of a row carries the password's stored hash, never the PIN.
class EscrituraPw {
public:
    // INSERT INTO PW (columnas) VALUES (valores) for the row of key idTercero; the row as stored
    // is queued ("A"). False when the row or its notice could not be written (then neither is
    // kept).
    static bool insertar(qint32 idTercero, const QString &columnas, const QString &valores,
                         const QVariantList &parametros);
    // UPDATE PW SET asignaciones (their values in valores) of the row idTercero, which is then
    // queued as it stands ("A"), changed or not. The rows changed, or -1 when a write failed.
    static int actualizar(qint32 idTercero, const QString &asignaciones,
                          const QVariantList &valores);
    // The stored form of the password of the row idTercero, announced to nobody: the rows
    // changed, or -1 when the write failed.
    static int cambiarClave(qint32 idTercero, const QString &cifrada,
                            clsConnAdmin &conn = ConexionBD());
    // Every row holding that employee code, each queued as deleted ("E") with the values it had,
    // then deleted. The rows deleted, or -1 when a write failed (then nothing of it is kept).
    static int borrarEmpleado(int idEmpleado);
    // Puts the hash in place of every PIN in clear that an outbox row of a user carries (its
    // password column), sent or not; every other value of the row stays. For the migration of a
    // database written before hashes; false with the reason in *error when a row could not be
    // written.
    static bool cifrarBandeja(clsConnAdmin &conn, QString *error);
};
