// What a close leaves for the month, checked after every close: the day's summary against the
// history it summarises, the month's statistics against its days, and the month's trial balance
// and balance sheet.
#include "Revisor.h"

#include "accounting/EstadosMensuales.h"

#include "statistics/EstadisticaVentas.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"

#include <QMap>

#include <cmath>

// ---- The day's summary against the history ------------------------------------------------

void Revisor::resumenContraHistoria(const QString &fecha)
{
    // Every close adds its own summary rows for the date and copies its period to the history
    // under the same date: over all the closes of a date, each concept of the summary is the sum
    // of the history rows it summarises. A sold line is a line of a paid account; an account
    // left open through the close sold nothing.
    const QString vendida =
        QStringLiteral("Concepto = 'Ventas' AND COALESCE(Estado, '') <> 'Pendiente'");
    struct Concepto {
        const char *nombre;
        QString resumen;
        QString historia;
    };
    const Concepto conceptos[] = {
        {"ventas",
         QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM RVENT WHERE Fecha = ? AND "
                        "Concepto = 'Ventas'"),
         QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND ") +
             vendida},
        {"venta diaria",
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM RVENT WHERE Fecha = ? AND Concepto "
                        "= 'Venta Diaria'"),
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND ") +
             vendida},
        {"medios de pago",
         QStringLiteral("SELECT Concepto || ' ' || COALESCE(NombreProducto, ''), Cantidad, Valor "
                        "FROM RVENT WHERE Fecha = ? AND Item = 2 AND Concepto LIKE 'Valor "
                        "recibido%'"),
         QStringLiteral("SELECT NombreProducto || ' ' || COALESCE(Detalle, ''), Cantidad, Valor "
                        "FROM CONGEN WHERE Fecha = ? AND Concepto = 'Caja Recibido'")},
        {"descuentos",
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM RVENT WHERE Fecha = ? AND Concepto "
                        "= 'Descuentos en Ventas Diario'"),
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND Concepto "
                        "= 'Descuentos en Ventas'")},
        {"compras y gastos",
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM RVENT WHERE Fecha = ? AND Concepto "
                        "= 'Compras y Gastos Diaria'"),
         QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha = ? AND Concepto "
                        "= 'Compras y Gastos'")},
    };
    QStringList faltas;
    for (const Concepto &c : conceptos) {
        faltas << diferencias(QString::fromLatin1(c.nombre), cifras(c.resumen, {fecha}),
                              QStringLiteral("resumen"), cifras(c.historia, {fecha}),
                              QStringLiteral("historial"));
    }
    if (cfg().cfgRegimen == QLatin1String("Comun")) {
        // The tax received, per tax: a count of lines and the tax its invoices charged.
        const Cifras resumen = cifras(
            QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM RVENT WHERE Fecha = ? AND "
                           "Concepto = 'Impuestos Recibidos'"),
            {fecha});
        const Cifras historia = impuestosFacturados(fecha);
        faltas << diferencias(QStringLiteral("impuestos"), resumen, QStringLiteral("resumen"),
                              historia, QStringLiteral("historial"));
    }
    revisar(QStringLiteral("rvent-congen"), faltas.isEmpty(),
            QStringLiteral("%1: %2").arg(fecha, faltas.join(QStringLiteral("; "))));
}

Revisor::Cifras Revisor::impuestosFacturados(const QString &fecha)
{
    // An invoice is its number on the date; its taxes are told apart without regard to case,
    // each under the name its first line gives.
    Recordset rs =
        leer(QStringLiteral("SELECT IdFactura, Impx, ImpVr FROM CONGEN WHERE Fecha = ? "
                            "AND TRIM(COALESCE(Impx, '')) <> '' AND Concepto = 'Ventas' "
                            "AND COALESCE(Estado, '') <> 'Pendiente' ORDER BY IdComanda"),
             {fecha});
    QMap<QString, QString> nombres;
    QMap<QPair<QString, QString>, Dinero> porFactura;
    QMap<QString, double> lineas;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString nombre = rs.Fields(1).toString();
        const QString clave = nombre.toCaseFolded();
        if (!nombres.contains(clave)) {
            nombres.insert(clave, nombre);
        }
        porFactura[{rs.Fields(0).toString(), clave}] += Dinero::desde(rs.Fields(2).toDouble());
        lineas[clave] += 1;
    }
    QMap<QString, Dinero> impuesto;
    for (auto it = porFactura.cbegin(); it != porFactura.cend(); ++it) {
        impuesto[it.key().second] += it.value().enMoneda();
    }
    Cifras c;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it) {
        c[it.value()] = {lineas.value(it.key()), impuesto.value(it.key()).aDouble()};
    }
    return c;
}

// ---- The month's statistics against its days ----------------------------------------------

// The statistics screen's row of the day closed, against the day read from the history.
QStringList Revisor::estadisticaDelDia(const QString &fecha, const QString &vendida)
{
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    QStringList faltas;
    Recordset medios = EstadisticaVentas().VentasMedioPago(dia.month(), dia.year());
    const QString dd = dia.toString(QStringLiteral("dd"));
    bool hallado = false;
    for (; medios.ok() && !medios.eof(); medios.MoveNext()) {
        if (medios.texto(QStringLiteral("Dia")) != dd) {
            continue;
        }
        hallado = true;
        // Each summary row is taken as its absolute value: the means per close, as the screen
        // adds them.
        const auto porMedio = [&](const QString &nombre) {
            double total = 0;
            Recordset rs = leer(QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE Fecha = ? AND "
                                               "Concepto = 'Caja Recibido' AND NombreProducto = ? "
                                               "GROUP BY Detalle"),
                                {fecha, nombre});
            for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
                total += std::abs(rs.Fields(0).toDouble());
            }
            return total;
        };
        struct Columna {
            const char *nombre;
            double esperado;
        };
        const Columna columnas[] = {
            {"Total Venta Bruta",
             std::abs(valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CONGEN WHERE "
                                           "Fecha = ? AND ") +
                                vendida,
                            {fecha}))},
            {"Total Venta Neta", porMedio(QStringLiteral("Valor recibido ventas"))},
            {"Propinas", porMedio(QStringLiteral("Valor recibido propinas"))},
            {"Descuentos",
             std::abs(valor(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CONGEN WHERE "
                                           "Fecha = ? AND Concepto = 'Descuentos en Ventas'"),
                            {fecha}))},
        };
        for (const Columna &c : columnas) {
            const QString nombre = QString::fromLatin1(c.nombre);
            const QString muestra = medios.Fields(nombre).toString();
            if (muestra != FormatoReporte::miles(c.esperado)) {
                faltas << QStringLiteral("%1 del dia %2: la estadistica muestra \"%3\", el "
                                         "historial da %4")
                              .arg(nombre, dd, muestra, n2(c.esperado));
            }
        }
    }
    if (!medios.ok()) {
        faltas << QStringLiteral("no se pudo leer la estadistica: ") + medios.errorText();
    } else if (!hallado &&
               valor(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Fecha = ? AND Concepto = "
                                    "'Venta Diaria'"),
                     {fecha}) > 0) {
        faltas << QStringLiteral("la estadistica del mes no tiene el dia %1").arg(dd);
    }
    return faltas;
}

// The products' grid of the month: each product's month total, and its cell of the day
// closed, are its days' sales as the history holds them.
QStringList Revisor::cruceDelMes(const QString &fecha, const QString &vendida)
{
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    QStringList faltas;
    const QString dd = dia.toString(QStringLiteral("dd"));
    const auto [desde, hasta] = mesDe(dia);
    QStringList grupos;
    Recordset g = leer(QStringLiteral("SELECT DISTINCT SUBSTR(CodigoAB, 1, 3) FROM PRODUCTOS "
                                      "WHERE CodigoAB IS NOT NULL"));
    for (; g.ok() && !g.eof(); g.MoveNext()) {
        grupos << g.Fields(0).toString();
    }
    // Per product and day, as the grid adds them: each day's sales of the product, added as
    // money (a thousand days of cents added as doubles put 1391013.50 at 1391013.4999).
    QMap<QString, Dinero> mes;
    QMap<QString, Dinero> delDia;
    Recordset h = leer(QStringLiteral("SELECT NombreProducto, Fecha, SUM(Valor) FROM CONGEN "
                                      "WHERE Fecha >= ? AND Fecha < ? AND Fecha <= ? AND ") +
                           vendida + QStringLiteral(" GROUP BY NombreProducto, Fecha"),
                       {desde, hasta, fecha});
    for (; h.ok() && !h.eof(); h.MoveNext()) {
        const QString producto = h.Fields(0).toString();
        const Dinero v = Dinero::desde(std::abs(h.Fields(2).toDouble()));
        mes[producto] += v;
        if (h.Fields(1).toString().left(10) == fecha) {
            delDia[producto] += v;
        }
    }
    Recordset cruce = EstadisticaVentas().CruceProductos(dia.month(), dia.year(),
                                                         QStringLiteral("Ventas"), grupos);
    QSet<QString> vistos;
    for (; cruce.ok() && !cruce.eof(); cruce.MoveNext()) {
        const QString producto = cruce.texto(QStringLiteral("NombreProducto"));
        vistos.insert(producto);
        const QString total = cruce.Fields(QStringLiteral("Total Ventas")).toString();
        const QString celdaDia = cruce.Fields(dd).toString();
        if (total != FormatoReporte::miles(mes.value(producto).aDouble()) ||
            celdaDia != FormatoReporte::miles(delDia.value(producto).aDouble())) {
            faltas << QStringLiteral("%1 en la estadistica del mes: total \"%2\" y el dia %3 "
                                     "\"%4\", el historial da %5 y %6")
                          .arg(producto, total, dd, celdaDia, n2(mes.value(producto).aDouble()),
                               n2(delDia.value(producto).aDouble()));
        }
    }
    if (!cruce.ok()) {
        faltas << QStringLiteral("no se pudo leer la estadistica por producto: ") +
                      cruce.errorText();
    }
    for (auto it = mes.cbegin(); it != mes.cend(); ++it) {
        if (!vistos.contains(it.key()) && !FormatoReporte::miles(it.value().aDouble()).isEmpty()) {
            faltas << QStringLiteral("%1 vendio %2 en el mes y no esta en la estadistica")
                          .arg(it.key(), n2(it.value().aDouble()));
        }
    }
    return faltas;
}

// The first close of a month summarises the month before: the month's summary is the sum of
// its days' sales, as the history holds them, and each of its figures is there once. Every
// other close looks again at the latest month summarised, which no later close may change.
QStringList Revisor::resumenDelMes(const QString &fecha, const QString &vendida)
{
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    QStringList faltas;
    QDate finMes;
    if (dia.day() == 1) {
        finMes = dia.addDays(-1);
    } else {
        const Recordset ultimo =
            leer(QStringLiteral("SELECT MAX(FECHA) FROM RVMES WHERE FECHA < ?"), {fecha});
        if (ultimo.ok() && !ultimo.eof()) {
            finMes = QDate::fromString(ultimo.Fields(0).toString().left(10), Qt::ISODate);
        }
    }
    if (finMes.isValid()) {
        const QDate anterior = finMes;
        const auto [desde, hasta] = mesDe(anterior);
        const QString fin = anterior.toString(Qt::ISODate);
        faltas << diferencias(
            QStringLiteral("mes %1 ventas").arg(anterior.toString(QStringLiteral("yyyy-MM"))),
            cifras(QStringLiteral("SELECT NOMBREPRODUCTO, CANTIDAD, VALOR FROM RVMES WHERE FECHA "
                                  "= ? AND CONCEPTO = 'Ventas'"),
                   {fin}),
            QStringLiteral("resumen del mes"),
            cifras(QStringLiteral("SELECT NombreProducto, Cantidad, Valor FROM CONGEN WHERE "
                                  "Fecha >= ? AND Fecha < ? AND ") +
                       vendida,
                   {desde, hasta}),
            QStringLiteral("dias"));
        faltas << diferencias(
            QStringLiteral("mes %1 venta diaria").arg(anterior.toString(QStringLiteral("yyyy-MM"))),
            cifras(QStringLiteral("SELECT 'total', CANTIDAD, VALOR FROM RVMES WHERE FECHA = ? AND "
                                  "CONCEPTO = 'Venta Diaria'"),
                   {fin}),
            QStringLiteral("resumen del mes"),
            cifras(QStringLiteral("SELECT 'total', Cantidad, Valor FROM CONGEN WHERE Fecha >= ? "
                                  "AND Fecha < ? AND ") +
                       vendida,
                   {desde, hasta}),
            QStringLiteral("dias"));
        Recordset dobles = leer(
            QStringLiteral("SELECT CONCEPTO, NOMBREPRODUCTO, COUNT(*) FROM RVMES WHERE FECHA = ? "
                           "GROUP BY CONCEPTO, NOMBREPRODUCTO, CODIGO, CODIGOC HAVING COUNT(*) "
                           "> 1"),
            {fin});
        for (; dobles.ok() && !dobles.eof(); dobles.MoveNext()) {
            faltas << QStringLiteral("el resumen del mes %1 tiene %2 veces %3 %4")
                          .arg(fin)
                          .arg(dobles.Fields(2).toLongLong())
                          .arg(dobles.Fields(0).toString(), dobles.Fields(1).toString());
        }
    }
    return faltas;
}

void Revisor::estadisticasDelMes(const QString &fecha)
{
    QStringList faltas;
    const QString vendida =
        QStringLiteral("Concepto = 'Ventas' AND COALESCE(Estado, '') <> 'Pendiente'");

    faltas << estadisticaDelDia(fecha, vendida);
    faltas << cruceDelMes(fecha, vendida);
    faltas << resumenDelMes(fecha, vendida);
    revisar(QStringLiteral("estadisticas-mes"), faltas.isEmpty(),
            faltas.join(QStringLiteral("; ")));
}

// ---- The month's trial balance and balance sheet ------------------------------------------

void Revisor::balancesDelMes(const QString &fecha)
{
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    QList<QDate> meses{dia};
    // The month a close on the first day has just ended is checked whole once more.
    if (dia.day() == 1) {
        meses.prepend(dia.addDays(-1));
    }
    QStringList faltas;
    for (const QDate &m : meses) {
        const QString nombre = m.toString(QStringLiteral("yyyy-MM"));
        EstadosMensuales estados;
        const auto total = [&](EstadosMensuales::Estado e, const QString &codigo,
                               const QString &columna) {
            Recordset rs = estados.Consultar(e, m.month(), m.year());
            if (!rs.ok()) {
                faltas << QStringLiteral("%1: no se pudo leer el estado: %2")
                              .arg(nombre, rs.errorText());
                return 0.0;
            }
            double v = 0;
            for (; !rs.eof(); rs.MoveNext()) {
                if (rs.texto(QStringLiteral("Codigo")) == codigo) {
                    v += rs.numero(columna);
                }
            }
            return v;
        };
        using E = EstadosMensuales::Estado;
        const double debitos =
            total(E::BalancePrueba, QStringLiteral("9"), QStringLiteral("DÉBITO"));
        const double creditos =
            total(E::BalancePrueba, QStringLiteral("9"), QStringLiteral("CRÉDITO"));
        if (!(std::abs(debitos - creditos) < mediaUnidad())) {
            faltas << QStringLiteral("balance de prueba de %1: debitos %2, creditos %3")
                          .arg(nombre, n2(debitos), n2(creditos));
        }
        // The balance sheet: assets (class 1, a debit balance) against liabilities (class 2) and
        // equity (class 3, credit balances) with the period's result apart. The result is posted
        // to equity day by day; the sheet's equity holds it, so it is taken out of equity and
        // set against the income statement's.
        const QString periodo = QStringLiteral("periodo");
        const double activo = total(E::BalanceGeneral, QStringLiteral("1"), periodo);
        const double pasivo = -total(E::BalanceGeneral, QStringLiteral("2"), periodo);
        const auto [desde, hasta] = mesDe(m);
        const double anotado =
            valor(QStringLiteral("SELECT COALESCE(SUM(Credito - Debito), 0) FROM Konta WHERE "
                                 "Fecha >= ? AND Fecha < ? AND Concepto = 'UTILIDAD DEL "
                                 "EJERCICIO'"),
                  {desde, hasta});
        const double patrimonio = -total(E::BalanceGeneral, QStringLiteral("3"), periodo) - anotado;
        const double resultado = total(E::EstadoResultados, QStringLiteral("9"), periodo);
        if (!(std::abs(activo - (pasivo + patrimonio + resultado)) < mediaUnidad())) {
            faltas << QStringLiteral("balance general de %1: activo %2, pasivo %3 + patrimonio "
                                     "%4 + resultado %5 = %6")
                          .arg(nombre, n2(activo), n2(pasivo), n2(patrimonio), n2(resultado),
                               n2(pasivo + patrimonio + resultado));
        }
    }
    revisar(QStringLiteral("balance-prueba"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
}
