/*
 * Works out the folders the program reads and writes. An override, when set, wins over the
 * executable's folder, and documentsFolder() falls back to the user's data folder when a trial
 * file cannot be created.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

namespace {
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString Paths::programFolder()
{
    if (!programFolderOverride().isEmpty()) {
        return programFolderOverride();
    }
    // applicationDirPath() needs an application object; before one exists the current folder
    // stands in.
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationDirPath();
    }
    return QDir::currentPath();
}

void Paths::setProgramFolder(const QString &folder)
{
    // An empty folder stays empty through cleanPath(), which removes the override.
    QString f = QDir::cleanPath(folder);
    programFolderOverride() = f;
}

QString Paths::userDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath() + QStringLiteral("/.local/share/ZafiroPOS");
    }
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString Paths::tempFolder()
{
    // Qt answers the empty text when $TMPDIR names no folder; a file name put after it would
    // then land in the root folder.
    const QString temporal = QDir::tempPath();
    return temporal.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(temporal);
}

QString Paths::documentsFolder()
{
    const QString programa = programFolder();
    return isWritableFolder(programa) ? programa : userDataFolder();
}

bool Paths::isWritableFolder(const QString &folder)
{
    // Creating a file is the real test of access. Its name is unique, so simultaneous probes do
    // not clash, and the destructor deletes it.
    QTemporaryFile probe(folder + QStringLiteral("/.zafiro-probe-XXXXXX"));
    return probe.open();
}

} // namespace platform
