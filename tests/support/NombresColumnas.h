#pragma once

#include "data/Recordset.h"

#include "support/TextoLegible.h"

#include <QStringList>

#include <functional>
#include <ostream>

// The column names of a read as the engine gave them: the headers a grid shows for it.
inline QStringList nombresColumnas(const Recordset &rs)
{
    QStringList nombres;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        nombres << rs.FieldName(c);
    }
    return nombres;
}

// A read that a screen shows in a grid, through the function the screen calls, with the column
// names it must have on every engine (PostgreSQL folds a name that is not quoted to small
// letters): a row of the tables of headers.
struct LecturaPantalla {
    const char *nombre;
    std::function<Recordset()> leer;
    QStringList columnas;
};

inline void PrintTo(const LecturaPantalla &l, std::ostream *os)
{
    *os << l.nombre;
}
