#include "clsUsuario.h"

#include "ClaveCifrada.h"
#include "EscrituraPw.h"
#include "TextoIngreso.h"
#include "Transaccion.h"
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

bool clsUsuario::Modificar(QString *motivo)
{
    // The check and the write are one transaction, so that no other station gives a user a
    // clashing text between them. A password change travels to no other station: no outbox row
    // is queued for it.
    Transaccion t(ConexionBD());
    Recordset fila =
        ConexionBD().Query(QStringLiteral("SELECT IdEmpleado FROM PW WHERE IdTercero = ?"), {m_id});
    if (!fila.ok() || fila.eof()) {
        return false;
    }
    const QString choque =
        TextoIngreso::conflicto(int(fila.entero(QStringLiteral("IdEmpleado"))), m_pw, m_id);
    if (!choque.isEmpty()) {
        t.rollback();
        if (motivo) {
            *motivo = choque;
        }
        return false;
    }
    // The password is stored as its hash, never as typed.
    const int filas = EscrituraPw::cambiarClave(m_id, ClaveCifrada::cifrar(m_pw));
    return t.commit() && filas > 0;
}
