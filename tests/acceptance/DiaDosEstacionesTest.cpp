// The day of a restaurant on two stations, end to end: the real screens driven through their
// widgets by two programs on one database, station A ("MAESTRO", the cashier) and station B
// ("TERMINAL", a waiter who may pay). The driver keeps its own ledger of what was sold, so every
// expected figure comes from the menu's prices, not from the program; at the end it reads what
// the day left in the database and in the printers' folders.
#include "DiaDosEstaciones.h"
#include "EstacionEnMarcha.h"
#include "LibrosDelDia.h"

#include "data/Recordset.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gmock/gmock.h>

#include <tuple>

namespace dia_dos_estaciones {

TEST_F(DiaDosEstaciones, VentasAlternadasFacturanSinHuecosYCadaComandaSaleUnaVez)
{
    // The books are looked at each time a station reaches a mark.
    LibrosDelDia libros(*conn);
    libros.inicio();
    for (EstacionEnMarcha *e : {a.get(), b.get()}) {
        e->alMarcar([&libros](const QString &marca) { libros.observar(marca); });
    }

    // The day's script for each station, written whole before either starts.
    Dia d;
    ASSERT_NO_FATAL_FAILURE(planearVentas(d));
    ASSERT_NO_FATAL_FAILURE(guionConfiguracion(d));
    ASSERT_NO_FATAL_FAILURE(guionVentas(d));
    ASSERT_NO_FATAL_FAILURE(guionCortesiaCajaYCompra(d));
    ASSERT_NO_FATAL_FAILURE(guionCierreYLiquidaciones(d));

    // The day as the two stations live it.
    ASSERT_NO_FATAL_FAILURE(arrancarConAjustes(d));
    ASSERT_NO_FATAL_FAILURE(correrTurnos(d));
    ASSERT_NO_FATAL_FAILURE(correrReversionYEntrega(d));
    ASSERT_NO_FATAL_FAILURE(correrSegundaEntrega(d));
    ASSERT_NO_FATAL_FAILURE(correrLiquidacionesMatadas(d, libros));
    ASSERT_TRUE(a->esperarMarca("dia")) << a->error().toStdString();
    ASSERT_TRUE(b->esperarMarca("dia")) << b->error().toStdString();
    EXPECT_EQ(libros.asignacionesSinFactura().join('\n'), QString());

    // What the day left before its close, the close killed at each of its points, and what the
    // closed day left.
    ASSERT_NO_FATAL_FAILURE(revisarRespaldoBar());
    ASSERT_NO_FATAL_FAILURE(revisarFacturas(d));
    ASSERT_NO_FATAL_FAILURE(revisarFacturasImpresas(d));
    ASSERT_NO_FATAL_FAILURE(revisarTiquetes(d));
    ASSERT_NO_FATAL_FAILURE(correrCierreMatado(d));
    ASSERT_NO_FATAL_FAILURE(revisarLibrosDelCierre(d, libros));
    ASSERT_NO_FATAL_FAILURE(revisarDocumentosCaja(d));
    ASSERT_NO_FATAL_FAILURE(revisarComisionesEInventario(d));
    ASSERT_NO_FATAL_FAILURE(revisarReimpresion(d));

    // No station met an error box on the way.
    for (EstacionEnMarcha *e : {a.get(), b.get()}) {
        EXPECT_TRUE(e->dialogos().filter(QRegularExpression("^error\\|")).isEmpty())
            << e->nombre().toStdString() << ": " << e->dialogos().join('\n').toStdString();
    }
}

void DiaDosEstaciones::arrancarConAjustes(Dia &d)
{
    const QStringList &pasosA = d.pasosA;
    const QStringList &pasosB = d.pasosB;
    ASSERT_TRUE(a->arrancar(pasosA)) << a->error().toStdString();
    ASSERT_TRUE(a->esperarMarca("configurado")) << a->error().toStdString() << "\n"
                                                << a->lineas().join('\n').toStdString();
    // What the screen stored, as the other screens and station B read it.
    {
        QStringList ajustes;
        Recordset x = conn->Query(
            "SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE IN ('Regimen', "
            "'Factura Prefijo', 'Factura Inicial', 'Factura Final', 'Servicio', 'Propina', "
            "'Propina Mostrador', 'Justificacion Reversiones', 'Liquidar Comision Cierre', "
            "'Vale Anulacion Comandas', 'Imprimir Factura En', 'IMPRIME COCINA', 'IMPRIME BAR', "
            "'Impuesto1')");
        ASSERT_TRUE(x.ok()) << x.errorText().toStdString();
        for (; !x.eof(); x.MoveNext()) {
            ajustes << QStringLiteral("%1|%2|%3")
                           .arg(x.texto("NOMBRE"), x.texto("DESCRIPCION"), x.texto("VR").trimmed());
        }
        ajustes.sort();
        EXPECT_EQ(ajustes,
                  (QStringList{"Factura Final|5000|", "Factura Inicial|1|", "Factura Prefijo|FE|",
                               "IMPRIME BAR|bar|bar2", "IMPRIME COCINA|cocina|cocina2",
                               "Imprimir Factura En|caja|", "Impuesto1|IVA|19",
                               "Justificacion Reversiones|1|", "Liquidar Comision Cierre|1|",
                               "Propina Mostrador|1|", "Propina|Aplica|", "Regimen|Comun|",
                               "Servicio|10|", "Vale Anulacion Comandas|1|"}));
    }
    // The accounting module stays on, so that the close posts the day.
    EXPECT_GT(
        entero("SELECT COUNT(*) FROM FUNCIONES WHERE ENTIDAD = 'Contabilidad' AND Activa = TRUE"),
        0);
    EXPECT_EQ(entero("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"),
              n0 + 1);
    ASSERT_TRUE(b->arrancar(pasosB)) << b->error().toStdString();
}

void DiaDosEstaciones::correrTurnos(Dia &d)
{
    QList<Venta> &ventas = d.ventas;
    const int sinBar = d.sinBar;
    const int apagon = d.apagon;
    const QStringList &pasosB2 = d.pasosB2;
    const QString bar = artefactos + "/impresoras/bar";
    for (int t = 0; t < ventas.size(); ++t) {
        EstacionEnMarcha &e = ventas.at(t).estacion == 'A' ? *a : *b;
        if (t == sinBar) {
            // The bar's folder cannot be written: a file stands where it was.
            ASSERT_TRUE(QDir().rename(bar, bar + "-fuera"));
            QFile tapon(bar);
            ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
        }
        e.decir(QStringLiteral("turno%1").arg(t));
        ASSERT_TRUE(e.esperarMarca(QStringLiteral("venta%1").arg(t)))
            << e.error().toStdString() << "\n"
            << e.lineas().join('\n').toStdString();
        if (t == sinBar) {
            ASSERT_TRUE(QFile::remove(bar));
            ASSERT_TRUE(QDir().rename(bar + "-fuera", bar));
        }
        if (t == apagon) {
            b->matar();
            ASSERT_TRUE(b->arrancar(pasosB2)) << b->error().toStdString();
        }
    }
    a->decir("cortesia");
    ASSERT_TRUE(a->esperarMarca("cortesia")) << a->error().toStdString() << "\n"
                                             << a->lineas().join('\n').toStdString();
    a->decir("correccion");
    ASSERT_TRUE(a->esperarMarca("corregida")) << a->error().toStdString() << "\n"
                                              << a->lineas().join('\n').toStdString();
    ventas << Venta{'A', "16", {"AJIACO"}, 2};
}

void DiaDosEstaciones::correrReversionYEntrega(Dia &d)
{
    const QList<Venta> &ventas = d.ventas;
    const int reversada = d.reversada;
    const qint64 numeroReversado = d.numeroReversado;
    const qint64 entregado = d.entregado;
    const qint64 antesDeReversar =
        entero("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
    a->decir("reversion");
    ASSERT_TRUE(a->esperarMarca("reversada")) << a->error().toStdString() << "\n"
                                              << a->lineas().join('\n').toStdString();
    // Paid again, the reversed invoice kept its number and its lines, and took no new number.
    EXPECT_EQ(entero("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"),
              antesDeReversar);
    EXPECT_EQ(entero("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' "
                     "AND idmesa = '17' AND Estado <> 'Pendiente'",
                     {numeroReversado}),
              ventas.at(reversada).total());
    EXPECT_EQ(entero("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '17' AND Estado = 'Pendiente'"),
              0);
    // The hand-over: one row per kind of bill counted, then the summary of the till as it stood:
    // the day's cash and card sales and tips so far (the reversed invoice not among them), the
    // amount counted, and the difference from the till's balance.
    {
        QList<Venta> pagadas = ventas;
        pagadas.removeAt(reversada);
        qint64 ventasHastaAhora = 0;
        qint64 propinasHastaAhora = 0;
        for (const Venta &v : pagadas) {
            ventasHastaAhora += v.total();
            propinasHastaAhora += v.propina();
        }
        const qint64 tarjeta = ventas.first().total() + ventas.first().propina() - 50000;
        QStringList filas;
        QMap<QString, qint64> resumen;
        Recordset e = conn->Query("SELECT Concepto, Cantidad, Valor FROM EntrEfectivo ORDER BY Id");
        ASSERT_TRUE(e.ok()) << e.errorText().toStdString();
        for (; !e.eof(); e.MoveNext()) {
            if (e.Fields(1).toDouble() != 0) {
                filas << QStringLiteral("%1|%2|%3")
                             .arg(e.texto("Concepto"))
                             .arg(e.Fields(1).toDouble())
                             .arg(e.Fields(2).toLongLong());
            } else {
                resumen[e.texto("Concepto")] = e.Fields(2).toLongLong();
            }
        }
        EXPECT_EQ(filas, (QStringList{"50.000|4|200000", "20.000|3|60000", "10.000|2|20000",
                                      "5.000|1|5000"}));
        const qint64 saldo = ventasHastaAhora - tarjeta + propinasHastaAhora;
        EXPECT_EQ(resumen.value("Saldo Inicial"), 0);
        EXPECT_EQ(resumen.value("Total Ventas Efectivo"), ventasHastaAhora - tarjeta);
        EXPECT_EQ(resumen.value("Total Ventas Tarjeta"), tarjeta);
        EXPECT_EQ(resumen.value("Propinas Efectivo"), propinasHastaAhora);
        EXPECT_EQ(resumen.value("Saldo Registrado"), entregado);
        EXPECT_EQ(resumen.value("Saldo actual"), saldo);
        EXPECT_EQ(resumen.value("Diferencia"), entregado - saldo);
    }
}

void DiaDosEstaciones::correrSegundaEntrega(Dia &d)
{
    QList<Venta> &ventas = d.ventas;
    const qint64 entregado2 = d.entregado2;
    const QStringList &pasosA2 = d.pasosA2;
    const Venta &mostrador = d.mostrador;
    // The second hand-over ends station A; it is started again and logs in anew.
    a->decir("entrega2");
    ASSERT_TRUE(a->esperarSalida()) << a->error().toStdString() << "\n"
                                    << a->lineas().join('\n').toStdString();
    EXPECT_EQ(a->dialogos().filter("Aprobado por").join('\n'),
              QStringLiteral("mensaje|Zafiro POS|Registrados $%1\\n Aprobado por ANA CAJERA\\n "
                             "El sistema se cerrara para que ANA CAJERA  inicie sesion")
                  .arg(pesos(entregado2)));
    EXPECT_EQ(entero("SELECT COUNT(*) FROM EntrEfectivo WHERE Aprueba = 'ANA CAJERA' AND "
                     "Concepto = 'Saldo Registrado' AND Valor = ?",
                     {entregado2}),
              1);
    ASSERT_TRUE(a->arrancar(pasosA2)) << a->error().toStdString();
    a->decir("mostrador");
    ASSERT_TRUE(a->esperarMarca("mostrador")) << a->error().toStdString() << "\n"
                                              << a->lineas().join('\n').toStdString();
    ventas << mostrador;
}

void DiaDosEstaciones::correrLiquidacionesMatadas(Dia &d, LibrosDelDia &libros)
{
    QList<Venta> &ventas = d.ventas;
    const QStringList &puntos = d.puntos;
    const QList<QStringList> &corridasB = d.corridasB;
    const Venta &diecisiete = d.diecisiete;
    const Venta &catorce = d.catorce;
    for (int i = 0; i < puntos.size(); ++i) {
        SCOPED_TRACE(puntos.at(i).toStdString());
        const QString n = QString::number(i);
        a->decir("pedir17-" + n);
        ASSERT_TRUE(a->esperarMarca("pedido17-" + n)) << a->error().toStdString();
        b->decir("pedir14-" + n);
        ASSERT_TRUE(b->esperarMarca("pedido14-" + n)) << b->error().toStdString();
        const qint64 siguiente =
            entero("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        const qsizetype impresas = facturasImpresas().size();
        const LibrosDelDia::Marca antesDelIntento = libros.marca();
        b->decir("pagar14-" + n);
        ASSERT_TRUE(b->esperarLinea("PAUSA " + puntos.at(i))) << b->error().toStdString();
        a->decir("pagar17-" + n);
        // A is held by B's open transaction, not by its own steps.
        EXPECT_FALSE(a->esperarMarca("pagado17-" + n, 1500));
        b->matar();
        ASSERT_TRUE(a->esperarMarca("pagado17-" + n)) << a->error().toStdString();
        EXPECT_EQ(libros.rastrosDeMesa(antesDelIntento, "14").join('\n'), QString());

        // The killed attempt left table 14 whole and took no number; A took the next one.
        EXPECT_EQ(entero("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '14' "
                         "AND Concepto = 'Ventas' AND Estado = 'Pendiente' AND IdFactura = 0"),
                  2);
        EXPECT_EQ(entero("SELECT MAX(IdFactura) FROM COMANDAS WHERE idmesa = '17'"), siguiente);
        EXPECT_EQ(entero("SELECT IdFactura FROM COMANDAS "
                         "WHERE NombreProducto = 'Registro de Control'"),
                  siguiente + 1);
        EXPECT_EQ(facturasImpresas().size(), impresas + 1) << "only A's invoice was printed";

        ASSERT_TRUE(b->arrancar(corridasB.at(i))) << b->error().toStdString();
        b->decir("repagar14-" + n);
        ASSERT_TRUE(b->esperarMarca("repagado14-" + n)) << b->error().toStdString();
        EXPECT_EQ(entero("SELECT MAX(IdFactura) FROM COMANDAS WHERE idmesa = '14'"), siguiente + 1);
        ventas << diecisiete << catorce;
    }
}

void DiaDosEstaciones::revisarRespaldoBar()
{
    // The beers of table 15 went to the bar's backup printer, the ticket opening with the line
    // that names the printer it fell back to, and A's cashier saw the banner; nothing else went
    // there.
    QDir respaldo(artefactos + "/impresoras/bar2");
    const QStringList enRespaldo = respaldo.entryList({"*.txt"}, QDir::Files);
    ASSERT_EQ(enRespaldo.size(), 1);
    QFile tiqueteRespaldo(respaldo.filePath(enRespaldo.first()));
    ASSERT_TRUE(tiqueteRespaldo.open(QIODevice::ReadOnly));
    const QString textoRespaldo = QString::fromUtf8(tiqueteRespaldo.readAll());
    EXPECT_TRUE(textoRespaldo.startsWith("\nError en Impresora bar2\n"))
        << textoRespaldo.toStdString();
    EXPECT_TRUE(textoRespaldo.contains("MESA Nº: 15\n")) << textoRespaldo.toStdString();
    EXPECT_EQ(a->dialogos().filter("Error en Impresora").join('\n'),
              "aviso|Error en Impresora bar: se imprime en bar2");
    EXPECT_TRUE(b->dialogos().filter("Error en Impresora").isEmpty());
}

void DiaDosEstaciones::revisarFacturas(Dia &d)
{
    const QList<Venta> &ventas = d.ventas;
    // Invoice numbers n0 + 1 ... n0 + k, each one account, in the order the driver paid them.
    const int k = ventas.size();
    Recordset rs = conn->Query(
        "SELECT IdFactura, COUNT(DISTINCT idmesa) AS cuentas, SUM(Valor) AS total FROM COMANDAS "
        "WHERE IdFactura > 0 AND Concepto = 'Ventas' AND NOT NombreProducto = 'Registro de "
        "Control' "
        "GROUP BY IdFactura ORDER BY IdFactura");
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QList<qint64> numeros;
    qint64 ventasDia = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        numeros << rs.Fields(0).toLongLong();
        EXPECT_EQ(rs.Fields(1).toLongLong(), 1) << "invoice " << numeros.last();
        ventasDia += rs.Fields(2).toLongLong();
    }
    QList<qint64> esperados;
    for (int i = 1; i <= k; ++i) {
        esperados << n0 + i;
    }
    EXPECT_EQ(numeros, esperados);

    // The invoiced lines and what the cash received both equal the driver's ledger.
    qint64 libro = 0;
    for (const Venta &v : ventas) {
        libro += v.total();
    }
    EXPECT_EQ(ventasDia, libro);
    qint64 propinas = 0;
    for (const Venta &v : ventas) {
        propinas += v.propina();
    }
    EXPECT_EQ(-entero("SELECT SUM(Valor) FROM COMANDAS WHERE Concepto = 'Caja Recibido' "
                      "AND NombreProducto = 'Valor recibido ventas'"),
              libro);
    EXPECT_EQ(-entero("SELECT SUM(Valor) FROM COMANDAS WHERE Concepto = 'Caja Recibido' "
                      "AND NombreProducto = 'Valor recibido propinas'"),
              propinas);
    // Table 12's split payment: the tip first, from the cash, and the card pays what is left.
    QStringList pagos12;
    Recordset pagos = conn->Query(
        "SELECT NombreProducto, Especie, Valor FROM COMANDAS WHERE Concepto = 'Caja Recibido' "
        "AND IdFactura = ? ORDER BY IdComanda",
        {n0 + 1});
    for (; pagos.ok() && !pagos.eof(); pagos.MoveNext()) {
        pagos12 << QStringLiteral("%1|%2|%3")
                       .arg(pagos.texto("NombreProducto"), pagos.texto("Especie"))
                       .arg(-pagos.Fields(2).toLongLong());
    }
    const qint64 propina12 = ventas.first().propina();
    EXPECT_EQ(
        pagos12,
        (QStringList{QStringLiteral("Valor recibido propinas|Efectivo|%1").arg(propina12),
                     QStringLiteral("Valor recibido ventas|Efectivo|%1").arg(50000 - propina12),
                     QStringLiteral("Valor recibido ventas|Tarjeta|%1")
                         .arg(ventas.first().total() + propina12 - 50000)}));
    d.k = k;
    d.libro = libro;
    d.propinas = propinas;
}

void DiaDosEstaciones::revisarFacturasImpresas(const Dia &d)
{
    const int k = d.k;
    const qint64 numeroReversado = d.numeroReversado;
    // Each invoice printed once at the cash desk, under its own number.
    QStringList impresas = facturasImpresas();
    QStringList esperadasImpresas;
    for (int i = 1; i <= k; ++i) {
        esperadasImpresas << QStringLiteral("FE-%1").arg(n0 + i);
    }
    // The reversed invoice printed under its own number twice more: as reversed, with the
    // justification, and when it was paid again.
    esperadasImpresas << QStringLiteral("FE-%1").arg(numeroReversado)
                      << QStringLiteral("FE-%1").arg(numeroReversado);
    impresas.sort();
    esperadasImpresas.sort();
    EXPECT_EQ(impresas, esperadasImpresas);
}

void DiaDosEstaciones::revisarTiquetes(const Dia &d)
{
    const QList<Venta> &ventas = d.ventas;
    const Venta &cortesia = d.cortesia;
    // Each line sent printed exactly once, in its area's folders.
    for (const QString &area : {QStringLiteral("COCINA"), QStringLiteral("BAR")}) {
        Tiquetes esperado;
        for (const Venta &v : ventas + QList<Venta>{cortesia}) {
            for (const QString &n : v.productos) {
                if (producto(n).area == area && v.mesa != QStringLiteral("MOSTRADOR")) {
                    esperado[v.mesaTiquetes() + "|" + n + "|" +
                             (n == "HAMBURGUESA" ? QStringLiteral("PAPAS;SIN CEBOLLA")
                                                 : QString())] += 1;
                }
            }
        }
        Tiquetes anuladosEsperados;
        if (area == QStringLiteral("BAR")) {
            esperado["16|CAFE|"] += 1;
            anuladosEsperados["16|CAFE|"] = 1;
        }
        QStringList sinMesa;
        Tiquetes anulados;
        EXPECT_EQ(tiquetes(area.toLower(), &sinMesa, &anulados), esperado) << area.toStdString();
        EXPECT_EQ(anulados, anuladosEsperados) << area.toStdString();
        EXPECT_TRUE(sinMesa.isEmpty()) << sinMesa.join(' ').toStdString();
    }
}

void DiaDosEstaciones::correrCierreMatado(const Dia &d)
{
    const QStringList &puntosCierre = d.puntosCierre;
    // The final close: killed at each pause point, every table as it was just before; the
    // fourth attempt closes the day and ends station A.
    b->decir("fin");
    ASSERT_TRUE(b->esperarFin()) << b->error().toStdString();
    a->decir("cierre");
    for (int intento = 0; intento <= puntosCierre.size(); ++intento) {
        const QString n = QString::number(intento);
        if (intento > 0) {
            ASSERT_TRUE(a->arrancar(QStringList{"teclas Frmmesero/xcKeypad 1014321"} +
                                    pasosCierre(intento, puntosCierre.value(intento))))
                << a->error().toStdString();
        }
        ASSERT_TRUE(a->esperarMarca("listo-cierre" + n)) << a->error().toStdString();
        const QMap<QString, QStringList> antes = volcado();
        a->decir("cerrar" + n);
        if (intento == puntosCierre.size()) {
            break;
        }
        SCOPED_TRACE(puntosCierre.at(intento).toStdString());
        ASSERT_TRUE(a->esperarLinea("PAUSA " + puntosCierre.at(intento)))
            << a->error().toStdString();
        a->matar();
        const QMap<QString, QStringList> despues = volcado();
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            EXPECT_EQ(despues.value(it.key()), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(despues.keys(), antes.keys());
    }
    ASSERT_TRUE(a->esperarSalida()) << a->error().toStdString() << "\n"
                                    << a->lineas().join('\n').toStdString();
}

void DiaDosEstaciones::revisarLibrosDelCierre(const Dia &d, LibrosDelDia &libros)
{
    const QList<Venta> &ventas = d.ventas;
    const int reversada = d.reversada;
    const int k = d.k;
    const qint64 libro = d.libro;
    const qint64 propinas = d.propinas;
    // The books after the close: the day's database for the comparison of the two engines, each
    // row in the outbox once, the postings balanced and each once, every number an invoice.
    EXPECT_TRUE(libros.guardarVolcado(artefactos + "/libros.txt"));
    libros.observar("cierre");
    EXPECT_EQ(libros.faltasBandeja().join('\n'), QString());
    EXPECT_EQ(libros.faltasKonta(kFecha).join('\n'), QString());
    EXPECT_EQ(llround(libros.konta(kFecha, "Venta Diaria", false) +
                      libros.konta(kFecha, "Impuesto Ventas", false)),
              libro);
    EXPECT_EQ(llround(libros.konta(kFecha, "Propinas", false)), propinas);
    EXPECT_EQ(libros.asignacionesSinFactura().join('\n'), QString());
    EXPECT_EQ(entero("SELECT SUM(Valor) FROM RVENT WHERE Concepto = 'Venta Diaria' AND Fecha = ?",
                     {kFecha}),
              libro);
    EXPECT_EQ(
        entero("SELECT SUM(Valor) FROM CONGEN WHERE Concepto = 'Ventas' AND Fecha = ?", {kFecha}),
        libro);
    EXPECT_EQ(entero("SELECT SUM(Cantidad) FROM RVENT WHERE Concepto = 'Clasificacion Ventas' "
                     "AND Fecha = ?",
                     {kFecha}),
              k);
    // The day's cash in the close's summary: nothing in the till at the opening, every payment
    // in cash (sales and tips, table 12's card part aside, the reversed invoice once), no cash
    // out (the supplier's invoice is on credit); the hand-over moves no money.
    {
        const qint64 tarjeta = ventas.first().total() + ventas.first().propina() - 50000;
        const qint64 efectivo = libro + propinas - tarjeta;
        QMap<QString, qint64> caja;
        Recordset ef = conn->Query("SELECT NombreProducto, Valor FROM RVENT WHERE Concepto = "
                                   "'Efectivo' AND Fecha = ?",
                                   {kFecha});
        ASSERT_TRUE(ef.ok()) << ef.errorText().toStdString();
        for (; !ef.eof(); ef.MoveNext()) {
            caja[ef.texto("NombreProducto")] += ef.Fields(1).toLongLong();
        }
        EXPECT_EQ(caja, (QMap<QString, qint64>{{"Saldo Inicial", 0},
                                               {"Ingresos Efectivo", efectivo},
                                               {"Egresos Efectivo", 0},
                                               {"Pagos Efectivo", 0},
                                               {"Nuevo Saldo", efectivo}}));
    }
    // The courtesy went to history only under its concept, at no value, and is no sale.
    QStringList cortesias;
    Recordset rv =
        conn->Query("SELECT Concepto, NombreProducto, Cantidad, Valor FROM RVENT "
                    "WHERE Fecha = ? AND Concepto LIKE '%ortesia%' ORDER BY NombreProducto",
                    {kFecha});
    for (; rv.ok() && !rv.eof(); rv.MoveNext()) {
        cortesias << QStringLiteral("%1|%2|%3|%4")
                         .arg(rv.texto("Concepto"), rv.texto("NombreProducto"))
                         .arg(rv.Fields(2).toDouble())
                         .arg(rv.Fields(3).toDouble());
    }
    EXPECT_EQ(cortesias, (QStringList{"Cortesia - CORTESIA|BANDEJA PAISA|-1|0",
                                      "Cortesia - CORTESIA|GASEOSA|-1|0"}));

    // The tax of each line is in its price (IVA 19 %), kept to the ten-thousandth of a peso:
    // 19/119 of the price, rounded half up. Each invoice charged its lines' tax rounded once to
    // the peso, as it printed it, and the day received what its invoices charged.
    // A reversal rebuilds the tax of its lines in whole pesos (the base rounded, halves to
    // even), and the invoice paid again keeps it.
    qint64 impuesto = 0;
    for (int i = 0; i < ventas.size(); ++i) {
        qint64 deFactura = 0;
        for (const QString &n : ventas.at(i).productos) {
            const qint64 precio = producto(n).precio;
            deFactura += i == reversada ? (precio - qint64(std::nearbyint(precio / 1.19))) * 10000
                                        : Venta::impuestoLinea(precio);
        }
        impuesto += (deFactura + 5000) / 10000 * 10000;
    }
    EXPECT_EQ(llround(10000 * numero("SELECT SUM(Valor) FROM RVENT WHERE "
                                     "Concepto = 'Impuestos Recibidos' AND Fecha = ?",
                                     {kFecha})),
              impuesto);
    EXPECT_EQ(
        entero("SELECT COUNT(*) FROM COMANDAS WHERE NOT NombreProducto = 'Registro de Control'"),
        0);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Registro de Control' "
                     "AND Fecha = '2024-03-06'"),
              1);
}

void DiaDosEstaciones::revisarDocumentosCaja(const Dia &d)
{
    const QStringList &puntosCierre = d.puntosCierre;
    const int k = d.k;
    const qint64 numeroReversado = d.numeroReversado;
    const Venta &pedido12 = d.pedido12;
    const qint64 libro = d.libro;
    // Besides the invoices and the pre-bill, the cash desk printed the three slips that a close
    // prints before its transaction once per attempt (the killed ones too: they read the day
    // before it moves), and the closing summary, printed after the commit, once. The cash count's
    // sales are the ledger's.
    const int intentos = int(puntosCierre.size()) + 1;
    QMap<QString, int> informes;
    QString cuadre;
    QString prefactura;
    QString vale;
    QString reversion;
    QDir caja(artefactos + "/impresoras/caja");
    const QStringList documentos = caja.entryList({"*.txt"}, QDir::Files);
    for (const QString &archivo : documentos) {
        QFile f(caja.filePath(archivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        if (texto.contains("\nCortesia Especial No ")) {
            EXPECT_TRUE(vale.isEmpty()) << "a second voucher:\n" << texto.toStdString();
            vale = texto;
        }
        if (texto.contains("FACTURA REVERSADA")) {
            EXPECT_TRUE(reversion.isEmpty()) << "a second reversal:\n" << texto.toStdString();
            reversion = texto;
        }
        if (texto.contains("Pre Factura No ")) {
            EXPECT_TRUE(prefactura.isEmpty()) << "a second pre-bill:\n" << texto.toStdString();
            prefactura = texto;
        }
        for (const char *titulo : {"CUADRE DE CAJA", "RELACION DE FACTURAS", "VENTAS POR LINEA",
                                   "COMPROBANTE DE INFORME DIARIO CAJA"}) {
            if (texto.contains(QString::fromLatin1(titulo))) {
                ++informes[QString::fromLatin1(titulo)];
                if (QString::fromLatin1(titulo) == "CUADRE DE CAJA") {
                    cuadre = texto;
                }
            }
        }
    }
    // Besides: the reversed invoice's own print, and the two hand-overs' slips.
    EXPECT_EQ(documentos.size(), k + 1 + 1 + 1 + 1 + 2 + 3 * intentos + 1);
    EXPECT_TRUE(
        reversion.contains(QStringLiteral("\nFactura No FE-%1\nMesa 17\n").arg(numeroReversado)))
        << reversion.toStdString();
    EXPECT_TRUE(reversion.contains("\n         ERROR DE COBRO\n")) << reversion.toStdString();
    // The courtesy's voucher: courtesy 1 of the day, table 21, its two lines.
    EXPECT_TRUE(vale.contains("\nCortesia Especial No 1\nMesa 21\n")) << vale.toStdString();
    EXPECT_TRUE(vale.contains("\n 1    BANDEJA PAISA              28.000\n 1    GASEOSA        "
                              "             4.000\n"))
        << vale.toStdString();
    // The pre-bill of table 12: its lines' subtotal and its suggested tip.
    static const QRegularExpression propinaImpresa(QStringLiteral("^PROPINA SUGERIDA +(\\S+)$"),
                                                   QRegularExpression::MultilineOption);
    static const QRegularExpression subtotalImpreso(QStringLiteral("^SUB TOTAL +(\\S+)$"),
                                                    QRegularExpression::MultilineOption);
    EXPECT_TRUE(prefactura.contains("\nPre Factura No FE-")) << prefactura.toStdString();
    EXPECT_EQ(subtotalImpreso.match(prefactura).captured(1), pesos(pedido12.total()));
    EXPECT_EQ(propinaImpresa.match(prefactura).captured(1), pesos(pedido12.propina()))
        << prefactura.toStdString();
    EXPECT_EQ(informes, (QMap<QString, int>{{"CUADRE DE CAJA", intentos},
                                            {"RELACION DE FACTURAS", intentos},
                                            {"VENTAS POR LINEA", intentos},
                                            {"COMPROBANTE DE INFORME DIARIO CAJA", 1}}));
    static const QRegularExpression totalVentas(QStringLiteral("^TOTAL VENTAS +\\$(\\S+)$"),
                                                QRegularExpression::MultilineOption);
    EXPECT_EQ(totalVentas.match(cuadre).captured(1), pesos(libro)) << cuadre.toStdString();
}

void DiaDosEstaciones::revisarComisionesEInventario(const Dia &d)
{
    const QList<Venta> &ventas = d.ventas;
    const Venta &cortesia = d.cortesia;
    const qint64 libro = d.libro;
    // The commissions: one percent of the day's sales, shared by the two confirmed staff of the
    // kitchen and the cash desk, each credited to the person (a negative amount) once for all the
    // close's attempts.
    QStringList comisiones;
    Recordset cm =
        conn->Query("SELECT IdEmpleado, Valor FROM CXPG WHERE NombreProducto = 'COMISION' "
                    "OR Concepto = 'COMISION' ORDER BY IdEmpleado");
    ASSERT_TRUE(cm.ok()) << cm.errorText().toStdString();
    for (; !cm.eof(); cm.MoveNext()) {
        comisiones
            << QStringLiteral("%1|%2").arg(cm.Fields(0).toLongLong()).arg(cm.Fields(1).toDouble());
    }
    EXPECT_EQ(comisiones, (QStringList{QStringLiteral("41|%1").arg(-libro / 200.0),
                                       QStringLiteral("42|%1").arg(-libro / 200.0)}));
    // The supplier's invoice is owed to the supplier.
    EXPECT_EQ(entero("SELECT SUM(ABS(Valor)) FROM CXPG WHERE IdFactura = 'F-100' AND "
                     "Nombre = 'DISTRIBUIDORA EL CAMPO' AND Estado = 'Pendiente'"),
              105000);

    // Every supply's balance after the close: its opening count, plus what was bought, less what
    // the recipes of every unit sold or given away took and the burgers' side dishes; the line
    // deleted before it was paid took nothing.
    QMap<QString, double> esperadoInsumos;
    for (const Insumo &i : kInsumos) {
        esperadoInsumos[i.nombre] = i.inicial;
    }
    for (const Venta &v : ventas + QList<Venta>{cortesia}) {
        for (const QString &n : v.productos) {
            for (const auto &[nombre, cantidad] : kRecetas.value(n)) {
                esperadoInsumos[nombre] -= cantidad;
            }
            if (n == QStringLiteral("HAMBURGUESA")) {
                esperadoInsumos[QStringLiteral("PAPAS")] -= 1;
            }
        }
    }
    for (const auto &[nombre, cantidad, valor] : kCompra) {
        esperadoInsumos[nombre] += cantidad;
    }
    QMap<QString, double> saldos;
    Recordset inv = conn->Query("SELECT Nombre, CantKal FROM INSUMOS WHERE LENGTH(Codigo) = 8");
    ASSERT_TRUE(inv.ok()) << inv.errorText().toStdString();
    for (; !inv.eof(); inv.MoveNext()) {
        saldos[inv.texto("Nombre")] = inv.Fields(1).toDouble();
    }
    EXPECT_EQ(saldos, esperadoInsumos);
    // Each line of the supplier's invoice entered the stock once, at its unit cost.
    QStringList compras;
    Recordset mv =
        conn->Query("SELECT Nombre, Cantidad, Costo FROM movinv WHERE Concepto = 'Compra' "
                    "ORDER BY Nombre");
    ASSERT_TRUE(mv.ok()) << mv.errorText().toStdString();
    for (; !mv.eof(); mv.MoveNext()) {
        compras << QStringLiteral("%1|%2|%3")
                       .arg(mv.texto("Nombre"))
                       .arg(mv.Fields(1).toDouble())
                       .arg(mv.Fields(2).toDouble());
    }
    EXPECT_EQ(compras, (QStringList{"LIMON|40|500", "QUESO|10|8500"}));
}

void DiaDosEstaciones::revisarReimpresion(const Dia &d)
{
    const int k = d.k;
    const QString &capturas = d.capturas;
    QDir caja(artefactos + "/impresoras/caja");
    // The closed day seen from the invoice history: "Imprimir Todas" prints every invoice of the
    // day again from the archive, and each reprint is the invoice as it last printed on the day
    // (a reversed invoice as it printed when paid again), byte for byte; this system marks no
    // copy on a reprint.
    QMap<QString, QByteArray> ultimaImpresion;
    const QStringList delDia = caja.entryList({"*.txt"}, QDir::Files, QDir::Name);
    static const QRegularExpression numeroFactura(QStringLiteral("^Factura No (\\S+)$"),
                                                  QRegularExpression::MultilineOption);
    for (const QString &archivo : delDia) {
        QFile f(caja.filePath(archivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        const auto m = numeroFactura.match(QString::fromUtf8(texto));
        if (m.hasMatch() && !texto.contains("FACTURA REVERSADA")) {
            ultimaImpresion[m.captured(1)] = texto;
        }
    }
    ASSERT_EQ(ultimaImpresion.size(), k);
    ASSERT_TRUE(a->arrancar(
        {"teclas Frmmesero/xcKeypad 1014321", "boton Frmmesero/frmBotones Estadisticas",
         "boton Frmmesero/frmSubMenu Estadistica de Ventas",
         "boton Frmmesero/frmSubMenu2 Historico de Facturas",
         QStringLiteral("captura DialogHistoricoFacturas %1a-historico.png").arg(capturas),
         "clic DialogHistoricoFacturas/cmdImprimirTodos", "marca reimpresas", "esperar fin",
         "fin"}))
        << a->error().toStdString();
    ASSERT_TRUE(a->esperarMarca("reimpresas")) << a->error().toStdString() << "\n"
                                               << a->lineas().join('\n').toStdString();
    a->decir("fin");
    ASSERT_TRUE(a->esperarFin()) << a->error().toStdString();
    QStringList reimpresas = caja.entryList({"*.txt"}, QDir::Files, QDir::Name);
    for (const QString &archivo : delDia) {
        reimpresas.removeOne(archivo);
    }
    EXPECT_EQ(reimpresas.size(), k);
    QSet<QString> vistas;
    for (const QString &archivo : reimpresas) {
        QFile f(caja.filePath(archivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        const QString numero = numeroFactura.match(QString::fromUtf8(texto)).captured(1);
        SCOPED_TRACE(numero.toStdString());
        ASSERT_TRUE(ultimaImpresion.contains(numero)) << texto.toStdString();
        EXPECT_EQ(QString::fromUtf8(texto), QString::fromUtf8(ultimaImpresion.value(numero)));
        vistas.insert(numero);
    }
    EXPECT_EQ(vistas.size(), k);
}

} // namespace dia_dos_estaciones
