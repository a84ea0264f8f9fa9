#pragma once

#include <QString>

#include <functional>

// Named points inside the all-or-nothing writes where a test station can stop the program, so
// that a test kills it there as a power cut would. The program installs nothing: reaching a point
// then costs one empty check.
namespace PuntosPausa {

// Called with the point's name each time a write reaches it.
using Oyente = std::function<void(const QString &punto)>;

// Installs the listener (an empty one removes it).
void instalar(Oyente oyente);
// A write reached the point.
void llegar(const QString &punto);

} // namespace PuntosPausa
