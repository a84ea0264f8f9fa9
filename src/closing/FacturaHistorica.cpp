/*
 * Rebuilds the account of a closed invoice from its rows in the history table CONGEN. leer runs
 * one query and keeps the rows in m_filas; the other methods are passes over that list and run no
 * query, so their figures come from the same reading. Rows are told apart by concepto, "Ventas"
 * for order lines and "Caja Recibido" for payments, while the discount is known by its ledger
 * code. What detalle1 and detalle2 hold depends on the row: line discount and persons on a sale,
 * change and amount to pay on a payment.
 */
#include "FacturaHistorica.h"

#include "orders/ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "domain/CuentasContables.h"

#include <QHash>
#include <QTime>

#include <cmath>
#include <optional>

namespace {

const QString kVentas = QStringLiteral("Ventas");
const QString kCajaRecibido = QStringLiteral("Caja Recibido");

// Texts compare as the database compares them: without regard to case.
bool igual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool deLaMesa(const FacturaHistorica::Fila &f, const QString &mesa)
{
    return mesa.isEmpty() || igual(f.idmesa, mesa);
}

std::optional<double> numero(const QString &texto)
{
    return FormatoFijo::leerNumero(texto);
}

// Minutes of the day of a time "HH:mm:ss"; 0 when there is none.
int minutosDelDia(const QString &hora)
{
    // Two formats are tried because a time may come without seconds, which are dropped anyway:
    // "13:05:40" and "13:05" both give 13 * 60 + 5 = 785.
    QTime t = QTime::fromString(hora.trimmed(), QStringLiteral("H:mm:ss"));
    if (!t.isValid()) {
        t = QTime::fromString(hora.trimmed(), QStringLiteral("H:mm"));
    }
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// Picks the payment rows on which cambio and efectivoRecibido read their amounts. The concept is
// tested first because the detalle fields of a sale row mean something else.
bool llevaCambio(const FacturaHistorica::Fila &f)
{
    return igual(f.concepto, kCajaRecibido) &&
           ReglasCuenta::llevaCambio(f.NombreProducto, f.detalle, f.ok, f.detalle2);
}

} // namespace

FacturaHistorica FacturaHistorica::leer(qint32 idfactura, const QString &fechaIso)
{
    FacturaHistorica h;
    // Only the rows the invoice is made of: its lines, its payments and its discount. Other rows
    // of the history carry numbers of their own numberings in the same column (a supplier's
    // invoice, a credit paid, a reservation) and are no part of it.
    QString sql =
        QStringLiteral(
            "SELECT idmesa, NombreProducto, cantidad, Valor, hora, mesero, estado, concepto, "
            "Detalle, ok, detalle1, detalle2, BImp, Impx, ImpVr, Tercero, CODIGOC FROM CONGEN "
            "WHERE idfactura = ? AND (concepto IN ('Ventas', 'Caja Recibido') OR %1)")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CODIGOC")));
    Parametros parametros{QString::number(idfactura)};
    if (!fechaIso.isEmpty()) {
        sql += QStringLiteral(" AND fecha = ?");
        parametros << fechaIso;
    }
    // The order clause goes on last, after the optional date condition. Entry order is what the
    // methods below mean by first and last row. When the query fails the loop is not entered, and
    // the result equals that of an invoice with no rows.
    Recordset rs = ConexionBD().Query(sql + QStringLiteral(" ORDER BY IdComanda"), parametros);
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        Fila f;
        f.idmesa = rs.texto(QStringLiteral("idmesa"));
        f.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        f.cantidad = rs.numero(QStringLiteral("cantidad"));
        f.valor = rs.numero(QStringLiteral("Valor"));
        f.hora = rs.texto(QStringLiteral("hora"));
        f.mesero = rs.texto(QStringLiteral("mesero"));
        f.estado = rs.texto(QStringLiteral("estado"));
        f.concepto = rs.texto(QStringLiteral("concepto"));
        f.detalle = rs.texto(QStringLiteral("Detalle"));
        f.ok = rs.texto(QStringLiteral("ok"));
        f.detalle1 = rs.texto(QStringLiteral("detalle1"));
        f.detalle2 = rs.texto(QStringLiteral("detalle2"));
        f.bimp = rs.Fields(QStringLiteral("BImp"));
        f.impx = rs.texto(QStringLiteral("Impx"));
        f.impvr = rs.numero(QStringLiteral("ImpVr"));
        f.tercero = rs.texto(QStringLiteral("Tercero"));
        f.codigoC = rs.texto(QStringLiteral("CODIGOC"));
        h.m_filas.append(f);
    }
    return h;
}

QString FacturaHistorica::idMesa() const
{
    for (const Fila &f : m_filas) {
        if (igual(f.concepto, kVentas)) {
            return f.idmesa;
        }
    }
    return {};
}

QList<LineaComanda> FacturaHistorica::lineas(const QString &mesa) const
{
    QList<LineaComanda> lineas;
    QHash<QString, qsizetype> indice;
    QList<double> descuentos;
    // The day's invoice lists one entry per order line unless its lines are grouped by product:
    // the reprint lists them as the invoice printed them.
    const bool agrupar = cfg().cfgAgruparProductosCuenta;
    for (const Fila &f : m_filas) {
        if (!igual(f.concepto, kVentas) || !deLaMesa(f, mesa)) {
            continue;
        }
        // Grouping keys on the folded name, so "Cafe" and "CAFE" share an entry. Without grouping
        // the key is the current length of the list, which grows with each row taken, so no key
        // repeats and a row opens its own entry.
        const QString clave =
            agrupar ? f.NombreProducto.toCaseFolded() : QString::number(lineas.size());
        qsizetype i = indice.value(clave, -1);
        if (i < 0) {
            i = lineas.size();
            indice.insert(clave, i);
            LineaComanda l;
            l.NombreProducto = f.NombreProducto;
            // A grouped entry may stand for rows that differ in detail, time, waiter and tax, so
            // these fields keep their defaults.
            if (!agrupar) {
                l.detalle = f.detalle;
                l.Hora = LineaComanda::horaDeTexto(f.hora);
                l.Mesero = f.mesero;
                l.ImpX = ReglasCuenta::impuestoDeLinea(f.impx);
            }
            lineas.append(l);
            descuentos.append(0);
        }
        lineas[i].cantidad += f.cantidad;
        lineas[i].valor += Dinero::desde(f.valor);
        lineas[i].ImpVr += Dinero::desde(f.impvr);
        descuentos[i] += numero(f.detalle1).value_or(0);
    }
    // The discounts are added as numbers, at the same positions as their lines, and become text
    // once the sums are complete.
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        lineas[i].descuento = FormatoFijo::numero(descuentos.at(i));
    }
    return lineas;
}

QList<ImpuestoCuenta> FacturaHistorica::impuestos(const QString &mesa) const
{
    // The bases as the settlement stored them, added up by the rule of the day's invoice, so that
    // a reprint shows the invoice's own figures.
    QList<ImpuestoCuenta> impuestos;
    // Unlike baseVentas, this pass also asks for the state "Cancelado". A base that is no number
    // goes in as 0, so the row's tax amount still counts.
    for (const Fila &f : m_filas) {
        if (igual(f.concepto, kVentas) && igual(f.estado, QStringLiteral("Cancelado")) &&
            deLaMesa(f, mesa)) {
            bool esNumero = false;
            const double base = f.bimp.toDouble(&esNumero);
            ReglasCuenta::sumarImpuesto(impuestos, f.impx, esNumero ? base : 0, f.impvr);
        }
    }
    return impuestos;
}

Dinero FacturaHistorica::baseVentas(const QString &mesa) const
{
    Dinero base;
    for (const Fila &f : m_filas) {
        if (igual(f.concepto, kVentas) && deLaMesa(f, mesa)) {
            bool esNumero = false;
            const double b = f.bimp.toDouble(&esNumero);
            if (esNumero) {
                base += Dinero::desde(b);
            }
        }
    }
    return base;
}

QList<PagoCuenta> FacturaHistorica::pagos(const QString &mesa) const
{
    QList<PagoCuenta> pagos;
    for (const Fila &f : m_filas) {
        if (!igual(f.concepto, kCajaRecibido) || f.valor == 0 || !deLaMesa(f, mesa)) {
            continue;
        }
        pagos.append(
            ReglasCuenta::pagoDeFila(f.NombreProducto, f.detalle, f.ok, f.valor, QString()));
    }
    return pagos;
}

Dinero FacturaHistorica::pagoEfectivo(const QString &mesa) const
{
    // The sales payment rows carry the total to pay; a reversal renames the rows it zeroes
    // ("Valor recibido ventas..-77500"), so an invoice paid again reads the settlement that
    // stands, as the day's invoice does.
    Dinero mayor;
    for (const Fila &f : m_filas) {
        if (igual(f.concepto, kCajaRecibido) &&
            igual(f.NombreProducto, PagoCuenta::kRecibidoVentas) && deLaMesa(f, mesa)) {
            // The largest, not the sum: an invoice of 50000 paid in two parts has 50000 on both
            // rows, and adding them would give 100000.
            mayor = std::max(mayor, Dinero::desde(numero(f.detalle2).value_or(0)));
        }
    }
    return mayor;
}

Dinero FacturaHistorica::cambio(const QString &mesa) const
{
    for (const Fila &f : m_filas) {
        if (llevaCambio(f) && deLaMesa(f, mesa)) {
            return Dinero::desde(numero(f.detalle1).value_or(0));
        }
    }
    return {};
}

Dinero FacturaHistorica::efectivoRecibido() const
{
    Dinero total;
    for (const Fila &f : m_filas) {
        // There is no account filter here, so the sum covers the whole invoice, whereas cambio
        // stops at the first matching row.
        if (llevaCambio(f)) {
            total += Dinero::desde(numero(f.detalle2).value_or(0));
        }
    }
    return total;
}

qint16 FacturaHistorica::personas() const
{
    double total = 0;
    for (const Fila &f : m_filas) {
        if (igual(f.concepto, kVentas)) {
            total += numero(f.detalle2).value_or(0);
        }
    }
    return qint16(std::lround(total));
}

QString FacturaHistorica::mesero() const
{
    for (const Fila &f : m_filas) {
        if (!f.mesero.trimmed().isEmpty()) {
            return f.mesero;
        }
    }
    return QStringLiteral("NN");
}

QString FacturaHistorica::ultimaHora() const
{
    return m_filas.isEmpty() ? QString() : m_filas.last().hora;
}

// Keys are compared as text, so "900" ranks above "1020". The number is then read from the winner
// alone, and other rows are not tried when it is no number.
qint32 FacturaHistorica::tercero() const
{
    QString mayor;
    for (const Fila &f : m_filas) {
        if (f.tercero.compare(mayor, Qt::CaseInsensitive) > 0) {
            mayor = f.tercero;
        }
    }
    const std::optional<double> n = numero(mayor);
    return n ? qint32(std::lround(*n)) : 0;
}

qint32 FacturaHistorica::permanencia(const QString &mesa) const
{
    int primero = 0;
    int ultimo = 0;
    bool hayPrimero = false;
    for (const Fila &f : m_filas) {
        if (!deLaMesa(f, mesa)) {
            continue;
        }
        // The flag is needed because 0 is also a real time, midnight. Later sales leave the start
        // alone, while a later payment replaces the end.
        if (!hayPrimero && igual(f.concepto, kVentas)) {
            primero = minutosDelDia(f.hora);
            hayPrimero = true;
        }
        if (igual(f.concepto, kCajaRecibido)) {
            ultimo = minutosDelDia(f.hora);
        }
    }
    // Paid after midnight: the stay goes on into the next day.
    if (primero > ultimo) {
        // A first order at 22:30 is 1350 and a payment at 00:45 is 45; 45 + 1440 = 1485 gives a
        // stay of 135 minutes.
        ultimo += 1440;
    }
    return ultimo - primero;
}

// The row is found by its ledger code, whatever its concept, which is why the query in leer has a
// separate condition for it.
Dinero FacturaHistorica::descuento() const
{
    for (const Fila &f : m_filas) {
        if (CuentasContables::esDescuentoVentas(f.codigoC)) {
            return Dinero::desde(std::abs(f.valor));
        }
    }
    return {};
}
