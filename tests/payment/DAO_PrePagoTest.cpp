/*
 * Stores one prepayment and reads its row back, checking that the date comes from the working date
 * in the configuration and the cashier from the current user, since neither is an argument of
 * setPrePago.
 */
#include "payment/DAO_PrePago.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

namespace {

class DAO_PrePagoTest : public PruebaConBase {};

TEST_F(DAO_PrePagoTest, UnPrepagoGuardaSuEnlaceValorYQuienLoRecibio)
{
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA CAJERA"));
    setUsuarioActual(u);

    // The .5 shows that the amount is kept with its fraction.
    ASSERT_TRUE(DAO_PrePago().setPrePago("MESA 7", 15000.5, "01", "Tarjeta"));

    Recordset rs = ConexionBD().Query("SELECT * FROM PrePago");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("tipo"), "01");
    EXPECT_EQ(rs.texto("enlace"), "MESA 7");
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-05");
    EXPECT_DOUBLE_EQ(rs.numero("valor"), 15000.5);
    EXPECT_EQ(rs.texto("Usuario"), "ANA CAJERA");
    EXPECT_EQ(rs.texto("especie"), "Tarjeta");
}

} // namespace
