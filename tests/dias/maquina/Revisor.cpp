/*
 * Checks the books of a run after each step and after each close. Queries on the day's tables, the
 * history and the journal are compared with the model's figures and with what the program's own
 * readers return, and the findings go to revisar under the name of an invariant. The work starts
 * with inicio, then despuesDePaso and despuesDeCierre run the checks in a fixed order. Members
 * carry what earlier checks saw, so that a reused number or a changed settlement is recognised;
 * the order of the calls therefore matters.
 */
#include "Revisor.h"

#include "closing/Dao_ConGen.h"
#include "closing/MovimientoCaja.h"

#include "orders/DAO_Comandas.h"

#include "parties/DAO_CxPg.h"

#include "support/FakePrinters.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QElapsedTimer>
#include <QMap>

#include <cmath>
#include <utility>

QString Revisor::n2(double v)
{
    return QString::number(v, 'f', 2);
}

// Half the currency unit: whole pesos, or cents with "Facturacion Decimales".
double Revisor::mediaUnidad()
{
    return cfg().cfgFacturacionDecimales ? 0.005 : 0.5;
}

bool Revisor::mismoDinero(double a, double b)
{
    // The limit itself is already a difference: in whole pesos 10.4 equals 10 but 10.5 does not.
    // NaN equals nothing, so a figure that valor could not read comes out as a mismatch instead of
    // passing.
    return std::abs(a - b) < mediaUnidad();
}

Recordset Revisor::leer(const QString &sql, const QVariantList &p)
{
    // The parameters go to the question marks in order. A failed query comes back as a Recordset
    // that is not ok, which is why the callers test ok() before eof().
    return ConexionBD().Query(sql, p);
}

double Revisor::valor(const QString &sql, const QVariantList &p)
{
    const Recordset rs = leer(sql, p);
    // NaN stands for a failed query as well as for one without rows. Comparisons with NaN are
    // false except "!=", and several conditions in the checks are written as a negated "<" or ">"
    // so that an unreadable figure is reported.
    return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : std::nan("");
}

Revisor::Cifras Revisor::cifras(const QString &sql, const QVariantList &p)
{
    Cifras c;
    Recordset rs = leer(sql, p);
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        // The query must give the key, then the two figures, in that order. Rows that share a key
        // are added up, and a key seen for the first time starts from zero. A failed query gives
        // an empty result, the same as a query without rows.
        QPair<double, double> &f = c[rs.Fields(0).toString()];
        f.first += rs.Fields(1).toDouble();
        f.second += rs.Fields(2).toDouble();
    }
    return c;
}

// What two sets of figures disagree on, key by key; sums of the same amounts added in another
// order differ only in noise far below a cent.
QStringList Revisor::diferencias(const QString &que, const Cifras &a, const QString &nombreA,
                                 const Cifras &b, const QString &nombreB)
{
    QStringList d;
    QSet<QString> claves;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        claves.insert(it.key());
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        claves.insert(it.key());
    }
    // The order of a QSet may change from one run to the next; sorting the keys makes the same
    // differences read the same each time.
    QStringList orden(claves.cbegin(), claves.cend());
    orden.sort();
    for (const QString &k : orden) {
        // A key missing on one side reads as two zeros, so a key whose figures are both zero
        // agrees with one that is absent. The first figure is a quantity, allowed to differ by
        // 0.0001, and the second an amount, allowed 0.005.
        const auto x = a.value(k);
        const auto y = b.value(k);
        if (std::abs(x.first - y.first) > 0.0001 || std::abs(x.second - y.second) > 0.005) {
            d << QStringLiteral("%1 %2: %3 %4 x %5, %6 %7 x %8")
                     .arg(que, k, nombreA, n2(x.second), QString::number(x.first), nombreB,
                          n2(y.second), QString::number(y.first));
        }
    }
    return d;
}

// The first and last-plus-one day of a month, ISO.
QPair<QString, QString> Revisor::mesDe(const QDate &d)
{
    // Going through the first of the month lets addMonths handle the turn of the year: a day in
    // December gives 1 December and 1 January of the next year. The second day is not part of the
    // month, so a range built from the pair needs "<" on it.
    const QDate inicio(d.year(), d.month(), 1);
    return {inicio.toString(Qt::ISODate), inicio.addMonths(1).toString(Qt::ISODate)};
}

const QStringList &Revisor::invariantes()
{
    // These texts must be spelled just as the checks pass them to revisar. One name may cover
    // several checks: "consecutivos" takes both the courtesies and the counter and delivery
    // accounts, and "numeracion-facturas" both the open day and the close.
    static const QStringList lista = {
        QStringLiteral("numeracion-facturas"),
        QStringLiteral("identidad-factura"),
        QStringLiteral("historia-factura"),
        QStringLiteral("reversion-factura"),
        QStringLiteral("precuenta-panel"),
        QStringLiteral("saldo-caja"),
        QStringLiteral("konta-dia"),
        QStringLiteral("consecutivos"),
        QStringLiteral("consecutivos-documentos"),
        QStringLiteral("saldos-terceros"),
        QStringLiteral("bandeja-salida"),
        QStringLiteral("tiquetes-area"),
        QStringLiteral("operacion"),
        QStringLiteral("rvent-congen"),
        QStringLiteral("estadisticas-mes"),
        QStringLiteral("balance-prueba"),
        QStringLiteral("existencias"),
        QStringLiteral("cuenta-caja"),
        QStringLiteral("cuenta-bancos"),
        QStringLiteral("cuenta-clientes"),
        QStringLiteral("cuenta-proveedores"),
        QStringLiteral("cuenta-inventario"),
        QStringLiteral("cuenta-impuesto-ventas"),
        QStringLiteral("lineas-sin-negativos"),
    };
    return lista;
}

const QStringList &Revisor::enObservacion()
{
    // None today: an invariant the program is known not to keep yet goes here, its findings
    // logged and counted without failing the run, until the program is mended.
    static const QStringList lista;
    return lista;
}

// The model is taken by non-const reference because the checks write to it: saldoCaja and
// saldosTerceros replace its figure with that of the books once a difference has been told.
Revisor::Revisor(Modelo &modelo, FakePrinters &impresoras, Revision revision)
    : m_modelo(modelo), m_impresoras(impresoras), m_revision(std::move(revision))
{
}

void Revisor::inicio()
{
    // What is remembered belongs to one run. Numbers left in m_numerosCerrados from an earlier
    // one, for example, would make numeracionDelDia report new invoices as already used.
    m_numerosCerrados.clear();
    m_huecosDichos.clear();
    m_gastados.clear();
    m_saldadas.clear();
    m_porFilas.clear();
    m_movidos.clear();
    m_documentosCerrados.clear();
    m_documentosDelDia.clear();
    marcarBandeja(true);
    marcarTiquetes();
    inicioExistencias();
    inicioCuentas();
}

QMap<QString, qint64> Revisor::tomarTiempos()
{
    // The times are handed over and the member is left empty, so each call gives what was spent
    // since the one before.
    return std::exchange(m_tiempos, {});
}

void Revisor::medir(const char *nombre, const std::function<void()> &revisar)
{
    QElapsedTimer reloj;
    reloj.start();
    revisar();
    // Times add up under the name: saldoCaja, measured after steps and after closes, has a single
    // entry with the sum of both.
    m_tiempos[QString::fromLatin1(nombre)] += reloj.nsecsElapsed();
}

void Revisor::despuesDePaso()
{
    medir("numeracionDelDia", [this] { numeracionDelDia(); });
    medir("identidadFacturas", [this] { identidadFacturas(); });
    medir("saldoCaja", [this] { saldoCaja(); });
    medir("cuentasDelDia", [this] { cuentasDelDia(); });
    // This check reads the pending rows of the whole ledger, so between closes it runs only when
    // tercerosTocados sees a change. The cost of asking is counted in the same entry. After a
    // close it runs without asking.
    medir("saldosTerceros", [this] {
        if (tercerosTocados()) {
            saldosTerceros();
        }
    });
    medir("bandejaSalida", [this] { bandejaSalida(); });
    medir("tiquetesArea", [this] { tiquetesArea(); });
    medir("documentosInventario", [this] { documentosInventario(); });
    medir("lineasSinNegativos", [this] { lineasSinNegativos(QString()); });
}

void Revisor::despuesDeCierre(bool parcial, const QString &fecha)
{
    // This check and the next go through m_modelo.facturasDelDia, so the model must still hold the
    // invoices of the day being closed when this method is called.
    medir("numeracionCerrada", [&] { numeracionCerrada(fecha); });
    medir("historiaFacturas", [&] { historiaFacturas(fecha); });
    // A partial close skips the checks of the day's journal and of the accounts at the close; the
    // others run for both kinds.
    if (!parcial) {
        medir("kontaDelDia", [&] { kontaDelDia(fecha); });
    }
    medir("saldoCaja", [this] { saldoCaja(); });
    medir("saldosTerceros", [this] { saldosTerceros(); });
    // The signatures of settled rows may go only after saldosTerceros, just above, has compared
    // the rows with them. A partial close keeps them, so a settlement that changes later on the
    // same working date is still noticed.
    if (!parcial) {
        m_saldadas.clear();
    }
    // The day's remissions and receipts are history now.
    for (auto it = m_documentosDelDia.cbegin(); it != m_documentosDelDia.cend(); ++it) {
        // Sets are joined, not replaced, because one number may already have documents from an
        // earlier close. What is joined here is what documentosInventario found at its last run,
        // so that check must have run after the last document was entered.
        m_documentosCerrados[it.key()].unite(it.value());
    }
    m_documentosDelDia.clear();
    medir("libroAlCierre", [&] { libroAlCierre(fecha); });
    // The close empties the day's journal and queues the history without a notice per row gone:
    // the outbox and the tickets are checked again from where the close left them.
    medir("marcarBandeja", [this] { marcarBandeja(true); });
    medir("marcarTiquetes", [this] { marcarTiquetes(); });
    if (!parcial) {
        // The printers forget only up to the marks taken at the previous full close, and then the
        // present marks take their place. What was printed since that earlier close therefore
        // stays available until the next full one.
        for (auto it = m_leidosAlCierre.cbegin(); it != m_leidosAlCierre.cend(); ++it) {
            m_impresoras.forgetBefore(it.key(), it.value());
        }
        m_leidosAlCierre = m_documentosLeidos;
    }
    medir("resumenContraHistoria", [&] { resumenContraHistoria(fecha); });
    medir("estadisticasDelMes", [&] { estadisticasDelMes(fecha); });
    medir("balancesDelMes", [&] { balancesDelMes(fecha); });
    medir("existencias", [&] { existencias(parcial, fecha); });
    medir("lineasSinNegativos", [&] { lineasSinNegativos(fecha); });
    if (!parcial) {
        medir("cuentasDelCierre", [&] { cuentasDelCierre(fecha); });
    }
}

// ---- Invoice numbers ----------------------------------------------------------------------

void Revisor::numeracionDelDia()
{
    // One account per number: the sale lines and the money received of a number are of one
    // account.
    QStringList faltas;
    // Payment rows with a value of zero are not counted as money received. A reversed invoice
    // keeps such rows, and without the condition its old account would still count as a holder of
    // the number after its lines had moved elsewhere.
    Recordset dos = leer(QStringLiteral(
        "SELECT IdFactura, COUNT(DISTINCT idmesa) FROM COMANDAS WHERE IdFactura > 0 AND "
        "(Concepto = 'Ventas' OR (Concepto = 'Caja Recibido' AND Valor <> 0)) "
        "GROUP BY IdFactura HAVING COUNT(DISTINCT idmesa) > 1"));
    for (; dos.ok() && !dos.eof(); dos.MoveNext()) {
        faltas << QStringLiteral("el numero %1 esta en %2 cuentas")
                      .arg(dos.Fields(0).toLongLong())
                      .arg(dos.Fields(1).toLongLong());
    }

    // Every settled number has its lines and its money.
    Recordset sinPago = leer(QStringLiteral(
        "SELECT DISTINCT V.IdFactura FROM COMANDAS V WHERE V.Concepto = 'Ventas' AND V.Estado = "
        "'Cancelado' AND V.Especie <> 'Cortesia' AND V.IdFactura > 0 AND NOT EXISTS (SELECT 1 "
        "FROM COMANDAS P WHERE P.IdFactura = V.IdFactura AND P.Concepto = 'Caja Recibido' AND "
        "P.Valor <> 0)"));
    // "Cancelado" marks a settled line here, not a voided one. Courtesy lines are left out of the
    // query because nothing is received for them.
    for (; sinPago.ok() && !sinPago.eof(); sinPago.MoveNext()) {
        faltas << QStringLiteral("la factura %1 tiene lineas sin pagos")
                      .arg(sinPago.Fields(0).toLongLong());
    }
    Recordset sinLineas = leer(QStringLiteral(
        "SELECT DISTINCT P.IdFactura FROM COMANDAS P WHERE P.Concepto = 'Caja Recibido' AND "
        "P.Valor <> 0 AND NOT EXISTS (SELECT 1 FROM COMANDAS V WHERE V.IdFactura = P.IdFactura "
        "AND V.Concepto = 'Ventas' AND V.Estado = 'Cancelado')"));
    // This is the opposite direction, and here a courtesy line does count as a line: the query
    // asks only that the number with money has some settled sale line.
    for (; sinLineas.ok() && !sinLineas.eof(); sinLineas.MoveNext()) {
        faltas << QStringLiteral("la factura %1 tiene pagos sin lineas")
                      .arg(sinLineas.Fields(0).toLongLong());
    }

    // The numbers of the period are consecutive, from the first of the period to the last
    // taken, each an invoice or held by an open account.
    Recordset control = leer(QStringLiteral("SELECT IdProducto, IdFactura FROM COMANDAS WHERE "
                                            "NombreProducto = 'Registro de Control'"));
    // The control row keeps the first number of the period in its IdProducto column and the next
    // one to be given in IdFactura. With 100 and 105, the numbers 100 to 104 must be accounted
    // for. Without that row, none of the checks in this block is made.
    if (control.ok() && !control.eof()) {
        const qint64 primera = qint64(control.Fields(0).toDouble());
        const qint64 siguiente = qint64(control.Fields(1).toDouble());
        QSet<qint64> usados;
        // Payment rows of zero do count here, unlike in the queries above: a reversed invoice has
        // used up its number even when no line is left under it.
        Recordset rs = leer(QStringLiteral(
            "SELECT DISTINCT IdFactura FROM COMANDAS WHERE IdFactura > 0 AND NombreProducto <> "
            "'Registro de Control' AND (Concepto = 'Ventas' OR Concepto = 'Caja Recibido')"));
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            usados.insert(rs.Fields(0).toLongLong());
        }
        // A number the pre-bill took for an open account (with "Numeracion Cuentas Abiertas")
        // is spent: it was printed on the pre-bill, and when the account's lines are later
        // deleted, given away as a courtesy or moved to a table that holds a number of its own,
        // nothing gives it back. Such a number is accounted for by its audit rows: the taking
        // (at its table), and the lines that left under it or out of that table.
        const auto gastado = [this](qint64 n) {
            // Only a yes is remembered here, which saves up to three queries per number at each
            // step. A no needs no memory of its own, since the loop below notes the number in
            // m_huecosDichos and does not ask again.
            if (m_gastados.contains(n)) {
                return true;
            }
            // Two proofs are needed: the row of the taking, and a row showing that lines left. For
            // a transfer the table is looked for with the words on both sides of it, so a number
            // taken at table 2 is not excused by a text that says "de la mesa 12 a la mesa". A
            // query that fails gives NaN, which is not above zero, and counts as no proof.
            const bool es =
                valor(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = "
                                     "'Asignacion idFactura' AND IdFactura = ?"),
                      {n}) > 0 &&
                (valor(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE IdFactura = ? "
                                      "AND (Concepto = 'Comanda Borrada' OR Estado = "
                                      "'Enviado Cortesia')"),
                       {n}) > 0 ||
                 valor(QStringLiteral(
                           "SELECT COUNT(*) FROM CORRECCIONES A JOIN CORRECCIONES T ON "
                           "T.Concepto LIKE 'Traslado%' AND T.Concepto LIKE '%de la mesa ' "
                           "|| A.idmesa || ' a la mesa %' WHERE A.Concepto = 'Asignacion "
                           "idFactura' AND A.IdFactura = ?"),
                       {n}) > 0);
            if (es) {
                m_gastados.insert(n);
            }
            return es;
        };
        // A gap is told once: the steps after it would only repeat it.
        QList<qint64> huecos;
        for (qint64 n = primera; n < siguiente; ++n) {
            // The two lookups in memory come first, so gastado queries the audit rows only for a
            // number that is missing and has not been told yet.
            if (!usados.contains(n) && !m_huecosDichos.contains(n) && !gastado(n)) {
                huecos << n;
                m_huecosDichos.insert(n);
            }
        }
        QList<qint64> fuera;
        for (qint64 n : usados) {
            // The next number has not been given yet, so it lies outside too: with 100 and 105,
            // both 99 and 105 are reported. These are told again at each step for as long as the
            // rows stay, unlike the gaps.
            if (n < primera || n >= siguiente) {
                fuera << n;
            }
        }
        if (!huecos.isEmpty()) {
            QStringList t;
            for (qint64 n : huecos) {
                t << QString::number(n);
            }
            faltas << QStringLiteral("numeros sin factura entre %1 y %2: %3")
                          .arg(primera)
                          .arg(siguiente - 1)
                          .arg(t.join(QLatin1Char(' ')));
        }
        if (!fuera.isEmpty()) {
            faltas << QStringLiteral("%1 numeros fuera del rango %2..%3")
                          .arg(fuera.size())
                          .arg(primera)
                          .arg(siguiente - 1);
        }
        for (qint64 n : usados) {
            // The closed numbers come from numeracionCerrada, which notes each invoice with the
            // date of its close. One of them found again among the open day's rows has been given
            // twice.
            if (m_numerosCerrados.contains(qint32(n))) {
                faltas << QStringLiteral("el numero %1 ya se uso el %2")
                              .arg(n)
                              .arg(m_numerosCerrados.value(qint32(n)));
            }
        }
    }
    revisar(QStringLiteral("numeracion-facturas"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));

    // The courtesies of the working date are numbered 1 to c, one account each.
    QStringList cortesias;
    Recordset c =
        leer(QStringLiteral("SELECT IdProducto, COUNT(DISTINCT idmesa) FROM CORRECCIONES WHERE "
                            "Estado = 'Enviado Cortesia' AND Fecha = ? AND Concepto <> 'Factura "
                            "Anulada' AND COALESCE(Especie, '') = '' GROUP BY IdProducto ORDER BY "
                            "IdProducto"),
             {cfg().FechaTrabajoTexto});
    qint64 esperado = 1;
    for (; c.ok() && !c.eof(); c.MoveNext()) {
        const qint64 numero = c.Fields(0).toLongLong();
        if (numero != esperado) {
            cortesias
                << QStringLiteral("cortesia %1 donde se esperaba la %2").arg(numero).arg(esperado);
        }
        if (c.Fields(1).toLongLong() != 1) {
            cortesias << QStringLiteral("la cortesia %1 tiene %2 cuentas")
                             .arg(numero)
                             .arg(c.Fields(1).toLongLong());
        }
        // The count goes on from the number found, not from the one expected, so one gap gives one
        // finding: with 1, 2, 4 and 5, only the 4 is reported, where 3 was expected.
        esperado = numero + 1;
    }
    revisar(QStringLiteral("consecutivos"), cortesias.isEmpty(),
            cortesias.join(QStringLiteral("; ")));
}

void Revisor::numeracionCerrada(const QString &fecha)
{
    QStringList faltas;
    // The invoices come from the model and not from the history, since one that never reached the
    // history could not be found by reading it.
    for (qint32 n : m_modelo.facturasDelDia) {
        const double lineas =
            valor(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = ? AND Fecha = ? "
                                 "AND Concepto = 'Ventas'"),
                  {QString::number(n), fecha});
        // A reversed invoice not paid again by the close is no sale: every open account is paid
        // before the close, so its reopened lines all left it (deleted, moved to another account
        // or given away); its number stays spent on its zeroed payment rows.
        const bool vaciada = m_modelo.facturas.value(n).reversada;
        // Written as a negation so that an unreadable count, which is NaN, is reported as a
        // missing invoice too.
        if (!(lineas > 0) && !vaciada) {
            faltas
                << QStringLiteral("la factura %1 no llego al historial del %2").arg(n).arg(fecha);
        }
        // Meeting the number again under the same date is accepted, so an invoice may be gone
        // through at more than one close of that day. Only a different date means that the number
        // was used twice.
        if (m_numerosCerrados.contains(n) && m_numerosCerrados.value(n) != fecha) {
            faltas << QStringLiteral("la factura %1 ya estaba en el historial del %2")
                          .arg(n)
                          .arg(m_numerosCerrados.value(n));
        }
        m_numerosCerrados.insert(n, fecha);
    }
    revisar(QStringLiteral("numeracion-facturas"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
}

// ---- Each invoice's money -----------------------------------------------------------------

void Revisor::identidadFacturas()
{
    // The rates come from the model's taxes, not from the program's tables, so a rate wrongly
    // stored or applied shows up as a difference.
    QMap<QString, double> tasaPorNombre;
    for (const auto &i : m_modelo.impuestos) {
        tasaPorNombre.insert(i.first, i.second);
    }
    // Outside the "Comun" regime the expected rate is 0 for each line, whatever tax name the line
    // carries.
    const bool comun = cfg().cfgRegimen == QLatin1String("Comun");

    Recordset facturas = leer(QStringLiteral(
        "SELECT DISTINCT IdFactura FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor <> 0 "
        "ORDER BY IdFactura"));
    // The query takes only invoices with money received. A reversed one whose payment rows were
    // set to zero is not examined here until it is paid again.
    for (; facturas.ok() && !facturas.eof(); facturas.MoveNext()) {
        const qint32 n = qint32(facturas.Fields(0).toLongLong());
        const QString texto = QString::number(n);
        QStringList faltas;
        const double lineas = valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANDAS "
                                                   "WHERE IdFactura = ? AND Concepto = 'Ventas'"),
                                    {n});
        // The discount and the customer's withholding by the accounts their rows are stored on
        // (the sales discounts' 4175, a withholding's payable 2365, 2367 or 2368), not by name.
        const double descuento =
            valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE IdFactura = "
                                 "? AND CodigoC = '417501001'"),
                  {texto});
        const double retencion = valor(
            QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE IdFactura = ? AND "
                           "Concepto = 'Descuentos en Ventas' AND SUBSTR(CodigoC, 1, 4) IN "
                           "('2365', '2367', '2368')"),
            {texto});
        // The rows of money received hold negative values, hence the change of sign. Lines of
        // 100000 with a discount of 10000 and a withholding of 2000 need rows that add up to
        // -88000, which reads here as 88000.
        const double ventas =
            -valor(QStringLiteral(
                       "SELECT COALESCE(SUM(Valor), 0) FROM COMANDAS WHERE IdFactura = ? AND "
                       "Concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido ventas'"),
                   {n});
        // Tips and delivery charges have rows of their own and are no part of the sale, so they
        // are kept out of the comparison with the lines and added only when matching what was
        // paid.
        const double propina = -valor(
            QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANDAS WHERE IdFactura = ? AND "
                           "Concepto = 'Caja Recibido' AND NombreProducto IN ('Valor recibido "
                           "propinas', 'Valor recibido domicilio')"),
            {n});
        if (!mismoDinero(lineas - descuento - retencion, ventas)) {
            faltas << QStringLiteral("lineas %1 - descuentos %2 - retencion %3 = %4, pero se "
                                     "recibieron %5 por la venta")
                          .arg(n2(lineas), n2(descuento), n2(retencion),
                               n2(lineas - descuento - retencion), n2(ventas));
        }
        // An invoice the model does not know is still checked against its own lines, but there is
        // nothing to compare its payments with.
        if (m_modelo.facturas.contains(n)) {
            const Modelo::Factura &f = m_modelo.facturas[n];
            double pagado = 0;
            for (const PagoCuenta &p : f.pagos) {
                pagado += p.valor.aDouble();
            }
            // Sale and tip together must match the model's payments: 88000 for the sale and a tip
            // of 5000 need payments of 93000.
            if (!mismoDinero(ventas + propina, pagado)) {
                faltas << QStringLiteral("se recibieron %1 + propina %2, pero se pagaron %3 menos "
                                         "el cambio")
                              .arg(n2(ventas), n2(propina), n2(pagado));
            }
            // The tip is also compared alone, because an amount booked as sale instead of tip
            // leaves the sum above unchanged.
            if (!mismoDinero(propina, f.propina)) {
                faltas << QStringLiteral("propina recibida %1, cobrada %2")
                              .arg(n2(propina), n2(f.propina));
            }
        }

        // The tax of each line as recorded: base and tax make the line's value after its
        // discounts, and the tax is the line's rate of its base.
        struct Linea {
            qint64 id;
            QString nombre;
            double valor;
            double descuento;
            double bimp;
            double impvr;
            QString impuesto;
        };
        QList<Linea> filas;
        double lineasDescuento = 0;
        Recordset ls = leer(QStringLiteral("SELECT IdComanda, NombreProducto, Valor, Detalle1, "
                                           "BImp, Impx, ImpVr FROM COMANDAS WHERE IdFactura = ? "
                                           "AND Concepto = 'Ventas' ORDER BY IdComanda"),
                            {n});
        for (; ls.ok() && !ls.eof(); ls.MoveNext()) {
            bool esNumero = false;
            // The line discount is read from a text column. Text that is not a number counts as no
            // discount, both for the line and for the sum of line discounts.
            const double d = ls.texto(QStringLiteral("Detalle1")).trimmed().toDouble(&esNumero);
            filas << Linea{ls.entero(QStringLiteral("IdComanda")),
                           ls.texto(QStringLiteral("NombreProducto")),
                           ls.numero(QStringLiteral("Valor")),
                           esNumero ? d : 0,
                           ls.texto(QStringLiteral("BImp")).toDouble(),
                           ls.numero(QStringLiteral("ImpVr")),
                           ls.texto(QStringLiteral("Impx")).trimmed()};
            lineasDescuento += esNumero ? d : 0;
        }
        // The discount posted for the invoice includes those of its lines; the rest belongs to the
        // whole account and is spread in proportion. Lines of 60000 and 40000, with 10000 off the
        // first and 19000 off in all, leave 90000 and an account discount of 9000. The factor is
        // 0.9 and the lines are expected at 45000 and 36000, which is 100000 less 19000.
        const double descuentoCuenta = descuento - lineasDescuento;
        const double base = lineas - lineasDescuento;
        // When the lines come to nothing after their own discounts there is nothing to spread, and
        // the factor of 1 avoids a division by zero. The withholding plays no part here: it lowers
        // what is received, not what the lines are worth.
        const double factor = base > 0 ? (base - descuentoCuenta) / base : 1;
        for (const Linea &l : filas) {
            const double esperado = (l.valor - l.descuento) * factor;
            // A whole unit is allowed instead of half: base and tax are two figures, and the
            // rounding of each can add to the difference.
            if (std::abs(l.bimp + l.impvr - esperado) > 1.0) {
                faltas << QStringLiteral("linea %1 %2: base %3 + impuesto %4 = %5, su valor tras "
                                         "descuentos es %6")
                              .arg(l.id)
                              .arg(l.nombre, n2(l.bimp), n2(l.impvr), n2(l.bimp + l.impvr),
                                   n2(esperado));
            }
            // A tax name the model does not have gives a rate of 0, so a line that charges under
            // it is reported once its tax passes one unit. At a rate of 8, a base of 10000 expects
            // a tax of 800.
            const double tasa = comun ? tasaPorNombre.value(l.impuesto, 0) : 0;
            if (std::abs(l.impvr - l.bimp * tasa / 100) > 1.0) {
                faltas << QStringLiteral("linea %1 %2: impuesto %3 sobre base %4 con %5 (%6%)")
                              .arg(l.id)
                              .arg(l.nombre, n2(l.impvr), n2(l.bimp),
                                   l.impuesto.isEmpty() ? QStringLiteral("sin impuesto")
                                                        : l.impuesto,
                                   n2(tasa));
            }
        }
        revisar(QStringLiteral("identidad-factura"), faltas.isEmpty(),
                QStringLiteral("factura %1: %2").arg(n).arg(faltas.join(QStringLiteral("; "))));
    }
}

void Revisor::historiaFacturas(const QString &fecha)
{
    Dao_ConGen historia;
    for (qint32 n : m_modelo.facturasDelDia) {
        // Each number in facturasDelDia is expected to have its entry in facturas; liquidada in
        // that entry is the account as it was settled, and the history is measured against it.
        const Modelo::Factura &f = m_modelo.facturas[n];
        // A reversed invoice is no longer the sale kept in liquidada, so there is nothing valid to
        // compare. Whether it may be absent from the history is decided in numeracionCerrada.
        if (f.reversada) {
            continue;
        }
        QString mesa = f.mesa;
        const CuentaFactura h = historia.CargarFacturaHistorico(n, mesa, fecha);
        const CuentaFactura &s = f.liquidada;
        QStringList faltas;
        const auto comparar = [&](const char *nombre, double a, double b) {
            if (!mismoDinero(a, b)) {
                faltas << QStringLiteral("%1: liquidada %2, historial %3")
                              .arg(QString::fromLatin1(nombre), n2(a), n2(b));
            }
        };
        comparar("subtotal", s.subtotal.aDouble(), h.subtotal.aDouble());
        comparar("descuento", s.valorDescuento.aDouble(), h.valorDescuento.aDouble());
        comparar("descuento de lineas", s.descuentoLineas.aDouble(), h.descuentoLineas.aDouble());
        // The history keeps no withholding: its total is the sale less the discount.
        comparar("total", (s.totalPagar + s.retencion).aDouble(), h.totalPagar.aDouble());
        comparar("propina", s.propina.aDouble(), h.propina.aDouble());
        comparar("pagado", s.pagado.aDouble(), h.pagado.aDouble());
        comparar("efectivo recibido", s.efectivoRecibido.aDouble(), h.efectivoRecibido.aDouble());
        comparar("cambio", s.cambio.aDouble(), h.cambio.aDouble());
        comparar("valor a pagar", s.valorPago.aDouble(), h.valorPago.aDouble());
        // The number of people and the customer's identifier go through the money comparison too.
        // They are whole numbers, so two different ones are at least 1 apart and the tolerance
        // cannot hide it.
        comparar("personas", s.personas, h.personas);
        comparar("cliente", s.tercero.idTercero, h.tercero.idTercero);
        // Lines by product, as the history groups them.
        QMap<QString, QPair<double, Dinero>> ls;
        QMap<QString, QPair<double, Dinero>> lh;
        for (const LineaComanda &l : s.lineas) {
            ls[l.NombreProducto].first += l.cantidad;
            ls[l.NombreProducto].second += l.valor;
        }
        for (const LineaComanda &l : h.lineas) {
            lh[l.NombreProducto].first += l.cantidad;
            lh[l.NombreProducto].second += l.valor;
        }
        // The two maps must agree exactly, with the same products, quantities and values and no
        // tolerance. Lines of 1 and 2 units of a product match a single history line of 3 when the
        // values add up to the same.
        if (ls != lh) {
            faltas << QStringLiteral("las lineas por producto difieren");
        }
        // Taxes: the history adds bases rounded per line.
        QMap<QString, QPair<double, double>> is;
        QMap<QString, QPair<double, double>> ih;
        for (const ImpuestoCuenta &i : s.impuestos) {
            if (!i.nombre.isEmpty()) {
                is[i.nombre] = {i.base, i.valor};
            }
        }
        for (const ImpuestoCuenta &i : h.impuestos) {
            // In the history, a blank name or "0" is taken as a line without tax and dropped, as
            // unnamed taxes are on the settled side.
            if (!i.nombre.trimmed().isEmpty() && i.nombre.trimmed() != QLatin1String("0")) {
                ih[i.nombre] = {i.base, i.valor};
            }
        }
        for (auto it = is.cbegin(); it != is.cend(); ++it) {
            const auto otro = ih.value(it.key());
            // Each line may bring half a unit of rounding into the base, so an invoice of 4 lines
            // allows 2.01. The tax itself gets only the usual tolerance. A tax absent from the
            // history reads as zeros and is reported when its figures are larger than that.
            const double lineasImpuesto = std::max<double>(1, s.lineas.size());
            if (std::abs(it->first - otro.first) > 0.5 * lineasImpuesto + 0.01 ||
                !mismoDinero(it->second, otro.second)) {
                faltas << QStringLiteral("impuesto %1: liquidada base %2 valor %3, historial base "
                                         "%4 valor %5")
                              .arg(it.key(), n2(it->first), n2(it->second), n2(otro.first),
                                   n2(otro.second));
            }
        }
        revisar(QStringLiteral("historia-factura"), faltas.isEmpty(),
                QStringLiteral("factura %1 del %2: %3")
                    .arg(n)
                    .arg(fecha, faltas.join(QStringLiteral("; "))));
    }
}

// ---- The cash -----------------------------------------------------------------------------

void Revisor::saldoCaja()
{
    // The same cash is taken from three places: the balance read by DAO_Comandas, the cash
    // screen's figures and the model's own count of what came in and went out. The first is the
    // reference for the other two.
    const double saldo = DAO_Comandas().saldoActual();
    MovimientoCaja movimiento;
    const MovimientoCaja::Cifras c = movimiento.CargarMovimientoCaja();
    QStringList faltas;
    if (!mismoDinero(saldo, m_modelo.efectivoEsperado)) {
        faltas << QStringLiteral("el saldo de caja es %1, el efectivo que entro y salio deja %2")
                      .arg(n2(saldo), n2(m_modelo.efectivoEsperado));
    }
    if (!mismoDinero(c.saldoActual, saldo)) {
        faltas << QStringLiteral("la pantalla de caja muestra %1, el saldo es %2")
                      .arg(n2(c.saldoActual), n2(saldo));
    }
    if (!c.cuadra) {
        faltas << QStringLiteral("el balance de facturacion no cuadra: abierto mas recibido %1, "
                                 "ventas menos descuentos %2")
                      .arg(n2(c.a), n2(c.b));
    }
    revisar(QStringLiteral("saldo-caja"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    // A difference is told once: from here on the till is what the books say it is.
    if (!faltas.isEmpty() && std::isfinite(saldo)) {
        // An unreadable balance must not get in here: with NaN as the expected cash, each later
        // comparison would fail, even after the balance could be read again.
        m_modelo.efectivoEsperado = saldo;
    }
}

// ---- Counter and delivery accounts ---------------------------------------------------------

void Revisor::cuentasDelDia()
{
    // A counter or delivery number of the period is one sale: its lines are of one invoice
    // (or of one courtesy).
    QStringList faltas;
    // Counter and delivery accounts are told apart by their key: four characters beginning with 1
    // or 2. The pattern takes 1001 and 2015 but leaves out 12 or 101.
    Recordset rs = leer(QStringLiteral(
        "SELECT idmesa, COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE Concepto = 'Ventas' AND "
        "Estado = 'Cancelado' AND Especie <> 'Cortesia' AND (idmesa LIKE '1___' OR idmesa LIKE "
        "'2___') GROUP BY idmesa HAVING COUNT(DISTINCT IdFactura) > 1"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        faltas << QStringLiteral("la cuenta %1 se dio a %2 facturas")
                      .arg(rs.Fields(0).toString())
                      .arg(rs.Fields(1).toLongLong());
    }
    revisar(QStringLiteral("consecutivos"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}

// ---- The journal of the close -------------------------------------------------------------

void Revisor::kontaDelDia(const QString &fecha)
{
    QStringList faltas;
    // The line of the day's result has no counterpart. Counted in, it would set debits and credits
    // apart by that very result on a day whose postings balance.
    const QString asiento = QStringLiteral(
        "Fecha = ? AND NOT Concepto IN ('UTILIDAD DEL EJERCICIO', 'Saldo al cierre ***')");
    Recordset suma = leer(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Debito), 0), "
                                         "COALESCE(SUM(Credito), 0) FROM Konta WHERE ") +
                              asiento,
                          {fecha});
    // Without these sums the rest has nothing to work on, so a failed read is itself reported as a
    // broken invariant instead of being passed over.
    if (!suma.ok() || suma.eof()) {
        revisar(QStringLiteral("konta-dia"), false,
                QStringLiteral("no se pudo leer Konta: ") + suma.errorText());
        return;
    }
    const double debitos = suma.Fields(1).toDouble();
    const double creditos = suma.Fields(2).toDouble();
    if (!(std::abs(debitos - creditos) < mediaUnidad())) {
        QString texto = QStringLiteral("debitos %1 y creditos %2 del %3 difieren en %4:")
                            .arg(n2(debitos), n2(creditos), fecha, n2(debitos - creditos));
        // The breakdown by concept and account is read only when the sums differ, to show which
        // group of postings to look at. It takes all the rows of the date, so the result and
        // closing lines appear in it although the sums leave them out.
        Recordset conceptos =
            leer(QStringLiteral(
                     "SELECT Concepto, Codigo, COUNT(*), SUM(Debito), SUM(Credito) FROM Konta "
                     "WHERE Fecha = ? GROUP BY Concepto, Codigo ORDER BY Concepto, Codigo"),
                 {fecha});
        for (; conceptos.ok() && !conceptos.eof(); conceptos.MoveNext()) {
            texto +=
                QStringLiteral(" [%1 %2 x%3 D%4 C%5]")
                    .arg(conceptos.Fields(0).toString(), conceptos.Fields(1).toString())
                    .arg(conceptos.Fields(2).toLongLong())
                    .arg(n2(conceptos.Fields(3).toDouble()), n2(conceptos.Fields(4).toDouble()));
        }
        faltas << texto;
    }
    // The day's result is one line on the equity account with the balance of classes 4 to 6.
    const double resultado = valor(
        QStringLiteral("SELECT COALESCE(SUM(Credito - Debito), 0) FROM Konta WHERE Fecha = ? AND "
                       "Concepto <> 'UTILIDAD DEL EJERCICIO' AND Concepto <> 'Saldo al cierre ***' "
                       "AND (Codigo LIKE '4%' OR Codigo LIKE '5%' OR Codigo LIKE '6%')"),
        {fecha});
    // The sign is the same as in the balance above, credit minus debit, so a profit is positive
    // and a loss negative on both sides.
    const double anotado =
        valor(QStringLiteral("SELECT COALESCE(SUM(Credito - Debito), 0) FROM Konta WHERE Fecha = ? "
                             "AND Concepto = 'UTILIDAD DEL EJERCICIO'"),
              {fecha});
    const double lineasResultado = valor(
        QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Fecha = ? AND Concepto = 'UTILIDAD DEL "
                       "EJERCICIO'"),
        {fecha});
    // A day with a result of 0 may have no line; any other needs exactly one. Sales of 100000 with
    // costs of 60000 and expenses of 15000 must be noted as 25000, within half a unit.
    if ((resultado != 0 && lineasResultado != 1) || !(std::abs(anotado - resultado) < 0.5)) {
        faltas << QStringLiteral("%1 lineas de utilidad que anotan %2 para un resultado de %3")
                      .arg(lineasResultado)
                      .arg(n2(anotado), n2(resultado));
    }
    // Each group of postings counts the history rows it was posted from.
    struct Grupo {
        // The second text is a condition added to a query on Konta, while the third is a whole
        // query; each runs with the date as its one parameter.
        const char *nombre;
        const char *asientos;
        const char *origen;
    };
    const Grupo grupos[] = {
        // An account left open at the close sold nothing: its lines go to the history as they
        // were, and the journal has no sale for them.
        {"ventas", "Concepto = 'Venta Diaria'",
         "SELECT COUNT(*) FROM CONGEN WHERE Fecha = ? AND Concepto = 'Ventas' AND "
         "COALESCE(Estado, '') <> 'Pendiente'"},
        {"propinas", "Concepto = 'Propinas'",
         "SELECT COUNT(*) FROM CONGEN WHERE Fecha = ? AND Concepto = 'Caja Recibido' "
         "AND NombreProducto = 'Valor recibido propinas'"},
    };
    for (const Grupo &g : grupos) {
        // Counting finds what the sums cannot: when a sale is left out of the journal on both
        // sides, debits and credits still agree.
        const double enKonta =
            valor(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Fecha = ? AND ") +
                      QLatin1String(g.asientos),
                  {fecha});
        const double enHistoria = valor(QString::fromLatin1(g.origen), {fecha});
        // Counts are whole numbers, so an exact comparison is enough. A count that could not be
        // read is NaN, which differs from everything, and so is reported.
        if (enKonta != enHistoria) {
            faltas << QStringLiteral("%1: %2 asientos por %3 filas del historial")
                          .arg(QString::fromLatin1(g.nombre))
                          .arg(enKonta)
                          .arg(enHistoria);
        }
    }
    revisar(QStringLiteral("konta-dia"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}

// ---- Payables and receivables -------------------------------------------------------------

bool Revisor::tercerosTocados()
{
    // A negative mark means that the ledger has not been read yet or that its last reading failed,
    // and both call for the full check. Comparing the model's balances with those of the last
    // check needs no query, so it goes before the ones that do.
    if (m_claveTerceros < 0 || m_avisoTerceros < 0 || m_modelo.saldoTerceros != m_movidos) {
        return true;
    }
    // The highest key reveals rows added since the last check. Rows changed in place keep their
    // keys, so those are looked for through the notices sent after the mark. A query that fails
    // also counts as a change.
    const double clave = valor(QStringLiteral("SELECT COALESCE(MAX(IdComanda), 0) FROM CXPG"));
    // The ledger's notices travel under its table code, 11.
    return !std::isfinite(clave) || qint64(clave) != m_claveTerceros ||
           valor(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Id > ? AND Tabla = 11"),
                 {m_avisoTerceros}) != 0;
}

void Revisor::saldosTerceros()
{
    // Both marks are taken before the rows are read. A row written in between would then be found
    // again at the next check instead of being missed.
    const double clave = valor(QStringLiteral("SELECT COALESCE(MAX(IdComanda), 0) FROM CXPG"));
    const double aviso = valor(QStringLiteral("SELECT COALESCE(MAX(Id), 0) FROM COMUNICACIONES"));
    m_claveTerceros = std::isfinite(clave) ? qint64(clave) : -1;
    m_avisoTerceros = std::isfinite(aviso) ? qint64(aviso) : -1;
    QStringList faltas;
    // The rule is about the rows: a party's balance is the sum of its pending rows.
    QMap<qint64, double> porFilas;
    // Only parties with something pending appear here. One that has settled everything is absent,
    // and its balance is read below as 0.
    Recordset rs = leer(QStringLiteral("SELECT IdEmpleado, SUM(Valor) FROM CXPG WHERE Estado = "
                                       "'Pendiente' GROUP BY IdEmpleado"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        porFilas.insert(rs.Fields(0).toLongLong(), rs.Fields(1).toDouble());
    }
    // A row pending again (a reversal reopens what it had settled) may be settled anew.
    if (!m_saldadas.isEmpty()) {
        QStringList marcas;
        QVariantList claves;
        for (auto it = m_saldadas.cbegin(); it != m_saldadas.cend(); ++it) {
            marcas << QStringLiteral("?");
            claves << it.key();
        }
        Recordset otraVez = leer(QStringLiteral("SELECT IdComanda FROM CXPG WHERE Estado = "
                                                "'Pendiente' AND IdComanda IN (%1)")
                                     .arg(marcas.join(QStringLiteral(", "))),
                                 claves);
        for (; otraVez.ok() && !otraVez.eof(); otraVez.MoveNext()) {
            // Dropping the signature lets the row take a new one when it is settled again; kept,
            // the new settlement would be reported as a second one.
            m_saldadas.remove(otraVez.Fields(0).toLongLong());
        }
    }
    // The readers give what the rows hold: a party is read again when its rows or what the day
    // charged and paid it changed since the last check.
    QMap<qint64, bool> terceros;
    // The three loops gather the parties to read again: those whose pending sum is new or
    // different, those whose last pending row is gone, and those whose balance in the model has
    // moved.
    for (auto it = porFilas.cbegin(); it != porFilas.cend(); ++it) {
        if (!m_porFilas.contains(it.key()) || m_porFilas.value(it.key()) != it.value()) {
            terceros.insert(it.key(), true);
        }
    }
    for (auto it = m_porFilas.cbegin(); it != m_porFilas.cend(); ++it) {
        if (!porFilas.contains(it.key())) {
            terceros.insert(it.key(), true);
        }
    }
    for (auto it = m_modelo.saldoTerceros.cbegin(); it != m_modelo.saldoTerceros.cend(); ++it) {
        // The default is NaN because it differs from any balance. A party the last check did not
        // know is therefore read even when the model has it at 0.
        if (m_movidos.value(it.key(), std::nan("")) != it.value()) {
            terceros.insert(it.key(), true);
        }
    }
    m_porFilas = porFilas;
    DAO_CxPg cxpg;
    for (auto it = terceros.cbegin(); it != terceros.cend(); ++it) {
        const qint64 id = it.key();
        // Three figures are compared for each party: the sum of its rows, what the program's
        // reader returns and what the model charged and paid. The rows are the reference for the
        // other two.
        const double filas = porFilas.value(id, 0);
        const double lector = cxpg.getSaldoTercero(qint32(id));
        if (!mismoDinero(lector, filas)) {
            faltas << QStringLiteral("el saldo del tercero %1 se lee %2, sus filas pendientes "
                                     "suman %3")
                          .arg(id)
                          .arg(n2(lector), n2(filas));
        }
        const double movido = m_modelo.saldoTerceros.value(int(id), 0);
        if (!mismoDinero(movido, filas)) {
            faltas << QStringLiteral("al tercero %1 se le cargo y abono %2, sus filas pendientes "
                                     "suman %3")
                          .arg(id)
                          .arg(n2(movido), n2(filas));
            // A difference is told once: from here on the party owes what its rows say.
            m_modelo.saldoTerceros[int(id)] = filas;
        }
    }
    // The copy is taken after the corrections above. Taken before, a corrected balance would look
    // like a new movement and bring on another full check at the next step.
    m_movidos = m_modelo.saldoTerceros;
    // The debtors' list shows each party's balance and their total.
    Recordset lista =
        terceros.isEmpty() ? Recordset() : cxpg.ListaDeudas(false, false, false, false);
    double total = 0;
    // The total covers all the parties with pending rows, not just the ones being read again,
    // because the debtors' list adds them all up.
    for (auto it = porFilas.cbegin(); it != porFilas.cend(); ++it) {
        total += it.value();
    }
    for (; lista.ok() && !lista.eof(); lista.MoveNext()) {
        const qint64 id = lista.entero(QStringLiteral("IDEMPLEADO"));
        const double saldo = lista.numero(QStringLiteral("TOTAL"));
        // The row with identifier 0 carries the total of the list; the others are one party each.
        const double esperado = id == 0 ? total : porFilas.value(id, 0);
        // With nothing pending the total may come as null instead of 0, since a sum over no rows
        // is null in SQL. That one case is accepted before the amounts are compared.
        if (!(id == 0 && lista.Fields(QStringLiteral("TOTAL")).isNull() && esperado == 0) &&
            !mismoDinero(saldo, esperado)) {
            faltas << QStringLiteral("la lista de deudas muestra %1 para %2, las filas suman %3")
                          .arg(n2(saldo),
                               id == 0 ? QStringLiteral("el total")
                                       : QStringLiteral("el tercero %1").arg(id),
                               n2(esperado));
        }
    }
    // A settled row is settled once: its settlement never changes while it stays settled. A
    // settlement is dated on the working date: the rows settled on it are looked at, each with
    // its settlement as first seen that day.
    Recordset s = leer(QStringLiteral("SELECT IdComanda, Valor, Especie, FechaPago, Supervisor "
                                      "FROM CXPG WHERE Estado = 'Cancelado' AND FechaPago >= ? "
                                      "ORDER BY IdComanda"),
                       {cfg().FechaTrabajoTexto});
    for (; s.ok() && !s.eof(); s.MoveNext()) {
        const qint64 id = s.entero(QStringLiteral("IdComanda"));
        // The signature joins amount, means, date and supervisor, so a change in any of the four
        // counts as a new settlement of the row.
        const QString firma =
            QStringLiteral("%1 en %2 el %3 por %4")
                .arg(n2(s.numero(QStringLiteral("Valor"))), s.texto(QStringLiteral("Especie")),
                     s.texto(QStringLiteral("FechaPago")), s.texto(QStringLiteral("Supervisor")));
        const auto antes = m_saldadas.constFind(id);
        if (antes != m_saldadas.cend() && *antes != firma) {
            faltas << QStringLiteral("la fila %1 saldada (%2) se salda de nuevo (%3)")
                          .arg(id)
                          .arg(*antes, firma);
        }
        // The new signature replaces the old one even after a difference, so each change is told
        // once and a later one is measured against the latest.
        m_saldadas.insert(id, firma);
    }
    revisar(QStringLiteral("saldos-terceros"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}

// ---- Remissions and receipts --------------------------------------------------------------

void Revisor::documentosInventario()
{
    // A remission or receipt number is one document: one counterparty's branch, one day, open
    // or closed. The documents of the closed days are those the open day's table held before
    // its close; only the open day's rows are read.
    QStringList faltas;
    Recordset rs = leer(QStringLiteral(
        "SELECT DISTINCT Concepto, Control, IdTercero || '/' || SyA || '/' || CAST(Fecha AS TEXT) "
        "FROM movinvhoy WHERE Concepto IN ('Remision', 'Recibo')"));
    if (!rs.ok()) {
        faltas << QStringLiteral("no se pudieron leer los documentos: ") + rs.errorText();
    }
    QMap<QPair<QString, QString>, QSet<QString>> documentos;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        // The key is the kind of document together with its number, so remission 7 and receipt 7
        // do not clash. The rows of one document give the same text and fall into a single entry;
        // a second text under the key means a second document.
        documentos[{rs.Fields(0).toString(), rs.Fields(1).toString()}].insert(
            rs.Fields(2).toString());
    }
    // The copy is taken before the closed documents are joined in below, so it holds the open
    // day's alone; despuesDeCierre moves it to the closed ones.
    m_documentosDelDia = documentos;
    for (auto it = documentos.begin(); it != documentos.end(); ++it) {
        // Only numbers present in the open day are joined with their past. The date is part of
        // each text, so a number used on a closed day and again today gives two entries even for
        // the same counterparty.
        it.value().unite(m_documentosCerrados.value(it.key()));
    }
    for (auto it = documentos.cbegin(); it != documentos.cend(); ++it) {
        if (it.value().size() > 1) {
            faltas << QStringLiteral("el numero %1 de %2 se dio a %3 documentos")
                          .arg(it.key().second, it.key().first)
                          .arg(it.value().size());
        }
    }
    revisar(QStringLiteral("consecutivos-documentos"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
}
