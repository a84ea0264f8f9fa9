#pragma once

#include <QString>

// The sibling programs of the master station (the synchroniser and the local web server
// manager) and the other programs that stored settings name (the remote-support tool): whether a
// program runs, which stored names may be started, and the check that starts the siblings when
// they do not run.
//
// A stored setting is data that any station with the right screen can change, so it never names
// an arbitrary command: the synchroniser is a bare file name in the program's folder, and a stored
// path is started only when it is absolute and names an existing regular executable file, always
// directly (no shell reads it). A refused setting is logged once, not at every pulse.
namespace ModuleEjecutables {

// True when a running process's executable has that name (any case; a Windows ".exe" ending
// matches the Linux executable of the same name).
bool ProcesoActivo(const QString &nombre);
// The synchroniser's executable name without extension: the setting "Nombre Sincronizador", or
// "SincronizadorZafiro" when it is empty.
QString nombreSincronizador();
// The synchroniser's executable in the program folder (with or without the ".exe" ending), or
// empty when there is none or the setting is not a bare file name (a path separator or "..").
QString rutaSincronizador();
// Asks the running synchroniser to end (for a close or a compaction); how many were found.
int DetenerSincronizador();
// Starts the synchroniser from the program folder when it does not run and its file is there.
void IniciarSincronizador();
// The stored path of a program (setting clave) when it may be started, or empty.
QString programaConfigurado(const QString &clave, const QString &ruta);
// On a "MAESTRO" station starts the synchroniser (from the program folder) and the web server
// manager (the setting "Direccion Wamp") when their files exist and they are not running.
// Nothing is shown; a missing executable is skipped.
void VerificarProgramasHermanos();
// Waits, at most the given milliseconds, until no synchroniser runs; true when none runs.
bool EsperarSincronizadorDetenido(int milisegundos);

} // namespace ModuleEjecutables
