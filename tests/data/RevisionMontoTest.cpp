#include "data/Dinero.h"
#include "data/RevisionMonto.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// An amount from an operator, a file or a price list: refused, with the field named, unless it
// is a number the money type holds, and not below 0 where the field takes no sign.
struct CasoMonto {
    const char *nombre;
    double valor;
    RevisionMonto::Signo signo;
    const char *motivo; // "" when accepted
};

class RevisionMontoTest : public ::testing::TestWithParam<CasoMonto> {};

TEST_P(RevisionMontoTest, AceptaSoloLoQueElDineroGuarda)
{
    const CasoMonto &c = GetParam();

    EXPECT_EQ(RevisionMonto::motivo(QStringLiteral("Precio"), c.valor, c.signo),
              QString::fromUtf8(c.motivo));
}

constexpr auto kSinSigno = RevisionMonto::Signo::SinNegativos;
constexpr auto kConSigno = RevisionMonto::Signo::ConSigno;

INSTANTIATE_TEST_SUITE_P(
    Casos, RevisionMontoTest,
    ::testing::Values(
        CasoMonto{"Cero", 0, kSinSigno, ""}, CasoMonto{"ConCentavos", 25000.5, kSinSigno, ""},
        CasoMonto{"ElMayorQueCabe", 9e14, kSinSigno, ""},
        CasoMonto{"UnPesoMas", 9e14 + 1, kSinSigno,
                  "El campo \"Precio\" no admite números mayores que 900.000.000.000.000"},
        CasoMonto{"Enorme", 1e300, kSinSigno,
                  "El campo \"Precio\" no admite números mayores que 900.000.000.000.000"},
        CasoMonto{"Negativo", -5000, kSinSigno, "El campo \"Precio\" no admite números negativos"},
        CasoMonto{"NegativoConSigno", -5000, kConSigno, ""},
        CasoMonto{"NegativoEnorme", -1e15, kConSigno,
                  "El campo \"Precio\" no admite números menores que -900.000.000.000.000"},
        CasoMonto{"NoEsNumero", std::numeric_limits<double>::quiet_NaN(), kConSigno,
                  "El campo \"Precio\" no tiene un número válido"},
        CasoMonto{"Infinito", std::numeric_limits<double>::infinity(), kConSigno,
                  "El campo \"Precio\" no tiene un número válido"},
        CasoMonto{"MenosInfinito", -std::numeric_limits<double>::infinity(), kSinSigno,
                  "El campo \"Precio\" no tiene un número válido"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A text as typed or read from a file: the number it reads as, or why it is refused.
struct CasoTexto {
    const char *nombre;
    const char *texto;
    double valor;
    const char *motivo;
};

class RevisionMontoTextoTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(RevisionMontoTextoTest, LeeElNumeroONombraElCampo)
{
    const CasoTexto &c = GetParam();
    double valor = -1;

    const QString motivo = RevisionMonto::motivoTexto(
        QStringLiteral("Valor Recibido"), QString::fromUtf8(c.texto), kSinSigno, &valor);

    EXPECT_EQ(motivo, QString::fromUtf8(c.motivo));
    EXPECT_EQ(valor, c.valor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RevisionMontoTextoTest,
    ::testing::Values(
        CasoTexto{"Agrupado", "15.000", 15000, ""}, CasoTexto{"ConComa", "12,5", 12.5, ""},
        CasoTexto{"LetrasYSigno", "abc-5000", -1,
                  "El campo \"Valor Recibido\" solo admite números: \"abc-5000\" no es un número"},
        CasoTexto{"Vacio", "  ", -1,
                  "El campo \"Valor Recibido\" solo admite números: \"  \" no es un número"},
        CasoTexto{"Negativo", "-5.000", -1,
                  "El campo \"Valor Recibido\" no admite números negativos"},
        CasoTexto{"Exponente", "1e300", -1,
                  "El campo \"Valor Recibido\" no admite números mayores que "
                  "900.000.000.000.000"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(DineroCabeTest, ElTipoGuardaHastaSuMayorMontoDeCadaSigno)
{
    EXPECT_TRUE(Dinero::cabe(Dinero::kMaximo));
    EXPECT_TRUE(Dinero::cabe(-Dinero::kMaximo));
    EXPECT_FALSE(Dinero::cabe(1e15));
    EXPECT_FALSE(Dinero::cabe(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Dinero::cabe(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(Dinero::leer(12.5), Dinero::desde(12.5));
    EXPECT_FALSE(Dinero::leer(1e15).has_value()) << "never read as 0";
}

} // namespace
