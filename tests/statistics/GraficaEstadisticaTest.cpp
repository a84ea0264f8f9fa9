/*
 * Turns columns of display texts into chart data and checks the result: "130.000" plots as 130 and
 * "50.999" as 50, cut rather than rounded, an empty text plots as 0, and the OCUPACION counts keep
 * their full value.
 */
#include "statistics/GraficaEstadistica.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

TEST(GraficaEstadisticaTest, LosMontosVanEnMilesSinFraccionYLosComensalesComoSon)
{
    const GraficaEstadistica ventas = GraficaEstadistica::deColumna(
        "Total Venta Bruta", {"05", "06", "07"}, {"130.000", "50.999", ""});
    const GraficaEstadistica comensales =
        GraficaEstadistica::deColumna("OCUPACION", {"05", "06"}, {"12", "0"});

    EXPECT_EQ(ventas.titulo, "Comportamiento Total Venta Bruta");
    EXPECT_EQ(ventas.serie, "Total Venta Bruta por día");
    EXPECT_THAT(ventas.etiquetas, ElementsAre("05", "06", "07"));
    EXPECT_THAT(ventas.valores, ElementsAre(130.0, 50.0, 0.0));
    EXPECT_EQ(comensales.serie, "OCUPACION por día");
    EXPECT_THAT(comensales.valores, ElementsAre(12.0, 0.0));
}

} // namespace
