#pragma once

#include "InformeRollo.h"

#include <QString>

// Two lists of the invoice printer: every product with its price, and the audit log's rows of a
// range. (The count sheet and the differences of a count are the printing engine's, on the count
// screen's road: DocumentosInventario.) A list without rows starts no job and answers
// SinContenido; a failing read or a printer that does not answer prints nothing and error() says
// why.
class InformesInventario : public InformeRollo {
public:
    explicit InformesInventario(imprimir &imp) : InformeRollo(imp) {}

    // Every product with its unit price, under the business header.
    Estado listaPrecios();
    // The audit rows from fechaI to fechaF whose concept begins with Consulta ("Factura
    // Reversada": of that state), one entry each: the time of the correction, the product, the
    // quantity and the value, then who made it and why.
    Estado Correciones(const QString &fechaI, const QString &fechaF, const QString &Consulta);
};
