/*
 * Answers the cash screen's questions from COMANDAS, reading the journal again on each call.
 * Totals that may be limited by an hour go through FiltroHoraJornada::filas, by way of
 * sumaPositiva where the result is one number; the others query the connection directly. Cash
 * received follows a chain: recibidoPorMedio groups the rows, recibidoEfectivo keeps the groups
 * whose means is cash and folds them by name, and saldoActual adds those sums to the opening cash
 * and the outflows. A failed read leaves the loops unentered, so its result is zero, an empty list
 * or the bare placeholder element.
 */
#include "CifrasCaja.h"

#include "ControlComandas.h"
#include "DAO_ComanCyG.h"

#include "data/FiltroHoraJornada.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <cmath>

namespace {

// The sum of the rows' Valor, made positive; 0 when none or when the query failed.
double sumaPositiva(const QString &sql, const QString &hora, const QString &titulo)
{
    Recordset rs = FiltroHoraJornada::filas(sql, hora, titulo);
    double total = 0;
    // Serves both shapes of query passed in: a single SUM row, or one row per journal line as
    // totalTarjeta asks for.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        total += rs.numero(QStringLiteral("Valor"));
    }
    // The sign goes only after adding, so rows of opposite sign offset each other instead of
    // piling up.
    return std::abs(total);
}

} // namespace

double CifrasCaja::totalVentas(const QString &hora)
{
    return sumaPositiva(QStringLiteral("SELECT SUM(ABS(Valor)) AS Valor FROM COMANDAS WHERE "
                                       "Concepto = 'Ventas'"),
                        hora, QStringLiteral("Error Total Ventas"));
}

double CifrasCaja::VentasPorFacturar()
{
    // The empty time sets no hour limit: an account still open counts whenever its lines were
    // entered.
    return sumaPositiva(QStringLiteral("SELECT SUM(ABS(Valor)) AS Valor FROM COMANDAS WHERE "
                                       "Concepto = 'Ventas' AND Estado = 'Pendiente'"),
                        QString(), QStringLiteral("Error Total Ventas"));
}

double CifrasCaja::totalEfectivo(const QString &hora)
{
    const QString titulo = QStringLiteral("Error Total Efectivo");
    // Blanks count as no time, but "00:00:00" is not empty and goes to the received-money query
    // below.
    if (hora.trimmed().isEmpty()) {
        return sumaPositiva(QStringLiteral("SELECT SUM(ABS(Valor)) AS Valor FROM COMANDAS WHERE "
                                           "Concepto = 'Ventas' AND Especie = %1")
                                .arg(MediosPago::sqlEfectivo()),
                            QString(), titulo);
    }
    // The %1 stands without quotes in the SQL, so sqlEfectivo has to supply a complete SQL
    // expression.
    return sumaPositiva(QStringLiteral("SELECT SUM(ABS(Valor)) AS Valor FROM COMANDAS WHERE "
                                       "NombreProducto = 'Valor recibido ventas' AND "
                                       "Especie = %1")
                            .arg(MediosPago::sqlEfectivo()),
                        hora, titulo);
}

double CifrasCaja::totalTarjeta(const QString &hora)
{
    // Valor is read with its sign here, unlike in the other totals: rows of -30000, -20000 and
    // 5000 add up to -45000 and give 45000.
    return sumaPositiva(QStringLiteral("SELECT Valor FROM COMANDAS WHERE Especie = %1 AND "
                                       "NombreProducto = 'Valor recibido ventas'")
                            .arg(MediosPago::sqlTarjeta()),
                        hora, QStringLiteral("Error Total Tarjeta"));
}

QList<CifrasCaja::RecibidoMedio> CifrasCaja::recibidoPorMedio()
{
    QList<RecibidoMedio> r;
    // Only negative rows count as money received, and ABS turns their sums positive. The CASE has
    // to be the same in SELECT and GROUP BY. In the ORDER BY, 3 and 2 are column positions, MEDIO
    // and then ok; the name comes first because recibidoEfectivo needs equal names together.
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT NombreProducto, ok, CASE WHEN Detalle = '' THEN Especie ELSE Detalle END AS "
        "MEDIO, SUM(ABS(Valor)) AS VAL FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND "
        "Valor < 0 GROUP BY NombreProducto, ok, CASE WHEN Detalle = '' THEN Especie ELSE Detalle "
        "END ORDER BY NombreProducto DESC, 3, 2"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        r.append({rs.texto(QStringLiteral("NombreProducto")), rs.texto(QStringLiteral("MEDIO")),
                  rs.texto(QStringLiteral("ok")), rs.numero(QStringLiteral("VAL"))});
    }
    return r;
}

QList<CifrasCaja::Recibido> CifrasCaja::recibidoEfectivo()
{
    // The money received in cash, by the code of its means whatever the means is called.
    QList<Recibido> r;
    for (const RecibidoMedio &m : recibidoPorMedio()) {
        if (!MediosPago::esEfectivo(MediosPago::codigoDePago(m.ok, m.medio))) {
            continue;
        }
        // Only the last entry is compared, which works because the rows arrive sorted by name. Two
        // cash means of "Valor recibido ventas" with 10000 and 5000 become one entry of 15000,
        // under the spelling met first.
        if (r.isEmpty() || r.last().nombre.compare(m.nombre, Qt::CaseInsensitive) != 0) {
            r.append({m.nombre, m.concepto().trimmed(), 0});
        }
        r.last().valor += m.valor;
    }
    return r;
}

double CifrasCaja::saldoActual()
{
    DAO_ComanCyG comancyg;
    double recibido = 0;
    for (const Recibido &r : recibidoEfectivo()) {
        recibido += r.valor;
    }
    // Only purchases and expenses are subtracted; transfers and supplier payments are added with
    // the sign they bring. Opening cash 100000, expenses 30000, transfers -20000, received 250000
    // and suppliers -40000 leave 260000.
    return ControlComandas().saldoInicial() - comancyg.ComprasGastosPorEspecie().Efectivo +
           comancyg.totalTraslados(QString()) + recibido +
           comancyg.PagosProveedoresPorEspecie(QString()).Efectivo;
}

TotalesEspecie CifrasCaja::totalPropinas(const QString &hora)
{
    TotalesEspecie t;
    // The grouping travels apart from the query because the hour condition belongs to the WHERE,
    // which SQL wants before GROUP BY.
    Recordset rs = FiltroHoraJornada::filas(
        QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANDAS WHERE "
                       "NombreProducto = 'Valor recibido propinas'"),
        hora, QString(), QStringLiteral(" GROUP BY Especie"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        t.sumar(rs.texto(QStringLiteral("Especie")), std::abs(rs.numero(QStringLiteral("precio"))));
    }
    // Cleared after the loop, so that nothing sumar may have put under credit is reported as tips
    // received.
    t.Credito = 0;
    return t;
}

QString CifrasCaja::MensajePropinas()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Especie, SUM(Valor) AS VAL FROM COMANDAS WHERE NombreProducto = "
                       "'Valor recibido "
                       "propinas' AND (Especie = %1 OR Especie = %2) GROUP BY Especie "
                       "ORDER BY Especie")
            .arg(MediosPago::sqlEfectivo(), MediosPago::sqlTarjeta()));
    // Tested before eof, so that a failed read is shown as an error and not reported as a day
    // without tips.
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Valor de Propinas"));
        return {};
    }
    if (rs.eof()) {
        return QStringLiteral("No hay propinas registradas");
    }
    // Written as the house writes money, as the figures of the cash screen beside it.
    QString mensaje;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        mensaje += rs.texto(QStringLiteral("Especie")) + QStringLiteral("  ") +
                   Utilidades::FormatoMoneda(rs.numero(QStringLiteral("VAL"))) +
                   QStringLiteral("\r\n");
    }
    return mensaje;
}

double CifrasCaja::cantidadVendida(const QString &nombre)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Cantidad) AS numero FROM COMANDAS WHERE NombreProducto = ?"),
        {nombre});
    // A SUM without GROUP BY returns one row even when no line matches, so only failure needs a
    // test.
    return rs.ok() ? rs.numero(QStringLiteral("numero")) : 0;
}

QList<EstadoCuentaPendiente> CifrasCaja::getEstadoCuentasPendientes()
{
    // The placeholder is there from the start, so a failed read and a day without pending rows
    // both return a list of size 1.
    QList<EstadoCuentaPendiente> estados{EstadoCuentaPendiente{}};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa, ok, Detalle1 FROM COMANDAS WHERE Estado = 'Pendiente' "
                       "ORDER BY IdComanda"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // Whatever differs from "0" counts as printed, an empty ok included; only then is Detalle1
        // handed on.
        const bool impresa = rs.texto(QStringLiteral("ok")) != QStringLiteral("0");
        estados.append({rs.texto(QStringLiteral("idmesa")),
                        impresa ? QStringLiteral("cuenta") : QStringLiteral("ocumpada"),
                        impresa ? rs.texto(QStringLiteral("Detalle1")) : QString()});
    }
    return estados;
}
