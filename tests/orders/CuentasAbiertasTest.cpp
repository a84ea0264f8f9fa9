/*
 * Seeds order lines in the COMANDAS table, runs DAO_Comandas against them and checks the result by
 * reading the database back. The first half moves one line, part of a line or a whole table to
 * another account. Those tests look at three tables together: COMANDAS for the lines, CORRECCIONES
 * for the audit row and COMUNICACIONES for the outgoing notices. The second half checks the read
 * side: pending lines, tables, stay times, and the counter and delivery lists. Times depend on a
 * fixed clock that reads 12:30 unless a test sets another, so expected minutes are plain
 * differences from that moment.
 */
#include "orders/CuentasAbiertas.h"
#include "orders/DAO_Comandas.h"

#include "platform/Clock.h"

#include "PruebaComandas.h"

#include <gmock/gmock.h>

#include <optional>

using Kind = MessagePresenter::Kind;

namespace {

class CuentasAbiertasTest : public PruebaComandas {
protected:
    // Inserts one pending sale line for the given table and returns the id that fila gives back.
    // Units sold are stored as a negative Cantidad, so the default -1 is one coffee. IdProducto
    // goes with Hora as the minute of the day: 720 is 12:00. A test that changes one of the two
    // for a time check has to change the other to match.
    static int abierta(const QString &mesa, const QVariantMap &otras = {})
    {
        QVariantMap c{{"CodigoAB", "1001"},   {"NombreProducto", "TINTO"},
                      {"Cantidad", -1},       {"Valor", 2500},
                      {"idmesa", mesa},       {"Estado", "Pendiente"},
                      {"Concepto", "Ventas"}, {"Hora", "12:00:00"},
                      {"Mesero", "ANA"},      {"ok", "0"},
                      {"IdProducto", 720}};
        for (auto it = otras.cbegin(); it != otras.cend(); ++it) {
            // Operator[] replaces a default or adds a column that has none, so otras can both
            // change Estado and set extras such as BImp or tdm.
            c[it.key()] = it.value();
        }
        return fila(c);
    }
};

// Three coffees of 10,000 each: base 25,210, tax 4,790 in all.
class TrasladoTest : public CuentasAbiertasTest {
protected:
    void SetUp() override
    {
        CuentasAbiertasTest::SetUp();
        // These columns differ from the defaults of abierta (12:05 and minute 725 instead of 12:00
        // and 720, for instance), so a new line that failed to copy them from its source would
        // show up in the checks.
        id = abierta("5", {{"Cantidad", -3},
                           {"Valor", 30000},
                           {"BImp", 25210},
                           {"ImpVr", 4790},
                           {"Impx", "IVA"},
                           {"Nick", "ANI"},
                           {"negocio", "BAR"},
                           {"Detalle", "con leche"},
                           {"Tercero", "31"},
                           {"IdProducto", 725},
                           {"Hora", "12:05:00"}});
    }
    // Reads the row again by its id, so a check sees what the database holds now and not what was
    // seeded. After a delete it comes back with no rows.
    Recordset linea(int idComanda)
    {
        return ConexionBD().Query("SELECT * FROM COMANDAS WHERE IdComanda = ?", {idComanda});
    }
    int id = 0;
};

// Moving part of a line keeps the original row, with fewer units, and inserts a second row for the
// destination. The share of one unit in three is 30,000 / 3 = 10,000 of value and 4,790 / 3 =
// 1,596.67 of tax, rounded to 1,597. Its base is what is left of the value, 10,000 - 1,597 =
// 8,403, and the original row keeps 20,000, 3,193 and 16,807.
TEST_F(TrasladoTest, TrasladarUnaUnidadDejaElRestoYCreaUnaLineaEnElDestino)
{
    ASSERT_TRUE(DAO_Comandas().TrasladarProducto(id, "9", 1));

    Recordset origen = linea(id);
    EXPECT_EQ(origen.texto("idmesa"), QStringLiteral("5"));
    EXPECT_EQ(origen.numero("Cantidad"), -2);
    EXPECT_EQ(origen.numero("Valor"), 20000);
    EXPECT_EQ(origen.numero("BImp"), 16807);
    EXPECT_EQ(origen.numero("ImpVr"), 3193);
    Recordset nueva = ConexionBD().Query("SELECT * FROM COMANDAS WHERE idmesa = '9'");
    ASSERT_EQ(nueva.RecordCount(), 1);
    EXPECT_EQ(nueva.numero("Cantidad"), -1);
    EXPECT_EQ(nueva.numero("Valor"), 10000);
    EXPECT_EQ(nueva.numero("BImp"), 8403);
    EXPECT_EQ(nueva.numero("ImpVr"), 1597);
    EXPECT_EQ(nueva.texto("Estado"), QStringLiteral("Pendiente"));
    // The new row carries the same X mark that getMesasImpresionPendiente looks for, so the
    // destination account counts as having something to print.
    EXPECT_EQ(nueva.texto("ImprM"), QStringLiteral("X"));
    EXPECT_EQ(nueva.texto("Impx"), QStringLiteral("IVA"));
    EXPECT_EQ(nueva.texto("Nick"), QStringLiteral("ANI"));
    EXPECT_EQ(nueva.texto("negocio"), QStringLiteral("BAR"));
    EXPECT_EQ(nueva.texto("Detalle"), QStringLiteral("con leche"));
    EXPECT_EQ(nueva.texto("Tercero"), QStringLiteral("31"));
    EXPECT_EQ(nueva.entero("IdProducto"), 725);
    EXPECT_EQ(nueva.texto("Hora"), QStringLiteral("12:05:00"));
    // A partial move leaves one audit row. It names both tables in Concepto but is filed under the
    // destination, 9.
    Recordset auditoria = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(auditoria.RecordCount(), 1);
    EXPECT_EQ(auditoria.texto("Concepto"),
              QStringLiteral("Traslado producto de la mesa 5 a la mesa 9"));
    EXPECT_EQ(auditoria.texto("NombreProducto"), QStringLiteral("TINTO"));
    EXPECT_EQ(auditoria.texto("idmesa"), QStringLiteral("9"));
    // Both rows changed, so both are announced. Ordering by Id gives the order of writing: the new
    // line goes out before the reduced original.
    Recordset salida = ConexionBD().Query("SELECT Campo1 FROM COMUNICACIONES WHERE Tabla = 6 "
                                          "ORDER BY Id");
    ASSERT_EQ(salida.RecordCount(), 2) << "the new line and the line that kept the rest";
    EXPECT_EQ(salida.texto("Campo1"), nueva.texto("IdComanda"));
    salida.MoveNext();
    EXPECT_EQ(salida.texto("Campo1"), QString::number(id));
}

// Part of a taxed line moved to another table: the part that stays and the part that leaves add
// up exactly to the line's value, base and tax, whatever "Redondear Valores" says, so that the
// account's taxes do not change by moving consumption. The moved part's tax is the rate of the
// line's tax on its value, rounded (its share of the line's tax when the rate is not configured);
// the part that stays keeps the rest.
struct CasoParte {
    const char *nombre;
    bool redondear;
    double cantidad, valor, base, iva; // the line
    double movidas;
    double valorQueda, baseQueda, ivaQueda;
    double valorSale, baseSale, ivaSale;
    std::optional<double> tasa = std::nullopt; // of the slot the line's tax names
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CasoParte. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const CasoParte &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class TrasladoParcialTest : public CuentasAbiertasTest,
                            public ::testing::WithParamInterface<CasoParte> {};

TEST_P(TrasladoParcialTest, LasDosPartesSumanLaLineaOriginal)
{
    const CasoParte &c = GetParam();
    cfg().cfgRedondearValores = c.redondear;
    // Gives the slot Impuesto3 the name IVA, which is what Impx holds on the seeded line, and the
    // rate of the case. The assertion on one updated row stops the test if the slot is not there;
    // otherwise the case would quietly run on the proportional share instead of the rate.
    if (c.tasa) {
        ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = 'IVA', VR = ? WHERE "
                                       "NOMBRE = 'Impuesto3'",
                                       {QString::number(*c.tasa)}),
                  1);
    }
    // The case holds units as a positive number, and the sign is turned here because open lines
    // store them negative.
    const int id = abierta("5", {{"Cantidad", -c.cantidad},
                                 {"Valor", c.valor},
                                 {"BImp", c.base},
                                 {"ImpVr", c.iva},
                                 {"Impx", "IVA"}});

    ASSERT_TRUE(DAO_Comandas().TrasladarProducto(id, "9", c.movidas));

    const Recordset queda = ConexionBD().Query(
        "SELECT Cantidad, Valor, BImp, ImpVr FROM COMANDAS WHERE IdComanda = ?", {id});
    const Recordset sale =
        ConexionBD().Query("SELECT Cantidad, Valor, BImp, ImpVr FROM COMANDAS WHERE idmesa = '9'");
    ASSERT_EQ(sale.RecordCount(), 1);
    // Both sides are negative: 3 units with 1 moved gives 1 - 3 = -2, and 1.5 kilos with 1 moved
    // gives -0.5.
    EXPECT_EQ(queda.numero("Cantidad"), c.movidas - c.cantidad);
    EXPECT_EQ(sale.numero("Cantidad"), -c.movidas);
    EXPECT_EQ(queda.numero("Valor"), c.valorQueda);
    EXPECT_EQ(queda.numero("BImp"), c.baseQueda);
    EXPECT_EQ(queda.numero("ImpVr"), c.ivaQueda);
    EXPECT_EQ(sale.numero("Valor"), c.valorSale);
    EXPECT_EQ(sale.numero("BImp"), c.baseSale);
    EXPECT_EQ(sale.numero("ImpVr"), c.ivaSale);
    // Exact comparison of doubles works here because the amounts are whole pesos, which a double
    // holds without error. A peso lost or gained by rounding the two parts separately would fail
    // these two checks.
    EXPECT_EQ(queda.numero("BImp") + sale.numero("BImp"), c.base);
    EXPECT_EQ(queda.numero("ImpVr") + sale.numero("ImpVr"), c.iva);
}

// Each nombre becomes part of the test name, so it must be unique in the list and made of letters
// and digits. DosDeSiete moves 2 of 7: the tax share is 11,176 x 2 / 7 = 3,193.14, so 3,193 leaves
// and 7,983 stays. Its tax is not a multiple of fifty even with rounding on. In
// ImpuestoGuardadoFueraDeSuTasa the moved 15,000 carries 15,000 x 19 / 119 = 2,394.96, so 2,395
// leaves and 4,700 - 2,395 = 2,305 stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, TrasladoParcialTest,
    ::testing::Values(CasoParte{"UnoDeTresSinRedondeo", false, 3, 30000, 25210, 4790, 1, 20000,
                                16807, 3193, 10000, 8403, 1597},
                      CasoParte{"UnoDeTresRedondeandoAlCincuenta", true, 3, 30000, 25210, 4790, 1,
                                20000, 16807, 3193, 10000, 8403, 1597},
                      CasoParte{"DosDeSiete", true, 7, 70000, 58824, 11176, 2, 50000, 42017, 7983,
                                20000, 16807, 3193},
                      // Halves on both sides: rounded apart, both would take the even neighbour;
                      // the moved half rounds up, as money on an invoice, the rest stays.
                      CasoParte{"MitadesEnLasDosPartes", false, 2, 30000, 25211, 4789, 1, 15000,
                                12606, 2394, 15000, 12605, 2395},
                      // 1 of 1.5 kilos at 19 %: 52,000 carries 8,302.52 of tax.
                      CasoParte{"CarneAlPesoAlDiecinueve", false, 1.5, 78000, 65546, 12454, 1,
                                26000, 21849, 4151, 52000, 43697, 8303, 19},
                      // A line whose stored tax strayed from its rate (its share would be 2,350):
                      // the moved part takes the rate's, the part that stays the rest.
                      CasoParte{"ImpuestoGuardadoFueraDeSuTasa", false, 2, 30000, 25300, 4700, 1,
                                15000, 12695, 2305, 15000, 12605, 2395, 19}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Part of a line with its own discount moved to another table: the discount is split in
// proportion to the units moved, to the peso, and the two parts add up to it; neither part keeps
// more discount than it is worth.
struct CasoDescuento {
    const char *nombre;
    double cantidad, valor;
    const char *descuento; // as the line keeps it
    double movidas;
    double queda, sale; // the discount of each part
};

void PrintTo(const CasoDescuento &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class TrasladoConDescuentoTest : public CuentasAbiertasTest,
                                 public ::testing::WithParamInterface<CasoDescuento> {};

TEST_P(TrasladoConDescuentoTest, ElDescuentoSeRepartePorLasUnidadesMovidas)
{
    const CasoDescuento &c = GetParam();
    // The line carries no tax, with base equal to value, so the discount is the only amount under
    // test that can be split unevenly.
    const int id = abierta("5", {{"Cantidad", -c.cantidad},
                                 {"Valor", c.valor},
                                 {"BImp", c.valor},
                                 {"ImpVr", 0},
                                 {"Detalle1", c.descuento}});

    ASSERT_TRUE(DAO_Comandas().TrasladarProducto(id, "9", c.movidas));

    // Reads the discount of the one row that matches the condition. The condition goes into the
    // SQL text and its values are bound through p, so donde must stay a fixed string written in
    // the test.
    const auto descuento = [](const char *donde, const Parametros &p) {
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT Valor, Detalle1 FROM COMANDAS WHERE %1").arg(donde), p);
        // EXPECT is used because the lambda returns a double, and the ASSERT macros only compile
        // where the function returns void.
        EXPECT_TRUE(rs.ok() && rs.RecordCount() == 1) << donde;
        // Detalle1 is text. When it yields no number, as with the empty discount of SinDescuento,
        // the discount counts as 0.
        const double d = FormatoFijo::leerNumero(rs.texto("Detalle1")).value_or(0);
        EXPECT_LE(d, rs.numero("Valor")) << "a discount larger than its line, " << donde;
        return d;
    };
    EXPECT_EQ(descuento("IdComanda = ?", {id}), c.queda);
    EXPECT_EQ(descuento("idmesa = '9'", {}), c.sale);
}

// UnoDeTres shows the rounding: 1,000 x 1 / 3 = 333.33, so 333 leaves and the line keeps the other
// 667. DosDeTres mirrors it, with 666.67 rounded to 667 for the two units that leave. In
// UnaDeDosGaseosas each part is worth 4,200, so leaving the whole 4,500 on either one would break
// the limit checked in the test.
INSTANTIATE_TEST_SUITE_P(
    Casos, TrasladoConDescuentoTest,
    ::testing::Values(
        // Two soft drinks of 4,200 with 4,500 off, one moved: 2,250 each, no part below 0.
        CasoDescuento{"UnaDeDosGaseosas", 2, 8400, "4500", 1, 2250, 2250},
        CasoDescuento{"UnoDeTres", 3, 30000, "1000", 1, 667, 333},
        CasoDescuento{"DosDeTres", 3, 30000, "1000", 2, 333, 667},
        // All the discount the line is worth: each part keeps its own value off.
        CasoDescuento{"TodoElValor", 3, 30000, "30000", 1, 20000, 10000},
        CasoDescuento{"SinDescuento", 3, 30000, "", 1, 0, 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Moving all 3 units changes the existing row instead of inserting one, which is why it is read
// back by the same id. It also takes IdFactura 57 from the line already open on table 9, so the
// joined account has one invoice number. The two sales counted are that line and the moved one,
// and only the moved row is announced.
TEST_F(TrasladoTest, LaLineaEnteraCambiaDeCuentaYTomaSuFactura)
{
    abierta("9", {{"IdFactura", 57}});

    ASSERT_TRUE(DAO_Comandas().TrasladarProducto(id, "9", 3));

    Recordset movida = linea(id);
    EXPECT_EQ(movida.texto("idmesa"), QStringLiteral("9"));
    EXPECT_EQ(movida.entero("IdFactura"), 57);
    EXPECT_EQ(movida.numero("Cantidad"), -3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 1) << "the line moved";
}

// One unit more than the line has is refused before anything is kept: the quantity, the
// destination, the audit and the notices stay as they were. The message gives the units as a
// positive 3, although the row stores -3.
TEST_F(TrasladoTest, NoSeTrasladanMasUnidadesDeLasQueTieneLaLinea)
{
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_Comandas().TrasladarProducto(id, "9", 4));

    EXPECT_THAT(dialogos->texts().join("").toStdString(), ::testing::HasSubstr("tiene 3"));
    EXPECT_EQ(linea(id).numero("Cantidad"), -3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '9'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// The screen showed the line before another station paid its account or took it off: moving it
// would take it out of a paid invoice. Nothing moves, and the operator is told why.
struct CasoLineaCerrada {
    const char *nombre;
    const char *estado; // what the other station left ("" the line deleted)
    double cantidad;    // units asked to move (3: the whole line)
};

// Deriving from TrasladoTest gives each case the three-unit line in id, already seeded on table 5
// when the test body starts.
class TrasladoLineaCerradaTest : public TrasladoTest,
                                 public ::testing::WithParamInterface<CasoLineaCerrada> {};

TEST_P(TrasladoLineaCerradaTest, NoSeMueveYSeDiceQueOtraEstacionLaPagoOLaQuito)
{
    const CasoLineaCerrada &caso = GetParam();
    // An open account on table 9 gives the move an invoice number to take. A line moved by mistake
    // would end with 57 instead of the 1200 of its paid invoice.
    abierta("9", {{"IdFactura", 57}});
    // An empty estado means the line is deleted; any other text is written as its new state
    // together with invoice 1200. Both changes go straight to the table, behind the back of the
    // code under test.
    if (*caso.estado) {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = ?, IdFactura = 1200 WHERE "
                                       "IdComanda = ?",
                                       {QString::fromUtf8(caso.estado), id}),
                  1);
    } else {
        ASSERT_EQ(ConexionBD().comando("DELETE FROM COMANDAS WHERE IdComanda = ?", {id}), 1);
    }
    // Joins three row counts in one text, so a single comparison shows that no line reached table
    // 9 and that no audit row or notice was written. The first count starts at 1, for the line
    // seeded there, so the test compares before and after instead of expecting zeros.
    const auto filas = [] {
        return QStringLiteral("%1|%2|%3")
            .arg(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '9'"))
            .arg(contar("SELECT COUNT(*) FROM CORRECCIONES"))
            .arg(contar("SELECT COUNT(*) FROM COMUNICACIONES"));
    };
    const QString antes = filas();
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_Comandas().TrasladarProducto(id, "9", caso.cantidad));

    EXPECT_THAT(dialogos->texts(),
                ::testing::ElementsAre("La línea ya no está en una cuenta abierta: otra estación "
                                       "la pagó o la quitó de la cuenta."));
    EXPECT_EQ(filas(), antes);
    if (*caso.estado) {
        Recordset pagada = linea(id);
        EXPECT_EQ(pagada.texto("idmesa"), QStringLiteral("5"));
        EXPECT_EQ(pagada.entero("IdFactura"), 1200);
        EXPECT_EQ(pagada.numero("Cantidad"), -3);
        EXPECT_EQ(pagada.numero("Valor"), 30000);
        EXPECT_EQ(pagada.numero("BImp"), 25210);
        EXPECT_EQ(pagada.numero("ImpVr"), 4790);
    }
    // The refusal must also end its transaction. One left open would take in whatever the same
    // connection writes next.
    EXPECT_FALSE(ConexionBD().inTransaction());
}

// One unit takes the path that splits a line and three take the path that moves it whole, so each
// kind of closed line is tried on both.
INSTANTIATE_TEST_SUITE_P(Casos, TrasladoLineaCerradaTest,
                         ::testing::Values(CasoLineaCerrada{"PagadaUnaUnidad", "Cancelado", 1},
                                           CasoLineaCerrada{"PagadaEntera", "Cancelado", 3},
                                           CasoLineaCerrada{"BorradaUnaUnidad", "", 1},
                                           CasoLineaCerrada{"BorradaEntera", "", 3}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The audit row and the move stand or fall together. When CORRECCIONES cannot be written, the
// reduced quantity, the new line and the notices must all be gone too, or consumption would change
// tables without a trace.
TEST_F(TrasladoTest, UnTrasladoQueNoSePuedeAuditarNoMueveNada)
{
    fallaLaTabla("CORRECCIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_Comandas().TrasladarProducto(id, "9", 1));

    EXPECT_EQ(linea(id).numero("Cantidad"), -3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '9'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// Only cargada is passed in the list, yet the Impresion row moves as well, because the move takes
// the pending rows of table 5 and not just the ids it is given. The settled row stays behind with
// its invoice. Rows moved and rows already there end under number 57, the one table 8 had, which
// makes three.
TEST_F(CuentasAbiertasTest, TrasladarUnaMesaLlevaTodasSusLineasPendientes)
{
    const int cargada = abierta("5", {{"IdFactura", 0}});
    const int impresion =
        abierta("5", {{"Concepto", "Impresion"}, {"NombreProducto", "Impresion Cuenta"}});
    abierta("5", {{"Estado", "Cancelado"}, {"IdFactura", 30}});
    const int destino = abierta("8", {{"IdFactura", 57}});

    ASSERT_TRUE(DAO_Comandas().TransladarMesa("5", "8", {cargada}));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '8' AND IdFactura = 57"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5'"), 1) << "the settled one";
    // A whole-table move leaves two audit rows, the first filed under the source table and the
    // second under the destination, while a single-line move leaves one.
    Recordset auditoria = ConexionBD().Query("SELECT * FROM CORRECCIONES ORDER BY IdComanda");
    ASSERT_EQ(auditoria.RecordCount(), 2);
    EXPECT_EQ(auditoria.texto("NombreProducto"), QStringLiteral("Traslado 5 a 8"));
    EXPECT_EQ(auditoria.texto("Concepto"),
              QStringLiteral("Traslado Completo de la mesa 5 a la mesa 8"));
    EXPECT_EQ(auditoria.texto("idmesa"), QStringLiteral("5"));
    auditoria.MoveNext();
    EXPECT_EQ(auditoria.texto("idmesa"), QStringLiteral("8"));
    // The two rows moved, as they now stand; the destination's row kept its number: no news.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 2);
    EXPECT_THAT(avisosDe(cargada), ::testing::ElementsAre(comoAviso(cargada)));
    EXPECT_THAT(avisosDe(impresion), ::testing::ElementsAre(comoAviso(impresion)));
    EXPECT_TRUE(avisosDe(destino).isEmpty());
}

// The destination's row was edited (and so announced) just before the move, with the number the
// joined account keeps: the move must not announce it again with the same values, the central
// server would apply one change twice. A destination row without the number takes it, and that
// change is announced.
TEST_F(CuentasAbiertasTest, TrasladarUnaMesaNoRepiteElAvisoDeUnaFilaQueNoCambio)
{
    const int origen = abierta("5", {{"IdFactura", 0}});
    const int conNumero = abierta("8", {{"IdFactura", 57}});
    const int sinNumero = abierta("8", {{"IdFactura", 0}});
    DAO_Comandas dao;
    ASSERT_TRUE(dao.setDetalleComanda(conNumero, "SIN HIELO"));
    // Fixes the starting point at one notice, from the edit. The check after the move expects
    // exactly one again, so a repeated notice would fail it.
    ASSERT_EQ(avisosDe(conNumero).size(), 1);

    ASSERT_TRUE(dao.TransladarMesa("5", "8", {origen}));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '8' AND IdFactura = 57"), 3);
    EXPECT_THAT(avisosDe(conNumero), ::testing::ElementsAre(comoAviso(conNumero)));
    EXPECT_THAT(avisosDe(origen), ::testing::ElementsAre(comoAviso(origen)));
    EXPECT_THAT(avisosDe(sinNumero), ::testing::ElementsAre(comoAviso(sinNumero)));
}

// An empty Nick asks for the lines of everyone, and a name limits the list to its own. Rows come
// ordered by table and then by negocio. Tables compare as text, so 12 comes before 7, and BAR
// comes before COCINA although it was written later.
TEST_F(CuentasAbiertasTest, LasLineasPendientesPorCuentaYArea)
{
    abierta("7", {{"negocio", "COCINA"}, {"Nick", "ANI"}, {"tdm", 4}});
    abierta("12", {{"negocio", "BAR"}});
    abierta("7", {{"negocio", "BAR"}, {"Nick", "ANI"}});
    abierta("7", {{"Estado", "Cancelado"}});
    DAO_Comandas dao;

    const QList<clsComandas> todas = dao.getPendientes("");
    const QList<clsComandas> deAni = dao.getPendientes("ANI");

    ASSERT_EQ(todas.size(), 3);
    EXPECT_EQ(todas[0].idmesa(), QStringLiteral("12"));
    EXPECT_EQ(todas[1].Negocio(), QStringLiteral("BAR"));
    EXPECT_EQ(todas[2].Negocio(), QStringLiteral("COCINA"));
    EXPECT_EQ(todas[2].Tdm(), 4);
    EXPECT_EQ(todas[2].IdProducto(), 720);
    EXPECT_EQ(todas[2].cantidad(), -1);
    EXPECT_EQ(todas[2].Mesero(), QStringLiteral("ANA"));
    EXPECT_EQ(deAni.size(), 2);
    EXPECT_TRUE(dao.getPendientes("NADIE").isEmpty());
}

// Accounts whose name starts with espera are the waiting ones, in capitals or not, and they sort
// without regard to case: espera 1 comes before ESPERA 2. The full list includes them as well.
// Impresa follows the ok column, and an account with no waiter shows NN.
TEST_F(CuentasAbiertasTest, LasMesasPendientesYLasEnEspera)
{
    abierta("5", {{"ok", "1"}});
    abierta("ESPERA 2", {{"Mesero", ""}});
    abierta("espera 1");
    abierta("9", {{"Estado", "Cancelado"}});
    DAO_Comandas dao;

    const QList<clsMesa> todas = dao.getMesasPendientes(false);
    const QList<clsMesa> enEspera = dao.getMesasPendientes(true);

    ASSERT_EQ(todas.size(), 3);
    EXPECT_EQ(todas[0].Nombre, QStringLiteral("5"));
    EXPECT_TRUE(todas[0].Ocupada);
    EXPECT_TRUE(todas[0].Impresa);
    EXPECT_EQ(todas[0].Personas, 0);
    ASSERT_EQ(enEspera.size(), 2);
    EXPECT_EQ(enEspera[0].Nombre, QStringLiteral("espera 1"));
    EXPECT_FALSE(enEspera[0].Impresa);
    EXPECT_EQ(enEspera[1].Mesero, QStringLiteral("NN"));
    EXPECT_EQ(dao.getOcupacionMesa(), 3);
}

TEST_F(CuentasAbiertasTest, LosTiemposDeCadaCuentaAbierta)
{
    abierta("5", {{"Hora", "11:00:00"}, {"Detalle2", "4"}, {"Valor", 10000}});
    abierta("5", {{"Hora", "12:10:00"}, {"Valor", 2500}});
    // An account opened before midnight and ordering after it, seen at 00:30.
    abierta("6", {{"Hora", "23:50:00"}, {"Detalle2", "2"}});
    abierta("6", {{"Hora", "00:10:00"}});
    abierta("7", {{"Estado", "Cancelado"}});

    // At 12:30 account 5 has been open since 11:00, 90 minutes, and last ordered at 12:10, 20
    // minutes ago. Both figures come out one higher, 91 and 21. CONSUMO adds the values of its two
    // lines.
    Recordset rs = DAO_Comandas().getTiemposMesaRs();

    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("IdMesa"), QStringLiteral("5"));
    EXPECT_EQ(rs.numero("CONSUMO"), 12500);
    EXPECT_EQ(rs.texto("LLEGADA"), QStringLiteral("11:00:00"));
    EXPECT_EQ(rs.texto("ULTIMO"), QStringLiteral("12:10:00"));
    EXPECT_EQ(rs.numero("personas"), 4);
    EXPECT_EQ(rs.entero("PERMANENCIA"), 91) << "90 minutes at the table, plus 1";
    EXPECT_EQ(rs.entero("PEDIDO"), 21);

    // Moving the clock to 00:30 puts account 6 across midnight. Arrival and last order must follow
    // the order of writing, since sorting the times would take 00:10 as the arrival.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(0, 30)));
    rs = DAO_Comandas().getTiemposMesaRs();
    rs.MoveLast();
    EXPECT_EQ(rs.texto("LLEGADA"), QStringLiteral("23:50:00")) << "the first written";
    EXPECT_EQ(rs.texto("ULTIMO"), QStringLiteral("00:10:00")) << "the last written";
    // 23:50 is minute 1430, so the stay wraps over 1440 and gives 40, without the extra minute of
    // a stay within one day. The last order at 00:10 falls on the same day as the clock and has
    // it: 1 + 30 - 10 = 21.
    EXPECT_EQ(rs.entero("PERMANENCIA"), 1440 + 30 - 1430);
    EXPECT_EQ(rs.entero("PEDIDO"), 1 + 30 - 10);
}

// With no deliveries open the board still holds one entry, whose idmesa is 0, so a caller may read
// first() but must not take the size as the number of deliveries. Accounts in the two thousands
// are shown without the 2000, so 2001 appears as 1, and counter account 1005 is left out.
TEST_F(CuentasAbiertasTest, ElTableroDeDomicilios)
{
    DAO_Comandas dao;
    EXPECT_EQ(dao.getMesasDomicilioPendientes().first().idmesa, QStringLiteral("0"));

    // Now is 12:30 (minute 750).
    abierta("2003", {{"IdProducto", 700}, {"Hora", "11:40:00"}}); // waiting for 50 minutes
    abierta("2001", {{"IdProducto", 700}, {"Hora", "11:40:00"}, {"tdm", 745}}); // out 5 minutes
    abierta("2002", {{"IdProducto", 740}, {"Hora", "12:20:00"}, {"tdm", 750}}); // left now
    abierta("2002", {{"IdProducto", 745}, {"Hora", "12:25:00"}, {"tdm", 750}});
    abierta("1005");

    const QList<LineaComanda> tablero = dao.getMesasDomicilioPendientes();

    ASSERT_EQ(tablero.size(), 3);
    EXPECT_EQ(tablero[0].idmesa, QStringLiteral("1"));
    // In these rows IdProducto is the minute of the order and tdm the minute of leaving. Account
    // 2001 left at 745, 5 minutes before 750, and waited the rest of its 50 minutes, 45.
    EXPECT_EQ(tablero[0].minutosEnCamino, 5);
    EXPECT_EQ(tablero[0].minutosEspera, 45);
    // A delivery that left in this same minute reads 1 and not 0, because 0 is what one that has
    // not left shows. Its wait is the remainder, 10 - 1 = 9, counted from its first line at 12:20.
    EXPECT_EQ(tablero[1].minutosEnCamino, 1);
    EXPECT_EQ(tablero[1].minutosEspera, 9);
    EXPECT_EQ(tablero[2].idmesa, QStringLiteral("3"));
    EXPECT_EQ(tablero[2].minutosEnCamino, 0);
    EXPECT_EQ(tablero[2].minutosEspera, 50);
}

// Across 05:00, the day not yet closed: a delivery ordered at 04:50 and one at 23:40 the night
// before, seen at 05:10, have waited 20 and 330 minutes, whatever their stored minutes read.
TEST_F(CuentasAbiertasTest, ElTableroDeDomiciliosCuentaLosMinutosPasadasLasCinco)
{
    // Minutes run on past midnight: 04:50 is stored as 1440 + 290 = 1730. On that count 05:10 is
    // 1750, which gives 1750 - 1730 = 20 and 1750 - 1420 = 330. Starting again from zero at 05:00
    // would make the waits wrong.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(5, 10, 5)));
    abierta("2001", {{"IdProducto", 1730}, {"Hora", "04:50:00"}, {"Fecha", "2024-03-05"}});
    abierta("2002", {{"IdProducto", 1420}, {"Hora", "23:40:00"}, {"Fecha", "2024-03-05"}});
    abierta("2002", {{"IdProducto", 1735}, {"Hora", "04:55:00"}, {"Fecha", "2024-03-05"}});
    abierta("2003", {{"IdProducto", 1700}, {"Hora", "04:20:00"}, {"tdm", 1735}});

    const QList<LineaComanda> tablero = DAO_Comandas().getMesasDomicilioPendientes();

    ASSERT_EQ(tablero.size(), 3);
    EXPECT_EQ(tablero[0].minutosEnCamino, 0);
    EXPECT_EQ(tablero[0].minutosEspera, 20);
    EXPECT_EQ(tablero[1].minutosEspera, 330) << "from its first line";
    // Account 2003 left at 1735, so it has been out 1750 - 1735 = 15 minutes. Of the 50 since its
    // order at 1700, the other 35 are its wait.
    EXPECT_EQ(tablero[2].minutosEnCamino, 15) << "out since 04:55";
    EXPECT_EQ(tablero[2].minutosEspera, 35);
}

// Counter accounts follow the same pattern as deliveries: an entry with idmesa 0 when there are
// none, and numbers shown without the 1000. They are ordered by account and not by writing, and
// the two lines of 1002 make one entry with the time of the first. Delivery 2001 does not appear.
TEST_F(CuentasAbiertasTest, LasCuentasDeMostradorAbiertas)
{
    DAO_Comandas dao;
    EXPECT_EQ(dao.getCuentasMostradorPendientes().first().idmesa, QStringLiteral("0"));

    abierta("1003", {{"Hora", "12:01:00"}});
    abierta("1002", {{"Hora", "11:15:00"}, {"Detalle2", "2"}});
    abierta("1002", {{"Hora", "11:20:00"}, {"Detalle2", "1"}});
    abierta("2001");

    const QList<LineaComanda> lista = dao.getCuentasMostradorPendientes();

    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].idmesa, QStringLiteral("2"));
    EXPECT_EQ(lista[0].Hora, QTime(11, 15));
    EXPECT_EQ(lista[1].idmesa, QStringLiteral("3"));
    EXPECT_EQ(dao.getOcupacionClientes(), 3);
}

// The order screen draws its map, its counter list and its delivery board from one read of
// the pending rows, and each view is what its own function gives: rows that are no sale, a
// waiting account, a delivery and a counter account written under two spellings of its number.
TEST_F(CuentasAbiertasTest, UnaSolaLecturaSirveLasTresVistasDeLaPantalla)
{
    // The rows are chosen so that the views have to disagree. Table 5 must keep LUZ although a
    // later tip row names ANA, and table 7, which has only a tip, must not show on the map.
    abierta("5", {{"ok", "1"}, {"Mesero", "LUZ"}});
    abierta("5", {{"Concepto", "Propina"}, {"Mesero", "ANA"}, {"Valor", 90000}});
    abierta("espera 1", {{"Mesero", ""}});
    abierta("7", {{"Concepto", "Propina"}});
    abierta("1002", {{"Hora", "11:15:00"}});
    // The map keeps 1002 and 01002 apart as text, while the counter list joins them as account 2.
    // Its time is 11:15, from the row written first, not the earlier 10:00.
    abierta("01002", {{"Hora", "10:00:00"}});
    // A tip is enough for the counter list to show account 4, but not for the map, which asks for
    // a sale.
    abierta("1004", {{"Hora", "12:40:00"}, {"Concepto", "Propina"}});
    abierta("2001", {{"IdProducto", 700}, {"Hora", "11:40:00"}, {"tdm", 745}});
    abierta("9", {{"Estado", "Cancelado"}});
    DAO_Comandas dao;
    const QList<clsMesa> mesas = dao.getMesasPendientes(false);
    const QList<clsMesa> enEspera = dao.getMesasPendientes(true);
    const QList<LineaComanda> mostrador = dao.getCuentasMostradorPendientes();
    const QList<LineaComanda> domicilios = dao.getMesasDomicilioPendientes();

    // The statement counter is read after the four separate queries and again after the views are
    // built. A difference of 1 proves that the functions of CuentasAbiertas work on the recordset
    // already read and do not go back to the database.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    const Recordset pendientes = dao.leerPendientes();
    const QList<clsMesa> deMesas = CuentasAbiertas::mesasPendientesDe(pendientes, false);
    const QList<clsMesa> deEspera = CuentasAbiertas::mesasPendientesDe(pendientes, true);
    const QList<LineaComanda> deMostrador = CuentasAbiertas::mostradorPendienteDe(pendientes);
    const QList<LineaComanda> deDomicilios = CuentasAbiertas::domiciliosPendientesDe(pendientes);

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas() - antes, 1u);
    // Writes an account as name, waiter, printed and occupied, as in 5|LUZ|1|1. Comparing texts
    // makes a failure show which field differs.
    const auto mesa = [](const clsMesa &m) {
        return QStringLiteral("%1|%2|%3|%4").arg(m.Nombre, m.Mesero).arg(m.Impresa).arg(m.Ocupada);
    };
    const auto linea = [](const LineaComanda &l) {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(l.idmesa, LineaComanda::textoDeHora(l.Hora))
            .arg(l.minutosEnCamino)
            .arg(l.minutosEspera);
    };
    const auto textos = [](const auto &lista, const auto &como) {
        QStringList t;
        for (const auto &e : lista) {
            t << como(e);
        }
        return t;
    };
    EXPECT_EQ(textos(mesas, mesa), QStringList({"01002|ANA|0|1", "1002|ANA|0|1", "2001|ANA|0|1",
                                                "5|LUZ|1|1", "espera 1|NN|0|1"}))
        << "a row that is no sale is no account and gives no waiter";
    EXPECT_EQ(textos(deMesas, mesa), textos(mesas, mesa));
    EXPECT_EQ(textos(deEspera, mesa), textos(enEspera, mesa));
    EXPECT_EQ(textos(mostrador, linea), QStringList({"2|11:15:00|0|0", "4|12:40:00|0|0"}))
        << "an account's time is its first written row's";
    EXPECT_EQ(textos(deMostrador, linea), textos(mostrador, linea));
    // The delivery entry has no time to show, hence the empty field between the two bars; it left
    // at 745, which gives 5 minutes out and 45 waiting.
    EXPECT_EQ(textos(domicilios, linea), QStringList({"1||5|45"}));
    EXPECT_EQ(textos(deDomicilios, linea), textos(domicilios, linea));
}

// This getter also writes: it returns the open accounts that have lines marked X and clears the
// mark, so calling it twice gives different answers. The settled line of table 7 is not reported,
// but its mark is cleared too, which is why the count reaches 0. With nothing left it returns a
// list holding one empty name, not an empty list.
TEST_F(CuentasAbiertasTest, LasCuentasConComandasPorImprimirQuedanImpresas)
{
    abierta("5", {{"ImprM", "X"}});
    abierta("9", {{"ImprM", " "}});
    abierta("7", {{"ImprM", "X"}, {"Estado", "Cancelado"}});
    DAO_Comandas dao;

    EXPECT_EQ(dao.getMesasImpresionPendiente(), QStringList{"5"});

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'"), 0);
    EXPECT_EQ(dao.getMesasImpresionPendiente(), QStringList{QString()});
}

// The last line of an invoice is the last one written, so the answer is 11:00 although the other
// row has a later time. An invoice with no lines gives an entry with an empty idmesa, which is
// what a caller has to test.
TEST_F(CuentasAbiertasTest, LaUltimaLineaDeUnaFacturaYUnaMesaLibre)
{
    abierta("5", {{"IdFactura", 40}, {"Hora", "12:00:00"}});
    abierta("5", {{"IdFactura", 40}, {"Hora", "11:00:00"}});
    DAO_Comandas dao;

    EXPECT_EQ(dao.getUltimaLineaFactura(40, "5").Hora, QTime(11, 0));
    EXPECT_TRUE(dao.getUltimaLineaFactura(41, "5").idmesa.isEmpty());
    EXPECT_EQ(dao.BuscarMesaDomicilio(), 6);
}

} // namespace
