/*
 * Stands in for a printer and writes what happens to it in the shared Log, which the test also
 * uses to steer it. A probe or a job first uses up its countdown of failures, then looks at the
 * lasting flags, and only then succeeds.
 */
#include "support/RecordingPrinter.h"

#include "platform/FolderPrinter.h"

RecordingPrinter::RecordingPrinter(QString name, std::shared_ptr<Log> log)
    : m_name(std::move(name)), m_log(std::move(log))
{
}

bool RecordingPrinter::probe()
{
    clearError();
    ++m_log->probes;
    // With probesToFail at 2, two probes fail and the third goes on to the offline check. Failed
    // probes count in probes too.
    if (m_log->probesToFail > 0) {
        --m_log->probesToFail;
        return fail(QStringLiteral("La impresora %1 no responde").arg(m_name));
    }
    if (m_log->offline) {
        return fail(QStringLiteral("La impresora %1 no responde").arg(m_name));
    }
    return true;
}

bool RecordingPrinter::printDocument(const platform::PrintLines &lines)
{
    clearError();
    if (m_log->jobsToRefuse > 0) {
        --m_log->jobsToRefuse;
        return fail(QStringLiteral("La impresora %1 rechazó el trabajo").arg(m_name));
    }
    // An offline printer refuses jobs as well. A refused job leaves documents and profile as they
    // were.
    if (m_log->offline || m_log->refusing) {
        return fail(QStringLiteral("La impresora %1 rechazó el trabajo").arg(m_name));
    }
    m_log->documents.append(lines);
    m_log->profile = profile();
    return true;
}

bool RecordingPrinter::kickDrawer()
{
    // Goes through printDocument, so a kick can be refused and uses up jobsToRefuse like any other
    // job.
    return printDocument(QStringList{platform::FolderPrinter::drawerKickLine()});
}
