#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::DoubleEq;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::UnorderedElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Stock items and recipe lines written directly, and the explosion of a product into the supplies
// that one unit consumes.
class InsumosProductoTest : public PruebaCatalogo {
protected:
    struct Item {
        QString codigo;
        QString nombre;
        double cantidad = 1; // content of one unit
        int inventario = 0;  // 0: not counted
        double costo = 0;
        QString padre = {}; // empty: its own code
        QVariant medida = QStringLiteral("Gramos");
    };
    static void item(const Item &i)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Cantidad, Padre, "
                      "Inventario, Costo, EsProducto) VALUES (?, ?, 'Materia Prima', ?, ?, ?, ?, "
                      "?, FALSE)",
                      {i.codigo, i.nombre, i.medida, i.cantidad,
                       i.padre.isEmpty() ? i.codigo : i.padre, i.inventario, i.costo}),
                  1);
    }
    static void linea(const QString &producto, const QString &insumo, double cantidad,
                      const QString &tipo = QStringLiteral("FIJO"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, "
                                       "Cantidad, Medida, Tipo) VALUES (?, '', ?, '', ?, "
                                       "'Gramos', ?)",
                                       {producto, insumo, cantidad, tipo}),
                  1);
    }
    static auto es(const char *codigo, double cantidad, double costo)
    {
        return AllOf(Field(&FichaInsumo::Codigo, QString::fromLatin1(codigo)),
                     Field(&FichaInsumo::Cantidad, DoubleEq(cantidad)),
                     Field(&FichaInsumo::Costo, DoubleEq(costo)));
    }

    DAO_Productos dao;
};

TEST_F(InsumosProductoTest, UnInsumoSinExistenciaPreparadoSeReemplazaPorLaRecetaDeSuPresentacion)
{
    // The product uses 60 of an uncounted base S; S's first presentation B holds 750 and is made
    // of 500 of X (cost 2) and 250 of Y (cost 4), both counted.
    item({"10010002", "SALSA BASE"});
    item({"10010003", "OLLA DE SALSA", 750, 0, 0, "10010002"});
    item({"10010004", "TOMATE", 1, 1, 2});
    item({"10010005", "CEBOLLA", 1, 1, 4});
    linea("10010001", "10010002", 60);
    linea("10010003", "10010004", 500);
    linea("10010003", "10010005", 250);

    const QList<FichaInsumo> r = dao.getInsumosProducto("10010001", false, 0, QString());

    EXPECT_THAT(r, UnorderedElementsAre(es("10010004", 40, 80), es("10010005", 20, 80)));
    EXPECT_THAT(r, ::testing::Each(Field(&FichaInsumo::Medida, QStringLiteral("Gramos"))));
}

TEST_F(InsumosProductoTest, RecetasQueVuelvenSobreSiMismasSeRechazanConUnAviso)
{
    // A uses the prepared B, whose recipe uses the prepared A again.
    item({"10010001", "PAN"});
    item({"10010002", "MASA MADRE"});
    linea("10010001", "10010002", 2);
    linea("10010002", "10010001", 1);
    dialogos->expectMessage(Kind::Error);

    const QList<FichaInsumo> r = dao.getInsumosProducto("10010001", false, 0, QString());

    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r.first().Codigo.isEmpty());
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("Receta circular"));
    EXPECT_THAT(dialogos->shown().last().text.toStdString(),
                ::testing::HasSubstr("10010001 PAN > 10010002 MASA MADRE > 10010001 PAN"));

    // A counted product whose own recipe names it is refused the same way.
    item({"10010007", "FERMENTO", 1, 1, 5});
    linea("10010007", "10010007", 1);
    dialogos->expectMessage(Kind::Error);

    const QList<FichaInsumo> propio = dao.getInsumosProducto("10010007", true, 0, QString());

    ASSERT_EQ(propio.size(), 1);
    EXPECT_TRUE(propio.first().Codigo.isEmpty());
}

TEST_F(InsumosProductoTest, SinRecetaElProductoSeDaASiMismoOUnaEntradaVacia)
{
    item({"10010001", "GASEOSA", 350, 1, 900, {}, QVariant()});

    const QList<FichaInsumo> propio = dao.getInsumosProducto("10010001", false, 0, QString());
    const QList<FichaInsumo> ninguno = dao.getInsumosProducto("10019999", false, 0, QString());

    ASSERT_EQ(propio.size(), 1);
    EXPECT_THAT(propio.first(), es("10010001", 350, 0));
    EXPECT_EQ(propio.first().Nombre, QStringLiteral("GASEOSA"));
    EXPECT_EQ(propio.first().Medida, QStringLiteral("Unidad")); // Null unit
    ASSERT_EQ(ninguno.size(), 1);
    EXPECT_THAT(ninguno.first(), es("", 0, 0));
}

TEST_F(InsumosProductoTest, LineasDeInsumosContadosYDeInsumosSinPresentacionNiReceta)
{
    item({"10010001", "HAMBURGUESA", 1, 1, 0});
    item({"10010002", "CARNE", 1, 1, 30});
    item({"10010003", "PAN", 2, 1, 400}); // content 2: its line still gives the recipe quantity
    item({"10010004", "SAL", 1, 0, 10});  // not counted, no presentation, no recipe
    linea("10010001", "10010002", 150);
    linea("10010001", "10010003", 1);
    linea("10010001", "10010004", 3);
    linea("10010001", "10010002", 99, QStringLiteral("VARIABLE 1")); // not part of the recipe

    // Counted under its very own code: exploded by its recipe whatever the flag.
    const QList<FichaInsumo> r = dao.getInsumosProducto("10010001", false, 0, QString());

    EXPECT_THAT(r, UnorderedElementsAre(es("10010002", 150, 4500), es("10010003", 1, 400),
                                        es("10010004", 3, 30)));
}

TEST_F(InsumosProductoTest, UnCodigoContadoQueSeEscribeDistintoSeDaASiMismoSalvoQueSeOmita)
{
    item({"0012", "AREPA", 1, 1, 0});
    item({"10010009", "MAIZ", 1, 1, 5});
    linea("0012", "10010009", 100);

    const QList<FichaInsumo> propio = dao.getInsumosProducto("0012", false, 0, QString());
    const QList<FichaInsumo> receta = dao.getInsumosProducto("0012", true, 0, QString());

    EXPECT_THAT(propio, ElementsAre(es("0012", 1, 0)));
    EXPECT_THAT(receta, ElementsAre(es("10010009", 100, 500)));
}

} // namespace
