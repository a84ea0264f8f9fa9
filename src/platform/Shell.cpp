/*
 * Keeps the process-wide Shell: current() makes a SystemShell when the slot is empty, and
 * install() swaps the slot, so installing nullptr brings a new SystemShell at the next current().
 */
#include "Shell.h"

#include "SystemShell.h"

namespace platform {

namespace {
std::shared_ptr<Shell> &installedShell()
{
    static std::shared_ptr<Shell> shell;
    return shell;
}
} // namespace

Shell &Shell::current()
{
    if (!installedShell()) {
        installedShell() = std::make_shared<SystemShell>();
    }
    return *installedShell();
}

std::shared_ptr<Shell> Shell::install(std::shared_ptr<Shell> shell)
{
    std::shared_ptr<Shell> previous = std::move(installedShell());
    installedShell() = std::move(shell);
    return previous;
}

} // namespace platform
