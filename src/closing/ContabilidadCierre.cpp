#include "ContabilidadCierre.h"

#include "SentenciasCierre.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include <QString>

using SentenciasCierre::ejecutar;
using SentenciasCierre::enteroPar;
using SentenciasCierre::Sentencia;

namespace {

// One posting: the selection gives, in order, Fecha, Codigo, Nombre, Tercero, Debito, Credito,
// Concepto and "or" over rows of the bound working date; the voucher is "Aut" and the date.
Sentencia asiento(const QString &seleccion)
{
    return SentenciasCierre::delDia(
        QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                       "Debito, Credito, Concepto, \"or\") SELECT 'Aut' || Fecha, 'Diario', "
                       "Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, Orden FROM (")
        + seleccion + QStringLiteral(") AS lineas"));
}

// The document of the row's counterparty ('' when it has none or it is not registered).
const char *const kTercero = "COALESCE((SELECT T.IdDocumento FROM TERCEROS T WHERE "
                             "CAST(T.idTercero AS TEXT) = X.Tercero), '')";

QString conTercero(QString sql)
{
    return sql.replace(QStringLiteral("{TERCERO}"), QLatin1String(kTercero));
}

} // namespace

bool ContabilidadCierre::registrarDia(const Progreso &progreso)
{
    const QString cobro =
        QStringLiteral("FROM COMANDAS X WHERE X.Concepto = 'Caja Recibido' AND "
                       "X.NombreProducto = '%1' AND X.Fecha = ?");
    progreso(QStringLiteral("Registrando Contabilidad ventas"));
    if (!ejecutar({asiento(conTercero(QStringLiteral(
            "SELECT X.Fecha AS Fecha, '414015001' AS Codigo, X.NombreProducto AS Nombre, "
            "{TERCERO} AS Tercero, 0 AS Debito, ABS(X.Valor - %1) AS Credito, "
            "'Venta Diaria' AS Concepto, CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X "
            "WHERE X.Concepto = 'Ventas' AND X.Fecha = ?")
                                                 .arg(enteroPar(QStringLiteral("X.ImpVr")))))}))
        return false;

    progreso(QStringLiteral("Registrando Contabilidad descuentos"));
    if (!ejecutar({asiento(conTercero(QStringLiteral(
            "SELECT X.Fecha AS Fecha, '417501001' AS Codigo, X.NombreProducto AS Nombre, "
            "{TERCERO} AS Tercero, ABS(X.Valor) AS Debito, 0 AS Credito, X.Concepto AS Concepto, "
            "X.IdFactura AS Orden FROM COMANCYG X WHERE X.NombreProducto = 'Descuentos en Ventas' "
            "AND X.Fecha = ?")))}))
        return false;

    progreso(QStringLiteral("Registrando propinas"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '237095001' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, 0 AS Debito, ABS(X.Valor) AS Credito, "
                           "'Propinas' AS Concepto, CAST(X.IdFactura AS TEXT) AS Orden ")
            + cobro.arg(QStringLiteral("Valor recibido propinas"))))}))
        return false;

    progreso(QStringLiteral("Registrando domicilios"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '423510001' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, 0 AS Debito, ABS(X.Valor) AS Credito, "
                           "'Domicilios' AS Concepto, CAST(X.IdFactura AS TEXT) AS Orden ")
            + cobro.arg(QStringLiteral("Valor recibido domicilio"))))}))
        return false;

    // A customer's credit (a means whose name begins "CREDITO") is owed by the customer.
    progreso(QStringLiteral("Registrando medios de pago ventas"));
    if (!ejecutar({asiento(conTercero(QStringLiteral(
            "SELECT X.Fecha AS Fecha, CASE WHEN X.Detalle LIKE 'CREDITO%' THEN '220501001' "
            "WHEN X.Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END AS Codigo, "
            "X.NombreProducto AS Nombre, {TERCERO} AS Tercero, ABS(X.Valor) AS Debito, "
            "0 AS Credito, CASE WHEN X.Detalle LIKE 'CREDITO%' THEN 'Proveedores Nacionales' "
            "ELSE X.NombreProducto END AS Concepto, CAST(X.IdFactura AS TEXT) AS Orden "
            "FROM COMANDAS X WHERE X.Concepto = 'Caja Recibido' AND X.Valor <> 0 AND "
            "X.Fecha = ?")))}))
        return false;

    if (cfg().cfgRegimen == QLatin1String("Comun")) {
        progreso(QStringLiteral("Registrando Contabilidad impuestos ventas"));
        if (!ejecutar({asiento(conTercero(
                QStringLiteral(
                    "SELECT X.Fecha AS Fecha, '240801001' AS Codigo, X.ImpX AS Nombre, "
                    "{TERCERO} AS Tercero, 0 AS Debito, ABS(SUM(%1)) AS Credito, "
                    "'Impuesto Ventas' AS Concepto, CAST(X.IdFactura AS TEXT) AS Orden "
                    "FROM COMANDAS X WHERE X.Concepto = 'Ventas' AND X.Fecha = ? "
                    "GROUP BY X.Fecha, X.ImpX, X.IdFactura, X.Tercero")
                    .arg(enteroPar(QStringLiteral("X.ImpVr")))))}))
            return false;
    }

    // Purchases and expenses are bought (debit) and paid (credit); a transfer moves cash between
    // the till and its account, into the till when its value is positive.
    const QString compras =
        QStringLiteral("FROM COMANCYG X WHERE (X.Concepto = 'Traslado Efectivo' OR "
                       "X.Concepto = 'Compras y Gastos') AND X.Fecha = ?");
    const QString entra = QStringLiteral("(X.Concepto = 'Traslado Efectivo' AND X.Valor > 0)");
    const QString orden = QStringLiteral(
        "CASE WHEN X.Concepto = 'Traslado Efectivo' THEN '1' ELSE X.IdFactura END");
    const QString credito =
        QStringLiteral("(X.Especie LIKE 'Cr_dito' OR X.Detalle LIKE 'CREDITO%')");
    progreso(QStringLiteral("Registrando Contabilidad compras"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, X.CodigoC AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, CASE WHEN %1 THEN 0 ELSE "
                           "ABS(X.Valor - COALESCE(X.ImpVr, 0)) END AS Debito, CASE WHEN %1 "
                           "THEN ABS(X.Valor - COALESCE(X.ImpVr, 0)) ELSE 0 END AS Credito, "
                           "X.Concepto AS Concepto, %2 AS Orden ")
                .arg(entra, orden)
            + compras))}))
        return false;

    progreso(QStringLiteral("Registrando medios de pago compras"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, CASE WHEN %3 THEN '220101001' WHEN "
                           "X.Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END AS "
                           "Codigo, X.Concepto AS Nombre, {TERCERO} AS Tercero, CASE WHEN %1 "
                           "THEN ABS(SUM(X.Valor)) ELSE 0 END AS Debito, CASE WHEN %1 THEN 0 "
                           "ELSE ABS(SUM(X.Valor)) END AS Credito, CASE WHEN %3 THEN "
                           "'Proveedores Nacionales' ELSE X.Concepto END AS Concepto, %2 AS "
                           "Orden ")
                .arg(entra, orden, credito)
            + compras
            + QStringLiteral(" GROUP BY X.Fecha, X.IdFactura, X.Concepto, X.Detalle, X.Especie, "
                             "X.Tercero, %1")
                  .arg(entra)))}))
        return false;

    progreso(QStringLiteral("Registrando Contabilidad impuestos de compras"));
    if (!ejecutar({asiento(QStringLiteral(
            "SELECT X.Fecha AS Fecha, '240811001' AS Codigo, X.ImpX AS Nombre, '0' AS Tercero, "
            "ABS(SUM(X.ImpVr)) AS Debito, 0 AS Credito, 'Impuesto Compras y Gastos' AS Concepto, "
            "X.IdFactura AS Orden FROM COMANCYG X WHERE X.Concepto = 'Compras y Gastos' AND "
            "X.Fecha = ? GROUP BY X.Fecha, X.ImpX, X.IdFactura"))}))
        return false;

    // Supplier payments of the ledger: the same rows leave the suppliers' account and the till or
    // the bank, so the two sides balance.
    progreso(QStringLiteral("Registrando Contabilidad proveedores"));
    const QString pagos = QStringLiteral(
        "FROM CXPG X WHERE X.Concepto = 'Pago Proveedores' AND X.idproducto <> 'ND' AND "
        "X.idproducto <> 'NC' AND X.Valor > 0 AND X.Fecha = ?");
    return ejecutar({
        asiento(QStringLiteral("SELECT X.Fecha AS Fecha, '220101001' AS Codigo, "
                               "X.NombreProducto AS Nombre, X.Tercero AS Tercero, X.Valor AS "
                               "Debito, 0 AS Credito, X.Concepto AS Concepto, '1' AS Orden ")
                + pagos),
        asiento(QStringLiteral("SELECT X.Fecha AS Fecha, CASE WHEN X.idproducto = 'Efectivo' "
                               "THEN '110505001' ELSE '111005001' END AS Codigo, "
                               "X.NombreProducto AS Nombre, X.Tercero AS Tercero, 0 AS Debito, "
                               "X.Valor AS Credito, X.Concepto AS Concepto, '1' AS Orden ")
                + pagos),
    });
}

bool ContabilidadCierre::registrarCostoVentas(const Progreso &progreso)
{
    progreso(QStringLiteral("Contabilidad Costos compras"));
    const QString costo = QStringLiteral(
        "SELECT R.Fecha AS Fecha, '%1' AS Codigo, '%2' AS Nombre, '' AS Tercero, %3 AS Debito, "
        "%4 AS Credito, '%5' AS Concepto, '0' AS Orden FROM RVENT R WHERE R.Concepto = 'Ventas' "
        "AND R.Fecha = ? GROUP BY R.Fecha");
    const QString importe = QStringLiteral("ABS(SUM(COALESCE(R.Costo, 0) * R.Cantidad))");
    if (!ejecutar({asiento(costo.arg(QStringLiteral("613575001"),
                                     QStringLiteral("Preparación de alimentos"), importe,
                                     QStringLiteral("0"), QStringLiteral("Alimentos preparados")))}))
        return false;
    progreso(QStringLiteral("Contabilidad Costos compras"));
    return ejecutar({asiento(costo.arg(QStringLiteral("143010001"),
                                       QStringLiteral("Productos Alimenticios"),
                                       QStringLiteral("0"), importe,
                                       QStringLiteral("Productos Alimenticios")))});
}
