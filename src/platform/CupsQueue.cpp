/*
 * Decides whether a print queue can take a job by running the status command once and reading its
 * text line by line. One kind of line tells whether the queue is enabled, another whether it
 * accepts jobs, and both must be favourable. The wording is matched in English, which relies on
 * capture running the command in the C locale.
 */
#include "CupsQueue.h"

#include "CommandRunner.h"
#include "FailureReport.h"

namespace platform {

bool CupsQueue::ready(const QString &queue, const QString &statusCommand, QString *why)
{
    QByteArray output;
    QString error;
    // "-p" tells whether the queue is stopped ("disabled"), "-a" whether it takes new jobs.
    if (!CommandRunner::capture(statusCommand,
                                {QStringLiteral("-p"), queue, QStringLiteral("-a"), queue}, &output,
                                &error)) {
        return failWith(why, QStringLiteral("La impresora %1 no responde: %2").arg(queue, error));
    }
    const QString status = QString::fromLocal8Bit(output);
    // Both start false, so a queue that the output does not mention is refused, with the message
    // for a stopped one.
    bool enabled = false;
    bool accepting = false;
    for (const QString &line : status.split(QLatin1Char('\n'))) {
        // The space after the name keeps queue "caja" from matching a line about "caja2".
        if (line.startsWith(QStringLiteral("printer ") + queue + QLatin1Char(' '))) {
            enabled = !line.contains(QStringLiteral(" disabled"));
        } else if (line.startsWith(queue + QLatin1Char(' '))) {
            // "caja not accepting requests" also contains " accepting requests", so the negative
            // wording has to be excluded separately.
            accepting = line.contains(QStringLiteral(" accepting requests")) &&
                        !line.contains(QStringLiteral("not accepting"));
        }
    }
    if (!enabled) {
        return failWith(why, QStringLiteral("La impresora %1 está detenida").arg(queue));
    }
    if (!accepting) {
        return failWith(why, QStringLiteral("La impresora %1 no acepta trabajos").arg(queue));
    }
    return true;
}

} // namespace platform
