/*
 * Keeps one user for the whole process, built on first use, replaced by copying.
 */
#include "UsuarioActual.h"

#include "clsUsuario.h"

namespace {
clsUsuario &actual()
{
    static clsUsuario usuario;
    return usuario;
}
} // namespace

const clsUsuario &UsuarioActual()
{
    return actual();
}

void setUsuarioActual(const clsUsuario &usuario)
{
    actual() = usuario;
}
