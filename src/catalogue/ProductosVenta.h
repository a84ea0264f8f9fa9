#pragma once

#include "FichaProducto.h"

#include <QList>

// The products on sale of this station and the price lists in use, kept in memory for the whole
// run so that the order screen never queries the product table while a waiter taps through the
// pads. Empty until the first load (DAO_Productos::CargarListaProductosVenta), which replaces
// everything at once.

// The products on sale by name; one empty record (empty CodigoAB) when there is none.
const QList<FichaProducto> &ProductosVenta();
// How many of the price lists Precio1, Precio2, Precio3 the catalogue uses (0 to 3).
qint16 ListasPrecioEnUso();
// Which of them, by index (1 to 3, ascending): the lists a re-pricing may offer.
const QList<qint16> &ListasPrecioUsadas();
// Replaces the list and the price lists in use.
void setProductosVenta(QList<FichaProducto> productos, QList<qint16> listasUsadas);
