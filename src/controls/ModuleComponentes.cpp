/*
 * Computes a button grid in twips, applies it to real buttons in pixels and moves a selection over
 * it. DistribuirBotones feeds the container's size to CalcularDistribucion, sets the geometries
 * and returns the position matrix. The caller passes that matrix to MoverSeleccionMatriz, which
 * gets the new index from NuevaSeleccion and places the highlight button, so the layout has to
 * come before any key handling.
 */
#include "ModuleComponentes.h"

#include "ArregloBotones.h"

#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace ModuleComponentes {

namespace {

// a / b rounded up to a whole number.
int techo(int a, int b)
{
    // Meant for positive operands: 5 over 3 gives 2, 6 over 3 gives 2. b must not be 0.
    return a % b == 0 ? a / b : a / b + 1;
}

bool tieneElemento(const MatrizPosiciones &m, int fila, int columna)
{
    if (fila < 0 || columna < 0 || fila >= m.size() || columna >= m.at(fila).size()) {
        return false;
    }
    // Cell (0, 0) counts as occupied even when it holds 0, because the first element's index may
    // itself be 0.
    return (fila == 0 && columna == 0) || m.at(fila).at(columna) != 0;
}

int pixeles(double twips)
{
    return int(std::lround(twips / kTwipsPorPixel));
}

} // namespace

Distribucion CalcularDistribucion(int n, double anchoContenedor, double altoContenedor,
                                  double separacion, int filas, int primero)
{
    Distribucion d;
    if (n <= 0) {
        return d;
    }

    int columnas;
    if (filas > 0) {
        columnas = techo(n, filas);
    } else {
        // The small subtraction keeps a root that lands a hair above a whole number from adding a
        // column. For n = 5 this gives 3 columns, and then 2 rows.
        columnas = int(std::ceil(std::sqrt(double(n)) - 1e-9));
        filas = techo(n, columnas);
    }
    d.filas = filas;
    d.columnas = columnas;
    // One gap per column is taken off, the last included: 3000 wide with 3 columns and gaps of 100
    // gives 900 each, at 0, 1000 and 2000.
    d.ancho = (anchoContenedor - columnas * separacion) / columnas;
    d.alto = (altoContenedor - filas * separacion) / filas;

    // The spare row and column of zeros give NuevaSeleccion an empty cell to meet past the edge of
    // the layout.
    d.matriz = MatrizPosiciones(filas + 1, QList<int>(columnas + 1, 0));
    d.matriz[0][0] = primero;
    d.elementos.append({primero, 0, 0, 0.0, 0.0});

    int fila = 0;
    int columna = 0;
    double top = 0;
    for (int i = primero + 1; i <= primero + n - 1; ++i) {
        // Filling runs row by row, so only the end of the layout has free cells. With n = 5 and 4
        // rows there are 2 columns, and the fourth row stays empty.
        if (columna < columnas - 1) {
            ++columna;
        } else {
            columna = 0;
            ++fila;
            top += d.alto + separacion;
        }
        d.elementos.append({i, fila, columna, (separacion + d.ancho) * columna, top});
        d.matriz[fila][columna] = i;
    }
    return d;
}

MatrizPosiciones DistribuirBotones(ArregloBotones &arreglo, QWidget *contenedor, int n,
                                   int separacion, int &filas, bool existen, int primero)
{
    Q_UNUSED(existen)
    if (n <= 0 || !contenedor) {
        // filas keeps the caller's value on this path.
        return {};
    }
    const Distribucion d =
        CalcularDistribucion(n, contenedor->width() * kTwipsPorPixel,
                             contenedor->height() * kTwipsPorPixel, separacion, filas, primero);
    filas = d.filas;

    for (const Colocacion &c : d.elementos) {
        // The first element is only looked up, since it is the pattern the others are copied from;
        // if it is absent it is skipped.
        QPushButton *b = c.indice == primero ? arreglo.elemento(primero) : arreglo.crear(c.indice);
        if (!b) {
            continue;
        }
        // Rounding both edges keeps the gaps even when the sizes are not whole pixels.
        const int x = pixeles(c.left);
        const int y = pixeles(c.top);
        // Widths of 110 twips without gaps have edges at 0, 7, 15 and 22 pixels, so buttons are 7,
        // 8 and 7 wide and still touch.
        QRect r(x, y, pixeles(c.left + d.ancho) - x, pixeles(c.top + d.alto) - y);
        if (b->parentWidget() && b->parentWidget() != contenedor) {
            // Geometry is relative to the button's own parent. mapTo requires that parent to be an
            // ancestor of contenedor.
            r.moveTopLeft(contenedor->mapTo(b->parentWidget(), r.topLeft()));
        }
        b->setGeometry(r);
        // The first element's visibility is the screen's business.
        if (c.indice != primero) {
            b->show();
        }
    }
    return d.matriz;
}

int NuevaSeleccion(int codigoTecla, const MatrizPosiciones &m, int seleccionado)
{
    if (m.isEmpty() || m.first().isEmpty()) {
        return seleccionado;
    }
    const int ultimaFila = int(m.size()) - 1;
    const int ultimaColumna = int(m.first().size()) - 1;

    // These starting values stand when the search finds nothing, so the move begins at (0, 0).
    int fila = 0;
    int columna = 0;
    bool hallado = false;
    for (int r = 0; r <= ultimaFila && !hallado; ++r) {
        for (int c = 0; c <= ultimaColumna && !hallado; ++c) {
            if (m.at(r).at(c) == seleccionado) {
                fila = r;
                columna = c;
                hallado = true;
            }
        }
    }

    switch (codigoTecla) {
    case 39: // right
        if (columna + 1 > ultimaColumna || !tieneElemento(m, fila, columna + 1)) {
            return m.at(fila).at(0);
        }
        return m.at(fila).at(columna + 1);
    case 37: // left
        if (columna != 0) {
            return m.at(fila).at(columna - 1);
        }
        // Searches back from the end because the last row may be partly filled: with 5 elements in
        // 3 columns, left from the second row's first cell goes to its second.
        for (int c = ultimaColumna; c > 0; --c) {
            if (tieneElemento(m, fila, c)) {
                return m.at(fila).at(c);
            }
        }
        return m.at(fila).at(0);
    case 38: // up
        if (fila != 0) {
            return m.at(fila - 1).at(columna);
        }
        // The lowest row that holds an element in this column: the layout's last row, or the row
        // above it when the last row is only partly filled.
        for (int r = ultimaFila; r > 0; --r) {
            if (tieneElemento(m, r, columna)) {
                return m.at(r).at(columna);
            }
        }
        return m.at(0).at(columna);
    case 40: // down
        if (fila + 1 > ultimaFila || !tieneElemento(m, fila + 1, columna)) {
            return m.at(0).at(columna);
        }
        return m.at(fila + 1).at(columna);
    default:
        return seleccionado;
    }
}

int MoverSeleccionMatriz(int codigoTecla, const MatrizPosiciones &matriz, int &seleccionado,
                         ArregloBotones &arreglo)
{
    // The selection is updated even if no button can be highlighted below.
    seleccionado = NuevaSeleccion(codigoTecla, matriz, seleccionado);

    QPushButton *elegido = arreglo.elemento(seleccionado);
    QPushButton *resalte = arreglo.elemento(arreglo.ultimo());
    // When the selected button is itself the highlight, copying it onto itself would only enlarge
    // its font on each key.
    if (elegido && resalte && resalte != elegido) {
        resalte->setText(elegido->text());
        resalte->move(elegido->pos());
        resalte->setIcon(elegido->icon());
        resalte->setEnabled(elegido->isEnabled());
        resalte->show();
        QFont f = resalte->font();
        f.setBold(true);
        // The size starts from the selected button's font, not the highlight's, so repeated moves
        // do not make it grow.
        f.setPointSizeF(elegido->font().pointSizeF() + 1);
        resalte->setFont(f);
        resalte->raise();
    }
    return seleccionado;
}

} // namespace ModuleComponentes
