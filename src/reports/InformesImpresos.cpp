/*
 * Lays out the till's slips and lists for the open day or for closed days. A slip gathers its
 * figures from the data classes, takes the printer, writes its lines on the engine's document and
 * sends the job with terminar(). Some slips read before taking the printer and some after. Font
 * size and weight stay on the document until changed, so headings put them back. A slip that fails
 * leaves its reason in m_error, which the next one may replace; ComprobantesRango therefore
 * collects it straight after each slip.
 */
#include "InformesImpresos.h"

#include "CifrasHistoricas.h"

#include "closing/DAO_Rvent.h"
#include "closing/Dao_ConGen.h"
#include "orderoptions/DAO_Acompanamientos.h"
#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"
#include "statistics/ComprobanteCaja.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "domain/ImpuestoCuenta.h"
#include "data/MediosPago.h"
#include "domain/LineaComanda.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAncho = imprimir::kAncho;
const QString kDescuentosEnVentas = QStringLiteral("Descuentos en Ventas");

// Decides whether taxes are shown: the cash count adds its tax lines and the invoice listing its
// base and tax columns only when this is true.
bool regimenComun()
{
    return cfg().esRegimenComun();
}

// A total of the invoice listing as a number, whether the query gave it as one or as the text of
// the mask "###,###,###" in the Colombian notation ("1.234" is 1234, "" is 0).
double numeroDeTotal(const QVariant &valor)
{
    // A value that is already a number must skip the text rules below: 1234.5 written as text
    // would lose its point and be read as 12345.
    if (valor.typeId() != QMetaType::QString) {
        return valor.toDouble();
    }
    QString texto = valor.toString().trimmed();
    // The grouping points go before the comma becomes the decimal point; in the other order the
    // decimal point would be removed too. "1.234,5" becomes "1234,5" and then "1234.5".
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto.toDouble();
}

// One line of the partial close's lists of sales and of purchases.
struct ItemLista {
    double cantidad = 0;
    QString nombre;
    double valor = 0;
};

} // namespace

// One row of the invoice listing: an invoice number with its account kind and kind of payment.
struct InformesImpresos::FilaRelacion {
    qint64 numero = 0;
    double total = 0;
    double base = 0;
    double impuesto = 0;
    // The key that the grouped listing breaks on, printed as the title of each group and in its
    // subtotal.
    QString mesa;
    // Used in the ungrouped listing to tell courtesies from paid invoices.
    QString especie;
};

// The figures of a cash count, from the day journals or from the history.
struct InformesImpresos::FigurasCuadre {
    QList<LineaComanda> recibido;
    TotalesEspecie descuentos;
    TotalesEspecie compras;
    TotalesEspecie proveedores;
    double traslados = 0;
    // Filled only under the regime that prints taxes; cuadre tests the same condition before it
    // looks at the list.
    QList<ImpuestoCuenta> impuestos;
    // Both balances are set for the open day only. A count by dates leaves them at 0 and does not
    // print them.
    double saldoInicial = 0;
    double saldoActual = 0;
};

// The engine is kept by reference, so it has to outlive this object.
InformesImpresos::InformesImpresos(imprimir &imp) : InformeRollo(imp) {}

// Rounds to the given decimals before formatting, so the sign is decided on the figure that will
// be seen. With 0 decimals, -0.4 rounds to a negative zero, which the test below turns into plain
// 0; with 2 decimals, 1234.567 becomes 1234.57.
QString InformesImpresos::MontoCaja(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    double redondeado = std::round(valor * escala) / escala;
    if (redondeado == 0) {
        redondeado = 0; // never "-$0"
    }
    return FormatoReporte::moneda(redondeado, decimales);
}

// ---- Partial close ------------------------------------------------------------------------------

InformesImpresos::Estado InformesImpresos::CierreParcial(const QString &Hora, double saldo)
{
    // The printer is taken first, so nothing is read from the journals when it does not answer.
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    // The day journal's cash total reads an empty time as another figure: the whole day is
    // "00:00:00" for every total of this slip.
    const QString desde = Hora.trimmed().isEmpty() ? QStringLiteral("00:00:00") : Hora;
    DAO_Comandas comandas;
    DAO_ComanCyG cyg;
    // Only the calls that receive desde count from that time. The products, the balances, the
    // discounts, the sales still to invoice and the supplier payments are asked for without it.
    const QList<LineaComanda> ventas = comandas.getVentasProducto();
    const QList<LineaCompraGasto> compras = cyg.ListaComprasGastosRs(desde);
    const double saldoInicial = comandas.saldoInicial();
    const double ventasEfectivo = comandas.totalEfectivo(desde);
    const double ventasTarjeta = comandas.totalTarjeta(desde);
    const TotalesEspecie propinas = comandas.totalPropinas(desde);
    const double porFacturar = comandas.VentasPorFacturar();
    const double comprasEfectivo = cyg.totalEfectivo(desde);
    // Whatever was not paid in cash: purchases of 500 with 300 in cash leave 200, printed on the
    // "Total Compras Tarjeta" line.
    const double comprasOtras = cyg.totalCyG(desde) - comprasEfectivo;
    const double traslados = cyg.totalTraslados(desde);
    const TotalesEspecie proveedores = cyg.PagosProveedoresPorEspecie(QString());
    // The same cash the cash screen and the cash count expect, and the cash received it adds.
    const double saldoActual = comandas.saldoActual();
    const QList<CifrasCaja::Recibido> recibidoEfectivo = comandas.recibidoEfectivo();
    // The discounts the invoices granted: the products are listed at their price.
    const TotalesEspecie descuentos = cyg.DescuentosPorEspecie();
    const double descuento = descuentos.Efectivo + descuentos.Tarjeta;

    // Every amount of the slip in the one currency form of the cash slips, the lists' included.
    const auto monto = [](double valor) { return MontoCaja(valor, Dinero::decimalesMoneda()); };
    const QString blanco = QStringLiteral(" ");
    DocumentoRollo &doc = m_imp.documento();
    m_imp.Linea(QStringLiteral("               Cierre Parcial "));
    doc.texto(hora());
    doc.tab(22);
    doc.texto(QStringLiteral("Fecha ") + fechaCalendario());
    doc.finLinea();
    m_imp.Linea(imprimir::kSeparador);

    QList<ItemLista> listaVentas;
    // Both lists are read from element 1; element 0 does not reach the slip. Copying them into one
    // common row type lets a single loop print sales and purchases.
    for (qsizetype i = 1; i < ventas.size(); ++i) {
        listaVentas.append(
            {ventas.at(i).cantidad, ventas.at(i).NombreProducto, ventas.at(i).valor.aDouble()});
    }
    QList<ItemLista> listaCompras;
    for (qsizetype i = 1; i < compras.size(); ++i) {
        listaCompras.append(
            {compras.at(i).Cantidad, compras.at(i).NombreProducto, compras.at(i).Valor});
    }
    // The title also serves as the test for the discount line below, so the text here and the text
    // compared there have to change together.
    for (const auto &[items, titulo] :
         {std::pair{listaVentas, QStringLiteral("TOTAL VENTAS ")},
          std::pair{listaCompras, QStringLiteral("TOTAL COMPRAS ")}}) {
        double total = 0;
        for (const ItemLista &item : items) {
            // The name takes what the amount leaves: cut only where the line has no room.
            m_imp.LineaLista(DocumentoRollo::textoNumero(item.cantidad) + blanco + item.nombre,
                             monto(item.valor));
            total += item.valor;
        }
        // What the sales came to is what was received for them: the discounts are one of its
        // lines.
        if (titulo == QStringLiteral("TOTAL VENTAS ") && descuento != 0) {
            doc.texto(QStringLiteral("    DESCUENTOS"));
            doc.tab(32);
            m_imp.Linea(FormatoReporte::entero(-descuento));
            total -= descuento;
        }
        m_imp.Linea(blanco);
        lineaDerecha(titulo, monto(total));
        m_imp.Linea(imprimir::kSeparador);
        m_imp.Linea(blanco);
    }

    lineaDerecha(QStringLiteral("Saldo Incial"), monto(saldoInicial));
    m_imp.Linea(blanco);
    lineaDerecha(QStringLiteral("Ventas Efectivo"), monto(ventasEfectivo));
    lineaDerecha(QStringLiteral("Ventas Tarjeta"), monto(ventasTarjeta));
    lineaDerecha(QStringLiteral("Ventas por Facturar"), monto(porFacturar));
    lineaDerecha(QStringLiteral("Propina Efectivo"), monto(propinas.Efectivo));
    lineaDerecha(QStringLiteral("Propina Tarjeta"), monto(propinas.Tarjeta));
    // Every other cash the balance adds (a delivery's charge, a deposit): each a line of it.
    for (const CifrasCaja::Recibido &r : recibidoEfectivo) {
        // Sales and tips in cash have their own lines above; printing them here as well would show
        // the same money twice.
        if (r.ventasOPropinas()) {
            continue;
        }
        const QString &c = r.concepto;
        // Only the first letter is raised: a concept "domicilio" prints as "Domicilio Efectivo".
        lineaDerecha(c.left(1).toUpper() + c.mid(1) + QStringLiteral(" Efectivo"), monto(r.valor));
    }
    m_imp.Linea(blanco);
    lineaDerecha(QStringLiteral("Total Compras Efectivo"), monto(comprasEfectivo));
    lineaDerecha(QStringLiteral("Total Compras Tarjeta"), monto(comprasOtras));
    m_imp.Linea(blanco);
    lineaDerecha(QStringLiteral("Total Traslados"), monto(traslados));
    m_imp.Linea(blanco);
    lineaDerecha(QStringLiteral("Pago Proveedores Efectivo"), monto(proveedores.Efectivo));
    lineaDerecha(QStringLiteral("Pago Proveedores Tarjeta"), monto(proveedores.Tarjeta));
    m_imp.Linea(blanco);
    lineaDerecha(QStringLiteral("Saldo Actual"), monto(saldoActual));
    // A registered balance of 0 or less leaves out both lines. The difference is registered less
    // expected: 105000 against 100000 gives 5000, and a shortage comes out negative.
    if (saldo > 0) {
        lineaDerecha(QStringLiteral("Saldo Registrado"), monto(saldo));
        lineaDerecha(QStringLiteral("Diferencia"), monto(saldo - saldoActual));
    }
    m_imp.Linea(QString(kAncho, QLatin1Char('.')));
    m_imp.Linea(blanco);
    m_imp.Linea(QString(25, QLatin1Char(' ')) + QStringLiteral("...."));
    lineas(5, blanco);
    return terminar();
}

// ---- Cash count ---------------------------------------------------------------------------------

InformesImpresos::Estado InformesImpresos::CuadreCaja()
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    // Gathers the figures from the open day's journals. cuadre does the printing and has to
    // receive every figure it shows, since it reads none itself.
    DAO_Comandas comandas;
    DAO_ComanCyG cyg;
    FigurasCuadre f;
    f.recibido = comandas.getRecibidoPorMedio();
    f.descuentos = cyg.DescuentosPorEspecie();
    f.compras = cyg.ComprasGastosPorEspecie();
    f.proveedores = cyg.PagosProveedoresPorEspecie(QString());
    f.traslados = cyg.totalTraslados(QString());
    if (regimenComun()) {
        f.impuestos = comandas.getImpuestosVentas();
    }
    f.saldoInicial = comandas.saldoInicial();
    f.saldoActual = comandas.saldoActual();
    return cuadre(f, true);
}

InformesImpresos::Estado InformesImpresos::CuadreCajaFecha(const QString &fechaInicial,
                                                           const QString &fechaFinal)
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    // The same structure as the open day's count, filled from the history for the range, so both
    // counts share one layout.
    Dao_ConGen congen;
    FigurasCuadre f;
    f.recibido = congen.EgresosCajaPorConcepto(fechaInicial, fechaFinal);
    f.descuentos = congen.DescuentosPorEspecieRango(fechaInicial, fechaFinal);
    f.compras = congen.ComprasGastosPorEspecieRango(fechaInicial, fechaFinal);
    f.proveedores = congen.PagosProveedoresPorEspecieRango(fechaInicial, fechaFinal, QString());
    // The transfers and the taxes of the range, not those of the day that happens to be open.
    f.traslados = CifrasHistoricas::totalTraslados(fechaInicial, fechaFinal);
    if (regimenComun()) {
        f.impuestos = congen.ImpuestosNegocioFecha(fechaInicial, fechaFinal, QString(), QString());
    }
    // With false the balances are left off the slip, which is why they are not set here.
    return cuadre(f, false);
}

// Size 14 and bold apply to the group's name alone. They are set back to 10 and normal before the
// separator; otherwise the rows that follow would print large.
void InformesImpresos::encabezadoGrupo(const QString &grupo)
{
    DocumentoRollo &doc = m_imp.documento();
    m_imp.Linea(imprimir::kSeparador);
    doc.setTamanoFuente(14);
    doc.setNegrita(true);
    m_imp.Linea(grupo.toUpper());
    doc.setTamanoFuente(10);
    doc.setNegrita(false);
    m_imp.Linea(imprimir::kSeparador);
}

// Prints the receipts in groups, each with a heading and a total. A group is a run of neighbouring
// rows with the same NombreProducto, so the list has to come ordered by it: a name that returns
// later opens a second group with its own total.
void InformesImpresos::seccionRecibido(const QList<LineaComanda> &recibido, int decimales)
{
    // value(0) gives a blank row for an empty list instead of reading past its end.
    QString grupo = recibido.value(0).NombreProducto;
    Dinero total;
    encabezadoGrupo(grupo);
    // Reads grupo and total as they stand when it is called, so it has to run before either is
    // changed for the next group.
    const auto totalGrupo = [&] {
        m_imp.Linea(imprimir::kSeparador);
        lineaDerecha(QStringLiteral("TOTAL ") + grupo.toUpper(),
                     MontoCaja(total.aDouble(), decimales));
        m_imp.documento().finLinea();
    };
    for (const LineaComanda &e : recibido) {
        if (e.NombreProducto != grupo) {
            totalGrupo();
            total = Dinero();
            grupo = e.NombreProducto;
            encabezadoGrupo(grupo);
        }
        // Each row prints without its sign, but the total adds the signed amount: rows of 500 and
        // -200 show as 500 and 200 and total 300.
        lineaDerecha(e.NombreProducto + QLatin1Char(' ') + e.detalle,
                     MontoCaja(std::abs(e.valor.aDouble()), decimales));
        total += e.valor;
    }
    // The loop closes a group only when another one begins, so the last is closed here.
    totalGrupo();
}

// Lays out the count for both the open day and a range. The caller must already have taken the
// printer. diaAbierto controls only the block with the balances.
InformesImpresos::Estado InformesImpresos::cuadre(const FigurasCuadre &f, bool diaAbierto)
{
    const int decimales = Dinero::decimalesMoneda();
    const auto monto = [decimales](double valor) { return MontoCaja(valor, decimales); };
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.Linea(UsuarioActual().Nombre());
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("CUADRE DE CAJA"), kAncho, 2, 0);
    doc.finLinea();
    // With nothing received, one blank row stands in, so the section still prints its heading and
    // a total of zero.
    seccionRecibido(f.recibido.isEmpty() ? QList<LineaComanda>{LineaComanda{}} : f.recibido,
                    decimales);
    lineaDerecha(QStringLiteral("Traslados"), monto(f.traslados));
    lineaDerecha(QStringLiteral("Compras Gastos Efectivo"), monto(f.compras.Efectivo));
    lineaDerecha(QStringLiteral("Compras Gastos Tarjeta"), monto(f.compras.Tarjeta));
    lineaDerecha(QStringLiteral("Compras Gastos Credito"), monto(f.compras.Credito));
    lineaDerecha(QStringLiteral("Descuentos Efectivo"), monto(f.descuentos.Efectivo));
    lineaDerecha(QStringLiteral("Descuentos Tarjeta"), monto(f.descuentos.Tarjeta));
    lineaDerecha(QStringLiteral("Proveedores Efectivo"), monto(f.proveedores.Efectivo));
    lineaDerecha(QStringLiteral("Proveedores Tarjeta"), monto(f.proveedores.Tarjeta));
    doc.finLinea();
    if (regimenComun()) {
        // The same device as for the receipts: without taxes, a blank entry still prints one pair
        // of zero lines.
        const QList<ImpuestoCuenta> impuestos =
            f.impuestos.isEmpty() ? QList<ImpuestoCuenta>{ImpuestoCuenta{}} : f.impuestos;
        for (const ImpuestoCuenta &i : impuestos) {
            lineaDerecha(QStringLiteral("Base ") + i.nombre, monto(i.base));
            lineaDerecha(i.nombre, monto(i.iva));
        }
    }
    doc.finLinea();
    if (diaAbierto) {
        const QString marca(14, QLatin1Char('='));
        doc.tab(imprimir::ColumnaDerecha(marca, kAncho));
        m_imp.Linea(marca);
        lineaDerecha(QStringLiteral("SALDO INICIAL"), monto(f.saldoInicial));
        lineaDerecha(QStringLiteral("SALDO ACTUAL"), monto(f.saldoActual));
        doc.finLinea();
    }
    m_imp.InfoZafiro();
    lineas(8);
    return terminar();
}

// ---- Sales by line ------------------------------------------------------------------------------

void InformesImpresos::lineaProducto(const LineaComanda &item, const QString &nombre)
{
    // Prints one product with its quantity and its amount, and below them whatever part of the
    // name did not fit.
    DocumentoRollo &doc = m_imp.documento();
    // The name is divided where whole words fit within 20 characters; the same count later tells
    // where the remainder starts.
    const qint16 caben = imprimir::PalabrasQueCaben(nombre, 20);
    doc.texto(nombre.left(caben));
    // The start is worked back from column 28 by the length of the figure, so quantities line up
    // at the right: 5 starts at 27 and 120 at 25.
    doc.tab(28 - int(DocumentoRollo::textoNumero(item.cantidad).trimmed().size()));
    doc.numero(item.cantidad);
    const QString valor = imprimir::Monto(item.valor);
    doc.tab(imprimir::ColumnaDerecha(valor, kAncho));
    doc.texto(valor);
    doc.finLinea();
    // The remainder goes below in the same width of 20, after the line with the figures has ended.
    if (caben < nombre.size()) {
        m_imp.imprimeLineas(nombre.mid(caben), 20, 0, 0);
    }
}

// Prints the products under a heading per category and a subtotal after each. Categories are runs
// of neighbouring rows, so the list has to be ordered by the field that porNegocio picks.
void InformesImpresos::cuerpoAgrupado(const QList<LineaComanda> &items, bool porNegocio)
{
    DocumentoRollo &doc = m_imp.documento();
    // Starts empty, so rows at the top that have no category print without a heading.
    QString actual;
    Dinero subtotal;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const LineaComanda &item = items.at(i);
        const QString categoria = porNegocio ? item.Negocio : item.Categoria;
        if (categoria != actual) {
            // Nothing precedes the first heading, so no subtotal is due there; a category that
            // adds up to zero does not print one either.
            if (!subtotal.esCero()) {
                m_imp.Linea(imprimir::kSeparador);
                m_imp.Linea(QStringLiteral("Total ") + imprimir::Monto(subtotal));
                subtotal = Dinero();
            }
            actual = categoria;
            m_imp.Linea(imprimir::kSeparador);
            doc.setTamanoFuente(14);
            doc.setNegrita(true);
            m_imp.Linea(actual);
            doc.setTamanoFuente(10);
            doc.setNegrita(false);
            m_imp.Linea(imprimir::kSeparador);
        }
        lineaProducto(item, item.NombreProducto);
        subtotal += item.valor;
    }
    // The last category has no following heading to close it, so its subtotal is written after the
    // loop.
    if (!subtotal.esCero()) {
        m_imp.Linea(imprimir::kSeparador);
        lineaDerecha(QStringLiteral("Total "), imprimir::Monto(subtotal));
    }
}

InformesImpresos::Estado InformesImpresos::VentaDiaria(const QString &fechaInicial,
                                                       const QString &fechaFinal)
{
    // The end date alone chooses the source: when it is empty the open day is printed, whatever
    // the first date holds.
    const bool rango = !fechaFinal.trimmed().isEmpty();
    QList<LineaComanda> items;
    double bruta = 0;
    double descuentos = 0;
    if (!rango) {
        DAO_Comandas comandas;
        items = comandas.getVentasProducto();
        bruta = comandas.totalVentas(QString());
    } else {
        Dao_ConGen congen;
        // The summary holds each day's discount under that name twice (the day's row and its
        // daily total): the discounts of the range are read once, from the invoices' rows, and
        // printed apart instead of inside a category.
        for (const LineaComanda &l : congen.VentasPorCategoriaRs(fechaInicial, fechaFinal)) {
            // The exact name of the discount row is what keeps it out; the rest of the list is
            // kept in its order.
            if (l.NombreProducto != kDescuentosEnVentas) {
                items.append(l);
            }
        }
        // The products are read from element 1, so an empty list gets a blank element 0 to keep
        // that form.
        if (items.isEmpty()) {
            items.append(LineaComanda{});
        }
        // Working copies go to the discount query, so the gross total below is asked for with the
        // dates as they were given.
        QString desde = fechaInicial;
        QString hasta = fechaFinal;
        Recordset filas = congen.RelacionFaturasDescuentos(desde, hasta);
        for (filas.MoveFirst(); filas.ok() && !filas.eof(); filas.MoveNext()) {
            descuentos += filas.numero(QStringLiteral("DESCUENTO"));
        }
        bruta = congen.totalVentasFecha(fechaInicial, fechaFinal);
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    m_imp.Linea(UsuarioActual().nick());
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("VENTAS POR LINEA"), kAncho, 2, 0);
    doc.finLinea();
    doc.texto(QStringLiteral("DESCRIPCION"));
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("CANT"), 30));
    doc.texto(QStringLiteral("CANT"));
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("TOTAL"), 38));
    m_imp.Linea(QStringLiteral("TOTAL"));

    // The setting chooses between products under category headings and one plain list; both start
    // at element 1 and use lineaProducto for the rows.
    if (cfg().cfgAgrupaVentasLinea) {
        // The open day's list carries the category in the area field.
        cuerpoAgrupado(items, !rango);
    } else {
        m_imp.Linea(imprimir::kSeparador);
        for (qsizetype i = 1; i < items.size(); ++i) {
            lineaProducto(items.at(i), items.at(i).NombreProducto);
        }
    }
    // Only a range can have a figure here; the open day leaves it at 0. It prints negative for
    // information: the gross total below is printed as it was read, with nothing taken off.
    if (descuentos != 0) {
        m_imp.Linea(imprimir::kSeparador);
        lineaDerecha(kDescuentosEnVentas, imprimir::Monto(-descuentos));
    }

    const QString doble(19, QLatin1Char('='));
    const QString montoBruto = imprimir::Monto(bruta);
    lineas(2);
    doc.tab(imprimir::ColumnaDerecha(doble, kAncho));
    m_imp.Linea(doble);
    doc.tab(
        imprimir::ColumnaDerecha(QStringLiteral("TOTAL VENTA BRUTA      ") + montoBruto, kAncho));
    m_imp.Linea(QStringLiteral("TOTAL VENTA BRUTA     ") + montoBruto);
    doc.tab(imprimir::ColumnaDerecha(doble, kAncho));
    m_imp.Linea(doble);
    lineas(2);
    m_imp.InfoZafiro();
    lineas(8);
    return terminar();
}

// Prints units sold, without amounts. An empty first date chooses the open day; otherwise the
// period is read. VentaDiaria decides by its end date instead.
InformesImpresos::Estado InformesImpresos::VentaDiariaConAcompanamientos(const QString &Fecha,
                                                                         const QString &fechaF)
{
    DAO_Acompanamientos acompanamientos;
    const QList<LineaComanda> items = Fecha.trimmed().isEmpty()
                                          ? acompanamientos.getUnidadesVendidas()
                                          : acompanamientos.getConsumoPeriodo(Fecha, fechaF);
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    const Configuracion &c = cfg();
    DocumentoRollo &doc = m_imp.documento();
    m_imp.imprimeLineas(c.cfgNombreEstablecimiento, kAncho, 2, 0);
    m_imp.imprimeLineas(c.cfgNumeroIdentificacion, kAncho, 2, 0);
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("SALIDAS POR VENTAS"), kAncho, 2, 0);
    doc.finLinea();
    m_imp.Linea(UsuarioActual().Nombre());
    m_imp.Linea(FormatoReporte::fecha(Fecha));
    doc.finLinea();
    doc.texto(QStringLiteral("DESCRIPCION"));
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("CANT"), 38));
    m_imp.Linea(QStringLiteral("CANT"));
    m_imp.Linea(imprimir::kSeparador);
    // This list is read from its first element, unlike the sales lists, which start at 1.
    for (const LineaComanda &item : items) {
        // A name longer than 20 characters is cut and its remainder is not printed.
        doc.texto(item.NombreProducto.left(20));
        doc.tab(kAncho - int(DocumentoRollo::textoNumero(item.cantidad).trimmed().size()));
        doc.numero(item.cantidad);
        doc.finLinea();
    }
    doc.finLinea();
    m_imp.InfoZafiro();
    lineas(8);
    return terminar();
}

// ---- Invoice listing ----------------------------------------------------------------------------

QString InformesImpresos::etiquetaFactura(qint64 numero)
{
    // With prefix "FV", number 1200 becomes "FV-1200"; without a prefix it is just "1200", with no
    // hyphen left over.
    const QString &prefijo = cfg().cfgFacturaPrefijo;
    return prefijo.isEmpty() ? QString::number(numero)
                             : prefijo + QLatin1Char('-') + QString::number(numero);
}

// Prints one invoice. Without the tax columns it is a label and a total; with them, base and tax
// are placed in between, each worked back from its right edge so that amounts of different lengths
// line up.
void InformesImpresos::lineaFactura(const FilaRelacion &fila, bool agrupa, bool comun)
{
    DocumentoRollo &doc = m_imp.documento();
    const QString total = imprimir::Monto(fila.total);
    if (!comun) {
        lineaDerecha(etiquetaFactura(fila.numero), total);
        return;
    }
    // Under a group title the number goes without its prefix; the ungrouped listing writes the
    // full label.
    doc.texto(agrupa ? QString::number(fila.numero) : etiquetaFactura(fila.numero));
    const QString base = imprimir::Monto(fila.base);
    doc.tab(imprimir::ColumnaDerecha(base, 17));
    doc.texto(base);
    const QString impuesto = imprimir::Monto(fila.impuesto);
    doc.tab(imprimir::ColumnaDerecha(impuesto, 28));
    doc.texto(impuesto);
    // The empty label adds only the total at the right edge and ends the line begun above.
    lineaDerecha(QString(), total);
}

// The line of a number within the day's limits that has no row, so the sequence shows no gap. It
// adds nothing to the totals.
void InformesImpresos::lineaCero(qint64 numero, bool comun)
{
    DocumentoRollo &doc = m_imp.documento();
    const QString cero = QStringLiteral("0");
    doc.texto(etiquetaFactura(numero));
    if (comun) {
        doc.tab(imprimir::ColumnaDerecha(cero, 17));
        doc.texto(cero);
        doc.tab(imprimir::ColumnaDerecha(cero, 29));
        doc.texto(cero);
    }
    lineaDerecha(QString(), cero);
}

// Prints the invoices of the open day, or of a range when there is a first date. All rows are read
// and copied before the printer is taken, so a failed query prints nothing. The head, the body and
// the foot are then written in that order, the foot using the sums that the body returns.
InformesImpresos::Estado InformesImpresos::RelacionFacturas(bool agrupa, const QString &fecha1,
                                                            const QString &fecha2)
{
    const bool comun = regimenComun();
    const bool rango = !fecha1.trimmed().isEmpty();
    Recordset facturas;
    Recordset descuentos;
    QString desde = fecha1;
    QString hasta = fecha2;
    qint64 primero = 0;
    qint64 siguiente = 0;
    if (rango) {
        Dao_ConGen congen;
        facturas = congen.RelacionFaturas(desde, agrupa, hasta);
        // The discount query gets its own copies of the dates as given, so it cannot alter desde
        // and hasta, which the head prints later.
        QString d = fecha1;
        QString h = fecha2;
        descuentos = congen.RelacionFaturasDescuentos(d, h);
    } else {
        DAO_Comandas comandas;
        facturas = comandas.RelacionFaturas(agrupa);
        descuentos = comandas.RelacionFaturasDescuentos();
        const std::array<qint32, 2> limites = comandas.LimiteFacturas();
        // The second element is the first number to list, and the first element is the number
        // after the last one, a limit that is itself not listed.
        primero = limites[1];
        siguiente = limites[0];
    }
    if (!facturas.ok() || !descuentos.ok()) {
        // Reports the query that failed; when both did, the invoices' error is the one kept.
        return sinDatos(facturas.ok() ? descuentos : facturas);
    }
    QList<FilaRelacion> filas;
    for (facturas.MoveFirst(); !facturas.eof(); facturas.MoveNext()) {
        FilaRelacion f;
        // The number arrives as a double, so it is rounded to the nearest whole instead of cut,
        // which could drop it by one.
        f.numero = qint64(std::llround(facturas.numero(QStringLiteral("IDFACTURA"))));
        f.total = numeroDeTotal(facturas.Fields(QStringLiteral("TOTAL")));
        // Without the tax columns both figures stay at 0, and so do their sums.
        if (comun) {
            f.base = facturas.numero(QStringLiteral("BASE"));
            f.impuesto = facturas.numero(QStringLiteral("IMPUESTO"));
        }
        f.mesa = facturas.texto(QStringLiteral("MESA"));
        f.especie = facturas.texto(QStringLiteral("ESPECIE"));
        filas.append(f);
    }
    // The history gives no limits, so they are taken from the rows, in whatever order they come:
    // numbers 101 and 103 give 101 as the first and 104 as the limit, and 102 then prints as a
    // zero line.
    if (rango && !filas.isEmpty()) {
        primero = filas.first().numero;
        siguiente = filas.first().numero;
        for (const FilaRelacion &f : filas) {
            primero = std::min(primero, f.numero);
            siguiente = std::max(siguiente, f.numero + 1);
        }
    }
    // Invoice numbers start at 1 here; a lower limit of 0 would otherwise add a zero line for a
    // number 0.
    primero = std::max<qint64>(primero, 1);

    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    encabezadoRelacion(rango, desde, hasta, comun);
    const FilaRelacion totales = cuerpoRelacion(filas, agrupa, comun, primero, siguiente);
    pieRelacion(totales, descuentos, comun);
    return terminar();
}

// Writes the business head, the title and the column heads. The date line appears only for a
// range, and the open day's listing has none.
void InformesImpresos::encabezadoRelacion(bool rango, const QString &desde, const QString &hasta,
                                          bool comun)
{
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    m_imp.Linea(UsuarioActual().Nombre());
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("RELACION DE FACTURAS"), kAncho, 2, 0);
    if (rango) {
        // The dates are compared as text, so the single-date form appears only when both are
        // written the same way.
        m_imp.Linea(desde == hasta
                        ? QStringLiteral("Fecha consulta ") + FormatoReporte::fecha(desde)
                        : QStringLiteral("De la Fecha ") + FormatoReporte::fecha(desde) +
                              QStringLiteral(" a la Fecha ") + FormatoReporte::fecha(hasta));
    }
    lineas(2);

    m_imp.Linea(imprimir::kSeparador);
    doc.texto(QStringLiteral("FACT. Nro"));
    if (comun) {
        doc.tab(imprimir::ColumnaDerecha(QStringLiteral("BASE"), 18));
        doc.texto(QStringLiteral("BASE"));
        doc.tab(imprimir::ColumnaDerecha(QStringLiteral("V.IMP"), 28));
        doc.texto(QStringLiteral("V.IMP"));
    }
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("TOTAL"), 38));
    m_imp.Linea(QStringLiteral("TOTAL"));
    m_imp.Linea(imprimir::kSeparador);
}

// Prints the invoice lines and returns their sums in an otherwise empty row. Grouped, the rows
// print as they come, under titles and with subtotals. Ungrouped, the rows of one number become
// one line and missing numbers are filled in; only this form uses primero and siguiente. With no
// rows it prints nothing and returns zeros, even if the limits span some numbers.
InformesImpresos::FilaRelacion InformesImpresos::cuerpoRelacion(const QList<FilaRelacion> &filas,
                                                                bool agrupa, bool comun,
                                                                qint64 primero, qint64 siguiente)
{
    DocumentoRollo &doc = m_imp.documento();
    double granTotal = 0;
    double totalBase = 0;
    double totalImpuesto = 0;
    const auto sumar = [&](const FilaRelacion &f) {
        granTotal += f.total;
        totalBase += f.base;
        totalImpuesto += f.impuesto;
    };
    const auto titulo = [&](const QString &grupo) {
        doc.setTamanoFuente(14);
        doc.setNegrita(true);
        m_imp.Linea(grupo);
        doc.setTamanoFuente(10);
        doc.setNegrita(false);
        m_imp.Linea(imprimir::kSeparador);
    };
    if (!filas.isEmpty() && agrupa) {
        QString grupo = filas.first().mesa;
        double subtotal = 0;
        // Uses the group and subtotal current at the call, so it has to run before the next group
        // replaces them.
        const auto lineaSubtotal = [&] {
            doc.finLinea();
            lineaDerecha(QStringLiteral("Total ") + grupo, imprimir::Monto(subtotal));
        };
        titulo(grupo);
        for (const FilaRelacion &f : filas) {
            // A change of mesa closes the group, so the rows must arrive ordered by it; otherwise
            // a group would print in pieces.
            if (f.mesa != grupo) {
                lineaSubtotal();
                grupo = f.mesa;
                subtotal = 0;
                m_imp.Linea(imprimir::kSeparador);
                titulo(grupo);
            }
            // Rows are neither merged nor tested for courtesy in this form: each one prints and
            // adds to the subtotal and to the general sums.
            lineaFactura(f, true, comun);
            subtotal += f.total;
            sumar(f);
        }
        lineaSubtotal();
    } else if (!filas.isEmpty()) {
        // Every number from the day's first to the last issued once, in order, with the rows of
        // numbers outside those limits in their place: the listing ends when both are done.
        qsizetype i = 0;
        // v is the next number due. With rows 101, 101, 103 and limits 101 and 104, the two first
        // rows print as one line, 102 prints as zero, 103 prints its row, and v reaches 104, which
        // ends the walk.
        qint64 v = primero;
        while (i < filas.size() || v < siguiente) {
            const bool hayFila = i < filas.size();
            // A row is taken when its number is due or already passed, or when no numbers are left
            // to fill in. So a row 99 prints before 101, and a row beyond the limit prints at the
            // end. Each pass either uses up a row or advances v, so the loop ends.
            if (hayFila && (v >= siguiente || filas.at(i).numero <= v)) {
                FilaRelacion factura = filas.at(i);
                const qint64 numero = factura.numero;
                // Courtesies are told apart only with the tax columns; otherwise this stays false
                // and all the rows of a number are added together.
                bool cortesia = comun && MediosPago::esEspecieCortesia(factura.especie);
                // The rows of one number (kinds of payment, accounts) make one line.
                for (++i; i < filas.size() && filas.at(i).numero == numero; ++i) {
                    const FilaRelacion &otra = filas.at(i);
                    const bool otraCortesia = comun && MediosPago::esEspecieCortesia(otra.especie);
                    if (otraCortesia) {
                        continue;
                    }
                    // The line began with a courtesy and this row is a paid one: it replaces the
                    // courtesy whole, amounts included. A courtesy of 5000 followed by 12000 in
                    // cash prints 12000.
                    if (cortesia) {
                        factura = otra;
                        cortesia = false;
                        continue;
                    }
                    factura.total += otra.total;
                    factura.base += otra.base;
                    factura.impuesto += otra.impuesto;
                }
                // Still set only when every row of the number is a courtesy. The line then shows
                // the word instead of amounts and is left out of the totals.
                if (cortesia) {
                    doc.texto(etiquetaFactura(numero));
                    doc.tab(15);
                    m_imp.Linea(QStringLiteral("CORTESIA"));
                } else {
                    lineaFactura(factura, false, comun);
                    sumar(factura);
                }
                // v moves on only if the number printed was the one due; a row from below the
                // limits leaves it where it was.
                if (numero == v) {
                    ++v;
                }
            } else {
                lineaCero(v, comun);
                ++v;
            }
        }
    }
    FilaRelacion totales;
    totales.total = granTotal;
    totales.base = totalBase;
    totales.impuesto = totalImpuesto;
    return totales;
}

// Writes the totals and then the discounts. The recordset is not const because its cursor is
// moved; RelacionFacturas has already checked that it was read.
void InformesImpresos::pieRelacion(const FilaRelacion &totales, Recordset &descuentos, bool comun)
{
    DocumentoRollo &doc = m_imp.documento();
    const double granTotal = totales.total;
    const double totalBase = totales.base;
    const double totalImpuesto = totales.impuesto;
    m_imp.Linea(QStringLiteral(" "));
    m_imp.Linea(imprimir::kSeparador);
    doc.texto(QStringLiteral("TOTAL"));
    if (comun) {
        const QString base = imprimir::Monto(totalBase);
        doc.tab(imprimir::ColumnaDerecha(base, 18));
        doc.texto(base);
        const QString impuesto = imprimir::Monto(totalImpuesto);
        doc.tab(imprimir::ColumnaDerecha(impuesto, 27));
        doc.texto(impuesto);
    }
    lineaDerecha(QString(), imprimir::Monto(granTotal));

    m_imp.Linea(imprimir::kSeparador);
    doc.finLinea();
    m_imp.Linea(QStringLiteral("DESCUENTOS"));
    m_imp.Linea(imprimir::kSeparador);
    lineaDerecha(QStringLiteral("FACT. Nro"), QStringLiteral("DESCUENTO"));
    m_imp.Linea(imprimir::kSeparador);
    double totalDescuentos = 0;
    for (descuentos.MoveFirst(); !descuentos.eof(); descuentos.MoveNext()) {
        const double descuento = descuentos.numero(QStringLiteral("DESCUENTO"));
        // Invoices with no discount are neither listed nor added. With none at all, the section
        // still prints its heads and a total of zero. The sum is shown apart and is not taken off
        // the invoice total.
        if (descuento > 0) {
            lineaDerecha(
                etiquetaFactura(std::llround(descuentos.numero(QStringLiteral("IDFACTURA")))),
                imprimir::Monto(descuento));
            totalDescuentos += descuento;
        }
    }
    doc.finLinea();
    m_imp.Linea(imprimir::kSeparador);
    lineaDerecha(QStringLiteral("TOTAL DESCUENTOS"), imprimir::Monto(totalDescuentos));
    m_imp.Linea(imprimir::kSeparador);
    doc.finLinea();
    m_imp.InfoZafiro();
    lineas(8);
}

// ---- Daily closing slip ----------------------------------------------------------------------

InformesImpresos::Estado InformesImpresos::cierreDiario(const QString &fecha, const QString &fecha1)
{
    // An empty first date means the working date. The end falls back to the start as already
    // resolved, so one empty argument or two give a single day.
    QString desde = fecha.trimmed().isEmpty() ? cfg().FechaTrabajoTexto : fecha;
    QString hasta = fecha1.trimmed().isEmpty() ? desde : fecha1;
    // The slip and the closings browser group and total the same rows the same way.
    QString error;
    const QList<ComprobanteCaja::Grupo> grupos = ComprobanteCaja::grupos(desde, hasta, &error);
    // The grouping reports failure as text and not as a Recordset, so the message that sinDatos
    // would build is put together here.
    if (!error.isEmpty()) {
        m_error = QStringLiteral("No se pudieron leer sus datos: ") + error;
        return Estado::NoImpreso;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    if (desde == hasta) {
        doc.texto(hora());
        doc.tab(22);
        m_imp.Linea(QStringLiteral("Fecha ") + FormatoReporte::fecha(desde));
    } else {
        m_imp.Linea(QStringLiteral("De la fecha ") + FormatoReporte::fecha(desde) +
                    QStringLiteral(" a la Fecha ") + FormatoReporte::fecha(hasta));
    }
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA ") +
                            cfg().cfgCodigoSucursalesYAgencias.right(3),
                        kAncho, 2, 0);
    m_imp.Linea(imprimir::kSeparador);
    for (const ComprobanteCaja::Grupo &grupo : grupos) {
        m_imp.Linea(grupo.concepto.toUpper());
        // Courtesies print no amount, so their names may take 33 characters and their quantity
        // goes to the right edge; in other groups the name gets 17 to leave room for both figures.
        const bool cortesias = grupo.concepto == QStringLiteral("Cortesias");
        for (const ComprobanteCaja::Linea &linea : grupo.lineas) {
            const QString &nombre = linea.nombre;
            const qint16 caben = imprimir::PalabrasQueCaben(nombre, cortesias ? 33 : 17);
            doc.texto(nombre.left(caben));
            // The quantity prints without sign, while the amount below is passed on with the one
            // it has.
            const double cantidad = std::abs(linea.cantidad);
            const QString textoCantidad = DocumentoRollo::textoNumero(cantidad).trimmed();
            if (cortesias) {
                doc.tab(imprimir::ColumnaDerecha(textoCantidad, kAncho));
                doc.numero(cantidad);
                doc.finLinea();
            } else {
                doc.tab(imprimir::ColumnaDerecha(textoCantidad, 28));
                doc.numero(cantidad);
                lineaDerecha(QString(), FormatoReporte::entero(linea.valor));
            }
            // The words that did not fit go on a line of their own, after the figures.
            if (nombre.size() > caben) {
                m_imp.Linea(nombre.mid(caben));
            }
        }
        // The totals come ready with the group and are not added up again here, so a group may
        // carry several or none.
        for (const ComprobanteCaja::Total &total : grupo.totales) {
            lineaDerecha(QStringLiteral("TOTAL ") + total.nombre,
                         FormatoReporte::entero(total.valor));
        }
        m_imp.Linea(imprimir::kSeparador);
    }
    lineas(25);
    return terminar();
}

// Prints the slips of a range one after another and returns a line for each that did not print. A
// failure does not stop the following ones, and an empty list means that every slip asked for was
// printed.
QStringList InformesImpresos::ComprobantesRango(const QString &desde, const QString &hasta)
{
    const Configuracion &c = cfg();
    QStringList faltan;
    const auto informe = [&](bool pedido, const QString &nombre, const std::function<Estado()> &f) {
        // A slip that is not asked for is not run at all. The reason is read at once, because the
        // next slip writes to the same m_error.
        if (pedido && f() != Estado::Impreso) {
            faltan << nombre + QStringLiteral(": ") + m_error;
        }
    };
    informe(c.cfgImprimirCuadreCaja, QStringLiteral("Cuadre de caja"),
            [&] { return CuadreCajaFecha(desde, hasta); });
    informe(c.cfgImprimirRelacionFacturas, QStringLiteral("Relación de facturas"),
            [&] { return RelacionFacturas(c.cfgAgrupacionReporteFacturasMesa, desde, hasta); });
    informe(c.cfgImprimirVentasLinea, QStringLiteral("Ventas por línea"),
            [&] { return VentaDiaria(desde, hasta); });
    informe(c.cfgImprimirVentaAcompanamientos, QStringLiteral("Salidas por ventas"),
            [&] { return VentaDiariaConAcompanamientos(desde, hasta); });
    // The daily closing depends on no setting, so it is tried every time, and last.
    informe(true, QStringLiteral("Cierre diario"), [&] { return cierreDiario(desde, hasta); });
    return faltan;
}

// ---- Generic lists ------------------------------------------------------------------------------

InformesImpresos::Estado InformesImpresos::ListaCantidadNombreValor(const QList<QStringList> &lista,
                                                                    const QString &titulo)
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    DocumentoRollo &doc = m_imp.documento();
    doc.setTamanoFuente(12);
    m_imp.Linea(imprimir::kSeparador);
    doc.tab(ColumnaCentrada(titulo));
    m_imp.Linea(titulo.trimmed());
    doc.setTamanoFuente(10);
    doc.tab(ColumnaCentrada(cfg().cfgNombreEstablecimiento));
    m_imp.Linea(cfg().cfgNombreEstablecimiento.trimmed());
    m_imp.Linea(QStringLiteral("Hora: ") + hora());
    m_imp.Linea(QStringLiteral("Fecha ") + fechaCalendario());
    m_imp.Linea(QStringLiteral(" "));
    m_imp.Linea(imprimir::kSeparador);
    // The smaller type leaves room for more characters on a line, which the columns below count
    // on: names start at 5 and may take 40, and amounts are aligned to 57.
    doc.setTamanoFuente(8);
    // Element 0 is not printed; the rows start at 1.
    for (qsizetype i = 1; i < lista.size(); ++i) {
        const QStringList &fila = lista.at(i);
        // value() gives an empty text for a column that the row lacks, so a short row prints
        // blanks instead of failing.
        const QString cantidad = fila.value(0).trimmed();
        const QString nombre = fila.value(1);
        const QString valor = fila.value(2).trimmed();
        doc.tab(imprimir::ColumnaDerecha(cantidad, 4));
        doc.texto(cantidad);
        doc.tab(5);
        doc.texto(nombre.left(40));
        doc.tab(imprimir::ColumnaDerecha(valor, 57));
        m_imp.Linea(valor);
        // The name is cut by length, not by words, and its remainder follows on the next line.
        if (nombre.size() > 40) {
            m_imp.Linea(nombre.mid(40));
        }
    }
    doc.setTamanoFuente(10);
    m_imp.InfoZafiro();
    lineas(5, QStringLiteral(" "));
    return terminar();
}

// The common form of the three short lists: izquierda builds the left text of a row and derecha is
// the index of the column printed at the right.
InformesImpresos::Estado
InformesImpresos::listaCorta(const QList<QStringList> &lista, const QString &titulo,
                             const std::function<QString(const QStringList &)> &izquierda,
                             int derecha)
{
    // These lists go to the first printer of the station, whichever the invoices go to.
    m_imp.SeleccionarImpresora(0);
    DocumentoRollo &doc = m_imp.documento();
    // This path does not go through PrepararImpresoraFactura, so it empties the document and sets
    // the font itself; otherwise lines or styles left on the document could reach this slip.
    doc.limpiar();
    if (!m_imp.ImpresoraLista()) {
        return sinImpresora();
    }
    doc.setNombreFuente(imprimir::kFuenteFactura);
    doc.setTamanoFuente(10);
    doc.setNegrita(false);
    doc.setSubrayado(false);
    const QString &negocio = cfg().cfgNombreEstablecimiento;
    doc.tab(ColumnaCentrada(negocio));
    m_imp.Linea(negocio.trimmed());
    doc.tab(ColumnaCentrada(titulo));
    m_imp.Linea(titulo.trimmed());
    m_imp.Linea(QStringLiteral(" "));
    doc.texto(hora());
    doc.tab(22);
    m_imp.Linea(QStringLiteral("Fecha ") + fechaCalendario());
    m_imp.Linea(QStringLiteral(" "));
    // The right-hand element ends in column 39 by its length as given.
    for (qsizetype i = 1; i < lista.size(); ++i) {
        const QString texto = lista.at(i).value(derecha);
        doc.texto(izquierda(lista.at(i)));
        // On a width of 40, a text of 4 characters starts at 36 and ends at 39. Blanks count here,
        // since the text is not trimmed.
        doc.tab(kAncho - int(texto.size()));
        m_imp.Linea(texto);
    }
    lineas(5, QStringLiteral(" "));
    return terminar();
}

// Prints the first column, cut at 20 characters, with the second at the right.
InformesImpresos::Estado InformesImpresos::ListaCantidadNombre(const QList<QStringList> &lista,
                                                               const QString &titulo)
{
    return listaCorta(
        lista, titulo, [](const QStringList &f) { return f.value(0).left(20); }, 1);
}

// Like ListaCantidadNombre, but the first column is not cut, so a long one can run into the space
// of the second.
InformesImpresos::Estado InformesImpresos::ListaNombreConcepto(const QList<QStringList> &lista,
                                                               const QString &titulo)
{
    return listaCorta(
        lista, titulo, [](const QStringList &f) { return f.value(0); }, 1);
}

// The left text swaps the columns: a row "Pan", "Cocina", "3" prints "Cocina Pan" with 3 at the
// right. Only the first column is cut, at 25 characters.
InformesImpresos::Estado
InformesImpresos::ListaNombreConceptoCantidad(const QList<QStringList> &lista,
                                              const QString &titulo)
{
    return listaCorta(
        lista, titulo,
        [](const QStringList &f) { return f.value(1) + QLatin1Char(' ') + f.value(0).left(25); },
        2);
}
