/*
 * Reads and moves the open accounts, the COMANDAS rows whose state is Pendiente. The boards of
 * tables, deliveries and counter accounts share one query: a reading method fetches the rows, and
 * the methods ending in De shape them, so that one read can feed several boards. The table board
 * depends on that query's order by account and key. The two moves, of a product and of a whole
 * table, each run in a transaction that changes the rows, adds the audit entry and queues the
 * changed rows for the central server.
 */
#include "CuentasAbiertas.h"

#include "ControlComandas.h"
#include "EscrituraComandas.h"
#include "FilasCuenta.h"
#include "ReglasCuenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "domain/DAO_Correcciones.h"
#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/NewVB.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QTime>

#include <cmath>
#include <map>
#include <optional>

namespace {

// Only the first five characters are read, so seconds are dropped: "13:45:20" gives 13 * 60 + 45 =
// 825. Text that is not a time gives 0, the same as midnight.
int minutoDelDia(const QString &hora)
{
    const QTime t = QTime::fromString(hora.trimmed().left(5), QStringLiteral("HH:mm"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// The number of a key of that kind (ClaseCuenta::esNumeroMostrador or esNumeroDomicilio), as
// the boards list it.
bool cuentaDeClase(const QString &idmesa, bool (*deLaClase)(double), qint32 *n)
{
    // The kind is tested on the number before it is rounded. The output is written only when the
    // answer is true, so callers have to leave the row on false.
    const std::optional<double> valor = ClaseCuenta::numero(idmesa);
    if (!valor || !deLaClase(*valor)) {
        return false;
    }
    *n = qint32(std::nearbyint(*valor));
    return true;
}

} // namespace

QList<clsComandas> CuentasAbiertas::getPendientes(const QString &nick)
{
    QString sql = QStringLiteral("SELECT * FROM COMANDAS WHERE Estado = 'Pendiente'");
    Parametros p;
    // An empty nick means the lines of all users. The condition and its parameter are added
    // together, to keep the placeholders and the values in step.
    if (!nick.isEmpty()) {
        sql += QStringLiteral(" AND Nick = ?");
        p << nick;
    }
    Recordset rs =
        ConexionBD().Query(sql + QStringLiteral(" ORDER BY idmesa, negocio, IdComanda"), p);
    QList<clsComandas> lineas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        lineas << lineaDe(rs);
    }
    return lineas;
}

// Copies the row rs stands on without moving it, so the caller's loop keeps its place. The query
// has to bring the columns named here, which is why getPendientes selects them all.
clsComandas CuentasAbiertas::lineaDe(const Recordset &rs)
{
    clsComandas c;
    c.setId(rs.Fields(QStringLiteral("IdComanda")));
    c.setNombreProducto(rs.texto(QStringLiteral("NombreProducto")));
    c.setIdmesa(rs.texto(QStringLiteral("idmesa")));
    c.setValor(rs.numero(QStringLiteral("Valor")));
    c.setDesp(rs.texto(QStringLiteral("desp")));
    c.setDespCoc(rs.texto(QStringLiteral("despCoc")));
    c.setIdProducto(rs.Fields(QStringLiteral("IdProducto")));
    c.setNick(rs.texto(QStringLiteral("Nick")));
    c.setFecha(rs.Fields(QStringLiteral("Fecha")));
    c.setHora(rs.Fields(QStringLiteral("Hora")));
    c.setMesero(rs.texto(QStringLiteral("Mesero")));
    c.setCantidad(rs.numero(QStringLiteral("Cantidad")));
    c.setTdc(rs.Fields(QStringLiteral("tdc")));
    c.setTdm(rs.Fields(QStringLiteral("tdm")));
    c.setNegocio(rs.texto(QStringLiteral("negocio")));
    c.setEstado(rs.texto(QStringLiteral("Estado")));
    c.setIdfactura(rs.texto(QStringLiteral("IdFactura")));
    return c;
}

namespace {

// The conditions of each view are the database's own (its comparison and LIKE), written as
// columns, so that each view keeps exactly the rows its own query would give.
// A waiting account is told by the prefix its kind's home gives its key.
const QString &pendientes()
{
    // The prefix replaces %1 and the last % stays as the wildcard of LIKE, so espera is 1 for
    // names that begin with the prefix. The flags venta and espera serve the table board; the
    // delivery and counter boards go by the number in idmesa instead.
    static const QString sql =
        QStringLiteral("SELECT IdComanda, idmesa, Mesero, Valor, ok, Fecha, Hora, tdm, IdProducto, "
                       "CASE WHEN Concepto = 'Ventas' THEN 1 ELSE 0 END AS venta, "
                       "CASE WHEN idmesa LIKE '%1%' THEN 1 ELSE 0 END AS espera "
                       "FROM COMANDAS WHERE Estado = 'Pendiente' ORDER BY idmesa, IdComanda")
            .arg(ClaseCuenta::kEspera);
    return sql;
}

} // namespace

Recordset CuentasAbiertas::leerPendientes()
{
    return ConexionBD().Query(pendientes());
}

EnCola CuentasAbiertas::leerPendientesEnCola()
{
    // Uses the very text leerPendientes uses, so the rows fit the same shaping methods.
    return ConexionBD().enCola(pendientes(), {}, true);
}

QList<clsMesa> CuentasAbiertas::getMesasPendientes(bool Espera)
{
    return mesasPendientesDe(leerPendientes(), Espera);
}

// Makes a single pass in which an account ends where the name changes. The rows must therefore
// come sorted by idmesa: in another order, one account would appear as several tables.
QList<clsMesa> CuentasAbiertas::mesasPendientesDe(Recordset rs, bool Espera)
{
    QList<clsMesa> mesas;
    QList<QPair<QString, double>> meseros;
    double impresiones = 0;
    const auto cerrar = [&] {
        // Also called at the change to the first account, when there is no table to finish yet.
        if (mesas.isEmpty()) {
            return;
        }
        mesas.last().Impresa = impresiones > 0;
        mesas.last().Mesero = ReglasCuenta::meseroPrincipal(meseros);
    };
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // Rows that are not sales are passed over before a table is opened, so an account holding
        // nothing else does not appear on the board.
        if (rs.entero(QStringLiteral("venta")) == 0 ||
            (Espera && rs.entero(QStringLiteral("espera")) == 0)) {
            continue;
        }
        const QString cuenta = rs.texto(QStringLiteral("idmesa"));
        // Names are compared without regard to case: "T1" followed by "t1" is one table, shown as
        // its first row spells it.
        if (mesas.isEmpty() || mesas.last().Nombre.compare(cuenta, Qt::CaseInsensitive) != 0) {
            cerrar();
            clsMesa m;
            m.Nombre = cuenta;
            m.Ocupada = true;
            mesas << m;
            meseros.clear();
            impresiones = 0;
        }
        meseros.append({rs.texto(QStringLiteral("Mesero")), rs.numero(QStringLiteral("Valor"))});
        // The column ok is text that is added up as a number, with unreadable text counting as 0.
        // One line with a number above 0 among zeros is enough to show the table as printed.
        impresiones += FormatoFijo::leerNumero(rs.texto(QStringLiteral("ok"))).value_or(0);
    }
    // No change of name follows the last account, so it is closed here.
    cerrar();
    return mesas;
}

Recordset CuentasAbiertas::getTiemposMesaRs()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT IdComanda, IdMesa, Valor, Hora, detalle2 FROM "
                                          "PENDIENTES ORDER BY IdMesa, IdComanda"));
    // The failed recordset itself is returned, so the caller can tell an error from a restaurant
    // without open accounts.
    if (!rs.ok()) {
        return rs;
    }
    const QDateTime ahora = platform::Clock::now();
    // Times are compared as text, which agrees with the clock because the hours, minutes and
    // seconds have fixed widths.
    const QString texto = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    const int minuto = ahora.time().hour() * 60 + ahora.time().minute();
    // After midnight an earlier-looking time was yesterday's: the day's minutes are added.
    const auto momento = [&](const QString &hora) { return (texto < hora ? 1440 : 1) + minuto; };

    QList<QVariantList> filas;
    QString cuenta;
    double consumo = 0;
    double personas = 0;
    QString llegada;
    QString ultimo;
    const auto cerrar = [&] {
        if (cuenta.isNull()) {
            return;
        }
        // Both moments are the present minute as seen from a time of the account, and the elapsed
        // minutes come from subtracting that time. At 13:20 a line of 13:00 gives 801 - 780 = 21,
        // with the started minute counted; at 00:30 a line of 23:50 gives 1440 + 30 - 1430 = 40.
        const int m = momento(ultimo);
        const int m2 = momento(llegada);
        filas.append({cuenta, consumo, ultimo, llegada, personas, m, m2, m2 - minutoDelDia(llegada),
                      m - minutoDelDia(ultimo)});
    };
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString mesa = rs.texto(QStringLiteral("IdMesa"));
        if (cuenta.isNull() || cuenta.compare(mesa, Qt::CaseInsensitive) != 0) {
            cerrar();
            cuenta = mesa;
            consumo = 0;
            personas = 0;
            // The arrival is taken once, from the first row of the account, while ultimo below is
            // overwritten by each row and ends as the time of the last one. Both depend on the
            // query's order by IdComanda.
            llegada = rs.texto(QStringLiteral("Hora"));
        }
        consumo += rs.numero(QStringLiteral("Valor"));
        personas += FormatoFijo::leerNumero(rs.texto(QStringLiteral("detalle2"))).value_or(0);
        ultimo = rs.texto(QStringLiteral("Hora"));
    }
    cerrar();
    return Recordset::fromRows(
        {QStringLiteral("IdMesa"), QStringLiteral("CONSUMO"), QStringLiteral("ULTIMO"),
         QStringLiteral("LLEGADA"), QStringLiteral("personas"), QStringLiteral("MOMENTO"),
         QStringLiteral("MOMENTO2"), QStringLiteral("PERMANENCIA"), QStringLiteral("PEDIDO")},
        filas);
}

// Has two roads. A quantity above 0 and below the units of the line splits it: the line shrinks
// and a new one is written at the destination. The full quantity, or one of 0 or less, moves the
// whole row by changing its account and number.
bool CuentasAbiertas::TrasladarProducto(qint32 idcomanda, const QString &Mesa, double cantidad)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The number of the destination account, which the moved units take on either road.
    const qint32 n = ControlComandas().IdFacturaCuenta(Mesa, false);
    // With the rate of the line's tax: the moved units' tax is figured from it.
    const Recordset linea = db.Query(QStringLiteral("SELECT c.*, x.VR AS TasaImpuesto FROM "
                                                    "COMANDAS c LEFT JOIN %1 x ON x.DESCRIPCION = "
                                                    "c.Impx WHERE c.IdComanda = ?")
                                         .arg(DAO_XX0100::vistaTasasImpuesto()),
                                     {idcomanda});
    if (!linea.ok()) {
        return false;
    }
    if (!EscrituraComandas::lineaAbierta(linea)) {
        t.rollback();
        return false;
    }
    const double c = linea.numero(QStringLiteral("Cantidad")); // negative on a sale
    const double q = cantidad;
    // As c is negative, -c is the number of units on the line. With c = -3, asking for 4 is
    // refused here, 3 moves the whole row and 2 splits it.
    if (q > 0 && q > -c) {
        t.rollback();
        ModuleMsg::MensajeError(
            QStringLiteral("No se pueden trasladar %1 unidades: la línea "
                           "tiene %2.")
                .arg(Utilidades::FormatoCantidad(q), Utilidades::FormatoCantidad(-c)),
            QStringLiteral("Traslado de producto"));
        return false;
    }
    const QString origen = linea.texto(QStringLiteral("idmesa"));
    const QString nombre = linea.texto(QStringLiteral("NombreProducto"));
    // Each row the move wrote goes to the central server as it then stands.
    const auto encolar = [](qint32 id) { return DiarioComandas::anunciar({id}); };

    if (q > 0 && -c != q) {
        // The moved units become a line of the destination, priced by the unit value of the
        // line as stored and rounded to whole units, with the base and tax of that value at the
        // rate of the line's tax (as every line whose value changes); the line keeps exactly the
        // rest, so that the two parts add up to the line's value, base and tax and no tax is
        // made or lost.
        const double base = linea.numero(QStringLiteral("BImp"));
        const double impuesto = linea.numero(QStringLiteral("ImpVr"));
        const double valor = linea.numero(QStringLiteral("Valor"));
        // A line of -3 units worth 10000 that gives up 2 sends -10000 / -3 * 2 = 6666.67, rounded
        // to 6667, and keeps 3333. The rest is found by subtraction and not by rounding a second
        // time, so both parts still add up to 10000.
        const double valorSale = std::nearbyint(-valor / c * q);
        const ReglasCuenta::BaseImpuesto sale = ReglasCuenta::baseImpuestoDeLinea(
            valorSale, FilasCuenta::tasaDe(linea.Fields(QStringLiteral("TasaImpuesto"))), valor,
            impuesto);
        const double ivaSale = sale.iva;
        const double baseSale = sale.base;
        // The line's own discount goes with the units by their share; a line that keeps other
        // data in Detalle1 (a delivery's) keeps it.
        const std::optional<double> descuento =
            FormatoFijo::leerNumero(linea.texto(QStringLiteral("Detalle1")));
        // The share is positive because c is negative: 2 units out of -3 give 2/3. The values of
        // both parts are handed over with it, the moved part first.
        const ReglasCuenta::RepartoDescuento partes = ReglasCuenta::repartirDescuento(
            descuento.value_or(0), -q / c, valorSale, valor - valorSale);
        const QVariant descuentoQueda =
            descuento ? QVariant(EscrituraComandas::textoDescuento(partes.queda))
                      : linea.Fields(QStringLiteral("Detalle1"));
        // Without a discount to share out, the new line starts with an empty Detalle1; other data
        // stays with the original line alone.
        const QString descuentoSale =
            descuento ? EscrituraComandas::textoDescuento(partes.sale) : QStringLiteral("");
        // Adding q to the negative quantity brings it nearer to 0: -3 and 2 leave -1. The update
        // has to touch exactly one row. It is written as Local because the line is queued once, by
        // encolar at the end.
        if (DiarioComandas::actualizar(
                QStringLiteral("Cantidad = ?, Valor = ?, BImp = ?, ImpVr = ?, Detalle1 = ?"),
                {c + q, valor - valorSale, base - baseSale, impuesto - ivaSale, descuentoQueda},
                QStringLiteral("IdComanda = ?"), {idcomanda}, DiarioComandas::Aviso::Local) != 1) {
            return false;
        }
        // The quantity goes in as -q to keep the sign of a sale. Waiter, nick and time come from
        // the original line, while the date is the working date. With ok at '0' the new line does
        // not make the destination count as printed. The insert announces this row itself, so the
        // queueing at the end concerns only the original line.
        const qint32 nueva = DiarioComandas::insertar(
            QStringLiteral("CodigoAB, idmesa, NombreProducto, Cantidad, Fecha, Mesero, Nick, "
                           "Estado, Concepto, ok, despCoc, desp, tdc, tdm, negocio, tin, "
                           "IdProducto, Hora, Valor, Detalle, ImprCoc, ImprM, BImp, Impx, ImpVr, "
                           "IdFactura, Tercero, Detalle1"),
            QStringLiteral("?, ?, ?, ?, ?, ?, ?, 'Pendiente', 'Ventas', '0', 'Y', 'X', 0, 0, ?, "
                           "'O', ?, ?, ?, ?, ' ', 'X', ?, ?, ?, ?, ?, ?"),
            {linea.texto(QStringLiteral("CodigoAB")), Mesa, nombre, -q, cfg().FechaTrabajoTexto,
             linea.texto(QStringLiteral("Mesero")), linea.texto(QStringLiteral("Nick")),
             linea.texto(QStringLiteral("negocio")), linea.Fields(QStringLiteral("IdProducto")),
             linea.texto(QStringLiteral("Hora")), valorSale, linea.texto(QStringLiteral("Detalle")),
             baseSale, linea.texto(QStringLiteral("Impx")), ivaSale, n,
             linea.texto(QStringLiteral("Tercero")), descuentoSale},
            DiarioComandas::Aviso::Anunciada);
        if (nueva <= 0) {
            t.rollback();
            return false;
        }
    } else if (DiarioComandas::actualizar(QStringLiteral("IdFactura = ?, idmesa = ?"), {n, Mesa},
                                          QStringLiteral("IdComanda = ?"), {idcomanda},
                                          DiarioComandas::Aviso::Local) != 1) {
        return false;
    }

    // The audit entry is filed under the destination account and its number, and names both
    // tables. The row queued after it is the reduced line on a split, or the moved row otherwise.
    if (!DAO_Correcciones().registrar(
            nombre,
            QStringLiteral("Traslado producto de la mesa %1 a la mesa %2").arg(origen, Mesa),
            QStringLiteral("Comandas"), 1, QString::number(n), Mesa) ||
        !encolar(idcomanda)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// One update joins both accounts and gives back the keys of the rows it changed; those keys then
// decide what is queued. The check of the loaded lines comes first, before a number is looked up
// or a row is touched.
bool CuentasAbiertas::TransladarMesa(const QString &mesaOrigen, const QString &mesaDestino,
                                     const QList<qint32> &cargadas)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // A table another station paid meanwhile is no longer the account on the screen: its new
    // account, if any, is not this operator's to move.
    if (!EscrituraComandas::cuentaCargadaSigue(
            mesaOrigen, cargadas,
            QStringLiteral("no se trasladó a %1")
                .arg(Utilidades::EtiquetaNombreMesa(mesaDestino).trimmed()))) {
        t.rollback();
        return false;
    }
    ControlComandas control;
    // The number of the destination comes first, and that of the origin counts only when the
    // destination has none. An origin numbered 120 moved onto a table with 0 gives 120 to the
    // whole joined account; if both have 0, it stays 0.
    qint32 n = control.IdFacturaCuenta(mesaDestino, false);
    if (n == 0) {
        n = control.IdFacturaCuenta(mesaOrigen, false);
    }
    // The joined account is one account with one number, the destination's own lines too: a
    // pre-billed table moved onto an open one that had none would otherwise leave those lines out
    // of the account its number reads, while its settlement closes every line of the table. Only
    // the rows the move changes are written, and so announced: a destination row that already
    // had the number is no news to the central server.
    Recordset movidas = DiarioComandas::actualizarDevolviendo(
        QStringLiteral("idmesa = ?, IdFactura = ?"), {mesaDestino, n},
        QStringLiteral("Estado = 'Pendiente' AND (idmesa = ? OR (idmesa = ? AND (IdFactura IS "
                       "NULL OR IdFactura <> ?)))"),
        {mesaOrigen, mesaDestino, n}, QStringLiteral("IdComanda"));
    if (!movidas.ok()) {
        t.rollback();
        return false;
    }
    // The update gives back only keys, so the full rows are read again below, with their new
    // account and number, before they are queued.
    QVariantList claves;
    for (movidas.MoveFirst(); !movidas.eof(); movidas.MoveNext()) {
        claves << movidas.Fields(QStringLiteral("IdComanda"));
    }
    DAO_Correcciones auditoria;
    const QString nombre = QStringLiteral("Traslado %1 a %2").arg(mesaOrigen, mesaDestino);
    const QString concepto =
        QStringLiteral("Traslado Completo de la mesa %1 a la mesa %2").arg(mesaOrigen, mesaDestino);
    // The same entry is written under each of the two accounts, so the move shows in the trail of
    // either.
    for (const QString &cuenta : {mesaOrigen, mesaDestino}) {
        if (!auditoria.registrar(nombre, concepto, QStringLiteral("Comandas"), 1,
                                 QString::number(n), cuenta)) {
            return false;
        }
    }
    // An IN list with nothing in it is not valid SQL, so a move that changed no row skips the
    // reading. Otherwise the list gets one placeholder per key: three keys give "?, ?, ?".
    if (!claves.isEmpty()) {
        Recordset filas = db.Query(
            QStringLiteral("SELECT * FROM COMANDAS WHERE IdComanda IN (%1) ORDER BY IdComanda")
                .arg(QStringList(claves.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            claves);
        if (!filas.ok() || !DiarioComandas::anunciarLista(filas)) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

QList<LineaComanda> CuentasAbiertas::getMesasDomicilioPendientes()
{
    return domiciliosPendientesDe(leerPendientes());
}

// Gathers the rows by delivery number in a sorted map, so the board comes out in number order
// whatever the order of the rows.
QList<LineaComanda> CuentasAbiertas::domiciliosPendientesDe(Recordset rs)
{
    struct Domicilio {
        qint32 salida = 0;
        qint32 espera = 0; // of its first line
        bool visto = false;
    };
    std::map<qint32, Domicilio> domicilios; // by number
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        qint32 cuenta = 0;
        if (!cuentaDeClase(rs.texto(QStringLiteral("idmesa")), &ClaseCuenta::esNumeroDomicilio,
                           &cuenta)) {
            continue;
        }
        Domicilio &d = domicilios[cuenta];
        const qint32 tdm = qint32(rs.entero(QStringLiteral("tdm")));
        // The lowest tdm wins, so one line that has not left, at 0, keeps the whole delivery as
        // not left: 0 and 615 give 0. As 0 is a real value here, visto is needed to tell the first
        // row from the later ones.
        d.salida = d.visto ? std::min(d.salida, tdm) : tdm;
        // Keeps the longest wait found among the lines of the delivery.
        d.espera = std::max(d.espera, NewVB::MinutosEsperaDeFila(rs));
        d.visto = true;
    }
    QList<LineaComanda> tablero;
    for (const auto &[cuenta, d] : domicilios) {
        LineaComanda l;
        // The board shows the number without the base of its kind: an account at the base plus 7
        // is listed as "7".
        l.idmesa = QString::number(cuenta - ClaseCuenta::kBaseDomicilio);
        // Not left yet (0): no minutes on the way; left this very minute: 1.
        // tdm holds the business minute it left at.
        qint32 enCamino = d.salida;
        if (d.salida > 0) {
            enCamino = std::max(NewVB::MinutosEspera(QDate(), QTime(), d.salida), 1);
        }
        l.minutosEnCamino = qint16(enCamino);
        // What remains is the wait before leaving: 40 minutes in all with 15 on the way give 25.
        // The absolute value covers a delivery that left in the minute it was ordered, where a
        // wait of 0 less the minimum of 1 would be negative.
        l.minutosEspera = qint16(std::abs(d.espera - enCamino));
        tablero << l;
    }
    // An empty board is returned as one entry with number "0", so callers find at least one
    // element and have to recognise that one as no delivery.
    if (tablero.isEmpty()) {
        LineaComanda vacia;
        vacia.idmesa = QStringLiteral("0");
        tablero << vacia;
    }
    return tablero;
}

QList<LineaComanda> CuentasAbiertas::getCuentasMostradorPendientes()
{
    return mostradorPendienteDe(leerPendientes());
}

QList<LineaComanda> CuentasAbiertas::mostradorPendienteDe(Recordset rs)
{
    // Number -> the first row of the account (the lowest key) and its time; two spellings of
    // one number are one account.
    std::map<qint32, std::pair<qint64, QString>> cuentas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        qint32 cuenta = 0;
        if (!cuentaDeClase(rs.texto(QStringLiteral("idmesa")), &ClaseCuenta::esNumeroMostrador,
                           &cuenta)) {
            continue;
        }
        const qint64 clave = rs.entero(QStringLiteral("IdComanda"));
        const auto [it, nueva] =
            cuentas.try_emplace(cuenta, clave, rs.texto(QStringLiteral("Hora")));
        // The rows come in the order of the account's text, so two spellings of one number can
        // arrive apart and the later one may hold the lower key. try_emplace leaves an existing
        // entry as it was, hence the replacement by hand.
        if (!nueva && clave < it->second.first) {
            it->second = {clave, rs.texto(QStringLiteral("Hora"))};
        }
    }
    QList<LineaComanda> lista;
    for (const auto &[cuenta, primera] : cuentas) {
        const QString &hora = primera.second;
        LineaComanda l;
        l.idmesa = QString::number(cuenta - ClaseCuenta::kBaseMostrador);
        l.Hora = LineaComanda::horaDeTexto(hora);
        lista << l;
    }
    // Same convention as the delivery board: a single entry "0" means there are no counter
    // accounts open.
    if (lista.isEmpty()) {
        LineaComanda vacia;
        vacia.idmesa = QStringLiteral("0");
        lista << vacia;
    }
    return lista;
}

qint32 CuentasAbiertas::getOcupacionClientes()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT Detalle2 FROM COMANDAS WHERE Estado = 'Pendiente' AND Detalle2 <> ''"));
    // The amounts are added as they are and rounded once at the end. Text that is not a number
    // adds nothing, and a failed read gives 0.
    double personas = 0;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        personas += FormatoFijo::leerNumero(rs.texto(QStringLiteral("Detalle2"))).value_or(0);
    }
    return qint32(std::nearbyint(personas));
}

// Only sale rows count, as on the table board, so an account with nothing but other rows does not
// occupy a table. A failed read gives 0, the same as an empty room.
qint32 CuentasAbiertas::getOcupacionMesa()
{
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT COUNT(DISTINCT idmesa) AS n FROM COMANDAS "
                                          "WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'"));
    return rs.ok() && !rs.eof() ? qint32(rs.entero(QStringLiteral("n"))) : 0;
}

// Answers one more than the last account in the database's order of idmesa. Only when that last
// one is 50 does it look for a gap from the start. With no open account, or a failed read, the
// answer is 1.
qint32 CuentasAbiertas::BuscarMesaDomicilio()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT DISTINCT idmesa FROM COMANDAS WHERE Estado = 'Pendiente' ORDER BY idmesa"));
    if (!rs.ok() || rs.RecordCount() == 0) {
        return 1;
    }
    const auto de = [](const QString &cuenta) {
        return qint32(FormatoFijo::leerNumero(cuenta).value_or(0));
    };
    rs.MoveLast();
    const qint32 ultima = de(rs.texto(QStringLiteral("idmesa")));
    if (ultima != 50) {
        return ultima + 1;
    }
    // Position and number go up together, so the first row where they differ marks the gap: with
    // 1, 2, 4 and 50, the third row holds 4 and the answer is 3. If 1 to 50 are all taken, the
    // answer is 50 itself.
    qint32 i = 1;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i) {
        if (de(rs.texto(QStringLiteral("idmesa"))) != i && i <= 50) {
            return i;
        }
    }
    return ultima;
}

void CuentasAbiertas::EliminarMesa(const QString &mesa)
{
    Q_UNUSED(mesa);
}

QStringList CuentasAbiertas::getMesasImpresionPendiente()
{
    clsConnAdmin &db = ConexionBD();
    // One step: a line saved between the list and the clearing would be cleared unlisted.
    Transaccion t(db);
    Recordset rs = db.Query(QStringLiteral("SELECT DISTINCT idmesa FROM COMANDAS WHERE "
                                           "ImprM = 'X' AND Estado = 'Pendiente' ORDER BY idmesa"));
    QStringList cuentas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        cuentas << rs.texto(QStringLiteral("idmesa"));
    }
    // Nothing to print is answered with a list of one null text, not with an empty list, so
    // callers have to look at the first element. A failure below gives the same answer.
    if (cuentas.isEmpty()) {
        return {QString()};
    }
    // The accounts are handed out only once their marks are cleared and committed; otherwise the
    // next call would list them again and they would be printed twice.
    if (DiarioComandas::actualizar(QStringLiteral("ImprM = ' '"), {}, QStringLiteral("ImprM = 'X'"),
                                   {}, DiarioComandas::Aviso::Local) < 0 ||
        !t.commit()) {
        return {QString()};
    }
    return cuentas;
}

// The newest row is the one with the highest IdComanda. When the invoice has no row on that
// account, or the read fails, the line goes back just as it was constructed.
LineaComanda CuentasAbiertas::getUltimaLineaFactura(qint32 idfactura, const QString &idmesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa, Hora FROM COMANDAS WHERE IdFactura = ? AND idmesa = ? "
                       "ORDER BY IdComanda DESC LIMIT 1"),
        {idfactura, idmesa});
    LineaComanda l;
    if (rs.ok() && !rs.eof()) {
        l.idmesa = rs.texto(QStringLiteral("idmesa"));
        l.Hora = LineaComanda::horaDeTexto(rs.texto(QStringLiteral("Hora")));
    }
    return l;
}
