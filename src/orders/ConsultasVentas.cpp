/*
 * Answers the sales reports with SQL reads, chiefly over the COMANDAS journal, and shapes the rows
 * as a Recordset or as plain lists. The arithmetic of invoices, till and tips is left to
 * CifrasFactura, CifrasCaja, CuadrosCaja and RepartoPropinas; the code here picks the lines, feeds
 * them in and lays out the answer. Two reads serve other methods too: RelacionFaturas feeds
 * getClasificacionVentas, and RelacionFaturasDescuentos feeds getListaFacturas. A report that
 * returns a Recordset hands back the failed one, so its caller must test ok(). The list methods
 * differ in what they return when nothing was found, and some keep a blank element at index 0.
 */
#include "ConsultasVentas.h"

#include "CifrasCaja.h"
#include "CifrasFactura.h"
#include "CuadrosCaja.h"
#include "RepartoPropinas.h"

#include "parties/DAO_Terceros.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TablaCruzada.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Decides the column layout of RelacionFaturas. getClasificacionVentas asks again by itself, and
// both must get the same answer, or it would look for a BASE column that the rows do not have.
bool regimenComun()
{
    return cfg().esRegimenComun();
}

} // namespace

// One row per invoice, account and Especie, built from two reads: the first gives the value and
// discount of each group, the second the tax line by line. The two are joined in memory by the key
// that grupo makes. If either read fails, that failed recordset is the answer.
Recordset ConsultasVentas::RelacionFaturas(bool agrupa)
{
    const bool comun = regimenComun();
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT L.IdFactura, L.idmesa, L.Especie, %1 AS VALOR, %2 AS DESCUENTO "
                       "FROM COMANDAS L WHERE L.IdFactura <> 0 AND L.Estado = 'Cancelado' AND "
                       "L.Concepto = 'Ventas' GROUP BY L.IdFactura, L.idmesa, L.Especie ORDER BY "
                       "L.IdFactura, L.idmesa, L.Especie")
            .arg(
                CifrasFactura::valor(QStringLiteral("L.")),
                CifrasFactura::descuento(QStringLiteral("L."), QStringLiteral("COMANCYG"), false)));
    if (!rs.ok()) {
        return rs;
    }
    QList<CifrasFactura::Grupo> grupos;
    // The groups are added in row order, because the totals are later taken by position:
    // totales.at(n) belongs to the nth row of rs. Skipping a row in only one of the two loops
    // would shift every later total.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        grupos.append({rs.texto(QStringLiteral("IdFactura")), rs.numero(QStringLiteral("VALOR")),
                       rs.numero(QStringLiteral("DESCUENTO"))});
    }
    const QList<double> totales = CifrasFactura::totales(grupos);
    // Each row's tax is its share of its invoice's tax as the invoice charged it.
    const auto grupo = [](const Recordset &r) {
        // The separator keeps different groups from sharing a key: without it, invoice 1 with
        // account 23 and invoice 12 with account 3 would both start with "123". Both recordsets
        // must carry these three columns, since the same function makes the keys of the lines and
        // of the groups.
        return r.texto(QStringLiteral("IdFactura")) + QChar(0x1f) +
               r.texto(QStringLiteral("idmesa")) + QChar(0x1f) + r.texto(QStringLiteral("Especie"));
    };
    Recordset lineas = ConexionBD().Query(
        QStringLiteral("SELECT L.IdFactura, L.idmesa, L.Especie, L.Impx, %1 AS IMPUESTO FROM "
                       "COMANDAS L WHERE L.IdFactura <> 0 AND L.Estado = 'Cancelado' AND "
                       "L.Concepto = 'Ventas' ORDER BY L.IdComanda")
            .arg(CifrasFactura::impuestoRecibido(QStringLiteral("L."))));
    if (!lineas.ok()) {
        return lineas;
    }
    QList<CifrasFactura::LineaImpuesto> deLineas;
    for (; !lineas.eof(); lineas.MoveNext()) {
        // The charged value is passed as 0 because only the tax is shared out here, and the group
        // key says which row each share belongs to. getImpuestosVentas does the reverse: it gives
        // the value and leaves the key empty.
        deLineas << CifrasFactura::LineaImpuesto{
            lineas.texto(QStringLiteral("IdFactura")), lineas.texto(QStringLiteral("Impx")),
            grupo(lineas), 0, lineas.numero(QStringLiteral("IMPUESTO"))};
    }
    const QHash<QString, double> impuestos = CifrasFactura::impuestoPorParte(deLineas);
    QList<QVariantList> filas;
    qsizetype n = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++n) {
        const QVariant factura = rs.Fields(QStringLiteral("IdFactura"));
        const QString clase = ClaseCuenta::claseVenta(rs.texto(QStringLiteral("idmesa")));
        const QVariant especie = rs.Fields(QStringLiteral("Especie"));
        // A group without an entry in the hash gets a tax of 0, the default of QHash::value for a
        // double.
        const CifrasFactura::Cifras c =
            CifrasFactura::cifras(totales.at(n), impuestos.value(grupo(rs)));
        if (comun) {
            filas.append({factura, c.total, c.base, c.impuesto, clase, especie});
        } else {
            // Outside the common regime the row has neither base nor tax, and its total loses its
            // sign; with the regime the total goes in as computed.
            filas.append({factura, std::abs(c.total), clase, especie});
        }
    }
    if (agrupa) {
        // Position of the sale class (headed MESA) in a row: the fifth value when base and tax are
        // present, the third when they are not. It must move with any change to the columns added
        // above.
        const int columna = comun ? 4 : 2;
        // The sort brings the rows of a class together, which getClasificacionVentas needs, since
        // it opens a new record at each change of class. Being stable, it leaves the rows of one
        // class in invoice order.
        std::stable_sort(filas.begin(), filas.end(), [columna](const auto &a, const auto &b) {
            return a.at(columna).toString().compare(b.at(columna).toString(), Qt::CaseInsensitive) <
                   0;
        });
    }
    // The headings follow the order in which the values were added to each row, so the two lists
    // have to be changed together.
    return Recordset::fromRows(
        comun ? QStringList{QStringLiteral("IDFACTURA"), QStringLiteral("TOTAL"),
                            QStringLiteral("BASE"), QStringLiteral("IMPUESTO"),
                            QStringLiteral("MESA"), QStringLiteral("ESPECIE")}
              : QStringList{QStringLiteral("IDFACTURA"), QStringLiteral("TOTAL"),
                            QStringLiteral("MESA"), QStringLiteral("ESPECIE")},
        filas);
}

// Gives one row per discount entry, with no summing by invoice. The account codes that count as a
// sales discount are decided by the condition from CuentasContables.
Recordset ConsultasVentas::RelacionFaturasDescuentos()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT IdFactura AS \"IDFACTURA\", Valor AS \"DESCUENTO\" FROM COMANCYG "
                       "WHERE %1 ORDER BY IdComanda")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC"))));
}

// The query adds up the units per product and Nick; the cross table then turns each Nick into a
// column, with the product as the row. An empty negocio takes in every business.
Recordset ConsultasVentas::ProductosMeseros(const QString &negocio)
{
    QString sql = QStringLiteral("SELECT NombreProducto, Nick, SUM(Cantidad) AS NUMERO FROM "
                                 "COMANDAS WHERE Concepto = 'Ventas'");
    Parametros p;
    // The condition and its value are added in the same branch, so the placeholders and the bound
    // values keep matching.
    if (!negocio.isEmpty()) {
        sql += QStringLiteral(" AND Negocio = ?");
        p << negocio;
    }
    Recordset rs = ConexionBD().Query(
        sql + QStringLiteral(" GROUP BY NombreProducto, Nick ORDER BY NombreProducto, Nick"), p);
    if (!rs.ok()) {
        return rs;
    }
    TablaCruzada tabla({QStringLiteral("NOMBREPRODUCTO")}, QStringLiteral("TOTAL"));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        tabla.agregar({rs.Fields(QStringLiteral("NombreProducto"))},
                      rs.texto(QStringLiteral("Nick")), rs.numero(QStringLiteral("NUMERO")));
    }
    return tabla.recordset();
}

// Each amount loses its sign before it is added: receipts of 10000 and -2000 count as 12000 here,
// while getVentaAreaRs, which adds them signed, gets 8000.
Recordset ConsultasVentas::getVentaCajeroRs()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT NombreProducto, Mesero, Detalle, SUM(ABS(Valor)) AS Valor FROM COMANDAS "
        "WHERE Concepto = 'Caja Recibido' AND Valor <> 0 GROUP BY Mesero, NombreProducto, Detalle "
        "ORDER BY NombreProducto, Mesero"));
    return rs.ok() ? CuadrosCaja::porCajero(rs) : rs;
}

Recordset ConsultasVentas::getVentaAreaRs()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT idmesa, NombreProducto, Detalle, SUM(Valor) AS Valor FROM COMANDAS "
        "WHERE Concepto = 'Caja Recibido' AND Valor <> 0 GROUP BY idmesa, NombreProducto, "
        "Detalle"));
    return rs.ok() ? CuadrosCaja::porZona(rs) : rs;
}

// The inner join keeps a payment only if its ok code is found among the XX0100 rows whose name
// begins with "Medios de Pago"; a code found twice there repeats the payment. The star returns the
// columns of both tables.
Recordset ConsultasVentas::getListaMediosPagoRs()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT * FROM COMANDAS C INNER JOIN XX0100 X ON C.ok = X.VR WHERE C.Concepto = "
        "'Caja Recibido' AND X.NOMBRE LIKE 'Medios de Pago%' ORDER BY C.Detalle, C.IdFactura, "
        "C.IdComanda"));
}

// Lines whose tdc is null, zero or negative stay out of every figure, DATOS included. The cast
// makes the division a decimal one: 5 and 8 average 6.5, where whole numbers would give 6. The
// apostrophes are part of the names of the maximum and minimum columns, so a reader must ask for
// them with the quotes.
Recordset ConsultasVentas::getTiemposServicioRs()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT NombreProducto AS \"NOMBREPRODUCTO\", MAX(tdc) AS \"'TIEMPO MAXIMO'\", "
        "MIN(tdc) AS \"'TIEMPO MINIMO'\", CAST(SUM(tdc) AS DOUBLE PRECISION) / COUNT(*) AS "
        "\"PROMEDIO\", COUNT(*) AS \"DATOS\" FROM COMANDAS WHERE Concepto = 'Ventas' AND tdc > 0 "
        "GROUP BY NombreProducto ORDER BY NombreProducto"));
}

// Limited to entries dated on the working day. An entry with a null or empty invoice number is
// left out, and so is one whose IdEmpleado matches no row of TERCEROS.
Recordset ConsultasVentas::ListaFacturasCredito()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT C.IdFactura AS \"IDFACTURA\", C.IdEmpleado AS \"IDEMPLEADO\", "
                       "T.Nombre AS \"NOMBRE\", T.empleado AS \"EMPLEADO\" FROM CXPG C INNER JOIN "
                       "TERCEROS T ON T.idTercero = C.IdEmpleado WHERE LENGTH(C.IdFactura) > 0 "
                       "AND C.Fecha = ? ORDER BY C.IdComanda"),
        {cfg().FechaTrabajoTexto});
}

// Both dates are rewritten in the caller's own variables. The range is read from CONGEN; when the
// open day is its first or last day, the lines of COMANDAS are joined on with UNION.
Recordset ConsultasVentas::getRendimientoEstilistaRs(QString &fInicial, QString &fFinal)
{
    fInicial = Utilidades::FechaSql(fInicial);
    fFinal = Utilidades::FechaSql(fFinal);
    // Gives the day alone, without its time, as yyyy-MM-dd, or a null string when the text cannot
    // be read as a date.
    const auto iso = [](const QString &fecha) {
        const auto leida = Utilidades::LeerFechaHora(fecha);
        return leida ? leida->date().toString(Qt::ISODate) : QString();
    };
    // Shared by the three SELECTs, so each must name its sales table C. UNION matches columns by
    // position, and one common text keeps them aligned. A line's amount, base plus tax, goes under
    // EFECTIVO or TARJETA by its Especie, with 0 in the other.
    const QString columnas =
        QStringLiteral(
            "C.Mesero AS \"MESERO\", C.NombreProducto AS \"NOMBREPRODUCTO\", C.Cantidad AS "
            "\"CNT\", "
            "CASE WHEN C.Especie = %1 THEN C.BImp + C.ImpVr ELSE 0 END AS \"EFECTIVO\", "
            "CASE WHEN C.Especie <> %1 THEN C.BImp + C.ImpVr ELSE 0 END AS \"TARJETA\", ")
            .arg(MediosPago::sqlEfectivo());
    QString sql = QStringLiteral("SELECT C.IdComanda AS \"IDCOMANDA\", ") + columnas +
                  QStringLiteral("C.Fecha AS \"fecha\", 0 AS \"DESCUENTO\" FROM CONGEN C WHERE "
                                 "C.Concepto = 'Ventas' AND C.Fecha >= ? AND C.Fecha <= ?");
    Parametros p{iso(fInicial), iso(fFinal)};
    // Put through the same conversion as the two limits, so that the comparison below is between
    // texts of one format.
    const QString hoy = Utilidades::FechaSql(cfg().FechaTrabajoTexto);
    if (!hoy.isEmpty() && (hoy == fInicial || hoy == fFinal)) {
        // The open day: its lines with side dishes carry their cost as the discount.
        sql += QStringLiteral(" UNION SELECT A.IDCOMANDA, ") + columnas +
               QStringLiteral(
                   "CAST(? AS TEXT), SUM(A.COSTO) FROM COMANDAS C INNER JOIN ACOMPANAMIENTOS A "
                   "ON A.IDCOMANDA = C.IdComanda GROUP BY A.IDCOMANDA, C.Mesero, "
                   "C.NombreProducto, C.Cantidad, C.BImp, C.ImpVr, C.Especie, C.Valor") +
               QStringLiteral(" UNION SELECT C.IdComanda, ") + columnas +
               QStringLiteral("CAST(? AS TEXT), 0 FROM COMANDAS C WHERE C.Concepto = 'Ventas' "
                              "AND NOT EXISTS (SELECT 1 FROM ACOMPANAMIENTOS A WHERE "
                              "A.IDCOMANDA = C.IdComanda)");
        // One date for each of the two added SELECTs. They go after the range limits because
        // placeholders are filled in the order they appear in the text.
        p << cfg().FechaTrabajoTexto << cfg().FechaTrabajoTexto;
    }
    // The positions refer to the whole union: MESERO first, then the line number.
    return ConexionBD().Query(sql + QStringLiteral(" ORDER BY 2, 1"), p);
}

// Products start at index 1, after a blank element that is there even when nothing was sold or the
// read failed. The name is part of the grouping, so one code sold under two names gives two
// entries. A code that is not in PRODUCTOS drops out through the join.
QList<LineaComanda> ConsultasVentas::getVentasProducto()
{
    QList<LineaComanda> lineas{LineaComanda{}};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT C.CodigoAB, C.NombreProducto AS nombre, SUM(ABS(C.Cantidad)) AS "
                       "numero, SUM(ABS(C.Valor)) AS precio, P.Categoria FROM COMANDAS C INNER "
                       "JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Ventas' "
                       "AND C.Valor <> 0 GROUP BY C.CodigoAB, C.NombreProducto, P.Categoria "
                       "ORDER BY ") +
        (cfg().cfgAgrupaVentasLinea ? QStringLiteral("P.Categoria, C.NombreProducto")
                                    : QStringLiteral("C.NombreProducto")));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB")).trimmed().toInt();
        l.cantidad = rs.numero(QStringLiteral("numero"));
        l.NombreProducto = rs.texto(QStringLiteral("nombre"));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("precio")));
        // Negocio carries the product's category in this list, not a business.
        l.Negocio = rs.texto(QStringLiteral("Categoria"));
        lineas << l;
    }
    return lineas;
}

// Only the last line is compared, so entries are merged when they come one after another: 20000
// and 5000 of the same name and means become one line of 25000. Results start at index 0, and a
// single blank element means there were none.
QList<LineaComanda> ConsultasVentas::getRecibidoPorMedio()
{
    // One line per stored name and means: the codes one means' name was kept under add together.
    QList<LineaComanda> lineas;
    QString nombre;
    for (const CifrasCaja::RecibidoMedio &m : CifrasCaja::recibidoPorMedio()) {
        if (lineas.isEmpty() || nombre.compare(m.nombre, Qt::CaseInsensitive) != 0 ||
            lineas.last().detalle.compare(m.medio, Qt::CaseInsensitive) != 0) {
            // Kept apart because the line stores concepto() and not the name itself, so the next
            // entry could not be compared with the line.
            nombre = m.nombre;
            LineaComanda l;
            l.NombreProducto = m.concepto();
            l.detalle = m.medio;
            lineas << l;
        }
        lineas.last().valor += Dinero::desde(m.valor);
    }
    if (lineas.isEmpty()) {
        lineas << LineaComanda{};
    }
    return lineas;
}

// Lines whose Impx is null or shorter than two characters are left out. Null amounts count as 0,
// so a missing base does not turn the whole value into null. The list is empty both when no tax
// was charged and when the read failed.
QList<ImpuestoCuenta> ConsultasVentas::getImpuestosVentas()
{
    // Each tax as the day's invoices charged it, each invoice's rounded once: the base is what
    // the lines charged less that tax.
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT IdFactura, Impx, COALESCE(BImp, 0) + COALESCE(ImpVr, 0) AS VALOR, "
        "COALESCE(ImpVr, 0) AS IVA FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = "
        "'Cancelado' AND LENGTH(Impx) > 1 ORDER BY IdComanda"));
    QList<CifrasFactura::LineaImpuesto> lineas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        lineas << CifrasFactura::LineaImpuesto{
            rs.texto(QStringLiteral("IdFactura")), rs.texto(QStringLiteral("Impx")), QString(),
            rs.numero(QStringLiteral("VALOR")), rs.numero(QStringLiteral("IVA"))};
    }
    QList<ImpuestoCuenta> impuestos = CifrasFactura::impuestosDeCuenta(lineas);
    std::sort(impuestos.begin(), impuestos.end(),
              [](const ImpuestoCuenta &a, const ImpuestoCuenta &b) { return a.nombre < b.nombre; });
    return impuestos;
}

// Walks the rows sorted by class and opens a record whenever the class changes. Cantidad counts
// rows, so an invoice split over two Especie values adds 2.
QList<RegistroResumen> ConsultasVentas::getClasificacionVentas()
{
    const bool comun = regimenComun();
    QList<RegistroResumen> clases;
    Recordset rs = RelacionFaturas(true);
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString clase = rs.texto(QStringLiteral("MESA"));
        if (clases.isEmpty() || clases.last().NombreProducto != clase) {
            RegistroResumen r;
            r.Concepto = QStringLiteral("Clasificacion Ventas");
            r.NombreProducto = clase;
            r.Fecha = QDate::fromString(cfg().FechaTrabajoTexto, Qt::ISODate);
            clases << r;
        }
        RegistroResumen &r = clases.last();
        r.Cantidad += 1;
        r.Valor += rs.numero(QStringLiteral("TOTAL"));
        // Without the common regime there is no BASE column, so the subtotal repeats the total.
        r.SubTotal += rs.numero(comun ? QStringLiteral("BASE") : QStringLiteral("TOTAL"));
    }
    if (clases.isEmpty()) {
        clases << RegistroResumen{};
    }
    return clases;
}

// One record per invoice and account, with sales and money received added up in the same pass over
// the lines. A failed read shows a message and returns an empty list, which sets it apart from a
// day without invoices, returned as one blank record.
QList<CuentaFactura> ConsultasVentas::getListaFacturas()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT IdFactura, idmesa, SUM(CASE WHEN Concepto = 'Ventas' THEN ABS(Valor) ELSE 0 END) "
        "AS total, SUM(CASE WHEN NombreProducto = 'Valor recibido ventas' THEN ABS(Valor) ELSE 0 "
        "END) AS Pago FROM COMANDAS WHERE IdFactura <> 0 AND Estado = 'Cancelado' "
        "GROUP BY IdFactura, idmesa ORDER BY IdFactura, idmesa"));
    Recordset descuentos = RelacionFaturasDescuentos();
    if (!rs.ok() || !descuentos.ok()) {
        const Recordset &fallo = rs.ok() ? descuentos : rs;
        ModuleMsg::MensajeSimple(QStringLiteral("Error %1 (%2) in procedure getListaFacturas of "
                                                "Módulo de clase DAO_Comandas")
                                     .arg(fallo.errorNumber(), fallo.errorText()),
                                 QStringLiteral("Zafiro POS"));
        return {};
    }
    QList<CuentaFactura> facturas;
    // Maps each invoice number to the index of its first record, because an invoice spread over
    // several accounts has several records and the discount must not be repeated on them.
    QHash<qint32, qsizetype> primera;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        CuentaFactura c;
        c.idFactura = qint32(rs.entero(QStringLiteral("IdFactura")));
        c.mesa = rs.texto(QStringLiteral("idmesa"));
        c.pagado = Dinero::desde(rs.numero(QStringLiteral("Pago")));
        c.subtotal = Dinero::desde(rs.numero(QStringLiteral("total")));
        if (!primera.contains(c.idFactura)) { // its discount goes to its first record
            primera.insert(c.idFactura, facturas.size());
        }
        facturas << c;
    }
    for (descuentos.MoveFirst(); !descuentos.eof(); descuentos.MoveNext()) {
        // The number arrives as text and is rounded to a whole one to match the key, so "15.0"
        // finds invoice 15. An entry with an unreadable number, or whose invoice is not in the
        // list, is passed over.
        const auto n = FormatoFijo::leerNumero(descuentos.texto(QStringLiteral("IDFACTURA")));
        const auto it = n ? primera.constFind(qint32(std::llround(*n))) : primera.constEnd();
        if (it != primera.constEnd()) {
            facturas[*it].valorDescuento =
                Dinero::desde(descuentos.numero(QStringLiteral("DESCUENTO")));
        }
    }
    if (facturas.isEmpty()) {
        facturas << CuentaFactura{};
    }
    return facturas;
}

// Brings every line stored under the invoice number, whatever its Concepto, so payment rows come
// along with the products, and values keep their sign. Lines start at index 1; a list with just
// the blank element means nothing was found or the read failed.
QList<LineaComanda> ConsultasVentas::getLineasFactura(qint32 idfactura)
{
    QList<LineaComanda> lineas{LineaComanda{}};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Cantidad, Valor, NombreProducto, idmesa, Especie, Hora FROM "
                       "COMANDAS WHERE IdFactura = ? ORDER BY IdComanda"),
        {idfactura});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("Valor")));
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.idmesa = rs.texto(QStringLiteral("idmesa"));
        l.especie = rs.texto(QStringLiteral("Especie"));
        l.Hora = LineaComanda::horaDeTexto(rs.texto(QStringLiteral("Hora")));
        lineas << l;
    }
    return lineas;
}

// Sales are added up per invoice, waiter and business, while tips are recorded per invoice only;
// the invoice number links the two inside RepartoPropinas, which makes the resulting table.
Recordset ConsultasVentas::getPropinasPorMesero()
{
    Recordset ventas = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, Mesero, Negocio, SUM(Valor) AS Venta FROM COMANDAS WHERE "
                       "Concepto = 'Ventas' GROUP BY IdFactura, Mesero, Negocio"));
    if (!ventas.ok()) {
        return ventas;
    }
    Recordset propinas = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, Valor FROM COMANDAS WHERE NombreProducto = "
                       "'Valor recibido propinas' ORDER BY IdComanda"));
    if (!propinas.ok()) {
        return propinas;
    }
    // One working day: the invoice number alone tells the invoices apart.
    RepartoPropinas reparto;
    for (ventas.MoveFirst(); !ventas.eof(); ventas.MoveNext()) {
        reparto.agregarVenta(QString(), ventas.texto(QStringLiteral("IdFactura")),
                             ventas.texto(QStringLiteral("Mesero")),
                             ventas.texto(QStringLiteral("Negocio")),
                             ventas.numero(QStringLiteral("Venta")));
    }
    for (propinas.MoveFirst(); !propinas.eof(); propinas.MoveNext()) {
        reparto.agregarPropina(QString(), propinas.texto(QStringLiteral("IdFactura")),
                               propinas.numero(QStringLiteral("Valor")));
    }
    return reparto.recordset();
}

// Looks for the first sales line whose account number is above the delivery base and returns the
// customer stored on it. An account that is not a number counts as 0. With no such line, or after
// a failed read, the result is a blank record.
FichaTercero ConsultasVentas::getClienteDomicilio(qint32 idfactura)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa, Tercero FROM COMANDAS WHERE Concepto = 'Ventas' AND "
                       "IdFactura = ? ORDER BY IdComanda"),
        {idfactura});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (ClaseCuenta::numero(rs.texto(QStringLiteral("idmesa"))).value_or(0) >
            ClaseCuenta::kBaseDomicilio) {
            // An unreadable Tercero becomes 0, and the lookup is still made with that number.
            const double tercero =
                FormatoFijo::leerNumero(rs.texto(QStringLiteral("Tercero"))).value_or(0);
            return DAO_Terceros().getTercero(int(tercero));
        }
    }
    return {};
}

// Changes no row of the invoice itself. The result is that of the audit entry, so false means the
// reprint was not recorded.
bool ConsultasVentas::MarcarFactura(const QString &idfactura)
{
    // The lines keep their discounts and the payment rows their change: the reprint is recorded
    // in the audit log instead.
    return DAO_Correcciones().registrar(
        QStringLiteral("Factura N° ") + idfactura.trimmed(), QStringLiteral("Reimpresion Factura"),
        QStringLiteral("Facturas"), 1, idfactura, QString(QLatin1String("")));
}

QVariant ConsultasVentas::getOpcionesComanda(const QStringList &opciones)
{
    ModuleMsg::MensajeSimple(opciones.value(0), QStringLiteral("Zafiro POS"));
    return {};
}
