#pragma once

#include <QString>

// The kind of a row of the sales summary RVENT, kept by number in its column Clase: the one
// place that knows the kinds. A courtesy's row keeps the courtesy's name in its concept ("Cortesia
// - " and the concept it was given under) for the reports to print, and the owner may name a
// concept anything; no rule reads that text to tell a courtesy, every reader asks the row's kind.
// The numbers are stored: they never change. A row written without a kind is an ordinary one.
class ClaseResumen {
public:
    enum class Clase : qint32 {
        Ordinaria = 0,
        Cortesia = 1, // lines given away: the value at list price in SubTotal, Valor 0
    };

    // What a courtesy's summary concept begins with, before the concept it was given under.
    static inline const QString kPrefijoCortesia = QStringLiteral("Cortesia - ");

    [[nodiscard]] static QString sql(Clase clase) { return QString::number(qint32(clase)); }
    // The stored kind of a row is a courtesy.
    [[nodiscard]] static constexpr bool esCortesia(qint64 clase)
    {
        return clase == qint64(Clase::Cortesia);
    }
    // The condition that the RVENT row under that alias (the bare columns when empty) is a
    // courtesy.
    [[nodiscard]] static QString esCortesiaSql(const QString &alias = QString())
    {
        return (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) +
               QStringLiteral("Clase = ") + sql(Clase::Cortesia);
    }
    // The SQL of a courtesy's summary concept from the SQL of the concept it was given under.
    [[nodiscard]] static QString conceptoCortesiaSql(const QString &concepto)
    {
        return QLatin1Char('\'') + kPrefijoCortesia + QStringLiteral("' || ") + concepto;
    }
};
