/*
 * Follows order lines through the kitchen print queue and on to being served. The tests write rows
 * into COMANDAS with pedida, move the fixed clock where the minute matters, call DAO_Comandas and
 * then read the marks back with marca, contar or a query. Reading a queue also empties it: the
 * call that returns the lines clears their mark, so the order of calls in a test is part of what
 * it checks. Several lists put an extra entry first or return one blank entry when nothing is
 * found.
 */
#include "orders/DAO_Comandas.h"

#include "data/Transaccion.h"

#include "platform/Clock.h"

#include "PruebaComandas.h"

#include <gmock/gmock.h>

namespace {

class ColaImpresionComandasTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        // The two products belong to different print areas, so the same account can have lines due
        // in BAR and in COCINA.
        PruebaComandas::SetUp();
        producto("1001", "TINTO", "BAR");
        producto("1002", "HAMBURGUESA", "COCINA");
    }

    static void reloj(int hora, int minuto)
    {
        // The date stays the same whatever the hour, so a test that needs another day sets the
        // clock itself.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(hora, minuto, 10)));
    }

    // A line of the account ordered at that business minute.
    static int pedida(const QString &mesa, const QString &codigo, int minuto,
                      const QVariantMap &otras = {})
    {
        // A line due for printing by default: pending, with a value, and marked X in ImprM.
        // IdProducto holds the business minute of the order, counted from midnight and carried on
        // past 1440 until five in the morning: 700 is 11:40 and 1738 is 04:58. The name differs
        // from the catalogue's so that a test can tell which one was used.
        QVariantMap c{{"CodigoAB", codigo},   {"NombreProducto", "nombre de la linea"},
                      {"Cantidad", -2},       {"Valor", 5000},
                      {"idmesa", mesa},       {"Estado", "Pendiente"},
                      {"Concepto", "Ventas"}, {"IdProducto", minuto},
                      {"ImprM", "X"},         {"desp", "X"},
                      {"despCoc", "Y"},       {"Detalle", "sin hielo"}};
        // Values in otras replace the defaults of the same column or add new columns.
        for (auto it = otras.cbegin(); it != otras.cend(); ++it) {
            c[it.key()] = it.value();
        }
        return fila(c);
    }

    // X means the line still waits to be printed; a single space means it was taken.
    static QString marca(int id)
    {
        return ConexionBD()
            .Query("SELECT ImprM FROM COMANDAS WHERE IdComanda = ?", {id})
            .texto("ImprM");
    }
};

struct CasoVentana {
    const char *nombre;
    int pedido; // business minute of the order
    int hora, minuto;
    bool seImprime;
};

// GoogleTest finds this overload by its name and argument type and uses it to show the case;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoVentana &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class VentanaTest : public ColaImpresionComandasTest,
                    public ::testing::WithParamInterface<CasoVentana> {};

TEST_P(VentanaTest, UnaLineaSeImprimeMientrasSuPedidoTieneMenosDeTresMinutos)
{
    const int id = pedida("5", "1002", GetParam().pedido);
    reloj(GetParam().hora, GetParam().minuto);

    const QList<LineaComanda> lineas =
        DAO_Comandas().getLineasComandaImprimir("COCINA", "5", 0, false);

    // The first entry of the list is not an order line, so one line due gives a size of 2 and none
    // gives 1.
    ASSERT_EQ(lineas.size(), GetParam().seImprime ? 2 : 1);
    EXPECT_EQ(marca(id), GetParam().seImprime ? QStringLiteral(" ") : QStringLiteral("X"));
    // The last argument turns the time limit off. A line taken by the first call is no longer
    // marked, so this one finds only what the limit had held back.
    const QList<LineaComanda> todas =
        DAO_Comandas().getLineasComandaImprimir("COCINA", "5", 0, false, false);
    EXPECT_EQ(todas.size(), GetParam().seImprime ? 1 : 2) << "the reprint takes every line due";
}

// At 11:42 the minute is 702, two after the order at 700, and the line prints; at 11:43 the
// difference is three and it does not. An order at 704 lies ahead of the clock and prints as well.
// At 05:00 the count starts again at 300, yet 1738 is still two minutes ago and 1737 three.
INSTANTIATE_TEST_SUITE_P(Casos, VentanaTest,
                         ::testing::Values(CasoVentana{"DosMinutos", 700, 11, 42, true},
                                           CasoVentana{"TresMinutos", 700, 11, 43, false},
                                           CasoVentana{"PedidoFuturo", 704, 11, 42, true},
                                           CasoVentana{"CruzandoLasCinco", 1738, 5, 0, true},
                                           CasoVentana{"TresAntesDeLasCinco", 1737, 5, 0, false}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ColaImpresionComandasTest, UnaSeleccionDeshechaDejaLasLineasPendientes)
{
    const int id = pedida("5", "1002", 750);
    {
        // Opened before the lines are taken, so that clearing their mark belongs to the
        // transaction and can be undone with it.
        Transaccion impresora(ConexionBD());
        const QList<LineaComanda> lineas =
            DAO_Comandas().getLineasComandaImprimir("COCINA", "5", 0, false);
        ASSERT_EQ(lineas.size(), 2);
        EXPECT_EQ(lineas[1].id, id);
        EXPECT_EQ(lineas[1].cantidad, -2);
        EXPECT_EQ(lineas[1].NombreProducto, QStringLiteral("HAMBURGUESA")) << "the catalogue's";
        EXPECT_EQ(lineas[1].detalle, QStringLiteral("sin hielo"));
        impresora.rollback(); // the printer did not take the ticket
    }

    EXPECT_EQ(marca(id), QStringLiteral("X"));
    // With the mark restored the same line is handed out again, and this time it stays taken.
    EXPECT_EQ(DAO_Comandas().getLineasComandaImprimir("COCINA", "5", 0, false).size(), 2);
    EXPECT_EQ(marca(id), QStringLiteral(" "));
}

TEST_F(ColaImpresionComandasTest, CadaAreaTomaSusLineasYSoloLasQueTienenProductoYValor)
{
    const int bar = pedida("5", "1001", 750);
    const int cocina = pedida("5", "1002", 750);
    pedida("5", "1002", 750, {{"Valor", 0}});
    pedida("5", "9999", 750);                                           // not in the catalogue
    const int reimpresion = pedida("5", "1002", 750, {{"ImprM", "C"}}); // asked from outside
    pedida("6", "1002", 750);
    DAO_Comandas dao;

    const QList<LineaComanda> delBar = dao.getLineasComandaImprimir("BAR", "5", 0, false);
    const QList<LineaComanda> deCocina = dao.getLineasComandaImprimir("COCINA", "5", 0, false);
    // The fourth argument asks for the lines marked C instead of those marked X, so each kind is
    // left alone by the other call.
    const QList<LineaComanda> otraVez = dao.getLineasComandaImprimir("COCINA", "5", 0, true);

    ASSERT_EQ(delBar.size(), 2);
    EXPECT_EQ(delBar[1].id, bar);
    ASSERT_EQ(deCocina.size(), 2);
    EXPECT_EQ(deCocina[1].id, cocina);
    ASSERT_EQ(otraVez.size(), 2);
    EXPECT_EQ(otraVez[1].id, reimpresion);
    // Still marked are the line of value 0, the one with a code outside the catalogue and the one
    // of table 6.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'"), 3);
    EXPECT_EQ(dao.getLineasComandaImprimir("COCINA", "5", 0, false).size(), 1)
        << "a second call finds nothing due";
}

// The lines are taken by the statement that unmarks them, which hands them back in no set order
// (a line changed after it was written lies elsewhere in the table): the ticket lists them as
// they were written, however many they are.
TEST_F(ColaImpresionComandasTest, LasLineasTomadasVuelvenEnElOrdenEnQueSeEscribieron)
{
    QList<int> escritas;
    for (int i = 0; i < 520; ++i) {
        escritas << pedida("5", "1002", 750, {{"Detalle", QString::number(i)}});
    }
    // Rewrites every second line of the first half, 130 in all, so that the order in the table
    // stops matching the order of writing.
    for (int i = 0; i < 260; i += 2) {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Detalle = ? WHERE IdComanda = ?",
                                       {QString::number(i) + " sin sal", escritas.at(i)}),
                  1);
    }

    const QList<LineaComanda> lineas =
        DAO_Comandas().getLineasComandaImprimir("COCINA", "5", 0, false);

    ASSERT_EQ(lineas.size(), 521);
    QList<int> tomadas;
    // Starts at 1 to skip the leading entry, which has no order line behind it.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        tomadas << lineas.at(i).id;
    }
    EXPECT_EQ(tomadas, escritas);
    EXPECT_EQ(lineas.at(1).detalle, QStringLiteral("0 sin sal"));
    EXPECT_EQ(lineas.at(2).detalle, QStringLiteral("1"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'"), 0);
}

TEST_F(ColaImpresionComandasTest, PorNumeroDeFacturaSoloLasLineasPendientes)
{
    const int pendiente = pedida("5", "1002", 750, {{"IdFactura", 40}});
    pedida("5", "1002", 750, {{"IdFactura", 40}, {"Estado", "Cancelado"}});

    // With an empty account the lines are looked up by invoice number. Both lines carry 40, but
    // the cancelled one is not returned.
    const QList<LineaComanda> lineas =
        DAO_Comandas().getLineasComandaImprimir("COCINA", "", 40, false);

    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[1].id, pendiente);
}

TEST_F(ColaImpresionComandasTest, LasLineasMarcadasParaBorrarTienenSuTicketDeAnulacion)
{
    // Minute 300 is far outside the three-minute limit, so the cancellation ticket can only list
    // this line if it ignores the limit.
    const int id = pedida("5", "1002", 300);
    const int otra = pedida("5", "1001", 300);
    DAO_Comandas dao;
    // With nothing marked the list holds a single 0 rather than being empty; a caller must check
    // the value, not the size.
    EXPECT_EQ(dao.getPendienteEliminar(), QList<qint32>{0});

    ASSERT_TRUE(dao.setMarcaParaEliminar(id));
    ASSERT_TRUE(dao.setMarcaParaEliminar(otra));

    EXPECT_EQ(dao.getPendienteEliminar(), (QList<qint32>{id, otra}));
    const QList<LineaComanda> anuladas = dao.getLineasComandaEliminar("COCINA", "5", 0);
    ASSERT_EQ(anuladas.size(), 2) << "no time window";
    EXPECT_EQ(anuladas[1].id, id);
    EXPECT_EQ(marca(id), QStringLiteral(" "));
    // Takes the bar's line out of the queue, since the ticket for COCINA had cleared only its own.
    ASSERT_TRUE(dao.DesmarcarImpresionComanda(otra));
    EXPECT_EQ(dao.getPendienteEliminar(), QList<qint32>{0});
}

TEST_F(ColaImpresionComandasTest, LasPrecuentasPedidasDeLosDomiciliosSeLeenUnaVez)
{
    for (const char *cuenta : {"2003", "2001", "2003", "5", "3000"}) {
        fila({{"idmesa", cuenta}, {"NombreProducto", "Impresion Cuenta"}, {"ImprM", "X"}});
    }
    DAO_Comandas dao;

    // Account 2003 was asked for twice and comes back once, and the accounts are sorted. Accounts
    // 5 and 3000 are not returned and keep their marks, the two counted at the end.
    EXPECT_EQ(dao.getCuentasPorImprimir(), (QStringList{"2001", "2003"}));
    // The first reading cleared the marks, so what is left is one blank name, not an empty list.
    EXPECT_EQ(dao.getCuentasPorImprimir(), QStringList{QString()});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'"), 2);
}

TEST_F(ColaImpresionComandasTest, LasCuentasConReimpresionPedida)
{
    pedida("7", "1002", 750, {{"ImprM", "C"}});
    pedida("12", "1002", 750, {{"ImprM", "C"}});
    pedida("7", "1001", 750, {{"ImprM", "C"}});

    // Each table appears once, sorted as text, which puts "12" before "7".
    EXPECT_EQ(DAO_Comandas().getMesasImpresionC(), (QStringList{"12", "7"}));
    ConexionBD().comando("UPDATE COMANDAS SET ImprM = ' '");
    EXPECT_EQ(DAO_Comandas().getMesasImpresionC(), QStringList{QString()});
}

TEST_F(ColaImpresionComandasTest, ServirUnaLineaGuardaSusMinutosUnaSolaVez)
{
    const int id = pedida("5", "1002", 700);
    const int otra = pedida("5", "1002", 700);
    reloj(11, 52); // minute 712
    DAO_Comandas dao;

    // Without the setting only the waiter's side is marked: desp and tdm change, while despCoc and
    // tdc keep their values. With it on, the kitchen's side is marked in the same call.
    ASSERT_TRUE(dao.setDespachadoMesero(id));
    cfg().cfgDespacharComandasSinValidacion = true;
    ASSERT_TRUE(dao.setDespachadoMesero(otra));
    reloj(12, 30);
    // Fifty minutes have now passed since the order, but the 12 saved by the first call, 712 -
    // 700, must remain.
    ASSERT_TRUE(dao.setDespachadoMesero(id));
    ASSERT_TRUE(dao.setDespachadoMesero(otra));

    Recordset rs =
        ConexionBD().Query("SELECT * FROM COMANDAS WHERE idmesa = '5' ORDER BY IdComanda");
    EXPECT_EQ(rs.texto("desp"), QStringLiteral("S"));
    EXPECT_EQ(rs.texto("despCoc"), QStringLiteral("Y"));
    EXPECT_EQ(rs.entero("tdm"), 12);
    EXPECT_EQ(rs.entero("tdc"), 0);
    rs.MoveNext();
    EXPECT_EQ(rs.texto("despCoc"), QStringLiteral("S"));
    EXPECT_EQ(rs.entero("tdm"), 12);
    EXPECT_EQ(rs.entero("tdc"), 12);
}

// A line of 04:58 served at 05:01, the working day not yet closed, waited 3 minutes: the minutes
// are counted from its date and time as the pending list counts them, not as 301 - 1738.
TEST_F(ColaImpresionComandasTest, ServirUnaLineaDeAntesDeLasCincoGuardaLosMinutosQuePasaron)
{
    const int id = pedida("5", "1002", 1738, {{"Fecha", "2024-03-05"}, {"Hora", "04:58:20"}});
    const int ayer = pedida("5", "1002", 1200, {{"Fecha", "2024-03-04"}, {"Hora", "20:00:00"}});
    // The clock reads minute 301, in the new count that begins at five, while the first line still
    // carries a minute of the old one.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(5, 1, 10)));
    cfg().cfgDespacharComandasSinValidacion = true;
    DAO_Comandas dao;

    ASSERT_TRUE(dao.setDespachadoMesero(id));
    ASSERT_TRUE(dao.setDespachadoMesero(ayer));

    Recordset rs =
        ConexionBD().Query("SELECT tdc, tdm FROM COMANDAS WHERE idmesa = '5' ORDER BY IdComanda");
    EXPECT_EQ(rs.entero("tdc"), 3);
    EXPECT_EQ(rs.entero("tdm"), 3);
    rs.MoveNext();
    EXPECT_EQ(rs.entero("tdm"), 1440 + 301 - 1200) << "a line of the working day before";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'A'"), 0)
        << "served lines are the station's own";
    EXPECT_TRUE(dao.setDespachadoMesero(99999)) << "no such line: nothing to mark";
}

TEST_F(ColaImpresionComandasTest, UnDomicilioQueSaleMarcaSusLineasConElMinutoDeSalida)
{
    pedida("2001", "1002", 700);
    pedida("2001", "1001", 702);
    pedida("2001", "1001", 690, {{"Estado", "Cancelado"}});
    DAO_Comandas dao;

    ASSERT_TRUE(dao.MarcarDespachadoMesa("2001"));
    ASSERT_TRUE(dao.MarcarDespachadoMesa("2002"));

    // A delivery that leaves stores the minute of the clock, 750 for 12:30, and not the minutes
    // waited as setDespachadoMesero does. The cancelled line is skipped, and account 2002, with no
    // lines, still returns true.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE desp = 'S' AND tdm = 750"), 2);
    // One notice for each line marked, unlike serving a single line, which leaves none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'A'"), 2);
}

TEST_F(ColaImpresionComandasTest, LasLineasConLaRecetaCambiadaEsperanSuFormulacion)
{
    // X in ESTADOSERVER is what puts a line in this list; the second line lacks it and is not
    // returned.
    const int id =
        pedida("5", "1002", 700, {{"ESTADOSERVER", "X"}, {"Mesero", "LINA"}, {"Hora", "11:40:00"}});
    pedida("5", "1001", 700);
    DAO_Comandas dao;

    const QList<clsComandas> lineas = dao.getProductosPendientesFormulacion();

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0].id(), id);
    EXPECT_EQ(lineas[0].Mesero(), QStringLiteral("LINA"));
    EXPECT_EQ(lineas[0].Hora(), QTime(11, 40));
    EXPECT_EQ(lineas[0].CodigoAB(), QStringLiteral("1002"));
    // Clears the mark, so the line leaves the list once its recipe has been dealt with.
    ASSERT_TRUE(dao.setDesmarcarModificacionFormula(id));
    EXPECT_TRUE(dao.getProductosPendientesFormulacion().isEmpty());
}

} // namespace
