/*
 * Exercises the screen that adds credits and debits to a counterparty's account. The usual path is
 * abrir(), elegir(), escribir() and grabar(), in that order, because picking the person loads the
 * balance and the grids that the later steps work on. Movements that must count in the balance are
 * stored before elegir(), and dialogs are scripted before the step that raises them. The outcome
 * is read from the ledger and till rows, from the messages, and from the grids for the statement,
 * the payments and the attendance.
 */
#include "screens/parties/FrmRCxP.h"

#include "PruebaCuentasTercero.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QRadioButton>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// In the statement, green marks a balance to collect and red one to pay. In the list of payments,
// positive rows are green and negative ones silver.
const QColor kVerde(0, 255, 0);
const QColor kRojo(255, 0, 0);
const QColor kPlata(192, 192, 192);

class FrmRCxPTest : public PruebaCuentasTercero {
protected:
    void abrir()
    {
        form = std::make_unique<FrmRCxP>();
        form->resize(1024, 740);
        form->show();
    }
    void elegir(int id, const QString &nombre)
    {
        // Hands the fields straight to the form, with nothing typed in the search box. The id goes
        // first, as text, and the name third, the same place where the search results keep it.
        form->elegirTercero({QString::number(id), "0", nombre, "EXTERNO"});
    }
    // The side (0 credit, 1 debit), the means (0 cash, 1 card, 2 note), the amount and concept.
    void escribir(int lado, int medio, const QString &valor, const QString &concepto)
    {
        // The side is chosen before the means, because the notes offered under means 2 depend on
        // it. An empty amount or concept is allowed here, which lets a test look at the lists
        // alone.
        control<QRadioButton>(form.get(), QStringLiteral("MatOp_%1").arg(lado))->click();
        control<QRadioButton>(form.get(), QStringLiteral("MatOp1_%1").arg(medio))->click();
        control<TextValidador>(form.get(), "TextValor")->Text(valor);
        control<QLineEdit>(form.get(), "TextConcepto")->setText(concepto);
    }
    void grabar() { emit control<BtnGeneral>(form.get(), "cmdGrabar")->Click(); }
    FlexGridReport *estado() { return control<FlexGridReport>(form.get(), "msgDetalleCuenta"); }
    // One grid with two uses: after elegir() it lists the settled movements, and with means 2 it
    // lists the note concepts. Its headings and the effect of a tap change with the use.
    FlexGridReport *pagos() { return control<FlexGridReport>(form.get(), "msgListaPagos"); }

    std::unique_ptr<FrmRCxP> form;
};

// Compared character by character, so the runs of spaces and the line breaks count.
const QString kPreguntaCero =
    "       El Saldo de este tercero sera CERO despues de esta accion       \r\n"
    "       Oprima Si  y conservara  todos los registros  historicos? \r\n"
    "De lo contrario realice esta operacion por consulta de Terceros Gracias ";

// ---- The zero-balance question, with the counterparty owed 50 000 ----

struct CasoCero {
    const char *nombre;
    // 0 credit, 1 debit, as in escribir().
    int lado;
    bool pregunta;
    // Used only when a question is expected.
    bool respuesta;
    QStringList escrito; // the ledger rows added after the pending -50 000
};

class PreguntaSaldoCeroTest : public FrmRCxPTest, public ::testing::WithParamInterface<CasoCero> {};

// The counterparty starts at -50 000. A debit of 50 000 brings the balance to 0 and must ask; a
// credit of the same amount takes it to -100 000 and must not.
TEST_P(PreguntaSaldoCeroTest, SoloLoQueDejaElSaldoEnCeroPregunta)
{
    const CasoCero &caso = GetParam();
    movimiento(8, -50000, "2024-05-02");
    abrir();
    elegir(8, "EMPLEADO DOS");
    // The question depends on this balance, so the test stops here if picking the person did not
    // load it.
    ASSERT_DOUBLE_EQ(form->saldo(), -50000);
    escribir(caso.lado, 0, "50000", "Pago de la quincena");
    // An answer is queued only for a case that asks, so none is left over in the others.
    if (caso.pregunta) {
        dialogos->answerQuestion(caso.respuesta);
    }

    grabar();

    if (caso.pregunta) {
        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().at(0).text, kPreguntaCero);
        EXPECT_EQ(dialogos->shown().at(0).title, "Interrogante");
    } else {
        EXPECT_TRUE(dialogos->shown().isEmpty());
    }
    // The earlier row stays pending whatever the answer: even Yes only adds a counter entry and
    // settles nothing.
    QStringList esperado{"Cuenta Por Pagar|-50000|Pendiente|0|ND|0|||Nota"};
    esperado << caso.escrito;
    EXPECT_EQ(libro(), esperado);
    // Every row written by these cases is in cash, so both counts agree, including 0 and 0 after a
    // No.
    EXPECT_EQ(caja().size(), caso.escrito.size()) << "one till row per cash movement";
    EXPECT_FALSE(form->isVisible()) << "\"Grabar\" ends the window, registered or not";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreguntaSaldoCeroTest,
    ::testing::Values(
        CasoCero{"DebitoNo", 1, true, false, {}},
        CasoCero{"DebitoSi",
                 1,
                 true,
                 true,
                 {"Cuenta Por Cobrar|50000|Pendiente|0|Efectivo|0|||Pago de la quincena"}},
        CasoCero{"CreditoNoPregunta",
                 0,
                 false,
                 false,
                 {"Cuenta Por Pagar|-50000|Pendiente|0|Efectivo|0|||Pago de la quincena"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- What each movement writes ----

TEST_F(FrmRCxPTest, UnCreditoEnEfectivoEsUnaCuentaPorPagarYSuSalidaDeCaja)
{
    abrir();
    elegir(8, "EMPLEADO DOS");
    escribir(0, 0, "20000", "Horas extra de mayo");

    grabar();

    EXPECT_THAT(
        libro(),
        ElementsAre("Cuenta Por Pagar|-20000|Pendiente|0|Efectivo|0|||Horas extra de mayo"));
    // The amount is typed as 20 000. The ledger stores it as -20 000, a debt of the house, while
    // the till row keeps it positive.
    EXPECT_THAT(caja(), ElementsAre("|Cuenta Por Pagar|20000|Pago Proveedores|Cancelado|Efectivo"));
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

// One entry made through the note list: the side and the concept picked, the means in force when
// saving, and the ledger row expected.
struct CasoNota {
    const char *nombre;
    int lado;
    const char *concepto; // the row of the note list picked
    int medioFinal;       // the means chosen last (2: the note itself)
    QString escrito;
};

class NotaTest : public FrmRCxPTest, public ::testing::WithParamInterface<CasoNota> {};

TEST_P(NotaTest, ElConceptoDeLaNotaDaSuCodigoYNingunaSalidaDeCaja)
{
    const CasoNota &caso = GetParam();
    abrir();
    elegir(8, "EMPLEADO DOS");
    // "mayo" is typed before the concept is picked. The pick must keep it and put the concept in
    // front, with two spaces between: "Honorarios  mayo".
    escribir(caso.lado, 2, "15000", "mayo");
    FlexGridReport *g = pagos();
    // The row is looked up by its text, since each side has its own list. Row 0 is the heading, so
    // a concept not found leaves -1 and the assert below stops the test.
    int fila = -1;
    for (int f = 1; f < g->rows(); ++f) {
        if (g->TextMatrix(f, 0) == caso.concepto) {
            fila = f;
        }
    }
    ASSERT_GT(fila, 0) << caso.concepto;
    // The view has no heading row, so grid row f is view row f - 1.
    tocar::celda(vista(g), fila - 1, 1);
    EXPECT_EQ(control<QLineEdit>(form.get(), "TextConcepto")->text(),
              QString(caso.concepto) + "  mayo");
    // The means changes after the pick, when the account code of the note has already been set.
    if (caso.medioFinal != 2) {
        control<QRadioButton>(form.get(), QStringLiteral("MatOp1_%1").arg(caso.medioFinal))
            ->click();
    }

    grabar();

    EXPECT_THAT(libro(), ElementsAre(caso.escrito));
    // A note moves no money and writes no till row; cash writes one.
    EXPECT_EQ(caja().size(), caso.medioFinal == 2 ? 0 : 1);
}

// Credits come out negative with NC and debits positive with ND, and the sixth field holds the
// code of the picked concept. When cash is chosen afterwards that field is 0, but the concept text
// stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, NotaTest,
    ::testing::Values(
        CasoNota{"Honorarios", 0, "Honorarios", 2,
                 "Cuenta Por Pagar|-15000|Pendiente|0|NC|511095001|||Honorarios  mayo"},
        CasoNota{"Propinas", 0, "Propinas", 2,
                 "Cuenta Por Pagar|-15000|Pendiente|0|NC|237095001|||Propinas  mayo"},
        CasoNota{"Multa", 1, "Multa", 2,
                 "Cuenta Por Cobrar|15000|Pendiente|0|ND|429505001|||Multa  mayo"},
        CasoNota{"ConsumoRestaurante", 1, "Consumo Restaurante", 2,
                 "Cuenta Por Cobrar|15000|Pendiente|0|ND|429506001|||Consumo Restaurante  mayo"},
        // Turning to cash after a note concept leaves no account code of the note behind.
        CasoNota{"LuegoEfectivo", 0, "Honorarios", 0,
                 "Cuenta Por Pagar|-15000|Pendiente|0|Efectivo|0|||Honorarios  mayo"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmRCxPTest, LasNotasDeCadaLadoConSusCodigos)
{
    abrir();
    elegir(8, "EMPLEADO DOS");
    escribir(0, 2, "", "");
    EXPECT_EQ(control<QRadioButton>(form.get(), "MatOp1_2")->text(), "Nota Credito");
    // Three of the concepts share 511095001, so a code alone does not tell which one was picked.
    EXPECT_THAT(filas(pagos()),
                ElementsAre("Concepto| Codigo ", "Honorarios|511095001", "Propinas|237095001",
                            "Reconocimiento Extraordinario|510595001", "Festivos|511095001",
                            "Comisiones|511095001"));
    // The same form switches side, so the debit list must replace the credit one completely and
    // the button must change its caption.
    escribir(1, 2, "", "");
    EXPECT_EQ(control<QRadioButton>(form.get(), "MatOp1_2")->text(), "Nota Debito");
    EXPECT_THAT(filas(pagos()), ElementsAre("Concepto| Codigo ", "Multa|429505001",
                                            "Consumo Restaurante|429506001"));
}

// ---- Checks of "Grabar", in their order ----

struct CasoRevision {
    const char *nombre;
    const char *valor;
    const char *concepto;
    const char *usuario; // the logged-in user's name
    Kind tipo;
    const char *mensaje;
};

class RevisionGrabarTest : public FrmRCxPTest,
                           public ::testing::WithParamInterface<CasoRevision> {};

TEST_P(RevisionGrabarTest, UnaRevisionFallidaDejaLaVentanaComoEstaba)
{
    const CasoRevision &caso = GetParam();
    clsUsuario u = UsuarioActual();
    // The user is renamed before the form opens. Giving it the name of the picked person is how a
    // case makes the account the user's own.
    u.setNombre(caso.usuario);
    setUsuarioActual(u);
    abrir();
    elegir(8, "EMPLEADO DOS");
    escribir(0, 0, caso.valor, caso.concepto);
    dialogos->expectMessage(caso.tipo);

    grabar();

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, caso.mensaje);
    // A failed check keeps the window open for correction, unlike a save that goes through or a No
    // to the zero-balance question.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(libro().isEmpty());
    EXPECT_TRUE(caja().isEmpty());
}

// Each case but the last also breaks a later check, which proves the order: empty amount, short
// concept, own account, zero amount. "SuMismaCuenta" has an amount of 0 and still gets the message
// about the account. "0" passes the first check, since it is not empty, and is stopped only by the
// last one.
INSTANTIATE_TEST_SUITE_P(
    Casos, RevisionGrabarTest,
    ::testing::Values(CasoRevision{"SinValor", "", "abc", "CAJERO UNO", Kind::Information,
                                   "Debe escribir un valor valido"},
                      CasoRevision{"ConceptoDeTres", "5000", "abc", "EMPLEADO DOS",
                                   Kind::Information, "Debe escribir un concepto valido"},
                      CasoRevision{"SuMismaCuenta", "0", "Prestamo", "EMPLEADO DOS",
                                   Kind::Information, "No puede hacer registros a su misma cuenta"},
                      CasoRevision{"ValorCero", "0", "Prestamo", "CAJERO UNO", Kind::Error,
                                   "Debe Agregar un valor de registro"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmRCxPTest, LaBusquedaPintaUsuariosClientesYLosDemas)
{
    ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                   "cliente) VALUES (15, '800555', 'CLIENTE UNO', TRUE)"),
              1);
    // A row in PW is what makes party 30 count as a user, so it takes the user colour in the
    // results.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, Nombre, IdEmpleado) VALUES (30, "
                                   "'CAJERO UNO', 930)"),
              1);
    abrir();
    TextSearch *caja = control<TextSearch>(form.get(), "txtNombreTercero");

    caja->BuscarCoincidencias("UNO");

    auto *lista = form->findChild<QTableWidget *>("Tabla1");
    ASSERT_NE(lista, nullptr);
    QStringList pintadas;
    for (int r = 0; r < caja->NumeroResultados(); ++r) {
        // Result r and list row r belong to the same party: the name comes from the result and the
        // colour from the cell.
        pintadas << caja->valor(r).value(2) + "=" + lista->item(r, 1)->background().color().name();
    }
    // Only the pairs matter here, not the order in which the search returns them.
    pintadas.sort();
    EXPECT_THAT(pintadas,
                ElementsAre("CAJERO UNO=#ff8080", "CLIENTE UNO=#c0c0ff", "PROVEEDOR UNO=#ffffff"));
}

// The refusal comes when the person is picked, before any amount can be written: the search box
// stays open for another choice and the side frame does not appear.
TEST_F(FrmRCxPTest, NadiePuedeAnotarseUnaCuentaASiMismo)
{
    abrir();
    dialogos->expectMessage(Kind::Information);

    elegir(30, "CAJERO UNO");

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, "No se puede anotar una cuenta a si mismo");
    EXPECT_EQ(dialogos->shown().at(0).title, "CASA ZAFIRO");
    EXPECT_TRUE(control<TextSearch>(form.get(), "txtNombreTercero")->Enabled());
    EXPECT_FALSE(control<QWidget>(form.get(), "frmSigno")->isVisible());
}

// ---- The statement and the settled movements ----

struct CasoEstado {
    const char *nombre;
    // Signed amounts, each stored as one pending movement.
    QList<double> pendientes;
    QString etiqueta;
    QString total;
    QColor fondo;             // invalid: the button face kept
    QStringList valores = {}; // the value column of the pending rows, in order
    bool centavos = false;
};

class EstadoCuentaTest : public FrmRCxPTest, public ::testing::WithParamInterface<CasoEstado> {};

TEST_P(EstadoCuentaTest, ElSaldoDaLaEtiquetaYElColor)
{
    const CasoEstado &caso = GetParam();
    cfg().cfgFacturacionDecimales = caso.centavos;
    for (double v : caso.pendientes) {
        movimiento(8, v, "2024-05-03");
    }
    abrir();
    // Taken before a person is picked, since the pick may repaint the grid; it is the colour
    // expected when there is no balance.
    const QColor cara = form->palette().color(QPalette::Button);

    elegir(8, "EMPLEADO DOS");

    const QStringList l = filas(estado());
    // One row for each pending movement, plus the headings and the closing total: two movements
    // give four rows.
    ASSERT_EQ(l.size(), caso.pendientes.size() + 2);
    EXPECT_EQ(l.first(), "idcomanda|idempleado|fecha|concepto|valor");
    EXPECT_EQ(l.last(), "||--|" + caso.etiqueta + "|" + caso.total);
    for (qsizetype i = 0; i < caso.valores.size(); ++i) {
        // Field 4, counted from 0, is the amount; i + 1 skips the headings.
        EXPECT_EQ(l.at(i + 1).section(u'|', 4), caso.valores.at(i)) << "row " << i + 1;
    }
    EXPECT_EQ(fondo(estado()), caso.fondo.isValid() ? caso.fondo : cara);
    captura::pantalla(QStringLiteral("registro-cuenta-") + QString::fromUtf8(caso.nombre));
}

// The balance decides label and colour: -80 000 + 30 000 = -50 000 is to pay and red, 12 500 is to
// collect and green. With no movements the label is empty, the total reads "0" and the colour is
// untouched. With cents, -1 500.50 + 250.25 = -1 250.25.
INSTANTIATE_TEST_SUITE_P(
    Casos, EstadoCuentaTest,
    ::testing::Values(
        CasoEstado{
            "Debe", {-80000, 30000}, "Valor a Pagar es ", "-50.000", kRojo, {"-80.000", "30.000"}},
        CasoEstado{"LeDeben", {12500}, "Valor a Cobrar  es ", "12.500", kVerde, {"12.500"}},
        CasoEstado{"Nada", {}, "", "0", QColor()},
        CasoEstado{"ConCentavos",
                   {-1500.5, 250.25},
                   "Valor a Pagar es ",
                   "-1.250,25",
                   kRojo,
                   {"-1.500,50", "250,25"},
                   true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The latest payment date comes first, and a total row closes each group: 7 000 for 20 May, and -2
// 500 - 10 000 = -12 500 for 10 May. Within a group the later movement goes first.
TEST_F(FrmRCxPTest, LosPagosSeAgrupanPorFechaDePagoConSuTotal)
{
    movimiento(8, -10000, "2024-05-01", "Honorarios", "0", "2024-05-10");
    movimiento(8, -2500, "2024-05-02", "Propinas", "0", "2024-05-10");
    movimiento(8, 7000, "2024-05-12", "Multa", "0", "2024-05-20");
    movimiento(8, -99999, "2024-05-13"); // pending: not a payment
    abrir();

    elegir(8, "EMPLEADO DOS");

    EXPECT_THAT(filas(pagos()),
                ElementsAre("Fecha|Concepto|Valor|Fecha Pago", "12/05|Multa|7.000|2024-05-20",
                            "02/05|Valor Total  |7.000|2024-05-25",
                            "02/05|Propinas|-2.500|2024-05-10",
                            "01/05|Honorarios|-10.000|2024-05-10",
                            "2024-05-10|Valor Total  |-12.500|2024-05-25"));
    // Rows are counted with the headings as 0: row 1 is the positive Multa, rows 3 and 4 are the
    // negative Propinas and Honorarios.
    EXPECT_EQ(colorFila(pagos(), 1), kVerde);
    EXPECT_EQ(colorFila(pagos(), 3), kPlata);
    EXPECT_EQ(colorFila(pagos(), 4), kPlata);

    // A settled movement is only to be read.
    tocar::celda(vista(pagos()), 0, 2);
    EXPECT_DOUBLE_EQ(form->codigoConcepto(), 0);
    EXPECT_TRUE(control<QLineEdit>(form.get(), "TextConcepto")->text().isEmpty());
}

TEST_F(FrmRCxPTest, LaPestanaDeAsistenciaMuestraElMesDeLaPersona)
{
    // The attendance row holds a name and no party id, so it is found through the name given to
    // elegir().
    ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Entrada, Salida, Accesos) "
                                   "VALUES ('2024-05-13', 'EMPLEADO DOS', '08:00:00', "
                                   "'16:30:00', 2)"),
              1);
    abrir();

    elegir(8, "EMPLEADO DOS");

    auto *asistencia = control<FlexGridReport>(form.get(), "fgrAsistencia");
    ASSERT_EQ(asistencia->rows(), 2);
    EXPECT_EQ(asistencia->TextMatrix(1, 0), "13/05/2024");
    // From 08:00 to 16:30 is 8 hours and 30 minutes.
    EXPECT_EQ(asistencia->TextMatrix(1, 3), "8:30");
}

TEST_F(FrmRCxPTest, ReiniciarBorraElCodigoYSalirCierra)
{
    abrir();
    elegir(8, "EMPLEADO DOS");
    escribir(0, 2, "1000", "");
    // The first note on the credit side is Honorarios, which sets the code checked next; without
    // it the reset would have nothing to clear.
    tocar::celda(vista(pagos()), 0, 1);
    ASSERT_DOUBLE_EQ(form->codigoConcepto(), 511095001);

    form->LimpiarFormulario();

    EXPECT_DOUBLE_EQ(form->codigoConcepto(), 0);
    EXPECT_DOUBLE_EQ(form->saldo(), 0);
    // The search box is open again, so another person can be picked in the same window.
    EXPECT_TRUE(control<TextSearch>(form.get(), "txtNombreTercero")->Enabled());

    emit control<BtnGeneral>(form.get(), "cmdSalir")->Click();
    EXPECT_FALSE(form->isVisible());
    // Neither resetting nor leaving saves the entry that was begun.
    EXPECT_TRUE(libro().isEmpty());
}

} // namespace
