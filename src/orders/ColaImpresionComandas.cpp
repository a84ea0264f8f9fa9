/*
 * Drives the kitchen tickets through the ImprM mark of each COMANDAS row: 'X' is due for printing,
 * 'C' for reprinting, 'E' for a void ticket, and a blank is due for nothing. A Debidas holds a
 * condition with its parameters; tomarEnCola clears the marks of the lines it matches and hands
 * them back, and lineasTomadas turns that answer into a list. Methods ending in EnCola return a
 * pending answer, and the direct forms read it at once. The same rows also carry the dispatch
 * marks and the formula mark, handled at the end.
 */
#include "ColaImpresionComandas.h"

#include "ControlComandas.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "data/FormatoFijo.h"
#include "data/NewVB.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Variables.h"
#include "data/clsConnAdmin.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Lines ordered less than 3 minutes before now on the business-day clock. The clock jumps at
// 05:00 from 1739 back to 300: a line of 04:58 (1738) seen at 05:00 (300) is 2 minutes old.
const QString kVentana =
    QStringLiteral(" AND (ABS(c.IdProducto - ?) < 3 OR ABS(c.IdProducto - ?) > 1437)");

// The minute on the same clock as the IdProducto column, which kVentana compares with it.
qint32 minutoActual()
{
    return qint32(NewVB::MinutosJornada());
}

// Clears the print mark of the rows of those keys, in statements of up to 500 keys; false when
// one failed.
bool marcarSinImprimir(const QVariantList &claves)
{
    // Keeps the number of bound values in a statement limited: 1200 keys go as 500, 500 and 200.
    // An empty list runs nothing and succeeds. Groups already written are not undone here when a
    // later one fails, so the caller has to hold a transaction.
    constexpr qsizetype kPorSentencia = 500;
    for (qsizetype desde = 0; desde < claves.size(); desde += kPorSentencia) {
        const QVariantList parte = claves.mid(desde, kPorSentencia);
        if (DiarioComandas::actualizar(
                QStringLiteral("ImprM = ' '"), {},
                QStringLiteral("IdComanda IN (%1)")
                    .arg(QStringList(parte.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                parte, DiarioComandas::Aviso::Local) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

QList<LineaComanda> ColaImpresionComandas::seleccionar(const Debidas &debidas)
{
    Transaccion t(ConexionBD());
    const QList<LineaComanda> tomadas = lineasTomadas(tomarEnCola(debidas));
    // The lines are handed over only once their marks are cleared for good. If the commit fails,
    // the caller gets just the placeholder, as when nothing is due, and prints nothing.
    if (!t.commit()) {
        return {LineaComanda{}};
    }
    return tomadas;
}

// The condition has to be written for the aliases c and p, which exist only inside the subselect;
// the returned columns therefore name COMANDAS in full. The inner join leaves out lines whose
// product is not in the catalogue: they are neither returned nor unmarked.
EnCola ColaImpresionComandas::tomarEnCola(const Debidas &debidas)
{
    // One statement unmarks the lines and hands them back, with their product's catalogue name.
    return DiarioComandas::actualizarEnCola(
        QStringLiteral("ImprM = ' '"), {},
        QStringLiteral("IdComanda IN (SELECT c.IdComanda FROM COMANDAS c INNER JOIN PRODUCTOS p "
                       "ON c.CodigoAB = p.CodigoAB WHERE ") +
            debidas.condicion + QStringLiteral(")"),
        debidas.parametros,
        QStringLiteral("IdComanda, Cantidad, Detalle, (SELECT p.NombreProducto FROM PRODUCTOS p "
                       "WHERE p.CodigoAB = COMANDAS.CodigoAB) AS NombreCatalogo"));
}

QList<LineaComanda> ColaImpresionComandas::lineasTomadas(const EnCola &respuesta)
{
    Recordset rs = respuesta->filas();
    // A failed read looks the same as nothing taken: one empty element.
    if (!rs.ok()) {
        return {LineaComanda{}};
    }
    QList<LineaComanda> tomadas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.id = qint32(rs.entero(QStringLiteral("IdComanda")));
        l.cantidad = rs.numero(QStringLiteral("Cantidad"));
        // The ticket shows the catalogue's name, not the one stored in the line.
        l.NombreProducto = rs.texto(QStringLiteral("NombreCatalogo"));
        l.detalle = rs.texto(QStringLiteral("Detalle"));
        tomadas << l;
    }
    // The rows come back in no set order: the tickets list them as they were ordered.
    std::sort(tomadas.begin(), tomadas.end(),
              [](const LineaComanda &a, const LineaComanda &b) { return a.id < b.id; });
    // Element 0 is a placeholder and the real lines start at index 1. It is put in front after
    // sorting, so it plays no part in the order.
    return QList<LineaComanda>{LineaComanda{}} + tomadas;
}

// Puts the condition of tomarEnCola inside an EXISTS, so that the number depends on some line
// being due. It has to be queued before tomarEnCola, which clears the very marks tested here.
// Using one Debidas for both also keeps the same minute in the two statements.
EnCola ColaImpresionComandas::numeroSiDebidasEnCola(const Debidas &debidas)
{
    return ControlComandas::consecutivoEnCola(
        QStringLiteral("EXISTS (SELECT 1 FROM COMANDAS c INNER JOIN PRODUCTOS p ON "
                       "c.CodigoAB = p.CodigoAB WHERE ") +
            debidas.condicion + QLatin1Char(')'),
        debidas.parametros);
}

ColaImpresionComandas::Debidas
ColaImpresionComandas::debidasImprimir(const QString &area, const QString &mesa, qint32 idfactura,
                                       bool reimpresion, bool conVentana)
{
    const QString marca = reimpresion ? QStringLiteral("C") : QStringLiteral("X");
    Debidas d;
    // condicionMarcadas fills the parameters as it builds the text, so the area must be appended
    // after it to match the order of the question marks.
    d.condicion = condicionMarcadas(marca, mesa, idfactura, d.parametros) +
                  QStringLiteral(" AND p.Negocio = ?");
    d.parametros << area;
    // The window adds two question marks, hence the minute twice. At minute 720 a line of 718 is
    // still due, while one of 717 is 3 minutes old and is left marked.
    if (conVentana) {
        d.condicion += kVentana;
        const qint32 minuto = minutoActual();
        d.parametros << minuto << minuto;
    }
    return d;
}

// Has no time window: a void ticket stays due however old its line is.
ColaImpresionComandas::Debidas
ColaImpresionComandas::debidasEliminar(const QString &area, const QString &mesa, qint32 idfactura)
{
    Debidas d;
    d.condicion = condicionMarcadas(QStringLiteral("E"), mesa, idfactura, d.parametros) +
                  QStringLiteral(" AND p.Negocio = ?");
    d.parametros << area;
    return d;
}

QList<LineaComanda>
ColaImpresionComandas::getLineasComandaImprimir(const QString &area, const QString &mesa,
                                                qint32 idfactura, bool reimpresion, bool conVentana)
{
    return seleccionar(debidasImprimir(area, mesa, idfactura, reimpresion, conVentana));
}

QList<LineaComanda> ColaImpresionComandas::getLineasComandaEliminar(const QString &area,
                                                                    const QString &mesa,
                                                                    qint32 idfactura)
{
    return seleccionar(debidasEliminar(area, mesa, idfactura));
}

// Returns the WHERE text and appends its values in the same order: the invoice or table first,
// then the mark. Whatever a caller adds to the text must put its values after these.
QString ColaImpresionComandas::condicionMarcadas(const QString &marca, const QString &mesa,
                                                 qint32 idfactura, QVariantList &parametros)
{
    const bool anulacion = marca == QStringLiteral("E");
    QString sql;
    // Invoice 0 means that the lines are looked up by table.
    if (idfactura != 0) {
        // A void ticket is due for the invoice's lines whatever their state.
        sql = anulacion ? QStringLiteral("c.IdFactura = ? AND c.Concepto = 'Ventas'")
                        : QStringLiteral("c.IdFactura = ? AND c.Estado = 'Pendiente' AND "
                                         "c.Concepto = 'Ventas'");
        parametros << idfactura;
    } else {
        // By table the state test is the other way round from the invoice case: here the void asks
        // for pending lines and the print does not. Rows with a value of 0 are left out of both.
        sql = anulacion ? QStringLiteral("c.idmesa = ? AND c.Estado = 'Pendiente' AND c.Valor <> 0")
                        : QStringLiteral("c.idmesa = ? AND c.Valor <> 0");
        parametros << mesa;
    }
    sql += QStringLiteral(" AND c.ImprM = ?");
    parametros << marca;
    return sql;
}

std::optional<QStringList>
ColaImpresionComandas::areasPorImprimir(const QString &marca, const QString &mesa, qint32 idfactura)
{
    return areasDe(areasPorImprimirEnCola(marca, mesa, idfactura));
}

EnCola ColaImpresionComandas::areasPorImprimirEnCola(const QString &marca, const QString &mesa,
                                                     qint32 idfactura)
{
    QVariantList p;
    QString sql = QStringLiteral("SELECT DISTINCT p.Negocio AS Negocio FROM COMANDAS c INNER JOIN "
                                 "PRODUCTOS p ON c.CodigoAB = p.CodigoAB WHERE ") +
                  condicionMarcadas(marca, mesa, idfactura, p);
    // Void tickets skip this half, so side dishes add no area to them. It selects by idmesa alone,
    // so mesa is needed even when an invoice number is given. UNION drops the areas found by both
    // halves.
    if (marca != QStringLiteral("E")) {
        // A side dish is prepared where its own product is, which may be an area of its own.
        sql += QStringLiteral(" UNION SELECT DISTINCT p.Negocio AS Negocio FROM COMANDAS c "
                              "INNER JOIN ACOMPANAMIENTOS a ON a.IDCOMANDA = c.IdComanda "
                              "INNER JOIN PRODUCTOS p ON p.NombreProducto = a.ACOMPANAMIENTO "
                              "WHERE c.idmesa = ? AND c.ImprM = ?");
        p << mesa << marca;
    }
    return ConexionBD().enCola(sql, p, true);
}

std::optional<QStringList> ColaImpresionComandas::areasDe(const EnCola &respuesta)
{
    Recordset rs = respuesta->filas();
    // Tells a failed read, nullopt, from an empty list, which means that no area has anything due.
    if (!rs.ok()) {
        return std::nullopt;
    }
    QStringList areas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString area = rs.texto(QStringLiteral("Negocio"));
        // DISTINCT may still return "Cocina" and "COCINA" as two areas; comparing without case
        // keeps the first and avoids a second ticket for the same place. Products with a blank
        // area are passed over.
        if (!area.trimmed().isEmpty() && !areas.contains(area, Qt::CaseInsensitive)) {
            areas << area;
        }
    }
    // The tickets come out in the same order on every engine.
    std::sort(areas.begin(), areas.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return areas;
}

// Success means that the statement ran: an id that matches no row changes nothing and still
// returns true. The other single-line marks below work alike.
bool ColaImpresionComandas::DesmarcarImpresionComanda(qint32 idcomanda)
{
    return DiarioComandas::actualizar(QStringLiteral("ImprM = ' '"), {},
                                      QStringLiteral("IdComanda = ?"), {idcomanda},
                                      DiarioComandas::Aviso::Local) >= 0;
}

// Makes a line taken by tomarEnCola due again, with the mark it had. A restored 'X' must still
// pass the age test when the window is asked for, so a late one is not picked up that way.
bool ColaImpresionComandas::RestituirMarcaComanda(qint32 idcomanda, const QString &marca)
{
    return DiarioComandas::actualizar(QStringLiteral("ImprM = ?"), {marca},
                                      QStringLiteral("IdComanda = ?"), {idcomanda},
                                      DiarioComandas::Aviso::Local) >= 0;
}

// The write of RestituirMarcaComanda as a pending answer: a failure is known only when the caller
// reads it.
EnCola ColaImpresionComandas::restituirMarcaEnCola(qint32 idcomanda, const QString &marca)
{
    return DiarioComandas::actualizarEnCola(QStringLiteral("ImprM = ?"), {marca},
                                            QStringLiteral("IdComanda = ?"), {idcomanda});
}

// 'E' replaces whatever mark the line had, so one still waiting as 'X' is no longer due for
// printing, only for a void ticket.
bool ColaImpresionComandas::setMarcaParaEliminar(qint32 idcomanda)
{
    return DiarioComandas::actualizar(QStringLiteral("ImprM = 'E'"), {},
                                      QStringLiteral("IdComanda = ?"), {idcomanda},
                                      DiarioComandas::Aviso::Local) >= 0;
}

QList<qint32> ColaImpresionComandas::getPendienteEliminar()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM COMANDAS WHERE ImprM = 'E' ORDER BY IdComanda"));
    QList<qint32> ids;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        ids << qint32(rs.entero(QStringLiteral("IdComanda")));
    }
    // A single 0 stands for no lines, and also for a failed read, so callers must not take it for
    // an id.
    if (ids.isEmpty()) {
        ids << 0;
    }
    return ids;
}

QStringList ColaImpresionComandas::getCuentasPorImprimir()
{
    clsConnAdmin &db = ConexionBD();
    // Reading the requests and clearing them share one transaction, so the accounts are returned
    // only if the clearing is committed.
    Transaccion t(db);
    Recordset rs =
        db.Query(QStringLiteral("SELECT IdComanda, idmesa FROM COMANDAS WHERE ImprM = 'X' AND "
                                "NombreProducto = 'Impresion Cuenta' ORDER BY IdComanda"));
    std::map<qint32, QString> cuentas; // by number
    QVariantList leidas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString cuenta = rs.texto(QStringLiteral("idmesa"));
        const auto n = ClaseCuenta::numero(cuenta);
        // Accounts that are not delivery numbers are passed over before reaching leidas, so their
        // requests stay marked.
        if (!n || !ClaseCuenta::esNumeroDomicilio(*n)) {
            continue;
        }
        // The map sorts by number, so 9 comes before 10, and keeps one entry per account with the
        // text read first. The row is added to leidas even when the account is a repeat, so two
        // requests for one account print it once and both are cleared.
        cuentas.try_emplace(qint32(std::nearbyint(*n)), cuenta);
        leidas << rs.Fields(QStringLiteral("IdComanda"));
    }
    // Only the requests read are cleared: one that arrives meanwhile waits for the next call.
    if (!marcarSinImprimir(leidas)) {
        return {QString()};
    }
    QStringList lista;
    for (const auto &[numero, cuenta] : cuentas) {
        lista << cuenta;
    }
    // One empty text means nothing to print, whether the list is empty or the commit failed.
    if (!t.commit() || lista.isEmpty()) {
        return {QString()};
    }
    return lista;
}

QStringList ColaImpresionComandas::getMesasImpresionC()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT DISTINCT idmesa FROM COMANDAS WHERE ImprM = 'C' ORDER BY idmesa"));
    QStringList cuentas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        cuentas << rs.texto(QStringLiteral("idmesa"));
    }
    // Here too one empty text stands for none, and a failed read gives the same.
    if (cuentas.isEmpty()) {
        cuentas << QString();
    }
    return cuentas;
}

bool ColaImpresionComandas::setDespachadoMesero(qint32 idcomanda)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The minutes are the line's wait as the pending list shows it, from its date and time.
    const Recordset rs =
        db.Query(QStringLiteral("SELECT Fecha, Hora, IdProducto FROM COMANDAS WHERE IdComanda = ?"),
                 {idcomanda});
    if (!rs.ok()) {
        return false;
    }
    if (rs.eof()) {
        return true; // no such line: nothing to mark
    }
    const qint32 espera = NewVB::MinutosEsperaDeFila(rs);
    // With this setting the waiter's dispatch also closes the kitchen's side, desp and despCoc
    // together with the same wait. The two forms have two and one question marks, so the list of
    // values has to follow the same choice.
    const bool ambas = cfg().cfgDespacharComandasSinValidacion;
    // The test on desp keeps the first wait recorded: a second call finds no row to change, leaves
    // the minutes alone and still succeeds.
    if (DiarioComandas::actualizar(ambas ? QStringLiteral("desp = 'S', despCoc = 'S', tdc = ?, "
                                                          "tdm = ?")
                                         : QStringLiteral("desp = 'S', tdm = ?"),
                                   ambas ? QVariantList{espera, espera} : QVariantList{espera},
                                   QStringLiteral("desp <> 'S' AND IdComanda = ?"), {idcomanda},
                                   DiarioComandas::Aviso::Local) < 0) {
        return false;
    }
    return t.commit();
}

bool ColaImpresionComandas::MarcarDespachadoMesa(const QString &idmesa)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (DiarioComandas::actualizar(QStringLiteral("desp = 'S', tdm = ?"),
                                   {qint32(Variables::MinutoActualJornada())},
                                   QStringLiteral("Estado = 'Pendiente' AND idmesa = ?"), {idmesa},
                                   DiarioComandas::Aviso::Local) < 0) {
        return false;
    }
    // Read after the update and within its transaction, so that the rows announced already carry
    // the new marks.
    Recordset filas =
        db.Query(QStringLiteral("SELECT * FROM COMANDAS WHERE Estado = 'Pendiente' AND idmesa = ? "
                                "ORDER BY IdComanda"),
                 {idmesa});
    if (!filas.ok()) {
        return false;
    }
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        // One row that cannot be announced undoes the marks of the whole table, so it is never
        // left half dispatched.
        if (!DiarioComandas::anunciarFila(filas)) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

// Lists the lines marked 'X' in ESTADOSERVER, oldest id first, without clearing them: a line comes
// back on each call until setDesmarcarModificacionFormula is called for it. An empty list may also
// mean that the read failed.
QList<clsComandas> ColaImpresionComandas::getProductosPendientesFormulacion()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda, NombreProducto, Mesero, Hora, CodigoAB FROM COMANDAS "
                       "WHERE ESTADOSERVER = 'X' ORDER BY IdComanda"));
    QList<clsComandas> lineas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // Only the five columns read are filled in; the rest of the object keeps its defaults and
        // should not be relied on.
        clsComandas c;
        c.setId(rs.Fields(QStringLiteral("IdComanda")));
        c.setNombreProducto(rs.texto(QStringLiteral("NombreProducto")));
        c.setMesero(rs.texto(QStringLiteral("Mesero")));
        c.setHora(rs.texto(QStringLiteral("Hora")));
        c.setCodigoAB(rs.texto(QStringLiteral("CodigoAB")));
        lineas << c;
    }
    return lineas;
}

// Empties the mark whatever it held, which takes the line off the list above. Call it once the
// line has been dealt with, since nothing here sets the mark again.
bool ColaImpresionComandas::setDesmarcarModificacionFormula(qint32 idcomanda)
{
    return DiarioComandas::actualizar(QStringLiteral("ESTADOSERVER = ''"), {},
                                      QStringLiteral("IdComanda = ?"), {idcomanda},
                                      DiarioComandas::Aviso::Local) >= 0;
}
