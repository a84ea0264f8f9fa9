/*
 * Exercises the recipe lines in RZS through DAO_Rzs against a test database: fixed recipes, side
 * dishes by group, relations and products composed by name. The tests seed supplies with item,
 * build lines with linea, save them through the DAO and compare both the stored rows and what the
 * DAO reads back. Saving replaces the earlier lines of the same kind, and the tests also look at
 * the COMUNICACIONES rows that a save queues. Several readers add an empty line to their result,
 * so sizes are one above the number of real lines and a search without matches still gives one
 * element.
 */
#include "recipes/DAO_Rzs.h"

#include "PruebaRecetas.h"

#include "data/DAO_Comunicaciones.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The recipe and side-dish lines that the item editor reads and replaces.
class RecetasItemTest : public PruebaRecetas {
protected:
    // Stores one raw-material supply that is its own Padre; without an estimated cost the column
    // gets a null. ASSERT_EQ needs a void function and leaves just this helper, so a failed
    // insertion marks the test as failed but does not stop it here.
    static void item(const QString &codigo, const QString &nombre, double costo,
                     const QVariant &estimado = {})
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Cantidad, Padre, Inventario, Costo, CostoEstimado, "
                                       "Empaque) VALUES (?, ?, 'Materia Prima', 'Unidad', 1, ?, "
                                       "1, ?, ?, 'Caja')",
                                       {codigo, nombre, codigo, costo, estimado}),
                  1);
    }
    // Builds a line of the one product 10010001, BANDEJA; tests about other products overwrite
    // IdProducto and Producto afterwards. The supply code goes through toInt, so "0" gives the
    // line without supply that erases a recipe.
    static LineaReceta linea(const QString &insumo, const QString &nombre, double cantidad,
                             const QString &tipo, const QString &grupo = {})
    {
        LineaReceta l;
        l.IdProducto = 10010001;
        l.IdInsumo = insumo.toInt();
        l.Producto = QStringLiteral("BANDEJA");
        l.Insumo = nombre;
        l.Cantidad = cantidad;
        l.Medida = QStringLiteral("Unidad");
        l.Tipo = tipo;
        l.NombreGrupo = grupo;
        return l;
    }
    DAO_Rzs dao;
};

TEST_F(RecetasItemTest, LaRecetaFijaSeReemplazaEnteraYSeLeeConSusCostos)
{
    item("10010002", "ARROZ", 1500, 1200);
    item("10010003", "FRIJOL", 300);
    // The trailing spaces of ARROZ must be gone in the table, and the line with code 10010009 must
    // be skipped because its supply name is empty, even though it has a code and a quantity.
    ASSERT_TRUE(dao.registrarRecetaFija({linea("10010002", "ARROZ  ", 3, "FIJO"),
                                         linea("10010009", "", 7, "FIJO"),
                                         linea("10010003", "FRIJOL", 2, "FIJO")}));

    const QList<LineaReceta> receta = dao.getRecetaFija("10010001", false);

    EXPECT_THAT(filas("SELECT IdProducto, IdInsumo, Producto, Insumo, Cantidad, Tipo, Actualiza "
                      "FROM RZS ORDER BY IdInsumo"),
                ElementsAre("10010001|10010002|BANDEJA|ARROZ|3|FIJO|X",
                            "10010001|10010003|BANDEJA|FRIJOL|2|FIJO|X"));
    ASSERT_EQ(receta.size(), 2);
    // The query for the stored rows sorts them but the DAO's order is not assumed here, so the
    // line is picked by its supply code.
    const LineaReceta &arroz = receta.at(receta.at(0).IdInsumo == 10010002 ? 0 : 1);
    // Costs come back multiplied by the quantity: 3 x 1500 = 4500 and, for the estimate, 3 x 1200
    // = 3600.
    EXPECT_DOUBLE_EQ(arroz.Costo, 4500);
    EXPECT_DOUBLE_EQ(arroz.CostoEstimado, 3600);

    // Erasing: one line with no supply.
    ASSERT_TRUE(dao.registrarRecetaFija({linea("0", "", 0, "FIJO")}));

    EXPECT_TRUE(filas("SELECT * FROM RZS").isEmpty());
    // A product without a recipe reads as a list with an empty line, not as an empty list, so
    // first() is valid here.
    EXPECT_TRUE(dao.getRecetaFija("10010001", false).first().Insumo.isEmpty());
    // The first save queues an addition for both stored lines and nothing for the skipped one; the
    // erasing queues the deletion.
    EXPECT_EQ(filas("SELECT Funcion FROM COMUNICACIONES WHERE Tabla = 3 ORDER BY Id"),
              QStringList({"A", "A", "E"}));
}

TEST_F(RecetasItemTest, LosAcompanamientosSeReemplazanConSuGrupoYSeLeenPorTipo)
{
    item("10010002", "PAPAS", 100);
    item("10010003", "YUCA", 100);
    item("10010004", "ENSALADA", 100);
    // The lines are given in reverse on purpose: reading must return them by type, with PAPAS
    // before YUCA inside VARIABLE 1. YUCA has no group name, so its type, VARIABLE 1, is stored as
    // the group.
    ASSERT_TRUE(
        dao.registrarRecetaVariable({linea("10010004", "ENSALADA   ", 1, "VARIABLE 2", "ACOMP"),
                                     linea("10010003", "YUCA   ", 1, "VARIABLE 1"),
                                     linea("10010002", "PAPAS   ", 1, "VARIABLE 1", "FRITO")}));

    const QList<LineaReceta> todas = dao.getFormulacion("10010001", QString());
    // A type as second argument narrows the reading to that group, while an empty one brings all
    // of them.
    const QList<LineaReceta> una = dao.getFormulacion("10010001", "VARIABLE 2");

    EXPECT_THAT(filas("SELECT IdInsumo, Insumo, Tipo, NombreGrupo FROM RZS ORDER BY IdInsumo"),
                ElementsAre("10010002|PAPAS|VARIABLE 1|FRITO",
                            "10010003|YUCA|VARIABLE 1|VARIABLE 1",
                            "10010004|ENSALADA|VARIABLE 2|ACOMP"));
    // Saving side dishes also leaves the product in PREPARACIONES, once and not once per line.
    EXPECT_EQ(filas("SELECT Codigo FROM PREPARACIONES"), QStringList({"10010001"}));
    ASSERT_EQ(todas.size(), 4); // three lines and the closing empty one
    EXPECT_EQ(todas.at(0).Insumo, QStringLiteral("PAPAS"));
    EXPECT_EQ(todas.at(1).Insumo, QStringLiteral("YUCA"));
    EXPECT_EQ(todas.at(2).NombreGrupo, QStringLiteral("ACOMP"));
    EXPECT_TRUE(todas.at(3).Insumo.isEmpty());
    ASSERT_EQ(una.size(), 2);
    EXPECT_EQ(una.at(0).Insumo, QStringLiteral("ENSALADA"));

    // As with the fixed recipe, a line without supply erases the side dishes; the reading then has
    // nothing but its closing empty line.
    ASSERT_TRUE(dao.registrarRecetaVariable({linea("0", "", 0, "")}));

    EXPECT_TRUE(filas("SELECT * FROM RZS").isEmpty());
    EXPECT_EQ(dao.getFormulacion("10010001", QString()).size(), 1);
}

TEST_F(RecetasItemTest, EnModoSalonLaFormulacionEsTodaLaMateriaPrima)
{
    item("10010002", "TINTE", 100, 50);
    // In this mode the product's own lines do not count: 10019999 has none in RZS, yet the raw
    // material TINTE comes back as a FIJO line with group "ok", followed by the closing empty
    // line.
    cfg().cfgModoFuncionamiento = 3;

    const QList<LineaReceta> f = dao.getFormulacion("10019999", QString());

    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f.first().Tipo, QStringLiteral("FIJO"));
    EXPECT_EQ(f.first().NombreGrupo, QStringLiteral("ok"));
    EXPECT_EQ(f.first().Empaque, QStringLiteral("Caja"));
    EXPECT_DOUBLE_EQ(f.first().CostoEstimado, 50);
}

// ---- A supply named twice ---------------------------------------------------------------------

struct CasoRepetido {
    const char *nombre;
    // Chooses the method under test: registrarRecetaFija when true, registrarRecetaVariable when
    // false.
    bool fija;
    const char *tipoA;
    // Type of the line that repeats PAPAS; the two lines before it use tipoA.
    const char *tipoB;
    const char *mensaje;
};

class RecetaRepetidaTest : public RecetasItemTest,
                           public ::testing::WithParamInterface<CasoRepetido> {};

// Saving means replacing, so the check for repeated supplies has to come before the deletion. The
// test first stores a fixed and a variable line, then expects the rejected save to leave both rows
// and the queue exactly as they were.
TEST_P(RecetaRepetidaTest, SeRechazaAntesDeBorrarLaRecetaAnterior)
{
    const CasoRepetido c = GetParam();
    item("10010002", "PAPAS", 100);
    item("10010003", "YUCA", 100);
    ASSERT_TRUE(dao.registrarRecetaFija({linea("10010003", "YUCA", 1, "FIJO")}));
    ASSERT_TRUE(dao.registrarRecetaVariable({linea("10010003", "YUCA", 1, "VARIABLE 1")}));
    const QStringList antes = filas("SELECT IdInsumo, Tipo FROM RZS ORDER BY Tipo");
    const int avisos = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    // The repeated PAPAS has another quantity, 2 instead of 1, and is not next to the first one:
    // neither makes it a different line.
    const QList<LineaReceta> lineas{linea("10010002", "PAPAS", 1, c.tipoA),
                                    linea("10010003", "YUCA", 1, c.tipoA),
                                    linea("10010002", "PAPAS", 2, c.tipoB)};
    dialogos->expectMessage(Kind::Error);

    const bool guardada =
        c.fija ? dao.registrarRecetaFija(lineas) : dao.registrarRecetaVariable(lineas);

    EXPECT_FALSE(guardada);
    EXPECT_THAT(dialogos->texts(), ElementsAre(c.mensaje));
    EXPECT_EQ(filas("SELECT IdInsumo, Tipo FROM RZS ORDER BY Tipo"), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), avisos) << "not even the deletion";
}

// The second case writes the group as "VARIABLE 1" and "variable 1", so groups must be compared
// without regard to case. The lambda turns nombre into the test's name, which has to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecetaRepetidaTest,
    ::testing::Values(
        CasoRepetido{"Fija", true, "FIJO", "FIJO",
                     "El insumo PAPAS aparece dos veces en la receta de BANDEJA: quite una de las "
                     "dos lineas. La receta no se guardo."},
        CasoRepetido{"MismoGrupo", false, "VARIABLE 1", "variable 1",
                     "El insumo PAPAS aparece dos veces en un mismo grupo de acompañamientos de "
                     "BANDEJA: quite una de las dos lineas. La receta no se guardo."}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The counterpart of the repeated supply: the same PAPAS in two different groups is accepted. The
// queued rows must carry their own type and quantity, which a lookup by product and supply alone
// would mix up.
TEST_F(RecetasItemTest, UnAcompanamientoEnDosGruposEncolaCadaFilaSuya)
{
    item("10010002", "PAPAS", 100);

    ASSERT_TRUE(dao.registrarRecetaVariable({linea("10010002", "PAPAS", 1, "VARIABLE 1"),
                                             linea("10010002", "PAPAS", 2, "VARIABLE 2")}));

    EXPECT_THAT(filas("SELECT Campo7, Campo5 FROM COMUNICACIONES WHERE Tabla = 3 AND Funcion = "
                      "'A' ORDER BY Id"),
                ElementsAre("VARIABLE 1|1", "VARIABLE 2|2"));
}

// ---- Readers and writers of other lines -------------------------------------------------------

TEST_F(RecetasItemTest, LasRecetasQueUsanUnInsumoSonSusLineasFijas)
{
    item("10010002", "QUESO", 100);
    ConexionBD().comando(
        "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, Tipo) VALUES "
        "('40010002', 'PIZZA', '10010002', 'QUESO', 0.2, 'Kilo', 'FIJO'), "
        "('40010001', 'AREPA', '10010002', 'QUESO', 0.05, 'Kilo', 'FIJO'), "
        "('40010003', 'PASTA', '10010002', 'QUESO', 1, 'Unidad', 'VARIABLE 1')");

    const QList<LineaReceta> usan = dao.getRecetasConInsumo("10010002");
    const QList<LineaReceta> nadie = dao.getRecetasConInsumo("10010009");

    // AREPA was inserted after PIZZA but is read first, so the result does not follow the order of
    // insertion.
    ASSERT_EQ(usan.size(), 2) << "side-dish lines are no recipes";
    EXPECT_EQ(usan.at(0).IdProducto, 40010001);
    EXPECT_EQ(usan.at(0).Producto, "AREPA");
    EXPECT_EQ(usan.at(0).IdInsumo, 10010002);
    EXPECT_EQ(usan.at(0).Insumo, "QUESO");
    EXPECT_EQ(usan.at(0).Medida, "Kilo");
    EXPECT_DOUBLE_EQ(usan.at(0).Cantidad, 0.05);
    // No recipe uses 10010009, and the answer is again one empty line.
    ASSERT_EQ(nadie.size(), 1);
    EXPECT_TRUE(nadie.first().Insumo.isEmpty());
}

TEST_F(RecetasItemTest, LasRelacionesDeUnInsumoSeReemplazanConAuditoriaYSinAvisos)
{
    ConexionBD().comando(
        "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Tipo) VALUES "
        "('40010009', 'VIEJO', '10010002', 'CERVEZA', 1, 'RELACION'), "
        "('40010009', 'VIEJO', '10010005', 'OTRA', 1, 'RELACION')");
    LineaReceta a = linea("10010002", "CERVEZA", 1, "RELACION");
    a.IdProducto = 40010001;
    a.Producto = QStringLiteral("MICHELADA");
    LineaReceta vacia = a;
    // A copy with a valid product but no supply name, placed between two good lines to show that
    // it is skipped without ending the save.
    vacia.Insumo.clear();
    LineaReceta b = a;
    b.IdProducto = 40010002;
    b.Producto = QStringLiteral("CUBETAZO");

    // The replacement goes by supply: the old CERVEZA relation with product 40010009 disappears,
    // while the relation of supply 10010005 with that same product stays, its Actualiza still
    // unset. The save leaves two rows in CORRECCIONES and queues nothing in COMUNICACIONES.
    ASSERT_TRUE(dao.registrarRelacion({a, vacia, b}));

    EXPECT_THAT(filas("SELECT IdProducto, IdInsumo, Producto, Tipo, Actualiza FROM RZS ORDER BY "
                      "IdInsumo, IdProducto"),
                ElementsAre("40010001|10010002|MICHELADA|RELACION|X",
                            "40010002|10010002|CUBETAZO|RELACION|X",
                            "40010009|10010005|VIEJO|RELACION|"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Rzs'"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(RecetasItemTest, LosProductosCompuestosPorNombre)
{
    // Quantities arrive as typed text, and the decimal comma is accepted: "0,5" is stored as 0.5.
    ASSERT_TRUE(dao.registrar_proucto_compuesto("COCTEL", "RON", "0,5"));
    ASSERT_TRUE(dao.registrar_proucto_compuesto("COCTEL", "LIMON", "2"));
    ASSERT_TRUE(dao.registrar_proucto_compuesto("RON", "CAÑA", "3"));

    const QList<QStringList> coctel = dao.lista_producto_compuesto("COCTEL");

    // Here the empty element opens the list instead of closing it, so the real supplies start at
    // index 1, with LIMON ahead of RON although RON was saved first.
    ASSERT_EQ(coctel.size(), 3);
    EXPECT_EQ(coctel.at(0), QStringList({"", ""}));
    EXPECT_EQ(coctel.at(1).at(0), "LIMON");
    EXPECT_EQ(coctel.at(2).at(0), "RON");
    EXPECT_EQ(dao.lista_producto_compuesto("NADA").size(), 1);

    // The products that use RON by name take a copy of RON's own lines.
    ASSERT_TRUE(dao.correccionInventario("RON"));
    // CAÑA is copied with RON's own quantity, 3, not scaled by the 0.5 of RON that COCTEL uses,
    // and the RON line itself remains.
    EXPECT_THAT(filas("SELECT Insumo, Cantidad FROM RZS WHERE Producto = 'COCTEL' ORDER BY "
                      "Insumo"),
                ElementsAre("CAÑA|3", "LIMON|2", "RON|0.5"));

    // Removing RON takes away that one line; the CAÑA copied from it stays in COCTEL.
    ASSERT_TRUE(dao.EliminarProductoCompuesto("COCTEL", "RON"));
    EXPECT_THAT(filas("SELECT Insumo FROM RZS WHERE Producto = 'COCTEL' ORDER BY Insumo"),
                ElementsAre("CAÑA", "LIMON"));
}

} // namespace
