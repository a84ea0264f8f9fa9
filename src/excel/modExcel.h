#pragma once

#include <QString>

class GrillaExportable;
class QProgressBar;

// Workbooks that the program hands to the operator, written directly as .xlsx files.
namespace modExcel {

// The table workbook of a grid: the establishment lines in rows 1 to 4, the title in row 6, the
// grid's row 0 as the titles of row 7 and its data rows from row 8, rows 7 onward being the Excel
// table "Tabla2" in the style "TableStyleLight9"; numbers as numbers, dates as year/month/day.
// The file at ruta is replaced only by a complete workbook. True only when the file was written;
// otherwise the operator is told why and any file already at ruta is left as it was.
bool ExportarTablaExcel(QString &ruta, const GrillaExportable &grilla, QString &titulo,
                        QProgressBar *barra);

// Gives the report grids their workbook export (call once at start-up).
void InstalarEnGrillas();

} // namespace modExcel
