/*
 * Runs the ticket round on a fresh journal with fake printers and checks what came out on paper,
 * which lines stay due and where the counter stopped. A test writes order lines with a print mark,
 * sets the printers and the operator's answers, calls the round, then reads the printed documents,
 * the marks and the counter. The round answers with the last number it took, with 0 when it
 * printed nothing yet without failing, and with no value when the printers took none of its
 * tickets. Printer states and dialogue answers have to be set before the round, since it prints
 * and asks while it runs.
 */
#include "Patrones.h"
#include "PruebaTiquetes.h"

#include "printing/ConfiguracionImpresoras.h"
#include "printing/EnlacesImpresion.h"

#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "data/DAO_XX0100.h"

#include "platform/LocalPrinters.h"

#include "support/EstacionesJuntas.h"

#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <memory>
#include <numeric>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

namespace {

// Borders the sections of a ticket. It also follows the failover notice, so tests that look for
// that notice expect it within the first three lines.
const QString kBarras = QStringLiteral("///////////////////////");
// A rule across the roll's 40 columns.
const QString kGuiones = QString(40, '-');
// The parentheses choose the constructor of size and value, which gives eight elements of one
// blank each. These are the feed lines that close a ticket, and comparing them keeps the length of
// the document fixed.
const QStringList kOchoBlancos(8, QStringLiteral(" "));

using TiquetesAreaTest = PruebaTiquetes;

// ---- Order tickets ------------------------------------------------------------------------------

TEST_F(TiquetesAreaTest, DosAreasConLineasNuevasTomanNumerosSeguidosCadaUnaEnSuImpresora)
{
    // An order is stored with a negative quantity and printed as a positive one, so -2 reads "2
    // BANDEJA PAISA". The line break inside the note gives two arrow lines on paper.
    pedido("5", "201", "Bandeja paisa", -2, "Sin cebolla\r\nTermino medio");
    pedido("5", "202", "Limonada de coco", -1);

    // The counter stands at 41, so the kitchen takes 42 and the bar 43. The round answers with the
    // last number taken, not the first.
    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 43);

    ASSERT_THAT(tiquetes("Cocina"), SizeIs(1));
    // The whole ticket is compared, blanks included, because the checks further down and in other
    // tests read lines by position: the area is at index 5 and the account at index 6.
    EXPECT_EQ(tiquetes("Cocina").first(),
              QStringList({"", kBarras, " ", " ", " ", "COCINA", "MESA Nº: 5", kBarras, kGuiones,
                           "2 BANDEJA PAISA", "-> SIN CEBOLLA", "-> TERMINO MEDIO", kBarras,
                           "Atiende: ANA", "Pedido 42", "Fecha\\Hora: ", "05/03/2024 12:30:45"}) +
                  kOchoBlancos);
    ASSERT_THAT(tiquetes("Bar"), SizeIs(1));
    EXPECT_EQ(tiquetes("Bar").first().mid(5, 2), QStringList({"BAR", "MESA Nº: 5"}));
    EXPECT_THAT(tiquetes("Bar").first(), Contains("Pedido 43"));
    EXPECT_THAT(tiquetes("Bar").first(), Contains("1 LIMONADA DE COCO"));
    // "Caja" is the invoice printer and only the last resort for order tickets, so nothing may
    // reach it while the areas' own printers answer.
    EXPECT_THAT(tiquetes("Caja"), IsEmpty());
    // A blank mark means the line was printed. The same column holds "X" for a line still due, "C"
    // for one asked again and "E" for one being cancelled.
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
    EXPECT_EQ(contadorActual(), 43);
    // value(0) gives an empty document when nothing was printed, so the size check below fails
    // cleanly instead of the test reading past the end.
    const platform::PrintLines cocina = impresoras->printed("Cocina").value(0);
    // Seventeen lines of text and eight blanks make 25. The check has to stop the test here, since
    // the lines after it index into the document.
    ASSERT_THAT(cocina, SizeIs(25));
    // The area and the account are set at 16 points, the product at 12 and the border at 10. Text
    // comparison alone would not notice a change in these sizes.
    EXPECT_EQ(cocina.at(5).font, (platform::PrintFont{"Courier 17 CPI", 16, false, false}));
    EXPECT_EQ(cocina.at(6).font, (platform::PrintFont{"Courier 17 CPI", 16, false, false}));
    EXPECT_EQ(cocina.at(9).font, (platform::PrintFont{"Courier 17 CPI", 12, false, false}));
    EXPECT_EQ(cocina.at(1).font, (platform::PrintFont{"Courier 17 CPI", 10, false, false}));
}

// The first call blanks the mark, so the second finds nothing due. It answers 0, which is not the
// empty answer of a failed round, and leaves the counter at 42.
TEST_F(TiquetesAreaTest, UnaSegundaLlamadaEnseguidaNoImprimeNadaYDaCero)
{
    pedido("5", "201", "Bandeja paisa", -1);
    ASSERT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 0);

    EXPECT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_EQ(contadorActual(), 42);
}

TEST_F(TiquetesAreaTest, CopiasYCopiaDeRespaldoLlevanElMismoNumero)
{
    // The number of copies applies to the backup pass too: two copies on the main printer and two
    // on the backup, for two areas, make eight documents that share only two numbers.
    cfg().cfgNumeroDeComandas = 2;
    cfg().cfgImprimirCopiaComandaRespaldo = true;
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "202", "Limonada de coco", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 43);

    // Number and area go together, so a kitchen copy that carried 43 would mean that a number had
    // been taken per copy instead of per area.
    for (const auto &[impresora, numero] : {std::pair{"Cocina", "Pedido 42"},
                                            {"Respaldo Cocina", "Pedido 42"},
                                            {"Bar", "Pedido 43"},
                                            {"Respaldo Bar", "Pedido 43"}}) {
        ASSERT_THAT(tiquetes(impresora), SizeIs(2)) << impresora;
        for (const QStringList &t : tiquetes(impresora)) {
            EXPECT_THAT(t, Contains(numero)) << impresora;
            EXPECT_EQ(t.first(), "") << "no failover notice on " << impresora;
        }
    }
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
    EXPECT_EQ(contadorActual(), 43);
}

// "Ninguna" as the backup means there is none. The copy that was asked for is dropped, and it must
// not fall through to "Caja", which is for failures and not for copies.
TEST_F(TiquetesAreaTest, SinRespaldoNoHayPaseDeRespaldoAunqueSePida)
{
    cfg().cfgImprimirCopiaComandaRespaldo = true;
    areas({{"COCINA", "Cocina", "Ninguna"}});
    pedido("5", "201", "Bandeja paisa", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(tiquetes("Caja"), IsEmpty());
}

// One stored text of the copies setting and the number of tickets that must come out of it.
struct CasoCopias {
    const char *nombre;
    const char *ajuste; // "Numero De Comandas" as stored
    int copias;
};

class CopiasPorAjuste : public PruebaTiquetes, public ::testing::WithParamInterface<CasoCopias> {};

// The setting goes through the database and its loading here, instead of being put straight into
// the configuration, because the reading of bad text is what is under test. Empty, "0", "dos" and
// "-2" all give one ticket, and "3" gives three, so a bad setting cannot silence the kitchen.
TEST_P(CopiasPorAjuste, ElNumeroDeComandasQueNoEsUnNumeroPositivoImprimeUnaCopia)
{
    EnlacesImpresion::instalar();
    DAO_XX0100 ajustes;
    ajustes.setVariable("IMPRIME COCINA", "Cocina", "Ninguna");
    ajustes.setVariable("Numero De Comandas", QString::fromUtf8(GetParam().ajuste));
    ASSERT_TRUE(ajustes.VariablesEntorno2());
    // The fixture had put two areas in the table. Finding one shows that the load replaced the
    // table with what the database holds, and that the round below works from the loaded settings.
    ASSERT_THAT(cfg().cfgTablaImpresoras, SizeIs(1));
    pedido("5", "201", "Bandeja paisa", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_THAT(tiquetes("Cocina"), SizeIs(GetParam().copias));
}

INSTANTIATE_TEST_SUITE_P(Comandas, CopiasPorAjuste,
                         ::testing::Values(CasoCopias{"Vacio", "", 1}, CasoCopias{"Cero", "0", 1},
                                           CasoCopias{"NoEsNumero", "dos", 1},
                                           CasoCopias{"Negativo", "-2", 1},
                                           CasoCopias{"Tres", "3", 3}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(TiquetesAreaTest, ConLaPrincipalApagadaImprimeElRespaldoConSuAvisoYUnBanner)
{
    // Offline means that the printer does not answer at all. A printer that answers and then
    // rejects the job is set with setRefusing, and the operator reads a different reason for it.
    impresoras->setOffline("Cocina");
    pedido("5", "201", "Bandeja paisa", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    ASSERT_THAT(tiquetes("Respaldo Cocina"), SizeIs(1));
    const QStringList t = tiquetes("Respaldo Cocina").first();
    // On the backup the notice names the printer the paper comes out of, not the one that failed,
    // and stands after the empty first line. The operator's banner names both.
    EXPECT_THAT(t.mid(0, 3), ElementsAre("", "Error en Impresora Respaldo Cocina", kBarras));
    EXPECT_THAT(t, Contains("Pedido 42"));
    EXPECT_THAT(dialogos->notices(),
                ElementsAre("Error en Impresora Cocina: se imprime en Respaldo Cocina"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
}

// The order of attempts is the area's printer, its backup, then the invoice printer. The last step
// still counts as printed: the number is spent and the mark goes blank, but the operator gets an
// error message instead of a passing banner.
TEST_F(TiquetesAreaTest, SinPrincipalNiRespaldoVaALaCajaConElMensaje)
{
    impresoras->setOffline("Cocina");
    impresoras->setOffline("Respaldo Cocina");
    pedido("5", "201", "Bandeja paisa", -1);
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    ASSERT_THAT(tiquetes("Caja"), SizeIs(1));
    // On the invoice printer the notice is the very first line, while on a backup it comes second,
    // after an empty one.
    EXPECT_EQ(tiquetes("Caja").first().first(), "Error en Impresora Caja");
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Error al imprimir, La impresora no esta disponible"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
}

TEST_F(TiquetesAreaTest, SinNingunaImpresoraLasLineasSiguenPendientesYElReintentoLasImprime)
{
    // A line left due by an earlier failure, ordered long ago, and a new one.
    pedido("5", "203", "Ajiaco", -1, {}, 700);
    // The Ajiaco above was ordered at minute 700, fifty minutes before the clock's 750. A plain
    // round leaves out lines that old, so its presence on the ticket shows that the retry takes
    // what is still due whatever its age.
    pedido("5", "201", "Bandeja paisa", -1);
    for (const char *p : {"Cocina", "Respaldo Cocina", "Caja"}) {
        // All three must fail once for the question to appear, because a single one that answered
        // would take the ticket on the first attempt.
        impresoras->setOfflineFor(p, 1); // they come back for the retry
    }
    dialogos->answerQuestion(true);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    // The reason names "Caja" since it is the last printer tried. The failed first attempt spent
    // no number, so the retry still prints as 42.
    EXPECT_EQ(dialogos->texts().value(0),
              "Error al imprimir, La impresora no esta disponible\n"
              "No se imprimió la comanda de la cuenta 5 en COCINA: La impresora Caja no responde\n"
              "¿Desea intentar imprimirla de nuevo?");
    ASSERT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(tiquetes("Cocina").first(), Contains("1 AJIACO"));
    EXPECT_THAT(tiquetes("Cocina").first(), Contains("1 BANDEJA PAISA"));
    EXPECT_THAT(tiquetes("Cocina").first(), Contains("Pedido 42"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
}

// Declining the retry gives back what the round had taken: the line is due again and the counter
// returns to 41, so the next ticket that prints gets 42 and the numbering shows no gap.
TEST_F(TiquetesAreaTest, QuienNoReintentaDejaLasLineasMarcadasSinGastarNumero)
{
    pedido("5", "201", "Bandeja paisa", -1);
    for (const char *p : {"Cocina", "Respaldo Cocina", "Caja"}) {
        impresoras->setOffline(p);
    }
    dialogos->answerQuestion(false);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), std::nullopt);

    EXPECT_THAT(marcasDe("5"), ElementsAre("X"));
    EXPECT_EQ(contadorActual(), 41);
}

TEST_F(TiquetesAreaTest, UnAreaSinImpresoraNoDetieneALaOtraNiGastaSuNumero)
{
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "202", "Limonada de coco", -1);
    // "Caja" has to be off as well, or the bar's ticket would end there and count as printed.
    for (const char *p : {"Bar", "Respaldo Bar", "Caja"}) {
        impresoras->setOffline(p);
    }
    dialogos->answerQuestion(false);

    // The kitchen's 42 is the last number that stayed. The bar took none, so its failure does not
    // turn the answer into an empty one.
    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_THAT(dialogos->texts().value(0).toStdString(),
                HasSubstr("No se imprimió la comanda de la cuenta 5 en BAR"));
    EXPECT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", "X"));
    EXPECT_EQ(contadorActual(), 42);
}

// The numbers follow the areas that print: the kitchen, first in the table, reaches no printer,
// so the bar's ticket takes the next number and the counter ends there.
TEST_F(TiquetesAreaTest, UnAreaSinImpresoraAntesDeOtraNoLeQuitaElNumeroSiguiente)
{
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "202", "Limonada de coco", -1);
    for (const char *p : {"Cocina", "Respaldo Cocina", "Caja"}) {
        impresoras->setOffline(p);
    }
    dialogos->answerQuestion(false);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    ASSERT_THAT(tiquetes("Bar"), SizeIs(1));
    EXPECT_THAT(tiquetes("Bar").first(), Contains("Pedido 42"));
    // The marks come in the order the lines were written, so the kitchen's line, first here, is
    // the one still due.
    EXPECT_THAT(marcasDe("5"), ElementsAre("X", " "));
    EXPECT_EQ(contadorActual(), 42);
}

// One place in the round where the database says no, used to show that the refusal undoes the
// whole round and not just the statement that failed.
struct PasoRechazado {
    const char *nombre;
    const char *cuando; // the refused change of a journal row, as a trigger's condition
};

void PrintTo(const PasoRechazado &paso, std::ostream *os)
{
    *os << paso.nombre;
}

class RondaRechazada : public TiquetesAreaTest,
                       public ::testing::WithParamInterface<PasoRechazado> {};

// A statement of the round that the database refuses, between the reads that went before it and
// the selections after it: nothing is printed, every line keeps its mark, no number is spent,
// and the operator reads the database's reason.
TEST_P(RondaRechazada, NoImprimeNadaNiGastaNumeroYLoDice)
{
    // Both areas have a line due, so a refusal that concerns only the bar can be seen to hold back
    // the kitchen as well.
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "202", "Limonada de coco", -1);
    fallaLaTabla("COMANDAS", "UPDATE", QString::fromLatin1(GetParam().cuando));
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    (void)comandaFactura("5", "ANA", 0, false);

    // No paper may come out before the marks and numbers of all areas are taken. When the bar's
    // line is refused, the kitchen's has no fault of its own, and a ticket already printed for it
    // could not be called back.
    EXPECT_THAT(impresoras->printed("Cocina"), IsEmpty());
    EXPECT_THAT(impresoras->printed("Bar"), IsEmpty());
    EXPECT_THAT(marcasDe("5"), ElementsAre("X", "X"));
    EXPECT_EQ(contadorActual(), 41);
    EXPECT_FALSE(ConexionBD().inTransaction());
    ASSERT_THAT(dialogos->texts(), SizeIs(1));
    EXPECT_THAT(dialogos->texts().first().toStdString(), HasSubstr("tabla caida"));
}

// The first case refuses the counter's own row, so no number can be taken. The second lets the
// kitchen through and refuses the blank mark on the bar's line, which tests that earlier work of
// the same round is undone.
INSTANTIATE_TEST_SUITE_P(
    Pasos, RondaRechazada,
    ::testing::Values(PasoRechazado{"numero", "NEW.NombreProducto = 'Registro de Control'"},
                      PasoRechazado{"marcas_del_bar",
                                    "NEW.ImprM = ' ' AND NEW.NombreProducto = 'Limonada de coco'"}),
    [](const ::testing::TestParamInfo<PasoRechazado> &info) {
        return std::string(info.param.nombre);
    });

TEST_F(TiquetesAreaTest, UnaImpresoraQueRechazaElTrabajoLoPasaAlRespaldoSinPerderLineas)
{
    cfg().cfgNumeroDeComandas = 2;
    // Only the first job is refused, which is the first of two copies. The whole run moves to the
    // backup, so both copies come out there and none on "Cocina"; going back for the second copy
    // would split one order between two printers.
    impresoras->setRefusingFor("Cocina", 1); // it answers, then fails in the middle of the run
    pedido("5", "201", "Bandeja paisa", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_THAT(tiquetes("Cocina"), IsEmpty());
    ASSERT_THAT(tiquetes("Respaldo Cocina"), SizeIs(2));
    // Each copy of the run carries the notice, the second one included, because the copies may be
    // torn off and handed out separately.
    EXPECT_EQ(tiquetes("Respaldo Cocina").at(1).at(1), "Error en Impresora Respaldo Cocina");
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
}

TEST_F(TiquetesAreaTest, ConTodasRechazandoElTrabajoLaLineaNoSePierde)
{
    for (const char *p : {"Cocina", "Respaldo Cocina", "Caja"}) {
        impresoras->setRefusing(p);
    }
    pedido("5", "201", "Bandeja paisa", -1);
    dialogos->answerQuestion(false);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), std::nullopt);

    // The reason tells a printer that refused the job from one that does not respond, so the
    // operator knows whether to look at the job or at the connection.
    EXPECT_THAT(dialogos->texts().value(0).toStdString(),
                HasSubstr("en COCINA: La impresora Caja rechazó el trabajo"));
    EXPECT_THAT(marcasDe("5"), ElementsAre("X"));
    EXPECT_EQ(contadorActual(), 41) << "the number goes back with the run";
}

// The limits of the window around minute 750: a line of 748, two minutes old, is printed, and one
// of 747, three minutes old, is left out. The older line keeps its "X", so it stays due and is not
// lost.
TEST_F(TiquetesAreaTest, UnaLineaDeHaceTresMinutosNoEntraYConservaSuMarca)
{
    pedido("5", "201", "Bandeja paisa", -1, {}, 747);
    pedido("5", "203", "Ajiaco", -1, {}, 748);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_THAT(tiquetes("Cocina").first(), Not(Contains("1 BANDEJA PAISA")));
    EXPECT_THAT(marcasDe("5"), ElementsAre("X", " "));
}

TEST_F(TiquetesAreaTest, UnaLineaSinNombreNoImprimeTextoPeroSeDesmarca)
{
    pedido("5", "201", "Bandeja paisa", -1);
    // The name is emptied in the catalogue as well as on the line, so there is no name left
    // anywhere for the ticket to show.
    ASSERT_EQ(
        ConexionBD().comando("UPDATE PRODUCTOS SET NombreProducto = '' WHERE CodigoAB = '203'"), 1);
    pedido("5", "203", "", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    // Each printed line is preceded by one rule of dashes, so a single rule means a single line.
    // The nameless one leaves no trace on paper, but its mark is cleared, or it would come up as
    // due in later rounds.
    EXPECT_EQ(tiquetes("Cocina").first().count(kGuiones), 1);
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
}

// A reprint looks at the mark "C" and not at the age: minute 600 is two and a half hours old and
// still prints. The fresh line marked "X" is left alone for the ordinary round.
TEST_F(TiquetesAreaTest, LaReimpresionTomaSoloLasLineasPedidasDeNuevoAunqueSeanViejas)
{
    pedido("5", "201", "Bandeja paisa", -1, {}, 600, "C"); // asked again, ordered at 10:00
    pedido("5", "203", "Ajiaco", -1, {}, 750, "X");

    EXPECT_EQ(comandaFactura("5", "ANA", 0, true), 42);

    EXPECT_THAT(tiquetes("Cocina").first(), Contains("1 BANDEJA PAISA"));
    EXPECT_THAT(tiquetes("Cocina").first(), Not(Contains("1 AJIACO")));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", "X"));
}

// Tickets are made per area and not per printer. Sharing a printer does not merge them, and each
// takes its own number.
TEST_F(TiquetesAreaTest, DosAreasQueCompartenImpresoraImprimenUnTiqueteCadaUna)
{
    areas({{"COCINA", "Cocina", "Ninguna"}, {"BAR", "Cocina", "Ninguna"}});
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "202", "Limonada de coco", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 43);

    ASSERT_THAT(tiquetes("Cocina"), SizeIs(2));
    EXPECT_THAT(tiquetes("Cocina").at(0), Contains("Pedido 42"));
    EXPECT_THAT(tiquetes("Cocina").at(1), Contains("Pedido 43"));
}

// ---- Areas that the settings loaded do not know -------------------------------------------------

// A product made since the settings were loaded brought its area; "Impresoras" gave it the bar's
// printer and was left with "Salir", so the table of the running program still lacks it.
TEST_F(TiquetesAreaTest, UnAreaQueLaTablaNoConoceImprimeEnLaImpresoraQueLaBaseLeDa)
{
    productoDe("401", "Torta de natas", "POSTRES");
    // This writes the assignment to the database only. The table in memory stays as the fixture
    // built it, with kitchen and bar, so the round has to fetch the area's printer itself.
    DAO_XX0100().setAsignacionImpresora("POSTRES", "Bar", "Ninguna");
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "401", "Torta de natas", -2);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 43);

    ASSERT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(tiquetes("Cocina").first(), Contains("Pedido 42"));
    ASSERT_THAT(tiquetes("Bar"), SizeIs(1));
    EXPECT_EQ(tiquetes("Bar").first().mid(5, 2), QStringList({"POSTRES", "MESA Nº: 5"}));
    EXPECT_THAT(tiquetes("Bar").first(), Contains("2 TORTA DE NATAS"));
    EXPECT_THAT(tiquetes("Bar").first(), Contains("Pedido 43"));
    EXPECT_THAT(dialogos->texts(), IsEmpty());
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
}

// Nobody has chosen a printer for the area yet: its tickets go to the folder printer.
TEST_F(TiquetesAreaTest, UnAreaSinImpresoraEnLaBaseImprimeEnLaImpresoraDeCarpeta)
{
    const QString carpeta = platform::LocalPrinters::folderPrinterName();
    // The folder printer is added to the fakes under its own name, so that what is sent to it can
    // be read back like the output of any other printer.
    instaladas({"Caja", "Cocina", "Bar", "Respaldo Cocina", "Respaldo Bar", carpeta}, "Caja");
    // With an empty table even the kitchen is unknown, and the database has no printer row for it
    // either, so both places where a printer could be found come up empty.
    cfg().cfgTablaImpresoras.clear();
    pedido("5", "201", "Bandeja paisa", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    ASSERT_THAT(tiquetes(carpeta), SizeIs(1));
    EXPECT_EQ(tiquetes(carpeta).first().mid(5, 2), QStringList({"COCINA", "MESA Nº: 5"}));
    EXPECT_THAT(tiquetes("Cocina"), IsEmpty());
    EXPECT_THAT(dialogos->texts(), IsEmpty());
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
}

// A new database: the settings loaded at start-up hold no area. "Impresoras" was opened (which
// writes a row per area on the first printer) and left with "Salir".
TEST_F(TiquetesAreaTest, TrasAbrirYCerrarImpresorasSinAplicarLosTiquetesSalen)
{
    areas({});
    (void)ConfiguracionImpresoras::cargar();
    pedido("5", "201", "Bandeja paisa", -1);
    pedido("5", "202", "Limonada de coco", -1);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 43);

    // Both areas were given the first printer, "Caja", when the settings were opened. The bar
    // comes out first although the kitchen's line was ordered first, because tickets follow the
    // order of the areas and not that of the lines.
    ASSERT_THAT(tiquetes("Caja"), SizeIs(2));
    EXPECT_EQ(tiquetes("Caja").at(0).mid(5, 2), QStringList({"BAR", "MESA Nº: 5"}));
    EXPECT_EQ(tiquetes("Caja").at(1).mid(5, 2), QStringList({"COCINA", "MESA Nº: 5"}));
    EXPECT_THAT(dialogos->texts(), IsEmpty());
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
}

// When no printer takes the new area's ticket the operator is told which, as for any area.
TEST_F(TiquetesAreaTest, UnAreaNuevaQueNoLlegaANingunaImpresoraLoDice)
{
    productoDe("401", "Torta de natas", "POSTRES");
    DAO_XX0100().setAsignacionImpresora("POSTRES", "Bar", "Ninguna");
    // The new area has "Ninguna" as backup, so with "Bar" and "Caja" off there is nowhere left to
    // print.
    impresoras->setOffline("Bar");
    impresoras->setOffline("Caja");
    pedido("5", "401", "Torta de natas", -1);
    dialogos->answerQuestion(false);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), std::nullopt);

    EXPECT_EQ(dialogos->texts().value(0),
              "Error al imprimir, La impresora no esta disponible\n"
              "No se imprimió la comanda de la cuenta 5 en POSTRES: La impresora Caja no "
              "responde\n¿Desea intentar imprimirla de nuevo?");
    EXPECT_THAT(marcasDe("5"), ElementsAre("X"));
    EXPECT_EQ(contadorActual(), 41);
}

// Paper cannot be rolled back, so a round called inside an open transaction prints nothing and
// answers 0. The commit sets it off, which is why the ticket and the blank mark appear only after
// it.
TEST_F(TiquetesAreaTest, DentroDeUnaTransaccionImprimeSoloAlConfirmarse)
{
    pedido("5", "201", "Bandeja paisa", -1);

    ConexionBD().BeginTrans();
    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 0);
    EXPECT_THAT(tiquetes("Cocina"), IsEmpty());
    ASSERT_TRUE(ConexionBD().CommitTrans());

    EXPECT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
}

// ---- Side-dish tickets --------------------------------------------------------------------------

TEST_F(TiquetesAreaTest, ElAcompanamientoDeOtraAreaSaleAntesYLlevaElNumeroDelPedido)
{
    // The fryer shares the kitchen's printer: its ticket comes out before the kitchen's.
    areas({{"COCINA", "Cocina", "Ninguna"},
           {"FRITOS", "Cocina", "Ninguna"},
           {"BAR", "Bar", "Ninguna"}});
    productoDe("301", "Papas a la francesa", "FRITOS");
    productoDe("302", "Arroz blanco", "COCINA");
    // Two orders of different areas each carry fries from the fryer, so one side-dish ticket has
    // to serve both. The rice belongs to the kitchen, the same area as its main dish.
    const int bandeja = pedido("5", "201", "Bandeja paisa", -2);
    acompanamiento(bandeja, "Bandeja paisa", "Papas a la francesa", 2);
    acompanamiento(bandeja, "Bandeja paisa", "Arroz blanco", 2); // the kitchen's own
    const int limonada = pedido("5", "202", "Limonada de coco", -1);
    acompanamiento(limonada, "Limonada de coco", "Papas a la francesa", 1);

    // Only the kitchen and the bar take numbers, 42 and 43. The side-dish ticket spends none of
    // its own.
    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 43);

    ASSERT_THAT(tiquetes("Cocina"), SizeIs(2));
    const QStringList lado = tiquetes("Cocina").at(0);
    EXPECT_EQ(lado.mid(0, 9), QStringList({"", kBarras, " ", " ", " ", "Acompañamiento", "FRITOS",
                                           "MESA Nº: 5", kBarras}));
    // Each entry is a rule, the side dish with its own quantity, and the dish it goes with. The
    // two servings of fries stay apart, as 2 and 1, because they go out with different dishes.
    EXPECT_EQ(lado.mid(9, 8), QStringList({kGuiones, "2 PAPAS A LA FRANCESA", "ACOMPAÑANTE DE",
                                           "BANDEJA PAISA", kGuiones, "1 PAPAS A LA FRANCESA",
                                           "ACOMPAÑANTE DE", "LIMONADA DE COCO"}));
    // The side-dish ticket lists the numbers of all the orders it serves, so it must know them
    // before it prints, although it comes out ahead of those orders' own tickets.
    EXPECT_THAT(lado, Contains("Pedido 42, 43"));
    EXPECT_THAT(lado, Contains("05/03/2024 12:30:45 p. m."));
    EXPECT_THAT(lado, Not(Contains("1 ARROZ BLANCO")));
    EXPECT_THAT(tiquetes("Cocina").at(1), Contains("Pedido 42"));
    EXPECT_THAT(tiquetes("Bar"), SizeIs(1));
}

// The kitchen's ticket comes out and spends 42, but the line stays due because part of it never
// reached the fryer. A later round prints the main dish a second time, which is accepted so that
// the fries are not forgotten.
TEST_F(TiquetesAreaTest, UnAcompanamientoQueNoSeImprimeDejaSuLineaPendiente)
{
    areas({{"COCINA", "Cocina", "Ninguna"}, {"FRITOS", "Freidora", "Ninguna"}});
    instaladas({"Caja", "Cocina", "Freidora"}, "Caja");
    areas({{"COCINA", "Cocina", "Ninguna"}, {"FRITOS", "Freidora", "Ninguna"}});
    productoDe("301", "Papas a la francesa", "FRITOS");
    const int bandeja = pedido("5", "201", "Bandeja paisa", -1);
    acompanamiento(bandeja, "Bandeja paisa", "Papas a la francesa", 1);
    impresoras->setOffline("Freidora");
    impresoras->setOffline("Caja");
    dialogos->answerQuestion(false);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    EXPECT_THAT(dialogos->texts().value(0).toStdString(),
                HasSubstr("No se imprimió el acompañamiento de la cuenta 5 en FRITOS"));
    EXPECT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(marcasDe("5"), ElementsAre("X")) << "printed again with its side dish";
}

// ---- The documents as printed ------------------------------------------------------------------

class TiquetesImpresos : public PruebaTiquetes {
protected:
    // A grilled steak with a note and fries from the fryer, on table 5.
    void pedidoConAcompanamiento(const QString &impresora)
    {
        // Both areas share one printer, so the side-dish ticket and the order ticket land in the
        // same place, always in that order. The names and the note carry accents and "ñ" so that
        // the patterns also cover the encoding.
        areas({{"COCINA", impresora, "Ninguna"}, {"FRITOS", impresora, "Ninguna"}});
        productoDe("301", "Papas a la francesa", "FRITOS");
        productoDe("204", "Churrasco añejado 400 g", "COCINA");
        const int churrasco =
            pedido("5", "204", "Churrasco añejado 400 g", -1, "Término medio\r\nSin sal");
        acompanamiento(churrasco, "Churrasco añejado 400 g", "Papas a la francesa", 1);
    }
};

TEST_F(TiquetesImpresos, ElAcompanamientoYLaComandaEnLaImpresoraDeCarpeta)
{
    const QString carpeta = base->carpeta() + "/rollos";
    platform::Printers::install(std::make_shared<platform::LocalPrinters>(carpeta));
    // The fakes, and their "Caja" with them, have just been replaced, so the invoice printer,
    // which is the last resort for tickets, has to name one that the new set offers.
    cfg().cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();
    pedidoConAcompanamiento(platform::LocalPrinters::folderPrinterName());

    ASSERT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    const QList<QByteArray> documentos = documentosDeCarpeta(carpeta);
    ASSERT_THAT(documentos, SizeIs(2));
    // The side-dish ticket is the first file, as it was printed first. A fatal check inside the
    // helper ends only the helper, so the second document is still compared when the first one
    // fails.
    comoElPatron("acompanamiento.txt", documentos.at(0));
    comoElPatron("comanda.txt", documentos.at(1));
}

TEST_F(TiquetesImpresos, LaAnulacionEnLaImpresoraDeCarpeta)
{
    const QString carpeta = base->carpeta() + "/rollos";
    platform::Printers::install(std::make_shared<platform::LocalPrinters>(carpeta));
    cfg().cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();
    areas({{"COCINA", platform::LocalPrinters::folderPrinterName(), "Ninguna"}});
    // With turns on, account 1005 heads its ticket with a turn and not with a counter number, so
    // the pattern covers that heading too.
    cfg().cfgImprimirTurno = true;
    // The mark "E" is what makes this line a cancellation. It was ordered at minute 700, since the
    // age of a line does not keep it off a cancellation ticket.
    pedido("1005", "201", "Bandeja paisa", -2, "Sin cebolla", 700, "E");

    ASSERT_EQ(eliminaComandaFactura("1005", "", 0, false), 42);

    const QList<QByteArray> documentos = documentosDeCarpeta(carpeta);
    ASSERT_THAT(documentos, SizeIs(1));
    comoElPatron("anulacion.txt", documentos.at(0));
}

TEST_F(TiquetesImpresos, LosBytesEscPosDelAcompanamientoYLaComanda)
{
    const QString captura = base->carpeta() + "/lp0";
    platform::Printers::install(std::make_shared<ImpresoraCapturada>(captura));
    pedidoConAcompanamiento("Caja");

    ASSERT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    const QByteArray bytes = leerArchivo(captura);
    // "Nº" and "ñ" in Windows-1252; the area and the account lines at 16 points are double
    // height, the lines are in the condensed font.
    EXPECT_TRUE(bytes.contains(QByteArray("\x1D!\x01"
                                          "COCINA\nMESA N\xBA: 5\n")));
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow it:
    // written in one piece, the "a" after F1 would become part of the number. The "C" of "COCINA"
    // above is kept apart for the same reason.
    EXPECT_TRUE(bytes.contains(QByteArray("Acompa\xF1") + "amiento\n"));
    EXPECT_TRUE(bytes.contains(QByteArray("\x1BM\x01")));
    comoElPatron("comanda-escpos.bin", bytes);
}

// ---- Two stations ------------------------------------------------------------------------------

TEST_F(TiquetesAreaTest, DosEstacionesQueImprimenLaMismaMesaNuncaImprimenUnaLineaDosVeces)
{
    constexpr int kRondas = 15;
    std::vector<std::unique_ptr<QProcess>> estaciones;
    for (const char *letra : {"A", "B"}) {
        auto p = std::make_unique<QProcess>();
        // Each station writes to a folder of its own, so their files cannot overwrite each other,
        // while the database they are given is shared.
        p->start(QStringLiteral(ZAFIRO_ESTACION_TIQUETES),
                 {base->destino(), base->carpeta() + "/cocina-" + letra, letra,
                  QString::number(kRondas)});
        estaciones.push_back(std::move(p));
    }
    // The vector keeps ownership of the processes and only lends them here, so it has to outlive
    // this call.
    EstacionesJuntas::correr({estaciones.at(0).get(), estaciones.at(1).get()});
    // Failures noted while the stations ran end the test here, because counting the output of a
    // station that broke off would only add misleading errors.
    ASSERT_FALSE(HasFailure());

    QStringList notas;
    QList<int> numeros;
    // Anchored at both ends, so only a line with a single number counts. Lines with a list of
    // numbers, such as "Pedido 42, 43", are not tickets of their own.
    static const QRegularExpression pedidoN(QStringLiteral("^Pedido (\\d+)$"));
    for (const char *letra : {"A", "B"}) {
        for (const QByteArray &documento :
             documentosDeCarpeta(base->carpeta() + "/cocina-" + letra)) {
            for (const QString &linea : QString::fromUtf8(documento).split('\n')) {
                if (linea.startsWith("-> ")) {
                    notas << linea.mid(3);
                }
                const auto m = pedidoN.match(linea);
                if (m.hasMatch()) {
                    numeros << m.captured(1).toInt();
                }
            }
        }
    }
    // The order in which two stations print is not fixed, so both lists are sorted before
    // comparing. They are sorted as text, which puts "A-10" before "A-2", and that does no harm
    // because both sides are sorted alike.
    notas.sort();
    QStringList esperadas;
    for (const char *letra : {"A", "B"}) {
        for (int i = 1; i <= kRondas; ++i) {
            esperadas << QStringLiteral("%1-%2").arg(letra).arg(i);
        }
    }
    esperadas.sort();
    EXPECT_EQ(notas, esperadas) << "every line printed once";
    std::sort(numeros.begin(), numeros.end());
    // The number of tickets is not known beforehand, since one ticket may carry several lines. The
    // expected run is therefore built from the count: three tickets must read 42, 43, 44, and a
    // repeated 43 or a jump to 45 would fail.
    QList<int> seguidos(numeros.size());
    std::iota(seguidos.begin(), seguidos.end(), 42);
    EXPECT_EQ(numeros, seguidos) << "one number per ticket, no gap";
    // Nothing may remain due. This catches a line that was printed but kept its mark and would
    // come out again in the next round.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND ImprM <> ' '"), 0);
}

// ---- Account line -------------------------------------------------------------------------------

struct CasoCuenta {
    const char *nombre;
    const char *mesa;
    // Turns on or off. It changes the heading of counter accounts only; tables and deliveries read
    // the same either way.
    bool turno;
    // Locators on or off. It changes the order ticket only, so the two expected texts below differ
    // just in the cases that turn it on.
    bool localizador;
    const char *comanda;   // the order ticket's line
    const char *anulacion; // the cancellation ticket's line
};

class LineaDeCuenta : public PruebaTiquetes, public ::testing::WithParamInterface<CasoCuenta> {};

TEST_P(LineaDeCuenta, TurnoSoloParaElMostradorYDomicilioSobre2000)
{
    const CasoCuenta &c = GetParam();
    cfg().cfgImprimirTurno = c.turno;
    cfg().cfgFacturacionLocalizador = c.localizador;

    // The second argument chooses the ticket: true for an order, false for a cancellation.
    EXPECT_EQ(TiquetesArea::lineaCuenta(c.mesa, true), QString::fromUtf8(c.comanda));
    EXPECT_EQ(TiquetesArea::lineaCuenta(c.mesa, false), QString::fromUtf8(c.anulacion));
}

// The account number decides the heading. Account 1005 is counter 5, or turn 4 when turns are on,
// and 2003 is delivery 3. Accounts such as 15 and names such as "TERRAZA" are tables and print as
// they stand. A locator prints the account whole, 1002 and not 2, and wins over the turn setting
// for account 77.
INSTANTIATE_TEST_SUITE_P(
    Tiquetes, LineaDeCuenta,
    ::testing::Values(
        CasoCuenta{"Turno", "1005", true, false, "TURNO Nº:  4 ", "TURNO Nº:  4 "},
        CasoCuenta{"MostradorSinTurno", "1005", false, false, "MOSTRADOR Nº:  5 ",
                   "MOSTRADOR Nº:  5 "},
        CasoCuenta{"MostradorConLocalizador", "1002", false, true, "LOCALIZADOR Nº: 1002",
                   "MOSTRADOR Nº:  2 "},
        CasoCuenta{"MesaConTurno", "15", true, false, "MESA Nº: 15", "MESA Nº: 15"},
        CasoCuenta{"DomicilioConTurno", "2003", true, false, "Domicilio Nº:  3 ",
                   "Domicilio Nº:  3 "},
        CasoCuenta{"Domicilio", "2003", false, false, "Domicilio Nº:  3 ", "Domicilio Nº:  3 "},
        CasoCuenta{"Nombrada", "TERRAZA", true, false, "MESA Nº: TERRAZA", "MESA Nº: TERRAZA"},
        CasoCuenta{"Localizador", "77", true, true, "LOCALIZADOR Nº: 77", "MESA Nº: 77"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Cancellation tickets -----------------------------------------------------------------------

TEST_F(TiquetesAreaTest, LasLineasMarcadasParaBorrarDanUnAnuladoPorAreaAntesDeBorrarse)
{
    cfg().cfgValeAnulacionComandas = true;
    pedido("5", "201", "Bandeja paisa", -2, "Sin cebolla", 700, "E");
    // Account 12 has one line being cancelled and one that was already printed and stays. The
    // second belongs to the kitchen, so a stray ticket for it would show up on "Cocina".
    pedido("12", "202", "Limonada de coco", -1, {}, 700, "E");
    pedido("12", "203", "Ajiaco", -1, {}, 700, " "); // not being deleted

    EXPECT_EQ(eliminaComandaFactura("5", "Cliente se fue", 0, false), 42);
    // Cancellations draw on the same counter as orders, so the second account takes 43, even
    // though the cancellation ticket shows no number.
    EXPECT_EQ(eliminaComandaFactura("12", "Cliente se fue", 0, false), 43);

    ASSERT_THAT(tiquetes("Cocina"), SizeIs(1));
    // Unlike an order ticket, this one has the void heading at index 2, which puts the area at
    // index 3, and it names the user logged in instead of the waiter.
    EXPECT_EQ(tiquetes("Cocina").first(),
              QStringList({"", kBarras, "ANULADO !!!!", "COCINA", "MESA Nº: 5", kBarras, kGuiones,
                           "2 BANDEJA PAISA", "-> SIN CEBOLLA", kBarras, "Responsable: CAJERO UNO",
                           "Fecha\\Hora: ", "05/03/2024 12:30:45"}) +
                  kOchoBlancos);
    EXPECT_EQ(impresoras->printed("Cocina").first().at(2).font.size, 20);
    ASSERT_THAT(tiquetes("Bar"), SizeIs(1));
    EXPECT_THAT(tiquetes("Bar").first(), Contains("MESA Nº: 12"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
    EXPECT_THAT(marcasDe("12"), ElementsAre(" ", " "));
}

TEST_F(TiquetesAreaTest, UnaAnulacionQueNoLlegaLoDiceYLaLineaConservaSuMarca)
{
    pedido("5", "201", "Bandeja paisa", -1, {}, 700, "E");
    for (const char *p : {"Cocina", "Respaldo Cocina", "Caja"}) {
        impresoras->setOffline(p);
    }
    // A cancellation that fails is only reported. There is no question about trying again, as
    // there is for an order, so the test expects a message and gives no answer.
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(eliminaComandaFactura("5", "", 0, false), std::nullopt);

    EXPECT_EQ(dialogos->texts().value(0),
              "Error al imprimir, La impresora no esta disponible\n"
              "El área COCINA no recibió la anulación de la cuenta 5: La impresora Caja no "
              "responde");
    // The line keeps its "E", so the cancellation is still due and can be printed by a later call.
    // The number taken for it was given back.
    EXPECT_THAT(marcasDe("5"), ElementsAre("E"));
    EXPECT_EQ(contadorActual(), 41);
}

// An area whose printer and backup are both "Ninguna" prints nowhere by the owner's choice; an
// area without a row gets its void tickets on the folder printer.
TEST_F(TiquetesAreaTest, LaAnulacionDeUnAreaNingunaNoSeTomaYLaDeUnAreaSinFilaVaALaCarpeta)
{
    const QString carpeta = platform::LocalPrinters::folderPrinterName();
    instaladas({"Caja", "Cocina", "Bar", "Respaldo Cocina", "Respaldo Bar", carpeta}, "Caja");
    productoDe("401", "Torta", "PASTELERIA");
    productoDe("402", "Helado", "HELADERIA");
    DAO_XX0100().setAsignacionImpresora("PASTELERIA", "Ninguna", "Ninguna");
    pedido("5", "401", "Torta", -1, {}, 700, "E");
    pedido("5", "402", "Helado", -1, {}, 700, "E");

    EXPECT_EQ(eliminaComandaFactura("5", "", 0, false), 42);

    ASSERT_THAT(tiquetes(carpeta), SizeIs(1));
    EXPECT_EQ(tiquetes(carpeta).first().mid(2, 2), QStringList({"ANULADO !!!!", "HELADERIA"}));
    // The line of the area set to "Ninguna" was never taken, so it keeps its "E" and costs no
    // number. Only the other area's ticket spent one, which is why the round answered 42.
    EXPECT_THAT(marcasDe("5"), ElementsAre("E", " "));
}

// ---- Saving an order prints its tickets ---------------------------------------------------------

TEST_F(TiquetesAreaTest, GuardarUnPedidoImprimeSusTiquetesTrasConfirmarse)
{
    // Saving an order reaches the printing through links that are installed here. The order is
    // then saved without any call to the round in the test, and the ticket has to come out all the
    // same.
    EnlacesImpresion::instalar();
    cfg().cfgImprimirComanda = "Impresora";
    clsComandas c;
    c.setCodigoAB("201");
    c.setNombreProducto("Bandeja paisa");
    c.setCantidad(-1);
    c.setValor(30000);
    c.setBImp(30000);
    c.setNegocio("COCINA");
    c.setNick("ANA");
    // This field holds the business minute of the order, as it does in the lines the fixture
    // writes. With 750, the clock's own minute, the line falls inside the window of a plain round.
    c.setIdProducto(750);
    QList<clsAcompanamientos> acompanamientos;

    ASSERT_TRUE(DAO_Comandas().setCuentaMesa({c}, "5", acompanamientos, 0, 0, 0, false));

    ASSERT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(tiquetes("Cocina").first(), Contains("Atiende: ANA"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
}

} // namespace
