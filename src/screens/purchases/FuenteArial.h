#pragma once

#include <QFont>

// The purchase screens letter their titles and figures in bold Arial, as their printed slips do.
inline QFont arialNegrita(double puntos)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(true);
    return f;
}
