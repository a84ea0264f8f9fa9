/*
 * Builds the accounting entry of one document as lines of account, detail, debit, credit and date,
 * out of what the history and the supplier and customer ledger hold. Construir picks the builder
 * by kind, after checking supplier and number for the two supplier kinds. Each builder sets the
 * title, looks the document up, and either leaves a message with no lines or adds its debits and
 * credits through the two line helpers. A result with neither message nor lines means the kind is
 * unknown or the number typed is not a number.
 */
#include "ComprobanteDocumento.h"

#include "EstadosMensuales.h"

#include "domain/CuentasContables.h"
#include "closing/Dao_ConGen.h"
#include "orders/ReglasCuenta.h"
#include "domain/CuentaFactura.h"
#include "domain/FichaTercero.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "parties/DAO_CxPg.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

const QString kNoFactura = QStringLiteral("No se encontro la factura");

// A document number typed for a sale or a cash receipt: a number (in the regional notation)
// taken to a whole number. Empty when the text is no number; a number beyond 32 bits is no
// document of this program, and comes back as 0, which no document carries.
std::optional<qint32> numeroDocumento(const QString &texto)
{
    // "abc" ends as empty and 3000000000 as 0, so callers can tell a text that is no number from a
    // number that finds nothing.
    const std::optional<double> n = TextoNumerico::aNumero(texto);
    if (!n) {
        return std::nullopt;
    }
    const qint64 entero = TextoNumerico::redondearPar(*n);
    if (entero < std::numeric_limits<qint32>::min() ||
        entero > std::numeric_limits<qint32>::max()) {
        return 0;
    }
    return qint32(entero);
}

// The values go by position: the amount takes the third place, the debit, and the credit is the
// plain text "0". credito swaps the two, so a line never carries an amount on both sides.
ComprobanteDocumento::Linea debito(const QString &codigo, const QString &detalle, double valor,
                                   const QString &fecha)
{
    return {codigo, detalle, EstadosMensuales::Monto(valor), QStringLiteral("0"),
            FormatoReporte::fecha(fecha)};
}

ComprobanteDocumento::Linea credito(const QString &codigo, const QString &detalle, double valor,
                                    const QString &fecha)
{
    return {codigo, detalle, QStringLiteral("0"), EstadosMensuales::Monto(valor),
            FormatoReporte::fecha(fecha)};
}

// The check of the two supplier kinds: a supplier picked, then a number typed.
QString faltaProveedorONumero(const QString &numero, const FichaTercero &proveedor)
{
    // An idTercero of 0 stands for no supplier picked. This is tested first, so with both missing
    // the operator is told about the supplier.
    if (proveedor.idTercero == 0) {
        return QStringLiteral("Debe seleccionar un proveedor");
    }
    if (numero.isEmpty()) {
        return QStringLiteral("Debe escribir un numero de factura");
    }
    return {};
}

// Where the money of a settled ledger row went, by the kind of its means: the main till for
// cash, the bank otherwise. Account and detail.
std::pair<QString, QString> cajaOBanco(const QString &especie)
{
    if (MediosPago::claseDeEspecie(especie) == MediosPago::Clase::Efectivo) {
        return {QString::fromLatin1(CuentasContables::kCaja), QStringLiteral("Caja Principal")};
    }
    return {QString::fromLatin1(CuentasContables::kBancos), QStringLiteral("Bancos")};
}

} // namespace

QString ComprobanteDocumento::Linea::fila() const
{
    // The fields follow the order of Encabezados; a change to one needs the same change to the
    // other, or the values land under the wrong heading.
    return QStringList{Codigo, Detalle, Debito, Credito, Fecha}.join(QLatin1Char('\t'));
}

const QStringList &ComprobanteDocumento::Encabezados()
{
    static const QStringList encabezados{QStringLiteral("Codigo"), QStringLiteral("Detalle"),
                                         QStringLiteral("Debito"), QStringLiteral("Credito"),
                                         QStringLiteral("Fecha")};
    return encabezados;
}

QString ComprobanteDocumento::CuentaMedioCompra(const QString &especie)
{
    return CuentasContables::cuentaDeEspecie(especie);
}

ComprobanteDocumento::Resultado ComprobanteDocumento::Construir(int tipo, const QString &numero,
                                                                const FichaTercero &proveedor)
{
    switch (tipo) {
    case FacturaVenta:
        return venta(numero);
    case FacturaCompra:
    case ComprobanteEgreso: {
        // Both supplier kinds ask for a supplier first, then for a number.
        const QString falta = faltaProveedorONumero(numero, proveedor);
        if (!falta.isEmpty()) {
            // Title and lines stay empty here: the refusal comes before any query is made.
            return {QString(), falta, {}};
        }
        return tipo == FacturaCompra ? compra(numero, proveedor) : egreso(numero, proveedor);
    }
    case ReciboCaja:
        return recibo(numero);
    default:
        return {};
    }
}

ComprobanteDocumento::Resultado ComprobanteDocumento::venta(const QString &numero)
{
    Resultado r;
    const std::optional<qint32> factura = numeroDocumento(numero);
    if (!factura) {
        // A text that is no number gives back an entirely empty result, without even a message.
        // The title is set only after this point, so a document not found still has one.
        return r;
    }
    r.titulo = QStringLiteral("Factura de venta No. ") + numero;
    QString mesa;
    // A 0 skips the query and leaves an account without lines, which the test below reports as not
    // found.
    const CuentaFactura c =
        *factura == 0 ? CuentaFactura{} : Dao_ConGen().CargarFacturaHistorico(*factura, mesa, {});
    if (c.lineas.isEmpty()) {
        r.mensaje = kNoFactura;
        return r;
    }
    const QString fecha = Utilidades::FechaIso(c.fecha);
    // Each product is credited at its base only, because the account's taxes get credits of their
    // own further down; crediting the full value would count the tax twice.
    for (const LineaComanda &l : c.lineas) {
        r.lineas << credito(
            QString::fromLatin1(CuentasContables::kVentas), l.NombreProducto,
            ReglasCuenta::baseImpuestoDeValor(l.valor.aDouble(), l.ImpVr.aDouble()).base, fecha);
    }
    // A tip of zero adds no line.
    if (c.propina > Dinero()) {
        r.lineas << credito(QString::fromLatin1(CuentasContables::kPropinas),
                            QStringLiteral("Propina"), c.propina.aDouble(), fecha);
    }
    for (const ImpuestoCuenta &i : c.impuestos) {
        r.lineas << credito(QString::fromLatin1(CuentasContables::kImpuestoVentas), i.nombre,
                            i.valor, fecha);
    }
    // A sale's payment goes where the kind of its means says, by the code it keeps, whatever the
    // means is called.
    for (const PagoCuenta &p : c.pagos) {
        r.lineas << debito(CuentasContables::cuentaDePago(p), p.descripcion, p.valor.aDouble(),
                           fecha);
    }
    return r;
}

ComprobanteDocumento::Resultado ComprobanteDocumento::compra(const QString &numero,
                                                             const FichaTercero &proveedor)
{
    Resultado r;
    const DocumentoCompra d = Dao_ConGen().ConsultarCompraHistorico(numero, proveedor.idTercero);
    r.titulo = QStringLiteral("Factura de compra No. ") + numero + QStringLiteral(" de ") +
               proveedor.Nombre;
    // The history gives a purchase no date: its lines carry none.
    const QString fecha;
    // A first line with a blank product name counts as not found, the same as no lines.
    if (d.lineas.isEmpty() || d.lineas.at(0).NombreProducto.isEmpty()) {
        r.mensaje = kNoFactura;
        return r;
    }
    for (const LineaCompraGasto &l : d.lineas) {
        r.lineas << debito(QString::fromLatin1(CuentasContables::kMateriasPrimas), l.NombreProducto,
                           l.Base, fecha);
    }
    // The first entry decides for the whole list: a blank name there means no tax lines. The
    // payments below follow the same rule with their description.
    if (!d.impuestos.at(0).nombre.isEmpty()) {
        for (const ImpuestoCuenta &i : d.impuestos) {
            // The account is the prefix followed by the rate rounded to a whole number: a rate of
            // 19.0 appends "19".
            r.lineas << debito(QLatin1String(CuentasContables::kPrefijoImpuestoCompra) +
                                   QString::number(std::llround(i.iva)),
                               i.nombre, i.valor, fecha);
        }
    }
    if (!d.pagos.at(0).descripcion.isEmpty()) {
        for (const PagoCuenta &p : d.pagos) {
            // The account comes from the description of the payment, unlike a sale, where the
            // payment itself is passed to find it.
            r.lineas << credito(CuentaMedioCompra(p.descripcion), p.descripcion, p.valor.aDouble(),
                                fecha);
        }
    }
    return r;
}

ComprobanteDocumento::Resultado ComprobanteDocumento::egreso(const QString &numero,
                                                             const FichaTercero &proveedor)
{
    Resultado r;
    r.titulo = QStringLiteral("Comprobante de Egreso Factura No. ") + numero +
               QStringLiteral(" de ") + proveedor.Nombre;
    const FichaCxPg pago = DAO_CxPg().getPagoFacturaProveedor(proveedor.idTercero, numero);
    // A value of 0 is taken as no payment found, so a ledger row of zero value would give the same
    // message.
    if (pago.Valor == 0) {
        r.mensaje = kNoFactura;
        return r;
    }
    // The sign of the ledger value is dropped, since the column already tells debit from credit.
    // With -50000 both lines show 50000 and the entry balances.
    const double valor = std::abs(pago.Valor);
    // The supplier's line carries the date of the ledger row, and the line of the till or bank the
    // date of payment, so the two may differ.
    r.lineas << debito(QString::fromLatin1(CuentasContables::kProveedores), proveedor.Nombre, valor,
                       pago.Fecha);
    const auto [cuenta, detalle] = cajaOBanco(pago.Especie);
    r.lineas << credito(cuenta, detalle, valor, pago.FechaPago);
    return r;
}

ComprobanteDocumento::Resultado ComprobanteDocumento::recibo(const QString &numero)
{
    Resultado r;
    const std::optional<qint32> factura = numeroDocumento(numero);
    if (!factura) {
        return r;
    }
    r.titulo = QStringLiteral("Recibo de Caja de Factura No. ") + numero;
    // The number alone finds the row, with no customer asked for; 0 skips the query and falls into
    // the message below.
    const FichaCxPg pago = *factura == 0 ? FichaCxPg{} : DAO_CxPg().getPagoFacturaCredito(*factura);
    if (pago.Valor == 0) {
        r.mensaje = QStringLiteral("No se encontro el comprobante");
        return r;
    }
    const double valor = std::abs(pago.Valor);
    // The mirror of egreso: the customer's account is credited and the till or bank debited, both
    // with the same unsigned value.
    r.lineas << credito(QString::fromLatin1(CuentasContables::kClientes), pago.Nombre, valor,
                        pago.Fecha);
    const auto [cuenta, detalle] = cajaOBanco(pago.Especie);
    r.lineas << debito(cuenta, detalle, valor, pago.FechaPago);
    return r;
}
