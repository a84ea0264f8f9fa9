/*
 * Drives the tablet station's tray window and the network dialog with fixed data. Timer slots are
 * called by hand, so a tick happens when the test asks for it, and the checks on the timers
 * themselves cover only their interval and that they run. Orders enter through the fixture, the
 * station takes them in one pass, and the outcome is read back as notices, stored lines and
 * printed documents.
 */
#include "screens/ordertaking/FrmPDA.h"
#include "screens/ordertaking/dlgRedTablet.h"

#include "controls/clsSystray.h"

#include "data/clsConnAdmin.h"

#include "ordertaking/PruebaTablet.h"

#include <QLabel>
#include <QSystemTrayIcon>
#include <QTimer>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class FrmPDATest : public PruebaTablet {
protected:
    // The picture the notification area shows now is that face.
    static bool muestra(const FrmPDA &pda, int cara)
    {
        // Compared as QImage because QPixmap has no comparison of its pixels. QImage equality also
        // needs equal sizes.
        const QImage shown = pda.SysTray()->icono()->icon().pixmap(32, 32).toImage();
        return shown == pda.pctEstado(cara).toImage();
    }
};

TEST_F(FrmPDATest, LasCarasSeAlternanCadaSegundoConectandoPrimeroLuegoConectado)
{
    FrmPDA pda(EstacionTablet::Vigilancia::Directa);

    EXPECT_FALSE(pda.isVisible());
    EXPECT_EQ(pda.windowTitle(), "CONTROL DE PDA");
    EXPECT_EQ(pda.iconoActual(), 0);
    EXPECT_TRUE(muestra(pda, 0));
    EXPECT_EQ(pda.SysTray()->TooltipText(), "Conectando");
    EXPECT_EQ(pda.TmrIcono()->interval(), 1000);
    EXPECT_TRUE(pda.TmrIcono()->isActive());
    EXPECT_EQ(pda.Estacion()->Timer2()->interval(), 25);
    EXPECT_TRUE(pda.Estacion()->Timer2()->isActive());
    EXPECT_NE(pda.pctEstado(0).toImage(), pda.pctEstado(1).toImage());

    pda.TmrIcono_Timer();
    EXPECT_EQ(pda.iconoActual(), 1);
    EXPECT_TRUE(muestra(pda, 1));
    EXPECT_EQ(pda.SysTray()->TooltipText(), "Conectado");

    pda.TmrIcono_Timer();
    EXPECT_EQ(pda.iconoActual(), 0);
    EXPECT_TRUE(muestra(pda, 0));
    EXPECT_EQ(pda.SysTray()->TooltipText(), "Conectado");
}

TEST_F(FrmPDATest, UnPedidoApartadoSeAvisaSinDetenerLaEstacion)
{
    // The order with the unknown product comes first, so the second proves that the pass goes on
    // after a notice.
    FrmPDA pda(EstacionTablet::Vigilancia::Directa);
    pedido("9", "99990001");
    pedido("9", kSopa);

    pda.Estacion()->Timer2_Timer();
    ASSERT_TRUE(esperarFin(*pda.Estacion()));

    EXPECT_THAT(dialogos->notices(),
                ElementsAre("Pedido de tablet apartado (cuenta 9, producto 99990001): el "
                            "producto 99990001 no está en el catálogo"));
    EXPECT_THAT(lineas(), ElementsAre("9|10010001|-1|12000"));
    EXPECT_THAT(impresoras->documents("Cocina").size(), 1);
    EXPECT_FALSE(pda.Estacion()->ocupado());
}

TEST_F(FrmPDATest, RedTabletMuestraLaPrimeraIPv4DeLaEstacionConElPuerto)
{
    dlgRedTablet::interfaces() = [] {
        DireccionTablet::Interfaz lo;
        lo.activa = true;
        lo.loopback = true;
        lo.direcciones = {QHostAddress("127.0.0.1")};
        DireccionTablet::Interfaz eth;
        eth.activa = true;
        eth.direcciones = {QHostAddress("fe80::2"), QHostAddress("192.168.1.10")};
        return QList<DireccionTablet::Interfaz>{lo, eth};
    };

    dlgRedTablet dialogo;

    EXPECT_EQ(dialogo.windowTitle(), "Red Tablet");
    EXPECT_EQ(dialogo.lblIp()->text(), "192.168.1.10:8080");
    EXPECT_TRUE(dialogo.lblIp()->font().bold());
}

} // namespace
