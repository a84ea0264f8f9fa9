#pragma once

#include <QList>
#include <QString>

class Avance;
class GrillaExportable;
class Recordset;

// Workbooks that the program hands to the operator, written directly as .xlsx files.
namespace modExcel {

// The table workbook of a grid: the establishment lines in rows 1 to 4, the title in row 6, the
// grid's row 0 as the titles of row 7 and its data rows from row 8, rows 7 onward being the Excel
// table "Tabla2" in the style "TableStyleLight9"; numbers as numbers, days and moments as date
// cells shown dd/mm/yyyy and dd/mm/yyyy hh:mm, except in the columns listed in columnasTexto,
// whose cells are written as the texts they are (codes: "0012" as a number would read back as
// another code, "12").
// The file at ruta is replaced only by a complete workbook. True only when the file was written;
// otherwise the operator is told why and any file already at ruta is left as it was.
bool ExportarTablaExcel(QString &ruta, const GrillaExportable &grilla, QString &titulo,
                        Avance *barra, const QList<int> &columnasTexto = {});

// Reads the first sheet of a table workbook back: one field per column title of row 7, from
// column A to the first empty title; one record per row from row 8 down to the first row whose
// first two cells are both empty; a text cell gives its text without surrounding blanks (a code
// "0012" stays "0012"), a number cell its number, so that nothing depends on the station's locale
// (its text is the plain form: 12, 1500.5), a date cell its QDate (QDateTime when it holds a
// time). The bar runs from 0 to
// the number of rows. A file that cannot be read, or two titles alike, give a recordset whose
// ok() is false and whose errorText() says why; nothing is shown here.
Recordset ImportarTablaExcel(const QString &ruta, Avance *barra);

} // namespace modExcel
