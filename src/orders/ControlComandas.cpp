/*
 * Numbers the working day's sales from two sources. Order tickets, invoices and the second
 * numbering are counters kept in columns of the control row, and an update that advances one is
 * checked by the rows it answers or touches. Counter, delivery and waiting accounts are instead
 * worked out as the largest number in use plus one, and nothing is written for them here. An
 * invoice number is read first and then taken by tomarFactura, whose queued advance the caller
 * must check before it commits. The getters and FacturaAnunciada only look, so a number they show
 * is not reserved.
 */
#include "ControlComandas.h"

#include "data/ClaseCuenta.h"
#include "data/DatabaseEngine.h"
#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "domain/DAO_Correcciones.h"
#include "data/FechaControl.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Carries no bound value, so it can stand before or after a condition with a ? without shifting
// the order of the parameters.
const QString kControl = QStringLiteral("NombreProducto = 'Registro de Control'");
// The rows of one invoice. The control row keeps the next invoice number in its IdFactura, so
// on the day that number is asked for it would pass for a row of the invoice.
const QString kFilasFactura =
    QStringLiteral("IdFactura = ? AND NombreProducto <> 'Registro de Control'");

// Why no invoice number could be taken after a few tries.
const QString kSinNumeroFactura = QStringLiteral(
    "No fue posible asignar un número de factura: el registro de control no tiene un número "
    "válido. Revise la numeración de facturas.");

// One more than the largest account number of the working day strictly between the bounds
// (the lower bound when there is none); 0, after telling the operator, when that reaches the
// upper bound: the accounts of that kind are used up for the day. The day's accounts are those
// of the journal and those a partial close of the same working date moved into the history:
// the day goes on after it, and two sales of one day never share a number.
qint32 siguienteCuentaEntre(qint32 desde, qint32 hasta, const QString &cuentas,
                            const QString &titulo)
{
    // The database finds the largest: the day's accounts never travel to the station.
    clsConnAdmin &db = ConexionBD();
    const DatabaseEngine &motor = db.engine();
    const QString idmesa = QStringLiteral("idmesa");
    // Duplicates do not change a MAX, hence UNION ALL. The history part is limited to the control
    // row's own Fecha, so accounts of earlier days do not push the numbers up. Both bounds are
    // strict: an account equal to desde is not counted, and those from hasta up belong to another
    // kind.
    const Recordset rs = db.Query(
        QStringLiteral("SELECT MAX(n) AS mayor FROM (%1 UNION ALL %2) AS cuentas WHERE n > ? AND "
                       "n < ?")
            .arg(
                motor.numerosDeColumna(idmesa, QStringLiteral("COMANDAS"), {}),
                motor.numerosDeColumna(
                    idmesa, QStringLiteral("CONGEN"),
                    QStringLiteral("fecha = (SELECT Fecha FROM COMANDAS WHERE %1)").arg(kControl))),
        {desde, hasta});
    // MAX answers one row holding NULL when no account lies between the bounds, so a day without
    // accounts shows as a null value and not as eof.
    const QVariant hallado = rs.ok() && !rs.eof() ? rs.Fields(QStringLiteral("mayor")) : QVariant();
    const double mayor = hallado.isNull() ? desde : hallado.toDouble();
    // The floor keeps the next number whole when the largest has a fraction: 1005.5 gives 1006.
    // With bounds 1001 and 2000, a day without accounts gives 1002 and a largest of 1998 gives
    // 1999; a largest of 1999 gives 2000, which is not below hasta and ends in the message.
    const qint32 siguiente = qint32(std::floor(mayor)) + 1;
    if (siguiente < hasta) {
        return siguiente;
    }
    ModuleMsg::MensajeError(QStringLiteral("Se agotaron %1 del día (%2 a %3). Cierre cuentas "
                                           "pendientes o haga el cierre diario.")
                                .arg(cuentas)
                                .arg(desde + 1)
                                .arg(hasta - 1),
                            titulo);
    return 0;
}

} // namespace

QString ControlComandas::fechaTrabajo()
{
    const QDate fecha = FechaControl::leer().fecha();
    return fecha.isValid() ? fecha.toString(Qt::ISODate) : QString();
}

void ControlComandas::setFechaSistema(const QString &fecha)
{
    Q_UNUSED(fecha);
}

double ControlComandas::saldoInicial()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Valor FROM COMANDAS WHERE ") + kControl);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error Saldo Inicial"));
        return 0;
    }
    return rs.eof() ? 0 : rs.numero(QStringLiteral("Valor"));
}

bool ControlComandas::CambiarSaldoInicial(double saldo)
{
    // Only a negative answer means that the write failed, so the test is against 0 and not against
    // one changed row.
    return DiarioComandas::actualizar(QStringLiteral("Valor = ?"), {saldo}, kControl, {},
                                      DiarioComandas::Aviso::Local) >= 0;
}

// Increment and read are one statement, so the number returned is the one this update made.
// Cantidad holds the last ticket given: at 14 the row becomes 15, and 15 is the answer. Anything
// but exactly one row is rolled back, and a failed commit gives -1 too, because the number is not
// taken until then.
qint32 ControlComandas::consecutivo()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The step hands back the number it made.
    const Recordset rs = DiarioComandas::actualizarDevolviendo(
        QStringLiteral("Cantidad = Cantidad + 1"), {}, kControl, {}, QStringLiteral("Cantidad"));
    if (!rs.ok() || rs.RecordCount() != 1) {
        t.rollback();
        return -1;
    }
    const qint32 numero = qint32(rs.entero(QStringLiteral("Cantidad")));
    return t.commit() ? numero : -1;
}

// condicion is joined as plain text after AND, so one that contains OR must bring its own
// parentheses, or it would reach rows other than the control row. Its ? marks take parametros in
// order, since kControl has none.
EnCola ControlComandas::consecutivoEnCola(const QString &condicion, const QVariantList &parametros)
{
    return DiarioComandas::actualizarEnCola(
        QStringLiteral("Cantidad = Cantidad + 1"), {},
        kControl + (condicion.isEmpty() ? QString() : QStringLiteral(" AND ") + condicion),
        parametros, QStringLiteral("Cantidad"));
}

// valor is the last number that counts as used, not the next one: after 7 is set, the next ticket
// is 8.
EnCola ControlComandas::fijarConsecutivoEnCola(qint32 valor)
{
    return DiarioComandas::actualizarEnCola(QStringLiteral("Cantidad = ?"), {valor}, kControl, {});
}

// The counter is raised before it is read, so the 1 written here is never handed out itself.
bool ControlComandas::ReiniciarConsecutivo()
{
    return DiarioComandas::actualizar(QStringLiteral("Cantidad = 1"), {}, kControl, {},
                                      DiarioComandas::Aviso::Local) >= 0;
}

QString ControlComandas::sqlSiguienteFactura()
{
    return QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE ") + kControl;
}

// The pending line with the lowest IdComanda speaks for the whole account, so a number stored only
// on later lines would not be found.
QString ControlComandas::sqlNumeroDeCuenta()
{
    return QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE idmesa = ? AND Estado = "
                          "'Pendiente' ORDER BY IdComanda LIMIT 1");
}

// Without modificacion this is a plain read that opens no transaction. With it, an account without
// a number gets the control row's: with 501 there and 0 on the lines, the row moves to 502 and the
// answer is 501. Only the control row and the audit log are written; the caller still has to store
// the number on the account's lines, or the next call finds 0 again and takes another.
qint32 ControlComandas::IdFacturaCuenta(const QString &Mesa, bool modificacion)
{
    clsConnAdmin &db = ConexionBD();
    if (!modificacion) {
        const Recordset rs = db.Query(sqlNumeroDeCuenta(), {Mesa});
        return rs.ok() && !rs.eof() ? qint32(rs.entero(QStringLiteral("IdFactura"))) : 0;
    }

    // The look-up and the take are one step: no other station can number the account between.
    // Both numbers are read in one round trip.
    Transaccion t(db);
    const EnCola siguiente = db.enCola(sqlSiguienteFactura(), {}, true);
    // The queued read is answered along with this query, so siguiente is examined only after it.
    const Recordset rs = db.Query(sqlNumeroDeCuenta(), {Mesa});
    if (!rs.ok() || !siguiente->ok()) {
        return 0;
    }
    const qint32 actual = rs.eof() ? 0 : qint32(rs.entero(QStringLiteral("IdFactura")));
    if (actual != 0) {
        return t.commit() ? actual : 0;
    }
    const Recordset &control = siguiente->filas();
    EnCola paso;
    const qint32 numero = tomarFactura(
        Mesa, control.eof() ? 0 : qint32(control.entero(QStringLiteral("IdFactura"))), &paso);
    // numero is tested first because paso stays unset when tomarFactura refuses the number. No row
    // in paso means that the control row no longer held the number read, and the rollback then
    // takes the audit entry back as well.
    if (numero <= 0 || paso->filas().RecordCount() != 1) {
        t.rollback();
        return 0;
    }
    return t.commit() ? numero : 0;
}

qint32 ControlComandas::tomarFactura(const QString &Mesa, qint32 siguiente, EnCola *paso)
{
    if (siguiente <= 0) {
        ModuleMsg::MensajeError(kSinNumeroFactura, QStringLiteral("Numeración de facturas"));
        return 0;
    }
    // Advanced only from the number read: a change no station's lock kept out advances nothing,
    // and the caller's check finds it.
    *paso = DiarioComandas::actualizarEnCola(QStringLiteral("IdFactura = IdFactura + 1"), {},
                                             QStringLiteral("IdFactura = ? AND ") + kControl,
                                             {siguiente}, QStringLiteral("IdFactura"));
    // A failed audit entry gives 0 although the advance is already queued in *paso, so the caller
    // must roll back on 0; a commit would skip an invoice number with no record of it.
    if (!DAO_Correcciones().registrar(QStringLiteral("Asignacion idFactura a la mesa  ") + Mesa,
                                      QStringLiteral("Asignacion idFactura"),
                                      QStringLiteral("Comandas"), 1, QString::number(siguiente),
                                      Mesa)) {
        return 0;
    }
    return siguiente;
}

qint32 ControlComandas::getIdFacturaActual()
{
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT IdFactura FROM RegistroControl"));
    return rs.ok() && !rs.eof() ? qint32(rs.entero(QStringLiteral("IdFactura"))) : 1;
}

std::array<qint32, 2> ControlComandas::LimiteFacturas()
{
    // On the control row IdProducto holds no product but the first invoice number of the day.
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, IdProducto FROM COMANDAS WHERE ") + kControl);
    if (!rs.ok() || rs.eof()) {
        return {0, 0};
    }
    return {qint32(rs.entero(QStringLiteral("IdFactura"))),
            qint32(rs.entero(QStringLiteral("IdProducto")))};
}

double ControlComandas::getFacturaInicial()
{
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT IdProducto FROM COMANDAS WHERE ") + kControl);
    return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("IdProducto")) : 0;
}

double ControlComandas::getFacturaUltima()
{
    clsConnAdmin &db = ConexionBD();
    // Open accounts carry 0 until they are numbered: that is no invoice.
    const Recordset maximo =
        db.Query(QStringLiteral("SELECT MAX(IdFactura) AS id FROM COMANDAS WHERE NombreProducto <> "
                                "'Registro de Control' AND IdFactura <> 0"));
    // With no numbered rows MAX still answers one row, holding NULL; only the null test leads on
    // to the control row.
    if (maximo.ok() && !maximo.eof() && !maximo.Fields(QStringLiteral("id")).isNull()) {
        return maximo.numero(QStringLiteral("id"));
    }
    const Recordset control =
        db.Query(QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE ") + kControl);
    if (control.ok() && !control.eof()) {
        // With 501 as the next number the last one given is 500. A control row at 0 would give -1,
        // which is raised to 0.
        return std::max(0.0, control.numero(QStringLiteral("IdFactura")) - 1);
    }
    return 0;
}

qint32 ControlComandas::FacturaAnunciada(const QString &Mesa)
{
    // Passing false keeps this look-up from taking a number. Two stations can be shown the same
    // next number until one of them takes it.
    const qint32 propia = IdFacturaCuenta(Mesa, false);
    return propia > 0 ? propia : getIdFacturaActual();
}

qint32 ControlComandas::SetIdComandServer(qint32 idfactura)
{
    if (idfactura <= 0) {
        return 0; // lines of open accounts carry 0: they are no invoice
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const Recordset rs = db.Query(QStringLiteral("SELECT idComandServer FROM COMANDAS WHERE ") +
                                      kFilasFactura + QStringLiteral(" ORDER BY IdComanda LIMIT 1"),
                                  {idfactura});
    if (!rs.ok() || rs.eof()) {
        return 0;
    }
    // One row is enough to know the invoice's number, because the update at the end writes it to
    // all of the invoice's rows.
    const qint32 dado = qint32(rs.entero(QStringLiteral("idComandServer")));
    if (dado != 0) {
        return t.commit() ? dado : 0;
    }
    // The control row is advanced first, and the invoice's number is its new value minus one. At 7
    // it becomes 8 and the invoice gets 7; a value below 1 becomes 2 and the invoice gets 1.
    // Reading back after the update, in the same transaction, keeps another station's advance from
    // falling between the two.
    if (DiarioComandas::actualizar(QStringLiteral("idComandServer = CASE WHEN idComandServer < 1 "
                                                  "THEN 2 ELSE idComandServer + 1 END"),
                                   {}, kControl, {}, DiarioComandas::Aviso::Local) != 1) {
        return 0;
    }
    const Recordset control =
        db.Query(QStringLiteral("SELECT idComandServer FROM COMANDAS WHERE ") + kControl);
    if (!control.ok() || control.eof()) {
        return 0;
    }
    const qint32 numero = qint32(control.entero(QStringLiteral("idComandServer"))) - 1;
    // The invoice's rows were announced when it was settled: their second number follows them.
    if (DiarioComandas::actualizar(QStringLiteral("idComandServer = ?"), {numero}, kFilasFactura,
                                   {idfactura}, DiarioComandas::Aviso::Anunciada) < 0) {
        return 0;
    }
    return t.commit() ? numero : 0;
}

qint32 ControlComandas::getIdComandServer(qint32 idfactura)
{
    clsConnAdmin &db = ConexionBD();
    if (idfactura > 0) {
        const Recordset rs =
            db.Query(QStringLiteral("SELECT idComandServer FROM COMANDAS WHERE ") + kFilasFactura +
                         QStringLiteral(" ORDER BY IdComanda LIMIT 1"),
                     {idfactura});
        if (rs.ok() && !rs.eof() && rs.entero(QStringLiteral("idComandServer")) != 0) {
            return qint32(rs.entero(QStringLiteral("idComandServer")));
        }
    }
    const Recordset control =
        db.Query(QStringLiteral("SELECT idComandServer FROM COMANDAS WHERE ") + kControl);
    if (!control.ok() || control.eof()) {
        return 1;
    }
    // The minimum of 1 matches the CASE in SetIdComandServer: a control row at 0 announces 1,
    // which is the number that method would then give.
    return std::max<qint32>(1, qint32(control.entero(QStringLiteral("idComandServer"))));
}

QString ControlComandas::getMesaMostradorSiguiente()
{
    // The lower bound is excluded from the search, so adding 1 to it keeps account kBaseMostrador
    // + 1 from being given out.
    const qint32 siguiente = siguienteCuentaEntre(
        ClaseCuenta::kBaseMostrador + 1, ClaseCuenta::kBaseDomicilio,
        QStringLiteral("las cuentas de mostrador"), QStringLiteral("Cuentas de mostrador"));
    return siguiente > 0 ? QString::number(siguiente) : QString();
}

qint32 ControlComandas::MesaMostradorSiguiente()
{
    // An empty text converts to 0, so used-up accounts come back as 0 here.
    return getMesaMostradorSiguiente().toInt();
}

qint32 ControlComandas::getMesaDomicilioSiguiente()
{
    return siguienteCuentaEntre(ClaseCuenta::kBaseDomicilio, ClaseCuenta::kFinDomicilios,
                                QStringLiteral("los domicilios"), QStringLiteral("Domicilios"));
}

// The number sits inside the account's text, so the largest is found here and not by the database.
// It is the largest and not a count: with ESPERA 1 and ESPERA 3 the next is ESPERA 4. LIKE is only
// a coarse filter, and accounts from which numeroEspera gets no number are skipped. Unlike the
// counter and delivery accounts, this reads the journal alone and has no upper limit.
QString ControlComandas::getMesaEsperaSiguiente()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT DISTINCT idmesa FROM COMANDAS WHERE idmesa LIKE ?"),
        {ClaseCuenta::kEspera + QLatin1Char('%')});
    double mayor = 0;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const auto n = ClaseCuenta::numeroEspera(rs.texto(QStringLiteral("idmesa")));
        if (n && *n > mayor) {
            mayor = *n;
        }
    }
    return ClaseCuenta::cuentaEspera(qint64(std::floor(mayor)) + 1);
}

bool ControlComandas::InicializarTabla()
{
    // The condition spares the control row, so the working date and the counters outlive the
    // emptying. A journal that is already empty is a success too, as only a negative answer fails.
    return DiarioComandas::borrar(QStringLiteral("NombreProducto <> 'Registro de Control'"), {}) >=
           0;
}
