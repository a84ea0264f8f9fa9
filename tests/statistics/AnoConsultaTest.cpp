/*
 * Checks that the year typed for a statistics consultation is accepted only as four digits, blanks
 * around it aside, and that a refusal shows one error message. Each case holds the text and the
 * year expected, or no year when it must be refused.
 */
#include "statistics/AnoConsulta.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

using Kind = MessagePresenter::Kind;

namespace {

struct CasoAno {
    const char *nombre;
    const char *texto;
    std::optional<int> ano;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CasoAno; failures
// then print the case's name.
void PrintTo(const CasoAno &c, std::ostream *os)
{
    *os << c.nombre;
}

// PruebaConBase is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnoConsultaTest : public PruebaConBase, public ::testing::WithParamInterface<CasoAno> {};

TEST_P(AnoConsultaTest, SoloCuatroDigitosDanUnAno)
{
    // The error has to be announced before leer runs, since the message appears during that call.
    if (!GetParam().ano) {
        dialogos->expectMessage(Kind::Error);
    }

    EXPECT_EQ(AnoConsulta::leer(QString::fromUtf8(GetParam().texto)), GetParam().ano);

    if (!GetParam().ano) {
        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().at(0).text,
                  "Escriba el año de la consulta con sus cuatro dígitos, por ejemplo 2024");
        EXPECT_EQ(dialogos->shown().at(0).title, "Error en los datos");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, AnoConsultaTest,
                         ::testing::Values(CasoAno{"CuatroDigitos", "2024", 2024},
                                           CasoAno{"BlancosAlrededor", " 2023 ", 2023},
                                           CasoAno{"DosDigitos", "24", std::nullopt},
                                           CasoAno{"ConPuntoDeMiles", "2.024", std::nullopt},
                                           CasoAno{"LetraEnVezDeCero", "2O24", std::nullopt},
                                           CasoAno{"CincoDigitos", "20245", std::nullopt},
                                           CasoAno{"Vacio", "", std::nullopt}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
