/*
 * Checks the cash summary of the open period, which CargarMovimientoCaja() returns as one Cifras
 * value. The helpers write sale lines and receipts to COMANDAS, and discounts and outlays to
 * COMANCYG; the summary combines them with the opening cash and next invoice of the control row.
 * Its central test compares what is open plus what was received (a) with what was sold less the
 * discounts (b), and cuadra tells whether both are the same money in the currency's unit.
 */
#include "closing/MovimientoCaja.h"

#include "PruebaCierre.h"

#include "data/Dinero.h"

namespace {

// The open period's rows as the cash summary reads them: an opening cash of 50,000 and the next
// invoice 43.
class MovimientoCajaTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        // An update, so the base SetUp() must run first: the control row has to exist already.
        ConexionBD().comando("UPDATE COMANDAS SET Valor = 50000, IdFactura = 43 WHERE "
                             "NombreProducto = 'Registro de Control'");
    }
    // A sale line. Detalle1 carries its discount and Detalle2 its number of people, both as text.
    // "Pendiente" makes it open, to be invoiced; "Cancelado" makes it paid.
    static void linea(const char *estado, double valor, const char *descuento = "0",
                      const char *personas = "", const char *mesero = "ANA")
    {
        fila("COMANDAS", {{"NombreProducto", "TINTO"},
                          {"Concepto", "Ventas"},
                          {"Estado", estado},
                          {"Valor", valor},
                          {"Detalle1", descuento},
                          {"Detalle2", personas},
                          {"Mesero", mesero},
                          {"Cantidad", -1}});
    }
    // The amount is passed positive and stored negative, the sign that receipts have in COMANDAS.
    static void recibido(const char *nombre, const char *especie, double valor,
                         const char *mesero = "CAJERO UNO")
    {
        fila("COMANDAS", {{"NombreProducto", nombre},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", especie},
                          {"Detalle", especie},
                          {"Valor", -valor},
                          {"Mesero", mesero}});
    }
    static void descuento(const char *especie, double valor, const char *mesero = "CAJERO UNO")
    {
        fila("COMANCYG", {{"NombreProducto", "Descuentos en Ventas"},
                          {"Concepto", "Descuentos en Ventas"},
                          {"Especie", especie},
                          {"Valor", valor},
                          {"IdFactura", "40"},
                          {"Mesero", mesero}});
    }
    // Stored with the sign given, unlike recibido(): purchases are passed positive, transfers and
    // supplier payments negative.
    static void egreso(const char *concepto, const char *especie, double valor, const char *codigoc,
                       const char *mesero = "CAJERO UNO")
    {
        fila("COMANCYG", {{"NombreProducto", "PAPA"},
                          {"Concepto", concepto},
                          {"Especie", especie},
                          {"Valor", valor},
                          {"CodigoC", codigoc},
                          {"Mesero", mesero}});
    }
};

TEST_F(MovimientoCajaTest, FacturaConDescuentoPagadaYUnaMesaAbiertaCuadran)
{
    // The paid line keeps its full 10,000 and the discount lives in its own row, so the sold side
    // has to subtract it: 10,000 + 5,000 - 1,000 = 14,000, against 9,000 received plus 5,000 open.
    linea("Cancelado", 10000);
    descuento("Efectivo", 1000);
    recibido("Valor recibido ventas", "Efectivo", 9000);
    linea("Pendiente", 5000);

    const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();

    EXPECT_DOUBLE_EQ(c.a, 14000) << "5,000 open and 9,000 received";
    EXPECT_DOUBLE_EQ(c.b, 14000) << "15,000 sold less the 1,000 discount";
    EXPECT_TRUE(c.cuadra);
    EXPECT_DOUBLE_EQ(c.recibidoVentas, 9000);
    EXPECT_DOUBLE_EQ(c.recibidoEfectivo, 9000);
    EXPECT_DOUBLE_EQ(c.porFacturar, 5000);
    EXPECT_TRUE(c.hayPorFacturar);
    EXPECT_TRUE(c.hayDescuentos);
    EXPECT_DOUBLE_EQ(c.descuentosEfectivo, 1000);
}

TEST_F(MovimientoCajaTest, UnaLineaAbiertaCuentaSinSuDescuentoYLasPersonasUnaVez)
{
    // For an open line the discount in Detalle1 comes off at once: 10,000 - 1,000 + 2,000 = 11,000
    // to be invoiced. The paid 3,000 enters the sales total but not this figure.
    linea("Pendiente", 10000, "1000", "4");
    linea("Pendiente", 2000, "0", "0");
    // "dos" is no number and counts as no people, so the total remains the 4 of the first line.
    linea("Cancelado", 3000, "0", "dos");

    const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();

    EXPECT_DOUBLE_EQ(c.ventasTotal, 9000 + 2000 + 3000);
    EXPECT_DOUBLE_EQ(c.porFacturar, 11000);
    EXPECT_EQ(c.personas, 4);
}

TEST_F(MovimientoCajaTest, SoloElRegistroDeControl)
{
    const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();

    EXPECT_DOUBLE_EQ(c.saldoInicial, 50000);
    // The control row holds the next invoice, 43, so the last one issued is 42.
    EXPECT_DOUBLE_EQ(c.ultimaFactura, 42);
    EXPECT_DOUBLE_EQ(c.ventasTotal, 0);
    EXPECT_FALSE(c.hayPorFacturar);
    EXPECT_FALSE(c.hayDescuentos);
    EXPECT_TRUE(c.cuadra);
    EXPECT_DOUBLE_EQ(c.saldoActual, 50000);
}

TEST_F(MovimientoCajaTest, UnaLineaAbiertaYaDescontadaDelTodoNoImpideElCierre)
{
    // Value less discount is 0. The flag follows the amount left and not the mere presence of an
    // open line, otherwise a line worth nothing would hold up the close.
    linea("Pendiente", 1000, "1000");

    EXPECT_FALSE(MovimientoCaja().CargarMovimientoCaja().hayPorFacturar);
}

TEST_F(MovimientoCajaTest, LasCifrasDeDineroPorMedioYLosEgresos)
{
    recibido("Valor recibido ventas", "Tarjeta", 12000);
    recibido("Valor recibido Reservas", "Efectivo", 3000);
    recibido("Valor recibido propinas", "Efectivo", 700);
    recibido("Valor recibido propinas", "Tarjeta", 300);
    recibido("Valor recibido domicilio", "Efectivo", 2500);
    // These three share one concept; the account code separates them. 143010001 makes purchases,
    // 4,000 in cash and 6,000 by other means, and 519505001 makes the 800 an expense.
    egreso("Compras y Gastos", "Efectivo", 4000, "143010001");
    egreso("Compras y Gastos", "Tarjeta", 6000, "143010001");
    egreso("Compras y Gastos", "Efectivo", 800, "519505001");
    // Transfers and supplier payments are added with their sign: -10,000 - 1,500 = -11,500. The
    // -900 paid by card stays out.
    egreso("Traslado Efectivo", "Efectivo", -10000, "132505001");
    egreso("Pago Proveedores", "Efectivo", -1500, "");
    egreso("Pago Proveedores", "Tarjeta", -900, "");

    const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();

    EXPECT_DOUBLE_EQ(c.recibidoTarjeta, 12000);
    EXPECT_DOUBLE_EQ(c.recibidoEfectivo, 3000) << "a reservation's cash counts as cash";
    EXPECT_DOUBLE_EQ(c.recibidoVentas, 12000) << "a reservation is no sale";
    EXPECT_DOUBLE_EQ(c.propinasEfectivo, 700);
    EXPECT_DOUBLE_EQ(c.propinasTarjeta, 300);
    EXPECT_DOUBLE_EQ(c.domiciliosEfectivo, 2500);
    EXPECT_DOUBLE_EQ(c.comprasEfectivo, 4000);
    EXPECT_DOUBLE_EQ(c.comprasOtros, 6000);
    EXPECT_DOUBLE_EQ(c.gastosEfectivo, 800);
    EXPECT_DOUBLE_EQ(c.traslados, -11500) << "the supplier payments not paid by card";
}

TEST_F(MovimientoCajaTest, ElDescuadreSeCompruebaALaUnidadDeLaMoneda)
{
    // In whole units 10,000.4 sold and 10,000 received are the same money, so the cash squares.
    linea("Cancelado", 10000.4);
    recibido("Valor recibido ventas", "Efectivo", 10000);
    EXPECT_TRUE(MovimientoCaja().CargarMovimientoCaja().cuadra);

    // Received is now 10,001 against 10,000.4 sold, a whole unit apart once rounded.
    recibido("Valor recibido ventas", "Efectivo", 1);
    EXPECT_FALSE(MovimientoCaja().CargarMovimientoCaja().cuadra);

    // In cents the 0.60 of difference is still there, so the finer unit does not make it square
    // either.
    cfg().cfgFacturacionDecimales = true;
    EXPECT_FALSE(MovimientoCaja().CargarMovimientoCaja().cuadra);
}

// With cents, a quarter kilo of a product of 104,000.50 is open at 26,000.125, and an invoice of
// 9,000.70 with 4,087.57 of discount was paid 4,913.13: both sides hold 30,913.255, one summed a
// hair above the half cent and the other a hair below. The same money squares.
TEST_F(MovimientoCajaTest, LaMismaCifraEnElMedioCentavoCuadra)
{
    cfg().cfgFacturacionDecimales = true;
    linea("Cancelado", 9000.7);
    descuento("Tarjeta", 4087.57);
    recibido("Valor recibido ventas", "Tarjeta", 4913.13);
    linea("Pendiente", 26000.125);

    const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();

    // The tolerance is needed because each side is a sum of binary fractions and may miss
    // 30,913.255 in its last digits.
    EXPECT_NEAR(c.a, 30913.255, 1e-6) << "26,000.125 open and 4,913.13 received";
    EXPECT_NEAR(c.b, 30913.255, 1e-6) << "35,000.825 sold less the 4,087.57 discount";
    EXPECT_TRUE(c.cuadra);
    // Rounding each side first would fail here: the values lie about 3e-12 apart, but on opposite
    // sides of the half cent they could become 30,913.26 and 30,913.25. A true cent of difference,
    // as in the next check, must still be told apart.
    EXPECT_TRUE(Dinero::mismoValorEnMoneda(30913.255, 30913.254999999997));
    EXPECT_FALSE(Dinero::mismoValorEnMoneda(30913.25, 30913.26));
}

TEST_F(MovimientoCajaTest, ElCajeroAuxiliarVeSoloLoSuyoYSusDescuentosEnEfectivo)
{
    clsUsuario auxiliar;
    auxiliar.setNombre("CAJERO AUX");
    // Must be set before the summary is loaded: the current user decides whether the figures are
    // restricted to the rows carrying that name in Mesero.
    setUsuarioActual(auxiliar);
    linea("Cancelado", 8000, "0", "", "CAJERO AUX");
    recibido("Valor recibido ventas", "Efectivo", 8000, "CAJERO AUX");
    // Sale and receipt of other people, equal in amount. They would square as well, so it is the
    // totals of 8,000 that show they were left out.
    linea("Cancelado", 5000);
    recibido("Valor recibido ventas", "Efectivo", 5000);
    // This discount is the user's own but by card. Subtracting it would leave 7,500 sold against
    // 8,000 received, and the check would fail.
    descuento("Tarjeta", 500, "CAJERO AUX");
    egreso("Compras y Gastos", "Efectivo", 4000, "143010001", "CAJERO AUX");
    egreso("Compras y Gastos", "Efectivo", 9000, "143010001");

    const MovimientoCaja::Cifras c = MovimientoCaja().CargarMovimientoCaja();

    EXPECT_TRUE(c.restringido);
    EXPECT_DOUBLE_EQ(c.ventasTotal, 8000);
    EXPECT_DOUBLE_EQ(c.recibidoVentas, 8000);
    EXPECT_FALSE(c.hayDescuentos) << "card discounts alone show nothing";
    EXPECT_TRUE(c.cuadra) << "and the check subtracts none";
    EXPECT_DOUBLE_EQ(c.comprasEfectivo, 4000);
    // The opening cash is not split by user: the restricted summary shows the full 50,000.
    EXPECT_DOUBLE_EQ(c.saldoInicial, 50000);
}

TEST_F(MovimientoCajaTest, ElDescuadreDejaSuFilaDeAuditoria)
{
    ASSERT_TRUE(MovimientoCaja().registrarDescuadre());

    // The concept includes the time of writing, so the exact text needs the clock held at
    // 12:30:45. The row records the event alone; quantity, invoice and table are 0.
    EXPECT_EQ(
        filas("SELECT NombreProducto, Concepto, Estado, Cantidad, IdFactura, idmesa "
              "FROM CORRECCIONES"),
        QStringList{"Balance Inconsistente|Balance Inconsistente Hora 12:30:45|Comandas|0|0|0"});
}

} // namespace
