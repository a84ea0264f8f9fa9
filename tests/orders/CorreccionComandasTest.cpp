/*
 * Exercises the deletion of order lines against a real database, either several marked lines with
 * a reason or one line with its waiter's key. The database tests start from three pending lines,
 * replace the ticket printer with a callback that records its calls, and then compare the recorded
 * calls, the lines left in COMANDAS and the audit rows in CORRECCIONES. With vouchers on, the
 * lines are marked first, then one voucher goes out per account, and only then are the lines
 * deleted. A line that cannot be deleted is restored without holding back the others. The check of
 * the reason and the navigation between pending lines are covered too.
 */
#include "orders/CorreccionComandas.h"

#include "PruebaComandas.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = MessagePresenter::Kind;

namespace {

// Pending lines of accounts 5 and 12 and the ticket printer recorded: the account of each call
// and, at that moment, every line of the journal with its print mark.
class CorreccionComandasTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // Insertion order matters: the helpers below sort by IdComanda, so expected lists read
        // AJIACO, CAFE, JUGO. The lines start with print mark "X", which the tests use as the
        // untouched state.
        sopa = linea("5", "AJIACO", -1, 18000);
        cafe = linea("12", "CAFE", -2, 5000);
        jugo = linea("12", "JUGO", -1, 6000);
        // Reads the table while the call is running, so an entry shows what was already stored
        // when the voucher was printed. False plays the part of a printer that did not take the
        // voucher.
        imprimir = [this](const QString &cuenta, const QString &justificacion) {
            llamadas << cuenta + " " + justificacion + " [" + lineasYMarcas().join(", ") + "]";
            return !sinImpresora.contains(cuenta);
        };
    }

    // Lists pending lines only, so a line that was paid is missing here just like one that was
    // deleted. Tests that must tell the two apart count the row itself.
    static QStringList lineasYMarcas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NombreProducto, ImprM FROM COMANDAS WHERE Estado = 'Pendiente' "
            "ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NombreProducto") + ":" + rs.texto("ImprM");
        }
        return r;
    }
    // Reads the whole table without a filter, so an exact match on the result also proves that no
    // further audit row was written.
    static QStringList auditoria()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM CORRECCIONES ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("idmesa"),     rs.texto("NombreProducto"),
                             rs.texto("Estado"),     rs.texto("Concepto"),
                             rs.texto("IdProducto"), rs.texto("Detalle"),
                             rs.texto("responsable")}
                     .join("|");
        }
        return r;
    }
    // Adds a user whose key for EliminarConClave is the employee number followed by the password:
    // 150 and "1234" give "1501234". A failed ASSERT leaves this helper only; the calling test
    // still runs on.
    static void usuario(int idTercero, int idEmpleado, const QString &nombre, const QString &pw)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw) "
                                 "VALUES (?, ?, ?, ?)",
                                 {idTercero, idEmpleado, nombre, ClaveCifrada::cifrar(pw, 1000)}),
            1);
    }

    int sopa = 0;
    int cafe = 0;
    int jugo = 0;
    QStringList llamadas;
    // Accounts for which the recording callback answers false.
    QStringList sinImpresora;
    CorreccionComandas::ImpresionAnulaciones imprimir;
    CorreccionComandas correccion;
};

// Both lines already carry "E" at the first call, although that call is for account 5 alone:
// marking covers the whole request before any voucher goes out. CAFE is still listed at the second
// call, so no deletion happens between vouchers.
TEST_F(CorreccionComandasTest, ConValeLasLineasSeMarcanYLosValesSalenPorCuentaAntesDeBorrar)
{
    cfg().cfgValeAnulacionComandas = true;

    const auto r = correccion.EliminarMarcados({{sopa, "5", "AJIACO"}, {cafe, "12", "CAFE"}},
                                               "sin stock", imprimir);

    EXPECT_THAT(llamadas, ElementsAre("5 sin stock [AJIACO:E, CAFE:E, JUGO:X]",
                                      "12 sin stock [AJIACO:E, CAFE:E, JUGO:X]"));
    EXPECT_TRUE(r.noEliminadas.isEmpty());
    EXPECT_TRUE(r.cuentasSinVale.isEmpty());
    EXPECT_THAT(lineasYMarcas(), ElementsAre("JUGO:X"));
    // The 12 in the fifth field is IdProducto, not the account: the row of account 5 has it as
    // well.
    EXPECT_THAT(auditoria(),
                ElementsAre("5|AJIACO|Comandas|Comanda Borrada|12|sin stock|CAJERO UNO",
                            "12|CAFE|Comandas|Comanda Borrada|12|sin stock|CAJERO UNO"));
}

// The voucher setting is not touched here, and the base fixture leaves it off. The callback is
// passed all the same, so an empty call list shows that the setting decides and not the presence
// of a printer.
TEST_F(CorreccionComandasTest, SinValeNoHayMarcaNiValeYSeBorranConSuAuditoria)
{
    const auto r = correccion.EliminarMarcados({{sopa, "5", "AJIACO"}, {cafe, "12", "CAFE"}},
                                               "sin stock", imprimir);

    EXPECT_THAT(llamadas, ElementsAre());
    EXPECT_TRUE(r.noEliminadas.isEmpty());
    EXPECT_THAT(lineasYMarcas(), ElementsAre("JUGO:X"));
    EXPECT_EQ(auditoria().size(), 2);
}

// Account 12 appears first and third in the request but gets one call, ahead of account 5, so the
// order follows the request and neither the account number nor IdComanda.
TEST_F(CorreccionComandasTest, CadaCuentaRecibeUnSoloLlamadoEnElOrdenDeSuPrimeraLinea)
{
    cfg().cfgValeAnulacionComandas = true;
    // A refused voucher is no reason to keep the lines: account 12 is reported in cuentasSinVale
    // and its two lines are deleted like the one of account 5.
    sinImpresora << "12";

    const auto r = correccion.EliminarMarcados(
        {{cafe, "12", "CAFE"}, {sopa, "5", "AJIACO"}, {jugo, "12", "JUGO"}}, "error", imprimir);

    ASSERT_EQ(llamadas.size(), 2);
    EXPECT_TRUE(llamadas[0].startsWith("12 "));
    EXPECT_TRUE(llamadas[1].startsWith("5 "));
    EXPECT_THAT(r.cuentasSinVale, ElementsAre("12")) << "reported, and the deletion goes on";
    EXPECT_THAT(lineasYMarcas(), ElementsAre());
}

// The failing line sits in the middle of the request, so the test sees both that the earlier
// deletion is kept and that the later one still takes place.
TEST_F(CorreccionComandasTest, UnaLineaQueNoSePuedeBorrarSeQuedaYLasOtrasSiguen)
{
    cfg().cfgValeAnulacionComandas = true;
    // The condition limits the refusal to the coffee's row; deletes of other rows in the same
    // table go through.
    fallaLaTabla("COMANDAS", "DELETE", QStringLiteral("OLD.IdComanda = %1").arg(cafe));
    // The refused command shows a message of its own, which has to be announced to the dialog
    // double before the deletion runs.
    dialogos->expectMessage(Kind::Plain);

    const auto r = correccion.EliminarMarcados(
        {{sopa, "5", "AJIACO"}, {cafe, "12", "CAFE"}, {jugo, "12", "JUGO"}}, "sin stock", imprimir);

    ASSERT_EQ(r.noEliminadas.size(), 1);
    EXPECT_EQ(r.noEliminadas[0].producto, QStringLiteral("CAFE"));
    EXPECT_THAT(lineasYMarcas(), ElementsAre("CAFE:X"))
        << "its ticket still due, as it was before the deletion, not \"E\"";
    EXPECT_THAT(auditoria(),
                ElementsAre("5|AJIACO|Comandas|Comanda Borrada|12|sin stock|CAJERO UNO",
                            "12|JUGO|Comandas|Comanda Borrada|12|sin stock|CAJERO UNO"))
        << "no audit row of the line that stayed";
}

// A deletion that fails leaves the line's print mark as it found it, whatever the mark and
// whether or not its cancellation ticket was marked first: a ticket still due still prints.
struct CasoMarca {
    const char *nombre;
    // Whether vouchers are on, in which case the line is set to "E" before the deletion is tried
    // and has to be taken back to marca.
    bool conVale;
    const char *marca;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name in
// failures; without it the struct would be shown as raw bytes.
void PrintTo(const CasoMarca &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class MarcaTrasFalloTest : public CorreccionComandasTest,
                           public ::testing::WithParamInterface<CasoMarca> {};

TEST_P(MarcaTrasFalloTest, UnBorradoFallidoDejaLaMarcaComoEstaba)
{
    const CasoMarca &caso = GetParam();
    cfg().cfgValeAnulacionComandas = caso.conVale;
    // Sets the starting mark by hand, since the fixture's lines all begin with "X" and a restore
    // that simply wrote "X" would pass unnoticed.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET ImprM = ? WHERE IdComanda = ?",
                                   {QString::fromLatin1(caso.marca), cafe}),
              1);
    fallaLaTabla("COMANDAS", "DELETE", QStringLiteral("OLD.IdComanda = %1").arg(cafe));
    dialogos->expectMessage(Kind::Plain);

    const auto r = correccion.EliminarMarcados({{cafe, "12", "CAFE"}}, "sin stock", imprimir);

    ASSERT_EQ(r.noEliminadas.size(), 1);
    EXPECT_THAT(lineasYMarcas(),
                ElementsAre("AJIACO:X", QStringLiteral("CAFE:") + caso.marca, "JUGO:X"));
}

// Mark "C" with vouchers on is the telling case: the line goes from "C" to "E" and must return to
// "C", not to the usual "X".
INSTANTIATE_TEST_SUITE_P(Casos, MarcaTrasFalloTest,
                         ::testing::Values(CasoMarca{"PorImprimirSinVale", false, "X"},
                                           CasoMarca{"PorImprimirConVale", true, "X"},
                                           CasoMarca{"ReimpresionPedidaConVale", true, "C"},
                                           CasoMarca{"ImpresaSinVale", false, " "}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// A line whose side dishes cannot be announced as gone stays whole: the central server would
// otherwise keep side dishes of a line it no longer has. Whatever the line's deletion wrote before
// that (its ticket mark, the e-mail request) goes with it.
struct CasoAvisoAcompanamientos {
    const char *nombre;
    bool conVale;
    bool conCorreo;
};

void PrintTo(const CasoAvisoAcompanamientos &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class AvisoAcompanamientosTest : public CorreccionComandasTest,
                                 public ::testing::WithParamInterface<CasoAvisoAcompanamientos> {
protected:
    // Gives a line one side dish. The quantity and cost are fixed, as the tests only look at
    // whether the rows survive.
    static void acompanamiento(int idcomanda, const QString &nombre, int codigo)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, "
                                       "CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                       "VALUES (?, 'CAFE', 1001, ?, ?, 1, 150)",
                                       {idcomanda, nombre, codigo}),
                  1);
    }
};

TEST_P(AvisoAcompanamientosTest, SinElAvisoDeSusAcompanamientosLaLineaQuedaComoEstaba)
{
    const CasoAvisoAcompanamientos &caso = GetParam();
    cfg().cfgValeAnulacionComandas = caso.conVale;
    cfg().cfgEmailCorreccionComandas = caso.conCorreo;
    acompanamiento(cafe, "LECHE", 20010001);
    acompanamiento(cafe, "AZUCAR", 20010002);
    // An earlier deletion leaves its notices and its audit row, which must stay as they are.
    ASSERT_TRUE(correccion.EliminarMarcados({{sopa, "5", "AJIACO"}}, "sin stock", imprimir)
                    .noEliminadas.isEmpty());
    ASSERT_GT(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    const QStringList antes = estado();
    // Only notices about side dishes are refused. Other notices still get written, so the test
    // covers a deletion that breaks off after part of its work.
    fallaLaTabla("COMUNICACIONES", "INSERT",
                 QStringLiteral("NEW.Tabla = %1").arg(DAO_Comunicaciones::Acompanamientos));
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Error);

    const auto r = correccion.EliminarMarcados({{cafe, "12", "CAFE"}}, "sin stock", imprimir);
    // EliminarMarcados reports the line in its result, and this separate call turns that into the
    // second message, which is why an Error is expected after the Plain one.
    CorreccionComandas::avisarNoEliminadas(r);

    ASSERT_EQ(r.noEliminadas.size(), 1);
    EXPECT_EQ(r.noEliminadas[0].idcomanda, cafe);
    EXPECT_EQ(estado(), antes)
        << "the line, its side dishes, the audit log and the outbox as they were";
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_THAT(dialogos->shown()[0].text.toStdString(), HasSubstr("tabla caida"));
    EXPECT_THAT(dialogos->shown()[0].text.toStdString(),
                HasSubstr("Error en el comando ejecutado"));
    EXPECT_EQ(dialogos->shown()[1].text,
              QStringLiteral("No se pudieron eliminar estos productos:\nMesa 12: CAFE"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoAcompanamientosTest,
    ::testing::Values(CasoAvisoAcompanamientos{"SinValeNiCorreo", false, false},
                      CasoAvisoAcompanamientos{"ConValeMarcadaAntes", true, false},
                      CasoAvisoAcompanamientos{"ConSolicitudDeCorreo", false, true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The request still names the line as if it could be deleted, so it is the stored Estado at the
// time of deletion that counts.
TEST_F(CorreccionComandasTest, UnaLineaYaPagadaNoSeBorra)
{
    ASSERT_EQ(
        ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pagado' WHERE IdComanda = ?", {sopa}),
        1);

    const auto r = correccion.EliminarMarcados({{sopa, "5", "AJIACO"}}, "sin stock", imprimir);

    ASSERT_EQ(r.noEliminadas.size(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?", {sopa}), 1);
    EXPECT_THAT(auditoria(), ElementsAre());
}

struct CasoJustificacion {
    const char *nombre;
    const char *texto;
    bool valida;
};

// Needs no database fixture, because the check is a static function of the text alone.
class JustificacionTest : public ::testing::TestWithParam<CasoJustificacion> {};

TEST_P(JustificacionTest, PideAlMenosCincoCaracteres)
{
    EXPECT_EQ(CorreccionComandas::JustificacionValida(GetParam().texto), GetParam().valida);
}

// "  abcd  " has eight characters but is refused: the blanks around the text do not count, which
// leaves four. "sin stock" passes with its inner blank.
INSTANTIATE_TEST_SUITE_P(Casos, JustificacionTest,
                         ::testing::Values(CasoJustificacion{"Cuatro", "abcd", false},
                                           CasoJustificacion{"Cinco", "abcde", true},
                                           CasoJustificacion{"Vacia", "", false},
                                           CasoJustificacion{"CuatroEntreBlancos", "  abcd  ",
                                                             false},
                                           CasoJustificacion{"Frase", "sin stock", true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// With the coffee paid and the tea added as paid, the pending lines are sopa and jugo. Going
// forward from sopa therefore skips the coffee, and both ends wrap around.
TEST_F(CorreccionComandasTest, LaNavegacionDaLaVueltaPorLasLineasPendientes)
{
    ASSERT_EQ(
        ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pagado' WHERE IdComanda = ?", {cafe}),
        1);
    const int pagada = linea("7", "TE", -1, 3000, "Pagado"); // the last row is not pending

    EXPECT_EQ(correccion.ContarPendientes(), 2);
    EXPECT_EQ(correccion.PrimeraPendiente()->id(), sopa);
    EXPECT_EQ(correccion.SiguientePendiente(sopa)->id(), jugo);
    EXPECT_EQ(correccion.SiguientePendiente(jugo)->id(), sopa) << "past the last, the first";
    EXPECT_EQ(correccion.AnteriorPendiente(jugo)->id(), sopa);
    EXPECT_EQ(correccion.AnteriorPendiente(sopa)->id(), jugo) << "before the first, the last";
    EXPECT_EQ(correccion.UltimaFila()->id(), sopa) << "\">>\" on a last row that is not pending";

    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pendiente' WHERE IdComanda = ?",
                                   {pagada}),
              1);
    EXPECT_EQ(correccion.UltimaFila()->id(), pagada);

    // Five rows are the four order lines and the control row. With nothing pending left,
    // navigation returns an empty optional, so a caller must check it before using the line.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pagado'"), 5);
    EXPECT_EQ(correccion.ContarPendientes(), 0);
    EXPECT_FALSE(correccion.SiguientePendiente(sopa).has_value());
    EXPECT_FALSE(correccion.UltimaFila().has_value());
}

// Two separate conditions guard this path: the coffee is refused with its waiter's correct key
// because it was dispatched, and the soup is refused until its own waiter's key is given.
TEST_F(CorreccionComandasTest, UnaLineaSoloSeBorraConLaClaveDeSuMeseroYSinDespachar)
{
    usuario(50, 150, "ANA", "1234");
    usuario(51, 151, "LUIS", "4321");
    cfg().cfgValeAnulacionComandas = true;
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET despCoc = 'S' WHERE IdComanda = ?", {cafe}),
              1);
    using E = CorreccionComandas::Eliminacion;

    EXPECT_EQ(correccion.EliminarConClave(cafe, "1501234", imprimir).estado, E::Despachada);
    EXPECT_EQ(correccion.EliminarConClave(sopa, "1514321", imprimir).estado, E::ClaveAjena);
    // Ana's employee number with a wrong password gives the same answer as another waiter's valid
    // key.
    EXPECT_EQ(correccion.EliminarConClave(sopa, "1509999", imprimir).estado, E::ClaveAjena);
    EXPECT_THAT(llamadas, ElementsAre());
    EXPECT_THAT(auditoria(), ElementsAre());

    EXPECT_EQ(correccion.EliminarConClave(sopa, "1501234", imprimir).estado, E::Eliminada);

    // No reason is asked for on this path, so the text between the account and the bracket is
    // empty, which leaves two blanks, and the audit detail is empty too.
    EXPECT_THAT(llamadas, ElementsAre("5  [AJIACO:E, CAFE:X, JUGO:X]"));
    EXPECT_THAT(lineasYMarcas(), ElementsAre("CAFE:X", "JUGO:X"));
    EXPECT_THAT(auditoria(), ElementsAre("5|AJIACO|Comandas|Comanda Borrada|12||CAJERO UNO"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'E'"), 1);
}

} // namespace
