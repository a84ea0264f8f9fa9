/*
 * Checks the figures DAO_Comandas reads back from one fixed day of sales, such as tips, invoice
 * lists, taxes and money received. SetUp writes sale lines through linea and payments through
 * dinero; a test may add rows before it queries, so the expected numbers are sums over both. A
 * Recordset is compared as text, its column names with columnasDe and its rows with filasDe. The
 * regime in cfg() changes the shape of some results, so tests that depend on it set it before the
 * query.
 */
#include "orders/DAO_Comandas.h"

#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// A day of settled invoices: 10 at table 7 (60000 by ANA in the kitchen, 40000 by LUIS at the
// bar, tip 10000, paid in cash), 11 at table 7 again (30000 by ANA, tip 5000, by card), 12 at
// counter 1002 (12000, cash, discount 2000) and 13 at delivery 2005 (25000, cash, for customer
// ACME); table 9 is still open (8000).
class ConsultasVentasTest : public PruebaComandas {
protected:
    // This override replaces the base SetUp, which must therefore be called by hand. The client
    // comes before the lines because invoice 13 stores its id in Tercero.
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO", "BAR", "BEBIDAS");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        idCliente = cliente("Comun", 0, 0);
        linea(10, "7", "1002", -2, 60000, 9580, "ANA", "A", "COCINA", "Efectivo");
        linea(10, "7", "1001", -4, 40000, 0, "LUIS", "L", "BAR", "Efectivo");
        linea(11, "7", "1002", -1, 30000, 4790, "ANA", "A", "COCINA", "Tarjeta");
        linea(12, "1002", "1001", -1, 12000, 0, "LUIS", "L", "BAR", "Efectivo");
        linea(13, "2005", "1002", -1, 25000, 3992, "ANA", "A", "COCINA", "Efectivo",
              QString::number(idCliente));
        // The open account has invoice 0, no means and no payment row. It stays out of the invoice
        // lists but counts in the sales by product.
        linea(0, "9", "1001", -1, 8000, 0, "LUIS", "L", "BAR", "", "0", "Pendiente");
        dinero(10, "7", "Valor recibido propinas", "Efectivo", 10000, "CAJERO UNO");
        dinero(10, "7", "Valor recibido ventas", "Efectivo", 100000, "CAJERO UNO");
        dinero(11, "7", "Valor recibido propinas", "Tarjeta", 5000, "CAJERO DOS");
        dinero(11, "7", "Valor recibido ventas", "Tarjeta", 30000, "CAJERO DOS");
        dinero(12, "1002", "Valor recibido ventas", "Efectivo", 10000, "CAJERO UNO");
        // A blank means leaves Detalle empty while Especie still says Efectivo, which shows
        // whether a query folds such a payment into cash or lists it apart.
        dinero(13, "2005", "Valor recibido ventas", "", 25000, "CAJERO UNO");
        // The discount lies outside COMANDAS and is tied to its sale by IdFactura, as IdMesa is 87
        // here and not 1002. Invoice 12 thus charges 12000 - 2000 = 10000, the amount of its
        // payment row.
        ConexionBD().comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, "
                             "Concepto, IdFactura, Estado, CodigoC) VALUES ('87', 'Descuentos en "
                             "Ventas', 1, 2000, 'Descuentos en Ventas', '12', 'Cancelado', "
                             "'417501001')");
    }

    // Hands venta the columns that vary as overrides by name. Callers pass a negative quantity
    // with a positive value, and an open line has to give Tercero too, since Estado is the last
    // parameter.
    static void linea(int factura, const QString &mesa, const QString &codigo, double cantidad,
                      double valor, double impuesto, const QString &mesero, const QString &nick,
                      const QString &negocio, const QString &especie,
                      const QString &tercero = QStringLiteral("0"),
                      const QString &estado = QStringLiteral("Cancelado"))
    {
        venta(mesa, codigo, cantidad, valor, impuesto,
              {{"IdFactura", factura},
               {"Mesero", mesero},
               {"Nick", nick},
               {"Negocio", negocio},
               {"Especie", especie},
               {"Estado", estado},
               {"Tercero", tercero}});
    }

    // The value is stored negated, 10000 received as -10000, the reverse of a sale line, so
    // summaries have to turn the sign before they report it.
    static void dinero(int factura, const QString &mesa, const QString &nombre,
                       const QString &medio, double valor, const QString &cajero)
    {
        fila({{"NombreProducto", nombre},
              {"Valor", -valor},
              {"idmesa", mesa},
              {"Estado", "Cancelado"},
              {"Concepto", "Caja Recibido"},
              {"Especie", medio.isEmpty() ? "Efectivo" : medio},
              {"Detalle", medio},
              {"IdFactura", factura},
              {"Mesero", cajero},
              {"Hora", "13:00:00"},
              {"ok", medio == "Tarjeta" ? "1" : "0"}});
    }

    int idCliente = 0;
};

// An invoice's tip is shared in proportion to what each waiter sold on it. Invoice 10 gives ANA
// 10000 * 60000 / 100000 = 6000 and LUIS 4000; the 5000 of invoice 11 are ANA's alone, which makes
// 11000. An area where a waiter sold nothing is blank, not zero.
TEST_F(ConsultasVentasTest, LasPropinasSeRepartenPorMeseroYAreaSegunSusVentas)
{
    const Recordset rs = DAO_Comandas().getPropinasPorMesero();

    EXPECT_THAT(columnasDe(rs), ElementsAre("MESERO", "TOTAL PROPINA", "BAR", "COCINA"));
    EXPECT_THAT(filasDe(rs), ElementsAre("ANA|11000||11000", "LUIS|4000|4000|"))
        << "the shares leave as numbers: the screen writes them as money";
}

TEST_F(ConsultasVentasTest, LaRelacionDeFacturasClasificaPorTipoDeCuenta)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    // These accounts sit at the edges of the classes: 1000 is still a table and 1001 already
    // counter, 2001 is a delivery, and a waiting account counts as a table.
    linea(14, "ESPERA 1", "1001", -1, 5000, 0, "LUIS", "L", "BAR", "Efectivo");
    linea(15, "1000", "1001", -1, 6000, 0, "LUIS", "L", "BAR", "Efectivo");
    linea(16, "2001", "1001", -1, 7000, 0, "LUIS", "L", "BAR", "Efectivo");
    linea(17, "1001", "1001", -1, 8000, 0, "LUIS", "L", "BAR", "Efectivo");

    // With true the rows are grouped by class, so 13 and 16 come before 12. BASE is the total less
    // the tax, as in 100000 - 9580 = 90420.
    const Recordset agrupada = DAO_Comandas().RelacionFaturas(true);

    EXPECT_THAT(columnasDe(agrupada),
                ElementsAre("IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA", "ESPECIE"));
    EXPECT_THAT(filasDe(agrupada), ElementsAre("10|100000|90420|9580|Ventas A La Mesa|Efectivo",
                                               "11|30000|25210|4790|Ventas A La Mesa|Tarjeta",
                                               "14|5000|5000|0|Ventas A La Mesa|Efectivo",
                                               "15|6000|6000|0|Ventas A La Mesa|Efectivo",
                                               "13|25000|21008|3992|Ventas Domicilios|Efectivo",
                                               "16|7000|7000|0|Ventas Domicilios|Efectivo",
                                               // what invoice 12 charged: 12000 less
                                               // its discount of 2000
                                               "12|10000|10000|0|Ventas Mostrador|Efectivo",
                                               "17|8000|8000|0|Ventas Mostrador|Efectivo"));

    const QList<RegistroResumen> clases = DAO_Comandas().getClasificacionVentas();
    ASSERT_EQ(clases.size(), 3);
    EXPECT_EQ(clases.at(0).Concepto, "Clasificacion Ventas");
    EXPECT_EQ(clases.at(0).NombreProducto, "Ventas A La Mesa");
    // Counts invoices, not lines: 10, 11, 14 and 15 make four although invoice 10 has two lines.
    // Their totals add 100000 + 30000 + 5000 + 6000 = 141000 and their bases 90420 + 25210 + 5000
    // + 6000 = 126630.
    EXPECT_EQ(clases.at(0).Cantidad, 4);
    EXPECT_EQ(clases.at(0).Valor, 141000);
    EXPECT_EQ(clases.at(0).SubTotal, 126630) << "the bases in the common regime";
    EXPECT_EQ(clases.at(0).Fecha, QDate(2024, 3, 5));
    EXPECT_EQ(clases.at(1).NombreProducto, "Ventas Domicilios");
    EXPECT_EQ(clases.at(2).NombreProducto, "Ventas Mostrador");
    EXPECT_EQ(clases.at(2).Valor, 18000) << "what the counter's invoices charged";

    // The regime is read when a query runs, so this switch drops BASE and IMPUESTO from the next
    // result, and SubTotal below becomes the full 141000.
    cfg().cfgRegimen = QStringLiteral("Simplificado");
    const Recordset simple = DAO_Comandas().RelacionFaturas(false);
    EXPECT_THAT(columnasDe(simple), ElementsAre("IDFACTURA", "TOTAL", "MESA", "ESPECIE"));
    EXPECT_EQ(filasDe(simple).first(), "10|100000|Ventas A La Mesa|Efectivo");
    EXPECT_EQ(DAO_Comandas().getClasificacionVentas().at(0).SubTotal, 141000);
}

// Invoice 20 joined table 3 (12,000 in cash) and table 4 (8,000 by card) and granted 1,000 of
// discount once: its two rows share the discount as they share the sale (600 and 400) and add
// up to the 19,000 it charged.
TEST_F(ConsultasVentasTest, UnaFacturaDeDosCuentasDescuentaUnaVezSuDescuento)
{
    // The sale is 20000, so the first row bears 1000 * 12000 / 20000 = 600 and the second 400.
    // Taking the whole discount from both would leave 18000 instead of 19000.
    linea(20, "3", "1001", -1, 12000, 0, "LUIS", "L", "BAR", "Efectivo");
    linea(20, "4", "1001", -1, 8000, 0, "LUIS", "L", "BAR", "Tarjeta");
    ConexionBD().comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, "
                         "Concepto, IdFactura, Estado, CodigoC) VALUES ('87', 'Descuentos en "
                         "Ventas', 1, 1000, 'Descuentos en Ventas', '20', 'Cancelado', "
                         "'417501001')");

    cfg().cfgRegimen = QStringLiteral("Simplificado");
    EXPECT_THAT(
        filasDe(DAO_Comandas().RelacionFaturas(false)),
        IsSupersetOf({"20|11400|Ventas A La Mesa|Efectivo", "20|7600|Ventas A La Mesa|Tarjeta",
                      "12|10000|Ventas Mostrador|Efectivo"}));
    cfg().cfgRegimen = QStringLiteral("Comun");
    EXPECT_THAT(filasDe(DAO_Comandas().RelacionFaturas(false)),
                IsSupersetOf({"20|11400|11400|0|Ventas A La Mesa|Efectivo",
                              "20|7600|7600|0|Ventas A La Mesa|Tarjeta"}));
    EXPECT_EQ(DAO_Comandas().getClasificacionVentas().at(0).Valor, 130000 + 19000)
        << "the tables' sales with what invoice 20 charged";
}

// The list queries answer an empty day with one blank element, so size() alone does not tell a
// caller whether there is data; for invoices, idFactura is 0. The tips come as a Recordset and do
// report zero rows.
TEST_F(ConsultasVentasTest, SinFacturasLasListasDanUnElementoVacio)
{
    ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'");

    EXPECT_EQ(DAO_Comandas().getClasificacionVentas().size(), 1);
    EXPECT_EQ(DAO_Comandas().getListaFacturas().size(), 1);
    EXPECT_EQ(DAO_Comandas().getListaFacturas().at(0).idFactura, 0);
    EXPECT_EQ(DAO_Comandas().getVentasProducto().size(), 1);
    EXPECT_EQ(DAO_Comandas().getRecibidoPorMedio().size(), 1);
    EXPECT_EQ(DAO_Comandas().getImpuestosVentas().size(), 1);
    EXPECT_EQ(DAO_Comandas().getPropinasPorMesero().RecordCount(), 0);
}

// Of the 110000 received for invoice 10, the 10000 of tip are left out of pagado. For invoice 12
// the discount explains the gap between the 12000 sold and the 10000 paid.
TEST_F(ConsultasVentasTest, LaListaDeFacturasLlevaVentasPagosYDescuento)
{
    const QList<CuentaFactura> facturas = DAO_Comandas().getListaFacturas();

    ASSERT_EQ(facturas.size(), 4);
    EXPECT_EQ(facturas.at(0).idFactura, 10);
    EXPECT_EQ(facturas.at(0).mesa, "7");
    EXPECT_EQ(facturas.at(0).subtotal.aDouble(), 100000);
    EXPECT_EQ(facturas.at(0).pagado.aDouble(), 100000) << "the tip apart";
    EXPECT_EQ(facturas.at(2).idFactura, 12);
    EXPECT_EQ(facturas.at(2).valorDescuento.aDouble(), 2000);
    EXPECT_EQ(facturas.at(2).pagado.aDouble(), 10000);
    EXPECT_EQ(facturas.at(3).valorDescuento.aDouble(), 0);
}

// The slip prints the cash of each kind and the money of each means from one reading: a means
// kept under two codes (an older row without one) is one line, and the cash of a kind is what
// its lines in cash add.
TEST_F(ConsultasVentasTest, ElEfectivoDeCadaClaseEsLoQueSumanSusLineasEnEfectivo)
{
    // Like the other cash payments except for ok, blank here and 0 in dinero's rows. A query
    // grouping by that code would split cash into 135000 and 5000.
    fila({{"NombreProducto", "Valor recibido ventas"},
          {"Valor", -5000},
          {"idmesa", "1003"},
          {"Estado", "Cancelado"},
          {"Concepto", "Caja Recibido"},
          {"Especie", "Efectivo"},
          {"Detalle", "Efectivo"},
          {"IdFactura", 14},
          {"ok", ""}});

    QStringList recibido;
    for (const LineaComanda &l : DAO_Comandas().getRecibidoPorMedio()) {
        recibido
            << QStringLiteral("%1|%2|%3").arg(l.NombreProducto, l.detalle).arg(l.valor.aDouble());
    }
    EXPECT_THAT(recibido, ElementsAre("ventas|Efectivo|140000", "ventas|Tarjeta|30000",
                                      "propinas|Efectivo|10000", "propinas|Tarjeta|5000"));
    QStringList efectivo;
    for (const CifrasCaja::Recibido &r : DAO_Comandas().recibidoEfectivo()) {
        efectivo << QStringLiteral("%1|%2|%3").arg(r.nombre, r.concepto).arg(r.valor);
    }
    EXPECT_THAT(efectivo, ElementsAre("Valor recibido ventas|ventas|140000",
                                      "Valor recibido propinas|propinas|10000"));
}

// Two products were sold yet the list has three elements, with the products from index 1 on. Units
// add 2 + 1 + 1 = 4 with the sign turned, and Negocio is the PLATOS given to producto, not the
// COCINA of the lines.
TEST_F(ConsultasVentasTest, ProductosImpuestosYDineroRecibidoDelDia)
{
    const QList<LineaComanda> productos = DAO_Comandas().getVentasProducto();
    ASSERT_EQ(productos.size(), 3);
    EXPECT_EQ(productos.at(1).NombreProducto, "HAMBURGUESA");
    EXPECT_EQ(productos.at(1).CodigoAB, 1002);
    EXPECT_EQ(productos.at(1).cantidad, 4);
    EXPECT_EQ(productos.at(1).valor.aDouble(), 115000);
    EXPECT_EQ(productos.at(1).Negocio, "PLATOS");
    EXPECT_EQ(productos.at(2).valor.aDouble(), 60000) << "the open account's line counts";

    const QList<ImpuestoCuenta> impuestos = DAO_Comandas().getImpuestosVentas();
    // Untaxed lines take no part: the tax is 9580 + 4790 + 3992 = 18362 and the base 115000 -
    // 18362 = 96638. cantidad counts the three taxed lines, not their four units.
    ASSERT_EQ(impuestos.size(), 1);
    EXPECT_EQ(impuestos.at(0).nombre, "IVA");
    EXPECT_EQ(impuestos.at(0).iva, 18362);
    EXPECT_EQ(impuestos.at(0).base, 96638);
    EXPECT_EQ(impuestos.at(0).valor, 115000);
    EXPECT_EQ(impuestos.at(0).cantidad, 3);

    QStringList recibido;
    for (const LineaComanda &l : DAO_Comandas().getRecibidoPorMedio()) {
        recibido
            << QStringLiteral("%1|%2|%3").arg(l.NombreProducto, l.detalle).arg(l.valor.aDouble());
    }
    EXPECT_THAT(recibido, ElementsAre("ventas|Efectivo|135000", "ventas|Tarjeta|30000",
                                      "propinas|Efectivo|10000", "propinas|Tarjeta|5000"))
        << "a row without means counts under its kind of payment";
}

TEST_F(ConsultasVentasTest, CrucesPorMeseroCajeroYZona)
{
    // Columns are built from the Nick values found in the rows, so filtering by BAR below leaves
    // one of them. Quantities keep their stored negative sign, unlike in getVentasProducto.
    const Recordset productos = DAO_Comandas().ProductosMeseros(QString());
    EXPECT_THAT(columnasDe(productos), ElementsAre("NOMBREPRODUCTO", "TOTAL", "A", "L"));
    EXPECT_THAT(filasDe(productos), ElementsAre("HAMBURGUESA|-4|-4|", "TINTO|-6||-6"));
    EXPECT_THAT(filasDe(DAO_Comandas().ProductosMeseros("BAR")), ElementsAre("TINTO|-6|-6"));

    // Here the blank means of invoice 13 is not folded into cash but gets its own column, <>,
    // which leaves CAJERO UNO with 100000 + 10000 = 110000 under Efectivo.
    const Recordset cajeros = DAO_Comandas().getVentaCajeroRs();
    EXPECT_THAT(columnasDe(cajeros),
                ElementsAre("nombreProducto", "mesero", "<>", "Efectivo", "Tarjeta"));
    EXPECT_THAT(filasDe(cajeros), ElementsAre("Valor recibido propinas|CAJERO DOS|||5000",
                                              "Valor recibido propinas|CAJERO UNO||10000|",
                                              "Valor recibido ventas|CAJERO DOS|||30000",
                                              "Valor recibido ventas|CAJERO UNO|25000|110000|"));

    // Zones laid out TERRAZA then SALON; table 7 stands in the second.
    ConexionBD().comando("INSERT INTO ZONAS (id, Nombre) VALUES ('4', 'TERRAZA'), ('0', 'SALON')");
    // Zona is a position counted from 0, not an id: 1 picks SALON, whose id is 0. Position 9
    // matches no zone and 2005 has no row in MESAS, so the money of both accounts is missing from
    // the result.
    ConexionBD().comando("INSERT INTO MESAS (idmesa, Zona) VALUES ('7', 1), ('1002', 9)");
    const Recordset zonas = DAO_Comandas().getVentaAreaRs();
    EXPECT_THAT(columnasDe(zonas), ElementsAre("Nombre", "NombreProducto", "Detalle", "Valor"));
    EXPECT_THAT(filasDe(zonas), ElementsAre("SALON|Valor recibido propinas|Efectivo|10000",
                                            "SALON|Valor recibido propinas|Tarjeta|5000",
                                            "SALON|Valor recibido ventas|Efectivo|100000",
                                            "SALON|Valor recibido ventas|Tarjeta|30000"))
        << "the sums leave as numbers: the screen writes them as money";
}

// Lines without a time are not counted: invoice 13 has none, so HAMBURGUESA averages (10 + 15) / 2
// = 12.5 over two. The last two updates also touch payment rows, which must not show up as
// products.
TEST_F(ConsultasVentasTest, TiemposDeServicioConLosNombresDeColumnaDelReporte)
{
    ConexionBD().comando("UPDATE COMANDAS SET tdc = 10 WHERE IdFactura = 10 AND CodigoAB = '1002'");
    ConexionBD().comando("UPDATE COMANDAS SET tdc = 15 WHERE IdFactura = 11");
    ConexionBD().comando("UPDATE COMANDAS SET tdc = 4 WHERE IdFactura = 12");

    const Recordset rs = DAO_Comandas().getTiemposServicioRs();

    EXPECT_THAT(columnasDe(rs), ElementsAre("NOMBREPRODUCTO", "'TIEMPO MAXIMO'", "'TIEMPO MINIMO'",
                                            "PROMEDIO", "DATOS"));
    EXPECT_THAT(filasDe(rs), ElementsAre("HAMBURGUESA|15|10|12.5|2", "TINTO|4|4|4|1"));
}

TEST_F(ConsultasVentasTest, LineasClienteDeDomicilioYMarcaDeReimpresion)
{
    // SetUp wrote four rows for invoice 10 but five elements come back, the first row at index 1.
    // Values keep the stored signs, so the money received is negative.
    const QList<LineaComanda> lineas = DAO_Comandas().getLineasFactura(10);
    ASSERT_EQ(lineas.size(), 5);
    EXPECT_EQ(lineas.at(1).NombreProducto, "HAMBURGUESA");
    EXPECT_EQ(lineas.at(1).cantidad, -2);
    EXPECT_EQ(lineas.at(4).NombreProducto, "Valor recibido ventas");
    EXPECT_EQ(lineas.at(4).valor.aDouble(), -100000);
    EXPECT_EQ(lineas.at(4).especie, "Efectivo");

    EXPECT_EQ(DAO_Comandas().getClienteDomicilio(13).idTercero, idCliente);
    EXPECT_EQ(DAO_Comandas().getClienteDomicilio(10).idTercero, 0) << "no delivery";

    // Sale and payment of invoice 12 both get 500, so counting two afterwards shows that marking a
    // reprint left this column alone. The mark is one row in CORRECCIONES.
    ConexionBD().comando("UPDATE COMANDAS SET Detalle1 = '500' WHERE IdFactura = 12");
    ASSERT_TRUE(DAO_Comandas().MarcarFactura("12"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 12 AND Detalle1 = '500'"), 2)
        << "discounts and change stay";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Reimpresion Factura' "
                     "AND IdFactura = 12"),
              1);
}

TEST_F(ConsultasVentasTest, MediosDePagoYCreditosDelDia)
{
    // Payments are listed one by one, not summed, and the one with an empty Detalle is still named
    // as cash.
    const Recordset medios = DAO_Comandas().getListaMediosPagoRs();
    QStringList vistos;
    for (Recordset rs = medios; !rs.eof(); rs.MoveNext()) {
        vistos << rs.texto("Detalle") + "|" + rs.texto("NOMBRE");
    }
    EXPECT_THAT(vistos,
                ElementsAre("|Medios de Pago Efectivo", "Efectivo|Medios de Pago Efectivo",
                            "Efectivo|Medios de Pago Efectivo", "Efectivo|Medios de Pago Efectivo",
                            "Tarjeta|Medios de Pago Tarjeta", "Tarjeta|Medios de Pago Tarjeta"));

    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Fecha, Estado, "
                         "IdFactura, Concepto) VALUES (?, 'Cuenta Por Cobrar', 25000, "
                         "'2024-03-05', 'Pendiente', '13', 'Consumo Factura N° 13'), "
                         "(?, 'Cuenta Por Cobrar', 9000, '2024-03-04', 'Pendiente', '9', "
                         "'Consumo Factura N° 9')",
                         {idCliente, idCliente});
    const Recordset creditos = DAO_Comandas().ListaFacturasCredito();
    EXPECT_THAT(columnasDe(creditos), ElementsAre("IDFACTURA", "IDEMPLEADO", "NOMBRE", "EMPLEADO"));
    ASSERT_EQ(creditos.RecordCount(), 1) << "the working date's only";
    EXPECT_EQ(creditos.texto("IDFACTURA"), "13");
    EXPECT_EQ(creditos.texto("NOMBRE"), "ACME SAS");
}

TEST_F(ConsultasVentasTest, RendimientoDeEstilistasJuntaLaHistoriaYElDia)
{
    // CONGEN holds the history and COMANDAS the day. This row and the six sale lines of SetUp, the
    // open one included, make the seven expected below.
    ConexionBD().comando("INSERT INTO CONGEN (IdComanda, NombreProducto, Cantidad, Mesero, "
                         "Especie, Concepto, Fecha, BImp, ImpVr) VALUES (5, 'CORTE', -1, 'ANA', "
                         "'Tarjeta', 'Ventas', '2024-03-04', 20000, 0)");
    // The call rewrites both dates in place from dashes to slashes, so it is given variables that
    // can be checked afterwards.
    QString desde = QStringLiteral("2024-03-04");
    QString hasta = QStringLiteral("2024-03-05");

    Recordset rs = DAO_Comandas().getRendimientoEstilistaRs(desde, hasta);

    EXPECT_EQ(desde, "2024/03/04");
    EXPECT_EQ(hasta, "2024/03/05");
    EXPECT_THAT(columnasDe(rs), ElementsAre("IDCOMANDA", "MESERO", "NOMBREPRODUCTO", "CNT",
                                            "EFECTIVO", "TARJETA", "fecha", "DESCUENTO"));
    EXPECT_EQ(rs.RecordCount(), 7) << "the history's line and the day's six";
    EXPECT_EQ(rs.texto("MESERO"), "ANA");
    QString soloAyer = QStringLiteral("2024-03-04");
    EXPECT_EQ(DAO_Comandas().getRendimientoEstilistaRs(soloAyer, soloAyer).RecordCount(), 1);
}

} // namespace
