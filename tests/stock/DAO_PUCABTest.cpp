/*
 * Checks how DAO_PUCAB lists the classes of one level and finds the class that a longer code falls
 * under. The fixture empties PUAB and writes the same five rows before each test, so the expected
 * lists depend on nothing left there before. The tests call the DAO directly and compare codes,
 * names and the joined text.
 */
#include "stock/DAO_PUCAB.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

namespace {

class DAO_PUCABTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("DELETE FROM PUAB");
        for (const auto &[codigo, nombre] : QList<std::pair<QString, QString>>{{"1", "ALIMENTOS"},
                                                                               {"101", "CARNES"},
                                                                               {"102", "LACTEOS"},
                                                                               {"1011", "RES"},
                                                                               {"20", "BEBIDAS"}}) {
            ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES (?, ?)",
                                 {codigo, nombre});
        }
    }
};

TEST_F(DAO_PUCABTest, UnNivelListaSusClasesYSinClasesUnaVacia)
{
    const QList<RegistroClase> tres = DAO_PUCAB().ListaCodigosNivel(3);
    const QList<RegistroClase> cinco = DAO_PUCAB().ListaCodigosNivel(5);

    ASSERT_EQ(tres.size(), 2);
    EXPECT_EQ(tres[0].Codigo, "101");
    EXPECT_EQ(tres[0].Nombre, "CARNES");
    EXPECT_EQ(tres[1].Codigo, "102");
    // A level without classes gives one blank element, not an empty list, so the size alone does
    // not tell whether classes exist.
    ASSERT_EQ(cinco.size(), 1);
    EXPECT_TRUE(cinco[0].Nombre.isEmpty());
}

TEST_F(DAO_PUCABTest, LaClaseDeUnCodigoSeBuscaPorElNumeroDeSuPrefijo)
{
    // With four digits "10110001" is looked up as 1011; "99990001" becomes 9999, which has no row
    // and gives an empty text.
    cfg().cfgDigitosPrefijoInv = 4;

    EXPECT_EQ(DAO_PUCAB().getCodigoPadre("10110001"), "1011 | RES");
    EXPECT_EQ(DAO_PUCAB().getCodigoPadre("0101"), "101 | CARNES") << "leading zeros do not count";
    EXPECT_EQ(DAO_PUCAB().getCodigoPadre("20"), "20 | BEBIDAS") << "a short code is taken whole";
    EXPECT_EQ(DAO_PUCAB().getCodigoPadre("99990001"), "");
}

} // namespace
