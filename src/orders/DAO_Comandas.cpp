#include "DAO_Comandas.h"

#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QTime>

#include <cmath>

Recordset DAO_Comandas::getListaPromocionesRs()
{
    // Quoted names keep the headers of the list alike on both engines.
    return ConexionBD().Query(QStringLiteral(
        "SELECT Id AS \"Id\", Promocion AS \"Promocion\", Condicion AS \"Condicion\", "
        "HoraInicial AS \"Hora Inicial\", HoraFinal AS \"Hora Final\", Valor AS \"Valor\", "
        "'(a)' AS \"Actualizar\", '(x)' AS \"Elimimar\" FROM promociones ORDER BY Id"));
}

FichaPromocion DAO_Comandas::getPromocion(qint32 id)
{
    FichaPromocion p;
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT * FROM promociones WHERE Id = ?"), {id});
    if (!rs.ok() || rs.eof())
        return p;
    p.Promocion = rs.texto(QStringLiteral("Promocion"));
    p.Condicion = rs.texto(QStringLiteral("Condicion"));
    p.HoraInicial = rs.texto(QStringLiteral("HoraInicial"));
    p.HoraFinal = rs.texto(QStringLiteral("HoraFinal"));
    p.Valor = FormatoFijo::leerNumero(FormatoFijo::texto(rs.Fields(QStringLiteral("Valor"))))
                  .value_or(0);
    return p;
}

bool DAO_Comandas::setPromocion(qint32 id, const QString &promocion, const QString &condicion,
                                const QTime &hora1, const QTime &hora2, double valor)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    db.comando(QStringLiteral("DELETE FROM promociones WHERE Id = ?"), {id});
    db.comando(QStringLiteral("INSERT INTO promociones (Promocion, Condicion, HoraInicial, "
                              "HoraFinal, Valor) VALUES (?, ?, ?, ?, ?)"),
               {promocion, condicion, hora1.toString(QStringLiteral("HH:mm:ss")),
                hora2.toString(QStringLiteral("HH:mm:ss")), valor});
    return t.commit();
}

bool DAO_Comandas::deletePromocion(qint32 id)
{
    return ConexionBD().comando(QStringLiteral("DELETE FROM promociones WHERE Id = ?"), {id}) >= 0;
}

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
