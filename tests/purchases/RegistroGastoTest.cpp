/*
 * Checks that an expense is saved as one row of COMANCYG, on the account of its concept and net of
 * the supplier's rate, and that an amount which is not a positive number is refused with a dialog
 * and writes nothing. SetUp stores the supplier and loads it back, so Grabar receives the record
 * as the database gives it. The parameterised fixture reuses that setup to run the same refusal
 * over several texts.
 */
#include "purchases/RegistroGasto.h"

#include "parties/DAO_Terceros.h"
#include "stock/FichaItemInventar.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class RegistroGastoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        // Sangre is a fraction, not a percentage: 0.02 takes 2% off the expense.
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Sangre) "
                             "VALUES (41, '900123', 'ACME', '0.02')");
        proveedor = DAO_Terceros().getTercero(41);
        concepto.Nombre = "Servicios Publicos";
        concepto.Codigo = 513525001;
    }

    FichaTercero proveedor;
    FichaItemInventar concepto;
};

TEST_F(RegistroGastoTest, UnGastoEsUnaLineaDeSuCuentaNetaDelCreeDelProveedor)
{
    // Passed empty and changed by the call: Grabar writes its default text back into the caller's
    // variable as well as into the row.
    QString detalle;

    const auto r =
        RegistroGasto().Grabar(proveedor, concepto, detalle, "150.000", "Pago en Tarjeta");

    EXPECT_EQ(r, RegistroGasto::Resultado::Grabado);
    EXPECT_EQ(detalle, "Sin Detalle");
    Recordset rs = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Concepto"), "Compras y Gastos");
    EXPECT_EQ(rs.texto("NombreProducto"), "SERVICIOS PUBLICOS");
    // The stored Especie is the payment text without its "Pago en ".
    EXPECT_EQ(rs.texto("Especie"), "Tarjeta");
    EXPECT_EQ(rs.texto("Detalle"), "Sin Detalle");
    EXPECT_EQ(rs.numero("Cantidad"), 1);
    EXPECT_EQ(rs.texto("CodigoC"), "513525001");
    // 150.000 less 2% is 147000. The comparison allows for floating point rounding, since 0.02 has
    // no exact binary form.
    EXPECT_DOUBLE_EQ(rs.numero("Valor"), 150000 * (1 - 0.02));
    EXPECT_EQ(rs.numero("ImpVr"), 0) << "an expense carries no tax";
    EXPECT_EQ(rs.texto("Tercero"), "41");
}

TEST_F(RegistroGastoTest, PagoEnEfectivoGuardaEfectivoYElDetalleEscrito)
{
    QString detalle = "Recibo 45";

    RegistroGasto().Grabar(proveedor, concepto, detalle, "12000", "Pago en Efectivo");

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE Especie = 'Efectivo' AND "
                     "Detalle = 'Recibo 45'"),
              1);
}

class ValorGastoTest : public RegistroGastoTest,
                       public ::testing::WithParamInterface<const char *> {};

TEST_P(ValorGastoTest, UnValorQueNoEsUnMontoPositivoNoSeEscribe)
{
    QString detalle;
    dialogos->expectMessage(Kind::Error);

    const auto r =
        RegistroGasto().Grabar(proveedor, concepto, detalle, GetParam(), "Pago en Efectivo");

    EXPECT_EQ(r, RegistroGasto::Resultado::ValorNoValido);
    EXPECT_THAT(dialogos->texts(), ::testing::ElementsAre("Debe esribir un valor valido"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
}

// Text that is no number, an empty one, zero, and a negative amount with its thousands dot: each
// must end in the same result and the same single message.
INSTANTIATE_TEST_SUITE_P(Valores, ValorGastoTest, ::testing::Values("abc", "", "0", "-5.000"));

} // namespace
