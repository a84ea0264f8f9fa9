#include "FacturaExcel.h"

#include "DocumentosCuenta.h"

#include "excel/LibroExcel.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <xlsxwriter.h>

#include <cmath>

namespace modExcel {

namespace {

const char *const kContable = LibroExcel::kMascaraContable;
// Withholding applies from this sum of tax bases on.
constexpr double kBaseRetencion = 803331;
constexpr double kAltoFila = 12.5;
// The logo is 100 x 50 points: at 96 pixels to the inch, 133 x 67 pixels.
constexpr double kAnchoLogo = 100.0 * 96 / 72;
constexpr double kAltoLogo = 50.0 * 96 / 72;

QByteArray u8(const QString &texto)
{
    return texto.toUtf8();
}

// The formats of the sheet, each made once per workbook.
class Formatos {
public:
    explicit Formatos(lxw_workbook *libro) : m_libro(libro) {}

    // Size 9 and centred vertically, as the whole sheet is; the rest as asked.
    lxw_format *formato(double puntos = 9, bool negrita = false, uint8_t alineacion = 0,
                        bool contable = false)
    {
        lxw_format *f = workbook_add_format(m_libro);
        format_set_font_size(f, puntos);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (alineacion != 0)
            format_set_align(f, alineacion);
        if (negrita)
            format_set_bold(f);
        if (contable)
            format_set_num_format(f, kContable);
        return f;
    }

private:
    lxw_workbook *m_libro;
};

CuentaFactura leerCuenta(qint32 idfactura, bool archivada, bool *reversada)
{
    *reversada = false;
    QString mesa;
    if (archivada)
        return Dao_ConGen().CargarFacturaHistorico(idfactura, mesa, QString());
    qint32 factura = idfactura;
    CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);
    // Reversed and not paid again: what it was is in the audit log.
    if (!cuenta.tienePagos && DAO_Correcciones().FacturaReversada(idfactura)) {
        *reversada = true;
        cuenta = DAO_Correcciones().getCorreccionesFactura(idfactura, true);
        // Its reversed lines count from the first, as every account's lines do.
        cuenta.lineas.prepend(LineaComanda{});
    }
    return cuenta;
}

bool fallo(QString *error, const QString &motivo)
{
    if (error)
        *error = motivo;
    return false;
}

void escribirTexto(lxw_worksheet *hoja, int fila, int columna, const QString &texto,
                   lxw_format *formato)
{
    worksheet_write_string(hoja, lxw_row_t(fila), lxw_col_t(columna), u8(texto).constData(),
                           formato);
}

void escribirNumero(lxw_worksheet *hoja, int fila, int columna, double valor, lxw_format *formato)
{
    worksheet_write_number(hoja, lxw_row_t(fila), lxw_col_t(columna), valor, formato);
}

void pagina(lxw_worksheet *hoja)
{
    lxw_header_footer_options encabezado = {};
    encabezado.margin = 0.3;
    worksheet_set_header_opt(hoja, "&RPagina &P/&N", &encabezado);
    worksheet_set_margins(hoja, 0.7, 0.7, 0.75, 0.75);
    worksheet_set_portrait(hoja);
    worksheet_set_paper(hoja, 10); // A4 small, 210 x 297 mm, for both invoice sizes
}

} // namespace

QString FacturaExcel(qint32 idfactura, bool archivada, const QString &nombreCliente, bool carta,
                     QString *error)
{
    Q_UNUSED(carta); // both paper sizes give the same workbook
    const Configuracion &c = cfg();
    bool reversada = false;
    const CuentaFactura cuenta = leerCuenta(idfactura, archivada, &reversada);

    const QString titulo = c.cfgNombreFacturaCerrada;
    const QString ruta = QDir(platform::Paths::documentsFolder())
                             .filePath(QStringLiteral("%1 %2.xlsx").arg(titulo).arg(idfactura));
    LibroExcel marco(ruta);
    if (!marco.abierto()) {
        fallo(error, marco.error());
        return {};
    }
    lxw_workbook *libro = marco.libro();
    lxw_worksheet *hoja = marco.hoja();
    Formatos formatos(libro);
    lxw_format *normal = formatos.formato();
    lxw_format *izquierda = formatos.formato(9, false, LXW_ALIGN_LEFT);
    lxw_format *centro = formatos.formato(9, false, LXW_ALIGN_CENTER);
    lxw_format *derecha = formatos.formato(9, false, LXW_ALIGN_RIGHT);
    lxw_format *contableCentro = formatos.formato(9, false, LXW_ALIGN_CENTER, true);
    lxw_format *contableDerecha = formatos.formato(9, false, LXW_ALIGN_RIGHT, true);

    pagina(hoja);

    // The sheet's own font size for the cells nothing else formats.
    for (int col = 0; col < 6; ++col)
        worksheet_set_column(hoja, lxw_col_t(col), lxw_col_t(col),
                             col == 0 ? 8 : (col == 1 ? 30 : 10), normal);

    const QString logo = platform::Paths::programFolder() + QStringLiteral("/imagenes/ico.png");
    const QSize tamano = QImageReader(logo).size();
    if (tamano.isValid() && tamano.width() > 0 && tamano.height() > 0) {
        lxw_image_options opciones = {};
        opciones.x_scale = kAnchoLogo / tamano.width();
        opciones.y_scale = kAltoLogo / tamano.height();
        worksheet_insert_image_opt(hoja, 0, 0, QFile::encodeName(logo).constData(), &opciones);
    }

    // The business block and the document block.
    lxw_format *encabezado8 = formatos.formato(8, false, LXW_ALIGN_CENTER);
    if (reversada) {
        lxw_format *reversa = formatos.formato(8, true, LXW_ALIGN_CENTER);
        worksheet_merge_range(hoja, 0, 1, 0, 3, "Factura Reversada", reversa);
    }
    const QString negocio[] = {c.cfgNombreEstablecimiento,
                               QStringLiteral("NIT: ") + c.cfgNumeroIdentificacion, c.cfgDireccion,
                               QStringLiteral("Telefono: ") + c.cfgTelefono1 +
                                   QStringLiteral(" - ") + c.cfgTelefono2};
    for (int i = 0; i < 4; ++i)
        worksheet_merge_range(hoja, lxw_row_t(i + 1), 1, lxw_row_t(i + 1), 3,
                              u8(negocio[i].toUpper()).constData(), encabezado8);
    lxw_format *documento8 = formatos.formato(8, false, LXW_ALIGN_RIGHT);
    escribirTexto(
        hoja, 1, 5,
        (QStringLiteral("Fecha: ") + DocumentosCuenta::fechaCorta(c.FechaTrabajoTexto)).toUpper(),
        documento8);
    escribirTexto(hoja, 2, 5, titulo.toUpper(), documento8);
    const QString numero =
        (c.cfgFacturaPrefijo.isEmpty() ? QString() : c.cfgFacturaPrefijo + QLatin1Char('-')) +
        QString::number(idfactura);
    escribirTexto(hoja, 3, 5, numero.toUpper(), formatos.formato(10, true, LXW_ALIGN_RIGHT));

    // The customer block.
    int fila = 6;
    const FichaTercero &cliente = cuenta.tercero;
    if (!cliente.Nombre.isEmpty()) {
        escribirTexto(hoja, 6, 0, nombreCliente.toUpper(), normal);
        escribirTexto(hoja, 6, 4, (QStringLiteral("Nit/Cedula: ") + cliente.IdDocumento).toUpper(),
                      normal);
        escribirTexto(hoja, 7, 0, (QStringLiteral("Dirección: ") + cliente.Direccion).toUpper(),
                      normal);
        escribirTexto(hoja, 7, 2, QStringLiteral("CLIENTE: %1").arg(cliente.idTercero), normal);
        escribirTexto(hoja, 7, 4, (QStringLiteral("Telefono: ") + cliente.Telefono1).toUpper(),
                      normal);
        fila = 9;
    }

    // The item table.
    const char *titulos[] = {"COD. REF",      "DESCRIPCIÓN", "CANTIDAD",
                             "VLR. UNITARIO", "IMPUESTO",    "TOTAL"};
    for (int col = 0; col < 6; ++col) {
        lxw_format *f = formatos.formato(9, true,
                                         col == 0   ? LXW_ALIGN_LEFT
                                         : col == 5 ? LXW_ALIGN_RIGHT
                                                    : LXW_ALIGN_CENTER);
        format_set_font_name(f, "Calibri");
        format_set_font_scheme(f, "minor");
        format_set_top(f, LXW_BORDER_THIN);
        format_set_bottom(f, LXW_BORDER_THIN);
        worksheet_write_string(hoja, lxw_row_t(fila), lxw_col_t(col), titulos[col], f);
    }
    worksheet_repeat_rows(hoja, 0, lxw_row_t(fila));
    ++fila;

    lxw_format *descripcion = formatos.formato(9, false, LXW_ALIGN_LEFT);
    format_set_text_wrap(descripcion);
    for (qsizetype i = 1; i < cuenta.lineas.size(); ++i, ++fila) {
        const LineaComanda &l = cuenta.lineas.at(i);
        if (l.CodigoAB != 0)
            escribirTexto(hoja, fila, 0, QString::number(l.CodigoAB), izquierda);
        escribirTexto(hoja, fila, 1, l.NombreProducto, descripcion);
        escribirNumero(hoja, fila, 2, std::abs(l.cantidad), centro);
        // A line without a quantity has no unit value.
        if (l.cantidad != 0)
            escribirNumero(hoja, fila, 3, std::abs(l.valor / l.cantidad), contableCentro);
        if (!l.ImpX.trimmed().isEmpty())
            escribirTexto(hoja, fila, 4, l.ImpX, centro);
        escribirNumero(hoja, fila, 5, std::abs(l.valor), contableDerecha);
    }

    // The totals block, after one empty row.
    ++fila;
    lxw_format *borde = formatos.formato();
    format_set_top(borde, LXW_BORDER_THIN);
    for (int col = 0; col < 6; ++col)
        worksheet_write_blank(hoja, lxw_row_t(fila), lxw_col_t(col), borde);
    const auto lineaTotal = [&](const QString &etiqueta, double valor) {
        worksheet_set_row(hoja, lxw_row_t(fila), kAltoFila, nullptr);
        escribirTexto(hoja, fila, 4, etiqueta, derecha);
        escribirNumero(hoja, fila, 5, valor, contableDerecha);
        ++fila;
    };
    if (cuenta.valorDescuento > 0)
        lineaTotal(QStringLiteral("Descuento en ventas "), -cuenta.valorDescuento);
    if (c.cfgRegimen == QStringLiteral("Comun") && !cuenta.impuestos.isEmpty() &&
        !cuenta.impuestos.first().nombre.isEmpty()) {
        double bases = 0;
        for (const ImpuestoCuenta &impuesto : cuenta.impuestos) {
            lineaTotal(QStringLiteral("Base ") + impuesto.nombre, impuesto.base);
            lineaTotal(impuesto.nombre, impuesto.valor);
            bases += impuesto.base;
        }
        if (cliente.regimen.toUpper() == QStringLiteral("COMUN") && bases >= kBaseRetencion)
            lineaTotal(QStringLiteral("Rte. Fuente"), -cuenta.retencion);
    }
    const int total = fila;
    escribirTexto(hoja, total, 4, QStringLiteral("TOTAL FACTURA"),
                  formatos.formato(9, true, LXW_ALIGN_RIGHT));
    escribirNumero(hoja, total, 5, cuenta.totalPagar,
                   formatos.formato(9, true, LXW_ALIGN_RIGHT, true));
    for (int r = total; r <= total + 11; ++r)
        worksheet_set_row(hoja, lxw_row_t(r), kAltoFila, nullptr);

    // Signatures and the invoice footer text.
    const QString linea(36, QLatin1Char('_'));
    escribirTexto(hoja, total + 3, 0, linea, normal);
    escribirTexto(hoja, total + 3, 3, linea, normal);
    escribirTexto(hoja, total + 4, 0, QStringLiteral("FIRMA Y SELLO DEL EMISOR"), normal);
    escribirTexto(hoja, total + 4, 3, QStringLiteral("ACEPTADA POR"), normal);
    lxw_format *pie = formatos.formato(7, false, LXW_ALIGN_LEFT);
    format_set_text_wrap(pie);
    worksheet_merge_range(hoja, lxw_row_t(total + 6), 0, lxw_row_t(total + 10), 5,
                          u8(c.cfgPieDeFactura).constData(), pie);

    if (!marco.guardar()) {
        fallo(error, marco.error());
        return {};
    }
    return ruta;
}

} // namespace modExcel
