/*
 * Checks the colour matrix that shows, for the supplies of a category, which traceability flags
 * are set. A parameterized test goes through each pair of column and category with the flag on and
 * off. The other tests check the column order and how filas turns a list of supplies into rows,
 * whose colours follow that same order.
 */
#include "recipes/MatrizTrazabilidad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

const QColor R(255, 0, 0);
const QColor Y(255, 255, 0);
const QColor W(255, 255, 255);

// The colour table of the audits: per column and category, the cell with the flag set and not.
struct Celda {
    // The texts are passed to color as they stand, so they must match the column and category
    // names it knows.
    const char *columna;
    const char *categoria;
    QColor marcada;
    QColor sinMarca;
};

class ColorTrazabilidad : public ::testing::TestWithParam<Celda> {};

TEST_P(ColorTrazabilidad, ElColorDependeDeLaCategoriaYLaMarca)
{
    const Celda &c = GetParam();

    // The category goes first and the column second, the reverse of their order in Celda.
    EXPECT_EQ(MatrizTrazabilidad::color(c.categoria, c.columna, true), c.marcada);
    EXPECT_EQ(MatrizTrazabilidad::color(c.categoria, c.columna, false), c.sinMarca);
}

// Seven columns by three categories give 21 cells. A set flag is not always the good case: a
// purchase is white for Materia Prima but red for Producto Terminado.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ColorTrazabilidad,
    ::testing::Values(
        Celda{"Compras", "Materia Prima", W, R}, Celda{"Compras", "Producto en Proceso", R, W},
        Celda{"Compras", "Producto Terminado", R, W}, Celda{"Componente", "Materia Prima", W, Y},
        Celda{"Componente", "Producto en Proceso", W, Y},
        Celda{"Componente", "Producto Terminado", Y, W}, Celda{"Movimiento", "Materia Prima", W, R},
        Celda{"Movimiento", "Producto en Proceso", W, W},
        Celda{"Movimiento", "Producto Terminado", Y, W}, Celda{"Producido", "Materia Prima", R, W},
        Celda{"Producido", "Producto en Proceso", R, W},
        Celda{"Producido", "Producto Terminado", R, W}, Celda{"Receta", "Materia Prima", W, R},
        Celda{"Receta", "Producto en Proceso", R, W}, Celda{"Receta", "Producto Terminado", W, R},
        Celda{"Inventario", "Materia Prima", W, R},
        Celda{"Inventario", "Producto en Proceso", W, Y},
        Celda{"Inventario", "Producto Terminado", R, W}, Celda{"Venta", "Materia Prima", Y, W},
        Celda{"Venta", "Producto en Proceso", Y, W}, Celda{"Venta", "Producto Terminado", W, R}),
    [](const auto &i) {
        // Spaces are not valid in a GoogleTest name, so "Compras" and "Materia Prima" become
        // "ComprasMateriaPrima".
        QString n = QString::fromLatin1(i.param.columna) + QString::fromLatin1(i.param.categoria);
        n.remove(u' ');
        return n.toStdString();
    });

// Sets just the purchase and sale flags; the tests expect the other columns to be coloured as
// unset.
clsInsumos insumo(const QString &codigo, const QString &nombre, bool compras, bool venta)
{
    clsInsumos s;
    s.Codigo(codigo);
    s.Nombre(nombre);
    s.trazabilidadCompras(compras);
    s.trazabilidadVenta(venta);
    return s;
}

TEST(MatrizTrazabilidad, LasColumnasSiguenElOrdenDeLaMatriz)
{
    EXPECT_THAT(MatrizTrazabilidad::columnas(),
                ElementsAre("Compras", "Venta", "Movimiento", "Receta", "Inventario", "Producido",
                            "Componente"));
}

TEST(MatrizTrazabilidad, DosInsumosSeguidosDelMismoNombreCompartenFilaConLosColoresDelSegundo)
{
    // The two SAL entries have opposite flags so that the source of the colours can be told: the
    // first alone would give red for Compras and white for Venta.
    const QList<MatrizTrazabilidad::Fila> filas =
        MatrizTrazabilidad::filas("Materia Prima", {insumo("20010001", "SAL", false, false),
                                                    insumo("20010002", "SAL", true, true),
                                                    insumo("20010003", "AZUCAR", true, false)});

    ASSERT_EQ(filas.size(), 2);
    // The shared row keeps the code of the first SAL even though its colours come from the second.
    EXPECT_EQ(filas.at(0).Codigo, "20010001");
    EXPECT_EQ(filas.at(0).Categoria, "Materia Prima");
    // The second SAL's purchases and sales: white and yellow; nothing else: red for movements,
    // recipes and counts, white for production, yellow for the never-set "Componente".
    EXPECT_THAT(filas.at(0).colores, ElementsAre(W, Y, R, R, R, W, Y));
    EXPECT_EQ(filas.at(1).Nombre, "AZUCAR");
    EXPECT_THAT(filas.at(1).colores, ElementsAre(W, W, R, R, R, W, Y));
}

TEST(MatrizTrazabilidad, SinInsumosNoHayFilas)
{
    EXPECT_TRUE(MatrizTrazabilidad::filas("Producto Terminado", {}).isEmpty());
}

} // namespace
