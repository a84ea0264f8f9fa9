#pragma once

#include "data/Recordset.h"

#include <QString>

#include <functional>

class QTableWidget;

// Grid fillers of the monthly movement: the units sold per product and hour of a closed day, and
// the units bought per item and day of a month (or month of a year), each shown with its first
// two columns (product and total) shaded.
class clsUtilidades {
public:
    // Where the fillers read their crosstabs. The sales summary belongs to the closing data,
    // which stands on the whole chain of journals below it; the touch controls, the base of every
    // screen, link only the data layer. The executable installs the two reads; without them a
    // filler leaves the grid empty.
    struct Fuentes {
        std::function<Recordset(QString &fecha, const QString &negocio)> unidadesVendidasDia;
        std::function<Recordset(qint16 ano, qint16 mes, qint16 filtro)> unidadesCompradasMes;

        static Fuentes &actuales();
    };

    void UnidadesVendidasDia(const QString &fecha, QTableWidget *tabla, const QString &negocio);
    void UnidadesCompradas(qint16 mes, qint16 ano, QTableWidget *tabla, qint16 filtro);
};
