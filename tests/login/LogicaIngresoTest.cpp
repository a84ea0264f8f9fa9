/*
 * Checks three login rules: when the clock is far enough from the work day to warn, which user
 * must give an additional key, and how that key follows from the time. The rules are static
 * functions that receive the moment, user or flag as arguments, so each test only builds values
 * and compares results.
 */
#include "login/LogicaIngreso.h"

#include "data/clsUsuario.h"

#include <gtest/gtest.h>

namespace {

struct CasoFechaIngreso {
    const char *nombre;
    int diasDespues;
    int hora;
    bool aviso;
};

class AvisoFechaTest : public ::testing::TestWithParam<CasoFechaIngreso> {};

TEST_P(AvisoFechaTest, AvisaSoloFueraDelDiaDeTrabajoYDelSiguiente)
{
    const QDate trabajo(2024, 3, 5);
    const CasoFechaIngreso &c = GetParam();

    EXPECT_EQ(LogicaIngreso::avisarFecha(
                  trabajo, QDateTime(trabajo.addDays(c.diasDespues), QTime(c.hora, 0))),
              c.aviso);
}

// The limit lies two days after the work day, between 04:00, still quiet, and 05:00, which warns.
// The negative offset covers a clock that is behind.
INSTANTIATE_TEST_SUITE_P(Casos, AvisoFechaTest,
                         ::testing::Values(CasoFechaIngreso{"MismoDia", 0, 23, false},
                                           CasoFechaIngreso{"DiaSiguienteALasDiez", 1, 10, false},
                                           CasoFechaIngreso{"DosDiasALasTres", 2, 3, false},
                                           CasoFechaIngreso{"DosDiasALasCuatro", 2, 4, false},
                                           CasoFechaIngreso{"DosDiasALasCinco", 2, 5, true},
                                           CasoFechaIngreso{"DiaAnteriorALasNueve", -1, 9, true}),
                         [](const auto &i) { return std::string(i.param.nombre); });

TEST(LogicaIngresoTest, SoloElMaestroEnMayusculasPideLaClaveAdicionalCuandoEstaActiva)
{
    clsUsuario maestro;
    maestro.setLabor("MAESTRO");
    clsUsuario minusculas;
    minusculas.setLabor("maestro");
    clsUsuario mesero;
    mesero.setLabor("MESERO");

    EXPECT_TRUE(LogicaIngreso::pideClaveAdicional(maestro, true));
    EXPECT_FALSE(LogicaIngreso::pideClaveAdicional(maestro, false));
    EXPECT_FALSE(LogicaIngreso::pideClaveAdicional(minusculas, true));
    EXPECT_FALSE(LogicaIngreso::pideClaveAdicional(mesero, true));
}

// The expected keys equal 9999 minus the time read as HHMM: 12:30 gives 9999 - 1230 = 8769, and
// 23:59 gives 7640. The 45 seconds in the first case change nothing.
TEST(LogicaIngresoTest, LaClaveAdicionalSaleDelRelojYCambiaCadaMinuto)
{
    EXPECT_EQ(LogicaIngreso::claveAdicional(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45))),
              "8769");
    EXPECT_EQ(LogicaIngreso::claveAdicional(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "9999");
    EXPECT_EQ(LogicaIngreso::claveAdicional(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), "7640");
}

} // namespace
