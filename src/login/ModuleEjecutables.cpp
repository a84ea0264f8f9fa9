/*
 * Turns stored settings into program paths that may be started, and starts, stops or waits for
 * those programs through platform::Processes. Each setting passes its checks before a path is
 * returned; a refusal gives an empty path, which the starting functions take as nothing to do. The
 * process functions share nombreSincronizador, so they look for the same program that
 * rutaSincronizador locates.
 */
#include "ModuleEjecutables.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"

#include "platform/Paths.h"
#include "platform/Processes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>

Q_LOGGING_CATEGORY(lcProgramas, "zafiro.login.programas")

namespace ModuleEjecutables {

namespace {

// The watchdog asks every 5 seconds: each refusal is told once per value of its setting.
void rechazar(const QString &clave, const QString &valor, const QString &motivo)
{
    static QSet<QString> avisados;
    // The value and the reason are part of the mark, so a setting changed to another bad value is
    // logged again.
    const QString marca = clave + QLatin1Char('\n') + valor + QLatin1Char('\n') + motivo;
    if (avisados.contains(marca)) {
        return;
    }
    avisados.insert(marca);
    qCWarning(lcProgramas).noquote()
        << QStringLiteral("No se inicia el programa del ajuste \"%1\" (\"%2\"): %3")
               .arg(clave, valor, motivo);
}

bool esNombreSimple(const QString &nombre)
{
    // Both separators are refused on every system, and ".." anywhere in the name, so "a..b" is
    // refused too.
    return !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\')) &&
           !nombre.contains(QStringLiteral("..")) && nombre != QStringLiteral(".");
}

// Why the file cannot be started, or empty when it can.
QString motivoArchivo(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (!info.exists()) {
        return QStringLiteral("el archivo no existe");
    }
    if (!info.isFile()) {
        return QStringLiteral("no es un archivo");
    }
    if (!info.isExecutable()) {
        return QStringLiteral("el archivo no es ejecutable");
    }
    return {};
}

} // namespace

bool ProcesoActivo(const QString &nombre)
{
    return platform::Processes::current().isRunning(nombre.toUpper());
}

QString nombreSincronizador()
{
    // A setting of spaces only counts as empty and gives the default name.
    const QString nombre = cfg().cfgNombreSincronizador.trimmed();
    return nombre.isEmpty() ? QStringLiteral("SincronizadorZafiro") : nombre;
}

QString rutaSincronizador()
{
    const QString nombre = nombreSincronizador();
    const QString clave = QStringLiteral("Nombre Sincronizador");
    // The name is appended to the program folder below; one such as "../otro" would lead out of
    // it.
    if (!esNombreSimple(nombre)) {
        rechazar(clave, nombre,
                 QStringLiteral("debe ser el nombre de un archivo de la carpeta del programa, "
                                "sin carpetas ni \"..\""));
        return {};
    }
    // The executable as installed on this system, with or without the Windows ending.
    const QString base = platform::Paths::programFolder() + QLatin1Char('/') + nombre;
    // The first of the two paths that exists decides: when the bare name is a folder, it is
    // refused and the ".exe" file is not tried.
    for (const QString &ruta : {base, base + QStringLiteral(".exe")}) {
        if (!QFileInfo::exists(ruta)) {
            continue;
        }
        const QString motivo = motivoArchivo(ruta);
        if (motivo.isEmpty()) {
            return ruta;
        }
        rechazar(clave, nombre, motivo);
        return {};
    }
    // Neither file exists: the synchroniser is simply not installed, so nothing is logged.
    return {};
}

int DetenerSincronizador()
{
    return platform::Processes::current().terminate(nombreSincronizador() + QStringLiteral(".exe"));
}

void IniciarSincronizador()
{
    const QString sincronizador = rutaSincronizador();
    if (!sincronizador.isEmpty() &&
        !ProcesoActivo(nombreSincronizador() + QStringLiteral(".exe"))) {
        platform::Processes::current().startDetached(sincronizador);
    }
}

QString programaConfigurado(const QString &clave, const QString &ruta)
{
    const QString r = ruta.trimmed();
    if (r.isEmpty()) {
        return {};
    }
    // A relative path would depend on the folder the program was started from.
    if (!QDir::isAbsolutePath(r)) {
        rechazar(clave, r, QStringLiteral("debe ser la ruta completa de un programa"));
        return {};
    }
    const QString motivo = motivoArchivo(r);
    if (!motivo.isEmpty()) {
        rechazar(clave, r, motivo);
        return {};
    }
    return r;
}

void VerificarProgramasHermanos()
{
    // Other stations leave here, before a setting is looked at, so they log no refusals from this
    // check.
    if (Estacion::RolEstacion.trimmed() != QStringLiteral("MAESTRO")) {
        return;
    }
    IniciarSincronizador();
    const QString wamp =
        programaConfigurado(QStringLiteral("Direccion Wamp"), cfg().cfgDireccionWamp);
    if (!wamp.isEmpty() && !ProcesoActivo(QStringLiteral("wampmanager.exe"))) {
        platform::Processes::current().startDetached(wamp);
    }
}

// Blocks the calling thread while it polls every 50 ms. The process is checked before the time, so
// a limit of 0 still makes one check, and the wait can overrun: with 120 the checks fall at about
// 0, 50, 100 and 150 ms, and the last one gives up.
bool EsperarSincronizadorDetenido(int milisegundos)
{
    QElapsedTimer reloj;
    reloj.start();
    while (ProcesoActivo(nombreSincronizador() + QStringLiteral(".exe"))) {
        if (reloj.elapsed() >= milisegundos) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

} // namespace ModuleEjecutables
