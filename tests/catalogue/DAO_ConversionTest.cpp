#include "catalogue/DAO_Conversion.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

using DAO_ConversionTest = PruebaConBase;

TEST_F(DAO_ConversionTest, UnaConversionSeGuardaConCodigoCero)
{
    ASSERT_TRUE(DAO_Conversion().registrar_conversion("BOTELLA", 750, "CC"));

    Recordset rs = ConexionBD().Query("SELECT * FROM CONVERSION");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.entero("Codigo"), 0);
    EXPECT_EQ(rs.texto("Unidad"), QStringLiteral("BOTELLA"));
    EXPECT_EQ(rs.numero("Cantidad"), 750.0);
    EXPECT_EQ(rs.texto("Medida"), QStringLiteral("CC"));
}

} // namespace
