/*
 * Settles an account as an invoice, reverses it through ReversionFactura and compares the rows,
 * dialogs and printed slips with what is expected. A reversal puts the sale lines back to pending,
 * cancels the payments, keeps audit copies, queues messages for the server, and undoes the
 * discount, credit charge and reservation tied to the invoice. Answers to dialogs are queued
 * before the call, because Reversar asks for them while it runs. The tests of refusals and
 * failures take a snapshot with estado() first and require the same state afterwards.
 */
#include "PruebaFacturasDia.h"

#include "statistics/ReversionFactura.h"

#include "orders/LectorCuenta.h"

#include "parties/DAO_CxPg.h"

#include "printing/imprimir.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using Resultado = ReversionFactura::Resultado;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class ReversionFacturaTest : public PruebaFacturasDia {
protected:
    // Rows come back as texts with their fields joined by "|", so an empty field shows as nothing
    // between two bars.
    static QStringList filas(const QString &sql, const Parametros &p = {})
    {
        return filasDe(ConexionBD().Query(sql, p));
    }
};

TEST_F(ReversionFacturaTest, LasLineasVuelvenAPendientesYElPagoGuardaSuValorEnElNombre)
{
    facturaPagada();
    dialogos->answerQuestion(true);

    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    // The payment was stored as -32500 (30000 + 2500, negative). Its amount moves into the name
    // after ".." and its value becomes 0, while the row stays Cancelado. All three rows keep
    // invoice number 1200, which is how the account can later be settled under the same number.
    EXPECT_THAT(filas("SELECT NombreProducto, Valor, Estado, Especie, ok, Impx, BImp, ImpVr, "
                      "IdFactura FROM COMANDAS WHERE IdFactura = 1200 ORDER BY IdComanda"),
                ElementsAre("HAMBURGUESA|30000|Pendiente||0|0|30000|0|1200",
                            "TINTO|2500|Pendiente||0|0|2500|0|1200",
                            "Valor recibido ventas..-32500|0|Cancelado|Efectivo|0||0|0|1200"));
    EXPECT_THAT(dialogos->texts(), ElementsAre("Seguro de Reversar este Pago? "));
    EXPECT_EQ(dialogos->shown().at(0).title, "    Reversar una Factura Cancelada   ");
    EXPECT_EQ(ReversionFactura::cuentaActiva(1200), "7") << "the account is open again";
}

TEST_F(ReversionFacturaTest, CadaFilaCambiadaDejaSuCopiaYCadaFilaVaAlServidor)
{
    // facturaPagada empties the outbox after settling, so the messages read below come from the
    // reversal alone.
    facturaPagada();
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    // The copies hold the rows as they were before the change: the payment still has its plain
    // name and -32500. Hora is the row's own time and horacorrec the time of the reversal, so the
    // hamburger shows 12:10:00 beside 12:30:45.
    EXPECT_THAT(filas("SELECT idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
                      "Concepto, IdFactura, Estado, horacorrec, responsable FROM CORRECCIONES "
                      "WHERE Estado = 'Factura Reversada' ORDER BY IdComanda"),
                ElementsAre("7|HAMBURGUESA|-2|30000|2024-03-05|12:10:00|ANA|Ventas|1200|"
                            "Factura Reversada|12:30:45|CAJERO UNO",
                            "7|TINTO|-1|2500|2024-03-05|12:00:00|LUIS|Ventas|1200|"
                            "Factura Reversada|12:30:45|CAJERO UNO",
                            "7|Valor recibido ventas|0|-32500|2024-03-05|12:30:45|CAJERO UNO|"
                            "Caja Recibido|1200|Factura Reversada|12:30:45|CAJERO UNO"));
    // The messages carry the rows after the change, unlike the audit copies: the payment already
    // goes out under its new name with the amount in it.
    EXPECT_THAT(filas("SELECT Servicio, Tabla, Destino, Funcion, Campo3 FROM COMUNICACIONES "
                      "ORDER BY Id"),
                ElementsAre("2|6|000000000000000|A|HAMBURGUESA", "2|6|000000000000000|A|TINTO",
                            "2|6|000000000000000|A|Valor recibido ventas..-32500"));
}

TEST_F(ReversionFacturaTest, SoloLosPagosConValorSeAnulanYCadaUnoConSuNombre)
{
    mesaSiete();
    // Of the 35000 received, 2500 is the tip, so the settlement writes two payment rows: 2500 for
    // propinas and 32500 for ventas.
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(35000), {}, {}}}, 2500), 1200);
    // A payment row whose value is already 0, added by hand. It must keep its name, because a
    // suffix is only written where there is an amount to preserve.
    fila({{"NombreProducto", "Valor recibido domicilio"},
          {"Valor", 0},
          {"Concepto", "Caja Recibido"},
          {"Estado", "Cancelado"},
          {"IdFactura", 1200},
          {"idmesa", "7"}});
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    EXPECT_THAT(filas("SELECT NombreProducto, Valor FROM COMANDAS WHERE Concepto = "
                      "'Caja Recibido' ORDER BY IdComanda"),
                ElementsAre("Valor recibido propinas..-2500|0", "Valor recibido ventas..-32500|0",
                            "Valor recibido domicilio|0"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto LIKE 'Valor "
                     "recibido%'"),
              2)
        << "the row without value has nothing to undo";
}

// ---- The taxes of a line pending again ----------------------------------------------------------

struct CasoImpuesto {
    // One line to settle and reverse under a tax regime, and the tax columns it must end up with.
    const char *nombre;
    const char *regimen;
    const char *producto; // the line's product name
    double valor;
    const char *esperado; // Impx|BImp|ImpVr
};

class ImpuestoReversionTest : public ReversionFacturaTest,
                              public ::testing::WithParamInterface<CasoImpuesto> {};

TEST_P(ImpuestoReversionTest, LaLineaTomaElImpuestoDeSuProducto)
{
    const CasoImpuesto &caso = GetParam();
    // The regime is set before the sale and stays for the reversal, which chooses the tax columns
    // by it.
    cfg().cfgRegimen = QString::fromLatin1(caso.regimen);
    // ImpX holds the number of the tax slot of each product: 1 and 2 get a name and a rate below,
    // while 5 is left without one to cover a product whose tax is not defined.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                   "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES ('2001', 'VINO', "
                                   "'BAR', 'VINOS', 0, 1, 0), ('2002', 'CERVEZA', 'BAR', 'VINOS', "
                                   "0, 2, 0), ('2003', 'AGUA', 'BAR', 'VINOS', 0, 5, 0)"),
              3);
    // Slot 5 keeps the new database's "Ninguno": not in use.
    for (const auto &[ranura, nombre, tasa] :
         {std::tuple{"Impuesto1", "IVA 19", "19"}, std::tuple{"Impuesto2", "INC 8", "8"}}) {
        ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = ?, VR = ? WHERE NOMBRE = ?",
                                       {QString::fromLatin1(nombre), QString::fromLatin1(tasa),
                                        QString::fromLatin1(ranura)}),
                  1);
    }
    // The code is 2001 and the recorded tax "IVA 19" in every case; only the product name changes.
    // The CERVEZA case still expects INC 8, so the reversal must look the tax up by the line's
    // name and not keep what the line had.
    venta("9", "2001", -1, caso.valor, 0,
          {{"NombreProducto", QString::fromLatin1(caso.producto)}, {"Impx", "IVA 19"}});
    ASSERT_EQ(liquidar("9", {{0, "Efectivo", Dinero::desde(caso.valor), {}, {}}}), 1200);
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    EXPECT_THAT(filas("SELECT Estado, Especie, ok, Impx, BImp, ImpVr FROM COMANDAS WHERE "
                      "Concepto = 'Ventas'"),
                ElementsAre(QStringLiteral("Pendiente||0|") + caso.esperado));
}

// The value includes the tax: 11900 / 1.19 gives base 10000 and tax 1900, and 100 / 1.08 gives
// 92.59, stored as 93 with 7 of tax. A product with an undefined tax leaves the whole value as
// base, a name that is not in the catalogue leaves all three columns at 0, and the simplified
// regime charges no tax whatever the product.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImpuestoReversionTest,
    ::testing::Values(CasoImpuesto{"ComunConTasa", "Comun", "VINO", 11900, "IVA 19|10000|1900"},
                      CasoImpuesto{"ComunOchoPorCiento", "Comun", "CERVEZA", 100, "INC 8|93|7"},
                      CasoImpuesto{"ComunSinFilaDeImpuesto", "Comun", "AGUA", 5000, "0|5000|0"},
                      CasoImpuesto{"ComunSinProducto", "Comun", "LICOR VIEJO", 7000, "0|0|0"},
                      CasoImpuesto{"Simplificado", "Simplificado", "VINO", 11900, "0|11900|0"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Three beers of 21,000 with 4,500 off the line, paid, reversed and paid again: the reversal
// stores the line's base and tax in whole units, and the invoice paid again must still say what
// it said the first time (base 13,866 + tax 2,634 = the 16,500 charged), not 13,866 + 2,635.
TEST_F(ReversionFacturaTest, PagadaOtraVezConDescuentoLaFacturaDiceLasMismasCifras)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                   "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES ('2002', "
                                   "'CERVEZA', 'BAR', 'VINOS', 7000, 1, 1117.6471)"),
              1);
    ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 19', VR = '19' WHERE "
                                   "NOMBRE = 'Impuesto1'"),
              1);
    // The tax is that of the full price, 3 x 1117.6471 = 3352.9412, and Detalle1 carries the 4500
    // of discount. What is charged is 21000 - 4500 = 16500, whose base is 16500 / 1.19 = 13865.55,
    // stored as 13866 with 2634 of tax.
    venta("7", "2002", -3, 21000, 3352.9412,
          {{"NombreProducto", "CERVEZA"}, {"Impx", "IVA 19"}, {"Detalle1", "4500"}});
    const QString sql = QStringLiteral("SELECT Valor, BImp, ImpVr FROM COMANDAS WHERE Concepto = "
                                       "'Ventas'");
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(16500), {}, {}}}), 1200);
    ASSERT_THAT(filas(sql), ElementsAre("21000|13866|2634"));
    dialogos->answerQuestion(true);
    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);
    // The reversal works on the value before the discount: 21000 / 1.19 = 17647.06 and 3352.94,
    // each rounded. Scaling that rounded tax by 16500 / 21000 would give 2634.5 and round up to
    // 2635, which is why the second settlement is compared with the first.
    ASSERT_THAT(filas(sql), ElementsAre("21000|17647|3353")) << "the whole value, in whole units";

    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(16500), {}, {}}}), 1200);

    EXPECT_THAT(filas(sql), ElementsAre("21000|13866|2634"));
    // The figures are also read through LectorCuenta, since base and tax must add up to the amount
    // charged there as well as in the stored columns.
    const QList<ImpuestoCuenta> impuestos = LectorCuenta().getImpuestosFactura(1200, "7", 0);
    ASSERT_EQ(impuestos.size(), 1);
    EXPECT_EQ(impuestos.first().base + impuestos.first().valor, 16500);
}

// ---- Justification ------------------------------------------------------------------------------

TEST_F(ReversionFacturaTest, LaJustificacionVaPorCorreoQuedaEnLaAuditoriaYSeImprime)
{
    // With this switch on, the confirmation is followed by a request for a text, so two answers
    // are queued, in that order.
    cfg().cfgJustificacionReversiones = true;
    facturaPagada();
    dialogos->answerQuestion(true);
    dialogos->answerText(QStringLiteral("cliente reclamo"));

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    // The audit gets one extra row for the justification, with the typed text in the product name,
    // quantity 0 and product 0. Its value is the 32500 of the whole invoice, not that of a single
    // line.
    EXPECT_THAT(filas("SELECT idmesa, Fecha, Mesero, IdFactura, NombreProducto, Cantidad, Valor, "
                      "Hora, horacorrec, Estado, Concepto, responsable, IdProducto FROM "
                      "CORRECCIONES WHERE Concepto = 'Justificacion'"),
                ElementsAre("7|2024-03-05|CAJERO UNO|1200|cliente reclamo|0|32500|12:30:45|"
                            "12:30:45|Justificacion - Factura Reversada|Justificacion|"
                            "CAJERO UNO|0"));
    // The filter on Servicio leaves out the messages of the changed rows, which go out under
    // Servicio 2, and keeps the one that carries the justification.
    EXPECT_THAT(filas("SELECT Tabla, Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, Campo7, "
                      "Campo8, Campo9, Campo10 FROM COMUNICACIONES WHERE Servicio = 4"),
                ElementsAre("6|Factura Reversada|7|cliente reclamo|0|32500|12:30:45|"
                            "CAJERO UNO|1200|CAJERO UNO|Justificacion - Factura Reversada"));
    const QList<QStringList> impresos = documentosCaja();
    ASSERT_THAT(impresos, SizeIs(1));
    EXPECT_THAT(impresos.first(), Contains(QString(11, ' ') + "FACTURA REVERSADA"));
    // The slip prints the typed text in capitals, while the audit row and the message keep it as
    // it was written.
    EXPECT_THAT(impresos.first(), Contains("         CLIENTE RECLAMO"));
    EXPECT_THAT(impresos.first(), Contains("     HORA ANULACIÓN 12:30:45"));
}

// The slip of a reversal is dated by the reversal and names who served the invoice, as the
// invoice did.
TEST_F(ReversionFacturaTest, ElComprobanteDeLaReversionLlevaLaFechaLaHoraYElMeseroDeLaFactura)
{
    cfg().cfgHoraFactura = true;
    cfg().cfgNombreMeseroFactura = true;
    cfg().cfgTituloDelVendedor = QStringLiteral("Mesero");
    facturaPagada();
    // The invoice is printed before the reversal, so the list holds two documents: the invoice
    // first and the slip of the reversal second.
    ASSERT_EQ(imprimir().Factura(1200, "", "", "", "", ""), imprimir::EstadoDocumento::Impreso);
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    const QList<QStringList> impresos = documentosCaja();
    ASSERT_THAT(impresos, SizeIs(2));
    for (const QStringList &documento : impresos) {
        EXPECT_THAT(documento, Contains("Fecha 05/03/2024 Hora 12:30:45"));
        // The two lines have different waiters, ANA on the hamburger and LUIS on the coffee. Both
        // documents name ANA, the waiter of the first line.
        EXPECT_THAT(documento, Contains("Mesero  ANA"));
    }
    EXPECT_THAT(impresos.at(1), Contains(QString(11, ' ') + "FACTURA REVERSADA"));
}

TEST_F(ReversionFacturaTest, SinJustificacionNoSeEscribeNadaNiSeRefresca)
{
    // This switch asks for the justification on its own, without cfgJustificacionReversiones.
    cfg().cfgEmailReversionFacturas = true;
    facturaPagada();
    const QStringList antes = estado();
    dialogos->answerQuestion(true);
    // A text of blanks counts as no justification. By then the question has been answered yes, so
    // the refusal must still come before the first write.
    dialogos->answerText(QStringLiteral("   "));
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::Detenida);

    EXPECT_EQ(dialogos->texts().last(), "Debe escribir una justificacion para reversar la factura");
    EXPECT_EQ(dialogos->shown().last().title, "");
    EXPECT_EQ(estado(), antes);
    EXPECT_THAT(documentosCaja(), IsEmpty());
}

TEST_F(ReversionFacturaTest, ConNoNiSePideLaJustificacionNiSeEscribe)
{
    cfg().cfgJustificacionReversiones = true;
    facturaPagada();
    const QStringList antes = estado();
    // No text answer is queued: after a no, the justification must not be requested even though
    // its switch is on. The single text in the list below confirms it.
    dialogos->answerQuestion(false);

    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::NoConfirmada);

    EXPECT_THAT(dialogos->texts(), ElementsAre("Seguro de Reversar este Pago? "));
    EXPECT_EQ(estado(), antes);
}

TEST_F(ReversionFacturaTest, SinInterruptoresLasObservacionesSonSoloLaHora)
{
    // Without a typed text the line break still comes first, so the hour always stands on a line
    // of its own.
    EXPECT_EQ(ReversionFactura::observaciones(QString(), "12:30:45"),
              "\r\nhora anulación 12:30:45");
    EXPECT_EQ(ReversionFactura::observaciones("cliente reclamo", "12:30:45"),
              "cliente reclamo\r\nhora anulación 12:30:45");
}

// ---- Refusals -----------------------------------------------------------------------------------

TEST_F(ReversionFacturaTest, UnaCuentaAbiertaEnLaMismaMesaLaDetieneSeaDeLaClaseQueSea)
{
    venta("1005", "1001", -1, 2500, 0);
    ASSERT_EQ(liquidar("1005", {{0, "Efectivo", Dinero::desde(2500), {}, {}}}), 1200);
    // The invoice is paid and its account has taken a new order. Reversing now would mix the old
    // lines with the new ones under the same account.
    venta("1005", "1002", -1, 15000, 0); // the counter account open again
    const QStringList antes = estado();
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::Detenida);

    // The error is the only dialog shown: the check for an open account comes before the question,
    // so the operator is not asked to confirm something that will be refused.
    EXPECT_THAT(dialogos->texts(), ElementsAre("Existe una mesa activa 1005  Tenga Cuidado !"));
    EXPECT_EQ(dialogos->shown().at(0).title, "La Fonda");
    EXPECT_EQ(estado(), antes);
}

// Only a pending line on one of the invoice's own accounts counts, its earliest first; the
// control row's account is not one of them.
TEST_F(ReversionFacturaTest, LaCuentaActivaEsSoloUnaDeLasCuentasDeLaFactura)
{
    // Invoice 1300 covers accounts 3 and 4 with settled sale lines. Account 9 has only a control
    // row with that number, so a pending line there must not count.
    const QVariantMap facturada{{"Estado", "Cancelado"}, {"IdFactura", 1300}};
    venta("3", "1001", -1, 2500, 0, facturada);
    venta("4", "1001", -1, 2500, 0, facturada);
    venta(
        "9", "1001", 0, 0, 0,
        {{"NombreProducto", "Registro de Control"}, {"Estado", "Cancelado"}, {"IdFactura", 1300}});
    // Accounts 8 and 9 give an empty answer. With pending lines entered in the order 8, 4, 3 the
    // answer is 4: 8 is not part of the invoice, and 4 was entered before 3 although its number is
    // higher.
    const struct {
        QStringList pendientes; // accounts given a pending line, in this order
        QString activa;
    } casos[] = {
        {{}, ""}, {{"8"}, ""}, {{"9"}, ""}, {{"8", "4", "3"}, "4"}, {{"3", "4"}, "3"},
    };
    for (const auto &caso : casos) {
        // Pending lines left from the case before would be found first, so each case starts
        // without them while the settled rows of the invoice stay.
        ConexionBD().comando("DELETE FROM COMANDAS WHERE Estado = 'Pendiente'");
        for (const QString &mesa : caso.pendientes) {
            venta(mesa, "1001", -1, 2500, 0);
        }
        EXPECT_EQ(ReversionFactura::cuentaActiva(1300), caso.activa)
            << caso.pendientes.join(",").toStdString();
    }
    EXPECT_EQ(ReversionFactura::cuentaActiva(1301), "") << "an invoice without rows";
}

TEST_F(ReversionFacturaTest, UnaFacturaReversadaNoSeReversaDosVeces)
{
    facturaPagada();
    dialogos->answerQuestion(true);
    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::Detenida);

    // The second attempt is stopped by the open account check: the first reversal left the lines
    // of table 7 pending, and they are now the active account of the invoice.
    EXPECT_EQ(dialogos->texts().last(), "Existe una mesa activa 7  Tenga Cuidado !");
}

TEST_F(ReversionFacturaTest, UnNumeroSinFacturaPagadaNoSeReversa)
{
    // Invoice 1200 exists and is paid, so the refusal of 1199 comes from the number asked for and
    // not from an empty table.
    facturaPagada();
    const QStringList antes = estado();
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(ReversionFactura().Reversar(1199), Resultado::Detenida);

    EXPECT_THAT(dialogos->texts(), ElementsAre("La factura 1199 no tiene un pago que reversar"));
    EXPECT_EQ(estado(), antes);
}

// ---- What the invoice used is given back --------------------------------------------------------

TEST_F(ReversionFacturaTest, ElDescuentoLaReservaYElCreditoSeDeshacen)
{
    mesaSiete();
    // The cash of 30000 and the discount of 2500 make the 32500 of the account.
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(30000), {}, {}}}, 0, 2500), 1200);
    // Confirms that the settlement wrote the discount row; otherwise the count of 0 after the
    // reversal would prove nothing.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Descuentos en "
                     "Ventas' AND IdFactura = '1200'"),
              1);
    const int cliente = ConexionBD().Insert(
        "INSERT INTO TERCEROS (Nombre, IdDocumento) VALUES ('LUISA ROJAS', '4312')");
    // The rows of the invoice get the customer who owes the credit, so here the charge and the
    // account name the same person. CargoReversionTest covers the account without a customer.
    ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE IdFactura = 1200",
                         {QString::number(cliente)});
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, "
                                  "Concepto, Valor, Estado, IdFactura, Fecha) VALUES (?, "
                                  "'Cuenta Por Cobrar', 'LUISA ROJAS', 'Consumo Factura N° 1200', "
                                  "30000, 'Pendiente', '1200', '2024-03-05')",
                                  {cliente}),
              0);
    ASSERT_GE(ConexionBD().Insert("INSERT INTO RESERVAS (IdCodigo, Nombre, Estado, IdFactura) "
                                  "VALUES (5, 'LUISA', 'Cumplida', 1200)"),
              0);
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    // The discount and the credit charge are deleted. The reservation is kept: it goes back to
    // Pendiente and its invoice number to 0, ready to be used again.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = '1200'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdFactura = '1200'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVAS WHERE Estado = 'Pendiente' AND "
                     "IdFactura = 0"),
              1);
}

// What a credit means charged at the payment: a sale on credit, or the customer's own prepaid
// balance.
struct CasoCargo {
    // One kind of charge, told apart by how its concept text begins.
    const char *nombre;
    const char *concepto; // followed by the invoice number
};

class CargoReversionTest : public ReversionFacturaTest,
                           public ::testing::WithParamInterface<CasoCargo> {};

TEST_P(CargoReversionTest, ElCargoSeDeshaceAunqueLaCuentaNoTuvieraCliente)
{
    // The means charges the customer named at the payment, while the account's lines keep no
    // customer: the charge is undone by whom it was made to.
    mesaSiete();
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(32500), {}, {}}}), 1200);
    const int cliente = ConexionBD().Insert(
        "INSERT INTO TERCEROS (Nombre, IdDocumento) VALUES ('LUISA ROJAS', '4312')");
    const QString cargo = QStringLiteral(
        "INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Concepto, Valor, Estado, IdFactura, "
        "Fecha) VALUES (?, 'Cuenta Por Cobrar', 'LUISA ROJAS', ?, ?, 'Pendiente', ?, "
        "'2024-03-05')");
    const QString concepto = QString::fromUtf8(GetParam().concepto);
    // Three movements of the same customer: a deposit, the charge of invoice 1200 and that of
    // invoice 1199. The charge of 21700.5 is not the 32500 of the invoice, so it cannot be found
    // by matching the total.
    ASSERT_GT(ConexionBD().Insert(cargo, {cliente, "ABONO", -50000, "0"}), 0);
    ASSERT_GT(ConexionBD().Insert(cargo, {cliente, concepto + "1200", 21700.5, "1200"}), 0);
    ASSERT_GT(ConexionBD().Insert(cargo, {cliente, concepto + "1199", 16200, "1199"}), 0);
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    EXPECT_THAT(filas("SELECT IdFactura, Valor FROM CXPG ORDER BY IdComanda"),
                ElementsAre("0|-50000", "1199|16200"));
    // Only the charge of 1200 is gone, so the balance is -50000 + 16200 = -33800: the customer
    // gets the 21700.5 back and still owes the other invoice.
    EXPECT_EQ(DAO_CxPg().getSaldoTercero(cliente), -33800);
}

INSTANTIATE_TEST_SUITE_P(Cargos, CargoReversionTest,
                         ::testing::Values(CasoCargo{"VentaACredito", "Consumo Factura N° "},
                                           CasoCargo{"SaldoPrepagado", "Pago por abono Factura "}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ReversionFacturaTest, PagadaOtraVezLaFacturaConservaSuNumeroYSeReimprimeComoFactura)
{
    facturaPagada();
    dialogos->answerQuestion(true);
    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    EXPECT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(32500), {}, {}}}), 1200);

    // The first settlement moved the counter from 1200 to 1201. Paying again reuses the number
    // kept on the reversed lines and leaves the counter alone.
    EXPECT_EQ(control("IdFactura").toInt(), 1201) << "no number was taken for it";
    imprimir impresion;
    ASSERT_EQ(impresion.Factura(1200, QString(), QString(), QString(), QString(), QString()),
              imprimir::EstadoDocumento::Impreso);
    // The reversal has already printed its own slip with that heading, so only the last document,
    // the reprint, is examined.
    EXPECT_THAT(documentosCaja().last(),
                ::testing::Not(Contains(QString(11, ' ') + "FACTURA REVERSADA")));
}

// The slip of a reversal lists the lines reversed and totals them. The reversal keeps copies of
// the invoice's payments beside its lines (the cash of the sales, and of the tip when there was
// one); they are no line of the invoice, so they neither print nor take the total down to 0 or
// below it.
struct CasoTotalReversion {
    // The tip adds a second payment row to the invoice, so the total is checked with one payment
    // copy and with two.
    const char *nombre;
    double propina;
};

class TotalReversionTest : public ReversionFacturaTest,
                           public ::testing::WithParamInterface<CasoTotalReversion> {};

TEST_P(TotalReversionTest, ElComprobanteSumaLasLineasReversadasYNoSusPagos)
{
    const CasoTotalReversion &c = GetParam();
    mesaSiete();
    // The cash received covers the account and the tip: 32500, or 35000 with a tip of 2500.
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(32500 + c.propina), {}, {}}}, c.propina),
              1200);
    dialogos->answerQuestion(true);

    ASSERT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);

    const QList<QStringList> impresos = documentosCaja();
    ASSERT_THAT(impresos, SizeIs(1));
    const QStringList &slip = impresos.first();
    EXPECT_THAT(slip, Contains(" 2    HAMBURGUESA                30.000"));
    EXPECT_THAT(slip, Contains(" 1    TINTO                       2.500"));
    QStringList totales;
    for (const QString &linea : slip) {
        if (linea.startsWith(QStringLiteral("TOTAL"))) {
            totales << linea;
        }
        // A payment copy printed as a line could show up as a bare 0, which the search for its
        // name below would not catch.
        EXPECT_NE(linea.trimmed(), QStringLiteral("0")) << "a payment without means or amount";
        EXPECT_FALSE(linea.contains(QStringLiteral("Valor recibido"))) << linea.toStdString();
    }
    // The total is 30000 + 2500 = 32500 in both cases. Adding the payment copies would give 32500
    // - 32500 = 0 without a tip, and -2500 with one.
    EXPECT_THAT(totales, ElementsAre(QStringLiteral("TOTAL") + QString(28, ' ') + "32.500"))
        << slip.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, TotalReversionTest,
                         ::testing::Values(CasoTotalReversion{"SinPropina", 0},
                                           CasoTotalReversion{"ConPropina", 2500}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// ---- All or nothing -----------------------------------------------------------------------------

struct CasoFallo {
    // The table and the kind of statement that is made to fail, one pair for each step of the
    // reversal.
    const char *nombre;
    const char *tabla;
    const char *sentencia;
};

class FalloReversionTest : public ReversionFacturaTest,
                           public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloReversionTest, UnFalloEnCualquierPasoDejaTodoComoEstabaYNoImprime)
{
    cfg().cfgJustificacionReversiones = true;
    mesaSiete();
    // The discount here, and the credit and the reservation inserted below, give every step a row
    // to work on. Without them the cases Descuento, Credito and Reserva would have nothing to
    // delete or update.
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(30000), {}, {}}}, 0, 2500), 1200);
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, "
                                  "Concepto, Valor, Estado, IdFactura, Fecha) VALUES (0, "
                                  "'Cuenta Por Cobrar', 'X', 'Consumo Factura N° 1200', "
                                  "30000, 'Pendiente', '1200', '2024-03-05')"),
              0);
    ASSERT_GE(ConexionBD().Insert("INSERT INTO RESERVAS (IdCodigo, Nombre, Estado, IdFactura) "
                                  "VALUES (5, 'LUISA', 'Cumplida', 1200)"),
              0);
    // The snapshot is taken once all the rows are in place, just before the failure is set up, so
    // any difference later comes from the reversal.
    const QStringList antes = estado();
    fallaLaTabla(GetParam().tabla, GetParam().sentencia);
    dialogos->answerQuestion(true);
    dialogos->answerText(QStringLiteral("cliente reclamo"));
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::Fallida);

    // The question, the request for the justification and the error, in that order: the failure
    // comes after the operator has answered everything.
    ASSERT_THAT(dialogos->shown(), SizeIs(3));
    EXPECT_TRUE(dialogos->shown().at(2).text.startsWith(
        "La factura 1200 no se pudo reversar y quedó como estaba: "))
        << dialogos->shown().at(2).text.toStdString();
    EXPECT_EQ(estado(), antes);
    // No slip may exist for a reversal that was undone, so printing has to wait until every write
    // has succeeded.
    EXPECT_THAT(documentosCaja(), IsEmpty());
}

// The cases range from the audit copies to the deletion of the credit, so a late failure must also
// take back the writes of the steps before it.
INSTANTIATE_TEST_SUITE_P(Pasos, FalloReversionTest,
                         ::testing::Values(CasoFallo{"Auditoria", "CORRECCIONES", "INSERT"},
                                           CasoFallo{"Lineas", "COMANDAS", "UPDATE"},
                                           CasoFallo{"Buzon", "COMUNICACIONES", "INSERT"},
                                           CasoFallo{"Descuento", "COMANCYG", "DELETE"},
                                           CasoFallo{"Reserva", "RESERVAS", "UPDATE"},
                                           CasoFallo{"Credito", "CXPG", "DELETE"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ReversionFacturaTest, UnaEstacionMuertaAMitadDeLaReversionNoDejaNada)
{
    facturaPagada();
    const QStringList antes = estado();
    QString pausa;

    auto estacion = escrituraPausada({"reversar", "1200", "cliente reclamo"}, &pausa);
    // The reversal must really be stopped halfway when it is killed; if it had finished or not
    // begun, the comparison below would say nothing about a partial write.
    ASSERT_EQ(pausa, "PAUSA 1");
    matar(*estacion);

    EXPECT_EQ(estado(), antes);
    dialogos->answerQuestion(true);
    // Reversing the same invoice afterwards must work, which shows that the dead station left
    // neither half-changed rows nor a lock in the way.
    EXPECT_EQ(ReversionFactura().Reversar(1200), Resultado::Reversada);
}

} // namespace
