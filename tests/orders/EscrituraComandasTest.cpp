/*
 * Drives the order writer DAO_Comandas against a real database and checks what each call leaves
 * behind: the rows of COMANDAS, the notices queued in COMUNICACIONES, the tickets sent to print
 * and the messages shown to the operator. The tests share one fixture, which supplies a three-line
 * order, and read the results back with plain SQL instead of through the DAO. A typical test
 * stores the order with setCuentaMesa, fetches the keys the database gave its lines, edits them
 * and compares rows and notices. Refused calls are checked for leaving nothing half written. The
 * parameterised suites run one body over a table of cases whose names become the test names.
 */
#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "PruebaComandas.h"

#include "data/Transaccion.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <utility>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class EscrituraComandasTest : public PruebaComandas {
protected:
    // GoogleTest calls only the most derived SetUp, so the base version has to be called by hand,
    // and first, because the side-dish data is added to what it prepares.
    void SetUp() override
    {
        PruebaComandas::SetUp();
        cartaConAcompanamientos();
    }

    // Quantities are negative because a sale is stored as a negative amount, and the value is that
    // of the whole line, not of one unit: two coffees at 2500 are -2 and 5000. The last argument
    // is the grid row, the number by which a side dish finds its line. The second line is the only
    // one with tax, and TINTO comes twice, so a test that looks a line up by product name uses
    // HAMBURGUESA.
    QList<clsComandas> tresLineas()
    {
        return {pedido("1001", "TINTO", -2, 5000, 0, 1),
                pedido("1002", "HAMBURGUESA", -1, 18000, 2874, 2),
                pedido("1001", "TINTO", -1, 2500, 0, 3)};
    }

    // A named list is needed even when there is nothing to pass, since setCuentaMesa writes back
    // into the list it receives: it sets fila to -1 in the side dishes it has dealt with.
    QList<clsAcompanamientos> sinAcompanamientos;
};

TEST_F(EscrituraComandasTest, UnPedidoDeTresLineasQuedaPendienteConSuSalidaYSuComanda)
{
    // An ordinary table prints its ticket on saving only with this setting at "Impresora"; with
    // "Pantalla" the check on impresiones below would find none.
    cfg().cfgImprimirComanda = QStringLiteral("Impresora");

    // After the side dishes come the customer, 0 here, which ends up in Tercero, and the number of
    // persons, 4, which ends up in Detalle2. The final flag tells whether the order comes from a
    // remote station, which prints for itself.
    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(tresLineas(), "5", sinAcompanamientos, 0, 4, 0, false));

    Recordset rs =
        ConexionBD().Query("SELECT * FROM COMANDAS WHERE idmesa = '5' ORDER BY IdComanda");
    ASSERT_EQ(rs.RecordCount(), 3);
    QStringList personas;
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.texto("Estado"), QStringLiteral("Pendiente"));
        EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Ventas"));
        EXPECT_EQ(rs.texto("ok"), QStringLiteral("0"));
        EXPECT_EQ(rs.texto("despCoc"), QStringLiteral("Y"));
        EXPECT_EQ(rs.texto("desp"), QStringLiteral("X"));
        EXPECT_EQ(rs.entero("tdc"), 0);
        EXPECT_EQ(rs.entero("tdm"), 0);
        EXPECT_EQ(rs.texto("tin"), QStringLiteral("O"));
        EXPECT_EQ(rs.texto("ImprCoc"), QStringLiteral(" "));
        EXPECT_EQ(rs.texto("ImprM"), QStringLiteral("X"));
        EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-05"));
        EXPECT_EQ(rs.texto("Hora"), QStringLiteral("12:30:45"));
        EXPECT_EQ(rs.entero("IdProducto"), 740);
        EXPECT_EQ(rs.entero("IdFactura"), 0);
        EXPECT_EQ(rs.texto("Tercero"), QStringLiteral("0"));
        EXPECT_EQ(rs.texto("Detalle1"), QStringLiteral("0"));
        // Collected instead of compared in the loop, because this column differs between the
        // lines: the number of persons is written on the first line of the order only.
        personas << rs.texto("Detalle2");
    }
    EXPECT_EQ(personas, (QStringList{"4", "", ""}));
    rs.MoveFirst();
    rs.MoveNext();
    EXPECT_EQ(rs.numero("Valor"), 18000);
    // The tax is contained in the value, so the base is 18000 - 2874 = 15126.
    EXPECT_EQ(rs.numero("BImp"), 15126);
    EXPECT_EQ(rs.texto("Impx"), QStringLiteral("IVA"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Impx"), QStringLiteral(" ")) << "no tax: one blank";

    Recordset salida = ConexionBD().Query(
        "SELECT C.Tabla, C.Funcion, C.Destino, C.Campo1 FROM COMUNICACIONES C ORDER BY C.Id");
    ASSERT_EQ(salida.RecordCount(), 3);
    // Rewound so that the rows and their notices can be walked side by side. This works because
    // both queries are in order of insertion and both counts were asserted to be 3, so neither
    // recordset runs out before the other.
    rs.MoveFirst();
    for (; !salida.eof(); salida.MoveNext(), rs.MoveNext()) {
        EXPECT_EQ(salida.entero("Tabla"), 6);
        EXPECT_EQ(salida.texto("Funcion"), QStringLiteral("A"));
        EXPECT_EQ(salida.texto("Destino"), QStringLiteral("000000000000000"));
        EXPECT_EQ(salida.texto("Campo1"), rs.texto("IdComanda")) << "each row its own line";
    }
    // One ticket for the whole order, not one for each line.
    ASSERT_EQ(impresiones.size(), 1);
    EXPECT_EQ(impresiones[0].mesa, QStringLiteral("5"));
    EXPECT_EQ(impresiones[0].mesero, QStringLiteral("ANA"));
    EXPECT_EQ(impresiones[0].idfactura, 0);
    EXPECT_FALSE(impresiones[0].remoto);
}

// A figure of a line that is no finite number, or more than the money type holds, is refused
// where the line is stored, the field and the product named: nothing of the order is kept (it
// would be invoiced at 0, or at a figure no till can pay).
struct CifraMala {
    // Used as the suffix of the test name, so it must be unique within the suite and hold only
    // letters and digits.
    const char *nombre;
    // Spoils one figure of an otherwise valid line, so that the refusal can only come from that
    // figure.
    std::function<void(clsComandas &)> estropear;
    const char *mensaje;

    // GoogleTest finds this by argument-dependent lookup when it describes a failing case; without
    // it the parameter would be shown as a dump of its bytes.
    friend void PrintTo(const CifraMala &caso, std::ostream *os) { *os << caso.nombre; }
};

class CifraMalaTest : public EscrituraComandasTest,
                      public ::testing::WithParamInterface<CifraMala> {};

TEST_P(CifraMalaTest, ElPedidoSeRechazaNombrandoElCampo)
{
    QList<clsComandas> lineas = tresLineas();
    // Only the middle line is spoiled. The lines before and after it are valid, so the count of 0
    // below shows that the order is refused as a whole and not line by line.
    GetParam().estropear(lineas[1]);
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_Comandas().setCuentaMesa(lineas, "5", sinAcompanamientos, 0, 4, 0, false));

    ASSERT_EQ(dialogos->shown().size(), 1);
    // Converted to std::string so that the comparison with the const char * is one of contents, in
    // UTF-8, accents included.
    EXPECT_EQ(dialogos->shown().first().text.toStdString(), GetParam().mensaje);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // The refusal must not leave a transaction open, or the next write on this connection would
    // become part of it.
    EXPECT_FALSE(ConexionBD().inTransaction());
}

// The figures go in both as text ("nan", "-inf") and as doubles, since either can reach the
// setters. 1e300 is the odd one out: it is finite, so it passes the test for a valid number and is
// stopped by the upper limit, with a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Casos, CifraMalaTest,
    ::testing::Values(
        CifraMala{"ValorNan", [](clsComandas &c) { c.setValor(QStringLiteral("nan")); },
                  "El campo \"Valor de HAMBURGUESA\" no tiene un número válido: el pedido no se "
                  "guardó."},
        CifraMala{"ValorInfinito",
                  [](clsComandas &c) { c.setValor(std::numeric_limits<double>::infinity()); },
                  "El campo \"Valor de HAMBURGUESA\" no tiene un número válido: el pedido no se "
                  "guardó."},
        CifraMala{"CantidadMenosInfinito", [](clsComandas &c) { c.setCantidad("-inf"); },
                  "El campo \"Cantidad de HAMBURGUESA\" no tiene un número válido: el pedido no "
                  "se guardó."},
        CifraMala{"DescuentoNan",
                  [](clsComandas &c) { c.setDescuento(std::numeric_limits<double>::quiet_NaN()); },
                  "El campo \"Descuento de HAMBURGUESA\" no tiene un número válido: el pedido no "
                  "se guardó."},
        CifraMala{"ImpuestoNan", [](clsComandas &c) { c.setImpVr(QStringLiteral("nan")); },
                  "El campo \"Impuesto de HAMBURGUESA\" no tiene un número válido: el pedido no "
                  "se guardó."},
        CifraMala{"BaseInfinita", [](clsComandas &c) { c.setBImp(QStringLiteral("inf")); },
                  "El campo \"Base de HAMBURGUESA\" no tiene un número válido: el pedido no se "
                  "guardó."},
        CifraMala{"ValorEnorme", [](clsComandas &c) { c.setValor(1e300); },
                  "El campo \"Valor de HAMBURGUESA\" no admite números mayores que "
                  "900.000.000.000.000: el pedido no se guardó."}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The new prices of a list are checked the same way before any is written.
TEST_F(EscrituraComandasTest, UnPrecioDeListaQueNoEsNumeroNoSeEscribe)
{
    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(tresLineas(), "5", sinAcompanamientos, 0, 4, 0, false));
    Recordset rs = ConexionBD().Query("SELECT IdComanda FROM COMANDAS WHERE idmesa = '5' "
                                      "ORDER BY IdComanda");
    QList<clsComandas> precios = tresLineas();
    // Gives each new price the key of its stored line by position, which holds because the query
    // is ordered by IdComanda and the lines were stored in the order of tresLineas.
    for (clsComandas &c : precios) {
        c.setId(rs.Fields("IdComanda"));
        rs.MoveNext();
    }
    // The bad figure is in the last line, after two good ones, and the message has to name that
    // line's product.
    precios[2].setValor(QStringLiteral("nan"));
    // 5000 + 18000 + 2500 = 25500, which must still be the sum after the refusal.
    const int antes = contar("SELECT SUM(Valor) FROM COMANDAS WHERE idmesa = '5'");
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_Comandas().setCambioPreciosComanda("5", precios, false));

    EXPECT_EQ(dialogos->shown().first().text.toStdString(),
              "El campo \"Valor de TINTO\" no tiene un número válido: los precios no se "
              "cambiaron.");
    EXPECT_EQ(contar("SELECT SUM(Valor) FROM COMANDAS WHERE idmesa = '5'"), antes);
}

TEST_F(EscrituraComandasTest, LasLineasNuevasLlevanLaFacturaYaTomadaPorLaCuenta)
{
    // A pending line that already holds invoice 57, as when the account's number was taken before
    // more was ordered.
    linea("5", "TINTO", -1, 2500, "Pendiente", 57);

    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(tresLineas(), "5", sinAcompanamientos, 88, 0, 0, false));

    // The line already there plus the three new ones: 1 + 3 = 4, all under the same number, so the
    // account is not split between two invoices.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND IdFactura = 57"), 4);
    // Customer 88 goes on the three new lines only; saving an order does not rewrite the customer
    // of the lines already stored.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Tercero = '88'"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Detalle2 <> ''"), 0) << "persons 0";
}

struct CasoImpresion {
    const char *nombre;
    const char *mesa;
    // Value for cfgImprimirComanda. By the cases below it decides for ordinary tables and has no
    // say over counter accounts, which follow the mostrador flag.
    QString imprimirComanda;
    bool mostrador;
    bool soloMostrador;
    bool remoto;
    bool imprime;
};

// A free function in the same namespace as the struct, so that GoogleTest finds it and prints the
// case's name when it fails.
void PrintTo(const CasoImpresion &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ImpresionAlGuardarTest : public EscrituraComandasTest,
                               public ::testing::WithParamInterface<CasoImpresion> {};

TEST_P(ImpresionAlGuardarTest, LasComandasSeImprimenSegunLaClaseDeCuenta)
{
    const CasoImpresion &caso = GetParam();
    cfg().cfgImprimirComanda = caso.imprimirComanda;
    cfg().cfgImprimirComandaMostrador = caso.mostrador;
    cfg().cfgComandaSoloMostrador = caso.soloMostrador;
    QList<clsComandas> lineas = tresLineas();
    // The ticket takes its waiter from the last line of the order, so clearing the nick of that
    // line alone is enough to bring out the fallback, the logged-in user.
    lineas.last().setNick(QString());

    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(lineas, caso.mesa, sinAcompanamientos, 0, 1, 0, caso.remoto));

    ASSERT_EQ(impresiones.size(), caso.imprime ? 1 : 0);
    if (caso.imprime) {
        EXPECT_EQ(impresiones[0].mesero, QStringLiteral("CAJERO UNO"))
            << "the last line has no nick: the logged-in user";
    }
}

// The account decides which setting counts. Table 5 prints with "Impresora" and not with
// "Pantalla", even with the counter flag on. Counter account 1002 does the opposite: it prints
// with "Pantalla" and the flag on, and not with "Impresora" and the flag off. Account 2001 prints
// with everything switched off, while the waiting account does not print although both settings
// would allow it. The solo-mostrador setting and a remote order each suppress a ticket that would
// otherwise come out.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImpresionAlGuardarTest,
    ::testing::Values(
        CasoImpresion{"MesaConImpresora", "5", "Impresora", false, false, false, true},
        CasoImpresion{"MesaEnPantalla", "5", "Pantalla", true, false, false, false},
        CasoImpresion{"Mostrador", "1002", "Pantalla", true, false, false, true},
        CasoImpresion{"MostradorSinComanda", "1002", "Impresora", false, false, false, false},
        CasoImpresion{"ComandaSoloMostrador", "1002", "Impresora", true, true, false, false},
        CasoImpresion{"DomicilioSiempre", "2001", "Pantalla", false, false, false, true},
        CasoImpresion{"EsperaNunca", "ESPERA 1", "Impresora", true, false, false, false},
        CasoImpresion{"TabletaImprimeSola", "5", "Impresora", true, false, true, false}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(EscrituraComandasTest, LosAcompanamientosDeUnaFilaSeGuardanConSuLineaUnaSolaVez)
{
    // In each entry 1002 is the product it belongs to, then come the side dish, the quantity for
    // one unit of the product (0.5 or 1) and, as the seventh value, the grid row of its line. The
    // third entry points at row 9, which the order does not have.
    QList<clsAcompanamientos> lados = {{0, 0, 1002, 20010001, 0.5, 0, 2, {}, {}, false},
                                       {0, 0, 1002, 20010002, 1, 0, 2, {}, {}, false},
                                       {0, 0, 1002, 20010002, 1, 0, 9, {}, {}, false}};
    QList<clsComandas> lineas = tresLineas();
    // Two hamburgers, so that the stored quantity of a side dish differs from the one in its
    // recipe.
    lineas[1].setCantidad(-2);

    ASSERT_TRUE(DAO_Comandas().setCuentaMesa(lineas, "5", lados, 0, 0, 0, false));

    const int hamburguesa =
        contar("SELECT IdComanda FROM COMANDAS WHERE NombreProducto = 'HAMBURGUESA'");
    Recordset rs = ConexionBD().Query("SELECT * FROM ACOMPANAMIENTOS ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.entero("IDCOMANDA"), hamburguesa);
    EXPECT_EQ(rs.texto("ACOMPANAMIENTO"), QStringLiteral("PAPA FRANCESA"));
    EXPECT_EQ(rs.texto("NOMBREPRODUCTO"), QStringLiteral("HAMBURGUESA"));
    // The line's sign is dropped: 2 x 0.5 = 1 here and 2 x 1 = 2 for the second side dish, both
    // stored as positive amounts.
    EXPECT_EQ(rs.numero("CANTIDAD"), 1) << "line -2 x recipe 0.5";
    EXPECT_EQ(rs.numero("COSTO"), 800);
    rs.MoveNext();
    EXPECT_EQ(rs.entero("IDCOMANDA"), hamburguesa);
    EXPECT_EQ(rs.numero("CANTIDAD"), 2);
    // A row of -1 marks a side dish as dealt with, so saving the same list again matches no line
    // and does not store it twice. The entry without a line keeps its 9.
    EXPECT_EQ(lados[0].fila, -1);
    EXPECT_EQ(lados[1].fila, -1);
    EXPECT_EQ(lados[2].fila, 9) << "no line of that grid row";
    // Each stored side dish is announced by a notice of its own, apart from the notice of its
    // line; the entry that matched no line gets none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 10 AND Funcion = 'A'"), 2);
}

TEST_F(EscrituraComandasTest, EnModoSalonLasOpcionesMarcanLaLineaEnVezDeGuardarse)
{
    // In this mode no row is written to ACOMPANAMIENTOS; the line that has options gets
    // ESTADOSERVER 'X' instead.
    cfg().cfgModoFuncionamiento = 3;
    QList<clsAcompanamientos> lados = {{0, 0, 1002, 20010001, 0.5, 0, 2, {}, {}, false}};

    ASSERT_TRUE(DAO_Comandas().setCuentaMesa(tresLineas(), "5", lados, 0, 0, 0, false));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ESTADOSERVER = 'X' AND "
                     "NombreProducto = 'HAMBURGUESA'"),
              1);
    // Counted a second time without the product name, to show that the two lines without options
    // were not marked.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ESTADOSERVER = 'X'"), 1);
    // The entry counts as dealt with here too, although no row was stored for it.
    EXPECT_EQ(lados[0].fila, -1);
}

TEST_F(EscrituraComandasTest, UnPedidoQueFallaNoDejaNadaNiImprimeNada)
{
    cfg().cfgImprimirComanda = QStringLiteral("Impresora");
    QList<clsAcompanamientos> lados = {{0, 0, 1002, 20010001, 0.5, 0, 2, {}, {}, false}};
    // Makes the writing of the side dish fail, which must also take back the lines and notices of
    // the same order.
    fallaLaTabla("ACOMPANAMIENTOS");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_Comandas().setCuentaMesa(tresLineas(), "5", lados, 0, 4, 0, false));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // The row must not stay at -1 after a failure: the operator will save again, and an entry
    // marked as done would then be lost without a message.
    EXPECT_EQ(lados[0].fila, 2) << "still to be stored when the order is saved again";
    EXPECT_TRUE(impresiones.isEmpty());
}

TEST_F(EscrituraComandasTest, UnaCuentaNuevaDeMostradorSeTomaEnLaTransaccionQueLaGuarda)
{
    cfg().cfgImprimirComandaMostrador = true;
    DAO_Comandas dao;
    {
        // The caller's transaction surrounds both taking the account number and saving.
        // setCuentaMesa succeeds inside it, but its ticket waits for this outer commit, since
        // paper cannot be rolled back.
        Transaccion t(ConexionBD());
        const QString mesa = dao.getMesaMostradorSiguiente();
        ASSERT_TRUE(dao.setCuentaMesa(tresLineas(), mesa, sinAcompanamientos, 0, 1, 0, false));
        EXPECT_TRUE(impresiones.isEmpty()) << "no ticket before the commit";
        ASSERT_TRUE(t.commit());
    }

    ASSERT_EQ(impresiones.size(), 1);
    EXPECT_EQ(impresiones[0].mesa, QStringLiteral("1002"));
    // Now that 1002 is saved, the next new account gets the following number.
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1003"));
}

TEST_F(EscrituraComandasTest, LosDatosDelDomicilioVanEnLaPrimeraLineaDeLaCuenta)
{
    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(tresLineas(), "2001", sinAcompanamientos, 0, 1, 0, true));
    DAO_Comandas dao;
    const QString largo = QString(60, QLatin1Char('x'));

    const int primera = contar("SELECT MIN(IdComanda) FROM COMANDAS WHERE idmesa = '2001'");
    // The text has 14 + 60 = 74 characters, more than the column keeps; the key list says which
    // lines belong to the account.
    ASSERT_TRUE(dao.setDetalleDomicilio("2001", "Cra 5 # 10-20 " + largo, {primera}));
    const int segunda = contar("SELECT MAX(IdComanda) FROM COMANDAS");
    ASSERT_TRUE(dao.setDescuentoComanda(segunda, 1500));

    // The details of the account's lines are joined in order, each with a blank before it. The
    // first gives the delivery text cut to 14 + 35 = 49 characters, the middle line has no
    // discount and adds nothing, and the last adds its discount, because discount and delivery
    // text share the column Detalle1.
    EXPECT_EQ(dao.getDetalleDomicilio("2001"),
              " Cra 5 # 10-20 " + QString(35, QLatin1Char('x')) + " 1500");
    EXPECT_EQ(dao.getDetalleDomicilio("2002"), QString());
}

TEST_F(EscrituraComandasTest, LaNotaDeUnaLineaGuardaSusPrimerosCienCaracteres)
{
    const int id = linea("5", "TINTO", -1, 2500);

    // 121 characters go in and the first 100 are kept; a note that is too long is shortened, not
    // refused.
    ASSERT_TRUE(DAO_Comandas().setDetalleComanda(id, QString(120, QLatin1Char('n')) + "'"));

    EXPECT_EQ(contar("SELECT LENGTH(Detalle) FROM COMANDAS WHERE IdComanda = ?", {id}), 100);
}

TEST_F(EscrituraComandasTest, ElClienteSeEscribeEnLaFacturaOEnLasLineasPendientes)
{
    linea("5", "TINTO", -1, 2500, "Cancelado", 40);
    linea("6", "TINTO", -1, 2500, "Cancelado", 40);
    linea("5", "PAN", -1, 1000);
    DAO_Comandas dao;

    // The result is the number of lines written. With an invoice and an account, both must match:
    // one line.
    EXPECT_EQ(dao.setClienteFactura(77, 40, "5"), 1);
    // An empty account means the whole invoice, so the lines of accounts 5 and 6 both change, and
    // 78 replaces the 77 just written.
    EXPECT_EQ(dao.setClienteFactura(78, 40, ""), 2);
    // Invoice 0 selects by account and takes only its pending lines; the paid TINTO of account 5
    // keeps its 78.
    EXPECT_EQ(dao.setClienteFactura(79, 0, "5"), 1) << "the pending line";
    EXPECT_EQ(dao.setRecomendadorFactura(12, 0, "5"), 1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Tercero = '78'"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Tercero = '79' AND Usuario = '12'"), 1);
}

// The control row keeps the next invoice number, 41 here: that number has no row yet.
TEST_F(EscrituraComandasTest, ElClienteDeLaSiguienteFacturaNoTocaLaFilaDeControl)
{
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 41 WHERE NombreProducto = "
                         "'Registro de Control'");
    DAO_Comandas dao;

    // A search by invoice number alone would match the control row, return 1 and write a customer
    // into it.
    EXPECT_EQ(dao.setClienteFactura(77, 41, ""), 0);
    EXPECT_EQ(dao.setRecomendadorFactura(12, 41, ""), 0);

    EXPECT_EQ(control("Tercero").toString(), "");
    EXPECT_EQ(control("Usuario").toString(), "");
}

TEST_F(EscrituraComandasTest, ElCambioDePreciosReescribeValorImpuestoYBase)
{
    const int id = linea("5", "TINTO", -1, 2500);
    // Figures with cents that single precision cannot hold exactly: a float on the way would bring
    // back something close to 2333.33, and the exact comparison below would fail.
    clsComandas c = pedido("1001", "TINTO", -1, 2333.33, 372.55, 1);
    c.setId(id);

    ASSERT_TRUE(DAO_Comandas().setCambioPreciosComanda("5", {c}, false));

    Recordset rs =
        ConexionBD().Query("SELECT Valor, ImpVr, BImp FROM COMANDAS WHERE IdComanda = ?", {id});
    EXPECT_EQ(rs.numero("Valor"), 2333.33) << "double, not single precision";
    EXPECT_EQ(rs.numero("ImpVr"), 372.55);
    // The base comes from a subtraction, 1960.78 up to rounding, so it is compared with the
    // tolerance of EXPECT_DOUBLE_EQ and the other two figures exactly.
    EXPECT_DOUBLE_EQ(rs.numero("BImp"), 2333.33 - 372.55);
}

// No road stores a line with a discount larger than what the line is worth: neither the discount
// typed for a stored line, nor a new line that carries one, nor new prices under a discount the
// line already has. Each is refused whole, with the order screen's own message.
TEST_F(EscrituraComandasTest, UnDescuentoMayorQueSuLineaNoSeGuardaPorNingunCamino)
{
    const QString mensaje = QStringLiteral("Esta haciendo un descuento por un valor mayor al del "
                                           "producto ");
    // Worth 2500, which sets the limit: 2600 is refused, and 2500, the whole value, is still
    // accepted.
    const int id = linea("5", "TINTO", -1, 2500);
    DAO_Comandas dao;
    dialogos->expectMessage(Kind::Error);
    EXPECT_FALSE(dao.setDescuentoComanda(id, 2600));
    ASSERT_TRUE(dao.setDescuentoComanda(id, 2500)) << "the whole value off is a discount";

    clsComandas nueva = pedido("1001", "TINTO", -1, 2500, 0, 1);
    nueva.setDescuento(3000);
    dialogos->expectMessage(Kind::Error);
    // The order's first line is valid and only the second carries too large a discount, 3000 on
    // 2500; neither may be stored.
    EXPECT_FALSE(dao.setCuentaMesa({pedido("1002", "HAMBURGUESA", -1, 18000, 2874, 2), nueva}, "6",
                                   sinAcompanamientos, 0, 1, 0, true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '6'"), 0);

    // The new price is valid in itself, but the line already has a discount of 2500, more than the
    // 2000 it would then be worth.
    clsComandas barata = pedido("1001", "TINTO", -1, 2000, 0, 1);
    barata.setId(id);
    dialogos->expectMessage(Kind::Error);
    EXPECT_FALSE(dao.setCambioPreciosComanda("5", {barata}, false));

    Recordset rs =
        ConexionBD().Query("SELECT Valor, Detalle1 FROM COMANDAS WHERE IdComanda = ?", {id});
    EXPECT_EQ(rs.numero("Valor"), 2500);
    EXPECT_EQ(rs.texto("Detalle1"), QStringLiteral("2500"));
    // Three refusals, three messages; the accepted discount of 2500 showed none.
    ASSERT_EQ(dialogos->shown().size(), 3);
    for (const ScriptedPresenter::Shown &m : dialogos->shown()) {
        EXPECT_EQ(m.text, mensaje);
    }
}

// A discount or a note typed on a line that another station paid, or took off the account,
// meanwhile: the invoice is settled, so the line keeps what it was paid with and what its
// documents print; the operator is told why.
TEST_F(EscrituraComandasTest, UnDescuentoOUnaNotaSobreUnaLineaYaPagadaOBorradaNoSeGuarda)
{
    const QString mensaje = QStringLiteral("La línea ya no está en una cuenta abierta: otra "
                                           "estación la pagó o la quitó de la cuenta.");
    const int pagada = linea("5", "TINTO", -1, 2500, QStringLiteral("Cancelado"), 7);
    const int borrada = linea("5", "TINTO", -1, 2500);
    // Stored and then deleted, so the edit gets a key that was once real, as a station with an
    // outdated screen would send it.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM COMANDAS WHERE IdComanda = ?", {borrada}), 1);
    const std::pair<const char *, std::function<bool(int)>> ediciones[] = {
        {"descuento", [](int id) { return DAO_Comandas().setDescuentoComanda(id, 500); }},
        {"nota", [](int id) { return DAO_Comandas().setDetalleComanda(id, "SIN HIELO"); }},
    };
    for (const auto &[nombre, editar] : ediciones) {
        SCOPED_TRACE(nombre);
        for (const int id : {pagada, borrada}) {
            dialogos->expectMessage(Kind::Error);
            EXPECT_FALSE(editar(id));
        }

        Recordset rs = ConexionBD().Query(
            "SELECT Detalle, Detalle1 FROM COMANDAS WHERE IdComanda = ?", {pagada});
        EXPECT_EQ(rs.texto("Detalle"), QString());
        EXPECT_EQ(rs.texto("Detalle1"), QString());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?", {borrada}), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
        EXPECT_FALSE(ConexionBD().inTransaction());
        // One message for the paid line and one for the deleted line. The list is emptied at the
        // end of each round, so the count starts again for the next edit.
        ASSERT_EQ(dialogos->shown().size(), 2);
        for (const ScriptedPresenter::Shown &m : dialogos->shown()) {
            EXPECT_EQ(m.text, mensaje);
        }
        dialogos->clear();
    }
}

TEST_F(EscrituraComandasTest, RegistrarProductoReparteLaNotaYSuGemeloLaDaPorServida)
{
    producto("3003", "JUGO", "BAR");
    // Unit price; with quantity 2 the line must be stored with a value of 8000.
    ConexionBD().comando("UPDATE PRODUCTOS SET PrecioUnidad = 4000 WHERE CodigoAB = '3003'");
    // The product's class, as the settings and the classification chart of a station give it.
    cfg().cfgDigitosPrefijoInv = 4;
    ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre, Img) VALUES ('3003', 'JUGOS', 0)");
    // 35 + 35 + 2 = 72 characters, so that the cut into pieces of 35 is visible: the a's go to
    // Detalle, the b's to Detalle1 and "cc" is left for Detalle2.
    const QString nota = QString(35, 'a') + QString(35, 'b') + "cc";
    linea("8", "TINTO", -1, 2500, "Pendiente", 57); // table 8's pre-bill took invoice 57
    DAO_Comandas dao;

    // The empty last argument is the waiter, which falls back to the logged-in user.
    ASSERT_TRUE(dao.RegistrarProducto("7", "3003", nota, 2, "3", ""));
    ASSERT_TRUE(dao.RegistrarProductoCompuesto("8", "3003", nota, 1, "3", "LUIS"));

    Recordset rs =
        ConexionBD().Query("SELECT * FROM COMANDAS WHERE CodigoAB = '3003' ORDER BY IdComanda");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.numero("Cantidad"), -2);
    EXPECT_EQ(rs.numero("Valor"), 8000);
    EXPECT_EQ(rs.texto("NombreProducto"), QStringLiteral("JUGO"));
    EXPECT_EQ(rs.texto("Detalle"), QString(35, 'a'));
    EXPECT_EQ(rs.texto("Detalle1"), QString(35, 'b'));
    // Here the "3" of the call takes Detalle2, so the note's last piece, "cc", is not kept; the
    // twin keeps "cc" and drops the "3".
    EXPECT_EQ(rs.texto("Detalle2"), QStringLiteral("3"));
    EXPECT_EQ(rs.texto("Mesero"), QStringLiteral("CAJERO UNO"));
    EXPECT_EQ(rs.texto("negocio"), QStringLiteral("BAR"));
    EXPECT_EQ(rs.entero("IdProducto"), 750);
    EXPECT_EQ(rs.texto("desp"), QStringLiteral("X"));
    EXPECT_EQ(rs.texto("ImprCoc"), QStringLiteral("S"));
    EXPECT_EQ(rs.entero("IdFactura"), 0) << "table 7 holds no number";
    rs.MoveNext();
    EXPECT_EQ(rs.entero("IdFactura"), 57) << "the number table 8's account holds";
    EXPECT_EQ(rs.texto("Detalle2"), QStringLiteral("cc"));
    // The twin stores both desp marks as "S", where the line of RegistrarProducto has desp at "X":
    // it is born served.
    EXPECT_EQ(rs.texto("desp"), QStringLiteral("S"));
    EXPECT_EQ(rs.texto("despCoc"), QStringLiteral("S"));
    EXPECT_EQ(rs.texto("Mesero"), QStringLiteral("LUIS"));
    // Unlike setCuentaMesa, neither of the two calls queues a notice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// A line written again with the values it has is no change: the central server already has it.
// A price list tried on a pre-bill and rolled back leaves no notice either.
TEST_F(EscrituraComandasTest, UnaLineaQueNoCambiaNoSeAnunciaOtraVez)
{
    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(tresLineas(), "5", sinAcompanamientos, 0, 0, 0, false));
    const int id = contar("SELECT MAX(IdComanda) FROM COMANDAS WHERE idmesa = '5'");
    DAO_Comandas dao;

    ASSERT_TRUE(dao.setDescuentoComanda(id, 1500));
    // The same discount again: the call succeeds, but since the row does not change it queues
    // nothing.
    ASSERT_TRUE(dao.setDescuentoComanda(id, 1500));
    {
        Transaccion t(ConexionBD());
        clsComandas c;
        c.setId(id);
        // Still above the discount of 1500 stored on the line; a value below it would be refused
        // and the rollback would have nothing to undo.
        c.setValor(2000);
        c.setImpVr(0);
        c.setBImp(2000);
        ASSERT_TRUE(dao.setCambioPreciosComanda("5", {c}, true));
        t.rollback();
    }

    const QStringList avisos = avisosDe(id);
    // One notice from storing the line and one from the first discount. The repeated discount adds
    // none, and the one for the tried price went with the rollback, as notices are written in the
    // same transaction as the rows.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos.last(), comoAviso(id));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND Detalle1 = '1500' AND "
                     "Valor = 2500",
                     {id}),
              1);
}

// An edit of an open account's stored lines, as the order screen makes it.
struct EdicionDeCuenta {
    const char *nombre;
    // The edit, given the keys of the account's three lines in their order.
    std::function<bool(const QList<int> &)> editar;
    // The line it changes (-1: every line), the column and the value it leaves there.
    int linea;
    // Put into the text of the query, as a column name cannot be a bound parameter, so it has to
    // be the exact name of a column of COMANDAS.
    const char *columna;
    const char *valor;
};

void PrintTo(const EdicionDeCuenta &e, std::ostream *os)
{
    *os << e.nombre;
}

class EdicionAnunciadaTest : public EscrituraComandasTest,
                             public ::testing::WithParamInterface<EdicionDeCuenta> {};

// The central server got the lines when they were stored: every later edit of a line reaches it
// too, with the line as it now stands, and the lines the edit did not touch get no notice.
TEST_P(EdicionAnunciadaTest, LaLineaEditadaLlegaAlServidorCentralComoQuedo)
{
    ASSERT_TRUE(
        DAO_Comandas().setCuentaMesa(tresLineas(), "2001", sinAcompanamientos, 0, 1, 0, true));
    QList<int> lineas;
    Recordset rs = ConexionBD().Query("SELECT IdComanda FROM COMANDAS WHERE idmesa = '2001' "
                                      "ORDER BY IdComanda");
    for (; !rs.eof(); rs.MoveNext()) {
        lineas << int(rs.entero("IdComanda"));
    }
    ASSERT_EQ(lineas.size(), 3);

    ASSERT_TRUE(GetParam().editar(lineas));

    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const int id = lineas.at(i);
        // The line number counts from 0, like the key list handed to the edit.
        const bool editada = GetParam().linea < 0 || GetParam().linea == i;
        const QStringList avisos = avisosDe(id);
        // One notice dates from storing the order, so an edited line has two and an untouched line
        // still one.
        ASSERT_EQ(avisos.size(), editada ? 2 : 1) << "line " << i;
        // Checked for the untouched lines too: their only notice must still describe the row,
        // which shows that the edit did not change them silently.
        EXPECT_EQ(avisos.last(), comoAviso(id)) << "line " << i;
        const Recordset fila =
            ConexionBD().Query(QStringLiteral("SELECT %1 FROM COMANDAS WHERE IdComanda = ?")
                                   .arg(QString::fromLatin1(GetParam().columna)),
                               {id});
        if (editada) {
            EXPECT_EQ(FormatoFijo::texto(fila.Fields(0)), QString::fromUtf8(GetParam().valor))
                << "line " << i;
        }
    }
}

// A stored line at another price list's price, as the payment panel hands it over.
clsComandas conPrecio(int id, double valor, double impuesto)
{
    // Only the key, the value, the tax and the base are filled in; the product and the quantity of
    // the stored line are not given, as a price change does not need them.
    clsComandas c;
    c.setId(id);
    c.setValor(valor);
    c.setImpVr(impuesto);
    c.setBImp(valor - impuesto);
    return c;
}

// The table is built before any test has set up its database, so each lambda creates its DAO only
// when it is called. The note ends in a line break, which must survive in the column and in the
// notice. The delivery data receives all three keys but changes, and announces, only the first
// line. Customer and recommender return the number of lines written, so they are compared with 3.
// The price case checks the tax column: 16000 with 2555 of tax, which leaves a base of 13445.
const EdicionDeCuenta kEdiciones[] = {
    {"Nota",
     [](const QList<int> &l) { return DAO_Comandas().setDetalleComanda(l[1], "SIN CEBOLLA\r\n"); },
     1, "Detalle", "SIN CEBOLLA\r\n"},
    {"Descuento",
     [](const QList<int> &l) { return DAO_Comandas().setDescuentoComanda(l[2], 1500); }, 2,
     "Detalle1", "1500"},
    {"DatosDelDomicilio",
     [](const QList<int> &l) {
         return DAO_Comandas().setDetalleDomicilio("2001", "Pago en Tarjeta", {l[0], l[1], l[2]});
     },
     0, "Detalle1", "Pago en Tarjeta"},
    {"Cliente",
     [](const QList<int> &) { return DAO_Comandas().setClienteFactura(77, 0, "2001") == 3; }, -1,
     "Tercero", "77"},
    {"Recomendador",
     [](const QList<int> &) { return DAO_Comandas().setRecomendadorFactura(12, 0, "2001") == 3; },
     -1, "Usuario", "12"},
    {"Precios",
     [](const QList<int> &l) {
         return DAO_Comandas().setCambioPreciosComanda("2001", {conPrecio(l[1], 16000, 2555)},
                                                       false);
     },
     1, "ImpVr", "2555"},
};

INSTANTIATE_TEST_SUITE_P(Ediciones, EdicionAnunciadaTest, ::testing::ValuesIn(kEdiciones),
                         [](const ::testing::TestParamInfo<EdicionDeCuenta> &i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
