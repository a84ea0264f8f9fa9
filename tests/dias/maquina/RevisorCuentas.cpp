// The day's journal, account by account, against the books each account summarises, checked
// after every final close as an accountant reconciles them before anything else: the cash
// account moves as the till did, the bank account as the money that came in and went out by
// any other means, the customers' and the suppliers' accounts as the ledger of what they owe and
// are owed, the inventory account as the stock's value, and the sales tax account as the tax of
// the day's invoices. Every figure is read from the stored rows, never through the code that
// wrote them. And no stored line carries a negative base or tax, but a return's.
#include "Revisor.h"

#include "login/DAO_Accesos.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The auxiliary accounts of the chart (PUC) the close posts the day to.
const QString kCaja = QStringLiteral("110505001");        // caja general
const QString kBancos = QStringLiteral("111005001");      // bancos nacionales
const QString kClientes = QStringLiteral("130505001");    // clientes nacionales
const QString kInventario = QStringLiteral("143010001");  // mercancias no fabricadas
const QString kProveedores = QStringLiteral("220101001"); // proveedores nacionales
const QString kIvaVentas = QStringLiteral("240801001");   // impuesto sobre las ventas por pagar
// The withholdings a supplier invoice keeps for the tax office, at source (2365) and of ICA
// (2368), each on the account of its kind: lines of the invoice that are negative by design.
const QString kEsRetencion =
    QStringLiteral("SUBSTR(COALESCE(CodigoC, ''), 1, 4) IN ('2365', '2368')");

// The kind a cash row is stored under, in the rows the till writes.
const QString kEfectivo = QStringLiteral("Efectivo");

// The receivables of the ledger: what a customer owes for an invoice, charged to its credit
// ("Consumo Factura N° n") or to the balance it paid in advance ("Pago por abono Factura n").
// Every other row of the ledger is a payable or an advance of a party.
const QString kPorCobrar =
    QStringLiteral("(Concepto LIKE 'Consumo Factura%' OR Concepto LIKE 'Cortesia Factura%' OR "
                   "Concepto LIKE 'Pago por abono Factura%')");

QString suma(const QMap<QString, double> &partes)
{
    QStringList t;
    for (auto it = partes.cbegin(); it != partes.cend(); ++it) {
        t << QStringLiteral("%1 %2").arg(it.key(), QString::number(it.value(), 'f', 2));
    }
    return t.isEmpty() ? QStringLiteral("nada") : t.join(QStringLiteral(", "));
}

} // namespace

// Debits less credits of each account's lines of the date, the balance rows of a month aside.
QHash<QString, double> Revisor::movimientosCuentas(const QString &fecha)
{
    QHash<QString, double> m;
    Recordset rs = leer(QStringLiteral("SELECT Codigo, SUM(COALESCE(Debito, 0) - "
                                       "COALESCE(Credito, 0)) FROM Konta WHERE Fecha = ? AND "
                                       "COALESCE(Concepto, '') <> 'Saldo al cierre ***' GROUP BY "
                                       "Codigo"),
                        {fecha});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        m.insert(rs.Fields(0).toString(), rs.Fields(1).toDouble());
    }
    return m;
}

// What the ledger holds pending, row by row (payables negative): whether the row is a
// receivable, its value and its kind (its concept without the number or date it names).
QHash<qint64, Revisor::Pendiente> Revisor::cartera()
{
    static const QRegularExpression numero(QStringLiteral("[ 0-9/N°º]+$"));
    QHash<qint64, Pendiente> filas;
    Recordset rs = leer(QStringLiteral("SELECT IdComanda, CASE WHEN %1 THEN 1 ELSE 0 END, Valor, "
                                       "Concepto FROM CXPG WHERE Estado = 'Pendiente'")
                            .arg(kPorCobrar));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        Pendiente p;
        p.porCobrar = rs.Fields(1).toInt() == 1;
        p.valor = rs.Fields(2).toDouble();
        p.clase = rs.Fields(3).toString().remove(numero).trimmed();
        filas.insert(rs.Fields(0).toLongLong(), p);
    }
    return filas;
}

void Revisor::inicioCuentas()
{
    m_cartera = cartera();
}

// The money of the closed date, from its history rows: what came into the till and went out
// of it, and what came in and went out by any other means, each by where it came from. A
// payment charged to a customer's account is no money, nor is a purchase on credit (the ledger
// holds what is owed for it); a deposit paid into the bank goes through the ledger alone.
Revisor::DineroDelDia Revisor::dineroDelDia(const QString &fecha) const
{
    DineroDelDia d;
    QSet<QString> aCredito;
    Recordset credito = leer(QStringLiteral("SELECT IdEmpleado, IdFactura FROM CXPG WHERE Fecha = "
                                            "? AND Concepto = 'Compras y Gastos'"),
                             {fecha});
    for (; credito.ok() && !credito.eof(); credito.MoveNext()) {
        aCredito.insert(credito.Fields(0).toString() + QLatin1Char('/') +
                        credito.Fields(1).toString());
    }
    const auto sumar = [&d](bool efectivo, const QString &origen, double entra) {
        (efectivo ? d.caja : d.bancos) += entra;
        (efectivo ? d.origenCaja : d.origenBancos)[origen] += entra;
    };
    Recordset rs = leer(QStringLiteral("SELECT Concepto, Especie, ok, Valor, Tercero, IdFactura "
                                       "FROM CONGEN WHERE Fecha = ? AND Concepto IN ('Caja "
                                       "Recibido', 'Compras y Gastos', 'Traslado Efectivo', 'Pago "
                                       "Proveedores', 'Abono Reserva')"),
                        {fecha});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString concepto = rs.Fields(0).toString();
        const bool efectivo = rs.Fields(1).toString() == kEfectivo;
        const double valor = rs.Fields(3).toDouble();
        if (concepto == QLatin1String("Caja Recibido")) {
            // Money received is stored negative, under the code of its means.
            bool numero = false;
            const int codigo = rs.Fields(2).toString().trimmed().toInt(&numero);
            const Modelo::Medio *medio = nullptr;
            for (const Modelo::Medio &m : m_modelo.medios) {
                if (numero && m.codigo == codigo) {
                    medio = &m;
                }
            }
            if (medio && (medio->credito || medio->cupo)) {
                continue;
            }
            sumar(medio ? medio->efectivo : efectivo, QStringLiteral("cobros"), -valor);
        } else if (concepto == QLatin1String("Compras y Gastos")) {
            if (!aCredito.contains(rs.Fields(4).toString() + QLatin1Char('/') +
                                   rs.Fields(5).toString())) {
                sumar(efectivo, QStringLiteral("compras y gastos"), -valor);
            }
        } else if (concepto == QLatin1String("Traslado Efectivo")) {
            sumar(true, QStringLiteral("traslados"), valor);
        } else {
            // The ledger's payments and the reservations' deposits: into the till when positive.
            sumar(efectivo,
                  concepto == QLatin1String("Abono Reserva") ? QStringLiteral("abonos de reservas")
                                                             : QStringLiteral("pagos del libro"),
                  valor);
        }
    }
    Recordset consignadas =
        leer(QStringLiteral("SELECT Valor FROM CXPG WHERE Fecha = ? AND idproducto = "
                            "'Consignacion'"),
             {fecha});
    for (; consignadas.ok() && !consignadas.eof(); consignadas.MoveNext()) {
        // A credit of the ledger (negative) is money the party paid in.
        sumar(false, QStringLiteral("consignaciones"), -consignadas.Fields(0).toDouble());
    }
    return d;
}

void Revisor::cuentasDelCierre(const QString &fecha)
{
    if (!DAO_Accesos().getModulo(QStringLiteral("Contabilidad"))) {
        return;
    }
    const QHash<QString, double> movimientos = movimientosCuentas(fecha);
    const auto cuenta = [&](const QString &invariante, const QString &codigo, double esperado,
                            const QString &que) {
        const double movido = movimientos.value(codigo);
        revisar(invariante, mismoDinero(movido, esperado),
                QStringLiteral("%1: la cuenta %2 se movio %3; %4 (difieren en %5)")
                    .arg(fecha, codigo, n2(movido), que, n2(movido - esperado)));
    };

    // The till: from the opening cash of the date's first close to the new balance of its last.
    const DineroDelDia dinero = dineroDelDia(fecha);
    double inicial = std::nan("");
    double final = std::nan("");
    Recordset caja = leer(QStringLiteral("SELECT NombreProducto, Valor FROM RVENT WHERE Fecha = ? "
                                         "AND Concepto = 'Efectivo' AND NombreProducto IN ('Saldo "
                                         "Inicial', 'Nuevo Saldo') ORDER BY id"),
                          {fecha});
    for (; caja.ok() && !caja.eof(); caja.MoveNext()) {
        if (caja.Fields(0).toString() == QLatin1String("Nuevo Saldo")) {
            final = caja.Fields(1).toDouble();
        } else if (std::isnan(inicial)) {
            inicial = caja.Fields(1).toDouble();
        }
    }
    cuenta(QStringLiteral("cuenta-caja"), kCaja, final - inicial,
           QStringLiteral("la caja paso de %1 a %2 (%3: %4)")
               .arg(n2(inicial), n2(final), n2(final - inicial), suma(dinero.origenCaja)));
    cuenta(QStringLiteral("cuenta-bancos"), kBancos, dinero.bancos,
           QStringLiteral("por otros medios entraron %1 (%2)")
               .arg(n2(dinero.bancos), suma(dinero.origenBancos)));

    // The ledger: what customers owe on their invoices, and everything else it holds; each
    // change by the kind of the rows that made it.
    const QHash<qint64, Pendiente> ahora = cartera();
    double antes[2] = {0, 0};
    double despues[2] = {0, 0};
    QMap<QString, double> cambios[2];
    for (auto it = m_cartera.cbegin(); it != m_cartera.cend(); ++it) {
        antes[it->porCobrar ? 0 : 1] += it->valor;
        cambios[it->porCobrar ? 0 : 1][it->clase] -= it->valor;
    }
    for (auto it = ahora.cbegin(); it != ahora.cend(); ++it) {
        despues[it->porCobrar ? 0 : 1] += it->valor;
        cambios[it->porCobrar ? 0 : 1][it->clase] += it->valor;
    }
    for (QMap<QString, double> &c : cambios) {
        c.removeIf([](const auto &par) { return std::abs(par.value()) < 0.005; });
    }
    cuenta(QStringLiteral("cuenta-clientes"), kClientes, despues[0] - antes[0],
           QStringLiteral("lo que los clientes deben por sus facturas paso de %1 a %2 (%3: %4)")
               .arg(n2(antes[0]), n2(despues[0]), n2(despues[0] - antes[0]), suma(cambios[0])));
    cuenta(QStringLiteral("cuenta-proveedores"), kProveedores, despues[1] - antes[1],
           QStringLiteral("el resto del libro de terceros paso de %1 a %2 (%3: %4)")
               .arg(n2(antes[1]), n2(despues[1]), n2(despues[1] - antes[1]), suma(cambios[1])));
    m_cartera = ahora;

    // The stock, valued at each supply's closing cost: its change is the value of the day's
    // movements, of what a changed cost did to the units already there and of what a count
    // found.
    if (m_valorExistencias.contains(fecha)) {
        const QPair<double, double> valores = m_valorExistencias.value(fecha);
        double movimientos = 0;
        for (const double v : std::as_const(m_movimientosExistencias)) {
            movimientos += v;
        }
        QMap<QString, double> partes = m_movimientosExistencias;
        const double cambio = valores.second - valores.first;
        if (!mismoDinero(cambio, movimientos)) {
            partes.insert(QStringLiteral("costos cambiados y conteos"), cambio - movimientos);
        }
        cuenta(QStringLiteral("cuenta-inventario"), kInventario, cambio,
               QStringLiteral("las existencias valoradas pasaron de %1 a %2 (%3: %4)")
                   .arg(n2(valores.first), n2(valores.second), n2(cambio), suma(partes)));
    }

    // The sales tax: what the invoices paid on the date charged, each invoice's tax rounded once
    // as it printed it, in the regime that charges it; a credit.
    double impuesto = 0;
    if (cfg().cfgRegimen == QLatin1String("Comun")) {
        const Cifras facturado = impuestosFacturados(fecha);
        for (const QPair<double, double> &f : facturado) {
            impuesto += f.second;
        }
    }
    cuenta(QStringLiteral("cuenta-impuesto-ventas"), kIvaVentas, -impuesto,
           QStringLiteral("las facturas del dia cobraron %1 de impuesto").arg(n2(impuesto)));
}

// A sale line (its quantity is what left the stock, negative; a return would bring it back), a
// purchase line or an expense (the withholding lines of a supplier invoice aside): none has a
// negative value, base or tax. The open period's lines after every step, the closed date's
// history after a close. A line is told once.
void Revisor::lineasSinNegativos(const QString &fecha)
{
    const bool historia = !fecha.isEmpty();
    const QString ventas = historia ? QStringLiteral("CONGEN") : QStringLiteral("COMANDAS");
    const QString compras = historia ? QStringLiteral("CONGEN") : QStringLiteral("COMANCYG");
    const QString delDia = historia ? QStringLiteral(" AND Fecha = ?") : QString();
    const QVariantList p = historia ? QVariantList{fecha} : QVariantList{};
    QStringList faltas;
    Recordset v = leer(QStringLiteral("SELECT IdComanda, NombreProducto, IdFactura, Cantidad, "
                                      "Valor, BImp, ImpVr FROM %1 WHERE Concepto = 'Ventas' AND "
                                      "Cantidad <= 0 AND (Valor < 0 OR BImp < 0 OR ImpVr < 0)%2")
                           .arg(ventas, delDia),
                       p);
    QSet<QString> &dichas = historia ? m_lineasDichasHistoria : m_lineasDichas;
    const auto decir = [&](const QString &falta) {
        if (!dichas.contains(falta)) {
            dichas.insert(falta);
            faltas << falta;
        }
    };
    for (; v.ok() && !v.eof(); v.MoveNext()) {
        decir(QStringLiteral("la linea %1 de %2 (%3 x %4, factura %5) vale %6 con base %7 e "
                             "impuesto %8")
                  .arg(v.Fields(0).toString(), ventas, v.Fields(1).toString(),
                       v.Fields(3).toString(), v.Fields(2).toString(), n2(v.Fields(4).toDouble()),
                       n2(v.Fields(5).toDouble()), n2(v.Fields(6).toDouble())));
    }
    Recordset c = leer(QStringLiteral("SELECT IdComanda, NombreProducto, IdFactura, Valor, "
                                      "COALESCE(ImpVr, 0) FROM %1 WHERE Concepto = 'Compras y "
                                      "Gastos' AND NOT %2 AND (Valor < 0 "
                                      "OR COALESCE(ImpVr, 0) < 0 OR Valor - COALESCE(ImpVr, 0) < "
                                      "0)%3")
                           .arg(compras, kEsRetencion, delDia),
                       p);
    for (; c.ok() && !c.eof(); c.MoveNext()) {
        decir(QStringLiteral("la compra %1 de %2 (%3, factura %4) vale %5 con impuesto %6")
                  .arg(c.Fields(0).toString(), compras, c.Fields(1).toString(),
                       c.Fields(2).toString(), n2(c.Fields(3).toDouble()),
                       n2(c.Fields(4).toDouble())));
    }
    if (!v.ok() || !c.ok()) {
        faltas << QStringLiteral("no se pudieron leer las lineas: ") + v.errorText() +
                      c.errorText();
    }
    revisar(QStringLiteral("lineas-sin-negativos"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
    // The open period's keys start again with the next period.
    if (historia) {
        m_lineasDichas.clear();
    }
}
