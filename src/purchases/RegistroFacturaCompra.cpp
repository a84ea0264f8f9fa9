/*
 * Writes a supplier invoice to the journal and the payables in one transaction, and turns a
 * registered invoice back into grid lines. Saving replaces: the old rows of that supplier and
 * number go first, then come the product lines, the withholdings and, on credit, one payable for
 * the net amount. Loading separates withholdings from products by account, so both directions
 * depend on the accounts ReglasCuenta assigns.
 */
#include "RegistroFacturaCompra.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/ReglasCuenta.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "stock/DAO_Inventar.h"

#include "domain/CuentasContables.h"
#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

// The account given to product lines; withholdings get theirs from ReglasCuenta.
const QString RegistroFacturaCompra::kCuentaCompra =
    QString::fromLatin1(CuentasContables::kInventario);

namespace {

bool aCredito(const QString &especie)
{
    return MediosPago::claseDeEspecie(especie) == MediosPago::Clase::CreditoProveedor;
}

// Unreadable text becomes 0, which the withholding loop skips.
double retencion(const QString &texto)
{
    return TextoNumerico::aNumero(texto).value_or(0);
}

} // namespace

// The invoice is taken by value because its supplier is modified on the way. The result is filled
// in only after the commit, so each earlier return hands it back as it was created.
RegistroFacturaCompra::Resultado RegistroFacturaCompra::GrabarFactura(Factura f)
{
    Resultado r;
    // Number and supplier together select the rows removed below, so without both no transaction
    // is opened.
    if (f.idFactura.isEmpty() || f.proveedor.idTercero <= 0) {
        return r;
    }
    const bool comun = f.proveedor.esRegimenComun();
    const QString titulo = QStringLiteral("Registro de Compras y Gastos");

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_ComanCyG journal;
    DAO_CxPg cxpg;
    // Read inside the transaction: the removal below would take the settled payable with it.
    if (cxpg.ExisteFacturaProveedor(f.idFactura, f.proveedor.idTercero)) {
        // Rolled back before the message, so the transaction is not held open while the operator
        // reads it.
        t.rollback();
        QString primera;
        // The credit wording names a product, so the first named row is looked up; without one the
        // general wording is used.
        for (const LineaCompra &l : f.lineas) {
            if (!l.NombreProducto.isEmpty()) {
                primera = l.NombreProducto;
                break;
            }
        }
        ModuleMsg::MensajeError(
            aCredito(f.especie) && !primera.isEmpty()
                ? QStringLiteral("La factura %1 ya fue pagada a este proveedor: \"%2\" no se "
                                 "puede registrar a crédito; la factura no se registró")
                      .arg(f.idFactura, primera)
                : QStringLiteral("La factura %1 ya fue pagada a este proveedor y no se puede "
                                 "registrar de nuevo")
                      .arg(f.idFactura),
            titulo);
        return r;
    }
    f.proveedor.proveedor = true;
    // Removing the old rows from both places first keeps a second save of the same number from
    // doubling it. The chain stops at the first failure, and the loops below then write nothing.
    bool ok = DAO_Terceros().actualizarTercero(f.proveedor) &&
              journal.EliminarFacturaProveedor(f.idFactura, f.proveedor.idTercero) &&
              cxpg.EliminarCompra(f.idFactura, f.proveedor.idTercero);
    double valor = 0;
    for (const LineaCompra &l : f.lineas) {
        if (!ok) {
            break;
        }
        // A row without a product name counts as blank, whatever its other cells hold.
        if (l.NombreProducto.isEmpty()) {
            continue;
        }
        const double cantidad = LineaCompra::numero(l.Cantidad);
        // An empty or unreadable quantity reads as 0 and is refused too. The rollback also brings
        // back the rows removed above, so an earlier registration survives the refusal.
        if (cantidad <= 0) {
            t.rollback();
            ModuleMsg::MensajeError(
                QStringLiteral("La cantidad de \"%1\" debe ser mayor que cero: la factura no se "
                               "registró")
                    .arg(l.NombreProducto),
                titulo);
            return r;
        }
        const double total = LineaCompra::numero(l.Total);
        // The journal keeps the line's base, so that its tax is the line's true tax (none on a
        // line without tax).
        const qint16 escrito = journal.RegistrarCompraGasto(
            f.proveedor, l.Codigo, l.NombreProducto, l.base(), total, cantidad, f.especie,
            f.proveedor.Nombre, f.idFactura, comun ? l.Impuesto : QString(), l.UnidadMedida,
            kCuentaCompra, comun ? l.ValorImpuesto : QStringLiteral("0"));
        // 0 means written and 2 a credit line refused because the invoice is paid, which gets its
        // own message; other values end in the general failure below.
        if (escrito == 2) {
            t.rollback();
            ModuleMsg::MensajeError(
                QStringLiteral("La factura %1 ya fue pagada a este proveedor: \"%2\" no se puede "
                               "registrar a crédito; la factura no se registró")
                    .arg(f.idFactura, l.NombreProducto),
                titulo);
            return r;
        }
        ok = escrito == 0;
        // Adds the total with tax, not the base, since this sum becomes the debt.
        valor += total;
    }
    // Each withholding on the account of its kind: what is kept back at source and of ICA are
    // owed to different taxes, and every reader tells them apart by that account.
    struct RetencionFactura {
        ReglasCuenta::TipoRetencion tipo;
        QString nombre;
        double valor;
    };
    const QList<RetencionFactura> retenciones = {
        {ReglasCuenta::TipoRetencion::Ica, QStringLiteral("Retencion ICA"), retencion(f.reteICA)},
        {ReglasCuenta::TipoRetencion::Fuente, QStringLiteral("Retencion Fuente"),
         retencion(f.reteFuente)}};
    for (const RetencionFactura &rf : retenciones) {
        const double w = rf.valor;
        if (!ok || w <= 0) {
            continue;
        }
        // The withheld amount goes in as a positive base and a negative value, under code 0 and
        // quantity 1, so it lowers the invoice's sum in the journal.
        const qint16 escrito = journal.RegistrarCompraGasto(
            f.proveedor, QStringLiteral("0"), rf.nombre, w, -w, 1, f.especie, f.proveedor.Nombre,
            f.idFactura, QStringLiteral("0"), QString(),
            ReglasCuenta::cuentaRetencionCompra(rf.tipo), QStringLiteral("0"));
        if (escrito == 2) {
            t.rollback();
            ModuleMsg::MensajeError(
                QStringLiteral("La factura %1 ya fue pagada a este proveedor: no se puede "
                               "registrar a crédito; la factura no se registró")
                    .arg(f.idFactura),
                titulo);
            return r;
        }
        ok = escrito == 0;
        // Lines of 119000 with withholdings of 1000 and 2500 leave 115500 owed to the supplier.
        valor -= w;
    }
    // Comes after both loops because the payable needs the final net amount; other payment kinds
    // create none here.
    if (ok && aCredito(f.especie)) {
        ok = cxpg.RegistrarCredito(f.proveedor.idTercero, UsuarioActual().Nombre(), valor,
                                   DAO_CxPg::kCompraCredito, MediosPago::kNotaDebito, f.idFactura,
                                   0, QString());
    }
    if (!ok) {
        t.rollback();
        ModuleMsg::MensajeError(QStringLiteral("La factura %1 no se registró").arg(f.idFactura),
                                titulo);
        return r;
    }
    if (!t.commit()) {
        return r;
    }
    r.grabada = true;
    r.valor = valor;
    return r;
}

QList<TipoImpuesto> RegistroFacturaCompra::TiposImpuesto()
{
    QList<TipoImpuesto> tipos;
    Recordset rs = DAO_XX0100().lista_Tipos_Impuesto();
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        // Settings hold numbers in the fixed form ("2.5").
        tipos.append({rs.texto(QStringLiteral("descripcion")),
                      FormatoFijo::leerNumero(rs.texto(QStringLiteral("Vr"))).value_or(0)});
    }
    return tipos;
}

RegistroFacturaCompra::Registrada RegistroFacturaCompra::CargarFacturaRegistrada(
    const QString &idFactura, const FichaTercero &proveedor, const ReglasCompra &reglas)
{
    Registrada r;
    const QList<LineaCompraGasto> registradas =
        DAO_ComanCyG().ConsultarFacturaRegistrada(idFactura, proveedor.idTercero);
    // No rows, or a first row without a name, counts as not registered.
    if (registradas.isEmpty() || registradas.first().NombreProducto.isEmpty()) {
        return r;
    }
    DAO_Inventar inventario;
    for (const LineaCompraGasto &g : registradas) {
        // A withholding by the account it was stored on, whatever it is named.
        switch (ReglasCuenta::tipoRetencion(g.CodigoC)) {
        case ReglasCuenta::TipoRetencion::Fuente:
            r.reteFuente = g.Valor;
            // This continue belongs to the for loop, so a withholding never becomes a grid line;
            // the break under Ninguna leaves only the switch and goes on to build one.
            continue;
        case ReglasCuenta::TipoRetencion::Ica:
            r.reteICA = g.Valor;
            continue;
        case ReglasCuenta::TipoRetencion::Ninguna:
            break;
        }
        LineaCompra l;
        l.Codigo = g.CodigoAB;
        l.NombreProducto = g.NombreProducto;
        l.UnidadMedida = g.Medida;
        l.Cantidad = TextoNumerico::textoPorDefecto(g.Cantidad);
        l.SubTotal = MontoCompra(g.Base, reglas.decimales);
        // The stored base of a taxed line is already net of discount, so repeating the discount
        // would take it off twice: 1000 less 10% comes back as a subtotal of 900 with discount 0.
        l.Descuento = QStringLiteral("0");
        l.Total = MontoCompra(g.Valor, reglas.decimales);
        // For other suppliers the tax cells stay empty, so llevaImpuesto answers false and base
        // gives the total.
        if (reglas.proveedorComun) {
            // The tax as the arithmetic reads it back: its rate when the settings give it one,
            // else the amount it came to.
            l.Impuesto = g.ImpX.trimmed();
            // Stays 0 when no configured tax has this description, which selects the fixed amount
            // below.
            double tasa = 0;
            for (const TipoImpuesto &tipo : reglas.impuestos) {
                if (tipo.descripcion == l.Impuesto) {
                    tasa = tipo.Vr;
                    break;
                }
            }
            l.ImpX = TextoNumerico::textoPorDefecto(tasa);
            // The "%" separates the two forms: a rate of 19 gives "19%", while a tax without rate
            // that came to 500 gives "500" beside an ImpX of 0.
            l.ValorImpuesto = tasa > 0 ? TextoNumerico::textoPorDefecto(tasa) + QStringLiteral("%")
                                       : TextoNumerico::textoPorDefecto(g.ImpVr);
        }
        l.CostoUnidad = MontoCompra(g.Costo, reglas.decimales);
        // Read from the stock record at loading time, not from the invoice, so masCostosa compares
        // against the supply's present cost.
        l.UltimoCosto =
            MontoCompra(inventario.cargarInsumo(g.CodigoAB, false).Costo, reglas.decimales);
        r.lineas.append(l);
    }
    return r;
}
