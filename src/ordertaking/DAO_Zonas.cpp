#include "DAO_Zonas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

bool DAO_Zonas::LimpiarZonas()
{
    return ConexionBD().comando(QStringLiteral("DELETE FROM ZONAS")) >= 0;
}

bool DAO_Zonas::guardarZonas(const FichaZona &zona)
{
    return ConexionBD().Insert(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)"),
                               {zona.id, zona.Nombre}) >= 0;
}

QList<FichaZona> DAO_Zonas::getZonas()
{
    // Zone button n is the n-th zone written, and MESAS.Zona counts on that position: the rows
    // are read in the order they were inserted, which no engine promises without being told.
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT id, Nombre FROM ZONAS ORDER BY Orden"));
    QList<FichaZona> zonas;
    for (; !rs.eof(); rs.MoveNext()) {
        FichaZona z;
        z.id = rs.texto(QStringLiteral("id"));
        z.Nombre = rs.texto(QStringLiteral("Nombre"));
        zonas.append(z);
    }
    if (zonas.isEmpty()) {
        zonas.append(FichaZona());
    }
    return zonas;
}
