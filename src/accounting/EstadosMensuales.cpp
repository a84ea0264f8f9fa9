#include "EstadosMensuales.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int kNiveles[] = {1, 2, 4, 6};

struct Forma {
    QString columnas; // the level branch's amount columns, over Konta k
    QString filtro;   // the classes of the level branches
    QString total;    // the total branch's name and amount columns
    QString filtroTotal;
};

Forma forma(EstadosMensuales::Estado estado)
{
    using E = EstadosMensuales::Estado;
    switch (estado) {
    case E::BalancePrueba:
        return {
            QStringLiteral("SUM(k.\"centro de costo\") AS \"SALDO INICIAL\", SUM(k.Debito) AS "
                           "\"DÉBITO\", SUM(k.Credito) AS \"CRÉDITO\", "
                           "SUM(k.\"centro de costo\" + k.Debito - k.Credito) AS \"NUEVO SALDO\""),
            QStringLiteral("SUBSTR(k.Codigo, 1, 1) <> '3'"),
            QStringLiteral("'TOTAL', 0, SUM(k.Debito), SUM(k.Credito), "
                           "SUM(k.\"centro de costo\" + k.Debito - k.Credito)"),
            QStringLiteral("SUBSTR(k.Codigo, 1, 1) <> '3'")};
    case E::BalanceGeneral:
        return {QStringLiteral("SUM(k.\"centro de costo\" + k.Debito - k.Credito) AS periodo"),
                QStringLiteral("SUBSTR(k.Codigo, 1, 1) IN ('1', '2', '3')"),
                QStringLiteral("'TOTAL', SUM(k.\"centro de costo\" + k.Debito - k.Credito)"),
                QStringLiteral("SUBSTR(k.Codigo, 1, 1) IN ('2', '3')")};
    case E::EstadoResultados:
        break;
    }
    // The income statement reads as the result each account gives: credits less debits, so
    // income is positive, costs and expenses negative, and the total is the profit (a loss is
    // negative). Each figure is the trial balance's balance with its sign turned.
    return {QStringLiteral("SUM(k.Credito - k.Debito) AS periodo, "
                           "SUM(k.Credito - k.Debito - k.\"centro de costo\") AS \"Acumulado\""),
            QStringLiteral("SUBSTR(k.Codigo, 1, 1) IN ('4', '5', '6')"),
            QStringLiteral("'UTILIDAD OPERATIVA', SUM(k.Credito - k.Debito), "
                           "SUM(k.Credito - k.Debito - k.\"centro de costo\")"),
            QStringLiteral("SUBSTR(k.Codigo, 1, 1) IN ('4', '5', '6')")};
}

QStringList nombresColumnas(EstadosMensuales::Estado estado)
{
    using E = EstadosMensuales::Estado;
    switch (estado) {
    case E::BalancePrueba:
        return {QStringLiteral("Codigo"),        QStringLiteral("Nombre"),
                QStringLiteral("SALDO INICIAL"), QStringLiteral("DÉBITO"),
                QStringLiteral("CRÉDITO"),       QStringLiteral("NUEVO SALDO")};
    case E::BalanceGeneral:
        return {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("periodo")};
    case E::EstadoResultados:
        break;
    }
    return {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("periodo"),
            QStringLiteral("Acumulado")};
}

} // namespace

QString EstadosMensuales::Sentencia(Estado estado)
{
    const Forma f = forma(estado);
    QStringList ramas;
    // A level branch joins each line to the chart row of its leading characters; the chart row
    // must be of that very length, so a short journal code never shows twice.
    for (int largo : kNiveles) {
        ramas << QStringLiteral(
                     "SELECT p.Codigo AS \"Codigo\", p.Nombre AS \"Nombre\", %1, 0 AS orden "
                     "FROM Konta k INNER JOIN PUC p ON SUBSTR(k.Codigo, 1, %2) = "
                     "p.Codigo WHERE k.Fecha >= ? AND k.Fecha < ? AND "
                     "LENGTH(p.Codigo) = %2 AND %3 GROUP BY p.Codigo, p.Nombre")
                     .arg(f.columnas)
                     .arg(largo)
                     .arg(f.filtro);
    }
    // The total counts the lines whose class is in the chart.
    ramas << QStringLiteral("SELECT '9', %1, 1 FROM Konta k INNER JOIN PUC p ON "
                            "SUBSTR(k.Codigo, 1, 1) = p.Codigo WHERE k.Fecha >= ? AND "
                            "k.Fecha < ? AND %2")
                 .arg(f.total, f.filtroTotal);
    const QStringList columnas = nombresColumnas(estado);
    QStringList salida;
    for (const QString &c : columnas) {
        salida << QLatin1Char('"') + c + QLatin1Char('"');
    }
    // The total row "9" comes after every class-9 row.
    return QStringLiteral("SELECT %1 FROM (%2) e ORDER BY orden, \"Codigo\"")
        .arg(salida.join(QStringLiteral(", ")), ramas.join(QStringLiteral(" UNION ")));
}

Recordset EstadosMensuales::Consultar(Estado estado, int mes, int anio)
{
    if (mes < 1 || mes > 12 || anio < 1900 || anio > 9998) {
        return Recordset::failed(QString(), QStringLiteral("Mes o año fuera de rango"));
    }
    const QDate desde(anio, mes, 1);
    const QString inicio = desde.toString(Qt::ISODate);
    const QString fin = desde.addMonths(1).toString(Qt::ISODate);
    Parametros p;
    for (int i = 0; i < 5; ++i) {
        p << inicio << fin;
    }
    return ConexionBD().Query(Sentencia(estado), p);
}

QList<int> EstadosMensuales::Anchos(Estado estado)
{
    switch (estado) {
    case Estado::BalancePrueba:
        return {1200, 4500, 2500, 2500, 2500, 2500};
    case Estado::BalanceGeneral:
        return {1200, 4500, 2500};
    case Estado::EstadoResultados:
        break;
    }
    return {1200, 4500, 2500, 2500};
}

QString EstadosMensuales::Titulo(Estado estado, const QDate &finMes)
{
    const QString fecha = FormatoReporte::fecha(finMes);
    switch (estado) {
    case Estado::BalancePrueba:
        return QStringLiteral("Balance de prueba al ") + fecha;
    case Estado::BalanceGeneral:
        return QStringLiteral("Balance general al ") + fecha;
    case Estado::EstadoResultados:
        break;
    }
    return QStringLiteral("Estado de Resultados al ") + fecha;
}

QString EstadosMensuales::Encabezado(Estado estado, const QDate &finMes)
{
    switch (estado) {
    case Estado::BalancePrueba:
        return QStringLiteral("Balance de Comprobacion ");
    case Estado::BalanceGeneral:
        return QStringLiteral("Balance General de Contabilidad ");
    case Estado::EstadoResultados:
        break;
    }
    return QStringLiteral("Estado de Resultados mes a mes de Contabilidad ") +
           FormatoReporte::fecha(finMes);
}

int EstadosMensuales::LeerAnio(const QString &texto)
{
    bool ok = false;
    const int anio = texto.trimmed().toInt(&ok);
    return ok && anio >= 1900 && anio <= 9998 ? anio : 0;
}

QString EstadosMensuales::Monto(double valor)
{
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia.toString(std::llround(valor));
}
