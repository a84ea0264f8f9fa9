#include "RegistroCliente.h"

#include "DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

bool RegistroCliente::Guardar(FichaTercero &tercero)
{
    tercero.cliente = true;
    DAO_Terceros terceros;
    Transaccion t(ConexionBD());
    if (tercero.idTercero != 0) {
        if (!terceros.actualizarTercero(tercero))
            return false;
    } else {
        const int id = terceros.registrarTercero(tercero);
        if (id <= 0)
            return false;
        tercero.idTercero = id;
    }
    if (!terceros.setRolesTercero(tercero))
        return false;
    return t.commit();
}

bool RegistroCliente::AgregarSucursal(FichaTercero &tercero, const FichaSucursal &sucursal)
{
    DAO_Terceros terceros;
    if (terceros.getSucursalPorNombre(sucursal)) {
        ModuleMsg::MensajeInformacion(
            QStringLiteral("El Nombre de esa sucursal ya esta registrado"),
            cfg().cfgNombreEstablecimiento);
        return false;
    }
    Transaccion t(ConexionBD());
    if (!terceros.registrarSucursal(tercero, sucursal))
        return false;
    FichaTercero releido = terceros.getTercero(tercero.idTercero);
    releido.SyA = true;
    if (!terceros.actualizarTercero(releido))
        return false;
    if (!t.commit())
        return false;
    tercero = terceros.getTercero(tercero.idTercero);
    return true;
}
