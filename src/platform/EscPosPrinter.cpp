#include "EscPosPrinter.h"

#include "CommandRunner.h"
#include "CupsQueue.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace platform {

namespace {
constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;

// The characters of bytes 0x80 to 0xFF; 0 where the table has none.
constexpr std::array<char16_t, 128> kWpc1252 = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x0000, 0x017D, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF};

constexpr std::array<char16_t, 128> kPc850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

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
    if (font.size >= 20)
        m.size = 0x11;
    else if (font.size >= 15)
        m.size = 0x01;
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
    if (from.condensed != to.condensed)
        bytes += command(ESC, 'M', char(to.condensed ? 1 : 0));
    if (from.size != to.size)
        bytes += command(GS, '!', to.size);
    if (from.bold != to.bold)
        bytes += command(ESC, 'E', char(to.bold ? 1 : 0));
    if (from.underline != to.underline)
        bytes += command(ESC, '-', char(to.underline ? 1 : 0));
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
    const std::array<char16_t, 128> &upper =
        table == PrinterProfile::CodeTable::Pc850 ? kPc850 : kWpc1252;
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        char byte = '?';
        for (std::size_t i = 0; i < upper.size(); ++i) {
            if (upper[i] == u) {
                byte = char(0x80 + i);
                break;
            }
        }
        out += byte;
    }
    return out;
}

QByteArray EscPosPrinter::documentBytes(const PrintLines &lines, const PrinterProfile &profile)
{
    QByteArray bytes;
    bytes += ESC;
    bytes += '@';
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
    if (!device.open(mode))
        return fail(QStringLiteral("No se pudo abrir la impresora %1: %2")
                        .arg(m_target, device.errorString()));
    return true;
}

bool EscPosPrinter::probe()
{
    clearError();
    if (!isDeviceFile()) {
        QString why;
        if (!CupsQueue::ready(m_target, m_statusCommand, &why))
            return fail(why);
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
        if (!openDevice(device))
            return false;
        if (device.write(bytes) != bytes.size() || !device.flush())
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
