/*
 * Checks the two discounts that depend on the time a line was ordered: the happy hour, whose
 * window and percentage come from the configuration, and the agreement, whose window and
 * percentage come from XX0100 rows for the day of the week. The fixture stores the products, the
 * rows and a default happy hour, and the tests then add lines to account 7 and ask DAO_Comandas
 * for the discount. Only lines whose category takes part and whose time falls in the window count.
 * The configuration is shared, so a test can change the window or the working date between two
 * calls.
 */
#include "orders/DAO_Comandas.h"

#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/TextoLegible.h"

namespace {

// Drinks (1001, BEBIDAS) take part in the happy hour and dishes (1002, PLATOS) in the agreement
// "EMPRESA X", whose Tuesday (the working date, 2024-03-05) runs from 17 to 19 at 15 %.
class DescuentosHorarioTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO", "BAR", "BEBIDAS");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        const QString sql = "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)";
        ASSERT_EQ(ConexionBD().comando(sql, {"HFC bebidas", "Aplica", " ", 0}), 1);
        // The day is stored as a number that counts Sunday as 1, so 3 is Tuesday and 4 is
        // Wednesday. The window is two hours joined by ** and the last value is the percentage.
        ASSERT_EQ(ConexionBD().comando(sql, {"DtoCD EMPRESA X", "3", "17**19", 15}), 1);
        ASSERT_EQ(ConexionBD().comando(sql, {"DtoCD EMPRESA X", "4", "9**11", 20}), 1);
        ASSERT_EQ(ConexionBD().comando(sql, {"DtoCC EMPRESA X", "PLATOS", "Aplica", 0}), 1);
        horaFeliz("17:00:00", "19:00:00", 10);
    }

    static void horaFeliz(const QString &desde, const QString &hasta, double porcentaje)
    {
        // These are shared settings, not rows, so a new window applies to the next discount asked
        // for, even for lines already stored.
        cfg().cfgHoraFelizInicio = desde;
        cfg().cfgHoraFelizFin = hasta;
        cfg().cfgHoraFelizDescuento = porcentaje;
    }

    static void linea(const QString &codigo, double valor, const QString &hora,
                      const QString &estado = QStringLiteral("Pendiente"))
    {
        // Every line goes to account 7, which leaves account 8 without lines for the test that
        // needs an empty one.
        venta("7", codigo, -1, valor, 0, {{"Hora", hora}, {"Estado", estado}});
    }
};

struct CasoHoraFeliz {
    const char *nombre;
    const char *desde;
    const char *hasta;
    // The test adds one line to the account for each pair.
    QList<std::pair<double, const char *>> bebidas; // value and time ordered
    double descuento;
};

class HoraFelizTest : public DescuentosHorarioTest,
                      public ::testing::WithParamInterface<CasoHoraFeliz> {};

TEST_P(HoraFelizTest, DescuentaLasBebidasPedidasEnLaVentanaBajandoAMultiplosDe50)
{
    const CasoHoraFeliz &caso = GetParam();
    horaFeliz(caso.desde, caso.hasta, 10);
    for (const auto &[valor, hora] : caso.bebidas) {
        linea("1001", valor, hora);
    }

    EXPECT_EQ(DAO_Comandas().getDescuentoHoraFeliz("7"), caso.descuento);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HoraFelizTest,
    ::testing::Values(
        CasoHoraFeliz{"BajaA2300", "17:00:00", "19:00:00", {{23400, "18:30:00"}}, 2300},
        CasoHoraFeliz{"BajaA2350", "17:00:00", "19:00:00", {{23600, "18:30:00"}}, 2350},
        CasoHoraFeliz{"BordesIncluidos",
                      "17:00:00",
                      "19:00:00",
                      {{10000, "17:00:00"}, {10000, "19:00:00"}, {10000, "19:00:01"}},
                      2000},
        CasoHoraFeliz{"CruzaLaMedianoche",
                      "22:00:00",
                      "02:00:00",
                      {{10000, "23:10:00"}, {10000, "01:30:00"}, {10000, "21:59:00"}},
                      2000},
        CasoHoraFeliz{"HoraDeUnDigito", "9", "11", {{10000, "10:15:00"}}, 1000}),
    [](const auto &info) { return std::string(info.param.nombre); });

// 2.3 % of 50000 is 1150, which the double product holds as 1149.9999999999998: the discount
// is the 1150 it is, not the 1100 below it.
TEST_F(DescuentosHorarioTest, UnPorcentajeConDecimalesBajaAMultiplosDe50ComoElDinero)
{
    horaFeliz("17:00:00", "19:00:00", 2.3);
    linea("1001", 50000, "18:30:00");

    EXPECT_EQ(DAO_Comandas().getDescuentoHoraFeliz("7"), 1150);
}

TEST_F(DescuentosHorarioTest, SoloCuentanLineasPendientesConValorDeCategoriasConHoraFeliz)
{
    linea("1001", 20000, "18:00:00");
    linea("1002", 50000, "18:00:00");              // a dish: no happy hour
    linea("1001", 0, "18:00:00");                  // no value
    linea("1001", 30000, "18:00:00", "Cancelado"); // already settled

    EXPECT_EQ(DAO_Comandas().getDescuentoHoraFeliz("7"), 2000);
    EXPECT_EQ(DAO_Comandas().getDescuentoHoraFeliz("8"), 0) << "an account without lines";
    horaFeliz("00:00:00", "00:00:00", 0);
    EXPECT_EQ(DAO_Comandas().getDescuentoHoraFeliz("7"), 0) << "no happy hour configured";
}

TEST_F(DescuentosHorarioTest, UnConvenioDescuentaSusCategoriasEnLaVentanaDelDia)
{
    linea("1002", 20000, "18:00:00");
    linea("1002", 10000, "16:59:59");
    linea("1001", 8000, "18:00:00");

    // 15 % of 20000 is 3000. The second dish was ordered one second before the window opens, and
    // the drink's category is not in the agreement.
    EXPECT_EQ(DAO_Comandas().getDescuentoConvenio("7", "EMPRESA X"), 3000);
    EXPECT_EQ(DAO_Comandas().getDescuentoConvenio("7", "EMPRESA Y"), 0) << "no such agreement";
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-06");
    EXPECT_EQ(DAO_Comandas().getDescuentoConvenio("7", "EMPRESA X"), 0)
        << "Wednesday's window, 9 to 11, holds no line";
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-07");
    EXPECT_EQ(DAO_Comandas().getDescuentoConvenio("7", "EMPRESA X"), 0) << "no row for Thursday";
}

} // namespace
