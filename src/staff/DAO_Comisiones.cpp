/*
 * Copies the period's commission lines into the Comisiones table and reads back what is owed or
 * was earned. setComisionesDia and getComisionesDiaRs share one FROM clause, so the lines copied
 * and the fees paid come from the same rows matched to the same people. The history is read from
 * the copied rows and from the CXPG ledger, then rebuilt in memory with the ledger dates written
 * into the concepts.
 */
#include "DAO_Comisiones.h"

#include "data/Configuracion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>

namespace {

// The view's lines with the user each belongs to: of the users sharing a name, the lowest key,
// found once per name rather than once per line.
const char *const kLineasConPersona =
    "FROM RendimientoEmpleado R INNER JOIN (SELECT Nombre, MIN(IdTercero) AS IdTercero FROM PW "
    "GROUP BY Nombre) P ON P.Nombre = R.MESERO ";

} // namespace

bool DAO_Comisiones::setComisionesDia()
{
    // The inner join leaves out a line whose MESERO matches no user name. The result is compared
    // with 0 because a negative one means failure: a period without lines copies nothing and still
    // succeeds.
    return ConexionBD().comando(
               QStringLiteral(
                   "INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                   "DESCUENTOS, COMISION, TURNO, FECHA) SELECT P.IdTercero, R.MESERO, "
                   "R.NOMBREPRODUCTO, R.EFECTIVO + R.TARJETA, R.DESCUENTOS, R.COMISION, "
                   "R.TURNO, ? ") +
                   QLatin1String(kLineasConPersona),
               {cfg().FechaTrabajo.toString(Qt::ISODate)}) >= 0;
}

Recordset DAO_Comisiones::getComisionesDiaRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT P.IdTercero AS IDTERCERO, SUM(R.TURNO) AS "
                                             "VALOR, P.Nombre AS NOMBRE ") +
                              QLatin1String(kLineasConPersona) +
                              QStringLiteral("GROUP BY P.IdTercero, P.Nombre ORDER BY P.Nombre"));
}

Recordset DAO_Comisiones::getComisionesHistoricasRs(QString &fechaInicial, QString &fechaFinal)
{
    // The caller's two strings are rewritten before they are checked, so they change even when the
    // history comes back empty for a bad date.
    fechaInicial = Utilidades::FechaSql(fechaInicial);
    fechaFinal = Utilidades::FechaSql(fechaFinal);
    const QStringList columnas{QStringLiteral("EMPLEADO"), QStringLiteral("CONCEPTO"),
                               QStringLiteral("VENDIDO"),  QStringLiteral("DESCUENTO"),
                               QStringLiteral("COMISION"), QStringLiteral("HONORARIOS")};
    const QDate desde = QDate::fromString(fechaInicial, QStringLiteral("yyyy/MM/dd"));
    const QDate hasta = QDate::fromString(fechaFinal, QStringLiteral("yyyy/MM/dd"));
    if (!desde.isValid() || !hasta.isValid()) {
        return Recordset::fromRows(columnas, {});
    }
    const QString i = desde.toString(Qt::ISODate);
    const QString f = hasta.toString(Qt::ISODate);

    // The movement's date is joined to its concept here rather than in SQL: the two engines
    // write dates differently.
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT EMPLEADO, CONCEPTO, FECHAMOV, VENDIDO, DESCUENTO, COMISION, HONORARIOS FROM ("
            "SELECT EMPLEADO, NOMBREPRODUCTO AS CONCEPTO, NULL AS FECHAMOV, 0 AS CLASE, "
            "SUM(VENTA) AS VENDIDO, SUM(DESCUENTOS) AS DESCUENTO, COMISION, "
            "SUM(TURNO) AS HONORARIOS FROM Comisiones WHERE FECHA >= ? AND FECHA <= ? "
            "GROUP BY EMPLEADO, NOMBREPRODUCTO, COMISION "
            "UNION ALL "
            "SELECT C.Nombre, C.Concepto, C.Fecha, 1, 0, 0, 0, SUM(C.Valor * -1) FROM CXPG C "
            "WHERE C.Fecha >= ? AND C.Fecha <= ? AND C.Concepto <> 'COMISION' AND EXISTS "
            "(SELECT 1 FROM Comisiones CO WHERE CO.IDEMPLEADO = C.IdEmpleado AND CO.FECHA <= ?) "
            "GROUP BY C.Nombre, C.Concepto, C.Fecha, C.Valor * -1) H "
            "ORDER BY EMPLEADO, CLASE, CONCEPTO, FECHAMOV"),
        {i, f, i, f, f});
    if (!rs.ok()) {
        // A failed read is returned as it is, with its error, unlike the empty history for a bad
        // date.
        return rs;
    }
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext()) {
        QString concepto = rs.texto(QStringLiteral("CONCEPTO"));
        const auto fecha = Utilidades::LeerFechaHora(rs.Fields(QStringLiteral("FECHAMOV")));
        // Product rows carry a NULL FECHAMOV, so just the ledger movements get a date after the
        // concept.
        if (fecha) {
            concepto += QLatin1Char(' ') + fecha->date().toString(QStringLiteral("dd/MM/yyyy"));
        }
        filas << QVariantList{
            rs.Fields(QStringLiteral("EMPLEADO")), concepto,
            rs.Fields(QStringLiteral("VENDIDO")),  rs.Fields(QStringLiteral("DESCUENTO")),
            rs.Fields(QStringLiteral("COMISION")), rs.Fields(QStringLiteral("HONORARIOS"))};
    }
    return Recordset::fromRows(columnas, filas);
}
