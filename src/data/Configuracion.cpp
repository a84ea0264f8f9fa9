/*
 * Holds the one settings object, built when cfg() first runs.
 */
#include "Configuracion.h"

Configuracion &cfg()
{
    static Configuracion instance;
    return instance;
}
