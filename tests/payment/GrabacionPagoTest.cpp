/*
 * Checks how a payment is stored and printed, from the lines of an EstadoPago to the invoice on
 * paper. pagoDe turns those lines into a GrabacionPago::Pago; Grabar stores the lines of a counter
 * sale, settles the account together with any charge to a customer, and returns the invoice
 * number, or 0 when it fails. It also updates the Pago it is given: mesa takes the final account
 * number and liquidada the settled account, which ImprimirDocumentos can print without another
 * read. The failure tests compare estado() before and after, since a failed payment must leave
 * nothing behind.
 */
#include "payment/GrabacionPago.h"

#include "PruebaCobro.h"

#include "payment/EstadoPago.h"

#include "catalogue/ProductosVenta.h"

#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include "support/ProxyCongelable.h"

#include <QUrl>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Adds the two payment builders the tests share. What they return still needs pedido, localizador,
// idTercero or a charge filled in where a test is about them.
class GrabacionPagoTest : public PruebaCobro {
protected:
    // A payment of what the lines of cobro decide.
    static GrabacionPago::Pago pagoDe(const QString &mesa, const EstadoPago &cobro)
    {
        GrabacionPago::Pago p;
        p.mesa = mesa;
        // pagos() has the change already taken off, so cash of 30,000 on an account of 25,000
        // enters here as 25,000, with the other 5,000 in cambio.
        p.pagos = cobro.pagos();
        // cambio() is negative when the lines fall short of the account; the payment takes zero
        // then.
        p.cambio = std::max(Dinero(), cobro.cambio());
        p.conEfectivo = cobro.tieneEfectivo();
        p.propina = cobro.propina();
        return p;
    }
    // Table 7 holds 30,000, all of it charged to the customer's credit.
    static GrabacionPago::Pago aCreditoDe(int cliente)
    {
        venta("7", "1002", -1, 30000, 0);
        EstadoPago cobro;
        cobro.cargar(Dinero::desde(30000), Dinero());
        cobro.pagarSaldo("Credito Cliente", 3);
        GrabacionPago::Pago pago = pagoDe("7", cobro);
        // The charge equals the credit line and has no due date. Its text ends in a blank because
        // the invoice number is added behind it when it is stored.
        pago.cargo =
            GrabacionPago::Cargo{cliente, "Consumo Factura N° ", Dinero::desde(30000), QString()};
        return pago;
    }
};

TEST_F(GrabacionPagoTest, UnaVentaDeMostradorTomaSuNumeroGuardaSusLineasYQuedaFacturada)
{
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.sumar("Efectivo", 0, Dinero::desde(30000));
    GrabacionPago::Pago pago = pagoDe("MOSTRADOR", cobro);
    pago.pedido = {nueva("1002", -1, 20000, 1), nueva("1001", -1, 5000, 2)};
    clsAcompanamientos papas;
    // fila ties the side dish to its line: it is the 1 given as last argument to the 1002 line
    // above.
    papas.fila = 1;
    papas.CodigoProducto = 1002;
    papas.CodigoAcompanamiento = 77;
    papas.cantidad = 1;
    pago.adicionales = {papas};

    const qint32 factura = GrabacionPago::Grabar(pago);

    EXPECT_EQ(factura, 1200);
    EXPECT_EQ(pago.mesa, "1002") << "the day's first counter account";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = '1002' "
                     "AND Estado = 'Cancelado' AND IdFactura = 1200"),
              2);
    // The till row holds −25,000, the amount due and not the 30,000 handed over, with the 5,000 of
    // change in a field of its own. It closes with code 0, invoice 1200 and account 1002.
    EXPECT_THAT(filasDeCaja(), ElementsAre("Valor recibido ventas|-25000|Efectivo|Efectivo|5000|"
                                           "25000|0|1200|1002"));
    EXPECT_EQ(pago.adicionales.first().fila, -1) << "the side dish went with its line";
}

// On a server a counter sale costs the cashier four waits, counted by a relay in front of it:
// its counter number; its lines stored together with the read of the account they make (the
// lines, its invoice number and the next one); the settlement's writes with the invoice read
// back; the COMMIT with the notices. What is stored is the same as over a direct link.
TEST_F(GrabacionPagoTest, UnaVentaDeMostradorEnElServidorGuardaSusLineasYLeeLaCuentaEnUnaIda)
{
    if (!base->esPostgres()) {
        GTEST_SKIP() << "only a server connection has round trips to count";
    }
    // The relay forwards to the server's own port, so the same address with its host and port
    // replaced leads to the same database through the relay.
    QUrl url(base->destino());
    auto relevo = std::make_unique<ProxyCongelable>(url.port(5432));
    // Port 0 would mean that the relay is not listening.
    ASSERT_NE(relevo->puerto(), 0);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(relevo->puerto());
    setConexionBD(std::make_unique<clsConnAdmin>(url.toString()));
    ASSERT_TRUE(ConexionBD().isOpen()) << ConexionBD().openError().toStdString();
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.sumar("Efectivo", 0, Dinero::desde(30000));
    GrabacionPago::Pago pago = pagoDe("MOSTRADOR", cobro);
    pago.pedido = {nueva("1002", -1, 20000, 1), nueva("1001", -1, 5000, 2)};

    // The count starts once the connection is open, so the trips spent on connecting stay out of
    // the four.
    const std::uint64_t antes = relevo->idas();
    const qint32 factura = GrabacionPago::Grabar(pago);
    const std::uint64_t idas = relevo->idas() - antes;

    EXPECT_EQ(factura, 1200);
    EXPECT_EQ(idas, 4u);
    EXPECT_EQ(pago.mesa, "1002");
    // The settled account comes back inside the payment, its total being 20,000 + 5,000.
    EXPECT_EQ(pago.liquidada.totalPagar.aDouble(), 25000);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = '1002' "
                     "AND Estado = 'Cancelado' AND IdFactura = 1200"),
              2);
    EXPECT_THAT(filasDeCaja(), ElementsAre("Valor recibido ventas|-25000|Efectivo|Efectivo|5000|"
                                           "25000|0|1200|1002"));
    EXPECT_FALSE(ConexionBD().inTransaction());
    // The station's own connection back before the relay goes.
    setConexionBD(base->abrirConexion());
}

// The server refuses a counter sale's lines while the read of the account waits behind them:
// nothing of the sale is stored (no line, no invoice number, no money row), the cashier is told
// why, and once the fault is gone the same sale is invoiced.
TEST_F(GrabacionPagoTest, LasLineasDeMostradorRechazadasNoDejanNadaYLaCajeraSabePorQue)
{
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.pagarSaldo("Tarjeta", 1);
    GrabacionPago::Pago pago = pagoDe("MOSTRADOR", cobro);
    pago.pedido = {nueva("1002", -1, 20000, 1), nueva("1001", -1, 5000, 2)};
    const QStringList antes = estado();
    // The two databases spell the fault differently: PostgreSQL needs a function that raises and a
    // trigger that calls it, SQLite takes the RAISE inside the trigger. Both fire on sale lines
    // alone, so other rows of COMANDAS, such as the money rows, are not what fails.
    if (base->esPostgres()) {
        // OR REPLACE matters because the test drops the trigger at its end but leaves the function
        // in place.
        ASSERT_TRUE(ConexionBD().execRaw(
            "CREATE OR REPLACE FUNCTION falla_ventas() RETURNS trigger AS $$ BEGIN RAISE "
            "EXCEPTION 'disco lleno'; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(ConexionBD().execRaw(
            "CREATE TRIGGER falla_ventas BEFORE INSERT ON COMANDAS FOR EACH ROW WHEN "
            "(NEW.Concepto = 'Ventas') EXECUTE FUNCTION falla_ventas()"));
    } else {
        ASSERT_TRUE(ConexionBD().execRaw(
            "CREATE TRIGGER falla_ventas BEFORE INSERT ON COMANDAS WHEN NEW.Concepto = 'Ventas' "
            "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    }
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(GrabacionPago::Grabar(pago), 0);
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(ConexionBD().inTransaction());
    ASSERT_EQ(dialogos->texts().size(), 1);
    // The database's own reason has to come through, ahead of the fixed closing words.
    EXPECT_THAT(dialogos->texts().first().toStdString(),
                ::testing::AllOf(::testing::HasSubstr("disco lleno"),
                                 ::testing::EndsWith("Error en el comando ejecutado")));

    // PostgreSQL wants the table named when a trigger is dropped; SQLite does not take that
    // clause.
    ASSERT_TRUE(ConexionBD().execRaw(base->esPostgres() ? "DROP TRIGGER falla_ventas ON COMANDAS"
                                                        : "DROP TRIGGER falla_ventas"));
    // The very payment that was refused is sent again, so the refusal must have left it fit for a
    // second try. It gets 1200, the number it would have had the first time.
    EXPECT_EQ(GrabacionPago::Grabar(pago), 1200);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND idmesa = '1002' "
                     "AND Estado = 'Cancelado' AND IdFactura = 1200"),
              2);
}

// The working date goes bad while the station runs: after the login screen's refresh a counter
// sale and the payment of a table are refused with the reason, and nothing of them is stored
// (no line, no invoice number, no money row without a date). With the date corrected in the
// database the same payment is invoiced under it.
TEST_F(GrabacionPagoTest, SinFechaDeTrabajoNiElMostradorNiUnaMesaSeFacturan)
{
    venta("7", "1002", -1, 25000, 0);
    // 30 February has the shape of a date but is none. The control record is itself a row of
    // COMANDAS, and the result of 1 confirms that a single row was changed.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-02-30' WHERE "
                                   "NombreProducto = 'Registro de Control'"),
              1);
    (void)DAO_XX0100().RefrescarFechaSistema();
    const QStringList antes = estado();
    const QString motivo =
        QStringLiteral("La fecha de trabajo del registro de control (\"2024-02-30\") no es una "
                       "fecha: no se registran ventas hasta que se corrija en la base de datos.");
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.sumar("Efectivo", 0, Dinero::desde(30000));
    GrabacionPago::Pago mostrador = pagoDe("MOSTRADOR", cobro);
    mostrador.pedido = {nueva("1002", -1, 25000, 1)};
    GrabacionPago::Pago mesa = pagoDe("7", cobro);
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    // The refusal has to cover both roads: a counter sale whose line is not stored yet, and a
    // table whose line already is.
    EXPECT_EQ(GrabacionPago::Grabar(mostrador), 0);
    EXPECT_EQ(GrabacionPago::Grabar(mesa), 0);

    EXPECT_THAT(dialogos->texts(), ElementsAre(motivo, motivo));
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(ConexionBD().inTransaction());

    // No refresh of the working date follows this correction, so Grabar itself has to pick up the
    // new date.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-06' WHERE "
                                   "NombreProducto = 'Registro de Control'"),
              1);
    EXPECT_EQ(GrabacionPago::Grabar(mesa), 1200);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND "
                     "IdFactura = 1200 AND Fecha = '2024-03-06'"),
              1);
}

TEST_F(GrabacionPagoTest, UnaLiquidacionFallidaConLocalizadorNoGuardaNadaYElReintentoFacturaUnaVez)
{
    cfg().cfgFacturacionLocalizador = true;
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.pagarSaldo("Tarjeta", 1);
    GrabacionPago::Pago pago = pagoDe("MOSTRADOR", cobro);
    // With the locator setting on, the sale goes under this number instead of a counter number,
    // which is why the account ends as 15 and not as 1002.
    pago.localizador = "15";
    pago.pedido = {nueva("1002", -1, 25000, 1)};
    const QStringList antes = estado();
    // The fault is in the money row, which is written after the sale's line, so an unchanged state
    // means that the line was rolled back and not merely refused up front.
    fallaLaCaja(true);
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(GrabacionPago::Grabar(pago), 0);
    EXPECT_EQ(estado(), antes) << "neither the line nor the invoice number stayed";
    // The payment still names the counter, so the second call starts from the same request as the
    // first.
    EXPECT_EQ(pago.mesa, "MOSTRADOR");
    EXPECT_THAT(dialogos->texts().first().toStdString(),
                ::testing::StartsWith("Hubo un error en el procedimiento de cancelación"));

    fallaLaCaja(false);
    EXPECT_EQ(GrabacionPago::Grabar(pago), 1200);
    EXPECT_EQ(pago.mesa, "15");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"), 1);
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido ventas|-25000|Tarjeta|Tarjeta|0|25000|1|1200|15"));
    // The next free number is 1201: one invoice was made and the failed try used no number up.
    EXPECT_EQ(control("IdFactura").toInt(), 1201);
}

TEST_F(GrabacionPagoTest, UnLocalizadorQueNoEsNumeroNoGraba)
{
    cfg().cfgFacturacionLocalizador = true;
    venta("7", "1002", -1, 25000, 0);
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.pagarSaldo("Tarjeta", 1);
    GrabacionPago::Pago pago = pagoDe("7", cobro);
    // The whole text has to be a number; a leading digit is not enough. The account stays pending
    // under table 7.
    pago.localizador = "1A";
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(GrabacionPago::Grabar(pago), 0);
    EXPECT_THAT(dialogos->texts(), ElementsAre("Escriba un numero de localizador valido"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente' AND idmesa = '7'"),
              1);
}

TEST_F(GrabacionPagoTest, ConLocalizadorUnaMesaGuardadaPasaAlLocalizadorYQuedaFacturada)
{
    cfg().cfgFacturacionLocalizador = true;
    venta("7", "1002", -1, 20000, 0);
    venta("7", "1001", -2, 5000, 0);
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.pagarSaldo("Efectivo", 0);
    GrabacionPago::Pago pago = pagoDe("7", cobro);
    pago.localizador = "42";

    // The two stored lines are moved, not copied: none remains under 7 and both appear, settled,
    // under 42.
    ASSERT_EQ(GrabacionPago::Grabar(pago), 1200);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7'"), 0)
        << "no account is left open under the table";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '42' AND Concepto = 'Ventas' "
                     "AND Estado = 'Cancelado'"),
              2);
}

TEST_F(GrabacionPagoTest, ConListasDePrecioLasLineasGuardadasSeRepreciaAntesDeLiquidar)
{
    setProductosVenta({}, {1});
    const int id = venta("7", "1002", -1, 20000, 0);
    clsComandas lista = nueva("1002", -1, 18000, 1);
    // The id ties the line at its new price to the stored one: the row goes from 20,000 to 18,000
    // and the number of sale rows stays at 1. A counter sale's lines come without such an id.
    lista.setId(id);
    EstadoPago cobro;
    // The payment is made on the new price, so the stored line has to be re-priced before the
    // settlement; against the old 20,000 this payment would be 2,000 short.
    cobro.cargar(Dinero::desde(18000), Dinero());
    cobro.pagarSaldo("Tarjeta", 1);
    GrabacionPago::Pago pago = pagoDe("7", cobro);
    pago.pedido = {lista};

    ASSERT_EQ(GrabacionPago::Grabar(pago), 1200);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"), 1)
        << "a stored line is re-priced, never stored twice";
    EXPECT_EQ(contar("SELECT CAST(Valor AS INTEGER) FROM COMANDAS WHERE IdComanda = ?", {id}),
              18000);
}

TEST_F(GrabacionPagoTest, ElCargoDespuesDeUnaParteEnEfectivoEsSoloElResto)
{
    cfg().cfgFechaPagoCreditoVentas = true;
    const int cliente = PruebaComandas::cliente("Simplificado", 0, 0);
    venta("7", "1002", -1, 30000, 0);
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(30000), Dinero());
    cobro.sumar("Efectivo", 0, Dinero::desde(10000));
    cobro.pagarSaldo("Credito Cliente", 3);
    GrabacionPago::Pago pago = pagoDe("7", cobro);
    // pagadoCon(3) gives what went to credit, 30,000 − 10,000 = 20,000. Charging the account's
    // total instead would make the customer owe the cash part again.
    pago.cargo =
        GrabacionPago::Cargo{cliente, "Consumo Factura N° ", cobro.pagadoCon(3), "2024-03-20"};

    ASSERT_EQ(GrabacionPago::Grabar(pago), 1200);

    // The text of the charge now ends in 1200, the number the sale received when it was settled,
    // and the same number stands in IdFactura.
    EXPECT_THAT(filasDe(ConexionBD().Query(
                    "SELECT IdEmpleado, NombreProducto, Valor, Estado, Concepto, idproducto, "
                    "IdFactura, FechaPago, Supervisor FROM CXPG")),
                ElementsAre(QStringLiteral("%1|Cuenta Por Cobrar|20000|Pendiente|Consumo Factura "
                                           "N° 1200|ND|1200|2024-03-20|CAJERO UNO")
                                .arg(cliente)));
}

TEST_F(GrabacionPagoTest, UnCargoQueNoSeGuardaDejaLaCuentaAbiertaYSinFactura)
{
    GrabacionPago::Pago pago = aCreditoDe(PruebaComandas::cliente("Simplificado", 0, 0));
    const QStringList antes = estado();
    // The charge and the settlement stand or fall together: were the account settled without it,
    // the sale would be invoiced as credit with no debt recorded.
    fallaLaTabla("CXPG");
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(GrabacionPago::Grabar(pago), 0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(dialogos->texts().first(),
              "No se pudo registrar el cargo a la cuenta: el pago no se grabó");
}

// The customer the panel names for the invoice (its credit or loyalty roads) reaches the
// account's lines with the settlement only: a settlement that fails, wherever it fails, leaves
// the open account exactly as it was, its lines without that customer; the one that goes
// through writes it.
TEST_F(GrabacionPagoTest, ElClienteQueNombraElPanelLlegaALasLineasSoloConLaLiquidacion)
{
    const int cliente = PruebaComandas::cliente("Simplificado", 0, 0);
    GrabacionPago::Pago pago = aCreditoDe(cliente);
    pago.idTercero = cliente;
    // Reads the customer column of table 7's sale lines, which is checked on its own besides the
    // full comparison of estado().
    const auto clientes = [] {
        return filasDe(ConexionBD().Query(
            "SELECT Tercero FROM COMANDAS WHERE idmesa = '7' AND Concepto = 'Ventas'"));
    };
    const QStringList sinCliente = clientes();
    // If the lines already named this customer, the comparisons after each failure would prove
    // nothing.
    ASSERT_NE(sinCliente, QStringList{QString::number(cliente)});
    const QStringList antes = estado();
    // One way to make the settlement fail: where it breaks, how to cause it, how to undo it, and
    // the start of the message that must come first.
    struct Falla {
        const char *donde;
        std::function<void()> romper;
        std::function<void()> reparar;
        std::string aviso;
    };
    // One fault hits the charge and the other the money row, so the customer must be absent from
    // the lines whichever of the two writes breaks.
    const std::vector<Falla> fallas{
        {"the charge to the customer", [this] { fallaLaTabla("CXPG"); },
         [this] { reparaLasTablas(); },
         "No se pudo registrar el cargo a la cuenta: el pago no se grabó"},
        {"the money row", [this] { fallaLaCaja(true); }, [this] { fallaLaCaja(false); },
         "Hubo un error en el procedimiento de cancelación"},
    };
    for (const Falla &f : fallas) {
        SCOPED_TRACE(f.donde);
        // Messages would pile up between rounds, and texts().first() would then still be the
        // message of the first fault.
        dialogos->clear();
        f.romper();
        dialogos->expectMessage(Kind::Error);
        dialogos->expectMessage(Kind::Plain);

        EXPECT_EQ(GrabacionPago::Grabar(pago), 0);

        ASSERT_FALSE(dialogos->texts().isEmpty());
        EXPECT_THAT(dialogos->texts().first().toStdString(), ::testing::StartsWith(f.aviso));
        EXPECT_EQ(clientes(), sinCliente);
        EXPECT_EQ(estado(), antes);
        EXPECT_FALSE(ConexionBD().inTransaction());
        // Undone within the round, so the next fault acts alone and the final call meets none.
        f.reparar();
    }

    // The same payment, refused twice above, goes through with the first invoice number.
    EXPECT_EQ(GrabacionPago::Grabar(pago), 1200);
    EXPECT_EQ(clientes(), QStringList{QString::number(cliente)});
}

TEST_F(GrabacionPagoTest, UnaCortesiaDeMostradorTomaSuNumeroYSeRegalaEntera)
{
    QString mesa = "MOSTRADOR";
    QList<clsAcompanamientos> adicionales;

    // mesa goes in as a variable because the courtesy puts the account number it took into it, as
    // Grabar does with the mesa of its payment.
    const qint32 numero = GrabacionPago::Cortesia(mesa, "Consumo Empleados",
                                                  {nueva("1002", -1, 20000, 1)}, adicionales, 0, 0);

    EXPECT_EQ(numero, 1);
    EXPECT_EQ(mesa, "1002");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '1002' AND Concepto = "
                     "'Consumo Empleados' AND Especie = 'Cortesia' AND Estado = 'Cancelado'"),
              1);
    // IdProducto must hold the same 1 that was returned as the number of the courtesy.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Enviado Cortesia' AND "
                     "IdProducto = 1"),
              1);
    // Nothing is paid for a courtesy, so no money row may appear in the till.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'"), 0);
}

// A sale's invoice as the payment panel prints it once the sale is stored.
struct CasoFacturaDeLaVenta {
    const char *nombre;
    const char *mesa;  // "MOSTRADOR": the lines go with the payment
    const char *medio; // paid whole by this means
    // 0 is cash, 1 the card and 3 the customer's credit in these cases.
    int codigo;
    double entregado; // cash handed over; 0: what is due
    bool credito;     // charged to a customer, due on 2024-03-20
    // Text that must appear in the document, blanks included, so it pins the layout of that line
    // as well.
    const char *impreso;
};

class FacturaDeLaVentaTest : public GrabacionPagoTest,
                             public ::testing::WithParamInterface<CasoFacturaDeLaVenta> {};

// The invoice printed from the account the settlement read back is the very document a reprint
// of its number prints, and printing it sends nothing to the database: neither the account nor a
// settings row is read again.
TEST_P(FacturaDeLaVentaTest, SeImprimeDeLaCuentaLiquidadaSinLeerNadaYEsLaDeSuNumero)
{
    const CasoFacturaDeLaVenta c = GetParam();
    Configuracion &ajustes = cfg();
    // The setting is compared as exact text; the cases of DocumentosPagoTest show that a small
    // first letter is enough to print nothing.
    ajustes.cfgImprimirAlGrabar = QStringLiteral("Aplica");
    ajustes.cfgVisibleNombreEstablecimiento = true;
    ajustes.cfgFechaPagoCreditoVentas = true;
    const QString mesa = QString::fromLatin1(c.mesa);
    if (mesa != "MOSTRADOR") {
        // A table's lines have to be stored before the payment, whereas a counter sale brings the
        // same two lines in pedido further down. Both make 25,000.
        venta(mesa, "1002", -1, 20000, 0);
        venta(mesa, "1001", -2, 5000, 0);
    }
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    // Cash handed over goes in as it is, so 30,000 leaves 5,000 of change; with 0 the balance is
    // paid exactly.
    if (c.entregado > 0) {
        cobro.sumar(QString::fromLatin1(c.medio), c.codigo, Dinero::desde(c.entregado));
    } else {
        cobro.pagarSaldo(QString::fromLatin1(c.medio), c.codigo);
    }
    GrabacionPago::Pago pago = pagoDe(mesa, cobro);
    if (mesa == "MOSTRADOR") {
        pago.pedido = {nueva("1002", -1, 20000, 1), nueva("1001", -2, 5000, 2)};
    }
    if (c.credito) {
        pago.cargo =
            GrabacionPago::Cargo{PruebaComandas::cliente("Simplificado", 0, 0),
                                 "Consumo Factura N° ", Dinero::desde(25000), "2024-03-20"};
    }
    ASSERT_EQ(GrabacionPago::Grabar(pago), 1200);
    ASSERT_EQ(pago.liquidada.idFactura, 1200);

    // The statement counter is read around the first print alone. The second print starts from the
    // invoice number and has to look the account up, so it must stay after the check.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    GrabacionPago::ImprimirDocumentos(pago.liquidada, pago.conEfectivo, false, QString());
    EXPECT_EQ(ConexionBD().sentenciasEjecutadas() - antes, 0u);
    GrabacionPago::ImprimirDocumentos(1200, pago.mesa, pago.conEfectivo, false, QString());

    const QStringList impresos = impresoras->documents("Caja");
    // One document for each call. That they are equal shows that the settled account held in
    // memory carries what a read by number gives.
    ASSERT_EQ(impresos.size(), 2);
    EXPECT_EQ(impresos.at(0), impresos.at(1));
    EXPECT_THAT(impresos.at(0).toStdString(), ::testing::HasSubstr("LA FONDA"));
    EXPECT_THAT(impresos.at(0).toStdString(), ::testing::HasSubstr(c.impreso));
}

// Each case looks for the line its kind of payment brings in: the change, 30,000 − 25,000, for
// cash; the amount of the card; the due date of a credit.
INSTANTIATE_TEST_SUITE_P(
    Casos, FacturaDeLaVentaTest,
    ::testing::Values(CasoFacturaDeLaVenta{"MostradorEnEfectivoConCambio", "MOSTRADOR", "Efectivo",
                                           0, 30000, false,
                                           "Cambio Entregado                  5.000"},
                      CasoFacturaDeLaVenta{"MesaConTarjeta", "7", "Tarjeta", 1, 0, false,
                                           " ventas Tarjeta                  25.000"},
                      CasoFacturaDeLaVenta{"MesaACreditoConSuFechaDePago", "7", "Credito Cliente",
                                           3, 0, true, "Fecha para pago 2024-03-20"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// What the sale's road sends, from "pay" to the invoice printed: each statement that reads the
// account's pending rows, and each one that reads the settings table on its own (the tax rates
// joined into a read of the account's rows are part of that read).
struct LecturasDelCobro {
    QStringList cuenta;
    QStringList ajustes;
};

// Runs cobro with an observer on the connection and returns the statements of interest, sorted
// into the two lists. An account read must be a SELECT; the settings list takes whatever else
// names the settings table.
LecturasDelCobro lecturasDe(const std::function<void()> &cobro)
{
    LecturasDelCobro leidas;
    ConexionBD().observarSentencias([&leidas](const QString &sql, const Parametros &) {
        // simplified() folds line breaks and runs of blanks, so the searches below do not depend
        // on how the SQL is laid out.
        const QString s = sql.simplified();
        const bool lectura = s.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive);
        // An account read is recognised by these pieces of text together. If that query is
        // reworded, it goes uncounted here and the test that expects one read fails.
        if (lectura && s.contains(QStringLiteral("FROM COMANDAS")) &&
            s.contains(QStringLiteral("idmesa = ?")) &&
            s.contains(QStringLiteral("Estado = 'Pendiente'"))) {
            leidas.cuenta << s;
        } else if (QString(s)
                       .remove(DAO_XX0100::vistaTasasImpuesto())
                       .contains(QStringLiteral("XX0100"), Qt::CaseInsensitive)) {
            // The text of the tax rate join was cut out first, on a copy because remove() changes
            // the string in place. A statement that still names the table is therefore a use of
            // the settings themselves.
            leidas.ajustes << s;
        }
    });
    cobro();
    // The observer holds a reference to leidas, so it is taken off before the function ends.
    ConexionBD().observarSentencias({});
    return leidas;
}

struct CasoUnaLectura {
    const char *nombre;
    const char *mesa; // "MOSTRADOR": the lines go with the payment
};

class UnaLecturaTest : public GrabacionPagoTest,
                       public ::testing::WithParamInterface<CasoUnaLectura> {};

// The account is read once on the road, under the settlement's lock, and that read also gives
// the invoice number its rows carry: the figures shown, the settlement and the invoice printed
// all come from it. The settings were loaded at start and are not read on the road.
TEST_P(UnaLecturaTest, ElCobroImpresoLeeLaCuentaUnaVezYNingunAjuste)
{
    const QString mesa = QString::fromLatin1(GetParam().mesa);
    cfg().cfgImprimirAlGrabar = QStringLiteral("Aplica");
    // The payment is in cash, and with this setting on it would open the drawer as well.
    cfg().cfgAbrirCajonPorPagoEfectivo = false;
    if (mesa != "MOSTRADOR") {
        venta(mesa, "1002", -1, 20000, 0);
        venta(mesa, "1001", -2, 5000, 0);
    }
    EstadoPago cobro;
    cobro.cargar(Dinero::desde(25000), Dinero());
    cobro.sumar("Efectivo", 0, Dinero::desde(30000));
    GrabacionPago::Pago pago = pagoDe(mesa, cobro);
    if (mesa == "MOSTRADOR") {
        pago.pedido = {nueva("1002", -1, 20000, 1), nueva("1001", -2, 5000, 2)};
    }
    qint32 factura = 0;

    // Saving and printing are observed as one road, so a second read of the account in either of
    // them would raise the count to 2.
    const LecturasDelCobro leidas = lecturasDe([&] {
        factura = GrabacionPago::Grabar(pago);
        GrabacionPago::ImprimirDocumentos(pago.liquidada, pago.conEfectivo, false, QString());
    });

    EXPECT_EQ(factura, 1200);
    EXPECT_EQ(pago.liquidada.totalPagar.aDouble(), 25000);
    EXPECT_EQ(documentos(), 1) << "the invoice, once";
    // A failure shows the statements themselves, so the extra read can be traced.
    EXPECT_EQ(leidas.cuenta.size(), 1) << leidas.cuenta.join('\n').toStdString();
    EXPECT_TRUE(leidas.ajustes.isEmpty()) << leidas.ajustes.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, UnaLecturaTest,
                         ::testing::Values(CasoUnaLectura{"Mostrador", "MOSTRADOR"},
                                           CasoUnaLectura{"Mesa", "7"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// What prints after an invoice, by the settings.
struct CasoDocumentos {
    const char *nombre;
    const char *imprimirAlGrabar;
    int copias;
    bool cortesia;
    bool preguntar;
    bool quiereCopia;
    bool recibo;
    int facturas; // invoices printed
    int recibos;
};

class DocumentosPagoTest : public PruebaCobro,
                           public ::testing::WithParamInterface<CasoDocumentos> {};

TEST_P(DocumentosPagoTest, SeImprimenLasCopiasQueDicenLosAjustes)
{
    const CasoDocumentos c = GetParam();
    venta("7", "1002", -1, 25000, 0);
    qint32 f = 0;
    QString mesa = "7";
    CuentaFactura cuenta = DAO_Comandas().getCuenta(f, mesa, 0);
    cuenta.pagos = {{1, "Tarjeta", Dinero::desde(25000), {}, {}}};
    // The account is settled straight through DAO_Comandas, which leaves just the printing to
    // GrabacionPago. The settings under test are put in place afterwards.
    ASSERT_EQ(DAO_Comandas().CancelarCuenta(cuenta, QString()), 1200);
    cfg().cfgImprimirAlGrabar = QString::fromUtf8(c.imprimirAlGrabar);
    cfg().cfgNumeroCopiasFacturas = c.copias;
    cfg().cfgPreguntarCopiaFactura = c.preguntar;
    cfg().cfgImprimirReciboDePago = c.recibo;
    // An answer is prepared only in the cases where the question is due.
    if (c.preguntar) {
        dialogos->answerQuestion(c.quiereCopia);
    }

    GrabacionPago::ImprimirDocumentos(1200, "7", false, c.cortesia, QString());

    int facturas = 0;
    int recibos = 0;
    for (const QString &d : impresoras->documents("Caja")) {
        // A document counts as an invoice only without the receipt's heading, so a receipt that
        // quotes number 1200 is not counted as both.
        facturas += d.contains("1200") && !d.contains("Cancelacion factura") ? 1 : 0;
        recibos += d.contains("Cancelacion factura") ? 1 : 0;
    }
    EXPECT_EQ(facturas, c.facturas);
    EXPECT_EQ(recibos, c.recibos);
    // The question must come once, whether the copy is accepted or declined.
    if (c.preguntar) {
        EXPECT_THAT(dialogos->texts(), ElementsAre("Desea Imprimir una copia de la Factura"));
    }
}

// A courtesy prints its copies even under No Aplica. The question adds one copy to those set: 1 +
// 1 = 2 when accepted, 1 when declined. The receipt follows its own setting and prints even when
// no invoice does.
INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentosPagoTest,
    ::testing::Values(
        CasoDocumentos{"NoAplicaConDosCopiasNadaSeImprime", "No Aplica", 2, false, false, false,
                       false, 0, 0},
        CasoDocumentos{"AplicaConDosCopiasDos", "Aplica", 2, false, false, false, false, 2, 0},
        CasoDocumentos{"UnaCortesiaSiempreImprimeSusCopias", "No Aplica", 2, true, false, false,
                       false, 2, 0},
        CasoDocumentos{"AplicaEnMinusculaNoEsAplica", "aplica", 2, false, false, false, false, 0,
                       0},
        CasoDocumentos{"CeroCopiasNinguna", "Aplica", 0, false, false, false, false, 0, 0},
        CasoDocumentos{"LaCopiaPreguntadaYAceptada", "Aplica", 1, false, true, true, false, 2, 0},
        CasoDocumentos{"LaCopiaPreguntadaYRechazada", "Aplica", 1, false, true, false, false, 1, 0},
        CasoDocumentos{"ElReciboDePago", "No Aplica", 1, false, false, false, true, 0, 1}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(GrabacionPagoTest, ElCajonSeAbreSoloConEfectivoYElAjusteEncendido)
{
    venta("7", "1002", -1, 25000, 0);
    // With invoices switched off, the calls below differ only in the drawer's own two conditions.
    cfg().cfgImprimirAlGrabar = QStringLiteral("No Aplica");

    cfg().cfgAbrirCajonPorPagoEfectivo = false;
    GrabacionPago::ImprimirDocumentos(1200, "7", true, false, QString());
    EXPECT_EQ(pulsos(), 0);
    // The pulses add up over the calls: cash with the setting off and then the setting on without
    // cash both leave 0, and the last call, with both, gives the single pulse.
    cfg().cfgAbrirCajonPorPagoEfectivo = true;
    GrabacionPago::ImprimirDocumentos(1200, "7", false, false, QString());
    EXPECT_EQ(pulsos(), 0);
    GrabacionPago::ImprimirDocumentos(1200, "7", true, false, QString());
    EXPECT_EQ(pulsos(), 1);
}

TEST_F(GrabacionPagoTest, UnaFacturaQueNoSeImprimeSeDiceYElReciboSigue)
{
    venta("7", "1002", -1, 25000, 0);
    qint32 f = 0;
    QString mesa = "7";
    CuentaFactura cuenta = DAO_Comandas().getCuenta(f, mesa, 0);
    cuenta.pagos = {{1, "Tarjeta", Dinero::desde(25000), {}, {}}};
    ASSERT_EQ(DAO_Comandas().CancelarCuenta(cuenta, QString()), 1200);
    cfg().cfgImprimirAlGrabar = QStringLiteral("Aplica");
    cfg().cfgNumeroCopiasFacturas = 2;
    cfg().cfgImprimirReciboDePago = true;
    // One job is refused and no more, so the printer would take a second copy. That a single
    // document remains shows that the copies stop at the first failure while the receipt still
    // goes out.
    impresoras->setRefusingFor("Caja", 1);
    dialogos->expectMessage(Kind::Error);

    GrabacionPago::ImprimirDocumentos(1200, "7", false, false, QString());

    ASSERT_EQ(dialogos->texts().size(), 1);
    EXPECT_THAT(dialogos->texts().first().toStdString(),
                ::testing::StartsWith("La factura 1200 no se imprimió: "));
    ASSERT_EQ(documentos(), 1) << "the second copy is not tried, the receipt is";
    EXPECT_TRUE(impresoras->documents("Caja").first().contains("Cancelacion factura"));
}

} // namespace
