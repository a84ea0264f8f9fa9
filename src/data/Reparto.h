#pragma once

#include <QList>

// Parts of a total shown at a unit (whole pesos, or cents) that add up to the total shown: the
// one rule of every document that lists the parts of an amount beside it (a category's base and
// tax beside what it sold, the lines of a summary beside their total, an invoice's tax spread
// over its payments). Rounding each part on its own leaves the parts a unit or more away from
// their total; here each part is cut to the unit and the units still missing go, one each, to
// the parts with the largest remainders (ties to the earlier part).
namespace Reparto {

// The parts at `decimales` places (0 to 4) adding up to `total`, itself taken at that unit
// (halves away from zero). Parts that are all 0 with a total other than 0 share it evenly.
QList<double> repartir(const QList<double> &partes, double total, int decimales);
// The same with the total the parts make, rounded once.
QList<double> repartir(const QList<double> &partes, int decimales);

} // namespace Reparto
