/*
 * Builds the purchase screen data for two views: the list of supplier invoices with its total, and
 * the lines of one invoice with theirs. Each call runs its own query and returns a filled
 * structure, sharing no state with the other. The detail is looked up by invoice number and
 * supplier together.
 */
#include "ComprasDelDia.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_Terceros.h"

#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// An amount written as money text ("$ 1.190,50"), as a number; 0 when it holds none.
double deMoneda(const QString &texto)
{
    QString limpio = texto;
    limpio.remove(QRegularExpression(QStringLiteral("[^0-9,.-]")));
    // The Colombian locale reads the point as grouping and the comma as decimal mark, so
    // "1.190,50" gives 1190.5; text it cannot parse gives 0.
    return QLocale(QLocale::Spanish, QLocale::Colombia).toDouble(limpio);
}

} // namespace

ComprasDelDia::Lista ComprasDelDia::Facturas()
{
    Lista l;
    Recordset rs = DAO_ComanCyG().getListaFacturasRs();
    QList<QVariantList> filas;
    // A recordset that is not ok is never read, which leaves an empty list and a total of 0.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString valor = Utilidades::FormatoMoneda(rs.Fields(QStringLiteral("Valor factura")));
        // What the operator reads is what adds up.
        l.total += deMoneda(valor);
        filas << QVariantList{rs.texto(QStringLiteral("Proveedor")),
                              rs.texto(QStringLiteral("Numero Factura")), valor,
                              rs.texto(QStringLiteral("Tercero"))};
    }
    // Cells are matched to these names by position, so the order here must follow the order in
    // which each row was filled.
    l.facturas = Recordset::fromRows({QStringLiteral("Proveedor"), QStringLiteral("Numero Factura"),
                                      QStringLiteral("Valor factura"), QStringLiteral("Tercero")},
                                     std::move(filas));
    return l;
}

ComprasDelDia::Detalle ComprasDelDia::DetalleFactura(const QString &idfactura, qint32 proveedor)
{
    Detalle d;
    // The supplier's regime decides both the headings and the cells: five columns with the tax,
    // four without.
    const bool comun = DAO_Terceros().getTercero(proveedor).esRegimenComun();
    d.columnas = comun ? QStringList{QStringLiteral("Nombre Producto"), QStringLiteral("Cantidad"),
                                     QStringLiteral("Medida"), QStringLiteral("Impuesto"),
                                     QStringLiteral("Valor")}
                       : QStringList{QStringLiteral("Nombre Producto"), QStringLiteral("Cantidad"),
                                     QStringLiteral("Medida"), QStringLiteral("Valor")};
    Recordset rs = DAO_ComanCyG().ConsultarFacturaRegistradaRs(idfactura, proveedor);
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const double total = rs.numero(QStringLiteral("Total"));
        const QString medida = rs.texto(QStringLiteral("MEDIDAREGISTRO"));
        QStringList fila{
            rs.texto(QStringLiteral("NOMBREPRODUCTO")),
            TextoNumerico::textoPorDefecto(rs.numero(QStringLiteral("CANTIDADREGISTRO"))),
            medida.isEmpty() ? QStringLiteral("Unidad") : medida};
        // The tax goes in before the value, to stay under its heading.
        if (comun) {
            fila << rs.texto(QStringLiteral("IMPX"));
        }
        fila << Utilidades::FormatoMoneda(total);
        d.filas << fila;
        // Sums the number itself, not its money text as Facturas does, so rounding in the display
        // does not reach this total.
        d.total += total;
    }
    return d;
}
