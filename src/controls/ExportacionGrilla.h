#pragma once

#include <QString>

class GrillaExportable;

// The report grid's texts for the clipboard and the web page or spreadsheet it opens: row 0 is
// the header, column 0 (the link column) is left out.
class ExportacionGrilla {
public:
    // Tab-separated cells and CRLF-ended rows; numbers in the default notation.
    static QString textoPortapapeles(const GrillaExportable &g);
    // The title as a heading and the grid as an HTML table, texts escaped.
    static QString tablaHtml(const GrillaExportable &g, const QString &titulo);
    // Wraps html into a whole page (html holds it afterwards) and writes it to a new report file
    // "ReportZafiroPOS" (Utilidades::ArchivoInforme); returns the path, or empty after telling
    // the operator.
    static QString escribirHtml(QString &html, const QString &title, const QString &extension);

    // The folder the grid's workbooks go to: "Exportaciones" in the program's documents folder,
    // where the operator finds them again (never the temporary folder, which is emptied).
    static QString carpetaLibros();
};
