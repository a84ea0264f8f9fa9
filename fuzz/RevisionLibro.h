#pragma once

#include <QByteArray>
#include <QString>

// What must hold of a workbook read by the program's reader, shared by the workbook targets:
// either the cells or a named fault, never both and never part of a sheet; every number cell in
// the reader's own number form and every date cell a real date; and the cells read, written
// again with the program's writer, read back the same. The table import over the same file
// answers a recordset or the reader's fault.
namespace fuzz {

// Writes the bytes as the file and checks the reading of it.
void revisarLibro(const QByteArray &archivo);

} // namespace fuzz
