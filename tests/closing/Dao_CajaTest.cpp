/*
 * Exercises the cash figures and the stock side of the daily close against a test database. The
 * cash tests put receipts and expenses in the day's journals and read three sums. The stock tests
 * set up supplies, recipes, batches and summary rows, run FinProduccion or Actuainventarios, and
 * compare the rows written to movinvhoy in the order of their ID. The last part runs several steps
 * of the close inside one transaction and checks that a failing statement leaves nothing behind.
 * Expected texts are exact, including spaces and signs.
 */
#include "closing/Dao_Caja.h"

#include "PruebaCierre.h"

#include "closing/DAO_Rvent.h"
#include "orders/DAO_ComanCyG.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Transaccion.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class Dao_CajaTest : public PruebaCierre {
protected:
    // The open day's movements as "Codigo|Nombre|Concepto|Item|Cantidad|Costo|Detalle|Usuario|
    // Control", in order of writing.
    static QStringList movimientos()
    {
        return filas("SELECT Codigo, Nombre, Concepto, Item, Cantidad, Costo, Detalle, Usuario, "
                     "Control FROM movinvhoy ORDER BY ID");
    }
    // The cost is that of the whole batch, not of a unit: 4 units with a cost of 10000 enter stock
    // at 2500 each. Batches start as "Abierto", the state that FinProduccion picks up.
    static void lote(const QString &codigo, const QString &nombre, double cantidad, double costo,
                     const QString &estado = QStringLiteral("Abierto"))
    {
        // An ASSERT inside a helper leaves the helper, not the test, so after a failed insert the
        // test body still runs on without its batch.
        ASSERT_GE(ConexionBD().comando(
                      QStringLiteral("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Costo, "
                                     "Usuario, Fecha, Estado, Concepto) VALUES (?, ?, ?, ?, "
                                     "'COCINERO', '2024-03-15', ?, 'Produccion')"),
                      {codigo, nombre, cantidad, costo, estado}),
                  0);
    }

    Dao_Caja caja;
};

// ---- Cash totals -------------------------------------------------------------------------------

TEST_F(Dao_CajaTest, UnDiaSinMovimientosDeEfectivoDaCeroEnLosTres)
{
    // Paid by card, so the expense counts in none of the three cash figures.
    egreso({.valor = 8000, .especie = "Tarjeta"});

    EXPECT_EQ(caja.getIngresosEfectivo(), 0);
    EXPECT_EQ(caja.getEgresosEfectivo(), 0);
    EXPECT_EQ(caja.getPagos(), 0);
}

TEST_F(Dao_CajaTest, ElEfectivoRecibidoPagadoYDeCajaSaleDeAmbosDiarios)
{
    // Receipts are stored negative in the sales journal and positive among the expenses, yet both
    // add to the income: 50000 + 20000 = 70000. The 9000 received by card stays out.
    comanda({.nombre = "Valor recibido ventas", .valor = -50000, .concepto = "Caja Recibido"});
    comanda({.nombre = "Valor recibido ventas",
             .valor = -9000,
             .concepto = "Caja Recibido",
             .especie = "Tarjeta"});
    egreso({.nombre = "RECIBIR EFECTIVO", .concepto = "Traslado Efectivo", .valor = 20000});
    egreso({.nombre = "ENTREGAR EFECTIVO", .concepto = "Traslado Efectivo", .valor = -30000});
    egreso({.nombre = "PAPA", .valor = 12000, .especie = "Tarjeta"});

    EXPECT_EQ(caja.getIngresosEfectivo(), 70000);
    EXPECT_EQ(caja.getEgresosEfectivo(), 30000);
    EXPECT_EQ(caja.getPagos(), 0) << "cash received and cash handed over are no payment";

    // A cash expense and a cash sales discount: the discount is no cash paid out.
    egreso({.nombre = "PAPA", .valor = 7000});
    // Of the two new rows the 7000 of PAPA counts, taking the cash out from 30000 to 37000 and the
    // payments from 0 to 7000. The discount is told apart by its account code and adds to neither.
    egreso({.nombre = "Descuentos en Ventas", .valor = 1500, .codigoc = "417501001"});

    EXPECT_EQ(caja.getEgresosEfectivo(), 37000);
    EXPECT_EQ(caja.getPagos(), 7000);
}

// What the till paid: purchases and expenses, and what it paid to a party through the ledger; a
// deposit a party brought in is money received, never a payment.
TEST_F(Dao_CajaTest, LosPagosSonLoQueSalioDeLaCajaParaPagar)
{
    // A purchase is stored positive and a payment to a supplier negative, and both are money paid:
    // 7000 + 8000 = 15000. The positive 20000 under the same supplier concept is income, so the
    // sign decides the side there. The card payment of 9000 does not touch the till.
    egreso({.nombre = "PAPA", .valor = 7000});
    egreso({.nombre = "Pago Proveedores", .concepto = "Pago Proveedores", .valor = -8000});
    egreso({.nombre = "Cuenta Por Pagar", .concepto = "Pago Proveedores", .valor = 20000});
    egreso({.nombre = "Pago Proveedores",
            .concepto = "Pago Proveedores",
            .valor = -9000,
            .especie = "Tarjeta"});

    EXPECT_EQ(caja.getPagos(), 15000);
    EXPECT_EQ(caja.getIngresosEfectivo(), 20000);
    EXPECT_EQ(caja.getEgresosEfectivo(), 15000);
}

// A supplier invoice paid in cash with a withholding: the till paid the lines less what was
// withheld, the one figure the hand-over slip, the cash summary and the close's rows all show.
TEST_F(Dao_CajaTest, UnaRetencionRebajaLoQueLaCajaPagoPorLasCompras)
{
    egreso({.nombre = "QUESO", .valor = 4000, .idfactura = "F-7"});
    // The withholding is a negative row under the invoice number of its purchase, so the cash
    // purchases come to 4000 - 100 = 3900. Payments add the 8000 paid to the supplier, giving
    // 11900, and the cash out also adds the 30000 handed over, giving 41900.
    egreso({.nombre = "RETENCION FUENTE", .valor = -100, .idfactura = "F-7"});
    egreso({.nombre = "Pago Proveedores", .concepto = "Pago Proveedores", .valor = -8000});
    egreso({.nombre = "ENTREGAR EFECTIVO", .concepto = "Traslado Efectivo", .valor = -30000});

    const double comprasEnEfectivo = DAO_ComanCyG().totalEfectivo({});

    EXPECT_EQ(comprasEnEfectivo, 3900);
    EXPECT_EQ(DAO_ComanCyG().ComprasGastosPorEspecie().Efectivo, 3900);
    EXPECT_EQ(caja.getPagos(), 3900 + 8000);
    EXPECT_EQ(caja.getEgresosEfectivo(), 3900 + 8000 + 30000);
}

TEST_F(Dao_CajaTest, LasCifrasDeEfectivoSonExactasMasAllaDeLaPrecisionSencilla)
{
    comanda({.nombre = "Valor recibido ventas", .valor = -20000001, .concepto = "Caja Recibido"});
    // 16777217 is 2^24 + 1, the first whole number that a single precision float cannot hold; it
    // would turn into 16777216, and 20000001 into 20000000. The sums must therefore stay in double
    // or in an exact type from the query to the result.
    egreso({.nombre = "PAPA", .valor = 16777217});

    EXPECT_EQ(caja.getIngresosEfectivo(), 20000001);
    EXPECT_EQ(caja.getEgresosEfectivo(), 16777217);
}

// ---- Production batches ------------------------------------------------------------------------

TEST_F(Dao_CajaTest, UnLoteProduceYConsumeSuRecetaYQuedaCerrado)
{
    insumo({.codigo = "30010001", .nombre = "SALSA", .categoria = "Producto Terminado"});
    receta("30010001", "20010001", "TOMATE", 1.5);
    receta("30010001", "20010002", "AJO", 0.2);
    // Recipe quantities are per unit produced, so 4 units take 4 x 1.5 = 6 of TOMATE and 4 x 0.2 =
    // 0.8 of AJO, written as negative movements. Neither ingredient has a supply record here,
    // which leaves its cost at 0. AJO comes first although its recipe line was added second.
    lote("30010001", "SALSA", 4, 10000);

    ASSERT_TRUE(caja.FinProduccion());

    EXPECT_THAT(movimientos(),
                ElementsAre("30010001|SALSA|Producido|0|4|2500|Producto Vendido "
                            "15/03/2024|CAJERO UNO|General",
                            "20010002|AJO|Preparado de produccion|0|-0.8|0|Produccion de "
                            "PRODUCTO|COCINERO|General",
                            "20010001|TOMATE|Preparado de produccion|0|-6|0|Produccion de "
                            "PRODUCTO|COCINERO|General"));
    EXPECT_THAT(filas("SELECT Estado FROM Produccion"), ElementsAre("Cerrado"));
}

TEST_F(Dao_CajaTest, LosComponentesDeUnLoteSalenAlCostoUnitarioDeCadaUno)
{
    insumo({.codigo = "30010001", .nombre = "SALSA", .categoria = "Producto Terminado"});
    insumo({.codigo = "20010001", .nombre = "TOMATE", .costo = 800});
    insumo({.codigo = "20010002", .nombre = "AJO", .costo = 3000});
    receta("30010001", "20010001", "TOMATE", 1.5);
    receta("30010001", "20010002", "AJO", 0.2);
    lote("30010001", "SALSA", 4, 10000);

    ASSERT_TRUE(caja.FinProduccion());

    // The cost column is the price of one unit of the ingredient, not that of the quantity used:
    // TOMATE leaves 6 units at 800 and AJO 0.8 at 3000.
    EXPECT_THAT(filas("SELECT Nombre, Concepto, Cantidad, Costo FROM movinvhoy ORDER BY ID"),
                ElementsAre("SALSA|Producido|4|2500", "AJO|Preparado de produccion|-0.8|3000",
                            "TOMATE|Preparado de produccion|-6|800"));
}

TEST_F(Dao_CajaTest, UnLoteDePresentacionEntraTambienASuBaseYSinRecetaDejaLaMarca)
{
    insumo({.codigo = "20010001", .nombre = "PAN"});
    insumo({.codigo = "20010002", .nombre = "BOLSA PAN X12", .padre = "20010001", .cantidad = 12});
    lote("20010002", "BOLSA PAN X12", -2, 4800); // a negative batch enters positive

    ASSERT_TRUE(caja.FinProduccion());

    // The batch costs 4800 / 2 = 2400 per bag, and its 12 pieces enter the base item as 2 x 12 =
    // 24 at 2400 / 12 = 200. The row with code 99999999 is the mark for a missing recipe; it
    // repeats the base quantity and cost. The concept "Producido " of the base row ends in a
    // space, which the comparison needs.
    EXPECT_THAT(movimientos(),
                ElementsAre("20010002|BOLSA PAN X12|Producido|0|2|2400|Producto Vendido "
                            "15/03/2024|CAJERO UNO|General",
                            "20010001|PAN|Producido |0|24|200|Producto Vendido "
                            "15/03/2024|COCINERO|General",
                            "99999999|BOLSA PAN X12|=ojo=Producto sin Receta=ojo=|0|24|200|"
                            "Producto Vendido 15/03/2024|COCINERO|General"));
}

TEST_F(Dao_CajaTest, SinLotesAbiertosNoHayMovimientosPeroLaHistoriaQuedaMarcada)
{
    lote("30010001", "SALSA", 4, 10000, "Cerrado");
    ASSERT_GE(ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                   "Cantidad, Control) VALUES ('1', 'X', 'Producido', "
                                   "'2024-03-14', 1, 'General')"),
              0);

    ASSERT_TRUE(caja.FinProduccion());

    EXPECT_TRUE(movimientos().isEmpty());
    // The history row started with "General", so its new mark shows that FinProduccion reaches the
    // history even when there is no open batch to work on.
    EXPECT_THAT(filas("SELECT Control FROM movinv"), ElementsAre("Cierre"));
}

TEST_F(Dao_CajaTest, UnCodigoQueNoEsEnteroDetieneElCierreDeProduccion)
{
    // Batches go by name: the first one's movements are written before the second one stops.
    lote("30010001", "SALSA", 4, 10000);
    lote("30A", "ZUMO", 1, 100);
    // The expected dialog has to be announced before the call that shows it. Its text must name
    // the code 30A, so the user can find the batch that stopped the close.
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(caja.FinProduccion());

    // FinProduccion undoes its own work here, with no outer transaction opened by the test:
    // SALSA's movements are gone and both batches are still open, ready for another attempt.
    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Produccion WHERE Estado = 'Abierto'"), 2);
    EXPECT_TRUE(dialogos->texts().join("").contains("30A"));
}

// ---- Sales, consumption and purchases ----------------------------------------------------------

TEST_F(Dao_CajaTest, UnProductoTerminadoVendidoConsumeSuReceta)
{
    insumo({.codigo = "30010001", .nombre = "HAMBURGUESA", .categoria = "Producto Terminado"});
    insumo({.codigo = "20010001", .nombre = "CARNE"});
    insumo({.codigo = "20010002", .nombre = "PAN"});
    receta("30010001", "20010001", "CARNE", 0.25);
    receta("30010001", "20010002", "PAN", 1);
    resumen({.concepto = "Ventas",
             .nombre = "HAMBURGUESA",
             .cantidad = -3,
             .valor = 45000,
             .codigo = "30010001"});
    // The same product sold on the day before. If the date were not looked at, its 9 units would
    // add to the 3 of the open day and the ingredients would leave four times over.
    resumen({.concepto = "Ventas",
             .nombre = "HAMBURGUESA",
             .cantidad = -9,
             .valor = 1,
             .fecha = "2024-03-14",
             .codigo = "30010001"});

    ASSERT_TRUE(caja.Actuainventarios());

    // Three burgers take 3 x 0.25 = 0.75 of CARNE and 3 x 1 of PAN. The product's own row comes
    // first with Item 3 and its ingredients follow with Item 4.
    EXPECT_THAT(movimientos(),
                ElementsAre("30010001|HAMBURGUESA|Producto Vendido|3|-3|0|Producto Vendido "
                            "15/03/2024|CAJERO UNO|",
                            "20010001|CARNE|Producto Preparado para la Venta|4|-0.75|0|Insumo de "
                            "HAMBURGUESA 15/03/2024|CAJERO UNO|",
                            "20010002|PAN|Producto Preparado para la Venta|4|-3|0|Insumo de "
                            "HAMBURGUESA 15/03/2024|CAJERO UNO|"));
}

TEST_F(Dao_CajaTest, UnaCortesiaLlevaSuClaseEnLosMovimientos)
{
    insumo({.codigo = "30010001", .nombre = "HAMBURGUESA", .categoria = "Producto Terminado"});
    insumo({.codigo = "20010002", .nombre = "PAN"});
    receta("30010001", "20010002", "PAN", 1);
    resumen({.concepto = "Cortesia - Gerencia",
             .nombre = "HAMBURGUESA",
             .cantidad = -1,
             .codigo = "30010001",
             .clase = ClaseResumen::Clase::Cortesia});

    ASSERT_TRUE(caja.Actuainventarios());

    // The concept of the summary row is carried into both movements, after "Producto" on the
    // product and after a bare space on the ingredient. That leading space is part of the expected
    // text.
    EXPECT_THAT(filas("SELECT Concepto, Item, Cantidad FROM movinvhoy ORDER BY ID"),
                ElementsAre("Producto Cortesia - Gerencia|3|-1", " Cortesia - Gerencia|4|-1"));
}

TEST_F(Dao_CajaTest, UnProductoContadoQueNoEsTerminadoSaleComoEsYSinInsumoNoSeMueve)
{
    insumo({.codigo = "30010002", .nombre = "GASEOSA", .inventario = 2});
    receta("30010002", "20010002", "PAN", 1); // a recipe it has but does not consume
    resumen({.concepto = "Ventas", .nombre = "GASEOSA", .cantidad = -2, .codigo = "30010002"});
    // CAFE has a code without a supply record and the next row has no code at all. Both are
    // skipped without an error, so the call still succeeds.
    resumen({.concepto = "Ventas", .nombre = "CAFE", .cantidad = -2, .codigo = "30010003"});
    resumen({.concepto = "Ventas", .nombre = "SIN CODIGO", .cantidad = -2});

    ASSERT_TRUE(caja.Actuainventarios());

    EXPECT_THAT(filas("SELECT Nombre, Item, Cantidad FROM movinvhoy ORDER BY ID"),
                ElementsAre("GASEOSA|3|-2"));
}

TEST_F(Dao_CajaTest, CadaCompraDeUnaPresentacionEntraUnaVezASuBase)
{
    insumo({.codigo = "20010001", .nombre = "GASEOSA"});
    // A pack on no count list (its purchase reaches the base item by itself) and one on a list.
    insumo({.codigo = "20010002",
            .nombre = "GASEOSA X12",
            .inventario = 0,
            .padre = "20010001",
            .cantidad = 12});
    insumo({.codigo = "20010003",
            .nombre = "GASEOSA X6",
            .inventario = 1,
            .padre = "20010001",
            .cantidad = 6});
    insumo({.codigo = "2001", .nombre = "GRUPO"});
    resumen({.concepto = "Compras y Gastos",
             .nombre = "GASEOSA X12",
             .cantidad = 10,
             .valor = 60000,
             .codigo = "20010002"});
    resumen({.concepto = "Compras y Gastos",
             .nombre = "GASEOSA X6",
             .cantidad = 2,
             .valor = 6000,
             .codigo = "20010003"});
    resumen({.concepto = "Compras y Gastos",
             .nombre = "GRUPO",
             .cantidad = 1,
             .valor = 1,
             .codigo = "2001"});

    ASSERT_TRUE(caja.Actuainventarios());

    // The pack of 12 costs 60000 / 10 = 6000, so the base item receives 10 x 12 = 120 at 500. The
    // pack of 6 costs 6000 / 2 = 3000 and gives 2 x 6 = 12, also at 500. Each purchase must appear
    // once on the base item, or its stock would double. GRUPO, with the short code 2001, makes no
    // movement.
    EXPECT_THAT(filas("SELECT Codigo, Concepto, Item, Cantidad, Costo, Detalle FROM movinvhoy "
                      "ORDER BY ID"),
                ElementsAre("20010002|Compra|2|10|6000|Compra Insumos 15/03/2024",
                            "20010001|Compra|2|120|500|Compra GASEOSA X12 15/03/2024",
                            "20010003|Compra|2|2|3000|Compra Insumos 15/03/2024",
                            "20010001|Compra|2|12|500|Compra Insumos 15/03/2024"));
}

// 10 units bought at 10,000 plus 1,900 of IVA (11,900): an establishment of the common regime
// recovers the IVA, so a unit costs 1,000; one of the simplified regime pays it, 1,190. The
// close's purchase row, the supply's closing cost, the cost at the date, the cost list and the
// history row that the kardex reads all say the same.
struct CasoRegimenCaja {
    // Goes into the settings, into the stored regime and into the name of the test case, so it
    // must hold just letters, digits or underscores.
    const char *regimen;
    double unitario;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, in place
// of a dump of the struct's bytes.
void PrintTo(const CasoRegimenCaja &c, std::ostream *os)
{
    *os << c.regimen;
}

class CostoCompraTest : public Dao_CajaTest,
                        public ::testing::WithParamInterface<CasoRegimenCaja> {};

TEST_P(CostoCompraTest, UnaCompraConIvaTieneUnSoloCostoUnitario)
{
    // The regime is set both in memory and in XX0100, so code that reads either place works with
    // the same value.
    cfg().cfgRegimen = QString::fromLatin1(GetParam().regimen);
    fila("XX0100", {{"NOMBRE", "Regimen"}, {"DESCRIPCION", GetParam().regimen}});
    // The starting cost of 700 matches neither expected result, so a cost that was never updated
    // cannot pass.
    insumo({.codigo = "20010001", .nombre = "TOMATE", .costo = 700});
    // The purchase line as the close copied it into history, and its summary row.
    fila("CONGEN", {{"NombreProducto", "TOMATE"},
                    {"CodigoAB", "20010001"},
                    {"concepto", "Compras y Gastos"},
                    {"cantidad", 10},
                    {"Valor", 11900},
                    {"ImpVr", 1900},
                    {"fecha", "2024-03-15"}});
    resumen({.concepto = "Compras y Gastos",
             .nombre = "TOMATE",
             .cantidad = 10,
             .valor = 11900,
             .subtotal = 11900,
             .codigo = "20010001"});
    const double u = GetParam().unitario;

    ASSERT_TRUE(caja.Actuainventarios());
    // Costs are updated after the purchase movement exists, and the day moves to history after
    // movinvhoy has been checked. The last two checks read the cost at the date and the movement
    // in movinv, so they come after the move.
    ASSERT_TRUE(DAO_Inventar().ActualizaCostos({}));

    EXPECT_THAT(filas("SELECT Concepto, Cantidad, Costo FROM movinvhoy"),
                ElementsAre(QStringLiteral("Compra|10|%1").arg(u)));
    EXPECT_EQ(filas("SELECT Costo FROM INSUMOS"), QStringList{QString::number(u)});
    EXPECT_EQ(filas("SELECT iueps, ipromedio FROM CONSULTACOSTOS"),
              QStringList{QStringLiteral("%1|%1").arg(u)});
    ASSERT_TRUE(DAO_MovInv().trasladarDiaAlHistorial());
    EXPECT_EQ(DAO_Inventar().getCostoFecha("20010001", "2024-03-15"), u);
    EXPECT_EQ(filas("SELECT Cantidad, Costo FROM movinv WHERE Concepto = 'Compra'"),
              QStringList{QStringLiteral("10|%1").arg(u)});
}

INSTANTIATE_TEST_SUITE_P(Regimenes, CostoCompraTest,
                         ::testing::Values(CasoRegimenCaja{"Comun", 1000},
                                           CasoRegimenCaja{"Simplificado", 1190}),
                         [](const auto &i) { return std::string(i.param.regimen); });

// ---- All or nothing ----------------------------------------------------------------------------

TEST_F(Dao_CajaTest, UnaSentenciaQueFallaDentroDelCierreLoDejaTodoComoEstaba)
{
    insumo({.codigo = "30010001", .nombre = "SALSA"});
    receta("30010001", "20010001", "TOMATE", 1.5);
    lote("30010001", "SALSA", 4, 10000);
    resumen({.concepto = "Ventas", .nombre = "SALSA", .cantidad = -1, .codigo = "30010001"});
    comanda({.valor = 3000});
    fallaLaTabla("Produccion", "UPDATE");
    dialogos->expectMessage(Kind::Plain);

    {
        // The block ends the life of the transaction before the counts below are read. Each step
        // runs on the same connection, and commit has to answer false once a statement inside has
        // failed, even though the earlier steps succeeded.
        Transaccion cierre(ConexionBD());
        DAO_Rvent resumenes;
        ASSERT_TRUE(resumenes.setVentasHora());
        ASSERT_TRUE(caja.Actuainventarios());
        EXPECT_FALSE(caja.FinProduccion());
        EXPECT_FALSE(cierre.commit());
    }

    // One summary row and one open batch are what remains. No movement survives, not even those of
    // Actuainventarios, which had returned true before the batch update failed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Produccion WHERE Estado = 'Abierto'"), 1);
}

} // namespace
