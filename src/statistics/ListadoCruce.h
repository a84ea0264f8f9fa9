#pragma once

#include "domain/ListadoReporte.h"

class Recordset;

// A crosstab of products against days, months or hours as the movement screen lists it: the
// names first, then "total" and one column per period. Units are shown as they come; values
// under the list's own mask, "Standard": grouped, two decimals always, whatever the setting of
// cents says.
class ListadoCruce {
public:
    [[nodiscard]] static ListadoReporte Movimiento(Recordset &rs, bool valores);
};
