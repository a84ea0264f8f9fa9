#include "DocumentoProveedorExcel.h"

#include "excel/LibroExcel.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/ReglasCuenta.h"
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"

#include <xlsxwriter.h>

#include <cmath>

namespace modExcel {

namespace {

using Estilo = LibroExcel::Estilo;

constexpr double kAltoFila = 12.5;
// A quantity with a fraction keeps it: the accounting mask has no decimals and would show 0,5
// as 1.
constexpr const char *kMascaraFraccion = "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)";

// The amounts of one tax among the lines.
struct GrupoImpuesto {
    QString nombre;
    double impuesto = 0;
    double base = 0;
};

QString fallo(QString *error, const QString &motivo)
{
    if (error) {
        *error = motivo;
    }
    return {};
}

// The formats of a supplier document, made in the order the sheet has always made them: the
// whole sheet is 9 points and centred vertically.
struct FormatosDocumento {
    explicit FormatosDocumento(LibroExcel &libro) : h(libro)
    {
        format_set_num_format(fraccionCentro, kMascaraFraccion);
    }

    lxw_format *estilo(Estilo e) const
    {
        e.vertical = LXW_ALIGN_VERTICAL_CENTER;
        return h.formato(e);
    }
    // A quantity without its sign: whole in the accounting mask, with its fraction otherwise.
    void cantidad(int fila, int columna, double valor) const
    {
        const double absoluta = std::abs(valor);
        h.numero(fila, columna, absoluta,
                 absoluta == std::floor(absoluta) ? contableCentro : fraccionCentro);
    }

    LibroExcel &h;
    lxw_format *normal = estilo({});
    lxw_format *izquierda = estilo({.horizontal = LXW_ALIGN_LEFT});
    lxw_format *centro = estilo({.horizontal = LXW_ALIGN_CENTER});
    lxw_format *derecha = estilo({.horizontal = LXW_ALIGN_RIGHT});
    lxw_format *contableCentro = estilo({.horizontal = LXW_ALIGN_CENTER, .contable = true});
    lxw_format *contableDerecha = estilo({.horizontal = LXW_ALIGN_RIGHT, .contable = true});
    lxw_format *fraccionCentro = estilo({.horizontal = LXW_ALIGN_CENTER});
};

// What the lines add up to: their values, the withholdings and the tax of each run of lines of
// one tax.
struct SumasDocumento {
    double retencionFuente = 0;
    double retencionIca = 0;
    double suma = 0;
    QList<GrupoImpuesto> grupos;
};

// The columns, the business and document blocks, the supplier block and the titles of the
// table; the row of the first line comes back. An invoice without lines still shows the number
// it was asked for.
int escribirEncabezado(const FormatosDocumento &f, bool compra, const QString &numero,
                       const FichaTercero &proveedor)
{
    LibroExcel &h = f.h;
    const Configuracion &c = cfg();
    const double anchos[] = {8, 30, 10, 10, 10, 10};
    for (int col = 1; col <= 6; ++col) {
        h.anchoColumna(col, anchos[col - 1], f.normal);
    }
    h.logo();

    // The business block and the document block.
    h.establecimiento(2, 2, f.estilo({.puntos = 8, .horizontal = LXW_ALIGN_CENTER}), 4, true);
    lxw_format *documento8 = f.estilo({.puntos = 8, .horizontal = LXW_ALIGN_RIGHT});
    h.texto(2, 6, QStringLiteral("FECHA: ") + c.FechaTrabajo.toString(QStringLiteral("dd/MM/yyyy")),
            documento8);
    h.texto(3, 6, compra ? QStringLiteral("FACTURA DE COMPRA") : QStringLiteral("REMISION"),
            documento8);
    h.texto(4, 6, numero.toUpper(),
            f.estilo({.puntos = 10, .horizontal = LXW_ALIGN_RIGHT, .negrita = true}));

    // The supplier block.
    int fila = 7;
    if (!proveedor.Nombre.isEmpty()) {
        h.texto(7, 1, proveedor.Nombre.toUpper(), f.normal);
        h.texto(7, 5, (QStringLiteral("Nit/Cedula: ") + proveedor.IdDocumento).toUpper(), f.normal);
        h.texto(8, 1, (QStringLiteral("Dirección: ") + proveedor.Direccion).toUpper(), f.normal);
        h.texto(8, 3, QStringLiteral("CLIENTE: %1").arg(proveedor.idTercero), f.normal);
        h.texto(8, 5, (QStringLiteral("Telefono: ") + proveedor.Telefono1).toUpper(), f.normal);
        fila = 10;
    }

    // The table of lines.
    if (compra) {
        h.filaTitulos(fila,
                      {{QStringLiteral("COD. REF"), LXW_ALIGN_LEFT},
                       {QStringLiteral("DESCRIPCIÓN"), LXW_ALIGN_CENTER},
                       {QStringLiteral("CANTIDAD"), LXW_ALIGN_CENTER},
                       {QStringLiteral("VLR. UNITARIO"), LXW_ALIGN_CENTER},
                       {QStringLiteral("IMPUESTO"), LXW_ALIGN_CENTER},
                       {QStringLiteral("TOTAL"), LXW_ALIGN_RIGHT}},
                      false, LXW_BORDER_THIN);
    } else {
        h.filaTitulos(fila,
                      {{QStringLiteral("COD. REF"), LXW_ALIGN_LEFT},
                       {QStringLiteral("DESCRIPCIÓN"), LXW_ALIGN_CENTER},
                       {QString(), LXW_ALIGN_CENTER},
                       {QStringLiteral("CANTIDAD"), LXW_ALIGN_CENTER},
                       {QStringLiteral("VLR. UNITARIO"), LXW_ALIGN_CENTER},
                       {QStringLiteral("VALOR TOTAL"), LXW_ALIGN_RIGHT}},
                      false, LXW_BORDER_THIN);
    }
    h.paginaDocumento(fila);
    return fila + 1;
}

// The lines, from the row given, each with its code, description, quantity, unit value, tax
// and total; the withholdings are kept for the totals, not listed. The row after the last line
// comes back in fila.
SumasDocumento escribirLineas(const FormatosDocumento &f, bool compra,
                              const QList<LineaCompraGasto> &lineas, int &fila)
{
    LibroExcel &h = f.h;
    lxw_format *descripcion = f.estilo({.horizontal = LXW_ALIGN_LEFT, .ajustar = compra});
    SumasDocumento s;
    s.grupos = {{lineas.first().ImpX}};
    for (const LineaCompraGasto &l : lineas) {
        // A withholding by the account it was stored on, whatever it is named.
        const ReglasCuenta::TipoRetencion tipo = ReglasCuenta::tipoRetencion(l.CodigoC);
        if (tipo == ReglasCuenta::TipoRetencion::Fuente) {
            s.retencionFuente = l.Valor;
            continue;
        }
        if (tipo == ReglasCuenta::TipoRetencion::Ica) {
            s.retencionIca = l.Valor;
            continue;
        }
        if (l.ImpX != s.grupos.last().nombre) {
            s.grupos.append({l.ImpX});
        }
        s.grupos.last().impuesto += l.Valor - l.Base;
        s.grupos.last().base += l.Base;

        h.texto(fila, 1, l.CodigoAB, f.izquierda);
        h.texto(fila, 2, l.NombreProducto, descripcion);
        // A line without a quantity has no unit value.
        const int columnaCantidad = compra ? 3 : 4;
        f.cantidad(fila, columnaCantidad, l.Cantidad);
        if (l.Cantidad != 0) {
            h.numero(fila, columnaCantidad + 1, std::abs(l.Valor / l.Cantidad), f.contableCentro);
        }
        if (compra) {
            h.texto(fila, 5, l.NombreImpuesto, f.centro);
        }
        h.numero(fila, 6, std::abs(l.Valor), f.contableDerecha);
        s.suma += std::abs(l.Valor);
        ++fila;
    }
    return s;
}

// The totals, after one empty row, from a row with a line along its top: the bases and taxes
// for a common-regime supplier, the withholdings and the total; the total's row comes back.
int escribirTotales(const FormatosDocumento &f, bool compra, const SumasDocumento &s,
                    const FichaTercero &proveedor, int fila)
{
    LibroExcel &h = f.h;
    ++fila;
    lxw_format *borde = f.estilo({.bordeSuperior = LXW_BORDER_THIN});
    for (int col = 0; col < 6; ++col) {
        worksheet_write_blank(h.hoja(), lxw_row_t(fila - 1), lxw_col_t(col), borde);
    }
    const auto lineaTotal = [&](const QString &etiqueta, double valor) {
        h.altoFila(fila, kAltoFila);
        h.texto(fila, 5, etiqueta, f.derecha);
        h.numero(fila, 6, valor, f.contableDerecha);
        ++fila;
    };
    if (compra && proveedor.esRegimenComun() && !s.grupos.first().nombre.isEmpty()) {
        for (const GrupoImpuesto &g : s.grupos) {
            lineaTotal(QStringLiteral("Base ") + g.nombre, g.base);
            lineaTotal(g.nombre, g.impuesto);
        }
    }
    // Every withholding the total subtracts is shown, so that the rows add up to it.
    if (s.retencionIca != 0) {
        lineaTotal(QStringLiteral("Rte. ICA"), -s.retencionIca);
    }
    if (s.retencionFuente != 0) {
        lineaTotal(QStringLiteral("Rte. Fuente"), -s.retencionFuente);
    }
    const int total = fila;
    h.texto(total, 5, QStringLiteral("TOTAL "),
            f.estilo({.horizontal = LXW_ALIGN_RIGHT, .negrita = true}));
    h.numero(total, 6, s.suma - s.retencionIca - s.retencionFuente,
             f.estilo({.horizontal = LXW_ALIGN_RIGHT, .negrita = true, .contable = true}));
    for (int r = total; r <= total + 11; ++r) {
        h.altoFila(r, kAltoFila);
    }
    return total;
}

// The signatures and the closing text under the total's row.
void escribirPie(const FormatosDocumento &f, bool compra, int total)
{
    LibroExcel &h = f.h;
    const Configuracion &c = cfg();
    const QString linea(36, QLatin1Char('_'));
    h.texto(total + 3, 1, linea, f.normal);
    h.texto(total + 3, 4, linea, f.normal);
    h.texto(total + 4, 1, QStringLiteral("FIRMA Y SELLO DEL EMISOR"), f.normal);
    h.texto(total + 4, 4, QStringLiteral("ACEPTADA POR"), f.normal);
    if (compra) {
        worksheet_merge_range(
            h.hoja(), lxw_row_t(total + 5), 0, lxw_row_t(total + 9), 5,
            c.cfgPieDeFactura.toUtf8().constData(),
            f.estilo({.puntos = 7, .horizontal = LXW_ALIGN_LEFT, .ajustar = true}));
    } else {
        h.texto(total + 6, 1, QStringLiteral("MERCANCIA EN CONSIGNACIÓN"), f.estilo({.puntos = 7}));
    }
}

} // namespace

QString nombreDocumentoProveedorExcel(const QString &idfactura, bool compra)
{
    QString numero = idfactura;
    numero.replace(u'/', u'-');
    numero.replace(u'\\', u'-');
    return (compra ? QStringLiteral("Factura de compra ") : QStringLiteral("Remision ")) + numero +
           QStringLiteral(".xlsx");
}

QString DocumentoProveedorExcel(const QString &idfactura, qint32 idTercero, QString *error)
{
    const Configuracion &c = cfg();
    const bool compra = c.esRegimenComun();
    const QString ruta =
        LibroExcel::rutaDocumento(nombreDocumentoProveedorExcel(idfactura, compra));
    const QList<LineaCompraGasto> lineas =
        DAO_ComanCyG().ConsultarFacturaRegistrada(idfactura, idTercero);
    const FichaTercero proveedor = DAO_Terceros().getTercero(idTercero);

    LibroExcel h(ruta);
    if (!h.abierto()) {
        return fallo(error, h.error());
    }
    const FormatosDocumento f(h);
    const QString numero =
        lineas.first().IdFactura.isEmpty() ? idfactura : lineas.first().IdFactura;
    int fila = escribirEncabezado(f, compra, numero, proveedor);
    const SumasDocumento sumas = escribirLineas(f, compra, lineas, fila);
    const int total = escribirTotales(f, compra, sumas, proveedor, fila);
    escribirPie(f, compra, total);

    if (!h.guardar()) {
        return fallo(error, h.error());
    }
    return ruta;
}

} // namespace modExcel
