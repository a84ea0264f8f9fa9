/*
 * Prints the documents of the business on the roll engine this object itself is, and reports each
 * as an EstadoDocumento. Pre-invoices and invoices are worked out here: the number is chosen, the
 * account loaded or taken from the caller, corrected if it was reversed, then composed and closed
 * with FinDocumento. Both Factura overloads check the printer and meet in imprimirFactura, which
 * also decides between roll and page. The other documents are passed to helper objects that write
 * on this same engine, so they share its document and its error state.
 */
#include "imprimir.h"

#include "DocumentosCuenta.h"
#include "DocumentosInventario.h"
#include "DocumentosTerceros.h"
#include "DocumentosVenta.h"
#include "FacturaExcel.h"
#include "FacturaReversada.h"
#include "TiquetesArea.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Utilidades.h"

#include <cmath>

// ---- Account blocks ---------------------------------------------------------------------------

void imprimir::DetalleProductos(const QList<LineaComanda> &lineas, bool soloCantidades)
{
    DocumentosCuenta::DetalleProductos(*this, lineas, soloCantidades);
}

void imprimir::TotalesCuenta(CuentaFactura &cuenta)
{
    // The account is passed as a changeable reference, so a caller must not count on its being the
    // same afterwards.
    DocumentosCuenta::TotalesCuenta(*this, cuenta);
}

// ---- Account documents ------------------------------------------------------------------------

imprimir::EstadoDocumento imprimir::PreFactura(const CuentaFactura &cuenta,
                                               const DocumentosCuenta::PreFactura &datos,
                                               qint32 numeroCuenta)
{
    // Done before anything that can fail, so that an error found afterwards belongs to this
    // document and not to an earlier one.
    olvidarError();
    DAO_Comandas comandas;
    const Configuracion &c = cfg();
    // Without a number of its own yet, the one its settlement will take.
    const double numero = c.cfgNumeracionServer ? comandas.getIdComandServer(numeroCuenta)
                          : c.cfgNumeracionCuentasAbiertas
                              ? double(numeroCuenta)
                              : comandas.FacturaAnunciada(datos.idmesa);
    DocumentosCuenta::componerPreFactura(*this, cuenta, datos, numero);
    return FinDocumento() ? EstadoDocumento::Impreso : EstadoDocumento::NoImpreso;
}

imprimir::EstadoDocumento imprimir::Factura(qint32 idfactura, const QString &mesa,
                                            const QString &fecha, const QString &titulo,
                                            const QString &observaciones, const QString &fechaPago)
{
    olvidarError();
    // The date doubles as the switch: a text in it means an invoice from the history, an empty one
    // a current invoice.
    const bool archivada = !fecha.isEmpty();
    // Archived invoices print their own id even under server numbering; the server number is asked
    // for current ones only.
    const double numero = !archivada && cfg().cfgNumeracionServer
                              ? DAO_Comandas().getIdComandServer(idfactura)
                              : idfactura;
    // Checked before the account is loaded, so without a ready printer the load is spared.
    if (!PrepararImpresoraFactura()) {
        return EstadoDocumento::NoImpreso;
    }

    // The loaders get local copies of the key and the number; printing goes on with idfactura as
    // the caller gave it.
    QString cuentaMesa = mesa;
    CuentaFactura cuenta;
    if (archivada) {
        cuenta = Dao_ConGen().CargarFacturaHistorico(idfactura, cuentaMesa, fecha);
    } else {
        qint32 factura = idfactura;
        cuenta = DAO_Comandas().getCuenta(factura, cuentaMesa, 0);
    }
    return imprimirFactura(cuenta, idfactura, fecha, titulo, observaciones, fechaPago, numero);
}

// For an account the caller already holds. Nothing is loaded, and it is treated as a current
// invoice.
imprimir::EstadoDocumento imprimir::Factura(const CuentaFactura &cuenta, const QString &titulo,
                                            const QString &observaciones, const QString &fechaPago)
{
    olvidarError();
    const double numero = cfg().cfgNumeracionServer
                              ? DAO_Comandas().getIdComandServer(cuenta.idFactura)
                              : cuenta.idFactura;
    if (!PrepararImpresoraFactura()) {
        return EstadoDocumento::NoImpreso;
    }
    // The empty date marks it as not archived, which lets imprimirFactura look for a reversal.
    return imprimirFactura(cuenta, cuenta.idFactura, QString(), titulo, observaciones, fechaPago,
                           numero);
}

// Takes the account and the title by value because both may be replaced here, leaving the caller's
// untouched.
imprimir::EstadoDocumento imprimir::imprimirFactura(CuentaFactura cuenta, qint32 idfactura,
                                                    const QString &fecha, QString titulo,
                                                    const QString &observaciones,
                                                    const QString &fechaPago, double numero)
{
    const Configuracion &c = cfg();
    const bool archivada = !fecha.isEmpty();
    // Reversed and not paid again: what it was is in the audit log.
    if (!archivada && !cuenta.tienePagos && DAO_Correcciones().FacturaReversada(idfactura)) {
        // Has to happen before the coupon count and the empty check below, since both must see the
        // account that will be printed. The caller's title is replaced as well.
        cuenta = FacturaReversada::cuenta(idfactura, cuenta);
        titulo = QStringLiteral("Factura Reversada");
        // Under its lines the slip totals what was reversed, not a "TOTAL 0".
        cuenta.totalPagar = cuenta.subtotal;
    }
    double groupones = 0;
    for (const LineaComanda &l : cuenta.lineas) {
        if (l.NombreProducto.trimmed().toUpper() == QStringLiteral("GROUPON")) {
            // Quantities count without their sign: lines of 2 and -1 give 3 coupons.
            groupones += std::abs(l.cantidad);
        }
    }
    // The conversion cuts decimals, so 1.5 and 1 add up to 2.5 and give 2. The sum has to fit in a
    // qint16.
    cuenta.cuponesGroupon = qint16(groupones);
    // An account without a table key is taken as not found. The caller gets SinContenido, which
    // sets it apart from a printer failure, and the document is emptied so that nothing half
    // written remains.
    if (cuenta.mesa.isEmpty()) {
        documento().limpiar();
        (void)fallo(QStringLiteral("No existe la factura %1").arg(idfactura));
        return EstadoDocumento::SinContenido;
    }

    // The two page sizes are compared exactly, in lower case; another value prints on the roll.
    if (c.cfgTamanoDeFactura == QStringLiteral("carta") ||
        c.cfgTamanoDeFactura == QStringLiteral("media carta")) {
        documento().limpiar();
        QString motivo;
        // The workbook is built from the invoice id, the customer's name and the date. The title,
        // the remarks, the payment date and the number worked out above are not passed, so they
        // affect the roll only.
        const QString libro =
            modExcel::FacturaExcel(idfactura, archivada, cuenta.tercero.Nombre,
                                   c.cfgTamanoDeFactura == QStringLiteral("carta"), &motivo, fecha);
        // An empty path means the workbook was not made, and then printing is not tried. motivo
        // serves both steps, so the error recorded is that of the one that failed.
        if (libro.isEmpty() || !Utilidades::ImprimirArchivo(libro, &motivo)) {
            (void)fallo(motivo);
            return EstadoDocumento::NoImpreso;
        }
        return EstadoDocumento::Impreso;
    }

    DocumentosCuenta::componerFactura(*this, cuenta, {titulo, observaciones, fechaPago}, numero);
    // Composing only fills the document; the result depends on FinDocumento.
    return FinDocumento() ? EstadoDocumento::Impreso : EstadoDocumento::NoImpreso;
}

// ---- Tickets of the preparation areas -----------------------------------------------------------

std::unique_ptr<PapelComandas> imprimir::papelComandas()
{
    // The returned paper belongs to the caller but keeps a reference to this engine, so this
    // object must outlive it. For tickets printed later, its otro() gives a paper with an engine
    // of its own.
    return std::make_unique<TiquetesArea>(*this);
}

// ---- Sales documents on the invoice printer
// ------------------------------------------------------

imprimir::EstadoDocumento imprimir::ValeCortesia(const CuentaFactura &cuenta, const QString &titulo,
                                                 qint32 numero)
{
    // The helper lives for this one call and writes on this object, so a failure in it can be read
    // here afterwards.
    return DocumentosVenta(*this).ValeCortesia(cuenta, titulo, numero);
}

imprimir::EstadoDocumento imprimir::ValeCortesia(const QString &idmesa, const QString &titulo,
                                                 qint32 numero)
{
    // Same slip for a caller that has only the table key and not the account.
    return DocumentosVenta(*this).ValeCortesia(idmesa, titulo, numero);
}

imprimir::EstadoDocumento imprimir::CuentaCortesia(qint32 id, const QString &fecha,
                                                   const QString &d3tall3, const QString &hora)
{
    // Three of the arguments are texts, so the compiler does not notice if they are swapped: the
    // date comes first and the hour last.
    return DocumentosVenta(*this).CuentaCortesia(id, fecha, d3tall3, hora);
}

imprimir::EstadoDocumento imprimir::ValePromocion(qint32 idPromocion)
{
    return DocumentosVenta(*this).ValePromocion(idPromocion);
}

imprimir::EstadoDocumento imprimir::Recibo(qint32 idfactura, const QString &mesa,
                                           const QString &fecha, const QString &titulo)
{
    return DocumentosVenta(*this).Recibo(idfactura, mesa, fecha, titulo);
}

imprimir::EstadoDocumento imprimir::Anulaciones(const QString &fecha)
{
    return DocumentosVenta(*this).Anulaciones(fecha);
}

// ---- Slips of suppliers, payables and credit customers ----------------------------------------

imprimir::EstadoDocumento imprimir::ReciboCompra(const QString &idfactura, qint32 idTercero,
                                                 bool historica)
{
    return DocumentosTerceros(*this).ReciboCompra(idfactura, idTercero, historica);
}

imprimir::EstadoDocumento imprimir::RegistroCompra(qint32 idRegistro, const QString &titulo)
{
    return DocumentosTerceros(*this).RegistroCompra(idRegistro, titulo);
}

imprimir::EstadoDocumento imprimir::ReciboCxPg(qint32 idRegistro, const QString &titulo)
{
    return DocumentosTerceros(*this).ReciboCxPg(idRegistro, titulo);
}

imprimir::EstadoDocumento imprimir::ReciboCxPgDetalles(const QString &nombre, double valor,
                                                       const QString &concepto,
                                                       const QString &especie,
                                                       const QString &titulo)
{
    // Takes the name, amount and texts from the caller instead of a record id, unlike ReciboCxPg.
    return DocumentosTerceros(*this).ReciboCxPgDetalles(nombre, valor, concepto, especie, titulo);
}

imprimir::EstadoDocumento imprimir::CuentaTercero(qint32 idTercero, const QString &nombre,
                                                  const QString &fecha)
{
    return DocumentosTerceros(*this).CuentaTercero(idTercero, nombre, fecha);
}

imprimir::EstadoDocumento imprimir::ReciboVentaCredito(const QString &idfactura,
                                                       const QString &fecha, const QString &nombre)
{
    return DocumentosTerceros(*this).ReciboVentaCredito(idfactura, fecha, nombre);
}

// ---- Slips of cash and stock ------------------------------------------------------------------

imprimir::EstadoDocumento imprimir::traslados(const QString &concepto, const QString &detalle,
                                              double valor)
{
    return DocumentosInventario(*this).traslados(concepto, detalle, valor);
}

imprimir::EstadoDocumento imprimir::SaldoInventario(const QList<SaldoInsumo> &listaSaldos,
                                                    const QString &titulo)
{
    // The balances come from the caller as a list, while the two inventory slips below are given a
    // filter and a type.
    return DocumentosInventario(*this).SaldoInventario(listaSaldos, titulo);
}

imprimir::EstadoDocumento imprimir::RegistroInventario(qint16 Filtro, const QString &tipoInventario)
{
    return DocumentosInventario(*this).RegistroInventario(Filtro, tipoInventario);
}

imprimir::EstadoDocumento imprimir::InconsistenciasInventario(qint16 filtro,
                                                              const QString &tipoInventario)
{
    return DocumentosInventario(*this).InconsistenciasInventario(filtro, tipoInventario);
}

imprimir::EstadoDocumento imprimir::Remision(qint32 numero, const FichaTercero &tercero,
                                             bool recepcion, bool hoy)
{
    // Two flags stand side by side, recepcion before hoy; swapping them compiles without a
    // warning.
    return DocumentosInventario(*this).Remision(numero, tercero, recepcion, hoy);
}
