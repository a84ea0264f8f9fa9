/*
 * Keeps the CXPG ledger of what parties owe the business and what it owes them, and answers the
 * balance, statement and report queries over it. Amounts are signed: negative is owed by the
 * business, positive by the party, so a plain SUM nets them. New rows start as 'Pendiente' and
 * settling turns them into 'Cancelado'. Methods that pay open a Transaccion, write the ledger
 * through LibroCxPg and the till row through EscrituraComanCyG, and commit both or neither.
 * Receipts are queued with afterCommit, so they follow a stored payment.
 */
#include "DAO_CxPg.h"

#include "DAO_Terceros.h"
#include "EnlaceImpresionCxPg.h"

#include "data/Configuracion.h"
#include "domain/LibroCxPg.h"
#include "data/Dinero.h"
#include "domain/EscrituraComanCyG.h"
#include "domain/FichaTercero.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QDate>

#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString kPendiente = QStringLiteral("Pendiente");
const QString kPagoProveedores = QStringLiteral("Pago Proveedores");

// A day given as text ("yyyy/mm/dd", ISO or the regional form) in the stored ISO form; empty
// when the text reads as no date.
std::optional<QString> diaIso(const QString &fecha)
{
    // Any time of day in the text is read and then dropped. The ISO form matters because stored
    // days kept as text compare in calendar order only when written year first.
    const auto leida = Utilidades::LeerFechaHora(fecha.trimmed());
    if (!leida) {
        return std::nullopt;
    }
    return leida->date().toString(Qt::ISODate);
}

// A query whose failure the operator is told in a box under that title; the failed recordset
// comes back all the same, so the caller sees no rows.
Recordset consultaAvisada(const QString &sql, const Parametros &p, const QString &titulo)
{
    Recordset rs = ConexionBD().Query(sql, p);
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), titulo);
    }
    return rs;
}

// The rows of a query under the captions the operator sees (column by column, whatever case
// the engine gives its names), with the amount of one column turned into money text by formato.
// A failed query stays failed.
template <typename Formato>
Recordset conTitulos(Recordset rs, const QStringList &titulos, int columnaMoneda, Formato formato)
{
    // The failed recordset goes back untouched because fromRows would build a fresh one from the
    // rows and the error would be lost to the caller.
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        QVariantList fila;
        for (int c = 0; c < titulos.size(); ++c) {
            // Columns are taken by position, so titulos must follow the order of the SELECT list,
            // and columnaMoneda counts from 0 in that same order. A query column beyond the last
            // caption is dropped.
            const QVariant v = rs.Fields(c);
            // A null amount stays null instead of becoming the money text of 0.
            fila << (c == columnaMoneda && !v.isNull() ? QVariant(formato(v.toDouble())) : v);
        }
        filas << fila;
    }
    return Recordset::fromRows(titulos, filas);
}

// The first row of a ledger query as the settled-payment readers hand it over.
FichaCxPg primerMovimiento(const QString &sql, const Parametros &parametros)
{
    // A failed query and an empty result both give this default record, so callers of the
    // settled-payment readers have to recognise "no payment" by its unset fields.
    FichaCxPg f;
    const Recordset rs = ConexionBD().Query(sql, parametros);
    if (!rs.ok() || rs.eof()) {
        return f;
    }
    const auto fecha = [&rs](const char *columna) {
        // Ten characters are the day part: "2024-05-01 13:20:00" and "2024-05-01" both come out as
        // "2024-05-01", whether the engine returns a time with the date or not.
        return rs.texto(QLatin1String(columna)).left(10);
    };
    f.IdEmpleado = qint32(rs.entero(QStringLiteral("IdEmpleado")));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Valor = rs.numero(QStringLiteral("Valor"));
    f.Fecha = fecha("Fecha");
    f.Especie = rs.texto(QStringLiteral("Especie"));
    f.FechaPago = fecha("FechaPago");
    f.Tercero = rs.texto(QStringLiteral("Tercero"));
    return f;
}

// The outflows row of a payment to suppliers, at the till "88": callers add the invoice and
// the party where they have them.
RegistroComanCyG pagoProveedores(double valor, const QString &mesero, const QString &especie)
{
    // The amount is written with the sign it arrives with. Settling passes the ledger sum, so a
    // payable of -500 leaves the till as -500; a partial payment, whose ledger row is positive,
    // has to be negated by its caller first.
    RegistroComanCyG caja;
    caja.IdMesa = QStringLiteral("88");
    caja.NombreProducto = kPagoProveedores;
    caja.Valor = valor;
    caja.Mesero = mesero;
    caja.Especie = especie;
    caja.Concepto = kPagoProveedores;
    return caja;
}

// The end of a payment on a supplier's invoice: its receipt is printed once the payment is
// stored (when "Imprimir Notificaciones CxPg" asks for it), nothing is kept when a step failed,
// and a failed commit is told naming the procedure.
bool terminarPagoFactura(clsConnAdmin &db, Transaccion &t, bool bien, const FichaTercero &tercero,
                         const QString &idfactura, const QString &especie, double pagado,
                         const QString &procedimiento)
{
    if (bien && cfg().cfgImprimirNotificacionesCxPg) {
        const QString concepto = QStringLiteral("Pago Factura # ") + idfactura;
        // The lambda holds its own copies of the name, amount and texts, since it runs from the
        // connection's hook and must not depend on references owned by the caller.
        db.afterCommit([nombre = tercero.Nombre, pagado, concepto, especie] {
            EnlaceImpresionCxPg::reciboCxPgDetalles(nombre, pagado, concepto, especie, concepto);
        });
    }
    // A failed step in a transaction that still reports itself sound ends here with a rollback and
    // no message. When sana() is false, control goes on to the commit attempt instead, and if that
    // fails its number and text are shown to the operator.
    if (!bien && t.sana()) {
        t.rollback();
        return false;
    }
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error %1 (%2) in procedure %3 of Módulo de clase "
                                                "DAO_CxPg")
                                     .arg(numero, texto, procedimiento),
                                 cfg().cfgNombreEstablecimiento);
        return false;
    }
    return true;
}

// One-argument formatter that can be handed to conTitulos by address, as the closed-account
// statement does.
QString moneda(double valor)
{
    return FormatoReporte::moneda(valor);
}

} // namespace

// Builds a condition to splice into a WHERE clause, true for rows whose concept starts with one of
// three sale texts. The alias is followed by a dot in each part, so it must name the table and
// cannot be empty. The texts go into the SQL itself rather than into parameters, hence the pass
// through TextoLike::literal.
QString DAO_CxPg::esCargoDeVentaSql(const QString &alias)
{
    const auto prefijo = [&alias](const QString &concepto) {
        return QStringLiteral("%1.Concepto LIKE '%2%'").arg(alias, TextoLike::literal(concepto));
    };
    // The three parts go in through one arg() call, which fills the markers in a single pass. With
    // chained calls, a percent sign arriving inside one part could be taken for a marker by the
    // next.
    return QStringLiteral("(%1 OR %2 OR %3)")
        .arg(prefijo(kConsumoFactura), prefijo(kCortesiaFactura), prefijo(kAbonoFactura));
}

// Here the alias may be empty: "C" gives C.Concepto, while no alias gives the bare column, the
// form getCreditos uses on a query over one table.
QString DAO_CxPg::esVentaACuentaSql(const QString &alias)
{
    const QString columna =
        (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QStringLiteral("Concepto");
    return QStringLiteral("(%1 LIKE 'Consumo Factura%' OR %1 LIKE 'Cortesia Factura%')")
        .arg(columna);
}

// Both columns have to match exactly: the concept marks the purchase and idproducto marks it as
// bought on a debit note. The alias is required, as the dot is written in any case.
QString DAO_CxPg::esCompraCreditoSql(const QString &alias)
{
    return QStringLiteral("(%1.Concepto = '%2' AND %1.idproducto = '%3')")
        .arg(alias, kCompraCredito, MediosPago::kNotaDebito);
}

// Nets everything pending for the party: a receivable of 300 and a payable of -500 give -200,
// which the business owes. A failed query also reads as 0, so the figure alone does not tell a
// settled account from an error.
double DAO_CxPg::getSaldoTercero(qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Valor) AS \"SALDO\" FROM CXPG WHERE IdEmpleado = ? AND "
                       "Estado = 'Pendiente'"),
        {idTercero});
    return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("SALDO")) : 0;
}

// Gives one row per party with pending movements and a closing grand total. The role flags are
// tried in order and the first true one wins, so client and supplier together list clients; with
// none set, parties of any role are listed. The inner join leaves out ledger rows whose party is
// not in TERCEROS.
Recordset DAO_CxPg::ListaDeudas(bool EsCliente, bool EsProveedor, bool EsEmpleado, bool EsOtro)
{
    QString rol;
    if (EsCliente) {
        rol = QStringLiteral(" WHERE T.cliente = TRUE");
    } else if (EsProveedor) {
        rol = QStringLiteral(" WHERE T.proveedor = TRUE");
    } else if (EsEmpleado) {
        rol = QStringLiteral(" WHERE T.empleado = TRUE");
    } else if (EsOtro) {
        rol = QStringLiteral(" WHERE T.OTRO = TRUE");
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT C.IdEmpleado, T.Nombre, T.IdDocumento, C.Saldo, C.Vence FROM "
                       "(SELECT IdEmpleado, SUM(Valor) AS Saldo, MAX(FechaPago) AS Vence FROM CXPG "
                       "WHERE Estado = 'Pendiente' GROUP BY IdEmpleado) AS C INNER JOIN TERCEROS "
                       "AS T ON T.idTercero = C.IdEmpleado") +
        rol + QStringLiteral(" ORDER BY T.Nombre, C.IdEmpleado"));
    if (!rs.ok()) {
        return rs;
    }
    // The balances leave as numbers, each as the money type holds it; the grand total is the
    // sum of the parties' sums, added in the money type so that it is the figure their rows show.
    Dinero total;
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Converting before adding keeps the closing figure equal to the sum of the balances
        // shown, since both come from the same Dinero values.
        const Dinero saldo = Dinero::desde(rs.Fields(3).toDouble());
        total += saldo;
        const QVariant vence = rs.Fields(4);
        // The last value fills column "i": 0 marks a party's row and 1 the closing total.
        // getDeudasConFechaPago depends on it to leave the total out.
        filas.append({rs.Fields(0), rs.Fields(1), rs.Fields(2), saldo.aDouble(),
                      vence.isNull() ? QVariant(QString()) : vence, 0});
    }
    const bool hayDeudas = !filas.isEmpty();
    // The closing row is added even when nobody owes anything; its amount is then null rather than
    // 0.
    filas.append({0, QStringLiteral("TOTAL"), QStringLiteral("0"),
                  hayDeudas ? QVariant(total.aDouble()) : QVariant(), QStringLiteral(" "), 1});
    return Recordset::fromRows({QStringLiteral("IDEMPLEADO"), QStringLiteral("NOMBRE"),
                                QStringLiteral("Documento"), QStringLiteral("TOTAL"),
                                QStringLiteral("Fecha Pago"), QStringLiteral("i")},
                               filas);
}

// Reads the document number of the oldest ledger row whose ok is 0. Every failure shows a message
// and gives 0, but 0 can also be a genuine reading, so the return value alone does not reveal an
// error.
qint16 DAO_CxPg::consecutivo()
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura FROM CXPG WHERE ok = 0 ORDER BY IdComanda LIMIT 1"));
    QString error;
    if (!rs.ok()) {
        error = rs.errorText();
    } else if (rs.eof()) {
        error = QStringLiteral("No hay registros en la cartera");
    } else {
        bool numero = false;
        // The leading "0" lets a blank document read as 0 and leaves other numbers unchanged: "12"
        // becomes "012", which is 12 in base ten. A negative such as "-5" becomes "0-5" and is
        // refused as no number.
        const qlonglong valor =
            (QStringLiteral("0") + rs.texto(QStringLiteral("IdFactura")).trimmed())
                .toLongLong(&numero);
        // The check comes before the cast because qint16 ends at 32767: a document "40000" is
        // reported as no consecutive number instead of wrapping to a negative one.
        if (numero && valor >= std::numeric_limits<qint16>::min() &&
            valor <= std::numeric_limits<qint16>::max()) {
            return qint16(valor);
        }
        error = QStringLiteral("El documento \"%1\" no es un consecutivo")
                    .arg(rs.texto(QStringLiteral("IdFactura")));
    }
    ModuleMsg::MensajeSimple(error, QStringLiteral("Error consecutivo"));
    return 0;
}

// Lists the party's pending movements, oldest first, with the key deciding the order within a day.
// A blank date means no upper limit. On failure the operator is told and the failed recordset
// still goes back, so callers should test ok().
Recordset DAO_CxPg::CuentaTercero(qint32 idTercero, const QString &fecha)
{
    // The statement's own spellings are the grid's headers on every engine.
    QString sql = QStringLiteral(
        "SELECT idcomanda AS \"idcomanda\", idempleado AS \"idempleado\", fecha AS \"fecha\", "
        "concepto AS \"concepto\", valor AS \"valor\", Supervisor AS \"Supervisor\", Hora AS "
        "\"Hora\" FROM CXPG WHERE idempleado = ? AND Estado = 'Pendiente'");
    Parametros p{idTercero};
    if (!fecha.trimmed().isEmpty()) {
        const auto hasta = Utilidades::LeerFechaHora(fecha);
        sql += QStringLiteral(" AND fecha <= ?");
        // A text that is no date matches no row rather than every row.
        p << (hasta ? hasta->date().toString(Qt::ISODate) : QStringLiteral("0000-00-00"));
    }
    Recordset rs = ConexionBD().Query(sql + QStringLiteral(" ORDER BY fecha, idcomanda"), p);
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), QStringLiteral("Error CxPg Cuenta tercero"));
    }
    return rs;
}

// Matches the party by the name stored in the ledger row, not by id, so the name must be passed
// exactly as the ledger holds it. Signs are kept, so a concept with both charges and payments
// shows their net.
Recordset DAO_CxPg::listaTotales(const QString &Nombre, const QString &fechaU)
{
    Recordset rs = consultaAvisada(
        QStringLiteral("SELECT SUM(Valor) AS precio, Concepto AS concepto FROM CXPG WHERE "
                       "Nombre = ? AND Estado = 'Pendiente' AND Fecha <= ? GROUP BY Concepto "
                       "ORDER BY Concepto"),
        {Nombre, diaIso(fechaU).value_or(QString())}, QStringLiteral("Error CxPg lista totales"));
    if (!rs.ok()) {
        return rs;
    }
    // The engine adds the amounts in binary (1000.1 + 0.2 is 1000.3000000000001): each total
    // leaves as the money type holds it, the figure its rows add up to.
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        filas.append({Dinero::desde(rs.Fields(0).toDouble()).aDouble(), rs.Fields(1)});
    }
    return Recordset::fromRows({QStringLiteral("precio"), QStringLiteral("concepto")}, filas);
}

// Gives the individual pending rows behind the totals of listaTotales, with the same name and date
// limits. The concept is matched anywhere in the text, because a percent sign is put on both sides
// of it.
Recordset DAO_CxPg::listaFiltro(const QString &Nombre, const QString &fechaU,
                                const QString &Concepto)
{
    return consultaAvisada(
        QStringLiteral("SELECT Fecha AS fecha, Cantidad AS cantidad, Concepto AS concepto, "
                       "Valor AS valor, ok FROM CXPG WHERE Nombre = ? AND Estado = 'Pendiente' "
                       "AND Fecha <= ? AND Concepto LIKE ? ORDER BY Fecha, IdComanda"),
        {Nombre, diaIso(fechaU).value_or(QString()),
         QLatin1Char('%') + TextoLike::literal(Concepto) + QLatin1Char('%')},
        QStringLiteral("Error CxPg lista filtro"));
}

// Books a payable: the true passed on makes the ledger amount negative, so a valor of 500 is
// stored as -500.
bool DAO_CxPg::RegistrarCredito(qint32 idTercero, const QString &Supervisor, double valor,
                                const QString &Concepto, const QString &especie,
                                const QString &idfactura, double Codigo, const QString &fechaPago)
{
    Q_UNUSED(Supervisor) // the row names the user who writes it, whoever the caller names
    return registrarMovimiento(true, idTercero, UsuarioActual().Nombre(), valor, Concepto, especie,
                               idfactura, Codigo, fechaPago);
}

// Nets the movements of one exact day whose idproducto is cash, whether pending or settled. An
// invalid QVariant means the query failed and 0.0 means there were no amounts, so callers can tell
// the two apart.
QVariant DAO_CxPg::totalCxPg(const QString &Fecha)
{
    const Recordset rs = consultaAvisada(
        QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE idproducto = ? AND Fecha = ?"),
        {MediosPago::kEfectivo, diaIso(Fecha).value_or(QString())},
        QStringLiteral("Error pago proveedores en CxPg"));
    if (!rs.ok()) {
        return {};
    }
    return rs.eof() || rs.Fields(0).isNull() ? 0.0 : rs.Fields(0).toDouble();
}

// Nets each supplier's pending purchases against the partial payments on them: a purchase of -1000
// and a payment of 400 show -600. The blank at the end of 'Abono compra ' belongs to the value
// abonarCuentaProveedor writes; without it on both sides the payments would drop out of the sum. A
// failed query gives the columns with no rows.
ListadoReporte DAO_CxPg::CuentasProveedores()
{
    using Clase = ListadoReporte::Clase;
    ListadoReporte lista;
    lista.columnas = {{QStringLiteral("IDTERCERO"), Clase::Texto, 0, true},
                      {QStringLiteral("NOMBRE")},
                      {QStringLiteral("CUENTA"), Clase::Pesos}};
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT P.idTercero, P.Nombre, SUM(C.Valor) FROM CXPG AS C INNER JOIN TERCEROS AS "
        "P ON P.idTercero = C.IdEmpleado WHERE C.Estado = 'Pendiente' AND (C.Concepto = "
        "'Compras y Gastos' OR C.Concepto = 'Abono compra ') AND C.IdFactura <> '' "
        "GROUP BY P.idTercero, P.Nombre ORDER BY P.Nombre, P.idTercero"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.filas << ListadoReporte::Fila{
            {rs.Fields(0).toLongLong(), rs.Fields(1).toString(), rs.Fields(2).toDouble()}};
    }
    return lista;
}

// Gives one line per invoice with its pending net and the day of its first pending row. Grouping
// takes every pending row of the party, whatever its concept, which is wider than the filter of
// CuentasProveedores.
ListadoReporte DAO_CxPg::FacturasCuentasProveedores(qint32 idTercero)
{
    using Clase = ListadoReporte::Clase;
    ListadoReporte lista;
    lista.columnas = {{QStringLiteral("NUMERO FACTURA")},
                      {QStringLiteral("CUENTA"), Clase::Dinero},
                      {QStringLiteral("FECHA REGISTRO"), Clase::Fecha}};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, SUM(Valor), MIN(Fecha) FROM CXPG WHERE "
                       "Estado = 'Pendiente' AND IdEmpleado = ? GROUP BY IdFactura, "
                       "IdEmpleado ORDER BY MIN(Fecha), MIN(IdComanda)"),
        {idTercero});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // SQLite gives the day as its stored text, PostgreSQL as a date: both reach the list as
        // a date.
        const QDate dia = Utilidades::LeerFecha(rs.Fields(2));
        lista.filas << ListadoReporte::Fila{{rs.Fields(0).toString(), rs.Fields(1).toDouble(),
                                             dia.isValid() ? QVariant(dia) : QVariant()}};
    }
    return lista;
}

// Answers for purchases already settled; one that is still pending gives false, and so does a
// failed query. The supplier is part of the match because two suppliers can use the same invoice
// number.
bool DAO_CxPg::ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? "
                       "AND Concepto = 'Compras y Gastos' AND Estado = 'Cancelado' LIMIT 1"),
        {idfactura, idTercero});
    return rs.ok() && !rs.eof();
}

// Books a receivable, stored as a positive amount. Unlike RegistrarCredito, it keeps the
// supervisor named by the caller.
bool DAO_CxPg::RegistrarDebito(qint32 IdEmpleado, const QString &Supervisor, double valor,
                               const QString &Concepto, const QString &especie,
                               const QString &idfactura, double Codigo, const QString &fechaPago)
{
    return registrarMovimiento(false, IdEmpleado, Supervisor, valor, Concepto, especie, idfactura,
                               Codigo, fechaPago);
}

// Removes a sale's charge and its down payment from one party's account. The concept has to match
// in full, number included: for 45 it is "Consumo Factura N° 45". That keeps other rows which
// happen to carry IdFactura 45, such as a supplier's purchase, out of the deletion.
bool DAO_CxPg::EliminarVenta(qint32 idfactura, qint32 IdEmpleado)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString numero = QString::number(idfactura);
    Recordset filas = db.Query(
        QStringLiteral("SELECT * FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND Concepto "
                       "IN (?, ?) ORDER BY IdComanda"),
        {numero, IdEmpleado, QStringLiteral("Consumo Factura N° ") + numero,
         QStringLiteral("Pago por abono Factura ") + numero});
    if (!LibroCxPg::borrar(filas)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Finds whose account a sale was charged to, using the same two concepts as EliminarVenta, so the
// id found here is the one to pass there. The caller chooses sinCargo as the answer for a sale
// with no such row; a failed query gives it too.
qint32 DAO_CxPg::getTitularVenta(qint32 idfactura, qint32 sinCargo)
{
    const QString numero = QString::number(idfactura);
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdEmpleado FROM CXPG WHERE IdFactura = ? AND Concepto IN (?, ?) "
                       "ORDER BY IdComanda"),
        {numero, QStringLiteral("Consumo Factura N° ") + numero,
         QStringLiteral("Pago por abono Factura ") + numero});
    return rs.ok() && !rs.eof() ? qint32(rs.entero(QStringLiteral("IdEmpleado"))) : sinCargo;
}

// Selects the purchase rows of that supplier's invoice in any state, pending or settled. Partial
// payments carry a different concept and are not part of the selection.
bool DAO_CxPg::EliminarCompra(const QString &idfactura, qint32 idProveedor)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas =
        db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND "
                                "Concepto = 'Compras y Gastos' ORDER BY IdComanda"),
                 {idfactura, idProveedor});
    if (!LibroCxPg::borrar(filas)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

double DAO_CxPg::getSaldoPrePago(const QString &TipoPrepago, const QString &enlace)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE Concepto = ? AND IdEmpleado = 2"),
        {TipoPrepago + QStringLiteral(" - ") + enlace});
    return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : 0;
}

// Lists settled movements by the day they were registered, not the day they were paid. The range
// applies when both ends are given; with one of them blank the whole history comes back.
Recordset DAO_CxPg::getCuentaCerradaTerceroRs(qint32 idTercero, const QString &fechaI,
                                              const QString &fechaF)
{
    QString sql = QStringLiteral("SELECT Fecha, Concepto, Valor, idproducto, FechaPago FROM CXPG "
                                 "WHERE IdEmpleado = ? AND Estado = 'Cancelado'");
    Parametros p{idTercero};
    if (!fechaI.trimmed().isEmpty() && !fechaF.trimmed().isEmpty()) {
        // A text that is no date matches no row rather than every row.
        sql += QStringLiteral(" AND Fecha >= ? AND Fecha <= ?");
        p << diaIso(fechaI).value_or(QStringLiteral("9999-99-99"))
          << diaIso(fechaF).value_or(QStringLiteral("0000-00-00"));
    }
    Recordset rs = consultaAvisada(sql + QStringLiteral(" ORDER BY Fecha, IdComanda"), p,
                                   QStringLiteral("Error CxPg Cuenta tercero"));
    // Position 2 is Valor, so VALORES leaves as formatted text, for display and not for further
    // sums. A failed query passes through conTitulos unchanged, having already been reported.
    return conTitulos(rs,
                      {QStringLiteral("fecha"), QStringLiteral("concepto"),
                       QStringLiteral("VALORES"), QStringLiteral("TIPO"),
                       QStringLiteral("fechapago")},
                      2, &moneda);
}

// The sign is turned round for the reader: a deposit the ledger holds as -200, owed by the
// business, shows as 200, and what is consumed from it shows as negative. Rows with idproducto
// 'ND' are described as consumption on a bill, the rest as deposits by their means of payment.
Recordset DAO_CxPg::getCuentaPrePago(const QString &tipo, const QString &id)
{
    return ConexionBD().Query(
        QStringLiteral(
            "SELECT -Valor AS \"VAL\", CASE WHEN idproducto = 'ND' THEN "
            "'CONSUMO FACTURA N° ' || IdFactura ELSE 'ABONO ' || idproducto END AS "
            "\"DETALLE\", Fecha AS \"FECHA\" FROM CXPG WHERE Concepto = ? ORDER BY IdComanda"),
        {tipo + QStringLiteral(" - ") + id});
}

// Lists pending sales on account, consumption and courtesy alike, registered between two days
// inclusive. An unreadable start becomes a bound above real dates and an unreadable end one below
// them, so either is enough to leave the range empty.
Recordset DAO_CxPg::getCreditos(const QString &fechaInicial, const QString &fechaFinal)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda, Nombre, Valor, Fecha, Concepto FROM CXPG WHERE %1 "
                       "AND Estado = 'Pendiente' AND Fecha >= ? AND Fecha <= ? "
                       "ORDER BY IdComanda")
            .arg(esVentaACuentaSql()),
        {diaIso(fechaInicial).value_or(QStringLiteral("9999-99-99")),
         diaIso(fechaFinal).value_or(QStringLiteral("0000-00-00"))});
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString concepto = rs.Fields(4).toString();
        // From the 20th character, counted in characters (the "°" is one): the number after
        // "Consumo Factura N° ", a blank and the number after "Cortesia Factura N° ".
        // The debt leaves as a number, as the money type holds it: the screen writes it as money.
        filas.append({rs.Fields(0), rs.Fields(1), Dinero::desde(rs.Fields(2).toDouble()).aDouble(),
                      concepto.mid(19), rs.Fields(3), concepto});
    }
    return Recordset::fromRows({QStringLiteral("ID"), QStringLiteral("NOMBRE"),
                                QStringLiteral("DEUDA"), QStringLiteral("FACTURA N°"),
                                QStringLiteral("FECHA"), QStringLiteral("CONCEPTO")},
                               filas);
}

// Settles all pending movements of a party, up to a day if one is given, with a single till row
// for the net. An account with nothing pending returns false, just as a failure does.
bool DAO_CxPg::cerrarCuenta(qint32 idTercero, const QString &especie, const QString &fecha)
{
    const FichaTercero parte = DAO_Terceros().getTercero(idTercero);
    QString sql = QStringLiteral("SELECT IdComanda FROM CXPG WHERE IdEmpleado = ? AND "
                                 "Estado = 'Pendiente'");
    Parametros p{idTercero};
    if (!fecha.trimmed().isEmpty()) {
        const auto hasta = diaIso(fecha);
        // An unreadable date stops here before anything is opened. Going on without the limit
        // would settle the whole account.
        if (!hasta) {
            return false;
        }
        sql += QStringLiteral(" AND Fecha <= ?");
        p << *hasta;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset rs = db.Query(sql + QStringLiteral(" ORDER BY Fecha, IdComanda"), p);
    // The keys are gathered before any row is touched, because settling changes Estado, the column
    // this query selects on.
    QList<qint32> claves;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        claves << qint32(rs.entero(QStringLiteral("IdComanda")));
    }
    QList<qint32> saldadas;
    double suma = 0;
    // An empty saldadas means no row was still pending by the time of the update. Rolling back
    // then avoids a till row and a receipt for a payment of nothing.
    if (!rs.ok() || !saldarFilas(claves, especie, &saldadas, &suma) || saldadas.isEmpty()) {
        t.rollback();
        return false;
    }
    // One payment for them all: payables and receivables of the party net out in it.
    const qint32 recibo = EscrituraComanCyG::registrar(pagoProveedores(
        suma, parte.Nombre + QLatin1Char(' ') + QString::number(idTercero), especie));
    if (recibo < 0) {
        t.rollback();
        return false;
    }
    // Only the till row's key is captured, by value; the receipt is produced from it after the
    // commit, so a payment rolled back prints nothing.
    db.afterCommit([recibo] { EnlaceImpresionCxPg::registroCompra(recibo, QString()); });
    return t.commit();
}

// Settles one ledger row and writes its till row under the row's own invoice number. A row already
// settled returns false, because saldarFilas then succeeds with an empty list.
bool DAO_CxPg::setCerrarRegistro(qint32 id, const QString &especie)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QList<qint32> saldadas;
    double valor = 0;
    if (!saldarFilas({id}, especie, &saldadas, &valor) || saldadas.isEmpty()) {
        t.rollback();
        return false;
    }
    const Recordset fila = db.Query(
        QStringLiteral("SELECT Nombre, IdEmpleado, IdFactura FROM CXPG WHERE IdComanda = ?"), {id});
    if (!fila.ok() || fila.eof()) {
        t.rollback();
        return false;
    }
    RegistroComanCyG caja =
        pagoProveedores(valor,
                        fila.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') +
                            QString::number(fila.entero(QStringLiteral("IdEmpleado"))),
                        especie);
    // The invoice number links the till row to the document paid; cerrarCuenta leaves it unset
    // because its single row may cover several invoices.
    caja.IdFactura = fila.texto(QStringLiteral("IdFactura"));
    if (EscrituraComanCyG::registrar(caja) < 0) {
        t.rollback();
        return false;
    }
    // The ledger row's notice once more after its till row's: the receiver applies the row, the
    // till row, and the row again as it stands settled.
    if (!LibroCxPg::anunciar({id})) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Settles every pending deposit of a reservation, or none. A reservation without pending deposits
// runs no loop pass and returns the result of the commit, so having nothing to close is not an
// error.
bool DAO_CxPg::cerrarAbonoReserva(qint32 codReserva)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset abonos =
        db.Query(QStringLiteral("SELECT IdComanda FROM CXPG WHERE Concepto LIKE "
                                "'Abono Reserva%' AND IdFactura = ? AND Estado = 'Pendiente' "
                                "ORDER BY IdComanda"),
                 {QString::number(codReserva)});
    if (!abonos.ok()) {
        t.rollback();
        return false;
    }
    // The bill takes the deposit as a payment that is not cash ("Tarjeta" in the till), so every
    // part of it is settled as "Tarjeta" too, whatever means it came in with: the two rows
    // cancel in the same kind, and the cash a deposit brought in on its own day is not taken out
    // of the drawer again on the day it is used.
    for (abonos.MoveFirst(); !abonos.eof(); abonos.MoveNext()) {
        // Each call opens its own Transaccion on the same connection while the outer one is still
        // open. One failure rolls back the outer one too, so deposits settled in earlier passes do
        // not remain on their own.
        if (!setCerrarRegistro(qint32(abonos.entero(QStringLiteral("IdComanda"))),
                               MediosPago::kTarjeta)) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

// The sale is found by bill number and day together, so the date is required and an unreadable one
// gives empty text. The concept pattern accepts any number after "N°"; IdFactura makes the choice.
QString DAO_CxPg::getFechaLimitePago(qint32 idfactura, const QString &Fecha)
{
    const auto fecha = Utilidades::LeerFechaHora(Fecha);
    if (!fecha) {
        return {};
    }
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE ? "
                       "AND Fecha = ? ORDER BY IdComanda LIMIT 1"),
        {QString::number(idfactura), QStringLiteral("Consumo Factura N°%"),
         fecha->date().toString(Qt::ISODate)});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("FechaPago")) : QString();
}

// Gives the pending net of a supplier's invoice, negative while the business still owes: a
// purchase of -1000 with a payment of 400 gives -600. abonarCuentaProveedor relies on that sign.
double DAO_CxPg::getValorFactura(const QString &idfactura, qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND "
                       "Estado = 'Pendiente'"),
        {idfactura, idTercero});
    return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : 0;
}

// Pays off an invoice row by row, each ledger row with a till row of its own, where cerrarCuenta
// writes one for the net. The steps share one transaction, which terminarPagoFactura closes.
bool DAO_CxPg::cerrarCuentaProveedor(const QString &idfactura, const QString &especie,
                                     const FichaTercero &tercero)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset rs = db.Query(QStringLiteral("SELECT IdComanda, Nombre FROM CXPG WHERE "
                                           "Estado = 'Pendiente' AND IdFactura = ? AND "
                                           "IdEmpleado = ? ORDER BY IdComanda"),
                            {idfactura, tercero.idTercero});
    Dinero total;
    bool bien = rs.ok();
    for (rs.MoveFirst(); bien && !rs.eof(); rs.MoveNext()) {
        // Declared inside the loop because saldarFilas appends to the list: a key left over from
        // the previous pass would make an untouched row look settled.
        QList<qint32> saldadas;
        double valor = 0;
        bien = saldarFilas({qint32(rs.entero(QStringLiteral("IdComanda")))}, especie, &saldadas,
                           &valor);
        // With a failure, continue leads to the loop condition, which ends the loop on bien. With
        // an empty list the row was no longer pending, so it adds no till row and no amount.
        if (!bien || saldadas.isEmpty()) {
            continue;
        }
        total += Dinero::desde(valor);
        RegistroComanCyG caja = pagoProveedores(valor, rs.texto(QStringLiteral("Nombre")), especie);
        caja.IdFactura = idfactura;
        bien = EscrituraComanCyG::registrar(caja) >= 0;
    }
    // The receipt shows a positive amount: rows of -1000 and 400 add up to -600 and print as 600.
    return terminarPagoFactura(db, t, bien, tercero, idfactura, especie, std::abs(total.aDouble()),
                               QStringLiteral("cerrarCuentaProveedor"));
}

// Gives the oldest settled purchase row for the invoice. Valor keeps its ledger sign, so a
// purchase booked as a payable reads negative.
FichaCxPg DAO_CxPg::getPagoFacturaProveedor(qint32 IdEmpleado, const QString &idfactura)
{
    return primerMovimiento(
        QStringLiteral("SELECT * FROM CXPG WHERE Concepto = 'Compras y Gastos' AND "
                       "Estado = 'Cancelado' AND IdEmpleado = ? AND IdFactura = ? "
                       "ORDER BY IdComanda LIMIT 1"),
        {IdEmpleado, idfactura});
}

// The same reading for a sale charged to an account, as consumption or courtesy. The patterns
// leave the number open and IdFactura picks the bill, so the party is not needed.
FichaCxPg DAO_CxPg::getPagoFacturaCredito(qint32 idfactura)
{
    return primerMovimiento(
        QStringLiteral("SELECT * FROM CXPG WHERE (Concepto LIKE ? OR Concepto LIKE ?) AND "
                       "Estado = 'Cancelado' AND IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {QStringLiteral("Consumo Factura N°%"), QStringLiteral("Cortesia Factura N°%"),
         QString::number(idfactura)});
}

// Picks, from the balances of all parties, those that have a readable due date and a positive net,
// meaning the party owes the business. Columns are read by the captions ListaDeudas gives them, so
// renaming one there breaks this method.
QList<FichaCxPg> DAO_CxPg::getDeudasConFechaPago()
{
    QList<FichaCxPg> deudas;
    Recordset rs = ListaDeudas(false, false, false, false);
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (rs.entero(QStringLiteral("i")) != 0) {
            continue;
        }
        const QString vence = rs.texto(QStringLiteral("Fecha Pago"));
        const Dinero saldo = Dinero::desde(rs.numero(QStringLiteral("TOTAL")));
        if (!diaIso(vence) || saldo <= Dinero()) {
            continue;
        }
        FichaCxPg f;
        f.IdEmpleado = qint32(rs.entero(QStringLiteral("IDEMPLEADO")));
        f.Nombre = rs.texto(QStringLiteral("NOMBRE"));
        f.Valor = saldo.enMoneda().aDouble();
        f.Tercero = rs.texto(QStringLiteral("Documento"));
        f.FechaPago = vence;
        deudas << f;
    }
    if (deudas.isEmpty()) {
        // The list is never empty: with no debts, or after a failed query, it holds one default
        // record, which callers must not take for a debtor.
        deudas << FichaCxPg();
    }
    return deudas;
}

// Books a partial payment on a supplier's invoice: a positive ledger row against the negative
// purchase, a negative till row, and the settlement of the whole invoice once its balance reaches
// 0.
bool DAO_CxPg::abonarCuentaProveedor(const QString &idfactura, const QString &especie,
                                     const FichaTercero &tercero, double valor)
{
    const Dinero monto = Dinero::desde(valor);
    // Written as a negated comparison so that NaN is refused as well. The second test catches an
    // amount above 0 that becomes 0 in the money type.
    if (!(valor > 0) || monto <= Dinero()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un valor valido"));
        return false;
    }
    // The balance in the money type: sums of doubles that should meet at 0 do meet there.
    const auto saldo = [&] { return Dinero::desde(getValorFactura(idfactura, tercero.idTercero)); };
    // The balance is negative while money is owed, so the sum shows an overpayment: -600 + 700 is
    // 100 and is refused, while -600 + 600 is 0 and pays in full.
    if (saldo() + monto > Dinero()) {
        ModuleMsg::MensajeError(QStringLiteral("El valor ingresado supera el saldo de la factura"));
        return false;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The row starts as 'Pendiente' so that getValorFactura counts it against the purchase. The
    // concept's closing blank is the spelling CuentasProveedores looks for, and the two must
    // change together.
    bool bien =
        LibroCxPg::insertar(QStringLiteral("IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                                           "Hora, Nombre, Estado, IdFactura, Concepto, ok, "
                                           "idproducto, Supervisor, Tercero, Especie, Codigo"),
                            QStringLiteral("?, 'Cuenta Por Cobrar', 1, ?, ?, ?, ?, 'Pendiente', "
                                           "?, 'Abono compra ', 0, ?, ?, ?, '', 0"),
                            {tercero.idTercero, monto.aDouble(), cfg().FechaTrabajoTexto,
                             Utilidades::Ahora(), tercero.Nombre, idfactura, especie,
                             UsuarioActual().Nombre(), tercero.IdDocumento}) > 0;
    if (bien) {
        RegistroComanCyG caja =
            pagoProveedores(-monto.aDouble(), UsuarioActual().Nombre(), especie);
        caja.Detalle = tercero.Nombre;
        caja.Tercero = QString::number(tercero.idTercero);
        caja.IdFactura = idfactura;
        bien = EscrituraComanCyG::registrar(caja) >= 0;
    }
    // The lambda queries again, so this balance already includes the payment just inserted: -600
    // before and 600 paid now gives 0.
    if (bien && saldo().esCero()) {
        // Paid in full: the purchase and every partial payment of it are settled on the working
        // date; their means and signers stay those of each payment.
        Recordset pendientes = db.Query(
            QStringLiteral("SELECT IdComanda FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? "
                           "AND Estado = 'Pendiente' ORDER BY IdComanda"),
            {idfactura, tercero.idTercero});
        bien = pendientes.ok();
        for (pendientes.MoveFirst(); bien && !pendientes.eof(); pendientes.MoveNext()) {
            const qint64 id = pendientes.entero(QStringLiteral("IdComanda"));
            // saldarFilas is not used because it would overwrite Especie and Supervisor. No till
            // row is written either, as each partial payment made its own. Any count other than 1
            // fails the whole payment.
            bien = LibroCxPg::actualizar(QStringLiteral("Estado = 'Cancelado', FechaPago = ?"),
                                         {cfg().FechaTrabajoTexto}, QStringLiteral("IdComanda = ?"),
                                         {id}, LibroCxPg::Aviso::Anunciada) == 1;
        }
    }
    return terminarPagoFactura(db, t, bien, tercero, idfactura, especie, monto.aDouble(),
                               QStringLiteral("abonarCuentaProveedor"));
}

// Gives empty text when the setting for due dates on credit sales is off, whatever date is passed,
// and also for an unreadable date. registrarMovimiento then stores no due date.
QString DAO_CxPg::fechaVencimiento(const QString &fechaPago)
{
    if (!cfg().cfgFechaPagoCreditoVentas) {
        return {};
    }
    const auto fecha = Utilidades::LeerFechaHora(fechaPago);
    return fecha ? fecha->date().toString(Qt::ISODate) : QString();
}

// Common path of RegistrarCredito and RegistrarDebito: one ledger row and, for means that pass
// through the till, one till row with the opposite sign. A payable of 500 is stored as -500 and
// enters the till as 500; a receivable of 300 is stored as 300 and leaves the till as -300.
bool DAO_CxPg::registrarMovimiento(bool porPagar, qint32 idTercero, const QString &supervisor,
                                   double valor, const QString &Concepto, const QString &especie,
                                   const QString &idfactura, double Codigo,
                                   const QString &fechaPago)
{
    const FichaTercero parte = DAO_Terceros().getTercero(idTercero);
    const QString fechaVence = fechaVencimiento(fechaPago);
    // A missing due date goes in as null, not as empty text, so MAX(FechaPago) in ListaDeudas
    // passes over it.
    const QVariant vence =
        fechaVence.isEmpty() ? QVariant() : QVariant(QDate::fromString(fechaVence, Qt::ISODate));
    // The kind of the row gives the sign, whatever sign the caller gives: a payable is owed by
    // the business (negative), a receivable by the party (positive); money through the till
    // goes the other way.
    const double importe = std::abs(valor);
    const double enLibro = porPagar ? -importe : importe;
    const QString clase =
        porPagar ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar");
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The means of payment goes into idproducto while Especie starts blank; saldarFilas fills
    // Especie with the means used to settle. An empty invoice or party document is stored as "0".
    // Codigo arrives as a double and is rounded, halves away from zero, so 12.5 becomes 13.
    const qint32 clave = LibroCxPg::insertar(
        QStringLiteral("IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, Hora, Nombre, Estado, "
                       "IdFactura, Concepto, ok, idproducto, Supervisor, Tercero, FechaPago, "
                       "Especie, Codigo"),
        QStringLiteral("?, ?, 1, ?, ?, ?, ?, 'Pendiente', ?, ?, 0, ?, ?, ?, ?, '', ?"),
        {idTercero, clase, enLibro, cfg().FechaTrabajoTexto, Utilidades::Ahora(), parte.Nombre,
         idfactura.isEmpty() ? QStringLiteral("0") : idfactura, Concepto, especie, supervisor,
         parte.IdDocumento.isEmpty() ? QStringLiteral("0") : parte.IdDocumento, vence,
         qint64(std::llround(Codigo))});
    if (clave <= 0) {
        t.rollback();
        return false;
    }
    // Other means, such as buying on account, move no money now, so the ledger row stands alone
    // until it is settled.
    if (MediosPago::pasaPorCaja(especie)) {
        RegistroComanCyG caja;
        caja.IdMesa.clear();
        caja.NombreProducto = clase;
        caja.Valor = -enLibro;
        caja.Mesero = parte.Nombre + QLatin1Char(' ') + QString::number(idTercero);
        caja.Especie = especie;
        caja.Concepto = QStringLiteral("Pago Proveedores");
        caja.ok = idfactura;
        caja.usuario = UsuarioActual().Nombre();
        caja.Detalle = Concepto;
        caja.IdFactura = idfactura;
        // A till row that fails takes the ledger row with it; otherwise the account would show a
        // movement the till knows nothing about.
        if (EscrituraComanCyG::registrar(caja) < 0) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

// Marks the given rows as settled with today's working date, means and user, and returns their
// signed sum. It opens no transaction: callers must have one open and roll it back on false,
// because rows before the failing one are already updated. Keys are appended to saldadas, and suma
// is set on success alone.
bool DAO_CxPg::saldarFilas(const QList<qint32> &claves, const QString &especie,
                           QList<qint32> *saldadas, double *suma)
{
    clsConnAdmin &db = ConexionBD();
    Dinero total;
    for (const qint32 clave : claves) {
        // Only a row still pending is settled: one another station settled meanwhile is not
        // paid twice.
        const int n = LibroCxPg::actualizar(
            QStringLiteral("Estado = 'Cancelado', Especie = ?, Supervisor = ?, FechaPago = ?"),
            {especie, UsuarioActual().Nombre(), cfg().FechaTrabajoTexto},
            QStringLiteral("IdComanda = ? AND Estado = 'Pendiente'"), {clave},
            LibroCxPg::Aviso::Anunciada);
        // A negative count is an error and ends the run; zero just means the row was not pending
        // any more, so it is skipped and stays out of both the list and the sum.
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            continue;
        }
        // The amount is read after the update has claimed the row, so only rows settled by this
        // call contribute to the payment.
        const Recordset fila =
            db.Query(QStringLiteral("SELECT Valor FROM CXPG WHERE IdComanda = ?"), {clave});
        if (!fila.ok() || fila.eof()) {
            return false;
        }
        // Signs are kept, so opposite debts offset each other: rows of -800 and 300 give -500, the
        // amount the caller puts through the till.
        total += Dinero::desde(fila.numero(QStringLiteral("Valor")));
        saldadas->append(clave);
    }
    *suma = total.aDouble();
    return true;
}
