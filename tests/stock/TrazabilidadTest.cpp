/*
 * Checks the traceability flags that DAO_Inventar works out for the supplies of one category. The
 * flags come from two sources, the concepts in a supply's movinv history and its place in the
 * recipes of RZS, so tests write history rows with historia() on top of the recipes from SetUp.
 * marcas() then turns each returned supply into one line of text, which makes a wrong, missing or
 * extra flag visible in a single comparison.
 */
#include "stock/DAO_Inventar.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "domain/clsInsumos.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class TrazabilidadTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Categoria) VALUES "
            "('20010001', 'HARINA', 'Materia Prima'), ('20010002', 'AZUCAR', 'Materia Prima'), "
            "('20010003', 'SAL', 'Materia Prima'), ('20010004', 'PAN', 'Producto Terminado'), "
            "('20010005', 'MASA', 'Producto en Proceso')");
        // HARINA goes into both MASA and PAN, and MASA goes into PAN. So MASA is at once a
        // component and a product with a recipe, PAN only has a recipe, and AZUCAR and SAL are in
        // none.
        ConexionBD().comando(
            "INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
            "('20010005', '20010001', 1, 'FIJO'), ('20010004', '20010001', 2, 'FIJO'), "
            "('20010004', '20010005', 1, 'FIJO')");
    }
    // Only code and concept vary. Even a sale is written with quantity 1, so the flags have to
    // follow from the text of the concept and not from the sign.
    static void historia(const QString &codigo, const QString &concepto)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                       "Cantidad) VALUES (?, 'X', ?, '2024-03-01', 1)",
                                       {codigo, concepto}),
                  1);
    }
    // Code and the flags set, in the order of the properties.
    static QStringList marcas(const QList<clsInsumos> &lista)
    {
        QStringList r;
        for (const clsInsumos &c : lista) {
            QStringList m{c.Codigo()};
            // The order here fixes the order of the words in the expected strings. Mind the last
            // pair: trazabilidadComponenteDeProducto is expected for PAN, which is a component of
            // nothing but has recipe lines, hence the word tieneReceta.
            const std::pair<bool, const char *> flags[] = {
                {c.trazabilidadCompras(), "compras"},
                {c.trazabilidadVenta(), "venta"},
                {c.trazabilidadMovimiento(), "movimiento"},
                {c.trazabilidadReceta(), "receta"},
                {c.trazabilidadRegistroInventario(), "conteo"},
                {c.trazabilidadProducido(), "producido"},
                {c.trazabilidadComponenteDeProducto(), "tieneReceta"}};
            for (const auto &[puesta, nombre] : flags) {
                if (puesta) {
                    m << QString::fromLatin1(nombre);
                }
            }
            r << m.join(' ');
        }
        return r;
    }

    DAO_Inventar dao;
};

TEST_F(TrazabilidadTest, CadaMateriaPrimaLlevaLaUnionDeSusMarcas)
{
    historia("20010001", "Compra");
    historia("20010001", "Registro Inventario");
    // A repeated concept must neither list the supply twice nor repeat its flag.
    historia("20010001", "Compra");
    historia("20010002", "Faltante");
    historia("20010002", "Sobrante"); // differences only: not listed
    historia("20010003", "Inventario Recibido POS");
    historia("20010003", "Remision"); // a concept no flag names

    const QList<clsInsumos> lista = dao.getTrazabilidadInsumos("Materia Prima");

    // HARINA gets receta from RZS without any history row for it. AZUCAR is missing altogether, as
    // it has no recipe to keep it listed, and for SAL the Remision row adds nothing to movimiento.
    EXPECT_THAT(marcas(lista),
                ElementsAre("20010001 compras receta conteo", "20010003 movimiento"));
    EXPECT_EQ(lista.first().Nombre(), "HARINA");
}

struct CasoCategoria {
    const char *nombre;
    const char *categoria;
    // The lines marcas() should give; empty when no supply is expected.
    QStringList marcas;
};

class TrazabilidadCategoriaTest : public TrazabilidadTest,
                                  public ::testing::WithParamInterface<CasoCategoria> {};

TEST_P(TrazabilidadCategoriaTest, CadaCategoriaMiraSusPropiasRelaciones)
{
    // Every case gets the same history for PAN and MASA, so only the category asked for makes the
    // results differ.
    historia("20010004", "Producto Vendido");
    historia("20010005", "Producido");
    historia("20010005", "Inventario Enviado POS");
    const CasoCategoria c = GetParam();

    EXPECT_EQ(marcas(dao.getTrazabilidadInsumos(c.categoria)), c.marcas);
}

// MASA shows receta and tieneReceta together because it stands on both sides of RZS. No supply has
// the category of the last case, which therefore expects an empty list.
INSTANTIATE_TEST_SUITE_P(Categorias, TrazabilidadCategoriaTest,
                         ::testing::Values(
                             CasoCategoria{
                                 "Terminado", "Producto Terminado", {"20010004 venta tieneReceta"}},
                             CasoCategoria{"EnProceso",
                                           "Producto en Proceso",
                                           {"20010005 movimiento receta producido tieneReceta"}},
                             CasoCategoria{"Otra", "Producto de Venta", {}}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(TrazabilidadTest, UnInsumoNuevoNoTieneNadaYLaPropiedadVaciaNoGuarda)
{
    clsInsumos nuevo;
    EXPECT_TRUE(nuevo.Codigo().isEmpty());
    EXPECT_EQ(nuevo.cantidad(), 0);
    EXPECT_FALSE(nuevo.UInvF().isValid());
    EXPECT_FALSE(nuevo.trazabilidadVenta());

    // No supply in the table has the code "1". The overload with an argument does the lookup and
    // the one without reads back what was kept, which here must be an empty optional.
    nuevo.Codigo("1");
    dao.getTrazabilidadInsumo(nuevo);
    EXPECT_FALSE(dao.getTrazabilidadInsumo().has_value());
}

} // namespace
