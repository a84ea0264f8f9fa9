#include "orders/DAO_Comandas.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

using DAO_ComandasTest = PruebaConBase;

TEST_F(DAO_ComandasTest, LaFechaDeTrabajoEsLaDeLaFilaDeControl)
{
    ConexionBD().comando("DELETE FROM COMANDAS");
    EXPECT_EQ(DAO_Comandas().fechaTrabajo(), QString());

    ConexionBD().comando(
        "INSERT INTO COMANDAS (NombreProducto, Fecha) VALUES ('TINTO', '2024-01-01')");
    ConexionBD().comando("INSERT INTO COMANDAS (NombreProducto, Fecha) "
                         "VALUES ('Registro de control', '2024-03-05')");

    EXPECT_EQ(DAO_Comandas().fechaTrabajo(), QStringLiteral("2024-03-05"));

    ConexionBD().comando(
        "UPDATE COMANDAS SET Fecha = '' WHERE NombreProducto = 'Registro de Control'");
    EXPECT_EQ(DAO_Comandas().fechaTrabajo(), QString());
}

TEST_F(DAO_ComandasTest, LasVentasDelDiaSumanElValorAbsolutoDeLasFilasDeVentas)
{
    EXPECT_EQ(DAO_Comandas().totalVentas(""), 0) << "no sale yet";

    ConexionBD().comando("INSERT INTO COMANDAS (NombreProducto, Concepto, Valor, Hora) VALUES "
                         "('TINTO', 'Ventas', -2500, '08:15:00'), "
                         "('ALMUERZO', 'Ventas', 12000, '12:40:10'), "
                         "('SIN HORA', 'Ventas', 100, ''), "
                         "('PROPINA', 'Propina', 3000, '12:41:00')");

    EXPECT_EQ(DAO_Comandas().totalVentas(""), 14600);
    EXPECT_EQ(DAO_Comandas().totalVentas("12:39:59"), 12000) << "only rows after that minute";
    EXPECT_EQ(DAO_Comandas().totalVentas("12:40"), 0);
}

} // namespace
