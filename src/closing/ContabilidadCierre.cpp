#include "ContabilidadCierre.h"

#include "CuentasContables.h"
#include "SentenciasCierre.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include <QString>

using SentenciasCierre::ejecutar;
using SentenciasCierre::Sentencia;

namespace {

// One posting: the selection gives, in order, Fecha, Codigo, Nombre, Tercero, Debito, Credito,
// Concepto and "or" over rows of the bound working date; the voucher is "Aut" and the date.
Sentencia asiento(const QString &seleccion)
{
    return SentenciasCierre::delDia(
        QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                       "Debito, Credito, Concepto, \"or\") SELECT 'Aut' || Fecha, 'Diario', "
                       "Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, Orden FROM (") +
        seleccion + QStringLiteral(") AS lineas"));
}

// The document of the row's counterparty ('' when it has none or it is not registered).
const char *const kTercero = "COALESCE((SELECT T.IdDocumento FROM TERCEROS T WHERE "
                             "CAST(T.idTercero AS TEXT) = X.Tercero), '')";

QString conTercero(QString sql)
{
    return sql.replace(QStringLiteral("{TERCERO}"), QLatin1String(kTercero));
}

// The debit and the credit of an amount that is a debit when positive and a credit of its size
// when negative, so a row of either sign posts on the side it belongs to.
QString lados(const QString &importe)
{
    return QStringLiteral("CASE WHEN (%1) > 0 THEN (%1) ELSE 0 END AS Debito, "
                          "CASE WHEN (%1) < 0 THEN -(%1) ELSE 0 END AS Credito")
        .arg(importe);
}

// A withholding line of a supplier invoice: it carries no tax of its own (its stored ImpVr is
// the distance between its two signs, not a tax).
QString retencionCompra()
{
    return QStringLiteral("X.NombreProducto IN ('RETENCION FUENTE', 'RETENCION ICA')");
}

// The tax of a purchase line that the business takes back: none outside the regime "Comun".
QString impuestoCompra(bool comun)
{
    if (!comun) {
        return QStringLiteral("0");
    }
    return QStringLiteral("CASE WHEN %1 THEN 0 ELSE COALESCE(X.ImpVr, 0) END")
        .arg(retencionCompra());
}

QString vendida()
{
    return SentenciasCierre::lineaVendida(QStringLiteral("X."));
}

// The sales side of the day: income, discounts, customers' withholdings, tips, deliveries, the
// means the sales were paid with and, in the regime "Comun", the sales tax.
bool asientosDeVentas(const ContabilidadCierre::Progreso &progreso, bool comun)
{
    const QString cobro = QStringLiteral("FROM COMANDAS X WHERE X.Concepto = 'Caja Recibido' AND "
                                         "X.NombreProducto = '%1' AND X.Fecha = ?");
    progreso(QStringLiteral("Registrando Contabilidad ventas"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '414015001' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, 'Venta Diaria' AS Concepto, "
                           "CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X WHERE %2 AND "
                           "X.Fecha = ?")
                .arg(lados(comun ? QStringLiteral("-(X.Valor - COALESCE(X.ImpVr, 0))")
                                 : QStringLiteral("-X.Valor")),
                     vendida())))})) {
        return false;
    }

    progreso(QStringLiteral("Registrando Contabilidad descuentos"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '417501001' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, X.Concepto AS Concepto, "
                           "X.IdFactura AS Orden FROM COMANCYG X WHERE X.NombreProducto = "
                           "'Descuentos en Ventas' AND X.Fecha = ?")
                .arg(lados(QStringLiteral("X.Valor")))))})) {
        return false;
    }
    // What a customer withholds was not paid in money: it is an advance on the business's own
    // taxes, so the day's payments and withholdings together meet its sales.
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, %1 AS Codigo, X.NombreProducto AS Nombre, "
                           "{TERCERO} AS Tercero, %2, X.NombreProducto AS Concepto, "
                           "X.IdFactura AS Orden FROM COMANCYG X WHERE X.Concepto = "
                           "'Descuentos en Ventas' AND %3 AND X.Fecha = ?")
                .arg(CuentasContables::retencionSufridaSql(QStringLiteral("X.NombreProducto")),
                     lados(QStringLiteral("X.Valor")),
                     CuentasContables::esRetencionSufridaSql(
                         QStringLiteral("X.NombreProducto")))))})) {
        return false;
    }

    // Money received is stored negative.
    progreso(QStringLiteral("Registrando propinas"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '237095001' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, 'Propinas' AS Concepto, "
                           "CAST(X.IdFactura AS TEXT) AS Orden ")
                .arg(lados(QStringLiteral("X.Valor"))) +
            cobro.arg(QStringLiteral("Valor recibido propinas"))))})) {
        return false;
    }

    progreso(QStringLiteral("Registrando domicilios"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '423510001' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, 'Domicilios' AS Concepto, "
                           "CAST(X.IdFactura AS TEXT) AS Orden ")
                .arg(lados(QStringLiteral("X.Valor"))) +
            cobro.arg(QStringLiteral("Valor recibido domicilio"))))})) {
        return false;
    }

    // A customer's credit (a means whose name begins "CREDITO") is what the customer owes.
    progreso(QStringLiteral("Registrando medios de pago ventas"));
    const QString fiado = QStringLiteral("X.Detalle LIKE 'CREDITO%'");
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, CASE WHEN %1 THEN '%2' ELSE %3 END AS "
                           "Codigo, X.NombreProducto AS Nombre, {TERCERO} AS Tercero, %4, "
                           "CASE WHEN %1 THEN 'Clientes Nacionales' ELSE X.NombreProducto END "
                           "AS Concepto, CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X "
                           "WHERE X.Concepto = 'Caja Recibido' AND X.Valor <> 0 AND X.Fecha = ?")
                .arg(fiado, QLatin1String(CuentasContables::kClientes),
                     CuentasContables::cajaOBancoSql(QStringLiteral("X.Especie")),
                     lados(QStringLiteral("-X.Valor")))))})) {
        return false;
    }

    if (comun) {
        progreso(QStringLiteral("Registrando Contabilidad impuestos ventas"));
        if (!ejecutar({asiento(conTercero(
                QStringLiteral("SELECT X.Fecha AS Fecha, '240801001' AS Codigo, X.ImpX AS Nombre, "
                               "{TERCERO} AS Tercero, %1, 'Impuesto Ventas' AS Concepto, "
                               "CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X WHERE %2 AND "
                               "X.Fecha = ? GROUP BY X.Fecha, X.ImpX, X.IdFactura, X.Tercero")
                    .arg(lados(QStringLiteral("-SUM(COALESCE(X.ImpVr, 0))")), vendida())))})) {
            return false;
        }
    }
    return true;
}

// The purchases side of the day: what was bought, how it was paid and, in the regime "Comun",
// the purchase tax taken back.
bool asientosDeCompras(const ContabilidadCierre::Progreso &progreso, bool comun)
{
    // Purchases and expenses are bought (debit) and paid (credit); a transfer moves cash between
    // the till and its account, into the till when its value is positive. A withholding of a
    // supplier invoice is a negative line: owed to the tax office, it is taken off the payment.
    // The IVA of a purchase is taken back from the sales tax in the regime "Comun"; in any other
    // it is part of what was bought.
    const QString compras =
        QStringLiteral("FROM COMANCYG X WHERE (X.Concepto = 'Traslado Efectivo' OR "
                       "X.Concepto = 'Compras y Gastos') AND X.Fecha = ?");
    const QString traslado = QStringLiteral("X.Concepto = 'Traslado Efectivo'");
    const QString entra = QStringLiteral("(%1 AND X.Valor > 0)").arg(traslado);
    const QString orden =
        QStringLiteral("CASE WHEN %1 THEN '1' ELSE X.IdFactura END").arg(traslado);
    const QString credito =
        QStringLiteral("(X.Especie LIKE 'Cr_dito' OR X.Detalle LIKE 'CREDITO%')");
    const QString impuesto = impuestoCompra(comun);
    progreso(QStringLiteral("Registrando Contabilidad compras"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, X.CodigoC AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, X.Concepto AS Concepto, %2 AS "
                           "Orden ")
                .arg(lados(QStringLiteral("CASE WHEN %1 THEN -X.Valor ELSE X.Valor - %2 END")
                               .arg(traslado, impuesto)),
                     orden) +
            compras))})) {
        return false;
    }

    progreso(QStringLiteral("Registrando medios de pago compras"));
    if (!ejecutar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, CASE WHEN %1 THEN '%2' ELSE %3 END AS "
                           "Codigo, X.Concepto AS Nombre, {TERCERO} AS Tercero, %4, CASE WHEN %1 "
                           "THEN 'Proveedores Nacionales' ELSE X.Concepto END AS Concepto, %5 AS "
                           "Orden ")
                .arg(credito, QLatin1String(CuentasContables::kProveedores),
                     CuentasContables::cajaOBancoSql(QStringLiteral("X.Especie")),
                     lados(QStringLiteral("SUM(CASE WHEN %1 THEN X.Valor ELSE -X.Valor END)")
                               .arg(traslado)),
                     orden) +
            compras +
            QStringLiteral(" GROUP BY X.Fecha, X.IdFactura, X.Concepto, X.Detalle, X.Especie, "
                           "X.Tercero, %1")
                .arg(entra)))})) {
        return false;
    }

    if (comun) {
        progreso(QStringLiteral("Registrando Contabilidad impuestos de compras"));
        if (!ejecutar({asiento(
                QStringLiteral("SELECT X.Fecha AS Fecha, '240811001' AS Codigo, X.ImpX AS Nombre, "
                               "'0' AS Tercero, %1, 'Impuesto Compras y Gastos' AS Concepto, "
                               "X.IdFactura AS Orden FROM COMANCYG X WHERE X.Concepto = "
                               "'Compras y Gastos' AND NOT %2 AND X.Fecha = ? "
                               "GROUP BY X.Fecha, X.ImpX, X.IdFactura")
                    .arg(lados(QStringLiteral("SUM(COALESCE(X.ImpVr, 0))")),
                         retencionCompra()))})) {
            return false;
        }
    }

    return true;
}

} // namespace

bool ContabilidadCierre::registrarDia(const Progreso &progreso)
{
    return registrarPeriodo(progreso) && registrarCartera(progreso);
}

bool ContabilidadCierre::registrarPeriodo(const Progreso &progreso)
{
    // Amounts post as they are kept: the tax of a sale is the tax received, never a sum of
    // whole pesos line by line, so income plus tax is the sale to the cent. Only the regime
    // "Comun" receives a tax of its own; in any other the whole sale is income.
    const bool comun = cfg().cfgRegimen == QLatin1String("Comun");
    return asientosDeVentas(progreso, comun) && asientosDeCompras(progreso, comun);
}

bool ContabilidadCierre::registrarCartera(const Progreso &progreso)
{
    // Supplier payments of the ledger move money between the suppliers and the till or the
    // bank: a positive row pays a supplier, a negative one brings money in from one.
    progreso(QStringLiteral("Registrando Contabilidad proveedores"));
    const QString pagos = QStringLiteral(
        "FROM CXPG X WHERE X.Concepto = 'Pago Proveedores' AND X.idproducto <> 'ND' AND "
        "X.idproducto <> 'NC' AND X.Fecha = ?");
    if (!ejecutar({
            asiento(QStringLiteral("SELECT X.Fecha AS Fecha, '%1' AS Codigo, X.NombreProducto AS "
                                   "Nombre, X.Tercero AS Tercero, %2, X.Concepto AS Concepto, "
                                   "'1' AS Orden ")
                        .arg(QLatin1String(CuentasContables::kProveedores),
                             lados(QStringLiteral("X.Valor"))) +
                    pagos),
            asiento(QStringLiteral("SELECT X.Fecha AS Fecha, %1 AS Codigo, X.NombreProducto AS "
                                   "Nombre, X.Tercero AS Tercero, %2, X.Concepto AS Concepto, "
                                   "'1' AS Orden ")
                        .arg(CuentasContables::cajaOBancoSql(QStringLiteral("X.idproducto")),
                             lados(QStringLiteral("-X.Valor"))) +
                    pagos),
        })) {
        return false;
    }

    // A credit sale paid today leaves the customers' account for the till or the bank, whatever
    // day it was sold.
    const QString cobrados = QStringLiteral(
        "FROM CXPG X WHERE X.Concepto LIKE 'Consumo Factura N%' AND X.Estado = 'Cancelado' AND "
        "X.FechaPago = ?");
    return ejecutar({
        asiento(QStringLiteral("SELECT X.FechaPago AS Fecha, %1 AS Codigo, X.Nombre AS Nombre, "
                               "X.Tercero AS Tercero, %2, X.Concepto AS Concepto, X.IdFactura "
                               "AS Orden ")
                    .arg(CuentasContables::cajaOBancoSql(QStringLiteral("X.Especie")),
                         lados(QStringLiteral("X.Valor"))) +
                cobrados),
        asiento(QStringLiteral("SELECT X.FechaPago AS Fecha, '%1' AS Codigo, X.Nombre AS Nombre, "
                               "X.Tercero AS Tercero, %2, X.Concepto AS Concepto, X.IdFactura "
                               "AS Orden ")
                    .arg(QLatin1String(CuentasContables::kClientes),
                         lados(QStringLiteral("-X.Valor"))) +
                cobrados),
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
    if (!ejecutar({asiento(
            costo.arg(QStringLiteral("613575001"), QStringLiteral("Preparación de alimentos"),
                      importe, QStringLiteral("0"), QStringLiteral("Alimentos preparados")))})) {
        return false;
    }
    progreso(QStringLiteral("Contabilidad Costos compras"));
    return ejecutar({asiento(
        costo.arg(QStringLiteral("143010001"), QStringLiteral("Productos Alimenticios"),
                  QStringLiteral("0"), importe, QStringLiteral("Productos Alimenticios")))});
}
