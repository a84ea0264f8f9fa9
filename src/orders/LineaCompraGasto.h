#pragma once

#include <QString>

// One line of the outflows journal (or of its history) as the queries hand it to screens, prints
// and workbooks, always in lists. Each loader fills the fields its query gives; the others stay
// empty or 0.
struct LineaCompraGasto {
    QString NombreProducto;
    QString Medida; // unit as registered; "Unidad" when the journal holds none
    double Cantidad = 0;
    double Valor = 0; // line total; on a withholding entry the amount withheld
    QString Especie;
    QString IdFactura;
    qint32 MarcaImpuesto = 0; // the tax rate in percent; 0 for a tax of fixed amount
    QString CodigoAB;
    QString CodigoC;
    double Costo = 0;       // the unit cost the books give the line (CostoCompra)
    QString NombreImpuesto; // the tax as shown: a rate, or its amount as currency
    QString ImpX;
    double Base = 0; // total minus tax
    double ImpVr = 0;
};
