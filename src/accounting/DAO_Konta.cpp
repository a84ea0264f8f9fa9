/*
 * Reads and extends the chart table PUC and reads the journal table Konta, through the connection
 * that ConexionBD() gives. The journal readers hand back the rows as stored, while the day's
 * voucher is summed in SQL and then rebuilt in memory under display headings. Values go in as
 * bound parameters; the text joined into the SQL is the conditions that CuentasContables and
 * LibroKonta supply. The one write is a new account, checked before it is inserted. No method
 * depends on an earlier call to another.
 */
#include "DAO_Konta.h"

#include "domain/CuentasContables.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "domain/LibroKonta.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "data/Utilidades.h"

#include <QRegularExpression>

Recordset DAO_Konta::CuentasArbolPuc(const QString &cuenta)
{
    // The wildcard is added to the bound value, not to the SQL text. An empty prefix thus becomes
    // "%" and gives the whole chart apart from the inflation adjustments.
    return ConexionBD().Query(
        QStringLiteral("SELECT Codigo AS codigo, Nombre AS nombre FROM PUC WHERE Codigo LIKE ? "
                       "AND NOT ") +
            CuentasContables::esAjusteInflacionSql(QStringLiteral("Codigo")) +
            QStringLiteral(" ORDER BY Codigo"),
        {cuenta + QLatin1Char('%')});
}

Recordset DAO_Konta::CuentasNivelPuc(int largo, const QString &padre)
{
    // Length and prefix together pick one level: largo 4 with padre "11" can give 1105 and 1110,
    // but neither 11 itself nor 110505.
    return ConexionBD().Query(
        QStringLiteral("SELECT Codigo AS Codigo, Nombre AS Nombre FROM PUC WHERE LENGTH(Codigo) = "
                       "? AND Codigo LIKE ? AND NOT ") +
            CuentasContables::esAjusteInflacionSql(QStringLiteral("Codigo")) +
            QStringLiteral(" ORDER BY Codigo"),
        {largo, padre + QLatin1Char('%')});
}

QStringList DAO_Konta::CodigosPuc(const QString &base, int largo)
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT Codigo FROM PUC WHERE "
                                                     "LENGTH(Codigo) = ? AND Codigo LIKE ? "
                                                     "ORDER BY Codigo"),
                                      {largo, base + QLatin1Char('%')});
    QStringList codigos;
    // A failed query ends the loop at once, so the caller gets the same empty list as for a base
    // with no codes.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        codigos << rs.texto(QStringLiteral("Codigo"));
    }
    return codigos;
}

QString DAO_Konta::NombrePuc(const QString &codigo)
{
    // The condition on Nombre also drops a NULL name, since NULL <> '' is not true in SQL. A
    // failed query gives the same empty text as an unknown code.
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre FROM PUC WHERE Codigo = ? AND Nombre <> ''"), {codigo});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("Nombre")) : QString();
}

bool DAO_Konta::RegistrarCuentaPuc(const QString &codigo, const QString &nombre, QString *error)
{
    const auto rechazar = [error](const QString &motivo) {
        if (error) {
            *error = motivo;
        }
        return false;
    };
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(codigo).hasMatch()) {
        return rechazar(QStringLiteral("No hay un codigo para la nueva cuenta"));
    }
    if (nombre.trimmed().isEmpty()) {
        return rechazar(QStringLiteral("Escriba el nombre de la nueva cuenta"));
    }
    clsConnAdmin &conn = ConexionBD();
    const Recordset existe =
        conn.Query(QStringLiteral("SELECT Codigo FROM PUC WHERE Codigo = ?"), {codigo});
    // Tested before eof(), so that a failed lookup is reported with its own error text and is not
    // taken for a free code.
    if (!existe.ok()) {
        return rechazar(existe.errorText());
    }
    if (!existe.eof()) {
        return rechazar(QStringLiteral("La cuenta %1 ya existe en el plan de cuentas").arg(codigo));
    }
    // Exactly one stored row counts as success; otherwise the connection's last error is the
    // reason given. The name is stored without its outer spaces.
    if (conn.comando(QStringLiteral("INSERT INTO PUC (Codigo, Nombre) VALUES (?, ?)"),
                     {codigo, nombre.trimmed()}) != 1) {
        return rechazar(conn.lastError());
    }
    return true;
}

Recordset DAO_Konta::DiarioMes(int mes, int anio)
{
    // The month is a half-open range, so its length does not matter: mes 12 of 2024 reads from
    // 2024-12-01 up to, but not including, 2025-01-01.
    const QDate inicio(anio, mes, 1);
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM Konta WHERE Fecha >= ? AND Fecha < ? "
                       "ORDER BY Fecha, Codigo"),
        {Utilidades::FechaIso(inicio), Utilidades::FechaIso(inicio.addMonths(1))});
}

Recordset DAO_Konta::DiarioFecha(const QDate &fecha)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM Konta WHERE Fecha = ? ORDER BY Codigo, Concepto"),
        {Utilidades::FechaIso(fecha)});
}

Recordset DAO_Konta::DiarioCuenta(const QString &codigo)
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM Konta WHERE Codigo = ? ORDER BY Fecha"),
                              {codigo});
}

Recordset DAO_Konta::MovimientosCuentaMes(const QString &codigo, int mes, int anio)
{
    const QDate inicio(anio, mes, 1);
    // Balance rows are left out because ListadosKonta::AuxiliarCuentaMes reads them through
    // SaldoCierreCuenta and shows them in its own opening and closing rows.
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM Konta WHERE Codigo = ? AND Fecha >= ? AND Fecha < ? AND "
                       "NOT ") +
            LibroKonta::esClaseSql(LibroKonta::Clase::Saldo) + QStringLiteral(" ORDER BY Fecha"),
        {codigo, Utilidades::FechaIso(inicio), Utilidades::FechaIso(inicio.addMonths(1))});
}

Recordset DAO_Konta::SaldoCierreCuenta(const QString &codigo, const QDate &fecha)
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM Konta WHERE Codigo = ? AND Fecha = ? "
                                             "AND ") +
                                  LibroKonta::esClaseSql(LibroKonta::Clase::Saldo),
                              {codigo, Utilidades::FechaIso(fecha)});
}

Recordset DAO_Konta::getComprobante(const QDate &fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha AS f, Codigo AS c, Concepto AS k, SUM(Debito) AS d, "
                       "SUM(Credito) AS h FROM Konta WHERE Fecha = ? "
                       "GROUP BY Concepto, Codigo, Fecha ORDER BY Codigo, Concepto"),
        {fecha.toString(Qt::ISODate)});
    // The failed recordset goes back as it is, so the caller can still read its error.
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext()) {
        // The sums leave as numbers, as the books hold them (to the ten-thousandth): the screen
        // writes them.
        filas.append({FormatoReporte::fecha(rs.Fields(0)), rs.Fields(1), rs.Fields(2),
                      Dinero::desde(rs.numero(QStringLiteral("d"))).aDouble(),
                      Dinero::desde(rs.numero(QStringLiteral("h"))).aDouble()});
    }
    return Recordset::fromRows({QStringLiteral("FECHA"), QStringLiteral("CODIGO"),
                                QStringLiteral("CONCEPTO"), QStringLiteral("Débito"),
                                QStringLiteral("Crédito")},
                               filas);
}

QVariant DAO_Konta::getBalanceComprobacion(int)
{
    return {};
}

void DAO_Konta::cierreDiario() {}
