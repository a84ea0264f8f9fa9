#include "LectorCuenta.h"

#include "ControlComandas.h"
#include "EscrituraComandas.h"
#include "ReglasCuenta.h"
#include "DAO_ComanCyG.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// The account condition of the queries: appended only for an account number.
QString deCuenta(const QString &mesa, Parametros &p)
{
    if (mesa.isEmpty())
        return {};
    p << mesa;
    return QStringLiteral(" AND idmesa = ?");
}

std::optional<double> numero(const QString &texto)
{
    return FormatoFijo::leerNumero(texto);
}

// Minutes since midnight of a stored time "HH:mm:ss"; 0 when it holds none.
int minutoDelDia(const QString &hora)
{
    const QTime t = QTime::fromString(hora.trimmed().left(5), QStringLiteral("HH:mm"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

QList<QPair<QString, double>> valoresPorMesero(Recordset rs)
{
    QList<QPair<QString, double>> lineas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext())
        lineas.append({rs.texto(QStringLiteral("Mesero")), rs.numero(QStringLiteral("Valor"))});
    return lineas;
}

} // namespace

QList<LectorCuenta::Linea> LectorCuenta::leerLineas(const QString &mesa, qint32 idFactura)
{
    QString sql = QStringLiteral(
        "SELECT c.IdComanda, c.Impx, c.ImpVr, c.BImp, p.CodigoAB, c.Cantidad, c.Valor, "
        "c.NombreProducto, c.Detalle, c.Hora, p.Categoria, c.Mesero, c.Detalle1 "
        "FROM COMANDAS c INNER JOIN PRODUCTOS p ON p.CodigoAB = c.CodigoAB WHERE c.idmesa = ?");
    Parametros p{mesa};
    if (idFactura == 0) {
        sql += QStringLiteral(" AND c.Estado = 'Pendiente' AND c.Valor <> 0");
    } else {
        sql += QStringLiteral(" AND c.IdFactura = ? AND c.Concepto = 'Ventas'");
        p << idFactura;
    }
    sql += QStringLiteral(" ORDER BY c.IdComanda");
    Recordset rs = ConexionBD().Query(sql, p);
    QList<Linea> lineas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        Linea l;
        LineaComanda &c = l.linea;
        c.id = qint32(rs.entero(QStringLiteral("IdComanda")));
        c.CodigoAB = rs.texto(QStringLiteral("CodigoAB")).trimmed().toInt();
        c.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        c.cantidad = std::round(rs.numero(QStringLiteral("Cantidad")) * 10000) / 10000;
        c.valor = rs.numero(QStringLiteral("Valor"));
        const QString impuesto = rs.texto(QStringLiteral("Impx"));
        c.ImpX = impuesto.size() > 1 ? impuesto : QString();
        c.ImpVr = rs.numero(QStringLiteral("ImpVr"));
        c.detalle = rs.texto(QStringLiteral("Detalle"));
        c.descuento = FormatoFijo::numero(numero(rs.texto(QStringLiteral("Detalle1"))).value_or(0));
        c.Hora = rs.texto(QStringLiteral("Hora"));
        c.Categoria = rs.texto(QStringLiteral("Categoria"));
        c.Mesero = rs.texto(QStringLiteral("Mesero"));
        l.base = rs.numero(QStringLiteral("BImp"));
        lineas.append(l);
    }
    return lineas;
}

QList<LineaComanda> LectorCuenta::agrupar(const QList<Linea> &lineas)
{
    // One entry per product, tax and category, in the order each first appears; the time and
    // id of its latest line, the greatest waiter name, no note.
    QList<LineaComanda> grupos;
    QList<QString> claves;
    for (const Linea &l : lineas) {
        const LineaComanda &c = l.linea;
        const QString clave =
            QStringList{c.NombreProducto, QString::number(c.CodigoAB), c.ImpX, c.Categoria}
                .join(QChar(0x1f))
                .toCaseFolded();
        const qsizetype i = claves.indexOf(clave);
        if (i < 0) {
            claves << clave;
            LineaComanda g = c;
            g.detalle.clear();
            grupos << g;
            continue;
        }
        LineaComanda &g = grupos[i];
        g.cantidad = std::round((g.cantidad + c.cantidad) * 10000) / 10000;
        g.valor += c.valor;
        g.ImpVr += c.ImpVr;
        g.descuento =
            FormatoFijo::numero(numero(g.descuento).value_or(0) + numero(c.descuento).value_or(0));
        if (c.id > g.id) {
            g.id = c.id;
            g.Hora = c.Hora;
        }
        if (c.Mesero.compare(g.Mesero, Qt::CaseInsensitive) > 0)
            g.Mesero = c.Mesero;
    }
    return grupos;
}

QList<LineaComanda> LectorCuenta::getDetalleCuenta(const QString &mesa, qint32 idFactura)
{
    const QList<Linea> lineas = leerLineas(mesa, idFactura);
    QList<LineaComanda> resultado{LineaComanda{}};
    if (cfg().cfgAgruparProductosCuenta) {
        resultado << agrupar(lineas);
    } else {
        for (const Linea &l : lineas)
            resultado << l.linea;
    }
    return resultado;
}

QList<ImpuestoCuenta> LectorCuenta::getImpuestosFactura(qint32 idFactura, const QString &mesa,
                                                        double factor)
{
    Parametros p{idFactura};
    const QString cuenta = deCuenta(mesa, p);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Impx, SUM(BImp) AS BASE, SUM(ImpVr) AS IVA FROM COMANDAS "
                       "WHERE TRIM(Impx) <> '' AND Impx <> '0' AND Concepto = 'Ventas' AND "
                       "IdFactura = ?%1 GROUP BY Impx ORDER BY Impx")
            .arg(cuenta),
        p);
    QList<ImpuestoCuenta> impuestos;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        ImpuestoCuenta i;
        i.nombre = rs.texto(QStringLiteral("Impx"));
        i.base = rs.numero(QStringLiteral("BASE"));
        i.valor = rs.numero(QStringLiteral("IVA"));
        if (factor > 0) {
            i.base *= factor;
            i.valor *= factor;
        }
        impuestos << i;
    }
    if (impuestos.isEmpty())
        impuestos << ImpuestoCuenta{};
    return impuestos;
}

QList<PagoCuenta> LectorCuenta::getPagosFactura(qint32 idFactura, const QString &mesa)
{
    QList<PagoCuenta> pagos;
    if (idFactura != 0) { // payment rows always carry their invoice number
        Parametros p{idFactura};
        const QString cuenta = deCuenta(mesa, p);
        Recordset rs = ConexionBD().Query(
            QStringLiteral(
                "SELECT NombreProducto, Hora, Detalle, ok, ABS(Valor) AS VAL FROM COMANDAS "
                "WHERE Concepto = 'Caja Recibido' AND Valor <> 0 AND IdFactura = ?%1 "
                "ORDER BY IdComanda")
                .arg(cuenta),
            p);
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            PagoCuenta pago;
            pago.concepto = rs.texto(QStringLiteral("NombreProducto"));
            // "Valor recibido ventas" + "Efectivo" reads " ventas Efectivo".
            pago.descripcion =
                pago.concepto.mid(14) + QLatin1Char(' ') + rs.texto(QStringLiteral("Detalle"));
            pago.codigo = MediosPago::codigoDePago(rs.texto(QStringLiteral("ok")),
                                                   rs.texto(QStringLiteral("Detalle")));
            pago.valor = rs.numero(QStringLiteral("VAL"));
            pago.hora = rs.texto(QStringLiteral("Hora"));
            pagos << pago;
        }
    }
    if (pagos.isEmpty())
        pagos << PagoCuenta{};
    return pagos;
}

qint16 LectorCuenta::getPermanenciaFactura(const QString &mesa, qint32 idFactura)
{
    clsConnAdmin &db = ConexionBD();
    const auto hora = [&](const QString &concepto, bool ultima) -> std::optional<QString> {
        QString sql = QStringLiteral("SELECT Hora FROM COMANDAS WHERE Concepto = ? AND idmesa = ?");
        Parametros p{concepto, mesa};
        if (idFactura > 0) {
            sql += QStringLiteral(" AND IdFactura = ?");
            p << idFactura;
        } else {
            // The customers at the table now, not those whose accounts were settled before.
            sql += QStringLiteral(" AND Estado = 'Pendiente'");
        }
        sql += ultima ? QStringLiteral(" ORDER BY IdComanda DESC LIMIT 1")
                      : QStringLiteral(" ORDER BY IdComanda LIMIT 1");
        const Recordset rs = db.Query(sql, p);
        if (!rs.ok() || rs.eof())
            return std::nullopt;
        return rs.texto(QStringLiteral("Hora"));
    };
    const QString ventas = QStringLiteral("Ventas");
    const auto llegada = hora(ventas, false);
    if (!llegada)
        return 0;
    // An invoice ends with its last payment; one not paid yet, with its last order.
    std::optional<QString> salida;
    if (idFactura > 0)
        salida = hora(QStringLiteral("Caja Recibido"), true);
    if (!salida)
        salida = hora(ventas, true);
    const int t1 = minutoDelDia(*llegada);
    const int t2 = minutoDelDia(salida.value_or(QString()));
    return qint16(t2 - t1 + (t2 < t1 ? 1440 : 0));
}

QString LectorCuenta::getHoraFactura(qint32 idFactura, const QString &mesa)
{
    if (idFactura == 0)
        return Utilidades::Ahora();
    Parametros p{idFactura};
    const QString cuenta = deCuenta(mesa, p);
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Hora FROM COMANDAS WHERE IdFactura = ?%1 "
                                          "ORDER BY IdComanda DESC LIMIT 1")
                               .arg(cuenta),
                           p);
    const QString hora = rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("Hora")) : QString();
    return hora.isEmpty() ? QStringLiteral("00:00:00") : hora;
}

double LectorCuenta::getPagoFactura(qint32 idFactura, const QString &mesa)
{
    if (idFactura == 0)
        return 0;
    Parametros p{idFactura};
    const QString cuenta = deCuenta(mesa, p);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND "
                       "NombreProducto = 'Valor recibido ventas' AND IdFactura = ?%1")
            .arg(cuenta),
        p);
    double pago = 0;
    bool hay = false;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const double n = numero(rs.texto(QStringLiteral("Detalle2"))).value_or(0);
        pago = hay ? std::max(pago, n) : n;
        hay = true;
    }
    return pago;
}

QString LectorCuenta::getFechaCuenta(qint32 idFactura, const QString &mesa)
{
    if (idFactura != 0) {
        Parametros p{idFactura};
        const QString cuenta = deCuenta(mesa, p);
        const Recordset rs = ConexionBD().Query(
            QStringLiteral(
                "SELECT Fecha FROM COMANDAS WHERE IdFactura = ?%1 ORDER BY IdComanda LIMIT 1")
                .arg(cuenta),
            p);
        if (rs.ok() && !rs.eof() && !rs.texto(QStringLiteral("Fecha")).isEmpty())
            return rs.texto(QStringLiteral("Fecha"));
    }
    return cfg().FechaTrabajoTexto;
}

qint32 LectorCuenta::getTerceroFactura(qint32 idFactura, const QString &mesa)
{
    Parametros p;
    QString condicion;
    if (idFactura > 0) {
        condicion = QStringLiteral("IdFactura = ?");
        p << idFactura;
    } else {
        condicion = QStringLiteral("Estado = 'Pendiente'");
    }
    condicion += deCuenta(mesa, p);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT DISTINCT Tercero FROM COMANDAS WHERE ") + condicion, p);
    double mayor = 0;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext())
        mayor = std::max(mayor, numero(rs.texto(QStringLiteral("Tercero"))).value_or(0));
    return qint32(mayor);
}

qint16 LectorCuenta::getPersonasFactura(const QString &mesa, qint32 idFactura)
{
    Parametros p;
    QString sql = QStringLiteral("SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Ventas'");
    sql += deCuenta(mesa, p);
    if (idFactura <= 0) {
        sql += QStringLiteral(" AND Estado = 'Pendiente'");
    } else {
        sql += QStringLiteral(" AND IdFactura = ?");
        p << idFactura;
    }
    Recordset rs = ConexionBD().Query(sql + QStringLiteral(" AND Detalle2 <> ''"), p);
    double personas = 0;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext())
        personas += numero(rs.texto(QStringLiteral("Detalle2"))).value_or(0);
    return qint16(std::nearbyint(personas));
}

QString LectorCuenta::getMesaFactura(qint32 idFactura)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa FROM COMANDAS WHERE (Concepto = 'Ventas' OR "
                       "Concepto = 'Caja Recibido') AND IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {idFactura});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("idmesa")) : QString();
}

qint32 LectorCuenta::getFacturaMesa(const QString &mesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE Concepto = 'Ventas' AND "
                       "Estado = 'Pendiente' AND idmesa = ? ORDER BY IdComanda LIMIT 1"),
        {mesa});
    return rs.ok() && !rs.eof() ? qint32(rs.entero(QStringLiteral("IdFactura"))) : 0;
}

QString LectorCuenta::MeseroFactura(qint32 idFactura)
{
    return ReglasCuenta::meseroPrincipal(valoresPorMesero(ConexionBD().Query(
        QStringLiteral("SELECT Mesero, Valor FROM COMANDAS WHERE IdFactura = ? AND "
                       "Concepto = 'Ventas' ORDER BY IdComanda"),
        {idFactura})));
}

QString LectorCuenta::getMeseroMesaPendiente(const QString &mesa)
{
    return ReglasCuenta::meseroPrincipal(valoresPorMesero(ConexionBD().Query(
        QStringLiteral("SELECT Mesero, Valor FROM COMANDAS WHERE idmesa = ? AND "
                       "Estado = 'Pendiente' AND Concepto = 'Ventas' ORDER BY IdComanda"),
        {mesa})));
}

double LectorCuenta::getCambioFactura(qint32 idFactura)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Detalle, ok, Detalle1, Detalle2 FROM COMANDAS WHERE "
                       "Concepto = 'Caja Recibido' AND (NombreProducto = 'Valor recibido ventas' "
                       "OR NombreProducto = 'Valor recibido propinas') AND IdFactura = ? "
                       "ORDER BY IdComanda"),
        {idFactura});
    // The change is given in cash: the cash row that carries the total to pay holds it.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (MediosPago::esEfectivo(MediosPago::codigoDePago(rs.texto(QStringLiteral("ok")),
                                                            rs.texto(QStringLiteral("Detalle")))) &&
            numero(rs.texto(QStringLiteral("Detalle2")))) {
            return numero(rs.texto(QStringLiteral("Detalle1"))).value_or(0);
        }
    }
    return 0;
}

QString LectorCuenta::Mesero(const QString &mesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Mesero FROM COMANDAS WHERE idmesa = ? AND Estado = 'Pendiente' "
                       "ORDER BY IdComanda LIMIT 1"),
        {mesa});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("Mesero")) : QStringLiteral("NN");
}

bool LectorCuenta::estaImpresa(const QString &mesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT ok FROM COMANDAS WHERE Estado = 'Pendiente' AND "
                       "Concepto = 'Ventas' AND idmesa = ? ORDER BY IdComanda LIMIT 1"),
        {mesa});
    return rs.ok() && !rs.eof() && numero(rs.texto(QStringLiteral("ok"))).value_or(0) > 0;
}

Recordset LectorCuenta::ImpuestosPreFactura(const QString &mesa)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT Impx AS IMPUESTO, SUM(Valor - ImpVr) AS BASE, SUM(ImpVr) AS IVA "
                       "FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Pendiente' AND "
                       "idmesa = ? GROUP BY Impx ORDER BY Impx"),
        {mesa});
}

qint32 LectorCuenta::NumeroPersonasFacturas(qint32 idfactura)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT Detalle2 FROM COMANDAS WHERE IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {idfactura});
    if (!rs.ok() || rs.eof())
        return 0;
    return qint32(numero(QStringLiteral("0") + rs.texto(QStringLiteral("Detalle2"))).value_or(0));
}

CuentaFactura LectorCuenta::getCuenta(qint32 &idFactura, QString &mesa, double descuento)
{
    if (mesa.isEmpty() && idFactura == 0)
        return {};
    if (mesa.isEmpty())
        mesa = getMesaFactura(idFactura);
    if (idFactura == 0 && cfg().cfgNumeracionCuentasAbiertas)
        idFactura = getFacturaMesa(mesa);

    CuentaFactura cuenta;
    cuenta.mesa = mesa;
    cuenta.idFactura = idFactura;
    const QList<Linea> lineas = leerLineas(mesa, idFactura);
    cuenta.lineas = QList<LineaComanda>{LineaComanda{}};
    if (cfg().cfgAgruparProductosCuenta) {
        cuenta.lineas << agrupar(lineas);
    } else {
        for (const Linea &l : lineas)
            cuenta.lineas << l.linea;
    }
    DAO_ComanCyG comancyg;
    cuenta.valorDescuento =
        descuento != 0 ? descuento : (idFactura != 0 ? comancyg.getDescuentoFactura(idFactura) : 0);
    for (const LineaComanda &l : cuenta.lineas)
        cuenta.descuentoLineas += numero(l.descuento).value_or(0);
    cuenta.valorPago = getPagoFactura(idFactura, mesa);

    cuenta.pagos = getPagosFactura(idFactura, mesa);
    cuenta.tienePagos = !cuenta.pagos.first().descripcion.isEmpty();
    if (cuenta.tienePagos) {
        for (const PagoCuenta &pago : cuenta.pagos) {
            if (cuenta.medioCredito.isEmpty() &&
                pago.descripcion.contains(QStringLiteral("Credito")))
                // The means name, as the payment row keeps it after its kind.
                cuenta.medioCredito =
                    pago.descripcion.mid(pago.concepto.mid(14).size() + 1).trimmed();
            if (pago.esEfectivo())
                cuenta.efectivoRecibido += pago.valor;
            if (pago.descripcion.contains(QStringLiteral("domicilio")) ||
                pago.descripcion.contains(QStringLiteral("propina")))
                cuenta.propina += pago.valor;
            else
                cuenta.pagado += pago.valor;
        }
        cuenta.cambio = getCambioFactura(idFactura);
        cuenta.efectivoRecibido += cuenta.cambio;
    }
    cuenta.personas = getPersonasFactura(mesa, idFactura);
    cuenta.mesero = idFactura != 0 ? MeseroFactura(idFactura) : getMeseroMesaPendiente(mesa);
    cuenta.permanencia = getPermanenciaFactura(mesa, idFactura);
    cuenta.fecha = getFechaCuenta(idFactura, mesa);
    cuenta.hora = getHoraFactura(idFactura, mesa);
    cuenta.tipoCuenta = Utilidades::TipoCuenta(mesa);
    const qint32 idTercero = getTerceroFactura(idFactura, mesa);
    if (idTercero > 0)
        cuenta.tercero = DAO_Terceros().getTercero(idTercero);
    cuenta.datosDomicilio = EscrituraComandas().getDetalleDomicilio(mesa);

    if (!cuenta.tienePagos) {
        // An account still to settle is figured by the account rules from its lines, as the
        // order screen and the payment panel figure it: the pre-bill asks for what they charge.
        QList<ReglasCuenta::LineaCifras> figuras;
        for (const Linea &l : lineas) {
            const LineaComanda &c = l.linea;
            figuras.append({c.ImpX, c.valor, c.ImpVr, l.base, numero(c.descuento).value_or(0)});
        }
        const ReglasCuenta::Cifras cifras =
            ReglasCuenta::cifras(figuras, cuenta.valorDescuento, mesa, cuenta.tercero);
        cuenta.subtotal = cifras.subtotal;
        cuenta.totalPagar = cifras.totalPagar;
        cuenta.retencion = cifras.retencion.valor;
        cuenta.propinaSugerida = cifras.propinaSugerida;
        cuenta.impuestos.clear();
        for (const ImpuestoCuenta &i : cifras.impuestos) {
            if (!i.nombre.isEmpty())
                cuenta.impuestos << i;
        }
        if (cuenta.impuestos.isEmpty())
            cuenta.impuestos << ImpuestoCuenta{};
    } else {
        // A settled invoice: its bases and taxes were stored with its discounts, its discount
        // row holds the account's and the lines' together, its withholding row what was kept.
        double base = 0;
        for (const Linea &l : lineas) {
            cuenta.subtotal += l.linea.valor;
            base += l.base;
        }
        cuenta.impuestos = getImpuestosFactura(idFactura, mesa, 0);
        const bool conRetencion = ReglasCuenta::aplicaRetencion(cuenta.tercero);
        if (conRetencion) {
            // Whichever of the two rows the settlement wrote.
            cuenta.retencion = comancyg.getRteFteFactura(idFactura);
            if (cuenta.retencion == 0)
                cuenta.retencion = comancyg.getRteIcaFactura(idFactura);
        }
        if (!lineas.isEmpty()) {
            cuenta.totalPagar = ReglasCuenta::totalPagar(cuenta.subtotal, cuenta.valorDescuento,
                                                         cuenta.retencion, conRetencion);
            cuenta.propinaSugerida = ReglasCuenta::propinaSugerida(mesa, base);
        }
    }
    cuenta.fechaLimitePago = DAO_CxPg().getFechaLimitePago(idFactura, cuenta.fecha);
    return cuenta;
}

qint32 LectorCuenta::MarcarImpresion(const QString &Mesa)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const qint32 n =
        cfg().cfgNumeracionCuentasAbiertas ? ControlComandas().IdFacturaCuenta(Mesa, true) : 0;
    const QString cuenta = QStringLiteral(
        "OK = CAST(CAST(CASE WHEN TRIM(ok) = '' THEN '0' ELSE ok END AS INTEGER) + 1 AS TEXT)");
    const int contadas =
        n > 0 ? db.comando(QStringLiteral("UPDATE COMANDAS SET %1, IdFactura = ? "
                                          "WHERE idmesa = ? AND Estado = 'Pendiente'")
                               .arg(cuenta),
                           {n, Mesa})
              : db.comando(QStringLiteral("UPDATE COMANDAS SET %1 "
                                          "WHERE idmesa = ? AND Estado = 'Pendiente'")
                               .arg(cuenta),
                           {Mesa});
    if (contadas < 0)
        return 0;
    if (db.comando(QStringLiteral("INSERT INTO COMANDAS (idmesa, NombreProducto, Concepto, Fecha, "
                                  "Hora, Mesero, ok) VALUES (?, 'Impresion Cuenta', 'Impresion', "
                                  "?, ?, ?, '')"),
                   {Mesa, cfg().FechaTrabajoTexto, Utilidades::Ahora(),
                    DAO_Correcciones::nombreUsuarioActual()}) < 0)
        return 0;
    if (!DAO_Correcciones().registrar(QStringLiteral("Impresion Cuenta Mesa ") + Mesa,
                                      QStringLiteral("Impresion Cuenta"),
                                      QStringLiteral("Comandas"), 1, QString::number(n), Mesa))
        return 0;
    return t.commit() ? n : 0;
}
