#include "EnlacesPedido.h"

#include "DialogConfigMesas.h"
#include "controls/DialogTeclado.h"
#include "FrmPDA.h"
#include "FrmPedido.h"
#include "dlgRedTablet.h"
#include "frmCantidad.h"
#include "frmManejoComandas.h"
#include "frmTiemposServicio.h"

#include "screens/payment/ctlPosPago.h"

#include "screens/orderoptions/DialogDetalleComanda.h"

#include "screens/login/EnlacesInicio.h"
#include "screens/login/Frmmesero.h"
#include "screens/login/MenuOpciones.h"

#include "controls/WidgetMessagePresenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace EnlacesPedido {

namespace {

// A terminal's order screen belongs to its login screen: made at the first login and kept, each
// later login starts it afresh for the new waiter, and closing it logs the waiter out.
void abrirEnTerminal(Frmmesero &login)
{
    auto *pantalla = login.findChild<FrmPedido *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pantalla) {
        pantalla = new FrmPedido({}, new ctlPosPago, &login);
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

// The tablet intake station of the start-up: loaded once, never shown, ended with the program.
void cargarComandaTablet()
{
    QPointer<FrmPDA> &estacion = estacionTablet();
    if (estacion) {
        return;
    }
    estacion = new FrmPDA;
    // Its watcher's thread and connection end before the application does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, estacion,
                     [] { delete estacionTablet().data(); });
}

// The address for the tablets, one window at a time.
void mostrarRedTablet()
{
    static QPointer<dlgRedTablet> dialogo;
    if (!dialogo) {
        dialogo = new dlgRedTablet(QApplication::activeWindow());
        dialogo->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

} // namespace

QPointer<FrmPDA> &estacionTablet()
{
    static QPointer<FrmPDA> estacion;
    return estacion;
}

void instalar()
{
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::FrmPedido] = [] {
        return new FrmPedido({}, new ctlPosPago);
    };
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::frmManejoComandas] = [] {
        return new frmManejoComandas;
    };
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::DialogConfigMesas] = [] {
        return new DialogConfigMesas;
    };
    MenuOpciones::Enlaces::actuales().pantallas[MenuOpciones::Pantalla::frmTiemposServicio] = [] {
        return new frmTiemposServicio;
    };
    EnlacesInicio::actuales().abrirPedido = abrirEnTerminal;
    EnlacesInicio::actuales().cargarComandaTablet = cargarComandaTablet;
    EnlacesInicio::actuales().mostrarRedTablet = mostrarRedTablet;
    // The quantity of an order line, from the keypad or the scale.
    WidgetMessagePresenter::formularioCantidad() = [] {
        frmCantidad formulario(QApplication::activeWindow());
        formulario.exec();
        return formulario.valor;
    };
    // The touch keyboard of the line-note editor.
    DialogDetalleComanda::teclado() = [](QWidget *padre) -> std::optional<QString> {
        DialogTeclado teclado(padre);
        if (teclado.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return teclado.TxtTeclado()->text();
    };
}

} // namespace EnlacesPedido
