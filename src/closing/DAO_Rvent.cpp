/*
 * Reads the daily summary table RVENT for the screens and reports, and writes part of it at the
 * daily close. The readers turn the caller's dates into ISO text or a period, run grouped sums and
 * hand back single quantities, crosstabs, cost tables or the closing report. The close's writers
 * total the open journals COMANDAS and COMANCYG into RVENT through ResumenDiario, so they have to
 * run while those journals still hold the period. ActualizarCostoVentas works on 'Ventas' rows
 * already stored in RVENT, and setCierreMes condenses a month of RVENT into RVMES. Nothing is kept
 * here between calls: the state is the database and the working date held by cfg().
 */
#include "DAO_Rvent.h"

#include "InformeCierre.h"
#include "SentenciasCierre.h"

#include "orders/CifrasFactura.h"

#include "domain/ClaseResumen.h"
#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "data/Dinero.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/PeriodoFechas.h"
#include "data/Recordset.h"
#include "domain/ResumenDiario.h"
#include "data/TablaCruzada.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDate>
#include <QHash>

#include <cmath>
#include <optional>

namespace {

using SentenciasCierre::diezmilesimos;
using SentenciasCierre::ejecutar;
using SentenciasCierre::enteroPar;
using SentenciasCierre::lineaVendida;
using SentenciasCierre::oNulo;

// A date as the callers hold it, as the stored ISO text; empty when it names no date.
QString iso(const QString &fecha)
{
    // Any time of day is dropped. The quantity reads and the closing report take the empty text as
    // the sign to refuse a date, so an unreadable one must not turn into some default day.
    const std::optional<QDateTime> leida = Utilidades::LeerFechaHora(fecha);
    return leida ? leida->date().toString(Qt::ISODate) : QString();
}

using Periodo = PeriodoFechas;

// The position is the month number less one. The same list names the fixed columns of a year's
// crosstab and gives columnaPeriodo its column, so both spell a month alike and the figures land
// in the columns already laid out.
const QStringList kMeses = {QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                            QStringLiteral("Abr"), QStringLiteral("May"), QStringLiteral("Jun"),
                            QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Sep"),
                            QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dic")};

// A zero divisor gives 0 instead of an infinity or a NaN, which would otherwise travel on into the
// totals and percentages of the tables.
double dividir(double a, double b)
{
    return b == 0 ? 0.0 : a / b;
}

// Takes the text as the caller typed it, because by the time a date is refused its converted form
// is empty and would tell the user nothing.
void avisarFechaInvalida(const QString &fecha, const QString &titulo)
{
    ModuleMsg::MensajeError(QStringLiteral("La fecha \"%1\" no es una fecha válida").arg(fecha),
                            titulo);
}

// The one number a sum query gives; 0 when it failed or summed nothing.
double suma(const QString &sql, const Parametros &parametros)
{
    Recordset rs = ConexionBD().Query(sql, parametros);
    return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("numero")) : 0.0;
}

// An amount as the money type holds it, handed out as a number for the screen to write.
double dinero(double valor)
{
    return Dinero::desde(valor).aDouble();
}

// The cost and margin table of products sold, from rows CODIGO, Producto, Q (units sold), S
// (sales value) and C (unit cost): every figure 0 where it would divide by nothing. The amounts
// and the margin (a fraction) leave as numbers: the screen writes them and sorts by them.
Recordset tablaCostos(Recordset rs, const QString &tituloCosto)
{
    // A failed read goes back as it came, so the caller sees the query's own error and not an
    // empty table.
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const double q = rs.numero(QStringLiteral("Q"));
        const double s = rs.numero(QStringLiteral("S"));
        const double c = rs.numero(QStringLiteral("C"));
        // The unit value is an average over the range. With Q 4, S 20000 and C 3000 it is 5000,
        // the total cost 12000, the total sale 20000, the profit 8000 and the margin 0.4. With Q 0
        // the unit value is 0, so the total sale and the margin are 0 too, whatever S holds.
        const double valor = dividir(s, q);
        const double totalCosto = c * q;
        const double totalVenta = valor * q;
        const double utilidad = totalVenta - totalCosto;
        filas.append({rs.Fields(QStringLiteral("CODIGO")), rs.Fields(QStringLiteral("Producto")), q,
                      dinero(c), dinero(valor), dinero(totalCosto), dinero(totalVenta),
                      dinero(utilidad), dividir(utilidad, totalVenta)});
    }
    return Recordset::fromRows(
        {QStringLiteral("CODIGO"), QStringLiteral("Producto"), QStringLiteral("CANTIDAD VENTA"),
         tituloCosto, QStringLiteral("VALOR"), QStringLiteral("TOTAL COSTO"),
         QStringLiteral("TOTAL VENTA"), QStringLiteral("UTILIDAD"), QStringLiteral("% UTILIDAD")},
        filas);
}

// A month (1 to 12) or, with 0, the whole year; and the column a stored date falls in: the
// two-digit day of a month, or the month's short name of a year (always the twelve columns).
Periodo mesOAnio(int ano, int numeroMes)
{
    return numeroMes > 0 ? PeriodoFechas::mes(ano, numeroMes) : PeriodoFechas::anio(ano);
}

// Cuts the stored ISO text by position: "2024-03-15" gives "15" in a month's table and, through
// index 3 - 1 = 2, "Mar" in a year's. A text whose month cannot be read gives index -1 and so an
// empty column name.
QString columnaPeriodo(const QString &fecha, int numeroMes)
{
    return numeroMes > 0 ? fecha.mid(8, 2) : kMeses.value(fecha.mid(5, 2).toInt() - 1);
}

// The purchase and expense crosstabs.
enum class Clase { Gastos, Compras, Ambas };

// Serves the six purchase and expense crosstabs: clase picks the rows, valores picks money or
// units, and the query's daily sums are then spread over days or months by columnaPeriodo. A row
// is a purchase when its CodigoC is the inventory account and an expense when it is another
// account. With Ambas both kinds are read and a Tipo column tells them apart, so a product bought
// both ways takes two rows.
Recordset comprasGastos(qint16 ano, qint16 numeroMes, qint16 filtro, Clase clase, bool valores)
{
    const Periodo p = mesOAnio(ano, numeroMes);
    const QString tipo = QStringLiteral("CASE WHEN R.CodigoC <> ") +
                         CuentasContables::sql(CuentasContables::kInventario) +
                         QStringLiteral(" THEN 'Gasto' ELSE 'Compra' END");
    const bool conTipo = clase == Clase::Ambas;
    QString sql = QStringLiteral("SELECT R.NombreProducto, R.Fecha, ") +
                  (conTipo ? tipo + QStringLiteral(" AS Tipo, ") : QString()) +
                  (valores ? QStringLiteral("SUM(R.Valor)") : QStringLiteral("SUM(R.Cantidad)")) +
                  QStringLiteral(" AS Medida FROM RVENT R WHERE R.Concepto = 'Compras y Gastos' "
                                 "AND R.Fecha >= ? AND R.Fecha <= ?");
    // The values bind by position: the two dates first, then the filter if there is one. A
    // condition added to the text needs its value appended at the same point.
    Parametros parametros{p.desde, p.hasta};
    if (clase == Clase::Gastos) {
        sql += QStringLiteral(" AND R.CodigoC <> ") +
               CuentasContables::sql(CuentasContables::kInventario) + QStringLiteral("");
    } else if (clase == Clase::Compras) {
        sql += QStringLiteral(" AND R.CodigoC = ") +
               CuentasContables::sql(CuentasContables::kInventario) + QStringLiteral("");
    }
    if (filtro > 0) {
        // EXISTS rather than a join: a name listed twice in INVENTAR would otherwise double the
        // sums of its rows. A filter of 0 or less leaves the condition out and keeps every
        // product.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM INVENTAR I WHERE I.Nombre = "
                              "R.NombreProducto AND I.Filtro = ?)");
        parametros << int(filtro);
    }
    // The Tipo expression is repeated whole in the grouping and the order, so that it stays the
    // same expression the SELECT shows. Grouping goes down to the date; the months of a year are
    // put together afterwards in the crosstab.
    sql += QStringLiteral(" GROUP BY R.NombreProducto, ") + (conTipo ? tipo + ", " : QString()) +
           QStringLiteral("R.Fecha ORDER BY R.NombreProducto, ") +
           (conTipo ? tipo + ", " : QString()) + QStringLiteral("R.Fecha");

    QStringList encabezados{QStringLiteral("NombreProducto")};
    if (conTipo) {
        encabezados << QStringLiteral("Tipo");
    }
    // Units and values alike leave as numbers: the screen writes the values as money.
    TablaCruzada tabla(encabezados, QStringLiteral("total"));
    // The twelve months are laid out before the period is checked, so a year without movements, or
    // a period that is not valid, still shows its full set of columns.
    if (numeroMes <= 0) {
        tabla.columnasFijas(kMeses);
    }
    if (!p.valido()) {
        return tabla.recordset();
    }
    Recordset rs = ConexionBD().Query(sql, parametros);
    if (!rs.ok()) {
        return rs;
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString columna = columnaPeriodo(rs.texto(QStringLiteral("Fecha")), numeroMes);
        QVariantList fila{rs.Fields(QStringLiteral("NombreProducto"))};
        if (conTipo) {
            fila << rs.Fields(QStringLiteral("Tipo"));
        }
        // Several dates of one month arrive here under the same column, so a year's table depends
        // on agregar adding to the cell: 10 units on the 2nd of March and 5 on the 20th belong
        // together under "Mar".
        tabla.agregar(fila, columna, rs.numero(QStringLiteral("Medida")));
    }
    return tabla.recordset();
}

// The sales counterpart of comprasGastos, with the same layout and the same split between units
// and money. An empty negocio asks for the whole business, and then a product that is no longer in
// the catalogue still appears; with an area given, the catalogue decides which names stay.
Recordset ventasProductoMes(qint16 numeroMes, qint16 ano, const QString &negocio, bool valores)
{
    // Units and values alike leave as numbers: the screen writes the values as money.
    TablaCruzada tabla({QStringLiteral("NombreProducto")}, QStringLiteral("total"));
    if (numeroMes <= 0) {
        tabla.columnasFijas(kMeses);
    }
    const Periodo p = mesOAnio(ano, numeroMes);
    if (!p.valido()) {
        return tabla.recordset();
    }
    QString sql = QStringLiteral("SELECT R.NombreProducto, R.Fecha, ") +
                  (valores ? QStringLiteral("SUM(R.Valor)") : QStringLiteral("SUM(R.Cantidad)")) +
                  QStringLiteral(" AS Medida FROM RVENT R WHERE R.Concepto = 'Ventas' "
                                 "AND R.Fecha >= ? AND R.Fecha <= ?");
    Parametros parametros{p.desde, p.hasta};
    if (!negocio.isEmpty()) {
        // The products that the catalogue places in that area, each counted once.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM PRODUCTOS P WHERE P.NombreProducto = "
                              "R.NombreProducto AND P.Negocio = ?)");
        parametros << negocio;
    }
    // The area condition has to be in the text before GROUP BY is appended, and its value stands
    // after the two dates in the list because its placeholder comes last.
    Recordset rs = ConexionBD().Query(
        sql + QStringLiteral(" GROUP BY R.NombreProducto, R.Fecha ORDER BY R.NombreProducto, "
                             "R.Fecha"),
        parametros);
    if (!rs.ok()) {
        return rs;
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        tabla.agregar({rs.Fields(QStringLiteral("NombreProducto"))},
                      columnaPeriodo(rs.texto(QStringLiteral("Fecha")), numeroMes),
                      rs.numero(QStringLiteral("Medida")));
    }
    return tabla.recordset();
}

// The date conditions of the quantity reads, as days counted from the given dates: after u;
// after u up to and including d; on u itself when u and d are the same day.
struct CondicionFechas {
    // Each placeholder in this text has its value in parametros, in the same order; cantidadDe
    // puts further conditions after it, so further values go after these.
    QString sql;
    Parametros parametros;
    // Tells whether the dates could be read. When it is false the other two fields are still
    // filled, with an empty date among the values, and must not be run.
    bool valida = false;
};

// The given day itself is left out, as suits a count taken at the end of that day: from
// "2024-03-05" the sum starts with the 6th.
CondicionFechas despuesDe(const QString &ufecha)
{
    const QString u = iso(ufecha);
    return {QStringLiteral("Fecha > ?"), {u}, !u.isEmpty()};
}

// From 2024-03-05 to 2024-03-08 the condition takes the 6th, 7th and 8th: the first day is
// excluded and the last included.
CondicionFechas entre(const QString &ufecha, const QString &dfecha)
{
    const QString u = iso(ufecha);
    const QString d = iso(dfecha);
    // For one same day the open-ended form would ask for dates both after and up to it and find
    // nothing, so the day is asked for by equality. Two unreadable dates are equal as well, both
    // empty, and the emptiness check marks them not valid.
    if (u == d) {
        return {QStringLiteral("Fecha = ?"), {u}, !u.isEmpty()};
    }
    return {QStringLiteral("Fecha > ? AND Fecha <= ?"), {u, d}, !u.isEmpty() && !d.isEmpty()};
}

// Builds and runs the sum behind all the quantity methods. Both conceptos and extra go into the
// text as SQL, so they must be fixed fragments of this code and not user text; the dates and the
// product name are bound. The answer is 0 for an invalid date, for a failed query and for a
// product with no movements alike, so a caller cannot tell these cases apart by the number.
double cantidadDe(const QString &conceptos, const QString &extra, const CondicionFechas &fechas,
                  const QString &nombre, const QString &fechaMostrada)
{
    if (!fechas.valida) {
        avisarFechaInvalida(fechaMostrada, QStringLiteral("Error RVENT cantidad"));
        return 0;
    }
    // Works on a copy, with the product name last, because its condition closes the statement
    // after those of the dates.
    Parametros parametros = fechas.parametros;
    parametros << nombre;
    return suma(QStringLiteral("SELECT SUM(Cantidad) AS numero FROM RVENT WHERE ") + conceptos +
                    QStringLiteral(" AND ") + extra + fechas.sql +
                    QStringLiteral(" AND NombreProducto = ?"),
                parametros);
}

// The parentheses matter: the fragment is joined to the date and name conditions with AND, and
// without them the OR would let in 'Ventas' rows of any date and product.
const QString kVendidas =
    QStringLiteral("(Concepto = 'Ventas' OR Concepto = 'Inventario Cortesia')");
const QString kCompradas = QStringLiteral("Concepto = 'Compras y Gastos'");
// Carries its own trailing AND, since it is put directly before the date condition. Whatever is
// passed as extra must be empty or end the same way.
const QString kSinCero = QStringLiteral("Cantidad <> 0 AND ");

} // namespace

// ---- Quantities of one product -----------------------------------------------------------------

QStringList DAO_Rvent::RegistroInventario(const QString &Nombre, QString &Fecha)
{
    // The answer when no count is found or the read fails: quantity 0 on the first of January of
    // the current year. It has the same three places as a real count (name, quantity, date), so
    // callers can index the list without checking its length.
    const QStringList ninguno{Nombre, QStringLiteral("0"),
                              QStringLiteral("01/01/") +
                                  QString::number(platform::Clock::now().date().year())};
    QString sql = QStringLiteral("SELECT NombreProducto, Fecha, Cantidad FROM RVENT WHERE "
                                 "Concepto = 'Registro Inventario' AND NombreProducto = ?");
    Parametros parametros{Nombre};
    if (!Fecha.isEmpty()) {
        // Fecha is the caller's own string and is overwritten by the conversion, so the original
        // text is kept for the warning. After an invalid date the caller's string is left empty.
        const QString dato = Fecha;
        Fecha = Utilidades::FechaSql(Fecha);
        if (Fecha.isEmpty()) {
            avisarFechaInvalida(dato, QStringLiteral("Error RVENT registro inventario"));
            return ninguno;
        }
        sql += QStringLiteral(" AND Fecha <= ?");
        parametros << iso(Fecha);
    }
    // Picks the latest count not after the date asked for, or the latest of all when no date was
    // given. With counts on the 1st and the 20th of March, asking for the 15th gives the one of
    // the 1st. ISO text sorts in date order, which is what makes the text comparison and the ORDER
    // BY work.
    Recordset rs =
        ConexionBD().Query(sql + QStringLiteral(" ORDER BY Fecha DESC LIMIT 1"), parametros);
    if (!rs.ok() || rs.eof()) {
        return ninguno;
    }
    // Only the first ten characters are read, so a stored date that also carries a time still
    // parses; the list then shows it day first, as the fallback does.
    const QDate fecha = QDate::fromString(rs.texto(QStringLiteral("Fecha")).left(10), Qt::ISODate);
    return {rs.texto(QStringLiteral("NombreProducto")),
            FormatoFijo::numero(rs.numero(QStringLiteral("Cantidad"))),
            fecha.toString(QStringLiteral("dd/MM/yyyy"))};
}

// Courtesies count as sold here, because kVendidas takes both concepts: they leave the stock as a
// sale does. The day of ufecha is not included.
double DAO_Rvent::cantidad_vendida_desde(const QString &Nombre, const QString &ufecha)
{
    return cantidadDe(kVendidas, {}, despuesDe(ufecha), Nombre, ufecha);
}

double DAO_Rvent::cantidad_comprada_desde(const QString &Nombre, const QString &ufecha)
{
    return cantidadDe(kCompradas, kSinCero, despuesDe(ufecha), Nombre, ufecha);
}

// Both dates are shown in the warning, as the check does not say which of the two could not be
// read.
double DAO_Rvent::cantidad_vendida_desde_hasta(const QString &Nombre, const QString &ufecha,
                                               const QString &dfecha)
{
    return cantidadDe(kVendidas, {}, entre(ufecha, dfecha), Nombre, ufecha + " - " + dfecha);
}

double DAO_Rvent::cantidad_comprada_desde_hasta(const QString &Nombre, const QString &ufecha,
                                                const QString &dfecha)
{
    return cantidadDe(kCompradas, kSinCero, entre(ufecha, dfecha), Nombre, ufecha + " - " + dfecha);
}

// Here the given day is included, unlike in the sold and purchased quantities, which start the day
// after: from the 5th, this sum takes the 5th too. That is why it builds its own condition instead
// of using despuesDe.
double DAO_Rvent::CantidadProducidaDesde(const QString &Nombre, const QString &ufecha)
{
    const QString u = iso(ufecha);
    return cantidadDe(QStringLiteral("(Concepto = 'Produccion' OR Concepto = 'Inventario "
                                     "Cortesia')"),
                      {}, {QStringLiteral("Fecha >= ?"), {u}, !u.isEmpty()}, Nombre, ufecha);
}

// ---- Crosstabs ---------------------------------------------------------------------------------

Recordset DAO_Rvent::UnidadesVendidasProductoMes(qint16 Mes, qint16 ano, const QString &Negocio)
{
    return ventasProductoMes(Mes, ano, Negocio, false);
}

Recordset DAO_Rvent::ValorVendidasProductoMes(qint16 Mes, qint16 ano, const QString &Negocio)
{
    return ventasProductoMes(Mes, ano, Negocio, true);
}

// Crosstab of one day's units by product and hour. It reads the history CONGEN, whose lines keep
// their time, and not the daily summary the month tables use.
Recordset DAO_Rvent::UnidadesVendidasProductoDia(QString &Fecha, const QString &Negocio)
{
    // The caller's string is replaced by its converted form, or by an empty one when it names no
    // date; the latter ends in a failed recordset with no query run.
    Fecha = Utilidades::FechaSql(Fecha);
    TablaCruzada tabla({QStringLiteral("NombreProducto")}, QStringLiteral("total"));
    if (Fecha.isEmpty()) {
        return Recordset::failed(QStringLiteral("-1"), QStringLiteral("Fecha no válida"));
    }
    // The text stops inside the EXISTS, with its parenthesis still open, so that the area
    // condition can be added within it; the closing parenthesis comes with the GROUP BY below. The
    // catalogue check is there even without an area, so a product that is not in PRODUCTOS does
    // not show in this table.
    QString sql =
        QStringLiteral("SELECT C.NombreProducto, SUBSTR(C.Hora, 1, 2) AS Hora, "
                       "SUM(C.Cantidad) AS Medida FROM CONGEN C WHERE C.Concepto = 'Ventas' "
                       "AND C.Fecha = ? AND EXISTS (SELECT 1 FROM PRODUCTOS P WHERE "
                       "P.NombreProducto = C.NombreProducto");
    Parametros parametros{iso(Fecha)};
    if (!Negocio.isEmpty()) {
        sql += QStringLiteral(" AND P.Negocio = ?");
        parametros << Negocio;
    }
    Recordset rs =
        ConexionBD().Query(sql + QStringLiteral(") GROUP BY C.NombreProducto, SUBSTR(C.Hora, 1, 2) "
                                                "ORDER BY C.NombreProducto, SUBSTR(C.Hora, 1, 2)"),
                           parametros);
    if (!rs.ok()) {
        return rs;
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // The hour keeps its leading zero, so a line of "09:15:00" goes under "09 Hrs".
        tabla.agregar({rs.Fields(QStringLiteral("NombreProducto"))},
                      rs.texto(QStringLiteral("Hora")) + QStringLiteral(" Hrs"),
                      rs.numero(QStringLiteral("Medida")));
    }
    return tabla.recordset();
}

Recordset DAO_Rvent::getUnidadesGastosMes(qint16 ano, qint16 Mes, qint16 Filtro)
{
    return comprasGastos(ano, Mes, Filtro, Clase::Gastos, false);
}

Recordset DAO_Rvent::getValorGastosMes(qint16 ano, qint16 Mes, qint16 Filtro)
{
    return comprasGastos(ano, Mes, Filtro, Clase::Gastos, true);
}

Recordset DAO_Rvent::getUnidadesCompradasMes(qint16 ano, qint16 Mes, qint16 Filtro)
{
    return comprasGastos(ano, Mes, Filtro, Clase::Compras, false);
}

Recordset DAO_Rvent::getValorComprasMes(qint16 ano, qint16 Mes, qint16 Filtro)
{
    return comprasGastos(ano, Mes, Filtro, Clase::Compras, true);
}

Recordset DAO_Rvent::getUnidadesComprasGastosMes(qint16 ano, qint16 Mes, qint16 Filtro)
{
    return comprasGastos(ano, Mes, Filtro, Clase::Ambas, false);
}

Recordset DAO_Rvent::getValorCompraGastosMes(qint16 ano, qint16 Mes, qint16 Filtro)
{
    return comprasGastos(ano, Mes, Filtro, Clase::Ambas, true);
}

// ---- Cost and margin, month summaries ----------------------------------------------------------

Recordset DAO_Rvent::TablaCostoUtilidad(const QString &fechaInicial, const QString &fechaFinal,
                                        const QString &)
{
    // The range is costed at the highest unit cost found in it, not at each day's own: 2 units at
    // 3000 and 2 at 3500 are costed as 4 at 3500, 14000 in all. ABS makes units stored with a
    // negative sign add to the quantity instead of cancelling others. The third argument of the
    // method plays no part.
    return tablaCostos(
        ConexionBD().Query(
            QStringLiteral("SELECT Codigo AS CODIGO, NombreProducto AS Producto, "
                           "SUM(ABS(Cantidad)) AS Q, SUM(SubTotal) AS S, MAX(Costo) AS C "
                           "FROM RVENT WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                           "GROUP BY Codigo, NombreProducto ORDER BY Codigo, NombreProducto"),
            {iso(fechaInicial), iso(fechaFinal)}),
        QStringLiteral("Costo Unitario"));
}

Recordset DAO_Rvent::TablaCostoUtilidadEstiado(const QString &fechaInicial,
                                               const QString &fechaFinal)
{
    // Same table and same arithmetic as TablaCostoUtilidad, but the rows come from
    // CostoVentaEstimado with its estimated cost, again the highest of the range.
    return tablaCostos(
        ConexionBD().Query(QStringLiteral("SELECT CODIGO, Producto, SUM(ABS(Cantidad)) AS Q, "
                                          "SUM(SubTotal) AS S, MAX(CostoEstimado) AS C "
                                          "FROM CostoVentaEstimado WHERE Fecha >= ? AND Fecha <= ? "
                                          "GROUP BY CODIGO, Producto ORDER BY CODIGO, Producto"),
                           {iso(fechaInicial), iso(fechaFinal)}),
        QStringLiteral("Costo Estimado"));
}

Recordset DAO_Rvent::ResumenVentas(qint16 Mes, qint16 ano)
{
    const Periodo p = PeriodoFechas::mes(ano, Mes);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, SUM(Cantidad) AS CN, SUM(Valor) AS V, "
                       "SUM(SubTotal) AS T FROM RVENT WHERE Valor <> 0 AND Concepto = 'Ventas' "
                       "AND Fecha >= ? AND Fecha <= ? GROUP BY NombreProducto "
                       "ORDER BY NombreProducto"),
        {p.desde, p.hasta});
    if (!rs.ok()) {
        return rs;
    }
    // The summary keeps no tax apart from the sale: the tax is what the invoices of the month
    // charged for the product's settled sale lines, as the history holds them, each invoice's
    // tax rounded once and shared among its products.
    Recordset impuestos = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, Fecha, Impx, NombreProducto, ImpVr FROM CONGEN WHERE "
                       "Concepto = 'Ventas' AND Estado = 'Cancelado' AND Fecha >= ? AND "
                       "Fecha <= ? ORDER BY IdComanda"),
        {p.desde, p.hasta});
    if (!impuestos.ok()) {
        return impuestos;
    }
    // A line belongs to an invoice by number and date together, so a number that appears again on
    // another date is taken as another invoice and its tax is rounded apart.
    QList<CifrasFactura::LineaImpuesto> lineas;
    for (impuestos.MoveFirst(); !impuestos.eof(); impuestos.MoveNext()) {
        lineas << CifrasFactura::LineaImpuesto{
            impuestos.texto(QStringLiteral("IdFactura")) + QLatin1Char('|') +
                impuestos.texto(QStringLiteral("Fecha")),
            impuestos.texto(QStringLiteral("Impx")),
            impuestos.texto(QStringLiteral("NombreProducto")).toCaseFolded(), 0,
            impuestos.numero(QStringLiteral("ImpVr"))};
    }
    const QHash<QString, double> impuesto = CifrasFactura::impuestoPorParte(lineas);
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const double total = rs.numero(QStringLiteral("T"));
        // The names are case-folded on both sides because the summary and the history may write a
        // product with different capitals. A product with no tax in the history gets 0, and its
        // total is then the whole sale.
        const double iva =
            impuesto.value(rs.texto(QStringLiteral("NombreProducto")).toCaseFolded(), 0.0);
        // Amounts leave as numbers, the sale less its tax in the money type: the screen writes
        // them as money and adds them up.
        filas.append({rs.Fields(QStringLiteral("NombreProducto")), rs.numero(QStringLiteral("CN")),
                      Dinero::desde(rs.numero(QStringLiteral("V"))).aDouble(),
                      Dinero::desde(iva).aDouble(),
                      (Dinero::desde(total) - Dinero::desde(iva)).aDouble()});
    }
    return Recordset::fromRows({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("CN"),
                                QStringLiteral("VAL"), QStringLiteral("IMPUESTO"),
                                QStringLiteral("TOTAL")},
                               filas);
}

Recordset DAO_Rvent::PagosProveedoresMes(qint16 Mes, qint16 ano)
{
    const Periodo p = PeriodoFechas::mes(ano, Mes);
    // A month or year that does not exist is answered with a failed recordset, so the screen can
    // tell it from a month without payments, which is a good but empty one.
    if (!p.valido()) {
        return Recordset::failed(QStringLiteral("-1"), QStringLiteral("Mes o año no válido"));
    }
    return ConexionBD().Query(
        QStringLiteral("SELECT Cantidad AS \"CANTIDAD\", NombreProducto AS \"NOMBREPRODUCTO\", "
                       "Valor AS \"VALOR\", Fecha AS \"FECHA\" FROM RVENT WHERE Concepto = "
                       "'Pago Proveedores' AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha, id"),
        {p.desde, p.hasta});
}

// Crosstab of what left without a price: a row for each product, a column for each concept.
// 'Ventas' rows are excluded even at value 0, and so are the two cash rows named in the query.
Recordset DAO_Rvent::Cortesias(const QString &Mes, const QString &ano)
{
    bool mesOk = false;
    bool anoOk = false;
    // Month and year arrive as typed text. toInt gives 0 for text that is not a number, so the two
    // flags are checked along with the period and the text is refused for what it is.
    const Periodo p = PeriodoFechas::mes(ano.trimmed().toInt(&anoOk), Mes.trimmed().toInt(&mesOk));
    if (!mesOk || !anoOk || !p.valido()) {
        return Recordset::failed(QStringLiteral("-1"), QStringLiteral("Mes o año no válido"));
    }
    // ABS is taken row by row before adding, so rows of -2 and 3 units count as 5. A row whose
    // Valor is NULL does not meet Valor = 0 and stays out.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Concepto, Codigo, SUM(ABS(Cantidad)) AS Medida "
                       "FROM RVENT WHERE Concepto <> 'Ventas' AND Valor = 0 "
                       "AND NOT NombreProducto = 'Valor recibido ventas' "
                       "AND NOT NombreProducto = 'Valor recibido propinas' "
                       "AND Fecha >= ? AND Fecha <= ? GROUP BY NombreProducto, Concepto, Codigo "
                       "ORDER BY NombreProducto, Concepto"),
        {p.desde, p.hasta});
    if (!rs.ok()) {
        return rs;
    }
    TablaCruzada tabla({QStringLiteral("nombre")});
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Only the rows of a product code: the cash rows of a day carry none.
        if (!FormatoFijo::leerNumero(rs.texto(QStringLiteral("Codigo")))) {
            continue;
        }
        tabla.agregar({rs.Fields(QStringLiteral("NombreProducto"))},
                      rs.texto(QStringLiteral("Concepto")), rs.numero(QStringLiteral("Medida")));
    }
    return tabla.recordset();
}

// Nombre completes the concept "Acompañamiento de ...", which must match the stored text, so it is
// the name the side dishes were filed under and not that of a product in the result.
Recordset DAO_Rvent::TablaCostoUtilidadAcompanamiento(const QString &fechaInicial,
                                                      const QString &fechaFinal,
                                                      const QString &Nombre)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, SUM(Cantidad) AS Q, SUM(Costo * Cantidad) AS CC, "
                       "SUM(SubTotal) AS S, SUM(SubTotal + Costo * Cantidad) AS U FROM RVENT "
                       "WHERE Concepto = ? AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY NombreProducto ORDER BY NombreProducto"),
        {QStringLiteral("Acompañamiento de ") + Nombre, iso(fechaInicial), iso(fechaFinal)});
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const double q = rs.numero(QStringLiteral("Q"));
        const double cc = rs.numero(QStringLiteral("CC"));
        const double s = rs.numero(QStringLiteral("S"));
        // Cost is added, not subtracted, in the profit, so it has to come with a negative sign to
        // lower it. With Q 4, CC -2000 and S 6000 the row shows an average cost of 500, a unit
        // value of 1500 and a profit of 4000. Quantity 0 gives 0 for both averages.
        filas.append({rs.Fields(QStringLiteral("NombreProducto")), q, dinero(dividir(-cc, q)),
                      dinero(std::abs(dividir(s, q))), dinero(s), dinero(cc),
                      dinero(rs.numero(QStringLiteral("U")))});
    }
    return Recordset::fromRows({QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"),
                                QStringLiteral("Costo Promedio"), QStringLiteral("SUB TOTAL"),
                                QStringLiteral("VENTA TOTAL"), QStringLiteral("COSTO TOTAL"),
                                QStringLiteral("UTILIDAD")},
                               filas);
}

// ---- The closing report ------------------------------------------------------------------------

Recordset DAO_Rvent::DatosCierre(QString &Fecha, QString &fecha2)
{
    // The second date is compared with the first as the caller wrote it, so the text is kept
    // before the conversion overwrites it.
    const QString dada = Fecha;
    Fecha = Utilidades::FechaSql(Fecha);
    // An empty second date, or one equal to the first, makes a report of a single day. Both caller
    // strings leave this method in converted form.
    fecha2 = !fecha2.isEmpty() && fecha2 != dada ? Utilidades::FechaSql(fecha2) : Fecha;
    const QString d1 = iso(Fecha);
    const QString d2 = iso(fecha2);
    if (d1.isEmpty() || d2.isEmpty()) {
        return Recordset::failed(QStringLiteral("-1"),
                                 QStringLiteral("Las fechas del informe no son válidas"));
    }

    clsConnAdmin &db = ConexionBD();
    // One read of the range, grouped by concept, label and the row's kind, tells apart the rows
    // that carry a code: the sections take from it what they show.
    const QString conCodigo = QStringLiteral("CASE WHEN Codigo <> '' THEN 1 ELSE 0 END");
    const QString cortesia =
        QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(ClaseResumen::esCortesiaSql());
    const QString descuento =
        QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC")));
    // The three flags are part of the grouping, so one concept and label can come back as several
    // groups, for instance a discount account's rows apart from the rest. Each expression is used
    // twice through its marker, which keeps the SELECT and the GROUP BY identical. ValAbs sums
    // absolute values, so 100 and -40 give 140 there and 60 in Val.
    Recordset grupos = db.Query(
        QStringLiteral("SELECT Concepto, NombreProducto, %1 AS ConCodigo, %2 AS EsCortesia, "
                       "%3 AS EsDescuento, SUM(Cantidad) AS Cant, SUM(Valor) AS Val, "
                       "SUM(SubTotal) AS Sub, SUM(ABS(Valor)) AS ValAbs FROM RVENT WHERE "
                       "Fecha >= ? AND Fecha <= ? GROUP BY Concepto, NombreProducto, %1, %2, %3")
            .arg(conCodigo, cortesia, descuento),
        {d1, d2});
    if (!grupos.ok()) {
        return grupos;
    }
    // Balances are read row by row instead of summed, since each close writes its own and adding
    // them would count the same cash several times. The order by id is the order of writing, which
    // the choice of first and last below depends on.
    Recordset saldos =
        db.Query(QStringLiteral("SELECT NombreProducto, Valor FROM RVENT WHERE "
                                "(Fecha = ? AND NombreProducto = 'Saldo Inicial') OR "
                                "(Fecha = ? AND NombreProducto = 'Nuevo Saldo') ORDER BY id"),
                 {d1, d2});
    if (!saldos.ok()) {
        return saldos;
    }

    // The order is fixed: first every group, then the two balances, and the recordset is asked for
    // at the end, when the report has all it needs.
    InformeCierre informe(InformeCierre::Secciones::actuales());
    for (grupos.MoveFirst(); !grupos.eof(); grupos.MoveNext()) {
        InformeCierre::Grupo g;
        g.concepto = grupos.texto(QStringLiteral("Concepto"));
        g.nombre = grupos.texto(QStringLiteral("NombreProducto"));
        g.conCodigo = grupos.entero(QStringLiteral("ConCodigo")) == 1;
        g.cortesia = grupos.entero(QStringLiteral("EsCortesia")) == 1;
        g.descuentoVentas = grupos.entero(QStringLiteral("EsDescuento")) == 1;
        g.cantidad = grupos.numero(QStringLiteral("Cant"));
        g.valor = grupos.numero(QStringLiteral("Val"));
        g.subtotal = grupos.numero(QStringLiteral("Sub"));
        g.valorAbsoluto = grupos.numero(QStringLiteral("ValAbs"));
        informe.agregar(g);
    }
    // Each close of a date, partial or final, writes its own opening cash and new balance, in
    // the order of the closes: the range opens with the first close of its first day and ends
    // with the last close of its last day. The movements of every close are summed above.
    std::optional<double> saldoInicial;
    // Optional, so that a balance of 0 is still reported while a range with no such row adds no
    // line. With two closes in a day, opening at 100 and 150 and ending at 150 and 90, the report
    // shows 100 and 90.
    std::optional<double> saldoCierre;
    for (saldos.MoveFirst(); !saldos.eof(); saldos.MoveNext()) {
        const double valor = saldos.numero(QStringLiteral("Valor"));
        // The case is ignored here as the database ignores it in the query: a label in other
        // capitals passes the SQL filter, and an exact comparison would send it to the closing
        // balance. The else branch relies on the query returning only these two labels.
        if (saldos.texto(QStringLiteral("NombreProducto"))
                .compare(QStringLiteral("Saldo Inicial"), Qt::CaseInsensitive) == 0) {
            if (!saldoInicial) {
                saldoInicial = valor;
            }
        } else {
            saldoCierre = valor;
        }
    }
    if (saldoInicial) {
        informe.agregarSaldoInicial(*saldoInicial);
    }
    if (saldoCierre) {
        informe.agregarSaldoCierre(*saldoCierre);
    }
    return informe.recordset();
}

// ---- Writers of the daily close ----------------------------------------------------------------

bool DAO_Rvent::setVentasHora()
{
    // The hour of the stored time text without its leading zero ("09:15:00" is hour "9"); lines
    // after midnight fall under hours 0 to 4.
    const QString hora =
        QStringLiteral("CASE WHEN SUBSTR(Hora, 1, 1) = '0' THEN SUBSTR(Hora, 2, 1) "
                       "ELSE SUBSTR(Hora, 1, 2) END");
    // These names must keep the order of the selected expressions in both statements below, since
    // the insert pairs them by position.
    const QString columnas = QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item");
    // Both selections read the same sold lines of the working date, once by hour and once by
    // table, so the two sets of rows add up to the same sale. Item (200 and 201) keeps them apart
    // in the summary.
    return ResumenDiario::insertarSelecciones({
        {columnas,
         QStringLiteral("SELECT 'Ventas Hora', %1, SUM(Valor), Fecha, 200 FROM COMANDAS "
                        "WHERE %2 AND Fecha = ? GROUP BY %1, Fecha")
             .arg(hora, lineaVendida()),
         {cfg().FechaTrabajoTexto}},
        {columnas,
         QStringLiteral("SELECT 'Ventas Mesa', idMesa, SUM(Valor), Fecha, 201 FROM COMANDAS "
                        "WHERE %1 AND Fecha = ? GROUP BY idMesa, Fecha")
             .arg(lineaVendida()),
         {cfg().FechaTrabajoTexto}},
    });
}

// Sums the purchases and expenses of the outflows journal by detail, species, date and third
// party. SubTotal is the value less its tax, with a missing tax taken as 0: a line of 1190 with
// 190 of tax leaves 1000. Cantidad is a fixed 1 for each summary row, not a number of units. The
// rows keep the journal's own date and not the configured one.
bool DAO_Rvent::setComprasProveedor()
{
    // The journal holds only the period being closed: no date condition.
    return ResumenDiario::insertarSelecciones({
        {QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item, Tercero, SubTotal, "
                        "Cantidad"),
         QStringLiteral("SELECT 'Egresos Terceros', Detalle, SUM(Valor), Fecha, 201, Tercero, "
                        "SUM(Valor - COALESCE(ImpVr, 0)), 1 FROM COMANCYG "
                        "WHERE Concepto = 'Compras y Gastos' "
                        "GROUP BY Detalle, Especie, Fecha, Tercero"),
         {}},
    });
}

// Totals the sold lines twice, by area from the line itself and by category from the catalogue.
// The inner join means that a line whose CodigoAB is not in PRODUCTOS counts in its area but in no
// category, so the two totals can differ. All the rows are dated the working date, whatever date
// the lines carry.
bool DAO_Rvent::setVentasAreaCategoria()
{
    const QString columnas =
        QStringLiteral("Concepto, NombreProducto, Valor, Cantidad, Fecha, Item");
    return ResumenDiario::insertarSelecciones({
        {columnas,
         QStringLiteral("SELECT 'Ventas por Area de Preparacion', %1, SUM(Valor), SUM(Cantidad), "
                        "?, 202 FROM COMANDAS WHERE %2 GROUP BY %1")
             .arg(oNulo(QStringLiteral("Negocio")), lineaVendida()),
         {cfg().FechaTrabajoTexto}},
        {columnas,
         QStringLiteral("SELECT 'Ventas por Categoria', %1, SUM(C.Valor), SUM(C.Cantidad), ?, 203 "
                        "FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
                        "WHERE %2 GROUP BY %1")
             .arg(oNulo(QStringLiteral("P.Categoria")), lineaVendida(QStringLiteral("C."))),
         {cfg().FechaTrabajoTexto}},
    });
}

// Spreads the day's discounts over areas and categories. The outflows journal only tells which
// invoices had a discount; the amounts come from the sale lines themselves, and the category rows
// again need the product in the catalogue.
bool DAO_Rvent::setDescuentosAreaCategoria()
{
    // The sale lines of the invoices that the outflows journal holds a discount for: each line
    // counts once, and a supplier invoice of the same number is no discount.
    const QString descontada =
        QStringLiteral("C.Concepto = 'Ventas' AND C.Fecha = ? AND EXISTS (SELECT 1 FROM COMANCYG "
                       "G WHERE %1 AND G.IdFactura = CAST(C.IdFactura AS TEXT))")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("G.CodigoC")));
    // The discount is what the line's price exceeds its base plus tax by. A line of 10000 with a
    // base of 8000 and a tax of 640 gives 1360 in Valor and the 8640 charged in SubTotal. The
    // count is of sale lines, not of invoices or units.
    const QString cifras =
        QStringLiteral("COUNT(*), ROUND(CAST(SUM(C.Valor - C.BImp - C.ImpVr) AS NUMERIC), 3), "
                       "SUM(C.BImp + C.ImpVr), C.Fecha");
    const QString destino =
        QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item");
    return ResumenDiario::insertarSelecciones({
        {destino,
         QStringLiteral("SELECT 'Descuento por Area', %1, %2, 67 FROM COMANDAS C "
                        "WHERE %3 GROUP BY %1, C.Fecha")
             .arg(oNulo(QStringLiteral("C.Negocio")), cifras, descontada),
         {cfg().FechaTrabajoTexto}},
        {destino,
         QStringLiteral("SELECT 'Descuento por Categoria', %1, %2, 68 FROM COMANDAS C "
                        "INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
                        "WHERE %3 GROUP BY %1, C.Fecha")
             .arg(oNulo(QStringLiteral("P.Categoria")), cifras, descontada),
         {cfg().FechaTrabajoTexto}},
    });
}

// Runs the same steps twice, by area and by category: read the lines with their invoice, tax and
// part, let impuestosDelDia work out the shares, and insert a summary row for each share.
bool DAO_Rvent::setImpuestosAreaCategoria()
{
    // Each invoice's tax as it charged it, shared among its areas (its categories) by what their
    // lines carried: the areas of a day add up to the tax of its invoices. The base is what the
    // lines charged less that tax, so that base and tax make what each area sold.
    struct Forma {
        // Ends in a space because the name of the tax is appended to it to make the concept of the
        // stored row.
        const char *concepto;
        double item;
        QString parte;
        QString desde;
    };
    const Forma formas[] = {
        {"Impuestos por Area ", 67, oNulo(QStringLiteral("C.Negocio")),
         QStringLiteral("COMANDAS C")},
        // The sale lines alone, as by area: a courtesy brought in no tax.
        {"Impuesto por Categoria ", 68, oNulo(QStringLiteral("P.Categoria")),
         QStringLiteral("COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB")},
    };
    for (const Forma &f : formas) {
        // No date condition and no values: the journal holds just the period being closed. Lines
        // without a base (BImp NULL) stay out, while a missing tax counts as 0. The second amount,
        // base plus tax, is what the line charged.
        const SentenciasCierre::ImpuestosDelDia leidos = SentenciasCierre::impuestosDelDia(
            QStringLiteral("SELECT C.IdFactura, C.ImpX, %1, C.BImp + COALESCE(C.ImpVr, 0), "
                           "COALESCE(C.ImpVr, 0), C.Hora FROM %2 WHERE %3 AND C.BImp IS NOT NULL "
                           "ORDER BY C.IdComanda")
                .arg(f.parte, f.desde, lineaVendida(QStringLiteral("C."))),
            {});
        // A failed read or insert ends the method at once. Rows inserted before that are not taken
        // back here, so on false the caller has to undo the whole close.
        if (!leidos.ok) {
            return false;
        }
        for (const CifrasFactura::ImpuestoFacturado &i : leidos.impuestos) {
            // Valor holds the tax and SubTotal the base, and Cantidad the number of lines. The
            // insert must report at least one row; 0 counts as a failure just as an error does.
            if (ResumenDiario::insertar(
                    QStringLiteral(
                        "Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item"),
                    QStringLiteral("?, ?, ?, ?, ?, ?, ?"),
                    {QString::fromLatin1(f.concepto) + i.impuesto, i.parte, i.lineas, i.iva, i.base,
                     cfg().FechaTrabajoTexto, f.item},
                    ResumenDiario::Aviso::Local) <= 0) {
                return false;
            }
        }
    }
    return true;
}

// Condenses a month of the daily summary into RVMES, grouped by concept, name and both codes, with
// every row dated the last day of the month.
bool DAO_Rvent::setCierreMes(qint16 Mes, qint16 anio)
{
    const Periodo p = PeriodoFechas::mes(anio, Mes);
    if (!p.valido()) {
        ModuleMsg::MensajeError(QStringLiteral("El mes %1 del año %2 no existe").arg(Mes).arg(anio),
                                QStringLiteral("Error RVENT cierre de mes"));
        return false;
    }
    // The month's rows are replaced: a second close of the month leaves one set.
    return ejecutar({
        {QStringLiteral("DELETE FROM RVMES WHERE FECHA = ?"), {p.hasta}},
        {QStringLiteral("INSERT INTO RVMES (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, "
                        "CODIGO, CODIGOC) SELECT Concepto, NombreProducto, SUM(Cantidad), "
                        "SUM(Valor), ?, Codigo, CodigoC FROM RVENT WHERE Fecha >= ? AND "
                        "Fecha <= ? GROUP BY Concepto, NombreProducto, Codigo, CodigoC"),
         {p.hasta, p.desde, p.hasta}},
    });
}

// ---- Records -----------------------------------------------------------------------------------

QList<RegistroResumen> DAO_Rvent::ListaResumen()
{
    QList<RegistroResumen> lista;
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM RVENT ORDER BY id"));
    // A failed query skips the loop and so ends like an empty table.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        RegistroResumen r;
        r.id = qint32(rs.entero(QStringLiteral("id")));
        r.Concepto = rs.texto(QStringLiteral("Concepto"));
        r.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        // The record holds whole units, so a fractional quantity is rounded to the nearest, halves
        // away from zero: 2.5 becomes 3. Sums that need the fractions have to be made on the table
        // and not on this list.
        r.Cantidad = qint32(std::lround(rs.numero(QStringLiteral("Cantidad"))));
        r.Valor = rs.numero(QStringLiteral("Valor"));
        r.Hora = rs.texto(QStringLiteral("Hora"));
        r.Fecha = QDate::fromString(rs.texto(QStringLiteral("Fecha")).left(10), Qt::ISODate);
        r.Costo = rs.numero(QStringLiteral("Costo"));
        r.SubTotal = rs.numero(QStringLiteral("SubTotal"));
        r.Tercero = rs.texto(QStringLiteral("Tercero"));
        // A row without a code is given "0", so a NULL code and a stored "0" look the same in the
        // record.
        r.Codigo = rs.Fields(QStringLiteral("Codigo")).isNull()
                       ? QStringLiteral("0")
                       : rs.texto(QStringLiteral("Codigo"));
        lista.append(r);
    }
    // The list never comes back empty: with nothing to show it holds one default record, so a
    // caller may read the first element but cannot take the length as a count of rows.
    if (lista.isEmpty()) {
        lista.append(RegistroResumen());
    }
    return lista;
}

// Stores one summary row from the record. The date and the hour are not the record's: the row
// takes the working date and the present time. The id, cost and third party of the record are not
// written either. True means that a row was inserted.
bool DAO_Rvent::InsertarResumen(const RegistroResumen &registro, double Item)
{
    // The column list, the placeholders and the values run in the same order, nine of each; a new
    // column has to be added to all three. An empty name is stored as a single space.
    return ResumenDiario::insertar(
               QStringLiteral("NombreProducto, Valor, SubTotal, Concepto, Fecha, Cantidad, Hora, "
                              "Item, Codigo"),
               QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?"),
               {registro.NombreProducto.isEmpty() ? QStringLiteral(" ") : registro.NombreProducto,
                registro.Valor, registro.SubTotal, registro.Concepto, cfg().FechaTrabajoTexto,
                registro.Cantidad, Utilidades::Ahora(), Item, registro.Codigo},
               ResumenDiario::Aviso::Local) > 0;
}

// Copies the unit cost of INSUMOS into the working date's sales rows, matched by code. It has to
// run after those rows are written and before the accounting posts the cost of sales, which reads
// these costs.
bool DAO_Rvent::ActualizarCostoVentas()
{
    // The day's rows travel with the day, once its close has costed them.
    return ResumenDiario::actualizar(
               QStringLiteral(
                   "Costo = (SELECT I.Costo FROM INSUMOS I WHERE I.Codigo = RVENT.Codigo)"),
               {},
               QStringLiteral("Concepto = 'Ventas' AND Fecha = ? AND EXISTS (SELECT 1 FROM "
                              "INSUMOS I WHERE I.Codigo = RVENT.Codigo)"),
               {cfg().FechaTrabajoTexto}, ResumenDiario::Aviso::Local) >= 0;
}
