/*
 * Stores table reservations and keeps the deposit of each in step with the payables ledger and the
 * till journal. The row in RESERVAS carries the total and a summary of its means, while the ledger
 * rows, found by the reservation number in IdFactura, hold the amounts by means. Registering and
 * changing a reservation book deposits through one helper, and a change then recomputes the stored
 * total from the ledger. Fulfilling settles those ledger rows and adds a negative till row;
 * reversing the invoice reopens them and removes that till row. The methods that return clsReserva
 * records share a single row mapping.
 */
#include "DAO_Reservas.h"

#include "parties/DAO_CxPg.h"
#include "data/ContadorDocumento.h"

#include "data/Configuracion.h"
#include "domain/LibroCorrecciones.h"
#include "domain/LibroCxPg.h"
#include "domain/EscrituraComanCyG.h"
#include "domain/FichaTercero.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QTime>

#include <cmath>
#include <limits>

namespace {

// Passed as the means when a bank deposit is booked, and the answer of EspecieAbono for a deposit
// by bank alone. abonosDe has no test for it: what is neither cash nor card counts as bank.
const QString kConsignacion = QStringLiteral("Consignacion");
// The deposit rows of one reservation in the ledger: payables of the reservations party under
// the reservation's number.
const QString kAbonosDe =
    QStringLiteral("IdEmpleado = 1 AND Concepto LIKE 'Abono Reserva%' AND IdFactura = ?");

// Reduces a date text to yyyy-MM-dd, the form in which the registration writes the reserved day,
// so that SQL can compare by equality; a time of day is dropped. Unreadable text gives a null
// string rather than an error, and the day queries then find nothing.
QString isoDe(const QString &fecha)
{
    const std::optional<QDateTime> dia = Utilidades::LeerFechaHora(fecha);
    return dia ? dia->date().toString(Qt::ISODate) : QString();
}

// An empty or unreadable field gives the invalid QDate, which callers pass on without a test, so a
// record may carry an invalid day.
QDate fechaDe(const Recordset &rs, const QString &campo)
{
    const std::optional<QDateTime> dia = Utilidades::LeerFechaHora(rs.Fields(campo));
    return dia ? dia->date() : QDate();
}

// The hour as the register stores it, "HH:mm:ss"; empty when the text is no hour.
QString horaGuardada(const QString &hora)
{
    // The whole text must match a form: "9:05" fails the first, passes the second and is stored as
    // "09:05:00", while "25:00" fails both.
    for (const QString &forma : {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime t = QTime::fromString(hora.trimmed(), forma);
        if (t.isValid()) {
            return t.toString(QStringLiteral("HH:mm:ss"));
        }
    }
    return {};
}

// The upper limit is that of the qint16 the record holds, so a count accepted here is read back
// unchanged by personasDe.
bool personasValidas(qint32 personas)
{
    return personas >= 0 && personas <= std::numeric_limits<qint16>::max();
}

// A count outside the range reads as 0 instead of wrapping in the narrowing: 40000 would otherwise
// turn into -25536.
qint16 personasDe(const Recordset &rs)
{
    const qint64 n = rs.entero(QStringLiteral("Personas"));
    return n < 0 || n > std::numeric_limits<qint16>::max() ? qint16(0) : qint16(n);
}

// The record as the lists give it: everything but the registration date and the deposits by
// means.
clsReserva leida(const Recordset &rs)
{
    clsReserva r;
    r.idCodigo(qint32(rs.entero(QStringLiteral("IdCodigo"))));
    r.Nombre(rs.texto(QStringLiteral("Nombre")));
    r.Abono(Dinero::desde(rs.numero(QStringLiteral("Abono"))));
    r.Detalles(rs.texto(QStringLiteral("Detalles")));
    r.Mesa(rs.texto(QStringLiteral("Mesa")));
    r.FechaReserva(fechaDe(rs, QStringLiteral("fecha reserva")));
    r.estado(rs.texto(QStringLiteral("Estado")));
    r.especie(rs.texto(QStringLiteral("Especie")));
    r.Telefono(rs.texto(QStringLiteral("Telefono")));
    r.Hora(rs.texto(QStringLiteral("Hora")));
    r.Personas(personasDe(rs));
    return r;
}

// Takes the Recordset by value because the walk moves its cursor. A failed query and an empty
// result both give an empty list, so the caller cannot tell them apart.
QList<clsReserva> lista(Recordset rs)
{
    QList<clsReserva> r;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        r << leida(rs);
    }
    return r;
}

// ok tells a ledger that could not be read from one without deposits, since both leave the amounts
// at zero. ModificarReserva gives up on it before it overwrites the stored total.
struct Abonos {
    Dinero efectivo;
    Dinero tarjeta;
    Dinero consignacion;
    bool ok = true;
};

// What the ledger holds of a reservation's deposit by means, settled rows and pending alike.
Abonos abonosDe(qint32 numero)
{
    // The grouping is by idproducto and not by Especie, because Cumplir overwrites Especie with
    // the card and ReversarReserva empties it; neither would then tell how the deposit was paid.
    Abonos a;
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT idproducto, SUM(Valor) AS Val FROM CXPG WHERE ") +
                               kAbonosDe + QStringLiteral(" GROUP BY idproducto"),
                           {QString::number(numero)});
    a.ok = rs.ok();
    Recordset filas = rs;
    for (; filas.ok() && !filas.eof(); filas.MoveNext()) {
        // The sign is dropped after the sum, so the amount is positive whichever sign the ledger
        // holds, while rows of opposite sign still offset each other: -30000 and 10000 give 20000.
        const Dinero valor = Dinero::desde(std::abs(filas.numero(QStringLiteral("Val"))));
        const QString medio = filas.texto(QStringLiteral("idproducto"));
        if (MediosPago::esEspecieEfectivo(medio)) {
            a.efectivo += valor;
        } else if (MediosPago::esEspecieTarjeta(medio)) {
            a.tarjeta += valor;
        } else {
            a.consignacion += valor;
        }
    }
    return a;
}

// Books the deposits of a reservation for its reserved day, cash, card and bank, each above 0.
bool asentarAbonos(qint32 numero, const QDate &dia, Dinero efectivo, Dinero tarjeta,
                   Dinero consignacion)
{
    // The beginning of this text is a search key: kAbonosDe and ReversarReserva find the rows by
    // LIKE 'Abono Reserva%', so a change of wording here would cut deposits off from their
    // reservation.
    const QString concepto =
        QStringLiteral("Abono Reserva ") + dia.toString(QStringLiteral("dd/MM/yyyy"));
    DAO_CxPg cxpg;
    for (const auto &[medio, monto] :
         {std::pair{MediosPago::kEfectivo, efectivo}, std::pair{MediosPago::kTarjeta, tarjeta},
          std::pair{kConsignacion, consignacion}}) {
        // An amount of zero gets no ledger row, so a reservation without a deposit books nothing
        // and still succeeds.
        if (monto <= Dinero()) {
            continue;
        }
        // The first argument is the reservations party, the same 1 that kAbonosDe filters on.
        // Means booked before a failing one are not undone here; both callers roll back their
        // transaction on false.
        if (!cxpg.RegistrarCredito(1, UsuarioActual().Nombre(), monto.aDouble(), concepto, medio,
                                   QString::number(numero), 0, QString())) {
            return false;
        }
    }
    return true;
}

} // namespace

// Each test asks whether the other two amounts add up to zero, so no amount may be negative: cash
// 50, card -50 and bank 10 would read as bank alone. RegistrarReserva refuses negatives and
// ModificarReserva passes sums already made positive. Cash 20000 with bank 10000 passes none of
// the tests and gives "Mixto".
QString DAO_Reservas::EspecieAbono(Dinero efectivo, Dinero tarjeta, Dinero consignacion)
{
    if (efectivo + tarjeta + consignacion <= Dinero()) {
        return QStringLiteral("Ninguno");
    }
    if ((efectivo + tarjeta).esCero()) {
        return kConsignacion;
    }
    if ((efectivo + consignacion).esCero()) {
        return MediosPago::kTarjeta;
    }
    if ((tarjeta + consignacion).esCero()) {
        return MediosPago::kEfectivo;
    }
    return QStringLiteral("Mixto");
}

// The state is not filtered, so a reservation already fulfilled still counts while its hour lies
// ahead. A failed read gives 0, the same as no reservations.
qint32 DAO_Reservas::getNumReservasHoy()
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS cnt FROM RESERVAS WHERE \"fecha reserva\" = ? AND "
                       "Hora >= ?"),
        {cfg().FechaTrabajoTexto, Utilidades::Ahora()});
    return rs.ok() && !rs.eof() ? qint32(rs.entero(QStringLiteral("cnt"))) : 0;
}

QStringList DAO_Reservas::ListaResevas(qint32 cMonth, qint32 cYear)
{
    // Starting from the first day lets addMonths(1) give the excluded upper bound whatever the
    // length of the month; for month 12 that is 1 January of the next year. Month 13 makes an
    // invalid date and gets the answer of an empty month.
    const QDate primero(cYear, cMonth, 1);
    if (!primero.isValid()) {
        return {QString()};
    }
    // A range of the ISO texts rather than the month and year of each row: the index on the
    // reserved day answers it.
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT \"fecha reserva\" AS RFECHA FROM RESERVAS WHERE \"fecha reserva\" "
                       ">= ? AND \"fecha reserva\" < ? GROUP BY \"fecha reserva\" "
                       "ORDER BY \"fecha reserva\""),
        {primero.toString(Qt::ISODate), primero.addMonths(1).toString(Qt::ISODate)});
    QStringList dias;
    for (Recordset filas = rs; filas.ok() && !filas.eof(); filas.MoveNext()) {
        dias << Utilidades::FechaSql(filas.Fields(QStringLiteral("RFECHA")));
    }
    return dias.isEmpty() ? QStringList{QString()} : dias;
}

Recordset DAO_Reservas::ConsultarDia(const QString &Fecha, bool soloValidas)
{
    // These aliases are the column names the caller sees. "Pago" is also looked up below to find
    // the column to format, so both lists must keep it.
    const QString columnas =
        soloValidas
            ? QStringLiteral("IdCodigo AS idcodigo, Nombre AS \"Nombre\", Abono AS \"Pago\", "
                             "Detalles AS \"Detalles\", Mesa AS \"Mesa\", "
                             "Fecha AS \"Fecha Registro\"")
            : QStringLiteral("IdCodigo AS idcodigo, Nombre AS \"Nombre\", Telefono AS "
                             "\"Telefono\", Hora AS hora, Personas AS \"Personas\", Abono AS "
                             "\"Pago\", Detalles AS \"Detalles\", Mesa AS \"Mesa\", Especie AS "
                             "\"Especie\", Estado AS \"Estado\"");
    const QString pendientes =
        soloValidas ? QStringLiteral(" AND Estado = 'Pendiente'") : QString();
    // Only the fixed texts chosen above enter through arg; the day is bound as a parameter.
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT %1 FROM RESERVAS WHERE \"fecha "
                                                     "reserva\" = ?%2 ORDER BY IdCodigo")
                                          .arg(columnas, pendientes),
                                      {isoDe(Fecha)});
    // A failed read goes back as it is, so the caller can tell it from a day without reservations.
    if (!rs.ok()) {
        return rs;
    }
    QStringList nombres;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        nombres << rs.FieldName(c);
    }
    const int pago = rs.fieldIndex(QStringLiteral("Pago"));
    QList<QVariantList> filas;
    // The rows are copied into a new set because the deposit changes from a number to currency
    // text; names, order and the other values stay as read.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        QVariantList fila;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            fila << (c == pago ? QVariant(FormatoReporte::moneda(rs.Fields(c).toDouble()))
                               : rs.Fields(c));
        }
        filas << fila;
    }
    return Recordset::fromRows(nombres, filas);
}

QList<clsReserva> DAO_Reservas::RegistroDia(const QString &Fecha)
{
    return lista(ConexionBD().Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE Fecha = ? ORDER BY IdCodigo"),
        {isoDe(Fecha)}));
}

qint32 DAO_Reservas::NuevoIdReserva()
{
    return ContadorDocumento::siguiente(ContadorDocumento::kReserva);
}

// The answer is a flag, so one row is enough: three pending reservations still give 1. A failed
// read gives 0.
qint32 DAO_Reservas::ContadorReservasDia(const QString &Fecha)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE \"fecha reserva\" = ? AND "
                       "Estado = 'Pendiente' LIMIT 1"),
        {isoDe(Fecha)});
    return rs.ok() && !rs.eof() ? 1 : 0;
}

bool DAO_Reservas::Cumplir(qint32 IdReserva, qint32 idfactura)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The deposit is read inside the transaction because it decides below whether the ledger and
    // the till are touched.
    const Recordset reserva =
        db.Query(QStringLiteral("SELECT Abono FROM RESERVAS WHERE IdCodigo = ? AND "
                                "Estado = 'Pendiente'"),
                 {IdReserva});
    if (!reserva.ok() || reserva.eof()) {
        t.rollback();
        return false;
    }
    const Dinero abono = Dinero::desde(reserva.numero(QStringLiteral("Abono")));
    // The state is tested again in the update and exactly one row must change. If another station
    // fulfils the reservation after the read above, no row matches and its deposit is not settled
    // a second time.
    if (db.comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Cumplida' WHERE IdCodigo = ? "
                                  "AND Estado = 'Pendiente'"),
                   {IdReserva}) != 1) {
        t.rollback();
        return false;
    }
    // Without a deposit there are no ledger rows, and the test for an empty set below would turn a
    // valid fulfilment into a failure.
    if (abono > Dinero()) {
        const QString numero = QString::number(IdReserva);
        // Only a negative result counts as a failure here; an update that matched no row is caught
        // by the read that follows. idproducto is left alone, so the means by which the deposit
        // was paid stays known.
        if (LibroCxPg::actualizar(
                QStringLiteral("Estado = 'Cancelado', Especie = ?, FechaPago = ?"),
                {MediosPago::kTarjeta, cfg().FechaTrabajoTexto},
                QStringLiteral("IdFactura = ? AND IdEmpleado = 1"), {numero},
                LibroCxPg::Aviso::Local) < 0) {
            t.rollback();
            return false;
        }
        // Read after the update so that the announced rows carry their settled state. An empty set
        // means the reservation states a deposit the ledger does not hold, and everything is
        // undone.
        Recordset abonos = db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdFactura = ? AND "
                                                   "IdEmpleado = 1 ORDER BY IdComanda"),
                                    {numero});
        if (!abonos.ok() || abonos.eof() || !LibroCxPg::anunciarLista(abonos)) {
            t.rollback();
            return false;
        }
        // The party's name for the till row comes from the first deposit row, so the cursor
        // returns there after the announcement.
        abonos.MoveFirst();
        RegistroComanCyG caja;
        caja.IdMesa = QStringLiteral("88");
        caja.NombreProducto = QStringLiteral("Pago Proveedores");
        // The whole stored deposit with its sign turned: a deposit of 30000 gives a row of -30000.
        caja.Valor = (-abono).aDouble();
        // ReversarReserva finds this row by a Mesero that begins with CENTRAL RESERVAS, so the
        // party's name must stay in front.
        caja.Mesero = abonos.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') +
                      QString::number(abonos.entero(QStringLiteral("IdEmpleado")));
        // The invoice goes into Detalle and the reservation number into IdFactura. ReversarReserva
        // searches the till by IdFactura with the reservation number, so the two must not be
        // swapped.
        caja.Detalle = QString::number(idfactura);
        caja.Especie = MediosPago::kTarjeta;
        caja.IdFactura = numero;
        caja.Concepto = QStringLiteral("Pago Proveedores");
        if (EscrituraComanCyG::registrar(caja) < 0) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

clsReserva DAO_Reservas::getReserva(const QVariant &numero)
{
    bool esNumero = false;
    // The number is read as 64 bits and checked before it is used as a qint32: " 12 " reads as 12,
    // while "12a", "0" and "3000000000" give the empty record without a query.
    const qint64 codigo = numero.toString().trimmed().toLongLong(&esNumero);
    if (!esNumero || codigo <= 0 || codigo > std::numeric_limits<qint32>::max()) {
        return {};
    }
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {codigo});
    if (!rs.ok() || rs.eof()) {
        return {};
    }
    clsReserva r = leida(rs);
    r.Fecha(fechaDe(rs, QStringLiteral("Fecha")));
    // The stored total decides whether the ledger is read at all; at zero the three amounts by
    // means keep their defaults.
    if (r.Abono() > Dinero()) {
        const Abonos a = abonosDe(r.idCodigo());
        r.AbonoEfectivo(a.efectivo);
        r.AbonoTarjeta(a.tarjeta);
        r.AbonoConsignacion(a.consignacion);
    }
    return r;
}

bool DAO_Reservas::ReversarReserva(qint32 idfactura)
{
    if (idfactura <= 0) {
        return true; // no invoice ever used a reservation under number 0
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // By the invoice the settlement recorded, never by the customer number kept beside it.
    const Recordset reserva = db.Query(
        QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE IdFactura = ? AND Estado = 'Cumplida' "
                       "ORDER BY IdCodigo LIMIT 1"),
        {idfactura});
    if (!reserva.ok()) {
        t.rollback();
        return false;
    }
    // Nothing to undo is a success, unlike the failed read above. The transaction is still closed
    // by its commit, although it wrote nothing.
    if (reserva.eof()) {
        return t.commit();
    }
    const qint64 codigo = reserva.entero(QStringLiteral("IdCodigo"));
    const QString numero = QString::number(codigo);

    // Searched by the reservation number, which is what Cumplir puts in IdFactura. The rows from
    // when the deposit came in are named 'Cuenta Por Pagar', so they do not match and stay in the
    // journal.
    Recordset caja = db.Query(
        QStringLiteral("SELECT * FROM COMANCYG WHERE NombreProducto = 'Pago Proveedores' AND "
                       "Mesero LIKE 'CENTRAL RESERVAS%' AND IdFactura = ? ORDER BY IdComanda"),
        {numero});
    if (!EscrituraComanCyG::borrarFilas(caja)) {
        t.rollback();
        return false;
    }
    // Serves both the update and the read after it. The update changes neither Concepto nor
    // IdFactura, so the same condition finds the same rows again.
    const QString abonos = QStringLiteral("Concepto LIKE 'Abono Reserva%' AND IdFactura = ?");
    LibroCxPg::actualizar(QStringLiteral("FechaPago = NULL, Estado = 'Pendiente', Especie = ''"),
                          {}, abonos, {numero}, LibroCxPg::Aviso::Local);
    // Read again after the update so that the notices carry the reopened state and not the settled
    // one.
    Recordset reabiertos = db.Query(QStringLiteral("SELECT * FROM CXPG WHERE ") + abonos +
                                        QStringLiteral(" ORDER BY IdComanda"),
                                    {numero});
    if (reabiertos.ok()) {
        LibroCxPg::anunciarFilas(reabiertos);
    }
    // IdFactura returns to 0, the value a new reservation starts with, so a second reversal of the
    // same invoice no longer finds this reservation.
    db.comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Pendiente', IdFactura = 0 "
                              "WHERE IdCodigo = ?"),
               {codigo});
    return t.commit();
}

qint32 DAO_Reservas::RegistrarReserva(const FichaTercero &cliente, const QDate &dia,
                                      const QString &hora, qint32 personas, const QString &mesa,
                                      const QString &detalles, Dinero efectivo, Dinero tarjeta,
                                      Dinero consignacion)
{
    // All values are checked before the transaction opens, so a refused reservation never touches
    // the counter.
    const QString horaFija = horaGuardada(hora);
    if (!dia.isValid() || horaFija.isEmpty() || !personasValidas(personas) || efectivo < Dinero() ||
        tarjeta < Dinero() || consignacion < Dinero()) {
        return 0;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Taken where it is written: another station registering meanwhile waits for this one, and
    // a registration that fails gives its number back.
    const qint32 numero = ContadorDocumento::tomar(ContadorDocumento::kReserva);
    if (numero <= 0) {
        t.rollback();
        return 0;
    }
    // The stored total and means come from the same three amounts that asentarAbonos books, so row
    // and ledger agree: cash 20000 and card 10000 give 30000, "Mixto" and two ledger rows. The
    // deposits are booked only once the insert has written its one row.
    if (db.comando(QStringLiteral("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, "
                                  "\"fecha reserva\", Hora, Personas, Mesa, Abono, Detalles, "
                                  "Especie, Estado, IdTercero, IdFactura) VALUES (?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?, 'Pendiente', ?, 0)"),
                   {numero, cfg().FechaTrabajoTexto, cliente.Nombre.trimmed(),
                    cliente.Telefono1.trimmed(), dia.toString(Qt::ISODate), horaFija, personas,
                    mesa, (efectivo + tarjeta + consignacion).aDouble(), detalles,
                    EspecieAbono(efectivo, tarjeta, consignacion), cliente.idTercero}) != 1 ||
        !asentarAbonos(numero, dia, efectivo, tarjeta, consignacion)) {
        t.rollback();
        return 0;
    }
    // The number is handed out only after the commit succeeds, since a failed one leaves no
    // reservation under it.
    return t.commit() ? numero : 0;
}

bool DAO_Reservas::ModificarReserva(qint32 numero, const FichaTercero &cliente, const QDate &dia,
                                    const QString &hora, qint32 personas, const QString &mesa,
                                    const QString &detalles, bool acumular, Dinero efectivo,
                                    Dinero tarjeta, Dinero consignacion)
{
    // The same checks as for a registration, also made before anything is written.
    const QString horaFija = horaGuardada(hora);
    if (!dia.isValid() || horaFija.isEmpty() || !personasValidas(personas) || efectivo < Dinero() ||
        tarjeta < Dinero() || consignacion < Dinero()) {
        return false;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Lets each failure below undo the work and return false in one statement.
    const auto fallar = [&t] {
        t.rollback();
        return false;
    };
    // Proves that the reservation is pending and keeps its former values, which the audit row
    // needs before the update replaces them.
    const Recordset antes = db.Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ? AND Estado = 'Pendiente'"),
        {numero});
    if (!antes.ok() || antes.eof()) {
        return fallar();
    }
    const QString texto = QString::number(numero);
    const QString usuario = UsuarioActual().Nombre();
    // Names the former reserved day, not the new one in dia.
    const QString cambio =
        QStringLiteral("Cambio Reserva - ") +
        fechaDe(antes, QStringLiteral("fecha reserva")).toString(QStringLiteral("dd/MM/yyyy"));
    // Cantidad is the literal 1 in the value list, so eleven bound values serve twelve columns and
    // their order must follow the names. The change text is bound twice, for Estado and for
    // Concepto. A result of 0 stops the change, so none goes through without its audit row.
    if (LibroCorrecciones::insertar(
            QStringLiteral("idgenerado, NombreProducto, Cantidad, Valor, Hora, Mesero, Especie, "
                           "Estado, Concepto, horacorrec, responsable, Fecha"),
            QStringLiteral("?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?"),
            {numero, antes.texto(QStringLiteral("Nombre")) + QStringLiteral(" - ") + texto,
             antes.numero(QStringLiteral("Abono")), antes.texto(QStringLiteral("Hora")), usuario,
             antes.texto(QStringLiteral("Especie")), cambio, cambio, Utilidades::Ahora(), usuario,
             cfg().FechaTrabajoTexto},
            LibroCorrecciones::Aviso::Anunciada) == 0) {
        return fallar();
    }
    // With 30000 booked today and 20000 given now, the deposit ends at 20000 without acumular and
    // at 50000 with it. Had the 30000 been booked on an earlier day, both would end at 50000.
    if (!acumular) {
        // The deposit booked today is replaced; what earlier days booked stays and counts.
        Recordset libro = db.Query(QStringLiteral("SELECT * FROM CXPG WHERE ") + kAbonosDe +
                                       QStringLiteral(" AND Fecha = ? ORDER BY IdComanda"),
                                   {texto, cfg().FechaTrabajoTexto});
        // 'Cuenta Por Pagar' picks the till rows of money coming in, as opposed to the 'Pago
        // Proveedores' rows that Cumplir writes.
        Recordset caja = db.Query(
            QStringLiteral("SELECT * FROM COMANCYG WHERE Mesero = 'CENTRAL RESERVAS 1' AND "
                           "NombreProducto = 'Cuenta Por Pagar' AND IdFactura = ? AND Fecha = ? "
                           "ORDER BY IdComanda"),
            {texto, cfg().FechaTrabajoTexto});
        // Both reads are tested before the first deletion starts, and a failure in either deletion
        // undoes the other.
        if (!libro.ok() || !caja.ok() || !LibroCxPg::borrar(libro) ||
            !EscrituraComanCyG::borrarFilas(caja)) {
            return fallar();
        }
    }
    // Must come after the deletion: rows booked now belong to the working date and would be
    // deleted along with the old ones.
    if (!asentarAbonos(numero, dia, efectivo, tarjeta, consignacion)) {
        return fallar();
    }
    // Summed again from the ledger because the amounts passed in leave out what earlier days
    // booked.
    const Abonos a = abonosDe(numero);
    if (!a.ok) {
        return fallar();
    }
    // The means follow the summed rows as well: cash from an earlier day and a card payment today
    // make the reservation "Mixto".
    if (db.comando(QStringLiteral("UPDATE RESERVAS SET Nombre = ?, Telefono = ?, "
                                  "\"fecha reserva\" = ?, Hora = ?, Personas = ?, Mesa = ?, "
                                  "Detalles = ?, Abono = ?, Especie = ? WHERE IdCodigo = ?"),
                   {cliente.Nombre.trimmed(), cliente.Telefono1.trimmed(),
                    dia.toString(Qt::ISODate), horaFija, personas, mesa, detalles,
                    (a.efectivo + a.tarjeta + a.consignacion).aDouble(),
                    EspecieAbono(a.efectivo, a.tarjeta, a.consignacion), numero}) != 1) {
        return fallar();
    }
    return t.commit();
}

// Takes every state and hour of the working date, fulfilled reservations included. A failed read
// leaves the heading alone, as a day without reservations does.
QString DAO_Reservas::getDetalleHoy()
{
    const QString salto = QStringLiteral("\r\n");
    QString texto = QStringLiteral("Las Reservas para hoy son :") + salto;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE \"fecha reserva\" = ? ORDER BY IdCodigo"),
        {cfg().FechaTrabajoTexto});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        texto += salto + rs.texto(QStringLiteral("Hora")) + QStringLiteral("   ") +
                 rs.texto(QStringLiteral("Nombre")).left(10) + QStringLiteral("     ") +
                 QString::number(rs.entero(QStringLiteral("Personas"))) +
                 QStringLiteral(" Personas  ") + rs.texto(QStringLiteral("Detalles")).left(60);
    }
    return texto;
}

// Fecha is the day of registration, so a reservation made yesterday for next week is listed too,
// although its day has not come.
QList<clsReserva> DAO_Reservas::SinCumplir()
{
    return lista(ConexionBD().Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE Estado = 'Pendiente' AND Fecha < ? "
                       "ORDER BY Fecha DESC, IdCodigo DESC LIMIT 15"),
        {cfg().FechaTrabajoTexto}));
}
