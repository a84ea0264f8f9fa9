/*
 * Reads the journal rows of an account or invoice with one query, joined to the product catalogue
 * and the tax rates, and then answers questions about lines, taxes, payments, persons, times and
 * customer from those rows in memory. The invoice number kept with the rows selects the mode: 0
 * means the open account, so pending rows count, and another number means that invoice's rows.
 * comoFactura and facturaLiquidada build an invoice out of rows already held, without a second
 * query. The rows stay in IdComanda order, and the methods that take a first or last row depend on
 * it.
 */
#include "FilasCuenta.h"

#include "ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// The journal's texts compare as its columns do.
bool es(const QString &texto, const QString &valor)
{
    return texto.compare(valor, Qt::CaseInsensitive) == 0;
}

bool esVenta(const FilasCuenta::Fila &f)
{
    return es(f.concepto, QStringLiteral("Ventas"));
}

bool esPago(const FilasCuenta::Fila &f)
{
    return es(f.concepto, QStringLiteral("Caja Recibido"));
}

bool pendiente(const FilasCuenta::Fila &f)
{
    return es(f.estado, QStringLiteral("Pendiente"));
}

// Minutes since midnight of a stored time "HH:mm:ss"; 0 when it holds none.
int minutoDelDia(const QString &hora)
{
    // Only "HH:mm" is parsed, so the seconds are dropped: "13:05:59" gives 13 * 60 + 5 = 785.
    const QTime t = QTime::fromString(hora.trimmed().left(5), QStringLiteral("HH:mm"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// The sale rows that carry a delivery note (Detalle1 is the line discount on other rows, "0"
// when none), whatever their state: the delivery data reads them all.
const QString kNotasDomicilio = QStringLiteral(
    "(c.idmesa = ? AND c.Concepto = 'Ventas' AND c.Detalle1 <> '' AND c.Detalle1 <> '0')");

// A row of kNotasDomicilio, among the rows read.
bool notaDomicilio(const FilasCuenta::Fila &f)
{
    // Must select the same rows as the SQL text above. comoFactura and facturaLiquidada pick the
    // notes out of memory with it, where leerFactura asks the database.
    return f.deLaMesa && esVenta(f) && !f.detalle1.isEmpty() && f.detalle1 != QStringLiteral("0");
}

// Every row of the invoice numbers the account's pending sale rows carry: a superset of the one
// facturaDeLaMesa names, which comoFactura narrows to.
const QString kFacturasDeLaMesa =
    QStringLiteral("c.IdFactura IN (SELECT n.IdFactura FROM COMANDAS n WHERE n.idmesa = ? AND "
                   "n.Estado = 'Pendiente' AND n.Concepto = 'Ventas' AND n.IdFactura <> 0)");

// The current row of a journal reading, in the columns the journal itself stores: a SELECT of
// the account and the rows a write handed back by RETURNING are converted alike, so that an
// invoice built from a settlement's answers cannot differ from the same invoice read.
FilasCuenta::Fila filaDelDiario(const Recordset &rs)
{
    // Leaves deLaMesa, tasa, enCatalogo, codigoAB and categoria unset, because they come from the
    // joins of leer and not from the journal's own columns. Both callers fill in what they know of
    // them afterwards.
    FilasCuenta::Fila f;
    f.id = qint32(rs.entero(QStringLiteral("IdComanda")));
    f.idmesa = rs.texto(QStringLiteral("idmesa"));
    f.idFactura = qint32(rs.entero(QStringLiteral("IdFactura")));
    f.concepto = rs.texto(QStringLiteral("Concepto"));
    f.estado = rs.texto(QStringLiteral("Estado"));
    f.nombreProducto = rs.texto(QStringLiteral("NombreProducto"));
    f.cantidad = rs.numero(QStringLiteral("Cantidad"));
    f.valor = rs.numero(QStringLiteral("Valor"));
    f.impx = rs.texto(QStringLiteral("Impx"));
    f.impvr = rs.numero(QStringLiteral("ImpVr"));
    f.bimp = rs.numero(QStringLiteral("BImp"));
    f.detalle = rs.texto(QStringLiteral("Detalle"));
    f.ok = rs.texto(QStringLiteral("ok"));
    f.detalle1 = rs.texto(QStringLiteral("Detalle1"));
    f.detalle2 = rs.texto(QStringLiteral("Detalle2"));
    f.fecha = rs.texto(QStringLiteral("Fecha"));
    f.hora = rs.texto(QStringLiteral("Hora"));
    f.mesero = rs.texto(QStringLiteral("Mesero"));
    f.tercero = rs.texto(QStringLiteral("Tercero"));
    return f;
}

} // namespace

// Keeps "no rate found" (empty) apart from a rate of 0: the left join of leer gives NULL when no
// tax description matches the row's Impx.
std::optional<double> FilasCuenta::tasaDe(const QVariant &vr)
{
    if (vr.isNull()) {
        return std::nullopt;
    }
    return FormatoFijo::leerNumero(vr.toString());
}

// The keys are case-folded, so a lookup must fold its text too. A description without a readable
// rate gets no entry, and of two that differ only in case the last one read wins.
QHash<QString, double> FilasCuenta::tasasImpuesto()
{
    QHash<QString, double> tasas;
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT DESCRIPCION, VR FROM ") +
                                      DAO_XX0100::vistaTasasImpuesto() + QStringLiteral(" X"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (const std::optional<double> t = tasaDe(rs.Fields(QStringLiteral("VR")))) {
            tasas.insert(rs.texto(QStringLiteral("DESCRIPCION")).toCaseFolded(), *t);
        }
    }
    return tasas;
}

FilasCuenta FilasCuenta::leerAbierta(const QString &mesa)
{
    // Without an account the pending rows of all accounts are read. This condition has a single
    // placeholder, the one inside kNotasDomicilio, hence the single value.
    if (mesa.isEmpty()) {
        return leer(QStringLiteral("c.Estado = 'Pendiente' OR ") + kNotasDomicilio, {mesa}, mesa,
                    0);
    }
    // Two placeholders, the outer idmesa and the one inside kNotasDomicilio, so the account is
    // bound twice. The brackets keep the OR within this account.
    const QString abierta =
        QStringLiteral("c.idmesa = ? AND (c.Estado = 'Pendiente' OR %1)").arg(kNotasDomicilio);
    if (!cfg().cfgNumeracionCuentasAbiertas) {
        return leer(abierta, {mesa, mesa}, mesa, 0);
    }
    // The views of an open account pass over the invoice's rows that are not its pending ones.
    FilasCuenta leidas = leer(QStringLiteral("(%1) OR %2").arg(abierta, kFacturasDeLaMesa),
                              {mesa, mesa, mesa}, mesa, 0);
    // Tells facturaLiquidada that the invoices named by the account's pending sales were read with
    // all their rows, so it may build one of them without asking the database.
    leidas.m_conSuFactura = true;
    return leidas;
}

// Keeps the rows leerFactura would select: those with the number, whatever their account, and the
// account's delivery notes. It can only narrow what was read, so the result is a whole invoice
// only if its rows were read with the account.
FilasCuenta FilasCuenta::comoFactura(qint32 idFactura) const
{
    FilasCuenta factura;
    factura.m_mesa = m_mesa;
    factura.m_idFactura = idFactura;
    for (const Fila &f : m_filas) {
        if (f.idFactura == idFactura || notaDomicilio(f)) {
            factura.m_filas << f;
        }
    }
    return factura;
}

// Lays the rows a settlement wrote over the ones read before it and returns the invoice as it now
// stands. An empty result means the rows held may not be the whole invoice, and the caller has to
// read it instead.
std::optional<FilasCuenta> FilasCuenta::facturaLiquidada(qint32 idFactura,
                                                         const Recordset &escritas) const
{
    const auto conElNumero = [idFactura](const Fila &f) { return f.idFactura == idFactura; };
    // A number the numbering has just handed out is on no row but the ones written; one the
    // account carried is whole only when its invoice's rows were read with the account.
    const bool nuevo = std::none_of(m_filas.cbegin(), m_filas.cend(), conElNumero);
    // Repeats the test of kFacturasDeLaMesa on the rows in memory: the number must be on a pending
    // sale row of this account, since only the invoices of such rows were read whole.
    const bool leidaConSuFactura =
        m_conSuFactura && std::any_of(m_filas.cbegin(), m_filas.cend(), [&](const Fila &f) {
            return f.deLaMesa && pendiente(f) && esVenta(f) && conElNumero(f);
        });
    if (!nuevo && !leidaConSuFactura) {
        return std::nullopt;
    }
    // Holds pointers into m_filas, which stay valid because this method doesn't change that list.
    QHash<qint32, const Fila *> leidas;
    std::map<qint32, Fila> porClave;
    for (const Fila &f : m_filas) {
        leidas.insert(f.id, &f);
        if (conElNumero(f) || notaDomicilio(f)) {
            porClave[f.id] = f;
        }
    }
    Recordset rs = escritas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        Fila f = filaDelDiario(rs);
        // The lines were closed by the account's number and the money rows written with it.
        f.deLaMesa = true;
        // The written rows carry journal columns only, so the rate and catalogue data are taken
        // over from the row read earlier with the same id. Without enCatalogo, lineas() would
        // leave the line out of the invoice.
        if (const Fila *leida = leidas.value(f.id)) {
            f.tasa = leida->tasa;
            f.enCatalogo = leida->enCatalogo;
            f.codigoAB = leida->codigoAB;
            f.categoria = leida->categoria;
        }
        // A written row replaces the one read under its id, and a new one is added: with 10 and 11
        // read and 11 and 14 written, the result is 10, the written 11, and 14.
        porClave[f.id] = std::move(f);
    }
    rs.MoveFirst();
    FilasCuenta factura;
    factura.m_mesa = m_mesa;
    factura.m_idFactura = idFactura;
    // The map runs in ascending id, which gives the same order as the ORDER BY of leer.
    for (auto &[clave, f] : porClave) {
        factura.m_filas << std::move(f);
    }
    return factura;
}

FilasCuenta FilasCuenta::leerFactura(qint32 idFactura, const QString &mesa)
{
    return leer(QStringLiteral("c.IdFactura = ? OR ") + kNotasDomicilio, {idFactura, mesa}, mesa,
                idFactura);
}

// The condition is the whole WHERE clause, so it may hold an OR without brackets. The left joins
// keep rows that match no product or tax rate. A failed query gives an object without rows, not an
// error.
FilasCuenta FilasCuenta::leer(const QString &condicion, const QList<QVariant> &valores,
                              const QString &mesa, qint32 idFactura)
{
    // Placeholders bind by position, and the one in the SELECT's CASE comes before those of the
    // condition, so the account must be first in the list.
    Parametros p{mesa};
    p << valores;
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT c.IdComanda, c.idmesa, CASE WHEN c.idmesa = ? THEN 1 ELSE 0 END AS DeLaMesa, "
            "c.IdFactura, c.Concepto, c.Estado, c.NombreProducto, c.Cantidad, c.Valor, c.Impx, "
            "c.ImpVr, c.BImp, c.Detalle, c.ok, c.Detalle1, c.Detalle2, c.Fecha, c.Hora, c.Mesero, "
            "c.Tercero, CASE WHEN p.CodigoAB IS NULL THEN 0 ELSE 1 END AS EnCatalogo, "
            "p.CodigoAB AS CodigoCatalogo, p.Categoria, x.VR AS TasaImpuesto FROM COMANDAS c "
            "LEFT JOIN PRODUCTOS p ON p.CodigoAB = c.CodigoAB LEFT JOIN %2 x ON "
            "x.DESCRIPCION = c.Impx WHERE %1 ORDER BY c.IdComanda")
            .arg(condicion, DAO_XX0100::vistaTasasImpuesto()),
        p);
    FilasCuenta leidas;
    leidas.m_mesa = mesa;
    leidas.m_idFactura = idFactura;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        Fila f = filaDelDiario(rs);
        f.deLaMesa = rs.entero(QStringLiteral("DeLaMesa")) != 0;
        f.tasa = tasaDe(rs.Fields(QStringLiteral("TasaImpuesto")));
        f.enCatalogo = rs.entero(QStringLiteral("EnCatalogo")) != 0;
        f.codigoAB = rs.texto(QStringLiteral("CodigoCatalogo"));
        f.categoria = rs.texto(QStringLiteral("Categoria"));
        leidas.m_filas << f;
    }
    return leidas;
}

QList<FilasCuenta::Fila> FilasCuenta::pendientes() const
{
    QList<Fila> filas;
    for (const Fila &f : m_filas) {
        if (f.deLaMesa && pendiente(f)) {
            filas << f;
        }
    }
    return filas;
}

QList<FilasCuenta::Linea> FilasCuenta::lineas() const
{
    QList<Linea> lineas;
    for (const Fila &f : m_filas) {
        // An open account shows its pending rows with a value other than 0, while an invoice shows
        // its sale rows whatever their state, including those worth 0. Both must also belong to
        // the account and have a product in the catalogue.
        const bool esLinea =
            m_idFactura == 0 ? pendiente(f) && f.valor != 0 : deFactura(f) && esVenta(f);
        if (!f.deLaMesa || !f.enCatalogo || !esLinea) {
            continue;
        }
        Linea l;
        LineaComanda &c = l.linea;
        c.id = f.id;
        c.CodigoAB = f.codigoAB.trimmed().toInt();
        c.NombreProducto = f.nombreProducto;
        c.cantidad = Utilidades::RedondearCantidadLinea(f.cantidad);
        c.valor = Dinero::desde(f.valor);
        c.ImpX = ReglasCuenta::impuestoDeLinea(f.impx);
        c.ImpVr = Dinero::desde(f.impvr);
        c.detalle = f.detalle;
        // Detalle1 may hold a delivery note instead of a discount; text that can't be read as a
        // number becomes a discount of 0.
        c.descuento = FormatoFijo::numero(FormatoFijo::leerNumero(f.detalle1).value_or(0));
        c.Hora = LineaComanda::horaDeTexto(f.hora);
        c.Categoria = f.categoria;
        c.Mesero = f.mesero;
        l.base = f.bimp;
        l.tasa = f.tasa;
        lineas << l;
    }
    return lineas;
}

QList<ImpuestoCuenta> FilasCuenta::impuestosFactura(double factor) const
{
    QList<ImpuestoCuenta> impuestos;
    for (const Fila &f : m_filas) {
        if (deFactura(f) && deCuenta(f) && esVenta(f)) {
            ReglasCuenta::sumarImpuesto(impuestos, f.impx, f.bimp, f.impvr);
        }
    }
    // Base and tax are scaled together once the rows are summed: 10000 and 800 with a factor of
    // 0.5 become 5000 and 400. A factor of 0 or less leaves the sums as they are.
    if (factor > 0) {
        for (ImpuestoCuenta &i : impuestos) {
            i.base *= factor;
            i.valor *= factor;
        }
    }
    return impuestos;
}

QList<PagoCuenta> FilasCuenta::pagos() const
{
    QList<PagoCuenta> pagos;
    if (m_idFactura != 0) { // payment rows always carry their invoice number
        for (const Fila &f : m_filas) {
            // Payment rows worth 0 are left out, so they never appear as a means of payment.
            if (!deFactura(f) || !deCuenta(f) || !esPago(f) || f.valor == 0) {
                continue;
            }
            pagos << ReglasCuenta::pagoDeFila(f.nombreProducto, f.detalle, f.ok, f.valor, f.hora);
        }
    }
    return pagos;
}

double FilasCuenta::pagoFactura() const
{
    double pago = 0;
    bool hay = false;
    if (m_idFactura == 0) {
        return 0;
    }
    for (const Fila &f : m_filas) {
        if (deFactura(f) && deCuenta(f) && esPago(f) &&
            es(f.nombreProducto, QStringLiteral("Valor recibido ventas"))) {
            const double n = FormatoFijo::leerNumero(f.detalle2).value_or(0);
            // Takes the largest amount and not the sum: rows with 50000 and 20000 give 50000. The
            // flag lets the first row replace the initial 0, so a negative amount isn't lost to
            // it.
            pago = hay ? std::max(pago, n) : n;
            hay = true;
        }
    }
    return pago;
}

double FilasCuenta::cambio() const
{
    for (const Fila &f : m_filas) {
        if (deFactura(f) && esPago(f) &&
            ReglasCuenta::llevaCambio(f.nombreProducto, f.detalle, f.ok, f.detalle2)) {
            // The first payment row that carries change decides, and later ones aren't looked at.
            // If its Detalle1 can't be read as a number, the change is 0.
            return FormatoFijo::leerNumero(f.detalle1).value_or(0);
        }
    }
    return 0;
}

qint16 FilasCuenta::personas() const
{
    double personas = 0;
    for (const Fila &f : m_filas) {
        const bool deEsta = m_idFactura <= 0 ? pendiente(f) : deFactura(f);
        if (esVenta(f) && deCuenta(f) && deEsta && !f.detalle2.isEmpty()) {
            personas += FormatoFijo::leerNumero(f.detalle2).value_or(0);
        }
    }
    // Only the total is rounded, so 1.5 and 1.5 make 3. With the default rounding mode a half goes
    // to the even number: 2.5 gives 2 and 3.5 gives 4.
    return qint16(std::nearbyint(personas));
}

QString FilasCuenta::mesero() const
{
    QList<QPair<QString, double>> valores;
    for (const Fila &f : m_filas) {
        // For an invoice the sale rows count whatever their account, while an open account takes
        // only its own pending ones. meseroPrincipal then chooses from the waiter and value pairs.
        const bool deEsta = m_idFactura != 0 ? deFactura(f) : f.deLaMesa && pendiente(f);
        if (deEsta && esVenta(f)) {
            valores.append({f.mesero, f.valor});
        }
    }
    return ReglasCuenta::meseroPrincipal(valores);
}

qint16 FilasCuenta::permanencia() const
{
    // Finds the time of the first or last matching row by id and not by clock time, so an order
    // taken after midnight still counts as later than one from the evening before.
    const auto hora = [this](bool venta, bool ultima) -> std::optional<QString> {
        std::optional<QString> encontrada;
        for (const Fila &f : m_filas) {
            const bool deEsta = m_idFactura > 0 ? deFactura(f) : pendiente(f);
            if (f.deLaMesa && deEsta && (venta ? esVenta(f) : esPago(f))) {
                encontrada = f.hora;
                if (!ultima) {
                    break;
                }
            }
        }
        return encontrada;
    };
    const auto llegada = hora(true, false);
    if (!llegada) {
        return 0;
    }
    // An invoice ends with its last payment; one not paid yet, with its last order.
    std::optional<QString> salida;
    if (m_idFactura > 0) {
        salida = hora(false, true);
    }
    if (!salida) {
        salida = hora(true, true);
    }
    const int t1 = minutoDelDia(*llegada);
    const int t2 = minutoDelDia(salida.value_or(QString()));
    // An end earlier than the start is taken as past midnight: 23:30 to 00:15 is 15 - 1410 + 1440
    // = 45 minutes. Equal times give 0, and a stay of a day or longer loses its whole days.
    return qint16(t2 - t1 + (t2 < t1 ? 1440 : 0));
}

QString FilasCuenta::fecha(const QString &fechaTrabajo) const
{
    if (m_idFactura != 0) {
        for (const Fila &f : m_filas) {
            if (deFactura(f) && deCuenta(f)) {
                // The first row of the invoice decides; when it has no date, the working date is
                // returned without trying later rows.
                return f.fecha.isEmpty() ? fechaTrabajo : f.fecha;
            }
        }
    }
    return fechaTrabajo;
}

QString FilasCuenta::horaFactura() const
{
    QString hora;
    for (const Fila &f : m_filas) {
        if (deFactura(f) && deCuenta(f)) {
            // There is no break, so the last row wins, even with an empty time, which then comes
            // out as "00:00:00".
            hora = f.hora;
        }
    }
    return hora.isEmpty() ? QStringLiteral("00:00:00") : hora;
}

qint32 FilasCuenta::tercero() const
{
    double mayor = 0;
    for (const Fila &f : m_filas) {
        const bool deEsta = m_idFactura > 0 ? deFactura(f) : pendiente(f);
        if (deEsta && deCuenta(f)) {
            // Rows of one account can differ in customer, and the highest number wins: 0 and 1032
            // give 1032. Starting from 0 means that rows without a readable number yield 0.
            mayor = std::max(mayor, FormatoFijo::leerNumero(f.tercero).value_or(0));
        }
    }
    return qint32(mayor);
}

QString FilasCuenta::datosDomicilio() const
{
    QString detalle;
    for (const Fila &f : m_filas) {
        // Neither the state nor the invoice number is checked, so notes on rows already closed
        // under the same account key are included, as are line discounts other than "0".
        if (notaDomicilio(f)) {
            detalle += QLatin1Char(' ') + f.detalle1;
        }
    }
    return detalle;
}

qint32 FilasCuenta::facturaDeLaMesa() const
{
    for (const Fila &f : m_filas) {
        if (f.deLaMesa && pendiente(f) && esVenta(f)) {
            // The first pending sale row decides, so the result is 0 when that row has no number,
            // even if a later one does.
            return f.idFactura;
        }
    }
    return 0;
}

QString FilasCuenta::mesaDeLaFactura() const
{
    for (const Fila &f : m_filas) {
        // The account isn't checked here, so the key returned can differ from the one the rows
        // were read for.
        if (deFactura(f) && (esVenta(f) || esPago(f))) {
            return f.idmesa;
        }
    }
    return {};
}
