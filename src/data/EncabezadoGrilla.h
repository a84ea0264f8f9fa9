#pragma once

#include <QString>
#include <QStringList>

// Finding a grid column by its header text, as every grid of the program does, whether the grid
// is a widget of a screen or the rows a calculation reads.
namespace EncabezadoGrilla {

// The first header that, without line breaks, trimmed and upper-cased, equals the name treated
// alike; -1 when none. The caller's name loses its line breaks.
int ColumnaPorNombre(QString &nombre, const QStringList &encabezados);

} // namespace EncabezadoGrilla
