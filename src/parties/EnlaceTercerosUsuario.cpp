/*
 * Carries user data between the login subsystem's Datos and the register's FichaTercero, with a
 * fresh DAO_Terceros in each call. Writes mark the counterparty as an employee; reads hand back
 * just the fields a user record has.
 */
#include "EnlaceTercerosUsuario.h"

#include "DAO_Terceros.h"

QString EnlaceTercerosUsuario::nombreTercero(int idTercero)
{
    return DAO_Terceros().getTercero(idTercero).Nombre;
}

int EnlaceTercerosUsuario::registrarTercero(const Datos &datos)
{
    FichaTercero f;
    f.idTercero = datos.idTercero;
    f.Nombre = datos.Nombre;
    f.IdDocumento = datos.IdDocumento;
    f.Direccion = datos.Direccion;
    f.Telefono1 = datos.Telefono1;
    f.empleado = true;
    return DAO_Terceros().registrarTercero(f);
}

bool EnlaceTercerosUsuario::actualizarTercero(const Datos &datos)
{
    DAO_Terceros terceros;
    // The stored record is read first and the user's fields are laid over it, since the update
    // takes a whole FichaTercero and a fresh one would blank the rest.
    FichaTercero f = terceros.getTercero(datos.idTercero);
    // A read that found nothing leaves the key at 0, so the requested key is put back.
    if (f.idTercero == 0)
        f.idTercero = datos.idTercero;
    f.Nombre = datos.Nombre;
    f.IdDocumento = datos.IdDocumento;
    f.Direccion = datos.Direccion;
    f.Telefono1 = datos.Telefono1;
    f.empleado = true;
    return terceros.actualizarTercero(f);
}

int EnlaceTercerosUsuario::idTerceroPorDocumento(const QString &documento)
{
    return DAO_Terceros().getIdTerceroPorDocumento(documento).idTercero;
}

TercerosUsuario::Datos EnlaceTercerosUsuario::tercero(int idTercero)
{
    const FichaTercero f = DAO_Terceros().getTercero(idTercero);
    return {f.idTercero, f.Nombre, f.IdDocumento, f.Direccion, f.Telefono1};
}

QString EnlaceTercerosUsuario::consultaDocumentos(int resultados)
{
    return DAO_Terceros().ListaDomunentoSql(true, resultados);
}

QString EnlaceTercerosUsuario::consultaNombres(int resultados)
{
    return DAO_Terceros().ListaNombreSql(false, resultados);
}
