#pragma once

#include "domain/ListadoReporte.h"

#include <QStringList>

// A composed list as text rows to compare: each row's values as they came (amounts as numbers),
// joined by TAB, then "|" and what the row stands for where it stands for something ("|total").
inline QStringList filasListado(const ListadoReporte &l)
{
    QStringList filas;
    for (const ListadoReporte::Fila &f : l.filas) {
        QStringList celdas;
        for (const QVariant &v : f.valores) {
            celdas << v.toString();
        }
        QString fila = celdas.join(u'\t');
        switch (f.resalte) {
        case ListadoReporte::Resalte::Total:
            fila += QStringLiteral("|total");
            break;
        case ListadoReporte::Resalte::Movimiento:
            fila += QStringLiteral("|movimiento");
            break;
        case ListadoReporte::Resalte::Conteo:
            fila += QStringLiteral("|conteo");
            break;
        case ListadoReporte::Resalte::Diferencia:
            fila += QStringLiteral("|diferencia");
            break;
        case ListadoReporte::Resalte::Tarjeta:
            fila += QStringLiteral("|tarjeta");
            break;
        case ListadoReporte::Resalte::Seleccion:
            fila += QStringLiteral("|seleccion");
            break;
        case ListadoReporte::Resalte::Ninguno:
            break;
        }
        filas << fila;
    }
    return filas;
}
