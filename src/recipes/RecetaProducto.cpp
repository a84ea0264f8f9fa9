#include "RecetaProducto.h"

#include "DAO_Rzs.h"

#include "stock/DAO_Inventar.h"

#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

QList<LineaReceta> RecetaProducto::lineas(const FichaInsumo &producto,
                                          const QString &nombreProducto, const QList<Fila> &filas)
{
    const qint32 idProducto = qint32(producto.Codigo.trimmed().toLongLong());
    QList<LineaReceta> resultado;
    for (const Fila &f : filas) {
        if (f.Insumo.trimmed().isEmpty()) {
            break;
        }
        LineaReceta l;
        l.IdInsumo = qint32(f.Codigo.trimmed().toLongLong());
        l.IdProducto = idProducto;
        l.Producto = nombreProducto;
        l.Insumo = f.Insumo;
        l.Cantidad = TextoNumerico::aNumero(f.Cantidad).value_or(0);
        l.Medida = f.Medida;
        l.Tipo = QStringLiteral("FIJO");
        resultado << l;
    }
    if (resultado.isEmpty()) {
        LineaReceta solo;
        solo.IdProducto = idProducto;
        solo.Producto = nombreProducto;
        resultado << solo;
    }
    return resultado;
}

bool RecetaProducto::grabar(const FichaInsumo &producto, const QList<LineaReceta> &lineas,
                            double costo, double costoEstimado)
{
    // The costs belong to the recipe they were summed from: a recipe that was refused or not
    // written must not leave them behind.
    Transaccion t(ConexionBD());
    const bool receta = DAO_Rzs().registrarRecetaFija(lineas);
    if (!receta && t.sana()) {
        // Refused before any write (the operator has been told why).
        t.rollback();
        return false;
    }
    if (receta) {
        DAO_Inventar inventario;
        inventario.setCostoUEPS(costo, producto.Codigo);
        inventario.setCostoEstimado(costoEstimado, producto.Codigo);
    }
    // A failed write is reported once, here, and nothing of the save is kept.
    return t.commit() && receta;
}
