#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Recordset;

// What the files Dao_ConGen is written in share; no other code includes it.
namespace ConGenComun {

// A date as the callers hold it, as the stored ISO text; empty when it names no date.
QString iso(const QString &fecha);

// A range given by reference: both ends come back as "yyyy/mm/dd", an empty end as the start;
// the ISO ends are what the statements bind.
struct Rango {
    QString desde;
    QString hasta;
};
Rango rango(QString &fechaInicial, QString &fechaFinal);
Rango rango(const QString &fechaInicial, const QString &fechaFinal);

// A stored value as a number; none when it is Null or no number.
std::optional<double> numero(const QVariant &valor);
// Rows of a result as lists of values, in the columns named.
QList<QVariantList> filasDe(Recordset rs, const QStringList &columnas);
// Sorts rows by the invoice number of one of their columns, as numbers (9 before 10); rows of
// one invoice keep their order.
void ordenarPorFactura(QList<QVariantList> &filas, int columna);

} // namespace ConGenComun
