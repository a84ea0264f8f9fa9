#pragma once

#include "domain/ListadoReporte.h"

#include <QStringList>

// The name of what a row stands for, as the tests write it ("" for nothing).
inline QString nombreResalte(ListadoReporte::Resalte r)
{
    using R = ListadoReporte::Resalte;
    switch (r) {
    case R::Total:
        return QStringLiteral("total");
    case R::Movimiento:
        return QStringLiteral("movimiento");
    case R::Conteo:
        return QStringLiteral("conteo");
    case R::Diferencia:
        return QStringLiteral("diferencia");
    case R::Compra:
        return QStringLiteral("compra");
    case R::LineaCompra:
        return QStringLiteral("lineaCompra");
    case R::Descuento:
        return QStringLiteral("descuento");
    case R::Traslado:
        return QStringLiteral("traslado");
    case R::PagoProveedor:
        return QStringLiteral("pagoProveedor");
    case R::PagoTercero:
        return QStringLiteral("pagoTercero");
    case R::TrasladoMes:
        return QStringLiteral("trasladoMes");
    case R::PagoProveedorMes:
        return QStringLiteral("pagoProveedorMes");
    case R::Tarjeta:
        return QStringLiteral("tarjeta");
    case R::Seleccion:
        return QStringLiteral("seleccion");
    case R::Ninguno:
        break;
    }
    return {};
}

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
        if (f.resalte != ListadoReporte::Resalte::Ninguno) {
            fila += u'|' + nombreResalte(f.resalte);
        }
        filas << fila;
    }
    return filas;
}
