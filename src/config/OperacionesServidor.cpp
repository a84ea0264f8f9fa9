/*
 * Sends requests and rows meant for the central server through the data classes and tells the
 * operator the result. SubirDatos groups its steps in one transaction, so they take effect
 * together or not at all. RegistrarSucursal is a series of checks, each with its own result, and
 * writes only after the last one has passed.
 */
#include "OperacionesServidor.h"

#include "catalogue/DAO_Productos.h"
#include "parties/DAO_Terceros.h"
#include "recipes/DAO_Rzs.h"
#include "stock/DAO_Inventar.h"
#include "stock/EscrituraInsumos.h"

#include "data/Configuracion.h"
#include "data/EscrituraProductos.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

bool OperacionesServidor::SolicitarSucursales()
{
    return DAO_Terceros().solicitarSucursales();
}

bool OperacionesServidor::SubirDatos()
{
    // Opened before the first request so that the deletions and the rows share one commit.
    Transaccion t(ConexionBD());
    // The order matters: the three deletion requests go ahead of the rows, which they would
    // otherwise wipe out. The chain stops at the first step that fails, and the later ones are not
    // run.
    const bool escrito =
        EscrituraInsumos::solicitarBorradoTotal() && EscrituraProductos::solicitarBorradoTotal() &&
        DAO_Rzs().pedirBorradoCentral() &&
        EscrituraInsumos::anunciarTabla(DAO_Inventar().getAllRs()) &&
        EscrituraProductos::anunciarTabla(DAO_Productos().getAllRs()) && DAO_Rzs().enviarTodas();
    // Half an upload would leave the central server with the deletions and without the rows.
    if (!escrito) {
        t.rollback();
        return false;
    }
    if (!t.commit()) {
        return false;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Datos Subidos Correctamente"));
    return true;
}

OperacionesServidor::Registro OperacionesServidor::RegistrarSucursal(const QString &documento,
                                                                     const QString &direccion,
                                                                     const QString &telefono,
                                                                     const QString &codigo,
                                                                     const QString &nombre)
{
    DAO_Terceros terceros;
    FichaTercero establecimiento = terceros.getIdTerceroPorDocumento(documento);
    // The branch belongs to the document shown, found by it, whether or not the establishment's
    // counterparty has been stored yet.
    establecimiento.IdDocumento = documento;
    // Blank texts count as missing, and the operator is told before any branch is looked up.
    if (codigo.trimmed().isEmpty() || nombre.trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Datos para registro incompletos"));
        return Registro::Incompleto;
    }
    FichaSucursal sucursal;
    sucursal.IdSyA = codigo;
    sucursal.Nombre = nombre;
    sucursal.Tercero = documento;
    sucursal.Direccion = direccion;
    sucursal.Telefono = telefono;
    // Takes the first five characters: "12345678" gives "12345", and a shorter code is kept whole.
    sucursal.Codigo = codigo.left(5);
    if (terceros.getSucursalPorNombre(sucursal)) {
        ModuleMsg::MensajeError(QStringLiteral("El nombre de la agencia ya esta registrado"));
        return Registro::NombreRepetido;
    }
    FichaSucursal encontrada = terceros.getSucursal(codigo, documento);
    // The lookup returns a record in either case, so an empty name is the sign that no such branch
    // is stored.
    const bool nueva = encontrada.Nombre.isEmpty();
    if (!nueva && !ModuleMsg::Pregunta(QStringLiteral(
                      "la sucursal que va registrar ya existe, desea sobreescribirla?"))) {
        return Registro::Conservada;
    }
    // Fills in the record that was looked up, so on an overwrite the fields not set here keep the
    // values it came with.
    encontrada.IdSyA = codigo;
    encontrada.Nombre = nombre;
    encontrada.Tercero = documento;
    encontrada.Direccion = direccion;
    encontrada.Telefono = telefono;
    encontrada.idCliente = cfg().cfgClaveInstalacion;
    // A new branch is passed together with its establishment, whose record may not be stored yet;
    // an overwrite passes only the branch.
    const bool escrito = nueva ? terceros.registrarSucursal(establecimiento, encontrada)
                               : terceros.actualizarSucursal(encontrada);
    // No success message is shown here; the caller learns of the failure from the result.
    if (!escrito) {
        return Registro::Fallida;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Informacion cargada correctamente"));
    return nueva ? Registro::Registrada : Registro::Sobrescrita;
}
