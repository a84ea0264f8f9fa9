#pragma once

#include "FilasCuenta.h"

#include "domain/CuentaFactura.h"
#include "domain/FichaTercero.h"

#include <QList>
#include <QString>

class Configuracion;

// The account record built from its journal rows, read once, and from what the rows point to
// outside the journal; no statement is sent here, every figure comes from the account rules.
namespace ArmadoCuenta {

// What the account's rows point to outside the journal, read by the caller.
struct Externos {
    FichaTercero tercero;    // the customer of FilasCuenta::tercero(); empty when none
    Dinero descuentoFactura; // the invoice's discount row ("Descuentos en Ventas")
    Dinero retencionFuente;  // its withholding rows, as the settlement wrote them
    Dinero retencionIca;
    QDate fechaLimitePago; // due date of a credit invoice; invalid when none
};

// The lines of the account (none when it has none): one per row, or with "Agrupar
// Productos Cuenta" one per product, tax and category in the order each first appears (the
// time and id of its latest line, the greatest waiter name, no note).
QList<LineaComanda> lineasCuenta(const QList<FilasCuenta::Linea> &lineas, bool agrupar);

// The account record: descuento, when not 0, stands for the account's discount; ahora is the
// time of an open account; agrupar lays the lines out as lineasCuenta does. The settings are the
// snapshot the account rules read.
CuentaFactura armar(const FilasCuenta &filas, const Externos &externos, const Configuracion &c,
                    double descuento, const QString &ahora, bool agrupar);

} // namespace ArmadoCuenta
