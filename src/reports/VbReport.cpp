/*
 * Builds the daily cash report of a day or a range as one HTML page and shows it. The page is a
 * chain of independent sections: each runs its own statement through a shared Lector, which binds
 * the dates and collects the errors, and turns the rows into a table. Most of that goes through
 * the generic table builder or the crosstab by area. The sales by product and by area first have
 * their tax and base replaced by the invoiced figures. The collected errors can be read only once
 * the sections are built, so they close the page.
 */
#include "VbReport.h"

#include "printing/imprimir.h"

#include "ordertaking/DAO_Zonas.h"

#include "orders/CifrasFactura.h"

#include "domain/ClaseResumen.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QHash>
#include <QMap>

#include <cmath>
#include <functional>

namespace {

// The table and cell constants hold opening tags with their style, and the code that uses them
// adds the closing tag. The Total cell is the exception: it is complete and is used as it stands.
const QString kTabla = QStringLiteral(
    "<table style='border-collapse: collapse; border: #000 solid 1px; font-size: 10px'>");
const QString kTotal =
    QStringLiteral("<th style='border: #000 solid 1px; padding-left: 5px'>Total</th>");
const QString kCeldaTotal = QStringLiteral("<th style='border: #000 solid 1px; '>");
const QString kCeldaTotalAncha =
    QStringLiteral("<th style='border: #000 solid 1px; width: 150px; padding-left: 5px'>");
const QString kCeldaTotalAnulacion = QStringLiteral("<th style='border: #000 solid 1px;'>");
const QString kCeldaArea = QStringLiteral("<th style='border: #000 solid 1px; width: 100px;'>");
const QString kDato = QStringLiteral("<td style='border-left: #000 solid 1px;'>");
const QString kDatoArea = QStringLiteral("<td style='border: #000 solid 1px; width: 100px;'>");
const QString kPrimerDato =
    QStringLiteral("<td style='border-left: #000 solid 1px; padding-left: 5px'>");
const QString kDatoAncho =
    QStringLiteral("<td style='border-left: #000 solid 1px; width: 150px; padding-left: 5px'>");
const QString kDatoAnulacion = QStringLiteral("<td style='border-left: #000 solid 1px'>");

// The paid amount, the discount and the discounted quantity of a sale line, with the tolerance
// of 10 currency units between its value and its base plus tax.
const QString kPagado = QStringLiteral(
    "CASE WHEN Valor - (COALESCE(ImpVr, 0) + COALESCE(BImp, 0)) < 10 THEN Valor ELSE "
    "COALESCE(ImpVr, 0) + COALESCE(BImp, 0) END");
// With Valor 20000, base 13889 and tax 1111, the line charged 15000: the discount is 5000 and the
// paid amount 15000. With base 18519 and tax 1480 the difference is 1, below the tolerance, so the
// discount is 0 and the paid amount the full 20000. A line that charged more than its Valor also
// counts as undiscounted.
const QString kDescuento =
    QStringLiteral("CASE WHEN Valor - COALESCE(ImpVr, 0) - COALESCE(BImp, 0) < 10 THEN 0 ELSE "
                   "Valor - COALESCE(ImpVr, 0) - COALESCE(BImp, 0) END");
// A discounted line counts with its whole quantity, however small the discount. The condition has
// to stay the same as that of the discount, or quantities would appear without an amount.
const QString kCantidadDescontada = QStringLiteral(
    "CASE WHEN Valor - COALESCE(ImpVr, 0) - COALESCE(BImp, 0) < 10 THEN 0 ELSE Cantidad END");

QString fmt(double valor)
{
    return FormatoReporte::entero(valor);
}

// Text from the database passes through here before it enters the page, so that a name with < or &
// shows as written and does not break the table.
QString texto(const QString &t)
{
    return t.toHtmlEscaped();
}

// The content goes in as it is, because it may already be markup such as a centred quantity; the
// caller escapes plain text. The flag th has to match the tag that estilo opens, since it chooses
// the closing one.
QString celda(const QString &estilo, const QString &contenido, bool th = false)
{
    return estilo + contenido + (th ? QStringLiteral("</th>") : QStringLiteral("</td>"));
}

QString centrado(const QString &contenido)
{
    return QStringLiteral("<center>") + contenido + QStringLiteral("</center>");
}

// The widths are pixels, and the titles are escaped here, so callers pass them plain.
QString encabezado(const QList<std::pair<QString, int>> &columnas)
{
    QString fila = QStringLiteral("<tr>");
    for (const auto &[titulo, ancho] : columnas) {
        fila += QStringLiteral("<th style='border: #000 solid 1px; width: %1px;'>").arg(ancho) +
                texto(titulo) + QStringLiteral("</th>");
    }
    return fila + QStringLiteral("</tr>");
}

// Takes finished cells, with their tags, and joins them with nothing in between.
QString fila(const QStringList &celdas)
{
    return QStringLiteral("<tr>") + celdas.join(QString()) + QStringLiteral("</tr>");
}

// The rows of a statement over the days of the report; a failed statement reads as no rows (the
// page says so under its title).
class Lector {
public:
    // Both days are texts that the statements compare with Fecha, first and last day included.
    Lector(QString desde, QString hasta) : m_desde(std::move(desde)), m_hasta(std::move(hasta)) {}

    // The statement with the range's two days bound as many times as it names them.
    Recordset leer(const QString &sql, int rangos = 1) const
    {
        // The days are bound in pairs, first day and then last, so a statement has to name its
        // placeholders in that order. With rangos 2 the values are first, last, first, last.
        Parametros dias;
        for (int i = 0; i < rangos; ++i) {
            dias << m_desde << m_hasta;
        }
        Recordset rs = ConexionBD().Query(sql, dias);
        if (!rs.ok()) {
            // The error is kept and the failed recordset still goes back, so one failed statement
            // costs its own section and the rest of the page is built.
            m_fallos << rs.errorText();
        }
        return rs;
    }
    [[nodiscard]] QStringList fallos() const { return m_fallos; }

private:
    QString m_desde;
    QString m_hasta;
    // Mutable because leer is const: the sections receive the reader as a const reference and
    // still add their errors to this one list.
    mutable QStringList m_fallos;
};

// How a column of a section shows its field and what its total cell holds.
enum class Forma { Texto, Cantidad, Monto };
// Vacio writes an empty total cell and Sin writes none at all. Sin therefore suits the columns at
// the end of a table; between two summed columns it would shift the later totals one place to the
// left.
enum class Total { Suma, Vacio, Sin };
struct Columna {
    // The title and the field name are read as Latin-1 and kept as bare pointers, so they should
    // be plain ASCII literals.
    const char *titulo;
    int ancho;
    const char *campo;
    Forma forma;
    Total total;
};
// The styles of a section's first cell, its other cells and its total cells.
struct Estilos {
    QString primero;
    QString dato;
    QString total;
};

// Quantities are centred with their number as text, while amounts go through the whole-number
// format. A row and its total use the same form, so both look alike.
QString mostrar(Forma forma, double valor)
{
    return forma == Forma::Cantidad ? centrado(TextoNumerico::textoPorDefecto(valor)) : fmt(valor);
}

// A section: its title, a header of the columns, one row per record taken (all when tomar is
// empty) and the row of totals.
QString seccion(const QString &titulo, Recordset &rs, const QList<Columna> &columnas,
                const Estilos &estilos, const std::function<bool(const Recordset &)> &tomar = {})
{
    QList<std::pair<QString, int>> titulos;
    for (const Columna &c : columnas) {
        titulos.append({QString::fromLatin1(c.titulo), c.ancho});
    }
    QString html =
        QStringLiteral("<h2>") + titulo + QStringLiteral("</h2>") + kTabla + encabezado(titulos);
    // One sum per column, in the same positions as the columns; those of text columns stay 0.
    QList<double> sumas(columnas.size(), 0);
    // The rewind lets the section start at the first row wherever the cursor was left. A failed
    // recordset skips the loop, and the table keeps its header and a total row of zeros.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // A row that is not taken is left out of the totals too, so the total row matches the rows
        // shown.
        if (tomar && !tomar(rs)) {
            continue;
        }
        QStringList celdas;
        for (qsizetype i = 0; i < columnas.size(); ++i) {
            const Columna &c = columnas.at(i);
            const QString campo = QString::fromLatin1(c.campo);
            const QString &estilo = i == 0 ? estilos.primero : estilos.dato;
            if (c.forma == Forma::Texto) {
                celdas << celda(estilo, texto(rs.texto(campo)));
            } else {
                celdas << celda(estilo, mostrar(c.forma, rs.numero(campo)));
                // The total adds the values as read, not the texts shown, so it can differ
                // slightly from the sum of the printed figures.
                sumas[i] += rs.numero(campo);
            }
        }
        html += fila(celdas);
    }
    QStringList total{kTotal};
    // Starts at 1 because the Total label takes the place of the first column, whose own total
    // setting is never read.
    for (qsizetype i = 1; i < columnas.size(); ++i) {
        const Columna &c = columnas.at(i);
        if (c.total == Total::Suma) {
            total << celda(estilos.total, mostrar(c.forma, sumas.at(i)), true);
        } else if (c.total == Total::Vacio) {
            total << celda(estilos.total, QString(), true);
        }
    }
    return html + fila(total) + QStringLiteral("</table>");
}

// These sets copy the cell constants above when the program starts. Within a file such constants
// are initialised in the order they are defined, so the sets have to stay below them.
const Estilos kEstiloVentas{kDato, kDato, kCeldaTotal};
const Estilos kEstiloAncho{kPrimerDato, kDatoAncho, kCeldaTotalAncha};

// A sales section's rows with their tax and base as the invoices charged them: each invoice's
// tax rounded once and shared among the rows its lines fall in, the base what the row's lines
// charged less that tax, so that the rows' taxes add up to what the invoices charged. The row a
// line falls in is told by the columns named in clave, which both reads give.
Recordset conImpuestoFacturado(const Lector &l, Recordset rs, const QStringList &clave)
{
    // A failed read goes back untouched; its error is already noted and the section shows no rows.
    if (!rs.ok()) {
        return rs;
    }
    // CodigoC is read under the name Area because the key is built by column name from both reads.
    // A grouped statement with another key column needs that column here as well, under the same
    // name.
    Recordset lineas = l.leer(QStringLiteral(
        "SELECT IdFactura, Fecha, Impx, COALESCE(ImpVr, 0) AS Iva, COALESCE(BImp, 0) + "
        "COALESCE(ImpVr, 0) AS Cobrado, NombreProducto, CodigoC AS Area FROM CONGEN WHERE "
        "Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? ORDER BY IdComanda"));
    // Without the lines there is no invoiced tax to show, so the failed read takes the place of
    // the section's rows and the section comes out empty, instead of showing taxes worked out
    // another way.
    if (!lineas.ok()) {
        return lineas;
    }
    // The key values are joined with a control character that names do not normally hold, so that
    // "AB" with "C" and "A" with "BC" remain two different keys.
    const auto parte = [&clave](const Recordset &r) {
        QStringList p;
        for (const QString &c : clave) {
            p << r.texto(c);
        }
        return p.join(QChar(0x1f));
    };
    QList<CifrasFactura::LineaImpuesto> deLineas;
    for (; !lineas.eof(); lineas.MoveNext()) {
        // An invoice is told by its number together with its date, so the same number on two days
        // counts as two invoices, each with its own rounding.
        deLineas << CifrasFactura::LineaImpuesto{
            lineas.texto(QStringLiteral("IdFactura")) + QLatin1Char('|') +
                lineas.texto(QStringLiteral("Fecha")),
            lineas.texto(QStringLiteral("Impx")), parte(lineas),
            lineas.numero(QStringLiteral("Cobrado")), lineas.numero(QStringLiteral("Iva"))};
    }
    QHash<QString, std::pair<Dinero, Dinero>> porParte; // what it charged, its tax
    for (const CifrasFactura::ImpuestoFacturado &i : CifrasFactura::impuestosFacturados(deLineas)) {
        // A row collects shares from many invoices, and one invoice can give shares to several
        // rows; the amounts are added here by row key.
        auto &p = porParte[i.parte];
        p.first += Dinero::desde(i.total);
        p.second += Dinero::desde(i.iva);
    }
    QStringList columnas;
    // The positions of the two columns to replace are looked up by name, in any letter case. They
    // index the row below without a check, so a statement passed in has to give both Imp and Base.
    int impuesto = -1;
    int base = -1;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        columnas << rs.FieldName(c);
        if (columnas.last().compare(QStringLiteral("Imp"), Qt::CaseInsensitive) == 0) {
            impuesto = c;
        } else if (columnas.last().compare(QStringLiteral("Base"), Qt::CaseInsensitive) == 0) {
            base = c;
        }
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        QVariantList f;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            f << rs.Fields(c);
        }
        const std::pair<Dinero, Dinero> p = porParte.value(parte(rs));
        // Only these two cells change and the others are copied as read. A row that charged 10800
        // with a tax of 800 gets 800 as its tax and 10000 as its base.
        f[impuesto] = p.second.aDouble();
        f[base] = (p.first - p.second).aDouble();
        filas << f;
    }
    // The result is a new recordset with the same column names in the same order, so the section
    // reads it just like the statement's own rows.
    return Recordset::fromRows(columnas, filas);
}

// The statement's own sums of tax and base merely give the two columns their place, as the
// invoiced figures overwrite them. Val stays as summed, so it can differ from base plus tax by the
// tolerance allowed on each line.
QString ventasPorProducto(const Lector &l)
{
    Recordset rs = l.leer(
        QStringLiteral("SELECT NombreProducto, SUM(%1) AS Val, SUM(Cantidad) AS Cant, "
                       "SUM(COALESCE(ImpVr, 0)) AS Imp, SUM(COALESCE(BImp, 0)) AS Base, "
                       "CodigoC AS Area FROM CONGEN WHERE Concepto = 'Ventas' AND Fecha >= ? AND "
                       "Fecha <= ? GROUP BY NombreProducto, CodigoC ORDER BY CodigoC, "
                       "NombreProducto")
            .arg(kPagado));
    // The key names both grouping columns. With the product alone, one sold from two areas would
    // show the tax of both in each of its rows.
    rs = conImpuestoFacturado(l, rs, {QStringLiteral("NombreProducto"), QStringLiteral("Area")});
    return seccion(QStringLiteral("Ventas"), rs,
                   {{"Nombre", 300, "NombreProducto", Forma::Texto, Total::Sin},
                    {"Cantidad", 100, "Cant", Forma::Cantidad, Total::Suma},
                    {"Impuesto", 100, "Imp", Forma::Monto, Total::Suma},
                    {"Base Impuesto", 100, "Base", Forma::Monto, Total::Suma},
                    {"Total Pagado", 100, "Val", Forma::Monto, Total::Suma},
                    {"Area", 200, "Area", Forma::Texto, Total::Sin}},
                   kEstiloVentas);
}

// The same figures as by product, grouped and keyed by area alone.
QString ventasPorArea(const Lector &l)
{
    Recordset rs = l.leer(
        QStringLiteral("SELECT CodigoC AS Area, SUM(%1) AS Val, SUM(Cantidad) AS Cant, "
                       "SUM(COALESCE(ImpVr, 0)) AS Imp, SUM(COALESCE(BImp, 0)) AS Base FROM "
                       "CONGEN WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? GROUP BY "
                       "CodigoC ORDER BY CodigoC")
            .arg(kPagado));
    rs = conImpuestoFacturado(l, rs, {QStringLiteral("Area")});
    return seccion(QStringLiteral("Ventas por Area de Preparacion"), rs,
                   {{"Area", 300, "Area", Forma::Texto, Total::Sin},
                    {"Cantidad", 100, "Cant", Forma::Cantidad, Total::Suma},
                    {"Impuesto", 100, "Imp", Forma::Monto, Total::Suma},
                    {"Base Impuesto", 100, "Base", Forma::Monto, Total::Suma},
                    {"Total Pagado", 100, "Val", Forma::Monto, Total::Suma}},
                   kEstiloVentas);
}

// Adds up the rows that record money received, not the sale lines, so its total need not equal
// that of the sales sections. The absolute value makes the sign of those rows irrelevant.
QString ventasPorCajero(const Lector &l)
{
    Recordset rs = l.leer(QStringLiteral(
        "SELECT Mesero, SUM(ABS(Valor)) AS Val FROM CONGEN WHERE NombreProducto = 'Valor "
        "recibido ventas' AND Fecha >= ? AND Fecha <= ? GROUP BY Mesero ORDER BY Mesero"));
    return seccion(QStringLiteral("Ventas por Cajero"), rs,
                   {{"Cajero", 300, "Mesero", Forma::Texto, Total::Sin},
                    {"Valor", 100, "Val", Forma::Monto, Total::Suma}},
                   kEstiloVentas);
}

// A crosstab of sales by preparation area: one row per heading, one column per area present, an
// empty cell where a heading sold nothing in an area, which counts 0 in its total.
QString porAreas(const QString &titulo, const QString &columna,
                 const QList<std::tuple<QString, QString, double>> &ventas)
{
    QMap<QString, QMap<QString, double>> tabla; // heading -> area -> sales
    QMap<QString, bool> areas;
    // The map sorts its headings, so this list keeps the order in which they first came, and the
    // caller decides the order of the rows.
    QStringList orden;
    for (const auto &[cabeza, area, valor] : ventas) {
        // This test has to come before the sum below, which creates the heading's entry.
        if (!tabla.contains(cabeza)) {
            orden << cabeza;
        }
        // The same heading and area can come more than once, as when several tables share a zone,
        // so the values add up.
        tabla[cabeza][area] += valor;
        areas.insert(area, true);
    }
    QString html = QStringLiteral("<h2>") + titulo + QStringLiteral("</h2>") + kTabla +
                   QStringLiteral("<tr>") +
                   QStringLiteral("<th style='border: #000 solid 1px; width: 300px;'>") + columna +
                   QStringLiteral("</th>");
    // The areas come out of the map in ascending order. The header, the rows and the totals all
    // walk this same list, which keeps their columns in line.
    for (const QString &area : areas.keys()) {
        html += celda(kCeldaArea, texto(area), true);
    }
    html += QStringLiteral("</tr>");
    QMap<QString, double> totales;
    for (const QString &cabeza : orden) {
        QStringList celdas{celda(kDato, texto(cabeza))};
        for (const QString &area : areas.keys()) {
            const auto v = tabla.value(cabeza).constFind(area);
            const bool hay = v != tabla.value(cabeza).constEnd();
            celdas << celda(kDatoArea, hay ? fmt(*v) : QString());
            totales[area] += hay ? *v : 0;
        }
        html += fila(celdas);
    }
    QStringList total{kTotal};
    for (const QString &area : areas.keys()) {
        total << celda(kCeldaArea, fmt(totales.value(area)), true);
    }
    html += fila(total);
    return html + QStringLiteral("</table>");
}

// The statement gives one row per waiter and area, ordered by waiter, and that is the order the
// crosstab keeps.
QString ventasPorMesero(const Lector &l)
{
    Recordset rs = l.leer(QStringLiteral("SELECT Mesero, CodigoC, SUM(%1) AS Val FROM CONGEN "
                                         "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= "
                                         "? GROUP BY Mesero, CodigoC ORDER BY Mesero, CodigoC")
                              .arg(kPagado));
    QList<std::tuple<QString, QString, double>> ventas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        ventas.append({rs.texto("Mesero"), rs.texto("CodigoC"), rs.numero("Val")});
    }
    return porAreas(QStringLiteral("Ventas por Mesero"), QStringLiteral("Mesero"), ventas);
}

QString ventasPorZona(const Lector &l)
{
    // A table's zone is the zone at the position its first row of the map gives; accounts that
    // are not tables of the map (counter, delivery, waiting) drop out.
    QHash<QString, int> zonaDeMesa;
    // The map of tables has no dates, so it is read directly and not through the reader, which
    // would bind the two days.
    Recordset mesas =
        ConexionBD().Query(QStringLiteral("SELECT idmesa, Zona FROM MESAS ORDER BY Orden"));
    for (mesas.MoveFirst(); mesas.ok() && !mesas.eof(); mesas.MoveNext()) {
        const QString mesa = mesas.texto("idmesa").toCaseFolded();
        // The first row in map order decides the zone of a table that appears twice. Names are
        // case-folded here and in the lookup below, so "Mesa 1" and "MESA 1" are the same table.
        if (!zonaDeMesa.contains(mesa)) {
            zonaDeMesa.insert(mesa, int(mesas.entero("Zona")));
        }
    }
    const QList<FichaZona> zonas = DAO_Zonas().getZonas();
    Recordset rs = l.leer(QStringLiteral("SELECT IdMesa, CodigoC, SUM(%1) AS Val FROM CONGEN "
                                         "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= "
                                         "? GROUP BY IdMesa, CodigoC")
                              .arg(kPagado));
    // Keyed by zone number, so that the rows of the crosstab follow the order of the zones and not
    // that of the tables in the statement.
    QMap<int, QList<std::tuple<QString, QString, double>>> porZona;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const auto zona = zonaDeMesa.constFind(rs.texto("IdMesa").toCaseFolded());
        if (zona == zonaDeMesa.constEnd()) {
            continue;
        }
        // The number is a position from 0 in the list of zones. With three zones, 2 gives the name
        // of the third, and 3, or a negative number, shows as "Zona" and the number, so that its
        // sales are not lost.
        const QString nombre = *zona >= 0 && *zona < zonas.size()
                                   ? zonas.at(*zona).Nombre
                                   : QStringLiteral("Zona %1").arg(*zona);
        porZona[*zona].append({nombre, rs.texto("CodigoC"), rs.numero("Val")});
    }
    QList<std::tuple<QString, QString, double>> ventas;
    // Flattens the groups in zone order. Two zones with the same name end up in one row, as the
    // crosstab tells rows apart by name.
    for (const auto &lista : porZona) {
        ventas << lista;
    }
    return porAreas(QStringLiteral("Venta por Area de Servicio"), QStringLiteral("Zona"), ventas);
}

QString descuentos(const Lector &l)
{
    Recordset rs = l.leer(
        QStringLiteral("SELECT NombreProducto, SUM(%1) AS Descuento, SUM(%2) AS cDesc FROM "
                       "CONGEN WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? GROUP BY "
                       "NombreProducto ORDER BY NombreProducto")
            .arg(kDescuento, kCantidadDescontada));
    // The filter works on the summed discount, so a product stays when at least one of its lines
    // was discounted beyond the tolerance.
    return seccion(QStringLiteral("Descuentos"), rs,
                   {{"Nombre", 300, "NombreProducto", Forma::Texto, Total::Sin},
                    {"Cantidad", 100, "cDesc", Forma::Monto, Total::Suma},
                    {"Descuento", 100, "Descuento", Forma::Monto, Total::Suma}},
                   kEstiloVentas, [](const Recordset &r) { return r.numero("Descuento") > 0; });
}

// The base here is the value less its tax, worked out line by line, and not the stored BImp that
// the sales sections use.
QString comprasGastos(const Lector &l)
{
    Recordset rs = l.leer(QStringLiteral(
        "SELECT NombreProducto, SUM(Valor) AS Valor, SUM(Cantidad) AS Cantidad, "
        "SUM(COALESCE(ImpVr, 0)) AS ImpVr, SUM(Valor - COALESCE(ImpVr, 0)) AS BImp FROM CONGEN "
        "WHERE Concepto = 'Compras y Gastos' AND Fecha >= ? AND Fecha <= ? GROUP BY "
        "NombreProducto ORDER BY NombreProducto"));
    return seccion(QStringLiteral("Compras y Gastos"), rs,
                   {{"Nombre", 300, "NombreProducto", Forma::Texto, Total::Sin},
                    {"Cantidad", 50, "Cantidad", Forma::Cantidad, Total::Suma},
                    {"Impuesto", 50, "ImpVr", Forma::Monto, Total::Suma},
                    {"Base Impuesto", 50, "BImp", Forma::Monto, Total::Suma},
                    {"Total", 50, "Valor", Forma::Monto, Total::Suma}},
                   kEstiloAncho);
}

QString cortesias(const Lector &l)
{
    // A courtesy row keeps its value at list price in SubTotal (its Valor is 0).
    Recordset rs = l.leer(
        QStringLiteral(
            "SELECT NombreProducto, SUM(SubTotal) AS Val, SUM(Cantidad) AS Cant, Concepto FROM "
            "RVENT "
            "WHERE %1 AND Fecha >= ? AND Fecha <= ? GROUP BY NombreProducto, Concepto ORDER BY "
            "Concepto, NombreProducto")
            .arg(ClaseResumen::esCortesiaSql()));
    // Concepto is part of the grouping, so a product given away under two concepts takes two rows.
    // Its total cell is left empty to close the border of the table.
    return seccion(QStringLiteral("Cortesias"), rs,
                   {{"Nombre", 300, "NombreProducto", Forma::Texto, Total::Sin},
                    {"Cantidad", 50, "Cant", Forma::Cantidad, Total::Suma},
                    {"Valor", 50, "Val", Forma::Monto, Total::Suma},
                    {"Concepto", 50, "Concepto", Forma::Texto, Total::Vacio}},
                   kEstiloAncho);
}

// Lists the deleted order lines one by one, without grouping, because each carries its own hours,
// waiter and responsible person. The totals cover quantity and value, and the columns after them
// have no total cell.
QString anulaciones(const Lector &l)
{
    Recordset rs = l.leer(QStringLiteral(
        "SELECT NombreProducto, Cantidad, Valor, IdFactura, Hora, Mesero, horacorrec, "
        "responsable FROM CORRECCIONES WHERE Fecha >= ? AND Fecha <= ? AND Concepto = 'Comanda "
        "Borrada' ORDER BY IdComanda"));
    return seccion(QStringLiteral("Anulaciones"), rs,
                   {{"Nombre", 300, "NombreProducto", Forma::Texto, Total::Sin},
                    {"Cantidad", 50, "Cantidad", Forma::Monto, Total::Suma},
                    {"Valor", 50, "Valor", Forma::Monto, Total::Suma},
                    {"Factura No", 50, "IdFactura", Forma::Texto, Total::Sin},
                    {"Hora Registro", 50, "Hora", Forma::Texto, Total::Sin},
                    {"Mesero", 50, "Mesero", Forma::Texto, Total::Sin},
                    {"Hora Eliminacion", 50, "horacorrec", Forma::Texto, Total::Sin},
                    {"Responsable Eliminacion", 50, "responsable", Forma::Texto, Total::Sin}},
                   {kPrimerDato, kDatoAnulacion, kCeldaTotalAnulacion});
}

// Builds its table by hand because cost and margin are worked out from several fields, which the
// generic section cannot do. The range is bound twice, once for the inner sums of the sale lines
// and once for the summary rows. The join matches product and day, and a summary row without sale
// lines that day gets a base of 0.
QString costoDeVenta(const Lector &l)
{
    // The sale without its taxes is what the day's sale lines of the product had as their bases
    // (whatever tax they bore), not the summary's total taken as if all bore 8 %.
    Recordset rs = l.leer(
        QStringLiteral(
            "SELECT R.NombreProducto, R.Cantidad, R.Costo, COALESCE(B.Base, 0) AS Base FROM RVENT "
            "R LEFT JOIN (SELECT NombreProducto, Fecha, SUM(COALESCE(BImp, 0)) AS Base FROM "
            "CONGEN WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? GROUP BY "
            "NombreProducto, Fecha) B ON B.NombreProducto = R.NombreProducto AND B.Fecha = R.Fecha "
            "WHERE R.Fecha >= ? AND R.Fecha <= ? AND R.Concepto = 'Ventas' ORDER BY R.id"),
        2);
    QString html = QStringLiteral("<h2>Costo de Venta</h2>") + kTabla +
                   encabezado({{"Nombre", 300},
                               {"Cantidad", 50},
                               {"Valor Venta", 50},
                               {"Costo", 50},
                               {"Utilidad", 50}});
    double val = 0, costo = 0;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // The cost of the units sold, and the margin (none for a sale of value 0).
        const double venta = rs.numero("Base");
        // The cost field is per unit, so it is multiplied by the quantity; the absolute value
        // keeps the cost positive even when one of the two is stored negative.
        const double costoProducto = std::abs(rs.numero("Costo") * rs.numero("Cantidad"));
        // A sale of 20000 that cost 7000 gives 100 * (1 - 0.35), that is 65%. A cost above the
        // sale gives a negative margin. The test for 0 also avoids the division by zero.
        const QString utilidad =
            venta == 0 ? QString()
                       : fmt(100.0 * (1.0 - costoProducto / venta)) + QStringLiteral("% ");
        html += fila({celda(kPrimerDato, texto(rs.texto("NombreProducto"))),
                      celda(kDatoAncho, fmt(rs.numero("Cantidad"))), celda(kDatoAncho, fmt(venta)),
                      celda(kDatoAncho, fmt(costoProducto)), celda(kDatoAncho, utilidad)});
        val += venta;
        costo += costoProducto;
    }
    // Quantity and margin get empty cells, which keep the totals of sale and cost under their own
    // columns.
    html += fila(
        {kTotal, celda(kCeldaTotalAncha, QString(), true), celda(kCeldaTotalAncha, fmt(val), true),
         celda(kCeldaTotalAncha, fmt(costo), true), celda(kCeldaTotalAncha, QString(), true)});
    return html + QStringLiteral("</table>");
}

} // namespace

// Gives the business lines one below the other, escaped, for use inside a page; no lines give an
// empty text.
QString VbReport::EncabezadoNegocioHtml()
{
    QString html;
    for (const QString &linea : imprimir::lineasNegocio()) {
        html += texto(linea) + QStringLiteral("<br/>");
    }
    return html;
}

// The style is repeated for span, while td sets its own smaller size, so the text in data cells is
// 9px and the rest of the body 10px unless an element sets another size.
QString VbReport::EstiloHtml()
{
    const QString fuente = QStringLiteral(
        "font-family: Arial,Helvetica Neue,Helvetica,sans-serif;font-size: 10px;font-style: "
        "normal;font-variant: normal;font-weight: 400;");
    return QStringLiteral("<style>body{") + fuente + QStringLiteral("}span{") + fuente +
           QStringLiteral("}td{font-size: 9px;padding-left: 5px}</style>");
}

QString VbReport::pagina(const QDate &fecha, const QDate &fecha2)
{
    // An invalid second date means a report of the single day fecha, and the title then shows one
    // date and no range.
    const QDate hasta = fecha2.isValid() ? fecha2 : fecha;
    const QString dia = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    const QString titulo =
        QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA ") + dia +
        (hasta != fecha ? QStringLiteral(" a ") + hasta.toString(QStringLiteral("dd/MM/yyyy"))
                        : QString());
    // ISO texts sort in the same order as the days they name, which the >= and <= of the
    // statements rely on.
    const Lector lector(fecha.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\">") + EstiloHtml() +
                   QStringLiteral("<title>") + titulo + QStringLiteral("</title></head><h1>") +
                   titulo + QStringLiteral("</h1>") + EncabezadoNegocioHtml();
    // The order of this sum is the order of the sections on the page. All of them share the one
    // reader, so its list of errors is complete after this statement.
    html += ventasPorProducto(lector) + ventasPorArea(lector) + ventasPorCajero(lector) +
            ventasPorMesero(lector) + ventasPorZona(lector) + descuentos(lector) +
            comprasGastos(lector) + cortesias(lector) + anulaciones(lector) + costoDeVenta(lector);
    // A section whose read failed looks like one without sales, so this note is what tells the two
    // apart. The database's messages are escaped like any other text.
    if (!lector.fallos().isEmpty()) {
        html += QStringLiteral("<p>No se pudo leer todo el informe: ") +
                texto(lector.fallos().join(QStringLiteral("; "))) + QStringLiteral("</p>");
    }
    return html + QStringLiteral("</html>");
}

QString VbReport::ventas(const QDate &fecha, const QDate &fecha2)
{
    // An empty path is taken as a failure to write the page: the user gets the message, and the
    // caller gets the same empty path back.
    const QString ruta = Utilidades::MostrarHtml(pagina(fecha, fecha2));
    if (ruta.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo escribir el informe diario de caja"));
    }
    return ruta;
}
