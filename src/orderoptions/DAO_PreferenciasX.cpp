/*
 * Answers which preferences apply to a product by handing the lookup to the product store, and
 * reads the whole list directly.
 */
#include "DAO_PreferenciasX.h"

#include "catalogue/DAO_Productos.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_PreferenciasX::PreferenciasProducto(const QString &NombreProducto,
                                                  const QString &NombreCategoria)
{
    return DAO_Productos().getPreferenciasRs(NombreProducto, NombreCategoria);
}

Recordset DAO_PreferenciasX::RecordSet()
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM PREFERENCIASX"));
}

// A failed query also gives false, so false alone does not prove that there are none.
bool DAO_PreferenciasX::TienePreferencias(const QString &NombreCategoria,
                                          const QString &NombreProducto)
{
    const Recordset rs = PreferenciasProducto(NombreCategoria, NombreProducto);
    return rs.ok() && !rs.eof();
}
