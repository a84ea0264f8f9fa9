#pragma once

#include "data/Recordset.h"

// Attendance of the staff, table Program: one row per person and business day with the time of
// the first login, of the latest later login and the number of logins.
class DAO_Program {
public:
    // Records the login of UsuarioActual: the first login of the attendance day adds (or
    // completes) the person's row and greets them; a later one moves the exit time to now and
    // counts one more login. Each row written is queued for the synchroniser.
    void setIngreso();
    // The staff confirmed on the working date (Confirmacion "Si"): idTercero, usuario (the name)
    // and cargo (the access profile) of their users; a name that two users share is the user of
    // the lowest idTercero, so that nobody counts twice. A failed read is told in a box titled
    // "Error Program Lista Confirmados" and comes back failed (ok() false).
    Recordset listaConfirmados();
};
