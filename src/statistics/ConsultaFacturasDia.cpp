/*
 * Drives the screen that browses the invoices of the COMANDAS table, keeping one current number
 * that the other actions work on. abrir has to run first: it reads the first and last numbers and
 * the row counts that navigation relies on. Moving or searching only changes the current number;
 * detalle then reads that invoice and formats it for display. Reversal, conversion, customer
 * assignment and reprints act on the same number, the first three only once the invoice is paid.
 */
#include "ConsultaFacturasDia.h"

#include "printing/DocumentosVenta.h"
#include "printing/imprimir.h"

#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "domain/CuentaFactura.h"
#include "domain/DAO_Correcciones.h"
#include "data/Dinero.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QDate>

#include <cmath>

namespace {

// Serves both as the concept stored with the audit row and as the key that looks it up again, so
// the two uses must keep the same text, trailing space included.
const QString kBalance = QStringLiteral("Balance Inconsistente Factura ");

// The figures of an invoice compared to the cent, whatever the currency unit: an invoice whose
// payments part from its total by a cent is shown and audited as unbalanced.
bool distintos(Dinero a, Dinero b)
{
    return Dinero::comparar(a, b, 2) != 0;
}

// Turns an ISO date such as 2024-03-05 into 05/03/2024; a text that does not parse is returned
// unchanged.
QString fechaCorta(const QString &fecha)
{
    const QDate d = QDate::fromString(fecha, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

// The audit row of an unbalanced invoice, once per invoice and working date.
void registrarBalance(qint32 numero, const QString &mesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS N FROM CORRECCIONES WHERE Concepto = ? AND "
                       "IdFactura = ? AND Fecha = ?"),
        {kBalance, numero, cfg().FechaTrabajoTexto});
    // A failed count also ends here, since without it a second row for the same invoice could not
    // be ruled out.
    if (!rs.ok() || rs.entero(QStringLiteral("N")) > 0) {
        return;
    }
    DAO_Correcciones().registrar(
        QStringLiteral("Balance Inconsistente Factura No ") + QString::number(numero), kBalance,
        QStringLiteral("Comandas"), 1, QString::number(numero), mesa);
}

} // namespace

void ConsultaFacturasDia::leerNumeros()
{
    // Cleared before the query, so a failed read leaves no counts at all rather than those of an
    // earlier read.
    m_filasPorNumero.clear();
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, COUNT(*) AS N FROM COMANDAS GROUP BY IdFactura"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        m_filasPorNumero.insert(qint32(rs.entero(QStringLiteral("IdFactura"))),
                                int(rs.entero(QStringLiteral("N"))));
    }
}

void ConsultaFacturasDia::abrir()
{
    DAO_Comandas comandas;
    m_final = qint32(std::llround(comandas.getFacturaUltima()));
    m_inicial = qint32(std::llround(comandas.getFacturaInicial()));
    leerNumeros();
    // The screen starts on the last invoice.
    m_numero = m_final;
}

QString ConsultaFacturasDia::rango() const
{
    return QStringLiteral("Desde %1 Hasta %2").arg(m_inicial).arg(m_final);
}

void ConsultaFacturasDia::elegir(qint32 numero)
{
    m_numero = numero;
}

void ConsultaFacturasDia::primera()
{
    qint32 k = m_inicial;
    // The numbers read when the screen opened: the run of numbers with rows down from the first.
    while (m_filasPorNumero.value(k) != 0) {
        --k;
    }
    m_numero = k + 1;
}

void ConsultaFacturasDia::anterior()
{
    // Wraps around: in a range of 100 to 120, going back from 100 leads to 120. From a number
    // below the range, as primera may choose, it also leads to 120.
    m_numero = m_numero - 1 < m_inicial ? m_final : m_numero - 1;
}

void ConsultaFacturasDia::siguiente()
{
    // The opposite wrap: one step past 120 returns to 100.
    m_numero = m_numero + 1 > m_final ? m_inicial : m_numero + 1;
}

void ConsultaFacturasDia::ultima()
{
    m_numero = m_final;
}

// Moves to the number typed and returns true; each false return leaves the current invoice as it
// was.
bool ConsultaFacturasDia::buscar(const QString &texto, QString *reemplazo)
{
    const std::optional<double> valor = TextoNumerico::aNumero(texto);
    if (!valor) {
        return false;
    }
    const QString limpio = texto.trimmed();
    // A leading zero is not searched but handed back for correction through reemplazo, one zero at
    // a time: "007" gives "07". A single "0" passes on.
    if (limpio.size() > 1 && texto.startsWith(QLatin1Char('0'))) {
        if (reemplazo) {
            *reemplazo = texto.right(limpio.size() - 1);
        }
        return false;
    }
    // Decimals are cut, so 12.7 looks for 12. The size test must come before the conversion to
    // qint32, which is undefined for a double out of range.
    const double numero = std::trunc(*valor);
    if (std::abs(numero) > 2147483647.0) {
        return false; // no invoice number is that large
    }
    // A number below the first goes to the last invoice; one above the last is kept as typed.
    m_numero = qint32(numero) < m_inicial ? m_final : qint32(numero);
    return true;
}

bool ConsultaFacturasDia::pagada() const
{
    return ReversionFactura::estaPagada(m_numero);
}

bool ConsultaFacturasDia::puedeReversar() const
{
    // The user's permission is tested first, so the payment state is looked up only for a user who
    // holds it.
    return UsuarioActual().FuncionActiva(QStringLiteral("Reversar Facturas")) && pagada();
}

bool ConsultaFacturasDia::puedeConvertir() const
{
    return UsuarioActual().FuncionActiva(QStringLiteral("Registrar Cortesias")) && pagada();
}

// Reads the current invoice and fills the texts of the screen. It can also write: an unbalanced
// paid invoice leaves an audit row.
ConsultaFacturasDia::Detalle ConsultaFacturasDia::detalle()
{
    // A copy is handed over, so the call cannot move the current number.
    qint32 numero = m_numero;
    QString mesa;
    const CuentaFactura c = DAO_Comandas().getCuenta(numero, mesa, 0);
    Detalle d;
    d.mesa = c.mesa;
    d.fecha = fechaCorta(Utilidades::FechaIso(c.fecha));
    d.factura = QString::number(m_numero);
    d.etiquetaMesa = Utilidades::EtiquetaNombreMesa(c.mesa);
    d.credito = c.medioCredito;
    d.nombreCliente = QStringLiteral("Nombre del cliente");
    d.documentoCliente = QStringLiteral("Identificación Cliente");
    // Without lines only the heading and the placeholder customer texts are returned; nothing is
    // audited.
    if (c.lineas.isEmpty()) {
        return d;
    }
    d.conLineas = true;
    d.pagada = c.tienePagos;
    for (const LineaComanda &l : c.lineas) {
        // The sign of the quantity is turned for display: a stored -2 shows as 2.
        d.productos << QStringList{l.NombreProducto,
                                   TextoNumerico::textoPorDefecto(-l.cantidad),
                                   Utilidades::FormatoMoneda(l.valor),
                                   LineaComanda::textoDeHora(l.Hora),
                                   l.Mesero,
                                   l.ImpX,
                                   TextoNumerico::textoPorDefecto(l.ImpVr.aDouble())};
    }
    if (c.valorDescuento > Dinero()) {
        d.totales << QStringList{QStringLiteral("Descuento en Ventas"),
                                 Utilidades::FormatoMoneda(c.valorDescuento)};
    }
    for (const ImpuestoCuenta &i : c.impuestos) {
        d.totales << QStringList{QStringLiteral("Base Impuesto ") + i.nombre,
                                 Utilidades::FormatoMoneda(i.base)};
        d.totales << QStringList{QStringLiteral("Impuesto ") + i.nombre,
                                 Utilidades::FormatoMoneda(i.valor)};
    }
    if (c.retencion > Dinero()) {
        d.totales << QStringList{QStringLiteral("Rte. Fuente"),
                                 QLatin1Char('(') + Utilidades::FormatoMoneda(c.retencion) +
                                     QLatin1Char(')')};
    }
    d.totales << QStringList{QStringLiteral("Valor a Pagar"),
                             Utilidades::FormatoMoneda(c.totalPagar)};
    for (const PagoCuenta &p : c.pagos) {
        d.adicionales << QStringList{p.concepto, Utilidades::FormatoMoneda(p.valor.aDouble()),
                                     p.descripcion};
    }
    // The cash received and the change appear only when change was given, after a blank row that
    // parts them from the payments.
    if (c.cambio > Dinero()) {
        d.adicionales << QStringList{QString(), QString(), QString()};
        d.adicionales << QStringList{QStringLiteral("Recibido en Efectivo "),
                                     Utilidades::FormatoMoneda(c.efectivoRecibido), QString()};
        d.adicionales << QStringList{QStringLiteral("Cambio en Efectivo "),
                                     Utilidades::FormatoMoneda(c.cambio), QString()};
    }
    if (d.pagada) {
        d.adicionales << QStringList{QStringLiteral("Permanencia "),
                                     TextoNumerico::textoPorDefecto(c.permanencia), QString()};
        d.adicionales << QStringList{QStringLiteral("Numero de Personas  "),
                                     TextoNumerico::textoPorDefecto(c.personas), QString()};
        // Both an id and a name are needed to replace the placeholder texts.
        if (c.tercero.idTercero > 0 && !c.tercero.Nombre.isEmpty()) {
            d.nombreCliente = c.tercero.Nombre;
            d.documentoCliente = c.tercero.IdDocumento;
        }
        // A total of 50000.00 against payments of 49999.99 already counts as unbalanced.
        if (distintos(c.totalPagar, c.pagado)) {
            d.balanceInconsistente = true;
            registrarBalance(m_numero, c.mesa);
        }
    }
    return d;
}

QList<ConsultaFacturasDia::Factura> ConsultaFacturasDia::lista()
{
    QList<Factura> filas;
    for (const CuentaFactura &c : DAO_Comandas().getListaFacturas()) {
        // The last field marks an unbalanced invoice: a subtotal of 50000 less 45000 paid and 5000
        // of discount leaves zero, so it is not marked. No audit row is written from here.
        filas << Factura{QString::number(c.idFactura), c.mesa, Utilidades::FormatoMoneda(c.pagado),
                         distintos(c.subtotal - c.pagado - c.valorDescuento, Dinero())};
    }
    // An empty list gets one row with number 0, so the result has at least one row.
    if (filas.isEmpty()) {
        filas << Factura{QStringLiteral("0"), QString(), Utilidades::FormatoMoneda(0), false};
    }
    return filas;
}

qint32 ConsultaFacturasDia::asignarCliente(qint32 idTercero)
{
    // Only a settled invoice takes a customer; the writer announces every row it changes.
    if (idTercero <= 0 || !pagada()) {
        return 0;
    }
    return DAO_Comandas().setClienteFactura(idTercero, m_numero, QString());
}

// The permission and payment tests come first; when either fails, nothing is converted and false
// is returned.
bool ConsultaFacturasDia::convertirGastoPersonal()
{
    return puedeConvertir() &&
           DAO_Comandas().ConvertirGastoPersonal(m_numero, QStringLiteral("Gasto Personal"), false);
}

ReversionFactura::Resultado ConsultaFacturasDia::reversar()
{
    if (!puedeReversar()) {
        return ReversionFactura::Resultado::Detenida;
    }
    const ReversionFactura::Resultado r = ReversionFactura().Reversar(m_numero);
    // The reversed number is left behind by stepping to the one before it: 120 becomes 119.
    if (r == ReversionFactura::Resultado::Reversada) {
        --m_numero;
    }
    // Unless the reversal was stopped, the row counts are read again, because primera depends on
    // them.
    if (r != ReversionFactura::Resultado::Detenida) {
        leerNumeros();
    }
    return r;
}

// Returns an empty text when the copy printed and the printer object's error otherwise, so that
// object must live until the end.
QString ConsultaFacturasDia::reimprimirFactura()
{
    imprimir impresion;
    const bool impresa = impresion.Factura(m_numero, QString(), QString(), QString(), QString(),
                                           QString()) != imprimir::EstadoDocumento::NoImpreso;
    // The second numbering is given whether or not the copy printed, as every reprint does.
    DAO_Comandas().SetIdComandServer(m_numero);
    return impresa ? QString() : impresion.error();
}

// Reports its result like reimprimirFactura, but assigns no second numbering.
QString ConsultaFacturasDia::reimprimirRecibo()
{
    imprimir impresion;
    return impresion.Recibo(m_numero, QString(), QString(), QString()) ==
                   imprimir::EstadoDocumento::NoImpreso
               ? impresion.error()
               : QString();
}
