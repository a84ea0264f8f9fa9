#pragma once

#include "Modelo.h"

#include <QJsonObject>

// The business the driver of a run made (the catalogue, the parties, the staff, the means of
// payment), in JSON, for the stations that run as programs of their own: they draw their orders
// from it as the driver's own station does.
namespace Intercambio {

QJsonObject negocio(const Modelo &m);
void leerNegocio(const QJsonObject &o, Modelo &m);

} // namespace Intercambio
