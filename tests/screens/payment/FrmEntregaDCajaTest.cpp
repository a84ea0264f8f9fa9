/*
 * Works the cash hand-over form through pointer, key and button events and checks what it shows,
 * stores and prints. The fixture gives the form a recording printer and replaces the program-end
 * hook with a counter. Tests first count pieces per denomination, with keyboard, arrows or
 * on-screen keypad, and then register the hand-over. The outcome is read from the EntrEfectivo
 * rows, the dialogs shown, the print requests and the counter. Expected messages and answers are
 * queued before the action that raises them.
 */
#include "screens/payment/FrmEntregaDCaja.h"

#include "ImpresionRegistrada.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "screens/login/FinPrograma.h"

#include "controls/EventosGrilla.h"
#include "payment/PruebaPago.h"

#include "support/ui/CapturaPantalla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Kind = MessagePresenter::Kind;

namespace {

// Compared whole, line break included, with the warning for a denomination that already has a
// line.
const QString kReemplazo = QStringLiteral(
    "Este registro reemplazara el existente!\r\nsiempre mantenga ordenado el dinero");

class FrmEntregaDCajaTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Registering can end the program, so the hook only counts here and the test process lives
        // on. The lambda holds this fixture and must not outlive it; ValoresProceso puts the
        // former hook back around each test.
        FinPrograma::terminar() = [this] { ++finales; };
        abrir();
    }

    void TearDown() override
    {
        // Without this the form would live until the fixture's destructor, after the parent's
        // TearDown had already run.
        form.reset();
        PruebaPago::TearDown();
    }

    // A test calls this again to rebuild the form under another user. The assignment destroys the
    // former form, so every child pointer has to be looked up anew.
    void abrir()
    {
        form = std::make_unique<FrmEntregaDCaja>();
        // Set before the form is shown, so what it asks to print lands in the recorder's pedidos.
        form->setImpresion(impresion);
        form->show();
        txt = form->findChild<QLineEdit *>(QStringLiteral("Txt"));
        cantidad = form->findChild<TextValidador *>(QStringLiteral("Text1"));
        // Checked ahead of the others because the next line already goes through it to reach the
        // inner edit box.
        ASSERT_NE(cantidad, nullptr);
        text1 = cantidad->cajaTexto();
        grilla = form->findChild<QTableWidget *>(QStringLiteral("MSFlexGrid1"));
        ASSERT_NE(txt, nullptr);
        ASSERT_NE(text1, nullptr);
        ASSERT_NE(grilla, nullptr);
    }

    // Pictures run from the largest value down: 0 is 50.000, 1 is 20.000, 2 is 10.000, 3 is 5.000,
    // 5 is 1.000, 6 is 500, 8 is 100 and 9 is 50.
    QLabel *imagen(int indice) const
    {
        return form->findChild<QLabel *>(QStringLiteral("Image1_%1").arg(indice));
    }

    BtnGeneral *boton(const QString &nombre) const { return form->findChild<BtnGeneral *>(nombre); }

    // Emits the signal itself instead of a mouse click, so the button's visibility and focus play
    // no part.
    void pulsar(const QString &nombre) const { emit boton(nombre)->Click(); }

    // The pointer over a picture, Enter in the key catcher, the count typed and Enter.
    void contarPiezas(int indice, const QString &cantidad)
    {
        // Each event needs the one before it: the move selects the picture, Enter in txt opens the
        // quantity box, and Enter in that box registers the line. The parameter cantidad hides the
        // member of the same name.
        eventos::raton(imagen(indice), QEvent::MouseMove, QPoint(5, 5));
        eventos::enter(txt);
        eventos::teclear(text1, cantidad);
        eventos::enter(text1);
    }

    // Gives each grid row as denomination|pieces|value, top to bottom, such as "50.000|2|100.000".
    // All three cells must hold an item, since item() returns null for a cell that was never set.
    QStringList lineas() const
    {
        QStringList r;
        for (int f = 0; f < grilla->rowCount(); ++f) {
            r << QStringList{grilla->item(f, 0)->text(), grilla->item(f, 1)->text(),
                             grilla->item(f, 2)->text()}
                     .join('|');
        }
        return r;
    }

    QString total() const
    {
        return form->findChild<QLabel *>(QStringLiteral("lblTotalRegistrado"))->text();
    }

    // Puts an earlier hand-over on the day, which makes the next one need the approval of another
    // user.
    static void entregaAnterior()
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO EntrEfectivo (Concepto, Valor, Fecha, Hora, "
                                       "Responsable, Aprueba) VALUES ('Saldo Inicial', 0, "
                                       "'2024-03-05', '08:00:00', 'LUIS CAJERO', '')"),
                  1);
    }

    // Shared with the form, so its requests stay readable here even after the form is rebuilt.
    std::shared_ptr<ImpresionRegistrada> impresion = std::make_shared<ImpresionRegistrada>();
    std::unique_ptr<FrmEntregaDCaja> form;
    QLineEdit *txt = nullptr;
    TextValidador *cantidad = nullptr;
    QLineEdit *text1 = nullptr;
    QTableWidget *grilla = nullptr;
    // Calls to the program-end hook since SetUp.
    int finales = 0;
};

TEST_F(FrmEntregaDCajaTest, ContarDeNuevoUnaDenominacionAvisaYReemplazaLaLinea)
{
    // With nothing counted the total is the bare sign and a space, not a zero.
    EXPECT_EQ(total(), "$ ");
    contarPiezas(0, "3");
    EXPECT_EQ(total(), "$ 150.000");
    dialogos->expectMessage(Kind::Plain);

    // The second count replaces the first: 2 x 50.000 gives 100.000, where adding to the former 3
    // would give 250.000. Only this recount warns.
    contarPiezas(0, "2");

    ASSERT_THAT(dialogos->shown(), SizeIs(1));
    EXPECT_EQ(dialogos->shown().at(0).text, kReemplazo);
    EXPECT_EQ(dialogos->shown().at(0).title, "CAFE CENTRAL");
    EXPECT_THAT(lineas(), ElementsAre("50.000|2|100.000"));
    EXPECT_EQ(total(), "$ 100.000");
    // Back to choosing, 50.000 selected, the arrow keys in the key catcher.
    EXPECT_EQ(form->seleccion(), 0);
    EXPECT_FALSE(text1->isVisible());
    EXPECT_TRUE(imagen(9)->isVisible());
    EXPECT_EQ(form->focusWidget(), txt);
}

TEST_F(FrmEntregaDCajaTest, LaGrillaQuedaDeMayorAMenorYUnaLineaEnCeroNoMuestraValor)
{
    // The 100 is counted before the 50.000 but is listed after it, so the order comes from the
    // value and not from the order of entry.
    contarPiezas(8, "4");
    contarPiezas(0, "1");
    // A touch on a picture opens its quantity box; a touch on the highlight registers it blank.
    eventos::clic(imagen(9), QPoint(5, 5));
    ASSERT_TRUE(text1->isVisible());
    // Registers the open box with no count: the line shows 0 pieces and an empty value, and the
    // total stays at 50.000 + 400.
    form->findChild<QPushButton *>(QStringLiteral("Command1"))->click();

    EXPECT_THAT(lineas(), ElementsAre("50.000|1|50.000", "100|4|400", "50|0|"));
    EXPECT_EQ(total(), "$ 50.400");
}

TEST_F(FrmEntregaDCajaTest, UnaLetraEnLaCantidadNoEntra)
{
    eventos::enter(txt);
    ASSERT_TRUE(text1->isVisible());
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    // The 1 and the 2 enter, while the letter and the comma are refused with one message each.
    // Backspace then takes off the 2 and leaves "1".
    eventos::teclear(text1, "1a2,");
    eventos::tecla(text1, Qt::Key_Backspace, "\b");

    EXPECT_EQ(text1->text(), "1");
    EXPECT_THAT(dialogos->texts(), ElementsAre("El campo \"Cantidad\" solo admite números",
                                               "El campo \"Cantidad\" no admite decimales"));
}

// A count set in the box that is no whole number of pieces is refused naming the box, never
// counted as 0.
TEST_F(FrmEntregaDCajaTest, UnaCantidadQueNoEsNumeroSeRechazaYNoCuenta)
{
    eventos::enter(txt);
    // Text() fills the box without the check made on each key, so the refusal has to come from
    // Enter.
    cantidad->Text("abc");
    dialogos->expectMessage(Kind::Error);

    eventos::enter(text1);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El campo \"Cantidad\" solo admite números: \"abc\" no es un "
                            "número"));
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(total(), "$ ");
    EXPECT_TRUE(text1->isVisible()) << "the box stays open for the count";
}

// A touch screen has no keyboard: the quantity box comes with the keypad of the amount boxes.
TEST_F(FrmEntregaDCajaTest, LaCantidadSeEscribeConElTecladoEnPantalla)
{
    auto *teclado = form->findChild<QWidget *>(QStringLiteral("xcKeypadCantidad"));
    ASSERT_NE(teclado, nullptr);
    EXPECT_FALSE(teclado->isVisible());
    eventos::clic(imagen(2), QPoint(5, 5));
    ASSERT_TRUE(text1->isVisible());
    ASSERT_TRUE(teclado->isVisible());
    captura::pantalla(QStringLiteral("entrega de efectivo con teclado"));
    auto *marco = form->findChild<QWidget *>(QStringLiteral("Frame1"));
    // The keypad's rectangle is carried over to the frame's coordinates, so a keypad cut off by
    // the frame's edge fails here.
    EXPECT_TRUE(marco->rect().contains(QRect(teclado->mapTo(marco, QPoint()), teclado->size())));
    const auto tecla = [teclado](const char *nombre) {
        teclado->findChild<QPushButton *>(QString::fromLatin1(nombre))->click();
    };

    dialogos->expectMessage(Kind::Error);
    // cmdBack empties the box instead of dropping one digit: 12 is typed, the comma is refused,
    // back leaves nothing, and 3 and 0 give "30". Dropping only the 2 would have ended in "130".
    for (const char *nombre :
         {"cmdNum_1", "cmdNum_2", "cmdDot", "cmdBack", "cmdNum_3", "cmdNum_0"}) {
        tecla(nombre);
    }
    // Counts of pieces are whole: the keypad's comma is refused aloud, as the keyboard's is.
    EXPECT_EQ(text1->text(), "30");
    EXPECT_THAT(dialogos->texts(), ElementsAre("El campo \"Cantidad\" no admite decimales"));
    // On this keypad the sign key does what Enter does: it registers 30 x 10.000, hides the keypad
    // and returns the focus to the key catcher.
    tecla("cmdSign");

    EXPECT_THAT(lineas(), ElementsAre("10.000|30|300.000"));
    EXPECT_EQ(total(), "$ 300.000");
    EXPECT_FALSE(teclado->isVisible());
    EXPECT_EQ(form->focusWidget(), txt);
}

// One press of an arrow key: the picture it starts from, the Qt key and the picture it must end
// on. The name becomes part of the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct CasoTecla {
    const char *nombre;
    int desde;
    int tecla;
    int hasta;
};

class FlechasTest : public FrmEntregaDCajaTest, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(FlechasTest, LasFlechasRecorrenLasTresFilasDeImagenes)
{
    const CasoTecla &caso = GetParam();
    eventos::raton(imagen(caso.desde), QEvent::MouseMove, QPoint(5, 5));
    // Stops the case if the start is wrong, so a failure below is about the arrow key alone.
    ASSERT_EQ(form->seleccion(), caso.desde);

    eventos::tecla(txt, caso.tecla);

    EXPECT_EQ(form->seleccion(), caso.hasta);
}

// Left and right wrap around the ends, 9 to 0 and 0 to 9. Down goes from 5 to 8 and up from 9 to
// 6, three places each; from 6 down and from 1 up the selection comes round to the other edge, at
// 0 and 7.
INSTANTIATE_TEST_SUITE_P(Casos, FlechasTest,
                         ::testing::Values(CasoTecla{"DerechaDesde50", 9, Qt::Key_Right, 0},
                                           CasoTecla{"IzquierdaDesde50000", 0, Qt::Key_Left, 9},
                                           CasoTecla{"AbajoDesde1000", 5, Qt::Key_Down, 8},
                                           CasoTecla{"AbajoDesde500", 6, Qt::Key_Down, 0},
                                           CasoTecla{"ArribaDesde20000", 1, Qt::Key_Up, 7},
                                           CasoTecla{"ArribaDesde50", 9, Qt::Key_Up, 6}),
                         [](const ::testing::TestParamInfo<CasoTecla> &info) {
                             return info.param.nombre;
                         });

TEST_F(FrmEntregaDCajaTest, LaPrimeraEntregaDelDiaFijaElSaldoInicialYElProgramaSigue)
{
    // With this switch on, the first approved hand-over of the day also sets the control balance:
    // 30.000 before, 40.000 after.
    cfg().cfgActualizarSaldoEntrega = true;
    saldoInicial(30000);
    contarPiezas(1, "2");
    dialogos->answerQuestion(true);

    pulsar("cmdRegistrar");

    ASSERT_THAT(dialogos->shown(), SizeIs(1));
    EXPECT_EQ(dialogos->shown().at(0).text,
              "Esta Seguro que desea aprobar el valor de $40.000 en caja");
    EXPECT_EQ(dialogos->shown().at(0).title, "Aprobacion");
    const QStringList filas = entregas();
    // An empty count writes 16 rows, so one counted denomination makes 17.
    ASSERT_THAT(filas, SizeIs(17));
    EXPECT_EQ(filas.at(0), "20.000|40000.00|");
    EXPECT_EQ(filas.at(1), "Saldo Inicial|30000.00|");
    EXPECT_EQ(filas.at(13), "Saldo Registrado|40000.00|");
    EXPECT_EQ(saldoDeControl(), 40000);
    EXPECT_THAT(impresion->pedidos, ElementsAre("CierreParcial(00:00:00, 40000)"));
    // A first hand-over closes the form as accepted but leaves the program running, hence no call
    // to the hook.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(finales, 0);
}

TEST_F(FrmEntregaDCajaTest, UnCierreParcialQueNoSeImprimeSeDiceYLaEntregaQuedaRegistrada)
{
    saldoInicial(30000);
    contarPiezas(1, "2");
    // Makes the recorder refuse this one document. The failed ticket undoes nothing: the error
    // comes first, then the usual closing message, with the 17 rows stored and the program ended
    // once.
    impresion->fallan << "CierreParcial";
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Plain);

    pulsar("cmdRegistroFinal");

    ASSERT_THAT(dialogos->shown(), SizeIs(2));
    EXPECT_EQ(dialogos->shown().at(0).text,
              "La entrega quedó registrada, pero no se imprimió el cierre parcial: sin papel");
    EXPECT_THAT(entregas(), SizeIs(17));
    EXPECT_EQ(finales, 1);
}

TEST_F(FrmEntregaDCajaTest, CancelarLaAprobacionNoEscribeNada)
{
    // Answering no stops before anything is written and keeps the form open. With no pieces
    // counted the question carries a bare $ with no figure.
    dialogos->answerQuestion(false);

    pulsar("cmdRegistrar");

    EXPECT_EQ(dialogos->texts(),
              QStringList{"Esta Seguro que desea aprobar el valor de $ en caja"});
    EXPECT_THAT(entregas(), IsEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FrmEntregaDCajaTest, UnaEntregaPosteriorLaApruebaOtroCajeroYElProgramaTermina)
{
    entregaAnterior();
    contarPiezas(0, "2");
    form->findChild<QPlainTextEdit *>(QStringLiteral("txtObservaciones"))
        ->setPlainText("faltan monedas");
    // Three refusals in turn: a key that is too short, the key of the user handing over, and the
    // key of the user who lacks the rights. Each needs its own masked answer and plain message
    // queued before the press.
    for (const char *clave : {"202", "2011234", "2039999"}) {
        dialogos->answerMasked(QString::fromLatin1(clave));
        dialogos->expectMessage(Kind::Plain);
        pulsar("cmdRegistrar");
    }
    // The one row is the earlier hand-over, so none of the refusals wrote anything.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EntrEfectivo"), 1);
    dialogos->answerMasked(QStringLiteral("2025678"));
    dialogos->expectMessage(Kind::Plain);

    pulsar("cmdRegistrar");

    EXPECT_EQ(dialogos->texts(),
              (QStringList{" Ingrese el Password ", "La clave debe ser un valor mayor a 4 digitos",
                           " Ingrese el Password ",
                           "Usuario no valido para la operacion \n\rDebe aprobar un usuario "
                           "distinto",
                           " Ingrese el Password ", "Usuario no Valido para la aprobacion",
                           " Ingrese el Password ",
                           "Registrados $100.000\n\r Aprobado por LUIS CAJERO\n\r El sistema se "
                           "cerrara para que LUIS CAJERO  inicie sesion"}));
    // The password prompts are in the list too, with another kind, so the title is checked on the
    // plain messages only.
    for (const auto &d : dialogos->shown()) {
        if (d.kind == Kind::Plain) {
            EXPECT_EQ(d.title, "Zafiro POS");
        }
    }
    const QStringList filas = entregas();
    // The earlier hand-over's row comes first, followed by the 17 of this one. The approver's name
    // fills the third column, except in the remarks row, which holds the text typed on the form.
    ASSERT_THAT(filas, SizeIs(18));
    EXPECT_EQ(filas.at(1), "50.000|100000.00|LUIS CAJERO");
    EXPECT_EQ(filas.at(2), "Saldo Inicial|0.00|LUIS CAJERO");
    EXPECT_EQ(filas.last(), "Observaciones|0.00|faltan monedas");
    EXPECT_EQ(finales, 1);
}

TEST_F(FrmEntregaDCajaTest, ElRegistroFinalLoApruebaElCajeroSinTocarElSaldoInicial)
{
    cfg().cfgActualizarSaldoEntrega = true;
    saldoInicial(30000);
    contarPiezas(3, "5");
    dialogos->expectMessage(Kind::Plain);

    // This button asks no question and no password: the user in session is recorded as the one who
    // approves. The control balance stays at 30.000 even with the switch on.
    pulsar("cmdRegistroFinal");

    EXPECT_EQ(dialogos->texts(),
              QStringList{"Registrados $25.000\n\r Aprobado por ANA CAJERA\n\r El sistema se "
                          "cerrara para que ANA CAJERA  inicie sesion"});
    EXPECT_EQ(entregas().at(0), "5.000|25000.00|ANA CAJERA");
    EXPECT_THAT(entregas(), SizeIs(17));
    EXPECT_EQ(saldoDeControl(), 30000);
    EXPECT_EQ(finales, 1);
}

TEST_F(FrmEntregaDCajaTest, UnaEntregaQueFallaNoGuardaNadaYElConteoSigueEnPantalla)
{
    // Makes the write to EntrEfectivo fail partway. Finding no row at all afterwards, in
    // COMUNICACIONES either, shows that the hand-over is stored whole or not at all.
    fallaLaFilaDiez("EntrEfectivo");
    contarPiezas(0, "1");
    contarPiezas(2, "3");
    contarPiezas(5, "4");
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdRegistroFinal");

    ASSERT_THAT(dialogos->shown(), SizeIs(1));
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                ::testing::HasSubstr("La entrega de caja no se pudo registrar"));
    EXPECT_THAT(entregas(), IsEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_THAT(impresion->pedidos, IsEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_THAT(lineas(), SizeIs(3));
    // 50.000 + 3 x 10.000 + 4 x 1.000 = 84.000: the count survives the failure and can be
    // registered again.
    EXPECT_EQ(total(), "$ 84.000");
    EXPECT_EQ(finales, 0);
}

TEST_F(FrmEntregaDCajaTest, SinDerechosNoHayHistorialNiListasNiTiquete)
{
    EXPECT_TRUE(boton("cmdHistorialEntregas")->isVisible());
    EXPECT_TRUE(boton("cmdParcial")->isVisible());
    entrar(QStringLiteral("2039999"));
    // Builds a new form for the user just logged in, since the one from SetUp was opened by
    // another user.
    abrir();
    dialogos->expectMessage(Kind::Plain);

    pulsar("cmdRegistroFinal");

    EXPECT_FALSE(boton("cmdHistorialEntregas")->isVisible());
    EXPECT_FALSE(boton("cmdParcial")->isVisible());
    // Nothing was counted, so these are the 16 rows written with any hand-over; the missing rights
    // hold back the ticket, not the registration.
    EXPECT_THAT(entregas(), SizeIs(16));
    EXPECT_THAT(impresion->pedidos, IsEmpty());
}

TEST_F(FrmEntregaDCajaTest, ListaParcialesImprimeLoQueLosInterruptoresPiden)
{
    // Before any switch is set the button asks for no list at all.
    pulsar("cmdParcial");
    EXPECT_THAT(impresion->pedidos, IsEmpty());
    cfg().cfgImprimirCuadreCaja = true;
    cfg().cfgImprimirRelacionFacturas = true;
    // Prints nothing by itself: it turns the invoice list from "por numero" into "agrupada".
    cfg().cfgAgrupacionReporteFacturasMesa = true;
    cfg().cfgImprimirVentasLinea = true;
    cfg().cfgImprimirVentaAcompanamientos = true;

    pulsar("cmdParcial");

    EXPECT_THAT(impresion->pedidos,
                ElementsAre("CuadreCaja()", "RelacionFacturas(agrupada, '', '')",
                            "VentaDiaria('', '')", "VentaDiariaConAcompanamientos('', '')"));
    EXPECT_THAT(entregas(), IsEmpty());
}

TEST_F(FrmEntregaDCajaTest, LasListasQueNoSeImprimenSeNombranYLasDemasSalen)
{
    cfg().cfgImprimirCuadreCaja = true;
    cfg().cfgImprimirRelacionFacturas = true;
    cfg().cfgImprimirVentasLinea = true;
    cfg().cfgImprimirVentaAcompanamientos = true;
    // Two of the four lists fail, yet all four are asked for. The failures are gathered into one
    // message, one line per list with its reason.
    impresion->fallan << "RelacionFacturas"
                      << "VentaDiaria";
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdParcial");

    EXPECT_THAT(impresion->pedidos, SizeIs(4));
    EXPECT_EQ(dialogos->texts(), QStringList{"No se imprimió:\nRelación de facturas: sin papel\n"
                                             "Ventas por línea: sin papel"});
}

} // namespace
