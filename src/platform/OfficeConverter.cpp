#include "OfficeConverter.h"

#include "CommandRunner.h"
#include "Paths.h"
#include "FailureReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QUrl>

namespace platform {

namespace {
// A first start of LibreOffice builds its profile, which takes a while on a slow station.
constexpr int kConversionTimeoutMs = 180000;

QMutex profileMutex;

} // namespace

bool OfficeConverter::toPdf(const QString &input, const QString &outputFolder, QString *pdfPath,
                            QString *error, const QString &command)
{
    const QFileInfo source(input);
    if (!source.isFile()) {
        return failWith(error, QStringLiteral("No existe el archivo %1").arg(input));
    }
    if (!QDir().mkpath(outputFolder)) {
        return failWith(error, QStringLiteral("No se pudo crear la carpeta %1").arg(outputFolder));
    }
    const QString pdf =
        QDir(outputFolder).filePath(source.completeBaseName() + QStringLiteral(".pdf"));
    QFile::remove(pdf);

    // A profile of this program's own keeps the conversion apart from a LibreOffice the operator
    // has open and from another station's program on the same machine. It weighs half a
    // megabyte, so it goes when the conversion ends, whatever the outcome; one LibreOffice at a
    // time may use it.
    const QMutexLocker oneAtATime(&profileMutex);
    const QString profile = Paths::tempFolder() + QStringLiteral("/zafiro-libreoffice-") +
                            QString::number(QCoreApplication::applicationPid());
    const auto removeProfile = qScopeGuard([&profile] { QDir(profile).removeRecursively(); });
    const QStringList arguments = {QStringLiteral("-env:UserInstallation=") +
                                       QUrl::fromLocalFile(profile).toString(),
                                   QStringLiteral("--headless"),
                                   QStringLiteral("--convert-to"),
                                   QStringLiteral("pdf"),
                                   QStringLiteral("--outdir"),
                                   QFileInfo(outputFolder).absoluteFilePath(),
                                   source.absoluteFilePath()};
    QString why;
    if (!CommandRunner::capture(command, arguments, nullptr, &why, kConversionTimeoutMs)) {
        return failWith(
            error, QStringLiteral("No se pudo convertir %1 a PDF: %2").arg(source.fileName(), why));
    }
    // LibreOffice answers 0 even when it could not read the file: only the PDF tells.
    if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0) {
        return failWith(error,
                        QStringLiteral("No se pudo convertir %1 a PDF").arg(source.fileName()));
    }
    if (pdfPath) {
        *pdfPath = pdf;
    }
    return true;
}

} // namespace platform
