/*
 * Closes a prepared day and checks in the database what the close made of it. The day's rows leave
 * COMANDAS and COMANCYG for the history in CONGEN, are summed up in RVENT and posted to Konta, and
 * are queued for the server in COMUNICACIONES. The control row, which stays in COMANDAS, carries
 * the balance and the invoice number on to the next period; a partial close keeps its date, a
 * final one moves it a day. Since a close empties its period, tests with several closes add new
 * sales in between. Settings changed through cfg() must be in place before cerrar is called.
 */
#include "closing/CierreDiario.h"
#include "closing/CierreContable.h"

#include "PruebaCierreDiario.h"

#include "data/Estacion.h"
#include "domain/FichaTercero.h"
#include "data/clsAccesoUsuario.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_CxPg.h"

#include "catalogue/DAO_Productos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/DAO_Inventar.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// Follows each part of a final close: the working tables are emptied, the control row is prepared
// for the next day and the history receives the rows.
TEST_F(CierreDiarioTest, ElCierreFinalPasaElDiaAlHistorialYAbreElSiguiente)
{
    const CierreDiario::Resultado r = cerrar(false);

    ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    EXPECT_TRUE(r.pasosFallidos.isEmpty()) << r.pasosFallidos.join("; ").toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 1) << "only the control row stays";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
    EXPECT_EQ(control("Valor").toDouble(), 94000) << "100,000 - 2,000 - 10,000 + 6,000 in cash";
    // The day's invoices end at 102, so the next period starts at 103.
    EXPECT_EQ(control("IdProducto").toInt(), 103) << "the first invoice of the next day";
    EXPECT_EQ(control("IdFactura").toInt(), 103);
    EXPECT_EQ(control("Cantidad").toInt(), 1) << "the ticket counter starts again";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = '2024-03-15'"), 8);
    // The same count with and without the date shows that no history row was written under another
    // day.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN"), 8);
    // In the history, the row of party 7 carries 900123 in usuario, the number the journal also
    // shows for that party.
    EXPECT_EQ(filas("SELECT usuario FROM CONGEN WHERE Tercero = '7'"), QStringList{"900123"});
    EXPECT_EQ(filas("SELECT concepto, CODIGOC FROM CONGEN WHERE NombreProducto = 'PAPELERIA'"),
              QStringList{"Compras y Gastos|519505001"});
}

TEST_F(CierreDiarioTest, ElResumenDelDiaConSusFilasDeEfectivoYLaCortesia)
{
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // The expected rows are a subset, so further summary rows do not break the test. The 12,000 of
    // cash out is the 2,000 expense plus the 10,000 handed to the bank; the 2,000 in Pagos
    // Efectivo is part of it and is not taken off again: 100,000 + 6,000 - 12,000 = 94,000. The
    // courtesy keeps its 12,000 in SubTotal with a Valor of 0, so the day's total stays at 3 units
    // and 18,000.
    EXPECT_THAT(
        filas("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Item FROM RVENT "
              "WHERE Fecha = '2024-03-15'"),
        IsSupersetOf(
            {"Cortesia - Cortesia Especial|HAMBURGUESA|-1|0|12000|1", "Ventas|TINTO|-2|6000|6000|1",
             "Ventas|HAMBURGUESA|-1|12000|12000|1", "Venta Diaria|Total Ventas|-3|18000|18000|1",
             "Efectivo|Saldo Inicial|1|100000|0|49", "Efectivo|Ingresos Efectivo|1|6000|0|50",
             "Efectivo|Egresos Efectivo|1|12000|0|51", "Efectivo|Pagos Efectivo|1|2000|0|52",
             "Efectivo|Nuevo Saldo|1|94000|0|51", "Ocupacion|Comensales Hoy|5|0|0|50",
             "Valor recibido ventas|Efectivo|0|-6000|0|2",
             "Valor recibido propinas|Tarjeta|0|-1000|0|2",
             "ENTREGAR EFECTIVO|BANCO|1|-10000|0|49"}));
    // The courtesy's row is known by its kind, every other row is ordinary.
    EXPECT_EQ(filas("SELECT Concepto, NombreProducto, Codigo, Area, Categoria FROM RVENT WHERE "
                    "Clase = 1"),
              QStringList{"Cortesia - Cortesia Especial|HAMBURGUESA|2002|COCINA|COMIDAS"});
    // NULL has to be asked for separately, because in SQL a NULL compared with NOT IN is neither
    // true nor false and the row would go uncounted.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RVENT WHERE Clase IS NULL OR Clase NOT IN (0, 1)"),
              QStringList{"0"});
    // The expense appears twice, as its own line and as the daily total, and both must carry the
    // account code.
    EXPECT_EQ(filas("SELECT Concepto, CodigoC FROM RVENT WHERE Concepto LIKE 'Compras y Gastos%' "
                    "ORDER BY Concepto"),
              (QStringList{"Compras y Gastos|519505001", "Compras y Gastos Diaria|519505001"}));
}

TEST_F(CierreDiarioTest, LosPasosSeMuestranEnSuOrden)
{
    cfg().cfgRegimen = "Simplificado";

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // This checks only that the steps were shown, in whatever order; the comparisons of positions
    // below check the order.
    EXPECT_THAT(
        entorno.pasos,
        IsSupersetOf({"Imprimiendo informes", "Trasladando datos al historial comandas",
                      "Trasladando datos al historial compras y gastos",
                      "Consolidando informacion de ventas", "Registrando Contabilidad ventas",
                      "Calculando Costos", "Cierre contable del mes",
                      "Poniendo la información en el buffer del servidor", "Finalizando cierre"}));
    EXPECT_THAT(entorno.pasos, ::testing::Not(Contains("Consolidando informacion de impuestos")))
        << "the tax summary is for the regime \"Comun\"";
    EXPECT_LT(entorno.pasos.indexOf("Trasladando datos al historial comandas"),
              entorno.pasos.indexOf("Consolidando informacion de ventas"));
    // The search matches whole entries, so "Calculando Costos" is not found inside "Calculando
    // Costos ventas". If the second step were never shown, its position would be -1 and the
    // comparison would fail.
    EXPECT_LT(entorno.pasos.indexOf("Calculando Costos"),
              entorno.pasos.indexOf("Calculando Costos ventas"));
}

// A partial close empties its period like a final one, so the history and the journal must receive
// it now, while the date and the ticket counter stay.
TEST_F(CierreDiarioTest, ElCierreParcialConservaLaFechaYContabilizaSuPeriodo)
{
    const CierreDiario::Resultado r = cerrar(true);

    ASSERT_TRUE(r.cerrado);
    EXPECT_EQ(control("Fecha").toString(), "2024-03-15");
    EXPECT_EQ(control("Valor").toDouble(), 94000);
    EXPECT_EQ(control("IdProducto").toInt(), 103);
    EXPECT_EQ(control("Cantidad").toInt(), 25) << "only the final close resets the counter";
    // Carried balances and the profit line are left out because they are results, not postings,
    // and the profit line has only one side. What remains is 18,000 of sales, 1,000 of tips, the
    // 2,000 expense and the 10,000 transfer: 31,000 on each side.
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) FROM Konta WHERE Concepto <> 'Saldo al "
                    "cierre ***' AND Concepto <> 'UTILIDAD DEL EJERCICIO'"),
              QStringList{"31000|31000"})
        << "the period it empties reaches the journal now, or never";
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'"),
              QStringList{"16000"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"), 0)
        << "the summary rows go out with the final close";
    // The control row is queued by the final close only, whereas the eight history rows checked
    // next already go out with the partial one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 8);
}

// Each close must start from the balance and invoice number the previous one left, and sum up only
// its own sales.
TEST_F(CierreDiarioTest, DosParcialesYUnFinalDejanTresGruposYMuevenLaFechaUnaVez)
{
    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    // The cash payment is what moves the balance: 94,000 after the first close, then 97,000 and
    // 100,000 with 3,000 more in each later period.
    pago(103, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 104},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(104, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
    EXPECT_EQ(control("Valor").toDouble(), 100000);
    EXPECT_EQ(filas("SELECT Valor FROM RVENT WHERE Concepto = 'Venta Diaria' ORDER BY id"),
              (QStringList{"18000", "3000", "3000"}));
    EXPECT_EQ(filas("SELECT Valor FROM RVENT WHERE NombreProducto = 'Nuevo Saldo' ORDER BY id"),
              (QStringList{"94000", "97000", "100000"}));
    // The first period copied 8 rows; each of the next two adds one sale and one payment, so 8 + 2
    // + 2 = 12.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = '2024-03-15'"), 12);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 12)
        << "each close queues the history rows it copied";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"),
              contar("SELECT COUNT(*) FROM RVENT WHERE Fecha = '2024-03-15'"))
        << "the final close sends every summary row of the date";
}

// The journal of a date closed in two periods: the partial close posts what its period sold and
// spent, the final close its own period, and the date's result is one line over both.
TEST_F(CierreDiarioTest, ElDiarioDeUnDiaConCierreParcialLlevaLasVentasDeAmbosPeriodos)
{
    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(103, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // The column is named "or", a reserved word in SQL, hence the quotes. It holds the invoice,
    // which shows the first period's sales 101 and 102 next to 103 from the second, each posted
    // once.
    EXPECT_EQ(filas("SELECT Nombre, Credito, \"or\" " + kDelDia +
                    " AND Concepto = 'Venta Diaria' ORDER BY \"or\""),
              (QStringList{"TINTO|6000|101", "HAMBURGUESA|12000|102", "TINTO|3000|103"}));
    // The first period's 31,000 plus the 3,000 sold and paid in the second.
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) " + kDelDia), QStringList{"34000|34000"});
    // The partial close had already left a profit of 16,000. The final one must bring that line up
    // to 19,000, not add a second line of 3,000.
    EXPECT_EQ(filas("SELECT Codigo, Debito, Credito FROM Konta WHERE Concepto = "
                    "'UTILIDAD DEL EJERCICIO'"),
              QStringList{"360501001|0|19000"})
        << "sales 6,000 + 12,000 + 3,000 less the 2,000 expense, on one line";
}

// An account whose only line was discounted to nothing was never paid: it holds no invoice, and
// what it served is no sale of the day.
TEST_F(CierreDiarioTest, UnaCuentaSinPagarNoEsUnaVentaDelDiario)
{
    // Open account: invoice 0, state "Pendiente", and a discount in Detalle1 equal to its Valor of
    // 3,000, so nothing is left to pay.
    venta({{"IdFactura", 0},
           {"idmesa", "7"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000},
           {"Estado", "Pendiente"},
           {"Detalle1", "3000"}});
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(filas("SELECT Nombre, Credito, \"or\" " + kDelDia +
                    " AND Concepto = 'Venta Diaria' ORDER BY \"or\""),
              (QStringList{"TINTO|6000|101", "HAMBURGUESA|12000|102"}));
    // The same 31,000 as a day without the open account; had it been posted, each side would be
    // 3,000 higher.
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) " + kDelDia), QStringList{"31000|31000"});
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'"),
              QStringList{"16000"});
    EXPECT_EQ(filas("SELECT Estado, Valor FROM CONGEN WHERE idmesa = '7'"),
              QStringList{"Pendiente|3000"})
        << "the history keeps the open account as it was";
}

// The day's summary tells what was sold as the journal does: the lines of an account still open
// at the close (discounted to nothing, so the close let it through) were never paid, and no
// summary row counts them as sold.
TEST_F(CierreDiarioTest, UnaCuentaSinPagarNoEsUnaVentaDelResumen)
{
    // Unlike the bare open account of the journal's test, this one has a tax (2,521 + 479 = 3,000)
    // and an area, so it would show up in the area and tax rows too if it were counted.
    venta({{"IdFactura", 0},
           {"idmesa", "7"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 2521},
           {"ImpVr", 479},
           {"Impx", "IVA 19%"},
           {"negocio", "BAR"},
           {"Estado", "Pendiente"},
           {"Detalle1", "3000"}});
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // Every grouping has to agree on 18,000. Counting the open account would turn TINTO into -3
    // units and 9,000, and raise table rows, hour, area and category with it.
    EXPECT_EQ(
        filas("SELECT Concepto, NombreProducto, Cantidad, Valor FROM RVENT WHERE Concepto "
              "IN ('Ventas', 'Venta Diaria', 'Ventas Hora', 'Ventas Mesa', 'Ventas por "
              "Area de Preparacion', 'Ventas por Categoria') ORDER BY Concepto, "
              "NombreProducto"),
        (QStringList{"Venta Diaria|Total Ventas|-3|18000", "Ventas|HAMBURGUESA|-1|12000",
                     "Ventas|TINTO|-2|6000", "Ventas Hora|12||18000", "Ventas Mesa|1002||12000",
                     "Ventas Mesa|5||6000", "Ventas por Area de Preparacion|BAR|-2|6000",
                     "Ventas por Area de Preparacion|NULL|-1|12000",
                     "Ventas por Categoria|BEBIDAS|-2|6000",
                     "Ventas por Categoria|COMIDAS|-1|12000"}));
    // The tax of the two paid TINTO is 958, out of 6,000 with tax included. With the open
    // account's 479 it would read 1,437.
    EXPECT_EQ(
        filas("SELECT Concepto, NombreProducto, Cantidad, Valor FROM RVENT WHERE Concepto "
              "LIKE 'Impuest%' ORDER BY Concepto, NombreProducto"),
        (QStringList{"Impuesto por Categoria  |COMIDAS|1|0",
                     "Impuesto por Categoria IVA 19%|BEBIDAS|1|958",
                     "Impuestos por Area  |NULL|1|0", "Impuestos por Area IVA 19%|BAR|1|958"}));
    EXPECT_EQ(filas("SELECT Estado, Valor FROM CONGEN WHERE idmesa = '7'"),
              QStringList{"Pendiente|3000"})
        << "the history keeps the open account as it was";
}

// The first day of a month carries the balance rows of the month before, dated that day: the
// result of the day is its own lines, one line, however many closes the day has.
TEST_F(CierreDiarioTest, ElPrimerDiaDelMesConCierreParcialTieneUnaLineaDeUtilidad)
{
    // The prepared day is moved to the first of April in both tables and in the configuration,
    // since the close works with all of them. The checks on the number of rows stop the test if
    // nothing was moved.
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-04-01'"), 1);
    ASSERT_GE(ConexionBD().comando("UPDATE COMANCYG SET Fecha = '2024-04-01'"), 1);
    cfg().FechaTrabajo = QDate(2024, 4, 1);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-04-01");
    // A sale in March gives the month before something to carry over.
    fila("Konta", {{"Fecha", "2024-03-20"},
                   {"Codigo", "414015001"},
                   {"Nombre", "VENTA"},
                   {"Debito", 0},
                   {"Credito", 50000},
                   {"Concepto", "Venta Diaria"}});
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 20)));
    // Without this carried row the test would prove nothing: it is dated on the very day being
    // closed and sits on a sales account, so a careless sum would take its 50,000 for a sale of
    // the day.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Fecha = '2024-04-01' AND Codigo = "
                     "'414015001' AND Concepto = 'Saldo al cierre ***'"),
              1);

    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"Fecha", "2024-04-01"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(103, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    // pago takes no date, so its row is moved to April by hand; exactly one row must match.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-04-01' WHERE IdFactura = "
                                   "103 AND Concepto = 'Caja Recibido'"),
              1);
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // 16,000 from the first period plus 3,000 from the second. Including the carried balance would
    // give 69,000.
    EXPECT_EQ(filas("SELECT Debito, Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' "
                    "AND Fecha = '2024-04-01'"),
              QStringList{"0|19000"});
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' AND "
                    "Fecha = '2024-03-20'"),
              QStringList{"50000"});
}

// With no orders and no expenses the close must still go through, write the cash rows and open the
// next day.
TEST_F(CierreDiarioTest, UnDiaSinVentasTambienSeCierra)
{
    // The control row has to survive the deletion, as it holds the day's date and the opening
    // balance.
    ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'");
    ConexionBD().comando("DELETE FROM COMANCYG");

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // This compares the whole table in order of insertion: five cash rows and nothing else, so no
    // sales rows full of zeros. The balance goes through unchanged at 100,000.
    EXPECT_EQ(filas("SELECT Concepto, NombreProducto, Valor FROM RVENT ORDER BY id"),
              (QStringList{"Efectivo|Saldo Inicial|100000", "Efectivo|Ingresos Efectivo|0",
                           "Efectivo|Egresos Efectivo|0", "Efectivo|Pagos Efectivo|0",
                           "Efectivo|Nuevo Saldo|100000"}));
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
}

// Adds one of each remaining kind of movement to the prepared day, so that both sides of each
// posting can be checked by account.
TEST_F(CierreDiarioTest, LaContabilidadDelDiaCuadraYDaLaUtilidad)
{
    // Under this regime the tax is taken out of the income: the 6,000 of TINTO become 5,042 of
    // sales and 958 of tax.
    cfg().cfgRegimen = "Comun";
    // Bought on credit, so the other side of the posting is the supplier's account and not cash.
    egreso({.nombre = "QUESO",
            .valor = 3000,
            .especie = "Crédito",
            .tercero = "7",
            .codigoc = "143010001"});
    // Money received, the reverse of the bank transfer in the prepared day: cash is debited here
    // and credited there.
    egreso({.nombre = "RECIBIR EFECTIVO",
            .concepto = "Traslado Efectivo",
            .valor = 5000,
            .detalle = "CAJA MENOR",
            .codigoc = "132505001"});
    // A payment method of the customer kind sends the 4,000 to the customers' account as a debt
    // instead of to cash.
    medioPago("2", "CREDITO CLIENTES", "CLIENTE, ");
    pago(105, "1003", "Valor recibido ventas", "Tarjeta", "CREDITO CLIENTES", 4000, "2");
    venta({{"IdFactura", 105},
           {"idmesa", "1003"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 4000},
           {"BImp", 4000}});
    // A supplier's debt settled in cash during the day: the 700 leave the cash account and lower
    // what is owed, without touching the profit.
    fila("CXPG", {{"IdEmpleado", 7},
                  {"NombreProducto", "Cuenta Por Cobrar"},
                  {"Valor", 700},
                  {"Fecha", "2024-03-15"},
                  {"Estado", "Cancelado"},
                  {"Concepto", "Pago Proveedores"},
                  {"idproducto", "Efectivo"},
                  {"Nombre", "ACME"},
                  {"IdFactura", "0"},
                  {"Tercero", "900123"}});

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // QUESO was bought on the stock's account, but for no supply the stock keeps: the stock's
    // value did not change, so the account gives the 3,000 back to the cost of sales.
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) " + kDelDia), QStringList{"46700|46700"});
    EXPECT_THAT(
        filas("SELECT Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"or\" " + kDelDia),
        IsSupersetOf({"414015001|TINTO||0|5042|Venta Diaria|101",
                      "240801001|IVA 19%||0|958|Impuesto Ventas|101",
                      "414015001|HAMBURGUESA|900123|0|12000|Venta Diaria|102",
                      "237095001|Valor recibido propinas||0|1000|Propinas|102",
                      "130505001|Valor recibido ventas||4000|0|Clientes Nacionales|105",
                      "110505001|Valor recibido ventas||6000|0|Valor recibido ventas|101",
                      "143010001|QUESO|900123|3000|0|Compras y Gastos|0",
                      "220101001|Compras y Gastos|900123|0|3000|Proveedores Nacionales|0",
                      "132505001|ENTREGAR EFECTIVO||10000|0|Traslado Efectivo|1",
                      "110505001|Traslado Efectivo||0|10000|Traslado Efectivo|1",
                      "132505001|RECIBIR EFECTIVO||0|5000|Traslado Efectivo|1",
                      "110505001|Traslado Efectivo||5000|0|Traslado Efectivo|1",
                      "220101001|ACME|900123|700|0|Pago Proveedores|0",
                      "110505001|ACME|900123|0|700|Pago Proveedores|0",
                      "143010001|Diferencia en inventario||0|3000|Ajuste Inventario|0",
                      "613575001|Diferencia en inventario||3000|0|Ajuste Inventario|0"}));
    // 21,042 - 5,000 = 16,042. The transfers, the tip, the tax and the 700 paid to the supplier
    // have no part in it.
    EXPECT_EQ(filas("SELECT Codigo, Debito, Credito FROM Konta WHERE Concepto = "
                    "'UTILIDAD DEL EJERCICIO'"),
              QStringList{"360501001|0|16042"})
        << "sales 5,042 + 12,000 + 4,000 less the 2,000 expense and the 3,000 of QUESO";
}

// Each report has its own switch, and the closing report also depends on the permissions of the
// current user.
TEST_F(CierreDiarioTest, LosInformesSeImprimenSegunSusInterruptores)
{
    Configuracion &c = cfg();
    c.cfgImprimirCuadreCaja = true;
    c.cfgImprimirRelacionFacturas = true;
    c.cfgAgrupacionReporteFacturasMesa = true;
    // With the plain sales report off and the one with side dishes on, only the latter may be
    // printed.
    c.cfgImprimirVentasLinea = false;
    c.cfgImprimirVentaAcompanamientos = true;
    c.cfgImprimirConsolidadoCierre = true;
    c.cfgImprimirAnulacionesCierre = true;
    clsUsuario cajero;
    cajero.setNombre("CAJERO UNO");
    setUsuarioActual(cajero); // without "Consultar Saldo Caja": no closing report

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    // The match is exact in content and order, so it also proves that the consolidated report was
    // left out although its switch is on.
    EXPECT_THAT(entorno.impresos,
                ElementsAre("CuadreCaja", "RelacionFacturas 1", "VentaDiariaConAcompanamientos",
                            "Anulaciones 2024-03-15"));
}

} // namespace
