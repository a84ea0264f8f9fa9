/*
 * Checks which stored preferences a product and category pair picks up, and whether the pair has
 * any. Rows are written through DAO_Productos and read back through DAO_PreferenciasX, so the two
 * classes meet only in the database. The parameterised suite reuses the fixture and its dao with a
 * smaller set of rows.
 */
#include "orderoptions/DAO_PreferenciasX.h"

#include "catalogue/DAO_Productos.h"

#include "data/Recordset.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The preferences of a product are those stored under its name and those of its category.
class DAO_PreferenciasXTest : public PruebaConBase {
protected:
    // Keeps the order and the repeats of the recordset, so ElementsAre checks both. The recordset
    // is taken by value and its cursor is moved to the first row before reading.
    static QStringList filas(Recordset rs)
    {
        QStringList r;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            r << rs.texto("Categoria") + ":" + rs.texto("preferencia");
        }
        return r;
    }

    DAO_PreferenciasX dao;
};

TEST_F(DAO_PreferenciasXTest, LasDelProductoYLasDeSuCategoriaPorTextoConSusCopias)
{
    DAO_Productos productos;
    ASSERT_TRUE(productos.setPreferencia("PLATOS", "SIN SAL"));
    ASSERT_TRUE(productos.setPreferencia("BANDEJA PAISA", "SIN CEBOLLA"));
    ASSERT_TRUE(productos.setPreferencia("O'HARA", "BIEN ASADA"));
    // Saving the same pair again adds a second row, which is why SIN SAL is expected twice below.
    ASSERT_TRUE(productos.setPreferencia("PLATOS", "SIN SAL"));
    ASSERT_TRUE(productos.setPreferencia("BEBIDAS", "SIN HIELO"));

    EXPECT_THAT(filas(dao.PreferenciasProducto("BANDEJA PAISA", "PLATOS")),
                ElementsAre("BANDEJA PAISA:SIN CEBOLLA", "PLATOS:SIN SAL", "PLATOS:SIN SAL"));
    EXPECT_THAT(filas(dao.PreferenciasProducto("PLATOS", "O'HARA")),
                ElementsAre("O'HARA:BIEN ASADA", "PLATOS:SIN SAL", "PLATOS:SIN SAL"))
        << "the two names are interchangeable, a quote is plain text";
    // All five saves are counted, the repeated one and the BEBIDAS row that neither query
    // returned.
    EXPECT_EQ(dao.RecordSet().RecordCount(), 5);
}

struct CasoTiene {
    const char *nombre;
    const char *categoria;
    const char *producto;
    bool tiene;
};

class TienePreferenciasTest : public DAO_PreferenciasXTest,
                              public ::testing::WithParamInterface<CasoTiene> {};

TEST_P(TienePreferenciasTest, DiceSiAlgunaFilaEstaBajoUnoDeLosDosNombres)
{
    DAO_Productos productos;
    ASSERT_TRUE(productos.setPreferencia("PLATOS", "SIN SAL"));
    ASSERT_TRUE(productos.setPreferencia("O'HARA", "BIEN ASADA"));
    const CasoTiene &c = GetParam();

    EXPECT_EQ(dao.TienePreferencias(c.categoria, c.producto), c.tiene);
}

// O'HARA matches from either argument and "platos" matches PLATOS, so neither position nor letter
// case matters. Only the pair with no row under either name gives false.
INSTANTIATE_TEST_SUITE_P(Casos, TienePreferenciasTest,
                         ::testing::Values(CasoTiene{"PorCategoria", "PLATOS", "AJIACO", true},
                                           CasoTiene{"PorProducto", "SOPAS", "O'HARA", true},
                                           CasoTiene{"NombresCambiados", "O'HARA", "SOPAS", true},
                                           CasoTiene{"MayusculasDistintas", "platos", "AJIACO",
                                                     true},
                                           CasoTiene{"Ninguna", "SOPAS", "AJIACO", false}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
