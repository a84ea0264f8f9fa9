/*
 * Runs an external program synchronously through QProcess and turns each way it can fail into a
 * Spanish message. Both public methods go through execute: run feeds standard input and ignores
 * the output, capture collects the output under the C locale. The calling thread is blocked until
 * the program ends or the wait runs out.
 */
#include "CommandRunner.h"
#include "FailureReport.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace platform {

namespace {
constexpr int kTimeoutMs = 30000;

bool execute(const QString &program, const QStringList &arguments, const QByteArray &input,
             QByteArray *output, QString *error, int timeoutMs, bool cLocale)
{
    // An absolute path must itself be executable; any other name is searched for on PATH. An empty
    // result means not found in both cases.
    const QString executable = QFileInfo(program).isAbsolute()
                                   ? (QFileInfo(program).isExecutable() ? program : QString())
                                   : QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        return failWith(
            error, QStringLiteral("No se encontró el programa %1 en este equipo").arg(program));
    }

    QProcess process;
    if (cLocale) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
    }
    process.start(executable, arguments);
    // The limit applies to the start and to the finish separately, so a call can last up to about
    // twice timeoutMs.
    if (!process.waitForStarted(timeoutMs)) {
        return failWith(
            error, QStringLiteral("No se pudo iniciar %1: %2").arg(program, process.errorString()));
    }
    if (!input.isEmpty()) {
        process.write(input);
    }
    // Signals end of input once the buffered bytes are written; a program that reads its input to
    // the end would otherwise wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed process to go, so that the QProcess is not destroyed while it still
        // runs.
        process.waitForFinished();
        return failWith(error, QStringLiteral("%1 no terminó a tiempo").arg(program));
    }
    // Filled before the exit check, so the caller also gets the output of a command that ended
    // with an error code.
    if (output) {
        *output = process.readAllStandardOutput();
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString detail = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return failWith(error,
                        QStringLiteral("%1 falló (código %2)%3")
                            .arg(program)
                            .arg(process.exitCode())
                            .arg(detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
    }
    return true;
}
} // namespace

bool CommandRunner::run(const QString &program, const QStringList &arguments,
                        const QByteArray &input, QString *error)
{
    return execute(program, arguments, input, nullptr, error, kTimeoutMs, false);
}

bool CommandRunner::capture(const QString &program, const QStringList &arguments,
                            QByteArray *output, QString *error, int timeoutMs)
{
    return execute(program, arguments, {}, output, error, timeoutMs, true);
}

} // namespace platform
