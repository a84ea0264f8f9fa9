#include "EnlacesPedido.h"

#include "DialogTeclado.h"
#include "FrmPedido.h"
#include "frmCantidad.h"
#include "frmManejoComandas.h"

#include "orderoptions/ui/DialogDetalleComanda.h"

#include "login/ui/EnlacesInicio.h"
#include "login/ui/Frmmesero.h"
#include "login/ui/MenuOpciones.h"

#include "controls/WidgetMessagePresenter.h"

#include <QApplication>
#include <QLineEdit>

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
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::frmManejoComandas] = [] {
        return new frmManejoComandas;
    };
    EnlacesInicio::actuales().abrirPedido = abrirEnTerminal;
    // The quantity of an order line, from the keypad or the scale.
    WidgetMessagePresenter::formularioCantidad() = [] {
        frmCantidad formulario(QApplication::activeWindow());
        formulario.exec();
        return formulario.valor;
    };
    // The touch keyboard of the line-note editor.
    DialogDetalleComanda::teclado() = [](QWidget *padre) -> std::optional<QString> {
        DialogTeclado teclado(padre);
        if (teclado.exec() != QDialog::Accepted)
            return std::nullopt;
        return teclado.TxtTeclado()->text();
    };
}

} // namespace EnlacesPedido
