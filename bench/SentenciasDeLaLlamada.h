#pragma once

#include "data/SqlStatement.h"
#include "data/clsConnAdmin.h"

#include "PisoDesnudo.h"

#include <functional>
#include <vector>

// The floor of work the program does through the shared connection: the very
// statements one call of it sends, caught once as the connection hands them to the driver, then
// run again through the bare connection, reading every row and doing nothing else.
namespace piso {

struct Sentencia {
    QString sql;
    QVariantList valores;
};

inline std::vector<Sentencia> sentenciasDe(const std::function<void()> &llamada)
{
    std::vector<Sentencia> enviadas;
    ConexionBD().observarSentencias([&](const QString &sql, const Parametros &p) {
        const SqlStatement s(sql);
        QVariantList enOrden;
        for (int slot : s.bindOrder()) {
            enOrden << p.value(slot);
        }
        enviadas.push_back({s.sql(), enOrden});
    });
    llamada();
    ConexionBD().observarSentencias({});
    return enviadas;
}

// Runs them all; false when one failed.
inline bool leerTodas(const std::vector<Sentencia> &sentencias)
{
    bool bien = true;
    for (const Sentencia &s : sentencias) {
        bien = leerTodo(s.sql, s.valores) >= 0 && bien;
    }
    return bien;
}

} // namespace piso
