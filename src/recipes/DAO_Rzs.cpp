#include "DAO_Rzs.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Rzs::getAllRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM RZS ORDER BY IDPRODUCTO"));
}
