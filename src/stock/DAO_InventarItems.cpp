// The older item table INVENTAR, now chiefly the expense concepts with their accounts, and the
// stock kept by name in it: the part of DAO_Inventar that works on it (its own file, so the
// supply catalogue's part stays readable).
#include "DAO_Inventar.h"

#include "DAO_MovInv.h"
#include "NumeroCampo.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "domain/ResumenDiario.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDate>

#include <optional>

namespace {

// A bare condition without a leading or trailing AND, so each query that pastes it in supplies its
// own. It compares the two names exactly, case included as far as the column's collation does.
const QString kSinTraslados =
    QStringLiteral("Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO'");

// Wraps the text for a LIKE that finds it anywhere in the name. Only the two outer percent signs
// are meant as wildcards, which is why the text goes through literal first. An empty text gives
// '%%', which matches every name that is not null.
QString contiene(const QString &texto)
{
    return QLatin1Char('%') + TextoLike::literal(texto) + QLatin1Char('%');
}

// The texts of one column of the rows, from element 0; one empty element when there is none.
QStringList desdeCero(Recordset rs, const QString &campo)
{
    QStringList lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista << rs.texto(campo);
    }
    // The placeholder keeps element 0 readable for callers. A failed query ends here too, so the
    // list alone does not tell a failure from an empty result.
    if (lista.isEmpty()) {
        lista << QString();
    }
    return lista;
}

// The same from element 1, element 0 empty (the only one when there is none).
QStringList desdeUno(Recordset rs, const QString &campo)
{
    QStringList lista{QString()};
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista << rs.texto(campo);
    }
    return lista;
}

// One text of the first row of an item of that name; the empty text when there is none.
QString campoDelItem(const QString &campo, const QString &nombre)
{
    // The column goes in through arg because a column name cannot be bound as a parameter, so
    // campo must be a fixed name from the code and not typed text. Where several rows share the
    // name, the lowest idrg decides, as in getItemInventar.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT %1 AS valor FROM INVENTAR WHERE Nombre = ? ORDER BY idrg LIMIT 1")
            .arg(campo),
        {nombre});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("valor")) : QString();
}

// Adds up the quantities of the sales summary, signs included, for the rows that meet the
// condition. The condition is pasted in after WHERE, so it must be fixed text from the code, and p
// must hold one value for each question mark in the same order.
double sumaResumen(const QString &condicion, const Parametros &p)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Cantidad) AS numero FROM RVENT WHERE ") + condicion, p);
    // A SUM without GROUP BY gives one row even when nothing matches, its value then null, so the
    // 0.0 here covers a query that failed rather than an empty period.
    return rs.ok() && !rs.eof() ? numeroCampo(rs, QStringLiteral("numero")) : 0.0;
}

// The newest count of the item in the sales summary dated on or before the day (any day when
// the day is invalid): its date and quantity.
std::optional<std::pair<QDate, double>> ultimoConteo(const QString &nombre, const QDate &hasta)
{
    QString sql = QStringLiteral("SELECT Cantidad, Fecha FROM RVENT WHERE Concepto = 'Registro "
                                 "Inventario' AND NombreProducto = ?");
    Parametros p{nombre};
    if (hasta.isValid()) {
        sql += QStringLiteral(" AND Fecha <= ?");
        p << Utilidades::FechaIso(hasta);
    }
    // Several counts can carry the same date; the highest id then wins, which is the row taken as
    // the newest.
    Recordset rs =
        ConexionBD().Query(sql + QStringLiteral(" ORDER BY Fecha DESC, id DESC LIMIT 1"), p);
    if (!rs.ok() || rs.eof()) {
        return std::nullopt;
    }
    return std::pair{Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha"))),
                     numeroCampo(rs, QStringLiteral("Cantidad"))};
}

} // namespace

// ---- The expense concepts --------------------------------------------------------------------

FichaItemInventar DAO_Inventar::getItemInventar(const QString &nombre)
{
    FichaItemInventar f;
    clsConnAdmin &conn = ConexionBD();
    Recordset rs = conn.Query(
        QStringLiteral("SELECT * FROM INVENTAR WHERE Nombre = ? ORDER BY idrg LIMIT 1"), {nombre});
    if (!rs.ok() || rs.eof()) {
        // An unknown name and a failed query both give back the untouched record, so a caller has
        // to look at a field such as Nombre to know whether the item was found.
        return f;
    }
    f.idrg = static_cast<qint32>(rs.entero(QStringLiteral("idrg")));
    f.Codigo = static_cast<qint32>(rs.entero(QStringLiteral("Codigo")));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Porcion = rs.texto(QStringLiteral("Porcion"));
    f.Tipo = rs.texto(QStringLiteral("Tipo"));
    f.Valor = static_cast<qint16>(rs.entero(QStringLiteral("Valor")));
    f.Fecha = rs.texto(QStringLiteral("Fecha"));
    f.Cantidad = numeroCampo(rs, QStringLiteral("Cantidad"));
    f.Numero = static_cast<qint16>(rs.entero(QStringLiteral("Numero")));
    f.entradas = static_cast<qint16>(rs.entero(QStringLiteral("entradas")));
    f.Costo = numeroCampo(rs, QStringLiteral("Costo"));
    f.Saldo = numeroCampo(rs, QStringLiteral("Saldo"));
    f.Control = static_cast<qint16>(rs.entero(QStringLiteral("Control")));
    f.Filtro = static_cast<qint16>(rs.entero(QStringLiteral("Filtro")));
    f.Medida = rs.texto(QStringLiteral("Medida"));
    f.CantidadMedida = numeroCampo(rs, QStringLiteral("CantidadMedida"));
    f.StockMin = numeroCampo(rs, QStringLiteral("StockMin"));
    f.StockMax = numeroCampo(rs, QStringLiteral("StockMax"));

    // Every prefix of the code that is an account of the chart, read in one query. The names run
    // from the most general account down, one a line, the item's own account followed by three
    // blanks; each ancestor found adds one more line break at the end.
    const QString codigo = QString::number(f.Codigo);
    // One question mark and one bound value for each prefix of the code. For 5135 the values are
    // 5, 51, 513 and 5135. A prefix sorts ahead of the longer codes that begin with it, which
    // gives the order from general to particular.
    QStringList marcas;
    Parametros p;
    for (int n = 1; n <= codigo.size(); ++n) {
        marcas << QStringLiteral("?");
        p << codigo.left(n);
    }
    Recordset puc = conn.Query(QStringLiteral("SELECT Codigo, Nombre FROM PUC WHERE Codigo IN (%1) "
                                              "ORDER BY Codigo")
                                   .arg(marcas.join(QStringLiteral(", "))),
                               p);
    QString d;
    int ancestros = 0;
    for (; puc.ok() && !puc.eof(); puc.MoveNext()) {
        const bool propia = puc.texto(QStringLiteral("Codigo")) == codigo;
        // Only accounts other than the item's own count as ancestors. With 5, 51 and 5135 in the
        // chart but not 513, the text has three name lines, the last with the three blanks, and
        // then two extra line breaks.
        ancestros += propia ? 0 : 1;
        d += puc.texto(QStringLiteral("Nombre")) + (propia ? QStringLiteral("   ") : QString()) +
             QStringLiteral("\r\n");
    }
    f.DescripcionCuenta = d + QStringLiteral("\r\n").repeated(ancestros);
    return f;
}

// The aliases CODIGOC and control are the names getListaGastos reads the columns by, so they must
// change together. Sorting by idrg after the name keeps rows of one name in a steady order.
Recordset DAO_Inventar::getNombresGastosRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT Nombre, Codigo AS CODIGOC, Control AS control "
                                             "FROM INVENTAR WHERE ") +
                              kSinTraslados +
                              QStringLiteral(" AND Nombre <> '*' ORDER BY Nombre, idrg"));
}

// Turns the rows of getNombresGastosRs into records with only Nombre, Codigo and Control filled;
// the other fields keep their defaults, so these records cannot stand in for those of
// getItemInventar.
QList<FichaItemInventar> DAO_Inventar::getListaGastos()
{
    QList<FichaItemInventar> lista;
    for (Recordset rs = getNombresGastosRs(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaItemInventar f;
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.Codigo = qint32(rs.entero(QStringLiteral("CODIGOC")));
        f.Control = qint16(rs.entero(QStringLiteral("control")));
        lista.append(f);
    }
    // With no concepts, or after a failed query, the list still holds one blank record, so its
    // first element can be read without a test.
    if (lista.isEmpty()) {
        lista.append(FichaItemInventar{});
    }
    return lista;
}

// Finds the text anywhere in the name and leaves out the '*' row, but unlike listaEgresos it does
// keep the two cash names of kSinTraslados. No match gives a list with one empty text.
QStringList DAO_Inventar::ListaNombresGastos(const QString &nombre, qint32)
{
    return desdeCero(ConexionBD().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Nombre "
                                                       "LIKE ? AND NOT Nombre = '*' ORDER BY "
                                                       "Nombre"),
                                        {contiene(nombre)}),
                     QStringLiteral("Nombre"));
}

// Looks for the name and inserts the concept inside one transaction. The record supplies only
// Codigo, Nombre and Tipo; the other columns written start at fixed values, and the date is the
// clock's day, not the working date of the configuration.
bool DAO_Inventar::RegistrarEgreso(const FichaItemInventar &item)
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Names find the concepts: a second row of one name would never be found again.
    Recordset existe = db.Query(
        QStringLiteral("SELECT idrg FROM INVENTAR WHERE UPPER(Nombre) = UPPER(?)"), {item.Nombre});
    if (!existe.ok()) {
        return false;
    }
    if (!existe.eof()) {
        // The transaction ends before the message is shown, so it is not held open while the user
        // reads it.
        t.rollback();
        ModuleMsg::MensajeError(
            QStringLiteral("El concepto %1 ya esta registrado").arg(item.Nombre), titulo);
        return false;
    }
    // Control is the picture of the concept's button, counted from 1: a new concept shows the
    // first one.
    if (db.comando(
            QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Tipo, Fecha, "
                           "Cantidad, Medida, CantidadMedida, Filtro, Control) VALUES (?, ?, "
                           "'UNIDAD', ?, ?, 0, 'UNIDAD', 1, 0, 1)"),
            {item.Codigo, item.Nombre, item.Tipo,
             Utilidades::FechaIso(platform::Clock::now().date())}) != 1) {
        return false;
    }
    return t.commit();
}

// The name is the key here and is not itself changed: the row updated is the one of lowest idrg,
// the same that getItemInventar reads. Quantity, date, cost and balance are left alone. For an
// unknown name MIN gives null, no row matches and the result is false.
bool DAO_Inventar::modificarItemInventar(const FichaItemInventar &item)
{
    return ConexionBD().comando(
               QStringLiteral("UPDATE INVENTAR SET Porcion = ?, Tipo = ?, Codigo = ?, Medida = ?, "
                              "CantidadMedida = ?, Filtro = ?, Actualiza = 'X', StockMin = ?, "
                              "StockMax = ? WHERE idrg = (SELECT MIN(idrg) FROM INVENTAR WHERE "
                              "Nombre = ?)"),
               {item.Porcion, item.Tipo, item.Codigo, item.Medida, item.CantidadMedida, item.Filtro,
                item.StockMin, item.StockMax, item.Nombre}) > 0;
}

// Leaves out the concepts whose account begins with 62. The code is cast to text because the test
// is on its first digits: 6205 drops out, while 5135 and 1620 stay. The '*' row is not filtered
// here.
QStringList DAO_Inventar::listaEgresos()
{
    return desdeCero(ConexionBD().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE "
                                                       "CAST(Codigo AS TEXT) NOT LIKE '62%' AND ") +
                                        kSinTraslados + QStringLiteral(" ORDER BY Nombre")),
                     QStringLiteral("Nombre"));
}

// Joins the lines of COMANCYG, without a date limit, to those of the summary from the last 90 days
// before the working date. With a working date of 2024-04-01 the summary is read from 2024-01-02
// on. UNION ALL keeps equal lines, since two identical expenses are two expenses.
Recordset DAO_Inventar::getHistoricoGastos(const QString &nombre)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto AS NOMBREPRODUCTO, Cantidad AS CANTIDAD, Valor AS "
                       "valor, Fecha AS FECHA FROM COMANCYG WHERE NombreProducto = ? UNION ALL "
                       "SELECT NombreProducto, Cantidad, Valor, Fecha FROM RVENT WHERE "
                       "NombreProducto = ? AND Fecha >= ? ORDER BY 4, 1"),
        {nombre, nombre, Utilidades::FechaIso(cfg().FechaTrabajo.addDays(-90))});
    if (!rs.ok()) {
        return rs;
    }
    // The rows are copied into a recordset in memory because the value has to become money text.
    // From here on the column is called VALORES and is for display, not for adding up. On a
    // failure the original recordset goes back instead, so callers should test ok first.
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext()) {
        filas << QVariantList{rs.texto(QStringLiteral("NOMBREPRODUCTO")),
                              rs.Fields(QStringLiteral("CANTIDAD")),
                              Utilidades::FormatoMoneda(rs.Fields(QStringLiteral("valor"))),
                              rs.texto(QStringLiteral("FECHA"))};
    }
    return Recordset::fromRows({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("CANTIDAD"),
                                QStringLiteral("VALORES"), QStringLiteral("FECHA")},
                               std::move(filas));
}

// ---- Items kept by name ------------------------------------------------------------------------

Recordset DAO_Inventar::listaProductos(const QString &nombre)
{
    // The same selection as ListaNombresGastos, but as a recordset: with no match it is simply
    // empty, without the blank element.
    return ConexionBD().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Nombre LIKE ? AND "
                                             "NOT Nombre = '*' ORDER BY Nombre"),
                              {contiene(nombre)});
}

QString DAO_Inventar::porcion_insumo(const QString &nombre)
{
    return campoDelItem(QStringLiteral("Porcion"), nombre);
}

QString DAO_Inventar::MedidaInsumo(const QString &nombre)
{
    return campoDelItem(QStringLiteral("Medida"), nombre);
}

double DAO_Inventar::CantidadMedidaInsumo(const QString &nombre)
{
    return campoDelItem(QStringLiteral("CantidadMedida"), nombre).toDouble();
}

qint16 DAO_Inventar::NumeroFiltro(const QString &nombre)
{
    // An unknown name gives 0 here as well, the same value as an item registered with filter 0.
    return qint16(campoDelItem(QStringLiteral("Filtro"), nombre).toInt());
}

// Gives the largest conversion quantity of a unit, or 1 when the unit has no row. The argument is
// changed to upper case in the caller's own variable, so pass a copy when the original spelling
// still matters.
double DAO_Inventar::unidad_fundamental(QString &nombre)
{
    nombre = nombre.toUpper();
    // Remembers the last unit asked for, which saves a query when the same item is worked out day
    // after day. The remembered value stays until another unit is asked for, so a change in
    // CONVERSION does not show before that.
    if (m_unidadFundamental && m_unidadFundamental->first == nombre) {
        return m_unidadFundamental->second;
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT MAX(Cantidad) AS numero FROM CONVERSION WHERE UPPER(Unidad) = ? "
                       "GROUP BY Unidad"),
        {nombre});
    // A failure answers 1 without remembering it, so the next call tries the query again.
    if (!rs.ok()) {
        return 1;
    }
    // Because of the GROUP BY, an unknown unit gives no row at all instead of one with a null
    // maximum; that is what lets eof stand for a factor of 1. This result is remembered.
    const double factor = rs.eof() ? 1.0 : numeroCampo(rs, QStringLiteral("numero"));
    m_unidadFundamental = std::pair{nombre, factor};
    return factor;
}

// The names begin at element 1, so a position in this list is one more than the row's place in the
// query, and a list of size 1 means no match.
QStringList DAO_Inventar::ListaNombresInsumosFiltro(qint16 filtro, const QString &nombre)
{
    return desdeUno(
        ConexionBD().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Filtro = ? AND "
                                          "Nombre LIKE ? ORDER BY Nombre"),
                           {int(filtro), contiene(nombre)}),
        QStringLiteral("Nombre"));
}

QStringList DAO_Inventar::ListaPorciones()
{
    return desdeUno(ConexionBD().Query(QStringLiteral(
                        "SELECT Porcion FROM INVENTAR GROUP BY Porcion ORDER BY Porcion")),
                    QStringLiteral("Porcion"));
}

Recordset DAO_Inventar::ListaInsumosMedida(const QString &nombre)
{
    return ConexionBD().Query(QStringLiteral("SELECT Nombre, Porcion FROM INVENTAR WHERE Nombre "
                                             "LIKE ? ORDER BY Nombre"),
                              {contiene(nombre)});
}

// Writes the balance to all rows of that name, not just the one of lowest idrg. The test is for 0
// or more, so a name that matches no row still counts as success; only an error gives false.
bool DAO_Inventar::ActualizarSaldos(const QString &nombre, double saldo)
{
    return ConexionBD().comando(QStringLiteral("UPDATE INVENTAR SET Saldo = ? WHERE Nombre = ?"),
                                {saldo, nombre}) >= 0;
}

// Offers at most five products that have a recipe and also exist as items with a filter above 0.
// The grouping turns the several ingredient lines of one recipe into a single row.
Recordset DAO_Inventar::SubProductosProduccion(const QString &nombre)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT R.Producto AS PRODUCTO, I.Porcion AS PORCION FROM RZS AS R INNER "
                       "JOIN INVENTAR AS I ON I.Nombre = R.Producto WHERE I.Filtro > 0 AND "
                       "R.Producto LIKE ? GROUP BY R.Producto, I.Porcion ORDER BY R.Producto "
                       "LIMIT 5"),
        {contiene(nombre)});
}

// ---- Balances of an item kept by name
// ------------------------------------------------------------

SaldoItemInventar DAO_Inventar::limpiarSaldoItem()
{
    return {};
}

SaldoItemInventar DAO_Inventar::getSaldoItemVacio(const FichaItemInventar &, const QString &)
{
    return {};
}

// Starts from the quantity and date in the record, which registrarConteoItem stores with each
// count, and adds the signed quantities dated after it. Count rows are left out because they state
// a level, not a movement. With 40 counted on 10 March and later rows of -15 and 24, the balance
// is 49.
double DAO_Inventar::getSaldoActualItem(const FichaItemInventar &item)
{
    const QDate desde = Utilidades::LeerFecha(item.Fecha);
    return item.Cantidad +
           sumaResumen(QStringLiteral("NombreProducto = ? AND Fecha > ? AND Concepto <> 'Registro "
                                      "Inventario'"),
                       {item.Nombre, desde.isValid() ? Utilidades::FechaIso(desde)
                                                     : QStringLiteral("0000-00-00")});
}

// Finds the newest count up to the date. A date that cannot be read sets no limit, so the newest
// count of all is taken.
SaldoItemInventar DAO_Inventar::getUltimoConteoItem(const FichaItemInventar &item,
                                                    const QString &fecha)
{
    SaldoItemInventar s;
    s.Nombre = item.Nombre;
    s.Porcion = item.Porcion;
    s.Medida = item.Medida;
    s.CantidadMedida = item.CantidadMedida;
    if (const auto conteo = ultimoConteo(item.Nombre, Utilidades::LeerFecha(fecha))) {
        s.FechaConteo = DAO_MovInv::fechaCorta(conteo->first);
        s.CantidadConteo = conteo->second;
    } else {
        // Without a count the period is taken to open on 1 January of the clock's year, and the
        // counted quantity keeps its default. The text must stay in a form LeerFecha can read,
        // because getDiferenciaConteoItem turns it back into a date.
        s.FechaConteo =
            QStringLiteral("01/01/") + QString::number(platform::Clock::now().date().year());
    }
    return s;
}

// Gathers what moved the item between two dates, both included; an empty second date means the
// first day alone. SaldoTeorico is here only the net change of the period, without any opening
// quantity. Dates that cannot be read leave just the item's own data filled.
SaldoItemInventar DAO_Inventar::getMovimientosItem(const FichaItemInventar &item,
                                                   const QString &desde, const QString &hasta)
{
    SaldoItemInventar s;
    s.Nombre = item.Nombre;
    s.Porcion = item.Porcion;
    s.Medida = item.Medida;
    s.CantidadMedida = item.CantidadMedida;
    const QDate inicio = Utilidades::LeerFecha(desde);
    const QDate fin = hasta.isEmpty() ? inicio : Utilidades::LeerFecha(hasta);
    if (!inicio.isValid() || !fin.isValid()) {
        return s;
    }

    // The recipes' period is read as "after the first date", the others include it.
    const QList<LineaConsumoItem> consumos =
        inicio == fin ? getConsumoRecetasItem(item, Utilidades::FechaIso(inicio),
                                              Utilidades::FechaIso(inicio))
                      : getConsumoRecetasItem(item, Utilidades::FechaIso(inicio.addDays(-1)),
                                              Utilidades::FechaIso(fin));
    bool vendidoComoReceta = false;
    for (const LineaConsumoItem &l : consumos) {
        // consumoRecetas puts a blank line at the head of its list, which must not reach the
        // detail.
        if (l.Nombre.isEmpty()) {
            continue;
        }
        s.Consumos << l;
        s.ConsumoRecetas += l.Cantidad;
        vendidoComoReceta |= l.Nombre.compare(item.Nombre, Qt::CaseInsensitive) == 0;
    }
    const Parametros rango{item.Nombre, Utilidades::FechaIso(inicio), Utilidades::FechaIso(fin)};
    // When the item is sold under its own name through a recipe, those sales are already in
    // ConsumoRecetas. Adding them to Ventas as well would take them off the balance twice.
    if (!vendidoComoReceta) {
        s.Ventas = std::abs(sumaResumen(QStringLiteral("NombreProducto = ? AND Fecha >= ? AND "
                                                       "Fecha <= ? AND (Concepto = 'Ventas' OR "
                                                       "Concepto = 'Inventario Cortesia')"),
                                        rango));
    }
    s.Compras = sumaResumen(QStringLiteral("NombreProducto = ? AND Fecha >= ? AND Fecha <= ? AND "
                                           "Concepto = 'Compras y Gastos' AND Cantidad <> 0"),
                            rango);
    s.Movimientos = DAO_MovInv().MovimientoDesdeHasta(
        item.Nombre, Utilidades::FechaIso(inicio.addDays(-1)), Utilidades::FechaIso(fin));
    // ConsumoRecetas comes with its own sign and is added, while Ventas was made positive above
    // and is subtracted. Movements of 10, recipes of -6, sales of 4 and purchases of 20 give 10 -
    // 6 - 4 + 20 = 20.
    s.SaldoTeorico = s.Movimientos + s.ConsumoRecetas - s.Ventas + s.Compras;
    return s;
}

// Compares a count with what the previous count and the movements since then lead one to expect.
// If 50 were counted on 10 March and 30 on 17 March, with a net change of -18 from the 11th to the
// 17th, the theoretical balance is 32 and the difference -2, a shortage.
SaldoItemInventar DAO_Inventar::getDiferenciaConteoItem(const FichaItemInventar &item,
                                                        const QString &fecha)
{
    const SaldoItemInventar conteo = getUltimoConteoItem(item, fecha);
    const QDate diaConteo = Utilidades::LeerFecha(conteo.FechaConteo);
    // The period runs from the day after the count before this one (from the start of the year
    // when there was none) up to this count, and starts from that count's quantity.
    const auto anterior = ultimoConteo(item.Nombre, diaConteo.addDays(-1));
    const QDate desde = anterior ? anterior->first.addDays(1) : QDate(diaConteo.year(), 1, 1);
    // The day of the count belongs to the period it closes, and the next period starts a day
    // later, so no day's movements enter two differences.
    SaldoItemInventar s =
        getMovimientosItem(item, Utilidades::FechaIso(desde), Utilidades::FechaIso(diaConteo));
    s.FechaConteo = conteo.FechaConteo;
    s.CantidadConteo = conteo.CantidadConteo;
    // getMovimientosItem gave only the net change; the opening quantity has to be added before the
    // difference is taken.
    s.SaldoTeorico += anterior ? anterior->second : 0.0;
    s.Diferencia = s.CantidadConteo - s.SaldoTeorico;
    return s;
}

// Gives the movements of the period and, when there is a count on its first day, the outcome of
// that count.
SaldoItemInventar DAO_Inventar::getResumenItem(const FichaItemInventar &item, const QString &desde,
                                               const QString &hasta)
{
    SaldoItemInventar s = getMovimientosItem(item, desde, hasta);
    const QDate dia = Utilidades::LeerFecha(desde);
    if (!dia.isValid()) {
        return s;
    }
    Recordset conteo = ConexionBD().Query(
        QStringLiteral("SELECT id FROM RVENT WHERE Concepto = 'Registro Inventario' AND "
                       "NombreProducto = ? AND Fecha = ?"),
        {item.Nombre, Utilidades::FechaIso(dia)});
    if (conteo.ok() && !conteo.eof()) {
        // Only the four count fields are replaced. The theoretical balance then belongs to the
        // period that ended with the count, while purchases, sales and consumption remain those of
        // the dates asked for, so the two groups do not add up to each other.
        const SaldoItemInventar d = getDiferenciaConteoItem(item, Utilidades::FechaIso(dia));
        s.FechaConteo = d.FechaConteo;
        s.CantidadConteo = d.CantidadConteo;
        s.SaldoTeorico = d.SaldoTeorico;
        s.Diferencia = d.Diferencia;
    }
    return s;
}

// Records a count under the day before the working date, in the item and in the sales summary. The
// count comes in portions: 3 portions of 12 units are stored as 36, while the cost is the 3
// portions times the item's cost.
bool DAO_Inventar::registrarConteoItem(const FichaItemInventar &item, double conteo)
{
    const QString dia = Utilidades::FechaIso(cfg().FechaTrabajo.addDays(-1));
    const double cantidad = Utilidades::RedondearCantidad(conteo * item.CantidadMedida);
    const double costo = conteo * item.Costo;
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // This date and quantity are the starting point of getSaldoActualItem, so they are written in
    // the same transaction as the summary row.
    db.comando(QStringLiteral("UPDATE INVENTAR SET Fecha = ?, Cantidad = ?, Actualiza = 'X' WHERE "
                              "idrg = (SELECT MIN(idrg) FROM INVENTAR WHERE Nombre = ?)"),
               {dia, cantidad, item.Nombre});
    // The count is of a closed day, whose rows the central server already holds: the row
    // goes to it now, as it stands.
    const int cambiadas = ResumenDiario::actualizar(
        QStringLiteral("Cantidad = ?, Costo = ?, SubTotal = ?"), {cantidad, costo, costo},
        QStringLiteral("Concepto = 'Registro Inventario' AND NombreProducto = ? AND Fecha = ?"),
        {item.Nombre, dia}, ResumenDiario::Aviso::Anunciada);
    // A negative number is a failure; 0 means the day has no count yet and the row is inserted.
    // Counting the same day again therefore overwrites its row instead of adding a second one. If
    // neither write succeeds, the change to the item is undone too.
    if (cambiadas < 0 ||
        (cambiadas == 0 &&
         ResumenDiario::insertar(
             QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, Fecha, Costo, SubTotal"),
             QStringLiteral("'Registro Inventario', ?, ?, 0, ?, ?, ?"),
             {item.Nombre, cantidad, dia, costo, costo}, ResumenDiario::Aviso::Anunciada) == 0)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Lists day by day the products whose recipes used the item, running one recipe query for each
// day. Dates that cannot be read, or an end before the start, give the columns without rows.
ListadoReporte DAO_Inventar::cargarConsumoDiarioItem(const FichaItemInventar &item,
                                                     const QString &desde, const QString &hasta)
{
    using Clase = ListadoReporte::Clase;
    // The product's name takes the most room, the quantity the least.
    ListadoReporte consumo;
    consumo.columnas = {{QStringLiteral("Fecha"), Clase::Fecha, 0.27},
                        {QStringLiteral("Nombre"), Clase::Texto, 0.54},
                        {QStringLiteral("Cantd"), Clase::Cantidad, 0.19}};
    QDate dia = Utilidades::LeerFecha(desde);
    const QDate fin = hasta.isEmpty() ? dia : Utilidades::LeerFecha(hasta);
    for (; dia.isValid() && fin.isValid() && dia <= fin; dia = dia.addDays(1)) {
        double total = 0;
        for (const LineaConsumoItem &l :
             getConsumoRecetasItem(item, Utilidades::FechaIso(dia), Utilidades::FechaIso(dia))) {
            if (l.Nombre.isEmpty()) {
                continue;
            }
            // The magnitude is shown, since consumoRecetas negates the quantities it adds up.
            consumo.filas << ListadoReporte::Fila{{dia, l.Nombre, std::abs(l.Cantidad)}};
            total += std::abs(l.Cantidad);
        }
        // Written for days without consumption too, with a total of 0, so every day of the period
        // appears in the report.
        consumo.filas << ListadoReporte::Fila{{dia, QStringLiteral("Total Venta"), total},
                                              ListadoReporte::Resalte::Total};
    }
    return consumo;
}

// Averages the unit costs of purchases between two dates, both excluded, or of the four newest
// when there is no readable first date; the second date is then ignored. Each line weighs the same
// whatever its quantity: 100 units at 2 and 1 unit at 4 average 3.
double DAO_Inventar::getCostoPromedioCompras(const QString &nombre, const QString &desde,
                                             const QString &hasta)
{
    if (nombre.isEmpty()) {
        return 0;
    }
    // The purchase lines of closed days at their unit cost by the purchases' one rule; lines of
    // quantity 0 have no unit cost to average.
    QString sql = QStringLiteral("SELECT Unitario AS unitario FROM COSTOCOMPRAS WHERE Nombre = ? "
                                 "AND Abierta = 0 AND Cantidad <> 0");
    Parametros p{nombre};
    const QDate inicio = Utilidades::LeerFecha(desde);
    if (inicio.isValid()) {
        sql += QStringLiteral(" AND Fecha > ? AND Fecha < ?");
        const QDate fin = Utilidades::LeerFecha(hasta);
        p << Utilidades::FechaIso(inicio)
          << (fin.isValid() ? Utilidades::FechaIso(fin) : QStringLiteral("9999-12-31"));
        sql += QStringLiteral(" ORDER BY Fecha DESC, Orden DESC");
    } else {
        // Here the order matters, because it decides which four lines are kept.
        sql += QStringLiteral(" ORDER BY Fecha DESC, Orden DESC LIMIT 4");
    }
    Recordset rs = ConexionBD().Query(sql, p);
    double suma = 0;
    int n = 0;
    for (; rs.ok() && !rs.eof(); rs.MoveNext(), ++n) {
        suma += numeroCampo(rs, QStringLiteral("unitario"));
    }
    // Without purchases the answer is 0, which also avoids dividing by zero; callers cannot tell
    // it from a true cost of 0.
    return n == 0 ? 0.0 : suma / n;
}

// Reads the costs of one supply from CONSULTACOSTOS, where the code is compared as text. Codigo is
// filled only when a row was found, so an empty one tells that the costs are just defaults.
FichaInsumo DAO_Inventar::getCostosInsumo(qint32 codigo)
{
    FichaInsumo f;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT estimado, ipromedio, rpromedio, iueps, rueps FROM CONSULTACOSTOS "
                       "WHERE Codigo = ?"),
        {QString::number(codigo)});
    if (!rs.ok() || rs.eof()) {
        return f;
    }
    f.Codigo = QString::number(codigo);
    f.CostoEstimado = numeroCampo(rs, QStringLiteral("estimado"));
    f.CostoP =
        numeroCampo(rs, QStringLiteral("ipromedio")) + numeroCampo(rs, QStringLiteral("rpromedio"));
    f.Costo = numeroCampo(rs, QStringLiteral("iueps")) + numeroCampo(rs, QStringLiteral("rueps"));
    f.CostoPEPS = 0;
    return f;
}

// Works out, per product sold, how much of the item its recipe used. The source table and the
// condition are pasted into the SQL, so they must be fixed text from the code; the condition names
// the source RV, and its values travel in parametros.
QList<LineaConsumoItem> DAO_Inventar::consumoRecetas(const FichaItemInventar &item,
                                                     const QString &origen,
                                                     const QString &condicion,
                                                     const QVariantList &parametros)
{
    // A recipe counted in units or portions converts into itself; any other unit through the
    // conversion row into the item's own unit, scaled by the units one portion holds.
    const QString porcion = QStringLiteral("(R.Medida = 'UNIDAD' OR R.Medida = 'PORCION')");
    // The values are bound in the order the question marks appear in the text: units per portion,
    // item name, those of the condition, item unit. Moving a part of the query means moving its
    // value too.
    Parametros p{item.CantidadMedida, item.Nombre};
    p << parametros << item.Medida;
    // The inner join needs a conversion row: from the recipe's unit to itself for UNIDAD and
    // PORCION, otherwise to the item's unit. A recipe without one gives no line. A product that
    // uses the item in two units gives two lines.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT R.Producto AS NOMBRE, -(SUM(R.Cantidad * RV.Cantidad * "
                       "C.Cantidad)) * CASE WHEN %1 THEN 1 ELSE ? END AS NUMB FROM %2 AS RV "
                       "INNER JOIN RZS AS R ON R.Producto = RV.NombreProducto INNER JOIN "
                       "CONVERSION AS C ON C.Unidad = R.Medida WHERE R.Insumo = ? AND %3 AND "
                       "C.Medida = CASE WHEN %1 THEN C.Unidad ELSE ? END GROUP BY R.Producto, "
                       "R.Medida, C.Unidad ORDER BY R.Producto")
            .arg(porcion, origen, condicion),
        p);
    // A copy, because unidad_fundamental changes its argument to upper case and the item must stay
    // as it is.
    QString medida = item.Medida;
    const double factor = unidad_fundamental(medida);
    // An item without units per portion counts one.
    const double m = item.CantidadMedida == 0 ? 1.0 : item.CantidadMedida;
    // Brings the result to portions. For an item in grams with 500 per portion and a factor of
    // 1000, ten sales of 100 grams give -1000 * 500 = -500000; times 1000, over 500, over d =
    // 500000, that is -2 portions. The factor cancels out except for UNIDAD.
    double d = item.Medida == QLatin1String("UNIDAD") ? 1.0 : factor * m;
    // m cannot be 0 by now, so this happens only with a conversion factor of 0; the lines then
    // come out as 0 instead of dividing by zero.
    if (d == 0) {
        d = 1;
    }
    // The list opens with a blank line even when there are no sales. Callers that add up or
    // display the lines skip those with an empty name.
    QList<LineaConsumoItem> lineas{LineaConsumoItem{}};
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lineas << LineaConsumoItem{rs.texto(QStringLiteral("NOMBRE")),
                                   Utilidades::RedondearCantidad(
                                       numeroCampo(rs, QStringLiteral("NUMB")) * factor / m / d)};
    }
    return lineas;
}

// Chooses among three periods of the summary: from the first date on when the second is empty,
// that single day when both are equal, and otherwise after the first up to and including the
// second. For 5 to 8 March a caller must therefore pass the 4th and the 8th.
QList<LineaConsumoItem> DAO_Inventar::getConsumoRecetasItem(const FichaItemInventar &item,
                                                            const QString &desde,
                                                            const QString &hasta)
{
    const QString inicio = Utilidades::FechaIso(Utilidades::LeerFecha(desde));
    const QString ventas =
        QStringLiteral("(RV.Concepto = 'Ventas' OR RV.Concepto = 'Inventario Cortesia') AND ");
    if (hasta.isEmpty()) {
        return consumoRecetas(item, QStringLiteral("RVENT"),
                              ventas + QStringLiteral("RV.Fecha >= ?"), {inicio});
    }
    const QString fin = Utilidades::FechaIso(Utilidades::LeerFecha(hasta));
    if (fin == inicio) {
        return consumoRecetas(item, QStringLiteral("RVENT"),
                              ventas + QStringLiteral("RV.Fecha = ?"), {inicio});
    }
    return consumoRecetas(item, QStringLiteral("RVENT"),
                          ventas + QStringLiteral("RV.Fecha > ? AND RV.Fecha <= ?"), {inicio, fin});
}

// Reads COMANDAS instead of the summary and sets no date condition, so all its sales rows count.
// Unlike getConsumoRecetasItem it takes only the concept 'Ventas', not 'Inventario Cortesia'.
QList<LineaConsumoItem> DAO_Inventar::getConsumoRecetasItemHoy(const FichaItemInventar &item)
{
    return consumoRecetas(item, QStringLiteral("COMANDAS"),
                          QStringLiteral("RV.Concepto = 'Ventas'"), {});
}
