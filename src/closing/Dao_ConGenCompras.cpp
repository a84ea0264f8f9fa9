// The history's purchases, supplier documents and sales by cashier, area or waiter over a period,
// and the cash count of a range: its outgoings and its totals by kind of payment. The part of
// Dao_ConGen that reads purchases and ranges, in a file of its own so the invoice reads stay
// readable.
#include "Dao_ConGen.h"

#include "Dao_ConGenComun.h"
#include "EscrituraConGen.h"

#include "data/Dinero.h"
#include "data/FiltroHoraJornada.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Reparto.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "domain/CuentasContables.h"
#include "orders/CuadrosCaja.h"
#include "orders/RepartoPropinas.h"
#include "orders/ReglasCuenta.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <utility>

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");

using ConGenComun::filasDe;
using ConGenComun::iso;
using ConGenComun::numero;
using ConGenComun::ordenarPorFactura;
using ConGenComun::Rango;
using ConGenComun::rango;

// Totals by kind of payment of a grouped statement (Especie, precio); a failing statement is shown
// under its title and gives zeros.
TotalesEspecie totalesPorEspecie(const QString &sql, const Parametros &parametros,
                                 const QString &titulo)
{
    TotalesEspecie t;
    Recordset rs = ConexionBD().Query(sql, parametros);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), titulo);
        return t;
    }
    // Each statement passed in must alias its two columns Especie and precio, because they are
    // read here by name; the grouped sums of the range totals further down do so.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        t.sumar(rs.texto(QStringLiteral("Especie")), rs.numero(QStringLiteral("precio")));
    }
    return t;
}

// The purchase lines of a history query as the purchase screens list them: a name, the price and
// the unit price as currency, the invoice and the day of the purchase, read the same from either
// engine and shown as every other list shows a day. No rows when the query failed.
ListadoReporte comprasListadas(Recordset rs, const QString &columnaNombre)
{
    using Clase = ListadoReporte::Clase;
    ListadoReporte lista;
    // The order here must match the order of the values appended below, since a row carries no
    // names. The first heading is the field's own name in capitals, so "Detalle" is headed
    // DETALLE, while the unchanged name is what reads the field.
    lista.columnas = {{columnaNombre.toUpper()},
                      {QStringLiteral("Precio"), Clase::Moneda},
                      {QStringLiteral("UNITARIO"), Clase::Moneda},
                      {QStringLiteral("idFactura")},
                      {QStringLiteral("Fecha"), Clase::Fecha}};
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const double valor = rs.numero(QStringLiteral("Valor"));
        const double cantidad = rs.numero(QStringLiteral("Cantidad"));
        // UNITARIO is worked out here: a Valor of 12000 for a Cantidad of 4 gives 3000. A quantity
        // of zero leaves the cell empty instead of dividing by it.
        lista.filas << ListadoReporte::Fila{
            {rs.Fields(columnaNombre), valor,
             cantidad != 0 ? QVariant(valor / cantidad) : QVariant(),
             rs.Fields(QStringLiteral("IdFactura")),
             Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")))}};
    }
    return lista;
}

} // namespace

// ---- Purchases ---------------------------------------------------------------------------------

DocumentoCompra Dao_ConGen::ConsultarCompraHistorico(const QString &idfactura, qint32 tercero)
{
    // Three separate reads of one supplier invoice fill the three lists. A new DocumentoCompra
    // already holds one blank line, one blank tax and one blank payment, and each list is cleared
    // only once its own read has brought rows. An invoice that isn't found, or a read that fails,
    // therefore leaves that blank entry in place and shows no message here.
    DocumentoCompra d;
    // The line and payment statements share this condition so that both describe the same rows.
    // Invoice numbers repeat between suppliers, which is why Tercero is part of it; it is bound as
    // text, the way the history stores it.
    const QString donde = QStringLiteral(" FROM CONGEN C WHERE C.IdFactura = ? AND C.Tercero = ? "
                                         "AND C.Concepto = 'Compras y Gastos'");
    const Parametros parametros{idfactura, QString::number(tercero)};
    Recordset lineas =
        ConexionBD().Query(QStringLiteral("SELECT C.NombreProducto, C.cantidad, C.Valor, C.ImpVr") +
                               donde + QStringLiteral(" ORDER BY C.IdComanda"),
                           parametros);
    if (lineas.ok() && lineas.RecordCount() > 0) {
        d.lineas.clear();
        for (lineas.MoveFirst(); !lineas.eof(); lineas.MoveNext()) {
            LineaCompraGasto l;
            l.NombreProducto = lineas.texto(QStringLiteral("NombreProducto"));
            l.Cantidad = lineas.numero(QStringLiteral("cantidad"));
            l.Valor = lineas.numero(QStringLiteral("Valor"));
            l.ImpVr = lineas.numero(QStringLiteral("ImpVr"));
            // Valor includes the tax, so the base has to be derived from it and ImpVr; the tax
            // summary below likewise subtracts ImpVr from Valor.
            l.Base = ReglasCuenta::baseImpuestoDeValor(l.Valor, l.ImpVr).base;
            d.lineas.append(l);
        }
    }
    Recordset pagos =
        ConexionBD().Query(QStringLiteral("SELECT C.Especie, SUM(C.Valor) AS TOTAL") + donde +
                               QStringLiteral(" GROUP BY C.Especie ORDER BY C.Especie"),
                           parametros);
    // One entry per payment kind, so that an invoice paid in several kinds balances.
    if (pagos.ok() && !pagos.eof()) {
        d.pagos.clear();
        // The loop has no MoveFirst: it starts on the row where the query left the recordset, the
        // same one the eof() test above looked at.
        for (; !pagos.eof(); pagos.MoveNext()) {
            PagoCuenta p;
            p.descripcion = pagos.texto(QStringLiteral("Especie"));
            p.valor = Dinero::desde(pagos.numero(QStringLiteral("TOTAL")));
            d.pagos.append(p);
        }
    }
    // The tax of a line is found by its description, so a line whose ImpX matches no "Impuesto..."
    // setting adds nothing here, though it is still among the lines. A Null ImpVr counts as 0 in
    // the base: lines of 11900 with 1900 of tax and 5000 with Null give a base of 15000.
    Recordset impuestos = ConexionBD().Query(
        QStringLiteral("SELECT X.DESCRIPCION, X.NOMBRE, SUM(C.ImpVr) AS VALORIMPUESTO, "
                       "SUM(C.Valor - COALESCE(C.ImpVr, 0)) AS BIMP FROM CONGEN C "
                       "INNER JOIN XX0100 X ON X.DESCRIPCION = C.ImpX AND X.NOMBRE LIKE "
                       "'Impuesto%' WHERE C.IdFactura = ? AND C.Tercero = ? "
                       "AND C.Concepto = 'Compras y Gastos' "
                       "GROUP BY X.DESCRIPCION, X.NOMBRE ORDER BY X.NOMBRE"),
        parametros);
    if (impuestos.ok() && impuestos.RecordCount() > 0) {
        d.impuestos.clear();
        for (impuestos.MoveFirst(); !impuestos.eof(); impuestos.MoveNext()) {
            ImpuestoCuenta i;
            // The name shown is the description, while NOMBRE, the settings key, serves only for
            // the slot below. A key that does not end in a readable digit gives slot 0.
            i.nombre = impuestos.texto(QStringLiteral("DESCRIPCION"));
            i.valor = impuestos.numero(QStringLiteral("VALORIMPUESTO"));
            i.base = impuestos.numero(QStringLiteral("BIMP"));
            // The slot of the tax, the last character of its settings key ("Impuesto3").
            i.iva = FormatoFijo::leerNumero(impuestos.texto(QStringLiteral("NOMBRE")).right(1))
                        .value_or(0);
            d.impuestos.append(i);
        }
    }
    return d;
}

// The date is turned into the stored ISO text first, because the writer compares it with Fecha as
// it stands. The writer's result is passed on unchanged: the rows changed, 0 when none matched, or
// -1 on a failed write.
qint32 Dao_ConGen::setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &Fecha)
{
    return EscrituraConGen::setClienteFactura(idTercero, idfactura, iso(Fecha));
}

Recordset Dao_ConGen::getTiemposServicioRs(QString &fechaInicial, QString &fechaFinal)
{
    // The arguments are not const, so this picks the overload of rango that also rewrites the
    // caller's two dates; the purchase lists below do the same, while methods taking const dates
    // leave them alone.
    const Rango r = rango(fechaInicial, fechaFinal);
    // Only sales with a tdc above 0 count, so unmeasured rows do not pull the minimum and the
    // average down. The cast keeps the division from being done in integers: 7 over 2 rows gives
    // 3.5, not 3. The single quotes are part of the names of the two TIEMPO columns, and a reader
    // by name has to include them.
    return ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto AS \"NOMBREPRODUCTO\", "
                       "MAX(tdc) AS \"'TIEMPO MAXIMO'\", MIN(tdc) AS \"'TIEMPO MINIMO'\", "
                       "CAST(SUM(tdc) AS DOUBLE PRECISION) / COUNT(*) AS \"PROMEDIO\", "
                       "COUNT(*) AS \"DATOS\" FROM CONGEN WHERE Concepto = 'Ventas' AND tdc > 0 "
                       "AND Fecha >= ? AND Fecha <= ? GROUP BY NombreProducto "
                       "ORDER BY NombreProducto"),
        {r.desde, r.hasta});
}

// Purchases of one item, found by its CodigoAB, from whichever supplier. Detalle is given twice,
// as a selected field and as the name column, and both must stay the same for comprasListadas to
// find it.
ListadoReporte Dao_ConGen::getInsumoProveedorRs(const QString &Codigo, QString &fInicial,
                                                QString &fFinal)
{
    const Rango r = rango(fInicial, fFinal);
    return comprasListadas(
        ConexionBD().Query(
            QStringLiteral("SELECT Detalle, Valor, Cantidad, IdFactura, Fecha FROM CONGEN "
                           "WHERE Concepto = 'Compras y Gastos' AND CodigoAB = ? AND Fecha >= ? "
                           "AND Fecha <= ? ORDER BY IdFactura, Detalle, IdComanda"),
            {Codigo, r.desde, r.hasta}),
        QStringLiteral("Detalle"));
}

// The counterpart of getInsumoProveedorRs: the supplier is fixed and the product varies, so
// NombreProducto is the name column. Within an invoice the rows follow IdComanda, the order in
// which they were stored.
ListadoReporte Dao_ConGen::getProveedorInsumoRs(qint32 idTercero, QString &fInicial,
                                                QString &fFinal)
{
    const Rango r = rango(fInicial, fFinal);
    // Only the supplier's purchases and expenses: not its payments, nor a customer's sales.
    return comprasListadas(
        ConexionBD().Query(
            QStringLiteral("SELECT NombreProducto, Valor, Cantidad, IdFactura, Fecha FROM CONGEN "
                           "WHERE Concepto = 'Compras y Gastos' AND Tercero = ? AND Fecha >= ? "
                           "AND Fecha <= ? ORDER BY IdFactura, IdComanda"),
            {QString::number(idTercero), r.desde, r.hasta}),
        QStringLiteral("NombreProducto"));
}

Recordset Dao_ConGen::PropinasPorMesero(const QString &fechaInicial, const QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    const QString titulo = QStringLiteral("Error ConGen propinas por mesero");
    // One row for each date, invoice, waiter and CODIGOC, so an invoice served by two waiters
    // arrives as two sums that its tip can be divided by.
    Recordset ventas = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, IdFactura, Mesero, CODIGOC, SUM(Valor) AS Venta FROM CONGEN "
                       "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY Fecha, IdFactura, Mesero, CODIGOC"),
        {r.desde, r.hasta});
    // The failed recordset itself is returned, after the message, so the caller can still see ok()
    // as false; the same holds for the tips below.
    if (!ventas.ok()) {
        ModuleMsg::MensajeError(ventas.errorText(), titulo);
        return ventas;
    }
    Recordset propinas = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, IdFactura, Valor FROM CONGEN WHERE NombreProducto = "
                       "'Valor recibido propinas' AND Fecha >= ? AND Fecha <= ? "
                       "ORDER BY IdComanda"),
        {r.desde, r.hasta});
    if (!propinas.ok()) {
        ModuleMsg::MensajeError(propinas.errorText(), titulo);
        return propinas;
    }
    // The sales go in before the tips. Both carry the date along with the invoice number, because
    // a number can come back on another day and its tip must stay with its own sales.
    RepartoPropinas reparto;
    for (ventas.MoveFirst(); !ventas.eof(); ventas.MoveNext()) {
        reparto.agregarVenta(
            ventas.texto(QStringLiteral("Fecha")), ventas.texto(QStringLiteral("IdFactura")),
            ventas.texto(QStringLiteral("Mesero")), ventas.texto(QStringLiteral("CODIGOC")),
            ventas.numero(QStringLiteral("Venta")));
    }
    for (propinas.MoveFirst(); !propinas.eof(); propinas.MoveNext()) {
        reparto.agregarPropina(propinas.texto(QStringLiteral("Fecha")),
                               propinas.texto(QStringLiteral("IdFactura")),
                               propinas.numero(QStringLiteral("Valor")));
    }
    return reparto.recordset();
}

Recordset Dao_ConGen::getVentaCajeroRs(const QString &Fecha)
{
    // ABS is taken row by row, inside the sum, so amounts of opposite sign add up instead of
    // cancelling: -50000 and 20000 give 70000. CuadrosCaja then turns these grouped rows into the
    // cashier table.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Mesero, Detalle, SUM(ABS(Valor)) AS Valor "
                       "FROM CONGEN WHERE Concepto = 'Caja Recibido' AND Valor <> 0 AND Fecha = ? "
                       "GROUP BY Mesero, NombreProducto, Detalle "
                       "ORDER BY NombreProducto, Mesero"),
        {iso(Fecha)});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error ConGen venta cajero"));
        return rs;
    }
    return CuadrosCaja::porCajero(rs);
}

Recordset Dao_ConGen::getVentaAreaRs(const QString &Fecha)
{
    // Unlike the cashier query, this one sums the signed Valor, so opposite amounts of the same
    // table, product and detail offset each other.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa, NombreProducto, Detalle, SUM(Valor) AS Valor FROM CONGEN "
                       "WHERE Concepto = 'Caja Recibido' AND Valor <> 0 AND Fecha = ? "
                       "GROUP BY idmesa, NombreProducto, Detalle"),
        {iso(Fecha)});
    // A failed read goes back as it is, with no message from here; the caller has to test ok().
    return rs.ok() ? CuadrosCaja::porZona(rs) : rs;
}

Recordset Dao_ConGen::getVentasParaExportacionRs(const QString &fInicial, const QString &fFinal)
{
    // Sales lines and collections are read separately and joined in memory by invoice and day. The
    // lines are then sorted so that each invoice is one unbroken run, and every run is spread over
    // its means of payment. Joining them in SQL would repeat each line's full value once per
    // payment.
    const Rango r = rango(fInicial, fFinal);
    clsConnAdmin &db = ConexionBD();
    // "Medio Pago" is selected blank to hold a column for the loop below to fill. The LEFT JOIN
    // keeps sales with no matching customer, and MIN in the subquery yields a single document even
    // if a seller's name occurs twice in PW, so a sale is not doubled. IdFactura must stay the
    // first column, since the code below reads it at position 0.
    Recordset rs = db.Query(
        QStringLiteral(
            "SELECT C.IdFactura AS \"IdFactura\", C.NombreProducto AS \"NombreProducto\", "
            "C.Cantidad AS \"Cantidad\", C.Valor AS \"Valor\", '' AS \"Medio Pago\", "
            "T.Nombre AS \"Nombre\", T.IdDocumento AS \"Documento\", "
            "T.Direccion AS \"Direccion\", T.Telefono1 AS \"Telefono\", "
            "C.Mesero AS \"Vendedor\", (SELECT MIN(W.Documento) FROM PW W WHERE W.Nombre = "
            "C.Mesero) AS \"Documento Vendedor\", C.Fecha AS \"Fecha\" FROM CONGEN C "
            "LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = C.Tercero "
            "WHERE C.Concepto = 'Ventas' AND C.Fecha >= ? AND C.Fecha <= ? "
            "ORDER BY C.NombreProducto, C.IdComanda"),
        {r.desde, r.hasta});
    // What each invoice collected for its sales, by means, in the order it was paid.
    Recordset pagos = db.Query(
        QStringLiteral("SELECT IdFactura, Fecha, Detalle, Especie, -Valor AS Monto FROM CONGEN "
                       "WHERE Concepto = 'Caja Recibido' AND NombreProducto LIKE 'Valor recibido "
                       "ventas%' AND Fecha >= ? AND Fecha <= ? ORDER BY IdComanda"),
        {r.desde, r.hasta});
    // One failed read is enough to give up, since lines without their payments would look
    // uncollected. The result is an empty recordset, not the failed one, so the message is the
    // only sign of the error.
    if (!rs.ok() || !pagos.ok()) {
        const Recordset &fallido = rs.ok() ? pagos : rs;
        ModuleMsg::MensajeSimple(QStringLiteral("Error %1 (%2) in procedure "
                                                "getVentasParaExportacionRs of Módulo de clase "
                                                "Dao_ConGen")
                                     .arg(fallido.errorNumber(), fallido.errorText()),
                                 kTituloPrograma);
        return Recordset();
    }
    // The key that ties payments to lines: the trimmed number, a bar and the first ten characters
    // of the date, so a time after the day makes no difference. Both sides must build it through
    // this lambda.
    const auto clave = [](const QVariant &factura, const QVariant &fecha) {
        return factura.toString().trimmed() + QLatin1Char('|') + fecha.toString().left(10);
    };
    struct Pago {
        QString medio;
        double monto = 0;
    };
    QHash<QString, QList<Pago>> pagosDe;
    for (pagos.MoveFirst(); !pagos.eof(); pagos.MoveNext()) {
        const QString medio = pagos.texto(QStringLiteral("Detalle")).trimmed();
        // Payments are appended in the order of IdComanda, so the first means in each list is the
        // first one paid, the one that will carry the quantity. A blank Detalle falls back to
        // Especie as the name of the means.
        pagosDe[clave(pagos.Fields(QStringLiteral("IdFactura")),
                      pagos.Fields(QStringLiteral("Fecha")))]
            .append({medio.isEmpty() ? pagos.texto(QStringLiteral("Especie")) : medio,
                     pagos.numero(QStringLiteral("Monto"))});
    }
    QStringList columnas;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        columnas << rs.FieldName(c);
    }
    // By invoice number as a number (the text column would put 10 before 2), then by product.
    const int valor = int(columnas.indexOf(QStringLiteral("Valor")));
    const int cantidad = int(columnas.indexOf(QStringLiteral("Cantidad")));
    const int medio = int(columnas.indexOf(QStringLiteral("Medio Pago")));
    const int fecha = int(columnas.indexOf(QStringLiteral("Fecha")));
    QList<QVariantList> lineas = filasDe(rs, columnas);
    ordenarPorFactura(lineas, 0);
    // The same number on two days is two invoices: each one's lines together, by date.
    QHash<QString, qsizetype> puesto;
    // Gives each number its rank by first appearance: rows 9, 9, 10 give 9 rank 0 and 10 rank 1. A
    // number already present keeps its rank, because value() returns it and the map's size is used
    // only for a new one.
    for (const QVariantList &l : std::as_const(lineas)) {
        puesto.insert(l.at(0).toString().trimmed(),
                      puesto.value(l.at(0).toString().trimmed(), puesto.size()));
    }
    // The sort must be stable: lines of equal invoice and date keep the product order they came
    // in. Comparing ranks instead of numbers leaves the order set by ordenarPorFactura as it is.
    std::stable_sort(lineas.begin(), lineas.end(),
                     [&](const QVariantList &a, const QVariantList &b) {
                         const qsizetype pa = puesto.value(a.at(0).toString().trimmed());
                         const qsizetype pb = puesto.value(b.at(0).toString().trimmed());
                         if (pa != pb) {
                             return pa < pb;
                         }
                         return a.at(fecha).toString().left(10) < b.at(fecha).toString().left(10);
                     });
    // Each line once per means its invoice was paid with, at its share of what that means
    // collected: the lines after the discounts, and each means in full (a split invoice's cash
    // as well as its card). The quantity goes with the line's first row.
    // Whole pesos, or cents with "Facturacion Decimales", as the invoices charged them.
    const int decimales = Dinero::decimalesMoneda();
    QList<QVariantList> filas;
    // Each pass takes one invoice, the lines from i up to but not including fin, and the next pass
    // starts at fin. This relies on the sort above; lines of one invoice that were not adjacent
    // would each receive the whole payment again.
    for (qsizetype i = 0; i < lineas.size();) {
        const QString factura = clave(lineas.at(i).at(0), lineas.at(i).at(fecha));
        qsizetype fin = i;
        double bruto = 0;
        while (fin < lineas.size() &&
               clave(lineas.at(fin).at(0), lineas.at(fin).at(fecha)) == factura) {
            bruto += lineas.at(fin).at(valor).toDouble();
            ++fin;
        }
        const QList<Pago> medios = pagosDe.value(factura);
        QList<QList<double>> partes; // by means, by line
        for (const Pago &p : medios) {
            QList<double> exactas;
            for (qsizetype j = i; j < fin; ++j) {
                // Lines of 30000 and 10000 make a bruto of 40000. If 18000 came in cash and 18000
                // by card, the discount being 4000, each means gives 13500 to the first line and
                // 4500 to the second. A bruto of 0 gives shares of 0 instead of a division by
                // zero.
                exactas << (bruto != 0 ? lineas.at(j).at(valor).toDouble() * p.monto / bruto : 0);
            }
            // The amount collected is passed along with the exact shares because rounding them one
            // by one could miss it by a peso or a cent.
            partes << Reparto::repartir(exactas, p.monto, decimales);
        }
        for (qsizetype j = i; j < fin; ++j) {
            if (medios.isEmpty()) {
                filas << lineas.at(j); // nothing collected for it: as it was sold
                continue;
            }
            // The rows of one line stay together, one per means. The shares count from the start
            // of the invoice, hence j - i.
            for (qsizetype m = 0; m < medios.size(); ++m) {
                QVariantList f = lineas.at(j);
                f[medio] = medios.at(m).medio;
                f[valor] = partes.at(m).at(j - i);
                if (m > 0) {
                    // Otherwise adding up the column would count the line again: 2 units paid in
                    // cash and by card must total 2, not 4.
                    f[cantidad] = 0;
                }
                filas << f;
            }
        }
        i = fin;
    }
    return Recordset::fromRows(columnas, std::move(filas));
}

// ---- Cash count of a range ---------------------------------------------------------------------

QList<LineaComanda> Dao_ConGen::EgresosCajaPorConcepto(const QString &fechaInicial,
                                                       const QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    // The means is Detalle, or Especie when Detalle is Null or blank. The text goes into the
    // statement twice, in the SELECT and in the GROUP BY, because the grouping needs the same
    // expression.
    const QString medio =
        QStringLiteral("CASE WHEN COALESCE(Detalle, '') = '' THEN Especie ELSE Detalle END");
    QList<LineaComanda> lineas;
    // Only negative amounts are taken, and ABS shows them as positive. The 2 in the ORDER BY is
    // the second column, MEDIO.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, %1 AS MEDIO, SUM(ABS(Valor)) AS VAL FROM CONGEN "
                       "WHERE Concepto = 'Caja Recibido' AND Valor < 0 AND Fecha >= ? AND "
                       "Fecha <= ? GROUP BY NombreProducto, %1 ORDER BY NombreProducto DESC, 2")
            .arg(medio),
        {r.desde, r.hasta});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        // "Valor recibido ventas" from its 16th character: "ventas".
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto")).mid(15);
        l.detalle = rs.texto(QStringLiteral("MEDIO"));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("VAL")));
        lineas.append(l);
    }
    // The list has at least one entry: a range without outgoings, and also a failed read, gives a
    // single blank line.
    if (lineas.isEmpty()) {
        lineas.append(LineaComanda{});
    }
    return lineas;
}

TotalesEspecie Dao_ConGen::DescuentosPorEspecieRango(const QString &fechaInicial,
                                                     const QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    // Discounts are recognised by their account in CODIGOC, not by their concept. Rows with
    // invoice number '0' belong to no invoice and stay out.
    TotalesEspecie t = totalesPorEspecie(
        QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM CONGEN WHERE %1 AND "
                       "IdFactura <> '0' AND Fecha >= ? AND Fecha <= ? GROUP BY Especie")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CODIGOC"))),
        {r.desde, r.hasta}, QStringLiteral("Error ConGen descuentos por especie"));
    // Whatever the statement summed as credit is dropped, so this total covers the other kinds of
    // payment only.
    t.Credito = 0;
    return t;
}

TotalesEspecie Dao_ConGen::ComprasGastosPorEspecieRango(const QString &fechaInicial,
                                                        const QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    // The same account test as for the discounts, negated, so a discount stored under this concept
    // is not counted in both totals. Credit is kept here, unlike in the totals before and after.
    return totalesPorEspecie(
        QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM CONGEN WHERE Concepto = "
                       "'Compras y Gastos' AND NOT %1 AND IdFactura <> '0' AND Fecha >= ? AND "
                       "Fecha <= ? GROUP BY Especie")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CODIGOC"))),
        {r.desde, r.hasta}, QStringLiteral("Error ConGen compras y gastos por especie"));
}

TotalesEspecie Dao_ConGen::PagosProveedoresPorEspecieRango(const QString &fechaInicial,
                                                           const QString &fechaFinal,
                                                           const QString &Hora)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    const QString titulo = QStringLiteral("Error ConGen pagos proveedores por especie");
    const FiltroHoraJornada filtro(Hora);
    // An hour that cannot be read stops here with a message and zeros, before a statement is run.
    if (!filtro.valido()) {
        ModuleMsg::MensajeError(QStringLiteral("No coinciden los tipos"), titulo);
        return {};
    }
    Parametros parametros{r.desde, r.hasta};
    // The hour condition is built before the query and joined after the two date placeholders, so
    // the dates must stay first in the parameters.
    const QString condicion = filtro.condicion(QStringLiteral("Hora"), parametros);
    TotalesEspecie t = totalesPorEspecie(
        QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM CONGEN WHERE Concepto = "
                       "'Pago Proveedores' AND Fecha >= ? AND Fecha <= ?") +
            condicion + QStringLiteral(" GROUP BY Especie"),
        parametros, titulo);
    t.Credito = 0;
    return t;
}

Recordset Dao_ConGen::getEgresosMesRs(qint16 Mes, qint16 ano)
{
    // Building the date checks month and year together: month 13 gives an invalid date and a
    // failed recordset, with no query made.
    const QDate primero(ano, Mes, 1);
    if (!primero.isValid()) {
        return Recordset::failed(QStringLiteral("-1"), QStringLiteral("Mes o año no válido"));
    }
    // What remains once sales and cash receipts are left out. The last day is the first of the
    // next month less one day, so February ends on 28 or 29 without a table of lengths.
    return ConexionBD().Query(
        QStringLiteral("SELECT cantidad AS \"CANTIDAD\", NombreProducto AS \"NOMBREPRODUCTO\", "
                       "Valor AS \"VALOR\", fecha AS \"FECHA\", Detalle AS \"DETALLE\", "
                       "Especie AS \"ESPECIE\", IdComanda AS \"IDCOMANDA\", mesero AS "
                       "\"MESERO\", concepto AS \"CONCEPTO\", CODIGOC AS \"CODIGOC\" FROM CONGEN "
                       "WHERE fecha >= ? AND "
                       "fecha <= ? AND NOT (concepto = 'Ventas' OR concepto = 'Caja Recibido') "
                       "ORDER BY IdComanda"),
        {primero.toString(Qt::ISODate), primero.addMonths(1).addDays(-1).toString(Qt::ISODate)});
}

bool Dao_ConGen::existeFacturaCompra(const QString &idfactura, qint32 idTercero)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM CONGEN WHERE IdFactura = ? AND Tercero = ? "
                       "AND Concepto = 'Compras y Gastos' LIMIT 1"),
        {idfactura, QString::number(idTercero)});
    // A failed read also answers false, the same as an invoice that is not there; only the message
    // tells the two apart.
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error %1 (%2) in procedure existeFacturaCompra "
                                                "of Módulo de clase Dao_ConGen")
                                     .arg(rs.errorNumber(), rs.errorText()),
                                 kTituloPrograma);
        return false;
    }
    return !rs.eof();
}
