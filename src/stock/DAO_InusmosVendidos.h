#pragma once

#include <QString>

// The register of sold supplies of the order lines. Its one operation has no effect on any table:
// the stock of what is sold is posted by the daily close. No store calls it, as the call would
// change nothing.
class DAO_InusmosVendidos {
public:
    void add(qint32 idcomanda, const QString &codigo, float cantidad, const QString &nombre);
};
