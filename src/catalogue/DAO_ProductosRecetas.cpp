// The supplies a product consumes: its fixed recipe exploded down to counted supplies, through the
// recipes of the uncounted supplies it is made of. The part of DAO_Productos that walks recipes,
// in a file of its own so the product writers stay readable.
#include "DAO_Productos.h"

#include "RecetasDeProductos.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QPair>

#include <optional>

// ---- Supplies consumed by a product ----------------------------------------------------------

namespace {

// What the explosion reads of a stock item: its code as a whole number written again as text
// (as the supply catalogue loads it), name, content (1 when not numeric), unit ("Unidad" when
// Null) and inventory list.
struct ItemStock {
    bool existe = false;
    QString codigo;
    QString nombre;
    double cantidad = 1;
    QString medida;
    int inventario = 0;
};

std::optional<double> numeroDe(const QVariant &v)
{
    if (v.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

ItemStock leerItemStock(const QString &codigo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre, Cantidad, Medida, Inventario FROM INSUMOS WHERE "
                       "Codigo = ?"),
        {codigo});
    ItemStock item;
    if (rs.eof()) {
        return item;
    }
    item.existe = true;
    const QString guardado = rs.texto(QStringLiteral("Codigo"));
    bool ok = false;
    const qint64 n = guardado.trimmed().toLongLong(&ok);
    item.codigo = ok ? QString::number(n) : guardado.trimmed();
    item.nombre = rs.texto(QStringLiteral("Nombre"));
    item.cantidad = numeroDe(rs.Fields(QStringLiteral("Cantidad"))).value_or(1.0);
    item.medida = rs.Fields(QStringLiteral("Medida")).isNull() ? QStringLiteral("Unidad")
                                                               : rs.texto(QStringLiteral("Medida"));
    item.inventario = int(rs.entero(QStringLiteral("Inventario")));
    return item;
}

FichaInsumo entrada(const QString &codigo, const QString &nombre, double cantidad,
                    const QString &medida, double costo)
{
    FichaInsumo f;
    f.Codigo = codigo;
    f.Nombre = nombre;
    f.Cantidad = cantidad;
    f.Medida = medida;
    f.Costo = costo;
    return f;
}

// The first presentation of a supply: its code and content; the supply itself with content 1
// when it has none.
QPair<QString, double> primeraPresentacion(const QString &codigo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Cantidad FROM INSUMOS WHERE Padre = ? AND NOT Codigo = "
                       "Padre ORDER BY Codigo LIMIT 1"),
        {codigo});
    if (rs.eof()) {
        return {codigo, 1.0};
    }
    return {rs.texto(QStringLiteral("Codigo")),
            numeroDe(rs.Fields(QStringLiteral("Cantidad"))).value_or(1.0)};
}

void avisarCirculo(const QString &producto, const QStringList &circulo)
{
    QStringList pasos;
    for (const QString &codigo : circulo) {
        const QString nombre = leerItemStock(codigo).nombre;
        pasos << (nombre.isEmpty() ? codigo : codigo + QLatin1Char(' ') + nombre);
    }
    ModuleMsg::MensajeError(
        QStringLiteral("La receta del producto %1 vuelve sobre sí misma (%2). Corrija la receta: "
                       "mientras tanto no se calculan los insumos de este producto.")
            .arg(producto, pasos.join(QStringLiteral(" > "))),
        QStringLiteral("Receta circular"));
}

} // namespace

QList<FichaInsumo> DAO_Productos::getInsumosRecetaConvertidos(const QString &codigo)
{
    return RecetasDeProductos::insumosConvertidos(codigo);
}

Recordset DAO_Productos::ProductosCompuestosFiltro(const QString &texto)
{
    return RecetasDeProductos::compuestosFiltro(texto);
}

QList<FichaInsumo> DAO_Productos::getInsumosProducto(const QString &codigo, bool sinExistencias,
                                                     double ratio, const QString &padre)
{
    QStringList camino;
    if (!padre.isEmpty() && padre != codigo) {
        camino << padre.trimmed();
    }
    QStringList circulo;
    QList<FichaInsumo> resultado =
        explotarReceta(codigo, sinExistencias, ratio, padre, camino, circulo);
    if (circulo.isEmpty()) {
        return resultado;
    }
    avisarCirculo(codigo, circulo);
    return {FichaInsumo()};
}

QList<FichaInsumo> DAO_Productos::explotarReceta(const QString &codigo, bool sinExistencias,
                                                 double ratio, const QString &padre,
                                                 QStringList &camino, QStringList &circulo)
{
    // 1. A product counted in stock under a code written differently stands for itself.
    if (padre.isEmpty() && !sinExistencias) {
        const ItemStock item = leerItemStock(codigo);
        if (item.existe && item.codigo != codigo && item.inventario != 0) {
            return {entrada(codigo, item.nombre, item.cantidad, item.medida, 0)};
        }
    }
    // 2. The product asked for as its own presentation.
    if (padre == codigo) {
        FichaInsumo f;
        f.Codigo = codigo;
        f.Cantidad = ratio;
        return {f};
    }

    // 3. The fixed recipe with its supplies.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT I.Codigo, R.Cantidad AS CantidadReceta, I.Costo, I.Inventario, "
                       "I.Cantidad, I.Medida, I.Nombre FROM INSUMOS AS I INNER JOIN RZS AS R ON "
                       "I.Codigo = R.IdInsumo WHERE R.IdProducto = ? AND R.Tipo = 'FIJO'"),
        {codigo});
    if (rs.eof()) {
        // 4. No recipe: the product itself, or nothing.
        const ItemStock item = leerItemStock(codigo);
        if (item.existe) {
            return {entrada(codigo, item.nombre, item.cantidad, item.medida, 0)};
        }
        return {FichaInsumo()};
    }

    camino << codigo.trimmed();
    QList<FichaInsumo> salida;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString insumo = rs.texto(QStringLiteral("Codigo")).trimmed();
        if (camino.contains(insumo)) {
            circulo = camino;
            circulo << insumo;
            return {};
        }
        double contenido = numeroDe(rs.Fields(QStringLiteral("Cantidad"))).value_or(1.0);
        if (contenido == 0) {
            contenido = 1;
        }
        // The recipe quantity in units of the supply.
        const double num = rs.numero(QStringLiteral("CantidadReceta")) / contenido;

        // 5.1 An uncounted supply prepared from a recipe of its own (through its first
        // presentation) is replaced by that recipe's supplies.
        if (rs.entero(QStringLiteral("Inventario")) == 0) {
            const auto [presentacion, lote] = primeraPresentacion(insumo);
            Recordset propia = ConexionBD().Query(
                QStringLiteral("SELECT Producto FROM RZS WHERE IdProducto = ? LIMIT 1"),
                {presentacion});
            if (!propia.eof()) {
                if (camino.contains(presentacion.trimmed())) {
                    circulo = camino;
                    circulo << presentacion.trimmed();
                    return {};
                }
                const QList<FichaInsumo> sub =
                    explotarReceta(presentacion, true, num, codigo, camino, circulo);
                if (!circulo.isEmpty()) {
                    return {};
                }
                const double escala = num / (lote != 0 ? lote : 1.0);
                for (const FichaInsumo &e : sub) {
                    if (e.Codigo.isEmpty()) {
                        salida << FichaInsumo();
                    } else {
                        salida << entrada(e.Codigo, e.Nombre, e.Cantidad * escala, e.Medida,
                                          e.Costo * escala);
                    }
                }
                continue;
            }
        }
        // 5.2 Any other supply stays as the supply of the line.
        if (insumo.isEmpty()) {
            salida << FichaInsumo();
            continue;
        }
        const QString medida = rs.Fields(QStringLiteral("Medida")).isNull()
                                   ? QStringLiteral("Unidad")
                                   : rs.texto(QStringLiteral("Medida"));
        const double cantidad = contenido * num;
        salida << entrada(insumo, rs.texto(QStringLiteral("Nombre")), cantidad, medida,
                          cantidad * rs.numero(QStringLiteral("Costo")));
    }
    camino.removeLast();
    return salida;
}
