/*
 * Checks that the order screens are reachable from the menu, from the login and at start-up once
 * EnlacesPedido::instalar has connected them. Menu options hand the window they open to a
 * callback, while the login goes through the functions in EnlacesInicio::actuales. Screens opened
 * from the menu are closed and destroyed within each test, the terminal's order screen is kept and
 * used again, and the tablet station runs hidden.
 */
#include "screens/ordertaking/EnlacesPedido.h"

#include "PruebaFrmPedido.h"

#include "screens/ordertaking/DialogConfigMesas.h"
#include "screens/ordertaking/FrmPDA.h"
#include "screens/ordertaking/dlgRedTablet.h"
#include "screens/ordertaking/frmManejoComandas.h"
#include "screens/ordertaking/frmTiemposServicio.h"

#include "controls/WidgetMessagePresenter.h"

#include "screens/login/EnlacesInicio.h"
#include "screens/login/Frmmesero.h"
#include "screens/login/MenuOpciones.h"

#include "data/Estacion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

class EnlacesPedidoTest : public PruebaFrmPedido {
protected:
    void SetUp() override
    {
        PruebaFrmPedido::SetUp();
        // The links have to be installed before a menu or login uses them, so this is done for
        // each test.
        EnlacesPedido::instalar();
    }
};

TEST_F(EnlacesPedidoTest, VenderAbreLaPantallaDePedidos)
{
    ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                  "PrecioUnidad) VALUES ('1', 'SOPA', 'PLATOS', 1000)"),
              0);
    MenuOpciones menu;
    QWidget *abierta = nullptr;

    menu.abrirOpcion(QStringLiteral("Vender"), UsuarioActual(), [&](QWidget *w) { abierta = w; });

    ASSERT_NE(qobject_cast<FrmPedido *>(abierta), nullptr);
    EXPECT_TRUE(abierta->isVisible());
    abierta->close();
    // No event loop is running here, so a deletion left for later has to be carried out
    // explicitly, while the test's database is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EnlacesPedidoTest, EnUnTerminalCerrarLaPantallaCierraLaSesion)
{
    Estacion::RolEstacion = QStringLiteral("TERMINAL");
    Frmmesero login;

    EnlacesInicio::actuales().abrirPedido(login);
    // The order screen is owned by the login window and yet is a window of its own, which is why
    // it is looked for among the login's children.
    auto *pedido = login.findChild<FrmPedido *>();
    ASSERT_NE(pedido, nullptr);
    EXPECT_TRUE(pedido->isVisible());
    EXPECT_TRUE(pedido->isWindow());

    // On a terminal, closing ends the session: the screen is hidden but not destroyed, the login
    // is back and no user is left.
    pedido->close();
    EXPECT_FALSE(pedido->isVisible());
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());

    iniciarSesion({}, QStringLiteral("BETO"));
    EnlacesInicio::actuales().abrirPedido(login);
    // The second user gets the same screen instead of another one, with no table carried over from
    // the first session.
    EXPECT_EQ(login.findChildren<FrmPedido *>().size(), 1);
    EXPECT_TRUE(pedido->isVisible());
    EXPECT_TRUE(pedido->mesaActual().isEmpty());
}

TEST_F(EnlacesPedidoTest, OpcionesDeComandaAbreSuVentanaYLaCantidadUsaLaBascula)
{
    MenuOpciones menu;
    QWidget *abierta = nullptr;

    menu.abrirOpcion(QStringLiteral("Opciones de Comanda"), UsuarioActual(),
                     [&](QWidget *w) { abierta = w; });

    ASSERT_NE(qobject_cast<frmManejoComandas *>(abierta), nullptr);
    EXPECT_TRUE(abierta->isVisible());
    abierta->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checks that a quantity form is set, without opening it.
    EXPECT_TRUE(bool(WidgetMessagePresenter::formularioCantidad()));
}

struct CasoMenu {
    // Becomes part of the test's name, where Google Test accepts letters and digits but no blanks.
    const char *nombre;
    const char *opcion;
    // A test parameter is a value and cannot be a type, so each case brings its own check of the
    // window's class.
    std::function<bool(QWidget *)> esLaPantalla;
};

class PantallasDelMenu : public EnlacesPedidoTest,
                         public ::testing::WithParamInterface<CasoMenu> {};

TEST_P(PantallasDelMenu, LaOpcionAbreSuPantallaSinEsperar)
{
    MenuOpciones menu;
    QWidget *abierta = nullptr;

    menu.abrirOpcion(QString::fromUtf8(GetParam().opcion), UsuarioActual(),
                     [&](QWidget *w) { abierta = w; });

    // When nothing was opened the pointer is null, the cast gives null and the test stops here,
    // before using it.
    ASSERT_TRUE(GetParam().esLaPantalla(abierta));
    EXPECT_TRUE(abierta->isVisible());
    EXPECT_FALSE(abierta->isModal());
    abierta->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Pedido, PantallasDelMenu,
    ::testing::Values(
        CasoMenu{"MapaDeMesas", "Mapa de Mesas",
                 [](QWidget *w) { return qobject_cast<DialogConfigMesas *>(w) != nullptr; }},
        CasoMenu{"TiemposDeServicio", "Tiempos de Servicio",
                 [](QWidget *w) { return qobject_cast<frmTiemposServicio *>(w) != nullptr; }}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(EnlacesPedidoTest, ElArranqueCargaUnaSolaEstacionDeTabletsOculta)
{
    EnlacesInicio::actuales().cargarComandaTablet();
    QPointer<FrmPDA> estacion = EnlacesPedido::estacionTablet();
    // The second call must find the station already loaded; the comparison below shows that it was
    // not replaced.
    EnlacesInicio::actuales().cargarComandaTablet();

    ASSERT_NE(estacion, nullptr);
    EXPECT_EQ(EnlacesPedido::estacionTablet(), estacion);
    EXPECT_FALSE(estacion->isVisible());
    // The station works while hidden, so its timer has to be running without the window being
    // shown.
    EXPECT_TRUE(estacion->Estacion()->Timer2()->isActive());
    // Its watcher's connection ends before the test's database does.
    delete estacion.data();
}

TEST_F(EnlacesPedidoTest, LaPrimeraImagenDelIngresoMuestraLaRedDeTablets)
{
    EnlacesInicio::actuales().mostrarRedTablet();

    dlgRedTablet *red = nullptr;
    // This link returns no window, so the dialog is looked for among the application's top-level
    // ones; hidden ones are passed over.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<dlgRedTablet *>(w); d && d->isVisible()) {
            red = d;
        }
    }
    ASSERT_NE(red, nullptr);
    // The address depends on the machine that runs the test, so just the port at the end is
    // compared.
    EXPECT_TRUE(red->lblIp()->text().endsWith(":8080"));
    red->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
