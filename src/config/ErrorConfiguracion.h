#pragma once

#include <QString>

// A value the general configuration cannot store: the tab (index of the dialog's strip) and the
// control it stands in, and why, in the operator's words. A tab of -1 names no control (the store
// itself refused).
struct ErrorConfiguracion {
    int pestana = 0;
    QString control;
    QString mensaje;

    bool operator==(const ErrorConfiguracion &) const = default;
};
