/*
 * Checks the links that let other parts of the program open the statistics screens. Before
 * EnlacesEstadistica::instalar() the order dialogs answer with a plain message and the menu has no
 * entry for the history; afterwards both open the real windows. Each test therefore looks at the
 * state before installing and again after it.
 */
#include "screens/statistics/EnlacesEstadistica.h"

#include "statistics/PruebaFacturasDia.h"

#include "screens/ordertaking/DialogosPedido.h"

#include "screens/login/MenuOpciones.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>

#include <memory>

using Kind = MessagePresenter::Kind;

namespace {

class EnlacesEstadisticaTest : public PruebaFacturasDia {};

TEST_F(EnlacesEstadisticaTest, ListaFacturasDelPedidoAbreLasFacturasDelDiaSobreElPedido)
{
    QWidget pedido;
    DialogosPedido delPedido;
    delPedido.setVentana(&pedido);
    dialogos->expectMessage(Kind::Plain);
    delPedido.listaFacturas();
    ASSERT_EQ(dialogos->texts().size(), 1) << "not available before the program installs it";
    QString abierta;
    QWidget *padre = nullptr;
    // The list runs as a modal dialog and holds up the call below, so this timer fires inside the
    // dialog's own loop. It notes the name and parent before closing, while the window surely
    // exists.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            abierta = modal->objectName();
            padre = modal->parentWidget();
            modal->close();
        }
    });

    EnlacesEstadistica::instalar();
    delPedido.listaFacturas();

    EXPECT_EQ(abierta, "FrmCFacturas");
    EXPECT_EQ(padre, &pedido);
}

TEST_F(EnlacesEstadisticaTest, ElMenuAbreElHistoricoYElComprobanteDeCaja)
{
    using Pantalla = MenuOpciones::Pantalla;
    auto &pantallas = MenuOpciones::Enlaces::actuales().pantallas;
    ASSERT_FALSE(pantallas.contains(Pantalla::DialogHistoricoFacturas));

    EnlacesEstadistica::instalar();
    dialogos->expectMessage(Kind::Error); // the day before holds no invoice
    dialogos->expectMessage(Kind::Information);
    // The menu's functions hand back a new window, which the test owns and deletes. The two
    // messages come up while the windows are built, so they are announced beforehand.
    const std::unique_ptr<QWidget> historico(pantallas.value(Pantalla::DialogHistoricoFacturas)());
    const std::unique_ptr<QWidget> resumen(pantallas.value(Pantalla::FrmRVentas)());

    EXPECT_EQ(historico->objectName(), "DialogHistoricoFacturas");
    EXPECT_EQ(resumen->objectName(), "FrmRVentas");
    EXPECT_TRUE(historico->isWindow() && resumen->isWindow()) << "beside other windows";
}

} // namespace
