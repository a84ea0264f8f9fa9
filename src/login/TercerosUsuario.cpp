/*
 * Translates between the user editor's Datos and the FichaTercero records of DAO_Terceros, which
 * does the reading and writing. Both write paths go through ponerDatos, so a new and an updated
 * counterparty get the same fields and the employee flag.
 */
#include "TercerosUsuario.h"

#include "parties/DAO_Terceros.h"

namespace {
// The personal data that the user editor keeps on the counterparty of a user, an employee.
void ponerDatos(FichaTercero &f, const TercerosUsuario::Datos &datos)
{
    // Empty texts are copied as well, so a field left blank in datos blanks the stored one.
    f.Nombre = datos.Nombre;
    f.IdDocumento = datos.IdDocumento;
    f.Direccion = datos.Direccion;
    f.Telefono1 = datos.Telefono1;
    f.empleado = true;
}
} // namespace

QString TercerosUsuario::nombreTercero(int idTercero)
{
    return DAO_Terceros().getTercero(idTercero).Nombre;
}

int TercerosUsuario::registrarTercero(const Datos &datos)
{
    FichaTercero f;
    f.idTercero = datos.idTercero;
    ponerDatos(f, datos);
    return DAO_Terceros().registrarTercero(f);
}

bool TercerosUsuario::actualizarTercero(const Datos &datos)
{
    DAO_Terceros terceros;
    // The stored record is read first and only the user's fields are replaced; an update from a
    // fresh FichaTercero would reset the rest.
    FichaTercero f = terceros.getTercero(datos.idTercero);
    if (f.idTercero == 0) {
        f.idTercero = datos.idTercero;
    }
    ponerDatos(f, datos);
    return terceros.actualizarTercero(f);
}

int TercerosUsuario::idTerceroPorDocumento(const QString &documento)
{
    return DAO_Terceros().getIdTerceroPorDocumento(documento).idTercero;
}

TercerosUsuario::Datos TercerosUsuario::tercero(int idTercero)
{
    const FichaTercero f = DAO_Terceros().getTercero(idTercero);
    // The values are matched by position, so this order must follow the fields of Datos.
    return {f.idTercero, f.Nombre, f.IdDocumento, f.Direccion, f.Telefono1};
}

QString TercerosUsuario::consultaDocumentos(int resultados)
{
    return DAO_Terceros().ListaDomunentoSql(true, resultados);
}

QString TercerosUsuario::consultaNombres(int resultados)
{
    return DAO_Terceros().ListaNombreSql(false, resultados);
}
