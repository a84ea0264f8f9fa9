#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QString>

// A look at a screen under test as its users see it: when ZAFIRO_CAPTURAS names a folder and the
// tests run on a real display (an X server with a window manager), the whole display is saved
// there as <nombre>.png once the windows have settled. Without the variable it does nothing, so
// the tests run as ever on the offscreen platform.
namespace captura {

inline void pantalla(const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("ZAFIRO_CAPTURAS");
    if (carpeta.isEmpty()) {
        return;
    }
    QDir().mkpath(carpeta);
    // The window manager places and decorates the windows, and they paint, in the meantime.
    const QDeadlineTimer plazo(900);
    while (!plazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(carpeta).filePath(nombre + QStringLiteral(".png"))});
}

} // namespace captura
