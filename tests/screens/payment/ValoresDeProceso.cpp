// The values and seams of the libraries this test program links above the data layer, put back
// around every test with the others (ValoresProceso).
#include "screens/login/FinPrograma.h"
#include "screens/login/MenuOpciones.h"

#include "support/ValoresProceso.h"

namespace {

const bool registrado = ValoresProceso::agregar([terminar = FinPrograma::terminar()] {
    FinPrograma::terminar() = terminar;
    MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
});

} // namespace
