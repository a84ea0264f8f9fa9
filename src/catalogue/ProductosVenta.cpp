/*
 * Keeps the one catalogue the whole program reads, in a static built on first use and shared by
 * the functions below.
 */
#include "ProductosVenta.h"

namespace {

struct Estado {
    QList<FichaProducto> productos;
    QList<qint16> listas;
};

Estado &estado()
{
    static Estado e;
    return e;
}

} // namespace

const QList<FichaProducto> &ProductosVenta()
{
    return estado().productos;
}

qint16 ListasPrecioEnUso()
{
    return qint16(estado().listas.size());
}

const QList<qint16> &ListasPrecioUsadas()
{
    return estado().listas;
}

void setProductosVenta(QList<FichaProducto> productos, QList<qint16> listasUsadas)
{
    // A reference to the list stays valid and shows the new products.
    estado().productos = std::move(productos);
    estado().listas = std::move(listasUsadas);
}
