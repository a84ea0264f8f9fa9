/*
 * Checks that the order window's invoice list depends on EnlacesEstadistica::instalar: before it
 * the call gives a message, after it the call opens the invoice window as a child of the order
 * window.
 */
#include "statistics/ui/EnlacesEstadistica.h"

#include "statistics/PruebaFacturasDia.h"

#include "ordertaking/ui/DialogosPedido.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>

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
    // Queued before the call: it fires while the modal window is open and closes it so the test
    // can go on.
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

} // namespace
