/*
 * Ties a transaction to a scope, with m_open recording whether it still has to be ended.
 */
#include "Transaccion.h"

#include "clsConnAdmin.h"

Transaccion::Transaccion(clsConnAdmin &conn) : m_conn(conn)
{
    m_conn.BeginTrans();
}

Transaccion::~Transaccion()
{
    if (m_open) {
        m_conn.RollbackTrans();
    }
}

bool Transaccion::commit()
{
    if (!m_open) {
        return false;
    }
    // Cleared before the attempt: after a failed commit the destructor sends no rollback, and a
    // second commit() answers false.
    m_open = false;
    return m_conn.CommitTrans();
}

bool Transaccion::commitSinAviso(QString *numero, QString *texto)
{
    if (!m_open) {
        return false;
    }
    m_open = false;
    return m_conn.CommitTransSinAviso(numero, texto);
}

void Transaccion::rollback()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    m_conn.RollbackTrans();
}

bool Transaccion::sana() const
{
    return !m_conn.transactionFailed();
}
