/*
 * Builds the workbook of one invoice and returns its path. The account is read first, because
 * every block of the sheet takes its figures from it. The blocks then go down the sheet in a fixed
 * order, and each function hands back the row the next one needs: the customer block decides where
 * the item table starts, the table where the totals start, and the total row where signatures and
 * footer stand. The same LibroExcel and one set of shared formats pass through them all. Nothing
 * counts as written until the final save succeeds.
 */
#include "FacturaExcel.h"

#include "DocumentosCuenta.h"
#include "FacturaReversada.h"

#include "excel/LibroExcel.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"

#include <xlsxwriter.h>

#include <cmath>

namespace modExcel {

namespace {

// Withholding applies from this sum of tax bases on.
constexpr double kBaseRetencion = 803331;
// Height given to the rows of the totals block and to those under the total, down to the end of
// the footer.
constexpr double kAltoFila = 12.5;
using Estilo = LibroExcel::Estilo;

// Yields the account to print and sets *reversada, which must not be null. An archived invoice
// returns early, so the flag stays false for it. For the open day the audit log is asked only when
// the account has no payments.
CuentaFactura leerCuenta(qint32 idfactura, bool archivada, const QString &fecha, bool *reversada)
{
    *reversada = false;
    QString mesa;
    if (archivada) {
        return Dao_ConGen().CargarFacturaHistorico(idfactura, mesa, fecha);
    }
    qint32 factura = idfactura;
    CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);
    // Reversed and not paid again: what it was is in the audit log.
    if (!cuenta.tienePagos && DAO_Correcciones().FacturaReversada(idfactura)) {
        *reversada = true;
        // The journal's account is passed along because the audit copies lack who served it;
        // everything else in the result comes from the log.
        cuenta = FacturaReversada::cuenta(idfactura, cuenta);
    }
    return cuenta;
}

// Stores the reason when the caller gave somewhere to put it; a null error is allowed. The result
// is false in both cases.
bool fallo(QString *error, const QString &motivo)
{
    if (error) {
        *error = motivo;
    }
    return false;
}

// A format of the sheet: every cell is centred vertically, as the whole sheet is.
lxw_format *estiloHoja(LibroExcel &marco, Estilo e)
{
    e.vertical = LXW_ALIGN_VERTICAL_CENTER; // as the whole sheet is
    return marco.formato(e);
}

// The formats the cells of the sheet share.
struct FormatosHoja {
    lxw_format *normal = nullptr;
    lxw_format *izquierda = nullptr;
    lxw_format *centro = nullptr;
    lxw_format *derecha = nullptr;
    lxw_format *contableCentro = nullptr;
    lxw_format *contableDerecha = nullptr;
    lxw_format *fraccionCentro = nullptr;
};

// Made once per workbook and then reused by the blocks, since a format belongs to the workbook
// that created it and cannot serve another.
FormatosHoja formatosHoja(LibroExcel &marco)
{
    const auto estilo = [&marco](Estilo e) { return estiloHoja(marco, e); };
    FormatosHoja f;
    f.normal = estilo({});
    f.izquierda = estilo({.horizontal = LXW_ALIGN_LEFT});
    f.centro = estilo({.horizontal = LXW_ALIGN_CENTER});
    f.derecha = estilo({.horizontal = LXW_ALIGN_RIGHT});
    f.contableCentro = estilo({.horizontal = LXW_ALIGN_CENTER, .contable = true});
    f.contableDerecha = estilo({.horizontal = LXW_ALIGN_RIGHT, .contable = true});
    // A quantity with a fraction keeps it: the mask without decimals would show 0,5 as 1.
    f.fraccionCentro = estilo({.horizontal = LXW_ALIGN_CENTER});
    // The mask has four sections split by semicolons: positive numbers, negatives in parentheses,
    // zero as a dash, and text. The first two keep two decimals, so half a unit stays readable.
    format_set_num_format(f.fraccionCentro, "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)");
    return f;
}

// The business block and the document block.
void cabeceraHoja(LibroExcel &marco, const Configuracion &c, const CuentaFactura &cuenta,
                  const QString &titulo, qint32 idfactura, bool reversada)
{
    const auto estilo = [&marco](Estilo e) { return estiloHoja(marco, e); };
    if (reversada) {
        marco.combinado(1, 2, 4, QStringLiteral("Factura Reversada"),
                        estilo({.puntos = 8, .horizontal = LXW_ALIGN_CENTER, .negrita = true}));
    }
    marco.establecimiento(2, 2, estilo({.puntos = 8, .horizontal = LXW_ALIGN_CENTER}), 4, true);
    lxw_format *documento8 = estilo({.puntos = 8, .horizontal = LXW_ALIGN_RIGHT});
    // The invoice's own day: a reprint from the history shows when it was sold.
    const QString dia = cuenta.fecha.isValid() ? DocumentosCuenta::fechaCorta(cuenta.fecha)
                                               : DocumentosCuenta::fechaCorta(c.FechaTrabajoTexto);
    marco.texto(2, 6, (QStringLiteral("Fecha: ") + dia).toUpper(), documento8);
    marco.texto(3, 6, titulo.toUpper(), documento8);
    // With the prefix "FE" and invoice 120 this gives "FE-120"; without a prefix just "120", with
    // no stray dash.
    const QString numero =
        (c.cfgFacturaPrefijo.isEmpty() ? QString() : c.cfgFacturaPrefijo + QLatin1Char('-')) +
        QString::number(idfactura);
    marco.texto(4, 6, numero.toUpper(),
                estilo({.puntos = 10, .horizontal = LXW_ALIGN_RIGHT, .negrita = true}));
}

// The customer block; the row the item table starts on.
int clienteHoja(LibroExcel &marco, const FichaTercero &cliente, const QString &nombreCliente,
                lxw_format *normal)
{
    int fila = 7;
    // The account's own customer record decides whether the block appears, while the name printed
    // is the one the caller passed. Without a customer the table starts on row 7; with one, rows 7
    // and 8 are filled, row 9 stays empty and the table starts on row 10.
    if (!cliente.Nombre.isEmpty()) {
        marco.texto(7, 1, nombreCliente.toUpper(), normal);
        marco.texto(7, 5, (QStringLiteral("Nit/Cedula: ") + cliente.IdDocumento).toUpper(), normal);
        marco.texto(8, 1, (QStringLiteral("Dirección: ") + cliente.Direccion).toUpper(), normal);
        marco.texto(8, 3, QStringLiteral("CLIENTE: %1").arg(cliente.idTercero), normal);
        marco.texto(8, 5, (QStringLiteral("Telefono: ") + cliente.Telefono1).toUpper(), normal);
        fila = 10;
    }
    return fila;
}

// The item table from row fila; the row after its last line.
int lineasHoja(LibroExcel &marco, const CuentaFactura &cuenta, int fila, const FormatosHoja &f)
{
    const auto estilo = [&marco](Estilo e) { return estiloHoja(marco, e); };
    marco.filaTitulos(fila,
                      {{QStringLiteral("COD. REF"), LXW_ALIGN_LEFT},
                       {QStringLiteral("DESCRIPCIÓN"), LXW_ALIGN_CENTER},
                       {QStringLiteral("CANTIDAD"), LXW_ALIGN_CENTER},
                       {QStringLiteral("VLR. UNITARIO"), LXW_ALIGN_CENTER},
                       {QStringLiteral("IMPUESTO"), LXW_ALIGN_CENTER},
                       {QStringLiteral("TOTAL"), LXW_ALIGN_RIGHT}},
                      false, LXW_BORDER_THIN);
    marco.paginaDocumento(fila, 10); // A4 small, 210 x 297 mm, for both invoice sizes
    ++fila;

    lxw_format *descripcion = estilo({.horizontal = LXW_ALIGN_LEFT, .ajustar = true});
    for (const LineaComanda &l : cuenta.lineas) {
        // A code of 0 leaves the cell empty instead of printing a zero.
        if (l.CodigoAB != 0) {
            marco.texto(fila, 1, QString::number(l.CodigoAB), f.izquierda);
        }
        marco.texto(fila, 2, l.NombreProducto, descripcion);
        // Quantities and amounts are shown without their sign. The comparison with floor picks the
        // mask: 2 equals its floor and takes the accounting format, 0.5 does not and takes the one
        // with decimals.
        const double cantidad = std::abs(l.cantidad);
        marco.numero(fila, 3, cantidad,
                     cantidad == std::floor(cantidad) ? f.contableCentro : f.fraccionCentro);
        // A line without a quantity has no unit value.
        if (l.cantidad != 0) {
            // The line holds its total, so the unit value is derived: a quantity of 2 and a value
            // of 9000 give 4500. The test above also keeps the division away from zero.
            marco.numero(fila, 4, std::abs(l.valor.aDouble() / l.cantidad), f.contableCentro);
        }
        if (!l.ImpX.trimmed().isEmpty()) {
            marco.texto(fila, 5, l.ImpX, f.centro);
        }
        marco.numero(fila, 6, std::abs(l.valor.aDouble()), f.contableDerecha);
        ++fila;
    }
    return fila;
}

// The totals block, after one empty row; the row of the invoice total.
int totalesHoja(LibroExcel &marco, const Configuracion &c, const CuentaFactura &cuenta,
                const FichaTercero &cliente, int fila, const FormatosHoja &f)
{
    const auto estilo = [&marco](Estilo e) { return estiloHoja(marco, e); };
    // On entry fila is the row just after the last item; stepping over it leaves the gap, and the
    // block begins on the next one.
    ++fila;
    lxw_format *borde = estilo({.bordeSuperior = LXW_BORDER_THIN});
    for (int col = 1; col <= 6; ++col) {
        // Rows and columns count from 1 here but from 0 in libxlsxwriter, hence the two
        // subtractions.
        worksheet_write_blank(marco.hoja(), lxw_row_t(fila - 1), lxw_col_t(col - 1), borde);
    }
    // Captures fila by reference, so each call writes one row and moves on. Optional rows that are
    // skipped leave no holes.
    const auto lineaTotal = [&](const QString &etiqueta, double valor) {
        marco.altoFila(fila, kAltoFila);
        marco.texto(fila, 5, etiqueta, f.derecha);
        marco.numero(fila, 6, valor, f.contableDerecha);
        ++fila;
    };
    if (cuenta.valorDescuento > Dinero()) {
        lineaTotal(QStringLiteral("Descuento en ventas "), -cuenta.valorDescuento.aDouble());
    }
    // Each tax takes two rows, its base and its value, while the bases are added up for the
    // withholding test below.
    if (c.esRegimenComun() && !cuenta.impuestos.isEmpty()) {
        double bases = 0;
        for (const ImpuestoCuenta &impuesto : cuenta.impuestos) {
            lineaTotal(QStringLiteral("Base ") + impuesto.nombre, impuesto.base);
            lineaTotal(impuesto.nombre, impuesto.valor);
            bases += impuesto.base;
        }
        // The limit applies to the sum over all taxes, not to each one: bases of 500000 and 303331
        // reach 803331 and show the row, a sum of 803330 does not. Only the display is decided
        // here; the amount comes ready in the account and is shown as a deduction.
        if (cliente.esRegimenComun() && bases >= kBaseRetencion) {
            lineaTotal(QStringLiteral("Rte. Fuente"), -cuenta.retencion.aDouble());
        }
    }
    // Fixed only after the optional rows, because the signatures and the footer are placed
    // relative to it.
    const int total = fila;
    marco.texto(total, 5, QStringLiteral("TOTAL FACTURA"),
                estilo({.horizontal = LXW_ALIGN_RIGHT, .negrita = true}));
    // Taken from the account, not summed from the rows above, so hiding a row never changes the
    // total.
    marco.numero(total, 6, cuenta.totalPagar.aDouble(),
                 estilo({.horizontal = LXW_ALIGN_RIGHT, .negrita = true, .contable = true}));
    for (int r = total; r <= total + 11; ++r) {
        marco.altoFila(r, kAltoFila);
    }
    return total;
}

// Signatures and the invoice footer text.
void firmasHoja(LibroExcel &marco, const Configuracion &c, int total, lxw_format *normal)
{
    const auto estilo = [&marco](Estilo e) { return estiloHoja(marco, e); };
    const QString linea(36, QLatin1Char('_'));
    marco.texto(total + 3, 1, linea, normal);
    marco.texto(total + 3, 4, linea, normal);
    marco.texto(total + 4, 1, QStringLiteral("FIRMA Y SELLO DEL EMISOR"), normal);
    marco.texto(total + 4, 4, QStringLiteral("ACEPTADA POR"), normal);
    // This call goes straight to the library with rows from 0, so the footer fills sheet rows
    // total + 6 to total + 10 across the six columns. With the total on row 20, the signature
    // lines are on 23, their captions on 24 and the footer on 26 to 30.
    worksheet_merge_range(marco.hoja(), lxw_row_t(total + 5), 0, lxw_row_t(total + 9), 5,
                          c.cfgPieDeFactura.toUtf8().constData(),
                          estilo({.puntos = 7, .horizontal = LXW_ALIGN_LEFT, .ajustar = true}));
}

} // namespace

QString FacturaExcel(qint32 idfactura, bool archivada, const QString &nombreCliente, bool carta,
                     QString *error, const QString &fecha)
{
    Q_UNUSED(carta); // both paper sizes give the same workbook
    const Configuracion &c = cfg();
    bool reversada = false;
    const CuentaFactura cuenta = leerCuenta(idfactura, archivada, fecha, &reversada);

    const QString titulo = c.cfgNombreFacturaCerrada;
    const QString ruta =
        LibroExcel::rutaDocumento(QStringLiteral("%1 %2.xlsx").arg(titulo).arg(idfactura));
    LibroExcel marco(ruta);
    // Stops before any cell is written; the caller gets an empty path and the workbook's own
    // reason.
    if (!marco.abierto()) {
        fallo(error, marco.error());
        return {};
    }
    const FormatosHoja f = formatosHoja(marco);

    // The sheet's own font size for the cells nothing else formats.
    const double anchos[] = {8, 30, 10, 10, 10, 10};
    // Columns count from 1 and the array from 0. The six widths match the six columns of the item
    // table.
    for (int col = 1; col <= 6; ++col) {
        marco.anchoColumna(col, anchos[col - 1], f.normal);
    }
    marco.logo();

    cabeceraHoja(marco, c, cuenta, titulo, idfactura, reversada);
    const FichaTercero &cliente = cuenta.tercero;
    int fila = clienteHoja(marco, cliente, nombreCliente, f.normal);
    fila = lineasHoja(marco, cuenta, fila, f);
    const int total = totalesHoja(marco, c, cuenta, cliente, fila, f);
    firmasHoja(marco, c, total, f.normal);

    // Has to come after every block, since the path is returned only once the save has succeeded.
    if (!marco.guardar()) {
        fallo(error, marco.error());
        return {};
    }
    return ruta;
}

} // namespace modExcel
