/*
 * Prints the pre-bill of an open account and records the print in one transaction. Imprimir checks
 * the printer, reads the account and settles the discount, then calls registrarEImprimir at once
 * or leaves it for the end of the caller's transaction. registrarEImprimir marks the account
 * first, because the paper needs the number that the mark returns, and lets the print result
 * decide between commit and rollback.
 */
#include "RegistroPreCuenta.h"

#include "orders/DAO_Comandas.h"
#include "orders/FilasCuenta.h"
#include "orders/ReglasCuenta.h"

#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

namespace {

using Estado = imprimir::EstadoDocumento;

// The record and the print, on the invoice printer already prepared.
Estado registrarEImprimir(imprimir &imp, const CuentaFactura &cuenta,
                          const RegistroPreCuenta::Datos &d)
{
    Transaccion registro(ConexionBD());
    bool registrando = true;
    // A courtesy skips the mark and prints with the number the account already has.
    qint32 numeroCuenta = cuenta.idFactura;
    if (!d.esCortesia) {
        numeroCuenta = DAO_Comandas().MarcarImpresion(d.mesa);
        if (!registro.sana()) {
            // The mark failed (the operator has been told): the pre-bill prints all the same.
            registro.rollback();
            // The transaction is already closed, so the block after the print must not close it
            // again. The number goes to 0 because the one from the mark was undone.
            registrando = false;
            numeroCuenta = 0;
        }
    }
    const Estado estado = imp.PreFactura(
        cuenta, {d.mesa, d.descuento, d.conPropina, d.medioPago, d.cupones}, numeroCuenta);
    if (registrando) {
        // Only NoImpreso undoes the mark; every other state commits it.
        if (estado == Estado::NoImpreso) {
            registro.rollback();
        } else {
            (void)registro.commit();
        }
    }
    return estado;
}

} // namespace

imprimir::EstadoDocumento RegistroPreCuenta::Imprimir(const Datos &d, QString *error)
{
    imprimir imp;
    const auto terminar = [&](Estado estado) {
        if (error) {
            *error = imp.error();
        }
        return estado;
    };
    // The printer is tested before the account is read, so a printer that does not answer ends the
    // call with nothing read or recorded.
    if (!imp.PrepararImpresoraFactura()) {
        return terminar(Estado::NoImpreso);
    }
    qint32 factura = 0;
    QString mesa = d.mesa;
    Datos datos = d;
    DAO_Comandas comandas;
    CuentaFactura cuenta;
    if (d.porcentajeDescuento > 0) {
        // The account's rows read once: the discount is the share of these very lines.
        const FilasCuenta filas = FilasCuenta::leerAbierta(mesa);
        // This first pass uses discount 0 just to obtain the base. With a subtotal of 100000, line
        // discounts of 10000 and 10 percent, the share is taken of 90000, which is 9000, and the
        // second pass builds the account with it.
        const CuentaFactura leida = comandas.cuentaAbierta(filas, factura, mesa, 0);
        datos.descuento =
            ReglasCuenta::descuentoPorcentaje((leida.subtotal - leida.descuentoLineas).aDouble(),
                                              d.porcentajeDescuento)
                .aDouble();
        cuenta = comandas.cuentaAbierta(filas, factura, mesa, datos.descuento);
    } else {
        cuenta = comandas.getCuenta(factura, mesa, d.descuento);
    }
    if (cuenta.subtotal.esCero()) {
        return terminar(Estado::SinContenido);
    }
    clsConnAdmin &db = ConexionBD();
    if (db.inTransaction()) {
        // The account and the data are captured by value because the function has returned by the
        // time this runs. datos already carries the discount in money, so the percentage is not
        // worked out again.
        db.afterTransaction([cuenta, datos] {
            // Tested again: the printer may have stopped answering meanwhile.
            imprimir despues;
            if (!despues.PrepararImpresoraFactura() ||
                registrarEImprimir(despues, cuenta, datos) == Estado::NoImpreso) {
                ModuleMsg::MensajeError(QStringLiteral("La cuenta ") + datos.mesa +
                                        QStringLiteral(" no se imprimió: ") + despues.error());
            }
        });
        return terminar(Estado::Pendiente);
    }
    return terminar(registrarEImprimir(imp, cuenta, datos));
}
