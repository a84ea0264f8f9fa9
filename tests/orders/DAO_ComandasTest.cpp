/*
 * Checks that fechaTrabajo takes the working date from the control row of COMANDAS, and gives an
 * empty text when that row is absent or has no date.
 */
#include "orders/DAO_Comandas.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

using DAO_ComandasTest = PruebaConBase;

TEST_F(DAO_ComandasTest, LaFechaDeTrabajoEsLaDeLaFilaDeControl)
{
    ConexionBD().comando("DELETE FROM COMANDAS");
    EXPECT_EQ(DAO_Comandas().fechaTrabajo(), QString());

    // An ordinary line with another date goes in first, so reading just any row would give
    // 2024-01-01.
    ConexionBD().comando(
        "INSERT INTO COMANDAS (NombreProducto, Fecha) VALUES ('TINTO', '2024-01-01')");
    ConexionBD().comando("INSERT INTO COMANDAS (NombreProducto, Fecha) "
                         "VALUES ('Registro de control', '2024-03-05')");

    EXPECT_EQ(DAO_Comandas().fechaTrabajo(), QStringLiteral("2024-03-05"));

    // The name is written here with a capital C, so the update reaches the row only because the
    // comparison ignores case.
    ConexionBD().comando(
        "UPDATE COMANDAS SET Fecha = '' WHERE NombreProducto = 'Registro de Control'");
    EXPECT_EQ(DAO_Comandas().fechaTrabajo(), QString());
}

} // namespace
