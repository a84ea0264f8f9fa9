/*
 * Checks the cost that DAO_Rzs works out for one unit of a product from its fixed recipe lines and
 * the current cost of each supply. The tests write supplies and recipe lines, then call valor,
 * which hands the catalogue's recipe explosion to the recipe code as a function.
 */
#include "catalogue/DAO_Productos.h"
#include "recipes/DAO_Rzs.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

// The cost of one unit of a product by its recipe, with the catalogue's own recipe explosion.
class ValorRecetaTest : public PruebaConBase {
protected:
    static void insumo(const QString &codigo, const QString &nombre, double costo,
                       const QString &medida = QStringLiteral("Kilo"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Cantidad, Padre, Inventario, Costo) VALUES (?, ?, "
                                       "'Materia Prima', ?, 1, ?, 1, ?)",
                                       {codigo, nombre, medida, codigo, costo}),
                  1);
    }
    // Lines are written in 'Gramo' whatever the supply's own measure, which lets a test notice any
    // conversion of units.
    static void linea(const QString &producto, const QString &insumo, double cantidad,
                      const QString &tipo = QStringLiteral("FIJO"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, "
                                       "Cantidad, Medida, Tipo) VALUES (?, 'P', ?, 'I', ?, "
                                       "'Gramo', ?)",
                                       {producto, insumo, cantidad, tipo}),
                  1);
    }
    static double valor(const QString &codigo)
    {
        // ValorReceta takes the explosion as an argument and passes on the code and the stock
        // flag; the other two arguments stay fixed at 0 and empty.
        const ExplosionReceta explotar = [](const QString &c, bool sinExistencias) {
            return DAO_Productos().getInsumosProducto(c, sinExistencias, 0, {});
        };
        return DAO_Rzs().ValorReceta(codigo, explotar);
    }
};

TEST_F(ValorRecetaTest, LaRecetaSeCosteaConElCostoActualSinConvertirUnidades)
{
    insumo("10010001", "CARNE", 8000);
    insumo("10010002", "PAN", 300, QStringLiteral("Unidad"));
    linea("40010001", "10010001", 0.5);
    // Turning the half gram into kilos would make the meat cost 4 and the total 604 instead of
    // 4600.
    linea("40010001", "10010002", 2);

    EXPECT_DOUBLE_EQ(valor("40010001"), 4600) << "0.5 × 8000 + 2 × 300; the line's gram is no kilo";
}

TEST_F(ValorRecetaTest, SinRecetaFijaElCostoEsCero)
{
    insumo("10010001", "CARNE", 8000);
    // The drink is also a supply under the product's own code. The expected 0 shows that its cost
    // of 2500 does not stand in for a missing fixed recipe.
    insumo("40010002", "BEBIDA", 2500, QStringLiteral("Unidad"));
    linea("40010002", "10010001", 1, QStringLiteral("VARIABLE 1"));

    EXPECT_DOUBLE_EQ(valor("40010002"), 0) << "side dishes make no recipe cost";
    EXPECT_DOUBLE_EQ(valor("40010009"), 0) << "no product, no supply";
}

} // namespace
