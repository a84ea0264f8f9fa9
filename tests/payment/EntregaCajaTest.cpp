/*
 * Checks the cashier's hand-over as one operation: who may approve it, which rows it stores and
 * when the counted cash becomes the opening balance. EntregaCaja::registrar writes the counted
 * denominations and then the sixteen summary rows, so a count of ten denominations gives 26 rows
 * and its summary starts at index 10. The opening balance in the control record changes after the
 * summary has read it. It stays as it was if cash sales came first, if the caller does not ask for
 * the change or if a row fails.
 */
#include "payment/EntregaCaja.h"

#include "payment/ConteoEfectivo.h"
#include "payment/DAO_EntrEfectivo.h"

#include "orders/DAO_Comandas.h"

#include "PruebaPago.h"

#include <gmock/gmock.h>

#include <optional>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class EntregaCajaTest : public PruebaPago {
protected:
    // Counts one piece of each denomination; the expected 88,850 and 38,850 depend on it.
    static ConteoEfectivo conteo()
    {
        ConteoEfectivo c;
        for (const qint32 d : ConteoEfectivo::kDenominaciones) {
            c.registrar(d, "1");
        }
        return c; // 88.850 in ten lines
    }
};

// One approval attempt. In each case either aprobador or rechazo is filled, not both: a name means
// accepted, a message means refused. A clave without value stands for a cancelled prompt.
struct CasoAprobacion {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *nombre;
    std::optional<QString> clave;
    const char *aprobador;
    const char *rechazo;
};

// The fixture is already a test class, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class AprobacionTest : public PruebaPago, public ::testing::WithParamInterface<CasoAprobacion> {};

TEST_P(AprobacionTest, SoloOtroMaestroOCajeroApruebaUnaEntregaPosterior)
{
    const CasoAprobacion &caso = GetParam();

    const EntregaCaja::Aprobacion a = EntregaCaja::aprobar(caso.clave);

    EXPECT_EQ(a.aprobador, QString::fromUtf8(caso.aprobador));
    EXPECT_EQ(a.rechazo, QString::fromUtf8(caso.rechazo));
}

// A cancelled prompt gets the same refusal as a key that is too short. The wrong key differs from
// the other cashier's in its last digit, so matching the leading digits is not enough.
INSTANTIATE_TEST_SUITE_P(
    Casos, AprobacionTest,
    ::testing::Values(
        CasoAprobacion{"Cancelada", std::nullopt, "",
                       "La clave debe ser un valor mayor a 4 digitos"},
        CasoAprobacion{"TresCaracteres", QString("202"), "",
                       "La clave debe ser un valor mayor a 4 digitos"},
        CasoAprobacion{"ClaveErrada", QString("2025679"), "", "clave de acceso no valida"},
        CasoAprobacion{"ElMismoCajero", QString("2011234"), "",
                       "Usuario no valido para la operacion \n\rDebe aprobar un usuario distinto"},
        CasoAprobacion{"CajeroAuxiliar", QString("2039999"), "",
                       "Usuario no Valido para la aprobacion"},
        CasoAprobacion{"OtroCajero", QString("2025678"), "LUIS CAJERO", ""},
        CasoAprobacion{"Maestro", QString("1019582"), "ADMINISTRADOR", ""}),
    [](const ::testing::TestParamInfo<CasoAprobacion> &info) { return info.param.nombre; });

TEST_F(EntregaCajaTest, LaPrimeraEntregaFijaElSaldoInicialDespuesDeLeerlo)
{
    saldoInicial(30000);
    EntregaCaja entrega;
    EXPECT_FALSE(entrega.hayEntregaDelDia());

    ASSERT_TRUE(entrega.registrar(conteo(), "", "", true));

    const QStringList filas = entregas();
    ASSERT_THAT(filas, SizeIs(26));
    EXPECT_EQ(filas.at(0), "50.000|50000.00|");
    EXPECT_EQ(filas.at(9), "50|50.00|");
    // The summary shows the opening as it was, although the control record now holds 88,850. Index
    // 22 below is ten denominations plus the twelve summary rows ahead of the counted cash.
    EXPECT_EQ(filas.at(10), "Saldo Inicial|30000.00|");
    EXPECT_EQ(filas.at(22), "Saldo Registrado|88850.00|");
    EXPECT_EQ(saldoDeControl(), 88850);
    EXPECT_TRUE(entrega.hayEntregaDelDia());
}

// The first hand-over comes after 20,000 of cash sales: the 88,850 counted hold them, so they
// are no float. The opening stays 30,000 and the hand-over shows its difference; taken as the
// opening, the count would make the day's cash 108,850, its sales counted twice.
TEST_F(EntregaCajaTest, LaPrimeraEntregaTrasVentasNoEsElSaldoInicial)
{
    saldoInicial(30000);
    pago("Valor recibido ventas", "Efectivo", 20000);
    ASSERT_EQ(DAO_Comandas().saldoActual(), 50000);

    ASSERT_TRUE(EntregaCaja().registrar(conteo(), "", "", true));

    EXPECT_EQ(entregas().at(10), "Saldo Inicial|30000.00|");
    // 88,850 counted less the 50,000 expected.
    EXPECT_THAT(entregas(), Contains("Diferencia|38850.00|"));
    EXPECT_EQ(saldoDeControl(), 30000);
    EXPECT_EQ(DAO_Comandas().saldoActual(), 50000);
}

TEST_F(EntregaCajaTest, SinFijarSaldoElSaldoInicialNoCambia)
{
    saldoInicial(30000);

    // An empty count writes no denomination rows, so the summary stands alone and index 14 is its
    // difference: 0 − 30,000.
    ASSERT_TRUE(EntregaCaja().registrar(ConteoEfectivo(), "LUIS CAJERO", "", false));

    EXPECT_THAT(entregas(), SizeIs(16));
    EXPECT_EQ(entregas().at(14), "Diferencia|-30000.00|LUIS CAJERO");
    EXPECT_EQ(saldoDeControl(), 30000);
}

TEST_F(EntregaCajaTest, UnaFallaEnLaDecimaFilaNoDejaNadaDeLaEntrega)
{
    saldoInicial(30000);
    cfg().cfgEmailEntregaDeCaja = true;
    fallaLaFilaDiez("EntrEfectivo");
    QString error;

    // The call asks for a new opening balance, so the 30,000 checked below shows that a failed
    // hand-over leaves the control record alone too.
    EXPECT_FALSE(EntregaCaja().registrar(conteo(), "", "", true, &error));

    EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("disco lleno"));
    EXPECT_THAT(entregas(), IsEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(saldoDeControl(), 30000);
    // Told by the caller, in its own words: nothing was shown yet.
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

} // namespace
