/*
 * Exercises the order grid in memory: products and stored lines go in as rows, and the tests read
 * the cells back as text by their heading. Quantity changes and price lists recompute a row's
 * amount and tax from the unit prices kept in its other cells, so the tests check both the shown
 * amounts and those hidden bases. Rows count from 1 because row 0 holds the headings. The decimals
 * setting decides how the amount is written, and the tests that depend on it set it before the
 * grid formats anything.
 */
#include "ordertaking/GrillaPedido.h"

#include "PruebaPedido.h"

#include "domain/LineaComanda.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class GrillaPedidoTest : public PruebaPedido {
protected:
    // Gathers one column from top to bottom, skipping the heading row, so a single comparison
    // checks both the values and the row order.
    QStringList columna(const QString &encabezado) const
    {
        QStringList r;
        for (int i = 1; i < grilla.Filas(); ++i) {
            r << grilla.Texto(i, encabezado);
        }
        return r;
    }

    // GoogleTest builds a new fixture for each test, so the grid starts with no product rows.
    GrillaPedido grilla;
};

TEST_F(GrillaPedidoTest, LasColumnasSeHallanPorSuEncabezadoLaPrimeraQueCoincide)
{
    ASSERT_EQ(GrillaPedido::Encabezados().size(), 35);
    // The search ignores case and stops at the first match: "Mesero" also stands at 33, but a
    // lookup by that name reaches 7, so the later column can't be reached by name.
    EXPECT_EQ(GrillaPedido::Columna(QStringLiteral("mesero")), 7);
    EXPECT_EQ(GrillaPedido::Encabezados().at(33), QStringLiteral("Mesero"));
    EXPECT_EQ(GrillaPedido::Columna(QStringLiteral("Descuento")), 11);
    EXPECT_EQ(GrillaPedido::Columna(QStringLiteral("pDescuento")), 34);
    EXPECT_EQ(GrillaPedido::Columna(QStringLiteral("ImpuestoBase9")), 32);
    // An unknown heading gives -1, which is no valid column index.
    EXPECT_EQ(GrillaPedido::Columna(QStringLiteral("Propina")), -1);
    // An empty grid still counts its heading row.
    EXPECT_EQ(grilla.Filas(), 1);
}

TEST_F(GrillaPedidoTest, UnProductoNuevoEsUnaLineaDeUnaUnidadASuPrecioDeVenta)
{
    cfg().cfgFacturacionDecimales = false;
    // The fractions are deliberate: they show which cells round and which keep the exact figure.
    FichaProducto p = producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 12500.4, 1725.57,
                               QStringLiteral("IVA"));

    const int fila = grilla.AgregarProducto(p);

    ASSERT_EQ(fila, 1);
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Codigo")), QStringLiteral("1001"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Cnt")), QStringLiteral("1"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Nombre")), QStringLiteral("SOPA"));
    // The amount is rounded and grouped for display, while PrecioBase below keeps 12500,4, so
    // later re-pricing doesn't start from a rounded price.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Valor")), QStringLiteral("12.500"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Impuesto Valor")), QStringLiteral("1725,57"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Impuesto Nombre")), QStringLiteral("IVA"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("PrecioBase")), QStringLiteral("12500,4"));
    // A new line has no database id yet, so IdComanda carries its row number; a stored line
    // carries its real id there.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("IdComanda")), QStringLiteral("1"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Fila")), QStringLiteral("1"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Area")), QStringLiteral("COCINA"));
    // The other lists travel with the row too: list 9 is 900 above the base price here, and the
    // tax of list 1 is 1 above the base tax.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("PrecioBase9")), QStringLiteral("13400,4"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("ImpuestoBase1")), QStringLiteral("1726,57"));
    EXPECT_TRUE(grilla.Texto(1, QStringLiteral("Mesero")).isEmpty());
    EXPECT_TRUE(grilla.Texto(1, QStringLiteral("Descuento")).isEmpty());
}

// Adding the same product again must not raise the quantity of the first line; each addition keeps
// its own row and its own Fila number.
TEST_F(GrillaPedidoTest, UnProductoRepetidoEsOtraLinea)
{
    const FichaProducto p = producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 8000);

    grilla.AgregarProducto(p);
    grilla.AgregarProducto(p);

    EXPECT_THAT(columna(QStringLiteral("Cnt")), ElementsAre("1", "1"));
    EXPECT_THAT(columna(QStringLiteral("Fila")), ElementsAre("1", "2"));
}

TEST_F(GrillaPedidoTest, LaCantidadRepreciaLaLineaDesdeSuPrecioUnitario)
{
    grilla.AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 4000, 320));

    // The quantity comes first and the row second. Amount and tax are both multiplied from the
    // unit figures: 2.5 x 4000 = 10.000 and 2.5 x 320 = 800.
    grilla.CambiarCantidadProducto(2.5, 1);

    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Cnt")), QStringLiteral("2,5"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Valor")), QStringLiteral("10.000"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Impuesto Valor")), QStringLiteral("800"));
    // The cell holds the quantity with a decimal comma, and Numero must read that same text back
    // as 2.5.
    EXPECT_EQ(grilla.Numero(1, QStringLiteral("Cnt")), 2.5);
}

TEST_F(GrillaPedidoTest, TrasQuitarUnaLineaLaNuevaTomaUnNumeroDeFilaQueNadieTiene)
{
    const FichaProducto p = producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 8000);
    for (int i = 0; i < 3; ++i) {
        grilla.AgregarProducto(p);
    }

    // Fila 2 and 3 remain, so the next number is 4. Numbering by the count of rows would give 3
    // again and leave two lines with the same Fila.
    grilla.EliminarFila(1);
    grilla.AgregarProducto(p);

    EXPECT_THAT(columna(QStringLiteral("Fila")), ElementsAre("2", "3", "4"));
}

TEST_F(GrillaPedidoTest, ElOrdenDeFilasVuelveTrasDesordenarse)
{
    for (const char *nombre : {"A", "B", "C"}) {
        grilla.AgregarProducto(producto(QStringLiteral("1"), QString::fromUtf8(nombre), 1000));
    }
    // Ten tells a numeric sort from a text sort: as text "10" would come before "2" and A would
    // stay first.
    grilla.PonerTexto(1, QStringLiteral("Fila"), QStringLiteral("10"));

    grilla.OrdenarPorFila();

    EXPECT_THAT(columna(QStringLiteral("Nombre")), ElementsAre("B", "C", "A"));
}

TEST_F(GrillaPedidoTest, LosCuponesGrouponSeCuentanSinImportarMayusculasNiBlancos)
{
    // The three spellings of the coupon, one with a trailing blank, add up to 1 + 2 + 1 = 4 by
    // quantity, not by number of rows; the 5 soups stay out.
    for (const auto &[nombre, cantidad] :
         {std::pair{"GROUPON", "1"}, {"groupon", "2"}, {"SOPA", "5"}, {"Groupon ", "1"}}) {
        const int f =
            grilla.AgregarProducto(producto(QStringLiteral("9"), QString::fromUtf8(nombre), 1000));
        grilla.PonerTexto(f, QStringLiteral("Cnt"), QString::fromUtf8(cantidad));
    }

    EXPECT_EQ(grilla.CuponesGroupon(), 4);
}

TEST_F(GrillaPedidoTest, UnaLineaGuardadaLlevaSuPrecioUnitarioYSuDescuento)
{
    LineaComanda l;
    l.id = 345;
    l.CodigoAB = 1001;
    l.NombreProducto = QStringLiteral("SOPA");
    // Stored sales carry a negative quantity; the grid shows it as a positive 2.
    l.cantidad = -2;
    l.valor = Dinero::desde(9000);
    l.ImpVr = Dinero::desde(720);
    l.ImpX = QStringLiteral("IVA");
    l.Mesero = QStringLiteral("ANA");
    l.detalle = QStringLiteral("sin sal");
    l.descuento = QStringLiteral("900");
    l.Categoria = QStringLiteral("PLATOS");

    grilla.AgregarLineaCuenta(l, producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 4500));

    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Cnt")), QStringLiteral("2"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("IdComanda")), QStringLiteral("345"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Valor")), QStringLiteral("9.000"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("PrecioBase")), QStringLiteral("4500"));
    // The stored tax covers the whole line, so the unit tax is 720 / 2 = 360.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("ImpuestoBase")), QStringLiteral("360"));
    // pDescuento is the share left to pay, not the share taken off: 1 - 900 / 9000 = 0,9.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("pDescuento")), QStringLiteral("0,9"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Mesero")), QStringLiteral("ANA"));
    // The stored line has no price lists of its own; this one comes from the product passed along
    // with it.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("PrecioBase2")), QStringLiteral("4700"));
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Fila")), QStringLiteral("1"));
}

// A stored line discount is fixed text ("1867.5" for 15 % of 12.450): the grid holds it as the
// discount cell reads it, not the point taken for a thousands separator (18.675).
TEST_F(GrillaPedidoTest, UnDescuentoGuardadoConDecimalesSeLeeComoSeGuardo)
{
    LineaComanda l;
    l.id = 84;
    l.CodigoAB = 1001;
    l.NombreProducto = QStringLiteral("PERICO");
    l.cantidad = -3;
    l.valor = Dinero::desde(12450);
    l.descuento = QStringLiteral("1867.5");

    grilla.AgregarLineaCuenta(l, producto(QStringLiteral("1001"), QStringLiteral("PERICO"), 4150));

    EXPECT_EQ(grilla.Numero(1, QStringLiteral("Descuento")), 1867.5);
    // 1 - 1867.5 / 12450 = 0,85. Read as 18675, the discount would exceed the line's amount and
    // turn this factor negative.
    EXPECT_EQ(grilla.Texto(1, QStringLiteral("pDescuento")), QStringLiteral("0,85"));
}

TEST_F(GrillaPedidoTest, ElDetalleSeAgregaEnLineasNuevas)
{
    grilla.AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("HAMBURGUESA"), 1000));

    // The first detail goes in without a leading line break, and the second is joined to it by CR
    // LF.
    grilla.AgregarDetalle(1, QStringLiteral("PAPA FRANCESA"));
    grilla.AgregarDetalle(1, QStringLiteral("SIN CEBOLLA"));

    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Detalle")),
              QStringLiteral("PAPA FRANCESA\r\nSIN CEBOLLA"));
}

// Three lines of 2 units with base price 4000 (tax 640): A has 5000 (tax 800) in list 2, B no
// number in list 2, C 0 in list 2.
class AplicarListaPrecioTest : public GrillaPedidoTest {
protected:
    void SetUp() override
    {
        GrillaPedidoTest::SetUp();
        cfg().cfgFacturacionDecimales = false;
        for (const char *nombre : {"A", "B", "C"}) {
            // AgregarProducto returns the row it filled, which the quantity change needs to reach
            // the same line.
            const int f = grilla.AgregarProducto(
                producto(QStringLiteral("1"), QString::fromUtf8(nombre), 4000, 640));
            grilla.CambiarCantidadProducto(2, f);
        }
        grilla.PonerTexto(1, QStringLiteral("PrecioBase2"), QStringLiteral("5000"));
        grilla.PonerTexto(1, QStringLiteral("ImpuestoBase2"), QStringLiteral("800"));
        // An empty price and a price of "0" are different cases: the first falls back to the base
        // price, the second leaves the line alone.
        grilla.PonerTexto(2, QStringLiteral("PrecioBase2"), QString());
        grilla.PonerTexto(3, QStringLiteral("PrecioBase2"), QStringLiteral("0"));
        // Values that no re-pricing gives, so that "unchanged" shows.
        for (int f = 1; f <= 3; ++f) {
            grilla.PonerTexto(f, QStringLiteral("Valor"), QStringLiteral("1"));
            grilla.PonerTexto(f, QStringLiteral("Impuesto Valor"), QStringLiteral("1"));
        }
    }
};

TEST_F(AplicarListaPrecioTest, LaListaDosRepreciaPorSuPrecioElVacioPorElBaseYElCeroNada)
{
    grilla.AplicarListaPrecio(2);

    // A takes 2 x 5000 and 2 x 800. B falls back to the base for both figures, 2 x 4000 and 2 x
    // 640, though only its price cell was emptied. C keeps the marker 1 in both columns.
    EXPECT_THAT(columna(QStringLiteral("Valor")), ElementsAre("10.000", "8.000", "1"));
    EXPECT_THAT(columna(QStringLiteral("Impuesto Valor")), ElementsAre("1600", "1280", "1"));
}

TEST_F(AplicarListaPrecioTest, ConDecimalesElValorLlevaDos)
{
    cfg().cfgFacturacionDecimales = true;

    grilla.AplicarListaPrecio(2);

    EXPECT_EQ(grilla.Texto(1, QStringLiteral("Valor")), QStringLiteral("10.000,00"));
}

TEST_F(AplicarListaPrecioTest, LaListaCeroVuelveAlPrecioBaseSalvoUnBaseDeCero)
{
    // A base price of zero is treated like a zero in a list: the line keeps its amount instead of
    // dropping to 0.
    grilla.PonerTexto(3, QStringLiteral("PrecioBase"), QStringLiteral("0"));

    grilla.AplicarListaPrecio(0);

    // A returns to 2 x 4000 although its list 2 price is still in the row, so list 0 reads the
    // base cells alone.
    EXPECT_THAT(columna(QStringLiteral("Valor")), ElementsAre("8.000", "8.000", "1"));
}

} // namespace
