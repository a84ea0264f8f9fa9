#pragma once

#include "CalculoCompra.h"
#include "LineaCompra.h"

#include "domain/FichaTercero.h"

#include <QList>
#include <QString>

// Saving a supplier invoice of the open period and reopening it. An invoice is saved whole or
// not at all: the supplier's record, the removal of what the period already held under its
// number, its lines and withholdings in the outflows journal and, bought on credit, its payable,
// in one transaction. Saving the same number again replaces its lines and its payable.
class RegistroFacturaCompra {
public:
    struct Factura {
        FichaTercero proveedor;
        QString idFactura;
        QString especie; // a stored kind of money: cash, card or bought on credit (MediosPago)
        QList<LineaCompra> lineas;
        QString reteFuente; // the withholding boxes; a text that is no number counts as 0
        QString reteICA;
    };

    struct Resultado {
        bool grabada = false;
        double valor = 0; // the lines less the withholdings
    };

    // Saves the invoice; nothing at all without an invoice number or supplier. Lines without a
    // name are skipped. A named line whose quantity is 0 or less stops the save with a message
    // naming the line; so does an invoice whose payable this supplier already settled (saving it
    // again would charge a paid invoice anew). Any failure rolls everything back and the
    // operator is told why.
    Resultado GrabarFactura(Factura factura);

    // What the open period holds of an invoice: its lines as the grid shows them (each with its
    // amount after discount as subtotal, discount "0", its total, its tax and rate, the unit
    // cost the books give it and the supply's last cost) and its withholdings at their gross
    // amount. Empty lines and no
    // withholdings when the journal holds no line of it.
    struct Registrada {
        QList<LineaCompra> lineas;
        double reteFuente = 0;
        double reteICA = 0;
    };
    Registrada CargarFacturaRegistrada(const QString &idFactura, const FichaTercero &proveedor,
                                       const ReglasCompra &reglas);

    // The tax types of the settings (rows "ImpuestoN"): description and rate in percent.
    static QList<TipoImpuesto> TiposImpuesto();

    // The account its item lines carry: stock bought. Its withholdings carry the account of
    // their kind (ReglasCuenta::cuentaRetencionCompra).
    static const QString kCuentaCompra;
};
