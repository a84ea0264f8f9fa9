#include "ContabilidadCierre.h"

#include "SentenciasCierre.h"

#include "orders/CifrasFactura.h"

#include "parties/DAO_CxPg.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "domain/RegistroComanCyG.h"
#include "domain/LibroKonta.h"
#include "data/Dinero.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QHash>
#include <QString>

#include <cmath>
#include <optional>

namespace {

// One posting: the selection gives, in order, Fecha, Codigo, Nombre, Tercero, Debito, Credito,
// Concepto and "or" over rows of the bound working date; the voucher is "Aut" and the date.
QString asiento(const QString &seleccion)
{
    return QStringLiteral("SELECT 'Aut' || Fecha, 'Diario', Fecha, Codigo, Nombre, Tercero, "
                          "Debito, Credito, Concepto, Orden FROM (") +
           seleccion + QStringLiteral(") AS lineas");
}

// Posts the postings in order as one piece, every line of that kind: false when one failed (the
// operator has been told, and the caller's transaction, if any, is doomed).
bool ejecutar(LibroKonta::Clase clase, const QStringList &asientos)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString fecha = cfg().FechaTrabajoTexto;
    for (const QString &seleccion : asientos) {
        if (LibroKonta::insertarSeleccion(clase,
                                          QStringLiteral("NumeroComp, TipoComp, Fecha, Codigo, "
                                                         "Nombre, Tercero, Debito, Credito, "
                                                         "Concepto, \"or\""),
                                          seleccion, {fecha}) < 0) {
            return false;
        }
    }
    return t.commit();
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
// the distance between its two signs, not a tax). Known by the account it was stored on, as a
// customer's withholding is, whatever the line is named.
QString retencionCompra()
{
    return CuentasContables::esRetencionSql(QStringLiteral("X.CodigoC"));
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

// Lines of the journal given whole (columns Fecha, Codigo, Nombre, Tercero, Debito, Credito,
// Concepto and "or", each row its values), posted in order as one piece: false when one failed.
bool asentarFilas(LibroKonta::Clase clase, const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    QList<Parametros> completas;
    const QString comprobante = QStringLiteral("Aut") + cfg().FechaTrabajoTexto;
    for (const Parametros &f : filas) {
        completas << (Parametros{comprobante} + f);
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (!LibroKonta::insertarVarias(clase,
                                    QStringLiteral("NumeroComp, TipoComp, Fecha, Codigo, Nombre, "
                                                   "Tercero, Debito, Credito, Concepto, \"or\""),
                                    QStringLiteral("(?, 'Diario', ?, ?, ?, ?, ?, ?, ?, ?)"),
                                    completas)) {
        return false;
    }
    return t.commit();
}

// The values of a line of an amount that is a debit when positive and a credit of its size when
// negative, as lados() posts it.
Parametros linea(const QString &codigo, const QString &nombre, const QString &tercero,
                 Dinero importe, const QString &concepto, const QString &orden)
{
    const Dinero cero;
    return {cfg().FechaTrabajoTexto,
            codigo,
            nombre,
            tercero,
            (importe > cero ? importe : cero).aDouble(),
            (importe < cero ? -importe : cero).aDouble(),
            concepto,
            orden};
}

// The day's sold lines in the regime "Comun" as the journal posts them: the income of each line
// (what it sold less its share of its invoice's tax) and the tax of each invoice and tax name,
// the tax as the invoice charged it (CifrasFactura::impuestosFacturados, each line a part).
struct VentasConImpuesto {
    QList<Parametros> ingresos;
    QList<Parametros> impuestos;
};

std::optional<VentasConImpuesto> ventasConImpuesto()
{
    Recordset rs = ConexionBD().Query(
        conTercero(QStringLiteral("SELECT X.IdComanda, X.NombreProducto, X.Tercero, {TERCERO} AS "
                                  "Documento, X.Valor, X.ImpX, COALESCE(X.ImpVr, 0) AS ImpVr, "
                                  "CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X WHERE %1 "
                                  "AND X.Fecha = ? ORDER BY X.IdComanda")
                       .arg(vendida())),
        {cfg().FechaTrabajoTexto});
    if (!rs.ok()) {
        return std::nullopt;
    }
    struct Leida {
        QString id;
        QString nombre;
        QString tercero;
        QString documento;
        Dinero valor;
        QString impuesto;
        QString orden;
    };
    QList<Leida> leidas;
    QList<CifrasFactura::LineaImpuesto> lineas;
    for (; !rs.eof(); rs.MoveNext()) {
        const Leida l{rs.texto(QStringLiteral("IdComanda")),
                      rs.texto(QStringLiteral("NombreProducto")),
                      rs.texto(QStringLiteral("Tercero")),
                      rs.texto(QStringLiteral("Documento")),
                      Dinero::desde(rs.numero(QStringLiteral("Valor"))),
                      rs.texto(QStringLiteral("ImpX")),
                      rs.texto(QStringLiteral("Orden"))};
        leidas << l;
        lineas << CifrasFactura::LineaImpuesto{l.orden, l.impuesto, l.id, 0,
                                               rs.numero(QStringLiteral("ImpVr"))};
    }
    // The share of each line, and each invoice's tax per name and customer in the order met
    // (the customer as the line keeps it).
    QHash<QString, Dinero> porLinea;
    for (const CifrasFactura::ImpuestoFacturado &i : CifrasFactura::impuestosFacturados(lineas)) {
        porLinea.insert(i.parte, Dinero::desde(i.iva));
    }
    VentasConImpuesto r;
    QHash<QString, qsizetype> grupo;
    QList<Dinero> sumas;
    QList<const Leida *> primeras;
    for (const Leida &l : std::as_const(leidas)) {
        const Dinero iva = porLinea.value(l.id);
        r.ingresos << linea(QLatin1String(CuentasContables::kVentas), l.nombre, l.documento,
                            -(l.valor - iva), QStringLiteral("Venta Diaria"), l.orden);
        const QString clave = l.orden + QChar(0x1f) + l.impuesto + QChar(0x1f) + l.tercero;
        auto g = grupo.constFind(clave);
        if (g == grupo.constEnd()) {
            g = grupo.insert(clave, sumas.size());
            sumas << Dinero();
            primeras << &l;
        }
        sumas[*g] += iva;
    }
    for (qsizetype k = 0; k < sumas.size(); ++k) {
        const Leida &l = *primeras.at(k);
        r.impuestos << linea(QLatin1String(CuentasContables::kImpuestoVentas), l.impuesto,
                             l.documento, -sumas.at(k), QStringLiteral("Impuesto Ventas"), l.orden);
    }
    return r;
}

// The sales side of the day: income, discounts, customers' withholdings, tips, deliveries, the
// means the sales were paid with and, in the regime "Comun", the sales tax.
bool asientosDeVentas(const ContabilidadCierre::Progreso &progreso, bool comun)
{
    const auto ventas = [](const QStringList &asientos) {
        return ejecutar(LibroKonta::Clase::Venta, asientos);
    };
    QList<Parametros> impuestos;
    const QString cobro = QStringLiteral("FROM COMANDAS X WHERE X.Concepto = 'Caja Recibido' AND "
                                         "X.NombreProducto = '%1' AND X.Fecha = ?");
    progreso(QStringLiteral("Registrando Contabilidad ventas"));
    if (comun) {
        // The income of each line is what it sold less its share of its invoice's tax, the tax
        // as the invoice charged it: the day's tax posted is what its invoices charged.
        const std::optional<VentasConImpuesto> leidas = ventasConImpuesto();
        if (!leidas || !asentarFilas(LibroKonta::Clase::Venta, leidas->ingresos)) {
            return false;
        }
        impuestos = leidas->impuestos;
    } else if (!ventas({asiento(conTercero(
                   QStringLiteral("SELECT X.Fecha AS Fecha, '%3' AS Codigo, X.NombreProducto AS "
                                  "Nombre, {TERCERO} AS Tercero, %1, 'Venta Diaria' AS Concepto, "
                                  "CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X WHERE %2 AND "
                                  "X.Fecha = ?")
                       .arg(lados(QStringLiteral("-X.Valor")), vendida(),
                            QLatin1String(CuentasContables::kVentas))))})) {
        return false;
    }

    progreso(QStringLiteral("Registrando Contabilidad descuentos"));
    if (!ventas({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '%2' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, X.Concepto AS Concepto, "
                           "X.IdFactura AS Orden FROM COMANCYG X WHERE %3 AND X.Fecha = ?")
                .arg(lados(QStringLiteral("X.Valor")),
                     QLatin1String(CuentasContables::kDescuentosVentas),
                     CuentasContables::esDescuentoVentasSql(QStringLiteral("X.CodigoC")))))})) {
        return false;
    }
    // What a customer withholds was not paid in money: it is an advance on the business's own
    // taxes, so the day's payments and withholdings together meet its sales. The withholding is
    // known by the account its row was stored on, whatever it is named.
    if (!ventas({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, %1 AS Codigo, X.NombreProducto AS Nombre, "
                           "{TERCERO} AS Tercero, %2, X.NombreProducto AS Concepto, "
                           "X.IdFactura AS Orden FROM COMANCYG X WHERE X.Concepto = '%4' AND "
                           "%3 AND X.Fecha = ?")
                .arg(CuentasContables::retencionSufridaSql(QStringLiteral("X.CodigoC")),
                     lados(QStringLiteral("X.Valor")),
                     CuentasContables::esRetencionSql(QStringLiteral("X.CodigoC")),
                     kConceptoVentasComanCyG)))})) {
        return false;
    }

    // Money received is stored negative.
    progreso(QStringLiteral("Registrando propinas"));
    if (!ventas({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '%2' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, 'Propinas' AS Concepto, "
                           "CAST(X.IdFactura AS TEXT) AS Orden ")
                .arg(lados(QStringLiteral("X.Valor")), QLatin1String(CuentasContables::kPropinas)) +
            cobro.arg(QStringLiteral("Valor recibido propinas"))))})) {
        return false;
    }

    progreso(QStringLiteral("Registrando domicilios"));
    if (!ventas({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, '%2' AS Codigo, X.NombreProducto AS "
                           "Nombre, {TERCERO} AS Tercero, %1, 'Domicilios' AS Concepto, "
                           "CAST(X.IdFactura AS TEXT) AS Orden ")
                .arg(lados(QStringLiteral("X.Valor")),
                     QLatin1String(CuentasContables::kDomicilios)) +
            cobro.arg(QStringLiteral("Valor recibido domicilio"))))})) {
        return false;
    }

    // Each payment goes where the kind of its means says (by the code the row keeps, never by
    // the means' name): what was charged to an account is owed by the customer (130505), whose
    // ledger row is posted by its payment (registrarCartera).
    progreso(QStringLiteral("Registrando medios de pago ventas"));
    const QString clase = MediosPago::sqlClaseDePago(QStringLiteral("X"));
    if (!ventas({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, %1 AS Codigo, X.NombreProducto AS Nombre, "
                           "{TERCERO} AS Tercero, %2, CASE WHEN (%3) = %4 THEN 'Clientes "
                           "Nacionales' ELSE X.NombreProducto END AS Concepto, "
                           "CAST(X.IdFactura AS TEXT) AS Orden FROM COMANDAS X WHERE X.Concepto "
                           "= 'Caja Recibido' AND X.Valor <> 0 AND X.Fecha = ?")
                .arg(CuentasContables::cuentaDeSql(clase), lados(QStringLiteral("-X.Valor")), clase,
                     MediosPago::sql(MediosPago::Clase::CreditoCliente))))})) {
        return false;
    }

    if (comun) {
        progreso(QStringLiteral("Registrando Contabilidad impuestos ventas"));
        if (!asentarFilas(LibroKonta::Clase::Venta, impuestos)) {
            return false;
        }
    }
    return true;
}

// The purchases side of the day: what was bought, how it was paid and, in the regime "Comun",
// the purchase tax taken back.
bool asientosDeCompras(const ContabilidadCierre::Progreso &progreso, bool comun)
{
    const auto asentar = [](const QStringList &asientos) {
        return ejecutar(LibroKonta::Clase::Compra, asientos);
    };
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
    // Bought on credit by its stored kind of money: owed to the suppliers (220101).
    const QString credito = QStringLiteral("X.Especie = %1").arg(MediosPago::sqlCredito());
    const QString impuesto = impuestoCompra(comun);
    progreso(QStringLiteral("Registrando Contabilidad compras"));
    if (!asentar({asiento(conTercero(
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
    if (!asentar({asiento(conTercero(
            QStringLiteral("SELECT X.Fecha AS Fecha, %2 AS Codigo, X.Concepto AS Nombre, "
                           "{TERCERO} AS Tercero, %3, CASE WHEN %1 THEN 'Proveedores "
                           "Nacionales' ELSE X.Concepto END AS Concepto, %4 AS Orden ")
                .arg(credito, CuentasContables::cajaOBancoSql(QStringLiteral("X.Especie")),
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
        if (!asentar({asiento(
                QStringLiteral("SELECT X.Fecha AS Fecha, '%3' AS Codigo, X.ImpX AS Nombre, "
                               "'0' AS Tercero, %1, 'Impuesto Compras y Gastos' AS Concepto, "
                               "X.IdFactura AS Orden FROM COMANCYG X WHERE X.Concepto = "
                               "'Compras y Gastos' AND NOT %2 AND X.Fecha = ? "
                               "GROUP BY X.Fecha, X.ImpX, X.IdFactura")
                    .arg(lados(QStringLiteral("SUM(COALESCE(X.ImpVr, 0))")), retencionCompra(),
                         QLatin1String(CuentasContables::kImpuestoCompras)))})) {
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
    // The tax of a sale posts as its invoice charged it, rounded once on the invoice, never a
    // sum of whole pesos line by line nor the day's lines rounded together; each line's income
    // is its sale less its share of that tax, so income plus tax is the sale to the cent. Only
    // the regime "Comun" receives a tax of its own; in any other the whole sale is income.
    const bool comun = cfg().esRegimenComun();
    return asientosDeVentas(progreso, comun) && asientosDeCompras(progreso, comun);
}

bool ContabilidadCierre::registrarCartera(const Progreso &progreso)
{
    // Every movement of a party's account in the ledger posts on the party's account, the
    // customers' (130505) for what a sale charged to an account and the suppliers' (220101) for
    // the rest, each by its sign (a receivable is a debit, a payable a credit), with what stands
    // on the other side: the money that moved (the till or the bank, as the movement's means
    // says, the very rows the till counts), or for a note the account it names. What a sale
    // charged and what a purchase on credit owes are not posted here: their other side is the
    // sale's payment and the purchase's, which post them (registrarPeriodo).
    progreso(QStringLiteral("Registrando Contabilidad proveedores"));
    const QString tercero = QStringLiteral("CASE WHEN %1 THEN '%2' ELSE '%3' END")
                                .arg(DAO_CxPg::esCargoDeVentaSql(QStringLiteral("X")),
                                     QLatin1String(CuentasContables::kClientes),
                                     QLatin1String(CuentasContables::kProveedores));
    const QString linea = QStringLiteral(
        "SELECT X.%1 AS Fecha, %2 AS Codigo, X.Nombre AS Nombre, X.Tercero AS Tercero, %3, "
        "X.Concepto AS Concepto, X.IdFactura AS Orden ");
    // A movement written today. A note moves no money: its other side is the account it
    // names, or, when it names none, an expense (what the business owes) or an income (what is
    // owed to it).
    const QString escritos = QStringLiteral("FROM CXPG X WHERE X.Fecha = ? AND NOT %1 AND NOT %2")
                                 .arg(DAO_CxPg::esCargoDeVentaSql(QStringLiteral("X")),
                                      DAO_CxPg::esCompraCreditoSql(QStringLiteral("X")));
    const QString medio = MediosPago::sqlClaseDeEspecie(QStringLiteral("X.idproducto"));
    const QString contrapartida =
        QStringLiteral("CASE WHEN (%1) IS NOT NULL THEN %2 WHEN COALESCE(X.Codigo, 0) <> 0 THEN "
                       "CAST(X.Codigo AS TEXT) WHEN X.Valor < 0 THEN '%3' ELSE '%4' END")
            .arg(medio, CuentasContables::cuentaDeSql(medio),
                 QLatin1String(CuentasContables::kHonorarios),
                 QLatin1String(CuentasContables::kMultas));
    // A movement settled today with the money of its means. Rows settled with no means were
    // netted against each other (a supplier invoice paid off by its partial payments): they add
    // up to nothing and move no money.
    const QString saldados =
        QStringLiteral("FROM CXPG X WHERE X.Estado = 'Cancelado' AND X.FechaPago = ? AND "
                       "COALESCE(TRIM(X.Especie), '') <> ''");
    return ejecutar(
        LibroKonta::Clase::Cartera,
        {
            asiento(linea.arg(QStringLiteral("Fecha"), tercero, lados(QStringLiteral("X.Valor"))) +
                    escritos),
            asiento(linea.arg(QStringLiteral("Fecha"), contrapartida,
                              lados(QStringLiteral("-X.Valor"))) +
                    escritos),
            asiento(
                linea.arg(QStringLiteral("FechaPago"), tercero, lados(QStringLiteral("-X.Valor"))) +
                saldados),
            asiento(linea.arg(QStringLiteral("FechaPago"),
                              CuentasContables::cajaOBancoSql(QStringLiteral("X.Especie")),
                              lados(QStringLiteral("X.Valor"))) +
                    saldados),
        });
}

bool ContabilidadCierre::registrarCostoVentas(const Progreso &progreso)
{
    progreso(QStringLiteral("Contabilidad Costos compras"));
    const auto costo = [](const QStringList &asientos) {
        return ejecutar(LibroKonta::Clase::Costo, asientos);
    };
    const QString costoDe = QStringLiteral(
        "SELECT R.Fecha AS Fecha, '%1' AS Codigo, '%2' AS Nombre, '' AS Tercero, %3 AS Debito, "
        "%4 AS Credito, '%5' AS Concepto, '0' AS Orden FROM RVENT R WHERE R.Concepto = 'Ventas' "
        "AND R.Fecha = ? GROUP BY R.Fecha");
    const QString importe = QStringLiteral("ABS(SUM(COALESCE(R.Costo, 0) * R.Cantidad))");
    if (!costo(
            {asiento(costoDe.arg(QLatin1String(CuentasContables::kCostoVentas),
                                 QStringLiteral("Preparación de alimentos"), importe,
                                 QStringLiteral("0"), QStringLiteral("Alimentos preparados")))})) {
        return false;
    }
    progreso(QStringLiteral("Contabilidad Costos compras"));
    return costo({asiento(costoDe.arg(QLatin1String(CuentasContables::kInventario),
                                      QStringLiteral("Productos Alimenticios"), QStringLiteral("0"),
                                      importe, QStringLiteral("Productos Alimenticios")))});
}

bool ContabilidadCierre::registrarAjusteInventario(double valorAnterior, double valorActual,
                                                   const Progreso &progreso)
{
    progreso(QStringLiteral("Contabilidad ajuste de inventario"));
    clsConnAdmin &db = ConexionBD();
    const QString fecha = cfg().FechaTrabajoTexto;
    Recordset movido = db.Query(
        QStringLiteral("SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE Fecha = ? AND "
                       "Codigo = ? AND NOT ") +
            LibroKonta::esClaseSql(LibroKonta::Clase::Saldo),
        {fecha, QString::fromLatin1(CuentasContables::kInventario)});
    if (!movido.ok() || movido.eof()) {
        return false;
    }
    const double ajuste = valorActual - valorAnterior - movido.Fields(0).toDouble();
    // Below a millionth of a peso it is the noise of adding binary fractions, not stock.
    if (std::abs(ajuste) < 1e-6) {
        return true;
    }
    // What the stock lost or gained beyond what was bought and what the recipes of the sales
    // took is still the cost of what the business served: a courtesy's or a side dish's
    // supplies, waste a count found, a batch made for more or less than its supplies, a cost
    // that changed under the units in stock. Its other side is the cost of sales.
    const QString columnas = QStringLiteral(
        "NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"or\"");
    const QString valores =
        QStringLiteral("?, 'Diario', ?, ?, ?, '', ?, ?, 'Ajuste Inventario', '0'");
    const QString comprobante = QStringLiteral("Aut") + fecha;
    const double debito = ajuste > 0 ? ajuste : 0.0;
    const double credito = ajuste < 0 ? -ajuste : 0.0;
    return LibroKonta::insertar(
               LibroKonta::Clase::Costo, columnas, valores,
               {comprobante, fecha, QString::fromLatin1(CuentasContables::kInventario),
                QStringLiteral("Diferencia en inventario"), debito, credito}) == 1 &&
           LibroKonta::insertar(LibroKonta::Clase::Costo, columnas, valores,
                                {comprobante, fecha,
                                 QString::fromLatin1(CuentasContables::kCostoVentas),
                                 QStringLiteral("Diferencia en inventario"), credito, debito}) == 1;
}
