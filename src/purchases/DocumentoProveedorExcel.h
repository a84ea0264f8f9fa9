#pragma once

#include <QString>

// The workbooks of the supplier invoices.
namespace modExcel {

// Writes one registered supplier invoice as a printable workbook: the business logo and block,
// the working date, the kind and the invoice number, the supplier block, one row per line, the
// tax bases and taxes by tax, the withholdings, the total, two signature lines and the invoice
// footer text. A business in the common regime writes it as a purchase invoice (with each
// line's tax); any other as a remission (no tax column, "MERCANCIA EN CONSIGNACIÓN" at the end).
// The file (nombreDocumentoProveedorExcel) is in the program's folder, or the user's data
// folder when that cannot be written, and is replaced whole. Its path; empty, with the reason
// in *error, when it could not be written: nothing is then to be printed.
QString DocumentoProveedorExcel(const QString &idfactura, qint32 idTercero,
                                QString *error = nullptr);

// The file name: "Factura de compra " or "Remision " (compra false), the invoice number and
// ".xlsx"; a separator of folders in the number becomes "-", so that the file stays in its
// folder.
QString nombreDocumentoProveedorExcel(const QString &idfactura, bool compra);

} // namespace modExcel
