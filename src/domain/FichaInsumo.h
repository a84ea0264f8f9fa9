#pragma once

#include "FichaPresentacion.h"
#include "LineaReceta.h"

#include <QDate>
#include <QList>
#include <QString>

// One stock item (a row of INSUMOS) in memory, copied whole on assignment. An item that does not
// exist loads as an empty record: empty Codigo and Nombre.
struct FichaInsumo {
    QString Codigo; // the stored code read as a whole number, in decimal
    QString Nombre;
    qint16 Inventario = 0; // inventory list number, 0 when not counted
    QString Tipo;          // costing method ("PEPS")
    QString Categoria;     // "Materia Prima", "Producto Terminado", ...
    QString Empaque;
    QString Padre;       // code of the base item; its own code for a base item
    QString Medida;      // unit
    double Cantidad = 0; // content in units of the parent
    double Stock = 0;    // minimum stock
    double StockMx = 0;  // maximum stock
    QString Standar;
    QDate FechaCosto;
    QString TipoCosto;
    QString Proveedor;
    QDate UInvF;             // date of the last count
    double UInvC = 0;        // quantity of the last count
    double CantKal = 0;      // balance at the last close
    bool EsProducto = false; // also a product for sale
    double CostoEstimado = 0;
    double Costo = 0; // current unit cost
    double CostoP = 0;
    double CostoPEPS = 0;
    QString CodigoClase; // class prefix (first four characters of the code, or the chart's)
    QString NombreClase;
    QList<FichaPresentacion> Presentaciones;
    QList<LineaReceta> Relaciones;      // products that use the item as "RELACION"
    FichaPresentacion PrimerComponente; // first line of the item's own recipe; empty Codigo: none
};
