/*
 * Checks the totals shown under an order: the rows with their labels and order, and the amounts
 * handed on for payment. A parameterized test sets the configuration, fills a grid from a table of
 * cases, describes the account and compares what CalculoTotalesCuenta returns. Separate tests
 * cover cents, where exact decimal amounts matter, and an empty grid. The calculation reads the
 * shared configuration as well as its arguments, so the flags have to be set before it is called.
 */
#include "ordertaking/CalculoTotalesCuenta.h"

#include "PruebaPedido.h"

#include "data/Utilidades.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

struct Linea {
    const char *nombre;
    // Includes the tax and comes before discounts: 11600 with a tax of 1600 gives a base of 10000.
    double valor;
    // The tax contained in the undiscounted value. Discounts shrink it in proportion: 800 on 10000
    // becomes 720 after 1000 off, and 648 after a further 10 %.
    double impuesto;
    // Lines are grouped under this name. An empty name gives no base row, and a line named "0"
    // hides the base and tax rows of the whole account, even those of its IVA lines.
    const char *nombreImpuesto;
    // An amount of money, given as text, and not a percentage: "1000" takes 1000 off the line.
    const char *descuento = "";
};

struct Fila {
    const char *concepto;
    double valor;
};

// One account on the order grid and the totals it shows.
struct CasoTotales {
    const char *nombre;
    std::vector<Linea> lineas;
    // The account's text selects the kind of sale: "7" is treated as a table, "1005" and
    // "MOSTRADOR" as counter sales, "2003" and "DOMICILIO" as deliveries.
    const char *mesa = "7";
    // Applied to what the product discounts leave: 10000 less 1000 is 9000, so 10 % takes 900 and
    // not 1000.
    double porcentaje = 0;
    // Turns tips on. It does not govern the delivery charge, which is still added when this is
    // false.
    bool propina = false;
    // A tip set by hand, replacing the suggested one. Negative means none was set, while 0 is a
    // real choice that suppresses the suggestion. Deliveries ignore it: with 5000 here, account
    // "2003" still carries the charge of 3000.
    double propinaFijada = -1;
    // Needed in addition to propina before a counter sale carries a tip; without it even a tip set
    // by hand is dropped.
    bool propinaMostrador = false;
    // Compared with the configured "Comun" without regard to case: both "comun" and "COMUN" lead
    // to withholding in the cases below.
    const char *regimenCliente = "";
    // A fraction, not a percentage. At 0.035 a base of 803331 gives 28116.585, shown as -28100
    // after rounding to the fifty, and leaves 775231. One peso less, 803330, is under the limit
    // and nothing is withheld.
    double tasaRteFte = 0;
    // Gives way to tasaRteFte when both are set: on 1000000 with 0.035 and 0.01 the account loses
    // 35000, not 45000.
    double tasaIca = 0;
    // A count above zero adds a "Valor Propina Groupon" row, here with 0, ahead of the usual tip,
    // which is still charged.
    qint16 cupones = 0;
    // Order is part of the expectation. Discounts come first, then the base and tax of the groups
    // sorted by tax name (INC before IVA even when the IVA line was entered first), then the
    // withholding, the total and the tip or delivery charge. A tax, tip or withholding of zero
    // gets no row, apart from the Groupon one.
    std::vector<Fila> filas;
    // The total after discounts and withholding, without the tip or delivery charge.
    double valorCuenta = 0;
    // Holds the tip or, on a delivery, the delivery charge in its place. The suggested tip is 10 %
    // of the base without tax, taken down to the fifty: a base of 7452 gives 745.2, and so 700.
    double valorPropina = 0;
    // The account-wide discount alone; what the products take off is kept apart in
    // descuentoProductos.
    double valorDescuento = 0;
    double descuentoProductos = 0;
};

// WithParamInterface adds the case table to the ordinary fixture. The TEST_F tests further down
// use PruebaPedido directly, so the settings made in this SetUp are not applied for them.
class CalculoTotalesCuentaTest : public PruebaPedido,
                                 public ::testing::WithParamInterface<CasoTotales> {
protected:
    void SetUp() override
    {
        // Runs first so that the settings below are the last ones written and hold for the test.
        PruebaPedido::SetUp();
        // A percentage: 10 suggests 1000 on a base of 10000.
        cfg().cfgServicio = 10;
        // Money is rounded to the fifty, as an installation keeps it by default.
        cfg().cfgRedondearValores = true;
        cfg().cfgValorDomicilio = 3000;
        cfg().cfgRegimen = QStringLiteral("Comun");
    }
};

TEST_P(CalculoTotalesCuentaTest, LasFilasYLosValoresDeLaCuenta)
{
    const CasoTotales &c = GetParam();
    // Both flags are written for each case, so a value left by an earlier one can't change the
    // result.
    cfg().cfgPropina = c.propina;
    cfg().cfgPropinaMostrador = c.propinaMostrador;
    GrillaPedido grilla;
    for (const Linea &l : c.lineas) {
        linea(grilla, QString::fromUtf8(l.nombre), l.valor, l.impuesto,
              QString::fromUtf8(l.nombreImpuesto), QString::fromUtf8(l.descuento));
    }
    CuentaEnPantalla cuenta;
    cuenta.mesaActual = QString::fromUtf8(c.mesa);
    cuenta.porcentajeDescuento = c.porcentaje;
    cuenta.terceroCuenta.regimen = QString::fromUtf8(c.regimenCliente);
    cuenta.terceroCuenta.TasaRteFte = c.tasaRteFte;
    cuenta.terceroCuenta.TasaIca = c.tasaIca;
    cuenta.cuponesGroupon = c.cupones;

    // The table's negative marker becomes an empty optional here, which keeps "no tip set" apart
    // from a tip of 0.
    const std::optional<Dinero> propinaFijada =
        c.propinaFijada >= 0 ? std::optional(Dinero::desde(c.propinaFijada)) : std::nullopt;
    const TotalesCuenta t = CalculoTotalesCuenta(grilla, cuenta, propinaFijada);

    // Must be an ASSERT: with fewer rows than expected, the loop below would index past the end of
    // the list.
    ASSERT_EQ(t.filas.size(), qsizetype(c.filas.size()));
    for (size_t i = 0; i < c.filas.size(); ++i) {
        EXPECT_EQ(t.filas.at(qsizetype(i)).concepto, QString::fromUtf8(c.filas[i].concepto))
            << "row " << i;
        // The tolerance absorbs the noise of doubles but is far finer than the ten-thousandth kept
        // in the amounts, so a difference of one such unit still fails.
        EXPECT_NEAR(t.filas.at(qsizetype(i)).valor.aDouble(), c.filas[i].valor, 1e-6)
            << "row " << i;
    }
    EXPECT_NEAR(t.valorCuenta.aDouble(), c.valorCuenta, 1e-6);
    EXPECT_NEAR(t.valorPropina.aDouble(), c.valorPropina, 1e-6);
    EXPECT_NEAR(t.valorDescuento.aDouble(), c.valorDescuento, 1e-6);
    EXPECT_NEAR(t.descuentoProductos.aDouble(), c.descuentoProductos, 1e-6);
}

// Shared by the table and the delivery case, whose discount, base and tax rows must match; the two
// differ in what is added after "Total Cuenta".
const Linea kSopa{"SOPA", 10000, 800, "IVA", "1000"};

// The values are positional, so a field added in the middle of CasoTotales shifts those after it,
// and neighbours of the same type would still compile. Amounts left off the end stay at 0 and are
// still compared, so a case without discounts also proves that none is reported. The names become
// part of the test names and must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cuentas, CalculoTotalesCuentaTest,
    ::testing::Values(
        CasoTotales{"DescuentosYPropina",
                    {kSopa},
                    "7",
                    10,
                    true,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Descuento por producto", 1000},
                     {"Descuento 10%", 900},
                     {"Base IVA", 7452},
                     {"IVA", 648},
                     {"Total Cuenta", 8100},
                     {"Valor Propina", 700},
                     {"Valor Cuenta mas Propina", 8800}},
                    8100,
                    700,
                    900,
                    1000},
        CasoTotales{"DomicilioNumerado",
                    {kSopa},
                    "2003",
                    10,
                    true,
                    5000,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Descuento por producto", 1000},
                     {"Descuento 10%", 900},
                     {"Base IVA", 7452},
                     {"IVA", 648},
                     {"Total Cuenta", 8100},
                     {"Valor Domiciio", 3000},
                     {"Valor Cuenta mas Domicilio", 11100}},
                    8100,
                    3000,
                    900,
                    1000},
        CasoTotales{"DomicilioNuevoSinPropinas",
                    {{"SOPA", 5000, 0, ""}},
                    "DOMICILIO",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Total Cuenta", 5000},
                     {"Valor Domiciio", 3000},
                     {"Valor Cuenta mas Domicilio", 8000}},
                    5000,
                    3000},
        // A counter account without "Propina Mostrador" carries no tip at all, so the payment
        // panel it is handed to charges none: neither the suggested one (1.750 on this base)
        // nor one typed on the panel.
        CasoTotales{"MostradorSinPropinaDeMostradorNoLlevaPropina",
                    {{"SOPA", 10000, 0, ""}},
                    "1005",
                    0,
                    true,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Total Cuenta", 10000}},
                    10000,
                    0},
        CasoTotales{"VentaDeMostradorSinPropinaDeMostrador",
                    {{"HAMBURGUESA", 21000, 3500, "IVA"}},
                    "MOSTRADOR",
                    0,
                    true,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Base IVA", 17500}, {"IVA", 3500}, {"Total Cuenta", 21000}},
                    21000,
                    0},
        CasoTotales{"PropinaTecleadaEnMostradorSinPropinaDeMostrador",
                    {{"HAMBURGUESA", 21000, 3500, "IVA"}},
                    "1005",
                    0,
                    true,
                    2500,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Base IVA", 17500}, {"IVA", 3500}, {"Total Cuenta", 21000}},
                    21000,
                    0},
        CasoTotales{"MostradorNumeradoConPropinaDeMostrador",
                    {{"HAMBURGUESA", 21000, 3500, "IVA"}},
                    "1005",
                    0,
                    true,
                    -1,
                    true,
                    "",
                    0,
                    0,
                    0,
                    {{"Base IVA", 17500},
                     {"IVA", 3500},
                     {"Total Cuenta", 21000},
                     {"Valor Propina", 1750},
                     {"Valor Cuenta mas Propina", 22750}},
                    21000,
                    1750},
        CasoTotales{
            "MostradorConPropinaDeMostrador",
            {{"SOPA", 10000, 0, ""}},
            "MOSTRADOR",
            0,
            true,
            -1,
            true,
            "",
            0,
            0,
            0,
            {{"Total Cuenta", 10000}, {"Valor Propina", 1000}, {"Valor Cuenta mas Propina", 11000}},
            10000,
            1000},
        CasoTotales{"SinPropinas",
                    {{"SOPA", 11600, 1600, "IVA"}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Base IVA", 10000}, {"IVA", 1600}, {"Total Cuenta", 11600}},
                    11600,
                    0},
        CasoTotales{
            "PropinaDelPanelDePago",
            {{"SOPA", 10000, 0, ""}},
            "7",
            0,
            true,
            2500,
            false,
            "",
            0,
            0,
            0,
            {{"Total Cuenta", 10000}, {"Valor Propina", 2500}, {"Valor Cuenta mas Propina", 12500}},
            10000,
            2500},
        CasoTotales{"PropinaCeroDelPanelDePago",
                    {{"SOPA", 10000, 0, ""}},
                    "7",
                    0,
                    true,
                    0,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Total Cuenta", 10000}},
                    10000,
                    0},
        CasoTotales{"RetencionEnElLimite",
                    {{"EQUIPO", 803331, 0, ""}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "comun",
                    0.035,
                    0,
                    0,
                    {{"Rte. Fuente", -28100}, {"Total Cuenta", 775231}},
                    775231,
                    0},
        CasoTotales{"SinRetencionBajoElLimite",
                    {{"EQUIPO", 803330, 0, ""}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "COMUN",
                    0.035,
                    0,
                    0,
                    {{"Total Cuenta", 803330}},
                    803330,
                    0},
        CasoTotales{"UnaSolaRetencionConDosTasas",
                    {{"EQUIPO", 1000000, 0, ""}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "COMUN",
                    0.035,
                    0.01,
                    0,
                    {{"Rte. Fuente", -35000}, {"Total Cuenta", 965000}},
                    965000,
                    0},
        // The tip is offered on the tax base, as the pre-bill and the settlement take it, not
        // on what the withholding leaves.
        CasoTotales{"PropinaSobreLaBaseAntesDeLaRetencion",
                    {{"EQUIPO", 1000000, 0, ""}},
                    "7",
                    0,
                    true,
                    -1,
                    false,
                    "COMUN",
                    0.035,
                    0,
                    0,
                    {{"Rte. Fuente", -35000},
                     {"Total Cuenta", 965000},
                     {"Valor Propina", 100000},
                     {"Valor Cuenta mas Propina", 1065000}},
                    965000,
                    100000},
        CasoTotales{"ImpuestosPorNombreEnOrden",
                    {{"SOPA", 1160, 160, "IVA"}, {"CERVEZA", 540, 40, "INC"}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Base INC", 500},
                     {"INC", 40},
                     {"Base IVA", 1000},
                     {"IVA", 160},
                     {"Total Cuenta", 1700}},
                    1700,
                    0},
        // 19 % inside 10000: the tax kept to the ten-thousandth is 1596.6387, and the base is
        // what the stored line and the invoice read, 8403.3613 (not 8403.361344...).
        CasoTotales{"LaBaseEsLaDelImpuestoGuardado",
                    {{"SOPA", 10000, 10000 * 19.0 / 119, "IVA"}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Base IVA", 8403.3613}, {"IVA", 1596.6387}, {"Total Cuenta", 10000}},
                    10000,
                    0},
        CasoTotales{"UnaLineaSinImpuestoOcultaLasBases",
                    {{"SOPA", 1160, 160, "IVA"}, {"AGUA", 2000, 0, "0"}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Total Cuenta", 3160}},
                    3160,
                    0},
        CasoTotales{"GrupoSinImpuestoMuestraSoloSuBase",
                    {{"PAN", 2000, 0, "EXENTO"}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Base EXENTO", 2000}, {"Total Cuenta", 2000}},
                    2000,
                    0},
        CasoTotales{"UnaLineaDeValorCeroNoDetieneLaCuenta",
                    {{"SOPA", 5000, 0, ""}, {"CORTESIA", 0, 0, "", "0"}},
                    "7",
                    0,
                    false,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    0,
                    {{"Total Cuenta", 5000}},
                    5000,
                    0},
        CasoTotales{"CuponesGrouponSinPropinaPorCupon",
                    {{"SOPA", 10000, 0, ""}},
                    "7",
                    0,
                    true,
                    -1,
                    false,
                    "",
                    0,
                    0,
                    2,
                    {{"Total Cuenta", 10000},
                     {"Valor Propina Groupon", 0},
                     {"Valor Propina", 1000},
                     {"Valor Cuenta mas Propina", 11000}},
                    10000,
                    1000}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(PruebaPedido, ConCentavosLaBaseMostradaEsLaDeLaLineaGuardada)
{
    // 19 % inside 10000.04: the tax kept is 1596.645, so the stored base is 8403.395 and shows
    // as 8.403,40; the tax unrounded (1596.64504...) would leave 8403.39495... on screen.
    cfg().cfgFacturacionDecimales = true;
    // An unrounded tax is put in on purpose; the rounding to 1596.645 has to happen on the way to
    // the totals.
    GrillaPedido grilla;
    linea(grilla, QStringLiteral("SOPA"), 10000.04, 10000.04 * 19 / 119, QStringLiteral("IVA"));

    const TotalesCuenta t = CalculoTotalesCuenta(grilla, {}, std::nullopt);

    ASSERT_EQ(t.filas.size(), 3);
    EXPECT_EQ(t.filas.at(0).concepto, QStringLiteral("Base IVA"));
    EXPECT_EQ(Utilidades::FormatoMoneda(t.filas.at(0).valor), QStringLiteral("8.403,40"));
    // Exact equality is intended. The formatted text has two decimals, and this comparison also
    // pins the third: 10000.04 - 1596.645 = 8403.395.
    EXPECT_EQ(t.filas.at(0).valor.aDouble(), 8403.395);
    EXPECT_EQ(t.filas.at(1).valor.aDouble(), 1596.645);
    EXPECT_EQ(t.valorCuenta.aDouble(), 10000.04);
}

TEST_F(PruebaPedido, LineasDeCentavosDanElTotalExactoQueElPagoCubre)
{
    // 0.1 + 0.2 added as doubles is 0.30000000000000004: the total handed to the payment panel
    // is the 0,30 the lines make, which a payment of 0,30 meets to the ten-thousandth.
    cfg().cfgFacturacionDecimales = true;
    GrillaPedido grilla;
    linea(grilla, QStringLiteral("AGUA"), 0.1, 0, QString());
    linea(grilla, QStringLiteral("HIELO"), 0.2, 0, QString());

    const TotalesCuenta t = CalculoTotalesCuenta(grilla, {}, std::nullopt);

    // Compares whole ten-thousandths, 1000 + 2000 = 3000, so no tolerance can hide a stray
    // fraction.
    EXPECT_EQ(t.valorCuenta.diezmilesimas(), 3000);
    ASSERT_FALSE(t.filas.isEmpty());
    EXPECT_EQ(t.filas.first().concepto, QStringLiteral("Total Cuenta"));
    EXPECT_EQ(t.filas.first().valor.diezmilesimas(), 3000);
}

// With no lines even the "Total Cuenta" row is left out, so callers must not count on a first row
// being there.
TEST_F(PruebaPedido, UnaGrillaSinLineasNoTieneTotales)
{
    GrillaPedido grilla;

    const TotalesCuenta t = CalculoTotalesCuenta(grilla, {}, std::nullopt);

    EXPECT_TRUE(t.filas.isEmpty());
    EXPECT_TRUE(t.valorCuenta.esCero());
    EXPECT_TRUE(t.valorPropina.esCero());
}

} // namespace
