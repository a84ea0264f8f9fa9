/*
 * Checks the product lines and the totals of a printed account against the exact text of each
 * line. The tests set the options in cfg() first, since the printing methods follow the values in
 * force when they are called, then build account lines or a CuentaFactura and pass them to the
 * fixture's impresion. What is printed gathers in impresion.documento(), from which lineas() reads
 * the text back, so a test that prints more than once clears the document in between. The totals
 * are driven by a table of cases, with separate tests for the fonts and the tax block.
 */
#include "PruebaImpresion.h"

#include "data/Configuracion.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Builds one account line. The value is that of the whole line, not of one unit: -3 and 30000
// stand for three units at 10.000 each. The discount stays text, as the field holds it, so that a
// test can also pass something that is no number; the default "0" prints no discount line.
LineaComanda linea(double cantidad, const QString &nombre, double valor,
                   const QString &descuento = QStringLiteral("0"))
{
    LineaComanda l;
    l.cantidad = cantidad;
    l.NombreProducto = nombre;
    l.valor = Dinero::desde(valor);
    l.descuento = descuento;
    return l;
}

// A label from column 1 and a text ending in column 39.
using DetalleProductos = PruebaImpresion;

// The quantities go in negative and come out positive. A long name breaks between words: "BANDEJA
// PAISA CON" stays beside the amounts and the rest goes on the next line, ahead of the discount.
// The discount line cuts the name to its first eight characters, here "BANDEJA " with its blank,
// adds "..." and shows the amount as negative.
TEST_F(DetalleProductos, TresColumnasConElRestoDelNombreEnLaColumna5YElDescuento)
{
    cfg().cfgPresentacionProductosCuenta = "Simple";
    const QList<LineaComanda> cuenta = {
        linea(-2, "ARROZ CON POLLO", 30000),
        linea(-1, "GASEOSA", 0),      // no value: not printed
        linea(-1, "CORTESIA", -2000), // neither
        linea(-3, "BANDEJA PAISA CON CHICHARRON Y AGUACATE", 60000, "5000"),
        linea(-1, "LIMONADA", 4000, "cero"), // not a number: no discount line
    };

    impresion.DetalleProductos(cuenta, false);

    EXPECT_THAT(lineas(),
                ElementsAre(imprimir::kSeparador, "CANT    PRODUCTO                  TOTAL", "",
                            " 2    ARROZ CON POLLO            30.000",
                            " 3    BANDEJA PAISA CON          60.000", "    CHICHARRON Y AGUACATE",
                            "      Descuento BANDEJA ...      -5.000",
                            " 1    LIMONADA                    4.000", imprimir::kSeparador));
    // The font is read after the call, so this is the one DetalleProductos leaves set for whatever
    // is printed next.
    EXPECT_EQ(impresion.documento().fuente().name, QStringLiteral("Courier 14 CPI"));
}

// The four-column layout needs the setting to match "Compuesto" to the letter. An empty text,
// another word, a lower-case initial or a trailing blank all give the three columns.
TEST_F(DetalleProductos, CuatroColumnasSoloConElTextoExactoCompuesto)
{
    const QList<LineaComanda> gaseosa = {linea(-3, "GASEOSA", 30000)};
    for (const char *ajuste : {"", "Simple", "compuesto", "Compuesto "}) {
        cfg().cfgPresentacionProductosCuenta = ajuste;
        // Without this the lines of the earlier rounds would stay in front, and at(1) would read
        // the first round's heading every time.
        impresion.documento().limpiar();
        impresion.DetalleProductos(gaseosa, false);
        EXPECT_EQ(lineas().at(1), QStringLiteral("CANT    PRODUCTO                  TOTAL"))
            << ajuste;
    }

    cfg().cfgPresentacionProductosCuenta = "Compuesto";
    impresion.documento().limpiar();
    // The unit price is the line's value divided by the quantity without its sign: 30000 / 3 gives
    // 10.000. In this layout the rest of a long name starts in column 1, not in column 5, and the
    // discount again keeps eight characters of the name, "HAMBURGU".
    impresion.DetalleProductos({linea(-3, "GASEOSA", 30000),
                                linea(-1, "HAMBURGUESA DOBLE CON QUESO", 25000, "2000"),
                                linea(0, "AJUSTE", 1500)},
                               false);

    // The quantity's digit in column 20, the unit price ending in 29, the value in 39; a line
    // without a quantity has no unit price (and no division by zero).
    EXPECT_THAT(lineas(),
                ElementsAre(imprimir::kSeparador, "PRODUCTO       CANT     V.UNI     TOTAL", "",
                            "GASEOSA            3   10.000    30.000",
                            "HAMBURGUESA        1   25.000    25.000", "DOBLE CON QUESO",
                            derecha("Descuento HAMBURGU...", "-2.000"),
                            "AJUSTE             0              1.500", imprimir::kSeparador));
}

// One account with its settings and the lines it must print. The cases fill it by position, so a
// field added or moved here has to be added or moved in every case below.
struct CasoTotales {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *nombre;
    const char *mesa;
    bool tienePagos;
    // Cast to ClaseCuenta::Tipo by the test. The cases use 1 with table 5 and 2 with the delivery
    // 2003.
    int tipoCuenta;
    double totalPagar, subtotal, pagado, propina, propinaSugerida;
    bool propinaActiva, cincoYDiez, resaltar;
    // Without the closing separator, which the test adds to every case.
    QStringList esperado;
    // What the account's suggested tip holds after printing: TotalesCuenta may change it in the
    // account it receives, as for an open delivery, where 2500 becomes the configured 3000.
    double sugeridaDespues;
};

// Serves both the parameterized test and the plain ones below; the plain ones have no case, so
// they must not call GetParam().
class Totales : public PruebaImpresion, public ::testing::WithParamInterface<CasoTotales> {};

TEST_P(Totales, SubtotalPropinaYTotalSegunLaCuenta)
{
    const CasoTotales &c = GetParam();
    Configuracion &ajustes = cfg();
    ajustes.cfgPropina = c.propinaActiva;
    ajustes.cfgServicio = 10;
    ajustes.cfgOpcionPropina5y10 = c.cincoYDiez;
    ajustes.cfgResaltarTotalCuenta = c.resaltar;
    ajustes.cfgConceptoDomicilio = "Domicilio";
    ajustes.cfgValorDomicilio = 3000;
    // Keeps the tax block out of these cases; it has its own test below.
    ajustes.cfgRegimen = "Simplificado";
    CuentaFactura cuenta;
    cuenta.mesa = c.mesa;
    cuenta.tienePagos = c.tienePagos;
    cuenta.tipoCuenta = ClaseCuenta::Tipo(c.tipoCuenta);
    cuenta.totalPagar = Dinero::desde(c.totalPagar);
    cuenta.subtotal = Dinero::desde(c.subtotal);
    cuenta.pagado = Dinero::desde(c.pagado);
    cuenta.propina = Dinero::desde(c.propina);
    cuenta.propinaSugerida = Dinero::desde(c.propinaSugerida);

    impresion.TotalesCuenta(cuenta);

    // A copy, because the case is constant and the separator has to be appended.
    QStringList esperado = c.esperado;
    esperado << imprimir::kSeparador;
    EXPECT_EQ(lineas(), esperado);
    EXPECT_EQ(cuenta.propinaSugerida.aDouble(), c.sugeridaDespues);
}

const QString k50 = QStringLiteral("50.000");

INSTANTIATE_TEST_SUITE_P(
    TotalesCuenta, Totales,
    ::testing::Values(CasoTotales{"MesaAbiertaConPropinaSugerida",
                                  "5",
                                  false,
                                  1,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  5000,
                                  true,
                                  false,
                                  false,
                                  {derecha("SUB TOTAL", k50), derecha("PROPINA SUGERIDA ", "5.000"),
                                   derecha("TOTAL", "55.000")},
                                  5000},
                      CasoTotales{"OpcionCincoYDiezSinTotal",
                                  "5",
                                  false,
                                  1,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  5000,
                                  true,
                                  true,
                                  false,
                                  {derecha("SUB TOTAL", k50),
                                   derecha("__ APRUEBA PROPINA 10% ", "5.000"),
                                   derecha("__ APRUEBA PROPINA 5% ", "2.500"),
                                   derecha("__ OTRO VALOR ", "_____________")},
                                  5000},
                      CasoTotales{"DomicilioAbiertoConSuValor",
                                  "2003",
                                  false,
                                  2,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  2500,
                                  true,
                                  false,
                                  false,
                                  {derecha("SUB TOTAL", k50), derecha("DOMICILIO ", "3.000"),
                                   derecha("TOTAL", "53.000")},
                                  3000},
                      // A delivery's charge is no tip: it is asked for with tips off too.
                      CasoTotales{"DomicilioAbiertoSinPropinas",
                                  "2003",
                                  false,
                                  2,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  3000,
                                  false,
                                  false,
                                  false,
                                  {derecha("SUB TOTAL", k50), derecha("DOMICILIO ", "3.000"),
                                   derecha("TOTAL", "53.000")},
                                  3000},
                      CasoTotales{"FacturaConPropinaPagada",
                                  "5",
                                  true,
                                  1,
                                  50000,
                                  50000,
                                  50000,
                                  5000,
                                  0,
                                  true,
                                  false,
                                  false,
                                  {derecha("SUB TOTAL", k50), derecha("PROPINA", "5.000"),
                                   derecha("TOTAL", "55.000")},
                                  0},
                      CasoTotales{"FacturaDeDomicilio",
                                  "2003",
                                  true,
                                  2,
                                  50000,
                                  50000,
                                  50000,
                                  3000,
                                  0,
                                  true,
                                  false,
                                  false,
                                  {derecha("SUB TOTAL", k50), derecha("DOMICILIO", "3.000"),
                                   derecha("TOTAL", "53.000")},
                                  0},
                      // A discounted invoice with its tip: the payments exceed what was to
                      // pay, though not the lines' values before the discount.
                      CasoTotales{"FacturaConDescuentoYPropina",
                                  "5",
                                  true,
                                  1,
                                  45000,
                                  50000,
                                  45000,
                                  4500,
                                  0,
                                  true,
                                  false,
                                  false,
                                  {derecha("SUB TOTAL", "45.000"), derecha("PROPINA", "4.500"),
                                   derecha("TOTAL", "49.500")},
                                  0},
                      // The payments do not exceed the line values: no subtotal and no tip line,
                      // and the total still adds the tip.
                      CasoTotales{"PagosQueNoExcedenLasLineas",
                                  "5",
                                  true,
                                  1,
                                  50000,
                                  50000,
                                  45000,
                                  5000,
                                  0,
                                  true,
                                  false,
                                  false,
                                  {derecha("TOTAL", "55.000")},
                                  0},
                      CasoTotales{"SinPropina",
                                  "5",
                                  false,
                                  1,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  5000,
                                  false,
                                  false,
                                  false,
                                  {derecha("TOTAL ", k50)},
                                  5000},
                      CasoTotales{"TotalResaltadoConPropina",
                                  "5",
                                  false,
                                  1,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  5000,
                                  true,
                                  false,
                                  true,
                                  {derecha("SUB TOTAL", k50), derecha("PROPINA SUGERIDA ", "5.000"),
                                   "** TOTAL 55.000 **"},
                                  5000},
                      CasoTotales{"TotalResaltadoSinPropina",
                                  "5",
                                  false,
                                  1,
                                  50000,
                                  50000,
                                  0,
                                  0,
                                  0,
                                  true,
                                  false,
                                  true,
                                  {" ** TOTAL 50.000 **"},
                                  0}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Totales, ElTotalResaltadoSaleA15PuntosEnNegritaYLuegoVuelveA10)
{
    cfg().cfgResaltarTotalCuenta = true;
    // Gives the document a known size before the call, so that the separator's size can be told
    // from the total's 15.
    impresion.documento().setTamanoFuente(10);
    CuentaFactura cuenta;
    cuenta.totalPagar = Dinero::desde(48000);

    impresion.TotalesCuenta(cuenta);

    const platform::PrintLines lineas = impresion.documento().lineas();
    // Stops the test here if a line is missing, since at() must not be called beyond the end of
    // the list.
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas.at(0).font.size, 15);
    EXPECT_TRUE(lineas.at(0).font.bold);
    EXPECT_EQ(lineas.at(1).font.size, 10);
    EXPECT_FALSE(lineas.at(1).font.bold);
}

// The tax block needs the exact text "Comun" and at least one named tax. A tax with a name is
// printed even when its value and base are zero, and the names come out in capitals.
TEST_F(Totales, LosImpuestosSoloConRegimenComunYUnImpuestoConNombre)
{
    cfg().cfgRegimen = "Comun";
    CuentaFactura cuenta;
    cuenta.totalPagar = Dinero::desde(50000);
    // The value comes before the base: 7983 of tax on 42017, together the 50000 to pay.
    cuenta.impuestos = {{"Iva 19%", 7983, 42017}, {"Impoconsumo", 0, 0}};

    impresion.TotalesCuenta(cuenta);

    const QString base = QStringLiteral("42.017");
    // The padding makes the base end in column 24, under its heading: 7 characters of "IVA 19%",
    // 11 blanks and the 6 of "42.017". For the zero base it is 11 + 12 + 1.
    EXPECT_THAT(lineas(), ElementsAre(derecha("TOTAL ", k50), " ", imprimir::kSeparador,
                                      "IMPUESTO            BASE          VALOR",
                                      derecha("IVA 19%" + QString(24 - 6 - 7, ' ') + base, "7.983"),
                                      derecha("IMPOCONSUMO" + QString(24 - 1 - 11, ' ') + "0", "0"),
                                      imprimir::kSeparador));

    // The account still carries both taxes, so the two remaining lines, total and separator, show
    // that the regime alone leaves the block out; "comun" in lower case does not count.
    for (const char *regimen : {"Simplificado", "comun"}) {
        cfg().cfgRegimen = regimen;
        impresion.documento().limpiar();
        impresion.TotalesCuenta(cuenta);
        EXPECT_EQ(lineas().size(), 2) << regimen;
    }
    // The loop left "comun" set. With the valid regime back, only the empty tax list can account
    // for the missing block.
    cfg().cfgRegimen = "Comun";
    cuenta.impuestos.clear();
    impresion.documento().limpiar();
    impresion.TotalesCuenta(cuenta);
    EXPECT_THAT(lineas(), ElementsAre(derecha("TOTAL ", k50), imprimir::kSeparador));
}

} // namespace
