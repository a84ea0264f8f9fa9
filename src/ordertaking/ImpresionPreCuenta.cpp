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
    const imprimir::EstadoDocumento estado = preFactura();
    t.rollback();
    return estado;
}
