#pragma once

#include "catalogue/FichaProducto.h"

#include <QList>
#include <QString>

// The arithmetic of the category and product pads of the order screen.
namespace PadsPedido {

// The height (twips) and rows of the category pad for a number of categories: up to 4 one row
// of 1000, up to 12 three rows of 2000, up to 30 four rows of 3000, more five rows of 4000.
struct PadCategorias {
    int alto = 0;
    int filas = 0;
};
PadCategorias TamanoCategorias(int categorias);

// The products of a category, in the order of the list given (the products on sale), the
// category compared without regard to case. Element 0 always exists: an empty record (empty
// CodigoAB) for a category without products.
QList<FichaProducto> ProductosCategoria(const QString &categoria,
                                        const QList<FichaProducto> &productos);
// Whether the product is sold out: no product is marked, as the pad has always answered.
bool ProductoAgotado(const QString &codigo);
// The caption of a product button: its name, followed by " BLOQUEADO" when it is blocked.
QString CaptionProducto(const FichaProducto &producto);

} // namespace PadsPedido
