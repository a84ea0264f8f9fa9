#include "dias/maquina/Maquina.h"
#include "dias/maquina/Revisor.h"

#include "support/TextoLegible.h"

#include <gtest/gtest.h>

#include <cstdio>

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
    for (const Hallazgo &h : r.hallazgos) {
        if (Revisor::enObservacion().contains(h.invariante)) {
            std::printf("en observacion: %s\n", qPrintable(h.texto()));
        } else {
            hallazgos << h.texto();
        }
    }
    std::printf("%s\n", qPrintable(r.tanteo.tabla().join(QLatin1Char('\n'))));
    // The checks that every day runs were run (a reversal, and so its check, is drawn on some
    // days only).
    for (const QString &i : Revisor::invariantes()) {
        if (i != QLatin1String("reversion-factura")) {
            EXPECT_GT(r.tanteo.cuentas().value(i).revisiones, 0) << qPrintable(i);
        }
    }
    EXPECT_EQ(hallazgos, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Semillas, Dias, ::testing::ValuesIn(kCorridas),
                         [](const ::testing::TestParamInfo<Corrida> &i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
