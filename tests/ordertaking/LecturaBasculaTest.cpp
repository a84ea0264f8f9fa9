#include "ordertaking/LecturaBascula.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

// What the weight box shows after each chunk, "=" when it keeps its reading.
struct CasoBascula {
    const char *nombre;
    const char *referencia;
    std::vector<const char *> trozos;
    std::vector<const char *> mostrado;
};

class LecturaBasculaTest : public ::testing::TestWithParam<CasoBascula> {};

TEST_P(LecturaBasculaTest, CadaTrozoDejaLaLecturaDeSuModelo)
{
    const CasoBascula &c = GetParam();
    LecturaBascula lectura(QString::fromUtf8(c.referencia));

    std::vector<std::string> mostrado;
    for (const char *trozo : c.trozos) {
        const std::optional<QString> t = lectura.recibir(QString::fromUtf8(trozo));
        mostrado.push_back(t ? t->toStdString() : std::string("="));
    }

    std::vector<std::string> esperado(c.mostrado.begin(), c.mostrado.end());
    EXPECT_THAT(mostrado, ElementsAreArray(esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Modelos, LecturaBasculaTest,
    ::testing::Values(
        // Characters 5 to 9 of each chunk, with the decimal comma; a short chunk empties it.
        CasoBascula{"S1CincoANueve", "BBG - S1", {"ST, 0.450 kg", "ST, 1.2"}, {"0,450", "1,2"}},
        CasoBascula{"S1TrozoCortoVacia", "BBG - S1", {"ST, 0.450 kg", "ST,"}, {"0,450", ""}},
        CasoBascula{"S1NoNumericoSeMuestra", "BBG - S1", {"ST, ERR!! "}, {"ERR!!"}},
        // The last blank-separated piece once its first five characters are a number.
        CasoBascula{"KdPartido", "BBg - KD - TAC - 30", {"0", ".4", "50kg "}, {"0", "0,4", "="}},
        CasoBascula{"KdPiezaUltima",
                    "BBg - KD - TAC - 30",
                    {"W 0", ".4", "5", "0kg"},
                    {"0", "0,4", "0,45", "0,450"}},
        CasoBascula{"KdGuardaLaAnterior", "BBg - KD - TAC - 30", {"1.250", " GS"}, {"1,250", "="}},
        CasoBascula{"KdNumeroCorto", "BBg - KD - TAC - 30", {"x 12"}, {"12"}},
        // Any other model, even one letter off, reads nothing.
        CasoBascula{"OtroModelo", "BBG - S2", {"ST, 0.450 kg"}, {"="}},
        CasoBascula{"MayusculasCuentan", "bbg - s1", {"ST, 0.450 kg"}, {"="}}),
    [](const ::testing::TestParamInfo<CasoBascula> &i) { return std::string(i.param.nombre); });

TEST(LecturaBascula, UnaBasculaQueNuncaMandaUnBlancoNoAcumulaLoQueManda)
{
    // A scale that talks for hours without a blank: only a reading's length is ever kept, and
    // the reading is the same as if everything had been kept.
    LecturaBascula lectura(QStringLiteral("BBg - KD - TAC - 30"));
    EXPECT_EQ(lectura.recibir(QStringLiteral("12.5")), QStringLiteral("12,5"));
    for (int i = 0; i < 10000; ++i) {
        EXPECT_EQ(lectura.recibir(QStringLiteral("67")), QStringLiteral("12,56"));
    }
    EXPECT_LE(lectura.pendiente(), 5);

    LecturaBascula basura(QStringLiteral("BBg - KD - TAC - 30"));
    for (int i = 0; i < 10000; ++i) {
        EXPECT_EQ(basura.recibir(QStringLiteral("kg")), std::nullopt);
    }
    EXPECT_LE(basura.pendiente(), 5);
    EXPECT_EQ(basura.recibir(QStringLiteral("x 0.75")), QStringLiteral("0,75"));
}

TEST(LecturaBascula, SoloDosModelosSeReconocen)
{
    EXPECT_TRUE(LecturaBascula(QStringLiteral("BBG - S1")).reconocida());
    EXPECT_TRUE(LecturaBascula(QStringLiteral("BBg - KD - TAC - 30")).reconocida());
    EXPECT_FALSE(LecturaBascula(QStringLiteral("BBG-S1")).reconocida());
    EXPECT_FALSE(LecturaBascula(QString()).reconocida());
}

} // namespace
