/*
 * Checks the ways an account or invoice leaves the day's sales: given away as a courtesy, turned
 * into a staff expense, voided, or kept with its values set to zero. Tests begin with an open
 * table 7 or with that table settled as invoice 1200, run one DAO_Comandas operation, and compare
 * the order rows, audit log, stock, summary and notices it leaves. Failure tests take a snapshot
 * first and expect exactly the same state afterwards, whether a table refused a write or the
 * station was killed halfway. The last group uses a second process to show that concurrent
 * courtesies wait for each other.
 */
#include "orders/DAO_Comandas.h"

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Courtesies, staff expenses and voids on a day whose next invoice number is 1200. The
// hamburger has a fixed recipe of two supplies; the open table 7 holds a hamburger with a side
// dish of fries, a coffee and a note row without a product.
class CortesiasComandasTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        producto("1001", "TINTO");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        insumo("20010001", "PAPA FRANCESA", 800);
        insumo("10010001", "PAN", 500);
        insumo("10010002", "CARNE", 3000);
        // Amounts are per unit sold: two hamburgers use 2 of bread and 0.4 of meat. The coffee has
        // no recipe, so it moves only itself in stock.
        receta("1002", "10010001", 1, "FIJO");
        receta("1002", "10010002", 0.2, "FIJO");
        cfg().cfgServicio = 10;
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1200 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        // The callback captures this test object, so it has to be set again for each test.
        EnlaceImpresionComandas::setValeCortesia(
            [this](const CuentaFactura &cuenta, const QString &concepto, qint32 numero) {
                const QString &mesa = cuenta.mesa;
                // Each entry reads like "7|GERENCIA|2 lineas|No 1". The two texts go in with one
                // arg call, so a percent sign in one of them cannot be taken for a later
                // placeholder.
                vales << QStringLiteral("%1|%2|%3 lineas|No %4")
                             .arg(mesa, concepto)
                             .arg(cuenta.lineas.size())
                             .arg(numero);
                // Runs inside the callback: if the voucher were printed before the account is
                // closed, its lines would still be pending at this point.
                EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = ? AND "
                                 "Estado = 'Pendiente'",
                                 {mesa}),
                          0)
                    << "printed once the courtesy is stored";
            });
    }

    // The open table 7: its hamburger line's IdComanda.
    static int mesaSiete()
    {
        // The value is that of the whole line, not of one unit: two hamburgers for 30000 and a
        // coffee for 2500 make an account of 32500. Sold quantities are negative.
        const int hamburguesa = venta("7", "1002", -2, 30000, 0, {{"Hora", "12:10:00"}});
        venta("7", "1001", -1, 2500, 0, {{"Mesero", "LUIS"}});
        // The note has neither code nor value. It separates the checks that follow order rows,
        // which count three, from those that follow products, which count two.
        fila({{"idmesa", "7"},
              {"NombreProducto", "SIN CEBOLLA"},
              {"Estado", "Pendiente"},
              {"Concepto", "Ventas"},
              {"Fecha", "2024-03-05"}});
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_EQ(ConexionBD().comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, "
                                       "CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                       "VALUES (?, 'HAMBURGUESA', 1002, 'PAPA FRANCESA', "
                                       "20010001, 2, 1600)",
                                       {hamburguesa}),
                  1);
        return hamburguesa;
    }

    // Table 7 settled in cash as invoice 1200, with a discount of 2500 and a tip of 3000.
    static void facturaPagada()
    {
        mesaSiete();
        qint32 factura = 0;
        QString mesa = QStringLiteral("7");
        // Invoice 0 together with the table asks for the open account. The discount of 2500 brings
        // 32500 down to the 30000 set below, and the tip raises the cash received to 33000.
        CuentaFactura c = DAO_Comandas().getCuenta(factura, mesa, 2500);
        c.totalPagar = Dinero::desde(30000);
        c.propina = Dinero::desde(3000);
        c.pagos = {{0, "Efectivo", Dinero::desde(33000), {}, {}}};
        ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);
        // Drops the notices of the settlement, so that later outbox counts belong to the operation
        // under test alone.
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
    }

    static int outbox(int tabla, const QString &funcion)
    {
        return contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ?",
                      {tabla, funcion});
    }

    // The courtesy vouchers printed, in order; empty means that none went out.
    QStringList vales;
};

// The order rows stay in COMANDAS, closed under the courtesy's concept, while the products are
// copied to CORRECCIONES. The copies keep the time and waiter of each line, and IdProducto holds
// the courtesy number.
TEST_F(CortesiasComandasTest, UnaCortesiaCierraLaCuentaYCopiaSusProductosConSuNumero)
{
    mesaSiete();

    const qint32 numero = DAO_Comandas().ConvertirCortesia("7", "GERENCIA", 0);

    EXPECT_EQ(numero, 1) << "the first courtesy of the day";
    Recordset copias =
        ConexionBD().Query("SELECT idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                           "Especie, Mesero, responsable, Concepto, Detalle, IdProducto, "
                           "IdFactura, horacorrec FROM CORRECCIONES ORDER BY IdComanda");
    // The note row is not copied because it has no product. The last field is the time of the
    // courtesy, unlike the line's own time in the sixth.
    EXPECT_THAT(filasDe(copias),
                ElementsAre("7|HAMBURGUESA|-2|30000|2024-03-05|12:10:00|Enviado Cortesia||"
                            "ANA|CAJERO UNO|GERENCIA||1|0|12:30:45",
                            "7|TINTO|-1|2500|2024-03-05|12:00:00|Enviado Cortesia||LUIS|"
                            "CAJERO UNO|GERENCIA||1|0|12:30:45"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Concepto = "
                     "'GERENCIA' AND Especie = 'Cortesia' AND Estado = 'Cancelado'"),
              3)
        << "the note row closes too";
    EXPECT_EQ(outbox(6, "A"), 3);
    // Giving the account away also takes its side dish out of stock: the two portions of fries.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = "
                     "'Consumo Acompañamiento GERENCIA' AND Cantidad = -2"),
              1);
    EXPECT_EQ(vales, QStringList{"7|GERENCIA|2 lineas|No 1"})
        << "the voucher shows the account as it was, with the courtesy's number";
}

// A staff expense leaves audit rows with the same Estado as a courtesy and with 12 in IdProducto.
// Were those counted, the courtesy after it would be number 13; it must be 2.
TEST_F(CortesiasComandasTest, LasCortesiasDelDiaSeNumeranUnaTrasOtraSinContarGastosNiAnulaciones)
{
    facturaPagada();
    venta("8", "1001", -1, 2500, 0);
    venta("9", "1001", -1, 2500, 0);

    EXPECT_EQ(DAO_Comandas().ConvertirCortesia("8", "GERENCIA", 0), 1);
    ASSERT_TRUE(DAO_Comandas().ConvertirGastoPersonal(1200, "Gasto Personal", false));
    EXPECT_EQ(DAO_Comandas().ConvertirCortesia("9", "CUMPLEANOS", 0), 2);
    // Table 10 has no lines, so the number comes back without being used up and no voucher is
    // printed. A result other than 0 therefore does not prove that something was given away.
    EXPECT_EQ(DAO_Comandas().ConvertirCortesia("10", "CUMPLEANOS", 0), 3)
        << "nothing to give away: the next number, still free";
    EXPECT_EQ(vales, (QStringList{"8|GERENCIA|1 lineas|No 1", "9|CUMPLEANOS|1 lineas|No 2"}));
}

// The call returns the next free number, 1, even though it does nothing, so the proof lies in the
// unchanged state and in the missing voucher.
TEST_F(CortesiasComandasTest, UnaCuentaYaPagadaNoSeRegalaNiSeImprime)
{
    facturaPagada();
    const QStringList antes = estado();

    EXPECT_EQ(DAO_Comandas().ConvertirCortesia("7", "GERENCIA", 1200), 1);

    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(vales.isEmpty());
}

// Follows one invoice through every table it touches: its rows and postings disappear, and its
// products reappear in the audit log, the summary at value zero and the stock movements.
TEST_F(CortesiasComandasTest, UnGastoPersonalSacaLaFacturaDelDiarioYCargaElInventario)
{
    facturaPagada();

    ASSERT_TRUE(DAO_Comandas().ConvertirGastoPersonal(1200, "Gasto Personal", false));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0) << "its discount posting goes";
    // Here IdProducto is not a courtesy number, although the Estado is the same; IdFactura keeps
    // the link to the removed invoice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Enviado Cortesia' AND "
                     "Concepto = 'Gasto Personal' AND IdProducto = 12 AND IdFactura = 1200 AND "
                     "Especie = 'Efectivo'"),
              2);
    Recordset resumen = ConexionBD().Query(
        "SELECT Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo FROM RVENT ORDER BY id");
    ASSERT_EQ(resumen.RecordCount(), 2);
    EXPECT_EQ(resumen.texto("Concepto"), "Gasto Personal");
    EXPECT_EQ(resumen.texto("NombreProducto"), "HAMBURGUESA");
    EXPECT_EQ(resumen.numero("Cantidad"), -2);
    // The quantity stays for the consumption figures while the amount is zero, as a staff expense
    // brings in no money.
    EXPECT_EQ(resumen.numero("Valor"), 0);
    EXPECT_EQ(resumen.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(resumen.texto("Codigo"), "1002");
    Recordset stock = ConexionBD().Query(
        "SELECT Codigo, Concepto, Cantidad, Detalle, Item FROM movinvhoy ORDER BY ID");
    QStringList movimientos;
    for (stock.MoveFirst(); !stock.eof(); stock.MoveNext()) {
        movimientos << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(stock.texto("Codigo"), stock.texto("Concepto"))
                           .arg(stock.numero("Cantidad"))
                           .arg(stock.texto("Detalle"))
                           .arg(stock.numero("Item"));
    }
    // Side dishes come first, then each product followed by its recipe supplies. For the two
    // hamburgers the bread is 1 x -2 = -2 and the meat 0.2 x -2 = -0.4.
    EXPECT_THAT(
        movimientos,
        ElementsAre("20010001|Consumo Acompañamiento Gasto Personal|-2|Acompañamiento de "
                    "HAMBURGUESA|0",
                    "1002|Producto Vendido Gasto Personal|-2|Producto Vendido 2024-03-05|5",
                    "10010001|Producto Preparado Gasto Personal|-2|Insumo de HAMBURGUESA "
                    "2024-03-05|5",
                    "10010002|Producto Preparado Gasto Personal|-0.4|Insumo de "
                    "HAMBURGUESA 2024-03-05|5",
                    "1001|Producto Vendido Gasto Personal|-1|Producto Vendido 2024-03-05|5"));
    EXPECT_EQ(outbox(7, "A"), 2);
    EXPECT_EQ(outbox(6, "E"), 5) << "the three rows of the table and the two money rows";
    EXPECT_EQ(outbox(9, "E"), 1);
    EXPECT_EQ(control("IdFactura").toInt(), 1201) << "kept without recuperaNumeracion";
}

struct CasoNumeracion {
    const char *nombre;
    int siguiente; // the next invoice number before the staff expense
    int despues;
};

// Asks for the invoice number to be given back, which is possible only while no later invoice has
// been issued.
class RecuperaNumeracionTest : public CortesiasComandasTest,
                               public ::testing::WithParamInterface<CasoNumeracion> {};

TEST_P(RecuperaNumeracionTest, SoloLaUltimaFacturaDevuelveSuNumero)
{
    facturaPagada();
    // Sets the counter by hand instead of settling a second invoice: 1202 stands for a day on
    // which 1201 was issued after ours.
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = ? WHERE NombreProducto = "
                         "'Registro de Control'",
                         {GetParam().siguiente});

    ASSERT_TRUE(DAO_Comandas().ConvertirGastoPersonal(1200, "Gasto Personal", true));

    EXPECT_EQ(control("IdFactura").toInt(), GetParam().despues);
}

// With 1201 as next number, invoice 1200 is the last one and the counter goes back to 1200. With
// 1202 it must stay, since going back would end in giving out 1201 twice.
INSTANTIATE_TEST_SUITE_P(Casos, RecuperaNumeracionTest,
                         ::testing::Values(CasoNumeracion{"LaUltima", 1201, 1200},
                                           CasoNumeracion{"OtraDespues", 1202, 1202}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The invoice is paid partly with a reservation's deposit, so the void has to undo the
// reservation, the use of the deposit and the customer's charge along with the sale itself.
TEST_F(CortesiasComandasTest, AnularDeshaceLaFacturaSuReservaYSuCreditoAlCliente)
{
    // The second reservation is a decoy: its code and its customer are both 1200, the invoice
    // number, so a lookup on the wrong column would hit it.
    ASSERT_EQ(
        ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Abono, Estado, IdTercero) VALUES "
                             "(12, 10000, 'Pendiente', 55), (1200, 0, 'Pendiente', 1200)"),
        2);
    // The deposit hangs on the reservation through IdFactura '12', which here is the reservation's
    // code and not an invoice. Its value is negative.
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                         "Nombre, Estado, IdFactura, Concepto, ok, idproducto) VALUES "
                         "(1, 'Cuenta Por Pagar', 1, -10000, '2024-03-01', 'CENTRAL RESERVAS', "
                         "'Pendiente', '12', 'Abono Reserva 2024-03-05', 0, 'Efectivo')");
    const int idCliente = cliente("Simplificado", 0, 0);
    mesaSiete();
    qint32 ninguna = 0;
    QString mesa = QStringLiteral("7");
    CuentaFactura c = DAO_Comandas().getCuenta(ninguna, mesa, 0);
    c.tercero.idTercero = idCliente;
    c.idReserva = 12;
    // Without a discount the account is 32500, covered by 22500 in cash and the deposit of 10000.
    c.pagos = {{0, "Efectivo", Dinero::desde(22500), {}, {}},
               {9, "Reservas", Dinero::desde(10000), {}, {}}};
    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);
    // Two charges name the same invoice but belong to different parties. The void may remove the
    // one of the invoice's customer and must leave the one of 77.
    for (const int parte : {idCliente, 77}) {
        ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, "
                             "Fecha, Estado, IdFactura, Concepto, ok, idproducto) VALUES (?, "
                             "'Cuenta Por Cobrar', 1, 22500, '2024-03-05', 'Pendiente', '1200', "
                             "'Consumo Factura N° 1200', 0, 'ND')",
                             {parte});
    }
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    ASSERT_TRUE(DAO_Comandas().AnularFactura(1200, "COBRO DOBLE"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Factura Anulada' AND "
                     "Detalle = 'COBRO DOBLE' AND IdProducto = 12 AND IdFactura = 1200"),
              2);
    EXPECT_EQ(outbox(28, "A"), 2);
    EXPECT_EQ(outbox(6, "E"), 5);
    // The reservation goes back to pending and lets go of the invoice but keeps its own customer,
    // 55, even though the invoice was made out to another.
    Recordset reserva = ConexionBD().Query("SELECT * FROM RESERVAS WHERE IdCodigo = 12");
    EXPECT_EQ(reserva.texto("Estado"), "Pendiente");
    EXPECT_EQ(reserva.entero("IdFactura"), 0);
    EXPECT_EQ(reserva.entero("IdTercero"), 55);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVAS WHERE IdCodigo = 1200 AND IdTercero = 1200"), 1)
        << "a customer number equal to the invoice's reopens nothing";
    // The deposit becomes available again: no means of payment, no payment date, and pending as
    // before the settlement.
    Recordset abono = ConexionBD().Query("SELECT * FROM CXPG WHERE IdFactura = '12'");
    EXPECT_EQ(abono.texto("Estado"), "Pendiente");
    EXPECT_EQ(abono.texto("Especie"), "");
    EXPECT_TRUE(abono.Fields("FechaPago").isNull());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0)
        << "the deposit's till row goes with the settlement's postings";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'Consumo Factura N° 1200'"), 1);
    // The query selects a column instead of a count, so contar returns the owner of the one charge
    // left.
    EXPECT_EQ(contar("SELECT IdEmpleado FROM CXPG WHERE Concepto = 'Consumo Factura N° 1200'"), 77)
        << "only the invoice's own customer's charge";
    EXPECT_EQ(outbox(11, "E"), 1);
    EXPECT_EQ(outbox(11, "A"), 1);
    EXPECT_EQ(outbox(9, "E"), 1);
}

// An unknown invoice is answered with false and without a write, so the caller can tell it from a
// void that was carried out.
TEST_F(CortesiasComandasTest, AnularUnaFacturaQueNoExisteNoHaceNada)
{
    facturaPagada();
    const QStringList antes = estado();

    EXPECT_FALSE(DAO_Comandas().AnularFactura(999, "ERROR"));

    EXPECT_EQ(estado(), antes);
}

// Unlike the staff expense, this keeps the invoice's rows under their number and sets values and
// quantities to zero.
TEST_F(CortesiasComandasTest, RegistrarCortesiaQuitaElValorYLoDejaEnElNombreDeLosPagos)
{
    facturaPagada();

    ASSERT_TRUE(DAO_Comandas().RegistrarCortesia(1200));

    Recordset filas = ConexionBD().Query(
        "SELECT NombreProducto, Valor, Cantidad, Especie FROM COMANDAS WHERE IdFactura = 1200 "
        "ORDER BY IdComanda");
    QStringList vistas;
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        vistas << QStringLiteral("%1|%2|%3|%4")
                      .arg(filas.texto("NombreProducto"))
                      .arg(filas.numero("Valor"))
                      .arg(filas.numero("Cantidad"))
                      .arg(filas.texto("Especie"));
    }
    // The amounts received survive only as text at the end of the name: the tip of 3000 and the
    // sale of 30000, which together are the 33000 paid. Product rows keep their names unchanged.
    EXPECT_THAT(vistas, ElementsAre("HAMBURGUESA|0|0|", "TINTO|0|0|", "SIN CEBOLLA|0|0|",
                                    "Valor recibido propinas..-3000|0|0|Efectivo",
                                    "Valor recibido ventas..-30000|0|0|Efectivo"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Inventario Cortesia' AND "
                     "Valor = 0 AND Fecha = '2024-03-05'"),
              3);
    // One notice for each of the five rows listed above, the note included.
    EXPECT_EQ(outbox(6, "A"), 5);
}

// ---- Failures leave everything as it was ----

struct CasoFalloCortesia {
    const char *nombre;
    // Chooses both the starting state and the call: a courtesy needs the table open, the other two
    // need the invoice already settled.
    const char *operacion; // "cortesia", "gasto" or "anular"
    const char *tabla;
    const char *sentencia;
};

// The same check runs for three operations, each broken at different tables, so that a write left
// outside the transaction shows up as a difference in the snapshot.
class FalloCortesiaTest : public CortesiasComandasTest,
                          public ::testing::WithParamInterface<CasoFalloCortesia> {};

TEST_P(FalloCortesiaTest, UnaEscrituraQueFallaNoDejaNadaNiImprime)
{
    const CasoFalloCortesia &caso = GetParam();
    const QString operacion = QString::fromLatin1(caso.operacion);
    if (operacion == "cortesia") {
        mesaSiete();
    } else {
        facturaPagada();
    }
    // Taken before the table starts to refuse, once the preparation is complete.
    const QStringList antes = estado();
    fallaLaTabla(caso.tabla, caso.sentencia);
    dialogos->expectMessage(Kind::Plain);

    bool hecho = false;
    if (operacion == "cortesia") {
        // ConvertirCortesia reports failure as 0, whereas the other two operations return a bool.
        hecho = DAO_Comandas().ConvertirCortesia("7", "GERENCIA", 0) != 0;
    } else if (operacion == "gasto") {
        hecho = DAO_Comandas().ConvertirGastoPersonal(1200, "Gasto Personal", true);
    } else {
        hecho = DAO_Comandas().AnularFactura(1200, "ERROR");
    }

    EXPECT_FALSE(hecho);
    EXPECT_EQ(estado(), antes);
    // Matters for the courtesy: a voucher on paper could not be rolled back, so it must not go out
    // before the writes are committed.
    EXPECT_TRUE(vales.isEmpty());
}

// The refused writes range from the audit row to the notices and the deletions, so an operation is
// stopped after differing amounts of work.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalloCortesiaTest,
    ::testing::Values(CasoFalloCortesia{"CortesiaSinAuditoria", "cortesia", "CORRECCIONES",
                                        "INSERT"},
                      CasoFalloCortesia{"CortesiaSinStock", "cortesia", "movinvhoy", "INSERT"},
                      CasoFalloCortesia{"CortesiaSinBuzon", "cortesia", "COMUNICACIONES", "INSERT"},
                      CasoFalloCortesia{"GastoSinResumen", "gasto", "RVENT", "INSERT"},
                      CasoFalloCortesia{"GastoSinStock", "gasto", "movinvhoy", "INSERT"},
                      CasoFalloCortesia{"GastoSinBorrar", "gasto", "COMANDAS", "DELETE"},
                      CasoFalloCortesia{"GastoSinAsientos", "gasto", "COMANCYG", "DELETE"},
                      CasoFalloCortesia{"AnularSinAuditoria", "anular", "CORRECCIONES", "INSERT"},
                      CasoFalloCortesia{"AnularSinBuzon", "anular", "COMUNICACIONES", "INSERT"},
                      CasoFalloCortesia{"AnularSinAsientos", "anular", "COMANCYG", "DELETE"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A void whose audit row cannot be announced is undone whole: the central server would
// otherwise lose the invoice without the trace of why. The first product line fails before
// anything of the void is written; the second after the first line's audit row, its notice and
// its deletion.
struct CasoAvisoAnulacion {
    const char *nombre;
    const char *producto; // the product line whose audit notice is refused
};

void PrintTo(const CasoAvisoAnulacion &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// The parameter names the product whose notice fails, which decides how far the void gets before
// it has to be undone.
class AvisoAnulacionTest : public CortesiasComandasTest,
                           public ::testing::WithParamInterface<CasoAvisoAnulacion> {};

TEST_P(AvisoAnulacionTest, SinElAvisoDeSuAuditoriaLaFacturaQuedaComoEstaba)
{
    facturaPagada();
    // A courtesy of another table leaves notices and audit rows, which must stay as they are.
    venta("8", "1001", -1, 2500, 0);
    // Done before the snapshot and before the refusal is set up, so that this courtesy is complete
    // and counts as part of the state to be kept.
    ASSERT_EQ(DAO_Comandas().ConvertirCortesia("8", "GERENCIA", 0), 1);
    ASSERT_GT(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    const QStringList antes = estado();
    // The product name in the condition lets the notice of the other line through. With TINTO, the
    // hamburger's notice is written first and must then disappear again.
    fallaLaTabla("COMUNICACIONES", "INSERT",
                 QStringLiteral("NEW.Tabla = %1 AND NEW.Campo3 = '%2'")
                     .arg(DAO_Comunicaciones::Correcciones)
                     .arg(QString::fromLatin1(GetParam().producto)));
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_Comandas().AnularFactura(1200, "COBRO DOBLE"));

    EXPECT_EQ(estado(), antes) << "the invoice's rows, its postings, the summary, the audit log "
                                  "and the outbox as they were";
    // One message for the whole void: the first failure stops it, and no further command fails
    // after that.
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(dialogos->shown()[0].text.toStdString(), HasSubstr("tabla caida"));
    EXPECT_THAT(dialogos->shown()[0].text.toStdString(),
                HasSubstr("Error en el comando ejecutado"));
}

INSTANTIATE_TEST_SUITE_P(Casos, AvisoAnulacionTest,
                         ::testing::Values(CasoAvisoAnulacion{"PrimeraLinea", "HAMBURGUESA"},
                                           CasoAvisoAnulacion{"SegundaLinea", "TINTO"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The helper process stops in the middle of its transaction and reports the number it has taken,
// here 1. Killing it there must free both the database and the number, so the same courtesy then
// gets 1 from this process.
TEST_F(CortesiasComandasTest, UnaEstacionMuertaAMitadDeUnaCortesiaNoDejaNadaNiGastaElNumero)
{
    mesaSiete();
    const QStringList antes = estado();
    QString pausa;

    auto estacion = escrituraPausada({"cortesia", "7", "GERENCIA"}, &pausa);
    // Makes sure the station really reached the pause; killing it earlier would leave the state
    // unchanged without proving anything.
    ASSERT_EQ(pausa, "PAUSA 1");
    matar(*estacion);

    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(DAO_Comandas().ConvertirCortesia("7", "GERENCIA", 0), 1);
}

// The courtesy number is the day's largest plus one, read inside the courtesy's transaction:
// every write takes the database's write lock first, so a second station reads it only once the
// first has committed, and two courtesies given at once take 1 and 2, never 1 twice.
TEST_F(CortesiasComandasTest, DosEstacionesQueDanCortesiaALaVezTomanNumerosSeguidos)
{
    mesaSiete();
    venta("8", "1001", -1, 2500, 0);
    QString pausa;
    // This station now holds the write lock with number 1 taken but not committed.
    auto primera = escrituraPausada({"cortesia", "7", "GERENCIA"}, &pausa);
    ASSERT_EQ(pausa, "PAUSA 1");

    QProcess segunda;
    // Started by hand and not through escrituraPausada, which hands back the pause line: that line
    // cannot come while the first station holds the lock.
    segunda.start(QStringLiteral(ZAFIRO_ESCRITURA_PAUSADA),
                  {base->destino(), "cortesia", "8", "GERENCIA"});
    ASSERT_TRUE(segunda.waitForStarted(30000));
    // Silence is the expected result, so a passing test spends the full two seconds here. Any
    // output would mean that the second station got past the lock.
    EXPECT_FALSE(segunda.waitForReadyRead(2000))
        << "the second courtesy took a number while the first was uncommitted: "
        << segunda.readAll().toStdString();
    // The line break lets the first station go on and commit, which frees the lock for the second.
    primera->write("\n");
    ASSERT_TRUE(primera->waitForFinished(30000));
    // Output may arrive in pieces, so this waits for a complete line. It also ends when the
    // process finishes or the time runs out, and the comparison with "PAUSA 2" then fails instead
    // of hanging.
    while (!segunda.canReadLine() && segunda.waitForReadyRead(30000)) {
    }
    const QString pausaSegunda = QString::fromUtf8(segunda.readLine()).trimmed();
    // The second station pauses as well once it has its number, and needs its own line break to
    // commit.
    segunda.write("\n");
    ASSERT_TRUE(segunda.waitForFinished(30000));

    EXPECT_EQ(primera->exitCode(), 0);
    EXPECT_EQ(pausaSegunda, "PAUSA 2");
    EXPECT_EQ(segunda.exitCode(), 0);
    // Counts tables and not rows, because table 7 leaves two audit rows under one number. One
    // table per number shows that the two courtesies did not share it.
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT idmesa) FROM CORRECCIONES WHERE Estado = 'Enviado "
                     "Cortesia' AND IdProducto = 1"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT idmesa) FROM CORRECCIONES WHERE Estado = 'Enviado "
                     "Cortesia' AND IdProducto = 2"),
              1);
}

// The void that succeeds at the end shows that the killed station left neither a lock nor a
// half-removed invoice behind.
TEST_F(CortesiasComandasTest, UnaEstacionMuertaAMitadDeUnaAnulacionNoDejaNada)
{
    facturaPagada();
    const QStringList antes = estado();
    QString pausa;

    auto estacion = escrituraPausada({"anular", "1200", "ERROR"}, &pausa);
    ASSERT_EQ(pausa, "PAUSA 1");
    matar(*estacion);

    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(DAO_Comandas().AnularFactura(1200, "ERROR"));
}

} // namespace
