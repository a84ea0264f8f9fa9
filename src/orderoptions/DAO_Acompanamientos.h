#pragma once

#include <QtGlobal>

class Recordset;

// The side dishes chosen for stored order lines (ACOMPANAMIENTOS).
class DAO_Acompanamientos {
public:
    // Every column of the side dishes of one order line, in the order they were written.
    Recordset getAcompanamientosRs(qint32 idcomanda);
};
