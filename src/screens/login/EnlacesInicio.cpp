/*
 * Keeps one shared set of links, created empty on first use.
 */
#include "EnlacesInicio.h"

EnlacesInicio &EnlacesInicio::actuales()
{
    static EnlacesInicio enlaces;
    return enlaces;
}
