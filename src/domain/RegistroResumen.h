#pragma once

#include <QDate>
#include <QString>

// One row of the sales summary RVENT in memory: what the day journal's sales classification
// hands to the daily close and what the close writes through DAO_Rvent::InsertarResumen.
// Cantidad is a whole number here although the column holds fractions.
struct RegistroResumen {
    qint32 id = 0;
    QString Concepto;
    QString NombreProducto;
    qint32 Cantidad = 0;
    double Valor = 0;
    QString Hora;
    QDate Fecha;
    double Costo = 0;
    double SubTotal = 0;
    QString Tercero;
    QString Codigo;
};
