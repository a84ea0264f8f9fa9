#pragma once

#include <QPixmap>

// The pictures of the banknotes and coins of the cash count, drawn by the program: a note is a
// coloured bill with its value, a coin a gold or silver disc. Sized as the count screen shows
// them.
namespace ImagenesEfectivo {

// The picture of a denomination of the count (50000 down to 50); a grey card for any other.
QPixmap imagen(qint32 denominacion);

} // namespace ImagenesEfectivo
