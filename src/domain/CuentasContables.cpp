/*
 * Sorts stored account codes and chooses the account that money posts to, with several rules
 * written both in C++ for a value in memory and as SQL text for a query. The withholding methods
 * share the table kRetenciones, and cuentaDeSql takes its accounts from cuentaDe. The SQL builders
 * paste their argument in unquoted, so it must be a column or expression, not a value.
 */
#include "CuentasContables.h"

#include "data/PagoCuenta.h"

#include <QStringList>

namespace {

// A withholding a customer made on a sale is known by the account its row was stored on
// (CodigoC): the group of the chart that the tax withheld belongs to, whatever the row is named.
struct Retencion {
    const char *grupo;  // the first four digits of the stored account
    const char *cuenta; // the advance of the business's own tax it posts to
};

constexpr Retencion kRetenciones[] = {
    {"2365", CuentasContables::kRetencionFuente}, // retencion en la fuente
    {"2367", CuentasContables::kIvaRetenido},     // IVA retenido
    {"2368", CuentasContables::kIcaRetenido},     // ICA retenido
};

} // namespace

QString CuentasContables::sql(const char *cuenta)
{
    return QLatin1Char('\'') + QLatin1String(cuenta) + QLatin1Char('\'');
}

QString CuentasContables::esAjusteInflacionSql(const QString &columna)
{
    // SUBSTR counts from 1, so characters 5 and 6 are the sub-account: 143099 matches by its 99
    // and 340505 by its first four digits. The group 47 must be the whole code, which leaves 4705
    // out.
    return QStringLiteral("(SUBSTR(%1, 5, 2) = '99' OR SUBSTR(%1, 1, 4) IN ('3405', '3415', "
                          "'8399', '9399') OR %1 = '47')")
        .arg(columna);
}

double CuentasContables::numero(const char *cuenta)
{
    return QString::fromLatin1(cuenta).toDouble();
}

QString CuentasContables::retencionSufrida(const QString &cuentaFila)
{
    const QString cuenta = cuentaFila.trimmed();
    // The bare group 2365 stops here, while 236540001 goes on to match the first row and gives
    // 135515001.
    if (cuenta.size() != 9) {
        return {};
    }
    for (const Retencion &r : kRetenciones) {
        if (cuenta.startsWith(QLatin1String(r.grupo))) {
            return QString::fromLatin1(r.cuenta);
        }
    }
    return {};
}

QString CuentasContables::retencionSufridaSql(const QString &columna)
{
    QString sql = QStringLiteral("CASE SUBSTR(TRIM(%1), 1, 4)").arg(columna);
    for (const Retencion &r : kRetenciones) {
        sql += QStringLiteral(" WHEN '%1' THEN '%2'")
                   .arg(QLatin1String(r.grupo), QLatin1String(r.cuenta));
    }
    // Without an ELSE the CASE gives Null for any other group, where retencionSufrida gives an
    // empty string.
    return sql + QStringLiteral(" END");
}

QString CuentasContables::esRetencionSql(const QString &columna)
{
    QStringList grupos;
    for (const Retencion &r : kRetenciones) {
        grupos << QLatin1Char('\'') + QLatin1String(r.grupo) + QLatin1Char('\'');
    }
    return QStringLiteral("(LENGTH(TRIM(%1)) = 9 AND SUBSTR(TRIM(%1), 1, 4) IN (%2))")
        .arg(columna, grupos.join(QStringLiteral(", ")));
}

QString CuentasContables::esDescuentoVentasSql(const QString &columna)
{
    // COALESCE makes a Null column compare as empty text, so a NOT around the condition still
    // keeps that row.
    return QStringLiteral("(COALESCE(TRIM(%1), '') = %2)").arg(columna, sql(kDescuentosVentas));
}

bool CuentasContables::esDescuentoVentas(const QString &cuentaFila)
{
    return cuentaFila.trimmed() == QLatin1String(kDescuentosVentas);
}

QString CuentasContables::cuentaDe(MediosPago::Clase clase)
{
    switch (clase) {
    case MediosPago::Clase::Efectivo:
        return QString::fromLatin1(kCaja);
    case MediosPago::Clase::CreditoCliente:
    case MediosPago::Clase::Cortesia: // paid only when charged to its holder
        return QString::fromLatin1(kClientes);
    case MediosPago::Clase::CreditoProveedor:
        return QString::fromLatin1(kProveedores);
    case MediosPago::Clase::Tarjeta:
    case MediosPago::Clase::Banco:
    case MediosPago::Clase::Prepago:
        break;
    }
    return QString::fromLatin1(kBancos);
}

QString CuentasContables::cuentaDeSql(const QString &clase)
{
    QString sql = QStringLiteral("CASE (%1)").arg(clase);
    // These are the kinds that cuentaDe sends elsewhere than the bank; the others, and a Null
    // kind, fall to the ELSE. A new kind with its own account must be added here as well as in
    // cuentaDe.
    for (const MediosPago::Clase c :
         {MediosPago::Clase::Efectivo, MediosPago::Clase::CreditoCliente,
          MediosPago::Clase::Cortesia, MediosPago::Clase::CreditoProveedor}) {
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(MediosPago::sql(c), cuentaDe(c));
    }
    return sql + QStringLiteral(" ELSE '%1' END").arg(QLatin1String(kBancos));
}

QString CuentasContables::cuentaDePago(const PagoCuenta &pago)
{
    return cuentaDe(MediosPago::claseDeCodigo(pago.codigo));
}

QString CuentasContables::cajaOBancoSql(const QString &columna)
{
    return cuentaDeSql(MediosPago::sqlClaseDeEspecie(columna));
}

QString CuentasContables::cuentaDeEspecie(const QString &especie)
{
    // When claseDeEspecie finds no kind, Banco stands in and the answer is kBancos.
    return cuentaDe(MediosPago::claseDeEspecie(especie).value_or(MediosPago::Clase::Banco));
}
