/*
 * Checks a prepaid deposit from its entry to its stored rows. Verificar returns the first field
 * that fails together with its message, SaldoCliente works out what a customer may still spend,
 * and Registrar writes the deposit. The first two are tested with tables of cases and no database;
 * the last needs the working date and the current user set beforehand, because both end up in the
 * stored row.
 */
#include "payment/AbonosPrePago.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

using Campo = AbonosPrePago::Campo;

// The checks of a deposit, in the order the deposit tab asks them.
struct CasoVerificacion {
    const char *nombre;
    AbonosPrePago::Abono abono;
    Campo campo;
    const char *mensaje;
};

class VerificacionAbonoTest : public ::testing::TestWithParam<CasoVerificacion> {};

// The field tells the screen where to return and the message what to say, so both are compared.
TEST_P(VerificacionAbonoTest, LaPrimeraQueFallaDiceQueYDondeVolver)
{
    const CasoVerificacion c = GetParam();

    const AbonosPrePago::Verificacion v = AbonosPrePago::Verificar(c.abono);

    EXPECT_EQ(v.campo, c.campo);
    EXPECT_EQ(v.mensaje, QString::fromUtf8(c.mensaje));
}

// An Abono is written as number, type, means of payment and value, with -1 for a list where
// nothing is chosen. The first case fails on every field and must report only the number, which
// fixes it as the first check. "20.000" passes because the dot groups thousands, while zero, an
// empty value and letters all give the same message.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacionAbonoTest,
    ::testing::Values(
        CasoVerificacion{"TodoVacioPideSoloElNumero",
                         {"", -1, -1, ""},
                         Campo::Numero,
                         "Debe escribir un numero de tarjeta o servicio"},
        CasoVerificacion{"SinEspecie",
                         {"305", 0, -1, "20000"},
                         Campo::Especie,
                         "Debe seleccionar la especie del medio de pago"},
        CasoVerificacion{
            "SinTipo", {"305", -1, 1, "20000"}, Campo::Tipo, "Debe seleccionar un tipo prepago"},
        CasoVerificacion{
            "ValorVacio", {"305", 0, 0, ""}, Campo::Valor, "Error en el valor del abono"},
        CasoVerificacion{
            "ValorCeroNoEsAbono", {"305", 0, 0, "0"}, Campo::Valor, "Error en el valor del abono"},
        CasoVerificacion{
            "ValorConLetras", {"305", 0, 0, "20A"}, Campo::Valor, "Error en el valor del abono"},
        CasoVerificacion{"Completo", {"305", 1, 0, "20.000"}, Campo::Ninguno, ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// What a customer may spend with "Cupo Credito".
struct CasoSaldo {
    const char *nombre;
    float cupo;
    // Positive when the customer owes, negative when money was paid in advance.
    double pendiente;
    bool conCupo;
    double saldo;
};

class SaldoClienteTest : public ::testing::TestWithParam<CasoSaldo> {};

TEST_P(SaldoClienteTest, CupoMenosLoQueDebeOLoAbonado)
{
    const CasoSaldo c = GetParam();
    FichaTercero t;
    t.Cupo = c.cupo;

    EXPECT_DOUBLE_EQ(AbonosPrePago::SaldoCliente(t, c.pendiente, c.conCupo), c.saldo);
}

// With credit the balance is limit minus debt: 100000 - 30000 = 70000, and a limit of 0 leaves
// -30000. Without credit the limit is ignored and the sign of the pending amount is turned: -50000
// paid in advance gives 50000 to spend, and a debt of 8000 gives -8000.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoClienteTest,
    ::testing::Values(CasoSaldo{"CupoMenosDeuda", 100000, 30000, true, 70000},
                      CasoSaldo{"SinCupoNumericoCuentaCero", 0, 30000, true, -30000},
                      CasoSaldo{"SinCupoLoAbonadoPorAdelantado", 100000, -50000, false, 50000},
                      CasoSaldo{"SinCupoQuienDebeQuedaNegativo", 100000, 8000, false, -8000}),
    [](const auto &info) { return std::string(info.param.nombre); });

class RegistroAbonoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Fixes the working date, so the Fecha expected below does not depend on the day the test
        // runs.
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        clsUsuario cajera;
        cajera.setNombre(QStringLiteral("ANA CAJERA"));
        setUsuarioActual(cajera);
    }
};

TEST_F(RegistroAbonoTest, UnAbonoEnEfectivoEsUnaCuentaPorPagarDeLaParte2YSuFilaDeCaja)
{
    // Type 0 with means 0 becomes "01" and "Efectivo"; the next deposit, with 1 and 1, becomes
    // "02" and "Tarjeta". Both use number 305, so only the type tells their concepts apart.
    ASSERT_TRUE(AbonosPrePago::Registrar({"305", 0, 0, "20.000"}));
    ASSERT_TRUE(AbonosPrePago::Registrar({"305", 1, 1, "5000"}));

    // Ordering by IdComanda gives the deposits in the order they were registered, which the checks
    // by position need.
    Recordset cxpg = ConexionBD().Query(
        "SELECT IdEmpleado, NombreProducto, Valor, Concepto, Estado, idproducto, IdFactura, "
        "Fecha, Supervisor FROM CXPG ORDER BY IdComanda");
    ASSERT_EQ(cxpg.RecordCount(), 2);
    EXPECT_EQ(cxpg.entero("IdEmpleado"), 2);
    EXPECT_EQ(cxpg.texto("NombreProducto"), "Cuenta Por Pagar");
    // The typed "20.000" is read as 20000 and stored negative, since the house now owes it.
    EXPECT_EQ(cxpg.numero("Valor"), -20000);
    EXPECT_EQ(cxpg.texto("Concepto"), "01 - 305");
    EXPECT_EQ(cxpg.texto("Estado"), "Pendiente");
    EXPECT_EQ(cxpg.texto("idproducto"), "Efectivo");
    EXPECT_EQ(cxpg.texto("IdFactura"), "0");
    EXPECT_EQ(cxpg.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(cxpg.texto("Supervisor"), "ANA CAJERA");
    cxpg.MoveNext();
    EXPECT_EQ(cxpg.texto("Concepto"), "02 - 305");
    EXPECT_EQ(cxpg.texto("idproducto"), "Tarjeta");
    // The same deposit has a positive value in the cash row, and the shared text '01 - 305' ties
    // it to the payable.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE Concepto = 'Pago Proveedores' AND "
                     "Detalle = '01 - 305' AND Valor = 20000 AND Especie = 'Efectivo'"),
              1);
}

} // namespace
