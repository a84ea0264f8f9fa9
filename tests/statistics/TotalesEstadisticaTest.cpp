#include "statistics/TotalesEstadistica.h"

#include "data/Configuracion.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CasoTotales {
    const char *nombre;
    QList<QVariant> celdas;
    bool decimales;
    const char *total;
    const char *promedio;
};

void PrintTo(const CasoTotales &c, std::ostream *os)
{
    *os << c.nombre;
}

class TotalesEstadisticaTest : public ::testing::TestWithParam<CasoTotales> {
protected:
    void TearDown() override { cfg().cfgFacturacionDecimales = false; }
};

TEST_P(TotalesEstadisticaTest, SoloCuentanLasCeldasConNumero)
{
    cfg().cfgFacturacionDecimales = GetParam().decimales;

    const TotalesEstadistica::Columna c = TotalesEstadistica::calcular(GetParam().celdas);

    EXPECT_EQ(c.total, QString::fromUtf8(GetParam().total));
    EXPECT_EQ(c.promedio, QString::fromUtf8(GetParam().promedio));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesEstadisticaTest,
    ::testing::Values(
        // A day without discount is a Null cell: it is not part of the average.
        CasoTotales{"DiaSinDescuentoNoCuenta", {3000, QVariant(), 1500}, false, "4.500", "2.250"},
        // Days without diners hold 0 and count.
        CasoTotales{"OcupacionCeroCuenta", {12, 0, 3}, false, "15", "5"},
        CasoTotales{"MilesColombianos", {12500, 1250000}, false, "1.262.500", "631.250"},
        CasoTotales{"ConDecimales", {3000, QVariant(), 1001}, true, "4.001,00", "2.000,50"},
        CasoTotales{"PromedioRedondeado", {1, 2}, false, "3", "2"},
        CasoTotales{"SinNumerosQuedanVacios", {QVariant(), QVariant()}, false, "", ""},
        // The cells' texts were added: "1.001" twice made 2.002 where the days had 2.001.
        CasoTotales{
            "LosCentavosSeSumanAntesDeRedondear", {1000.5, 1000.5}, false, "2.001", "1.001"},
        CasoTotales{"LosCentavosConDecimales", {1000.5, 0.25, 0.1}, true, "1.000,85", "333,62"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
