/*
 * Checks, against a test database, the recipe of a product converted to the measures of its items,
 * the search for products that have a recipe, and the portion cost in force on a date. Each test
 * writes the rows it needs through ConexionBD and then asks the DAO classes. Recipe lines meet
 * their items by name, because the helper stores no real item code.
 */
#include "catalogue/DAO_Conversion.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Prociones.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class RecetasDeProductosTest : public PruebaConBase {
protected:
    // Adds one recipe line. IdInsumo is '0' in each, so only the name in Insumo can lead to the
    // item.
    static void receta(const QString &producto, const QString &nombre, const QString &insumo,
                       double cantidad, const QString &medida, const QString &tipo = "FIJO")
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, "
                                       "Cantidad, Medida, Tipo) VALUES (?, ?, '0', ?, ?, ?, ?)",
                                       {producto, nombre, insumo, cantidad, medida, tipo}),
                  1);
    }
    // An item of the older table: its cost is per portion, a portion holding porPorcion units.
    static void articulo(int codigo, const QString &nombre, const QString &medida, double costo,
                         double porPorcion)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Medida, "
                                       "Costo, CantidadMedida) VALUES (?, ?, 'PORCION', ?, ?, ?)",
                                       {codigo, nombre, medida, costo, porPorcion}),
                  1);
    }
};

// A recipe written in pounds and bottles, over items kept in grams and cubic centimetres.
TEST_F(RecetasDeProductosTest, LaRecetaConvertidaLlevaCadaCantidadALaMedidaDeSuArticulo)
{
    // Factors run from the recipe's measure to the item's: 2 LIBRA × 500 = 1000 GRAMOS, at 2 each,
    // cost 2000; 0.5 BOTELLA × 750 = 375 CC, at 3 each, cost 1125.
    ASSERT_TRUE(DAO_Conversion().registrar_conversion("LIBRA", 500, "GRAMOS"));
    ASSERT_TRUE(DAO_Conversion().registrar_conversion("BOTELLA", 750, "CC"));
    articulo(501, "HARINA", "GRAMOS", 2000, 1000); // 2 per gram
    articulo(502, "LECHE", "CC", 3000, 1000);      // 3 per cc
    // Item and line share the measure UNIDAD, so no conversion is registered for it: 3 × 500 =
    // 1500.
    articulo(503, "HUEVO", "UNIDAD", 500, 1);
    receta("900", "TORTA", "harina", 2, "LIBRA");
    receta("900", "TORTA", "LECHE", 0.5, "BOTELLA");
    receta("900", "TORTA", "HUEVO", 3, "UNIDAD");
    receta("900", "TORTA", "CANELA", 1, "GRAMOS"); // not an item of the older table
    // A line that is not FIJO stays out: its 9 pounds must not add to the 1000 grams of flour.
    receta("900", "TORTA", "HARINA", 9, "LIBRA", "VARIABLE 1");

    const QList<FichaInsumo> lineas = DAO_Productos().getInsumosRecetaConvertidos("900");

    QStringList vistas;
    for (const FichaInsumo &f : lineas) {
        vistas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(f.Codigo, f.Nombre, QString::number(f.Cantidad), f.Medida,
                           QString::number(f.Costo));
    }
    // Sorted here, so the check does not depend on the order in which the lines come back.
    vistas.sort();
    EXPECT_THAT(vistas, ElementsAre("501 HARINA 1000 GRAMOS 2000", "502 LECHE 375 CC 1125",
                                    "503 HUEVO 3 UNIDAD 1500"));
}

TEST_F(RecetasDeProductosTest, LosCompuestosSonLosCincoPrimerosConRecetaQueLlevanElTexto)
{
    // Six of these names contain PIZZA; by name PIZZA VEGETARIANA comes sixth and falls outside
    // the five expected.
    for (const char *nombre : {"PIZZA 50% HAWAIANA", "PIZZA 500 GRAMOS", "PIZZA MARGARITA",
                               "PIZZA NAPOLITANA", "PIZZA POLLO", "PIZZA VEGETARIANA", "PASTA"}) {
        // The code comes from the length of the name, so PIZZA 500 GRAMOS and PIZZA NAPOLITANA
        // share C-16. Both are expected below: products with one code but different names stay
        // separate.
        receta(QStringLiteral("C-%1").arg(QString::fromLatin1(nombre).size()),
               QString::fromLatin1(nombre), "HARINA", 1, "GRAMOS");
    }
    receta("77", "PIZZA ZZ SOLO ADICIONES", "QUESO", 1, "GRAMOS", "VARIABLE 1");

    auto nombres = [](Recordset rs) {
        QStringList l;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            l << rs.texto("Producto");
        }
        return l;
    };
    DAO_Productos dao;

    EXPECT_THAT(nombres(dao.ProductosCompuestosFiltro("pizza")),
                ElementsAre("PIZZA 50% HAWAIANA", "PIZZA 500 GRAMOS", "PIZZA MARGARITA",
                            "PIZZA NAPOLITANA", "PIZZA POLLO"));
    // The percent sign must match as a plain character. As a wildcard it would bring in PIZZA 500
    // GRAMOS too.
    EXPECT_THAT(nombres(dao.ProductosCompuestosFiltro("50%")), ElementsAre("PIZZA 50% HAWAIANA"));
    // The product's name holds the text, but its one line is VARIABLE 1, which does not count as a
    // recipe.
    EXPECT_TRUE(nombres(dao.ProductosCompuestosFiltro("adiciones")).isEmpty());
}

TEST_F(RecetasDeProductosTest, ElCostoDePorcionEsElUltimoRegistradoHastaLaFecha)
{
    for (const auto &[fecha, costo] :
         {std::pair{"2024-01-10", 1000.0}, std::pair{"2024-02-20", 1200.0},
          std::pair{"2024-03-30", 1500.0}}) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP) "
                                       "VALUES (?, '501', 'HARINA', 'GRAMOS', ?)",
                                       {QString::fromLatin1(fecha), costo}),
                  1);
    }
    DAO_Prociones porciones;

    // The cost of 30 March lies after the date asked, so the one of 20 February holds; the name
    // matches in lower case as well.
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("harina", QDate(2024, 3, 5)), 1200);
    // A cost already counts on its own date.
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("HARINA", QDate(2024, 2, 20)), 1200);
    // Before the first recorded cost, and for a name without any, the answer is 0.
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("HARINA", QDate(2024, 1, 1)), 0);
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("AZUCAR", QDate(2024, 3, 5)), 0);
}

} // namespace
