#include "DAO_Comandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QTime>

#include <cmath>

double DAO_Comandas::totalVentas(const QString &hora)
{
    QString sql =
        QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM COMANDAS WHERE Concepto = 'Ventas'");
    Parametros parametros;
    const QTime desde = QTime::fromString(hora.trimmed().left(5), QStringLiteral("HH:mm"));
    if (desde.isValid()) {
        sql +=
            QStringLiteral(" AND CASE WHEN LENGTH(Hora) >= 5 THEN CAST(SUBSTR(Hora, 1, 2) AS "
                           "INTEGER) * 60 + CAST(SUBSTR(Hora, 4, 2) AS INTEGER) ELSE -1 END > ?");
        parametros << desde.hour() * 60 + desde.minute();
    }
    Recordset rs = ConexionBD().Query(sql, parametros);
    return std::abs(rs.numero(QStringLiteral("precio")));
}
