#include "SystemShell.h"

#include "CommandRunner.h"
#include "OfficeConverter.h"
#include "Paths.h"
#include "Printers.h"
#include "FailureReport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

namespace platform {

namespace {
// What CUPS prints as it is; anything else (a workbook) goes through the office converter.
bool printableAsIs(const QFileInfo &file)
{
    const QString suffix = file.suffix().toLower();
    return suffix == QStringLiteral("pdf") || suffix == QStringLiteral("txt") ||
           suffix == QStringLiteral("ps");
}
} // namespace

SystemShell::SystemShell(QString printCommand, QString officeCommand)
    : m_printCommand(std::move(printCommand)), m_officeCommand(std::move(officeCommand))
{
}

bool SystemShell::open(const QString &pathOrUrl)
{
    if (pathOrUrl.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
    // A scheme of one letter is a Windows drive ("C:"), not an address.
    const QUrl asUrl(pathOrUrl);
    const QUrl url = asUrl.scheme().size() > 1 ? asUrl : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

bool SystemShell::print(const QString &path, QString *error)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        return failWith(error, QStringLiteral("No existe el archivo %1").arg(path));
    }
    QString printable = file.absoluteFilePath();
    // The PDF of a conversion lives only until it has been handed on.
    const QTemporaryDir conversion(Paths::tempFolder() + QStringLiteral("/zafiro-pdf-XXXXXX"));
    if (!printableAsIs(file)) {
        if (!conversion.isValid()) {
            return failWith(error, QStringLiteral("No se pudo crear una carpeta temporal para %1")
                                       .arg(file.fileName()));
        }
        if (!OfficeConverter::toPdf(printable, conversion.path(), &printable, error,
                                    m_officeCommand)) {
            return false;
        }
    }

    const Printers &printers = Printers::current();
    const QString pagePrinter = printers.defaultPagePrinter();
    if (pagePrinter.isEmpty()) {
        const QString folder = printers.folderPrinterFolder();
        const QString target = QDir(folder).filePath(QFileInfo(printable).fileName());
        // A second print of one document replaces its file, as a printer would print it again.
        QFile::remove(target);
        if (!QDir().mkpath(folder) || !QFile::copy(printable, target)) {
            return failWith(error, QStringLiteral("No se pudo dejar %1 en la carpeta %2")
                                       .arg(QFileInfo(printable).fileName(), folder));
        }
        return true;
    }
    // An absolute path can never be taken for an option of the command.
    return CommandRunner::run(m_printCommand, {QStringLiteral("-d"), pagePrinter, printable}, {},
                              error);
}

} // namespace platform
