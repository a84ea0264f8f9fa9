#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariant>

#include <optional>

// A column read as a number, when it holds one: an empty column or a text that is no number
// has none (the stock tables keep numbers in columns that old rows may have left empty).
inline std::optional<double> numeroCampo(const QVariant &v)
{
    if (v.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// The same of a column of the current row, 0 when it holds none.
inline double numeroCampo(const Recordset &rs, const QString &campo)
{
    return numeroCampo(rs.Fields(campo)).value_or(0.0);
}
