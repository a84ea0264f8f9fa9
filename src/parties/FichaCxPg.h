#pragma once

#include <QString>

// One movement of the ledger CXPG in memory, a field per column. Each reader fills the fields its
// query gives and leaves the others empty (0 for the numbers); dates are "yyyy-MM-dd" texts, empty
// when the column holds none.
struct FichaCxPg {
    qint32 IdComanda = 0;
    qint32 IdEmpleado = 0; // the party
    QString NombreProducto;
    double Cantidad = 0;
    double Valor = 0; // signed: payables negative
    QString Fecha;
    QString Hora;
    QString Nombre; // the party's name when the row was written
    QString Estado;
    QString IdFactura;
    QString Concepto;
    qint32 ok = 0;
    QString idproducto; // the means fixed at registration
    QString Supervisor;
    QString Tercero;   // the party's document
    QString FechaPago; // due date, or the settlement date once settled
    QString Especie;   // the means of settlement
    qint32 Codigo = 0;
};
