/*
 * Checks how open accounts turn into rows of the table status grid: the colour a wait gives a row
 * and the text of its cells. The colour cases call ColorFila directly with minutes. The others
 * store pending lines in COMANDAS, read them back with getTiemposMesaRs and hand that recordset to
 * Filas, so the lines must be stored before the read.
 */
#include "ordertaking/EstadoMesas.h"

#include "orders/DAO_Comandas.h"

#include "platform/Clock.h"

#include "PruebaPedido.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

namespace {

struct CasoColor {
    const char *nombre;
    double pedido;
    // No value means that the wait leaves the row uncoloured.
    std::optional<quint32> color;
};

class ColorDeFila : public ::testing::TestWithParam<CasoColor> {};

TEST_P(ColorDeFila, AmarillaDesde30MinutosYRojaDesdeUnaHora)
{
    EXPECT_EQ(EstadoMesas::ColorFila(GetParam().pedido), GetParam().color);
}

// Both limits are tried from each side: 29 gives no colour and 30 the first one, 59 keeps it and
// 60 changes it, so a limit belongs to the higher band.
INSTANTIATE_TEST_SUITE_P(Mesas, ColorDeFila,
                         ::testing::Values(CasoColor{"Min29", 29, std::nullopt},
                                           CasoColor{"Min30", 30, 0x0080FFFFu},
                                           CasoColor{"Min59", 59, 0x0080FFFFu},
                                           CasoColor{"Min60", 60, 0x008080FFu},
                                           CasoColor{"Min200", 200, 0x008080FFu}),
                         [](const auto &info) { return std::string(info.param.nombre); });

class EstadoMesasTest : public PruebaPedido {
protected:
    // A pending line of the account ordered at that time, with its persons.
    static void linea(const QString &mesa, const QString &hora, double valor,
                      const QString &personas = {})
    {
        // A failed insert makes ASSERT_GT leave this helper, not the test that called it.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, "
                                      "Valor, idmesa, Fecha, Hora, Estado, Concepto, Detalle2) "
                                      "VALUES ('1001', 'SOPA', -1, ?, ?, '2024-03-05', ?, "
                                      "'Pendiente', 'Ventas', ?)",
                                      {valor, mesa, hora, personas}),
                  0);
    }
};

// The clock stands at 12:30:45; the grid counts each wait plus one minute.
TEST_F(EstadoMesasTest, UnaFilaPorCuentaConSuConsumoTiemposYColor)
{
    // Two lines make one row: 12500 + 2000 gives "14.500", and the persons stay "2" although the
    // later line has none.
    linea("4", "12:02:10", 12500, "2");
    linea("4", "12:02:30", 2000);
    // These two waits land exactly on the limits: 11:31:00 is 59 whole minutes back, so 60, and
    // 12:01:00 is 29 back, so 30.
    linea("7", "11:31:00", 9000, "3");
    linea("9", "12:01:00", 1000);

    Recordset rs = DAO_Comandas().getTiemposMesaRs();
    const QList<EstadoMesas::Fila> filas = EstadoMesas::Filas(rs);

    ASSERT_EQ(filas.size(), 3);
    EXPECT_THAT(filas.at(0).celdas,
                ElementsAre("4", "14.500", "12:02:10", "29", "2", "12:02:30", "29"));
    EXPECT_EQ(filas.at(0).color, std::nullopt);
    EXPECT_THAT(filas.at(1).celdas.last(), "60");
    EXPECT_THAT(filas.at(1).color, Optional(EstadoMesas::kColorMasDe1Hora));
    EXPECT_THAT(filas.at(2).celdas.last(), "30");
    EXPECT_THAT(filas.at(2).color, Optional(EstadoMesas::kColorMasDe30Min));
}

TEST_F(EstadoMesasTest, ConFacturacionDecimalesElConsumoLlevaDosDecimales)
{
    cfg().cfgFacturacionDecimales = true;
    linea("4", "12:02:10", 12500);

    Recordset rs = DAO_Comandas().getTiemposMesaRs();

    // value() yields an empty default when the row or cell is absent, so the comparison fails
    // instead of reading out of range.
    EXPECT_EQ(EstadoMesas::Filas(rs).value(0).celdas.value(1), "12.500,00");
}

TEST_F(EstadoMesasTest, SinCuentasAbiertasNoHayFilas)
{
    Recordset rs = DAO_Comandas().getTiemposMesaRs();

    EXPECT_THAT(EstadoMesas::Filas(rs), IsEmpty());
}

} // namespace
