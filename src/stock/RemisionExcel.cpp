#include "RemisionExcel.h"

#include "DAO_Inventar.h"
#include "DAO_MovInv.h"

#include "excel/LibroExcel.h"

#include "data/Configuracion.h"
#include "data/FichaTercero.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

namespace modExcel {

namespace {

class Hoja {
public:
    Hoja(lxw_workbook *libro, lxw_worksheet *hoja) : m_libro(libro), m_hoja(hoja) {}

    lxw_format *formato(uint8_t alineacion = 0)
    {
        lxw_format *f = workbook_add_format(m_libro);
        format_set_font_size(f, 9);
        if (alineacion != 0)
            format_set_align(f, alineacion);
        return f;
    }
    // fila and columna count from 1 and from "A", as the sheet names them.
    void texto(int fila, char columna, const QString &texto, lxw_format *f)
    {
        worksheet_write_string(m_hoja, lxw_row_t(fila - 1), lxw_col_t(columna - 'A'),
                               texto.toUtf8().constData(), f);
    }
    void numero(int fila, char columna, double valor, lxw_format *f)
    {
        worksheet_write_number(m_hoja, lxw_row_t(fila - 1), lxw_col_t(columna - 'A'), valor, f);
    }
    [[nodiscard]] lxw_worksheet *hoja() const { return m_hoja; }

private:
    lxw_workbook *m_libro;
    lxw_worksheet *m_hoja;
};

QString fallo(QString *error, const QString &motivo)
{
    if (error)
        *error = motivo;
    return {};
}

// The counterparty block from row 8; the row of the list header that follows it.
int bloqueTercero(Hoja &h, const FichaTercero &t, lxw_format *f)
{
    if (t.idTercero == 0)
        return 8;
    if (!t.CodSucursal.isEmpty()) {
        for (const FichaSucursal &s : t.Sucursales) {
            if (s.IdSyA != t.CodSucursal)
                continue;
            h.texto(8, 'A', (t.Nombre + QStringLiteral(" - ") + s.Nombre).toUpper(), f);
            h.texto(8, 'C', (QStringLiteral("Nit/Cedula: ") + t.IdDocumento).toUpper(), f);
            h.texto(9, 'A', (QStringLiteral("Dirección: ") + s.Direccion).toUpper(), f);
            h.texto(9, 'C', (QStringLiteral("Telefono: ") + s.Telefono).toUpper(), f);
            return 11;
        }
        return 10;
    }
    h.texto(8, 'A', t.Nombre.toUpper(), f);
    h.texto(8, 'C', (QStringLiteral("Nit/Cedula: ") + t.IdDocumento).toUpper(), f);
    h.texto(9, 'A', (QStringLiteral("Dirección: ") + t.Direccion).toUpper(), f);
    h.texto(9, 'C', (QStringLiteral("Cliente: ") + QString::number(t.idTercero)).toUpper(), f);
    h.texto(10, 'C', (QStringLiteral("Telefono: ") + t.Telefono1).toUpper(), f);
    return 12;
}

void pagina(lxw_worksheet *hoja, int filaTitulos)
{
    lxw_header_footer_options margen = {};
    margen.margin = 0.3;
    worksheet_set_header_opt(hoja, "&RPagina &P/&N", &margen);
    worksheet_set_footer_opt(hoja, "", &margen);
    worksheet_set_margins(hoja, 0.7, 0.7, 0.75, 0.75);
    worksheet_set_portrait(hoja);
    worksheet_repeat_rows(hoja, 0, lxw_row_t(filaTitulos - 1));
}

} // namespace

QString RemisionExcel(const QString &numero, const FichaTercero &tercero, bool esRecibo,
                      bool encabezados, bool hoy, QString *error)
{
    const Configuracion &c = cfg();
    const QString ruta =
        QDir(platform::Paths::documentsFolder()).filePath(numero + QStringLiteral(".xlsx"));
    const QList<FichaMovimiento> lineas =
        DAO_MovInv().getDocumentoRs(numero, esRecibo, tercero, hoy);

    LibroExcel marco(ruta);
    if (!marco.abierto())
        return fallo(error, marco.error());
    lxw_workbook *libro = marco.libro();
    Hoja h(libro, marco.hoja());
    lxw_format *normal = h.formato();
    lxw_format *izquierda = h.formato(LXW_ALIGN_LEFT);
    lxw_format *centro = h.formato(LXW_ALIGN_CENTER);
    lxw_format *derecha = h.formato(LXW_ALIGN_RIGHT);
    lxw_format *nombre = h.formato(LXW_ALIGN_LEFT);
    format_set_align(nombre, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(nombre);

    lxw_format *titulo = h.formato(LXW_ALIGN_CENTER);
    format_set_font_size(titulo, 14);
    format_set_bold(titulo);
    h.texto(1, 'B',
            esRecibo ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS")
                     : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"),
            titulo);
    const QString negocio[] = {c.cfgNombreEstablecimiento,
                               QStringLiteral("NIT: ") + c.cfgNumeroIdentificacion, c.cfgDireccion,
                               QStringLiteral("Telefono: ") + c.cfgTelefono1};
    for (int i = 0; i < 4; ++i)
        h.texto(3 + i, 'A', negocio[i].toUpper(), normal);
    const FichaMovimiento &primera = lineas.first();
    const auto fecha = Utilidades::LeerFechaHora(primera.Fecha);
    h.texto(3, 'C',
            (QStringLiteral("Fecha: ") +
             (fecha ? fecha->date().toString(QStringLiteral("dd/MM/yyyy")) : QString()))
                .toUpper(),
            normal);
    h.texto(4, 'C', (QStringLiteral("Remision #: ") + numero).toUpper(), normal);
    if (esRecibo)
        h.texto(5, 'C', (QStringLiteral("Recibo De Mercancia #: ") + primera.NumeroRR).toUpper(),
                normal);

    const int n = bloqueTercero(h, tercero, normal);
    const QStringList titulos = {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"),
                                 QStringLiteral("CANTIDAD"), QStringLiteral("UNIDAD"),
                                 QStringLiteral("STANDAR")};
    const uint8_t alineaciones[] = {LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_CENTER,
                                    LXW_ALIGN_RIGHT, LXW_ALIGN_RIGHT};
    for (int i = 0; i < 5; ++i) {
        lxw_format *f = h.formato(alineaciones[i]);
        format_set_bold(f);
        format_set_italic(f);
        format_set_font_name(f, "Calibri");
        format_set_top(f, LXW_BORDER_DOUBLE);
        format_set_bottom(f, LXW_BORDER_DOUBLE);
        h.texto(n, char('A' + i), titulos.at(i), f);
    }
    const double anchos[] = {8, 35, 10, 10};
    for (int i = 0; i < 4; ++i)
        worksheet_set_column(h.hoja(), lxw_col_t(i), lxw_col_t(i), anchos[i], normal);
    worksheet_set_column(h.hoja(), 4, 4, LXW_DEF_COL_WIDTH, normal);
    if (encabezados)
        pagina(h.hoja(), n);

    DAO_Inventar inventario;
    int fila = n;
    for (const FichaMovimiento &l : lineas) {
        ++fila;
        h.numero(fila, 'A', l.Codigo, izquierda);
        h.texto(fila, 'B', l.Nombre, nombre);
        h.texto(fila, 'C', TextoNumerico::regional().toString(l.Cantidad, 'f', 2), centro);
        h.texto(fila, 'D', l.Unidad, derecha);
        const QString standar = inventario.cargarInsumo(QString::number(l.Codigo), false).Standar;
        if (const auto valor = TextoNumerico::aNumero(standar))
            h.numero(fila, 'E', *valor * l.Cantidad, derecha);
        else
            h.texto(fila, 'E', standar, derecha);
    }
    // The double line runs under the empty row after the last line.
    lxw_format *cierre = h.formato();
    format_set_bottom(cierre, LXW_BORDER_DOUBLE);
    for (int col = 0; col < 5; ++col)
        worksheet_write_blank(h.hoja(), lxw_row_t(fila), lxw_col_t(col), cierre);
    const QString firma(36, QLatin1Char('_'));
    h.texto(fila + 6, 'A', firma, normal);
    h.texto(fila + 6, 'C', firma, normal);
    h.texto(fila + 7, 'A', QStringLiteral("FIRMA Y SELLO ALMACEN"), normal);
    h.texto(fila + 7, 'C', QStringLiteral("ACEPTADA POR"), normal);

    if (!marco.guardar())
        return fallo(error, marco.error());
    return ruta;
}

} // namespace modExcel
