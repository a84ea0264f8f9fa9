/*
 * Keeps the process-wide Processes object, a SystemProcesses made on first use unless install()
 * supplied another, and holds the name comparison that implementations share.
 */
#include "Processes.h"

#include "SystemProcesses.h"

namespace platform {

namespace {
std::shared_ptr<Processes> &installedProcesses()
{
    static std::shared_ptr<Processes> processes;
    return processes;
}

QString withoutExe(const QString &name)
{
    // "ZafiroSync.EXE" has 14 characters, so the first 10, "ZafiroSync", remain.
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
        return name.left(name.size() - 4);
    }
    return name;
}
} // namespace

Processes &Processes::current()
{
    if (!installedProcesses()) {
        installedProcesses() = std::make_shared<SystemProcesses>();
    }
    return *installedProcesses();
}

std::shared_ptr<Processes> Processes::install(std::shared_ptr<Processes> processes)
{
    std::shared_ptr<Processes> previous = std::move(installedProcesses());
    installedProcesses() = std::move(processes);
    return previous;
}

bool Processes::sameExecutable(const QString &processName, const QString &asked)
{
    // Without this test two empty names would compare equal, and an empty setting would match.
    if (processName.isEmpty() || asked.isEmpty()) {
        return false;
    }
    return withoutExe(processName).compare(withoutExe(asked), Qt::CaseInsensitive) == 0;
}

} // namespace platform
