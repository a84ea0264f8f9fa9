#pragma once

#include <QList>
#include <QVariant>

// What the files FlexGridReport is written in share; no other code includes it.
namespace FlexGridReportComun {

// A column given by its number (a number, or a text that reads as one) rather than by its name.
bool esNumeroVariant(const QVariant &v);

// The widths of a grid's columns laid out in total (pixels or twips, as the figures given): each
// column asked for (asked > 0) at least what its texts need. The rest column, when there is one,
// takes what the others leave, down to its own texts; only then do the others give up the room
// they have beyond their texts, in proportion to it. Without one, columns wider in all than total
// give up their room the same way, and a narrower whole is left as it is. Texts that alone need
// more than total leave every column at the larger of its asked width and its texts: the grid
// scrolls rather than cut one.
QList<int> repartirAnchos(QList<int> anchos, const QList<int> &necesarios, int resto, int total);

} // namespace FlexGridReportComun
