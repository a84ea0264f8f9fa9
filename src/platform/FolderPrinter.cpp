#include "FolderPrinter.h"

#include "Clock.h"
#include "Paths.h"
#include "PdfRollPrinter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

namespace platform {

namespace {

// The last number each folder was given, by second, in this program. A busy second (a sale
// prints its drawer pulse and its invoice, a round prints a ticket per area) would otherwise try
// every name of that second from the first one, each a failed open, before the free one; and a
// name freed meanwhile (a spooler took the document) would be handed out again, sorting the new
// document before the ones still waiting.
struct UltimoDeCarpeta {
    QString stamp;
    int numero = 0;
};

QMutex &candadoUltimos()
{
    static QMutex m;
    return m;
}

QHash<QString, UltimoDeCarpeta> &ultimos()
{
    static QHash<QString, UltimoDeCarpeta> u;
    return u;
}

int primeroPorProbar(const QString &folder, const QString &stamp)
{
    QMutexLocker guard(&candadoUltimos());
    const auto it = ultimos().constFind(folder);
    return it != ultimos().cend() && it->stamp == stamp ? it->numero + 1 : 1;
}

void anotarUltimo(const QString &folder, const QString &stamp, int numero)
{
    QMutexLocker guard(&candadoUltimos());
    UltimoDeCarpeta &u = ultimos()[folder];
    if (u.stamp != stamp || u.numero < numero) {
        u = {stamp, numero};
    }
}

} // namespace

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
    for (int n = primeroPorProbar(m_folder, stamp); n < 100000; ++n) {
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
        anotarUltimo(m_folder, stamp, n);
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
