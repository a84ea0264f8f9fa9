#pragma once

#include "FichaProducto.h"

// The recipe explosion answers in stock item records, as the supply catalogue's readers do.
#include "domain/FichaInsumo.h"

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
    // The same for the item editor, which repairs such a product: the stored fields come back
    // with the tax (ImpX) as stored, no message is shown, and impuestoFaltante names the missing
    // row ("Impuesto7"); it is empty when the tax row exists.
    FichaProducto getProductoParaEditar(const QString &codigo, QString *impuestoFaltante);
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
    // Moves the product to a tax slot (ImpX) and queues its row for the central server (code 2,
    // "A"), inside the caller's transaction: nothing else of the product changes, nor its stock
    // item. 1 when written, 0 when no product has the code, -1 when a write failed (told).
    int setImpuesto(const QString &codigo, qint16 impx);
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
    // Every product (the placeholder row left out) with its prices as text with thousands
    // separators and two decimals: CODIGOAB, "Nombre Producto", "Precio", CATEGORIA, NEGOCIO,
    // "Precio 1", "Precio 2", "Precio 3".
    Recordset getDetalleProductosRs();
    // The products whose base price is not 0, by name.
    Recordset RecordSet();
    // Code and name of each class of the classification chart, by code; one pair of empty texts
    // when the chart is empty.
    QList<QPair<QString, QString>> ListaClasificacionAB(const QString &nombre = {});

    // ---- Supplies consumed by a product --------------------------------------------------------

    // The stock items that one unit of the product consumes, through its fixed recipe: counted
    // supplies at their recipe quantities with quantity x unit cost; an uncounted supply whose
    // first presentation (or the supply itself) has recipe lines of its own is replaced by that
    // item's supplies, scaled from one batch (its content) to the quantity used. A product
    // without a recipe gives one entry for itself (its stock item's content, cost 0), or one
    // empty entry when it has no stock item. Unless sinExistencias, a product whose stock item
    // is counted under a code written differently gives one entry for itself. Callers pass an
    // empty padre and a ratio of 0; a recursive step passes the product one level up.
    // A recipe that leads back to a product being exploded, directly or through prepared items,
    // is refused: the operator is told which products form the circle and the answer is one
    // empty entry, so that no caller moves stock or costs by a recipe that never ends.
    QList<FichaInsumo> getInsumosProducto(const QString &codigo, bool sinExistencias, double ratio,
                                          const QString &padre);
    // The fixed recipe over the older item table, each quantity in its item's base measure
    // (RecetasDeProductos::insumosConvertidos).
    QList<FichaInsumo> getInsumosRecetaConvertidos(const QString &codigo);
    // The first 5 products with a fixed recipe whose name contains the text
    // (RecetasDeProductos::compuestosFiltro).
    Recordset ProductosCompuestosFiltro(const QString &texto);

    // ---- Preferences, blocked and sold-out products --------------------------------------------

    // The preferences stored for the product (by name) or for the category, by preference text,
    // duplicates included; one empty text when there is none.
    QStringList getPreferencias(const QString &producto, const QString &Categoria);
    // The same rows with their two columns, Categoria and Preferencia.
    Recordset getPreferenciasRs(const QString &producto, const QString &Categoria);
    QStringList preferencias(const QString &producto, const QString &Categoria);
    // Stores one preference of a category or product; false when the write failed.
    bool setPreferencia(const QString &CategoriaoProducto, const QString &preferencia);
    // Deletes every copy of that preference; false when the write failed.
    bool EliminarPreferencia(const QString &CategoriaoProducto, const QString &preferencia);
    // Categoria, NombreProducto and bloquear of the products outside "NN": all of them by category
    // for "TODAS" (exactly) or "", those of one category by name otherwise.
    Recordset ProductosBloqueados(const QString &Filtro);
    // The codes of the blocked products of a category; the one text "0" when none.
    QStringList getProductosCategoriaBloqueados(const QString &Categora);
    // The products that cannot be served: a recipe line of any type names a supply whose stock
    // total (INSUMOSAGOTADOS) is 0 or less, or the product's own code has such a total. Each code
    // once; one empty text when none.
    QStringList getProductosAgotados();

private:
    // getProducto, or, with impuestoFaltante, getProductoParaEditar.
    FichaProducto leerProducto(const QString &codigo, QString *impuestoFaltante);
    // One level of getInsumosProducto; camino holds the products being exploded above it, and
    // circulo comes back holding the codes of a circle when one is met.
    QList<FichaInsumo> explotarReceta(const QString &codigo, bool sinExistencias, double ratio,
                                      const QString &padre, QStringList &camino,
                                      QStringList &circulo);
};
