#include "PuntosPausa.h"

namespace {

PuntosPausa::Oyente &oyente()
{
    static PuntosPausa::Oyente o;
    return o;
}

} // namespace

namespace PuntosPausa {

void instalar(Oyente nuevo)
{
    oyente() = std::move(nuevo);
}

void llegar(const QString &punto)
{
    if (oyente()) {
        oyente()(punto);
    }
}

} // namespace PuntosPausa
