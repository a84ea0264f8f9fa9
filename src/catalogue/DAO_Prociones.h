#pragma once

#include <QDate>
#include <QString>

// Portion costs of supplies by name and date. The documents name a table of their own for them
// whose columns they never give; the dated cost snapshots of the supplies (COSTOS: supply name,
// date and average cost) hold exactly that, and are what this reader reads.
class DAO_Prociones {
public:
    // The average cost of the supply named nombre (any case) in its latest snapshot on or before
    // fecha; 0 when it has none. A failed read shows its error and answers 0.
    double CostoInsumo(const QString &nombre, const QDate &fecha);
};
