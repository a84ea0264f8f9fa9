#pragma once

#include "data/LineaReceta.h"
#include "data/ProductoVariable.h"

#include <QList>

class Recordset;

// The recipe lines RZS.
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
    // outbox row. All or nothing; false when a write failed.
    bool registrarRecetaFija(const QList<LineaReceta> &lineas);
    // Replaces every side-dish line ("VARIABLE ..." types) of the product of the first line's
    // IdProducto the same way; when the first line names a supply the product is registered as
    // prepared and every line is appended, with its type as group name when it has none. All or
    // nothing; false when a write failed.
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
};
