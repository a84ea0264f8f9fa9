/*
 * Finds processes by walking the numeric folders of /proc and comparing several names of each with
 * the one asked. isRunning() and terminate() both rest on find(), so they agree on what counts as
 * a match. The walk is a snapshot: a process may end between being listed, read and signalled.
 */
#include "SystemProcesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {
QByteArray readProcFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

// The state letter of /proc/<pid>/stat, after the name in parentheses (which may hold blanks).
char processState(const QString &pid)
{
    const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The name may itself hold parentheses, so the last one counts. In "7 (my app) S 1" it is at
    // index 9, and the state S at 11.
    const int close = stat.lastIndexOf(')');
    // A process that ended after the listing reads as empty text and gives '?'; its names then
    // come back empty too, so it matches nothing.
    if (close < 0 || close + 2 >= stat.size()) {
        return '?';
    }
    return stat.at(close + 2);
}

// The names a process goes by: its executable file, its argv[0] and the kernel's short name.
QStringList processNames(const QString &pid)
{
    QStringList names;
    // The exe link of another user's process is often unreadable and then adds no name; the two
    // sources below still can.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!exe.isEmpty()) {
        names << QFileInfo(exe).fileName();
    }
    const QByteArray cmdline = readProcFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const QByteArray argv0 = cmdline.left(cmdline.indexOf('\0'));
    if (!argv0.isEmpty()) {
        names << QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
    }
    // The kernel cuts this name to 15 characters, so a longer executable name can match only
    // through the two above.
    const QByteArray comm = readProcFile(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed();
    if (!comm.isEmpty()) {
        names << QString::fromLocal8Bit(comm);
    }
    return names;
}
} // namespace

QList<qint64> SystemProcesses::find(const QString &executable)
{
    QList<qint64> found;
    const qint64 self = qint64(::getpid());
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        // Leaving out this process keeps terminate() from ending its own caller.
        if (!numeric || pid == self) {
            continue;
        }
        // A zombie has already ended and only waits for its parent to collect it.
        if (processState(entry) == 'Z') {
            continue;
        }
        const QStringList names = processNames(entry);
        for (const QString &name : names) {
            if (sameExecutable(name, executable)) {
                found << pid;
                // One match is enough: without the break a process matching by two names would be
                // listed, signalled and counted twice.
                break;
            }
        }
    }
    return found;
}

bool SystemProcesses::isRunning(const QString &executable) const
{
    return !find(executable).isEmpty();
}

int SystemProcesses::terminate(const QString &executable)
{
    const QList<qint64> pids = find(executable);
    for (qint64 pid : pids) {
        ::kill(pid_t(pid), SIGTERM);
    }
    return int(pids.size());
}

bool SystemProcesses::startDetached(const QString &program, const QStringList &arguments,
                                    const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace platform
