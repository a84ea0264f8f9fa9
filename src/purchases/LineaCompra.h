#pragma once

#include <QString>
#include <QStringList>

// One line of a supplier invoice as the purchase grid shows it: every cell a text, read as a
// number where the arithmetic needs one (a text that is no number counts as 0). The titles of
// the grid's columns are the names the screen finds them by.
struct LineaCompra {
    QString NombreProducto;
    QString UnidadMedida;
    QString Cantidad;
    QString Impuesto;      // the tax description (common-regime supplier)
    QString ValorImpuesto; // the rate followed by "%", or a fixed tax amount
    QString SubTotal;      // what was typed before discount and tax
    QString Descuento;     // an amount, or a percentage with a trailing "%"
    QString Total;
    QString CostoUnidad;
    QString UltimoCosto;
    QString ImpX; // the rate in percent, 0 for a tax without rate
    QString Codigo;

    static const QString kNombreProducto;
    static const QString kUnidadMedida;
    static const QString kCantidad;
    static const QString kImpuesto;
    static const QString kValorImpuesto;
    static const QString kSubTotal;
    static const QString kDescuento;
    static const QString kTotal;
    static const QString kCostoUnidad;
    static const QString kUltimoCosto;
    static const QString kImpX;
    static const QString kCodigo;

    // The columns of the grid in screen order: twelve for a supplier in the common regime, nine
    // (no tax columns) for any other.
    static QStringList columnas(bool proveedorComun);

    // The cell under a column title; an unknown title has none.
    [[nodiscard]] QString celda(const QString &titulo) const;
    void setCelda(const QString &titulo, const QString &texto);

    // The amount after discount: the subtotal less the discount amount, or less its percentage.
    [[nodiscard]] double montoNeto() const;
    // The same rule on numbers already read, for the grid's arithmetic while a cell is being
    // confirmed: a discount of 0 or below takes nothing off, and never adds.
    [[nodiscard]] static double montoNeto(double subtotal, double descuento, bool porcentaje);
    // Whether the line carries a tax: a rate, or an amount of its own.
    [[nodiscard]] bool llevaImpuesto() const;
    // The line's taxable base as the books keep it, its total less its tax: the amount after
    // discount for a line with a tax (never above the total), the total for a line without one,
    // as what the rounding of the total to the peso took off or added is value, not tax.
    [[nodiscard]] double base() const;
    // A unit cost above the supply's last cost marks the line.
    [[nodiscard]] bool masCostosa() const;

    // A cell read as a number; 0 when it is empty or no number.
    static double numero(const QString &texto);
};
