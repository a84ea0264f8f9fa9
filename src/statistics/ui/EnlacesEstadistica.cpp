#include "EnlacesEstadistica.h"

#include "FrmCFacturas.h"

#include "ordertaking/ui/DialogosPedido.h"

namespace EnlacesEstadistica {

void instalar()
{
    DialogosPedido::pantallaFacturas() = [](QWidget *ventana) {
        FrmCFacturas facturas(ventana);
        facturas.exec();
    };
}

} // namespace EnlacesEstadistica
