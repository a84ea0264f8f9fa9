#include "FolderPrinter.h"

#include "Clock.h"
#include "Paths.h"
#include "PdfRollPrinter.h"

#include <QDir>
#include <QFile>

namespace platform {

FolderPrinter::FolderPrinter(QString name, QString folder)
    : m_name(std::move(name)), m_folder(QDir::cleanPath(folder))
{
}

bool FolderPrinter::probe()
{
    clearError();
    if (!QDir().mkpath(m_folder)) {
        return fail(QStringLiteral("No se pudo crear la carpeta %1").arg(m_folder));
    }
    if (!Paths::isWritableFolder(m_folder)) {
        return fail(QStringLiteral("No se puede escribir en la carpeta %1").arg(m_folder));
    }
    return true;
}

bool FolderPrinter::printDocument(const PrintLines &lines)
{
    clearError();
    if (!QDir().mkpath(m_folder)) {
        return fail(QStringLiteral("No se pudo crear la carpeta %1").arg(m_folder));
    }

    QByteArray text;
    for (const PrintLine &line : lines) {
        text += line.text.toUtf8() + '\n';
    }

    // NewOnly makes the check and the creation one step, so two documents of the same second
    // (or two stations on one folder) each get their own file.
    const QString stamp = Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100000; ++n) {
        const QString path =
            QStringLiteral("%1/%2-%3.txt").arg(m_folder, stamp).arg(n, 5, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) {
                continue;
            }
            return fail(
                QStringLiteral("No se pudo escribir en %1: %2").arg(path, file.errorString()));
        }
        // The PDF is drawn while the text file holds the name, and before the text is written:
        // a document whose copy failed leaves no text that looks printed.
        if (profile().pdfCopy) {
            PdfRollPrinter pdf(path.chopped(4) + QStringLiteral(".pdf"));
            pdf.setProfile(profile());
            if (!pdf.printDocument(lines)) {
                file.remove();
                return fail(pdf.errorString());
            }
        }
        if (file.write(text) != text.size() || !file.flush()) {
            file.remove();
            return fail(
                QStringLiteral("No se pudo escribir en %1: %2").arg(path, file.errorString()));
        }
        m_lastFile = path;
        return true;
    }
    return fail(QStringLiteral("Demasiados documentos en %1").arg(m_folder));
}

bool FolderPrinter::kickDrawer()
{
    return printDocument(QStringList{drawerKickLine()});
}

} // namespace platform
