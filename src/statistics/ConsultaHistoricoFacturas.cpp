/*
 * Moves between archived invoices, rebuilds one as rows of text and reprints or reassigns it. Two
 * identities carry the state: m_actual is the invoice asked for, moved by listar(), elegir() and
 * the search and arrow methods, while m_mostrada is the one last rebuilt with success. The moves
 * read no invoice; detalle() does, and only when it finds one does it copy the identity to
 * m_mostrada. asignarCliente() and reimprimir() work on m_mostrada, so they do nothing until
 * detalle() has succeeded once.
 */
#include "ConsultaHistoricoFacturas.h"

#include "printing/imprimir.h"

#include "closing/Dao_ConGen.h"
#include "orders/ReglasCuenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/CuentaFactura.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The date part of a stored date text as "yyyy-MM-dd"; a text that cannot be read gives an empty
// one, which in an Identidad stands for any date.
QString iso(const QString &fecha)
{
    const auto leida = Utilidades::LeerFechaHora(fecha);
    return leida ? leida->date().toString(Qt::ISODate) : QString();
}

// "MOSTRADOR # 500" for 1001 to 1999, "DOMICILIO # 3" for 2001 to 2999, else "Mesa " and the key.
QString etiquetaMesa(const QString &mesa)
{
    // A key that is no number, or a number outside both ranges, falls through to the last return
    // and is shown as it is.
    const std::optional<double> n = ClaseCuenta::numero(mesa);
    if (n && ClaseCuenta::esNumeroMostrador(*n)) {
        return QStringLiteral("MOSTRADOR # ") +
               TextoNumerico::textoPorDefecto(*n - ClaseCuenta::kBaseMostrador);
    }
    if (n && ClaseCuenta::esNumeroDomicilio(*n)) {
        return QStringLiteral("DOMICILIO # ") +
               TextoNumerico::textoPorDefecto(*n - ClaseCuenta::kBaseDomicilio);
    }
    return QStringLiteral("Mesa ") + mesa;
}

} // namespace

// Same order as the fields of Fila, from numero to especie.
const QStringList ConsultaHistoricoFacturas::kTitulos{QStringLiteral("id"),
                                                      QStringLiteral("Mesa"),
                                                      QStringLiteral("Base"),
                                                      QStringLiteral("Impuesto"),
                                                      QStringLiteral("Total"),
                                                      QStringLiteral("Hora"),
                                                      QStringLiteral("Fecha"),
                                                      QStringLiteral("Nombre Cliente"),
                                                      QStringLiteral("Documento Cliente"),
                                                      QStringLiteral("Dirección"),
                                                      QStringLiteral("Telefono"),
                                                      QStringLiteral("Medio Pago")};

// Refills m_filas, which irA() later searches for dates. The shown invoice is not touched:
// m_mostrada changes only when detalle() next succeeds.
QList<ConsultaHistoricoFacturas::Fila> ConsultaHistoricoFacturas::listar(const QDate &desde,
                                                                         const QDate &hasta)
{
    QString inicio = desde.toString(Qt::ISODate);
    QString fin = hasta.toString(Qt::ISODate);
    Recordset rs = Dao_ConGen().FacturasDia(inicio, fin);
    m_filas.clear();
    // A failed query ends the loop at once, so the caller gets an empty list, the same as for days
    // without invoices.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        Fila f;
        f.numero = qint32(rs.entero(QStringLiteral("id")));
        f.mesa = rs.texto(QStringLiteral("Mesa"));
        f.base = rs.numero(QStringLiteral("SubTotal"));
        f.impuesto = rs.numero(QStringLiteral("Impuesto"));
        f.total = rs.numero(QStringLiteral("Total"));
        f.hora = rs.texto(QStringLiteral("Hrs"));
        f.fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("FECHA")));
        f.nombre = rs.texto(QStringLiteral("Nombre"));
        f.documento = rs.texto(QStringLiteral("Documento"));
        f.direccion = rs.texto(QStringLiteral("Direccion"));
        f.telefono = rs.texto(QStringLiteral("Telefono"));
        f.especie = rs.texto(QStringLiteral("Especie"));
        m_filas << f;
    }
    // The bounds come from the position of the rows, not from comparing numbers, so the arrows
    // rely on the query giving the lowest number first and the highest last. An empty list leaves
    // the bounds and the current invoice of the previous one in place.
    if (!m_filas.isEmpty()) {
        m_inicial = m_filas.first().numero;
        m_final = m_filas.last().numero;
        elegir(m_filas.first());
    }
    return m_filas;
}

void ConsultaHistoricoFacturas::elegir(const Fila &fila)
{
    // The account of the row is kept here, whereas irA() leaves it empty.
    m_actual = Identidad{fila.numero, Utilidades::FechaIso(fila.fecha), fila.mesa};
}

void ConsultaHistoricoFacturas::irA(qint32 numero)
{
    // Each number on its own date: that of its row of the list, else its last in the history.
    QString fecha;
    // When the number stands in several rows, the first one decides the date.
    for (const Fila &f : m_filas) {
        if (f.numero == numero) {
            fecha = Utilidades::FechaIso(f.fecha);
            break;
        }
    }
    if (fecha.isEmpty()) {
        fecha = iso(Dao_ConGen().getFechaCuenta(numero));
    }
    // The account is not known yet; detalle() writes it into m_actual once the invoice is loaded.
    m_actual = Identidad{numero, fecha, QString()};
}

// True says only that the text was a number, not that such an invoice exists: neither the bounds
// nor the history are checked here, and detalle() gives the answer.
bool ConsultaHistoricoFacturas::buscar(const QString &texto)
{
    // Nine digits at most keep the number at 999999999 or less, within qint32, so toInt() cannot
    // overflow. Leading zeros are accepted: "007" searches for 7.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    if (!digitos.match(texto).hasMatch()) {
        return false;
    }
    irA(texto.toInt());
    return true;
}

void ConsultaHistoricoFacturas::primera()
{
    irA(m_inicial);
}

void ConsultaHistoricoFacturas::anterior()
{
    // With a list from 10 to 25, going back from 10 gives 9, below the first, and so 25. Steps are
    // of one number, whether or not the list holds it; only the lower bound is tested, so a
    // searched 40 steps to 39.
    irA(m_actual.numero - 1 < m_inicial ? m_final : m_actual.numero - 1);
}

void ConsultaHistoricoFacturas::siguiente()
{
    // The mirror of anterior(): with 10 to 25, 25 leads to 26 and so to 10.
    irA(m_actual.numero + 1 > m_final ? m_inicial : m_actual.numero + 1);
}

void ConsultaHistoricoFacturas::ultima()
{
    irA(m_final);
}

// Loads the account, then builds the grids row by row. The members change only at the very end, so
// the early return leaves them as they were.
std::optional<ConsultaHistoricoFacturas::Detalle> ConsultaHistoricoFacturas::detalle()
{
    const qint32 numero = m_actual.numero;
    QString mesa = m_actual.mesa;
    CuentaFactura c = Dao_ConGen().CargarFacturaHistorico(numero, mesa, m_actual.fecha);
    if (c.subtotal.esCero()) {
        // Nothing sold under that number on that date: what the audit log kept of it.
        c = DAO_Correcciones().getCorreccionesFactura(numero, true);
        mesa = c.mesa;
    }
    // An account without a key means that neither source knew the invoice. m_actual still points
    // to the number not found; volverAMostrada() takes it back.
    if (c.mesa.isEmpty()) {
        return std::nullopt;
    }
    Detalle d;
    d.identidad = Identidad{numero, m_actual.fecha, mesa};
    for (const LineaComanda &l : c.lineas) {
        // The journal keeps a sale negative; the panel says how many were sold, as the invoice
        // printed it.
        d.productos << QStringList{l.NombreProducto,
                                   TextoNumerico::textoPorDefecto(std::abs(l.cantidad)),
                                   Utilidades::FormatoMoneda(l.valor)};
    }
    // Counted from the account and not from productos, which may get a discount row next: three
    // products with a discount give four rows but 3 lines.
    d.lineas = int(c.lineas.size());
    if (c.valorDescuento > Dinero()) {
        d.productos << QStringList{QStringLiteral("Descuento en ventas"), QString(),
                                   Utilidades::FormatoMoneda(c.valorDescuento)};
    }
    // What the invoice charged, as its reprint says it: the tip or delivery charge it received,
    // not the one it was offered.
    const Dinero propina = ReglasCuenta::propinaCobrada(c);
    // With 50000 to pay and a tip of 5000 the rows read 50000, 5000 and 55000; without a tip only
    // the total is written, since a subtotal would repeat it.
    if (propina > Dinero()) {
        d.medios << QStringList{QStringLiteral("SubTotal"),
                                Utilidades::FormatoMoneda(c.totalPagar)};
        d.medios << QStringList{c.tipoCuenta == ClaseCuenta::Tipo::Domicilio
                                    ? cfg().cfgConceptoDomicilio
                                    : QStringLiteral("Propina"),
                                Utilidades::FormatoMoneda(propina)};
    }
    d.medios << QStringList{QStringLiteral("Total a Pagar"),
                            Utilidades::FormatoMoneda(c.totalPagar + propina)};
    // An empty row parts what was charged from the means that paid it.
    d.medios << QStringList{QString(), QString()};
    // With nothing paid this block is skipped and conImpuestos stays empty, which is not the same
    // as false: false is set for a paid invoice without taxes.
    if (!c.pagado.esCero()) {
        for (const PagoCuenta &p : c.pagos) {
            d.medios << QStringList{p.descripcion, Utilidades::FormatoMoneda(p.valor.aDouble())};
        }
        d.conImpuestos = !c.impuestos.isEmpty();
        if (*d.conImpuestos) {
            for (const ImpuestoCuenta &i : c.impuestos) {
                d.impuestos << QStringList{QStringLiteral("Base ") + i.nombre,
                                           Utilidades::FormatoMoneda(i.base)};
                d.impuestos << QStringList{i.nombre, Utilidades::FormatoMoneda(i.valor)};
            }
        }
    }
    // Only cash has an amount handed over and change; the empty row parts them from the rows
    // below.
    if (c.efectivoRecibido > Dinero()) {
        d.detalles << QStringList{QStringLiteral("Efectivo Recibido"),
                                  Utilidades::FormatoMoneda(c.efectivoRecibido)};
        d.detalles << QStringList{QStringLiteral("Cambio Efectivo"),
                                  Utilidades::FormatoMoneda(c.cambio)};
        d.detalles << QStringList{QString(), QString()};
    }
    d.detalles << QStringList{QStringLiteral("Numero personas"),
                              TextoNumerico::textoPorDefecto(c.personas)};
    d.detalles << QStringList{QStringLiteral("Permanencia"),
                              TextoNumerico::textoPorDefecto(c.permanencia) +
                                  QStringLiteral(" min")};
    d.fecha = c.fecha.isValid() ? c.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    d.hora = CuentaFactura::textoDeHora(c.hora);
    d.etiquetaMesa = etiquetaMesa(mesa);
    d.numero = QString::number(numero);
    d.nombreCliente = c.tercero.Nombre;
    d.documentoCliente = c.tercero.IdDocumento;
    // Done last, once the account is resolved, so that m_actual and m_mostrada name the same
    // invoice after each success.
    m_actual.mesa = mesa;
    m_mostrada = d.identidad;
    return d;
}

// Needed after detalle() gave nothing, when m_actual has moved on but the panel has not. Without
// an invoice shown yet it changes nothing.
void ConsultaHistoricoFacturas::volverAMostrada()
{
    if (m_mostrada) {
        m_actual = *m_mostrada;
    }
}

qint32 ConsultaHistoricoFacturas::asignarCliente(qint32 idTercero)
{
    // An empty date would stand for any date, and the change could then reach another invoice with
    // the same number; it is refused before any write.
    if (idTercero <= 0 || !m_mostrada || m_mostrada->fecha.isEmpty()) {
        return 0;
    }
    return Dao_ConGen().setClienteFactura(idTercero, m_mostrada->numero, m_mostrada->fecha);
}

QString ConsultaHistoricoFacturas::reimprimir()
{
    if (!m_mostrada) {
        return QStringLiteral("No hay una factura en pantalla");
    }
    // A run of one invoice, without a progress function: impresas is 1 or 0.
    const Corrida corrida = imprimirTodas({*m_mostrada}, {});
    if (corrida.impresas == 1) {
        // Recorded once it printed: a copy that did not print is no reprint.
        Dao_ConGen().MarcarFactura(QString::number(m_mostrada->numero));
    }
    return corrida.motivo;
}

ConsultaHistoricoFacturas::Corrida
ConsultaHistoricoFacturas::imprimirTodas(const QList<Identidad> &facturas,
                                         const std::function<void(int impresas)> &avance)
{
    Corrida corrida;
    for (const Identidad &f : facturas) {
        // A new printer object for each invoice, so error() can only speak of this one.
        imprimir impresion;
        const imprimir::EstadoDocumento estado =
            impresion.Factura(f.numero, f.mesa, f.fecha, QString(), QString(), QString());
        if (estado != imprimir::EstadoDocumento::Impreso) {
            // No error text although nothing was printed is taken as an invoice that does not
            // exist.
            corrida.motivo = impresion.error().isEmpty()
                                 ? QStringLiteral("No existe la factura %1").arg(f.numero)
                                 : impresion.error();
            // If the third of five fails, the result is 2 printed and the reason of the third; the
            // last two are not tried.
            return corrida;
        }
        ++corrida.impresas;
        // Calling an empty std::function throws, and reimprimir() passes one.
        if (avance) {
            avance(corrida.impresas);
        }
    }
    return corrida;
}
