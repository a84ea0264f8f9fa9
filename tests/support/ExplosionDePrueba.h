#pragma once

#include "stock/ExplosionReceta.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

// A recipe explosion for tests of what sits below the catalogue: the fixed recipe lines of the
// code read straight from RZS, each with its supply's name and unit, or, without any, the item
// itself once (named when it is a supply). Lines come in the order the database keeps them.
inline ExplosionReceta explosionDeRecetasFijas()
{
    return [](const QString &codigo, bool) {
        QList<FichaInsumo> lineas;
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT R.IdInsumo, R.Cantidad, I.Nombre, I.Medida FROM RZS AS R LEFT "
                           "JOIN INSUMOS AS I ON I.Codigo = R.IdInsumo WHERE R.IdProducto = ? AND "
                           "R.Tipo = 'FIJO'"),
            {codigo});
        for (; !rs.eof(); rs.MoveNext()) {
            FichaInsumo f;
            f.Codigo = rs.texto(QStringLiteral("IdInsumo"));
            f.Nombre = rs.texto(QStringLiteral("Nombre"));
            f.Medida = rs.texto(QStringLiteral("Medida"));
            f.Cantidad = rs.numero(QStringLiteral("Cantidad"));
            lineas << f;
        }
        if (lineas.isEmpty()) {
            FichaInsumo propio;
            propio.Codigo = codigo;
            propio.Cantidad = 1;
            Recordset item = ConexionBD().Query(
                QStringLiteral("SELECT Nombre, Medida FROM INSUMOS WHERE Codigo = ?"), {codigo});
            if (!item.eof()) {
                propio.Nombre = item.texto(QStringLiteral("Nombre"));
                propio.Medida = item.texto(QStringLiteral("Medida"));
            }
            lineas << propio;
        }
        return lineas;
    };
}
