#include "EscPosPrinter.h"

#include "CodePage.h"
#include "CommandRunner.h"
#include "CupsQueue.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;

// The printer's state of modes, so that a command goes out only when a line changes it.
struct Modes {
    bool condensed = false;
    char size = 0; // GS ! n
    bool bold = false;
    bool underline = false;
};

Modes modesOf(const PrintFont &font, const PrinterProfile &profile)
{
    Modes m;
    m.condensed = profile.condensed() || font.name.contains(QStringLiteral("17"));
    if (font.size >= 20) {
        m.size = 0x11;
    } else if (font.size >= 15) {
        m.size = 0x01;
    }
    // The highlighted total of the account documents is printed at 15 points in bold.
    m.bold = font.bold || (font.size >= 15 && font.size < 16);
    m.underline = font.underline;
    return m;
}

QByteArray command(char a, char b, char c)
{
    QByteArray bytes;
    bytes += a;
    bytes += b;
    bytes += c;
    return bytes;
}

void changeModes(QByteArray &bytes, const Modes &from, const Modes &to)
{
    if (from.condensed != to.condensed) {
        bytes += command(ESC, 'M', char(to.condensed ? 1 : 0));
    }
    if (from.size != to.size) {
        bytes += command(GS, '!', to.size);
    }
    if (from.bold != to.bold) {
        bytes += command(ESC, 'E', char(to.bold ? 1 : 0));
    }
    if (from.underline != to.underline) {
        bytes += command(ESC, '-', char(to.underline ? 1 : 0));
    }
}
} // namespace

EscPosPrinter::EscPosPrinter(QString target, QString printCommand, QString statusCommand)
    : m_target(std::move(target)), m_printCommand(std::move(printCommand)),
      m_statusCommand(std::move(statusCommand))
{
}

QByteArray EscPosPrinter::drawerPulse()
{
    return QByteArray("\x1B\x70\x00\x19\xFA", 5);
}

QByteArray EscPosPrinter::encode(const QString &text, PrinterProfile::CodeTable table)
{
    return CodePage::encode(text, table);
}

QByteArray EscPosPrinter::documentBytes(const PrintLines &lines, const PrinterProfile &profile)
{
    QByteArray bytes;
    bytes += ESC;
    bytes += '@';
    // Some printers start in Kanji mode, and ESC @ leaves them in it: they read each accented
    // byte as half of a Chinese character. FS . cancels that mode; printers without it skip it.
    bytes += FS;
    bytes += '.';
    const char table = profile.codeTable == PrinterProfile::CodeTable::Pc850 ? 2 : 16;
    bytes += command(ESC, 't', table);
    Modes current; // ESC @ leaves every mode off
    for (const PrintLine &line : lines) {
        const Modes wanted = modesOf(line.font, profile);
        changeModes(bytes, current, wanted);
        current = wanted;
        bytes += encode(line.text, profile.codeTable) + '\n';
    }
    bytes += command(GS, 'V', char(66));
    bytes += char(0);
    return bytes;
}

bool EscPosPrinter::openDevice(QFile &device)
{
    // A regular file (a capture of what was sent) grows; a device file cannot seek, so it is
    // opened for plain writing.
    const QIODevice::OpenMode mode = QFileInfo(m_target).isFile()
                                         ? QIODevice::Append
                                         : QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!device.open(mode)) {
        return fail(QStringLiteral("No se pudo abrir la impresora %1: %2")
                        .arg(m_target, device.errorString()));
    }
    return true;
}

bool EscPosPrinter::probe()
{
    clearError();
    if (!isDeviceFile()) {
        QString why;
        if (!CupsQueue::ready(m_target, m_statusCommand, &why)) {
            return fail(why);
        }
        return true;
    }
    QFile device(m_target);
    return openDevice(device);
}

bool EscPosPrinter::printDocument(const PrintLines &lines)
{
    return sendRaw(documentBytes(lines, profile()));
}

bool EscPosPrinter::kickDrawer()
{
    return sendRaw(drawerPulse());
}

bool EscPosPrinter::sendRaw(const QByteArray &bytes)
{
    clearError();
    if (isDeviceFile()) {
        QFile device(m_target);
        if (!openDevice(device)) {
            return false;
        }
        if (device.write(bytes) != bytes.size() || !device.flush()) {
            return fail(QStringLiteral("No se pudo escribir en la impresora %1: %2")
                            .arg(m_target, device.errorString()));
        }
        return true;
    }
    QString why;
    if (!CommandRunner::run(
            m_printCommand,
            {QStringLiteral("-d"), m_target, QStringLiteral("-o"), QStringLiteral("raw")}, bytes,
            &why)) {
        return fail(QStringLiteral("No se pudo enviar a la impresora %1: %2").arg(m_target, why));
    }
    return true;
}

} // namespace platform
