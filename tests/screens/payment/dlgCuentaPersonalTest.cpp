/*
 * Checks the account statement of the logged-in employee: which CXPG rows it lists, and the
 * balance row that closes the grid. The dialog fills its grid while it is being constructed, so
 * the user, the working date, the decimals setting and the rows must all be in place before it is
 * declared. Each case inserts two rows that count and three that must not, then compares the whole
 * value column.
 */
#include "screens/payment/dlgCuentaPersonal.h"

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/ui/CapturaPantalla.h"
#include "support/PruebaConBase.h"

#include <QTableView>

namespace {

// The employee "LUIS MESERO" (party 40) on the working day 2024-03-05.
class dlgCuentaPersonalTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        clsUsuario u;
        u.setNombre(QStringLiteral("LUIS MESERO"));
        u.setId(40);
        setUsuarioActual(u);
    }
    // Inserts one row for a party, the current user's 40 unless told otherwise. ASSERT_EQ needs a
    // void function, and a failure leaves only this helper, not the test that called it.
    static void movimiento(double valor, const QString &estado, const QString &fecha,
                           int parte = 40)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, Valor, Estado, Concepto, "
                                       "Fecha, Supervisor, Hora) VALUES (?, ?, ?, 'ANTICIPO', ?, "
                                       "'ANA', '10:00.00')",
                                       {parte, valor, estado, fecha}),
                  1);
    }
    static FlexGridReport *grilla(dlgCuentaPersonal &d)
    {
        return d.findChild<FlexGridReport *>("fgrCuentaPersonal");
    }
};

// The balance row and the colour, by what the pending rows up to the working date add up to.
struct CasoSaldo {
    const char *nombre;
    // Dated 2024-03-01, before the working date; segundo is dated on the working date itself,
    // which still counts.
    double primero;
    double segundo;
    int filas; // data rows and the balance row
    // Expected in column 3 of the balance row; "" when the sum is zero and there is no such row.
    const char *leyenda;
    // The value column from the first row down, the balance row last when there is one.
    QStringList valores;
    // Turns the decimals setting on, so that 1500.5 is shown as "1.500,50" and not as a whole
    // number.
    bool centavos = false;
};

class SaldoPersonalTest : public dlgCuentaPersonalTest,
                          public ::testing::WithParamInterface<CasoSaldo> {};

TEST_P(SaldoPersonalTest, ElSaldoDiceQuienDebe)
{
    const CasoSaldo c = GetParam();
    cfg().cfgFacturacionDecimales = c.centavos;
    movimiento(c.primero, "Pendiente", "2024-03-01");
    movimiento(c.segundo, "Pendiente", "2024-03-05");
    // These three must stay out: one is dated a day after the working date, one is cancelled and
    // one belongs to party 41. Any of them would change both the row count and the balance.
    movimiento(99999, "Pendiente", "2024-03-06");
    movimiento(77777, "Cancelado", "2024-03-02");
    movimiento(55555, "Pendiente", "2024-03-02", 41);

    dlgCuentaPersonal dialogo;

    EXPECT_EQ(dialogo.windowTitle(), "Estado de Cuenta - LUIS MESERO");
    FlexGridReport *g = grilla(dialogo);
    // Row 0 is the header, so the number of rows below it is also the index of the last one, where
    // the balance is read.
    ASSERT_EQ(g->rows() - 1, c.filas);
    if (*c.leyenda) {
        EXPECT_EQ(g->TextMatrix(c.filas, 3), QString::fromUtf8(c.leyenda));
    }
    QStringList valores;
    for (int f = 1; f < g->rows(); ++f) {
        valores << g->TextMatrix(f, 4);
    }
    EXPECT_EQ(valores, c.valores);
    dialogo.show();
    captura::pantalla(QStringLiteral("cuenta-personal-") + QString::fromUtf8(c.nombre));
}

// A positive sum, 30000 - 10000 = 20000, reads "en contra"; a negative one, -30000 + 10000 =
// -20000, reads "a Favor"; a sum of 0 adds no row. With cents, 1500.5 - 250.25 = 1250.25.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoPersonalTest,
    ::testing::Values(CasoSaldo{"ElEmpleadoDebe",
                                30000,
                                -10000,
                                3,
                                "Saldo en contra del Proveedor",
                                {"30.000", "-10.000", "20.000"}},
                      CasoSaldo{"ElNegocioDebe",
                                -30000,
                                10000,
                                3,
                                "Saldo a Favor del Proveedor",
                                {"-30.000", "10.000", "-20.000"}},
                      CasoSaldo{
                          "SaldoCeroSinFilaDeSaldo", 30000, -30000, 2, "", {"30.000", "-30.000"}},
                      CasoSaldo{"ConCentavos",
                                1500.5,
                                -250.25,
                                3,
                                "Saldo en contra del Proveedor",
                                {"1.500,50", "-250,25", "1.250,25"},
                                true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// With nothing pending only the header remains, without a balance row of zero.
TEST_F(dlgCuentaPersonalTest, SinMovimientosLaGrillaQuedaVacia)
{
    dlgCuentaPersonal dialogo;

    EXPECT_EQ(grilla(dialogo)->rows(), 1);
}

} // namespace
