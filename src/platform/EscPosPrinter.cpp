#include "EscPosPrinter.h"

#include "CommandRunner.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;

// Windows-1252 matches Latin-1 except in 0x80-0x9F; of those only the euro sign is likely.
QByteArray toCodePage1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x20AC)
            out += char(0x80);
        else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            out += char(u);
        else
            out += '?';
    }
    return out;
}
} // namespace

EscPosPrinter::EscPosPrinter(QString target, QString printCommand)
    : m_target(std::move(target)), m_printCommand(std::move(printCommand))
{
}

QByteArray EscPosPrinter::drawerPulse()
{
    return QByteArray("\x1B\x70\x00\x19\xFA", 5);
}

QByteArray EscPosPrinter::documentBytes(const QStringList &lines)
{
    QByteArray bytes;
    bytes += ESC;
    bytes += '@';
    bytes += ESC;
    bytes += 't';
    bytes += char(16);
    for (const QString &line : lines)
        bytes += toCodePage1252(line) + '\n';
    bytes += GS;
    bytes += 'V';
    bytes += char(66);
    bytes += char(0);
    return bytes;
}

bool EscPosPrinter::printDocument(const QStringList &lines)
{
    return sendRaw(documentBytes(lines));
}

bool EscPosPrinter::kickDrawer()
{
    return sendRaw(drawerPulse());
}

bool EscPosPrinter::sendRaw(const QByteArray &bytes)
{
    clearError();
    if (m_target.startsWith(QLatin1Char('/'))) {
        QFile device(m_target);
        // A regular file (a capture of what was sent) grows; a device file cannot seek, so it is
        // opened for plain writing.
        const QIODevice::OpenMode mode = QFileInfo(m_target).isFile()
                                             ? QIODevice::Append
                                             : QIODevice::WriteOnly | QIODevice::Unbuffered;
        if (!device.open(mode))
            return fail(QStringLiteral("No se pudo abrir la impresora %1: %2")
                            .arg(m_target, device.errorString()));
        if (device.write(bytes) != bytes.size())
            return fail(QStringLiteral("No se pudo escribir en la impresora %1: %2")
                            .arg(m_target, device.errorString()));
        return true;
    }
    QString why;
    if (!CommandRunner::run(
            m_printCommand,
            {QStringLiteral("-d"), m_target, QStringLiteral("-o"), QStringLiteral("raw")}, bytes,
            &why))
        return fail(QStringLiteral("No se pudo enviar a la impresora %1: %2").arg(m_target, why));
    return true;
}

} // namespace platform
