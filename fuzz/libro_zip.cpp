// A workbook file as it comes (.xlsx: a zip of XML parts), through the program's reader: the zip
// layer, the workbook's parts and the first sheet. What must hold is in RevisionLibro.h.

#include "Objetivo.h"
#include "RevisionLibro.h"

ZAFIRO_OBJETIVO(libro_zip)
{
    fuzz::revisarLibro(datos);
}
