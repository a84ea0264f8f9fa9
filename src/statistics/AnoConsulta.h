#pragma once

#include <QString>

#include <optional>

// The year a statistics screen reads from its year box: exactly four digits, blanks around them
// allowed. Anything else ("24", "2O24", "2.024", empty) is told to the operator and gives no
// year, so no query runs for a year nobody meant.
class AnoConsulta {
public:
    [[nodiscard]] static std::optional<int> leer(const QString &texto);
};
