/*
 * Builds a one-sheet workbook with libxlsxwriter under a provisional name and puts it in place of
 * the target only when guardar reaches its last step. Callers number rows and columns from 1, and
 * the helpers turn them into the writer's zero-based indexes. Formats come from formato and belong
 * to the workbook, so they can be used only until it is closed. Writing ends with guardar or the
 * destructor: after either there is no open book or sheet.
 */
#include "LibroExcel.h"

#include "data/Configuracion.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The bytes are a temporary that lives until the end of the calling statement, long enough for the
// writer's call.
QByteArray u8(const QString &texto)
{
    return texto.toUtf8();
}

// Row 1 becomes 0. The type is unsigned, so a row of 0 would wrap to a huge index.
lxw_row_t fila0(int fila)
{
    return lxw_row_t(fila - 1);
}

lxw_col_t columna0(int columna)
{
    return lxw_col_t(columna - 1);
}

} // namespace

QString LibroExcel::rutaDocumento(const QString &nombre)
{
    return QDir(platform::Paths::documentsFolder()).filePath(nombre);
}

QStringList LibroExcel::lineasEstablecimiento(bool conTelefono2)
{
    const Configuracion &c = cfg();
    QString telefono = QStringLiteral("Telefono: ") + c.cfgTelefono1;
    if (conTelefono2) {
        telefono += QStringLiteral(" - ") + c.cfgTelefono2;
    }
    // QString::toUpper follows Unicode: "dirección" gives "DIRECCIÓN".
    return {c.cfgNombreEstablecimiento.toUpper(),
            (QStringLiteral("NIT: ") + c.cfgNumeroIdentificacion).toUpper(),
            c.cfgDireccion.toUpper(), telefono.toUpper()};
}

// m_parcial is built from m_ruta, not from the moved argument, so m_ruta must be declared first in
// the class.
LibroExcel::LibroExcel(QString ruta)
    : m_ruta(std::move(ruta)), m_parcial(m_ruta + QStringLiteral(".parcial"))
{
    // A partial file left by an earlier run would otherwise pass for this one in guardar's isFile
    // test.
    QFile::remove(m_parcial);
    m_libro = workbook_new(QFile::encodeName(m_parcial).constData());
    if (!m_libro) {
        m_error = QStringLiteral("No se pudo crear el libro ") + m_ruta;
        return;
    }
    m_hoja = workbook_add_worksheet(m_libro, nullptr);
}

LibroExcel::~LibroExcel()
{
    LiberarObjetosExcel();
}

// Each call adds a new format to the workbook, even for an equal Estilo; reuse the pointer for
// many cells. A 0 in alignment or border leaves the writer's default.
lxw_format *LibroExcel::formato(const Estilo &estilo)
{
    lxw_format *f = workbook_add_format(m_libro);
    format_set_font_size(f, estilo.puntos);
    if (estilo.horizontal != 0) {
        format_set_align(f, estilo.horizontal);
    }
    if (estilo.vertical != 0) {
        format_set_align(f, estilo.vertical);
    }
    if (estilo.negrita) {
        format_set_bold(f);
    }
    if (estilo.ajustar) {
        format_set_text_wrap(f);
    }
    if (estilo.contable) {
        format_set_num_format(f, kMascaraContable);
    }
    if (estilo.bordeSuperior != 0) {
        format_set_top(f, estilo.bordeSuperior);
    }
    if (estilo.bordeInferior != 0) {
        format_set_bottom(f, estilo.bordeInferior);
    }
    return f;
}

void LibroExcel::texto(int fila, int columna, const QString &texto, lxw_format *formato)
{
    worksheet_write_string(m_hoja, fila0(fila), columna0(columna), u8(texto).constData(), formato);
}

void LibroExcel::numero(int fila, int columna, double valor, lxw_format *formato)
{
    worksheet_write_number(m_hoja, fila0(fila), columna0(columna), valor, formato);
}

void LibroExcel::combinado(int fila, int desde, int hasta, const QString &texto,
                           lxw_format *formato)
{
    worksheet_merge_range(m_hoja, fila0(fila), columna0(desde), fila0(fila), columna0(hasta),
                          u8(texto).constData(), formato);
}

void LibroExcel::altoFila(int fila, double puntos)
{
    worksheet_set_row(m_hoja, fila0(fila), puntos, nullptr);
}

void LibroExcel::anchoColumna(int columna, double caracteres, lxw_format *formato)
{
    worksheet_set_column(m_hoja, columna0(columna), columna0(columna), caracteres, formato);
}

void LibroExcel::establecimiento(int fila, int columna, lxw_format *formato, int hasta,
                                 bool conTelefono2)
{
    const QStringList lineas = lineasEstablecimiento(conTelefono2);
    for (int i = 0; i < lineas.size(); ++i) {
        // The writer refuses to merge a single cell, so a range of one column is written as plain
        // text.
        if (hasta > columna) {
            combinado(fila + i, columna, hasta, lineas.at(i), formato);
        } else {
            texto(fila + i, columna, lineas.at(i), formato);
        }
    }
}

void LibroExcel::filaTitulos(int fila, const QList<Titulo> &titulos, bool cursiva, uint8_t borde,
                             double puntos)
{
    for (int i = 0; i < titulos.size(); ++i) {
        // One format per title, because the alignment may differ from title to title.
        lxw_format *f = formato({.puntos = puntos,
                                 .horizontal = titulos.at(i).horizontal,
                                 .negrita = true,
                                 .bordeSuperior = borde,
                                 .bordeInferior = borde});
        format_set_font_name(f, "Calibri");
        format_set_font_scheme(f, "minor");
        if (cursiva) {
            format_set_italic(f);
        }
        texto(fila, i + 1, titulos.at(i).texto, f);
    }
}

bool LibroExcel::logo()
{
    const QString ruta = platform::Paths::programFolder() + QStringLiteral("/imagenes/ico.png");
    QImageReader lector(ruta);
    const QImage imagen = lector.read();
    if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) {
        return false;
    }
    // The writer places a picture by its pixels at its own resolution (96 when it states none):
    // 100 x 50 points are 100/72 x 50/72 inches at whatever resolution.
    const auto ppp = [](int puntosPorMetro) {
        // Pixels per metre to pixels per inch: 3780 x 0.0254 is about 96.
        const double ppp = puntosPorMetro * 0.0254;
        return ppp > 0 ? ppp : 96.0;
    };
    lxw_image_options opciones = {};
    // A picture 200 pixels wide at 96 per inch gets 100 / 72 x 96 / 200, about 0.67; the two axes
    // scale separately, so the proportions may change.
    opciones.x_scale = 100.0 / 72 * ppp(imagen.dotsPerMeterX()) / imagen.width();
    opciones.y_scale = 50.0 / 72 * ppp(imagen.dotsPerMeterY()) / imagen.height();
    return worksheet_insert_image_opt(m_hoja, 0, 0, QFile::encodeName(ruta).constData(),
                                      &opciones) == LXW_NO_ERROR;
}

void LibroExcel::paginaDocumento(int filasTitulo, int papel)
{
    lxw_header_footer_options margen = {};
    margen.margin = 0.3;
    worksheet_set_header_opt(m_hoja, "&RPagina &P/&N", &margen);
    worksheet_set_footer_opt(m_hoja, "", &margen);
    worksheet_set_margins(m_hoja, 0.7, 0.7, 0.75, 0.75);
    worksheet_set_portrait(m_hoja);
    worksheet_set_print_scale(m_hoja, 100);
    if (papel > 0) {
        worksheet_set_paper(m_hoja, uint8_t(papel));
    }
    if (filasTitulo > 0) {
        // Counts rows from the top: 3 repeats rows 1 to 3 on the printed pages.
        worksheet_repeat_rows(m_hoja, 0, fila0(filasTitulo));
    }
}

bool LibroExcel::guardar()
{
    if (!m_libro) {
        return false;
    }
    const lxw_error cierre = workbook_close(m_libro);
    // workbook_close frees the book even when it fails, so the pointers are cleared before the
    // result is checked; otherwise the destructor would close it again.
    m_libro = nullptr;
    m_hoja = nullptr;
    if (cierre != LXW_NO_ERROR || !QFileInfo(m_parcial).isFile()) {
        QFile::remove(m_parcial);
        m_error = QStringLiteral("No se pudo guardar el libro %1: %2")
                      .arg(m_ruta, QString::fromUtf8(lxw_strerror(cierre)));
        return false;
    }
    // QFile::rename does not overwrite, so the old book goes first, and only once the new one has
    // been closed and found on disk.
    if ((QFileInfo::exists(m_ruta) && !QFile::remove(m_ruta)) ||
        !QFile::rename(m_parcial, m_ruta)) {
        QFile::remove(m_parcial);
        m_error =
            QStringLiteral("No se pudo reemplazar el libro %1: el archivo está en uso").arg(m_ruta);
        return false;
    }
    return true;
}

void LibroExcel::LiberarObjetosExcel()
{
    // After guardar the pointer is null, so the destructor returns here and leaves the saved
    // document alone.
    if (!m_libro) {
        return;
    }
    // The writer frees its objects when it closes; what it wrote is not the document.
    workbook_close(m_libro);
    m_libro = nullptr;
    m_hoja = nullptr;
    QFile::remove(m_parcial);
}
