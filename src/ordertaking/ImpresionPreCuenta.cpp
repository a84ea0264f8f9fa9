/*
 * Prints an account's pre-bill through RegistroPreCuenta, first putting a price list's prices on
 * its lines when some are given, and words the notice for one that did not print.
 */
#include "ImpresionPreCuenta.h"

#include "orders/DAO_Comandas.h"

#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

imprimir::EstadoDocumento
ImpresionPreCuenta::Imprimir(const Datos &d, const QList<clsComandas> &precios, QString *error)
{
    const auto preFactura = [&] { return RegistroPreCuenta::Imprimir(d, error); };
    if (precios.isEmpty()) {
        return preFactura();
    }

    // Read at the list's prices inside the transaction; printed once it is rolled back.
    Transaccion t(ConexionBD());
    if (!DAO_Comandas().setCambioPreciosComanda(d.mesa, precios, true)) {
        t.rollback();
        if (error) {
            *error = ConexionBD().lastError();
        }
        return imprimir::EstadoDocumento::NoImpreso;
    }
    // This must run before the rollback: the account has the list's prices only while the
    // transaction is open.
    const imprimir::EstadoDocumento estado = preFactura();
    t.rollback();
    return estado;
}

QString ImpresionPreCuenta::avisoNoImpresa(const QString &mesa, imprimir::EstadoDocumento estado,
                                           const QString &error)
{
    QString motivo = error;
    // An empty account has its own reason, which replaces the error text passed in.
    if (estado == imprimir::EstadoDocumento::SinContenido) {
        motivo = QStringLiteral("no tiene nada por cobrar (otra estación pudo pagarla o quitarle "
                                "los productos).");
    } else if (estado != imprimir::EstadoDocumento::NoImpreso) {
        // Any other outcome needs no notice, so an empty text means there is nothing to tell.
        return {};
    }
    return QStringLiteral("La cuenta ") + mesa + QStringLiteral(" no se imprimió: ") + motivo;
}
