#pragma once

#include "FichaMovimiento.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the files DAO_MovInv is written in share; no other code includes it.
namespace MovInvComun {

// A text that reads as a 32-bit whole number (blanks around it allowed), as that number.
std::optional<qint32> entero32(const QString &texto);
// A date given as text in any of the forms the program writes, in the stored form; the empty
// text when it is none.
QString fechaIso(const QString &texto);
// Where a movement's outbox row goes: the central server, and a client terminal's own server
// unless the concept is an internal one.
QStringList destinosMovimiento(const FichaMovimiento &m);

} // namespace MovInvComun
