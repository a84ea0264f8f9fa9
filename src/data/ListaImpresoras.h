#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The printers installed on this station, by device name in the platform's order, and the
// default printer's name. Everything that needs the list asks here, so a test can install its own
// list and the platform's printer layer can be swapped in behind it.
namespace ListaImpresoras {

QStringList nombres();
// Empty when the station has no default printer.
QString predeterminada();
// Installs other sources (a test's list); empty functions restore the station's printers.
void instalar(std::function<QStringList()> nombres, std::function<QString()> predeterminada);

} // namespace ListaImpresoras
