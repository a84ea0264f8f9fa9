/*
 * Keeps the work owed after a close as a table row with four mark columns, each 1 while its step
 * is still to be done. The row is inserted on the transaction the caller has open, so it stands or
 * falls with the close itself. Completing a step clears its mark, does the work and deletes the
 * row once all four marks are 0, in one transaction, so a failure brings the mark back. The
 * catch-up run only lists the marks and sends each one through that same path. Nothing is
 * remembered between calls: the table is all that closes, restarts and stations share.
 */
#include "CierresPendientes.h"

#include "BufferServidor.h"
#include "CierreContable.h"
#include "HistorialCierre.h"

#include "stock/DAO_Inventar.h"

#include "data/PuntosPausa.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QLoggingCategory>

#include <array>

namespace {

Q_LOGGING_CATEGORY(lcPendientes, "zafiro.closing.pendientes")

using Paso = CierresPendientes::Paso;

// The order here is the order of the catch-up run, and Fila::pendiente is indexed by the same
// positions. A further step also needs its column in columna(), in the INSERT, in the SELECT of
// completarTodos and in the DELETE condition of completar.
constexpr std::array<Paso, 4> kPasos = {Paso::SaldosInsumos, Paso::CierreMes, Paso::Utilidad,
                                        Paso::Servidor};

// The column that marks the step; a fixed name, never operator text.
QString columna(Paso paso)
{
    switch (paso) {
    case Paso::SaldosInsumos:
        return QStringLiteral("SaldosInsumos");
    case Paso::CierreMes:
        return QStringLiteral("CierreMes");
    case Paso::Utilidad:
        return QStringLiteral("Utilidad");
    case Paso::Servidor:
        return QStringLiteral("Servidor");
    }
    return {};
}

// The middle part of a pause point's name, which is not the column name: CierreMes gives "mes",
// hence "cierre-mes-escrito".
QString nombrePunto(Paso paso)
{
    switch (paso) {
    case Paso::SaldosInsumos:
        return QStringLiteral("saldos");
    case Paso::CierreMes:
        return QStringLiteral("mes");
    case Paso::Utilidad:
        return QStringLiteral("utilidad");
    case Paso::Servidor:
        return QStringLiteral("servidor");
    }
    return {};
}

// The step's work for its close; false with the reason in *motivo when it could not be done
// (a failed statement leaves its own reason in the transaction).
bool hacer(Paso paso, const CierresPendientes::Cierre &c, QString *motivo)
{
    const QString fecha = c.fecha.toString(Qt::ISODate);
    switch (paso) {
    case Paso::SaldosInsumos:
        return DAO_Inventar().setSaldoCierre();
    case Paso::CierreMes:
        return HistorialCierre().CierreMes(c.fecha);
    case Paso::Utilidad: {
        CierreContable contable;
        const bool ok = contable.RegistrarUtilidadEjercicio(c.fecha);
        if (!ok) {
            *motivo = contable.error();
        }
        return ok;
    }
    case Paso::Servidor: {
        BufferServidor servidor;
        // The chain stops at the first call that fails. A partial close runs registrarDia alone.
        // The rows its copy added to the history have keys above desde and up to hasta: with 100
        // and 140, keys 101 to 140.
        return (c.parcial || servidor.registrarControl()) &&
               servidor.registrarDia(fecha, c.desde, c.hasta) &&
               (c.parcial || servidor.EnviarRventServidor(fecha));
    }
    }
    return false;
}

} // namespace

QString CierresPendientes::caption(Paso paso)
{
    switch (paso) {
    case Paso::SaldosInsumos:
        return QStringLiteral("Saldos de cierre de los insumos");
    case Paso::CierreMes:
        return QStringLiteral("Cierre contable del mes");
    case Paso::Utilidad:
        return QStringLiteral("Registrando Contabilidad Utilidad Neta");
    case Paso::Servidor:
        return QStringLiteral("Poniendo la información en el buffer del servidor");
    }
    return {};
}

QString CierresPendientes::puntoEscrito(Paso paso)
{
    return QStringLiteral("cierre-%1-escrito").arg(nombrePunto(paso));
}

QString CierresPendientes::puntoHecho(Paso paso)
{
    return QStringLiteral("cierre-%1-hecho").arg(nombrePunto(paso));
}

qint64 CierresPendientes::registrar(const Cierre &c)
{
    // Without the inventory module SaldosInsumos starts at 0, so completar takes that step as
    // already done. The other three start at 1, so a new row is never without pending work.
    return ConexionBD().Insert(
        QStringLiteral("INSERT INTO CIERRESPENDIENTES (Fecha, Parcial, Desde, Hasta, "
                       "SaldosInsumos, CierreMes, Utilidad, Servidor) VALUES (?, ?, ?, ?, ?, 1, "
                       "1, 1)"),
        {c.fecha.toString(Qt::ISODate), c.parcial ? 1 : 0, c.desde, c.hasta,
         c.saldosInsumos ? 1 : 0});
}

bool CierresPendientes::completar(qint64 id, Paso paso, QString *motivo)
{
    clsConnAdmin &db = ConexionBD();
    const QString marca = columna(paso);
    Transaccion t(db);
    // Taking the mark first: a station that finds it taken has nothing to do, and one that
    // waits for another's transaction finds it taken once that one commits.
    const int tomada = db.comando(
        QStringLiteral("UPDATE CIERRESPENDIENTES SET %1 = 0 WHERE Id = ? AND %1 = 1").arg(marca),
        {id});
    // No row matched: the mark is already 0, or the row went with its last step. Both count as
    // done, so callers may ask for a step without checking it first.
    if (tomada == 0) {
        t.rollback();
        return true;
    }
    Cierre c;
    QString razon;
    bool ok = tomada == 1;
    if (ok) {
        // The date and key range come from the row, since a late step may run when the working
        // date has moved on.
        Recordset rs = db.Query(QStringLiteral("SELECT Fecha, Parcial, Desde, Hasta FROM "
                                               "CIERRESPENDIENTES WHERE Id = ?"),
                                {id});
        ok = rs.ok() && !rs.eof();
        if (ok) {
            c.fecha = QDate::fromString(rs.texto(QStringLiteral("Fecha")), Qt::ISODate);
            c.parcial = rs.entero(QStringLiteral("Parcial")) != 0;
            c.desde = rs.entero(QStringLiteral("Desde"));
            c.hasta = rs.entero(QStringLiteral("Hasta"));
        }
    }
    // The work must succeed before the DELETE is tried. Deleting no row is normal, hence >= 0:
    // marks 0,0,1,1 after CierreMes keep the row, and 0,0,0,0 after Servidor remove it. If
    // Utilidad failed earlier, the row outlives Servidor.
    ok = ok && hacer(paso, c, &razon) &&
         db.comando(QStringLiteral("DELETE FROM CIERRESPENDIENTES WHERE Id = ? AND "
                                   "SaldosInsumos = 0 AND CierreMes = 0 AND Utilidad = 0 "
                                   "AND Servidor = 0"),
                    {id}) >= 0;
    if (ok) {
        // Still uncommitted here: a program that dies at this point leaves the mark at 1 and the
        // step to be done again.
        PuntosPausa::llegar(puntoEscrito(paso));
    }
    QString numero;
    QString texto;
    if (ok && t.commitSinAviso(&numero, &texto)) {
        PuntosPausa::llegar(puntoHecho(paso));
        return true;
    }
    // A commit that failed skips this block, its reason being in texto already. After a failed
    // statement the commit call rolls back and supplies the reason; a step that merely refused is
    // rolled back here and explained by razon, or else by the connection's last error.
    if (!ok) {
        if (db.transactionFailed()) {
            (void)t.commitSinAviso(&numero, &texto);
        } else {
            t.rollback();
        }
    }
    *motivo = !texto.isEmpty() ? texto : !razon.isEmpty() ? razon : db.lastError();
    qCWarning(lcPendientes) << "step" << marca << "of the close" << id << "failed:" << *motivo;
    return false;
}

QStringList CierresPendientes::completarTodos(const std::function<void(const QString &)> &progreso)
{
    struct Fila {
        qint64 id;
        QString fecha;
        std::array<bool, kPasos.size()> pendiente;
    };
    // The list is read in full before any step runs, because completar updates and deletes rows of
    // this table. A mark that another station clears meanwhile does no harm: completar finds it
    // taken and returns true.
    QList<Fila> filas;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Id, Fecha, SaldosInsumos, CierreMes, Utilidad, Servidor FROM "
                       "CIERRESPENDIENTES ORDER BY Id"));
    // An unreadable table is returned as one failed entry, so the caller reports it like a failed
    // step.
    if (!rs.ok()) {
        return {QStringLiteral("Pasos pendientes de cierres anteriores: ") + rs.errorText()};
    }
    for (; !rs.eof(); rs.MoveNext()) {
        Fila f{rs.entero(QStringLiteral("Id")), rs.texto(QStringLiteral("Fecha")), {}};
        for (size_t i = 0; i < kPasos.size(); ++i) {
            f.pendiente[i] = rs.entero(columna(kPasos[i])) != 0;
        }
        filas << f;
    }
    QStringList fallidos;
    for (const Fila &f : filas) {
        for (size_t i = 0; i < kPasos.size(); ++i) {
            if (!f.pendiente[i]) {
                continue;
            }
            if (progreso) {
                progreso(caption(kPasos[i]));
            }
            QString motivo;
            // A failure does not stop the run: if CierreMes fails, Utilidad and Servidor of that
            // close are still tried, and so are later closes.
            if (!completar(f.id, kPasos[i], &motivo)) {
                fallidos << QStringLiteral("%1 (cierre del %2): %3")
                                .arg(caption(kPasos[i]), f.fecha, motivo);
            }
        }
    }
    return fallidos;
}

int CierresPendientes::cuantos()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT COUNT(*) AS n FROM CIERRESPENDIENTES"));
    // Counting rows is enough because a row is deleted along with its last mark. Callers must tell
    // -1, a failed read, from 0, nothing pending.
    return rs.ok() && !rs.eof() ? int(rs.entero(QStringLiteral("n"))) : -1;
}
