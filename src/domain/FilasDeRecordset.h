#pragma once

#include "ListadoReporte.h"

class Recordset;

// Every row of a recordset, from its first, as the rows of a composed list: each value as the
// database handed it, no row standing for anything. Lists whose columns are the recordset's
// fields, one for one, take their rows from here.
QList<ListadoReporte::Fila> filasDeRecordset(Recordset &rs);
