/*
 * Answers reports, statistics and single-invoice questions from CONGEN, the table of closed
 * invoices, joined where needed with payables, parties, products and supplies. The date reports
 * share one path: the dates are normalised, one grouped read gives sales and discounts, a second
 * read of the lines gives the tax, CifrasFactura combines both, and the rows are sorted by invoice
 * number and returned as a Recordset built in memory. The two reads must use the same filter and
 * the same grouping columns, because rows are matched by a key made from those columns. Questions
 * about one invoice on a date go through FacturaHistorica, while those without a date search
 * CONGEN by number alone. The SQL written here consists of SELECTs; the reprint mark is handed to
 * DAO_Correcciones.
 */
#include "Dao_ConGen.h"

#include "Dao_ConGenComun.h"
#include "FacturaHistorica.h"
#include "SentenciasCierre.h"

#include "data/ClaseCuenta.h"
#include "data/Dinero.h"
#include "data/Configuracion.h"
#include "domain/CostoCompra.h"
#include "domain/CuentasContables.h"
#include "domain/DAO_Correcciones.h"
#include "domain/ResumenDiario.h"
#include "data/FiltroHoraJornada.h"
#include "data/FormatoFijo.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TablaCruzada.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "orders/CifrasFactura.h"
#include "orders/CuadrosCaja.h"
#include "orders/ReglasCuenta.h"
#include "orders/RepartoPropinas.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "platform/Clock.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using ConGenComun::filasDe;
using ConGenComun::iso;
using ConGenComun::numero;
using ConGenComun::ordenarPorFactura;
using ConGenComun::Rango;
using ConGenComun::rango;

} // namespace

// Reduces a date text to its ISO day for binding against Fecha, dropping a time if there is one: a
// text read as 5 March 2024 at 18:30 gives 2024-03-05. A text that cannot be read gives a null
// string instead of a substitute day, so callers that need a valid date must check it before they
// get here.
QString ConGenComun::iso(const QString &fecha)
{
    const std::optional<QDateTime> leida = Utilidades::LeerFechaHora(fecha);
    return leida ? leida->date().toString(Qt::ISODate) : QString();
}

// Normalises both dates in place, which is why the reports that take their dates by non-const
// reference hand the normalised text back to their caller. The returned pair holds the same days
// in ISO form, for the queries. Both ends are inclusive in the reads that use them.
ConGenComun::Rango ConGenComun::rango(QString &fechaInicial, QString &fechaFinal)
{
    fechaInicial = Utilidades::FechaSql(fechaInicial);
    fechaFinal = Utilidades::FechaSql(fechaFinal);
    // A missing end means a one-day range: a start of 5 March with no end covers 5 March alone.
    // The test comes after FechaSql so that it judges the normalised text, and before the ISO pair
    // is built so that both forms get the same end.
    if (fechaFinal.isEmpty()) {
        fechaFinal = fechaInicial;
    }
    return {iso(fechaInicial), iso(fechaFinal)};
}

// The variant for callers whose dates must stay as they are. The two local copies are needed:
// being non-const, they select the overload that writes to its arguments, whereas passing the
// const parameters on would call this same function again without end.
ConGenComun::Rango ConGenComun::rango(const QString &fechaInicial, const QString &fechaFinal)
{
    QString i = fechaInicial;
    QString f = fechaFinal;
    return rango(i, f);
}

// Tells "no number" apart from zero: a null gives nullopt, and so does text that FormatoFijo
// cannot read. Each caller then picks its own fallback, such as -1 when sorting invoices and 0
// when looking for a customer.
std::optional<double> ConGenComun::numero(const QVariant &valor)
{
    if (valor.isNull()) {
        return std::nullopt;
    }
    return FormatoFijo::leerNumero(valor.toString());
}

namespace {

// The group of a row of a read of closed invoices: its values in the columns named.
QString clave(const Recordset &rs, const QStringList &columnas)
{
    // The values are joined in the order of the list given, so a key matches only another key
    // built from the same columns in the same order. This is why the reports keep one list and use
    // it both for the tax read and for looking the tax up.
    QStringList valores;
    for (const QString &c : columnas) {
        valores << rs.texto(c);
    }
    // The separator keeps neighbouring values from running together: without it, "1" and "23"
    // would give the same key as "12" and "3", and one group would receive the other's tax.
    return valores.join(QChar(0x1f));
}

// What each row of a read of closed invoices charged (see CifrasFactura::totales): an invoice
// is its number on its date, the rows holding the Fecha column.
QList<double> totalesPorFactura(Recordset &rs, const QString &valor, const QString &descuento)
{
    QList<CifrasFactura::Grupo> grupos;
    // Adds one entry per row in the order of the read, so the list of totals lines up with the
    // rows. The callers depend on this: they walk the same Recordset again from its first row and
    // pick the total by a running index.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Number 12 on 5 March becomes "12|2024-03-05". The date is part of the key because a
        // number can come back on another day, and rows sharing a key are treated as parts of one
        // invoice.
        grupos.append({rs.texto(QStringLiteral("IdFactura")) + QLatin1Char('|') +
                           rs.texto(QStringLiteral("Fecha")),
                       rs.numero(valor), rs.numero(descuento)});
    }
    return CifrasFactura::totales(grupos);
}

// The tax each group of a read of closed invoices charged (CifrasFactura::impuestoPorParte):
// the history's lines (alias L) that the condition keeps, each invoice (its number on its date)
// with its tax rounded once and shared among its groups. A group is told by the columns named,
// which both reads give; clave gives it from a row of either. Empty when the read failed.
std::optional<QHash<QString, double>> impuestoPorGrupo(const QString &condicion,
                                                       const Parametros &parametros,
                                                       const QStringList &columnas)
{
    // The columns are requested under the alias L but come back under their plain names, which is
    // how the key is built from them further down.
    QStringList seleccion;
    for (const QString &c : columnas) {
        seleccion << QStringLiteral("L.") + c;
    }
    // The condition must be written with the alias L, and its question marks must match the
    // parameters in number and order, since it is pasted into the WHERE as it stands.
    Recordset lineas = ConexionBD().Query(
        QStringLiteral("SELECT L.IdFactura, L.Fecha, L.Impx, %1 AS IMPUESTO, %2 FROM CONGEN L "
                       "WHERE %3 ORDER BY L.IdComanda")
            .arg(CifrasFactura::impuestoRecibido(QStringLiteral("L.")),
                 seleccion.join(QStringLiteral(", ")), condicion),
        parametros);
    // A failed read has to stay distinct from a period without taxed lines. The reports turn
    // nullopt into a failed Recordset; an empty table would instead print each invoice with a tax
    // of zero.
    if (!lineas.ok()) {
        return std::nullopt;
    }
    QList<CifrasFactura::LineaImpuesto> deLineas;
    for (; !lineas.eof(); lineas.MoveNext()) {
        // The key names the invoice whose tax is rounded as a unit, and the third field names the
        // group that receives a share of it. The line's value is passed as 0 because this function
        // asks for the tax shares alone; the bases are worked out later from the totals.
        deLineas << CifrasFactura::LineaImpuesto{
            lineas.texto(QStringLiteral("IdFactura")) + QLatin1Char('|') +
                lineas.texto(QStringLiteral("Fecha")),
            lineas.texto(QStringLiteral("Impx")), clave(lineas, columnas), 0,
            lineas.numero(QStringLiteral("IMPUESTO"))};
    }
    return CifrasFactura::impuestoPorParte(deLineas);
}

// An invoice number as the number it is; text that is no number sorts first.
qint64 numeroFactura(const QVariant &idfactura)
{
    // Comparing numbers keeps 9 before 10, which a text comparison would reverse. The fallback of
    // -1 puts a missing number ahead of invoice 0, and also keeps it from being taken for invoice
    // 0 where a report leaves that one out.
    return qint64(std::llround(numero(idfactura).value_or(-1)));
}

} // namespace

// Copies the named columns of each row, in the order of the list, so a column's position in that
// list is the index later given to ordenarPorFactura. A failed read gives an empty list; callers
// that must report the failure check the Recordset first.
QList<QVariantList> ConGenComun::filasDe(Recordset rs, const QStringList &columnas)
{
    QList<QVariantList> filas;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        QVariantList fila;
        for (const QString &c : columnas) {
            fila << rs.Fields(c);
        }
        filas.append(fila);
    }
    return filas;
}

// Sorts rows by the invoice number held at the given position, which each row must have. The
// numbers are parsed once per row and sorted together with the row's index, so text is not parsed
// again at each comparison and whole rows are not moved about during the sort.
void ConGenComun::ordenarPorFactura(QList<QVariantList> &filas, int columna)
{
    QList<std::pair<qint64, qsizetype>> claves;
    claves.reserve(filas.size());
    for (qsizetype i = 0; i < filas.size(); ++i) {
        claves.append({numeroFactura(filas.at(i).at(columna)), i});
    }
    // The comparison looks at the number alone and the sort is stable, so rows of the same invoice
    // keep the order their query gave them, for example by table. An unstable sort could shuffle
    // the parts of a split invoice.
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QVariantList> ordenadas;
    ordenadas.reserve(filas.size());
    for (const auto &clave : claves) {
        // Each index appears once among the keys, so each row is moved out exactly once. The
        // source list is left with emptied rows until it is replaced just below.
        ordenadas.append(std::move(filas[clave.second]));
    }
    filas = std::move(ordenadas);
}

// ---- Totals ------------------------------------------------------------------------------------

double Dao_ConGen::totalVentas(const QString &Nombre)
{
    // The current half of the month: days 1 to 15, or 16 to the end.
    const QDate hoy = platform::Clock::now().date();
    // On 20 February 2024 the range is 16 to 29 February; on the 15th it is still 1 to 15. Both
    // ends are built from the same reading of the clock, so a change of day between the two lines
    // cannot mix halves of different months.
    const QDate primero(hoy.year(), hoy.month(), hoy.day() > 15 ? 16 : 1);
    const QDate ultimo = hoy.day() > 15 ? QDate(hoy.year(), hoy.month(), hoy.daysInMonth())
                                        : QDate(hoy.year(), hoy.month(), 15);
    // Adds the amounts with their sign, so a negative sales line lowers the waiter's total.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Valor) AS ventas FROM CONGEN WHERE Concepto = 'Ventas' "
                       "AND Mesero = ? AND Fecha >= ? AND Fecha <= ?"),
        {Nombre, primero.toString(Qt::ISODate), ultimo.toString(Qt::ISODate)});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error Total Ventas Congen"));
        return 0;
    }
    return rs.numero(QStringLiteral("ventas"));
}

// Each line counts by its absolute amount before the sum: lines of 100 and -30 give 130, where
// totalVentas would give 70. A failed read is shown to the operator and answered with 0.
double Dao_ConGen::totalVentasFecha(const QString &fechaInicial, const QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM CONGEN WHERE Concepto = 'Ventas' "
                       "AND Fecha >= ? AND Fecha <= ?"),
        {r.desde, r.hasta});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error Total Ventas Fecha Congen"));
        return 0;
    }
    return std::abs(rs.numero(QStringLiteral("precio")));
}

// Takes the unit cost from the latest purchase of the supply in the history, by IdComanda, not
// from an average. If a purchase brought 2 units and each holds 500 of the measure, its cost is
// spread over 1000. The tax regime is passed on because it decides how the purchase's tax enters
// the cost. When no unit cost can be worked out the result is 0.
double Dao_ConGen::CostoInsumo(const QString &Nombre)
{
    // One purchase can match several INVENTAR rows of the same name; ordering by idrg after
    // IdComanda makes the choice repeatable, taking the row with the lowest idrg.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT C.Valor, C.ImpVr, C.cantidad, I.CantidadMedida FROM CONGEN C "
                       "INNER JOIN INVENTAR I ON I.Nombre = C.NombreProducto "
                       "WHERE C.concepto = 'Compras y Gastos' AND C.NombreProducto = ? "
                       "ORDER BY C.IdComanda DESC, I.idrg LIMIT 1"),
        {Nombre});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error ConGen Total Costo Insumo"));
        return 0;
    }
    // Per unit of the supply's measure: the purchase's units times what each holds.
    return CostoCompra::unitario(
               rs.numero(QStringLiteral("Valor")), rs.numero(QStringLiteral("ImpVr")),
               rs.numero(QStringLiteral("cantidad")) * rs.numero(QStringLiteral("CantidadMedida")),
               cfg().esRegimenComun())
        .value_or(0);
}

// Builds a supplier's statement for one invoice in three parts: the credit lines from the history
// and the open journal, the payables still pending, and their balance. The parts share the same
// five columns, so a payable puts its concept under PRODUCTO and leaves the quantity and the
// person responsible blank.
ListadoReporte Dao_ConGen::CuentaProveedor(const QString &idfactura, qint32 idTercero)
{
    using Clase = ListadoReporte::Clase;
    ListadoReporte cuenta;
    // The lines' amounts in whole pesos after the sign, and their quantities as they come; the
    // payables and the balance below them in money; every day as the operator reads it.
    cuenta.columnas = {{QStringLiteral("FECHA"), Clase::Fecha},
                       {QStringLiteral("CNT")},
                       {QStringLiteral("PRODUCTO")},
                       {QStringLiteral("CUENTA"), Clase::Pesos},
                       {QStringLiteral("RESPONSABLE")}};
    // The account column prints whole pesos by default; the payable and balance rows carry this
    // map to override that one cell. The index is looked up by name, so it follows the column if
    // the layout above changes.
    const QHash<int, Clase> comoDinero{{cuenta.columna(QStringLiteral("CUENTA")), Clase::Dinero}};
    // The history and the journal are searched by the party's key as text, while the payables
    // further down are searched with the number itself.
    const QString tercero = QString::number(idTercero);
    Recordset lineas = ConexionBD().Query(
        QStringLiteral("SELECT fecha AS FECHA, cantidad AS CNT, NombreProducto AS PRODUCTO, "
                       "Valor AS VALOR, mesero AS RESPONSABLE FROM CONGEN WHERE IdFactura = ? "
                       "AND Tercero = ? AND Especie = ? "
                       "UNION SELECT Fecha, Cantidad, NombreProducto, Valor, Mesero FROM COMANCYG "
                       "WHERE IdFactura = ? AND Tercero = ? AND Especie = ? ORDER BY 1"),
        {idfactura, tercero, MediosPago::kCredito, idfactura, tercero, MediosPago::kCredito});
    // Without credit lines the statement comes back with its columns and no rows, and the payables
    // are not read. A failed read ends the same way, with no message from here.
    if (!lineas.ok() || lineas.RecordCount() == 0) {
        return cuenta;
    }
    for (lineas.MoveFirst(); !lineas.eof(); lineas.MoveNext()) {
        cuenta.filas << ListadoReporte::Fila{
            {lineas.Fields(QStringLiteral("FECHA")), lineas.numero(QStringLiteral("CNT")),
             lineas.Fields(QStringLiteral("PRODUCTO")), lineas.numero(QStringLiteral("VALOR")),
             lineas.Fields(QStringLiteral("RESPONSABLE"))}};
    }

    Recordset deudas = ConexionBD().Query(
        QStringLiteral("SELECT Concepto, VALOR, FECHA FROM CXPG WHERE IDEMPLEADO = ? "
                       "AND IDFACTURA = ? AND ESTADO = 'Pendiente' ORDER BY idcomanda"),
        {idTercero, idfactura});
    if (deudas.ok() && deudas.RecordCount() > 0) {
        // The empty row separates the lines from the payables, and is added only when there is at
        // least one payable to show.
        cuenta.filas << ListadoReporte::Fila{};
        Dinero suma;
        // A payable is stored negative: shown reversed, it reads as what is owed.
        for (deudas.MoveFirst(); !deudas.eof(); deudas.MoveNext()) {
            // Payables stored as -50000 and -20000 show as 50000 and 20000, with a balance of
            // 70000. A row stored as +10000 would show as -10000 and bring that balance down to
            // 60000.
            const Dinero valor = Dinero::desde(deudas.numero(QStringLiteral("VALOR")));
            cuenta.filas << ListadoReporte::Fila{{deudas.texto(QStringLiteral("FECHA")), QVariant(),
                                                  deudas.texto(QStringLiteral("Concepto")),
                                                  (-valor).aDouble()},
                                                 ListadoReporte::Resalte::Ninguno,
                                                 comoDinero};
            // The sum keeps the stored sign and is reversed once, in the balance row. Adding the
            // displayed value here would turn the balance's sign round.
            suma += valor;
        }
        cuenta.filas << ListadoReporte::Fila{
            {QVariant(), QVariant(), QStringLiteral("Saldo"), (-suma).aDouble()},
            ListadoReporte::Resalte::Ninguno,
            comoDinero};
    }
    return cuenta;
}

// Lists the invoices of a period with total, base, tax and customer. An invoice gives one row for
// each combination of table, date, payment kind and party among its lines, so a split invoice
// fills several rows, each with its own part of the figures.
Recordset Dao_ConGen::FacturasDia(QString &fechaInicial, QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    // Both reads use this same text. If one kept lines that the other leaves out, the tax shared
    // among the rows would belong to other sales than the totals beside it. It admits sales and
    // courtesies with an amount, a base and an invoice number other than 0.
    const QString condicion =
        QStringLiteral("(L.Concepto = 'Ventas' OR %1) AND L.Valor <> 0 AND L.IdFactura <> '0' "
                       "AND L.Fecha >= ? AND L.Fecha <= ? AND L.BImp IS NOT NULL")
            .arg(MediosPago::sqlEsCortesia(QStringLiteral("L")));
    // The lines are grouped before the customer is joined, so the customer's data need not be part
    // of the grouping. The LEFT JOIN keeps invoices whose party is not on file, and the party's
    // key is cast to text because Tercero may hold text that would not convert to a number.
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT G.IdMesa, G.IdFactura, G.Valor, G.Descuento, G.Hrs, G.Fecha, "
            "T.Nombre, T.IdDocumento, T.Direccion, T.Telefono1, G.Especie, G.Tercero FROM "
            "(SELECT L.IdMesa, L.IdFactura, L.Fecha, L.Especie, L.Tercero, %1 AS Valor, "
            "%2 AS Descuento, MAX(L.Hora) AS Hrs FROM CONGEN L WHERE %3 "
            "GROUP BY L.IdFactura, L.IdMesa, L.Fecha, L.Especie, L.Tercero) G "
            "LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = G.Tercero "
            "ORDER BY G.IdMesa, G.Fecha")
            .arg(CifrasFactura::valor(QStringLiteral("L.")),
                 CifrasFactura::descuento(QStringLiteral("L."), QStringLiteral("CONGEN"), true),
                 condicion),
        {r.desde, r.hasta});
    if (!rs.ok()) {
        return rs;
    }
    // These must be the columns of the GROUP BY above: with one fewer, several rows would share a
    // key and each would show their combined tax; with one more, the read above would not supply
    // it.
    const QStringList grupo = {QStringLiteral("IdFactura"), QStringLiteral("IdMesa"),
                               QStringLiteral("Fecha"), QStringLiteral("Especie"),
                               QStringLiteral("Tercero")};
    const std::optional<QHash<QString, double>> impuestos =
        impuestoPorGrupo(condicion, {r.desde, r.hasta}, grupo);
    if (!impuestos) {
        return Recordset::failed(QStringLiteral("-1"),
                                 QStringLiteral("No se pudo leer el impuesto de las facturas"));
    }
    // The totals are worked out over all the rows at once, not row by row, because the parts of an
    // invoice have to be seen together.
    const QList<double> totales =
        totalesPorFactura(rs, QStringLiteral("Valor"), QStringLiteral("Descuento"));
    QList<QVariantList> filas;
    qsizetype n = 0;
    // The index advances together with the cursor, which ties each row to its total.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++n) {
        // A group with no entry in the tax table gets 0, the hash's default, so untaxed invoices
        // need no case of their own.
        const CifrasFactura::Cifras c =
            CifrasFactura::cifras(totales.at(n), impuestos->value(clave(rs, grupo)));
        // The positions here must follow the column names given at the end, and the invoice number
        // must stay second, where the sort looks for it. A missing or unreadable number comes out
        // as -1.
        filas.append(
            {rs.Fields(QStringLiteral("IdMesa")),
             qint32(numeroFactura(rs.Fields(QStringLiteral("IdFactura")))), c.total, c.base,
             c.impuesto, rs.Fields(QStringLiteral("Hrs")), rs.Fields(QStringLiteral("Fecha")),
             rs.Fields(QStringLiteral("Nombre")), rs.Fields(QStringLiteral("IdDocumento")),
             rs.Fields(QStringLiteral("Direccion")), rs.Fields(QStringLiteral("Telefono1")),
             rs.Fields(QStringLiteral("Especie"))});
    }
    // This replaces the query's order by table; that order, and then the date, survives only among
    // rows with the same invoice number.
    ordenarPorFactura(filas, 1);
    return Recordset::fromRows(
        {QStringLiteral("Mesa"), QStringLiteral("id"), QStringLiteral("Total"),
         QStringLiteral("SubTotal"), QStringLiteral("Impuesto"), QStringLiteral("Hrs"),
         QStringLiteral("FECHA"), QStringLiteral("Nombre"), QStringLiteral("Documento"),
         QStringLiteral("Direccion"), QStringLiteral("Telefono"), QStringLiteral("Especie")},
        filas);
}

// Searches by number on any date and returns whole rows, both the sales and what the till received
// for them, in the order they were recorded. If the read fails the operator is told and an empty
// Recordset is returned, not the failed one.
Recordset Dao_ConGen::ConsultarFactura(qint32 idfactura)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM CONGEN WHERE (Concepto = 'Ventas' OR Concepto = 'Caja "
                       "Recibido') AND IdFactura = ? ORDER BY IdComanda"),
        {QString::number(idfactura)});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error ConGen cuenta proveedor"));
        return Recordset();
    }
    return rs;
}

// Finds the discount by its ledger account, not by its concept, and returns it as a positive
// amount. The table plays no part in the search: the discount is looked up for the invoice as a
// whole.
double Dao_ConGen::getDescuentoFactura(qint32 idfactura, const QString &Mesa, const QString &Fecha)
{
    Q_UNUSED(Mesa);
    QString sql = QStringLiteral("SELECT ABS(Valor) AS precio FROM CONGEN WHERE %1 AND "
                                 "IdFactura = ?")
                      .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CODIGOC")));
    Parametros parametros{QString::number(idfactura)};
    // A blank date searches the number on any day. The condition and its parameter are added
    // together, so the question marks and the values stay in step.
    if (!Fecha.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Fecha = ?");
        parametros << iso(Fecha);
    }
    // If the invoice has several discount rows, the first one recorded is the answer; they are not
    // added up.
    Recordset rs =
        ConexionBD().Query(sql + QStringLiteral(" ORDER BY IdComanda LIMIT 1"), parametros);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error DescuentoFactura Compras y Gastos"));
        return 0;
    }
    return rs.eof() ? 0 : rs.numero(QStringLiteral("precio"));
}

// ---- Statistics --------------------------------------------------------------------------------

Recordset Dao_ConGen::VentasMeseroMes(qint16 Mes, qint16 ano)
{
    // The month's last day is found by stepping to the next month and back one day: February 2024
    // goes to 1 March and back to the 29th, and December passes through January to the 31st. A
    // month outside 1 to 12 makes the date invalid, and both bounds are then bound as empty texts.
    const QDate primero(ano, Mes, 1);
    // Sales with no waiter's name are left out, so the table's totals can be lower than the
    // month's sales.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Mesero, Fecha, SUM(Valor) AS Venta FROM CONGEN "
                       "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                       "AND TRIM(COALESCE(Mesero, '')) <> '' "
                       "GROUP BY Mesero, Fecha ORDER BY Mesero, Fecha"),
        {primero.toString(Qt::ISODate),
         primero.isValid() ? primero.addMonths(1).addDays(-1).toString(Qt::ISODate) : QString()});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error ConGen ventas mesero mes"));
        return Recordset();
    }
    TablaCruzada tabla({QStringLiteral("MESERO")}, QStringLiteral("TOTAL"));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // Takes the day from the ISO date as the column heading: "2024-03-05" gives "05". The
        // range covers a single month, so a day cannot stand for two dates.
        tabla.agregar({rs.Fields(QStringLiteral("Mesero"))},
                      rs.texto(QStringLiteral("Fecha")).mid(8, 2),
                      rs.numero(QStringLiteral("Venta")));
    }
    return tabla.recordset();
}

Recordset Dao_ConGen::ventasProductoMesero(QString &fechaInicial, QString &fechaFinal,
                                           const QString &Negocio)
{
    // Crosses products, one per row, with the waiters who sold them, adding up quantities and not
    // money.
    const Rango r = rango(fechaInicial, fechaFinal);
    QString sql = QStringLiteral("SELECT C.NombreProducto, C.Mesero, SUM(C.Cantidad) AS NUMERO "
                                 "FROM CONGEN C WHERE C.Concepto = 'Ventas' AND C.Fecha >= ? "
                                 "AND C.Fecha <= ?");
    Parametros parametros{r.desde, r.hasta};
    if (!Negocio.isEmpty()) {
        // Only products that the catalogue still places in that area.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM PRODUCTOS P WHERE P.NombreProducto = "
                              "C.NombreProducto AND P.Negocio = ?)");
        // Added after the two dates because the values are bound in the order of the question
        // marks. The EXISTS above tests for a match without joining, so a product listed twice in
        // the catalogue does not double the quantities sold.
        parametros << Negocio;
    }
    Recordset rs = ConexionBD().Query(sql + QStringLiteral(" GROUP BY C.NombreProducto, C.Mesero "
                                                           "ORDER BY C.NombreProducto, C.Mesero"),
                                      parametros);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error ConGen ventas producto mesero"));
        // Hands back the failed Recordset itself, so the caller can still see the error after the
        // operator has been told.
        return rs;
    }
    TablaCruzada tabla({QStringLiteral("NOMBREPRODUCTO")}, QStringLiteral("TOTAL"));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        tabla.agregar({rs.Fields(QStringLiteral("NombreProducto"))},
                      rs.texto(QStringLiteral("Mesero")), rs.numero(QStringLiteral("NUMERO")));
    }
    return tabla.recordset();
}

void Dao_ConGen::TotalVentasEfectivo() {}

QVariant Dao_ConGen::TotalVentasTarjeta()
{
    return {};
}

QVariant Dao_ConGen::TotalCreditoCliente()
{
    return {};
}

QVariant Dao_ConGen::TotalCreditoEmpleados()
{
    return {};
}

Recordset Dao_ConGen::RelacionFacturas(QString &Fecha)
{
    // The normalised date goes back to the caller through the reference, and both reads below take
    // their ISO day from it.
    Fecha = Utilidades::FechaSql(Fecha);
    // The discounts are a column of their own beside the figures the invoices charged.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT L.IdFactura, L.Fecha, %1 AS VALOR, %2 AS DESCUENTO FROM CONGEN "
                       "L WHERE L.Fecha = ? AND L.Concepto = 'Ventas' "
                       "GROUP BY L.IdFactura, L.Fecha")
            .arg(CifrasFactura::valor(QStringLiteral("L.")),
                 CifrasFactura::descuento(QStringLiteral("L."), QStringLiteral("CONGEN"), true)),
        {iso(Fecha)});
    if (!rs.ok()) {
        return rs;
    }
    const QStringList grupo = {QStringLiteral("IdFactura"), QStringLiteral("Fecha")};
    // The same filter as the read above, written again. A change to one has to be made in the
    // other, or the tax would come from lines that the totals do not include.
    const std::optional<QHash<QString, double>> impuestos = impuestoPorGrupo(
        QStringLiteral("L.Fecha = ? AND L.Concepto = 'Ventas'"), {iso(Fecha)}, grupo);
    // The whole report fails when the tax cannot be read, because base and tax are worked out
    // together and a missing tax would pass for an untaxed sale.
    if (!impuestos) {
        return Recordset::failed(QStringLiteral("-1"),
                                 QStringLiteral("No se pudo leer el impuesto de las facturas"));
    }
    const QStringList columnas = {QStringLiteral("IDFACTURA"), QStringLiteral("BASE"),
                                  QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL"),
                                  QStringLiteral("DESCUENTO")};
    const QList<double> totales =
        totalesPorFactura(rs, QStringLiteral("VALOR"), QStringLiteral("DESCUENTO"));
    QList<QVariantList> filas;
    qsizetype n = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++n) {
        const CifrasFactura::Cifras c =
            CifrasFactura::cifras(totales.at(n), impuestos->value(clave(rs, grupo)));
        // Total, base and tax are figures worked out by CifrasFactura; the discount is shown as
        // the query gave it.
        filas.append({rs.Fields(QStringLiteral("IdFactura")), c.base, c.impuesto, c.total,
                      rs.Fields(QStringLiteral("DESCUENTO"))});
    }
    ordenarPorFactura(filas, 0);
    return Recordset::fromRows(columnas, filas);
}

// Reads the sales summary in RVENT, not the invoices, and adds quantities and amounts by product
// and category, without their signs. A product recorded under two categories gives two lines. The
// day's discounts come along as a line of their own when both their concept and their product name
// say so.
QList<LineaComanda> Dao_ConGen::VentasPorCategoriaRs(const QString &fechaInicial,
                                                     const QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    // The list starts with a blank line, so the real ones begin at index 1. A result of size 1
    // means there was nothing to list or that the read failed, and callers should not take that
    // first element for a product.
    QList<LineaComanda> lineas{LineaComanda{}};
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT NombreProducto AS nombre, SUM(ABS(Cantidad)) AS numero, "
            "SUM(ABS(Valor)) AS precio, Categoria FROM RVENT WHERE (Concepto = "
            "'Ventas' OR (Concepto = '%1' AND NombreProducto = '%1')) AND Fecha >= ? AND "
            "Fecha <= ? "
            "GROUP BY NombreProducto, Categoria ORDER BY Categoria, NombreProducto")
            .arg(ResumenDiario::kDescuentos),
        {r.desde, r.hasta});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.cantidad = rs.numero(QStringLiteral("numero"));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("precio")));
        l.NombreProducto = rs.texto(QStringLiteral("nombre"));
        l.Categoria = rs.texto(QStringLiteral("Categoria"));
        lineas.append(l);
    }
    return lineas;
}

// ---- One closed invoice ------------------------------------------------------------------------

QList<LineaComanda> Dao_ConGen::LineasFacturaHistorico(qint32 idfactura, const QString &mesa,
                                                       const QString &fecha)
{
    // Each of these one-invoice methods reads the invoice again. A caller that needs several parts
    // of it should use CargarFacturaHistorico, which takes them from one read.
    return FacturaHistorica::leer(idfactura, iso(fecha)).lineas(mesa);
}

QList<ImpuestoCuenta> Dao_ConGen::ImpuestosFacturaHistorico(qint32 idfactura, const QString &mesa,
                                                            const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).impuestos(mesa);
}

// Lists what was paid for a product or supply, newest date first. The limit of 30 sits inside the
// read of the history, so purchases of the open day are added to those 30 and do not push any of
// them out. The date received is not used as a filter.
ListadoReporte Dao_ConGen::HistoricoCompras(const QString &Nombre, const QString &Fecha)
{
    Q_UNUSED(Fecha);
    using Clase = ListadoReporte::Clase;
    ListadoReporte lista;
    lista.columnas = {{QStringLiteral("Fecha")},
                      {QStringLiteral("CANTIDAD")},
                      {QStringLiteral("PRECIO"), Clase::Moneda},
                      {QStringLiteral("Valor Unitario"), Clase::Moneda}};
    // The open journal's purchases and the 30 latest of the history.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Cantidad, Valor, ImpVr FROM COMANCYG "
                       "WHERE NombreProducto = ? AND Concepto IN ('Compras y Gastos', "
                       "'Traslado Efectivo') UNION SELECT Fecha, Cantidad, Valor, ImpVr FROM "
                       "(SELECT Fecha, Cantidad, Valor, ImpVr FROM CONGEN WHERE NombreProducto = "
                       "? AND Concepto IN ('Compras y Gastos', 'Traslado Efectivo') "
                       "ORDER BY IdComanda DESC LIMIT 30) H ORDER BY 1 DESC"),
        {Nombre, Nombre});
    // What each purchase cost and its unit cost, as the books say (CostoCompra).
    const bool recupera = cfg().esRegimenComun();
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const double valor = rs.numero(QStringLiteral("Valor"));
        const double impuesto = rs.numero(QStringLiteral("ImpVr"));
        // With no unit cost to give, the cell is left empty instead of showing 0, which would read
        // as a free purchase.
        const std::optional<double> unitario =
            CostoCompra::unitario(valor, impuesto, rs.numero(QStringLiteral("Cantidad")), recupera);
        lista.filas << ListadoReporte::Fila{{rs.Fields(QStringLiteral("Fecha")),
                                             rs.Fields(QStringLiteral("Cantidad")),
                                             CostoCompra::costo(valor, impuesto, recupera),
                                             unitario ? QVariant(*unitario) : QVariant()}};
    }
    return lista;
}

// Lists sales on account by the date of their payable. The access code comes from a subquery with
// MIN, so a name with several PW rows still gives one row per payable. The LEFT JOIN and the
// default FALSE keep a payable whose party is not on file, listed as not an employee.
Recordset Dao_ConGen::ListaFacturasCredito(QString &fechaInicial, QString &fechaFinal)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    return ConexionBD().Query(
        QStringLiteral("SELECT C.IdFactura AS \"IDFACTURA\", C.Nombre AS \"NOMBRE\", "
                       "COALESCE((SELECT MIN(W.acceso) FROM PW W WHERE W.Nombre = C.Nombre), '') "
                       "AS \"ACCESO\", C.IdEmpleado AS \"idTercero\", "
                       "COALESCE(T.empleado, FALSE) AS \"empleado\" FROM CXPG C "
                       "LEFT JOIN TERCEROS T ON T.idTercero = C.IdEmpleado "
                       "WHERE %1 AND C.Fecha >= ? AND C.Fecha <= ? ORDER BY C.IdComanda")
            .arg(DAO_CxPg::esVentaACuentaSql(QStringLiteral("C"))),
        {r.desde, r.hasta});
}

QList<PagoCuenta> Dao_ConGen::PagosFacturaHistorico(qint32 idfactura, const QString &mesa,
                                                    const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).pagos(mesa);
}

// Returns the rows of any concept recorded under the number, on any date, grouped by table and
// then in the order they were recorded.
QList<LineaComanda> Dao_ConGen::MovimientosFactura(qint32 idfactura)
{
    // As in VentasPorCategoriaRs, index 0 is a blank line and the movements start at 1.
    QList<LineaComanda> lineas{LineaComanda{}};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT cantidad, Valor, NombreProducto, idmesa, Especie, hora FROM CONGEN "
                       "WHERE IdFactura = ? ORDER BY idmesa, IdComanda"),
        {QString::number(idfactura)});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.cantidad = rs.numero(QStringLiteral("cantidad"));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("Valor")));
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.idmesa = rs.texto(QStringLiteral("idmesa"));
        l.especie = rs.texto(QStringLiteral("Especie"));
        l.Hora = LineaComanda::horaDeTexto(rs.texto(QStringLiteral("hora")));
        lineas.append(l);
    }
    return lineas;
}

qint32 Dao_ConGen::getPermanenciaFactura(qint32 idfactura, const QString &Mesa,
                                         const QString &Fecha)
{
    return FacturaHistorica::leer(idfactura, iso(Fecha)).permanencia(Mesa);
}

// The waiter of the first row recorded under that number, whatever its date; MeseroFacturaFecha is
// the one to use when the day is known. NN is the answer both when there is no such invoice and
// when the read fails.
QString Dao_ConGen::MeseroFactura(qint32 idfactura)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT mesero FROM CONGEN WHERE IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {QString::number(idfactura)});
    return !rs.ok() || rs.eof() ? QStringLiteral("NN") : rs.texto(QStringLiteral("mesero"));
}

// The result is the one registrar gives for the log entry. The number is trimmed in the entry's
// text, but passed as received in the field of its own.
bool Dao_ConGen::MarcarFactura(const QString &idfactura)
{
    // The lines keep their notes: the reprint is recorded in the audit log instead.
    return DAO_Correcciones().registrar(
        QStringLiteral("Factura N° ") + idfactura.trimmed(), QStringLiteral("Reimpresion Factura"),
        QStringLiteral("Facturas"), 1, idfactura, QString(QLatin1String("")));
}

// Returns a line with just the table and the time of the last row recorded for that table. If
// there is none, the line keeps its default values, so an empty table name tells the caller
// nothing was found.
LineaComanda Dao_ConGen::HorasMesaFactura(qint32 idfactura, const QString &mesa)
{
    LineaComanda l;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa, hora FROM CONGEN WHERE IdFactura = ? AND idmesa = ? "
                       "ORDER BY IdComanda DESC LIMIT 1"),
        {QString::number(idfactura), mesa});
    if (rs.ok() && !rs.eof()) {
        l.idmesa = rs.texto(QStringLiteral("idmesa"));
        l.Hora = LineaComanda::horaDeTexto(rs.texto(QStringLiteral("hora")));
    }
    return l;
}

// Looks for the delivery customer in the sales lines, since the party's key is kept in their
// second detail. It returns at the first line that qualifies, so the order of recording decides if
// there are several.
FichaTercero Dao_ConGen::DatosDomicilioFactura(qint32 idfactura)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT idmesa, detalle2 FROM CONGEN WHERE IdFactura = ? "
                                          "AND Concepto = 'Ventas' ORDER BY IdComanda"),
                           {QString::number(idfactura)});
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const std::optional<double> cuenta = numero(rs.Fields(QStringLiteral("idmesa")));
        const QString detalle2 = rs.texto(QStringLiteral("detalle2"));
        // Only account numbers strictly above the delivery base count as deliveries. Tables with a
        // name instead of a number are skipped, and so is a delivery line without detail, as a
        // later line may carry the key.
        if (!cuenta || *cuenta <= ClaseCuenta::kBaseDomicilio || detalle2.isEmpty()) {
            continue;
        }
        // The delivery line carries a mark and then the customer's key.
        const std::optional<double> id = FormatoFijo::leerNumero(detalle2.mid(1));
        // A detail of "#125" loses its first character and asks for party 125. If the rest is no
        // number the search is made with 0, and the remaining lines are not tried.
        return DAO_Terceros().getTercero(id ? int(std::lround(*id)) : 0);
    }
    return {};
}

// The customer is read from the first sales line. The result is 0 when the invoice has no sales,
// when the read fails and when Tercero holds no number, so 0 must not be used as a real party's
// key.
qint32 Dao_ConGen::IdCLienteFactura(qint32 idfactura)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Tercero FROM CONGEN WHERE IdFactura = ? AND Concepto = 'Ventas' "
                       "ORDER BY IdComanda LIMIT 1"),
        {QString::number(idfactura)});
    if (!rs.ok() || rs.eof()) {
        return 0;
    }
    return qint32(std::lround(numero(rs.Fields(QStringLiteral("Tercero"))).value_or(0)));
}

QList<ImpuestoCuenta> Dao_ConGen::ImpuestosNegocioFecha(const QString &fechaInicial,
                                                        const QString &fechaFinal,
                                                        const QString &Negocio,
                                                        const QString &Categoria)
{
    const Rango r = rango(fechaInicial, fechaFinal);
    // The value is rebuilt as base plus tax instead of taken from Valor: a base of 10000 with a
    // tax of 800 gives 10800. Lines whose Impx has fewer than two characters are left out, as are
    // invoices not yet marked 'Cancelado'.
    QString sql = QStringLiteral("SELECT C.IdFactura, C.Fecha, C.Impx, COALESCE(C.BImp, 0) + "
                                 "COALESCE(C.ImpVr, 0) AS Valor, COALESCE(C.ImpVr, 0) AS ImpVr "
                                 "FROM CONGEN C WHERE C.Concepto = 'Ventas' AND C.Estado = "
                                 "'Cancelado' AND LENGTH(C.Impx) > 1 AND C.Fecha >= ? AND "
                                 "C.Fecha <= ?");
    Parametros parametros{r.desde, r.hasta};
    // One filter applies at most: when both an area and a category are given, the area wins and
    // the category is ignored. The column name pasted into the SQL is one of two fixed words; the
    // text received is bound as a parameter.
    if (!Negocio.isEmpty() || !Categoria.isEmpty()) {
        sql +=
            QStringLiteral(" AND EXISTS (SELECT 1 FROM PRODUCTOS P WHERE P.NombreProducto = "
                           "C.NombreProducto AND P.%1 = ?)")
                .arg(Negocio.isEmpty() ? QStringLiteral("Categoria") : QStringLiteral("Negocio"));
        parametros << (Negocio.isEmpty() ? Categoria : Negocio);
    }
    // Each tax as the invoices charged it, each invoice's rounded once; the base is what the
    // lines charged less that tax. Here the tax goes in its own field and the value is the base
    // with its tax.
    QList<CifrasFactura::LineaImpuesto> lineas;
    Recordset rs = ConexionBD().Query(sql + QStringLiteral(" ORDER BY C.IdComanda"), parametros);
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // The group is left blank because no sharing is needed here: the result is split by tax,
        // not by table or payment kind. The invoice key still matters, since rounding is done
        // invoice by invoice.
        lineas << CifrasFactura::LineaImpuesto{
            rs.texto(QStringLiteral("IdFactura")) + QLatin1Char('|') +
                rs.texto(QStringLiteral("Fecha")),
            rs.texto(QStringLiteral("Impx")), QString(), rs.numero(QStringLiteral("Valor")),
            rs.numero(QStringLiteral("ImpVr"))};
    }
    return CifrasFactura::impuestosDeCuenta(lineas);
}

// Lists the invoices of a period in one of two layouts. Under the common regime there are six
// columns, with base and tax; otherwise there are four, with the total alone. Courtesies are
// listed together with the sales.
Recordset Dao_ConGen::RelacionFaturas(QString &fecha1, bool agrupa, QString &fecha2)
{
    const Rango r = rango(fecha1, fecha2);
    // Read once and kept, because the filter, the row layout, the class column and the headings
    // must all follow the same answer.
    const bool comun = cfg().esRegimenComun();
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT L.IdFactura, L.IdMesa, L.Especie, L.Fecha, %1 AS VALOR, %2 AS "
                       "DESCUENTO FROM CONGEN L WHERE %3 AND (L.Concepto = "
                       "'Ventas' OR %4) AND L.Fecha >= ? AND L.Fecha <= ? "
                       "GROUP BY L.IdFactura, L.IdMesa, L.Especie, L.Fecha "
                       "ORDER BY L.IdMesa, L.Especie")
            .arg(CifrasFactura::valor(QStringLiteral("L.")),
                 CifrasFactura::descuento(QStringLiteral("L."), QStringLiteral("CONGEN"), true),
                 comun ? QStringLiteral("L.IdFactura <> '0' AND L.Valor <> 0")
                       : QStringLiteral("L.Estado = 'Cancelado'"),
                 MediosPago::sqlEsCortesia(QStringLiteral("L"))),
        {r.desde, r.hasta});
    if (!rs.ok()) {
        return rs;
    }
    const QList<double> totales =
        totalesPorFactura(rs, QStringLiteral("VALOR"), QStringLiteral("DESCUENTO"));
    // Each row's tax is its share of its invoice's tax as the invoice charged it.
    const QStringList grupo = {QStringLiteral("IdFactura"), QStringLiteral("IdMesa"),
                               QStringLiteral("Especie"), QStringLiteral("Fecha")};
    // Stays empty outside the common regime, so the lookups below give 0 and no second read is
    // made.
    QHash<QString, double> impuestos;
    if (comun) {
        // The condition repeats the filter that the first read uses under the common regime; the
        // two have to change together.
        const std::optional<QHash<QString, double>> leidos = impuestoPorGrupo(
            QStringLiteral("L.IdFactura <> '0' AND L.Valor <> 0 AND (L.Concepto = 'Ventas' OR "
                           "%1) AND L.Fecha >= ? AND L.Fecha <= ?")
                .arg(MediosPago::sqlEsCortesia(QStringLiteral("L"))),
            {r.desde, r.hasta}, grupo);
        if (!leidos) {
            return Recordset::failed(QStringLiteral("-1"),
                                     QStringLiteral("No se pudo leer el impuesto de las facturas"));
        }
        impuestos = *leidos;
    }
    QList<QVariantList> filas;
    qsizetype n = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++n) {
        const QVariant factura = rs.Fields(QStringLiteral("IdFactura"));
        // Leaves out movements without an invoice, which the filter lets through outside the
        // common regime. The skip still runs the loop's own step, so the cursor and the index move
        // on together and the next row gets its own total.
        if (numeroFactura(factura) == 0) {
            continue;
        }
        // The history's slips name a table's sales "Ventas a la Mesa".
        const QString clase = ClaseCuenta::claseVenta(rs.texto(QStringLiteral("IdMesa")),
                                                      QStringLiteral("Ventas a la Mesa"));
        const CifrasFactura::Cifras c =
            CifrasFactura::cifras(totales.at(n), impuestos.value(clave(rs, grupo)));
        if (comun) {
            filas.append({factura, FormatoReporte::miles(c.total), c.base, c.impuesto, clase,
                          rs.Fields(QStringLiteral("Especie"))});
        } else {
            filas.append({factura, std::abs(c.total), clase, rs.Fields(QStringLiteral("Especie"))});
        }
    }
    // Position of the sales class in the rows built above: fifth in the layout with base and tax,
    // third in the short one. Adding a column before it means changing this number as well.
    const int columnaClase = comun ? 4 : 2;
    ordenarPorFactura(filas, 0);
    // Sorting by class comes second and is stable, so the numbers stay in order within each class:
    // table sales 3 and 8, then the next class with 5. Run the other way round, the sort by number
    // would undo the grouping. Upper and lower case count as equal.
    if (agrupa) {
        std::stable_sort(filas.begin(), filas.end(),
                         [columnaClase](const QVariantList &a, const QVariantList &b) {
                             return a.at(columnaClase)
                                        .toString()
                                        .compare(b.at(columnaClase).toString(),
                                                 Qt::CaseInsensitive) < 0;
                         });
    }
    return Recordset::fromRows(
        comun ? QStringList{QStringLiteral("IDFACTURA"), QStringLiteral("TOTAL"),
                            QStringLiteral("BASE"), QStringLiteral("IMPUESTO"),
                            QStringLiteral("MESA"), QStringLiteral("Especie")}
              : QStringList{QStringLiteral("IDFACTURA"), QStringLiteral("TOTAL"),
                            QStringLiteral("MESA"), QStringLiteral("Especie")},
        filas);
}

// Gives one row for each discount recorded, with the amount as stored, sign included. An invoice
// with two discounts appears twice, side by side after the sort.
Recordset Dao_ConGen::RelacionFaturasDescuentos(QString &fecha1, QString &fecha2)
{
    const Rango r = rango(fecha1, fecha2);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, Valor FROM CONGEN WHERE %1 AND Fecha >= ? AND Fecha <= ? "
                       "ORDER BY IdComanda")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC"))),
        {r.desde, r.hasta});
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas = filasDe(rs, {QStringLiteral("IdFactura"), QStringLiteral("Valor")});
    ordenarPorFactura(filas, 0);
    return Recordset::fromRows({QStringLiteral("IDFACTURA"), QStringLiteral("DESCUENTO")}, filas);
}

// Invoice 0 stands for an account without an invoice, so the present time is given without reading
// the history.
QString Dao_ConGen::UltimaHoraFactura(qint32 idfactura, const QString &fecha)
{
    if (idfactura == 0) {
        return Utilidades::Ahora();
    }
    return FacturaHistorica::leer(idfactura, iso(fecha)).ultimaHora();
}

// Gives the date of the last row recorded under the number, so a number found on several days
// answers with the latest recorded. The fixed date is the sign for "none": it is returned for
// invoice 0, for an unknown number and for a failed read.
QString Dao_ConGen::getFechaCuenta(qint32 idfactura)
{
    const QString ninguna = QStringLiteral("01/01/2000");
    if (idfactura == 0) {
        return ninguna;
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha FROM CONGEN WHERE IdFactura = ? ORDER BY IdComanda DESC "
                       "LIMIT 1"),
        {QString::number(idfactura)});
    return !rs.ok() || rs.eof() ? ninguna : rs.texto(QStringLiteral("Fecha"));
}

double Dao_ConGen::EfectivoRecibidoFactura(qint32 idfactura, const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).efectivoRecibido().aDouble();
}

QString Dao_ConGen::MeseroFacturaFecha(qint32 idfactura, const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).mesero();
}

QString Dao_ConGen::IdMesaFactura(qint32 idfactura, const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).idMesa();
}

qint16 Dao_ConGen::NumeroPersonasFactura(qint32 idfactura, const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).personas();
}

qint32 Dao_ConGen::TerceroFacturaFecha(qint32 idfactura, const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).tercero();
}

double Dao_ConGen::EfectivoCambioFactura(qint32 idfactura, const QString &mesa,
                                         const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).cambio(mesa).aDouble();
}

double Dao_ConGen::PagoEfectivoFactura(qint32 idfactura, const QString &mesa, const QString &fecha)
{
    return FacturaHistorica::leer(idfactura, iso(fecha)).pagoEfectivo(mesa).aDouble();
}

// Assembles the complete account of a closed invoice for one table. The order matters: the table
// is settled first because most parts are asked for by it, the lines come before the totals, and
// the payments before their sum.
CuentaFactura Dao_ConGen::CargarFacturaHistorico(qint32 idfactura, QString &mesa,
                                                 const QString &fecha)
{
    // One read of the invoice's rows; every part of the account is taken from them with the same
    // account and date.
    const FacturaHistorica f = FacturaHistorica::leer(idfactura, iso(fecha));
    CuentaFactura c;
    c.idFactura = idfactura;
    // An empty table is filled in from the invoice and, through the reference, handed back to the
    // caller. Done later, the lines, taxes and payments would be looked up for an empty table
    // name.
    if (mesa.isEmpty()) {
        mesa = f.idMesa();
    }
    c.mesa = mesa;
    c.lineas = f.lineas(mesa);
    c.impuestos = f.impuestos(mesa);
    c.valorDescuento = f.descuento();
    // Line discounts are kept as text and added up apart from the invoice's own discount; a text
    // that is no number adds nothing.
    for (const LineaComanda &l : c.lineas) {
        c.descuentoLineas += Dinero::desde(FormatoFijo::leerNumero(l.descuento).value_or(0));
    }
    c.valorPago = f.pagoEfectivo(mesa);
    // Without lines the subtotal and the total to pay keep their default values, and the discount
    // is not applied to an empty account.
    if (!c.lineas.isEmpty()) {
        for (const LineaComanda &l : c.lineas) {
            c.subtotal += l.valor;
        }
        c.totalPagar = ReglasCuenta::totalPagar(c.subtotal, c.valorDescuento, Dinero(), false);
    }
    c.tienePagos = true;
    c.tipoCuenta = ClaseCuenta::de(mesa);
    c.pagos = f.pagos(mesa);
    // sumarPagos works on the account itself, so it needs the list of payments already in place;
    // the change given back is passed beside it because it is read separately from the rows.
    if (!c.pagos.isEmpty()) {
        ReglasCuenta::sumarPagos(c, f.cambio(mesa));
    }
    c.personas = f.personas();
    c.mesero = f.mesero();
    c.permanencia = qint16(f.permanencia(mesa));
    c.fecha = Utilidades::LeerFecha(fecha);
    // Follows the rule of UltimaHoraFactura, invoice 0 included, but takes the hour from the rows
    // already read. Calling that method here would read the invoice a second time.
    c.hora = CuentaFactura::horaDeTexto(idfactura == 0 ? Utilidades::Ahora() : f.ultimaHora());
    if (!c.lineas.isEmpty()) {
        // The rule of the open day: what the invoice showed when it was settled.
        c.propinaSugerida = ReglasCuenta::propinaSugerida(mesa, f.baseVentas(mesa));
    }
    // The invoice's rows supply only the party's key; the party's data are read now, so they are
    // the current ones and not necessarily those of the day of the sale.
    c.tercero = DAO_Terceros().getTercero(f.tercero());
    return c;
}

QVariant Dao_ConGen::setHistoricos()
{
    return {};
}
