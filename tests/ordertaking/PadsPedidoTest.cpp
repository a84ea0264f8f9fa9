/*
 * Checks three static functions of PadsPedido with values made by hand: the size of the category
 * pad, the products of one category and the caption of a product button. The size is checked
 * against a table of cases, while the other tests build their products with producto() and compare
 * names or captions. No database or screen is set up.
 */
#include "ordertaking/PadsPedido.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

struct CasoCategorias {
    // Becomes the suffix of the generated test's name, so it must be unique among the cases and
    // hold only letters and digits.
    const char *nombre;
    int categorias;
    int alto;
    int filas;
};

class PadsPedidoCategorias : public ::testing::TestWithParam<CasoCategorias> {};

TEST_P(PadsPedidoCategorias, ElPadDeCategoriasCreceConLasCategorias)
{
    const PadsPedido::PadCategorias t = PadsPedido::TamanoCategorias(GetParam().categorias);

    EXPECT_EQ(t.alto, GetParam().alto);
    EXPECT_EQ(t.filas, GetParam().filas);
}

// The cases stand on both sides of each step: 4 and 5, 12 and 13, 30 and 31. For example, 12
// categories still give a height of 2000 with 3 rows, while 13 give 3000 with 4.
INSTANTIATE_TEST_SUITE_P(
    Tamanos, PadsPedidoCategorias,
    ::testing::Values(CasoCategorias{"Una", 1, 1000, 1}, CasoCategorias{"Cuatro", 4, 1000, 1},
                      CasoCategorias{"Cinco", 5, 2000, 3}, CasoCategorias{"Doce", 12, 2000, 3},
                      CasoCategorias{"Trece", 13, 3000, 4}, CasoCategorias{"Treinta", 30, 3000, 4},
                      CasoCategorias{"TreintaYUna", 31, 4000, 5}),
    [](const auto &info) { return std::string(info.param.nombre); });

FichaProducto producto(const char *codigo, const char *nombre, const char *categoria,
                       bool bloqueado = false)
{
    FichaProducto p;
    p.CodigoAB = QString::fromUtf8(codigo);
    p.NombreProducto = QString::fromUtf8(nombre);
    p.Categoria = QString::fromUtf8(categoria);
    p.Bloquear = bloqueado;
    return p;
}

QStringList nombres(const QList<FichaProducto> &productos)
{
    QStringList r;
    for (const FichaProducto &p : productos) {
        r << p.NombreProducto;
    }
    return r;
}

TEST(PadsPedido, LosProductosDeUnaCategoriaSinImportarMayusculasYEnSuOrden)
{
    // Neither the codes nor the names are in order, so TINTO before AGUA shows that the result
    // keeps the order of the list.
    const QList<FichaProducto> venta{producto("3", "TINTO", "BEBIDAS"),
                                     producto("1", "AREPA", "Entradas"),
                                     producto("2", "AGUA", "bebidas")};

    EXPECT_THAT(nombres(PadsPedido::ProductosCategoria(QStringLiteral("bebidas"), venta)),
                ElementsAre("TINTO", "AGUA"));
    // A category without products gives one product with an empty code, not an empty list, so the
    // size alone does not reveal it.
    const QList<FichaProducto> ninguno =
        PadsPedido::ProductosCategoria(QStringLiteral("POSTRES"), venta);
    ASSERT_EQ(ninguno.size(), 1);
    EXPECT_TRUE(ninguno.first().CodigoAB.isEmpty());
}

TEST(PadsPedido, UnProductoBloqueadoLoDiceEnSuBotonYNadaSeAgota)
{
    EXPECT_EQ(PadsPedido::CaptionProducto(producto("1", "AREPA", "E", true)),
              QStringLiteral("AREPA BLOQUEADO"));
    EXPECT_EQ(PadsPedido::CaptionProducto(producto("1", "AREPA", "E")), QStringLiteral("AREPA"));
    EXPECT_FALSE(PadsPedido::ProductoAgotado(QStringLiteral("1")));
}

} // namespace
