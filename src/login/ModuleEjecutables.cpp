#include "ModuleEjecutables.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"

#include "platform/Paths.h"
#include "platform/Processes.h"

#include <QFileInfo>

namespace ModuleEjecutables {

bool ProcesoActivo(const QString &nombre)
{
    return platform::Processes::current().isRunning(nombre.toUpper());
}

QString nombreSincronizador()
{
    const QString nombre = cfg().cfgNombreSincronizador.trimmed();
    return nombre.isEmpty() ? QStringLiteral("SincronizadorZafiro") : nombre;
}

void VerificarProgramasHermanos()
{
    if (Estacion::RolEstacion.trimmed() != QStringLiteral("MAESTRO"))
        return;
    // The executable as installed on this system, with or without the Windows ending.
    const QString base = platform::Paths::programFolder() + QLatin1Char('/') + nombreSincronizador();
    for (const QString &ruta : {base, base + QStringLiteral(".exe")}) {
        if (QFileInfo(ruta).isFile()) {
            if (!ProcesoActivo(nombreSincronizador() + QStringLiteral(".exe")))
                platform::Processes::current().startDetached(ruta);
            break;
        }
    }
    const QString wamp = cfg().cfgDireccionWamp.trimmed();
    if (!wamp.isEmpty() && QFileInfo(wamp).isFile()
        && !ProcesoActivo(QStringLiteral("wampmanager.exe")))
        platform::Processes::current().startDetached(wamp);
}

} // namespace ModuleEjecutables
