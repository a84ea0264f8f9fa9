#include "DAO_Konta.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Konta::CuentasArbolPuc(const QString &cuenta)
{
    // The hidden accounts are found through the code's own account and sub-account, by key.
    return ConexionBD().Query(
        QStringLiteral("SELECT p.Codigo AS codigo, p.Nombre AS nombre FROM PUC p "
                       "WHERE p.Codigo LIKE ? AND NOT EXISTS (SELECT 1 FROM PUC a "
                       "WHERE a.Codigo IN (SUBSTR(p.Codigo, 1, 4), SUBSTR(p.Codigo, 1, 6), "
                       "p.Codigo) AND a.Nombre LIKE '%AJUSTES POR INFLACI%') "
                       "ORDER BY p.Codigo"),
        {cuenta + QLatin1Char('%')});
}

Recordset DAO_Konta::getComprobante(const QDate &fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha AS f, Codigo AS c, Concepto AS k, SUM(Debito) AS d, "
                       "SUM(Credito) AS h FROM Konta WHERE Fecha = ? "
                       "GROUP BY Concepto, Codigo, Fecha ORDER BY Codigo, Concepto"),
        {fecha.toString(Qt::ISODate)});
    if (!rs.ok())
        return rs;
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext())
        filas.append({rs.Fields(0), rs.Fields(1), rs.Fields(2),
                      FormatoReporte::moneda(rs.numero(QStringLiteral("d"))),
                      FormatoReporte::moneda(rs.numero(QStringLiteral("h")))});
    return Recordset::fromRows({QStringLiteral("FECHA"), QStringLiteral("CODIGO"),
                                QStringLiteral("CONCEPTO"), QStringLiteral("Débito"),
                                QStringLiteral("Crédito")},
                               filas);
}

QVariant DAO_Konta::getBalanceComprobacion(int) { return {}; }

void DAO_Konta::cierreDiario() {}
