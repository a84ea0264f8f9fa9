#include "data/FormatoReporte.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatoReporteTest, LosFormatosDeReporteUsanLaNotacionColombiana)
{
    EXPECT_EQ(FormatoReporte::moneda(1234567.5), "$1.234.567,50");
    EXPECT_EQ(FormatoReporte::moneda(0), "$0,00");
    EXPECT_EQ(FormatoReporte::porcentaje(0.19), "19,00%");
    EXPECT_EQ(FormatoReporte::miles(1234567.5), "1.234.568");
    EXPECT_EQ(FormatoReporte::miles(-2500), "-2.500");
    EXPECT_EQ(FormatoReporte::miles(0.4), "") << "'###' shows no digit for zero";
    EXPECT_EQ(FormatoReporte::pesos(45000), "$45.000");
    EXPECT_EQ(FormatoReporte::estandar(1234567.5), "1.234.567,50");
    EXPECT_EQ(FormatoReporte::estandar(-0.5), "-0,50");
}

} // namespace
