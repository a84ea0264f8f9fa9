/*
 * Lays out the sales-day slips line by line on the shared RolloImpresion engine. Data comes from
 * the DAOs as a CuentaFactura, a promotion record or a list of deleted lines, and the blocks also
 * used for accounts (items, totals, payments, customer) are drawn by the static methods of
 * DocumentosCuenta. PrepararImpresoraFactura has to succeed before the first line goes out,
 * because the engine is shared and keeps the font of the slip before. Each layout ends in
 * FinDocumento, whose result decides between Impreso and NoImpreso, so a slip can still fail after
 * the printer answered at the start.
 */
#include "DocumentosVenta.h"

#include "DocumentosCuenta.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/Utilidades.h"

#include "platform/Clock.h"

namespace {

// The limit is strict: a table equal to kBaseDomicilio is not a delivery, the next number up is. A
// table text that yields no number counts as an ordinary table.
bool esDomicilio(const QString &mesa)
{
    const auto n = ClaseCuenta::numero(mesa);
    return n && *n > ClaseCuenta::kBaseDomicilio;
}

// "Fecha " and the date, with " Hora " and the time when "Hora Factura" is on.
QString lineaFecha(const QDate &fecha, const QTime &hora)
{
    QString linea = QStringLiteral("Fecha ") + DocumentosCuenta::fechaCorta(fecha);
    if (cfg().cfgHoraFactura) {
        linea += QStringLiteral(" Hora ") + CuentaFactura::textoDeHora(hora);
    }
    return linea;
}

} // namespace

DocumentosVenta::DocumentosVenta(RolloImpresion &imp) : m_imp(imp) {}

// Both courtesy documents open with this, after the printer has been prepared and the account
// found to have lines; nothing is tested here. The title wraps at the full width, the configured
// header text at 35 columns.
void DocumentosVenta::encabezadoCortesia(const QString &titulo)
{
    m_imp.EncabezadoNegocio(false);
    m_imp.documento().finLinea();
    m_imp.imprimeLineas(titulo, RolloImpresion::kAncho, 2, 0);
    const QString &encabezado = cfg().cfgEncabezadoDeFactura;
    // With no header text the line break is left out too, so the title is followed by just the one
    // blank line.
    if (!encabezado.isEmpty()) {
        m_imp.documento().finLinea();
        m_imp.imprimeLineas(encabezado, 35, 2, 0);
    }
    m_imp.Linea(QStringLiteral(" "));
}

void DocumentosVenta::cierreCortesia()
{
    m_imp.Linea(QStringLiteral(" "));
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.InfoZafiro();
    for (int i = 0; i < 10; ++i) {
        m_imp.Linea(QStringLiteral(" "));
    }
}

DocumentosVenta::Estado DocumentosVenta::ValeCortesia(const QString &idmesa, const QString &titulo,
                                                      qint32 numero)
{
    // The account is looked up by table alone, with 0 as the invoice number. Both values go in as
    // local variables, so the caller's idmesa stays as it was. The printer and content tests are
    // left to the other overload, which runs after this reading.
    qint32 factura = 0;
    QString mesa = idmesa;
    return ValeCortesia(DAO_Comandas().getCuenta(factura, mesa, 0), titulo, numero);
}

DocumentosVenta::Estado DocumentosVenta::ValeCortesia(const CuentaFactura &cuenta,
                                                      const QString &titulo, qint32 numero)
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    // Tested before the heading, so that an account without lines leaves nothing in the document.
    // With a printer that does not answer the result is NoImpreso even for an empty account.
    if (cuenta.lineas.isEmpty()) {
        return Estado::SinContenido;
    }
    const FichaTercero &cliente = cuenta.tercero;
    encabezadoCortesia(titulo);
    m_imp.Linea(QStringLiteral("Cortesia Especial No ") +
                (numero > 0 ? QString::number(numero) : QString()));
    m_imp.Linea(QStringLiteral("Mesa ") + cuenta.mesa);
    m_imp.Linea(lineaFecha(cuenta.fecha, cuenta.hora));
    DocumentosCuenta::DetalleProductos(m_imp, cuenta.lineas, false);
    // The customer's name decides the form. With a name the slip shows the total to pay; without
    // one it shows "Cortesia Especial" here and gets the customer space further down.
    if (!cliente.Nombre.isEmpty()) {
        m_imp.LineaMonto(QStringLiteral("TOTAL CUENTA"), cuenta.totalPagar);
    } else {
        m_imp.imprimeLineas(QStringLiteral("Cortesia Especial"), RolloImpresion::kAncho, 2, 0);
    }
    // This looks at the customer's id and not at the name, so a customer with an id and an empty
    // name gets both this block and the customer space.
    if (cliente.idTercero > 0) {
        m_imp.Linea(RolloImpresion::kSeparador);
        DocumentosCuenta::bloqueTercero(m_imp, cliente, esDomicilio(cuenta.mesa), true);
    }
    if (cliente.Nombre.isEmpty()) {
        DocumentosCuenta::espaciosCliente(m_imp);
    }
    cierreCortesia();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosVenta::Estado DocumentosVenta::CuentaCortesia(qint32 id, const QString &fecha,
                                                        const QString &concepto,
                                                        const QString &hora)
{
    // The four values together pick the recorded courtesy. It is read before the printer is
    // tested, so the query runs even when the printer does not answer.
    const CuentaFactura cortesia =
        DAO_Correcciones().getCortesia(id, Utilidades::LeerFecha(fecha), concepto, hora);
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    if (cortesia.lineas.isEmpty()) {
        return Estado::SinContenido;
    }
    // In a recorded courtesy the title is taken from medioCredito, and further down the name after
    // "Cajero: " from mesero.
    encabezadoCortesia(cortesia.medioCredito);
    // The number line prints only when the account read carries the number asked for: asked for
    // 812, an account with idFactura 812 shows it and one with idFactura 0 goes straight to the
    // table line.
    if (cortesia.idFactura == id) {
        m_imp.Linea(QStringLiteral("Cortesia de Factura No ") +
                    DocumentoRollo::textoNumero(cortesia.idFactura));
    }
    m_imp.Linea(QStringLiteral("Mesa ") + cortesia.mesa);
    m_imp.Linea(lineaFecha(cortesia.fecha, cortesia.hora));
    m_imp.Linea(QStringLiteral(" "));
    m_imp.Linea(QStringLiteral("Cajero: ") + cortesia.mesero);
    DocumentosCuenta::DetalleProductos(m_imp, cortesia.lineas, false);
    // The copy shows the subtotal, where the voucher shows totalPagar.
    m_imp.LineaMonto(QStringLiteral("TOTAL CUENTA"), cortesia.subtotal);
    DocumentosCuenta::espaciosCliente(m_imp);
    cierreCortesia();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosVenta::Estado DocumentosVenta::ValePromocion(qint32 idPromocion)
{
    const FichaPromocion promocion = DAO_Comandas().getPromocion(idPromocion);
    // Tested before the printer, unlike in the other slips: a promotion that is gone gives
    // SinContenido whether or not the printer answers.
    if (promocion.Promocion.isEmpty()) {
        return Estado::SinContenido;
    }
    // Its own font from the start: the header does not take the one a ticket left.
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(false);
    m_imp.Linea(RolloImpresion::kSeparador);
    // Bold and underline are switched off because the header may have left them on. The promotion
    // text then goes in the order-ticket font at 16 points, wrapped at 20 columns because the
    // larger letters take more width.
    doc.setNegrita(false);
    doc.setSubrayado(false);
    doc.setNombreFuente(RolloImpresion::kFuenteComanda);
    doc.setTamanoFuente(16);
    m_imp.imprimeLineas(promocion.Promocion, 20, 0, 0);
    // Only the size goes back to 10, so the condition and the lines after it stay in the
    // order-ticket font. The next slip gets its own font from PrepararImpresoraFactura.
    doc.setTamanoFuente(10);
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.imprimeLineas(promocion.Condicion, RolloImpresion::kAncho, 0, 0);
    m_imp.Linea(QStringLiteral("Fecha - Hora: "));
    // The calendar's date: the voucher is valid from the day it was handed out.
    const QDateTime ahora = platform::Clock::now();
    m_imp.Linea(ahora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                ahora.toString(QStringLiteral("HH:mm:ss")));
    m_imp.InfoZafiro();
    for (int i = 0; i < 8; ++i) {
        m_imp.Linea(QStringLiteral(" "));
    }
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosVenta::Estado DocumentosVenta::Recibo(qint32 idfactura, const QString &mesa,
                                                const QString &fecha, const QString &titulo)
{
    const Configuracion &c = cfg();
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    // The two sheet sizes are compared as exact text; any other value prints on the roll. The
    // printer was tested first, so one that does not answer gives NoImpreso with these sizes too.
    if (c.cfgTamanoDeFactura == QStringLiteral("carta") ||
        c.cfgTamanoDeFactura == QStringLiteral("media carta")) {
        return Estado::SinContenido;
    }
    QString cuentaMesa = mesa;
    CuentaFactura cuenta;
    // The presence of a date chooses the source. Both readings work on local copies, and the
    // heading below prints the caller's idfactura, not the copy handed to getCuenta.
    if (fecha.isEmpty()) {
        qint32 factura = idfactura;
        cuenta = DAO_Comandas().getCuenta(factura, cuentaMesa, 0);
    } else {
        cuenta = Dao_ConGen().CargarFacturaHistorico(idfactura, cuentaMesa, fecha);
    }
    if (cuenta.lineas.isEmpty()) {
        return Estado::SinContenido;
    }

    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    if (!titulo.isEmpty()) {
        doc.finLinea();
        m_imp.imprimeLineas(titulo, RolloImpresion::kAncho, 2, 0);
    }
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("RECIBO DE PAGO"), 35, 2, 0);
    doc.finLinea();
    m_imp.Linea(QStringLiteral("Cancelacion factura No") +
                DocumentosCuenta::textoNumero(idfactura));
    m_imp.Linea(QStringLiteral("Fecha ") + DocumentosCuenta::fechaCorta(cuenta.fecha));
    doc.finLinea();
    DocumentosCuenta::TotalesCuenta(m_imp, cuenta);
    DocumentosCuenta::lineasPago(m_imp, cuenta.pagos, esDomicilio(cuentaMesa));
    // Cash and change go together: when no cash was received, both lines are left out, even if the
    // account holds a change value.
    if (cuenta.efectivoRecibido > Dinero()) {
        doc.finLinea();
        m_imp.LineaMonto(QStringLiteral("Efectivo Recibido"), cuenta.efectivoRecibido);
        m_imp.LineaMonto(QStringLiteral("Cambio Entregado"), cuenta.cambio);
    }
    if (cuenta.tercero.idTercero > 0) {
        m_imp.Linea(RolloImpresion::kSeparador);
        DocumentosCuenta::bloqueTercero(m_imp, cuenta.tercero, esDomicilio(cuenta.mesa), false);
    }
    if (!c.cfgPieDeFactura.isEmpty()) {
        doc.finLinea();
        m_imp.imprimeLineas(c.cfgPieDeFactura, 35, 2, 0);
    }
    doc.finLinea();
    m_imp.InfoZafiro();
    for (int i = 0; i < 10; ++i) {
        m_imp.Linea(QStringLiteral(" "));
    }
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosVenta::Estado DocumentosVenta::Anulaciones(const QString &fecha)
{
    // The list sets its own printer and font: the document printed before it at the close may
    // have left a ticket's.
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    const QList<LineaComanda> borradas =
        DAO_Correcciones().getComandasBorradasDia(Utilidades::LeerFecha(fecha));
    m_imp.Linea(QStringLiteral(" "));
    m_imp.imprimeLineas(QStringLiteral("LISTA DE ANULACIONES"), RolloImpresion::kAncho, 2, 0);
    m_imp.Linea(RolloImpresion::kSeparador);
    // Prints the date as the caller wrote it, while the query uses the date read from that text.
    m_imp.Linea(QStringLiteral("Fecha Consulta ") + fecha);
    m_imp.Linea(QStringLiteral(" "));
    Dinero total;
    if (!borradas.first().NombreProducto.isEmpty()) {
        for (const LineaComanda &l : borradas) {
            // cabe is how many characters of the name go beside the quantity. If it is 14 for a
            // name of 31, the first 14 print on this line and the other 17 below it, after the
            // amount has closed the line.
            const qint16 cabe = RolloImpresion::PalabrasQueCaben(l.NombreProducto, 20);
            doc.texto(l.NombreProducto.left(cabe));
            // The tab is worked out from the text to be printed, with 30 as the right limit of the
            // quantity and kAncho as that of the amount. The width is measured on textoNumero, so
            // numero has to write the same text for the column to line up.
            doc.tab(RolloImpresion::ColumnaDerecha(DocumentoRollo::textoNumero(l.cantidad), 30));
            doc.numero(l.cantidad);
            const QString monto = RolloImpresion::Monto(l.valor);
            doc.tab(RolloImpresion::ColumnaDerecha(monto, RolloImpresion::kAncho));
            doc.texto(monto);
            doc.finLinea();
            if (l.NombreProducto.size() > cabe) {
                m_imp.imprimeLineas(l.NombreProducto.mid(cabe), 25, 0, 0);
            }
            total += l.valor;
        }
    }
    m_imp.Linea(QStringLiteral(" "));
    // Printed even when no row was listed; the total is then zero. The list has no SinContenido
    // result.
    m_imp.LineaMonto(QStringLiteral("TOTAL"), total);
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}
