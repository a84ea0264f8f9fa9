/*
 * Reads the day journal's payment rows and product sales and turns them into lists for display.
 * The two payment queries flip the stored sign, and each relies on its own SQL for grouping: one
 * on the row order, the other on GROUP BY. A payment query that fails gives an empty list, the
 * same as a period without payments.
 */
#include "VentasPorMedio.h"

#include "orders/DAO_Comandas.h"

#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

QList<VentasPorMedio::Medio> VentasPorMedio::mediosDePago()
{
    QList<Medio> medios;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura, Valor, Hora, Detalle, Mesero FROM COMANDAS "
                       "WHERE Concepto = 'Caja Recibido' ORDER BY Detalle, IdFactura, IdComanda"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        Pago p;
        p.factura = qint32(rs.entero(QStringLiteral("IdFactura")));
        p.valor = -rs.numero(QStringLiteral("Valor"));
        p.hora = rs.texto(QStringLiteral("Hora"));
        p.medio = rs.texto(QStringLiteral("Detalle"));
        p.cajero = rs.texto(QStringLiteral("Mesero"));
        // A new group opens when the name differs from the last one, which works only because the
        // query orders by Detalle; other orders would split a means into several groups.
        if (medios.isEmpty() || medios.last().nombre != p.medio) {
            medios.append({p.medio, 0, {}});
        }
        medios.last().total += p.valor;
        medios.last().pagos.append(p);
    }
    return medios;
}

QList<VentasPorMedio::PagoTarjeta> VentasPorMedio::pagosConTarjeta()
{
    // The card sales and card tips of the rows of alias a.
    const auto tarjeta = [](const char *a) {
        return QStringLiteral("%1.Concepto = 'Caja Recibido' AND %1.Especie = %2 AND "
                              "%1.NombreProducto IN ('Valor recibido ventas', "
                              "'Valor recibido propinas')")
            .arg(QLatin1String(a), MediosPago::sqlTarjeta());
    };
    // The time and the cashier of each invoice's last card row, with the invoice's card money.
    QList<PagoTarjeta> pagos;
    // U is the invoice's card row with the highest IdComanda, so it adds a time and a cashier
    // without multiplying the sum. Rows of -40000 and -5000 give 45000; rows of -40000 and 40000
    // cancel out and HAVING drops the invoice.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT C.IdFactura, -SUM(C.Valor) AS valor, U.Hora, U.Mesero "
                       "FROM COMANDAS C INNER JOIN COMANDAS U ON U.IdComanda = (SELECT "
                       "MAX(L.IdComanda) FROM COMANDAS L WHERE L.IdFactura = C.IdFactura AND "
                       "%1) WHERE %2 GROUP BY C.IdFactura, U.Hora, U.Mesero "
                       "HAVING SUM(C.Valor) <> 0 ORDER BY C.IdFactura")
            .arg(tarjeta("L"), tarjeta("C")));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        pagos.append({qint32(rs.entero(QStringLiteral("IdFactura"))),
                      rs.numero(QStringLiteral("valor")), rs.texto(QStringLiteral("Hora")),
                      rs.texto(QStringLiteral("Mesero"))});
    }
    return pagos;
}

QList<LineaComanda> VentasPorMedio::productos(Dinero *total)
{
    const QList<LineaComanda> lineas = DAO_Comandas().getVentasProducto();
    Dinero suma;
    // Products start at index 1, so entry 0 stays out of the total although it is returned with
    // the list.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        suma += lineas.at(i).valor;
    }
    if (total) {
        *total = suma;
    }
    return lineas;
}
