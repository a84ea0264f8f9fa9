/*
 * Reads as an empty value and discards whatever is assigned.
 */
#include "inventar.h"

QVariant inventar::Idg() const
{
    return {};
}

void inventar::Idg(const QVariant &) {}
