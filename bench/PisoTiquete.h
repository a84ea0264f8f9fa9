#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The floor of an order ticket: what the ticket of one preparation area sends through the bare
// driver, its due lines read with their product names and each one's print mark cleared.
namespace piso {

// The names of the area's lines of the account ordered around that business minute.
inline QStringList lineasTiquete(QSqlDatabase &db, const QString &mesa, const QString &area,
                                 int minuto)
{
    QSqlQuery q(db);
    q.prepare("SELECT c.IdComanda, c.Cantidad, p.NombreProducto, c.Detalle FROM COMANDAS c "
              "INNER JOIN PRODUCTOS p ON c.CodigoAB = p.CodigoAB WHERE c.idmesa = ? "
              "AND c.Valor <> 0 AND c.ImprM = 'X' AND p.Negocio = ? "
              "AND ABS(c.IdProducto - ?) < 3 ORDER BY c.IdComanda");
    q.addBindValue(mesa);
    q.addBindValue(area);
    q.addBindValue(minuto);
    q.exec();
    QStringList nombres;
    while (q.next()) {
        QSqlQuery u(db);
        u.prepare("UPDATE COMANDAS SET ImprM = ' ' WHERE IdComanda = ?");
        u.addBindValue(q.value(0));
        u.exec();
        nombres << q.value(2).toString();
    }
    return nombres;
}

} // namespace piso
