#pragma once

#include <QString>

struct FichaTercero;

// The workbooks the stock ledger hands to the operator.
namespace modExcel {

// Writes one remission (esRecibo false) or goods receipt (true) as a printable workbook: the
// title, the establishment block, the date and the numbers, the counterparty block (with the
// branch chosen in tercero.CodSucursal), one row per line with the supply's quality standard
// (times the quantity when it is a number), and two signature places; the rows down to the list
// header repeat on every page when encabezados. The lines are read from the open day when hoy,
// else from the history. The file (nombreRemisionExcel) is in the program's folder (the user's
// data folder when that cannot be written), replaced whole. Its path; empty, with the reason in
// *error, when it could not be written.
QString RemisionExcel(const QString &numero, const FichaTercero &tercero, bool esRecibo,
                      bool encabezados, bool hoy, QString *error = nullptr);

// The file name of a remission, the document number and ".xlsx", or of a receipt, "Recepcion ",
// the number and ".xlsx": a receipt does not replace the remission of the same number, nor the
// supplier document's remission ("Remision " and the number).
QString nombreRemisionExcel(const QString &numero, bool esRecibo);

} // namespace modExcel
