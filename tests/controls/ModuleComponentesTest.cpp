#include "PruebaControles.h"

#include "controls/ArregloBotones.h"
#include "controls/ModuleComponentes.h"

#include <QPushButton>

#include <gmock/gmock.h>

using namespace ModuleComponentes;
using ::testing::ElementsAre;

TEST(DistribuirBotones, TenElementsInA4100By3100ContainerGive4ColumnsBy3Rows)
{
    const Distribucion d = CalcularDistribucion(10, 4100, 3100, 100, 0, 0);

    EXPECT_EQ(d.columnas, 4);
    EXPECT_EQ(d.filas, 3);
    EXPECT_DOUBLE_EQ(d.ancho, 925);
    EXPECT_DOUBLE_EQ(d.alto, 2800.0 / 3);
    const Colocacion &nueve = d.elementos.at(9);
    EXPECT_EQ(nueve.indice, 9);
    EXPECT_EQ(nueve.fila, 2);
    EXPECT_EQ(nueve.columna, 1);
    EXPECT_DOUBLE_EQ(nueve.left, 1025);
    EXPECT_NEAR(nueve.top, 2066.0 + 2.0 / 3, 1e-9);
    EXPECT_EQ(d.matriz.at(2).at(1), 9);
    // The last row and the last column of the matrix are always empty.
    EXPECT_EQ(d.matriz.size(), 4);
    EXPECT_EQ(d.matriz.first().size(), 5);
    EXPECT_THAT(d.matriz.at(3), ElementsAre(0, 0, 0, 0, 0));
}

TEST(DistribuirBotones, GridShapes)
{
    struct Caso {
        int n, filas, columnasEsperadas, filasEsperadas;
    };
    const Caso casos[] = {
        {1, 0, 1, 1}, {2, 0, 2, 1},  {3, 0, 2, 2}, {5, 0, 3, 2}, {8, 0, 3, 3},
        {9, 0, 3, 3}, {10, 0, 4, 3}, {6, 6, 1, 6}, {4, 3, 2, 3},
    };
    for (const Caso &c : casos) {
        const Distribucion d = CalcularDistribucion(c.n, 3000, 3000, 0, c.filas, 0);
        EXPECT_EQ(d.columnas, c.columnasEsperadas) << "n = " << c.n << ", filas = " << c.filas;
        EXPECT_EQ(d.filas, c.filasEsperadas) << "n = " << c.n << ", filas = " << c.filas;
    }
}

TEST(DistribuirBotones, OneElementFillsTheContainerLessOneGapEachWay)
{
    const Distribucion d = CalcularDistribucion(1, 2000, 1000, 100, 0, 0);

    EXPECT_EQ(d.filas, 1);
    EXPECT_DOUBLE_EQ(d.ancho, 1900);
    EXPECT_DOUBLE_EQ(d.alto, 900);
    ASSERT_EQ(d.matriz.size(), 2);
    EXPECT_THAT(d.matriz.at(0), ElementsAre(0, 0));
}

TEST(DistribuirBotones, RowsGivenBeyondNeedSizeForThemButFillFewer)
{
    const Distribucion d = CalcularDistribucion(4, 2000, 3000, 0, 3, 0);

    EXPECT_EQ(d.columnas, 2);
    EXPECT_DOUBLE_EQ(d.alto, 1000);
    EXPECT_EQ(d.elementos.last().fila, 1);
}

TEST(DistribuirBotones, BlockThatBeginsAtAnotherIndex)
{
    const Distribucion d = CalcularDistribucion(3, 2000, 2000, 0, 0, 5);

    EXPECT_EQ(d.matriz.at(0).at(0), 5);
    EXPECT_EQ(d.matriz.at(0).at(1), 6);
    EXPECT_EQ(d.matriz.at(1).at(0), 7);
}

// 10 elements: 4 columns, 3 rows, the last row holds 8 and 9.
//   0 1 2 3
//   4 5 6 7
//   8 9
TEST(MoverSeleccionMatriz, ArrowKeysOverAPartlyFilledGrid)
{
    const MatrizPosiciones m = CalcularDistribucion(10, 4100, 3100, 100, 0, 0).matriz;
    struct Caso {
        int tecla, desde, hasta;
    };
    const Caso casos[] = {
        {39, 0, 1},  {39, 3, 0}, // right, and from the last column back to the first
        {39, 9, 8},              // right from the last of the partly filled row: its first
        {40, 1, 5},  {40, 5, 9}, // down
        {40, 6, 2},              // down where the next row is empty: the top row
        {40, 9, 1},              // down from the last row: the top row
        {37, 5, 4},  {37, 4, 7}, // left, and from the first column to the last of the row
        {37, 8, 9},              // left from the first of the partly filled row: its last
        {38, 5, 1},  {38, 1, 9}, // up, and from row 0 to the last row of the column
        {38, 2, 6},              // up from row 0 where the last row is empty: the row above
        {39, 42, 1},             // an index not in the matrix moves as from (0, 0)
        {13, 5, 5},              // any other key keeps the selection
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NuevaSeleccion(c.tecla, m, c.desde), c.hasta)
            << "key " << c.tecla << " from " << c.desde;
    }
}

TEST(MoverSeleccionMatriz, OneColumnWrapsToBothEnds)
{
    const MatrizPosiciones m = CalcularDistribucion(4, 1000, 4000, 0, 4, 0).matriz;

    EXPECT_EQ(NuevaSeleccion(38, m, 0), 3);
    EXPECT_EQ(NuevaSeleccion(40, m, 3), 0);
    EXPECT_EQ(NuevaSeleccion(39, m, 2), 2);
}

class DistribuirBotonesEnPantalla : public PruebaControles {
protected:
    void SetUp() override
    {
        PruebaControles::SetUp();
        // 300 x 200 pixels: 4500 x 3000 twips.
        contenedor.resize(300, 200);
        primero = new QPushButton(QStringLiteral("Uno"), &contenedor);
        arreglo = std::make_unique<ArregloBotones>(primero, QStringLiteral("CommandFoto"));
    }

    QWidget contenedor;
    QPushButton *primero = nullptr;
    std::unique_ptr<ArregloBotones> arreglo;
};

TEST_F(DistribuirBotonesEnPantalla, CreatesNamesAndPlacesTheElements)
{
    int filas = 0;

    const MatrizPosiciones m = DistribuirBotones(*arreglo, &contenedor, 10, 150, filas, false, 0);

    EXPECT_EQ(filas, 3);
    EXPECT_EQ(m.at(2).at(1), 9);
    auto *nueve = contenedor.findChild<QPushButton *>(QStringLiteral("CommandFoto_9"));
    ASSERT_NE(nueve, nullptr);
    // (4500 - 4 x 150) / 4 = 975 twips wide, (3000 - 3 x 150) / 3 = 850 high; element 9 at
    // left 1125, top 2000 twips.
    EXPECT_EQ(nueve->geometry(), QRect(75, 133, 65, 57));
    EXPECT_FALSE(nueve->isHidden());
    EXPECT_EQ(primero->geometry(), QRect(0, 0, 65, 57));
}

TEST_F(DistribuirBotonesEnPantalla, LayingOutAgainReusesTheElements)
{
    int filas = 0;
    DistribuirBotones(*arreglo, &contenedor, 4, 0, filas, false, 0);
    contenedor.resize(600, 400);

    filas = 0;
    DistribuirBotones(*arreglo, &contenedor, 4, 0, filas, false, 0);

    EXPECT_EQ(contenedor.findChildren<QPushButton *>().size(), 4);
    EXPECT_EQ(arreglo->elemento(3)->geometry(), QRect(300, 200, 300, 200));
}

TEST_F(DistribuirBotonesEnPantalla, NoElementsChangesNothing)
{
    int filas = 7;

    const MatrizPosiciones m = DistribuirBotones(*arreglo, &contenedor, 0, 100, filas, false, 0);

    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(filas, 7);
    EXPECT_EQ(contenedor.findChildren<QPushButton *>().size(), 1);
}

TEST_F(DistribuirBotonesEnPantalla, HighlightFollowsTheSelection)
{
    int filas = 0;
    const MatrizPosiciones m = DistribuirBotones(*arreglo, &contenedor, 4, 0, filas, false, 0);
    for (int i = 1; i < 4; ++i) {
        arreglo->elemento(i)->setText(QStringLiteral("Boton %1").arg(i));
    }
    QPushButton *resalte = arreglo->crear(4);
    resalte->resize(10, 10);
    int seleccionado = 0;

    const int nuevo = MoverSeleccionMatriz(40, m, seleccionado, *arreglo);

    EXPECT_EQ(nuevo, 2);
    EXPECT_EQ(seleccionado, 2);
    EXPECT_EQ(resalte->text(), QStringLiteral("Boton 2"));
    EXPECT_EQ(resalte->pos(), arreglo->elemento(2)->pos());
    EXPECT_EQ(resalte->size(), QSize(10, 10)); // keeps its own size
    EXPECT_TRUE(resalte->font().bold());
    EXPECT_EQ(resalte->font().pointSizeF(), arreglo->elemento(2)->font().pointSizeF() + 1);
    EXPECT_FALSE(resalte->isHidden());
}
