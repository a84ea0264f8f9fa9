#pragma once

#include <QString>

struct FichaItemInventar;
struct FichaTercero;

// One expense of the open day, written to the outflows journal as a "Compras y Gastos" line of
// quantity 1 booked to the concept's own account, with no tax.
class RegistroGasto {
public:
    enum class Resultado {
        Grabado,
        ValorNoValido, // "Debe esribir un valor valido": nothing written
        NoGrabado,     // the journal refused it (the operator has been told why)
    };

    // Writes the expense of that concept to that supplier paid by the button's means ("Pago en
    // Efectivo" gives "Efectivo"). An empty detail becomes "Sin Detalle" (in the caller's text
    // too); an amount that is no number, or is 0 or less, is refused with the message. The
    // amount is read as it shows, thousands grouped ("150.000" is 150000).
    Resultado Grabar(const FichaTercero &proveedor, const FichaItemInventar &concepto,
                     QString &detalle, const QString &valor, const QString &boton);
};
