#include "orders/CifrasFactura.h"

#include "data/Configuracion.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct CasoTotales {
    const char *nombre;
    bool decimales;
    QList<CifrasFactura::Grupo> grupos;
    QList<double> totales;
};

class TotalesFacturaTest : public ::testing::TestWithParam<CasoTotales> {
protected:
    void TearDown() override { cfg().cfgFacturacionDecimales = false; }
};

// Whatever groups an invoice fills, its discount is taken off once: the groups of an invoice add
// up to its value less its discount, each group's share in proportion to its value.
TEST_P(TotalesFacturaTest, ElDescuentoSeQuitaUnaVezPorFactura)
{
    const CasoTotales &caso = GetParam();
    cfg().cfgFacturacionDecimales = caso.decimales;

    EXPECT_EQ(CifrasFactura::totales(caso.grupos), caso.totales);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesFacturaTest,
    ::testing::Values(
        CasoTotales{"UnGrupo", false, {{"7", 20000, 2000}}, {18000}},
        CasoTotales{"DosCuentas", false, {{"7", 12000, 1000}, {"7", 8000, 1000}}, {11400, 7600}},
        CasoTotales{"FacturasIntercaladas",
                    false,
                    {{"7", 12000, 1000}, {"8", 5000, 0}, {"7", 8000, 1000}, {"9", 3000, 500}},
                    {11400, 5000, 7600, 2500}},
        // 1,000 over three equal parts: 333.33 each, the missing peso to the first.
        CasoTotales{"TresTerciosEnPesos",
                    false,
                    {{"7", 3000, 1000}, {"7", 3000, 1000}, {"7", 3000, 1000}},
                    {2666, 2667, 2667}},
        CasoTotales{"TresTerciosEnCentavos",
                    true,
                    {{"7", 3000, 1000}, {"7", 3000, 1000}, {"7", 3000, 1000}},
                    {2666.66, 2666.67, 2666.67}},
        CasoTotales{"UnNumeroEnDosDias",
                    false,
                    {{"10|2024-03-01", 11900, 1000}, {"10|2024-03-02", 5950, 0}},
                    {10900, 5950}},
        CasoTotales{"Vacio", false, {}, {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace

namespace {

// An entry as "tax|part|lines|total|base|tax", numbers in their shortest form.
QStringList textos(const QList<CifrasFactura::ImpuestoFacturado> &impuestos)
{
    QStringList r;
    for (const CifrasFactura::ImpuestoFacturado &i : impuestos) {
        r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(i.impuesto, i.parte)
                 .arg(i.lineas)
                 .arg(i.total, 0, 'g', 15)
                 .arg(i.base, 0, 'g', 15)
                 .arg(i.iva, 0, 'g', 15);
    }
    return r;
}

struct CasoImpuestos {
    const char *nombre;
    bool decimales;
    QList<CifrasFactura::LineaImpuesto> lineas;
    QStringList esperados;
};

class ImpuestosFacturadosTest : public ::testing::TestWithParam<CasoImpuestos> {
protected:
    void TearDown() override { cfg().cfgFacturacionDecimales = false; }
};

// The tax of a set of lines is what their invoices charged, each invoice's rounded once; the
// parts of an invoice add up to its tax.
TEST_P(ImpuestosFacturadosTest, CadaFacturaRedondeaSuImpuestoUnaVez)
{
    const CasoImpuestos &caso = GetParam();
    cfg().cfgFacturacionDecimales = caso.decimales;

    EXPECT_EQ(textos(CifrasFactura::impuestosFacturados(caso.lineas)), caso.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImpuestosFacturadosTest,
    ::testing::Values(
        // Three invoices of 6,800 at 19 %: each charged 1,085.71 of tax, printed 1,086; the
        // lines summed and rounded once would make 3,257.
        CasoImpuestos{"TresFacturasDeMedioPesoArriba",
                      false,
                      {{"1", "IVA 19%", "", 6800, 1085.7143},
                       {"2", "IVA 19%", "", 6800, 1085.7143},
                       {"3", "IVA 19%", "", 6800, 1085.7143}},
                      {"IVA 19%||3|20400|17142|3258"}},
        CasoImpuestos{"TresFacturasDeMedioPesoExacto",
                      false,
                      {{"1", "IVA 19%", "", 5000, 798.5},
                       {"2", "IVA 19%", "", 5000, 798.5},
                       {"3", "IVA 19%", "", 5000, 798.5}},
                      {"IVA 19%||3|15000|12603|2397"}},
        // One invoice's tax of 7,923.8 over two categories, 7,823.4 and 100.4: rounded apart
        // they would make 7,923 against the invoice's 7,924; shared, 7,824 and 100.
        CasoImpuestos{"UnaFacturaEnDosCategorias",
                      false,
                      {{"7", "IVA 19%", "BEBIDAS", 49000, 7823.4},
                       {"7", "IVA 19%", "COMIDAS", 700, 100.4},
                       {"8", "IVA 19%", "BEBIDAS", 1000, 159.6639}},
                      {"IVA 19%|BEBIDAS|2|50000|42016|7984", "IVA 19%|COMIDAS|1|700|600|100"}},
        // The invoice groups its taxes without regard to case and rounds each name apart.
        CasoImpuestos{"DosImpuestosEnUnaFactura",
                      false,
                      {{"9", "IVA 19%", "", 3000, 0.5},
                       {"9", "INC 8%", "", 2000, 0.5},
                       {"9", "iva 19%", "", 1000, 0.25}},
                      {"IVA 19%||2|4000|3999|1", "INC 8%||1|2000|1999|1"}},
        // One number on two dates is two invoices.
        CasoImpuestos{"UnNumeroEnDosDias",
                      false,
                      {{"10|2024-03-01", "IVA 19%", "", 3000, 0.5},
                       {"10|2024-03-02", "IVA 19%", "", 3000, 0.5}},
                      {"IVA 19%||2|6000|5998|2"}},
        CasoImpuestos{"EnCentavos",
                      true,
                      {{"1", "IVA 19%", "", 100, 15.965}, {"2", "IVA 19%", "", 100, 15.965}},
                      {"IVA 19%||2|200|168.06|31.94"}},
        CasoImpuestos{"SinLineas", false, {}, {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A listing's rows take each invoice's tax as it charged it, all its taxes together.
TEST(ImpuestoPorParteTest, CadaParteSumaLoQueSusFacturasCobraron)
{
    const QHash<QString, double> r = CifrasFactura::impuestoPorParte({
        {"7", "IVA 19%", "7 Efectivo", 3000, 250.5},
        {"7", "IVA 19%", "7 Tarjeta", 3000, 250.4},
        {"7", "INC 8%", "7 Tarjeta", 2000, 0.5},
        {"8", "IVA 19%", "8 Efectivo", 3000, 0.5},
    });
    EXPECT_EQ(r,
              (QHash<QString, double>{{"7 Efectivo", 251}, {"7 Tarjeta", 251}, {"8 Efectivo", 1}}));
}

} // namespace
