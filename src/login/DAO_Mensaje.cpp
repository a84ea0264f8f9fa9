/*
 * Reads and clears rows of MENSAJE on the shared connection, keeping nothing between calls.
 */
#include "DAO_Mensaje.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

QString DAO_Mensaje::getMensaje()
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM MENSAJE WHERE DESTINO = ?"),
                                      {UsuarioActual().nick()});
    QString texto;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        // Each row goes in front, so rows A and B give "B / A / ".
        texto = rs.texto(QStringLiteral("mensaje")) + QStringLiteral(" / ") + texto;
    }
    return texto;
}

void DAO_Mensaje::LimpiarListaServidor()
{
    ConexionBD().comando(QStringLiteral("DELETE FROM MENSAJE WHERE PRIORIDAD = -2"));
}
