/*
 * Reads supply and recipe costs from CONSULTACOSTOS and keeps dated copies of them in COSTOS. Both
 * writing methods stamp rows with the work date of the configuration and run inside one
 * transaction. Only the single-row save also registers its change for the central server.
 */
#include "DAO_Costos.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

QList<clsCosto> DAO_Costos::getAll()
{
    QList<clsCosto> costos;
    for (Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS ORDER BY "
                                                          "Codigo"));
         rs.ok() && !rs.eof(); rs.MoveNext()) {
        clsCosto c;
        c.Codigo(rs.texto(QStringLiteral("Codigo")));
        c.Nombre(rs.texto(QStringLiteral("Nombre")));
        c.medida(rs.texto(QStringLiteral("Medida")));
        // Each cost is the sum of its two parts in the view. CostoPEPS is not filled here.
        c.CostoP(rs.numero(QStringLiteral("ipromedio")) + rs.numero(QStringLiteral("rpromedio")));
        c.CostoUEPS(rs.numero(QStringLiteral("iueps")) + rs.numero(QStringLiteral("rueps")));
        costos << c;
    }
    return costos;
}

bool DAO_Costos::setCosto(const clsCosto &costo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoPEPS, "
                       "CostoUEPS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {cfg().FechaTrabajo.toString(Qt::ISODate), costo.Codigo(), costo.Nombre(), costo.medida(),
         costo.CostoP(), costo.CostoPEPS(), costo.CostoUEPS()});
    if (id > 0) {
        // The row just written, by its own key: another station may have appended one since.
        Recordset rs = db.Query(QStringLiteral("SELECT * FROM COSTOS WHERE IDRegistro = ?"), {id});
        DAO_Comunicaciones().registrarCambio(rs, DAO_Comunicaciones::Costos, QStringLiteral("A"),
                                             DAO_Comunicaciones::kServidorCentral);
    }
    return t.commit();
}

// Drops rows dated 90 days or more before the work date, then copies the day's costs, both in one
// transaction. Each code and name gives one row holding the highest sum, not the sum of the
// highest parts: rows of 3 + 4 and 5 + 1 store 7, not 9. Supplies without a name are left out.
bool DAO_Costos::setAllCosto()
{
    clsConnAdmin &db = ConexionBD();
    const QDate dia = cfg().FechaTrabajo;
    Transaccion t(db);
    db.comando(QStringLiteral("DELETE FROM COSTOS WHERE Fecha <= ?"),
               {dia.addDays(-90).toString(Qt::ISODate)});
    db.comando(QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, "
                              "CostoUEPS, CostoPEPS) SELECT ?, Codigo, Nombre, MAX(Medida), "
                              "MAX(ipromedio + rpromedio), MAX(iueps + rueps), 0 FROM "
                              "CONSULTACOSTOS WHERE LENGTH(Nombre) > 0 GROUP BY Codigo, Nombre"),
               {dia.toString(Qt::ISODate)});
    return t.commit();
}
