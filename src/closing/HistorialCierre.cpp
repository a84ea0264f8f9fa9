/*
 * Moves the working day into the history and writes its summary rows. The copies are handed to
 * EscrituraConGen; the summary is built in resumir, which first runs the grouped statements of
 * filasDelDia over the day's tables, then the DAO_Rvent steps, and last inserts the cash and
 * classification rows from the figures its caller passes. ultimaFilaHistorial has to be read
 * before copiarComandas, since the copy raises the highest key. The steps stop at the first
 * failure and answer false; rows already inserted are not undone here, so the caller's transaction
 * must do it.
 */
#include "HistorialCierre.h"

#include "DAO_Rvent.h"
#include "EscrituraConGen.h"
#include "SentenciasCierre.h"

#include "domain/ClaseResumen.h"
#include "domain/RegistroComanCyG.h"
#include "data/Configuracion.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "domain/ResumenDiario.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QLocale>

using SentenciasCierre::diezmilesimos;

namespace {

// Values are matched to these names by position, both in the selections and in the literal list of
// impuestosRecibidos. Adding or moving a column means changing them together, and the kind, when
// present, stays last.
const QString kColumnasResumen =
    QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, SubTotal, Hora, Fecha, Item, "
                   "Codigo, Tercero, Area, Categoria, CodigoC, Costo");

// One grouped summary statement: the selection gives, in order, Concepto, NombreProducto,
// Cantidad, Valor, SubTotal, Hora, Fecha, Item, Codigo, Tercero, Area, Categoria, CodigoC, Costo,
// over rows whose date is the bound working date. Its rows are of the ordinary kind.
ResumenDiario::Seleccion resumen(const QString &seleccion)
{
    // A single value is bound, so a selection must hold exactly one placeholder, the one for the
    // date.
    return {kColumnasResumen, seleccion, {cfg().FechaTrabajoTexto}};
}

// The same for rows of a kind of their own: the selection gives the kind last.
ResumenDiario::Seleccion resumenConClase(const QString &seleccion)
{
    return {kColumnasResumen + QStringLiteral(", Clase"), seleccion, {cfg().FechaTrabajoTexto}};
}

} // namespace

qint64 HistorialCierre::ultimaFilaHistorial()
{
    // COALESCE turns the NULL of an empty table into 0, which leaves -1 to mean a failed reading
    // and nothing else.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COALESCE(MAX(IdComanda), 0) AS ultima FROM CONGEN"));
    return rs.ok() && !rs.eof() ? rs.entero(QStringLiteral("ultima")) : -1;
}

bool HistorialCierre::copiarComandas(qint64 desde)
{
    return EscrituraConGen::copiarComandas(cfg().FechaTrabajoTexto, desde);
}

bool HistorialCierre::copiarEgresos()
{
    return EscrituraConGen::copiarEgresos(cfg().FechaTrabajoTexto);
}

bool HistorialCierre::filasDelDia(const Progreso &progreso)
{
    // %1 takes the condition that picks the lines. The text ends in its GROUP BY list, so a caller
    // can append a further column, as the courtesies do with C.Concepto. The inner join keeps the
    // lines whose code exists in PRODUCTOS.
    const QString grupoVenta =
        QStringLiteral("FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
                       "WHERE %1 AND C.Fecha = ? "
                       "GROUP BY C.Fecha, C.NombreProducto, C.CodigoAB, C.Negocio, P.Categoria");
    // The left join keeps a deletion whose product is no longer in PRODUCTOS, with area and
    // category null. A courtesy stores 0 as Valor and its amount in SubTotal: lines adding up to
    // 16000 give Valor 0 and SubTotal 16000, so sums of Valor leave them out.
    if (!ResumenDiario::insertarSelecciones({
            resumen(QStringLiteral(
                "SELECT 'Anulacion', C.NombreProducto, SUM(C.Cantidad), SUM(C.Valor), "
                "SUM(C.Valor), MAX(C.Hora), C.Fecha, 100, C.CodigoAB, '', P.Negocio, "
                "P.Categoria, NULL, 0 FROM CORRECCIONES C LEFT JOIN PRODUCTOS P ON "
                "P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Comanda Borrada' AND "
                "C.CodigoAB <> '' AND C.Fecha = ? GROUP BY C.Fecha, C.NombreProducto, "
                "C.CodigoAB, P.Negocio, P.Categoria")),
            // A courtesy's lines under its concept, the row's kind telling it is one.
            resumenConClase(
                QStringLiteral("SELECT %1, C.NombreProducto, SUM(C.Cantidad), 0, "
                               "SUM(C.Valor), MAX(C.Hora), C.Fecha, 1, C.CodigoAB, "
                               "'', C.Negocio, P.Categoria, NULL, 0, %2 ")
                    .arg(ClaseResumen::conceptoCortesiaSql(QStringLiteral("C.Concepto")),
                         ClaseResumen::sql(ClaseResumen::Clase::Cortesia)) +
                grupoVenta.arg(MediosPago::sqlEsCortesia(QStringLiteral("C"))) +
                QStringLiteral(", C.Concepto")),
        })) {
        return false;
    }

    progreso(QStringLiteral("Consolidando informacion de ventas"));
    // The first selection gives a row per product, area and category, the second one total for the
    // date. SubTotal of the product rows is base plus tax: a line with BImp 10000 and ImpVr 800
    // adds 10800.
    if (!ResumenDiario::insertarSelecciones({
            resumen(QStringLiteral("SELECT 'Ventas', C.NombreProducto, SUM(C.Cantidad), "
                                   "SUM(C.Valor), SUM(C.ImpVr + C.BImp), MAX(C.Hora), C.Fecha, 1, "
                                   "C.CodigoAB, '', C.Negocio, P.Categoria, NULL, 0 ") +
                    grupoVenta.arg(SentenciasCierre::lineaVendida(QStringLiteral("C.")))),
            resumen(QStringLiteral("SELECT 'Venta Diaria', 'Total Ventas', SUM(Cantidad), "
                                   "SUM(Valor), SUM(Valor), MAX(Hora), Fecha, 1, NULL, NULL, "
                                   "NULL, NULL, NULL, 0 FROM COMANDAS WHERE %1 AND Fecha = ? "
                                   "GROUP BY Fecha")
                        .arg(SentenciasCierre::lineaVendida())),
        })) {
        return false;
    }

    // The account of each purchase goes with its rows, so the statistics tell stock purchases
    // from expenses.
    progreso(QStringLiteral("Consolidando informacion de compras"));
    // The same purchases are written at two levels: by product and account, and by account alone.
    // A day that used three accounts therefore has three "Compras y Gastos Diaria" rows.
    if (!ResumenDiario::insertarSelecciones({
            resumen(QStringLiteral(
                "SELECT 'Compras y Gastos', NombreProducto, SUM(Cantidad), SUM(Valor), "
                "SUM(Valor), MAX(Hora), Fecha, 1, CodigoAB, '', NULL, NULL, CodigoC, 0 "
                "FROM COMANCYG WHERE Concepto = 'Compras y Gastos' AND Fecha = ? "
                "GROUP BY Fecha, NombreProducto, CodigoAB, CodigoC")),
            resumen(QStringLiteral(
                "SELECT 'Compras y Gastos Diaria', 'Total Ventas', SUM(Cantidad), SUM(Valor), "
                "SUM(Valor), MAX(Hora), Fecha, 1, NULL, NULL, NULL, NULL, CodigoC, 0 "
                "FROM COMANCYG WHERE Concepto = 'Compras y Gastos' AND Fecha = ? "
                "GROUP BY Fecha, CodigoC")),
        })) {
        return false;
    }

    // Every row a sale's settlement wrote, by its kind of row; the summary's labels are its own.
    progreso(QStringLiteral("Consolidando informacion de descuentos"));
    const QString descuentos =
        QStringLiteral("SUM(Cantidad), SUM(Valor), SUM(Valor), MAX(Hora), Fecha, 2, '', '', NULL, "
                       "NULL, NULL, 0 FROM COMANCYG WHERE Concepto = '%1' AND Fecha = ? "
                       "GROUP BY Fecha")
            .arg(kConceptoVentasComanCyG);
    // One fragment serves three levels. The first adds Especie to its GROUP BY and gives a row per
    // kind. The second gives the day's total with the concept repeated as its name, which is how
    // the closing report recognises it and leaves it out. The third gives the same total under the
    // "Diario" concept.
    if (!ResumenDiario::insertarSelecciones({
            resumen(QStringLiteral("SELECT '%1', Especie, ").arg(ResumenDiario::kDescuentos) +
                    descuentos + QStringLiteral(", Especie")),
            resumen(QStringLiteral("SELECT '%1', '%1', ").arg(ResumenDiario::kDescuentos) +
                    descuentos),
            resumen(QStringLiteral("SELECT '%1 Diario', '%1', ").arg(ResumenDiario::kDescuentos) +
                    descuentos),
        })) {
        return false;
    }

    progreso(QStringLiteral("Consolidando informacion de medios de pago"));
    // The payment's product name becomes the concept and its Detalle the name, so the summary has
    // concepts such as "Valor recibido ventas" with a row per means of payment.
    if (!ResumenDiario::insertarSelecciones({resumen(QStringLiteral(
            "SELECT NombreProducto, Detalle, SUM(Cantidad), SUM(Valor), 0, MAX(Hora), Fecha, 2, "
            "'', '', NULL, NULL, NULL, 0 FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND "
            "Fecha = ? GROUP BY Fecha, NombreProducto, Detalle"))})) {
        return false;
    }

    if (cfg().esRegimenComun()) {
        progreso(QStringLiteral("Consolidando informacion de impuestos"));
        if (!impuestosRecibidos()) {
            return false;
        }
    }

    progreso(QStringLiteral("Consolidando informacion de pago a proveedores"));
    // The name comes from Mesero and the quantity counts payments. ImpX is in the grouping but not
    // in the selection, so one name can have several rows.
    if (!ResumenDiario::insertarSelecciones({resumen(QStringLiteral(
            "SELECT 'Pago Proveedores', Mesero, COUNT(*), SUM(Valor), 0, MAX(Hora), Fecha, 48, "
            "'', '', NULL, NULL, NULL, 0 FROM COMANCYG WHERE Concepto = 'Pago Proveedores' AND "
            "Fecha = ? GROUP BY Mesero, Fecha, ImpX"))})) {
        return false;
    }

    progreso(QStringLiteral("Consolidando informacion de traslados de efectivo"));
    if (!ResumenDiario::insertarSelecciones({resumen(QStringLiteral(
            "SELECT NombreProducto, Detalle, COUNT(*), SUM(Valor), 0, MAX(Hora), Fecha, 49, '', "
            "'', NULL, NULL, NULL, 0 FROM COMANCYG WHERE Concepto = 'Traslado Efectivo' AND "
            "Fecha = ? GROUP BY Detalle, NombreProducto, Fecha"))})) {
        return false;
    }

    progreso(QStringLiteral("Consolidando informacion de ocupación"));
    return comensales();
}

bool HistorialCierre::impuestosRecibidos()
{
    // Each tax as the day's invoices charged it, each invoice's rounded once; its base is what
    // the lines charged less that tax.
    const SentenciasCierre::ImpuestosDelDia leidos = SentenciasCierre::impuestosDelDia(
        QStringLiteral("SELECT IdFactura, Impx, '', COALESCE(BImp, 0) + COALESCE(ImpVr, 0), "
                       "COALESCE(ImpVr, 0), Hora FROM COMANDAS WHERE %1 AND "
                       "TRIM(COALESCE(Impx, '')) <> '' AND Fecha = ? ORDER BY IdComanda")
            .arg(SentenciasCierre::lineaVendida()),
        {cfg().FechaTrabajoTexto});
    if (!leidos.ok) {
        return false;
    }
    // impuestos and horas are parallel lists, read with the same index. With no taxes the loop
    // does nothing and the step still succeeds.
    for (qsizetype i = 0; i < leidos.impuestos.size(); ++i) {
        const CifrasFactura::ImpuestoFacturado &f = leidos.impuestos.at(i);
        if (ResumenDiario::insertar(
                kColumnasResumen,
                QStringLiteral("'Impuestos Recibidos', ?, ?, ?, ?, ?, ?, 47, '', '', NULL, NULL, "
                               "NULL, 0"),
                {f.impuesto, f.lineas, f.iva, f.base, leidos.horas.at(i), cfg().FechaTrabajoTexto},
                ResumenDiario::Aviso::Local) <= 0) {
            return false;
        }
    }
    return true;
}

bool HistorialCierre::comensales()
{
    // The persons of an account are written as a number on its first line; a delivery's
    // prepayment mark ("P" and a number) and other texts count nobody.
    clsConnAdmin &db = ConexionBD();
    // Grouping by the text lets the loop multiply instead of reading line by line: "4" on 3 lines
    // and "2" on 5 lines give 4 * 3 + 2 * 5 = 22 persons.
    Recordset rs = db.Query(
        QStringLiteral("SELECT Detalle2, COUNT(*) AS lineas, MAX(Hora) AS hora FROM COMANDAS "
                       "WHERE Concepto = 'Ventas' AND Fecha = ? AND TRIM(COALESCE(Detalle2, '')) "
                       "<> '' GROUP BY Detalle2"),
        {cfg().FechaTrabajoTexto});
    if (!rs.ok()) {
        return false;
    }
    double personas = 0;
    QString hora;
    bool alguna = false;
    for (; !rs.eof(); rs.MoveNext()) {
        bool numero = false;
        // The C locale makes the reading independent of the machine's regional settings.
        const double n =
            QLocale::c().toDouble(rs.texto(QStringLiteral("Detalle2")).trimmed(), &numero);
        if (!numero) {
            continue;
        }
        alguna = true;
        personas += n * rs.numero(QStringLiteral("lineas"));
        hora = std::max(hora, rs.texto(QStringLiteral("hora")));
    }
    // The flag tells "no number found" from a sum of 0: without a number no row is written and the
    // step succeeds, while a written "0" still gives a row.
    if (!alguna) {
        return true;
    }
    return ResumenDiario::insertar(
               QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, SubTotal, Hora, Fecha, "
                              "Item, Codigo, Tercero, Costo"),
               QStringLiteral("'Ocupacion', 'Comensales Hoy', ?, 0, 0, ?, ?, 50, '', '', 0"),
               {personas, hora, cfg().FechaTrabajoTexto}, ResumenDiario::Aviso::Local) > 0;
}

bool HistorialCierre::resumir(const Efectivo &efectivo, const QList<RegistroResumen> &clasificacion,
                              const Progreso &progreso)
{
    if (!filasDelDia(progreso)) {
        return false;
    }

    DAO_Rvent rvent;
    progreso(
        QStringLiteral("Consolidando informacion de ventas por area de preparación y categoria"));
    if (!rvent.setVentasAreaCategoria()) {
        return false;
    }
    progreso(QStringLiteral(
        "Consolidando informacion de descuentos por area de preparación y categoria"));
    if (!rvent.setDescuentosAreaCategoria()) {
        return false;
    }
    progreso(QStringLiteral(
        "Consolidando informacion de impuestos por area de preparación y categoria"));
    if (!rvent.setImpuestosAreaCategoria()) {
        return false;
    }
    progreso(QStringLiteral("Consolidando informacion de ventas por hora"));
    if (!rvent.setVentasHora()) {
        return false;
    }
    progreso(QStringLiteral("Consolidando informacion de compras por proveedor"));
    if (!rvent.setComprasProveedor()) {
        return false;
    }

    progreso(QStringLiteral("Consolidando informacion de movimientos en efectivo"));
    // These names are also keys for the closing report, which leaves "Saldo Inicial" and "Nuevo
    // Saldo" out of its cash section by comparing the text. Renaming one here would make it appear
    // there.
    const struct {
        const char *nombre;
        double valor;
        double item;
    } caja[] = {
        {"Saldo Inicial", efectivo.saldoInicial, 49}, {"Ingresos Efectivo", efectivo.ingresos, 50},
        {"Egresos Efectivo", efectivo.egresos, 51},   {"Pagos Efectivo", efectivo.pagos, 52},
        {"Nuevo Saldo", efectivo.nuevoSaldo, 51},
    };
    for (const auto &fila : caja) {
        RegistroResumen r;
        r.Concepto = MediosPago::kEfectivo;
        r.NombreProducto = QString::fromUtf8(fila.nombre);
        r.Cantidad = 1;
        r.Valor = fila.valor;
        if (!rvent.InsertarResumen(r, fila.item)) {
            return false;
        }
    }

    progreso(QStringLiteral("Consolidando de ventas a por mesa, mostrador y domicilio"));
    // A list that is empty, or whose first entry has no concept, means there is no classification
    // to store, which counts as success.
    if (clasificacion.isEmpty() || clasificacion.first().Concepto.isEmpty()) {
        return true;
    }
    for (const RegistroResumen &r : clasificacion) {
        if (!rvent.InsertarResumen(r, 47.2)) {
            return false;
        }
    }
    return true;
}

bool HistorialCierre::CierreMes()
{
    return CierreMes(SentenciasCierre::diaTrabajo());
}

bool HistorialCierre::CierreMes(const QDate &trabajo)
{
    // An invalid date or another day of the month is a success with nothing written. Going back
    // one day finds the month without a table of lengths: 1 March gives 28 or 29 February, so
    // month 2 of the same year.
    if (!trabajo.isValid() || trabajo.day() != 1) {
        return true;
    }
    const QDate anterior = trabajo.addDays(-1);
    return DAO_Rvent().setCierreMes(qint16(anterior.month()), qint16(anterior.year()));
}
