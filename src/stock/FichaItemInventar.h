#pragma once

#include <QString>

// One row of the older item table INVENTAR in memory: chiefly an expense concept, whose code is
// the account of the chart it books to and whose Control is the picture of its button. idrg 0
// means that no item was found.
struct FichaItemInventar {
    qint32 idrg = 0;
    qint32 Codigo = 0;
    QString Nombre;
    QString Porcion;
    QString Tipo;
    qint16 Valor = 0;
    QString Fecha;
    double Cantidad = 0;
    qint16 Numero = 0;
    qint16 entradas = 0;
    double Costo = 0;
    double Saldo = 0;
    qint16 Control = 0;
    qint16 Filtro = 0;
    QString Medida;
    double CantidadMedida = 0;
    double StockMin = 0;
    double StockMax = 0;
    QString DescripcionCuenta;
};
