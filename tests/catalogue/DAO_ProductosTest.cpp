#include "catalogue/DAO_Conversion.h"
#include "catalogue/DAO_Productos.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class DAO_ProductosTest : public PruebaConBase {
protected:
    static void producto(const QString &codigo, const QString &nombre, const QVariant &categoria,
                         const QString &negocio)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                 "Negocio) VALUES (?, ?, ?, ?)",
                                 {codigo, nombre, categoria, negocio}),
            1);
    }
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("DELETE FROM PRODUCTOS");
        producto("0", "*", "NN", "");
        producto("1001", "TINTO", "BEBIDAS > CALIENTES", "BAR");
        producto("1002", "JUGO", "BEBIDAS > FRIAS", "BAR");
        producto("1003", "ARROZ", "PLATOS", "COCINA");
        producto("1004", "PAN", "NN", "");
        producto("1005", "AGUA", "", "BAR");
        producto("1006", "TORTA", "BEBIDAS_X > DULCES", "COCINA");
    }

    DAO_Productos dao;
};

TEST_F(DAO_ProductosTest, TodosLosProductosMenosElDeRelleno)
{
    Recordset rs = dao.getAllRs();

    ASSERT_TRUE(rs.ok());
    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_EQ(rs.FieldName(0).toUpper(), QStringLiteral("CODIGOAB"));
    EXPECT_EQ(rs.texto("NombreProducto"), QStringLiteral("TINTO"));
}

TEST_F(DAO_ProductosTest, AreasConElPrimerElementoVacio)
{
    EXPECT_THAT(dao.lista_negocio(), ElementsAre("", "", "BAR", "COCINA"));
}

TEST_F(DAO_ProductosTest, CategoriasTodasSinGrupoOPorGrupo)
{
    EXPECT_THAT(dao.getCategorias(""), ElementsAre("BEBIDAS > CALIENTES", "BEBIDAS > FRIAS",
                                                   "BEBIDAS_X > DULCES", "PLATOS"));
    EXPECT_THAT(dao.getCategorias("OTROS"), ElementsAre("PLATOS"));
    EXPECT_THAT(dao.getCategorias("BEBIDAS"),
                ElementsAre("BEBIDAS > CALIENTES", "BEBIDAS > FRIAS"));
    EXPECT_THAT(dao.getCategorias("POSTRES"), ElementsAre(""));
}

TEST_F(DAO_ProductosTest, UnaConversionSeGuardaConCodigoCero)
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
