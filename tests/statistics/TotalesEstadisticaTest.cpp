/*
 * Passes columns of grid cells, as text, to TotalesEstadistica::calcular and compares the total
 * and the average, which also come back as text. The decimals flag lives in the process-wide
 * configuration, so each case sets it before the call and the fixture turns it off afterwards;
 * without that a later test would inherit it.
 */
#include "statistics/TotalesEstadistica.h"

#include "data/Configuracion.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CasoTotales {
    const char *nombre;
    QStringList celdas;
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

    // Blank and non-numeric cells count in neither figure: "3.000", "" and "1.500" give 4.500 over
    // two cells, so 2.250 and not 1.500.
    EXPECT_EQ(c.total, QString::fromUtf8(GetParam().total));
    EXPECT_EQ(c.promedio, QString::fromUtf8(GetParam().promedio));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesEstadisticaTest,
    ::testing::Values(
        // A day without discount is an empty cell: it is not part of the average.
        CasoTotales{"DiaSinDescuentoNoCuenta", {"3.000", "", "1.500"}, false, "4.500", "2.250"},
        // Days without diners hold 0 and count.
        CasoTotales{"OcupacionCeroCuenta", {"12", "0", "3"}, false, "15", "5"},
        CasoTotales{"MilesColombianos", {"12.500", "1.250.000"}, false, "1.262.500", "631.250"},
        CasoTotales{"ConDecimales", {"3.000", "", "1.001"}, true, "4.001,00", "2.000,50"},
        CasoTotales{"PromedioRedondeado", {"1", "2"}, false, "3", "2"},
        CasoTotales{"SinNumerosQuedanVacios", {"", "", "abc"}, false, "", ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
