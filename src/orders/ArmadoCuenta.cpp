/*
 * Builds the account that is shown or printed from its stored rows and the figures handed in
 * beside them. armar fills in the table, discount, payments and customer first, then one of two
 * helpers works out the totals from them: by the account rules while nothing has been paid, from
 * the stored invoice figures afterwards. Grouping affects only the lines listed; the totals come
 * from the ungrouped ones.
 */
#include "ArmadoCuenta.h"

#include "ReglasCuenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/Utilidades.h"

#include <cmath>

namespace {

// Groups come out in the order in which their first line appears. Each starts as a copy of that
// line, without its detail, because a detail belongs to one line and not to the group.
QList<LineaComanda> agrupar(const QList<FilasCuenta::Linea> &lineas)
{
    QList<LineaComanda> grupos;
    QList<QString> claves;
    for (const FilasCuenta::Linea &l : lineas) {
        const LineaComanda &c = l.linea;
        // The separator keeps neighbouring fields from running together: name "Jugo1" with code 2
        // and name "Jugo" with code 12 would otherwise give the same key. Case folding makes
        // "Jugo" and "JUGO" one group.
        const QString clave =
            QStringList{c.NombreProducto, QString::number(c.CodigoAB), c.ImpX, c.Categoria}
                .join(QChar(0x1f))
                .toCaseFolded();
        const qsizetype i = claves.indexOf(clave);
        if (i < 0) {
            claves << clave;
            LineaComanda g = c;
            g.detalle.clear();
            grupos << g;
            continue;
        }
        LineaComanda &g = grupos[i];
        g.cantidad = Utilidades::RedondearCantidadLinea(g.cantidad + c.cantidad);
        g.valor += c.valor;
        g.ImpVr += c.ImpVr;
        // Discounts are kept as text, so they are read, added and written back; one that cannot be
        // read counts as 0.
        g.descuento = FormatoFijo::numero(FormatoFijo::leerNumero(g.descuento).value_or(0) +
                                          FormatoFijo::leerNumero(c.descuento).value_or(0));
        // The group takes the id and hour of its line with the highest id, whatever the order of
        // the lines.
        if (c.id > g.id) {
            g.id = c.id;
            g.Hora = c.Hora;
        }
        // Of several waiters, the group shows the last in alphabetical order, ignoring case.
        if (c.Mesero.compare(g.Mesero, Qt::CaseInsensitive) > 0) {
            g.Mesero = c.Mesero;
        }
    }
    return grupos;
}

// An account still to settle is figured by the account rules from its lines, as the order
// screen and the payment panel figure it: the pre-bill asks for what they charge.
void cifrarAbierta(CuentaFactura &cuenta, const QList<FilasCuenta::Linea> &lineas)
{
    QList<ReglasCuenta::LineaCifras> figuras;
    for (const FilasCuenta::Linea &l : lineas) {
        const LineaComanda &c = l.linea;
        figuras.append({c.ImpX, c.valor.aDouble(), c.ImpVr.aDouble(), l.base,
                        FormatoFijo::leerNumero(c.descuento).value_or(0), l.tasa});
    }
    const ReglasCuenta::Cifras cifras =
        ReglasCuenta::cifras(figuras, cuenta.valorDescuento, cuenta.mesa, cuenta.tercero);
    cuenta.subtotal = cifras.subtotal;
    cuenta.totalPagar = cifras.totalPagar;
    cuenta.retencion = cifras.retencion.valor;
    cuenta.propinaSugerida = cifras.propinaSugerida;
    cuenta.impuestos.clear();
    for (const ImpuestoCuenta &i : cifras.impuestos) {
        // Tax entries without a name are not listed, though the totals above are taken from the
        // figures as they came.
        if (!i.nombre.isEmpty()) {
            cuenta.impuestos << i;
        }
    }
}

// A settled invoice: its bases and taxes were stored with its discounts, its discount row holds
// the account's and the lines' together, its withholding row what was kept.
void cifrarFactura(CuentaFactura &cuenta, const FilasCuenta &filas,
                   const QList<FilasCuenta::Linea> &lineas, const ArmadoCuenta::Externos &externos)
{
    Dinero base;
    for (const FilasCuenta::Linea &l : lineas) {
        // Adds to the subtotal already in the account, so this relies on a newly made
        // CuentaFactura.
        cuenta.subtotal += l.linea.valor;
        base += Dinero::desde(l.base);
    }
    cuenta.impuestos = filas.impuestosFactura(0);
    const bool conRetencion = ReglasCuenta::aplicaRetencion(cuenta.tercero);
    if (conRetencion) {
        // Whichever of the two rows the settlement wrote.
        cuenta.retencion = externos.retencionFuente;
        if (cuenta.retencion.esCero()) {
            cuenta.retencion = externos.retencionIca;
        }
    }
    // Without lines the total and the suggested tip stay as the new account had them.
    if (!lineas.isEmpty()) {
        cuenta.totalPagar = ReglasCuenta::totalPagar(cuenta.subtotal, cuenta.valorDescuento,
                                                     cuenta.retencion, conRetencion);
        cuenta.propinaSugerida = ReglasCuenta::propinaSugerida(cuenta.mesa, base);
    }
}

} // namespace

QList<LineaComanda> ArmadoCuenta::lineasCuenta(const QList<FilasCuenta::Linea> &lineas,
                                               bool agruparLineas)
{
    if (agruparLineas) {
        return agrupar(lineas);
    }
    QList<LineaComanda> resultado;
    resultado.reserve(lineas.size());
    for (const FilasCuenta::Linea &l : lineas) {
        resultado << l.linea;
    }
    return resultado;
}

CuentaFactura ArmadoCuenta::armar(const FilasCuenta &filas, const Externos &externos,
                                  const Configuracion &c, double descuento, const QString &ahora,
                                  bool agrupar)
{
    const qint32 idFactura = filas.idFactura();
    CuentaFactura cuenta;
    cuenta.mesa = filas.mesa();
    cuenta.idFactura = idFactura;
    const QList<FilasCuenta::Linea> lineas = filas.lineas();
    cuenta.lineas = lineasCuenta(lineas, agrupar);
    // A discount given by the caller goes before the stored one. With 0, an account that has an
    // invoice number takes the invoice's discount, and one without a number keeps the initial
    // value.
    if (descuento != 0) {
        cuenta.valorDescuento = Dinero::desde(descuento);
    } else if (idFactura != 0) {
        cuenta.valorDescuento = externos.descuentoFactura;
    }
    for (const LineaComanda &l : cuenta.lineas) {
        cuenta.descuentoLineas += Dinero::desde(FormatoFijo::leerNumero(l.descuento).value_or(0));
    }
    cuenta.valorPago = Dinero::desde(filas.pagoFactura());
    cuenta.pagos = filas.pagos();
    cuenta.tienePagos = !cuenta.pagos.isEmpty();
    if (cuenta.tienePagos) {
        ReglasCuenta::sumarPagos(cuenta, Dinero::desde(filas.cambio()));
    }
    cuenta.personas = filas.personas();
    cuenta.mesero = filas.mesero();
    cuenta.permanencia = filas.permanencia();
    cuenta.fecha = Utilidades::LeerFecha(filas.fecha(c.FechaTrabajoTexto));
    // An account without an invoice number shows the current time passed in, the others the hour
    // of their invoice.
    cuenta.hora = CuentaFactura::horaDeTexto(idFactura == 0 ? ahora : filas.horaFactura());
    cuenta.tipoCuenta = ClaseCuenta::de(cuenta.mesa);
    cuenta.tercero = externos.tercero;
    cuenta.datosDomicilio = filas.datosDomicilio();
    // Payments decide here, not the invoice number: a numbered account without payments is still
    // figured as open. Both helpers read the table, discount and customer from cuenta, so those
    // must be set before this point.
    if (!cuenta.tienePagos) {
        cifrarAbierta(cuenta, lineas);
    } else {
        cifrarFactura(cuenta, filas, lineas, externos);
    }
    cuenta.fechaLimitePago = externos.fechaLimitePago;
    return cuenta;
}
