#include "EstadosMensuales.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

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

EstadosMensuales::Informe EstadosMensuales::Listar(Estado estado, int mes, int anio)
{
    Informe informe;
    Recordset rs = Consultar(estado, mes, anio);
    if (!rs.ok()) {
        informe.error = rs.errorText();
        return informe;
    }
    informe.ok = true;
    using Clase = ListadoReporte::Clase;
    // The code takes what a sub-account needs, the name the longest of the chart's, each amount
    // the same: the trial balance fills the width, the shorter statements leave it free.
    const QStringList titulos = nombresColumnas(estado);
    ListadoReporte &l = informe.lista;
    l.columnas = {{titulos.at(0), Clase::Texto, 0.08}, {titulos.at(1), Clase::Texto, 0.34}};
    for (int c = 2; c < titulos.size(); ++c) {
        l.columnas << ListadoReporte::Columna{titulos.at(c), Clase::Entero, 0.14};
    }
    for (; !rs.eof(); rs.MoveNext()) {
        ListadoReporte::Fila fila{{rs.Fields(0).toString(), rs.Fields(1).toString()}};
        for (int c = 2; c < rs.FieldCount(); ++c) {
            fila.valores << (rs.Fields(c).isNull() ? QVariant()
                                                   : QVariant(rs.Fields(c).toDouble()));
        }
        l.filas << fila;
    }
    // The total branch always gives its one row, last: its code "9" is also the class of the
    // memorandum accounts, so the row is known by its place.
    if (!l.filas.isEmpty()) {
        l.filas.last().resalte = ListadoReporte::Resalte::Total;
    }
    return informe;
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
    return FormatoReporte::entero(valor);
}
