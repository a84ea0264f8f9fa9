#pragma once

#include <QString>

// The sibling programs of the master station (the synchroniser and the local web server
// manager): whether a program runs, and the check that starts them when they do not.
namespace ModuleEjecutables {

// True when a running process's executable has that name (any case; a Windows ".exe" ending
// matches the Linux executable of the same name).
bool ProcesoActivo(const QString &nombre);
// The synchroniser's executable name without extension: the setting "Nombre Sincronizador", or
// "SincronizadorZafiro" when it is empty.
QString nombreSincronizador();
// On a "MAESTRO" station starts the synchroniser (from the program folder) and the web server
// manager (the setting "Direccion Wamp") when their files exist and they are not running.
// Nothing is shown; a missing executable is skipped.
void VerificarProgramasHermanos();

} // namespace ModuleEjecutables
