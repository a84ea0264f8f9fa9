#pragma once

#include <QString>

// The kind of row (Concepto) a sale's settlement writes here, its discount and the customer's
// withholding alike: what tells a sale's withholding from a supplier invoice's own.
inline const QString kConceptoVentasComanCyG = QStringLiteral("Descuentos en Ventas");

// One row of the outflows journal COMANCYG as a writer gives it, columns in table order but the
// key. EscrituraComanCyG::registrar dates it with the working date and the current time and names
// the current user in Mesero where those are left empty.
struct RegistroComanCyG {
    QString IdMesa = QStringLiteral("87");
    QString NombreProducto;
    double Cantidad = 1;
    QString Medida;
    double Valor = 0;
    QString Fecha;
    QString Hora;
    QString Mesero;
    QString Especie;
    QString Estado = QStringLiteral("Cancelado");
    QString IdFactura = QStringLiteral("0");
    QString Concepto;
    QString ok = QStringLiteral("0");
    QString idproducto = QStringLiteral("0");
    QString Detalle;
    double Imp = 0;
    qint32 Codigo = 0;
    QString ImpX;
    double ImpVr = 0;
    double CantidadRegistro = 1;
    QString MedidaRegistro;
    QString CodigoC;
    QString CodigoAB = QStringLiteral("0");
    QString Tercero = QStringLiteral("0");
    QString usuario;
};
