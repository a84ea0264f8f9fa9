#include "ListadoCostos.h"

#include "domain/FilasDeRecordset.h"
#include "data/Recordset.h"

namespace {

using Clase = ListadoReporte::Clase;

constexpr int kCodigo = 0;
constexpr int kProducto = 1;
constexpr int kCantidad = 2;
constexpr int kMargen = 8;

ListadoReporte listado(Recordset &rs, bool calculado)
{
    ListadoReporte l;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        ListadoReporte::Columna columna{rs.FieldName(c)};
        if (c == kMargen) {
            columna.clase = Clase::Porcentaje;
        } else if (c > kCantidad) {
            columna.clase = Clase::Dinero;
        }
        if (calculado) {
            // Each amount 1,200 twips or more on the narrowest grid this screen gets (some
            // 10,400 twips, an 800 px screen); the units and the margin only as wide as the grid
            // keeps their headers and figures whole; the product's name takes what is left.
            columna.oculta = c == kCodigo;
            columna.parte = c < kMargen && c > kCantidad     ? 0.116
                            : c == kCantidad || c == kMargen ? 0.05
                                                             : 0;
        }
        l.columnas << columna;
    }
    l.filas = filasDeRecordset(rs);
    return l;
}

} // namespace

ListadoReporte ListadoCostos::Calculado(Recordset &rs)
{
    return listado(rs, true);
}

ListadoReporte ListadoCostos::Estimado(Recordset &rs)
{
    return listado(rs, false);
}
