/*
 * Settles open accounts through CancelarCuenta against a test database and checks the rows,
 * figures and messages it produces. A test writes sale lines with venta, reads them as a
 * CuentaFactura through abierta, sets payments, tip and change on it, and settles; on success the
 * same record must then hold the invoice as stored. Lines and money rows are checked in COMANDAS,
 * postings in COMANCYG, audit rows in CORRECCIONES and the outbox in COMUNICACIONES. The shared
 * fixture puts the invoice counter at 1200, so a first settlement returns 1200, while a refused or
 * failed one returns 0 and must leave estado() unchanged.
 */
#include "orders/CifrasCaja.h"
#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "parties/DAO_Terceros.h"

#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/TextoLegible.h"

#include <QTime>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The settlement of an account on a day whose next invoice number is 1200, with "Redondear
// Valores" on, tips handled with a service charge of 10 % and the establishment in the common
// regime.
class LiquidacionCuentaTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the products, settings and counter below are
        // written on top of what it prepares. Tests change single settings afterwards, before they
        // create lines or read the account.
        PruebaComandas::SetUp();
        producto("1001", "TINTO");
        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        cfg().cfgPropina = true;
        cfg().cfgServicio = 10;
        cfg().cfgRedondearValores = true;
        cfg().cfgRegimen = QStringLiteral("Comun");
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA FONDA");
        cfg().cfgValorDomicilio = 3000;
        // The next invoice number lives in a control row of COMANDAS itself, not in a table of its
        // own. Exactly one row must match: with none updated, the 1200 and 1201 expected
        // throughout would depend on whatever the base fixture left there.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1200 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        // The logged-in cashier signs what a settlement writes: the name ends up in Mesero and the
        // nick in Nick of the money rows, which is where "CAJERO UNO|CAJ" in the expected rows
        // comes from.
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        cajero.setNick(QStringLiteral("CAJ"));
        setUsuarioActual(cajero);
    }

    // The open account as the payment panel reads it (with the account discount it applies).
    static CuentaFactura abierta(const QString &mesa, double descuento = 0)
    {
        // Factura 0 asks for the account by its table rather than by an invoice number. Both
        // arguments are local variables, so the caller's table name stays untouched whatever the
        // call does with them.
        qint32 factura = 0;
        QString cuenta = mesa;
        CuentaFactura c = DAO_Comandas().getCuenta(factura, cuenta, descuento);
        // Each test states its own payments, so whatever the reading put in the list is dropped.
        // Tip, change and totals stay as getCuenta returned them; a test that depends on one of
        // those sets it itself.
        c.pagos.clear();
        return c;
    }

    // The money rows of the invoice: name, amount, kind, means, change, total, means code.
    static QStringList filasDeCaja()
    {
        // Ordering by IdComanda gives the rows in the order they were written, which the exact
        // list comparisons rely on. Money received is stored negative here, while the payments of
        // a CuentaFactura are positive: 50000 paid shows as -50000.
        return filasDe(ConexionBD().Query(
            "SELECT NombreProducto, Valor, Especie, Detalle, Detalle1, Detalle2, ok, IdProducto, "
            "IdFactura, Mesero, Nick, desp, despCoc, tin FROM COMANDAS "
            "WHERE Concepto = 'Caja Recibido' ORDER BY IdComanda"));
    }

    // Counts the queued notices for one table code. In these tests 6 goes with COMANDAS rows, 9
    // with COMANCYG postings, 11 with reservation deposits and 28 with the audit row of a changed
    // tip.
    static int outbox(int tabla)
    {
        return contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ?", {tabla});
    }
};

// The basic settlement, traced: a line of 50000 with 3704 of tax has a base of 46296. The
// customer's 55000 is split into 5000 of tip and 50000 of sales, one money row for each, with the
// tip's row written first.
TEST_F(LiquidacionCuentaTest, UnaMesaPagadaEnEfectivoConPropinaQuedaFacturadaYCuadrada)
{
    venta("7", "1002", -1, 50000, 3704, {{"Impx", "INC"}});
    CuentaFactura c = abierta("7");
    // A payment carries the tip inside its amount but not the change: 55000 is 50000 for the bill
    // plus 5000 of tip, and the 5000 handed back is given apart in cambio.
    c.pagos = {{0, "Efectivo", Dinero::desde(55000), {}, {}}};
    c.propina = Dinero::desde(5000);
    c.cambio = Dinero::desde(5000);

    const qint32 factura = DAO_Comandas().CancelarCuenta(c, QString());

    EXPECT_EQ(factura, 1200);
    Recordset linea = ConexionBD().Query(
        "SELECT Estado, IdFactura, Especie, BImp, ImpVr FROM COMANDAS WHERE Concepto = 'Ventas'");
    EXPECT_EQ(linea.texto("Estado"), "Cancelado");
    EXPECT_EQ(linea.entero("IdFactura"), 1200);
    EXPECT_EQ(linea.texto("Especie"), "Efectivo");
    EXPECT_EQ(linea.numero("BImp"), 46296) << "no discount: the base stays";
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido propinas|-5000|Efectivo|Efectivo|||0|12|1200|"
                            "CAJERO UNO|CAJ|X|Y|O",
                            "Valor recibido ventas|-50000|Efectivo|Efectivo|5000|50000|0|12|1200|"
                            "CAJERO UNO|CAJ|X|Y|O"));
    EXPECT_EQ(c.idFactura, 1200);
    EXPECT_EQ(c.propina.aDouble(), 5000);
    EXPECT_EQ(c.pagado.aDouble(), 50000);
    // Cash received is what the drawer kept plus the change: 55000 + 5000. Neither money row holds
    // this sum by itself, so it must be worked out from both rows and the change.
    EXPECT_EQ(c.efectivoRecibido.aDouble(), 60000);
    EXPECT_EQ(c.propinaSugerida.aDouble(), 4600) << "10 % of 46296, rounded down to 50";
    EXPECT_EQ(outbox(6), 3) << "the line and the two money rows";
    EXPECT_EQ(outbox(28), 1) << "only the tip's audit row";
    Recordset auditoria = ConexionBD().Query(
        "SELECT Valor, NombreProducto, Estado, responsable, Mesero, IdFactura, idmesa "
        "FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina'");
    ASSERT_FALSE(auditoria.eof());
    // The audit stores the difference, not the tip: 5000 given less the 4600 suggested. A tip
    // equal to the suggestion writes no such row, as the tests further down check.
    EXPECT_EQ(auditoria.numero("Valor"), 400);
    EXPECT_EQ(auditoria.texto("Estado"), "Propinas");
    EXPECT_EQ(auditoria.texto("Mesero"), "CAJERO UNO");
    EXPECT_EQ(auditoria.entero("IdFactura"), 1200);
    EXPECT_EQ(auditoria.texto("idmesa"), "7");
    EXPECT_EQ(control("IdFactura").toInt(), 1201);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente'"), 0);
}

// A reversed invoice keeps its number, so paying it again returns 1200 and its rows pile up under
// that number. The outbox must carry just what this second settlement wrote, not all the rows that
// share the number.
TEST_F(LiquidacionCuentaTest, UnaFacturaReversadaPagadaDeNuevoEnviaSoloLoQueCambio)
{
    venta("7", "1002", -1, 50000, 3704, {{"Impx", "INC"}});
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", Dinero::desde(55000), {}, {}}};
    c.propina = Dinero::desde(5000);
    c.cambio = Dinero::desde(5000);
    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);
    // The invoice as a reversal leaves it (already queued by the reversal): its payments
    // cancelled with their amounts in their names, its line pending again under its number.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET NombreProducto = NombreProducto || '..' "
                                   "|| CAST(Valor AS VARCHAR(20)), Valor = 0 "
                                   "WHERE Concepto = 'Caja Recibido'"),
              2);
    // The lines keep their IdFactura when they go back to pending; that is what makes the second
    // settlement reuse 1200 instead of taking 1201 from the counter.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pendiente', Especie = '', "
                                   "ok = '0' WHERE Concepto = 'Ventas'"),
              1);
    // Emptying the outbox separates the two settlements: the notices counted below can then only
    // come from the second one. The comparison with 0 merely rejects a failed statement, as the
    // number of rows deleted does not matter.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    CuentaFactura otra = abierta("7");
    otra.pagos = {{0, "Efectivo", Dinero::desde(50000), {}, {}}};
    // With a tip of zero no tip row is written, so this payment adds a single money row.
    otra.propina = Dinero();

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(otra, QString()), 1200);

    // One sale line, the two cancelled money rows of the first payment and the one new sales row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200"), 4);
    QStringList enviadas;
    Recordset rs = ConexionBD().Query(
        "SELECT C.NombreProducto, C.Valor, C.Estado FROM COMUNICACIONES B INNER JOIN COMANDAS C "
        "ON CAST(C.IdComanda AS VARCHAR(20)) = B.Campo1 WHERE B.Tabla = 6 ORDER BY B.Id");
    for (; !rs.eof(); rs.MoveNext()) {
        enviadas << rs.texto("NombreProducto") + u'|' + FormatoFijo::numero(rs.numero("Valor")) +
                        u'|' + rs.texto("Estado");
    }
    EXPECT_THAT(enviadas, ElementsAre("HAMBURGUESA|50000|Cancelado",
                                      "Valor recibido ventas|-50000|Cancelado"))
        << "the cancelled payments travelled with the reversal and are not sent again";
    EXPECT_EQ(outbox(6), 2);
}

// The tip is taken from the payments in list order until it is covered. Of a 15000 tip, the 10000
// in cash goes entirely to it and the card gives the other 5000; the remaining 15000 of the card
// pays the bill. No cash sales row appears, because nothing of the cash is left.
TEST_F(LiquidacionCuentaTest, UnaPropinaPagadaConDosMediosSeTomaPrimeroDeLosPagosEnOrden)
{
    venta("7", "1001", -1, 15000, 0);
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", Dinero::desde(10000), {}, {}},
               {2, "Tarjeta", Dinero::desde(20000), {}, {}}};
    c.propina = Dinero::desde(15000);

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QStringLiteral("GERENTE")), 1200);

    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido propinas|-10000|Efectivo|Efectivo|||0|12|1200|"
                            "CAJERO UNO|CAJ|X|Y|O",
                            "Valor recibido propinas|-5000|Tarjeta|Tarjeta|||2|12|1200|"
                            "CAJERO UNO|CAJ|X|Y|O",
                            "Valor recibido ventas|-15000|Tarjeta|Tarjeta|0|15000|2|12|1200|"
                            "CAJERO UNO|CAJ|X|Y|O"));
    // The query covers the whole of COMANDAS, so it proves two things: the sale line is marked
    // Mixto, and the money rows are not, as they keep the means of their own payment.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Especie = 'Mixto'"), 1);
    EXPECT_EQ(c.propina.aDouble(), 15000);
    EXPECT_EQ(c.pagado.aDouble(), 15000);
    Recordset auditoria = ConexionBD().Query(
        "SELECT Valor, responsable FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina'");
    EXPECT_EQ(auditoria.numero("Valor"), 13500) << "15000 against the suggested 1500";
    // The second argument of CancelarCuenta is the person who answers for the changed tip, stored
    // in responsable; Mesero stays the cashier who is logged in.
    EXPECT_EQ(auditoria.texto("responsable"), "GERENTE");
}

// When several payments cover the sale, the change must be stored once. Written on both rows, it
// would be counted twice by whoever adds up the cash received.
TEST_F(LiquidacionCuentaTest, SoloLaPrimeraFilaDeVentasLlevaElCambio)
{
    venta("7", "1001", -1, 50000, 0);
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", Dinero::desde(30000), {}, {}},
               {2, "Tarjeta", Dinero::desde(20000), {}, {}}};
    c.propina = c.propinaSugerida;
    // The suggested tip is 5000, 10 % of 50000, so the card payment becomes 25000 and the payments
    // add up to 55000. The tip still comes out of the first payment: 5000 of the cash, which
    // leaves 25000 in cash and 25000 on the card as the two sales rows.
    c.pagos[1].valor += c.propina;
    c.cambio = Dinero::desde(2000);

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    Recordset rs =
        ConexionBD().Query("SELECT Detalle1, Detalle2 FROM COMANDAS WHERE "
                           "NombreProducto = 'Valor recibido ventas' ORDER BY IdComanda");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Detalle1"), "2000");
    // Detalle2 holds the total of the bill, not the part this row pays, which is 25000.
    EXPECT_EQ(rs.texto("Detalle2"), "50000");
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Detalle1"), "0");
    EXPECT_EQ(c.cambio.aDouble(), 2000) << "read back from the first cash row";
    // 30000 of cash kept plus 2000 of change; the card does not count towards it.
    EXPECT_EQ(c.efectivoRecibido.aDouble(), 32000);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina'"),
              0)
        << "the suggested tip kept";
    EXPECT_EQ(outbox(28), 0);
}

// For this delivery account the tip field carries the delivery charge. It is stored under its own
// name instead of the tip's, and the amount to compare with is cfgValorDomicilio, 3000, not the 10
// % service charge, which would be 2000.
TEST_F(LiquidacionCuentaTest, UnDomicilioCobraSuCargoComoValorRecibidoDomicilio)
{
    venta("2001", "1001", -1, 20000, 0);
    CuentaFactura c = abierta("2001");
    c.pagos = {{0, "Efectivo", Dinero::desde(23000), {}, {}}};
    c.propina = Dinero::desde(3000);

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = "
                     "'Valor recibido domicilio' AND Valor = -3000"),
              1);
    EXPECT_EQ(c.propina.aDouble(), 3000);
    EXPECT_EQ(outbox(28), 0) << "the delivery charge is the suggested one";
}

// ---- Kind of payment of the invoice and of its postings ----

struct CasoEspecie {
    const char *nombre;
    QList<PagoCuenta> pagos;
    // Means expected on the sale line: the payments' common one, or "Mixto" when cash and another
    // means are combined.
    const char *especieFactura;
    // Means expected on the discount posting. It differs from the invoice's in the mixed case,
    // where the posting takes "Tarjeta" because it does not use "Mixto".
    const char *especieAsiento;
    // The posting's means code: "0" for cash and "99" for the other cases here, whatever code the
    // payment itself had (1, 2 or 3).
    const char *okAsiento;
    QStringList especiesPagos;
};

class EspecieLiquidacionTest : public LiquidacionCuentaTest,
                               public ::testing::WithParamInterface<CasoEspecie> {};

// One line of 55000 with 5000 off leaves 50000, which the payments of each case add up to exactly.
// No tip is set, so each payment gives a single money row and especiesPagos can be compared one to
// one with the payments.
TEST_P(EspecieLiquidacionTest, LaFacturaYSuDescuentoTomanLaEspecieDeLosPagos)
{
    const CasoEspecie &caso = GetParam();
    venta("7", "1001", -1, 55000, 0);
    CuentaFactura c = abierta("7", 5000);
    c.pagos = caso.pagos;
    c.detalleDescuento = QStringLiteral("CLIENTE FRECUENTE");

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND Especie = ?",
                     {caso.especieFactura}),
              1);
    Recordset asiento = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(asiento.RecordCount(), 1);
    EXPECT_EQ(asiento.texto("NombreProducto"), "Descuentos en Ventas");
    EXPECT_EQ(asiento.numero("Valor"), 5000);
    EXPECT_EQ(asiento.texto("Especie"), caso.especieAsiento);
    EXPECT_EQ(asiento.texto("ok"), caso.okAsiento);
    // The posting's detail joins the invoice number with the reason typed for the discount, so it
    // cannot be written before the number has been taken.
    EXPECT_EQ(asiento.texto("Detalle"), "Fact N° 1200 CLIENTE FRECUENTE");
    EXPECT_EQ(asiento.texto("CodigoC"), "417501001");
    QStringList especies;
    Recordset pagos = ConexionBD().Query("SELECT Especie FROM COMANDAS WHERE "
                                         "Concepto = 'Caja Recibido' ORDER BY IdComanda");
    for (pagos.MoveFirst(); !pagos.eof(); pagos.MoveNext()) {
        especies << pagos.texto("Especie");
    }
    EXPECT_EQ(especies, caso.especiesPagos);
    EXPECT_EQ(c.totalPagar.aDouble(), 50000);
    EXPECT_EQ(c.valorDescuento.aDouble(), 5000);
}

// The third case has no cash: a card and a voucher. Both money rows are stored as "Tarjeta", and
// so is the invoice, so "Mixto" does not mean two payments but cash together with something else.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspecieLiquidacionTest,
    ::testing::Values(CasoEspecie{"SoloEfectivo",
                                  {{0, "Efectivo", Dinero::desde(50000), {}, {}}},
                                  "Efectivo",
                                  "Efectivo",
                                  "0",
                                  {"Efectivo"}},
                      CasoEspecie{"EfectivoYTarjeta",
                                  {{0, "Efectivo", Dinero::desde(20000), {}, {}},
                                   {2, "Tarjeta", Dinero::desde(30000), {}, {}}},
                                  "Mixto",
                                  "Tarjeta",
                                  "99",
                                  {"Efectivo", "Tarjeta"}},
                      CasoEspecie{"PrimeroOtroMedio",
                                  {{1, "Tarjeta", Dinero::desde(20000), {}, {}},
                                   {3, "Bono", Dinero::desde(30000), {}, {}}},
                                  "Tarjeta",
                                  "Tarjeta",
                                  "99",
                                  {"Tarjeta", "Tarjeta"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Discounts: the bases the lines keep, the posting and one rule for the tip ----

TEST_F(LiquidacionCuentaTest, LosDescuentosReescalanLasBasesYElCargoSugeridoEsElMismoDespues)
{
    // Detalle1 is the line's own discount in money: 5000 of 50000 is 10 %, so the base of 42000
    // falls to 37800. The second line has neither tax nor discount and keeps its base of 30000.
    venta("7", "1002", -1, 50000, 8000, {{"Detalle1", "5000"}});
    venta("7", "1001", -1, 30000, 0);
    // The account discount, 10 % of what the line discounts leave.
    CuentaFactura c = abierta("7", 7500);
    ASSERT_EQ(c.descuentoLineas.aDouble(), 5000);
    EXPECT_EQ(c.propinaSugerida.aDouble(), 6100) << "10 % of (37800 + 30000) x 0.9 = 6102";
    // 80000 of lines less 5000 on the line and 7500 on the account. The 7500 is 10 % of the 75000
    // left after the line discount, which is the 0.9 applied to both bases below.
    c.totalPagar = Dinero::desde(67500);
    c.propina = c.propinaSugerida;
    c.pagos = {{0, "Efectivo", Dinero::desde(67500) + c.propina, {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    Recordset lineas =
        ConexionBD().Query("SELECT BImp, ImpVr FROM COMANDAS WHERE Concepto = 'Ventas' "
                           "ORDER BY IdComanda");
    // Both discounts are folded into the stored figures: 42000 x 0.9 = 37800, and x 0.9 again =
    // 34020. The tax is the rest of the net line: 50000 - 5000 = 45000, x 0.9 = 40500, less 34020
    // = 6480.
    EXPECT_DOUBLE_EQ(lineas.numero("BImp"), 34020) << "42000 - 10 % rounded, then x 0.9";
    EXPECT_DOUBLE_EQ(lineas.numero("ImpVr"), 6480);
    lineas.MoveNext();
    EXPECT_DOUBLE_EQ(lineas.numero("BImp"), 27000);
    EXPECT_EQ(lineas.numero("ImpVr"), 0);
    Recordset asiento = ConexionBD().Query("SELECT Valor, CodigoC FROM COMANCYG");
    // One posting holds 7500 + 5000. Two rows would make the single outbox notice checked at the
    // end fail.
    EXPECT_EQ(asiento.numero("Valor"), 12500) << "the account's and the lines' discounts";
    EXPECT_EQ(asiento.texto("CodigoC"), "417501001");
    EXPECT_EQ(c.totalPagar.aDouble(), 67500);
    // The suggestion must come out the same before and after the bases are rescaled. If the
    // discount were applied again to bases already reduced, the figure would drop and an untouched
    // tip would be audited as a change.
    EXPECT_EQ(c.propinaSugerida.aDouble(), 6100);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina'"),
              0);
    EXPECT_EQ(outbox(9), 1);
}

// One of 1.5 kilos of meat moved to another table (its tax the moved part's share, rounded), then
// 4,700 off it: what the payment panel shows and what the invoice stores are 47,300 at 19 %,
// base 39,748 and tax 7,552, not the moved figures scaled and rounded apart (39,747 + 7,553).
TEST_F(LiquidacionCuentaTest, UnaParteMovidaConDescuentoSeFacturaALaTasaDeSuImpuesto)
{
    // The tax rate is read from configuration by the name the line carries in Impx, so the entry
    // must say "IVA 19" with 19 before the account is read; otherwise the line's tax would have no
    // 19 % rate to be split at.
    ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 19', VR = '19' WHERE "
                                   "NOMBRE = 'Impuesto1'"),
              1);
    // 1.5 kilos for 78000 is 52000 a kilo. Moving one kilo to table 9 takes along two thirds of
    // the tax, 12454 / 1.5 = 8302.67, stored rounded; that rounding is what would spoil the
    // figures if they were later scaled.
    const int id = venta("5", "1002", -1.5, 78000, 12454, {{"Impx", "IVA 19"}});
    ASSERT_TRUE(DAO_Comandas().TrasladarProducto(id, "9", 1));
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Detalle1 = '4700' WHERE idmesa = '9'"), 1);
    CuentaFactura c = abierta("9");
    ASSERT_EQ(c.impuestos.size(), 1);
    EXPECT_EQ(c.impuestos.first().nombre, "IVA 19");
    // 52000 - 4700 = 47300, and 47300 / 1.19 = 39747.9, which rounds to 39748. The tax is the
    // remainder, 7552, so base and tax add up to the amount charged.
    EXPECT_EQ(c.impuestos.first().base, 39748);
    EXPECT_EQ(c.impuestos.first().valor, 7552);
    EXPECT_EQ(c.totalPagar.aDouble(), 47300);
    c.propina = c.propinaSugerida;
    c.pagos = {{0, "Efectivo", Dinero::desde(47300) + c.propina, {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_THAT(
        filasDe(ConexionBD().Query("SELECT Valor, BImp, ImpVr FROM COMANDAS WHERE idmesa = '9' AND "
                                   "Concepto = 'Ventas'")),
        ElementsAre("52000|39748|7552"));
    ASSERT_EQ(c.impuestos.size(), 1);
    EXPECT_EQ(c.impuestos.first().base, 39748);
    EXPECT_EQ(c.impuestos.first().valor, 7552);
}

// Without tips no tip is suggested, so an invoice paid without one is no change of the tip.
TEST_F(LiquidacionCuentaTest, SinPropinasNoSeAuditaNingunCambioDePropina)
{
    cfg().cfgPropina = false;
    venta("7", "1002", -1, 50000, 3704, {{"Impx", "INC"}});
    CuentaFactura c = abierta("7");
    EXPECT_EQ(c.propinaSugerida.aDouble(), 0);
    c.pagos = {{0, "Efectivo", Dinero::desde(50000), {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_EQ(c.propinaSugerida.aDouble(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina'"),
              0);
}

// With no discount on the lines or the account, the settlement must not touch the bases or write a
// posting. This is why the failure cases further down that break those two steps need a discount
// to reach them.
TEST_F(LiquidacionCuentaTest, SinDescuentosNoHayAsientoNiReescalado)
{
    venta("7", "1002", -1, 50000, 8000);
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", Dinero::desde(50000), {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    // contar returns the first column of the first row as a number, so this reads the base itself:
    // 50000 - 8000.
    EXPECT_EQ(contar("SELECT BImp FROM COMANDAS WHERE Concepto = 'Ventas'"), 42000);
}

// ---- Withholding ----

struct CasoRetencion {
    const char *nombre;
    const char *regimenEstacion;
    const char *regimenCliente;
    // The customer's rates are fractions, not percentages: 0.035 is 3.5 %. Zero means that the tax
    // does not apply to that customer.
    double tasaFuente;
    double tasaIca;
    // The value of the one line. It carries no tax, so the same figure is the amount sold and the
    // base of the withholding.
    double base;
    const char *concepto; // "" when nothing is withheld
    double valor;
    // The ledger account depends on the rate: 3.5 %, 1.5 % and any other rate at source have one
    // each in these cases, and ICA has its own.
    const char *cuenta;
};

class RetencionLiquidacionTest : public LiquidacionCuentaTest,
                                 public ::testing::WithParamInterface<CasoRetencion> {};

TEST_P(RetencionLiquidacionTest, SeRetieneLoQueLaReglaDeLaCuentaDice)
{
    const CasoRetencion &caso = GetParam();
    // Both the establishment and the customer must be in the common regime for anything to be
    // withheld, so the fixture's value is replaced here before the account is read.
    cfg().cfgRegimen = QString::fromLatin1(caso.regimenEstacion);
    const int idCliente = cliente(caso.regimenCliente, caso.tasaFuente, caso.tasaIca);
    venta("7", "1001", -1, caso.base, 0, {{"Tercero", QString::number(idCliente)}});
    CuentaFactura c = abierta("7");
    ASSERT_EQ(c.tercero.idTercero, idCliente);
    EXPECT_EQ(c.retencion.aDouble(), caso.valor) << "the screen shows what the settlement posts";
    // The total is cut to whole pesos, not rounded. The case just under the minimum shows it:
    // nothing is withheld from 803330.99, the customer pays 803330, and the 0.99 becomes a
    // discount row, which the query below has to leave out.
    const double aPagar = std::trunc(caso.base - caso.valor);
    EXPECT_EQ(c.totalPagar.aDouble(), aPagar);
    c.pagos = {{0, "Efectivo", Dinero::desde(aPagar), {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    // The cents a cut total leaves unpaid go to a discount row of their own (see below).
    Recordset rs =
        ConexionBD().Query("SELECT * FROM COMANCYG WHERE NombreProducto <> 'Descuentos en Ventas'");
    if (QString::fromLatin1(caso.concepto).isEmpty()) {
        EXPECT_EQ(rs.RecordCount(), 0);
    } else {
        ASSERT_EQ(rs.RecordCount(), 1) << "one row at most";
        EXPECT_EQ(rs.texto("NombreProducto"), caso.concepto);
        EXPECT_EQ(rs.numero("Cantidad"), 1);
        EXPECT_EQ(rs.numero("Valor"), caso.valor);
        EXPECT_EQ(rs.texto("CodigoC"), caso.cuenta);
        EXPECT_EQ(rs.texto("IdMesa"), "87");
        EXPECT_EQ(rs.texto("Concepto"), "Descuentos en Ventas");
        EXPECT_EQ(rs.texto("idproducto"), "12");
        EXPECT_EQ(rs.texto("ok"), "0");
        EXPECT_EQ(rs.texto("Especie"), "Efectivo");
        EXPECT_EQ(rs.texto("Estado"), "Cancelado");
        EXPECT_EQ(rs.texto("IdFactura"), "1200");
        EXPECT_EQ(rs.texto("Mesero"), "CAJERO UNO");
    }
    EXPECT_EQ(c.retencion.aDouble(), caso.valor) << "the invoice as stored holds the row written";
    EXPECT_EQ(c.totalPagar.aDouble(), aPagar);
}

// The cases fix the rule's edges. 803331 is the first amount withheld from and 803330.99 is not;
// its 3.5 % would be 28116.585, but the amount kept is 28100 with cfgRedondearValores on. With
// both rates set, the one at source wins and ICA is not added. The regime is compared without
// regard to case, hence "comun", "COMUN" and "Comun".
INSTANTIATE_TEST_SUITE_P(
    Casos, RetencionLiquidacionTest,
    ::testing::Values(CasoRetencion{"Fuente35", "Comun", "comun", 0.035, 0, 1000000,
                                    "Retencion Fuente", 35000, "236540001"},
                      CasoRetencion{"Fuente15", "Comun", "COMUN", 0.015, 0, 1000000,
                                    "Retencion Fuente", 15000, "236540002"},
                      CasoRetencion{"FuenteOtraTasa", "Comun", "Comun", 0.02, 0, 1000000,
                                    "Retencion Fuente", 20000, "236540003"},
                      CasoRetencion{"DosTasasSoloFuente", "Comun", "comun", 0.035, 0.01, 1000000,
                                    "Retencion Fuente", 35000, "236540001"},
                      CasoRetencion{"SoloIca", "Comun", "comun", 0, 0.01, 1000000, "Retencion ICA",
                                    10000, "236801001"},
                      CasoRetencion{"EnElMinimo", "Comun", "comun", 0.035, 0, 803331,
                                    "Retencion Fuente", 28100, "236540001"},
                      CasoRetencion{"BajoElMinimo", "Comun", "comun", 0.035, 0, 803330.99, "", 0,
                                    ""},
                      CasoRetencion{"EstacionSimplificada", "Simplificado", "comun", 0.035, 0,
                                    1000000, "", 0, ""},
                      CasoRetencion{"ClienteSimplificado", "Comun", "Simplificado", 0.035, 0,
                                    1000000, "", 0, ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A customer under the withholding rules pays the total cut to the currency unit: whole pesos,
// or cents with "Facturacion Decimales", where the till keeps the cents the lines carry and a
// cut to pesos would leave the invoice short of its own lines. What the cut leaves unpaid is
// granted as discount, so that the lines less the discounts and the withholding are the money
// received, as the cash screen and the day's journal require.
struct CasoCorteTotal {
    const char *nombre;
    bool decimales;
    double valor;     // the one line
    double descuento; // the account's discount, in money
    double retencion; // 3.5 % at source, from 803331 on
    double aPagar;
    double recorte; // the part of a unit the cut leaves unpaid
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print a case.
// Without it the struct would be shown as raw bytes, including a pointer and padding that can
// differ between runs.
void PrintTo(const CasoCorteTotal &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class CorteTotalLiquidacionTest : public LiquidacionCuentaTest,
                                  public ::testing::WithParamInterface<CasoCorteTotal> {};

// The same total has to appear in four places: on the panel before paying, in the money row, in
// the invoice handed back, and as lines less discounts less withholding. A cut applied in one of
// them and not in the others would unbalance the invoice by up to one currency unit.
TEST_P(CorteTotalLiquidacionTest, ElClienteDelRegimenComunPagaElTotalEnLaUnidadDeLaMoneda)
{
    const CasoCorteTotal &caso = GetParam();
    cfg().cfgFacturacionDecimales = caso.decimales;
    const int idCliente = cliente("COMUN", 0.035, 0);
    venta("7", "1001", -1, caso.valor, 0, {{"Tercero", QString::number(idCliente)}});
    CuentaFactura c = abierta("7", caso.descuento);
    EXPECT_EQ(c.retencion.aDouble(), caso.retencion);
    EXPECT_EQ(c.totalPagar.aDouble(), caso.aPagar) << "what the panel asks for";
    c.pagos = {{0, "Efectivo", Dinero::desde(caso.aPagar), {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    // Stored amounts may carry binary fractions, so the row is found within 0.001 and not by
    // equality. The sum Valor + ? is near zero because the money received is negative.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND "
                     "NombreProducto = 'Valor recibido ventas' AND ABS(Valor + ?) < 0.001",
                     {caso.aPagar}),
              1);
    EXPECT_EQ(c.totalPagar.aDouble(), caso.aPagar) << "the invoice as stored has the same total";
    EXPECT_EQ(c.pagado.aDouble(), caso.aPagar);
    EXPECT_NEAR(c.valorDescuento.aDouble(), caso.descuento + caso.recorte, 1e-9);
    const double descuentos =
        ConexionBD()
            .Query("SELECT COALESCE(SUM(Valor), 0) AS v FROM COMANCYG WHERE NombreProducto = "
                   "'Descuentos en Ventas'")
            .numero("v");
    EXPECT_NEAR(descuentos, caso.descuento + caso.recorte, 1e-9);
    // The cut goes into the same posting as the account's discount, not into a second one: 3882.5
    // + 0.5 gives one row of 3883. With neither of them, no posting is written.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Descuentos en "
                     "Ventas'"),
              caso.descuento + caso.recorte > 0 ? 1 : 0);
    EXPECT_NEAR(caso.valor - descuentos - caso.retencion, caso.aPagar, 1e-9)
        << "the invoice balances";
}

// 17300.5 - 2595.075 = 14705.425 is cut to 14705.42 and leaves 0.005, less than a cent, which must
// still be posted. 21282.29 has no exact binary form, so cutting it carelessly could lose a cent.
// With withholding, 1000000.75 - 35000 = 965000.75 is kept whole with decimals and becomes 965000
// without them.
INSTANTIATE_TEST_SUITE_P(
    Casos, CorteTotalLiquidacionTest,
    ::testing::Values(
        CasoCorteTotal{"SinDecimalesAlPeso", false, 21282.5, 0, 0, 21282, 0.5},
        CasoCorteTotal{"ConDecimalesAlCentavo", true, 21282.5, 0, 0, 21282.5, 0},
        CasoCorteTotal{"ConDecimalesCentavosSinRuido", true, 21282.29, 0, 0, 21282.29, 0},
        CasoCorteTotal{"ConDecimalesBajoElCentavo", true, 17300.5, 2595.075, 0, 14705.42, 0.005},
        CasoCorteTotal{"SinDecimalesConDescuento", false, 77650, 3882.5, 0, 73767, 0.5},
        CasoCorteTotal{"ConDecimalesYRetencion", true, 1000000.75, 0, 35000, 965000.75, 0},
        CasoCorteTotal{"SinDecimalesYRetencion", false, 1000000.75, 0, 35000, 965000, 0.75}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Reservation ----

TEST_F(LiquidacionCuentaTest, LaReservaUsadaQuedaCumplidaConSuFacturaYSusAbonosSaldados)
{
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Abono, "
                                   "Especie, Estado, IdTercero) VALUES (12, '2024-03-01', "
                                   "'LUISA', 30000, 'Mixto', 'Pendiente', 55)"),
              1);
    // The deposit of 30000 came in two parts, as two payables whose IdFactura holds the
    // reservation's number, 12, and not an invoice's. That is the link by which the settlement
    // finds them.
    for (const auto &[valor, medio] :
         {std::pair{-20000.0, "Efectivo"}, std::pair{-10000.0, "Tarjeta"}}) {
        ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, "
                             "Fecha, Nombre, Estado, IdFactura, Concepto, ok, idproducto) "
                             "VALUES (1, 'Cuenta Por Pagar', 1, ?, '2024-03-01', "
                             "'CENTRAL RESERVAS', 'Pendiente', '12', 'Abono Reserva 2024-03-05', "
                             "0, ?)",
                             {valor, medio});
    }
    venta("7", "1001", -1, 80000, 0);
    CuentaFactura c = abierta("7");
    // The record names the reservation, and the payment called "Reservas" takes its money. Here
    // the 30000 matches the sum of both deposits, and the cash covers the rest of the 80000.
    c.idReserva = 12;
    c.pagos = {{0, "Efectivo", Dinero::desde(50000), {}, {}},
               {9, "Reservas", Dinero::desde(30000), {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    Recordset reserva = ConexionBD().Query("SELECT * FROM RESERVAS WHERE IdCodigo = 12");
    EXPECT_EQ(reserva.texto("Estado"), "Cumplida");
    EXPECT_EQ(reserva.entero("IdFactura"), 1200);
    EXPECT_EQ(reserva.entero("IdTercero"), 55) << "the customer is kept";
    // Both payables end up as "Tarjeta", including the one that came in as cash, because the money
    // does not leave today's drawer when the bill uses it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado' AND Especie = "
                     "'Tarjeta' AND FechaPago = '2024-03-05' AND Supervisor = 'CAJERO UNO'"),
              2)
        << "the whole deposit the bill took, as the bill's own non-cash payment";
    Recordset caja = ConexionBD().Query("SELECT * FROM COMANCYG ORDER BY IdComanda");
    ASSERT_EQ(caja.RecordCount(), 2);
    EXPECT_EQ(caja.texto("NombreProducto"), "Pago Proveedores");
    EXPECT_EQ(caja.texto("IdMesa"), "88");
    EXPECT_EQ(caja.numero("Valor"), -20000);
    EXPECT_EQ(caja.texto("Mesero"), "CENTRAL RESERVAS 1");
    EXPECT_EQ(caja.texto("Especie"), "Tarjeta");
    EXPECT_EQ(caja.texto("IdFactura"), "12");
    caja.MoveNext();
    EXPECT_EQ(caja.numero("Valor"), -10000);
    EXPECT_EQ(caja.texto("Especie"), "Tarjeta");
    EXPECT_EQ(outbox(11), 4) << "each deposit's notice before and after its till row";
    // One notice for each of the two till rows in COMANCYG.
    EXPECT_EQ(outbox(9), 2);
}

// A deposit taken on an earlier day is in the till's history, not in today's drawer: the bill it
// pays takes its part as a non-cash payment, and settling the deposit must not take that cash
// out of today's till a second time, whatever means the deposit came in with.
TEST_F(LiquidacionCuentaTest, UnAbonoEnEfectivoQuePagaUnaFacturaNoSacaEfectivoDeLaCaja)
{
    // The deposit came in as cash on an earlier day; this is the case in which copying its means
    // to the posting would take 35000 out of today's cash.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Abono, "
                                   "Especie, Estado, IdTercero) VALUES (12, '2024-03-01', "
                                   "'LUISA', 35000, 'Efectivo', 'Pendiente', 55)"),
              1);
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                         "Nombre, Estado, IdFactura, Concepto, ok, idproducto) VALUES (1, "
                         "'Cuenta Por Pagar', 1, -35000, '2024-03-01', 'CENTRAL RESERVAS', "
                         "'Pendiente', '12', 'Abono Reserva 2024-03-05', 0, 'Efectivo')");
    venta("7", "1001", -1, 105150, 0);
    CuentaFactura c = abierta("7");
    c.idReserva = 12;
    c.pagos = {{0, "Efectivo", Dinero::desde(70150), {}, {}},
               {9, "Reservas", Dinero::desde(35000), {}, {}}};
    // Taken before settling, so the check below measures the change and does not depend on what
    // the till held. Of the 105150 billed, 70150 is today's cash and 35000 the deposit.
    const double antes = CifrasCaja().saldoActual();

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_EQ(CifrasCaja().saldoActual(), antes + 70150) << "only the cash the customer paid";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE Especie = 'Efectivo'"), 0);
}

// A reservation can pay one invoice. Two accounts are prepared against the same deposit, and the
// second must be refused as a whole, with no payment row and no second posting.
TEST_F(LiquidacionCuentaTest, UnAbonoDeReservaPagaUnaSolaFacturaConSusCentavos)
{
    // Decimals on and rounding off let the 30000.5 go through unchanged; with whole pesos the
    // total would be cut and the half would become a discount posting, upsetting the count of
    // COMANCYG rows below. A service charge of 0 keeps the suggested tip out of the picture.
    cfg().cfgFacturacionDecimales = true;
    cfg().cfgRedondearValores = false;
    cfg().cfgServicio = 0;
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Abono, "
                                   "Especie, Estado, IdTercero, IdFactura) VALUES (12, "
                                   "'2024-03-01', 'LUISA', 30000.5, 'Efectivo', 'Pendiente', 55, "
                                   "0)"),
              1);
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                         "Nombre, Estado, IdFactura, Concepto, ok, idproducto) VALUES (1, "
                         "'Cuenta Por Pagar', 1, -30000.5, '2024-03-01', 'CENTRAL RESERVAS', "
                         "'Pendiente', '12', 'Abono Reserva 05/03/2024', 0, 'Efectivo')");
    venta("7", "1001", -1, 30000.5, 0);
    venta("8", "1001", -1, 30000.5, 0);
    CuentaFactura primera = abierta("7");
    primera.idReserva = 12;
    primera.pagos = {{9, "Reservas", Dinero::desde(30000.5), {}, {}}};
    // Both accounts are read before either is settled, so the second still believes the
    // reservation is free. The refusal must therefore come from the reservation's state at the
    // time of settling, not from what the account held when it was loaded.
    CuentaFactura segunda = abierta("8");
    segunda.idReserva = 12;
    segunda.pagos = {{9, "Reservas", Dinero::desde(30000.5), {}, {}}};

    ASSERT_EQ(DAO_Comandas().CancelarCuenta(primera, QString()), 1200);

    EXPECT_EQ(filasDe(ConexionBD().Query("SELECT Valor, Detalle FROM COMANDAS WHERE IdFactura = "
                                         "1200 AND Concepto = 'Caja Recibido'")),
              QStringList({"-30000.5|Reservas"}));
    EXPECT_EQ(filasDe(ConexionBD().Query("SELECT Estado, IdFactura FROM RESERVAS")),
              QStringList({"Cumplida|1200"}));
    // The expected message is announced before the call that shows it; the first settlement above
    // had none to announce.
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(DAO_Comandas().CancelarCuenta(segunda, QString()), 0);

    EXPECT_EQ(dialogos->shown().last().text,
              "La reserva 12 ya no está pendiente: su abono ya pagó otra factura. Escoja otro "
              "medio de pago.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '8' AND Estado = "
                     "'Pendiente'"),
              1)
        << "the second account stays open";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1) << "the deposit left the till once";
    EXPECT_EQ(filasDe(ConexionBD().Query("SELECT Estado, IdFactura FROM RESERVAS")),
              QStringList({"Cumplida|1200"}));
}

// ---- The promotion voucher ----

TEST_F(LiquidacionCuentaTest, ConValePromocionSeSorteaPorElEfectivoDejadoYSeImprimeTrasConfirmar)
{
    QList<qint32> vales;
    // The hook stands in for the printer and notes which promotion was printed. It queries the
    // database while it is being called, so printing before the lines are closed would fail here
    // and not just in the final list.
    EnlaceImpresionComandas::setValePromocion([&vales](qint32 id) {
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND "
                         "Estado = 'Pendiente'"),
                  0)
            << "printed once the invoice is stored";
        vales << id;
    });
    ASSERT_TRUE(
        DAO_Comandas().setPromocion(0, "POSTRE GRATIS", "", QTime(12, 0), QTime(13, 0), 40000));
    // The id is assigned on insertion, so it is read back as the highest one in the table; contar
    // serves to read a single number.
    const qint32 promocion = contar("SELECT MAX(Id) FROM promociones");
    venta("7", "1001", -1, 40000, 0);
    venta("8", "1001", -1, 40000, 0);
    cfg().cfgValePromocion = true;

    CuentaFactura efectivo = abierta("7");
    efectivo.pagos = {{0, "Efectivo", Dinero::desde(40000), {}, {}}};
    // The customer handed over 50000 and took 10000 back. The payment already says what stays,
    // 40000, so the change must not be subtracted from it again when the voucher is decided.
    efectivo.cambio = Dinero::desde(10000);
    ASSERT_EQ(DAO_Comandas().CancelarCuenta(efectivo, QString()), 1200);
    CuentaFactura tarjeta = abierta("8");
    tarjeta.pagos = {{2, "Tarjeta", Dinero::desde(40000), {}, {}}};
    ASSERT_EQ(DAO_Comandas().CancelarCuenta(tarjeta, QString()), 1201);

    // Both invoices are stored, as 1200 and 1201, but the list has one entry: the card bill leaves
    // no cash and draws no voucher.
    EXPECT_EQ(vales, QList<qint32>{promocion}) << "a card-only bill keeps no cash";
}

// ---- Failures leave everything as it was ----

struct CasoFallo {
    const char *nombre;
    const char *tabla;     // the table that refuses its writes ("" none)
    const char *sentencia; // the kind of statement refused
    bool conDescuento;
    bool conReserva;
    // Amount held back from the payment so that it covers the tip but not the whole bill. The
    // cases that make a table fail leave it at 0.
    double pagoDeMenos; // a settlement that does not balance
    // The figures the message gives: the account's own (nothing paid yet) until the invoice is
    // read back whole, so that a failure before or during the read-back never shows a total of 0.
    const char *cifras;
};

class FalloLiquidacionTest : public LiquidacionCuentaTest,
                             public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloLiquidacionTest, UnFalloEnCualquierPasoNoDejaNadaYElNumeroSeReutiliza)
{
    const CasoFallo &caso = GetParam();
    // The reservation exists in all the cases, so the starting state is the same; it takes part
    // only when conReserva puts its number in the account, since 0 means that none is used.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Abono, Estado, IdTercero) "
                                   "VALUES (12, 0, 'Pendiente', 55)"),
              1);
    venta("7", "1002", -1, 50000, 8000, {{"Detalle1", caso.conDescuento ? "5000" : "0"}});
    CuentaFactura c = abierta("7");
    c.idReserva = caso.conReserva ? 12 : 0;
    const double total = c.totalPagar.aDouble() - c.descuentoLineas.aDouble();
    c.totalPagar = Dinero::desde(total);
    c.propina = Dinero::desde(1000);
    c.pagos = {{0, "Efectivo", Dinero::desde(total + 1000 - caso.pagoDeMenos), {}, {}}};
    // The snapshot is taken after the data is in place and before the failure is armed, so any
    // difference found later was left by the settlement.
    const QStringList antes = estado();
    // An empty table name marks the case that fails by its figures, with the database working
    // normally. In the others the table refuses the given kind of statement from here on.
    if (*caso.tabla) {
        fallaLaTabla(caso.tabla, caso.sentencia);
    }
    // Order matters in these announcements: a refused write first shows the database's own text
    // and then the settlement's message, whereas an unbalanced bill gives just the second. The
    // last one shown is the one whose figures are compared.
    if (*caso.tabla) {
        dialogos->expectMessage(Kind::Plain); // the database's own words
    }
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 0);

    EXPECT_EQ(estado(), antes);
    const auto &mensaje = dialogos->shown().last();
    EXPECT_EQ(mensaje.title, "LA FONDA");
    EXPECT_EQ(mensaje.text,
              QStringLiteral("Hubo un error en el procedimiento de cancelación de la cuenta... Es "
                             "necesario volver a cancelarla\nPor pagar = ") +
                  QString::fromUtf8(caso.cifras));
    if (!*caso.tabla) {
        // Once the payments cover the bill, the same number is given: no gap.
        CuentaFactura otra = abierta("7");
        otra.pagos = {{0, "Efectivo", otra.totalPagar, {}, {}}};
        EXPECT_EQ(DAO_Comandas().CancelarCuenta(otra, QString()), 1200);
    }
}

// A column after UPDATE OF narrows the refusal to one step: BImp stops the rescaling of the bases
// and Estado the closing of the lines, both updates of COMANDAS. "Pagado 50000" in the outbox case
// shows that the invoice had been read back by then. In the unbalanced one, 50000 is received,
// 1000 of it is tip, and 49000 is left against a bill of 50000.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalloLiquidacionTest,
    ::testing::Values(
        CasoFallo{"AuditoriaDelNumero", "CORRECCIONES", "INSERT", false, false, 0,
                  "50000 - Pagado 0"},
        CasoFallo{"BasesDeLasLineas", "COMANDAS", "UPDATE OF BImp", true, false, 0,
                  "40000 - Pagado 0"},
        CasoFallo{"AsientoDeDescuento", "COMANCYG", "INSERT", true, false, 0, "40000 - Pagado 0"},
        CasoFallo{"CierreDeLasLineas", "COMANDAS", "UPDATE OF Estado", false, false, 0,
                  "50000 - Pagado 0"},
        CasoFallo{"FilasDeCaja", "COMANDAS", "INSERT", false, false, 0, "50000 - Pagado 0"},
        CasoFallo{"Reserva", "RESERVAS", "UPDATE", false, true, 0, "50000 - Pagado 0"},
        CasoFallo{"Buzon", "COMUNICACIONES", "INSERT", false, false, 0, "50000 - Pagado 50000"},
        // Known whole (the outbox fails after it, or the invoice does not balance): the
        // invoice's own figures.
        CasoFallo{"NoCuadra", "", "", false, false, 1000, "50000 - Pagado 49000"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(LiquidacionCuentaTest, UnaEstacionMuertaAMitadDeLiquidarNoDejaNadaYOtraLiquidaIgual)
{
    venta("7", "1002", -1, 50000, 3704, {{"Impx", "INC"}});
    const QStringList antes = estado();
    QString pausa;

    // A second process settles table 7 for 50000 and stops before committing, reporting the number
    // it took. Killing it there tests that the rows, the audit and the counter are undone
    // together, which an error handled inside one process would not show.
    auto estacion = escrituraPausada({"liquidar", "7", "50000"}, &pausa);
    ASSERT_EQ(pausa, "PAUSA 1200") << "every row written, nothing committed";
    matar(*estacion);

    EXPECT_EQ(estado(), antes);
    // The account is read again after the other station has died, so this settlement starts from
    // what the database really holds.
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", Dinero::desde(50000), {}, {}}};
    EXPECT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200) << "the number was given back";
}

TEST_F(LiquidacionCuentaTest, LaEstacionQueTerminaSuLiquidacionLaDejaGuardada)
{
    venta("7", "1002", -1, 50000, 3704, {{"Impx", "INC"}});
    QString pausa;

    auto estacion = escrituraPausada({"liquidar", "7", "50000"}, &pausa);
    ASSERT_EQ(pausa, "PAUSA 1200");
    // The line break lets the paused process go on to its commit. The wait of up to 30 seconds
    // ends when the process exits, so the counts below see its finished work.
    estacion->write("\n");
    ASSERT_TRUE(estacion->waitForFinished(30000));

    EXPECT_EQ(estacion->exitCode(), 0) << estacion->readAllStandardError().toStdString();
    // The sale line and one money row, as nothing was paid as tip.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200 AND "
                     "Estado = 'Cancelado'"),
              2);
    EXPECT_EQ(control("IdFactura").toInt(), 1201);
}

// The cashier of this station loaded table 7 while another station settled it.
TEST_F(LiquidacionCuentaTest, LaCuentaQueOtraEstacionYaPagoSeDiceYNoTomaNumero)
{
    venta("7", "1002", -1, 50000, 3704, {{"Impx", "INC"}});
    // Read before the other station starts, so this copy still shows 50000 to be paid when it is
    // settled. The refusal has to rest on the lines' present state, not on the copy.
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", Dinero::desde(50000), {}, {}}};
    QString pausa;
    auto estacion = escrituraPausada({"liquidar", "7", "50000"}, &pausa);
    ASSERT_EQ(pausa, "PAUSA 1200");
    estacion->write("\n");
    ASSERT_TRUE(estacion->waitForFinished(30000));
    // This snapshot already includes the other station's invoice, so equality means that the late
    // attempt added nothing to it.
    const QStringList antes = estado();
    dialogos->expectMessage(Kind::Error);
    // Starts as false and must come back true: the flag tells a caller that the account was paid
    // elsewhere, which the returned 0 alone does not distinguish from other failures.
    bool yaPagada = false;

    EXPECT_EQ(DAO_Comandas().CancelarCuenta(c, QString(), &yaPagada), 0);

    EXPECT_TRUE(yaPagada);
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("La cuenta de Mesa 7 ya fue pagada en otra estación: no queda nada "
                            "por cobrar en ella."));
    EXPECT_EQ(dialogos->shown().at(0).title, "LA FONDA");
    EXPECT_EQ(estado(), antes) << "no number taken, no audit row";
    // 1201 is the work of the other station, which took 1200; a number used up by the refused
    // attempt would show as 1202.
    EXPECT_EQ(control("IdFactura").toInt(), 1201);
}

// With open accounts numbered, table 8's pre-bill took 1200; the whole table then joined table 29,
// open with a line of its own and no number, and 29 took one more line. The screen reads the
// account by its number and the settlement closes every pending line of the table: all three
// lines must be the one account, asked and paid alike.
TEST_F(LiquidacionCuentaTest, UnaMesaPreFacturadaTrasladadaAOtraAbiertaSeCobraEntera)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    const int ocho = venta("8", "1001", -1, 10000, 0);
    ASSERT_EQ(DAO_Comandas().MarcarImpresion("8"), 1200);
    venta("29", "1002", -1, 47200, 0);
    // The move joins an account with a number to one without. The number must spread to the lines
    // already on table 29 and to the one added next; a line left without it would be missing from
    // the screen and still be closed by the settlement.
    ASSERT_TRUE(DAO_Comandas().TransladarMesa("8", "29", {ocho}));
    QList<clsAcompanamientos> sinAcompanamientos;
    ASSERT_TRUE(DAO_Comandas().setCuentaMesa({pedido("1001", "TINTO", -1, 2500, 0, 1)}, "29",
                                             sinAcompanamientos, 0, 0, 0, false));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '29' AND Estado = 'Pendiente' "
                     "AND Concepto = 'Ventas' AND IdFactura = 1200"),
              3);
    CuentaFactura c = abierta("29");
    // 10000 from table 8, 47200 from table 29 and the 2500 added after the move.
    EXPECT_EQ(c.totalPagar.aDouble(), 59700);
    c.pagos = {{0, "Efectivo", Dinero::desde(59700), {}, {}}};

    EXPECT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 1200);

    EXPECT_EQ(contar("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 1200 AND "
                     "Estado = 'Cancelado' AND Concepto = 'Ventas'"),
              59700);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente' AND "
                     "Concepto = 'Ventas'"),
              0);
    EXPECT_EQ(control("IdFactura").toInt(), 1201) << "the pre-bill's number, no other";
}

// Figures the money type does not hold would pass the balance test as 0 = 0: a line of 1e15
// invoiced with nothing paid, an infinite one stored as 0. A payment is money already, so it can
// no longer be infinite; one past the largest amount checked is still refused by its name.
struct CasoRango {
    const char *nombre;
    double valorLinea;
    // Held as Dinero, so a case can state an amount exactly where a double of this size would be
    // less clear about its last digits.
    Dinero pago;
    const char *motivo;
};

class CifrasFueraDeRangoTest : public LiquidacionCuentaTest,
                               public ::testing::WithParamInterface<CasoRango> {};

TEST_P(CifrasFueraDeRangoTest, NoSeFacturanYSeDiceCual)
{
    const CasoRango &caso = GetParam();
    venta("7", "1002", -1, caso.valorLinea, 0);
    CuentaFactura c = abierta("7");
    c.pagos = {{0, "Efectivo", caso.pago, {}, {}}};
    const QStringList antes = estado();
    dialogos->expectMessage(Kind::Error);
    // Starts as true so that the call has to clear it: a refusal over the figures must not be
    // taken for an account paid at another station.
    bool yaPagada = true;

    EXPECT_EQ(DAO_Comandas().CancelarCuenta(c, QString(), &yaPagada), 0);

    EXPECT_FALSE(yaPagada);
    EXPECT_THAT(dialogos->texts(),
                ElementsAre(QStringLiteral("La cuenta de Mesa 7 no se puede facturar: ") +
                            QString::fromUtf8(caso.motivo)));
    EXPECT_EQ(estado(), antes);
    // The figures are checked before a number is taken, so the counter stays put and the refused
    // account leaves no gap.
    EXPECT_EQ(control("IdFactura").toInt(), 1200);
}

constexpr double kInfinito = std::numeric_limits<double>::infinity();

// The limit is 9e14. The payment over it is given in ten-thousandths, 9000000000000010000, which
// is 900000000000001, one unit above. The line of 1e15 and the infinite one get different texts,
// as one is a number that is too large and the other is not a valid number. The message names the
// product or the payment at fault.
INSTANTIATE_TEST_SUITE_P(
    Casos, CifrasFueraDeRangoTest,
    ::testing::Values(CasoRango{"UnaLineaDeUnBillonSinPago", 1e15, Dinero(),
                                "El campo \"Valor de HAMBURGUESA\" no admite números mayores que "
                                "900.000.000.000.000"},
                      CasoRango{"UnaLineaInfinita", kInfinito, Dinero(),
                                "El campo \"Valor de HAMBURGUESA\" no tiene un número válido"},
                      CasoRango{"UnPagoMayorQueElMaximo", 50000,
                                Dinero::desdeDiezmilesimas(9'000'000'000'000'010'000),
                                "El campo \"Pago Efectivo\" no admite números mayores que "
                                "900.000.000.000.000"},
                      CasoRango{"UnPagoNegativo", 50000, Dinero::desde(-50000),
                                "El campo \"Pago Efectivo\" no admite números negativos"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// An empty payment list is refused even though its figures are valid; the error is announced and
// neither a number nor a row may remain.
TEST_F(LiquidacionCuentaTest, SinPagosNoSeLiquida)
{
    venta("7", "1001", -1, 10000, 0);
    CuentaFactura c = abierta("7");
    const QStringList antes = estado();
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(DAO_Comandas().CancelarCuenta(c, QString()), 0);

    EXPECT_EQ(estado(), antes);
}

// ---- The invoice made of the settlement's own answers ----

QString cifra(double valor)
{
    // Seventeen significant digits are enough to tell any two doubles apart, so a difference in
    // the last bit still gives a different text. The default of six would hide cents in amounts of
    // this size.
    return QString::number(valor, 'g', 17);
}

QString cifra(const Dinero &valor)
{
    return cifra(valor.aDouble());
}

// Every field of the account record, each as "name: value" with its figures to the last digit:
// two records differ exactly where their lists do.
QStringList camposDe(const CuentaFactura &c)
{
    // The comparison sees what is listed here and nothing else: a field added to the account
    // record has to be added to this list too, or a difference in it would pass unnoticed. The
    // labels make a failed comparison name the field.
    QStringList campos{
        "mesa: " + c.mesa,
        "idFactura: " + QString::number(c.idFactura),
        "medioCredito: " + c.medioCredito,
        "tienePagos: " + QString::number(c.tienePagos),
        "valorDescuento: " + cifra(c.valorDescuento),
        "porcentajeDescuento: " + cifra(c.porcentajeDescuento),
        "descuentoLineas: " + cifra(c.descuentoLineas),
        "retencion: " + cifra(c.retencion),
        "idReserva: " + QString::number(c.idReserva),
        "detalleDescuento: " + c.detalleDescuento,
        "permanencia: " + QString::number(c.permanencia),
        "mesero: " + c.mesero,
        "personas: " + QString::number(c.personas),
        "totalPagar: " + cifra(c.totalPagar),
        "propina: " + cifra(c.propina),
        "subtotal: " + cifra(c.subtotal),
        "pagado: " + cifra(c.pagado),
        "propinaSugerida: " + cifra(c.propinaSugerida),
        "fecha: " + c.fecha.toString(Qt::ISODate),
        "hora: " + CuentaFactura::textoDeHora(c.hora),
        "efectivoRecibido: " + cifra(c.efectivoRecibido),
        "valorPago: " + cifra(c.valorPago),
        "cambio: " + cifra(c.cambio),
        "tercero: " + QString::number(c.tercero.idTercero) + '|' + c.tercero.Nombre + '|' +
            c.tercero.regimen + '|' + cifra(c.tercero.TasaRteFte) + '|' + cifra(c.tercero.TasaIca),
        "datosDomicilio: " + c.datosDomicilio,
        "fechaLimitePago: " + c.fechaLimitePago.toString(Qt::ISODate),
        "cuponesGroupon: " + QString::number(c.cuponesGroupon),
        "tipoCuenta: " + QString::number(int(c.tipoCuenta)),
    };
    // Lines, taxes and payments follow in the order the record holds them, so the same elements in
    // another order also count as a difference, and so does one more or one less.
    for (const LineaComanda &l : c.lineas) {
        campos << QStringList{"linea: " + QString::number(l.id),
                              l.idmesa,
                              l.NombreProducto,
                              QString::number(l.CodigoAB),
                              cifra(l.cantidad),
                              cifra(l.valor),
                              LineaComanda::textoDeHora(l.Hora),
                              l.Mesero,
                              l.especie,
                              l.detalle,
                              l.descuento,
                              QString::number(l.minutosEspera),
                              QString::number(l.minutosEnCamino),
                              l.Negocio,
                              l.Categoria,
                              l.ImpX,
                              cifra(l.ImpVr)}
                      .join('|');
    }
    for (const ImpuestoCuenta &i : c.impuestos) {
        campos << "impuesto: " + i.nombre + '|' + cifra(i.valor) + '|' + cifra(i.base) + '|' +
                      cifra(i.iva) + '|' + QString::number(i.cantidad);
    }
    for (const PagoCuenta &p : c.pagos) {
        campos << "pago: " + QString::number(p.codigo) + '|' + p.descripcion + '|' +
                      cifra(p.valor) + '|' + p.hora + '|' + p.concepto;
    }
    return campos;
}

struct CasoFacturaHecha {
    const char *nombre;
    bool numeradas; // "Numeracion Cuentas Abiertas": the pre-bill takes 1200
    bool reversada; // 1200 was paid and reversed before: its cancelled money rows stay
    int lecturas;   // the account's journal rows read by the settlement
};

// Prints the case by its name in GoogleTest's output instead of the bytes of the struct.
void PrintTo(const CasoFacturaHecha &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class FacturaHechaTest : public LiquidacionCuentaTest,
                         public ::testing::WithParamInterface<CasoFacturaHecha> {
protected:
    // Table 7 of a customer at 19 % IVA, whose taxes carry cents: a line of 25,990 with 2,000
    // off it and two of 7,750; the account's 3,000 off, a tip of 4,000 against the suggested
    // one, 20,000 in cash (500 of change) and the rest on a card.
    static CuentaFactura cuentaConTodo()
    {
        // The lines add up to 41490; less 2000 on the line and 3000 on the account, 36490 is to be
        // paid. With the tip of 4000 that makes 40490, so the card is charged 20490 after the
        // 20000 in cash.
        CuentaFactura c = abierta("7", 3000);
        c.propina = Dinero::desde(4000);
        c.pagos = {{0, "Efectivo", Dinero::desde(20000), {}, {}},
                   {2, "Tarjeta", c.totalPagar + c.propina - Dinero::desde(20000), {}, {}}};
        c.cambio = Dinero::desde(500);
        c.detalleDescuento = QStringLiteral("CLIENTE FRECUENTE");
        return c;
    }

    static void lineas(int idCliente)
    {
        const QString tercero = QString::number(idCliente);
        venta("7", "1002", -1, 25990, 4149.66,
              {{"Impx", "IVA 19"}, {"Detalle1", "2000"}, {"Tercero", tercero}});
        venta("7", "1001", -2, 15500, 2474.79, {{"Impx", "IVA 19"}, {"Tercero", tercero}});
    }
};

// The invoice the settlement hands to the printer and to the outbox is made of what its own
// statements answered, with what the account's reading holds; the same invoice read from the
// database afterwards must be it, field by field, whatever the invoice's number had before.
TEST_P(FacturaHechaTest, LaFacturaDeLasRespuestasEsLaQueSeLeeDespues)
{
    const CasoFacturaHecha &caso = GetParam();
    ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 19', VR = '19' WHERE "
                                   "NOMBRE = 'Impuesto1'"),
              1);
    cfg().cfgNumeracionCuentasAbiertas = caso.numeradas;
    cfg().cfgFacturacionDecimales = true;
    lineas(cliente("Simplificado", 0, 0));
    // Runs a whole settlement first and then undoes it by hand, so that number 1200 already has
    // rows of its own when the settlement under test begins.
    if (caso.reversada) {
        CuentaFactura primera = cuentaConTodo();
        ASSERT_EQ(DAO_Comandas().CancelarCuenta(primera, QString()), 1200);
        // As a reversal leaves it: the money rows cancelled with their amounts in their names,
        // the discount posting undone, the lines pending again under their number.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET NombreProducto = NombreProducto || "
                                       "'..' || CAST(Valor AS VARCHAR(20)), Valor = 0 "
                                       "WHERE Concepto = 'Caja Recibido'"),
                  3);
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pendiente', Especie = '', "
                                       "ok = '0' WHERE Concepto = 'Ventas'"),
                  2);
        ASSERT_EQ(ConexionBD().comando("DELETE FROM COMANCYG"), 1);
    } else if (caso.numeradas) {
        ASSERT_EQ(DAO_Comandas().MarcarImpresion("7"), 1200);
    }
    CuentaFactura c = cuentaConTodo();
    int lecturas = 0;
    // Counts the reads of the account by a fragment of their SQL. If that query is reworded, the
    // count falls to 0 and the fragment has to be changed with it.
    ConexionBD().observarSentencias([&lecturas](const QString &sql, const Parametros &) {
        lecturas += sql.contains(QStringLiteral("FROM COMANDAS c LEFT JOIN PRODUCTOS p"));
    });

    const qint32 factura = DAO_Comandas().CancelarCuenta(c, QStringLiteral("GERENTE"));

    // The observer goes before anything else: the getCuenta used for the comparison would
    // otherwise be counted too, and an assertion that leaves the test early would keep it holding
    // a reference to a local that is gone.
    ConexionBD().observarSentencias({});
    ASSERT_EQ(factura, 1200);
    qint32 numero = 1200;
    QString mesa = QStringLiteral("7");
    // Here the account is looked up by its number, 1200, as a stored invoice, and not by table as
    // abierta does. Its discount argument is 0 because the 3000 is already in the stored rows.
    EXPECT_EQ(camposDe(c), camposDe(DAO_Comandas().getCuenta(numero, mesa, 0)));
    EXPECT_EQ(lecturas, caso.lecturas);
    // 25,990 - 2,000 and 15,500, both times 36,490 / 39,490 for the account's discount, each
    // split at 19 % to the cent: 18,628.16 + 3,539.35 and 12,035.71 + 2,286.78.
    ASSERT_EQ(c.lineas.size(), 2);
    EXPECT_NEAR(c.lineas.at(0).ImpVr.aDouble(), 3539.35, 1e-6);
    EXPECT_NEAR(c.lineas.at(1).ImpVr.aDouble(), 2286.78, 1e-6);
    ASSERT_EQ(c.impuestos.size(), 1);
    // The sums of the two lines: 18628.16 + 12035.71 of base and 3539.35 + 2286.78 of tax.
    // Together they make 36490, the total, so splitting line by line to the cent loses nothing.
    EXPECT_NEAR(c.impuestos.first().base, 30663.87, 1e-6);
    EXPECT_NEAR(c.impuestos.first().valor, 5826.13, 1e-6);
    EXPECT_EQ(c.totalPagar.aDouble(), 36490);
    EXPECT_EQ(c.pagado.aDouble(), 36490);
    EXPECT_EQ(c.propina.aDouble(), 4000);
    EXPECT_EQ(c.cambio.aDouble(), 500);
    // The 20000 in cash gives 4000 of tip and 16000 of sales; with the card's 20490 the sales rows
    // add up to 36490.
    EXPECT_EQ(c.pagos.size(), 3) << "the tip's part of the cash, the rest of it, the card";
    EXPECT_EQ(c.tercero.Nombre, "ACME SAS");
}

// One reading is the normal cost, the account's own. A second appears when 1200 has cancelled
// money rows from before and open accounts are not numbered, for the reading by table does not
// bring those rows. With numbering on, the account is read by its number, the old rows come along
// and one reading is enough.
INSTANTIATE_TEST_SUITE_P(
    Casos, FacturaHechaTest,
    ::testing::Values(CasoFacturaHecha{"NumeroNuevo", false, false, 1},
                      CasoFacturaHecha{"NumeradaEnSuPrecuenta", true, false, 1},
                      // The rows its number had are not among those read: the invoice is read.
                      CasoFacturaHecha{"ReversadaYPagadaDeNuevo", false, true, 2},
                      CasoFacturaHecha{"ReversadaNumerada", true, true, 1}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
