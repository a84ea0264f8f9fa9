#pragma once

#include "orders/clsComandas.h"

#include <QList>
#include <QString>

class GrillaPedido;

// The lines of the order grid as order lines for the day journal, in grid order: quantities
// negative (a sale), "Pendiente", "Ventas", to print, stamped with the working date and the
// minute of the business day, tied to their grid row ("Fila") for their side dishes. The waiter
// of a line is the one of its "Mesero" cell (a stored line), else the employee chosen for the
// order (idEmpleado, 0 when none was chosen), else the logged-in user. Empty for a grid without
// lines.
QList<clsComandas> ConvertirPedido(const GrillaPedido &grilla, const QString &mesaActual,
                                   qint32 idEmpleado);
