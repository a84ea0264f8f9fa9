/*
 * Holds a purchase line as text cells reached by column title, and works out its amounts from
 * those cells on each call. Titles are resolved in one place, campo, which serves both reading and
 * writing a cell. Amounts pass through numero, and base combines the discount rule with the tax
 * test. No result is stored back, so a changed cell counts from the next call on.
 */
#include "LineaCompra.h"

#include "data/TextoNumerico.h"

#include <algorithm>

const QString LineaCompra::kNombreProducto = QStringLiteral("Nombre Producto");
const QString LineaCompra::kUnidadMedida = QStringLiteral("Unidad de Medida");
const QString LineaCompra::kCantidad = QStringLiteral("Cantidad");
const QString LineaCompra::kImpuesto = QStringLiteral("Impuesto");
const QString LineaCompra::kValorImpuesto = QStringLiteral("Valor Impuesto");
const QString LineaCompra::kSubTotal = QStringLiteral("SubTotal");
const QString LineaCompra::kDescuento = QStringLiteral("Descuento");
const QString LineaCompra::kTotal = QStringLiteral("Total");
const QString LineaCompra::kCostoUnidad = QStringLiteral("Costo Unidad");
const QString LineaCompra::kUltimoCosto = QStringLiteral("Ultimo Costo");
const QString LineaCompra::kImpX = QStringLiteral("ImpX");
const QString LineaCompra::kCodigo = QStringLiteral("Codigo");

// The short list drops only Impuesto, ValorImpuesto and ImpX; celda and setCelda still reach those
// cells whatever the supplier.
QStringList LineaCompra::columnas(bool proveedorComun)
{
    if (proveedorComun) {
        return {kNombreProducto, kUnidadMedida, kCantidad,  kImpuesto,
                kValorImpuesto,  kSubTotal,     kDescuento, kTotal,
                kCostoUnidad,    kUltimoCosto,  kImpX,      kCodigo};
    }
    return {kNombreProducto, kUnidadMedida, kCantidad,    kSubTotal, kDescuento,
            kTotal,          kCostoUnidad,  kUltimoCosto, kCodigo};
}

namespace {

// A template so that one chain serves both callers: a const line yields a const pointer, a mutable
// one a writable pointer into the line itself. Titles must match exactly.
template <typename Linea> auto campo(Linea &l, const QString &titulo) -> decltype(&l.Codigo)
{
    if (titulo == LineaCompra::kNombreProducto) {
        return &l.NombreProducto;
    }
    if (titulo == LineaCompra::kUnidadMedida) {
        return &l.UnidadMedida;
    }
    if (titulo == LineaCompra::kCantidad) {
        return &l.Cantidad;
    }
    if (titulo == LineaCompra::kImpuesto) {
        return &l.Impuesto;
    }
    if (titulo == LineaCompra::kValorImpuesto) {
        return &l.ValorImpuesto;
    }
    if (titulo == LineaCompra::kSubTotal) {
        return &l.SubTotal;
    }
    if (titulo == LineaCompra::kDescuento) {
        return &l.Descuento;
    }
    if (titulo == LineaCompra::kTotal) {
        return &l.Total;
    }
    if (titulo == LineaCompra::kCostoUnidad) {
        return &l.CostoUnidad;
    }
    if (titulo == LineaCompra::kUltimoCosto) {
        return &l.UltimoCosto;
    }
    if (titulo == LineaCompra::kImpX) {
        return &l.ImpX;
    }
    if (titulo == LineaCompra::kCodigo) {
        return &l.Codigo;
    }
    // With null, celda answers an empty text and setCelda changes nothing. A new column needs its
    // branch above as well as its place in columnas.
    return nullptr;
}

} // namespace

QString LineaCompra::celda(const QString &titulo) const
{
    const QString *c = campo(*this, titulo);
    return c ? *c : QString();
}

void LineaCompra::setCelda(const QString &titulo, const QString &texto)
{
    if (QString *c = campo(*this, titulo)) {
        *c = texto;
    }
}

double LineaCompra::numero(const QString &texto)
{
    return TextoNumerico::aNumero(texto).value_or(0);
}

double LineaCompra::montoNeto() const
{
    const double s = numero(SubTotal);
    QString d = Descuento.trimmed();
    // The sign chooses the rule and is cut off before the number is read: on a subtotal of 1000,
    // "10%" leaves 900 and "10" leaves 990.
    const bool porcentaje = d.endsWith(QLatin1Char('%'));
    if (porcentaje) {
        d.chop(1);
    }
    return montoNeto(s, numero(d), porcentaje);
}

double LineaCompra::montoNeto(double subtotal, double descuento, bool porcentaje)
{
    if (descuento <= 0) {
        return subtotal;
    }
    return porcentaje ? subtotal * (1 - descuento / 100) : subtotal - descuento;
}

bool LineaCompra::llevaImpuesto() const
{
    QString valor = ValorImpuesto.trimmed();
    if (valor.endsWith(QLatin1Char('%'))) {
        valor.chop(1);
    }
    // Either cell is enough, so a fixed tax of 500 counts although its ImpX is 0.
    return numero(ImpX) != 0 || numero(valor) != 0;
}

double LineaCompra::base() const
{
    const double total = numero(Total);
    // Taxed, with 10000 after discount and a total of 11900, the base is 10000; untaxed, with 9996
    // rounded to a total of 10000, it is 10000.
    return llevaImpuesto() ? std::min(montoNeto(), total) : total;
}

bool LineaCompra::masCostosa() const
{
    // A last cost that is empty or unreadable counts as 0, so any positive unit cost then marks
    // the line.
    return numero(CostoUnidad) > numero(UltimoCosto);
}
