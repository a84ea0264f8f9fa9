#pragma once

#include "FuenteCeldas.h"

#include <QMetaType>
#include <QStringList>

#include <vector>

struct pg_result;

// A PostgreSQL result in text form, owned until the last recordset reading it is gone; each cell
// is converted, when read, to exactly the type and value Qt's PostgreSQL driver gives (the
// session has the driver's settings: ISO dates, UTC, bytea in escape form).
class ResultadoPg final : public FuenteCeldas {
public:
    explicit ResultadoPg(pg_result *resultado);
    ~ResultadoPg() override;
    ResultadoPg(const ResultadoPg &) = delete;
    ResultadoPg &operator=(const ResultadoPg &) = delete;

    [[nodiscard]] QStringList columnas() const;
    [[nodiscard]] int filas() const;
    [[nodiscard]] QVariant celda(int fila, int columna) const override;

    // The type of a column's values as the driver decides it from the column's type number.
    [[nodiscard]] static QMetaType tipoColumna(unsigned int tipo);
    // One value in its text form, converted as the driver converts it.
    [[nodiscard]] static QVariant valor(const QMetaType &tipo, const char *texto);

private:
    pg_result *m_resultado;
    std::vector<QMetaType> m_tipos;
};
