/*
 * Checks the numbers DAO_Comandas hands out during a working day: accounts, invoices, a daily
 * counter and a second invoice numbering. Account numbers follow the largest one in use, while the
 * invoice counters live in a row of COMANDAS named Registro de Control, where IdFactura is the
 * next invoice, idComandServer the next second number and IdProducto the first invoice. Tests
 * prepare that row or the journal, call the DAO, then read the row back with control. As it shares
 * the table with the sales, it must survive a reset and must not be taken for a sale.
 */
#include "orders/DAO_Comandas.h"

#include "data/Transaccion.h"

#include "PruebaComandas.h"

#include <QDate>

#include <gmock/gmock.h>

#include <utility>

using ::testing::HasSubstr;
using ::testing::Not;
using Kind = MessagePresenter::Kind;

namespace {

using ControlComandasTest = PruebaComandas;

// InicializarTabla empties the journal but spares the control row. Account numbers restart because
// they come from the rows now gone; the invoice number 57 and the working date stay because they
// are kept in the spared row.
TEST_F(ControlComandasTest, VaciarElDiarioDejaSoloLaFilaDeControlYLasCuentasVuelvenAEmpezar)
{
    for (const char *cuenta : {"1002", "1003", "2001", "ESPERA 1", "5"}) {
        linea(cuenta, "TINTO", -1, 2500);
    }
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 57, IdProducto = 50, "
                                   "Cantidad = 14 WHERE NombreProducto = 'Registro de Control'"),
              1);
    DAO_Comandas dao;
    const QString fecha = dao.fechaTrabajo();
    ASSERT_FALSE(fecha.isEmpty());
    // The same number as text and as an integer: 1003 is the largest counter account, while 2001
    // and 5 lie outside the counter's range.
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1004"));
    EXPECT_EQ(dao.MesaMostradorSiguiente(), 1004);

    ASSERT_TRUE(dao.InicializarTabla());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 1);
    EXPECT_EQ(control("NombreProducto").toString(), QStringLiteral("Registro de Control"));
    EXPECT_EQ(control("IdFactura").toInt(), 57) << "invoice numbers never restart";
    EXPECT_EQ(control("Cantidad").toInt(), 14);
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1002"));
    EXPECT_EQ(dao.getMesaDomicilioSiguiente(), 2001);
    EXPECT_EQ(dao.getMesaEsperaSiguiente(), QStringLiteral("ESPERA 1"));
    EXPECT_EQ(dao.fechaTrabajo(), fecha);
}

// A partial close moves the day's accounts into the history and empties the journal; the
// working day goes on, and so do its counter and delivery numbers: two sales of one day never
// share a number. The history of the day before does not count.
TEST_F(ControlComandasTest, TrasUnCierreParcialLasCuentasDelDiaSiguenNumerandose)
{
    DAO_Comandas dao;
    const QString hoy = dao.fechaTrabajo();
    const QString ayer =
        QDate::fromString(hoy.left(10), Qt::ISODate).addDays(-1).toString(Qt::ISODate);
    // Yesterday's 1010 and 2009 are higher than today's numbers. If the date were ignored, the
    // next ones would be 1011 and 2010 instead of 1004 and 2002.
    for (const auto &[cuenta, fecha] :
         {std::pair{"1002", hoy}, std::pair{"1003", hoy}, std::pair{"2001", hoy},
          std::pair{"1010", ayer}, std::pair{"2009", ayer}}) {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, Valor, fecha, "
                                      "concepto, idfactura) VALUES (?, 'TINTO', 2500, ?, "
                                      "'Ventas', '10')",
                                      {QString::fromLatin1(cuenta), fecha}),
                  0);
    }

    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1004"));
    EXPECT_EQ(dao.getMesaDomicilioSiguiente(), 2002);

    // The journal now goes past the history's 1003, so the next number has to come from the larger
    // of the two sources.
    linea("1007", "TINTO", -1, 2500);
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1008"));
}

// One case: the accounts already in the journal and the three numbers expected next. A range that
// is used up shows as an empty mostrador or a domicilio of 0, together with a message.
struct CasoCuentas {
    const char *nombre;
    QStringList cuentas;
    QString mostrador;
    qint32 domicilio;
    QString espera;
    QString aviso; // part of the refusal shown, "" when none
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct; without it a failing case would be printed as raw bytes.
void PrintTo(const CasoCuentas &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class CuentasSiguientesTest : public PruebaComandas,
                              public ::testing::WithParamInterface<CasoCuentas> {};

TEST_P(CuentasSiguientesTest, LaSiguienteCuentaSigueALaMayorDelDiario)
{
    const CasoCuentas &caso = GetParam();
    for (const QString &cuenta : caso.cuentas) {
        // The lines are settled, with invoice 3, since the number of a closed account still counts
        // as used for the day.
        linea(cuenta, "TINTO", -1, 2500, "Cancelado", 3);
    }
    if (!caso.aviso.isEmpty()) {
        dialogos->expectMessage(Kind::Error);
    }

    DAO_Comandas dao;
    const QString mostrador = dao.getMesaMostradorSiguiente();
    const qint32 domicilio = dao.getMesaDomicilioSiguiente();

    EXPECT_EQ(mostrador, caso.mostrador);
    EXPECT_EQ(domicilio, caso.domicilio);
    EXPECT_EQ(dao.getMesaEsperaSiguiente(), caso.espera);
    if (!caso.aviso.isEmpty()) {
        ASSERT_FALSE(dialogos->shown().isEmpty());
        EXPECT_THAT(dialogos->shown().first().text.toStdString(),
                    HasSubstr(caso.aviso.toStdString()));
    }
}

// In CuentasDelDia, 7, 1000 and 3000 fall outside both ranges, so 1010 gives 1011 and 2005 gives
// 2006. Waiting accounts compare as numbers: 12 beats 3, which as text it would not. In
// NumerosEscritosDeOtraForma 1005.5 counts as 1005 and gives 1006, while 1950abc is skipped. The
// ranges end at 1999 and 2999, past which no number is given. The case name becomes part of the
// test name, so it has to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Casos, CuentasSiguientesTest,
    ::testing::Values(
        CasoCuentas{"SoloControl", {}, "1002", 2001, "ESPERA 1", ""},
        CasoCuentas{"CuentasDelDia",
                    {"1002", "1010", "2005", "ESPERA 3", "ESPERA 12", "7", "1000", "3000"},
                    "1011",
                    2006,
                    "ESPERA 13",
                    ""},
        CasoCuentas{"NombresDeMesa", {"TERRAZA", "ESPERA X"}, "1002", 2001, "ESPERA 1", ""},
        // A number is read whole, blanks around it, its fraction dropped; never the number at
        // the start of a name nor one with a group separator.
        CasoCuentas{"NumerosEscritosDeOtraForma",
                    {" 1004 ", "1005.5", "1950abc", "1,900", "2500.7", "2.6e3x"},
                    "1006",
                    2501,
                    "ESPERA 1",
                    ""},
        CasoCuentas{"MostradorAgotado", {"1999"}, "", 2001, "ESPERA 1", "1999"},
        CasoCuentas{"DomiciliosAgotados", {"2999"}, "1002", 0, "ESPERA 1", "2999"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Every counter sale looks up the day's largest account number: on the server that look-up
// must find it in the index of the numbers, not try the number pattern on every line of the
// journal. The index and the look-up are written apart, so the plan is what tells they match.
TEST_F(ControlComandasTest, LaCuentaSiguienteSeBuscaEnElIndiceDeLosNumeros)
{
    clsConnAdmin &db = ConexionBD();
    if (!db.isPostgres()) {
        GTEST_SKIP() << "SQLite keeps no index of an expression it cannot run";
    }
    for (const char *cuenta : {"1002", "1010", "7", "TERRAZA"}) {
        linea(QString::fromLatin1(cuenta), "TINTO", -1, 2500, "Cancelado", 3);
    }
    QString busqueda;
    Parametros limites;
    // The observer captures locals by reference and keeps the last statement holding MAX(, with
    // its values. It is removed right after the one call: left in place it would also see the
    // EXPLAIN of the same text, and would refer to dead variables once the test returns.
    db.observarSentencias([&](const QString &sql, const Parametros &p) {
        if (sql.contains(QStringLiteral("MAX("))) {
            busqueda = sql;
            limites = p;
        }
    });
    EXPECT_EQ(DAO_Comandas().getMesaMostradorSiguiente(), QStringLiteral("1011"));
    db.observarSentencias({});
    ASSERT_FALSE(busqueda.isEmpty());
    // The bounds are the last two markers (the number pattern holds marks of its own).
    ASSERT_EQ(limites.size(), 2);
    // Writes the bounds into the text, from the last value to the first, because lastIndexOf finds
    // the last marker: limites[1] fills it, then the marker before it becomes the last and takes
    // limites[0]. Going the other way would swap the bounds.
    for (qsizetype i = 1; i >= 0; --i) {
        busqueda.replace(busqueda.lastIndexOf(QLatin1Char('?')), 1, limites.at(i).toString());
    }

    // SET LOCAL lasts until the end of the transaction it runs in, so the setting and the EXPLAIN
    // have to share this one.
    Transaccion t(db);
    // A table this small is read whole more cheaply: only a plan that could not use the index
    // reads it so once that way is ruled out.
    ASSERT_TRUE(db.execRaw(QStringLiteral("SET LOCAL enable_seqscan TO off")));
    Recordset plan = db.Query(QStringLiteral("EXPLAIN (COSTS OFF) ") + busqueda);
    ASSERT_TRUE(plan.ok()) << plan.errorText().toStdString();
    QStringList pasos;
    for (plan.MoveFirst(); !plan.eof(); plan.MoveNext()) {
        pasos << plan.Fields(0).toString();
    }
    const std::string texto = pasos.join('\n').toStdString();
    // Backward means that the largest number is read from the high end of the index. The index
    // name is part of the text, so renaming it in the schema breaks this check.
    EXPECT_THAT(texto, HasSubstr("Index Scan Backward using ix_comandas_numero_cuenta"));
    EXPECT_THAT(texto, Not(HasSubstr("Seq Scan on comandas")));
}

TEST_F(ControlComandasTest, UnaCuentaSoloTomaNumeroDeFacturaCuandoSeLePide)
{
    // With false the call just looks; with true it takes the next number from the control row,
    // moves that row from 1 to 2 and leaves one audit row.
    const int id = linea("5", "TINTO", -1, 2500);
    DAO_Comandas dao;

    EXPECT_EQ(dao.IdFacturaCuenta("9", false), 0) << "no pending line";
    EXPECT_EQ(dao.IdFacturaCuenta("5", false), 0);
    EXPECT_EQ(control("IdFactura").toInt(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);

    EXPECT_EQ(dao.IdFacturaCuenta("5", true), 1);

    EXPECT_EQ(control("IdFactura").toInt(), 2);
    Recordset auditoria = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(auditoria.RecordCount(), 1);
    EXPECT_EQ(auditoria.texto("NombreProducto"),
              QStringLiteral("Asignacion idFactura a la mesa  5"));
    EXPECT_EQ(auditoria.texto("Concepto"), QStringLiteral("Asignacion idFactura"));
    EXPECT_EQ(auditoria.texto("idmesa"), QStringLiteral("5"));
    EXPECT_EQ(auditoria.entero("IdFactura"), 1);

    // The test puts the number on the line itself. From then on the pending line carries 1, and
    // asking with true returns it again without using up 2 or adding an audit row.
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1 WHERE IdComanda = ?", {id});
    EXPECT_EQ(dao.IdFacturaCuenta("5", true), 1) << "the number the lines carry";
    EXPECT_EQ(dao.IdFacturaCuenta("5", false), 1);
    EXPECT_EQ(control("IdFactura").toInt(), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 1);
}

TEST_F(ControlComandasTest, LosNumerosTomadosEnUnaTransaccionDeshechaSeDevuelven)
{
    linea("5", "TINTO", -1, 2500, "Cancelado", 40);
    DAO_Comandas dao;
    {
        // Numbers are taken inside the transaction, so undoing it gives them back. The same DAO
        // object is asked again afterwards: a counter remembered in memory would answer with the
        // following numbers instead of 1, 2 and 1.
        Transaccion t(ConexionBD());
        EXPECT_EQ(dao.IdFacturaCuenta("5", true), 1);
        EXPECT_EQ(dao.consecutivo(), 2);
        EXPECT_EQ(dao.SetIdComandServer(40), 1);
        t.rollback();
    }

    EXPECT_EQ(dao.IdFacturaCuenta("5", true), 1);
    EXPECT_EQ(dao.consecutivo(), 2);
    EXPECT_EQ(dao.SetIdComandServer(40), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 1);
}

TEST_F(ControlComandasTest, SinNumeroEnLaFilaDeControlNoSeAsignaFacturaYSeAvisa)
{
    linea("5", "TINTO", -1, 2500);
    // A next number of 0 cannot be given out, as invoice 0 stands for an account without one. The
    // call answers 0, shows an error and changes nothing, neither the audit nor the control row.
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 0 WHERE NombreProducto = "
                         "'Registro de Control'");
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(DAO_Comandas().IdFacturaCuenta("5", true), 0);

    EXPECT_THAT(dialogos->texts().join("|").toStdString(), HasSubstr("número de factura"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(control("IdFactura").toInt(), 0);
}

TEST_F(ControlComandasTest, ElContadorDeComandasEmpiezaEnDosCadaDia)
{
    // The first call of the day gives 2, and ReiniciarConsecutivo makes the next call give 2
    // again. Without the control row the answer is -1, which a caller must not use as a number.
    DAO_Comandas dao;
    EXPECT_EQ(dao.consecutivo(), 2);
    EXPECT_EQ(dao.consecutivo(), 3);

    ASSERT_TRUE(dao.ReiniciarConsecutivo());

    EXPECT_EQ(dao.consecutivo(), 2);
    ConexionBD().comando("DELETE FROM COMANDAS");
    EXPECT_EQ(dao.consecutivo(), -1) << "no control row";
}

TEST_F(ControlComandasTest, LaSegundaNumeracionSeDaUnaVezPorFacturaYSeMuestraAntes)
{
    linea("5", "TINTO", -1, 2500, "Cancelado", 40);
    linea("5", "PAN", -1, 1000, "Cancelado", 40);
    linea("6", "TINTO", -1, 2500, "Cancelado", 41);
    linea("7", "TINTO", -1, 2500); // an open account: invoice 0
    DAO_Comandas dao;

    EXPECT_EQ(dao.getIdComandServer(40), 1) << "what SetIdComandServer will give";
    EXPECT_EQ(dao.SetIdComandServer(40), 1);
    // Both lines of invoice 40. The control row has to have moved on to 2 by now, or it would
    // match as well and make three.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idComandServer = 1"), 2);
    EXPECT_EQ(dao.SetIdComandServer(40), 1) << "kept";
    EXPECT_EQ(dao.getIdComandServer(40), 1);
    EXPECT_EQ(dao.getIdComandServer(41), 2);
    EXPECT_EQ(dao.SetIdComandServer(41), 2);
    EXPECT_EQ(dao.SetIdComandServer(99), 0) << "no row carries it";
    EXPECT_EQ(dao.SetIdComandServer(0), 0) << "open accounts are no invoice";
    // Two invoices took a number, 1 and 2; the repeat for 40 and the refusals for 99 and 0 used
    // none.
    EXPECT_EQ(control("idComandServer").toInt(), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND idComandServer = 0"), 1);
}

// The invoice's rows reached the central server when it was settled: the second number given
// later reaches it with each of them, and an open account's row gets no notice.
TEST_F(ControlComandasTest, LaSegundaNumeracionLlegaAlServidorCentralConLasFilasDeLaFactura)
{
    const int tinto = linea("5", "TINTO", -1, 2500, "Cancelado", 40);
    const int pan = linea("5", "PAN", -1, 1000, "Cancelado", 40);
    const int abierta = linea("7", "TINTO", -1, 2500);
    DAO_Comandas dao;

    ASSERT_EQ(dao.SetIdComandServer(40), 1);
    ASSERT_EQ(dao.SetIdComandServer(40), 1) << "kept, nothing written again";

    // The comparison is with a list of exactly one notice, so a second one from the repeated call
    // would fail here.
    for (const int id : {tinto, pan}) {
        EXPECT_EQ(avisosDe(id), QStringList{comoAviso(id)});
        EXPECT_EQ(contar("SELECT idComandServer FROM COMANDAS WHERE IdComanda = ?", {id}), 1);
    }
    EXPECT_EQ(avisosDe(abierta), QStringList());
}

// The control row carries the next invoice number in IdFactura: when that is the number asked
// for, it is still no row of the invoice.
TEST_F(ControlComandasTest, LaFilaDeControlNoCuentaComoFilaDeLaFactura)
{
    // The control row now matches IdFactura = 40 just like the two sale lines. A query by invoice
    // that did not leave it out would number it too, or read its counter as the invoice's own
    // number.
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 40, idComandServer = 5 "
                         "WHERE NombreProducto = 'Registro de Control'");
    linea("5", "TINTO", -1, 2500, "Cancelado", 40);
    linea("5", "PAN", -1, 1000, "Cancelado", 40);
    DAO_Comandas dao;

    EXPECT_EQ(dao.getIdComandServer(40), 5) << "what SetIdComandServer will give";
    EXPECT_EQ(dao.SetIdComandServer(40), 5);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 40 AND idComandServer = 5 "
                     "AND NombreProducto <> 'Registro de Control'"),
              2);
    EXPECT_EQ(control("idComandServer").toInt(), 6);
    EXPECT_EQ(control("IdFactura").toInt(), 40);
    // The control row stands at 6 by now, so an answer of 5 shows that the number was read from
    // the invoice's lines.
    EXPECT_EQ(dao.getIdComandServer(40), 5) << "the invoice's own number";
    EXPECT_EQ(dao.SetIdComandServer(40), 5) << "kept";
    EXPECT_EQ(control("idComandServer").toInt(), 6);
}

TEST_F(ControlComandasTest, UnNumeroSinFilasPropiasNoTomaLaFilaDeControl)
{
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 40, idComandServer = 5 "
                         "WHERE NombreProducto = 'Registro de Control'");
    DAO_Comandas dao;

    // With nothing to number the answer is 0 and the counter stays at 5, so no number is lost.
    EXPECT_EQ(dao.SetIdComandServer(40), 0) << "no row of invoice 40";
    EXPECT_EQ(control("idComandServer").toInt(), 5);
}

struct CasoUltima {
    const char *nombre;
    QList<int> facturas; // invoice numbers on the journal's rows
    qint32 siguiente;    // the control row's next invoice number
    double ultima;
};

void PrintTo(const CasoUltima &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class FacturaUltimaTest : public PruebaComandas,
                          public ::testing::WithParamInterface<CasoUltima> {};

TEST_P(FacturaUltimaTest, LaUltimaFacturaDelDia)
{
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = ?, IdProducto = 50 "
                         "WHERE NombreProducto = 'Registro de Control'",
                         {GetParam().siguiente});
    for (int factura : GetParam().facturas) {
        linea("5", "TINTO", -1, 2500, "Cancelado", factura);
    }

    DAO_Comandas dao;
    EXPECT_EQ(dao.getFacturaUltima(), GetParam().ultima);
    EXPECT_EQ(dao.getFacturaInicial(), 50);
    EXPECT_EQ(dao.getIdFacturaActual(), GetParam().siguiente);
    // The next number comes at index 0 and the first invoice at index 1, so the pair is not in
    // ascending order.
    const auto limites = dao.LimiteFacturas();
    EXPECT_EQ(limites[0], GetParam().siguiente);
    EXPECT_EQ(limites[1], 50);
}

// With rows 55, 56 and 0 the last invoice is 56; with no numbered row it is 57 - 1 = 56 as well.
// When the next number is 1 the result is 0, which means no invoice yet.
INSTANTIATE_TEST_SUITE_P(Casos, FacturaUltimaTest,
                         ::testing::Values(CasoUltima{"SoloControl", {}, 57, 56},
                                           CasoUltima{"FacturasDelDia", {55, 56, 0}, 57, 56},
                                           // An invoice number of 0 is none yet: the last
                                           // invoice is the one before the next.
                                           CasoUltima{"TodasEnCero", {0, 0}, 57, 56},
                                           CasoUltima{"PrimeraDeLaInstalacion", {}, 1, 0},
                                           CasoUltima{"AbiertasSinNumero", {0}, 1, 0}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ControlComandasTest, ElSaldoInicialEsElValorDeLaFilaDeControl)
{
    DAO_Comandas dao;
    ASSERT_TRUE(dao.CambiarSaldoInicial(150000.5));
    EXPECT_EQ(dao.saldoInicial(), 150000.5);

    // Without the control row the readers fall back to defaults: balance 0, next invoice 1 and an
    // empty date. A true from CambiarSaldoInicial therefore means that there was no error, not
    // that a balance was stored.
    ConexionBD().comando("DELETE FROM COMANDAS");
    EXPECT_TRUE(dao.CambiarSaldoInicial(20000)) << "no row to change is no failure";
    EXPECT_EQ(dao.saldoInicial(), 0);
    EXPECT_EQ(dao.getIdFacturaActual(), 1);
    EXPECT_EQ(dao.fechaTrabajo(), QString());
}

} // namespace
