#include "dias/maquina/Maquina.h"

#include "support/TextoLegible.h"

#include <gtest/gtest.h>

namespace {

struct Corrida {
    const char *nombre;
    std::uint64_t semilla;
    int dias;
};

// Twenty business days per engine in four runs of five, each with its own settings drawn, that
// cross a month's end and a year's end.
const Corrida kCorridas[] = {
    {"FinDeAnio", 7, 5},
    {"FinDeEnero", 1, 5},
    {"Bisiesto", 2, 5},
    {"FinDeSemestre", 3, 5},
};

class Dias : public ::testing::TestWithParam<Corrida> {};

TEST_P(Dias, CadaInvarianteSeCumpleTrasCadaPaso)
{
    Maquina::Opciones o;
    o.semilla = GetParam().semilla;
    o.dias = GetParam().dias;
    o.motor = qEnvironmentVariable("ZAFIRO_TEST_ENGINE", QStringLiteral("sqlite"));
    const Maquina::Resultado r = Maquina(o).correr();
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.diasCorridos, o.dias);
    QStringList hallazgos;
    for (const Hallazgo &h : r.hallazgos)
        hallazgos << h.texto();
    EXPECT_EQ(hallazgos, QStringList()) << r.tanteo.tabla().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Semillas, Dias, ::testing::ValuesIn(kCorridas),
                         [](const ::testing::TestParamInfo<Corrida> &i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
