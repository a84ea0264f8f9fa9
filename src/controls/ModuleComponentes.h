#pragma once

#include <QList>

class ArregloBotones;
class QWidget;

// Lays a block of equal touch buttons out as a grid that fills a container, and moves a selection
// over that grid with the arrow keys. The module keeps nothing between calls: the screen keeps the
// position matrix and the selected index.
namespace ModuleComponentes {

// Cell (row, column) holds the index of the element standing there; dimensions (0..R, 0..C) for a
// layout of R rows and C columns, so the last row and column are always empty. Cell (0, 0) holds
// the first element's index; any other cell holds an element when it is not 0.
using MatrizPosiciones = QList<QList<int>>;

struct Colocacion {
    int indice = 0;
    int fila = 0;
    int columna = 0;
    double left = 0; // twips, in the container's coordinates
    double top = 0;
};

struct Distribucion {
    int filas = 0;
    int columnas = 0;
    double ancho = 0; // every element's width and height, twips, not rounded
    double alto = 0;
    QList<Colocacion> elementos; // elements primero .. primero + n - 1, in order
    MatrizPosiciones matriz;     // empty when n <= 0
};

// The arithmetic of the layout, in twips: n elements from index `primero` in a container of the
// given outer size, `separacion` twips to the right of every column and below every row. `filas`
// 0 or less asks for a near-square grid (columns = the square root of n rounded up, rows = n /
// columns rounded up); otherwise the columns follow from the rows given.
Distribucion CalcularDistribucion(int n, double anchoContenedor, double altoContenedor,
                                  double separacion, int filas, int primero);

// Lays n elements of the array out over the container (whose size in pixels is taken as twips at
// 15 twips a pixel) and makes them visible. `filas` 0 or less is replaced by the computed number of
// rows. Missing elements are created as copies of the first one whatever `existen` says, and an
// element that exists already is reused, so a screen can lay its block out again on every resize.
// Elements beyond the n laid out are left as and where they are. Empty result when n <= 0.
MatrizPosiciones DistribuirBotones(ArregloBotones &arreglo, QWidget *contenedor, int n,
                                   int separacion, int &filas, bool existen, int primero);

// Windows key codes of the arrows: left 37, up 38, right 39, down 40.
// The index selected after the key: right and down wrap to the first column and the top row, left
// and up to the last element of the row and the column. An index not in the matrix moves as from
// (0, 0); any other key leaves the selection unchanged.
int NuevaSeleccion(int codigoTecla, const MatrizPosiciones &matriz, int seleccionado);

// Moves the selection (written back to `seleccionado` and returned) and lays the highlight element
// (the array's last element) over the selected one: its caption, place, picture and enabled state,
// bold, one point larger, in front. The highlight keeps its own width and height.
int MoverSeleccionMatriz(int codigoTecla, const MatrizPosiciones &matriz, int &seleccionado,
                         ArregloBotones &arreglo);

// Sizes of the screens in twips at the usual 96 dots per inch.
constexpr double kTwipsPorPixel = 15.0;

} // namespace ModuleComponentes
