#include "data/PeriodoFechas.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CasoPeriodo {
    const char *nombre;
    int ano;
    int mes; // 0: the whole year
    const char *desde;
    const char *hasta;
};

void PrintTo(const CasoPeriodo &c, std::ostream *os)
{
    *os << c.nombre;
}

class PeriodoFechasTest : public ::testing::TestWithParam<CasoPeriodo> {};

// Both ends are days of the span; a month or year that names none gives an empty span.
TEST_P(PeriodoFechasTest, ElPeriodoVaDelPrimeroAlUltimoDia)
{
    const CasoPeriodo &c = GetParam();
    const PeriodoFechas p =
        c.mes == 0 ? PeriodoFechas::anio(c.ano) : PeriodoFechas::mes(c.ano, c.mes);
    EXPECT_EQ(p.desde, QString::fromLatin1(c.desde));
    EXPECT_EQ(p.hasta, QString::fromLatin1(c.hasta));
    EXPECT_EQ(p.valido(), *c.desde != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PeriodoFechasTest,
    ::testing::Values(CasoPeriodo{"FebreroBisiesto", 2024, 2, "2024-02-01", "2024-02-29"},
                      CasoPeriodo{"FebreroComun", 2023, 2, "2023-02-01", "2023-02-28"},
                      CasoPeriodo{"Diciembre", 2024, 12, "2024-12-01", "2024-12-31"},
                      CasoPeriodo{"MesTrece", 2024, 13, "", ""},
                      CasoPeriodo{"MesNegativo", 2024, -1, "", ""},
                      CasoPeriodo{"AnoEntero", 2024, 0, "2024-01-01", "2024-12-31"},
                      CasoPeriodo{"AnoCero", 0, 0, "", ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
