#include "CuentasContables.h"

#include "data/PagoCuenta.h"

#include <QStringList>

namespace {

struct Retencion {
    const char *nombre;
    const char *cuenta;
};

constexpr Retencion kRetenciones[] = {
    {"Retencion Fuente", CuentasContables::kRetencionFuente},
    {"Retencion IVA", CuentasContables::kIvaRetenido},
    {"Retencion ICA", CuentasContables::kIcaRetenido},
};

} // namespace

QString CuentasContables::sql(const char *cuenta)
{
    return QLatin1Char('\'') + QLatin1String(cuenta) + QLatin1Char('\'');
}

QString CuentasContables::esAjusteInflacionSql(const QString &columna)
{
    return QStringLiteral("(SUBSTR(%1, 5, 2) = '99' OR SUBSTR(%1, 1, 4) IN ('3405', '3415', "
                          "'8399', '9399') OR %1 = '47')")
        .arg(columna);
}

double CuentasContables::numero(const char *cuenta)
{
    return QString::fromLatin1(cuenta).toDouble();
}

QString CuentasContables::retencionSufrida(const QString &nombre)
{
    for (const Retencion &r : kRetenciones) {
        if (nombre.trimmed().compare(QLatin1String(r.nombre), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(r.cuenta);
        }
    }
    return {};
}

QString CuentasContables::retencionSufridaSql(const QString &columna)
{
    // Text compares without case in this database, as the names are written by several hands.
    QString sql = QStringLiteral("CASE");
    for (const Retencion &r : kRetenciones) {
        sql += QStringLiteral(" WHEN %1 = '%2' THEN '%3'")
                   .arg(columna, QLatin1String(r.nombre), QLatin1String(r.cuenta));
    }
    return sql + QStringLiteral(" END");
}

QString CuentasContables::esRetencionSufridaSql(const QString &columna)
{
    QStringList nombres;
    for (const Retencion &r : kRetenciones) {
        nombres << QLatin1Char('\'') + QLatin1String(r.nombre) + QLatin1Char('\'');
    }
    return QStringLiteral("%1 IN (%2)").arg(columna, nombres.join(QStringLiteral(", ")));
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
    return cuentaDe(MediosPago::claseDeEspecie(especie).value_or(MediosPago::Clase::Banco));
}
