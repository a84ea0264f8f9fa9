#include "ImpresionPreCuenta.h"

#include "orders/DAO_Comandas.h"

#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

imprimir::EstadoDocumento
ImpresionPreCuenta::Imprimir(const Datos &d, const QList<clsComandas> &precios, QString *error)
{
    imprimir imp;
    const auto preFactura = [&] {
        const imprimir::EstadoDocumento estado = imp.PreFactura(
            d.mesa, d.descuento, 0, false, d.conPropina, d.medioPago, false, d.cupones, 0);
        if (error) {
            *error = imp.error();
        }
        return estado;
    };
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
    const imprimir::EstadoDocumento estado = preFactura();
    t.rollback();
    return estado;
}
