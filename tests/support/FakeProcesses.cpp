/*
 * Answers from the running list alone, matching names with sameExecutable, so terminate and
 * startDetached change what the next isRunning finds.
 */
#include "support/FakeProcesses.h"

#include <QFileInfo>

bool FakeProcesses::isRunning(const QString &executable) const
{
    for (const QString &name : running) {
        if (sameExecutable(name, executable)) {
            return true;
        }
    }
    return false;
}

int FakeProcesses::terminate(const QString &executable)
{
    int found = 0;
    // Goes backwards because takeAt moves later entries down: counting up would skip the one after
    // each match.
    for (qsizetype i = running.size() - 1; i >= 0; --i) {
        if (sameExecutable(running.at(i), executable)) {
            terminated << running.takeAt(i);
            ++found;
        }
    }
    return found;
}

bool FakeProcesses::startDetached(const QString &program, const QStringList &, const QString &)
{
    running << QFileInfo(program).fileName();
    return true;
}
