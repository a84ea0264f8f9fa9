#pragma once

#include <QString>

// The workbooks the printing engine hands to the operator.
namespace modExcel {

// Writes the letter-size invoice workbook of an invoice: the business logo and block, the
// invoice's date, the document title and the invoice number, the customer block, the item
// table, the discount, the tax bases and taxes, the withholding, the total, two signature lines
// and the invoice footer text, on a page set up for A4 small paper. The invoice is read from the
// history when archivada (of the closed day fecha, "yyyy-MM-dd", or of any when empty), else
// from the open day (a reversed invoice with its reversed lines, under "Factura Reversada");
// nombreCliente is the customer name the caller's account holds. carta and media carta give the
// same workbook. The file is "<document title> <number>.xlsx" in the program's folder (the
// user's data folder when that is not writable), replaced whole on a second print. Its path;
// empty, with the reason in *error, when it could not be written.
QString FacturaExcel(qint32 idfactura, bool archivada, const QString &nombreCliente, bool carta,
                     QString *error = nullptr, const QString &fecha = QString());

} // namespace modExcel
