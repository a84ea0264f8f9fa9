#include "InstanciaUnica.h"

#include <QDir>

InstanciaUnica::InstanciaUnica(const QString &rutaBloqueo) : m_bloqueo(rutaBloqueo)
{
    // The lock is held for the whole run, so its age says nothing: only a lock whose copy is no
    // longer running is stale (QLockFile checks the process it names).
    m_bloqueo.setStaleLockTime(0);
}

bool InstanciaUnica::adquirir()
{
    return m_bloqueo.isLocked() || m_bloqueo.tryLock(0);
}

QString InstanciaUnica::rutaPorDefecto()
{
    return QDir::tempPath() + QStringLiteral("/ZafiroPOS.lock");
}
