#include "clsUsuario.h"

#include "clsConnAdmin.h"

bool clsUsuario::FuncionActiva(const QString &Funcion) const
{
    const auto f = m_acceso.funcion(Funcion);
    return f && f->Habilitado;
}

bool clsUsuario::EntidadActiva(const QString &entidad) const
{
    return m_acceso.entidad(entidad).value_or(false);
}

bool clsUsuario::Modificar()
{
    // A password change travels to no other station: no outbox row is queued for it.
    return ConexionBD().comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IDTERCERO = ?"),
                                {m_pw, m_id})
           > 0;
}
