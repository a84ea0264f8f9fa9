#include "Revisor.h"

#include "support/FakePrinters.h"

#include "closing/Dao_ConGen.h"
#include "closing/MovimientoCaja.h"

#include "orders/DAO_Comandas.h"

#include "accounting/EstadosMensuales.h"

#include "parties/DAO_CxPg.h"

#include "statistics/EstadisticaVentas.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>

namespace {

QString n2(double v)
{
    return QString::number(v, 'f', 2);
}

// Half the currency unit: whole pesos, or cents with "Facturacion Decimales".
double mediaUnidad()
{
    return cfg().cfgFacturacionDecimales ? 0.005 : 0.5;
}

bool mismoDinero(double a, double b)
{
    return std::abs(a - b) < mediaUnidad();
}

Recordset leer(const QString &sql, const QVariantList &p = {})
{
    return ConexionBD().Query(sql, p);
}

double valor(const QString &sql, const QVariantList &p = {})
{
    const Recordset rs = leer(sql, p);
    return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : std::nan("");
}

// Figures per key from a read that gives key, quantity and value.
using Cifras = QMap<QString, QPair<double, double>>;

Cifras cifras(const QString &sql, const QVariantList &p)
{
    Cifras c;
    Recordset rs = leer(sql, p);
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        QPair<double, double> &f = c[rs.Fields(0).toString()];
        f.first += rs.Fields(1).toDouble();
        f.second += rs.Fields(2).toDouble();
    }
    return c;
}

// What two sets of figures disagree on, key by key; sums of the same amounts added in another
// order differ only in noise far below a cent.
QStringList diferencias(const QString &que, const Cifras &a, const QString &nombreA,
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
    QStringList orden(claves.cbegin(), claves.cend());
    orden.sort();
    for (const QString &k : orden) {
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
QPair<QString, QString> mesDe(const QDate &d)
{
    const QDate inicio(d.year(), d.month(), 1);
    return {inicio.toString(Qt::ISODate), inicio.addMonths(1).toString(Qt::ISODate)};
}

} // namespace

const QStringList &Revisor::invariantes()
{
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
    };
    return lista;
}

Revisor::Revisor(Modelo &modelo, FakePrinters &impresoras, Revision revision)
    : m_modelo(modelo), m_impresoras(impresoras), m_revision(std::move(revision))
{
}

void Revisor::inicio()
{
    m_numerosCerrados.clear();
    m_huecosDichos.clear();
    m_saldadas.clear();
    marcarBandeja();
    marcarTiquetes();
}

void Revisor::despuesDePaso()
{
    numeracionDelDia();
    identidadFacturas();
    saldoCaja();
    cuentasDelDia();
    saldosTerceros();
    bandejaSalida();
    tiquetesArea();
    documentosInventario();
}

void Revisor::despuesDeCierre(bool parcial, const QString &fecha)
{
    numeracionCerrada(fecha);
    historiaFacturas(fecha);
    if (!parcial) {
        kontaDelDia(fecha);
    }
    saldoCaja();
    saldosTerceros();
    // The close empties the day's journal and queues the history without a notice per row gone:
    // the outbox and the tickets are checked again from where the close left them.
    marcarBandeja();
    marcarTiquetes();
    resumenContraHistoria(fecha);
    estadisticasDelMes(fecha);
    balancesDelMes(fecha);
    existencias(parcial, fecha);
}

// ---- Invoice numbers ----------------------------------------------------------------------

void Revisor::numeracionDelDia()
{
    // One account per number: the sale lines and the money received of a number are of one
    // account.
    QStringList faltas;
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
    for (; sinPago.ok() && !sinPago.eof(); sinPago.MoveNext()) {
        faltas << QStringLiteral("la factura %1 tiene lineas sin pagos")
                      .arg(sinPago.Fields(0).toLongLong());
    }
    Recordset sinLineas = leer(QStringLiteral(
        "SELECT DISTINCT P.IdFactura FROM COMANDAS P WHERE P.Concepto = 'Caja Recibido' AND "
        "P.Valor <> 0 AND NOT EXISTS (SELECT 1 FROM COMANDAS V WHERE V.IdFactura = P.IdFactura "
        "AND V.Concepto = 'Ventas' AND V.Estado = 'Cancelado')"));
    for (; sinLineas.ok() && !sinLineas.eof(); sinLineas.MoveNext()) {
        faltas << QStringLiteral("la factura %1 tiene pagos sin lineas")
                      .arg(sinLineas.Fields(0).toLongLong());
    }

    // The numbers of the period are consecutive, from the first of the period to the last
    // taken, each an invoice or held by an open account.
    Recordset control = leer(QStringLiteral("SELECT IdProducto, IdFactura FROM COMANDAS WHERE "
                                            "NombreProducto = 'Registro de Control'"));
    if (control.ok() && !control.eof()) {
        const qint64 primera = qint64(control.Fields(0).toDouble());
        const qint64 siguiente = qint64(control.Fields(1).toDouble());
        QSet<qint64> usados;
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
        const auto gastado = [](qint64 n) {
            return valor(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = "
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
        };
        // A gap is told once: the steps after it would only repeat it.
        QList<qint64> huecos;
        for (qint64 n = primera; n < siguiente; ++n) {
            if (!usados.contains(n) && !m_huecosDichos.contains(n) && !gastado(n)) {
                huecos << n;
                m_huecosDichos.insert(n);
            }
        }
        QList<qint64> fuera;
        for (qint64 n : usados) {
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
        esperado = numero + 1;
    }
    revisar(QStringLiteral("consecutivos"), cortesias.isEmpty(),
            cortesias.join(QStringLiteral("; ")));
}

void Revisor::numeracionCerrada(const QString &fecha)
{
    QStringList faltas;
    for (qint32 n : m_modelo.facturasDelDia) {
        const double lineas =
            valor(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = ? AND Fecha = ? "
                                 "AND Concepto = 'Ventas'"),
                  {QString::number(n), fecha});
        // A reversed invoice not paid again by the close is no sale: every open account is paid
        // before the close, so its reopened lines all left it (deleted, moved to another account
        // or given away); its number stays spent on its zeroed payment rows.
        const bool vaciada = m_modelo.facturas.value(n).reversada;
        if (!(lineas > 0) && !vaciada) {
            faltas
                << QStringLiteral("la factura %1 no llego al historial del %2").arg(n).arg(fecha);
        }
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
    QMap<QString, double> tasaPorNombre;
    for (const auto &i : m_modelo.impuestos) {
        tasaPorNombre.insert(i.first, i.second);
    }
    const bool comun = cfg().cfgRegimen == QLatin1String("Comun");

    Recordset facturas = leer(QStringLiteral(
        "SELECT DISTINCT IdFactura FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor <> 0 "
        "ORDER BY IdFactura"));
    for (; facturas.ok() && !facturas.eof(); facturas.MoveNext()) {
        const qint32 n = qint32(facturas.Fields(0).toLongLong());
        const QString texto = QString::number(n);
        QStringList faltas;
        const double lineas = valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANDAS "
                                                   "WHERE IdFactura = ? AND Concepto = 'Ventas'"),
                                    {n});
        const double descuento =
            valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE IdFactura = "
                                 "? AND NombreProducto = 'Descuentos en Ventas'"),
                  {texto});
        const double retencion = valor(
            QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE IdFactura = ? AND "
                           "NombreProducto IN ('Retencion Fuente', 'Retencion ICA')"),
            {texto});
        const double ventas =
            -valor(QStringLiteral(
                       "SELECT COALESCE(SUM(Valor), 0) FROM COMANDAS WHERE IdFactura = ? AND "
                       "Concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido ventas'"),
                   {n});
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
        if (m_modelo.facturas.contains(n)) {
            const Modelo::Factura &f = m_modelo.facturas[n];
            double pagado = 0;
            for (const PagoCuenta &p : f.pagos) {
                pagado += p.valor;
            }
            if (!mismoDinero(ventas + propina, pagado)) {
                faltas << QStringLiteral("se recibieron %1 + propina %2, pero se pagaron %3 menos "
                                         "el cambio")
                              .arg(n2(ventas), n2(propina), n2(pagado));
            }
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
        const double descuentoCuenta = descuento - lineasDescuento;
        const double base = lineas - lineasDescuento;
        const double factor = base > 0 ? (base - descuentoCuenta) / base : 1;
        for (const Linea &l : filas) {
            const double esperado = (l.valor - l.descuento) * factor;
            if (std::abs(l.bimp + l.impvr - esperado) > 1.0) {
                faltas << QStringLiteral("linea %1 %2: base %3 + impuesto %4 = %5, su valor tras "
                                         "descuentos es %6")
                              .arg(l.id)
                              .arg(l.nombre, n2(l.bimp), n2(l.impvr), n2(l.bimp + l.impvr),
                                   n2(esperado));
            }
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
        const Modelo::Factura &f = m_modelo.facturas[n];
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
        comparar("subtotal", s.subtotal, h.subtotal);
        comparar("descuento", s.valorDescuento, h.valorDescuento);
        comparar("descuento de lineas", s.descuentoLineas, h.descuentoLineas);
        // The history keeps no withholding: its total is the sale less the discount.
        comparar("total", s.totalPagar + s.retencion, h.totalPagar);
        comparar("propina", s.propina, h.propina);
        comparar("pagado", s.pagado, h.pagado);
        comparar("efectivo recibido", s.efectivoRecibido, h.efectivoRecibido);
        comparar("cambio", s.cambio, h.cambio);
        comparar("valor a pagar", s.valorPago, h.valorPago);
        comparar("personas", s.personas, h.personas);
        comparar("cliente", s.tercero.idTercero, h.tercero.idTercero);
        // Lines by product, as the history groups them.
        QMap<QString, QPair<double, double>> ls;
        QMap<QString, QPair<double, double>> lh;
        for (int i = 1; i < s.lineas.size(); ++i) {
            ls[s.lineas.at(i).NombreProducto].first += s.lineas.at(i).cantidad;
            ls[s.lineas.at(i).NombreProducto].second += s.lineas.at(i).valor;
        }
        for (int i = 1; i < h.lineas.size(); ++i) {
            lh[h.lineas.at(i).NombreProducto].first += h.lineas.at(i).cantidad;
            lh[h.lineas.at(i).NombreProducto].second += h.lineas.at(i).valor;
        }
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
            if (!i.nombre.trimmed().isEmpty() && i.nombre.trimmed() != QLatin1String("0")) {
                ih[i.nombre] = {i.base, i.valor};
            }
        }
        for (auto it = is.cbegin(); it != is.cend(); ++it) {
            const auto otro = ih.value(it.key());
            const double lineasImpuesto = std::max<double>(1, s.lineas.size() - 1);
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
        m_modelo.efectivoEsperado = saldo;
    }
}

// ---- Counter and delivery accounts ---------------------------------------------------------

void Revisor::cuentasDelDia()
{
    // A counter or delivery number of the period is one sale: its lines are of one invoice
    // (or of one courtesy).
    QStringList faltas;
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
    const QString asiento = QStringLiteral(
        "Fecha = ? AND NOT Concepto IN ('UTILIDAD DEL EJERCICIO', 'Saldo al cierre ***')");
    Recordset suma = leer(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Debito), 0), "
                                         "COALESCE(SUM(Credito), 0) FROM Konta WHERE ") +
                              asiento,
                          {fecha});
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
    const double anotado =
        valor(QStringLiteral("SELECT COALESCE(SUM(Credito - Debito), 0) FROM Konta WHERE Fecha = ? "
                             "AND Concepto = 'UTILIDAD DEL EJERCICIO'"),
              {fecha});
    const double lineasResultado = valor(
        QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Fecha = ? AND Concepto = 'UTILIDAD DEL "
                       "EJERCICIO'"),
        {fecha});
    if ((resultado != 0 && lineasResultado != 1) || !(std::abs(anotado - resultado) < 0.5)) {
        faltas << QStringLiteral("%1 lineas de utilidad que anotan %2 para un resultado de %3")
                      .arg(lineasResultado)
                      .arg(n2(anotado), n2(resultado));
    }
    // Each group of postings counts the history rows it was posted from.
    struct Grupo {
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
        const double enKonta =
            valor(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Fecha = ? AND ") +
                      QLatin1String(g.asientos),
                  {fecha});
        const double enHistoria = valor(QString::fromLatin1(g.origen), {fecha});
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

void Revisor::saldosTerceros()
{
    QStringList faltas;
    // The rule is about the rows: a party's balance is the sum of its pending rows.
    QMap<qint64, double> porFilas;
    Recordset rs = leer(QStringLiteral("SELECT IdEmpleado, SUM(Valor) FROM CXPG WHERE Estado = "
                                       "'Pendiente' GROUP BY IdEmpleado"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        porFilas.insert(rs.Fields(0).toLongLong(), rs.Fields(1).toDouble());
    }
    QMap<qint64, bool> terceros;
    for (auto it = porFilas.cbegin(); it != porFilas.cend(); ++it) {
        terceros.insert(it.key(), true);
    }
    for (auto it = m_modelo.saldoTerceros.cbegin(); it != m_modelo.saldoTerceros.cend(); ++it) {
        terceros.insert(it.key(), true);
    }
    DAO_CxPg cxpg;
    for (auto it = terceros.cbegin(); it != terceros.cend(); ++it) {
        const qint64 id = it.key();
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
    // The debtors' list shows each party's balance and their total.
    Recordset lista = cxpg.ListaDeudas(false, false, false, false);
    double total = 0;
    for (auto it = porFilas.cbegin(); it != porFilas.cend(); ++it) {
        total += it.value();
    }
    for (; lista.ok() && !lista.eof(); lista.MoveNext()) {
        const qint64 id = lista.entero(QStringLiteral("IDEMPLEADO"));
        const double saldo = lista.numero(QStringLiteral("Saldo"));
        const double esperado = id == 0 ? total : porFilas.value(id, 0);
        if (!(id == 0 && lista.Fields(QStringLiteral("Saldo")).isNull() && esperado == 0) &&
            !mismoDinero(saldo, esperado)) {
            faltas << QStringLiteral("la lista de deudas muestra %1 para %2, las filas suman %3")
                          .arg(n2(saldo),
                               id == 0 ? QStringLiteral("el total")
                                       : QStringLiteral("el tercero %1").arg(id),
                               n2(esperado));
        }
    }
    // A settled row is settled once: its settlement never changes while it stays settled.
    QHash<qint64, QString> saldadas;
    Recordset s = leer(QStringLiteral("SELECT IdComanda, Valor, Especie, FechaPago, Supervisor "
                                      "FROM CXPG WHERE Estado = 'Cancelado' ORDER BY IdComanda"));
    for (; s.ok() && !s.eof(); s.MoveNext()) {
        const qint64 id = s.entero(QStringLiteral("IdComanda"));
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
        saldadas.insert(id, firma);
    }
    m_saldadas = saldadas;
    revisar(QStringLiteral("saldos-terceros"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}

// ---- The outbox ---------------------------------------------------------------------------

namespace {

// The replicated tables the day writes, with their key and their outbox code.
struct Replicada {
    const char *tabla;
    const char *clave;
    int codigo;
    // Its rows change after they are written (else only new rows are looked at).
    bool cambia;
};
const Replicada kReplicadas[] = {
    {"COMANDAS", "IdComanda", 6, true},  {"COMANCYG", "IdComanda", 9, false},
    {"ACOMPANAMIENTOS", "ID", 10, true}, {"CXPG", "IdComanda", 11, true},
    {"EntrEfectivo", "Id", 18, false},   {"CORRECCIONES", "IdComanda", 28, false},
};

// Every row of a table by key, each value in the outbox's text form, but for the ticket mark:
// it is the printing station's own queue, cleared as the ticket goes out in the printer's
// transaction and announced to nobody; the central server prints no order ticket of the branch.
QHash<qint64, QStringList> filasPorClave(const QString &tabla, const QString &clave)
{
    QHash<qint64, QStringList> filas;
    Recordset rs = leer(QStringLiteral("SELECT * FROM %1").arg(tabla));
    int posicion = -1;
    int marca = -1;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        if (rs.FieldName(i).compare(clave, Qt::CaseInsensitive) == 0) {
            posicion = i;
        }
        if (rs.FieldName(i).compare(QLatin1String("ImprM"), Qt::CaseInsensitive) == 0) {
            marca = i;
        }
    }
    for (; posicion >= 0 && rs.ok() && !rs.eof(); rs.MoveNext()) {
        QStringList valores;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            valores << (i == marca ? QString() : FormatoFijo::texto(rs.Fields(i)));
        }
        filas.insert(rs.Fields(posicion).toLongLong(), valores);
    }
    return filas;
}

// What a row is, for a finding: its kind and concept where the table has them.
QString describir(const Recordset &fila)
{
    QStringList t;
    for (const char *c : {"NombreProducto", "Concepto"}) {
        for (int i = 0; i < fila.FieldCount(); ++i) {
            if (fila.FieldName(i).compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
                t << fila.Fields(i).toString();
            }
        }
    }
    return t.join(QStringLiteral(" / "));
}

// The audit rows their writers queue for nobody, each writer as it is meant to: the general audit
// writer's (an invoice number given to an account, a pre-bill, a move, a reprint, a cash
// mismatch: value 0, and no waiter, time of correction, product or reservation number, the
// columns every other writer fills), the copies of the lines of a courtesy and of a staff expense
// (their journal rows travel instead; a voided invoice's copies do travel), and a reversal's
// copies and justification (the reversal queues every row of the invoice as it leaves it). Every
// other audit row (a deleted line, a tip changed at payment, a voided invoice, a reservation
// changed) must have its notice.
bool auditoriaSinAviso(const QString &tabla, const Recordset &fila)
{
    if (tabla != QLatin1String("CORRECCIONES")) {
        return false;
    }
    const QString estado = fila.texto(QStringLiteral("Estado"));
    if (estado == QLatin1String("Factura Reversada") ||
        estado == QLatin1String("Justificacion - Factura Reversada")) {
        return true;
    }
    if (estado == QLatin1String("Enviado Cortesia")) {
        return fila.texto(QStringLiteral("Concepto")) != QLatin1String("Factura Anulada");
    }
    return fila.numero(QStringLiteral("Valor")) == 0 &&
           fila.texto(QStringLiteral("Mesero")).isEmpty() &&
           fila.texto(QStringLiteral("horacorrec")).isEmpty() &&
           fila.Fields(QStringLiteral("IdProducto")).isNull() &&
           fila.Fields(QStringLiteral("idgenerado")).isNull();
}

} // namespace

void Revisor::marcarBandeja()
{
    const double aviso = valor(QStringLiteral("SELECT COALESCE(MAX(Id), 0) FROM COMUNICACIONES"));
    m_ultimoAviso = std::isfinite(aviso) ? qint64(aviso) : 0;
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const double clave = valor(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                       .arg(QString::fromLatin1(r.clave), tabla));
        m_ultimaClave.insert(tabla, std::isfinite(clave) ? qint64(clave) : 0);
        if (r.cambia) {
            m_filasReplicadas.insert(tabla, filasPorClave(tabla, QString::fromLatin1(r.clave)));
        }
    }
}

void Revisor::bandejaSalida()
{
    QStringList faltas;
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const QString clave = QString::fromLatin1(r.clave);
        // Where the key travels among the row's values.
        const Recordset forma = leer(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
        int posicion = -1;
        for (int i = 0; i < forma.FieldCount(); ++i) {
            if (forma.FieldName(i).compare(clave, Qt::CaseInsensitive) == 0) {
                posicion = i;
            }
        }
        if (posicion < 0) {
            faltas << QStringLiteral("%1 no tiene la columna %2").arg(tabla, clave);
            continue;
        }
        // The notices queued since the last check, per row and receiver, in the order queued.
        struct Aviso {
            qint64 id;
            QString funcion;
            QStringList valores;
        };
        QMap<qint64, QMap<QString, QList<Aviso>>> avisos;
        Recordset rs = leer(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Servicio = 2 AND "
                                           "Tabla = ? AND Id > ? ORDER BY Id"),
                            {r.codigo, m_ultimoAviso});
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            Aviso a;
            a.id = rs.entero(QStringLiteral("Id"));
            a.funcion = rs.texto(QStringLiteral("Funcion"));
            for (int i = 1; i <= forma.FieldCount(); ++i) {
                a.valores << rs.texto(QStringLiteral("Campo%1").arg(i));
            }
            const qint64 fila = a.valores.at(posicion).toLongLong();
            avisos[fila][rs.texto(QStringLiteral("Destino"))] << a;
        }
        // Every row written since: the notices of its key, and the new rows.
        QMap<qint64, bool> filas;
        for (auto it = avisos.cbegin(); it != avisos.cend(); ++it) {
            filas.insert(it.key(), true);
        }
        Recordset nuevas = leer(QStringLiteral("SELECT %1 FROM %2 WHERE %1 > ?").arg(clave, tabla),
                                {m_ultimaClave.value(tabla)});
        for (; nuevas.ok() && !nuevas.eof(); nuevas.MoveNext()) {
            filas.insert(nuevas.Fields(0).toLongLong(), true);
        }
        // And the rows changed or deleted since, in the tables whose rows change.
        if (r.cambia) {
            const QHash<qint64, QStringList> ahora = filasPorClave(tabla, clave);
            const QHash<qint64, QStringList> antes = m_filasReplicadas.value(tabla);
            for (auto it = ahora.cbegin(); it != ahora.cend(); ++it) {
                if (antes.value(it.key()) != it.value()) {
                    filas.insert(it.key(), true);
                }
            }
            for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
                if (!ahora.contains(it.key()) && !avisos.contains(it.key())) {
                    faltas << QStringLiteral("la fila %1 de %2 se borro sin aviso")
                                  .arg(it.key())
                                  .arg(tabla);
                }
            }
        }
        for (auto f = filas.cbegin(); f != filas.cend(); ++f) {
            const qint64 k = f.key();
            const Recordset fila =
                leer(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabla, clave), {k});
            const bool existe = fila.ok() && !fila.eof();
            const QMap<QString, QList<Aviso>> porDestino = avisos.value(k);
            if (porDestino.isEmpty()) {
                // The control row is announced only by the final close.
                if (existe && describir(fila).startsWith(QLatin1String("Registro de Control"))) {
                    continue;
                }
                if (existe && auditoriaSinAviso(tabla, fila)) {
                    continue;
                }
                if (existe) {
                    QStringList cambiadas;
                    const QStringList antes = m_filasReplicadas.value(tabla).value(k);
                    for (int i = 0; i < antes.size() && i < fila.FieldCount(); ++i) {
                        if (antes.at(i) != FormatoFijo::texto(fila.Fields(i)) &&
                            fila.FieldName(i).compare(QLatin1String("ImprM"),
                                                      Qt::CaseInsensitive) != 0) {
                            cambiadas << fila.FieldName(i);
                        }
                    }
                    faltas << QStringLiteral("la fila %1 de %2 (%3) se escribio sin aviso%4")
                                  .arg(k)
                                  .arg(tabla, describir(fila),
                                       cambiadas.isEmpty() ? QString()
                                                           : QStringLiteral(": ") +
                                                                 cambiadas.join(QLatin1Char(',')));
                }
                continue;
            }
            QStringList valores;
            if (existe) {
                for (int i = 0; i < fila.FieldCount(); ++i) {
                    valores << FormatoFijo::texto(fila.Fields(i));
                }
            }
            for (auto d = porDestino.cbegin(); d != porDestino.cend(); ++d) {
                const QList<Aviso> &lista = d.value();
                const Aviso &ultimo = lista.last();
                if (!existe && ultimo.funcion != QLatin1String("E")) {
                    faltas << QStringLiteral("el aviso %1 a %2 es de una fila %3 de %4 que no "
                                             "esta")
                                  .arg(ultimo.id)
                                  .arg(d.key())
                                  .arg(k)
                                  .arg(tabla);
                    continue;
                }
                // The side dishes leave the central server's copy with their deleted line,
                // while their rows stay here.
                const bool dejada =
                    existe && ultimo.funcion == QLatin1String("E") &&
                    tabla == QLatin1String("ACOMPANAMIENTOS") &&
                    !(valor(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?"),
                            {fila.Fields(QStringLiteral("IDCOMANDA"))}) > 0);
                if (existe && !dejada) {
                    // But for the ticket mark (see filasPorClave).
                    QStringList diferentes;
                    for (int i = 0; i < valores.size(); ++i) {
                        if (valores.at(i) != ultimo.valores.value(i) &&
                            fila.FieldName(i).compare(QLatin1String("ImprM"),
                                                      Qt::CaseInsensitive) != 0) {
                            diferentes << QStringLiteral("%1 '%2' en vez de '%3'")
                                              .arg(fila.FieldName(i), ultimo.valores.value(i),
                                                   valores.at(i));
                        }
                    }
                    if (ultimo.funcion != QLatin1String("A") || !diferentes.isEmpty()) {
                        faltas << QStringLiteral("el aviso %1 (%2) de la fila %3 de %4 a %5 "
                                                 "lleva %6")
                                      .arg(ultimo.id)
                                      .arg(ultimo.funcion)
                                      .arg(k)
                                      .arg(tabla, d.key(), diferentes.join(QStringLiteral(", ")));
                    }
                }
                // The same values announced twice over to one receiver.
                // A settled ledger row is announced again after its till row, on purpose: the
                // receiver applies the row, the till row, and the row as it stands settled.
                const auto trasCaja = [&](qint64 a, qint64 b) {
                    return r.codigo == 11 &&
                           valor(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE "
                                                "Tabla = 9 AND Id > ? AND Id < ?"),
                                 {a, b}) > 0;
                };
                for (qsizetype i = 1; i < lista.size(); ++i) {
                    if (lista.at(i).funcion == lista.at(i - 1).funcion &&
                        lista.at(i).valores == lista.at(i - 1).valores &&
                        !trasCaja(lista.at(i - 1).id, lista.at(i).id)) {
                        faltas << QStringLiteral("los avisos %1 y %2 de la fila %3 de %4 a %5 son "
                                                 "iguales")
                                      .arg(lista.at(i - 1).id)
                                      .arg(lista.at(i).id)
                                      .arg(k)
                                      .arg(tabla, d.key());
                    }
                }
            }
        }
    }
    revisar(QStringLiteral("bandeja-salida"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    marcarBandeja();
}

// ---- The order tickets of the preparation areas -------------------------------------------

void Revisor::marcarTiquetes()
{
    m_marcas.clear();
    Recordset rs = leer(QStringLiteral("SELECT IdComanda, ImprM FROM COMANDAS"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        m_marcas.insert(rs.Fields(0).toLongLong(), rs.Fields(1).toString());
    }
    for (const QString &impresora : m_impresoras.installed()) {
        m_documentosLeidos.insert(impresora, m_impresoras.documents(impresora).size());
    }
}

QList<Revisor::Tiquete> Revisor::tiquetesNuevos()
{
    static const QRegularExpression pedido(QStringLiteral("^Pedido (\\d+)$"));
    const QString barras(23, QLatin1Char('/'));
    const QString guiones(43, QLatin1Char('-'));
    QList<Tiquete> tiquetes;
    for (const QString &impresora : m_impresoras.installed()) {
        const QStringList documentos = m_impresoras.documents(impresora);
        for (qsizetype d = m_documentosLeidos.value(impresora); d < documentos.size(); ++d) {
            const QStringList lineas = documentos.at(d).split(QLatin1Char('\n'));
            qsizetype inicio = 0;
            while (inicio < lineas.size() && lineas.at(inicio).trimmed().isEmpty()) {
                ++inicio;
            }
            if (inicio == lineas.size() || lineas.at(inicio).trimmed() != barras) {
                continue;
            }
            Tiquete t;
            bool titulo = false;
            int cuerpo = 0;
            for (qsizetype i = inicio + 1; i < lineas.size(); ++i) {
                const QString l = lineas.at(i).trimmed();
                if (cuerpo == 0 && !l.isEmpty()) {
                    // An order ticket has no title: its first line is the area.
                    if (l == QLatin1String("ANULADO !!!!") ||
                        l == QStringLiteral("Acompañamiento")) {
                        titulo = true;
                    }
                    t.area = l;
                    cuerpo = 1;
                } else if (l == guiones && i + 1 < lineas.size()) {
                    t.lineas << lineas.at(i + 1).simplified();
                }
                const QRegularExpressionMatch m = pedido.match(l);
                if (m.hasMatch()) {
                    t.numero = m.captured(1).toInt();
                }
            }
            if (titulo || t.numero == 0) {
                continue;
            }
            t.texto = documentos.at(d);
            tiquetes << t;
        }
        m_documentosLeidos.insert(impresora, documentos.size());
    }
    return tiquetes;
}

void Revisor::tiquetesArea()
{
    QStringList faltas;
    QStringList numeros;
    // The lines whose ticket went out since the last check: due then (or new), printed now.
    QHash<QString, QStringList> impresas;
    QHash<qint64, QString> marcas;
    Recordset rs = leer(QStringLiteral(
        "SELECT c.IdComanda, c.ImprM, c.Cantidad, p.NombreProducto, p.Negocio FROM COMANDAS c "
        "INNER JOIN PRODUCTOS p ON c.CodigoAB = p.CodigoAB ORDER BY c.IdComanda"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const qint64 id = rs.Fields(0).toLongLong();
        const QString marca = rs.Fields(1).toString();
        const auto antes = m_marcas.constFind(id);
        const bool debida = antes == m_marcas.cend() || *antes == QLatin1String("X") ||
                            *antes == QLatin1String("C");
        if (marca.trimmed().isEmpty() && debida) {
            impresas[rs.Fields(4).toString().toUpper()]
                << (QLatin1Char(' ') + QString::number(std::abs(rs.Fields(2).toDouble()), 'g', 15) +
                    QStringLiteral("   ") + rs.Fields(3).toString())
                       .toUpper()
                       .simplified();
        }
        marcas.insert(id, marca);
    }
    m_marcas = marcas;

    if (m_fechaTiquetes != cfg().FechaTrabajoTexto) {
        m_fechaTiquetes = cfg().FechaTrabajoTexto;
        m_numerosTiquete.clear();
    }
    // Each ticket once per number, in as many copies as the area prints.
    QMap<qint32, Tiquete> distintos;
    QMap<qint32, int> copias;
    for (const Tiquete &t : tiquetesNuevos()) {
        const auto visto = m_numerosTiquete.constFind(t.numero);
        if (visto != m_numerosTiquete.cend() && *visto != t.texto &&
            !distintos.contains(t.numero)) {
            numeros << QStringLiteral("el pedido %1 (%2) ya se habia dado a otro tiquete del %3")
                           .arg(t.numero)
                           .arg(t.area, m_fechaTiquetes);
        }
        if (distintos.contains(t.numero) && distintos.value(t.numero).texto != t.texto) {
            numeros << QStringLiteral("el pedido %1 salio en dos tiquetes distintos (%2 y %3)")
                           .arg(t.numero)
                           .arg(distintos.value(t.numero).area, t.area);
        }
        if (!distintos.contains(t.numero)) {
            distintos.insert(t.numero, t);
        }
        ++copias[t.numero];
        m_numerosTiquete.insert(t.numero, t.texto);
    }
    const int porImpresora = std::max(1, cfg().cfgNumeroDeComandas);
    QHash<QString, QStringList> enTiquetes;
    QHash<QString, QList<qint32>> deTiquete;
    for (auto it = distintos.cbegin(); it != distintos.cend(); ++it) {
        const Tiquete &t = it.value();
        bool respaldo = false;
        for (const ImpresoraCategoria &e : cfg().cfgTablaImpresoras) {
            if (e.Negocio.toUpper() == t.area.toUpper()) {
                respaldo = cfg().cfgImprimirCopiaComandaRespaldo &&
                           e.ImpresoraRespaldo != QLatin1String("Ninguna");
            }
        }
        const int esperadas = porImpresora * (respaldo ? 2 : 1);
        if (copias.value(it.key()) != esperadas) {
            faltas << QStringLiteral("el pedido %1 de %2 salio %3 veces, se esperaban %4")
                          .arg(it.key())
                          .arg(t.area)
                          .arg(copias.value(it.key()))
                          .arg(esperadas);
        }
        for (const QString &l : t.lineas) {
            enTiquetes[t.area.toUpper()] << l;
            deTiquete[t.area.toUpper()] << it.key();
        }
    }
    // Every line marked printed is on one ticket of its area; every ticket's line is a line
    // marked printed.
    QStringList areas = impresas.keys();
    for (const QString &a : enTiquetes.keys()) {
        if (!areas.contains(a)) {
            areas << a;
        }
    }
    areas.sort();
    for (const QString &area : areas) {
        QStringList esperadas = impresas.value(area);
        const QStringList impresos = enTiquetes.value(area);
        for (qsizetype i = 0; i < impresos.size(); ++i) {
            const QString &p = impresos.at(i);
            qsizetype encontrada = -1;
            for (qsizetype j = 0; j < esperadas.size() && encontrada < 0; ++j) {
                if (!p.isEmpty() && esperadas.at(j).startsWith(p)) {
                    encontrada = j;
                }
            }
            if (encontrada >= 0) {
                esperadas.removeAt(encontrada);
            } else {
                faltas << QStringLiteral("el pedido %1 de %2 imprime '%3' sin una linea que se "
                                         "marcara impresa")
                              .arg(deTiquete.value(area).at(i))
                              .arg(area, p);
            }
        }
        for (const QString &e : esperadas) {
            faltas << QStringLiteral("'%1' de %2 se marco impresa sin tiquete").arg(e, area);
        }
    }
    revisar(QStringLiteral("tiquetes-area"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    revisar(QStringLiteral("consecutivos-documentos"), numeros.isEmpty(),
            numeros.join(QStringLiteral("; ")));
}

// ---- Remissions and receipts --------------------------------------------------------------

void Revisor::documentosInventario()
{
    // A remission or receipt number is one document: one counterparty's branch, one day, open
    // or closed.
    QStringList faltas;
    Recordset rs = leer(QStringLiteral(
        "SELECT Concepto, Control, COUNT(DISTINCT Documento) FROM (SELECT Concepto, Control, "
        "IdTercero || '/' || SyA || '/' || CAST(Fecha AS TEXT) AS Documento FROM movinvhoy WHERE "
        "Concepto IN ('Remision', 'Recibo') UNION ALL SELECT Concepto, Control, IdTercero || '/' "
        "|| SyA || '/' || CAST(Fecha AS TEXT) AS Documento FROM movinv2 WHERE Concepto IN "
        "('Remision', 'Recibo')) d GROUP BY Concepto, Control HAVING COUNT(DISTINCT Documento) > "
        "1"));
    if (!rs.ok()) {
        faltas << QStringLiteral("no se pudieron leer los documentos: ") + rs.errorText();
    }
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        faltas << QStringLiteral("el numero %1 de %2 se dio a %3 documentos")
                      .arg(rs.Fields(1).toString(), rs.Fields(0).toString())
                      .arg(rs.Fields(2).toLongLong());
    }
    revisar(QStringLiteral("consecutivos-documentos"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
}
// ---- The day's summary against the history ------------------------------------------------

void Revisor::resumenContraHistoria(const QString &fecha)
{
    // Every close adds its own summary rows for the date and copies its period to the history
    // under the same date: over all the closes of a date, each concept of the summary is the sum
    // of the history rows it summarises. A sold line is a line of a paid account; an account
    // left open through the close sold nothing.
    const QString vendida =
        QStringLiteral("Concepto = 'Ventas' AND COALESCE(Estado, '') <> 'Pendiente'");
    struct Concepto {
        const char *nombre;
        QString resumen;
        QString historia;
    };
    const Concepto conceptos[] = {
        {"ventas",
         QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM RVENT WHERE Fecha = ? AND "
                        "Concepto = 'Ventas'"),
         QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND ") +
             vendida},
        {"venta diaria",
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM RVENT WHERE Fecha = ? AND Concepto "
                        "= 'Venta Diaria'"),
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND ") +
             vendida},
        {"medios de pago",
         QStringLiteral("SELECT Concepto || ' ' || COALESCE(NombreProducto, ''), Cantidad, Valor "
                        "FROM RVENT WHERE Fecha = ? AND Item = 2 AND Concepto LIKE 'Valor "
                        "recibido%'"),
         QStringLiteral("SELECT NombreProducto || ' ' || COALESCE(Detalle, ''), Cantidad, Valor "
                        "FROM CONGEN WHERE Fecha = ? AND Concepto = 'Caja Recibido'")},
        {"descuentos",
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM RVENT WHERE Fecha = ? AND Concepto "
                        "= 'Descuentos en Ventas Diario'"),
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND Concepto "
                        "= 'Descuentos en Ventas'")},
        {"compras y gastos",
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM RVENT WHERE Fecha = ? AND Concepto "
                        "= 'Compras y Gastos Diaria'"),
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND Concepto "
                        "= 'Compras y Gastos'")},
    };
    QStringList faltas;
    for (const Concepto &c : conceptos) {
        faltas << diferencias(QString::fromLatin1(c.nombre), cifras(c.resumen, {fecha}),
                              QStringLiteral("resumen"), cifras(c.historia, {fecha}),
                              QStringLiteral("historial"));
    }
    if (cfg().cfgRegimen == QLatin1String("Comun")) {
        // The tax received, per tax: a count of lines and the tax, to the ten-thousandth.
        const Cifras resumen = cifras(
            QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM RVENT WHERE Fecha = ? AND "
                           "Concepto = 'Impuestos Recibidos'"),
            {fecha});
        const Cifras historia =
            cifras(QStringLiteral("SELECT Impx, 1, ImpVr FROM CONGEN WHERE Fecha = ? AND "
                                  "TRIM(COALESCE(Impx, '')) <> '' AND ") +
                       vendida,
                   {fecha});
        faltas << diferencias(QStringLiteral("impuestos"), resumen, QStringLiteral("resumen"),
                              historia, QStringLiteral("historial"));
    }
    revisar(QStringLiteral("rvent-congen"), faltas.isEmpty(),
            QStringLiteral("%1: %2").arg(fecha, faltas.join(QStringLiteral("; "))));
}

// ---- The month's statistics against its days ----------------------------------------------

void Revisor::estadisticasDelMes(const QString &fecha)
{
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    QStringList faltas;
    const QString vendida =
        QStringLiteral("Concepto = 'Ventas' AND COALESCE(Estado, '') <> 'Pendiente'");

    // The statistics screen's row of the day closed, against the day read from the history.
    Recordset medios = EstadisticaVentas().VentasMedioPago(dia.month(), dia.year());
    const QString dd = dia.toString(QStringLiteral("dd"));
    bool hallado = false;
    for (; medios.ok() && !medios.eof(); medios.MoveNext()) {
        if (medios.texto(QStringLiteral("Dia")) != dd) {
            continue;
        }
        hallado = true;
        // Each summary row is taken as its absolute value: the means per close, as the screen
        // adds them.
        const auto porMedio = [&](const QString &nombre) {
            double total = 0;
            Recordset rs = leer(QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE Fecha = ? AND "
                                               "Concepto = 'Caja Recibido' AND NombreProducto = ? "
                                               "GROUP BY Detalle"),
                                {fecha, nombre});
            for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
                total += std::abs(rs.Fields(0).toDouble());
            }
            return total;
        };
        struct Columna {
            const char *nombre;
            double esperado;
        };
        const Columna columnas[] = {
            {"Total Venta Bruta",
             std::abs(valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CONGEN WHERE "
                                           "Fecha = ? AND ") +
                                vendida,
                            {fecha}))},
            {"Total Venta Neta", porMedio(QStringLiteral("Valor recibido ventas"))},
            {"Propinas", porMedio(QStringLiteral("Valor recibido propinas"))},
            {"Descuentos",
             std::abs(valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CONGEN WHERE "
                                           "Fecha = ? AND Concepto = 'Descuentos en Ventas'"),
                            {fecha}))},
        };
        for (const Columna &c : columnas) {
            const QString nombre = QString::fromLatin1(c.nombre);
            const QString muestra = medios.Fields(nombre).toString();
            if (muestra != FormatoReporte::miles(c.esperado)) {
                faltas << QStringLiteral("%1 del dia %2: la estadistica muestra \"%3\", el "
                                         "historial da %4")
                              .arg(nombre, dd, muestra, n2(c.esperado));
            }
        }
    }
    if (!medios.ok()) {
        faltas << QStringLiteral("no se pudo leer la estadistica: ") + medios.errorText();
    } else if (!hallado &&
               valor(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Fecha = ? AND Concepto = "
                                    "'Venta Diaria'"),
                     {fecha}) > 0) {
        faltas << QStringLiteral("la estadistica del mes no tiene el dia %1").arg(dd);
    }

    // The products' grid of the month: each product's month total, and its cell of the day
    // closed, are its days' sales as the history holds them.
    {
        const auto [desde, hasta] = mesDe(dia);
        QStringList grupos;
        Recordset g = leer(QStringLiteral("SELECT DISTINCT SUBSTR(CodigoAB, 1, 3) FROM PRODUCTOS "
                                          "WHERE CodigoAB IS NOT NULL"));
        for (; g.ok() && !g.eof(); g.MoveNext()) {
            grupos << g.Fields(0).toString();
        }
        // Per product and day, as the grid adds them: each day's sales of the product.
        QMap<QString, double> mes;
        QMap<QString, double> delDia;
        Recordset h = leer(QStringLiteral("SELECT NombreProducto, Fecha, SUM(Valor) FROM CONGEN "
                                          "WHERE Fecha >= ? AND Fecha < ? AND Fecha <= ? AND ") +
                               vendida + QStringLiteral(" GROUP BY NombreProducto, Fecha"),
                           {desde, hasta, fecha});
        for (; h.ok() && !h.eof(); h.MoveNext()) {
            const QString producto = h.Fields(0).toString();
            const double v = std::abs(h.Fields(2).toDouble());
            mes[producto] += v;
            if (h.Fields(1).toString().left(10) == fecha) {
                delDia[producto] += v;
            }
        }
        Recordset cruce = EstadisticaVentas().CruceProductos(dia.month(), dia.year(),
                                                             QStringLiteral("Ventas"), grupos);
        QSet<QString> vistos;
        for (; cruce.ok() && !cruce.eof(); cruce.MoveNext()) {
            const QString producto = cruce.texto(QStringLiteral("NombreProducto"));
            vistos.insert(producto);
            const QString total = cruce.Fields(QStringLiteral("Total Ventas")).toString();
            const QString celdaDia = cruce.Fields(dd).toString();
            if (total != FormatoReporte::miles(mes.value(producto)) ||
                celdaDia != FormatoReporte::miles(delDia.value(producto))) {
                faltas << QStringLiteral("%1 en la estadistica del mes: total \"%2\" y el dia %3 "
                                         "\"%4\", el historial da %5 y %6")
                              .arg(producto, total, dd, celdaDia, n2(mes.value(producto)),
                                   n2(delDia.value(producto)));
            }
        }
        if (!cruce.ok()) {
            faltas << QStringLiteral("no se pudo leer la estadistica por producto: ") +
                          cruce.errorText();
        }
        for (auto it = mes.cbegin(); it != mes.cend(); ++it) {
            if (!vistos.contains(it.key()) && !FormatoReporte::miles(it.value()).isEmpty()) {
                faltas << QStringLiteral("%1 vendio %2 en el mes y no esta en la estadistica")
                              .arg(it.key(), n2(it.value()));
            }
        }
    }

    // The first close of a month summarises the month before: the month's summary is the sum of
    // its days' sales, as the history holds them, and each of its figures is there once. Every
    // other close looks again at the latest month summarised, which no later close may change.
    QDate finMes;
    if (dia.day() == 1) {
        finMes = dia.addDays(-1);
    } else {
        const Recordset ultimo =
            leer(QStringLiteral("SELECT MAX(FECHA) FROM RVMES WHERE FECHA < ?"), {fecha});
        if (ultimo.ok() && !ultimo.eof()) {
            finMes = QDate::fromString(ultimo.Fields(0).toString().left(10), Qt::ISODate);
        }
    }
    if (finMes.isValid()) {
        const QDate anterior = finMes;
        const auto [desde, hasta] = mesDe(anterior);
        const QString fin = anterior.toString(Qt::ISODate);
        faltas << diferencias(
            QStringLiteral("mes %1 ventas").arg(anterior.toString(QStringLiteral("yyyy-MM"))),
            cifras(QStringLiteral("SELECT NOMBREPRODUCTO, CANTIDAD, VALOR FROM RVMES WHERE FECHA "
                                  "= ? AND CONCEPTO = 'Ventas'"),
                   {fin}),
            QStringLiteral("resumen del mes"),
            cifras(QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM CONGEN WHERE "
                                  "Fecha >= ? AND Fecha < ? AND ") +
                       vendida,
                   {desde, hasta}),
            QStringLiteral("dias"));
        faltas << diferencias(
            QStringLiteral("mes %1 venta diaria").arg(anterior.toString(QStringLiteral("yyyy-MM"))),
            cifras(QStringLiteral("SELECT 'total', CANTIDAD, VALOR FROM RVMES WHERE FECHA = ? AND "
                                  "CONCEPTO = 'Venta Diaria'"),
                   {fin}),
            QStringLiteral("resumen del mes"),
            cifras(QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha >= ? "
                                  "AND Fecha < ? AND ") +
                       vendida,
                   {desde, hasta}),
            QStringLiteral("dias"));
        Recordset dobles = leer(
            QStringLiteral("SELECT CONCEPTO, NOMBREPRODUCTO, COUNT(*) FROM RVMES WHERE FECHA = ? "
                           "GROUP BY CONCEPTO, NOMBREPRODUCTO, CODIGO, CODIGOC HAVING COUNT(*) "
                           "> 1"),
            {fin});
        for (; dobles.ok() && !dobles.eof(); dobles.MoveNext()) {
            faltas << QStringLiteral("el resumen del mes %1 tiene %2 veces %3 %4")
                          .arg(fin)
                          .arg(dobles.Fields(2).toLongLong())
                          .arg(dobles.Fields(0).toString(), dobles.Fields(1).toString());
        }
    }
    revisar(QStringLiteral("estadisticas-mes"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
}

// ---- The month's trial balance and balance sheet ------------------------------------------

void Revisor::balancesDelMes(const QString &fecha)
{
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    QList<QDate> meses{dia};
    // The month a close on the first day has just ended is checked whole once more.
    if (dia.day() == 1) {
        meses.prepend(dia.addDays(-1));
    }
    QStringList faltas;
    for (const QDate &m : meses) {
        const QString nombre = m.toString(QStringLiteral("yyyy-MM"));
        EstadosMensuales estados;
        const auto total = [&](EstadosMensuales::Estado e, const QString &codigo,
                               const QString &columna) {
            Recordset rs = estados.Consultar(e, m.month(), m.year());
            if (!rs.ok()) {
                faltas << QStringLiteral("%1: no se pudo leer el estado: %2")
                              .arg(nombre, rs.errorText());
                return 0.0;
            }
            double v = 0;
            for (; !rs.eof(); rs.MoveNext()) {
                if (rs.texto(QStringLiteral("Codigo")) == codigo) {
                    v += rs.numero(columna);
                }
            }
            return v;
        };
        using E = EstadosMensuales::Estado;
        const double debitos =
            total(E::BalancePrueba, QStringLiteral("9"), QStringLiteral("DÉBITO"));
        const double creditos =
            total(E::BalancePrueba, QStringLiteral("9"), QStringLiteral("CRÉDITO"));
        if (!(std::abs(debitos - creditos) < mediaUnidad())) {
            faltas << QStringLiteral("balance de prueba de %1: debitos %2, creditos %3")
                          .arg(nombre, n2(debitos), n2(creditos));
        }
        // The balance sheet: assets (class 1, a debit balance) against liabilities (class 2) and
        // equity (class 3, credit balances) with the period's result apart. The result is posted
        // to equity day by day; the sheet's equity holds it, so it is taken out of equity and
        // set against the income statement's.
        const QString periodo = QStringLiteral("periodo");
        const double activo = total(E::BalanceGeneral, QStringLiteral("1"), periodo);
        const double pasivo = -total(E::BalanceGeneral, QStringLiteral("2"), periodo);
        const auto [desde, hasta] = mesDe(m);
        const double anotado =
            valor(QStringLiteral("SELECT COALESCE(SUM(Credito - Debito), 0) FROM Konta WHERE "
                                 "Fecha >= ? AND Fecha < ? AND Concepto = 'UTILIDAD DEL "
                                 "EJERCICIO'"),
                  {desde, hasta});
        const double patrimonio = -total(E::BalanceGeneral, QStringLiteral("3"), periodo) - anotado;
        const double resultado = total(E::EstadoResultados, QStringLiteral("9"), periodo);
        if (!(std::abs(activo - (pasivo + patrimonio + resultado)) < mediaUnidad())) {
            faltas << QStringLiteral("balance general de %1: activo %2, pasivo %3 + patrimonio "
                                     "%4 + resultado %5 = %6")
                          .arg(nombre, n2(activo), n2(pasivo), n2(patrimonio), n2(resultado),
                               n2(pasivo + patrimonio + resultado));
        }
    }
    revisar(QStringLiteral("balance-prueba"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}
