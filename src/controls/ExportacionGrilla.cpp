/*
 * Turns the report grid, read through GrillaExportable, into clipboard text, an HTML table or a
 * whole page on disk. For a page the calls go in order: tablaHtml makes the table, then
 * escribirHtml wraps it in the styled page and writes it as UTF-8, returning the path for the
 * caller to open. The class keeps no state; the html string is what the caller carries from one
 * step to the next.
 */
#include "ExportacionGrilla.h"

#include "UtilidadesPantalla.h"

#include "excel/GrillaExportable.h"

#include "platform/Paths.h"

#include "data/ModuleMsg.h"
#include "data/Utilidades.h"

#include <QFile>

namespace {

QString estiloHtml()
{
    return QStringLiteral(
        "<style>body{font-family: Arial,Helvetica Neue,Helvetica,sans-serif;font-size: 12px;"
        "font-style: normal;font-variant: normal;font-weight: 400;}"
        "span{font-family: Arial,Helvetica Neue,Helvetica,sans-serif;font-size: 10px;"
        "font-style: normal;font-variant: normal;font-weight: 400;};"
        "td{font-size: 12px;padding-left: 5px}th{border: #000 solid 1px;}"
        "table{width:100%; border-collapse: collapse; border: #000 solid 1px;}</style>");
}

} // namespace

QString ExportacionGrilla::textoPortapapeles(const GrillaExportable &g)
{
    QString texto;
    const int columnas = g.columnas();
    for (int r = 0; r < g.filas(); ++r) {
        // Starts at 1 to leave out the link column. No separator is added here: the tab comes with
        // the text CeldaPortapapeles returns.
        for (int c = 1; c < columnas; ++c) {
            texto += Utilidades::CeldaPortapapeles(g.texto(r, c));
        }
        texto += QStringLiteral("\r\n");
    }
    return texto;
}

QString ExportacionGrilla::tablaHtml(const GrillaExportable &g, const QString &titulo)
{
    const int columnas = g.columnas();
    QString html =
        QStringLiteral("<h1>") + titulo.toHtmlEscaped() + QStringLiteral("</h1><table><tr>");
    for (int c = 1; c < columnas; ++c) {
        html += QStringLiteral("<th>") + g.texto(0, c).toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    // Row 0 has already gone out as the th cells, so the data starts at row 1.
    for (int r = 1; r < g.filas(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 1; c < columnas; ++c) {
            html +=
                QStringLiteral("<td>") + g.texto(r, c).toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QString ExportacionGrilla::escribirHtml(QString &html, const QString &title,
                                        const QString &extension)
{
    html = QStringLiteral("<html><head><meta charset=\"utf-8\">") + estiloHtml() +
           QStringLiteral("<title>") + title.toHtmlEscaped() +
           QStringLiteral("</title></head><body>") + html + QStringLiteral("</body></html>");
    QString error;
    const QString ruta =
        Utilidades::ArchivoInforme(QStringLiteral("ReportZafiroPOS"), extension, &error);
    if (ruta.isEmpty()) {
        ModuleMsg::MensajeError(error);
        return {};
    }
    QFile archivo(ruta);
    const QByteArray bytes = html.toUtf8() + "\r\n";
    // A short write or a failed flush counts as a failure too: a full disk may show up only when
    // the buffer is flushed, and the path of a cut page must not be returned.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archivo.write(bytes) != bytes.size() || !archivo.flush()) {
        // The message is built before close and remove, while archivo still holds the error of the
        // step that failed.
        ModuleMsg::MensajeError(QStringLiteral("No se pudo guardar el archivo ") + ruta +
                                QStringLiteral(": ") + archivo.errorString());
        archivo.close();
        QFile::remove(ruta);
        return {};
    }
    archivo.close();
    return ruta;
}

QString ExportacionGrilla::carpetaLibros()
{
    return platform::Paths::documentsFolder() + QStringLiteral("/Exportaciones");
}
