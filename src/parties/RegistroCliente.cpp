/*
 * Stores customers and their branches through DAO_Terceros, each operation inside a Transaccion
 * that is committed only after its last write. Guardar first settles whether the record is new or
 * already registered, then writes the record and its roles; AgregarSucursal adds the branch and
 * then flags its owner.
 */
#include "RegistroCliente.h"

#include "DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

namespace {

// A new counterparty typed with the document of one already registered is that one: it takes the
// texts and the birth date typed over its record, and keeps everything the screen did not show
// (its branches, credit limit, roles and dates).
FichaTercero sobreElRegistrado(const FichaTercero &registrado, const FichaTercero &tecleado)
{
    FichaTercero t = registrado;
    // A blank box never erases a stored text: with "Cali" stored and spaces typed, "Cali" stays.
    const auto tomar = [](QString &destino, const QString &texto) {
        if (!texto.trimmed().isEmpty()) {
            destino = texto;
        }
    };
    tomar(t.Nombre, tecleado.Nombre);
    tomar(t.Direccion, tecleado.Direccion);
    tomar(t.Ciudad, tecleado.Ciudad);
    tomar(t.Telefono1, tecleado.Telefono1);
    tomar(t.Telefono2, tecleado.Telefono2);
    tomar(t.Mail, tecleado.Mail);
    tomar(t.Comentarios, tecleado.Comentarios);
    if (tecleado.FNacimiento.isValid()) {
        t.FNacimiento = tecleado.FNacimiento;
    }
    return t;
}

} // namespace

bool RegistroCliente::Guardar(FichaTercero &tercero)
{
    DAO_Terceros terceros;
    Transaccion t(ConexionBD());
    if (tercero.idTercero == 0 && !tercero.IdDocumento.trimmed().isEmpty()) {
        const FichaTercero registrado =
            terceros.getIdTerceroPorDocumento(tercero.IdDocumento.trimmed());
        if (registrado.idTercero > 0) {
            // The merged record brings its own key, so the test below takes the update path
            // instead of registering a duplicate.
            tercero = sobreElRegistrado(registrado, tercero);
        }
    }
    // Set after the merge, which replaces the whole record and would drop a flag set earlier.
    tercero.cliente = true;
    if (tercero.idTercero != 0) {
        if (!terceros.actualizarTercero(tercero)) {
            return false;
        }
    } else {
        const int id = terceros.registrarTercero(tercero);
        if (id <= 0) {
            return false;
        }
        // The new key has to be in the record before setRolesTercero stores the flags for it.
        tercero.idTercero = id;
    }
    if (!terceros.setRolesTercero(tercero)) {
        return false;
    }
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
    if (!terceros.registrarSucursal(tercero, sucursal)) {
        return false;
    }
    // The flag goes onto the record as stored, not onto the caller's copy, so edits still pending
    // on the screen are not saved along with the branch.
    FichaTercero releido = terceros.getTercero(tercero.idTercero);
    releido.SyA = true;
    if (!terceros.actualizarTercero(releido)) {
        return false;
    }
    if (!t.commit()) {
        return false;
    }
    tercero = terceros.getTercero(tercero.idTercero);
    return true;
}
