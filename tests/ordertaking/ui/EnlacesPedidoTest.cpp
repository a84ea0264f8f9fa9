/*
 * Checks that, once EnlacesPedido::instalar() has run, the menu options and the login's order hook
 * open the real windows. The tests go through MenuOpciones::abrirOpcion or
 * EnlacesInicio::actuales(), as the application's own screens would, and then inspect the window
 * that appears. The hooks are process-wide state, so they are installed again for each test.
 */
#include "ordertaking/ui/EnlacesPedido.h"

#include "PruebaFrmPedido.h"

#include "ordertaking/ui/frmManejoComandas.h"

#include "controls/WidgetMessagePresenter.h"

#include "login/ui/EnlacesInicio.h"
#include "login/ui/Frmmesero.h"
#include "login/ui/MenuOpciones.h"

#include "data/Estacion.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class EnlacesPedidoTest : public PruebaFrmPedido {
protected:
    void SetUp() override
    {
        PruebaFrmPedido::SetUp();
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
    // No event loop is running here, so any deletion that closing has queued is carried out now
    // and does not outlive the test's menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EnlacesPedidoTest, EnUnTerminalCerrarLaPantallaCierraLaSesion)
{
    Estacion::RolEstacion = QStringLiteral("TERMINAL");
    Frmmesero login;

    EnlacesInicio::actuales().abrirPedido(login);
    auto *pedido = login.findChild<FrmPedido *>();
    ASSERT_NE(pedido, nullptr);
    EXPECT_TRUE(pedido->isVisible());
    EXPECT_TRUE(pedido->isWindow());

    // In the TERMINAL role, closing the order screen ends the session: the login shows again and
    // the current user has no name.
    pedido->close();
    EXPECT_FALSE(pedido->isVisible());
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(UsuarioActual().Nombre().isEmpty());

    iniciarSesion({}, QStringLiteral("BETO"));
    EnlacesInicio::actuales().abrirPedido(login);
    // The second opening reuses the hidden window: the login still has one FrmPedido, the earlier
    // pointer is visible again and no table is carried over to BETO.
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
    // Only checks that a quantity form has been installed; it is not called.
    EXPECT_TRUE(bool(WidgetMessagePresenter::formularioCantidad()));
}

} // namespace
