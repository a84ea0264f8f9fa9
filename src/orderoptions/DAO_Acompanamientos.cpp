#include "DAO_Acompanamientos.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Acompanamientos::getAcompanamientosRs(qint32 idcomanda)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ? ORDER BY ID"),
        {idcomanda});
}
