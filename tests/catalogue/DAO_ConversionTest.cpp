/*
 * Checks how DAO_Conversion stores and applies unit conversions in a test database. One test
 * registers a pair and reads the CONVERSION row back by SQL. The others start from four pairs that
 * their fixture registers before each test, and query them through the DAO.
 */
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

class ConversionesGuardadas : public PruebaConBase {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base one, so it is called by name before the DAO is used.
        PruebaConBase::SetUp();
        DAO_Conversion dao;
        ASSERT_TRUE(dao.registrar_conversion("LIBRA", 500, "GRAMOS"));
        ASSERT_TRUE(dao.registrar_conversion("BOTELLA", 750, "CC"));
        ASSERT_TRUE(dao.registrar_conversion("COPA", 30, "CC"));
        ASSERT_TRUE(dao.registrar_conversion("CAJA", 24, "UNIDAD"));
    }
};

TEST_F(ConversionesGuardadas, UnaCantidadSeMultiplicaPorElFactorDelPar)
{
    DAO_Conversion dao;

    EXPECT_DOUBLE_EQ(dao.conversion("LIBRA", "GRAMOS", 2), 1000);
    EXPECT_DOUBLE_EQ(dao.conversion("libra", "gramos", 0.5), 250) << "units without case";
    EXPECT_DOUBLE_EQ(dao.conversion("BOTELLA", "CC", 3), 2250);
    EXPECT_DOUBLE_EQ(dao.conversion("GRAMOS", "GRAMOS", 7), 7) << "a unit in itself";
    // LIBRA is only paired with GRAMOS, so the 4 passes through unchanged.
    EXPECT_DOUBLE_EQ(dao.conversion("LIBRA", "CC", 4), 4) << "a pair never converted";
}

TEST_F(ConversionesGuardadas, LaMedidaFundamentalEsGramosLuegoCcLuegoUnidad)
{
    DAO_Conversion dao;

    EXPECT_EQ(dao.Fundamental("LIBRA"), QStringLiteral("GRAMOS"));
    EXPECT_EQ(dao.Fundamental("copa"), QStringLiteral("CC"));
    EXPECT_EQ(dao.Fundamental("CAJA"), QStringLiteral("UNIDAD"));
    EXPECT_EQ(dao.Fundamental("ONZA"), QStringLiteral("UNIDAD"));
    // COPA now has two targets, CC from the fixture and GRAMOS, so the order of preference
    // decides.
    ASSERT_TRUE(dao.registrar_conversion("COPA", 28, "GRAMOS"));
    EXPECT_EQ(dao.Fundamental("COPA"), QStringLiteral("GRAMOS")) << "grams come first";
    // COPA stays in the CC list because its GRAMOS pair was added beside the CC one.
    EXPECT_EQ(dao.ListaMedidaInsumosReceta("CC"), (QStringList{"BOTELLA", "COPA"}));
}

} // namespace
