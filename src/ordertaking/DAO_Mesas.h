#pragma once

#include "FichaMesa.h"

#include <QList>

// The tables of the fixed map (table MESAS), and the tables of the variable map: the open
// accounts that belong on a map.
class DAO_Mesas {
public:
    // Deletes every table; false after telling the operator when it failed.
    bool LipiarMesas();
    // Appends one table with its zone, place and size (the picture and the kept flag are not
    // stored); false when it could not be stored.
    bool guardarMesas(const FichaMesa &mesa);
    // The accounts with pending lines whose key is not a number or is a number below 1000 (dining
    // tables and named tables; counter and delivery accounts are left out), ordered as text, with
    // only idmesa filled; one record with an empty idmesa when there is none.
    QList<FichaMesa> getMesasConPedido();
    // Every table in the order written, kept; a height or width that is missing, 0 or not above
    // 0.5 reads as 1000. One record with an empty idmesa, zero numbers and not kept when there is
    // none (or the table cannot be read).
    QList<FichaMesa> getMesas();
};
