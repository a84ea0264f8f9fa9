/*
 * Keeps the stock ledger of signed quantities per supply, first in the open day's table movinvhoy
 * and later in the history movinv. New movements are inserted inside a transaction, read back as
 * stored rows and announced to their destinations; a failed insert or announcement undoes the
 * whole write. Closing a day copies movinvhoy into movinv and then empties it. Physical counts go
 * straight to movinv, dated the day before the working date, along with a Faltante or Sobrante row
 * for the gap to the book balance. Those rows hold absolute quantities, so the balance queries
 * must leave them out. The working date in cfg() ties the writers and readers together.
 */
#include "DAO_MovInv.h"

#include "ConceptoMovimiento.h"
#include "data/ContadorDocumento.h"
#include "DAO_Inventar.h"
#include "DAO_MovInvComun.h"
#include "LibroMovInv.h"

#include "domain/ClaseResumen.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Configuracion.h"
#include "data/MediosPago.h"
#include "domain/DAO_Correcciones.h"
#include "data/DAO_XX0100.h"
#include "domain/FichaTercero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Leaves out the rows whose quantity is no signed movement.
const QString kSinDiferencias = QStringLiteral("Concepto <> 'Faltante' AND Concepto <> 'Sobrante'");
// A count is a stock level, not a movement, so sums that are added to a count must skip it too.
// With a count of 40 and a sale of -5, the movement is -5; including the count would give 35.
const QString kSinConteos = QStringLiteral(
    "Concepto <> 'Faltante' AND Concepto <> 'Sobrante' AND Concepto <> 'Registro Inventario'");

// The columns of a ledger row after its ID, in the tables' order.
const QString kColumnas = QStringLiteral(
    "Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, "
    "SyA, NumeroRR, Control, Costo, Antecedente, Confirmado");

using MovInvComun::destinosMovimiento;
using MovInvComun::entero32;
using MovInvComun::fechaIso;

} // namespace

// Parses in 64 bits and then checks the range, so "3000000000" gives no value instead of wrapping
// to a negative number. Surrounding spaces are accepted; empty text, letters and decimals give no
// value. Leading zeros are lost: "0101" becomes 101.
std::optional<qint32> MovInvComun::entero32(const QString &texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (ok && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()) {
        return qint32(n);
    }
    return std::nullopt;
}

// Brings a typed or stored date to the yyyy-mm-dd text the ledger compares by. Text that cannot be
// read gives an empty string, which callers must expect.
QString MovInvComun::fechaIso(const QString &texto)
{
    const std::optional<QDateTime> f = Utilidades::LeerFechaHora(texto);
    return f ? f->date().toString(Qt::ISODate) : QString();
}

namespace {

// Takes the year from the clock, not from the working date, so the two can differ around New Year.
QString primeroDelAno()
{
    return QDate(platform::Clock::now().date().year(), 1, 1).toString(Qt::ISODate);
}

// The one value of a sum, 0 when empty; a failed read is told under the title given.
double suma(const QString &sql, const Parametros &p, const QString &titulo)
{
    Recordset rs = ConexionBD().Query(sql, p);
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), titulo);
        // After the message the caller gets 0, the same value as for a period without movements.
        return 0;
    }
    return rs.eof() ? 0.0 : Utilidades::RedondearCantidad(rs.numero(QStringLiteral("numero")));
}

// Expects the columns Codigo, Nombre and NUM. The result holds at least one element: no rows, or a
// failed read, give a single blank one with quantity 0, so callers cannot use isEmpty() to detect
// either case.
QList<FichaInsumo> porInsumo(Recordset rs)
{
    QList<FichaInsumo> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaInsumo f;
        f.Codigo = rs.texto(QStringLiteral("Codigo"));
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.Cantidad = Utilidades::RedondearCantidad(rs.numero(QStringLiteral("NUM")));
        lista << f;
    }
    if (lista.isEmpty()) {
        FichaInsumo vacia;
        vacia.Cantidad = 0;
        lista << vacia;
    }
    return lista;
}

} // namespace

// The match is exact, including upper and lower case. On a client terminal the answer decides
// whether a movement is also sent to the installation's server.
bool DAO_MovInv::esConceptoInterno(const QString &concepto)
{
    return ConceptoMovimiento::Internos.contains(concepto, Qt::CaseSensitive);
}

// Builds an SQL condition for the order lines read under the given alias. The alias goes into the
// text as it is, not as a bound value, so it must be a constant chosen in code.
QString DAO_MovInv::lineaConAcompanamientosPorRegistrar(const QString &alias)
{
    return QStringLiteral("%1.Concepto = 'Ventas' AND NOT %2")
        .arg(alias, MediosPago::sqlEsCortesia(alias));
}

// The outer parentheses matter: getConsumoHoy appends "AND R.Fecha = ?", and since AND binds
// tighter than OR, without them the sales of all dates would pass the filter.
QString DAO_MovInv::resumenQueConsume(const QString &alias)
{
    return QStringLiteral("(%1.Concepto = 'Ventas' OR %2)")
        .arg(alias, ClaseResumen::esCortesiaSql(alias));
}

// For text shown to people, such as Detalle. The Fecha columns need yyyy-mm-dd, because they are
// compared and sorted as text.
QString DAO_MovInv::fechaCorta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString DAO_MovInv::fechaDetalle()
{
    return fechaCorta(cfg().FechaTrabajo);
}

// To be called before filling a FichaMovimiento, whose Codigo is a 32-bit integer. A code such as
// "A12" is reported to the user here, and the empty result tells the caller not to register the
// movement.
std::optional<qint32> DAO_MovInv::codigoMovimiento(const QString &codigo, const QString &nombre)
{
    if (const std::optional<qint32> n = entero32(codigo)) {
        return n;
    }
    ModuleMsg::MensajeError(
        QStringLiteral("El código \"%1\" de %2 no es un número entero válido: su movimiento de "
                       "inventario no se puede registrar")
            .arg(codigo, nombre),
        QStringLiteral("Error movimiento de inventario"));
    return std::nullopt;
}

// ---- Writing and removing movements of the open day ---------------------------------------------

namespace {

// These fifteen columns, the fifteen placeholders of kValoresMovimiento and the list returned by
// valoresMovimiento go together by position. A column added to one must be added at the same place
// in the other two, or values land in the wrong columns.
const QString kColumnasMovimiento =
    QStringLiteral("Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                   "Unidad, IdTercero, SyA, NumeroRR, Control, Costo");
const QString kValoresMovimiento = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The values of a movement's row, in the order of kColumnasMovimiento.
Parametros valoresMovimiento(const FichaMovimiento &m, double item, const QString &fecha)
{
    // Returns the given fallback for empty text, which is not necessarily a zero: Unidad falls
    // back to "Unidad".
    const auto oCero = [](const QString &texto, const QString &valor) {
        return texto.isEmpty() ? valor : texto;
    };
    const QString usuario =
        m.Usuario.isEmpty() ? DAO_Correcciones::nombreUsuarioActual() : m.Usuario;
    // The code is stored as text and item loses its decimals, so 2.7 is stored as 2. Without a
    // date the row takes the working date. An empty Control is stored as NULL, not as empty text.
    return {QString::number(m.Codigo),
            m.Nombre,
            m.Concepto,
            qint64(item),
            Utilidades::Ahora(),
            fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha,
            Utilidades::RedondearCantidad(m.Cantidad),
            m.Detalle,
            usuario,
            oCero(m.Unidad, QStringLiteral("Unidad")),
            m.IdTercero,
            oCero(m.SyA, QStringLiteral("0")),
            oCero(m.NumeroRR, QStringLiteral("0")),
            m.Control.isEmpty() ? QVariant() : QVariant(m.Control),
            m.Costo};
}

} // namespace

// Every movement goes to the central server. On a client terminal a movement whose concept is not
// internal also goes to the address made of the installation key and the server code.
// registrarMovimiento applies the same rule by itself, so a change here must be repeated there.
QStringList MovInvComun::destinosMovimiento(const FichaMovimiento &m)
{
    QStringList destinos{DAO_Comunicaciones::kServidorCentral};
    if (cfg().cfgTerminalCliente && !DAO_MovInv::esConceptoInterno(m.Concepto)) {
        destinos << cfg().cfgClaveInstalacion + cfg().cfgCodigoServidor;
    }
    return destinos;
}

// Stores a batch as a whole: one failed statement or announcement leaves none of its rows behind.
// An empty list counts as success and opens no transaction.
bool DAO_MovInv::registrarMovimientos(const QList<MovimientoPorRegistrar> &movimientos)
{
    if (movimientos.isEmpty()) {
        return true;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Statements of some rows each: the stored rows come back with the insert itself, put in
    // the order they were written (their keys) whatever order the engine hands them in.
    constexpr qsizetype kPorSentencia = 50;
    QStringList columnas;
    QList<QVariantList> filas;
    QList<QStringList> destinos;
    // With 120 movements the passes cover 0 to 49, 50 to 99 and 100 to 119, so the last statement
    // carries 20 rows. qMin keeps it within the list.
    for (qsizetype desde = 0; desde < movimientos.size(); desde += kPorSentencia) {
        const qsizetype hasta = qMin(movimientos.size(), desde + kPorSentencia);
        Parametros valores;
        for (qsizetype i = desde; i < hasta; ++i) {
            const MovimientoPorRegistrar &p = movimientos.at(i);
            valores += valoresMovimiento(p.movimiento, p.item, p.fecha);
            // One entry per movement, in input order. The sorted rows gathered in filas must keep
            // the same order, since rows and destinations are paired by position when announced.
            destinos << destinosMovimiento(p.movimiento);
        }
        Recordset escritas = LibroMovInv::insertar(
            LibroMovInv::Tabla::Hoy, kColumnasMovimiento,
            QStringList(hasta - desde, kValoresMovimiento).join(u','), valores);
        // Fewer rows back than were sent would shift the pairing of rows with destinations, so a
        // different count is treated as a failed write even when the statement itself reports no
        // error.
        if (!escritas.ok() || escritas.RecordCount() != hasta - desde) {
            t.rollback();
            return false;
        }
        const int clave = escritas.fieldIndex(QStringLiteral("ID"));
        QList<QVariantList> lote;
        for (int f = 0; f < escritas.RecordCount(); ++f) {
            QVariantList fila;
            for (int c = 0; c < escritas.FieldCount(); ++c) {
                fila << escritas.value(f, c);
            }
            lote << fila;
        }
        // Keys are compared as numbers; as text, 100 would come before 99. Only the current batch
        // needs sorting, as the batches are appended in the order they were written.
        std::stable_sort(lote.begin(), lote.end(), [clave](const auto &a, const auto &b) {
            return a.at(clave).toLongLong() < b.at(clave).toLongLong();
        });
        filas += lote;
        // The statements return the same columns, so the names are taken once, from the first
        // batch.
        if (columnas.isEmpty()) {
            for (int c = 0; c < escritas.FieldCount(); ++c) {
                columnas << escritas.FieldName(c);
            }
        }
    }
    // The batches are joined into one recordset and announced in a single call after the last
    // insert. A failure here still undoes them all, because nothing has been committed yet.
    Recordset escritas = Recordset::fromRows(columnas, filas);
    if (!LibroMovInv::anunciarFilas(escritas, destinos)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Single-row counterpart of registrarMovimientos: insert, announce to the default destination,
// then to the installation's server where the rule of destinosMovimiento asks for it. It succeeds
// only if each of these steps and the commit do.
bool DAO_MovInv::registrarMovimiento(const FichaMovimiento &m, double item, const QString &fecha)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The stored row comes back with the insert itself: its outbox row needs every column.
    Recordset fila = LibroMovInv::insertar(LibroMovInv::Tabla::Hoy, kColumnasMovimiento,
                                           kValoresMovimiento, valoresMovimiento(m, item, fecha));
    // The checks run from left to right, so nothing is announced unless the insert returned a
    // stored row.
    bool ok = fila.ok() && !fila.eof() && LibroMovInv::anunciarFila(fila);
    if (ok && cfg().cfgTerminalCliente && !esConceptoInterno(m.Concepto)) {
        ok = LibroMovInv::anunciarFila(fila, cfg().cfgClaveInstalacion + cfg().cfgCodigoServidor);
    }
    if (!ok) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Removes one movement of the open day and leaves a correction record of it. An ID that is not in
// movinvhoy, for example because the day was already moved to history, returns false.
bool DAO_MovInv::EliminarRegistro(qint32 id)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Read before the delete, since both borrarFila and the correction record need the row's
    // values.
    Recordset fila = db.Query(QStringLiteral("SELECT * FROM movinvhoy WHERE ID = ?"), {id});
    if (!fila.ok() || fila.eof()) {
        return false;
    }
    if (!LibroMovInv::borrarFila(LibroMovInv::Tabla::Hoy, fila)) {
        t.rollback();
        return false;
    }
    DAO_Correcciones().registrar(
        fila.texto(QStringLiteral("Nombre")), fila.texto(QStringLiteral("Concepto")),
        QStringLiteral("Traslado Insumos"), fila.numero(QStringLiteral("Cantidad")),
        QStringLiteral("0"), QStringLiteral("0"));
    return t.commit();
}

// Fills only ID, Codigo, Nombre, Concepto and Cantidad. If the row is not found or the read fails,
// the caller gets a default-constructed record.
FichaMovimiento DAO_MovInv::getMovimientoHoy(qint32 id)
{
    FichaMovimiento m;
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT ID, Codigo, Nombre, Concepto, Cantidad FROM movinvhoy WHERE ID = ?"),
        {id});
    if (!rs.ok() || rs.eof()) {
        return m;
    }
    m.ID = qint32(rs.entero(QStringLiteral("ID")));
    // The column is text; a code that is not a whole number becomes 0 here, without the message
    // codigoMovimiento gives.
    m.Codigo = qint32(rs.texto(QStringLiteral("Codigo")).trimmed().toLongLong());
    m.Nombre = rs.texto(QStringLiteral("Nombre"));
    m.Concepto = rs.texto(QStringLiteral("Concepto"));
    m.Cantidad = rs.numero(QStringLiteral("Cantidad"));
    return m;
}

// MAX over an empty table returns one row holding NULL, hence the isNull check besides eof. An
// empty table and a failed read both give 4.
qint32 DAO_MovInv::MaxId()
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT MAX(ID) AS numero FROM movinvhoy"));
    if (!rs.ok() || rs.eof() || rs.Fields(QStringLiteral("numero")).isNull()) {
        return 4;
    }
    return rs.entero(QStringLiteral("numero"));
}

// ---- Reads
// ----------------------------------------------------------------------------------------

Recordset DAO_MovInv::getMovimientoHoyRs()
{
    // Matches the date valoresMovimiento stores by default. A row registered with another explicit
    // date stays in movinvhoy but is not listed here.
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM movinvhoy WHERE Fecha = ? ORDER BY ID DESC"),
        {cfg().FechaTrabajoTexto});
}

// Groups by code and name together, so a supply renamed during the day comes back as two elements,
// each with part of the quantity.
QList<FichaInsumo> DAO_MovInv::getMovimientoHoyPorInsumo(bool)
{
    return porInsumo(ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre, SUM(Cantidad) AS NUM FROM movinvhoy WHERE ") +
            kSinConteos + QStringLiteral(" AND Fecha = ? GROUP BY Codigo, Nombre ORDER BY Codigo"),
        {cfg().FechaTrabajoTexto}));
}

// Net movement per code strictly after the given day. A code missing from the result had no
// movement, so readers should look it up with a default of 0.
QHash<QString, double> DAO_MovInv::getMovimientoHistoricoDespuesDe(const QDate &dia)
{
    // The rows are few (what partial closes of the working date posted) and are summed here: a
    // grouping by code would have the engine walk the whole history in the code's order instead
    // of finding the day's rows through the date's index.
    QHash<QString, double> r;
    for (Recordset rs =
             ConexionBD().Query(QStringLiteral("SELECT Codigo, Cantidad FROM movinv WHERE ") +
                                    kSinConteos + QStringLiteral(" AND Fecha > ?"),
                                {dia.toString(Qt::ISODate)});
         rs.ok() && !rs.eof(); rs.MoveNext()) {
        r[rs.texto(QStringLiteral("Codigo"))] += rs.numero(QStringLiteral("Cantidad"));
    }
    // Rounding once after adding, not at each step, keeps small rounding errors from piling up.
    for (double &v : r) {
        v = Utilidades::RedondearCantidad(v);
    }
    return r;
}

// Sums what moved after each supply's own last count and before the working date. Both ends are
// excluded: with a count dated 10 March and a working date of 14 March, the days are 11, 12 and
// 13. A supply never counted starts from 2001-01-01, and inventario 0 takes in every list.
QList<FichaInsumo> DAO_MovInv::getMovimientoDesdeRegistro(qint16 inventario)
{
    QString sql = QStringLiteral(
        "SELECT I.Codigo AS Codigo, I.Nombre AS Nombre, SUM(M.Cantidad) AS NUM "
        "FROM movinv AS M INNER JOIN INSUMOS AS I ON M.Codigo = I.Codigo "
        "WHERE COALESCE(I.UInvF, '2001-01-01') < M.Fecha AND M.Fecha < ? AND M.Concepto <> "
        "'Faltante' AND M.Concepto <> 'Sobrante' AND M.Concepto <> 'Registro Inventario'");
    Parametros p = {cfg().FechaTrabajoTexto};
    if (inventario != 0) {
        sql += QStringLiteral(" AND I.Inventario = ?");
        // Values are bound by position, so the list number must follow the date, just as its
        // condition follows in the text.
        p << int(inventario);
    }
    sql += QStringLiteral(" GROUP BY I.Codigo, I.Nombre ORDER BY I.Codigo");
    return porInsumo(ConexionBD().Query(sql, p));
}

// Both end dates are included. Counts are listed too, as only Faltante and Sobrante are left out.
// After a failed read the user is told and the failed recordset is still returned, so callers
// should check ok().
Recordset DAO_MovInv::historialMovimiento(const QString &fInicial, const QString &fFinal)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo AS \"Codigo\", Nombre AS \"Nombre\", Concepto AS "
                       "\"Concepto\", Cantidad AS \"Cantidad\", Unidad AS \"UNIDAD\", Detalle "
                       "AS \"Detalle\", Usuario AS \"Usuario\", Fecha AS \"Fecha\" FROM movinv "
                       "WHERE Fecha >= ? AND Fecha <= ? AND ") +
            kSinDiferencias + QStringLiteral(" ORDER BY ID"),
        {fechaIso(fInicial), fechaIso(fFinal)});
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(),
                                 QStringLiteral("Error movinv Historial Movimiento"));
    }
    return rs;
}

// The start date is excluded and the end date included, so adjoining periods can be added without
// counting a day twice: after the 1st up to the 10th, then after the 10th up to the 20th. Rows are
// matched by name, and quantities of Registro Inventario rows are part of the sum.
double DAO_MovInv::MovimientoDesdeHasta(const QString &nombre, const QString &fechaU,
                                        const QString &fechaD)
{
    return suma(QStringLiteral("SELECT SUM(Cantidad) AS numero FROM movinv WHERE Fecha > ? AND "
                               "Fecha <= ? AND ") +
                    kSinDiferencias + QStringLiteral(" AND Nombre = ?"),
                {fechaIso(fechaU), fechaIso(fechaD), nombre},
                QStringLiteral("Error movinv movimiento desde hasta"));
}

// Unlike MovimientoDesdeHasta, this includes the start date itself, and it has no end date.
double DAO_MovInv::movimiento_desde(const QString &nombre, const QString &fechaU)
{
    return suma(QStringLiteral("SELECT SUM(Cantidad) AS numero FROM movinv WHERE Fecha >= ? AND ") +
                    kSinDiferencias + QStringLiteral(" AND Nombre = ?"),
                {fechaIso(fechaU), nombre}, QStringLiteral("Error movinv movimiento desde"));
}

// Lists the days of a month that have movements, as numbers without a leading zero ("5"). An
// invalid month or one without movements gives a list with one empty string; only a failed read
// gives an empty list.
QStringList DAO_MovInv::FechasMovimiento(qint16 mes, qint16 ano)
{
    const QDate desde(ano, mes, 1);
    if (!desde.isValid()) {
        return {QString()};
    }
    // The period runs up to, but not including, the first of the next month, which spares working
    // out month lengths: February 2024 is from 2024-02-01 to before 2024-03-01.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha FROM movinv WHERE Fecha >= ? AND Fecha < ? AND ") +
            kSinDiferencias + QStringLiteral(" GROUP BY Fecha ORDER BY Fecha"),
        {desde.toString(Qt::ISODate), desde.addMonths(1).toString(Qt::ISODate)});
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), QStringLiteral("Error movinv Fechas Movimiento"));
        return {};
    }
    QStringList dias;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString dia =
            QString::number(Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha"))).day());
        // Rows are grouped by the stored text; two different texts that read as the same day would
        // otherwise list it twice.
        if (!dias.contains(dia)) {
            dias << dia;
        }
    }
    return dias.isEmpty() ? QStringList{QString()} : dias;
}

// Writing Antecedente takes the difference off ListaInconsistenciasSinLegalizar, which picks rows
// where it is NULL. False means that no row has this ID or that the update failed.
bool DAO_MovInv::LegalizarFaltante(const QString &antecedente, qint32 id)
{
    return LibroMovInv::actualizar(LibroMovInv::Tabla::Historial, QStringLiteral("Antecedente = ?"),
                                   QStringLiteral("ID = ?"), {antecedente, id}) > 0;
}

// ---- Moving the open day into history
// ------------------------------------------------------------

bool DAO_MovInv::trasladarDiaAlHistorial()
{
    // Copies the day in full to the copy table and then summarises it into history. Rows alike in
    // all grouped columns become one, with the latest time, the concept as its Detalle and a cost
    // weighted by absolute quantity. Two sales of -2 at 10 and -3 at 20 become -5 at (20 + 60) / 5
    // = 16. A group whose quantities are all zero gets cost 0, which avoids dividing by zero.
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    LibroMovInv::insertarSeleccion(LibroMovInv::Tabla::Copia, {},
                                   QStringLiteral("SELECT * FROM movinvhoy ORDER BY ID"));
    // The grouped row keeps the value of its rows: a unit cost weighted by their quantities.
    LibroMovInv::insertarSeleccion(
        LibroMovInv::Tabla::Historial,
        QStringLiteral("Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                       "Control, Costo, Unidad, Antecedente, Confirmado, IdTercero, SyA, NumeroRR"),
        QStringLiteral("SELECT Codigo, Nombre, Concepto, Item, MAX(Hora), Fecha, "
                       "ROUND(CAST(SUM(Cantidad) AS NUMERIC), 6), Concepto, Usuario, Control, "
                       "CASE WHEN SUM(ABS(Cantidad)) = 0 THEN 0 "
                       "ELSE SUM(ABS(Cantidad) * COALESCE(Costo, 0)) / SUM(ABS(Cantidad)) END, "
                       "Unidad, Antecedente, Confirmado, IdTercero, SyA, NumeroRR FROM movinvhoy "
                       "GROUP BY Codigo, Nombre, Concepto, Item, Fecha, Usuario, Control, Unidad, "
                       "Antecedente, "
                       "Confirmado, IdTercero, SyA, NumeroRR ORDER BY MIN(ID)"));
    // Must come last, as both inserts read movinvhoy.
    LibroMovInv::borrar(LibroMovInv::Tabla::Hoy);
    return t.commit();
}

// Moves the day into history row by row, without the grouping or the extra copy of
// trasladarDiaAlHistorial, and also trims old history. Running both for one day does not duplicate
// it, since whichever commits first leaves movinvhoy empty.
bool DAO_MovInv::setHistoricos()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // movinv numbers its own rows: the day's ids would collide with those of earlier days.
    LibroMovInv::insertarSeleccion(
        LibroMovInv::Tabla::Historial, kColumnas,
        QStringLiteral("SELECT %1 FROM movinvhoy ORDER BY ID").arg(kColumnas));
    LibroMovInv::borrar(LibroMovInv::Tabla::Hoy);
    // The day exactly 60 days back is kept: with a working date of 2024-03-31, rows from
    // 2024-01-31 stay and those of 2024-01-30 go.
    LibroMovInv::borrar(LibroMovInv::Tabla::Historial, QStringLiteral("Fecha < ?"),
                        {cfg().FechaTrabajo.addDays(-60).toString(Qt::ISODate)});
    return t.commit();
}

// ---- Physical counts, shortages and surpluses --------------------------------------------------

bool DAO_MovInv::eliminarRegistroInventario(const QString &codigo)
{
    // A removal on its own must announce the supply's restored count; registrarInventario asks for
    // a local write instead, because it announces the supply later.
    return quitarConteoDelDia(codigo, EscrituraInsumos::Aviso::Anunciada);
}

// Undoes the count dated the day before the working date: deletes its newest count row and its
// newest difference row, then puts the previous count back on the supply.
bool DAO_MovInv::quitarConteoDelDia(const QString &codigo, EscrituraInsumos::Aviso aviso)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString dia = cfg().FechaTrabajo.addDays(-1).toString(Qt::ISODate);
    for (const QString &conceptos :
         {QStringLiteral("Concepto = 'Registro Inventario'"),
          QStringLiteral("(Concepto = 'Faltante' OR Concepto = 'Sobrante')")}) {
        Recordset fila = db.Query(QStringLiteral("SELECT * FROM movinv WHERE ") + conceptos +
                                      QStringLiteral(" AND Codigo = ? AND Fecha = ? ORDER BY ID "
                                                     "DESC LIMIT 1"),
                                  {codigo, dia});
        if (!fila.ok()) {
            return false;
        }
        if (fila.eof()) {
            // Finding nothing is normal: the supply may not have been counted yet that day, or the
            // count matched the balance and left no difference row.
            continue;
        }
        if (!LibroMovInv::borrarFila(LibroMovInv::Tabla::Historial, fila)) {
            return false;
        }
    }
    // A supply deleted since its count has no count to put back: the write changes no row.
    FichaInsumo anterior = getUltimoRegistro(codigo);
    // getUltimoRegistro fills only the date and the quantity, so the code is added before saving.
    // It had to run after the deletes, or it would find the count just withdrawn.
    anterior.Codigo = codigo;
    if (DAO_Inventar().guardarUltimoRegistro(anterior, aviso) < 0) {
        return false;
    }
    return t.commit();
}

// Registers a physical count, replacing one already made for the same day. The order is fixed:
// withdraw the old count, read the book balance, write the count, update the supply, then write
// any difference. The early returns come before the commit, so a count is never confirmed without
// its supply update.
bool DAO_MovInv::registrarInventario(const QString &codigo, double cantidad, bool)
{
    clsConnAdmin &db = ConexionBD();
    DAO_Inventar inventario;
    FichaInsumo insumo = inventario.cargarInsumo(codigo, false);
    if (insumo.Nombre.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El insumo %1 no existe").arg(codigo),
                                QStringLiteral("Error registro de inventario"));
        return false;
    }
    // Every row names the supply as it is stored ("0101001" stays itself).
    const QString guardado = CodigoInsumoActual();
    insumo.Codigo = guardado;

    Transaccion t(db);
    // The supply is announced below as the new count leaves it.
    if (!quitarConteoDelDia(guardado, EscrituraInsumos::Aviso::Local)) {
        return false;
    }
    // Read after the old count is withdrawn and before the new one is stored; otherwise the
    // balance would already rest on a count of this same day and the difference would be wrong.
    const double saldo = getSaldoInsumoUltimoCierre(guardado);
    const double contado = Utilidades::RedondearCantidad(cantidad);

    // The count stands for the stock at the end of the previous day. Movements are added strictly
    // after a count's date, so those of the working date still apply on top of it.
    const QDate dia = cfg().FechaTrabajo.addDays(-1);
    const QString hora = Utilidades::Ahora();
    const QString usuario = DAO_Correcciones::nombreUsuarioActual();
    // The count carries the supply's unit cost as it stands, what the counted stock is worth
    // (the kardex values it so); a difference is a quantity alone.
    const auto fila = [&](const QString &concepto, double q, const QString &detalle,
                          const QVariant &costo = {}) {
        const Recordset escrita = LibroMovInv::insertar(
            LibroMovInv::Tabla::Historial,
            QStringLiteral("Codigo, Nombre, Concepto, Fecha, Cantidad, Detalle, Usuario, Hora, "
                           "Control, Unidad, Costo"),
            QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {guardado, insumo.Nombre, concepto, dia.toString(Qt::ISODate), q, detalle, usuario,
             hora, QString::number(insumo.Inventario), insumo.Medida, costo});
        return escrita.ok() && !escrita.eof() && LibroMovInv::anunciarFila(escrita);
    };
    if (!fila(ConceptoMovimiento::RegistroInventario, contado,
              QStringLiteral("Realizado ") + fechaCorta(cfg().FechaTrabajo) +
                  QStringLiteral(" a las  ") + hora,
              insumo.Costo)) {
        return false;
    }

    // The supply keeps a copy of its latest count, which getMovimientoDesdeRegistro uses as its
    // starting date, so it has to change together with the ledger row.
    insumo.UInvC = contado;
    insumo.UInvF = dia;
    if (!inventario.modificarInsumo(insumo, false)) {
        return false;
    }

    // The concept carries the sign and the row the absolute quantity. A balance of 12 against a
    // count of 10 gives Faltante 2; 10 against 12.5 gives Sobrante 2.5. Rounding first keeps
    // floating-point residue from creating a tiny difference.
    const double diferencia = Utilidades::RedondearCantidad(saldo - contado);
    if (diferencia != 0 &&
        !fila(diferencia > 0 ? ConceptoMovimiento::Faltante : ConceptoMovimiento::Sobrante,
              std::abs(diferencia), QStringLiteral("Diferencias Inventario ") + fechaCorta(dia))) {
        return false;
    }
    return t.commit();
}

// The newest count by date, and by ID when two share a date. Without one, or when the read fails,
// it answers January 1 of the clock's year with quantity 0.
FichaInsumo DAO_MovInv::getUltimoRegistro(const QString &codigo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Cantidad FROM movinv WHERE Concepto = 'Registro Inventario' "
                       "AND Codigo = ? ORDER BY Fecha DESC, ID DESC LIMIT 1"),
        {codigo});
    FichaInsumo f;
    if (rs.ok() && !rs.eof()) {
        f.UInvF = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
        f.UInvC = rs.numero(QStringLiteral("Cantidad"));
    } else {
        f.UInvF = QDate(platform::Clock::now().date().year(), 1, 1);
        f.UInvC = 0;
    }
    return f;
}

// Returns the older of the two newest counts dated on or before referencia. With counts on 1, 8
// and 15 March and a reference of 20 March it gives the one of the 8th; if there is only one
// count, that one. A readable referencia is rewritten as yyyy-mm-dd for the caller; an unreadable
// one stays as it is and sets no limit.
FichaInsumo DAO_MovInv::getUltimosRegistros(qint32 codigo, QString &referencia)
{
    QString sql = QStringLiteral("SELECT Codigo, Nombre, Fecha, Cantidad FROM movinv WHERE "
                                 "Concepto = 'Registro Inventario' AND Codigo = ?");
    Parametros p = {QString::number(codigo)};
    const QString fecha = fechaIso(referencia);
    if (!fecha.isEmpty()) {
        referencia = fecha;
        sql += QStringLiteral(" AND Fecha <= ?");
        p << fecha;
    }
    Recordset rs =
        ConexionBD().Query(sql + QStringLiteral(" ORDER BY Fecha DESC, ID DESC LIMIT 2"), p);
    FichaInsumo f;
    if (!rs.ok() || rs.eof()) {
        f.Codigo = QString::number(codigo);
        f.Cantidad = 0;
        // With no count to start from, the period begins twelve months before the working date,
        // with quantity 0.
        f.UInvF = cfg().FechaTrabajo.addMonths(-12);
        return f;
    }
    rs.MoveLast();
    f.Codigo = rs.texto(QStringLiteral("Codigo"));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Cantidad = rs.numero(QStringLiteral("Cantidad"));
    f.UInvF = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
    return f;
}

// Looks at the latest count date over all supplies, whatever their list. When none has a valid
// date it falls back to the first day of the year.
QString DAO_MovInv::getFechaUltimoRegistroSaldo()
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT MAX(UInvF) AS fech FROM INSUMOS"));
    const QDate fecha =
        rs.ok() && !rs.eof() ? Utilidades::LeerFecha(rs.Fields(QStringLiteral("fech"))) : QDate();
    return fecha.isValid() ? fecha.toString(Qt::ISODate) : primeroDelAno();
}

Recordset DAO_MovInv::InconsistenciasHoy(qint16 inventario, const QString &)
{
    QString sql = QStringLiteral(
        "SELECT M.Nombre AS NOMBRE, M.Cantidad AS CANTIDAD, M.Concepto AS CONCEPTO, "
        "I.Medida AS MEDIDA FROM movinv AS M INNER JOIN INSUMOS AS I ON I.Nombre = M.Nombre "
        "WHERE (M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') AND M.Fecha = ?");
    // The date searched is that of the list's last count, not the working date, because
    // differences are stored under the date of their count.
    Parametros p = {DAO_Inventar().getFechaUltimoRegistroSaldo(inventario)};
    if (inventario != 0) {
        sql += QStringLiteral(" AND I.Inventario = ?");
        p << int(inventario);
    }
    return ConexionBD().Query(sql + QStringLiteral(" ORDER BY M.Concepto, M.Nombre"), p);
}

Recordset DAO_MovInv::InconsistenciasMes(qint16 inventario, qint16 mes, qint16 anio)
{
    // The stored date is "yyyy-mm-dd" text on both engines.
    QString sql = QStringLiteral(
        "SELECT M.Nombre AS NOMBRE, M.Cantidad AS CANTIDAD, I.CantidadMedida AS CANTIDADMEDIDA, "
        "M.Concepto AS CONCEPTO, M.Fecha AS FECHA FROM movinv AS M INNER JOIN INVENTAR AS I ON "
        "I.Nombre = M.Nombre WHERE (M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') AND "
        "I.Filtro = ? AND SUBSTR(M.Fecha, 6, 2) = ?");
    // The month is padded to two digits to match characters 6 and 7 of the date: 3 becomes "03",
    // as in "2024-03-15". The year is characters 1 to 4; with anio 0 or less the month is taken
    // from every year.
    Parametros p = {int(inventario), QStringLiteral("%1").arg(int(mes), 2, 10, QLatin1Char('0'))};
    if (anio > 0) {
        sql += QStringLiteral(" AND SUBSTR(M.Fecha, 1, 4) = ?");
        p << QString::number(anio);
    }
    return ConexionBD().Query(sql + QStringLiteral(" ORDER BY M.Fecha, M.Concepto"), p);
}

namespace {

// Shared query of the shortage lists. condicion is appended after "I.Filtro = ?", so parametros
// must begin with the list number, followed by the values condicion needs in its own order.
QList<FichaMovimiento> listaDiferencias(const QString &condicion, const Parametros &parametros,
                                        bool conAntecedente)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT M.ID AS numero, I.Nombre AS nomb, M.Concepto AS concepto, "
                       "M.Cantidad AS cant, M.Fecha AS fecht, M.Antecedente AS antecedente "
                       "FROM movinv AS M INNER JOIN INVENTAR AS I ON M.Nombre = I.Nombre "
                       "WHERE (M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') AND "
                       "I.Filtro = ? AND ") +
            condicion + QStringLiteral(" ORDER BY M.Fecha DESC, M.ID DESC"),
        parametros);
    QList<FichaMovimiento> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaMovimiento m;
        m.ID = rs.entero(QStringLiteral("numero"));
        m.Nombre = rs.texto(QStringLiteral("nomb"));
        m.Concepto = rs.texto(QStringLiteral("concepto"));
        m.Cantidad = rs.numero(QStringLiteral("cant"));
        m.Fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("fecht"))).toString(Qt::ISODate);
        if (conAntecedente) {
            m.Antecedente = rs.texto(QStringLiteral("antecedente"));
        }
        lista << m;
    }
    // A blank record closes the list even when rows were found, so the result is never empty and
    // its last element is not a difference.
    lista << FichaMovimiento();
    return lista;
}

// Supplies the three values for listaDiferencias: list, first day of the month and first day of
// the next. The year is that of the working date, and months out of range are clamped, 0 to
// January and 13 to December. December 2024 gives 2024-12-01 and 2025-01-01.
Parametros mesDelAno(qint16 inventario, qint16 mes)
{
    const QDate desde(cfg().FechaTrabajo.year(), qBound<int>(1, mes, 12), 1);
    return {int(inventario), desde.toString(Qt::ISODate), desde.addMonths(1).toString(Qt::ISODate)};
}

} // namespace

QList<FichaMovimiento> DAO_MovInv::getFaltantesMes(qint16 inventario, qint16 mes)
{
    return listaDiferencias(QStringLiteral("M.Fecha >= ? AND M.Fecha < ?"),
                            mesDelAno(inventario, mes), true);
}

// fecha is also an output: the caller gets it back as yyyy-mm-dd, or empty if it could not be
// read.
QList<FichaMovimiento> DAO_MovInv::getFaltantesDia(qint16 inventario, QString &fecha)
{
    fecha = fechaIso(fecha);
    return listaDiferencias(QStringLiteral("M.Fecha = ?"), {int(inventario), fecha}, true);
}

QList<FichaMovimiento> DAO_MovInv::ListaInconsistenciasSinLegalizar(qint16 inventario, qint16 mes)
{
    return listaDiferencias(
        QStringLiteral("M.Antecedente IS NULL AND M.Fecha >= ? AND M.Fecha < ?"),
        mesDelAno(inventario, mes), false);
}

// Rebuilds a supply's shortages and surpluses from its counts and movements, for use after past
// movements have changed. The delete and the new rows share one transaction, so other readers do
// not see the period without its differences.
bool DAO_MovInv::recalcularDiferencias(const FichaInsumo &insumo)
{
    clsConnAdmin &db = ConexionBD();
    const QString codigo = insumo.Codigo;
    QString referencia = cfg().FechaTrabajo.addDays(-90).toString(Qt::ISODate);
    const auto numero = entero32(codigo);
    if (!numero) {
        return false;
    }
    // The anchor is the older of the last two counts at or before 90 days back, so the
    // recalculation starts from a known stock level. referencia may be reformatted by the call but
    // is not used again.
    const QString ancla = getUltimosRegistros(*numero, referencia).UInvF.toString(Qt::ISODate);

    Transaccion t(db);
    // Strictly after the anchor: a difference dated on the anchor itself is kept, because the
    // count before it is not read and it could not be worked out again.
    LibroMovInv::borrar(
        LibroMovInv::Tabla::Historial,
        QStringLiteral("Fecha > ? AND Codigo = ? AND (Concepto = 'Faltante' OR Concepto = "
                       "'Sobrante')"),
        {ancla, codigo});
    // Each count from the anchor on with the count before it and the movements after that one's
    // date up to its own, read at once: a supply costs a few statements, not two per count.
    Recordset conteos = db.Query(
        QStringLiteral("WITH c AS (SELECT ID, Fecha, Cantidad, LAG(Fecha) OVER (ORDER BY Fecha, "
                       "ID) AS previa, LAG(Cantidad) OVER (ORDER BY Fecha, ID) AS anterior FROM "
                       "movinv WHERE Fecha >= ? AND Codigo = ? AND Concepto = 'Registro "
                       "Inventario') SELECT c.Fecha AS Fecha, c.Cantidad AS Cantidad, c.anterior "
                       "AS anterior, c.previa AS previa, (SELECT COALESCE(SUM(M.Cantidad), 0) "
                       "FROM movinv AS M WHERE M.Fecha > c.previa AND M.Fecha <= c.Fecha AND "
                       "M.Codigo = ? AND M.Concepto <> 'Faltante' AND M.Concepto <> 'Sobrante' "
                       "AND M.Concepto <> 'Registro Inventario') AS movido FROM c ORDER BY "
                       "c.Fecha, c.ID"),
        {ancla, codigo, codigo});
    if (!conteos.ok()) {
        t.rollback();
        return false;
    }
    const QString usuario = DAO_Correcciones::nombreUsuarioActual();
    const QString detalle =
        QStringLiteral("Diferencias Inventario ") + fechaCorta(cfg().FechaTrabajo.addDays(-1));
    QList<Parametros> diferencias;
    for (; !conteos.eof(); conteos.MoveNext()) {
        // The first count read has none before it and serves only as the starting level for the
        // next.
        if (conteos.Fields(QStringLiteral("previa")).isNull()) {
            continue;
        }
        // Previous count plus movements minus this count. With 20 counted before, -6 moved and 12
        // counted now, 20 - 6 - 12 = 2 is a Faltante; with 15 counted now, -1 is a Sobrante of 1.
        const double x = Utilidades::RedondearCantidad(conteos.numero(QStringLiteral("anterior")) +
                                                       conteos.numero(QStringLiteral("movido")) -
                                                       conteos.numero(QStringLiteral("Cantidad")));
        if (x == 0) {
            continue;
        }
        // Nine values in the order of the columns named in the insert below. Each row is dated on
        // the count that revealed the difference, while Detalle carries the day before the working
        // date.
        diferencias << Parametros{
            codigo,
            insumo.Nombre,
            x > 0 ? ConceptoMovimiento::Faltante : ConceptoMovimiento::Sobrante,
            Utilidades::LeerFecha(conteos.Fields(QStringLiteral("Fecha"))).toString(Qt::ISODate),
            Utilidades::Ahora(),
            std::abs(x),
            detalle,
            usuario,
            QString::number(insumo.Inventario)};
    }
    // The rows are gathered first and handed over in one call. The list is empty when every count
    // agrees with its balance.
    LibroMovInv::insertarVarias(
        LibroMovInv::Tabla::Historial,
        QStringLiteral(
            "Codigo, Nombre, Concepto, Fecha, Hora, Cantidad, Detalle, Usuario, Control"),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)"), diferencias);
    return t.commit();
}
