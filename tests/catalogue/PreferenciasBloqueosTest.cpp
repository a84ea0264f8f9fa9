/*
 * These tests drive the product DAO against rows they insert themselves: preferences kept under a
 * product or category name, products marked as blocked, and products that cannot be made because a
 * supply has run out. Several queries answer "nothing found" with a list of one placeholder, an
 * empty string or "0", and the tests pin that down because callers receive it as an ordinary
 * entry. The stock helpers write table rows directly, so a recipe line can exist without a row for
 * its product.
 */
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Preferences of categories and products, blocked products and the products whose supplies are
// used up.
class PreferenciasBloqueosTest : public PruebaCatalogo {
protected:
    // A counted stock code whose current total (INSUMOSAGOTADOS) is the given balance: the count
    // date is not the day before the working date, so the total is the balance of the last close.
    static void existencia(const QString &codigo, double saldo)
    {
        // The code is its own parent and is marked as counted, and saldo goes into CantKal, the
        // balance the total is taken from. Exactly one row must be inserted.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Cantidad, Padre, Inventario, CantKal, UInvF, UInvC) "
                                       "VALUES (?, ?, 'Materia Prima', 'Unidad', 1, ?, 1, ?, "
                                       "'2001-01-01', 0)",
                                       {codigo, QStringLiteral("INSUMO ") + codigo, codigo, saldo}),
                  1);
    }
    static void linea(const QString &producto, const QString &insumo, const QString &tipo)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) "
                                       "VALUES (?, ?, 1, ?)",
                                       {producto, insumo, tipo}),
                  1);
    }

    DAO_Productos dao;
};

TEST_F(PreferenciasBloqueosTest, PreferenciasDeLaCategoriaYDelProductoOrdenadasConSusCopias)
{
    // The first argument is a category in one call and a product name in the next; both are stored
    // the same way. "SIN SAL" is added twice and kept twice, and the apostrophe in "AL D'ENTE"
    // must come back unchanged.
    ASSERT_TRUE(dao.setPreferencia("PLATOS", "SIN SAL"));
    ASSERT_TRUE(dao.setPreferencia("BANDEJA PAISA", "SIN CEBOLLA"));
    ASSERT_TRUE(dao.setPreferencia("BANDEJA PAISA", "AL D'ENTE"));
    ASSERT_TRUE(dao.setPreferencia("PLATOS", "SIN SAL"));

    EXPECT_THAT(dao.getPreferencias("BANDEJA PAISA", "PLATOS"),
                ElementsAre("AL D'ENTE", "SIN CEBOLLA", "SIN SAL", "SIN SAL"));
    // AJIACO has no preferences of its own, so just the two copies from its category appear.
    EXPECT_THAT(dao.preferencias("AJIACO", "PLATOS"), ElementsAre("SIN SAL", "SIN SAL"));
    EXPECT_THAT(dao.getPreferencias("AJIACO", "SOPAS"), ElementsAre(""));

    // One deletion removes both copies of the text.
    ASSERT_TRUE(dao.EliminarPreferencia("PLATOS", "SIN SAL"));

    EXPECT_THAT(dao.getPreferencias("AJIACO", "PLATOS"), ElementsAre(""));
    EXPECT_THAT(dao.getPreferencias("BANDEJA PAISA", ""), ElementsAre("AL D'ENTE", "SIN CEBOLLA"));
}

TEST_F(PreferenciasBloqueosTest, UnaEscrituraDePreferenciaQueFallaRespondeFalso)
{
    // Without the table both writes fail. Each one shows a message and returns false.
    ASSERT_TRUE(ConexionBD().execRaw("DROP TABLE Preferenciasx"));
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.setPreferencia("PLATOS", "SIN SAL"));
    EXPECT_FALSE(dao.EliminarPreferencia("PLATOS", "SIN SAL"));
}

TEST_F(PreferenciasBloqueosTest, ProductosBloqueadosPorCategoriaYTodas)
{
    Producto cafe("10010001", "CAFE", "BEBIDAS");
    Producto te("10010002", "AROMATICA", "BEBIDAS");
    Producto sopa("10010003", "AJIACO", "PLATOS");
    Producto oculto("10010004", "INSUMO OCULTO", "NN");
    for (const Producto &p : {cafe, te, sopa, oculto}) {
        producto(p);
    }
    // One blocked product is in a sale category and the other in NN, to show that the NN one stays
    // out of the listings.
    ASSERT_EQ(ConexionBD().comando("UPDATE PRODUCTOS SET Bloquear = TRUE WHERE CodigoAB IN (?, ?)",
                                   {"10010001", "10010004"}),
              2);
    auto nombres = [](Recordset rs) {
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("Categoria") + ":" + rs.texto("NombreProducto");
        }
        return r;
    };

    // AROMATICA is not blocked and is still listed: the query returns the category's products
    // whatever their mark, sorted by name.
    EXPECT_THAT(nombres(dao.ProductosBloqueados("BEBIDAS")),
                ElementsAre("BEBIDAS:AROMATICA", "BEBIDAS:CAFE"));
    // "TODAS" and an empty text both mean every category except NN. The match is exact, so "todas"
    // below is taken for a category that has no products.
    for (const QString &todas : {QStringLiteral("TODAS"), QString()}) {
        EXPECT_THAT(nombres(dao.ProductosBloqueados(todas)),
                    UnorderedElementsAre("BEBIDAS:AROMATICA", "BEBIDAS:CAFE", "PLATOS:AJIACO"));
    }
    EXPECT_THAT(nombres(dao.ProductosBloqueados("todas")), ElementsAre());
    EXPECT_THAT(dao.getProductosCategoriaBloqueados("BEBIDAS"), ElementsAre("10010001"));
    // With nothing blocked in the category, the answer is the single code "0".
    EXPECT_THAT(dao.getProductosCategoriaBloqueados("PLATOS"), ElementsAre("0"));
}

TEST_F(PreferenciasBloqueosTest, AgotadoPorUnInsumoDeCualquierLineaOPorSuPropioCodigo)
{
    EXPECT_THAT(dao.getProductosAgotados(), ElementsAre(""));

    existencia("10010101", 0);  // used up
    existencia("10010102", 5);  // available
    existencia("10010103", -2); // below zero
    existencia("10010003", 0);  // a product that is itself a stock code
    // This product has no recipe line and is found through its own stock code, whose balance is 0.
    producto(Producto("10010003", "LIMONADA", "BEBIDAS"));
    linea("10010001", "10010101", "VARIABLE 1"); // a side dish used up
    linea("10010001", "10010102", "FIJO");
    linea("10010002", "10010102", "FIJO"); // everything available
    linea("10010004", "10010103", "FIJO");
    linea("10010004", "10010101", "FIJO"); // listed once

    // 10010001 is listed for a VARIABLE line alone, although its FIJO supply is available.
    // 10010004 has two used-up supplies, with balances -2 and 0, and appears once. 10010002 is
    // left out because its one supply has 5.
    EXPECT_THAT(dao.getProductosAgotados(),
                UnorderedElementsAre("10010001", "10010003", "10010004"));
}

} // namespace
