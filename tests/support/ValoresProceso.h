#pragma once

#include <functional>

// The process-wide values and seams, put back as a fresh process has them before and after
// every test of every test program (TestMain installs the listener that does it): the shared
// connection, the settings and station values, the logged-in user, the fixed clock, the program
// folder, the message presenter, the platform's printers, processes and shell, and the settings
// store's printer-table seam. A test program whose libraries hold values or seams of their own
// adds how to put them back (agregar, from a file of its folder), so that no test restores
// anything by hand and none inherits what another one left.
namespace ValoresProceso {

void restablecer();
// Adds a reset that restablecer() runs after those of the data and platform layers. Answers
// true, so that a file can register one in the initializer of a variable.
bool agregar(std::function<void()> restablecerValor);

} // namespace ValoresProceso
