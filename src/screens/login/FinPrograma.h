#pragma once

#include <functional>

// The end of the program that a screen asks for after an operation that requires the next
// operator to log in anew (a password change, an approved or final cash hand-over): every event
// loop ends, nested ones included, and the master window's unload then closes the shared
// connection before the process exits. A test replaces it to see that it was asked for.
namespace FinPrograma {

std::function<void()> &terminar();

} // namespace FinPrograma
