/*
 * Appends one PrePago row through the shared connection, stamped with the configured working date
 * and the current user's name.
 */
#include "DAO_PrePago.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

bool DAO_PrePago::setPrePago(const QString &enlace, double valor, const QString &tipo,
                             const QString &especie)
{
    // Success means that exactly one row was inserted.
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO PrePago (tipo, enlace, Fecha, valor, Usuario, especie) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {tipo, enlace, cfg().FechaTrabajoTexto, valor, UsuarioActual().Nombre(), especie}) ==
           1;
}
