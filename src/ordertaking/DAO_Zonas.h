#pragma once

#include "FichaZona.h"

#include <QList>

// The zones of the table map (table ZONAS), read in the order the designer wrote them.
class DAO_Zonas {
public:
    // Deletes every zone; false after telling the operator when it failed.
    bool LimpiarZonas();
    // Appends one zone (id and Nombre); false when it could not be stored.
    bool guardarZonas(const FichaZona &zona);
    // Every zone in the order written, from index 0; one record with an empty Nombre and id when
    // there is none (or the table cannot be read).
    QList<FichaZona> getZonas();
};
