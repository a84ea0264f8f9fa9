/*
 * Builds two monthly sales tables from RVENT, with the sums made by the database and the pivoting
 * done here. One has a row per day and a column per means of payment, gathered first into
 * DiaMedios records because its columns are known only after the last row is read; the other has a
 * row per product and a column per day, and leaves the pivoting to TablaCruzada. Both return a
 * failed Recordset for a month that is not valid or a query that fails.
 */
#include "EstadisticaVentas.h"

#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "data/PeriodoFechas.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"

#include <QHash>
#include <QMap>

namespace {

// A plain function from double to QVariant, so it can be handed to TablaCruzada as well as called
// for single cells.
QVariant miles(double valor)
{
    return FormatoReporte::miles(valor);
}

// Concepts and pivot titles are compared as the database compares text: without regard to case.
bool es(const QString &concepto, QLatin1StringView nombre)
{
    return concepto.compare(nombre, Qt::CaseInsensitive) == 0;
}

// The figures of one closed day of the means view: money added as Dinero, as the grid's cells.
struct DiaMedios {
    QString dia;
    Dinero bruta;
    Dinero neta;
    // A count taken from Cantidad, not money, so it is neither a Dinero nor passed through
    // miles().
    double ocupacion = 0;
    Dinero propinas;
    Dinero descuentos;
    QHash<QString, Dinero> medios; // folded title -> sum
};

// Title of the column for the amounts that are not money received for sales.
const QString kOtros = QStringLiteral("XX");

} // namespace

Recordset EstadisticaVentas::VentasMedioPago(int mes, int ano)
{
    const auto [desde, hasta] = PeriodoFechas::mes(ano, mes);
    // An empty start date is how a month or year that is not valid shows itself.
    if (desde.isEmpty()) {
        return Recordset::failed(QStringLiteral("-1"), QStringLiteral("Mes o año no válido"));
    }
    // ABS is applied before SUM, so amounts of opposite sign add up instead of cancelling out. The
    // LIKE also lets in "Valor recibido" concepts that no branch below names; those count only in
    // the "XX" column.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Concepto, NombreProducto, SUM(ABS(Valor)) AS V, "
                       "SUM(Cantidad) AS C FROM RVENT WHERE Fecha >= ? AND Fecha <= ? AND "
                       "(Concepto LIKE 'Valor recibido%' OR Concepto = 'Ocupacion' OR "
                       "Concepto = 'Descuentos en Ventas Diario' OR Concepto = 'Venta Diaria') "
                       "GROUP BY Fecha, Concepto, NombreProducto ORDER BY Fecha"),
        {desde, hasta});
    if (!rs.ok()) {
        return rs;
    }
    QList<DiaMedios> dias;
    QMap<QString, QString> titulos; // folded -> as first met, in ascending order
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Characters 9 and 10 of the date: "2024-03-07" gives "07".
        const QString dia = rs.texto(QStringLiteral("Fecha")).mid(8, 2);
        // Comparing with the last day is enough because the query orders by Fecha, and the range
        // of one month keeps a day number from meaning two dates.
        if (dias.isEmpty() || dias.last().dia != dia) {
            DiaMedios nuevo;
            nuevo.dia = dia;
            dias.append(nuevo);
        }
        DiaMedios &d = dias.last();
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        const Dinero valor = Dinero::desde(rs.numero(QStringLiteral("V")));
        // Each row adds to one pivot column: gross sales, tips and discounts keep this title,
        // besides adding to their own fixed column.
        QString titulo = kOtros;
        if (es(concepto, QLatin1StringView("Venta Diaria"))) {
            d.bruta += valor;
        } else if (es(concepto, QLatin1StringView("Valor recibido ventas"))) {
            d.neta += valor;
            titulo = QStringLiteral("Ventas ") + rs.texto(QStringLiteral("NombreProducto"));
        } else if (es(concepto, QLatin1StringView("Ocupacion"))) {
            d.ocupacion += rs.numero(QStringLiteral("C"));
        } else if (es(concepto, QLatin1StringView("Valor recibido propinas"))) {
            d.propinas += valor;
        } else if (es(concepto, QLatin1StringView("Descuentos en Ventas Diario"))) {
            d.descuentos += valor;
        }
        // Titles that differ only in case share a column, under the spelling met first.
        const QString plegado = titulo.toCaseFolded();
        if (!titulos.contains(plegado)) {
            titulos.insert(plegado, titulo);
        }
        d.medios[plegado] += valor;
    }

    QStringList columnas{QStringLiteral("Dia"),
                         QStringLiteral("Total Venta Bruta"),
                         QStringLiteral("Total Venta Neta"),
                         QStringLiteral("OCUPACION"),
                         QStringLiteral("Propinas"),
                         QStringLiteral("Descuentos")};
    // values() follows the order of the keys, as does the loop that fills the cells, so titles and
    // cells line up. Folded, "xx" sorts after "ventas ...", which puts that column last.
    columnas << titulos.values();
    QList<QVariantList> filas;
    filas.reserve(dias.size());
    for (const DiaMedios &d : dias) {
        QVariantList fila{d.dia,       miles(d.bruta.aDouble()),    miles(d.neta.aDouble()),
                          d.ocupacion, miles(d.propinas.aDouble()), miles(d.descuentos.aDouble())};
        for (auto t = titulos.constBegin(); t != titulos.constEnd(); ++t) {
            const auto celda = d.medios.constFind(t.key());
            // A means without rows that day gets a null cell, not a zero.
            fila << (celda == d.medios.constEnd() ? QVariant() : miles(celda->aDouble()));
        }
        filas.append(fila);
    }
    return Recordset::fromRows(columnas, filas);
}

Recordset EstadisticaVentas::CruceProductos(int mes, int ano, const QString &concepto,
                                            const QStringList &grupos)
{
    const auto [desde, hasta] = PeriodoFechas::mes(ano, mes);
    if (desde.isEmpty()) {
        return Recordset::failed(QStringLiteral("-1"), QStringLiteral("Mes o año no válido"));
    }
    TablaCruzada tabla({QStringLiteral("NombreProducto")}, QStringLiteral("Total Ventas"), miles);
    // Without groups the IN list would have no placeholder, so the table is returned with no row
    // added and no query made.
    if (grupos.isEmpty()) {
        return tabla.recordset();
    }
    // The order must follow the question marks of the query: concept, start, end, then the groups.
    Parametros parametros{concepto, desde, hasta};
    QStringList marcas;
    for (const QString &g : grupos) {
        parametros << g;
        marcas << QStringLiteral("?");
    }
    // Only question marks are put into the text, "?, ?, ?" for three groups; the groups themselves
    // are bound as values. They are compared with the first three characters of Codigo, so a group
    // must be exactly that prefix.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Fecha, SUM(ABS(Valor)) AS V FROM RVENT "
                       "WHERE Concepto = ? AND Fecha >= ? AND Fecha <= ? "
                       "AND SUBSTR(Codigo, 1, 3) IN (%1) GROUP BY NombreProducto, Fecha "
                       "ORDER BY NombreProducto, Fecha")
            .arg(marcas.join(QStringLiteral(", "))),
        parametros);
    if (!rs.ok()) {
        return rs;
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // The day of the month, such as "07", becomes the column title.
        tabla.agregar({rs.Fields(QStringLiteral("NombreProducto"))},
                      rs.texto(QStringLiteral("Fecha")).mid(8, 2), rs.numero(QStringLiteral("V")));
    }
    return tabla.recordset();
}
