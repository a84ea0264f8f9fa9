/*
 * Feeds keys, pasted texts and texts set by code to the validating text box and checks what
 * remains in it, which keys its listeners receive and which messages the operator sees. The box
 * behaves by its type number, which sets the characters it takes and whether thousands are
 * grouped. Messages go to a ScriptedPresenter installed in ModuleMsg, and a test announces each
 * expected message before the input that causes it. Typing is checked key by key, while Leer
 * judges the whole text when its value is asked for.
 */
#include "controls/TextValidador.h"

#include "EventosGrilla.h"

#include "data/ModuleMsg.h"

#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>

#include <optional>

using ::testing::ElementsAre;

namespace {

// Joins a box of the given type with a record of the keys it reports. The keys go to the inner
// line edit, where the operator's typing would arrive.
struct Validador {
    explicit Validador(int tipo)
    {
        caja.tipo(tipo);
        // The signal passes the key by reference; what is recorded is its value when this slot
        // runs, after the box has changed or refused it.
        QObject::connect(&caja, &TextValidador::KeyPress, &caja, [this](int &k) { teclas << k; });
    }
    QLineEdit *linea() const { return caja.cajaTexto(); }
    void teclear(const QString &texto) { eventos::teclear(linea(), texto); }

    TextValidador caja;
    QList<int> teclas;
};

TEST(TextValidador, TipoUnoAgrupaLosMilesAlTeclearYDejaElCursorAlFinal)
{
    Validador v(1);

    v.teclear(QStringLiteral("1234"));

    EXPECT_EQ(v.linea()->text(), QStringLiteral("1.234"));
    EXPECT_EQ(v.linea()->cursorPosition(), 5);
    EXPECT_EQ(v.caja.Text(), QStringLiteral("1.234"));
    // The next key relies on the cursor being behind the last digit, since setting a regrouped
    // text could leave it elsewhere. The 5 lands at the end and the points are placed afresh,
    // turning 1.234 into 12.345.
    v.teclear(QStringLiteral("5"));
    EXPECT_EQ(v.caja.Text(), QStringLiteral("12.345"));
}

// One typed text with what must remain of it. The name becomes the suffix of the test's name, so
// it may hold only letters, digits and underscores.
struct CasoLimite {
    const char *nombre;
    int tipo;
    const char *tecleado;
    const char *queda;
    const char *mensaje; // empty: no message
};

class LimitesDelCampo : public ::testing::TestWithParam<CasoLimite> {};

// A typed number is never changed behind the operator's back: what its field cannot hold is
// refused with a message naming the field, and the box keeps what it had.
TEST_P(LimitesDelCampo, LoQueElCampoNoGuardaSeRechazaConUnMensaje)
{
    const CasoLimite &c = GetParam();
    // Each case installs a new presenter, so texts() holds only the messages of that case.
    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    Validador v(c.tipo);
    v.caja.Caption(QStringLiteral("Valor producto"));
    // The message appears while the keys are being typed, so it has to be announced before them.
    if (*c.mensaje) {
        dialogos->expectMessage(MessagePresenter::Kind::Error);
    }

    v.teclear(QString::fromLatin1(c.tecleado));

    EXPECT_EQ(v.caja.Text(), QString::fromLatin1(c.queda));
    EXPECT_EQ(dialogos->texts(),
              *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
}

// Each refusal falls on one key and leaves the rest standing. Twelve nines fit and the thirteenth
// is refused; of "1,23456" only the 6 is, as the fifth decimal. A type 1 box refuses comma and
// point alike until Limites grants it decimals. Type 3 leaves 1500,25 without grouping, while type
// 1 turns 2500000 into 2.500.000.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimitesDelCampo,
    ::testing::Values(
        CasoLimite{"TreceNueves", 1, "9999999999999", "999.999.999.999",
                   "El campo \"Valor producto\" no admite números mayores que 999.999.999.999"},
        CasoLimite{"DecimalEnEntero", 1, "12,", "12",
                   "El campo \"Valor producto\" no admite decimales"},
        CasoLimite{"PuntoEnEntero", 1, "12.", "12",
                   "El campo \"Valor producto\" no admite decimales"},
        CasoLimite{"SignoEnEntero", 1, "-", "",
                   "El campo \"Valor producto\" no admite números negativos"},
        CasoLimite{"SignoEnNumero", 3, "5-", "5",
                   "El campo \"Valor producto\" no admite números negativos"},
        CasoLimite{"CincoDecimales", 3, "1,23456", "1,2345",
                   "El campo \"Valor producto\" admite a lo sumo 4 decimales"},
        CasoLimite{"DosComas", 3, "1,2,", "1,2",
                   "El campo \"Valor producto\" admite un solo separador decimal"},
        CasoLimite{"LetraEnNumero", 3, "1a", "1",
                   "El campo \"Valor producto\" solo admite números"},
        CasoLimite{"LetraEnEntero", 1, "x", "", "El campo \"Valor producto\" solo admite números"},
        CasoLimite{"Moneda", 3, "1500,25", "1500,25", ""},
        CasoLimite{"EnteroAgrupado", 1, "2500000", "2.500.000", ""}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST(TextValidador, LosLimitesSeFijanPorCampoYElPegadoTambienSeRevisa)
{
    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    Validador v(3);
    v.caja.Caption(QStringLiteral("Precio 1"));
    // The ceiling is tested at each key: 10000 is within 99999, but the sixth digit would make
    // 100000, so it is refused and five digits remain.
    v.caja.Limites(99999, 2);
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    v.teclear(QStringLiteral("100000"));
    QApplication::clipboard()->setText(QStringLiteral("-5000"));
    // The paste is sent as the key press Ctrl+V, with the control character that combination
    // yields, so it takes the same road as an operator's paste.
    QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    // The selection means an accepted paste would have replaced the whole text. The refused one
    // must leave 10000 in place and not merely drop the minus sign.
    v.linea()->selectAll();
    QApplication::sendEvent(v.linea(), &pegar);

    EXPECT_EQ(v.caja.Text(), QStringLiteral("10000"));
    EXPECT_EQ(dialogos->texts(),
              (QStringList{"El campo \"Precio 1\" no admite números mayores que 99.999",
                           "El campo \"Precio 1\" no admite números negativos"}));
}

TEST(TextValidador, UnaCajaDeTextoDejaDeTeclearEnElLargoDeSuCampo)
{
    Validador v(0);
    v.caja.MaxLength(5);

    // The letters after the fifth do not enter, so F and G are lost and the start of the text is
    // kept.
    v.teclear(QStringLiteral("ABCDEFG"));

    EXPECT_EQ(v.caja.Text(), QStringLiteral("ABCDE"));
    EXPECT_EQ(v.caja.MaxLength(), 5);
}

TEST(TextValidador, TipoTresDejaElNumeroComoSeTecleaYElPuntoEsComa)
{
    Validador v(3);

    v.teclear(QStringLiteral("12.5"));

    EXPECT_EQ(v.caja.Text(), QStringLiteral("12,5"));
    // The listener already receives a comma where a point was typed, so the change is made before
    // the signal goes out.
    EXPECT_THAT(v.teclas, ElementsAre('1', '2', ',', '5'));
}

TEST(TextValidador, LosTiposNumericosFiltranCadaTecla)
{
    struct Caso {
        int tipo;
        const char *tecleado;
        const char *queda;
    };
    // The percent sign passes in types 1 and 3. Type 2 takes a hyphen only after a number, so
    // "12-34" stays whole and "--" leaves nothing, and it takes neither comma nor point. Types 0
    // and 5 let every character shown here through.
    const Caso casos[] = {
        {1, "a-b%", "%"},      {3, "x1-2%,", "12%,"}, {4, "-", ""},       {0, "a-b%", "a-b%"},
        {5, "Clave", "Clave"}, {2, "12-34", "12-34"}, {2, "1,2.a", "12"}, {2, "--", ""},
    };
    for (const Caso &c : casos) {
        Validador v(c.tipo);

        v.teclear(QString::fromLatin1(c.tecleado));

        EXPECT_EQ(v.linea()->text(), QString::fromLatin1(c.queda))
            << "tipo " << c.tipo << " tecleado " << c.tecleado;
    }
}

TEST(TextValidador, UnaTeclaRechazadaLlegaConCero)
{
    Validador v(3);

    v.teclear(QStringLiteral("7a"));

    // A refused key is still reported, as 0, so a listener must not take each signal for an
    // accepted character.
    EXPECT_THAT(v.teclas, ElementsAre('7', 0));
}

TEST(TextValidador, UnParDeNumerosAceptaCifrasPeroNoLetras)
{
    Validador v(3);
    // A text set by code does not pass through the key filter, which is how a hyphen gets into a
    // type 3 box. The cursor is then moved to the end so that the next digit lengthens the second
    // number.
    v.caja.Text(QStringLiteral("10-20"));
    v.linea()->end(false);

    v.teclear(QStringLiteral("5x"));

    EXPECT_EQ(v.caja.Text(), QStringLiteral("10-205"));
    EXPECT_TRUE(v.caja.EsParNumerico());
}

// A pasted text that is no number is refused whole and told: its digits alone would make
// another number ("12a3.5" is not 123,5).
TEST(TextValidador, PegarEnUnaCajaNumericaPasaPorElFiltro)
{
    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    Validador v(3);
    v.caja.Caption(QStringLiteral("Cantidad"));
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    QApplication::clipboard()->setText(QStringLiteral("12a3.5"));

    QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(v.linea(), &pegar);

    EXPECT_EQ(v.caja.Text(), QString());
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El campo \"Cantidad\" solo admite números: \"12a3.5\" no es un "
                            "número"));

    // Only one message was announced, so this second paste has to pass in silence. The same key
    // event is sent again, since the text is read from the clipboard at that moment.
    QApplication::clipboard()->setText(QStringLiteral("12.5"));
    QApplication::sendEvent(v.linea(), &pegar);
    EXPECT_EQ(v.caja.Text(), QStringLiteral("12,5")) << "a number passes, its point a comma";
}

// Typed into an amount box, "abc-5000" is four refused keys, each told with the field's name;
// what stands in the box is only what was accepted.
TEST(TextValidador, CadaTeclaRechazadaEnUnMontoSeDiceConElNombreDelCampo)
{
    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    Validador v(1);
    // NombreCampo supplies the name used in the messages, as Caption does in the tests above.
    v.caja.NombreCampo(QStringLiteral("Valor Recibido"));
    for (int i = 0; i < 4; ++i) {
        dialogos->expectMessage(MessagePresenter::Kind::Error);
    }

    v.teclear(QStringLiteral("abc-5000"));

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El campo \"Valor Recibido\" solo admite números",
                            "El campo \"Valor Recibido\" solo admite números",
                            "El campo \"Valor Recibido\" solo admite números",
                            "El campo \"Valor Recibido\" no admite números negativos"));
    EXPECT_EQ(v.caja.Text(), QStringLiteral("5.000"));
    // Nothing pending means that each announced message did appear; the list above also fixes
    // their order.
    EXPECT_EQ(dialogos->pending(), 0);
}

// What the box holds when the screen takes it: the number, or the refusal told with the field's
// name (a text set by the screen never went through the keys).
struct CasoLeer {
    const char *nombre;
    int tipo;
    const char *texto;
    // No number can mean two things: an empty box, which is told nothing, or a refused text, which
    // comes with a message.
    std::optional<double> numero;
    const char *mensaje;
};

class LeerElMonto : public ::testing::TestWithParam<CasoLeer> {};

TEST_P(LeerElMonto, DaElNumeroONombraElCampo)
{
    const CasoLeer &c = GetParam();
    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    TextValidador caja;
    caja.tipo(c.tipo);
    // Two decimals are granted to every type here, type 1 included, which is why 1.234,56 can be
    // read from a box that otherwise takes whole numbers.
    caja.Limites(999999999999.0, 2);
    caja.NombreCampo(QStringLiteral("Valor Recibido"));
    caja.Text(QString::fromUtf8(c.texto));
    if (*c.mensaje) {
        dialogos->expectMessage(MessagePresenter::Kind::Error);
    }

    EXPECT_EQ(caja.Leer(), c.numero);

    EXPECT_EQ(dialogos->texts(),
              *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
}

// Three decimals are refused and not rounded, so 1,005 gives no number. "1e300" is understood as a
// number and fails for its size, not for its letter. The peso sign and the space after it do not
// count: "$ 1.000,50" reads as 1000.5. An amount without grouping, such as "1000,5", is read just
// the same.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerElMonto,
    ::testing::Values(CasoLeer{"Agrupado", 1, "15.000", 15000, ""},
                      CasoLeer{"ConCentavos", 1, "1.234,56", 1234.56, ""},
                      CasoLeer{"Vacio", 1, "", std::nullopt, ""},
                      CasoLeer{
                          "LetrasYSigno", 3, "abc-5000", std::nullopt,
                          "El campo \"Valor Recibido\" solo admite números: \"abc-5000\" no es un "
                          "número"},
                      CasoLeer{"Negativo", 3, "-5000", std::nullopt,
                               "El campo \"Valor Recibido\" no admite números negativos"},
                      CasoLeer{"TresDecimales", 3, "1,005", std::nullopt,
                               "El campo \"Valor Recibido\" admite a lo sumo 2 decimales"},
                      CasoLeer{"Enorme", 3, "1e300", std::nullopt,
                               "El campo \"Valor Recibido\" no admite números mayores que "
                               "999.999.999.999"},
                      CasoLeer{"MilConCincuentaCentavos", 4, "1.000,50", 1000.5, ""},
                      CasoLeer{"MilSinAgruparConUnDecimal", 4, "1000,5", 1000.5, ""},
                      CasoLeer{"ConSignoPeso", 4, "$ 1.000,50", 1000.5, ""},
                      CasoLeer{"SoloLetras", 4, "mil", std::nullopt,
                               "El campo \"Valor Recibido\" solo admite números: \"mil\" no es "
                               "un número"}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST(TextValidador, UnMontoEnteroConCentavosAgrupaLosMilesYDejaLosCentavosComoSeTeclean)
{
    Validador v(1);
    v.caja.Limites(999999999999.0, 2);

    v.teclear(QStringLiteral("1234,5"));
    // Only the whole part is regrouped. The decimals are not filled up to two, so the 6 typed next
    // can still take its place behind the 5.
    EXPECT_EQ(v.caja.Text(), QStringLiteral("1.234,5"));
    v.teclear(QStringLiteral("6"));
    EXPECT_EQ(v.caja.Text(), QStringLiteral("1.234,56"));
    v.caja.Text(QString());
    v.teclear(QStringLiteral("15000"));
    EXPECT_EQ(v.caja.Text(), QStringLiteral("15.000"));
}

// The currency box rewrote every key as a peso amount with two decimals ("$ 1,00" after the
// first key), and a point typed as the thousands' mark turned into the decimal comma, so
// "1.000,50" stopped at its third zero.
TEST(TextValidador, UnMontoEnMonedaSeLeeComoSeTeclea)
{
    struct Caso {
        const char *tecleado;
        const char *queda;
        double numero;
    };
    // While "1.000,50" is typed the box passes through "1.0" and "1.00", groups still short of
    // three digits, and must let them stand until the group is complete. "1000,5" gets its point
    // from the box, and its one decimal is not filled up.
    const Caso casos[] = {
        {"1.000,50", "1.000,50", 1000.5},
        {"1000,5", "1.000,5", 1000.5},
        {"125000", "125.000", 125000},
    };
    for (const Caso &c : casos) {
        auto dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
        // No limits are given, so the two decimals come from type 4 itself.
        Validador v(4);

        v.teclear(QString::fromLatin1(c.tecleado));

        EXPECT_EQ(v.caja.Text(), QString::fromLatin1(c.queda)) << c.tecleado;
        EXPECT_EQ(v.caja.Leer(), c.numero) << c.tecleado;
        // No half-typed amount may raise a message, even if the finished one is right.
        EXPECT_THAT(dialogos->texts(), ::testing::IsEmpty()) << c.tecleado;
    }
}

// A point is the thousands' mark, the comma the decimals': a pasted "10.50" was taken for 1050
// and "1.000.50" for 100050.
TEST(TextValidador, UnMontoPegadoConLosMilesMalAgrupadosSeRechaza)
{
    // Each text has a group of two digits after a point: 50 in the first and second, 00 before the
    // comma in the third. A pasted amount is complete, so a short group is refused, whereas it is
    // let pass while typing.
    for (const char *pegado : {"10.50", "1.000.50", "1.00,5"}) {
        auto dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
        Validador v(4);
        v.caja.NombreCampo(QStringLiteral("Valor Recibido"));
        dialogos->expectMessage(MessagePresenter::Kind::Error);
        QApplication::clipboard()->setText(QString::fromLatin1(pegado));

        QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(v.linea(), &pegar);

        EXPECT_EQ(v.caja.Text(), QString()) << pegado;
        EXPECT_THAT(dialogos->texts(),
                    ElementsAre(QStringLiteral("El campo \"Valor Recibido\" agrupa los miles de a "
                                               "tres cifras y lleva los centavos tras la coma: "
                                               "\"%1\" no es un valor")
                                    .arg(QString::fromLatin1(pegado))));
    }
}

TEST(TextValidador, ElTextoSeDevuelveSinBlancosYVacioMuestraElTitulo)
{
    TextValidador caja;
    caja.Caption(QStringLiteral("Cantidad"));
    // A child of a window that is not shown never counts as visible, so without this the title
    // check for the empty box would fail.
    caja.show();
    auto *titulo = caja.findChild<QLabel *>(QStringLiteral("TextCaption"));

    caja.Text(QStringLiteral("  hola  "));
    EXPECT_EQ(caja.Text(), QStringLiteral("hola"));
    EXPECT_FALSE(titulo->isVisible());

    caja.Text(QString());
    EXPECT_TRUE(titulo->isVisible());
    EXPECT_EQ(titulo->text(), QStringLiteral("Cantidad"));
}

// The type given by tipo() leaves the characters readable, while the same type loaded through
// ReadProperties hides them. The masking touches only the display: Text() still returns 1234.
TEST(TextValidador, ElTipoCincoEnmascaraSoloDesdeLasPropiedades)
{
    TextValidador aMano;
    aMano.tipo(5);
    EXPECT_EQ(aMano.cajaTexto()->echoMode(), QLineEdit::Normal);

    TextValidador guardado;
    guardado.ReadProperties(
        {{QStringLiteral("Tipo"), 5}, {QStringLiteral("Text"), QStringLiteral("1234")}});

    EXPECT_EQ(guardado.cajaTexto()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(guardado.Text(), QStringLiteral("1234"));
    EXPECT_EQ(guardado.WriteProperties().value(QStringLiteral("Tipo")).toInt(), 5);
}

TEST(TextValidador, TipoDosAvisaAlSalirConUnTextoQueNoEsNumeroNiPar)
{
    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    TextValidador caja;
    caja.tipo(2);
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    caja.Text(QStringLiteral("12-"));
    // The check runs when the inner line edit loses the focus, so the event is sent straight to it
    // and no window needs to hold the real focus.
    QFocusEvent salir(QEvent::FocusOut);
    QApplication::sendEvent(caja.cajaTexto(), &salir);
    // A complete pair and a plain number leave without a message. Only one was announced, for
    // "12-", whose second number is missing.
    caja.Text(QStringLiteral("12-30"));
    QApplication::sendEvent(caja.cajaTexto(), &salir);
    caja.Text(QStringLiteral("1230"));
    QApplication::sendEvent(caja.cajaTexto(), &salir);

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, QStringLiteral("El número no es un valor valido"));
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
