#include "EnlacesPedido.h"

#include "FrmPedido.h"

#include "login/ui/EnlacesInicio.h"
#include "login/ui/Frmmesero.h"
#include "login/ui/MenuOpciones.h"

namespace EnlacesPedido {

namespace {

// A terminal's order screen belongs to its login screen: made at the first login and kept, each
// later login starts it afresh for the new waiter, and closing it logs the waiter out.
void abrirEnTerminal(Frmmesero &login)
{
    auto *pantalla = login.findChild<FrmPedido *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pantalla) {
        pantalla = new FrmPedido({}, nullptr, &login);
        pantalla->setWindowFlag(Qt::Window);
        QObject::connect(pantalla, &FrmPedido::Unload, &login, [&login] {
            login.show();
            login.CerrarSesion();
        });
    } else {
        pantalla->Reinicio();
    }
    pantalla->showMaximized();
    pantalla->raise();
    pantalla->activateWindow();
}

} // namespace

void instalar()
{
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::FrmPedido] = [] {
        return new FrmPedido;
    };
    EnlacesInicio::actuales().abrirPedido = abrirEnTerminal;
}

} // namespace EnlacesPedido
