#include "TercerosUsuario.h"

namespace {
std::shared_ptr<TercerosUsuario> &registro()
{
    static std::shared_ptr<TercerosUsuario> r;
    return r;
}
} // namespace

TercerosUsuario *TercerosUsuario::instalado() { return registro().get(); }

void TercerosUsuario::instalar(std::shared_ptr<TercerosUsuario> r) { registro() = std::move(r); }
