#pragma once

#include "FichaProducto.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Recordset;

// The product store PRODUCTOS: loads one product into a FichaProducto, registers, updates and
// deletes products together with their stock item, answers the catalogue queries and builds the
// list of products on sale. The placeholder row named "*" is left out of every list and count.
// Codes, names, barcodes and categories reach the database only as bound values. It holds no
// state.
class DAO_Productos {
public:
    // ---- One product ---------------------------------------------------------------------------

    // The product row of the code; in the "Comun" regime followed by the columns of its tax row,
    // and no row when that tax row is missing.
    Recordset getProductoRs(const QString &codigo);
    // The product of the code with its price of the day and its taxes. A code that no product has
    // gives an empty name, CodigoAB "0" and NombreImpuesto "0". In the "Comun" regime a product
    // whose tax row is missing is refused: the operator is told and the record comes back empty,
    // so that it is never sold without its tax.
    FichaProducto getProducto(const QString &codigo);
    // The product with that barcode, or an entirely empty record (also for an empty barcode).
    FichaProducto getCodigoPorBarras(const QString &codigoBarras);
    // The product whose name equals the text (without regard to case), or an empty name.
    FichaProducto getProductoPorNombre(const QString &nombre);

    // Registers a product with its stock item, audit row and outbox row, all or nothing. A
    // CodigoAB as long as the class prefix draws the next code of that class; an empty one takes
    // the code of the new stock item. ficha.CodigoAB comes back holding the stored code. The
    // picture file, when given, is stored with the row. Answers the code, or -1 when nothing was
    // stored (the operator has been told why).
    qint32 registrarProducto(FichaProducto &ficha, const QString &rutaImagen = {});
    // Rewrites the product ficha.CodigoAB (Precio4 to Precio9, Bloquear and Actualiza stay) and
    // its stock item's name and queues it, all or nothing. An empty category or area is stored
    // empty. False, with nothing written, when the product has no stock item or a write failed.
    bool actualizarProducto(const FichaProducto &ficha, const QString &rutaImagen = {});
    // Deletes the product, its preferences and (total) its stock item, or turns the stock item
    // back into a plain supply, queuing the "E" row first, all or nothing. False when the product
    // does not exist or anything failed.
    bool Eliminar(const QString &Codigo, bool total);
    // The number of products other than the placeholder; 0 after a message when it fails.
    qint16 cantidadProductosRegistrados();

    // ---- Catalogue queries -------------------------------------------------------------------

    // Codes and names of every product that has a name, by name; on a failure a warning box and
    // a recordset whose ok() is false.
    Recordset getAllNombresRs();
    // The statement of the product search box, with the one parameter @Item matched against the
    // name followed by the barcode: at most 20 products that have a stock item, by name, with
    // their code, name, unit and unit price (PrecioUnidad divided by Precio1 when that is not 0).
    QString getProductosFiltroRs();
    // Every product with all its columns; on a failure a warning box and a recordset whose ok()
    // is false.
    Recordset getAllRs();
    // The first products (at most maximo; all when maximo < 1) whose name contains the text, by
    // name, with name, price and code; one empty record when none.
    QList<FichaProducto> getListaProductosTop(const QString &texto, int maximo);
    // Element 0 empty, then the distinct preparation areas in ascending order.
    QStringList lista_negocio();
    // "OTROS" followed by the groups of the categories named "GROUP > CATEGORY", in ascending
    // order; one empty element when no category has a group.
    QStringList getGrupos();
    // The distinct categories offered for sale, from element 0: all of them for "", those
    // without ">" for "OTROS", those of one group ("GROUP > ...") otherwise. One empty element
    // when there is none or on a failure (after a warning box).
    QStringList getCategorias(const QString &grupo);

    // ---- Products on sale and price lists ------------------------------------------------------

    // Rebuilds ProductosVenta and the price lists in use: the products on sale with their side-
    // dish groups. Three statements whatever the size of the catalogue.
    void CargarListaProductosVenta();
    // The products on sale (category other than "NN", base price above 0 and, in the "Comun"
    // regime, a tax row) by name, with their list prices and the tax contained in each; one empty
    // record when none.
    QList<FichaProducto> getProductosVenta();
    // How many of Precio1, Precio2, Precio3 have a positive total over all products; 0 after a
    // message when it fails.
    qint16 getCuantasListasPrecio();
    // Which of them (indices 1 to 3).
    QList<qint16> getListasPrecioEnUso();
    // Code, name, price, category and tax of every product that is for sale ("NN" left out).
    Recordset listaProductoPrecioII(const QString &nombre = {});
    // Every product with its prices as text with thousands separators and two decimals: CODIGOAB,
    // "Nombre Producto", "Precio", CATEGORIA, NEGOCIO, "Precio 1", "Precio 2", "Precio 3".
    Recordset getDetalleProductosRs();
    // The products whose base price is not 0, by name.
    Recordset RecordSet();
    // Code and name of each class of the classification chart, by code; one pair of empty texts
    // when the chart is empty.
    QList<QPair<QString, QString>> ListaClasificacionAB(const QString &nombre = {});
};
