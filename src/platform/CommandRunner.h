#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Runs a short external command (the print spooler, its status tool, the office converter) to
// its end and says whether it worked.
class CommandRunner {
public:
    // Runs program (looked up on PATH unless absolute) with arguments, writes input to its
    // standard input, and waits up to 30 s. True when it exited normally with code 0; otherwise
    // false with the reason (missing program, timeout, exit code and its error output) in *error.
    static bool run(const QString &program, const QStringList &arguments, const QByteArray &input,
                    QString *error);
    // The same with the command's standard output in *output, run in the C locale so that its
    // words can be read; timeoutMs bounds the wait (a first start of an office suite is slow).
    static bool capture(const QString &program, const QStringList &arguments, QByteArray *output,
                        QString *error, int timeoutMs = 30000);
};

} // namespace platform
