#pragma once

#include "FichaCxPg.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The debtors as the lists of pending balances show them: the parties that owe the business and
// have a due date, each with the days its latest due date lies behind the working date.
namespace CarteraDeudores {

// "id", "Nombre", "Documento", "Valor", "Fecha Pago", "Días de Mora".
QStringList Encabezados();
// Whole days from the due date ("yyyy-MM-dd" or any date text) to the working date; 0 when the
// date is not behind it or is no date.
int DiasDeMora(const QString &fechaPago, const QDate &fechaTrabajo);
// One tab-separated row per debtor, in their order: id, name, document, the balance as money
// text, the due date as the ledger gave it and the days overdue. No row when the list holds only
// its empty record (nobody owes).
QStringList Filas(const QList<FichaCxPg> &deudores, const QDate &fechaTrabajo);

} // namespace CarteraDeudores
