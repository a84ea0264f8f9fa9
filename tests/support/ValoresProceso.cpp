/*
 * Returns the process-wide values to those of a fresh process, so that no test inherits what
 * another one set. The resets registered through agregar run first, in the order they were added,
 * and the fixed list of values follows.
 */
#include "support/ValoresProceso.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Printers.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include <vector>

namespace ValoresProceso {

namespace {
std::vector<std::function<void()>> &agregados()
{
    // Built on first use, so agregar also works from the initialisation of static objects in other
    // sources, whatever their order.
    static std::vector<std::function<void()>> lista;
    return lista;
}
} // namespace

void restablecer()
{
    for (const auto &r : agregados()) {
        r();
    }
    setConexionBD(nullptr);
    cfg().reset();
    Estacion::reset();
    setUsuarioActual(clsUsuario());
    DAO_XX0100::setArmadorTablaImpresoras({});
    ModuleMsg::setPresenter(nullptr);
    platform::Clock::clearFixed();
    platform::Paths::setProgramFolder(QString());
    platform::Printers::install(nullptr);
    platform::Processes::install(nullptr);
    platform::Shell::install(nullptr);
}

bool agregar(std::function<void()> restablecerValor)
{
    agregados().push_back(std::move(restablecerValor));
    // The constant result lets a static variable be initialised with the call. Nothing is
    // deduplicated: a reset added twice runs twice.
    return true;
}

} // namespace ValoresProceso
