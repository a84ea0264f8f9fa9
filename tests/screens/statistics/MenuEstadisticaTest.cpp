/*
 * Checks that the listed menu captions open their screens: the links are installed, an option is
 * opened by its caption, and the widget handed to the callback is compared by object name and must
 * be visible with no dialog shown.
 */
#include "screens/statistics/EnlacesEstadistica.h"

#include "PruebaPantallaEstadistica.h"

#include "screens/login/MenuOpciones.h"

#include "data/clsUsuario.h"

#include <QPointer>

#include <gmock/gmock.h>

#include <ostream>

namespace {

struct CasoMenu {
    const char *caption;
    const char *pantalla;
};

// GoogleTest finds this overload by the argument's type and names a failing case by its caption.
void PrintTo(const CasoMenu &c, std::ostream *os)
{
    *os << c.caption;
}

class MenuEstadisticaTest : public PruebaEstadisticas,
                            public ::testing::WithParamInterface<CasoMenu> {};

TEST_P(MenuEstadisticaTest, LaOpcionDelMenuAbreSuPantalla)
{
    EnlacesEstadistica::instalar();
    // Becomes null if the screen is destroyed meanwhile, so the assertion catches that too.
    QPointer<QWidget> abierta;

    MenuOpciones().abrirOpcion(QString::fromUtf8(GetParam().caption), clsUsuario(),
                               [&](QWidget *w) { abierta = w; });

    ASSERT_NE(abierta, nullptr);
    EXPECT_EQ(abierta->objectName(), QString::fromLatin1(GetParam().pantalla));
    EXPECT_TRUE(abierta->isVisible());
    EXPECT_TRUE(dialogos->shown().isEmpty());
    delete abierta.data();
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuEstadisticaTest,
                         ::testing::Values(CasoMenu{"Ventas", "FrmEVentas"},
                                           CasoMenu{"Movimiento Mensual", "DialogUnidadesVendidas"},
                                           CasoMenu{"Costo de Venta", "DialogCostosyUtilidades"},
                                           CasoMenu{"Relacion de Facturas", "FrmNumero"}),
                         [](const auto &info) {
                             // Test names admit no spaces: "Costo de Venta" becomes
                             // "CostodeVenta".
                             QString nombre = QString::fromUtf8(info.param.caption);
                             return nombre.remove(' ').toStdString();
                         });

} // namespace
