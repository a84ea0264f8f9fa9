#include "data/FormatoReporte.h"

#include <QDate>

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

// Dates reach the screens and slips in the forms the program stores and passes them; the
// operator reads every one as day, month and year.
struct CasoFecha {
    const char *nombre;
    QVariant valor;
    const char *texto;
};

class FechaReporteTest : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(FechaReporteTest, SeLeeDiaMesAnio)
{
    EXPECT_EQ(FormatoReporte::fecha(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechaReporteTest,
    ::testing::Values(CasoFecha{"Guardada", QStringLiteral("2024-02-29"), "29/02/2024"},
                      CasoFecha{"ConHora", QStringLiteral("2024-03-05 14:10:00"), "05/03/2024"},
                      CasoFecha{"ConBarras", QStringLiteral("2024/12/31"), "31/12/2024"},
                      CasoFecha{"Fecha", QDate(2023, 1, 9), "09/01/2023"},
                      CasoFecha{"Vacia", QString(), ""},
                      CasoFecha{"NoEsFecha", QStringLiteral("Saldo"), "Saldo"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
