/*
 * Checks how the lines of the order grid become pending sales for the journal. Each test fills a
 * grid, changes its cells or quantities, converts it for an account and an employee number, and
 * inspects the resulting lines. The fixture sets a cashier as current user, who is the last resort
 * when neither the line nor the employee number gives a waiter. Much of the attention goes to
 * money: tax is rounded to the ten-thousandth first, and the base is whatever remains of the
 * value.
 */
#include "ordertaking/ConvertirPedido.h"

#include "PruebaPedido.h"

#include "data/Dinero.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <gmock/gmock.h>

namespace {

class ConvertirPedidoTest : public PruebaPedido {
protected:
    // The base set-up runs first, so the cashier set here is the user in force when the test body
    // starts.
    void SetUp() override
    {
        PruebaPedido::SetUp();
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        cajero.setNick(QStringLiteral("CAJ"));
        setUsuarioActual(cajero);
    }

    // Starts without lines in each test; the test of the empty grid relies on it.
    GrillaPedido grilla;
};

TEST_F(ConvertirPedidoTest, UnaLineaDelaGrillaEsUnaVentaPendiente)
{
    const int f = linea(grilla, QStringLiteral("SOPA"), 4500, 720, QStringLiteral("IVA"),
                        QStringLiteral("500"));
    // Writing the cells directly changes quantity and value but not the tax. It stays at 720 for
    // the two portions, so the base is 9000 - 720 = 8280.
    grilla.PonerTexto(f, QStringLiteral("Cnt"), QStringLiteral("2"));
    // The cell holds text with a dot between thousands, read back as 9000.
    grilla.PonerTexto(f, QStringLiteral("Valor"), QStringLiteral("9.000"));

    const QList<clsComandas> pedido = ConvertirPedido(grilla, QStringLiteral("12"), 0);

    ASSERT_EQ(pedido.size(), 1);
    const clsComandas &c = pedido.first();
    // Sales are stored with a negative quantity and a positive value.
    EXPECT_EQ(c.cantidad(), -2);
    EXPECT_EQ(c.valor(), 9000);
    EXPECT_EQ(c.ImpX(), QStringLiteral("IVA"));
    EXPECT_DOUBLE_EQ(c.ImpVr(), 720);
    EXPECT_DOUBLE_EQ(c.BImp(), 8280);
    EXPECT_EQ(c.idmesa(), QStringLiteral("12"));
    EXPECT_EQ(c.Fecha(), QDate(2024, 3, 5));
    EXPECT_EQ(c.Hora(), QTime(12, 30, 45));
    EXPECT_EQ(c.estado(), QStringLiteral("Pendiente"));
    EXPECT_EQ(c.Concepto(), QStringLiteral("Ventas"));
    EXPECT_EQ(c.IdProducto(), 750);
    EXPECT_EQ(c.idComandServer(), 1);
    EXPECT_EQ(c.id(), 1);
    EXPECT_EQ(c.Negocio(), QStringLiteral("COCINA"));
    EXPECT_EQ(c.desp(), QStringLiteral("X"));
    EXPECT_EQ(c.despCoc(), QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(c.descuento(), 500);
    EXPECT_EQ(c.Mesero(), QStringLiteral("CAJERO UNO"));
    EXPECT_EQ(c.nick(), QStringLiteral("CAJ"));
}

TEST_F(ConvertirPedidoTest, ElImpuestoDeLaLineaSeGuardaALaDiezmilesimaComoElDinero)
{
    // A dish of 3500 with 558.8235 of tax, one and a half portions: the line's tax is 838.23525,
    // held a hair below the half, and is kept as 838.2353, as every amount is.
    const int f = linea(grilla, QStringLiteral("SOPA"), 3500, 558.8235, QStringLiteral("IVA"));
    // Unlike writing the cells, this call also recalculates the value and the tax of the line:
    // 3500 * 1.5 = 5250.
    grilla.CambiarCantidadProducto(1.5, f);

    const QList<clsComandas> pedido = ConvertirPedido(grilla, QStringLiteral("12"), 0);

    ASSERT_EQ(pedido.size(), 1);
    EXPECT_EQ(pedido.first().cantidad(), -1.5);
    EXPECT_EQ(pedido.first().valor(), 5250);
    EXPECT_DOUBLE_EQ(pedido.first().ImpVr(), 838.2353);
}

// A line's base and tax come from the one tax kept to the ten-thousandth: base + tax is the
// line's value exactly, as the invoice reads it back (value less tax).
struct CasoBase {
    const char *nombre;
    double precio;
    // May have more than four decimals; rounding happens on the line's total tax, after
    // multiplying by the quantity.
    double impuesto; // the unit's tax as the catalogue gives it
    double cantidad;
    double valor;
    double iva;
    double base;
};

class ConvertirPedidoBase : public ConvertirPedidoTest,
                            public ::testing::WithParamInterface<CasoBase> {};

TEST_P(ConvertirPedidoBase, LaBaseEsElValorMenosElImpuestoGuardado)
{
    const CasoBase &k = GetParam();
    const int f =
        linea(grilla, QStringLiteral("SOPA"), k.precio, k.impuesto, QStringLiteral("IVA"));
    grilla.CambiarCantidadProducto(k.cantidad, f);

    // The line is copied out, because the list it comes from is gone at the end of the statement.
    const clsComandas c = ConvertirPedido(grilla, QStringLiteral("12"), 0).first();

    EXPECT_EQ(c.valor(), k.valor);
    EXPECT_EQ(c.ImpVr(), k.iva);
    EXPECT_EQ(c.BImp(), k.base);
    // Added as Dinero and not as doubles, whose binary sum could miss the value by a hair.
    EXPECT_EQ(Dinero::desde(c.BImp()) + Dinero::desde(c.ImpVr()), Dinero::desde(c.valor()));
}

// In the third case two portions carry 720 * 2 = 1440 of tax and 9000 - 1440 = 7560 of base.
// Without tax the base is the whole value.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConvertirPedidoBase,
    ::testing::Values(
        // 10000 with 19 % inside: 10000 - 10000 / 1.19 = 1596.638655..., kept as 1596.6387.
        CasoBase{"ImpuestoConMasDeCuatroDecimales", 10000, 10000 - 10000 / 1.19, 1, 10000,
                 1596.6387, 8403.3613},
        // One and a half portions: 838.23525, held a hair below the half, is 838.2353.
        CasoBase{"MediaPorcionAlBordeDeLaMitad", 3500, 558.8235, 1.5, 5250, 838.2353, 4411.7647},
        CasoBase{"ImpuestoExacto", 4500, 720, 2, 9000, 1440, 7560},
        CasoBase{"SinImpuesto", 3000, 0, 3, 9000, 0, 9000}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConvertirPedidoTest, SinImpuestoSinDescuentoYConUnaNotaLarga)
{
    // "n/a" stands in the discount cell: text that is not a number counts as no discount.
    const int f = linea(grilla, QStringLiteral("AGUA"), 3000, 0, QString(), QStringLiteral("n/a"));
    grilla.PonerTexto(f, QStringLiteral("Detalle"), QString(300, QLatin1Char('x')));

    const clsComandas c = ConvertirPedido(grilla, QStringLiteral("7"), 0).first();

    // A line without a tax name stores the text "0", not an empty one.
    EXPECT_EQ(c.ImpX(), QStringLiteral("0"));
    EXPECT_EQ(c.descuento(), 0);
    // Notes are cut at 250 characters, so the last 50 of these 300 are dropped.
    EXPECT_EQ(c.detalle().size(), 250);
}

// Whose sale a line is.
struct CasoMesero {
    const char *nombre;
    const char *meseroCelda;
    // 0 means that no employee was chosen.
    int idEmpleado;
    const char *mesero;
    const char *nick;
};

class ConvertirPedidoMesero : public ConvertirPedidoTest,
                              public ::testing::WithParamInterface<CasoMesero> {};

TEST_P(ConvertirPedidoMesero, ElMeseroDeLaLinea)
{
    // The two ids differ on purpose: the cases pass 40 and find this person, so the search goes by
    // IdTercero and not by IdEmpleado.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick) "
                                   "VALUES (40, 140, '12345678', 'LUISA PEREZ', 'LUI')"),
              1);
    const int f = linea(grilla, QStringLiteral("SOPA"), 4500, 0, QString());
    grilla.PonerTexto(f, QStringLiteral("Mesero"), QString::fromUtf8(GetParam().meseroCelda));

    const clsComandas c =
        ConvertirPedido(grilla, QStringLiteral("7"), GetParam().idEmpleado).first();

    EXPECT_EQ(c.Mesero(), QString::fromUtf8(GetParam().mesero));
    EXPECT_EQ(c.nick(), QString::fromUtf8(GetParam().nick));
}

// The waiter already in the cell wins over the chosen employee, but the nick is then the current
// user's: ANA with CAJ. With an empty cell the chosen employee gives both name and nick. If none
// was chosen, or number 99 finds nobody, both come from the current user.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConvertirPedidoMesero,
    ::testing::Values(CasoMesero{"LineaGuardadaConservaSuMesero", "ANA", 40, "ANA", "CAJ"},
                      CasoMesero{"LineaNuevaDelEmpleadoElegido", "", 40, "LUISA PEREZ", "LUI"},
                      CasoMesero{"LineaNuevaDelUsuario", "", 0, "CAJERO UNO", "CAJ"},
                      CasoMesero{"EmpleadoInexistente", "", 99, "CAJERO UNO", "CAJ"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConvertirPedidoTest, UnaGrillaSinLineasNoDaLineas)
{
    // No lines is a valid result, so a caller must check for it before taking the first one.
    EXPECT_TRUE(ConvertirPedido(grilla, QStringLiteral("7"), 0).isEmpty());
}

} // namespace
