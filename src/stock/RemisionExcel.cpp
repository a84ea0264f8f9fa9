/*
 * Lays out one stock document, a remission or a receipt, as a workbook from top to bottom. The
 * ledger's lines are read first, then the fixed title and heading rows are written, then the
 * counterparty block, whose height decides the row where the list header goes. Everything below is
 * placed relative to that row: the lines, the closing border and the signatures. A failure to open
 * or save leaves through one helper, so the caller gets either a path or an empty text with the
 * reason.
 */
#include "RemisionExcel.h"

#include "DAO_Inventar.h"
#include "DAO_MovInv.h"

#include "excel/LibroExcel.h"

#include "domain/FichaTercero.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <xlsxwriter.h>

namespace modExcel {

namespace {

// Gives the empty path that stands for failure; the reason is stored only when the caller passed
// somewhere to put it.
QString fallo(QString *error, const QString &motivo)
{
    if (error) {
        *error = motivo;
    }
    return {};
}

// The counterparty block from row 8; the row of the list header that follows it.
int bloqueTercero(LibroExcel &h, const FichaTercero &t, lxw_format *f)
{
    // With no counterparty the list header takes row 8 itself, so no gap is left.
    if (t.idTercero == 0) {
        return 8;
    }
    // A chosen branch replaces the main address and telephone with its own. If no branch has that
    // code nothing is written, and the header goes to row 10.
    if (!t.CodSucursal.isEmpty()) {
        for (const FichaSucursal &s : t.Sucursales) {
            if (s.IdSyA != t.CodSucursal) {
                continue;
            }
            h.texto(8, 1, (t.Nombre + QStringLiteral(" - ") + s.Nombre).toUpper(), f);
            h.texto(8, 3, (QStringLiteral("Nit/Cedula: ") + t.IdDocumento).toUpper(), f);
            h.texto(9, 1, (QStringLiteral("Dirección: ") + s.Direccion).toUpper(), f);
            h.texto(9, 3, (QStringLiteral("Telefono: ") + s.Telefono).toUpper(), f);
            return 11;
        }
        return 10;
    }
    h.texto(8, 1, t.Nombre.toUpper(), f);
    h.texto(8, 3, (QStringLiteral("Nit/Cedula: ") + t.IdDocumento).toUpper(), f);
    h.texto(9, 1, (QStringLiteral("Dirección: ") + t.Direccion).toUpper(), f);
    h.texto(9, 3, (QStringLiteral("Cliente: ") + QString::number(t.idTercero)).toUpper(), f);
    h.texto(10, 3, (QStringLiteral("Telefono: ") + t.Telefono1).toUpper(), f);
    // Rows 8 to 10 are filled and row 11 stays empty before the header; the branch form fills one
    // row less and returns 11.
    return 12;
}

} // namespace

QString nombreRemisionExcel(const QString &numero, bool esRecibo)
{
    return (esRecibo ? QStringLiteral("Recepcion ") : QString()) + numero + QStringLiteral(".xlsx");
}

QString RemisionExcel(const QString &numero, const FichaTercero &tercero, bool esRecibo,
                      bool encabezados, bool hoy, QString *error)
{
    const QString ruta = LibroExcel::rutaDocumento(nombreRemisionExcel(numero, esRecibo));
    const QList<FichaMovimiento> lineas =
        DAO_MovInv().getDocumentoRs(numero, esRecibo, tercero, hoy);

    LibroExcel h(ruta);
    if (!h.abierto()) {
        return fallo(error, h.error());
    }
    lxw_format *normal = h.formato({});
    lxw_format *izquierda = h.formato({.horizontal = LXW_ALIGN_LEFT});
    lxw_format *centro = h.formato({.horizontal = LXW_ALIGN_CENTER});
    lxw_format *derecha = h.formato({.horizontal = LXW_ALIGN_RIGHT});
    lxw_format *nombre = h.formato(
        {.horizontal = LXW_ALIGN_LEFT, .vertical = LXW_ALIGN_VERTICAL_CENTER, .ajustar = true});

    h.texto(1, 2,
            esRecibo ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS")
                     : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"),
            h.formato({.puntos = 14, .horizontal = LXW_ALIGN_CENTER, .negrita = true}));
    h.establecimiento(3, 1, normal);
    const FichaMovimiento &primera = lineas.first();
    const auto fecha = Utilidades::LeerFechaHora(primera.Fecha);
    // The date comes from the first line and stands for the whole document; one that cannot be
    // read leaves the label alone.
    h.texto(3, 3,
            (QStringLiteral("Fecha: ") +
             (fecha ? fecha->date().toString(QStringLiteral("dd/MM/yyyy")) : QString()))
                .toUpper(),
            normal);
    h.texto(4, 3, (QStringLiteral("Remision #: ") + numero).toUpper(), normal);
    if (esRecibo) {
        h.texto(5, 3, (QStringLiteral("Recibo De Mercancia #: ") + primera.NumeroRR).toUpper(),
                normal);
    }

    const int n = bloqueTercero(h, tercero, normal);
    h.filaTitulos(n,
                  {{QStringLiteral("COD. REF"), LXW_ALIGN_LEFT},
                   {QStringLiteral("DESCRIPCIÓN"), LXW_ALIGN_CENTER},
                   {QStringLiteral("CANTIDAD"), LXW_ALIGN_CENTER},
                   {QStringLiteral("UNIDAD"), LXW_ALIGN_RIGHT},
                   {QStringLiteral("STANDAR"), LXW_ALIGN_RIGHT}},
                  true, LXW_BORDER_DOUBLE);
    // One width for each of the five columns, taken at col - 1; a new column needs its entry here,
    // its title above and a wider closing border.
    const double anchos[] = {8, 35, 10, 10, LXW_DEF_COL_WIDTH};
    for (int col = 1; col <= 5; ++col) {
        h.anchoColumna(col, anchos[col - 1], normal);
    }
    if (encabezados) {
        // The repeated rows end at n, which moves with the counterparty block, so this has to wait
        // until that block is written.
        h.paginaDocumento(n);
    }

    DAO_Inventar inventario;
    int fila = n;
    for (const FichaMovimiento &l : lineas) {
        ++fila;
        h.numero(fila, 1, l.Codigo, izquierda);
        h.texto(fila, 2, l.Nombre, nombre);
        // Written as text with two decimals in the regional format, while the standard below is
        // multiplied by the unrounded quantity.
        h.texto(fila, 3, TextoNumerico::regional().toString(l.Cantidad, 'f', 2), centro);
        h.texto(fila, 4, l.Unidad, derecha);
        const QString standar = inventario.cargarInsumo(QString::number(l.Codigo), false).Standar;
        // A standard of 2 on a line of 3 units is written as the number 6; a standard that is not
        // a number is copied as it stands.
        if (const auto valor = TextoNumerico::aNumero(standar)) {
            h.numero(fila, 5, *valor * l.Cantidad, derecha);
        } else {
            h.texto(fila, 5, standar, derecha);
        }
    }
    // The double line runs under the empty row after the last line.
    lxw_format *cierre = h.formato({.bordeInferior = LXW_BORDER_DOUBLE});
    // The library counts rows and columns from 0, the helpers above from 1. With the header on row
    // 12 and two lines, fila is 14, which here means sheet row 15, and the signatures go on rows
    // 20 and 21.
    for (int col = 0; col < 5; ++col) {
        worksheet_write_blank(h.hoja(), lxw_row_t(fila), lxw_col_t(col), cierre);
    }
    const QString firma(36, QLatin1Char('_'));
    h.texto(fila + 6, 1, firma, normal);
    h.texto(fila + 6, 3, firma, normal);
    h.texto(fila + 7, 1, QStringLiteral("FIRMA Y SELLO ALMACEN"), normal);
    h.texto(fila + 7, 3, QStringLiteral("ACEPTADA POR"), normal);

    if (!h.guardar()) {
        return fallo(error, h.error());
    }
    return ruta;
}

} // namespace modExcel
