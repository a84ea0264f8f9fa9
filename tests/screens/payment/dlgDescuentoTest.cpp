#include "screens/payment/dlgDescuento.h"

#include "controls/BtnGeneral.h"
#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// What the discount dialog answers, by what the cashier does in a showing that follows one in
// which 2500 was typed.
struct CasoDescuento {
    const char *nombre;
    int boton;         // percentage button pressed, -1 for none
    const char *valor; // typed in the value box, nullptr when nothing is typed
    bool enter;        // Enter in the value box (else "Aceptar" when a value is typed)
    bool cerrar;       // closed with the close box
    int porcentaje;
    double descuento;
};

class dlgDescuentoTest : public PruebaConBase, public ::testing::WithParamInterface<CasoDescuento> {
protected:
    dlgDescuento dialogo;
};

TEST_P(dlgDescuentoTest, ResponderUnPorcentajeOUnValor)
{
    const CasoDescuento c = GetParam();
    dialogo.descuentoValor = 2500; // an earlier showing's answer
    dialogo.Cargar();
    dialogo.show();
    auto *matriz = dialogo.findChild<MatrizBotones *>("mtzDescuentos");
    ASSERT_EQ(matriz->NumeroElementos(), 10);
    EXPECT_EQ(matriz->Caption(0), "5%");
    EXPECT_EQ(matriz->Caption(9), "50%");

    if (c.boton >= 0) {
        matriz->selectIndex(c.boton);
    }
    if (c.valor) {
        auto *caja = dialogo.findChild<TextValidador *>("TextValidador1");
        tocar::teclear(caja->cajaTexto(), QString::fromUtf8(c.valor));
        if (c.enter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(caja->cajaTexto(), &enter);
        } else {
            dialogo.findChild<BtnGeneral *>("BtnGeneral1")
                ->findChild<QAbstractButton *>("cmdGeneral")
                ->click();
        }
    }
    if (c.cerrar) {
        dialogo.close();
    }

    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.descuentoPorcentaje, c.porcentaje);
    EXPECT_DOUBLE_EQ(dialogo.descuentoValor, c.descuento);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, dlgDescuentoTest,
    ::testing::Values(CasoDescuento{"QuincePorCiento", 2, nullptr, false, false, 15, 0},
                      CasoDescuento{"UnValorConEnter", -1, "2500", true, false, 0, 2500},
                      CasoDescuento{"UnValorConAceptar", -1, "1800", false, false, 0, 1800},
                      CasoDescuento{"EnterEnLaCajaVacia", -1, "", true, false, 0, 0},
                      CasoDescuento{"CerrarNoDescuentaNada", -1, nullptr, false, true, 0, 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
