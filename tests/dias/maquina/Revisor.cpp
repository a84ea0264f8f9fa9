#include "Revisor.h"

#include "support/FakePrinters.h"

#include "closing/Dao_ConGen.h"
#include "closing/MovimientoCaja.h"

#include "orders/DAO_Comandas.h"

#include "accounting/EstadosMensuales.h"

#include "statistics/EstadisticaVentas.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QMap>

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
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        claves.insert(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        claves.insert(it.key());
    QStringList orden(claves.cbegin(), claves.cend());
    orden.sort();
    for (const QString &k : orden) {
        const auto x = a.value(k);
        const auto y = b.value(k);
        if (std::abs(x.first - y.first) > 0.0001 || std::abs(x.second - y.second) > 0.005)
            d << QStringLiteral("%1 %2: %3 %4 x %5, %6 %7 x %8")
                     .arg(que, k, nombreA, n2(x.second), QString::number(x.first), nombreB,
                          n2(y.second), QString::number(y.first));
    }
    return d;
}

// A whole-unit cell of a statistics grid ("12.500") as a number; an empty cell is 0.
double celda(const QVariant &v)
{
    QString t = v.toString().trimmed();
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char(','));
    return t.isEmpty() ? 0 : t.toDouble();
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
        QStringLiteral("numeracion-facturas"), QStringLiteral("identidad-factura"),
        QStringLiteral("historia-factura"),    QStringLiteral("reversion-factura"),
        QStringLiteral("precuenta-panel"),     QStringLiteral("saldo-caja"),
        QStringLiteral("konta-dia"),           QStringLiteral("consecutivos"),
        QStringLiteral("operacion"),           QStringLiteral("rvent-congen"),
        QStringLiteral("estadisticas-mes"),    QStringLiteral("balance-prueba"),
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
}

void Revisor::despuesDePaso()
{
    numeracionDelDia();
    identidadFacturas();
    saldoCaja();
    cuentasDelDia();
}

void Revisor::despuesDeCierre(bool parcial, const QString &fecha)
{
    numeracionCerrada(fecha);
    historiaFacturas(fecha);
    if (!parcial)
        kontaDelDia(fecha);
    saldoCaja();
    resumenContraHistoria(fecha);
    estadisticasDelMes(fecha);
    balancesDelMes(fecha);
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
    for (; dos.ok() && !dos.eof(); dos.MoveNext())
        faltas << QStringLiteral("el numero %1 esta en %2 cuentas")
                      .arg(dos.Fields(0).toLongLong())
                      .arg(dos.Fields(1).toLongLong());

    // Every settled number has its lines and its money.
    Recordset sinPago = leer(QStringLiteral(
        "SELECT DISTINCT V.IdFactura FROM COMANDAS V WHERE V.Concepto = 'Ventas' AND V.Estado = "
        "'Cancelado' AND V.Especie <> 'Cortesia' AND V.IdFactura > 0 AND NOT EXISTS (SELECT 1 "
        "FROM COMANDAS P WHERE P.IdFactura = V.IdFactura AND P.Concepto = 'Caja Recibido' AND "
        "P.Valor <> 0)"));
    for (; sinPago.ok() && !sinPago.eof(); sinPago.MoveNext())
        faltas << QStringLiteral("la factura %1 tiene lineas sin pagos")
                      .arg(sinPago.Fields(0).toLongLong());
    Recordset sinLineas = leer(QStringLiteral(
        "SELECT DISTINCT P.IdFactura FROM COMANDAS P WHERE P.Concepto = 'Caja Recibido' AND "
        "P.Valor <> 0 AND NOT EXISTS (SELECT 1 FROM COMANDAS V WHERE V.IdFactura = P.IdFactura "
        "AND V.Concepto = 'Ventas' AND V.Estado = 'Cancelado')"));
    for (; sinLineas.ok() && !sinLineas.eof(); sinLineas.MoveNext())
        faltas << QStringLiteral("la factura %1 tiene pagos sin lineas")
                      .arg(sinLineas.Fields(0).toLongLong());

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
        for (; rs.ok() && !rs.eof(); rs.MoveNext())
            usados.insert(rs.Fields(0).toLongLong());
        // A number the pre-bill took for an open account (with "Numeracion Cuentas Abiertas")
        // is spent: it was printed on the pre-bill, and when the account's lines are later
        // deleted or given away as a courtesy nothing gives it back. Such a number is accounted
        // for by its audit rows: the taking, and the lines that left under it.
        const auto gastado = [](qint64 n) {
            return valor(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = "
                                        "'Asignacion idFactura' AND IdFactura = ?"),
                         {n}) > 0 &&
                   valor(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE IdFactura = ? "
                                        "AND (Concepto = 'Comanda Borrada' OR Estado = 'Enviado "
                                        "Cortesia')"),
                         {n}) > 0;
        };
        // A gap is told once: the steps after it would only repeat it.
        QList<qint64> huecos;
        for (qint64 n = primera; n < siguiente; ++n)
            if (!usados.contains(n) && !m_huecosDichos.contains(n) && !gastado(n)) {
                huecos << n;
                m_huecosDichos.insert(n);
            }
        QList<qint64> fuera;
        for (qint64 n : usados)
            if (n < primera || n >= siguiente)
                fuera << n;
        if (!huecos.isEmpty()) {
            QStringList t;
            for (qint64 n : huecos)
                t << QString::number(n);
            faltas << QStringLiteral("numeros sin factura entre %1 y %2: %3")
                          .arg(primera)
                          .arg(siguiente - 1)
                          .arg(t.join(QLatin1Char(' ')));
        }
        if (!fuera.isEmpty())
            faltas << QStringLiteral("%1 numeros fuera del rango %2..%3")
                          .arg(fuera.size())
                          .arg(primera)
                          .arg(siguiente - 1);
        for (qint64 n : usados)
            if (m_numerosCerrados.contains(qint32(n)))
                faltas << QStringLiteral("el numero %1 ya se uso el %2")
                              .arg(n)
                              .arg(m_numerosCerrados.value(qint32(n)));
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
        if (numero != esperado)
            cortesias
                << QStringLiteral("cortesia %1 donde se esperaba la %2").arg(numero).arg(esperado);
        if (c.Fields(1).toLongLong() != 1)
            cortesias << QStringLiteral("la cortesia %1 tiene %2 cuentas")
                             .arg(numero)
                             .arg(c.Fields(1).toLongLong());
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
        if (!(lineas > 0) && !vaciada)
            faltas
                << QStringLiteral("la factura %1 no llego al historial del %2").arg(n).arg(fecha);
        if (m_numerosCerrados.contains(n) && m_numerosCerrados.value(n) != fecha)
            faltas << QStringLiteral("la factura %1 ya estaba en el historial del %2")
                          .arg(n)
                          .arg(m_numerosCerrados.value(n));
        m_numerosCerrados.insert(n, fecha);
    }
    revisar(QStringLiteral("numeracion-facturas"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
}

// ---- Each invoice's money -----------------------------------------------------------------

void Revisor::identidadFacturas()
{
    QMap<QString, double> tasaPorNombre;
    for (const auto &i : m_modelo.impuestos)
        tasaPorNombre.insert(i.first, i.second);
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
        if (!mismoDinero(lineas - descuento - retencion, ventas))
            faltas << QStringLiteral("lineas %1 - descuentos %2 - retencion %3 = %4, pero se "
                                     "recibieron %5 por la venta")
                          .arg(n2(lineas), n2(descuento), n2(retencion),
                               n2(lineas - descuento - retencion), n2(ventas));
        if (m_modelo.facturas.contains(n)) {
            const Modelo::Factura &f = m_modelo.facturas[n];
            double pagado = 0;
            for (const PagoCuenta &p : f.pagos)
                pagado += p.valor;
            if (!mismoDinero(ventas + propina, pagado))
                faltas << QStringLiteral("se recibieron %1 + propina %2, pero se pagaron %3 menos "
                                         "el cambio")
                              .arg(n2(ventas), n2(propina), n2(pagado));
            if (!mismoDinero(propina, f.propina))
                faltas << QStringLiteral("propina recibida %1, cobrada %2")
                              .arg(n2(propina), n2(f.propina));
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
            if (std::abs(l.bimp + l.impvr - esperado) > 1.0)
                faltas << QStringLiteral("linea %1 %2: base %3 + impuesto %4 = %5, su valor tras "
                                         "descuentos es %6")
                              .arg(l.id)
                              .arg(l.nombre, n2(l.bimp), n2(l.impvr), n2(l.bimp + l.impvr),
                                   n2(esperado));
            const double tasa = comun ? tasaPorNombre.value(l.impuesto, 0) : 0;
            if (std::abs(l.impvr - l.bimp * tasa / 100) > 1.0)
                faltas << QStringLiteral("linea %1 %2: impuesto %3 sobre base %4 con %5 (%6%)")
                              .arg(l.id)
                              .arg(l.nombre, n2(l.impvr), n2(l.bimp),
                                   l.impuesto.isEmpty() ? QStringLiteral("sin impuesto")
                                                        : l.impuesto,
                                   n2(tasa));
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
        if (f.reversada)
            continue;
        QString mesa = f.mesa;
        const CuentaFactura h = historia.CargarFacturaHistorico(n, mesa, fecha);
        const CuentaFactura &s = f.liquidada;
        QStringList faltas;
        const auto comparar = [&](const char *nombre, double a, double b) {
            if (!mismoDinero(a, b))
                faltas << QStringLiteral("%1: liquidada %2, historial %3")
                              .arg(QString::fromLatin1(nombre), n2(a), n2(b));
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
        if (ls != lh)
            faltas << QStringLiteral("las lineas por producto difieren");
        // Taxes: the history adds bases rounded per line.
        QMap<QString, QPair<double, double>> is;
        QMap<QString, QPair<double, double>> ih;
        for (const ImpuestoCuenta &i : s.impuestos)
            if (!i.nombre.isEmpty())
                is[i.nombre] = {i.base, i.valor};
        for (const ImpuestoCuenta &i : h.impuestos)
            if (!i.nombre.trimmed().isEmpty() && i.nombre.trimmed() != QLatin1String("0"))
                ih[i.nombre] = {i.base, i.valor};
        for (auto it = is.cbegin(); it != is.cend(); ++it) {
            const auto otro = ih.value(it.key());
            const double lineasImpuesto = std::max<double>(1, s.lineas.size() - 1);
            if (std::abs(it->first - otro.first) > 0.5 * lineasImpuesto + 0.01 ||
                !mismoDinero(it->second, otro.second))
                faltas << QStringLiteral("impuesto %1: liquidada base %2 valor %3, historial base "
                                         "%4 valor %5")
                              .arg(it.key(), n2(it->first), n2(it->second), n2(otro.first),
                                   n2(otro.second));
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
    if (!mismoDinero(saldo, m_modelo.efectivoEsperado))
        faltas << QStringLiteral("el saldo de caja es %1, el efectivo que entro y salio deja %2")
                      .arg(n2(saldo), n2(m_modelo.efectivoEsperado));
    if (!mismoDinero(c.saldoActual, saldo))
        faltas << QStringLiteral("la pantalla de caja muestra %1, el saldo es %2")
                      .arg(n2(c.saldoActual), n2(saldo));
    if (!c.cuadra)
        faltas << QStringLiteral("el balance de facturacion no cuadra: abierto mas recibido %1, "
                                 "ventas menos descuentos %2")
                      .arg(n2(c.a), n2(c.b));
    revisar(QStringLiteral("saldo-caja"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    // A difference is told once: from here on the till is what the books say it is.
    if (!faltas.isEmpty() && std::isfinite(saldo))
        m_modelo.efectivoEsperado = saldo;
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
    for (; rs.ok() && !rs.eof(); rs.MoveNext())
        faltas << QStringLiteral("la cuenta %1 se dio a %2 facturas")
                      .arg(rs.Fields(0).toString())
                      .arg(rs.Fields(1).toLongLong());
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
        for (; conceptos.ok() && !conceptos.eof(); conceptos.MoveNext())
            texto +=
                QStringLiteral(" [%1 %2 x%3 D%4 C%5]")
                    .arg(conceptos.Fields(0).toString(), conceptos.Fields(1).toString())
                    .arg(conceptos.Fields(2).toLongLong())
                    .arg(n2(conceptos.Fields(3).toDouble()), n2(conceptos.Fields(4).toDouble()));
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
    if ((resultado != 0 && lineasResultado != 1) || !(std::abs(anotado - resultado) < 0.5))
        faltas << QStringLiteral("%1 lineas de utilidad que anotan %2 para un resultado de %3")
                      .arg(lineasResultado)
                      .arg(n2(anotado), n2(resultado));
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
        if (enKonta != enHistoria)
            faltas << QStringLiteral("%1: %2 asientos por %3 filas del historial")
                          .arg(QString::fromLatin1(g.nombre))
                          .arg(enKonta)
                          .arg(enHistoria);
    }
    revisar(QStringLiteral("konta-dia"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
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
    for (const Concepto &c : conceptos)
        faltas << diferencias(QString::fromLatin1(c.nombre), cifras(c.resumen, {fecha}),
                              QStringLiteral("resumen"), cifras(c.historia, {fecha}),
                              QStringLiteral("historial"));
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
        if (medios.texto(QStringLiteral("Dia")) != dd)
            continue;
        hallado = true;
        // Each summary row is taken as its absolute value: the means per close, as the screen
        // adds them.
        const auto porMedio = [&](const QString &nombre) {
            double total = 0;
            Recordset rs = leer(QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE Fecha = ? AND "
                                               "Concepto = 'Caja Recibido' AND NombreProducto = ? "
                                               "GROUP BY Detalle"),
                                {fecha, nombre});
            for (; rs.ok() && !rs.eof(); rs.MoveNext())
                total += std::abs(rs.Fields(0).toDouble());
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
            if (muestra != FormatoReporte::miles(c.esperado))
                faltas << QStringLiteral("%1 del dia %2: la estadistica muestra \"%3\", el "
                                         "historial da %4")
                              .arg(nombre, dd, muestra, n2(c.esperado));
        }
    }
    if (!medios.ok())
        faltas << QStringLiteral("no se pudo leer la estadistica: ") + medios.errorText();
    else if (!hallado &&
             valor(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Fecha = ? AND Concepto = "
                                  "'Venta Diaria'"),
                   {fecha}) > 0)
        faltas << QStringLiteral("la estadistica del mes no tiene el dia %1").arg(dd);

    // The products' grid of the month: each product's month total, and its cell of the day
    // closed, are its days' sales as the history holds them.
    {
        const auto [desde, hasta] = mesDe(dia);
        QStringList grupos;
        Recordset g = leer(QStringLiteral("SELECT DISTINCT SUBSTR(CodigoAB, 1, 3) FROM PRODUCTOS "
                                          "WHERE CodigoAB IS NOT NULL"));
        for (; g.ok() && !g.eof(); g.MoveNext())
            grupos << g.Fields(0).toString();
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
            if (h.Fields(1).toString().left(10) == fecha)
                delDia[producto] += v;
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
                celdaDia != FormatoReporte::miles(delDia.value(producto)))
                faltas << QStringLiteral("%1 en la estadistica del mes: total \"%2\" y el dia %3 "
                                         "\"%4\", el historial da %5 y %6")
                              .arg(producto, total, dd, celdaDia, n2(mes.value(producto)),
                                   n2(delDia.value(producto)));
        }
        if (!cruce.ok())
            faltas << QStringLiteral("no se pudo leer la estadistica por producto: ") +
                          cruce.errorText();
        for (auto it = mes.cbegin(); it != mes.cend(); ++it)
            if (!vistos.contains(it.key()) && !FormatoReporte::miles(it.value()).isEmpty())
                faltas << QStringLiteral("%1 vendio %2 en el mes y no esta en la estadistica")
                              .arg(it.key(), n2(it.value()));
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
        if (ultimo.ok() && !ultimo.eof())
            finMes = QDate::fromString(ultimo.Fields(0).toString().left(10), Qt::ISODate);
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
        for (; dobles.ok() && !dobles.eof(); dobles.MoveNext())
            faltas << QStringLiteral("el resumen del mes %1 tiene %2 veces %3 %4")
                          .arg(fin)
                          .arg(dobles.Fields(2).toLongLong())
                          .arg(dobles.Fields(0).toString(), dobles.Fields(1).toString());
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
    if (dia.day() == 1)
        meses.prepend(dia.addDays(-1));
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
            for (; !rs.eof(); rs.MoveNext())
                if (rs.texto(QStringLiteral("Codigo")) == codigo)
                    v += rs.numero(columna);
            return v;
        };
        using E = EstadosMensuales::Estado;
        const double debitos =
            total(E::BalancePrueba, QStringLiteral("9"), QStringLiteral("DÉBITO"));
        const double creditos =
            total(E::BalancePrueba, QStringLiteral("9"), QStringLiteral("CRÉDITO"));
        if (!(std::abs(debitos - creditos) < mediaUnidad()))
            faltas << QStringLiteral("balance de prueba de %1: debitos %2, creditos %3")
                          .arg(nombre, n2(debitos), n2(creditos));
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
        if (!(std::abs(activo - (pasivo + patrimonio + resultado)) < mediaUnidad()))
            faltas << QStringLiteral("balance general de %1: activo %2, pasivo %3 + patrimonio "
                                     "%4 + resultado %5 = %6")
                          .arg(nombre, n2(activo), n2(pasivo), n2(patrimonio), n2(resultado),
                               n2(pasivo + patrimonio + resultado));
    }
    revisar(QStringLiteral("balance-prueba"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}
