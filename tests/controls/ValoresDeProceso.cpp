// The seams of the touch controls, put back around every test with the other process-wide
// values (ValoresProceso).
#include "controls/clsUtilidades.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado =
    ValoresProceso::agregar([] { clsUtilidades::Fuentes::actuales() = clsUtilidades::Fuentes(); });

} // namespace
