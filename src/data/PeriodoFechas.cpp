#include "PeriodoFechas.h"

#include <QDate>

PeriodoFechas PeriodoFechas::mes(int ano, int numeroMes)
{
    const QDate primero(ano, numeroMes, 1);
    if (numeroMes < 1 || numeroMes > 12 || !primero.isValid()) {
        return {};
    }
    return {primero.toString(Qt::ISODate), primero.addMonths(1).addDays(-1).toString(Qt::ISODate)};
}

PeriodoFechas PeriodoFechas::anio(int ano)
{
    const QDate primero(ano, 1, 1);
    if (!primero.isValid()) {
        return {};
    }
    return {primero.toString(Qt::ISODate), QDate(ano, 12, 31).toString(Qt::ISODate)};
}
