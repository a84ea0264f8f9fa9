/*
 * Answers how a unit of a supply converts into a measure, reading the conversion table directly
 * for factors and base measures and passing the unit list and new rows on to the data layer.
 */
#include "DAO_Conversion.h"

#include "domain/DAO_Correcciones.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

QStringList DAO_Conversion::ListaMedidaInsumosReceta(const QString &filtroMedida)
{
    return DAO_XX0100().ListaMedidaInsumosReceta(filtroMedida);
}

bool DAO_Conversion::registrar_conversion(const QString &unidad, double cantidad,
                                          const QString &medida)
{
    // The data layer writes conversion rows in one place for every caller.
    return DAO_Correcciones().registrar_conversion(unidad, cantidad, medida);
}

double DAO_Conversion::conversion(const QString &unidad, const QString &medida, double cantidad)
{
    // Should a pair have several rows, the smallest Cantidad is used, so the answer does not
    // depend on row order.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Cantidad FROM conversion WHERE Unidad = ? AND Medida = ? "
                       "ORDER BY Cantidad LIMIT 1"),
        {unidad.trimmed(), medida.trimmed()});
    if (!rs.ok() || rs.eof() || rs.Fields(QStringLiteral("Cantidad")).isNull()) {
        return cantidad;
    }
    // With a row giving 500 GRAMOS per unit, 3 units become 1500.
    return cantidad * rs.numero(QStringLiteral("Cantidad"));
}

QString DAO_Conversion::Fundamental(const QString &unidad)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Medida FROM conversion WHERE Unidad = ? AND Medida IN ('GRAMOS', "
                       "'CC')"),
        {unidad.trimmed()});
    bool gramos = false;
    bool cc = false;
    // The rows come in no set order, so they are read to the end before choosing: grams win over
    // CC even when CC comes first.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString medida = rs.texto(QStringLiteral("Medida")).toUpper();
        gramos = gramos || medida == QStringLiteral("GRAMOS");
        cc = cc || medida == QStringLiteral("CC");
    }
    if (gramos) {
        return QStringLiteral("GRAMOS");
    }
    return cc ? QStringLiteral("CC") : QStringLiteral("UNIDAD");
}
