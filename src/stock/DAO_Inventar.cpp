#include "DAO_Inventar.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Inventar::getAllRs()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM INSUMOS WHERE LENGTH(Codigo) > 4 ORDER BY Codigo"));
}
