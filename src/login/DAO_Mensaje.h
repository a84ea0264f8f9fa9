#pragma once

#include <QString>

// The station messages of table MENSAJE, written by outside programs and addressed to a user's
// short name.
class DAO_Mensaje {
public:
    // Every message for the nick of UsuarioActual, the last row first, each followed by " / ";
    // empty when there is none.
    QString getMensaje();
    // Deletes the messages of the server's list (PRIORIDAD -2); run at every cash close.
    void LimpiarListaServidor();
};
