#include "orders/ReglasCuenta.h"

#include "data/Configuracion.h"
#include "domain/CuentaFactura.h"
#include "data/Dinero.h"
#include "domain/FichaTercero.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <utility>

namespace {

// The tip an account is offered on a tax base, by the kind of account and the settings.
struct CasoPropina {
    const char *nombre;
    const char *mesa;
    double base;
    bool propinas;
    bool propinaMostrador;
    bool redondear;
    double esperada;
};

void PrintTo(const CasoPropina &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class PropinaSugeridaTest : public ::testing::TestWithParam<CasoPropina> {};

TEST_P(PropinaSugeridaTest, UnaSolaReglaPorTipoDeCuenta)
{
    const CasoPropina &c = GetParam();
    Configuracion &ajustes = cfg();
    ajustes.cfgServicio = 10;
    ajustes.cfgValorDomicilio = 3000;
    ajustes.cfgPropina = c.propinas;
    ajustes.cfgPropinaMostrador = c.propinaMostrador;
    ajustes.cfgRedondearValores = c.redondear;

    EXPECT_EQ(
        ReglasCuenta::propinaSugerida(QString::fromLatin1(c.mesa), Dinero::desde(c.base)).aDouble(),
        c.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PropinaSugeridaTest,
    ::testing::Values(
        CasoPropina{"MesaAlCincuenta", "5", 45678, true, false, true, 4550},
        CasoPropina{"MesaSinRedondeo", "5", 45678, true, false, false, 4568},
        CasoPropina{"MesaConNombre", "ESPERA 2", 45678, true, false, true, 4550},
        CasoPropina{"MostradorSinSuAjuste", "1005", 45678, true, false, true, 0},
        CasoPropina{"VentaDeMostradorSinSuAjuste", "MOSTRADOR", 45678, true, false, true, 0},
        CasoPropina{"MostradorConSuAjuste", "1005", 45678, true, true, true, 4550},
        CasoPropina{"SinPropinas", "5", 45678, false, true, true, 0},
        CasoPropina{"Domicilio", "2003", 45678, true, false, true, 3000},
        CasoPropina{"DomicilioNuevo", "DOMICILIO", 45678, true, false, true, 3000},
        CasoPropina{"DomicilioSinPropinas", "2003", 45678, false, false, true, 3000},
        // A table named after the counter is a table: it carries the tip.
        CasoPropina{"MesaLlamadaMostrador", "Mostrador bar", 45678, true, false, true, 4550}),
    [](const auto &info) { return std::string(info.param.nombre); });

// "Opcion Propina 5% y 10%": the tip at the lower rate is the suggested tip scaled down.
TEST(PropinaOpcionTest, LaPropinaBajaEsLaSugeridaALaTasaBaja)
{
    EXPECT_EQ(ReglasCuenta::kPropinaOpcionAlta, 10);
    EXPECT_EQ(ReglasCuenta::kPropinaOpcionBaja, 5);
    EXPECT_EQ(ReglasCuenta::propinaOpcionBaja(5000), 2500);
    EXPECT_EQ(ReglasCuenta::propinaOpcionBaja(4567), 2283.5);
    EXPECT_EQ(ReglasCuenta::propinaOpcionBaja(0), 0);
}

// What an account still to settle comes to: its lines' own discounts, its discount in money, its
// customer's withholding, its taxes per name and its tip.
struct CasoCifras {
    const char *nombre;
    QList<ReglasCuenta::LineaCifras> lineas;
    double descuentoCuenta;
    const char *regimenCliente;
    double subtotal, descuentoLineas, base, impuesto, retencion, totalPagar, propina;
    QList<ImpuestoCuenta> impuestos; // name, tax, base
};

void PrintTo(const CasoCifras &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class CifrasTest : public ::testing::TestWithParam<CasoCifras> {};

TEST_P(CifrasTest, UnaCuentaPorAbonar)
{
    const CasoCifras &c = GetParam();
    Configuracion &ajustes = cfg();
    ajustes.cfgServicio = 10;
    ajustes.cfgPropina = true;
    ajustes.cfgRedondearValores = true;
    ajustes.cfgRegimen = QStringLiteral("Comun");
    FichaTercero cliente;
    cliente.regimen = QString::fromLatin1(c.regimenCliente);
    cliente.TasaRteFte = 0.035;

    const ReglasCuenta::Cifras r = ReglasCuenta::cifras(c.lineas, Dinero::desde(c.descuentoCuenta),
                                                        QStringLiteral("5"), cliente);

    EXPECT_EQ(r.subtotal.aDouble(), c.subtotal);
    EXPECT_EQ(r.descuentoLineas.aDouble(), c.descuentoLineas);
    EXPECT_EQ(r.descuentoCuenta.aDouble(), c.lineas.isEmpty() ? 0 : c.descuentoCuenta)
        << "no discount without lines to take it on";
    EXPECT_DOUBLE_EQ(r.base.aDouble(), c.base);
    EXPECT_DOUBLE_EQ(r.impuesto.aDouble(), c.impuesto);
    EXPECT_EQ(r.retencion.valor.aDouble(), c.retencion);
    EXPECT_EQ(r.totalPagar.aDouble(), c.totalPagar);
    EXPECT_EQ(r.propinaSugerida.aDouble(), c.propina);
    ASSERT_EQ(r.impuestos.size(), c.impuestos.size());
    for (qsizetype i = 0; i < c.impuestos.size(); ++i) {
        EXPECT_EQ(r.impuestos[i].nombre, c.impuestos[i].nombre) << i;
        EXPECT_DOUBLE_EQ(r.impuestos[i].valor, c.impuestos[i].valor) << i;
        EXPECT_DOUBLE_EQ(r.impuestos[i].base, c.impuestos[i].base) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CifrasTest,
    ::testing::Values(
        // Two lines of 25,000 (base 21,008, tax 3,992), one with 10,000 off, and 5,000 off the
        // account: the lines' nets are 15,000 x 0.875 = 13,125 and 21,875; a tax whose rate is
        // not configured keeps its share of each net to the unit (2,095.74 is 2,096; 3,493),
        // the base the rest. The tip, 10 % of 29,411, rounds to the fifty.
        CasoCifras{"DescuentosDeLineaYDeCuenta",
                   {{"IVA", 25000, 3992, 21008, 10000}, {"IVA", 25000, 3992, 21008, 0}},
                   5000,
                   "",
                   50000,
                   10000,
                   11029 + 18382,
                   2096 + 3493,
                   0,
                   35000,
                   2900,
                   {{"IVA", 2096 + 3493, 11029 + 18382}}},
        // 10 % off an account of two lines at 8 % and 19 % (their taxes as the order screen
        // stores them, unrounded): each line's net is 0.9 of its value, 11,250 and 22,500, and
        // each tax is its rate on that net, rounded: 833 and 3,592.
        CasoCifras{"DescuentoDeCuentaConDosTasas",
                   {{"INC 8", 12500, 925.9259, 11574.0741, 0, 8},
                    {"IVA 19", 25000, 3991.5966, 21008.4034, 0, 19}},
                   3750,
                   "",
                   37500,
                   0,
                   29325,
                   4425,
                   0,
                   33750,
                   2900,
                   {{"INC 8", 833, 10417}, {"IVA 19", 3592, 18908}}},
        // Taxes per name in ascending order, the line without a tax among them.
        CasoCifras{
            "ImpuestosPorNombre",
            {{"INC", 10800, 800, 10000, 0}, {"", 2000, 0, 2000, 0}, {"IVA", 11900, 1900, 10000, 0}},
            0,
            "",
            24700,
            0,
            22000,
            2700,
            0,
            24700,
            2200,
            {{"", 0, 2000}, {"INC", 800, 10000}, {"IVA", 1900, 10000}}},
        // The withholding comes off the total; the tip is on the base before it.
        CasoCifras{"ConRetencion",
                   {{"", 1000000, 0, 1000000, 0}},
                   0,
                   "COMUN",
                   1000000,
                   0,
                   1000000,
                   0,
                   35000,
                   965000,
                   100000,
                   {{"", 0, 1000000}}},
        CasoCifras{"SinLineas", {}, 5000, "", 0, 0, 0, 0, 0, 0, 0, {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A line's base and tax once what it is worth changes: the tax is the rate of its tax on the net,
// rounded to the invoices' unit, and the base the rest, however the line's figures were rounded
// before (a reversal stores them in whole units, a partial move rounds the moved part's).
struct CasoLinea {
    const char *nombre;
    double base, iva, valor, descuento, factor;
    std::optional<double> tasa;
    bool centavos; // "Facturacion Decimales"
    double baseEsperada, ivaEsperado;
};

void PrintTo(const CasoLinea &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class LineaDescontadaTest : public ::testing::TestWithParam<CasoLinea> {
protected:
    void TearDown() override { cfg().cfgFacturacionDecimales = false; }
};

TEST_P(LineaDescontadaTest, LaBaseMasElImpuestoEsElNetoYElImpuestoSaleDeLaTasa)
{
    const CasoLinea &c = GetParam();
    cfg().cfgFacturacionDecimales = c.centavos;

    const ReglasCuenta::BaseImpuesto r =
        ReglasCuenta::lineaDescontada(c.base, c.iva, c.valor, c.descuento, c.factor, c.tasa);

    EXPECT_EQ(r.base, c.baseEsperada);
    EXPECT_EQ(r.iva, c.ivaEsperado);
    if (c.descuento != 0 || c.factor != 1) {
        EXPECT_EQ(Dinero::desde(r.base + r.iva), Dinero::desde((c.valor - c.descuento) * c.factor))
            << "base and tax make the line's net";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDescontadaTest,
    ::testing::Values(
        // 3 beers of 21,000 reversed (base and tax stored in whole units), 4,500 off: 16,500 at
        // 19 % is 2,634.45 of tax; each scaled apart and rounded they made 13,866 + 2,635.
        CasoLinea{"ReversadaConDescuento", 17647, 3353, 21000, 4500, 1, 19, false, 13866, 2634},
        // The same line as the order screen stored it: the same figures.
        CasoLinea{"ComoLaGuardoElPedido", 17647.0588, 3352.9412, 21000, 4500, 1, 19, false, 13866,
                  2634},
        // 1 of 1.5 moved (52,000; tax 8,303 rounded from the line's share), 4,700 off: 47,300 at
        // 19 % is base 39,748 and tax 7,552 (39,747 + 7,553 scaled apart: 7,553 is not 19 % of
        // 39,747 within a peso).
        CasoLinea{"ParteMovidaConDescuento", 43697, 8303, 52000, 4700, 1, 19, false, 39748, 7552},
        // The line's discount and the account's factor together: one net, 14,850.
        CasoLinea{"DescuentoDeLineaYDeCuenta", 17647, 3353, 21000, 4500, 0.9, 19, false, 12479,
                  2371},
        CasoLinea{"SinImpuesto", 10000, 0, 10000, 1500, 1, std::nullopt, false, 8500, 0},
        CasoLinea{"SinImpuestoConFactor", 10000, 0, 10000, 1500, 0.9, std::nullopt, false, 7650, 0},
        // A tax slot at 0 % (or named "Ninguno") takes no tax off the net.
        CasoLinea{"TasaCero", 10000, 0, 10000, 1500, 1, 0, false, 8500, 0},
        // With cents on, the tax rounds to the cent: 2,634.4538 is 2,634.45.
        CasoLinea{"ConCentavos", 17647.06, 3352.94, 21000, 4500, 1, 19, true, 13865.55, 2634.45},
        CasoLinea{"ConCentavosYFactor", 17647.06, 3352.94, 21000, 4500, 0.95, 19, true, 13172.27,
                  2502.73},
        // A tax whose slot is no longer configured keeps the share of the value it held, rounded
        // the same way (2,634.5 to 2,635), and the base is the rest.
        CasoLinea{"TasaDesconocida", 17647, 3353, 21000, 4500, 1, std::nullopt, false, 13865, 2635},
        // Untouched by any discount, a line keeps the figures it stored.
        CasoLinea{"SinDescuentos", 17647.0588, 3352.9412, 21000, 0, 1, 19, false, 17647.0588,
                  3352.9412}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The rule alone, on a net and a rate: 8 % and 5 % as well as 19 %, whole pesos and cents.
TEST(BaseImpuestoDeNetoTest, ElImpuestoEsLaTasaSobreElNetoRedondeadoALaMoneda)
{
    const auto de = [](double neto, double tasa) {
        const ReglasCuenta::BaseImpuesto b = ReglasCuenta::baseImpuestoDeNeto(neto, tasa);
        return std::pair{b.base, b.iva};
    };
    EXPECT_EQ(de(11900, 19), std::pair(10000.0, 1900.0));
    EXPECT_EQ(de(100, 8), std::pair(93.0, 7.0));
    EXPECT_EQ(de(47300, 19), std::pair(39748.0, 7552.0));
    // A half peso of tax goes up, as money rounds on an invoice: 10.5 x 5 / 105 is 0.5.
    EXPECT_EQ(de(10.5, 5), std::pair(9.5, 1.0));
    EXPECT_EQ(de(-21000, 19), std::pair(-17647.0, -3353.0)) << "a negative line mirrors";
    EXPECT_EQ(de(5000, 0), std::pair(5000.0, 0.0));
    cfg().cfgFacturacionDecimales = true;
    EXPECT_EQ(de(47300, 19), std::pair(39747.90, 7552.10));
    EXPECT_EQ(de(10.5, 5), std::pair(10.0, 0.5));
    cfg().cfgFacturacionDecimales = false;
}

// A new line's base and tax from its value and its product's tax: the tax to the
// ten-thousandth, halves away from zero, and the base the rest of the value exactly.
TEST(BaseImpuestoDeValorTest, ElImpuestoALaDiezmilesimaYLaBaseElResto)
{
    const auto de = [](double valor, double iva) {
        const ReglasCuenta::BaseImpuesto b = ReglasCuenta::baseImpuestoDeValor(valor, iva);
        return std::pair{b.base, b.iva};
    };
    EXPECT_EQ(de(10000, 10000 - 10000 / 1.19), std::pair(8403.3613, 1596.6387));
    EXPECT_EQ(de(-10000, -(10000 - 10000 / 1.19)), std::pair(-8403.3613, -1596.6387));
    // 1.5 x 558.8235 is 838.23525, computed a hair below the half: still 838.2353.
    EXPECT_EQ(de(5250, 1.5 * 558.8235), std::pair(4411.7647, 838.2353));
    EXPECT_EQ(de(9000, 1440), std::pair(7560.0, 1440.0));
    EXPECT_EQ(de(9000, 0), std::pair(9000.0, 0.0));
    // A tax the money type does not hold stays as it came: as money it would read 0 and the
    // line would be stored as if it had none.
    const double infinito = std::numeric_limits<double>::infinity();
    EXPECT_EQ(de(1000, infinito), std::pair(-infinito, infinito));
    EXPECT_EQ(de(1000, 1e15), std::pair(1000 - 1e15, 1e15));
}

// The taxes of a settled invoice read back from its rows, the one rule of the open day and of
// the history: a row without tax stores " " or "0" and adds nothing; names meet without regard to
// case, spelt as first met, in ascending order of name.
TEST(ImpuestosDeFacturaTest, UnaEntradaPorImpuestoSinLasLineasSinImpuesto)
{
    QList<ImpuestoCuenta> impuestos;
    ReglasCuenta::sumarImpuesto(impuestos, "IVA 19%", 5042.5, 958);
    ReglasCuenta::sumarImpuesto(impuestos, "0", 1000, 0);
    ReglasCuenta::sumarImpuesto(impuestos, " ", 2000, 0);
    ReglasCuenta::sumarImpuesto(impuestos, "", 3000, 0);
    ReglasCuenta::sumarImpuesto(impuestos, "IMPOCONSUMO 8%", 925.5, 74);
    ReglasCuenta::sumarImpuesto(impuestos, "iva 19%", 2520.5, 479);

    ASSERT_EQ(impuestos.size(), 2);
    EXPECT_EQ(impuestos.at(0).nombre, "IMPOCONSUMO 8%");
    EXPECT_EQ(impuestos.at(0).base, 925.5);
    EXPECT_EQ(impuestos.at(0).valor, 74);
    EXPECT_EQ(impuestos.at(1).nombre, "IVA 19%");
    EXPECT_EQ(impuestos.at(1).base, 7563);
    EXPECT_EQ(impuestos.at(1).valor, 1437);
    EXPECT_EQ(ReglasCuenta::impuestoDeLinea("0"), "");
    EXPECT_EQ(ReglasCuenta::impuestoDeLinea(" "), "");
    EXPECT_EQ(ReglasCuenta::impuestoDeLinea("IVA 5%"), "IVA 5%");
}

// What a payment row adds to a settled invoice: the sale and the tip apart, cash tendered with
// its change, the credit label from the means that charged an account.
TEST(PagosDeFacturaTest, LosPagosSeSumanPorSuConceptoYSuMedio)
{
    const PagoCuenta efectivo =
        ReglasCuenta::pagoDeFila("Valor recibido ventas", "Efectivo", "0", -5000, "12:40:00");
    EXPECT_EQ(efectivo.descripcion, " ventas Efectivo");
    EXPECT_EQ(efectivo.concepto, "Valor recibido ventas");
    EXPECT_EQ(efectivo.codigo, 0);
    EXPECT_EQ(efectivo.valor, Dinero::desde(5000));
    EXPECT_EQ(efectivo.hora, "12:40:00");
    // A row written before codes were kept is cash by its means' name, and nothing else.
    EXPECT_EQ(ReglasCuenta::pagoDeFila("Valor recibido ventas", "efectivo ", "", -1, "").codigo, 0);
    EXPECT_EQ(ReglasCuenta::pagoDeFila("Valor recibido ventas", "Tarjeta", "", -1, "").codigo, -1);

    EXPECT_TRUE(ReglasCuenta::llevaCambio("Valor recibido ventas", "Efectivo", "0", "9000"));
    EXPECT_TRUE(ReglasCuenta::llevaCambio("VALOR RECIBIDO PROPINAS", "Efectivo", "0", "900"));
    EXPECT_FALSE(ReglasCuenta::llevaCambio("Valor recibido ventas", "Efectivo", "0", ""));
    EXPECT_FALSE(ReglasCuenta::llevaCambio("Valor recibido ventas", "Tarjeta", "1", "9000"));
    EXPECT_FALSE(ReglasCuenta::llevaCambio("Valor recibido domicilio", "Efectivo", "0", "3000"));

    CuentaFactura c;
    c.pagos = {efectivo,
               ReglasCuenta::pagoDeFila("Valor recibido ventas", "Tarjeta", "1", -4000, ""),
               ReglasCuenta::pagoDeFila("Valor recibido propinas", "Efectivo", "0", -900, ""),
               ReglasCuenta::pagoDeFila("Valor recibido domicilio", "Tarjeta", "1", -3000, "")};
    ReglasCuenta::sumarPagos(c, Dinero::desde(1000));
    EXPECT_EQ(c.pagado.aDouble(), 9000);
    EXPECT_EQ(c.propina.aDouble(), 3900);
    EXPECT_EQ(c.cambio.aDouble(), 1000);
    EXPECT_EQ(c.efectivoRecibido.aDouble(), 6900);
    EXPECT_TRUE(c.medioCredito.isEmpty());
}

// The total to pay of a customer under the withholding rules, cut toward zero to the currency
// unit, and what the cut leaves: the two add up to the lines less the discounts and the
// withholding as money is kept, to the ten-thousandth, halves away from zero.
struct CasoCorte {
    const char *nombre;
    double subtotal, descuentos, retencion;
    bool centavos;
    double totalPagar, recorte;
};

void PrintTo(const CasoCorte &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class CorteTotalTest : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(CorteTotalTest, ElTotalSeCortaDesdeLaDiezmilesimaYElRecorteEsLoQueQueda)
{
    const CasoCorte &c = GetParam();
    cfg().cfgFacturacionDecimales = c.centavos;

    const Dinero subtotal = Dinero::desde(c.subtotal);
    const Dinero descuentos = Dinero::desde(c.descuentos);
    const Dinero retencion = Dinero::desde(c.retencion);
    const double pagar = ReglasCuenta::totalPagar(subtotal, descuentos, retencion, true).aDouble();
    const double recorte =
        ReglasCuenta::recorteTotal(subtotal, descuentos, retencion, true).aDouble();

    EXPECT_DOUBLE_EQ(pagar, c.totalPagar);
    EXPECT_DOUBLE_EQ(recorte, c.recorte);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CorteTotalTest,
    ::testing::Values(CasoCorte{"PesosSinCentavos", 23000, 1000.5, 0, false, 21999, 0.5},
                      CasoCorte{"CentavosConSuResto", 23000, 1717.705, 0, true, 21282.29, 0.005},
                      CasoCorte{"ConRetencion", 850000, 0, 29750, false, 820250, 0},
                      // 21999.94995 is held a hair below the half: read as money it is 21999.9500,
                      // paid whole; cut from the double it was 21999.94 and left 0.0099.
                      CasoCorte{"MediaDiezmilesimaBajoElCentavo", 21999.94995, 0, 0, true, 21999.95,
                                0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// An account discount given as a percentage of the net, to the ten-thousandth, halves away from
// zero: 10 % of 18000.0005 is 1800.00005, held a hair below the half, and is 1800.0001.
TEST(DescuentoPorcentajeTest, LaParteDelNetoALaDiezmilesimaComoElDinero)
{
    EXPECT_DOUBLE_EQ(ReglasCuenta::descuentoPorcentaje(45678, 10).aDouble(), 4567.8);
    EXPECT_DOUBLE_EQ(ReglasCuenta::descuentoPorcentaje(18000.0005, 10).aDouble(), 1800.0001);
    EXPECT_DOUBLE_EQ(ReglasCuenta::descuentoPorcentaje(18000, 0).aDouble(), 0);
}

// A line's own discount is weighed against its value as both are kept: a discount of 2500.00035
// (held a hair below the half) is 2500.0004, more than a line of 2500.0003.
TEST(DescuentoCabeTest, ElDescuentoYElValorSeComparanALaDiezmilesimaComoElDinero)
{
    EXPECT_TRUE(ReglasCuenta::descuentoCabe(2500, 2500));
    EXPECT_TRUE(ReglasCuenta::descuentoCabe(2500, 2500.00004));
    EXPECT_FALSE(ReglasCuenta::descuentoCabe(2500, 2500.0001));
    EXPECT_FALSE(ReglasCuenta::descuentoCabe(2500.0003, 2500.00035));
}

// The waiters' totals are weighed as money: 2500.00035 (held a hair below the half) and 2500.0004
// are the same amount, and the tie goes by name.
TEST(MeseroPrincipalTest, LosTotalesSeComparanALaDiezmilesimaComoElDinero)
{
    EXPECT_EQ(ReglasCuenta::meseroPrincipal({{"LUIS", 2500.0004}, {"ANA", 2500.00035}}),
              QStringLiteral("ANA"));
    EXPECT_EQ(ReglasCuenta::meseroPrincipal({{"LUIS", 2500.0004}, {"ANA", 2500.0003}}),
              QStringLiteral("LUIS"));
}

// The account a sale's withholding is stored on follows its kind and the customer's rate, never
// the concept it is named with: a withholding at source named otherwise, an ICA withholding named
// as the one at source, and no withholding at all each get their own.
struct CasoCuentaRetencion {
    const char *nombre;
    ReglasCuenta::TipoRetencion tipo;
    const char *concepto;
    double tasaFuente;
    const char *cuenta;
};

void PrintTo(const CasoCuentaRetencion &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class CuentaRetencionTest : public ::testing::TestWithParam<CasoCuentaRetencion> {};

TEST_P(CuentaRetencionTest, LaCuentaSaleDelTipoYDeLaTasa)
{
    const CasoCuentaRetencion &c = GetParam();
    const ReglasCuenta::Retencion retencion{c.tipo, QString::fromLatin1(c.concepto),
                                            Dinero::desde(35000)};

    const QString cuenta = ReglasCuenta::cuentaRetencion(retencion, c.tasaFuente);

    EXPECT_EQ(cuenta, QString::fromLatin1(c.cuenta));
    EXPECT_EQ(ReglasCuenta::tipoRetencion(cuenta), c.tipo) << "the stored account gives the kind";
}

using Tipo = ReglasCuenta::TipoRetencion;

INSTANTIATE_TEST_SUITE_P(
    Casos, CuentaRetencionTest,
    ::testing::Values(
        CasoCuentaRetencion{"Fuente35", Tipo::Fuente, "Retencion Fuente", 0.035, "236540001"},
        CasoCuentaRetencion{"Fuente15", Tipo::Fuente, "Retencion Fuente", 0.015, "236540002"},
        CasoCuentaRetencion{"FuenteOtraTasa", Tipo::Fuente, "Retencion Fuente", 0.02, "236540003"},
        CasoCuentaRetencion{"FuenteConOtroNombre", Tipo::Fuente, "RETENCION EN LA FUENTE", 0.035,
                            "236540001"},
        CasoCuentaRetencion{"Ica", Tipo::Ica, "Retencion ICA", 0, "236801001"},
        CasoCuentaRetencion{"IcaConElNombreDeLaFuente", Tipo::Ica, "Retencion Fuente", 0.035,
                            "236801001"},
        CasoCuentaRetencion{"Ninguna", Tipo::Ninguna, "", 0.035, ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The kind is set where the withholding is figured: at source when the customer has that rate
// (even with an ICA rate too), else of ICA; none below the base.
TEST(RetencionTest, ElTipoSeFijaDondeSeCalculaLaRetencion)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    FichaTercero cliente;
    cliente.regimen = QStringLiteral("COMUN");
    cliente.TasaRteFte = 0.035;
    cliente.TasaIca = 0.01;

    const ReglasCuenta::Retencion fuente = ReglasCuenta::retencion(cliente, 1000000);
    cliente.TasaRteFte = 0;
    const ReglasCuenta::Retencion ica = ReglasCuenta::retencion(cliente, 1000000);
    const ReglasCuenta::Retencion bajo = ReglasCuenta::retencion(cliente, 803330.99);

    EXPECT_EQ(fuente.tipo, Tipo::Fuente);
    EXPECT_EQ(fuente.valor.aDouble(), 35000);
    EXPECT_EQ(ica.tipo, Tipo::Ica);
    EXPECT_EQ(ica.valor.aDouble(), 10000);
    EXPECT_EQ(bajo.tipo, Tipo::Ninguna);
    EXPECT_TRUE(bajo.valor.esCero());
}

// A stored account outside the withholding groups is no withholding, whatever the row is named;
// neither is the IVA withheld, which a sale never stores.
TEST(TipoRetencionTest, OtraCuentaNoEsRetencion)
{
    EXPECT_EQ(ReglasCuenta::tipoRetencion(QStringLiteral("417501001")), Tipo::Ninguna);
    EXPECT_EQ(ReglasCuenta::tipoRetencion(QStringLiteral("236701001")), Tipo::Ninguna);
    EXPECT_EQ(ReglasCuenta::tipoRetencion(QString()), Tipo::Ninguna);
    EXPECT_EQ(ReglasCuenta::tipoRetencion(QStringLiteral(" 236540002 ")), Tipo::Fuente);
}

} // namespace
