#include "DAO_Comandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QDate>

QString DAO_Comandas::fechaTrabajo()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"));
    if (!rs.ok() || rs.eof())
        return {};
    const QDate fecha = QDate::fromString(rs.texto(QStringLiteral("Fecha")).trimmed(), Qt::ISODate);
    return fecha.isValid() ? fecha.toString(Qt::ISODate) : QString();
}
