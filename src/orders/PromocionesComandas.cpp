/*
 * Stores, lists, deletes and draws loyalty promotions straight from the table promociones, keeping
 * nothing between calls. An edit writes a new row in place of the old one, so an Id is good only
 * until the next edit. The draw compares the program's clock and the bill's amount with each
 * stored window and Valor, then picks at random among the rows that pass. It relies on the time
 * format that the edit writes, so the two must change together.
 */
#include "PromocionesComandas.h"

#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QList>
#include <QRandomGenerator>
#include <QTime>

Recordset PromocionesComandas::getListaPromocionesRs()
{
    // Quoted names keep the headers of the list alike on both engines.
    return ConexionBD().Query(QStringLiteral(
        "SELECT Id AS \"Id\", Promocion AS \"Promocion\", Condicion AS \"Condicion\", "
        "HoraInicial AS \"Hora Inicial\", HoraFinal AS \"Hora Final\", Valor AS \"Valor\", "
        "'(a)' AS \"Actualizar\", '(x)' AS \"Elimimar\" FROM promociones ORDER BY Id"));
}

// A failed query and an Id with no row give the same empty record, so the caller cannot tell them
// apart.
FichaPromocion PromocionesComandas::getPromocion(qint32 id)
{
    FichaPromocion p;
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT * FROM promociones WHERE Id = ?"), {id});
    if (!rs.ok() || rs.eof()) {
        return p;
    }
    p.Promocion = rs.texto(QStringLiteral("Promocion"));
    p.Condicion = rs.texto(QStringLiteral("Condicion"));
    p.HoraInicial = rs.texto(QStringLiteral("HoraInicial"));
    p.HoraFinal = rs.texto(QStringLiteral("HoraFinal"));
    // The value goes through text before it is read as a number; one that cannot be read becomes
    // 0.
    p.Valor =
        FormatoFijo::leerNumero(FormatoFijo::texto(rs.Fields(QStringLiteral("Valor")))).value_or(0);
    return p;
}

bool PromocionesComandas::setPromocion(qint32 id, const QString &promocion,
                                       const QString &condicion, const QTime &hora1,
                                       const QTime &hora2, double valor)
{
    clsConnAdmin &db = ConexionBD();
    // Without the transaction, a failed insert after the delete would lose the promotion. An Id
    // that matches no row deletes nothing, so the same two steps also add a new one.
    Transaccion t(db);
    db.comando(QStringLiteral("DELETE FROM promociones WHERE Id = ?"), {id});
    db.comando(QStringLiteral("INSERT INTO promociones (Promocion, Condicion, HoraInicial, "
                              "HoraFinal, Valor) VALUES (?, ?, ?, ?, ?)"),
               {promocion, condicion, hora1.toString(QStringLiteral("HH:mm:ss")),
                hora2.toString(QStringLiteral("HH:mm:ss")), valor});
    return t.commit();
}

bool PromocionesComandas::deletePromocion(qint32 id)
{
    // An answer of 0 still counts as success; only a negative one is a failure.
    return ConexionBD().comando(QStringLiteral("DELETE FROM promociones WHERE Id = ?"), {id}) >= 0;
}

qint32 PromocionesComandas::getIdPromocionHora(double valor)
{
    // Stored windows are "HH:mm:ss" texts, which order as the times of the day they name.
    const QString ahora = platform::Clock::now().time().toString(QStringLiteral("HH:mm:ss"));
    // At 12:30:00 a bill of 50000 matches a window from 12:00:00 to 14:00:00 with Valor 40000, but
    // not one with Valor 60000.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Id FROM promociones WHERE HoraInicial <= ? AND HoraFinal >= ? "
                       "AND Valor <= ? ORDER BY Id"),
        {ahora, ahora, valor});
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error %1 (%2) in procedure getPromocionHora of "
                                                "Módulo de clase DAO_Comandas")
                                     .arg(rs.errorNumber(), rs.errorText()),
                                 QStringLiteral("Zafiro POS"));
        return 0;
    }
    QList<qint32> candidatas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        candidatas << qint32(rs.entero(QStringLiteral("Id")));
    }
    // The draw below needs at least one candidate, since bounded(n) gives an index from 0 to n -
    // 1: with three candidates, 0, 1 or 2.
    if (candidatas.isEmpty()) {
        return 0;
    }
    return candidatas.at(QRandomGenerator::global()->bounded(int(candidatas.size())));
}
