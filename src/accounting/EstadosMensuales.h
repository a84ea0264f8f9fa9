#pragma once

#include "domain/ListadoReporte.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// The three statements of a month read from the journal Konta against the chart PUC: the trial
// balance, the balance sheet and the income statement. Each is one union of the chart rows at
// code lengths 1, 2, 4 and 6 (class, group, account, sub-account) that begin the code of a line
// dated in the month, plus one total row "9" that comes after every other row. Amounts:
// opening balance = the closing-balance rows dated in the month ("centro de costo"), movement =
// debits minus credits; the income statement turns both signs, so that it reads as the profit
// (income positive, a loss negative). It holds no state.
class EstadosMensuales {
public:
    enum class Estado { BalancePrueba, BalanceGeneral, EstadoResultados };

    // A statement ready for a report grid: code, name and its amounts in whole pesos (a sum of
    // no lines an empty cell), each column with its part of the width, the total row "9" marked
    // as a total; or why it could not be read.
    struct Informe {
        ListadoReporte lista;
        bool ok = false;
        QString error;
    };

    // The statement of month mes (1..12) of year anio; a failed recordset when the query failed.
    Recordset Consultar(Estado estado, int mes, int anio);
    // The same statement as the screen lays it out.
    Informe Listar(Estado estado, int mes, int anio);

    // The statement's text with its bound values (first and last-plus-one day of the month, as
    // ISO dates, once per branch): for the benchmark beside the bare driver.
    static QString Sentencia(Estado estado);

    // "Balance de prueba al 31/03/2024": the caption of the statement at the month's last day.
    static QString Titulo(Estado estado, const QDate &finMes);
    // The header below the establishment's name, activity and tax number.
    static QString Encabezado(Estado estado, const QDate &finMes);
    // The year typed on the screen: a number from 1900 to 9998, else 0.
    static int LeerAnio(const QString &texto);
    // An amount as the statements show it: rounded half away from zero, thousands grouped in
    // the Colombian notation (12.6 -> "13", -200000 -> "-200.000", 0 -> "0").
    static QString Monto(double valor);
    // Rows whose code has at most two characters (classes, groups and the total) are titles.
    static bool FilaTitulo(const QString &codigo) { return codigo.size() <= 2; }
};
