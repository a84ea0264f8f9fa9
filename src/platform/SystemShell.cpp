#include "SystemShell.h"

#include "CommandRunner.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace platform {

SystemShell::SystemShell(QString printCommand) : m_printCommand(std::move(printCommand)) {}

bool SystemShell::open(const QString &pathOrUrl)
{
    if (pathOrUrl.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // A scheme of one letter is a Windows drive ("C:"), not an address.
    const QUrl asUrl(pathOrUrl);
    const QUrl url = asUrl.scheme().size() > 1 ? asUrl : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

bool SystemShell::print(const QString &path, QString *error)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        if (error)
            *error = QStringLiteral("No existe el archivo %1").arg(path);
        return false;
    }
    // An absolute path can never be taken for an option of the command.
    return CommandRunner::run(m_printCommand, {file.absoluteFilePath()}, {}, error);
}

} // namespace platform
