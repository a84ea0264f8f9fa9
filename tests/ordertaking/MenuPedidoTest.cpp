/*
 * Checks which entries the order screen's menu strip offers, and in what order. Each case sets one
 * configuration flag, builds the user ANA with a list of rights, and asks MenuPedido::Opciones for
 * the view, table, account value and waiter at hand. The cases show how these inputs combine: the
 * view and table choose the base entries, the waiter and the value change what can be done with
 * the account, and rights add the rest.
 */
#include "ordertaking/MenuPedido.h"

#include "data/Configuracion.h"
#include "data/clsUsuario.h"

#include "support/ValoresProceso.h"

#include <gmock/gmock.h>

namespace {

// The menu strip by view, account, setting and rights.
struct CasoMenu {
    // Used as the suffix of the test name, so it has to be unique within the suite and made of
    // letters and digits only.
    const char *nombre;
    // View 1 appears both with a table and without one, and an empty table there gives the entries
    // of the map. Views 2 and 3 have their own sets.
    int vista;
    const char *mesa;
    double valorCuenta;
    // Compared with the user, who is ANA in every case; "BETO" therefore makes the table another
    // waiter's.
    const char *meseroMesa;
    bool registroAbierto;
    QStringList funciones;
    QStringList opciones;
};

class MenuPedidoTest : public ::testing::TestWithParam<CasoMenu> {
protected:
    // The test writes to the shared configuration, so the process values are put back after each
    // case to keep one from affecting the next.
    void TearDown() override { ValoresProceso::restablecer(); }
};

TEST_P(MenuPedidoTest, LasOpcionesDeLaVista)
{
    const CasoMenu &c = GetParam();
    cfg().cfgRegistroDeComandasAbierto = c.registroAbierto;
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA"));
    for (const QString &f : c.funciones) {
        // Each name in the case becomes a granted function of the user. An empty list leaves a
        // user without rights.
        u.acceso().addFuncion(clsFuncion{true, 1, QStringLiteral("Ventas"), f, {}});
    }

    // Comparing whole lists also checks the order of the entries and that none is repeated.
    EXPECT_EQ(MenuPedido::Opciones(c.vista, QString::fromUtf8(c.mesa), Dinero::desde(c.valorCuenta),
                                   QString::fromUtf8(c.meseroMesa), u),
              c.opciones);
}

// The seven rights used by the cases that grant everything, so that what the strip then leaves out
// depends on the view and not on a missing right.
const QStringList kTodas{
    "Cerrar Cuentas",       "Imprimir Pre-Cuenta",           "Registrar Descuento",
    "Registrar Domicilios", "Eliminar Comandas Despachadas", "Abrir Cajon Monedero",
    "Consultar Facturas"};

// With value 8000, ANA's own table offers loading and moving products. The same table served by
// BETO loses those entries, unless registroAbierto is on; the right to close accounts adds "Pagar"
// and "Ultima factura" instead. With value 0 the strip offers "Grabar". With all rights,
// "Descuento" and "Pagar" appear in view 3 but not on the map, and "Corregir" appears just once in
// either.
INSTANTIATE_TEST_SUITE_P(
    Casos, MenuPedidoTest,
    ::testing::Values(CasoMenu{"MesaDelMesero",
                               1,
                               "7",
                               8000,
                               "ANA",
                               false,
                               {},
                               {"Cargar Productos", "Trasladar toda la mesa", "Trasladar productos",
                                "Reiniciar", "Salir"}},
                      CasoMenu{"MesaDeOtroMesero",
                               1,
                               "7",
                               8000,
                               "BETO",
                               false,
                               {"Cerrar Cuentas"},
                               {"Pagar", "Ultima factura", "Reiniciar", "Salir"}},
                      CasoMenu{"MesaDeOtroConRegistroAbierto",
                               1,
                               "7",
                               8000,
                               "BETO",
                               true,
                               {},
                               {"Cargar Productos", "Trasladar toda la mesa", "Trasladar productos",
                                "Reiniciar", "Salir"}},
                      CasoMenu{"MesaSinValor",
                               1,
                               "7",
                               0,
                               "",
                               false,
                               {"Consultar Facturas"},
                               {"Grabar", "Lista facturas", "Reiniciar", "Salir"}},
                      CasoMenu{"MapaConTodosLosDerechos",
                               1,
                               "",
                               0,
                               "",
                               false,
                               kTodas,
                               {"Domicilios", "Mostrador", "Corregir", "Monedero", "Pendientes",
                                "Ultima factura", "Lista facturas", "Reiniciar", "Salir"}},
                      CasoMenu{"EntradaDeUnaMesa",
                               2,
                               "7",
                               0,
                               "",
                               false,
                               {"Cerrar Cuentas"},
                               {"Preferencias", "Grabar", "Ultima factura", "Reiniciar", "Salir"}},
                      CasoMenu{"CodigosDelMostradorUnSoloCorregir",
                               3,
                               "MOSTRADOR",
                               0,
                               "",
                               false,
                               kTodas,
                               {"Preferencias", "Descuento", "Pagar", "Corregir", "Monedero",
                                "Ultima factura", "Lista facturas", "Reiniciar", "Salir"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
