// Zafiro POS: the executable. Connects the subsystems that lower ones reach through their links
// and hands over to the start-up of the station.
#include "catalogue/DAO_Productos.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "excel/modExcel.h"
#include "login/EnlacesInicio.h"
#include "login/InicioAplicacion.h"
#include "login/TercerosUsuario.h"
#include "parties/EnlaceTercerosUsuario.h"
#include "printing/imprimir.h"
#include "recipes/DAO_Rzs.h"
#include "staff/DAO_Program.h"
#include "stock/DAO_Inventar.h"

#include <memory>

namespace {

// The data layer and the start-up sit below the subsystems whose services they need.
void conectarServicios()
{
    DAO_XX0100::setArmadorTablaImpresoras(
        [](const QList<FilaImpresoraArea> &filas) { return imprimir().ArmarTablaImpresoras(filas); });
    DAO_Comunicaciones::setFuentesListas({[] { return DAO_Inventar().getAllRs(); },
                                          [] { return DAO_Productos().getAllRs(); },
                                          [] { return DAO_Rzs().getAllRs(); }});
    modExcel::InstalarEnGrillas();
    TercerosUsuario::instalar(std::make_shared<EnlaceTercerosUsuario>());
    EnlacesInicio::actuales().registrarAsistencia = [] { DAO_Program().setIngreso(); };
}

} // namespace

int main(int argc, char **argv)
{
    conectarServicios();
    return InicioAplicacion::ejecutar(argc, argv);
}
