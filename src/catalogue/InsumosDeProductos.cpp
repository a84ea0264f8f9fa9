/*
 * Keeps the stock item behind a product in step with it, by loading the item through DAO_Inventar,
 * changing a few fields and writing it back. An item whose Nombre comes back empty counts as not
 * found, and each method answers that differently: registering creates one, renaming fails,
 * releasing succeeds.
 */
#include "InsumosDeProductos.h"

#include "FichaProducto.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"

qint32 InsumosDeProductos::registrarInsumoProducto(const FichaProducto &ficha)
{
    DAO_Inventar inventario;
    FichaInsumo insumo;
    if (!ficha.CodigoAB.isEmpty()) {
        insumo = inventario.cargarInsumo(ficha.CodigoAB, false);
    }
    // With an empty product code nothing is loaded, so the name stays empty and the flow goes on
    // to register a new item.
    if (!insumo.Nombre.isEmpty()) {
        insumo.Nombre = ficha.NombreProducto.toUpper();
        insumo.EsProducto = true;
        if (cfg().cfgModoFuncionamiento == 4) {
            insumo.Costo = ficha.PrecioUnidad;
            const qint16 lista = inventario.getCodigoInvetario(ficha.Categoria);
            // Leaves before modificarInsumo, so a category without an inventory list changes
            // nothing in the stored item.
            if (lista < 0) {
                return -1;
            }
            insumo.Inventario = lista;
        }
        if (!inventario.modificarInsumo(insumo, false)) {
            return -1;
        }
        return qint32(insumo.Codigo.toLongLong());
    }
    FichaInsumo nuevo;
    nuevo.Codigo = ficha.CodigoAB;
    nuevo.Nombre = ficha.NombreProducto.toUpper();
    nuevo.EsProducto = true;
    nuevo.CodigoClase = QString::number(ficha.CodigoClase);
    nuevo.Categoria = QStringLiteral("Producto Terminado");
    nuevo.Medida = QStringLiteral("Unidad");
    return inventario.registrarInsumo(nuevo);
}

bool InsumosDeProductos::renombrarInsumoProducto(const QString &codigo, const QString &nombre)
{
    DAO_Inventar inventario;
    FichaInsumo insumo = inventario.cargarInsumo(codigo, true);
    if (insumo.Nombre.isEmpty()) {
        return false;
    }
    // The load writes the code as a number; the row to rewrite is the stored one ("0012" read
    // as a number is the code of another item, "12").
    insumo.Codigo = CodigoInsumoActual();
    insumo.Nombre = nombre.toUpper();
    return inventario.modificarInsumo(insumo, false);
}

bool InsumosDeProductos::liberarInsumoProducto(const QString &codigo, bool total)
{
    DAO_Inventar inventario;
    if (total) {
        return inventario.EliminarInsumo(codigo);
    }
    FichaInsumo insumo = inventario.cargarInsumo(codigo, false);
    // No item means no mark to clear, so this counts as done.
    if (insumo.Nombre.isEmpty()) {
        return true;
    }
    insumo.EsProducto = false;
    return inventario.modificarInsumo(insumo, false);
}
