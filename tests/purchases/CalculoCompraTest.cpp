/*
 * Exercises the purchase arithmetic on lines built in memory, with no database. A test fills a
 * LineaCompra and a ReglasCompra and passes one confirmed cell, as column title and typed text, to
 * CalcularLineaComun or CalcularLineaSimplificado. Those functions answer in two places: they
 * rewrite the line they receive, and they return a CalculoLinea with the next cell, the unit cost
 * and the warnings, so tests check both. CalcularTotales then works on finished lines, reading the
 * Total they already hold. Amounts travel as text with a point for thousands and a comma for
 * decimals, so "1.071" is one thousand and seventy-one.
 */
#include "purchases/CalculoCompra.h"

#include <gmock/gmock.h>

using Siguiente = CalculoLinea::Siguiente;

namespace {

// Builds the rules without setting the CREE rate, so a test that needs one assigns it afterwards.
// With decimales at 0 amounts are written as "1.071"; with 2 they become "1.071,00". A rate of 0
// in the tax list covers both a fixed-amount tax and no tax at all.
ReglasCompra reglas(bool proveedorComun, bool establecimientoComun = false, int decimales = 0)
{
    ReglasCompra r;
    r.proveedorComun = proveedorComun;
    r.establecimientoComun = establecimientoComun;
    r.decimales = decimales;
    r.impuestos = {{"IVA 19%", 19}, {"Impoconsumo", 0}, {"Ninguno", 0}};
    return r;
}

// A line of quantity 1 with a subtotal, a discount and a tax (rate or fixed amount).
LineaCompra linea(const QString &subtotal, const QString &descuento, const QString &impuesto,
                  double tasa, const QString &valorImpuesto, const QString &ultimoCosto = "0")
{
    // Total is not filled in here. The line calculations write it themselves, but a test of
    // CalcularTotales, or one that checks that a total survives, has to set it first.
    LineaCompra l;
    l.NombreProducto = "TOMATE";
    l.Cantidad = "1";
    l.SubTotal = subtotal;
    l.Descuento = descuento;
    l.Impuesto = impuesto;
    l.ImpX = QString::number(tasa);
    // The text tells the two kinds of tax apart: "19%" is a rate, while "500" is an amount added
    // as it stands.
    l.ValorImpuesto = valorImpuesto;
    l.UltimoCosto = ultimoCosto;
    return l;
}

// ---- One confirmed cell of a common-regime supplier ----

struct CasoComun {
    // The name becomes the suffix of the generated test, so it must be unique in its table and
    // hold only letters, digits or underscores.
    const char *nombre;
    // The state before the edit. The fields from subtotal onwards are what is expected after it,
    // written exactly as the grid would show them.
    LineaCompra antes;
    QString columna;
    QString texto;
    QString subtotal;
    QString descuento;
    QString total;
    QString valorImpuesto;
    Siguiente siguiente;
    // Column title to open next, or empty when siguiente asks for a new line.
    QString siguienteColumna;
};

class CalcularLineaComunTest : public ::testing::TestWithParam<CasoComun> {};

TEST_P(CalcularLineaComunTest, ReescribeLaLineaYDiceAdondeSigue)
{
    const CasoComun c = GetParam();
    // The calculation writes into its argument, so it gets a copy and the case stays as declared.
    LineaCompra l = c.antes;

    const CalculoLinea r = CalcularLineaComun(l, c.columna, c.texto, reglas(true));

    EXPECT_EQ(l.SubTotal, c.subtotal);
    EXPECT_EQ(l.Descuento, c.descuento);
    EXPECT_EQ(l.Total, c.total);
    EXPECT_EQ(l.ValorImpuesto, c.valorImpuesto);
    EXPECT_EQ(r.siguiente, c.siguiente);
    EXPECT_EQ(r.siguienteColumna, c.siguienteColumna);
    EXPECT_FALSE(r.valorNoValido);
}

// The discount comes off before the tax: 1.000 less 10 % is 900, and 900 × 1,19 is 1.071. A typed
// total runs the sum backwards and drops the discount: 1.190 / 1,19 gives a subtotal of 1.000 and
// the discount of 50 becomes 0. With a fixed tax the amount is subtracted instead, 1.500 − 500 =
// 1.000. Choosing a tax with a rate fills in its value and skips that cell, while a tax without
// one opens it. Confirming a quantity does not derive the total from the subtotal, which is why it
// reads 0 there.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalcularLineaComunTest,
    ::testing::Values(
        CasoComun{"DescuentoPorcentualConTasa", linea("1.000", "0", "IVA 19%", 19, "19%"),
                  "Descuento", "10%", "1.000", "10%", "1.071", "19%", Siguiente::LineaNueva, ""},
        CasoComun{"ImpuestoFijoSobreElSubtotal", linea("1.000", "0", "Impoconsumo", 0, "0"),
                  "Valor Impuesto", "500", "1.000", "0", "1.500", "500", Siguiente::Celda,
                  "SubTotal"},
        CasoComun{"ElTotalConTasaDaElSubtotal", linea("0", "50", "IVA 19%", 19, "19%"), "Total",
                  "1.190", "1.000", "0", "1.190", "19%", Siguiente::LineaNueva, ""},
        CasoComun{"ElTotalConImpuestoFijoRestaElImpuesto", linea("0", "0", "Impoconsumo", 0, "500"),
                  "Total", "1500", "1.000", "0", "1.500", "500", Siguiente::LineaNueva, ""},
        CasoComun{"ElSubtotalSigueAlDescuento", linea("0", "0", "IVA 19%", 19, "19%"), "SubTotal",
                  "2.000", "2.000", "0", "2.380", "19%", Siguiente::Celda, "Descuento"},
        CasoComun{"ImpuestoConTasaSaltaSuValor", linea("1.000", "0", "", 0, "0"), "Impuesto",
                  "IVA 19%", "1.000", "0", "1.190", "19%", Siguiente::Celda, "SubTotal"},
        CasoComun{"ImpuestoSinTasaAbreSuValor", linea("1.000", "0", "", 0, "0"), "Impuesto",
                  "Impoconsumo", "1.000", "0", "1.000", "0", Siguiente::Celda, "Valor Impuesto"},
        CasoComun{"LaCantidadAbreLaListaDeImpuestos", linea("1.000", "0", "", 0, "0"), "Cantidad",
                  "4", "1.000", "0", "0", "0", Siguiente::Impuesto, "Impuesto"},
        CasoComun{"UnDescuentoNegativoNoSubeElTotal", linea("1.000", "0", "", 0, "0"), "Descuento",
                  "-100", "1.000", "-100", "1.000", "0", Siguiente::LineaNueva, ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A rejected quantity changes nothing on the line: the old quantity of 1 and the total stay, and
// valorNoValido is the signal to the caller. The next step is still returned, so a caller has to
// check the flag separately from the movement.
TEST(CalcularLineaComun, UnaCantidadDeCeroSeAvisaYLaLineaQuedaComoEstaba)
{
    LineaCompra l = linea("1.000", "0", "IVA 19%", 19, "19%");
    l.Total = "1.190";

    const CalculoLinea r = CalcularLineaComun(l, "Cantidad", "0", reglas(true));

    EXPECT_TRUE(r.valorNoValido);
    EXPECT_EQ(l.Cantidad, "1");
    EXPECT_EQ(l.Total, "1.190");
    EXPECT_EQ(r.siguiente, Siguiente::Impuesto) << "the editor still moves on";
}

TEST(CalcularLineaComun, SinCantidadNoSeCalculaNada)
{
    LineaCompra l = linea("1.000", "0", "IVA 19%", 19, "19%");
    l.Cantidad = "0";
    // A total that does not match the subtotal, so that any recalculation would show up as a
    // change.
    l.Total = "7";

    const CalculoLinea r = CalcularLineaComun(l, "SubTotal", "5.000", reglas(true));

    EXPECT_EQ(l.SubTotal, "1.000");
    EXPECT_EQ(l.Total, "7");
    EXPECT_EQ(r.unitario, 0);
}

// ---- The unit cost and the mark of a dearer supply ----

struct CasoCosto {
    // The unit cost depends on the establishment's own regime, not on the supplier's, which is
    // common in all these cases.
    const char *nombre;
    bool establecimientoComun;
    QString ultimoCosto;
    double unitario;
    // True when the new unit cost is strictly above the last one; an equal cost leaves the line
    // unmarked.
    bool marcada;
};

class CostoUnidadTest : public ::testing::TestWithParam<CasoCosto> {};

TEST_P(CostoUnidadTest, ElCostoSaleDelMontoNetoOdelTotalSegunElRegimenPropio)
{
    const CasoCosto c = GetParam();
    // Two units, subtotal 2.400 less 10 %: 2.160 after discount, 2.570,4 with tax.
    LineaCompra l = linea("2.400", "0", "IVA 19%", 19, "19%", c.ultimoCosto);
    l.Cantidad = "2";

    const CalculoLinea r =
        CalcularLineaComun(l, "Descuento", "10%", reglas(true, c.establecimientoComun));

    EXPECT_DOUBLE_EQ(r.unitario, c.unitario);
    EXPECT_EQ(r.marcada, c.marcada);
}

// Under the establishment's common regime the cost is 2.160 / 2 = 1.080, which exceeds a last cost
// of 1.000 but not one of 1.080. Otherwise the tax is part of the cost and 2.570 / 2 = 1.285 is
// compared. Dividing the unrounded 2.570,4 would give 1.285,2 and fail the exact comparison.
INSTANTIATE_TEST_SUITE_P(
    Casos, CostoUnidadTest,
    ::testing::Values(CasoCosto{"ComunCuestaElNetoMasCaro", true, "1.000", 1080, true},
                      CasoCosto{"ComunCostoIgualNoMarca", true, "1.080", 1080, false},
                      // The total as written back and kept, 2.570, over 2 units.
                      CasoCosto{"SimplificadoCuestaElTotal", false, "1.080", 1285, true}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(CalcularLineaSimplificado, UnCostoUnitarioDe1200ContraUltimoDe1000MarcaLaLinea)
{
    LineaCompra l = linea("0", "0", "", 0, "", "1.000");
    l.Cantidad = "2";
    // Copied before the first calculation, since that call rewrites l. Both lines therefore start
    // equal except for their last cost.
    LineaCompra igual = l;
    igual.UltimoCosto = "1.200";

    // A subtotal of 2.400 over 2 units costs 1.200 each: above 1.000 it marks the line, against
    // 1.200 it does not.
    EXPECT_TRUE(CalcularLineaSimplificado(l, "SubTotal", "2.400", reglas(false)).marcada);
    EXPECT_FALSE(CalcularLineaSimplificado(igual, "SubTotal", "2.400", reglas(false)).marcada);
    // The unit cost is also written back to the line as formatted text, not just returned as a
    // number.
    EXPECT_EQ(l.CostoUnidad, "1.200");
}

// ---- One confirmed cell of any other supplier ----

struct CasoSimplificado {
    // No tax value is expected here, because these lines carry no tax and their total is the
    // subtotal less the discount.
    const char *nombre;
    LineaCompra antes;
    QString columna;
    QString texto;
    QString subtotal;
    QString descuento;
    QString total;
    Siguiente siguiente;
    QString siguienteColumna;
};

class CalcularLineaSimplificadoTest : public ::testing::TestWithParam<CasoSimplificado> {};

TEST_P(CalcularLineaSimplificadoTest, ReescribeLaLineaYDiceAdondeSigue)
{
    const CasoSimplificado c = GetParam();
    LineaCompra l = c.antes;

    // Two decimals are asked for, so a subtotal that went in as "1.000" must come back as
    // "1.000,00". The discount keeps the form in which it was typed.
    const CalculoLinea r =
        CalcularLineaSimplificado(l, c.columna, c.texto, reglas(false, false, 2));

    EXPECT_EQ(l.SubTotal, c.subtotal);
    EXPECT_EQ(l.Descuento, c.descuento);
    EXPECT_EQ(l.Total, c.total);
    EXPECT_EQ(r.siguiente, c.siguiente);
    EXPECT_EQ(r.siguienteColumna, c.siguienteColumna);
}

// A discount can be an amount or a percentage: 1.000 less 50 is 950, and less 10 % is 900. A typed
// total becomes the subtotal and cancels the discount in its own notation, so 10% turns into 0%. A
// total of zero does not close the line but sends the editor back to the subtotal. After a
// quantity the total reads 0,00 until a later cell is confirmed.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalcularLineaSimplificadoTest,
    ::testing::Values(
        CasoSimplificado{"SubtotalConDescuentoEnValor", linea("0", "50", "", 0, ""), "SubTotal",
                         "1.000", "1.000,00", "50", "950,00", Siguiente::Celda, "Descuento"},
        CasoSimplificado{"SubtotalConDescuentoPorcentual", linea("0", "10%", "", 0, ""), "SubTotal",
                         "1.000", "1.000,00", "10%", "900,00", Siguiente::Celda, "Descuento"},
        CasoSimplificado{"LaCantidadConservaElPorcentaje", linea("1.000", "10%", "", 0, ""),
                         "Cantidad", "3", "1.000,00", "10%", "0,00", Siguiente::Celda, "SubTotal"},
        CasoSimplificado{"DescuentoCierraLaLinea", linea("1.000", "0", "", 0, ""), "Descuento",
                         "25%", "1.000,00", "25%", "750,00", Siguiente::LineaNueva, ""},
        CasoSimplificado{"ElTotalQuitaElDescuento", linea("1.000", "10%", "", 0, ""), "Total",
                         "800", "800,00", "0%", "800,00", Siguiente::LineaNueva, ""},
        CasoSimplificado{"UnTotalDeCeroVuelveAlSubtotal", linea("0", "0", "", 0, ""), "Total", "0",
                         "0,00", "0", "0,00", Siguiente::Celda, "SubTotal"},
        // The amount after discount is the common regime's and the line's own (montoNeto): a
        // discount below zero is none, it never raises the total.
        CasoSimplificado{"UnDescuentoNegativoNoSubeElTotal", linea("1.000", "0", "", 0, ""),
                         "Descuento", "-100", "1.000,00", "-100", "1.000,00", Siguiente::LineaNueva,
                         ""},
        CasoSimplificado{"UnPorcentajeNegativoNoSubeElTotal", linea("1.000", "0", "", 0, ""),
                         "Descuento", "-10%", "1.000,00", "-10%", "1.000,00", Siguiente::LineaNueva,
                         ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- The figures of a confirmed line, by regime ----

// What a confirmed line comes to under either regime of the supplier: its total, the taxable base
// and tax the books keep of it, and its unit cost (what the line costs once saved, net of the
// CREE rate, less its tax when the establishment recovers it).
struct CasoFiguras {
    const char *nombre;
    bool proveedorComun;
    bool establecimientoComun;
    int decimales;
    // A fraction, not a percentage: 0.004 stands for 0,4 %.
    double cree;
    LineaCompra antes;
    QString cantidad;
    QString columna;
    QString texto;
    QString total;
    double base;
    // Expected difference between the total and the taxable base, checked as such because the line
    // holds the rate or the fixed amount as text.
    double impuesto;
    double unitario;
    QString costoUnidad;
};

// Takes the line by value and returns the changed copy, so it can wrap the line of a case without
// altering it. It is needed because linea() sets the quantity to 1.
LineaCompra conCantidad(LineaCompra l, const QString &cantidad)
{
    l.Cantidad = cantidad;
    return l;
}

class FigurasLineaTest : public ::testing::TestWithParam<CasoFiguras> {};

TEST_P(FigurasLineaTest, TotalBaseImpuestoYCostoUnitario)
{
    const CasoFiguras &c = GetParam();
    ReglasCompra r = reglas(c.proveedorComun, c.establecimientoComun, c.decimales);
    r.cree = c.cree;
    LineaCompra l = conCantidad(c.antes, c.cantidad);

    // The supplier's regime picks the function, as a caller has to do; the establishment's regime
    // travels inside the rules.
    const CalculoLinea calculo = c.proveedorComun
                                     ? CalcularLineaComun(l, c.columna, c.texto, r)
                                     : CalcularLineaSimplificado(l, c.columna, c.texto, r);

    EXPECT_EQ(l.Total, c.total);
    EXPECT_DOUBLE_EQ(l.base(), c.base);
    // numero() turns the formatted text back into a number, so this also checks that the written
    // total can be read again: 3.213 − 2.700 = 513.
    EXPECT_DOUBLE_EQ(LineaCompra::numero(l.Total) - l.base(), c.impuesto);
    EXPECT_DOUBLE_EQ(calculo.unitario, c.unitario);
    EXPECT_EQ(l.CostoUnidad, c.costoUnidad);
    EXPECT_FALSE(calculo.valorNoValido);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FigurasLineaTest,
    ::testing::Values(
        // 3 units, 3.000 less 10 %: 2.700 at 19 % is 3.213, of which 513 is tax.
        CasoFiguras{"ComunConTasaRecuperaElImpuesto", true, true, 0, 0,
                    linea("3.000", "0", "IVA 19%", 19, "19%"), "3", "Descuento", "10%", "3.213",
                    2700, 513, 900, "900"},
        CasoFiguras{"ComunConTasaSinRecuperarlo", true, false, 0, 0,
                    linea("3.000", "0", "IVA 19%", 19, "19%"), "3", "Descuento", "10%", "3.213",
                    2700, 513, 1071, "1.071"},
        // A fixed tax of 500 on 2 units of 2.000.
        CasoFiguras{"ComunConImpuestoFijo", true, true, 0, 0,
                    linea("0", "0", "Impoconsumo", 0, "500"), "2", "SubTotal", "2.000", "2.500",
                    2000, 500, 1000, "1.000"},
        // 4 units, 2.000 less 5 %: 1.900, no tax; with a CREE rate of 0.4 % kept 1.892,40.
        CasoFiguras{"SimplificadoSinImpuesto", false, true, 2, 0, linea("0", "5%", "", 0, ""), "4",
                    "SubTotal", "2.000", "1.900,00", 1900, 0, 475, "475,00"},
        CasoFiguras{"SimplificadoConCree", false, true, 2, 0.004, linea("0", "5%", "", 0, ""), "4",
                    "SubTotal", "2.000", "1.900,00", 1900, 0, 473.1, "473,10"},
        CasoFiguras{"SimplificadoPorSuTotal", false, false, 0, 0, linea("700", "10%", "", 0, ""),
                    "2", "Total", "1.500", "1.500", 1500, 0, 750, "750"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- The invoice totals ----

QList<LineaCompra> lineasConImpuesto()
{
    // Totals are set by hand to agree with the other fields: 1.000 less 10 % is 900, plus 19 % is
    // 1.071. With the untaxed 500 the pair adds up to 1.571.
    LineaCompra gravada = linea("1.000", "10%", "IVA 19%", 19, "19%");
    gravada.Total = "1.071";
    LineaCompra exenta = linea("500", "0", "", 0, "0");
    exenta.Total = "500";
    return {gravada, exenta};
}

// The summary has a row for each of the two tax names, and a line without a tax gets one too,
// titled "Total " with nothing after it. The tax is 19 % of the discounted 900, that is 171; on
// the full subtotal it would be 190.
TEST(CalcularTotales, ElImpuestoEsElDelMontoDespuesDelDescuentoPorImpuestoEnOrden)
{
    const TotalesCompra t = CalcularTotales(lineasConImpuesto(), reglas(true), 0, 0, "", "abc");

    ASSERT_EQ(t.resumen.size(), 2);
    EXPECT_EQ(t.resumen.at(0).impuesto, "Total IVA 19%");
    EXPECT_EQ(t.resumen.at(0).base, "900");
    EXPECT_EQ(t.resumen.at(0).valor, "171");
    EXPECT_EQ(t.resumen.at(1).impuesto, "Total ");
    EXPECT_EQ(t.resumen.at(1).base, "500");
    EXPECT_EQ(t.resumen.at(1).valor, "0");
    EXPECT_EQ(t.reteFuente, "0") << "an empty withholding reads 0";
    EXPECT_EQ(t.reteICA, "0") << "a withholding that is no number becomes 0";
    EXPECT_EQ(t.etiqueta, "TOTAL 1.571");
}

TEST(CalcularTotales, LasLineasDespuesDeLaPrimeraSinNombreNoCuentan)
{
    QList<LineaCompra> lineas = lineasConImpuesto();
    // The nameless line ends the count, so the third line, named and worth 900, is left out as
    // well. The result is 1.071 and not 1.971.
    lineas[1].NombreProducto.clear();
    lineas << linea("900", "0", "", 0, "0");
    lineas.last().Total = "900";

    const TotalesCompra t = CalcularTotales(lineas, reglas(true), 0, 0, "20", "");

    // total stays before withholdings while the label shows what is left after them: 1.071 − 20 =
    // 1.051.
    EXPECT_EQ(t.total, 1071);
    EXPECT_EQ(t.etiqueta, "TOTAL 1.051");
}

struct CasoRetencion {
    const char *nombre;
    QString base;
    double tasa;
    // The withholding as typed by the user; queda is what the field must read after the
    // calculation.
    QString escrita;
    QString queda;
};

class RetencionFuenteTest : public ::testing::TestWithParam<CasoRetencion> {};

TEST_P(RetencionFuenteTest, DesdeElUmbralLaRetencionEsLaBasePorLaTasaDelProveedor)
{
    const CasoRetencion c = GetParam();
    LineaCompra l = linea(c.base, "0", "IVA 19%", 19, "19%");
    l.Total = c.base;

    const TotalesCompra t = CalcularTotales({l}, reglas(true), c.tasa, 0, c.escrita, "");

    EXPECT_EQ(t.reteFuente, c.queda);
}

// The threshold is inclusive: 803.330 keeps the typed 40, while 803.331 × 0,025 = 20.083,275
// replaces it with 20.083. Replacing also needs a supplier rate above zero; without one the typed
// value stays, and an empty one reads 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, RetencionFuenteTest,
    ::testing::Values(CasoRetencion{"BajoElUmbralQuedaLoEscrito", "803.330", 0.025, "40", "40"},
                      CasoRetencion{"EnElUmbralConTasa", "803.331", 0.025, "40", "20.083"},
                      CasoRetencion{"EnElUmbralSinTasaQuedaLoEscrito", "803.331", 0, "40", "40"},
                      CasoRetencion{"EnElUmbralSinTasaNadaEscritoEsCero", "803.331", 0, "", "0"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(CalcularTotales, ConTasaCreeMuestraElPorcentajeYElNetoMenosElla)
{
    LineaCompra l = linea("1.000", "0", "", 0, "0");
    l.Total = "1.000";

    const TotalesCompra t = CalcularTotales({l}, reglas(true, false, 2), 0, 0.004, "", "");

    // The label has two lines. The percentage uses a decimal point and the amount the comma of the
    // rules: 1.000 × (1 − 0,004) = 996,00.
    EXPECT_EQ(t.etiqueta, "CREE 0.4%\n996,00");
}

TEST(CalcularTotales, OtroRegimenSumaLosTotalesYNoTocaResumenNiRetenciones)
{
    QList<LineaCompra> lineas = lineasConImpuesto();

    // Both rates and a withholding of 9 are passed on purpose to show that they have no effect for
    // this supplier. The withholding texts come back as typed, even "abc", and the label is the
    // plain sum 1.071 + 500.
    const TotalesCompra t = CalcularTotales(lineas, reglas(false), 0.025, 0.004, "abc", "9");

    EXPECT_FALSE(t.conResumen);
    EXPECT_TRUE(t.resumen.isEmpty());
    EXPECT_EQ(t.reteFuente, "abc");
    EXPECT_EQ(t.reteICA, "9");
    EXPECT_EQ(t.etiqueta, "TOTAL 1.571");
}

// The result is optional: a division by zero or a word gives no value, which differs from a result
// of 0. Comma and point both mark decimals here, so "2.5" is two and a half, unlike the amounts of
// a line, where the point separates thousands.
TEST(EvaluarExpresion, UnaCantidadEscritaComoOperacion)
{
    EXPECT_EQ(EvaluarExpresion("1,5*4"), 6);
    EXPECT_EQ(EvaluarExpresion("12/4"), 3);
    EXPECT_EQ(EvaluarExpresion("2.5"), 2.5);
    EXPECT_EQ(EvaluarExpresion("7/0"), std::nullopt);
    EXPECT_EQ(EvaluarExpresion("dos*3"), std::nullopt);
}

} // namespace
