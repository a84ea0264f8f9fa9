/*
 * Holds the one shared set of links, created empty on first use.
 */
#include "EnlacesCatalogo.h"

EnlacesCatalogo &EnlacesCatalogo::actuales()
{
    static EnlacesCatalogo enlaces;
    return enlaces;
}
