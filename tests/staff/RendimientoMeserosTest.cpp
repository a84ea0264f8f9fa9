#include "staff/RendimientoMeseros.h"

#include <gtest/gtest.h>

namespace {

struct CasoAno {
    const char *nombre;
    const char *texto;
    int ano; // 0: refused
};

class AnoConsultaTest : public ::testing::TestWithParam<CasoAno> {};

TEST_P(AnoConsultaTest, SoloUnEnteroDe1899A2101)
{
    const CasoAno &c = GetParam();
    const std::optional<int> ano = RendimientoMeseros::ano(QString::fromUtf8(c.texto));
    EXPECT_EQ(ano.value_or(0), c.ano);
}

INSTANTIATE_TEST_SUITE_P(
    Anos, AnoConsultaTest,
    ::testing::Values(CasoAno{"Corriente", "2024", 2024}, CasoAno{"ConBlancos", " 2024 ", 2024},
                      CasoAno{"PrimeroAceptado", "1899", 1899},
                      CasoAno{"UltimoAceptado", "2101", 2101}, CasoAno{"Anterior", "1898", 0},
                      CasoAno{"Posterior", "2102", 0}, CasoAno{"Vacio", "", 0},
                      CasoAno{"ConComa", "2024,5", 0}, CasoAno{"Negativo", "-2024", 0},
                      CasoAno{"Letras", "dos mil", 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(FuenteConsultaTest, SoloElDiaDeTrabajoLeeElDiaAbiertoYUnRangoQueLoIncluyeLoAdvierte)
{
    const QDate trabajo(2024, 3, 15);

    EXPECT_TRUE(RendimientoMeseros::esDiaAbierto(trabajo, trabajo, trabajo));
    EXPECT_FALSE(RendimientoMeseros::esDiaAbierto(trabajo.addDays(-1), trabajo, trabajo));
    EXPECT_EQ(RendimientoMeseros::avisoDiaAbierto(trabajo.addDays(-1), trabajo, trabajo),
              "El día de trabajo abierto (15/03/2024) aún no está en el histórico: la consulta "
              "no lo incluye");
    EXPECT_EQ(RendimientoMeseros::avisoDiaAbierto(trabajo, trabajo, trabajo), "");
    EXPECT_EQ(RendimientoMeseros::avisoDiaAbierto(QDate(2024, 3, 1), QDate(2024, 3, 14), trabajo),
              "");
}

} // namespace
