/*
 * Adds each accepted request to a list; a refused one returns false and is not listed.
 */
#include "support/FakeShell.h"

bool FakeShell::open(const QString &pathOrUrl)
{
    if (refuseOpen) {
        return false;
    }
    opened << pathOrUrl;
    return true;
}

bool FakeShell::print(const QString &path, QString *error)
{
    if (!printFailure.isEmpty()) {
        if (error) {
            *error = printFailure;
        }
        return false;
    }
    printed << path;
    return true;
}
