#pragma once

#include "stock/ExplosionReceta.h"

#include "domain/LineaReceta.h"
#include "domain/ProductoVariable.h"

#include <QList>
#include <QStringList>

class Recordset;

// The recipe lines RZS.
//
// It is the one writer of RZS and the one source of its outbox rows (table code Rzs), the
// central server's requests for the whole table among them: the central server keeps the
// recipes, so a line and the notice that tells of it go in one transaction here. Some writes
// stay on this station by design: the side-dish blocking marks, the lines that relate a supply
// to products, and the older composed products. It holds no state.
class DAO_Rzs {
public:
    // Every recipe line with all its columns, by product.
    Recordset getAllRs();
    // Every product that has lines whose type begins with "VARIABLE" (its side-dish groups), by
    // code, with its distinct types in ascending order; lines without a product code are left out.
    QList<ProductoVariable> getProductosVariables();

    // Replaces the fixed recipe ("FIJO" lines) of the product of the first line's IdProducto:
    // queues the deletion of its former first line, deletes its lines and, when the first line's
    // IdInsumo is above 0, appends every line that names a supply, each with its audit row and
    // outbox row. A supply named twice is refused (the operator is told) before anything is
    // deleted. All or nothing; false when refused or a write failed.
    bool registrarRecetaFija(const QList<LineaReceta> &lineas);
    // Replaces every side-dish line ("VARIABLE ..." types) of the product of the first line's
    // IdProducto the same way; when the first line names a supply the product is registered as
    // prepared and every line is appended, with its type as group name when it has none, each
    // queuing its own row. A supply named twice in one group is refused before anything is
    // deleted. All or nothing; false when refused or a write failed.
    bool registrarRecetaVariable(const QList<LineaReceta> &lineas);
    // The "FIJO" lines of the product. Without conSoloLineas, joined with their supplies (lines
    // whose supply no longer exists are left out): the supply's current name, the line's quantity
    // and unit, Costo = the supply's unit cost times the quantity and CostoEstimado likewise.
    // With it, the lines as stored. One empty line (empty Insumo) when there is none.
    QList<LineaReceta> getRecetaFija(const QString &codigo, bool conSoloLineas);
    // The side-dish lines of the product (every "VARIABLE" type for an empty tipo, else that type)
    // joined with their supplies, by group and supply name, followed by one empty line; in the
    // beauty-salon mode every raw material as a "FIJO" line of group "ok" instead.
    // Groups come in the order of their number ("VARIABLE 10" after "VARIABLE 2"). With propia
    // the product's own lines are read in every mode (the item editor edits them).
    QList<LineaReceta> getFormulacion(const QString &codigo, const QString &tipo,
                                      bool propia = false);
    // The other products whose lines (of any type) use the supply: "code name" of each, once.
    QStringList getProductosQueUsan(const QString &codigoInsumo);
    // Deletes every line of the product, of any type, queuing one "E" row per line. False when
    // a write failed.
    bool EliminarLineasProducto(const QString &codigo);

    // Whether the product has a line of any type for the supply.
    bool existeLinea(const QString &producto, const QString &insumo);
    // The "FIJO" lines that use the supply, by product: IdProducto, IdInsumo, Insumo, Producto,
    // Medida, Cantidad. One empty line (empty Insumo) when none does.
    QList<LineaReceta> getRecetasConInsumo(const QString &codigoInsumo);
    // The cost of one unit of the product: the sum of the costs of the stock items its recipe
    // explodes into (each the supply's current Costo times the line's quantity, units not
    // converted), or, without a recipe, the cost of the supply of that code (0 when none). The
    // daily close's cost update prices every product with recipe lines by this one rule.
    double ValorReceta(const QString &codigo, const ExplosionReceta &explotar);
    // Replaces the "RELACION" lines of the supply of the first line's IdInsumo by the lines that
    // name a product, each with its audit row; queues nothing. All or nothing.
    bool registrarRelacion(const QList<LineaReceta> &lineas);
    // Marks every line of the supply, whatever its recipe or product, "B" (blocked: the side dish
    // is not offered) or "X" (offered again). A mark of this station: nothing is queued. False
    // when the write failed.
    bool marcarBloqueo(const QString &codigoInsumo, bool bloqueado);

    // ---- The whole table for the central server ----
    // Asks the central server to delete every recipe line it keeps (a request "E").
    bool pedirBorradoCentral();
    // Queues every recipe line, by product, as a change ("A") with the copies the replication
    // mode asks for. False when the lines could not be read or queued.
    bool enviarTodas();

    // ---- The older composed products, kept by name (nothing in the program uses them) ----
    // The "PRODUCTO" lines of the name, by supply: element 0 empty, then {supply, quantity}.
    QList<QStringList> lista_producto_compuesto(const QString &nombre);
    bool registrar_proucto_compuesto(const QString &producto, const QString &insumo,
                                     const QString &cantidad);
    bool EliminarProductoCompuesto(const QString &producto, const QString &insumo);
    // Every product whose lines name the item takes a copy of the item's own lines; nothing is
    // scaled or removed. All or nothing.
    bool correccionInventario(const QString &insumo);
};
