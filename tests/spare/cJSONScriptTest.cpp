/*
 * Runs small JSON scripts through cJSONScript::Eval and compares the text they produce. The
 * elements of a script are evaluated in order and their results joined; objects hold commands such
 * as set, if or switch, and a name that is no command becomes a <%NAME(...)%> tag. Variables are
 * kept in the evaluator, so the fixture builds a new one for each test. A scripted presenter plays
 * the user: replies and expected boxes are queued before Eval, which consumes them while it runs.
 */
#include "spare/cJSONScript.h"

#include "data/ModuleMsg.h"

#include "support/ScriptedPresenter.h"

#include <QLocale>

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class cJSONScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
    }
    // A queued box or answer that the script never asked for is still pending here and fails the
    // test.
    void TearDown() override { EXPECT_EQ(dialogos->pending(), 0); }

    std::shared_ptr<ScriptedPresenter> dialogos;
    cJSONScript guion;
};

// One script and the text it must give; nombre becomes part of the test's name, so it must be
// unique and without blanks.
struct CasoGuion {
    const char *nombre;
    const char *guion;
    const char *salida;
};

class GuionTest : public cJSONScriptTest, public ::testing::WithParamInterface<CasoGuion> {};

TEST_P(GuionTest, ProducesTheText)
{
    EXPECT_EQ(guion.Eval(QString::fromUtf8(GetParam().guion)),
              QString::fromUtf8(GetParam().salida));
    // None of these scripts may open a box, so a parser error cannot pass unnoticed behind an
    // empty result.
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

// The comparison cases use 10 and 9 because the order differs by type: as text "10" comes before
// "9", so lt is true and GT false, the reverse of the numeric order. Command names, comparison
// types and compared values ignore case, as SWITCH, GT and 'B' against 'b' show. In tags the name
// is put in capitals, the arguments follow in their written order, and 1.50 loses its final zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, GuionTest,
    ::testing::Values(
        CasoGuion{"TextoYNulo", "['Hola ', null]", "Hola null"},
        CasoGuion{"AsignarYLeer", "[{'set':{'name':'x','value':'5'}},{'get':{'name':'x'}}]", "5"},
        CasoGuion{"LeerConDefecto", "[{'get':{'name':'y','default':'none'}}]", "none"},
        CasoGuion{"MenorComoTexto",
                  "[{'if':{'value1':'10','value2':'9','type':'lt','true':'yes','false':'no'}}]",
                  "yes"},
        CasoGuion{"MayorComoTexto",
                  "[{'if':{'value1':'10','value2':'9','type':'GT','true':'yes','false':'no'}}]",
                  "no"},
        CasoGuion{"IgualSinMayusculas",
                  "[{'if':{'value1':'ABC','value2':'abc','type':'eq','true':'1','false':'0'}}]",
                  "1"},
        CasoGuion{"TipoDesconocidoEsFalso",
                  "[{'if':{'value1':'a','value2':'a','type':'ne','true':'1','false':'0'}}]", "0"},
        CasoGuion{"Seleccion",
                  "[{'switch':{'case':'B','default':'?','items':[{'case':'a','return':'uno'},"
                  "{'case':'b','return':'dos'}]}}]",
                  "dos"},
        CasoGuion{"SeleccionPorDefecto",
                  "[{'SWITCH':{'case':'z','default':'?','items':[{'case':'a','return':'uno'}]}}]",
                  "?"},
        CasoGuion{"SeleccionSinItems", "[{'switch':{'case':'z','default':'-'}}]", "-"},
        CasoGuion{"EtiquetaConArgumentos", "[{'fecha':{'d':'01','m':'02'}}]", "<%FECHA(01,02)%>"},
        CasoGuion{"EtiquetaConTexto", "[{'Hoy':'x'}]", "<%HOY(x)%>"},
        CasoGuion{"EtiquetaConNumero", "[{'total':{'v':1.50,'n':3}}]", "<%TOTAL(1.5,3)%>"},
        CasoGuion{"Retorno", "[{'return':'ok'}]", "ok"},
        CasoGuion{"VariosComandosEnOrden", "[{'a':'1','return':'-','b':'2'}]", "<%A(1)%>-<%B(2)%>"},
        CasoGuion{"Booleanos", "[[true, false]]", "truefalse"},
        CasoGuion{"ObjetoArriba", "{'return':'solo'}", "solo"}),
    [](const ::testing::TestParamInfo<CasoGuion> &info) { return info.param.nombre; });

TEST_F(cJSONScriptTest, VariablesLiveAsLongAsTheObject)
{
    // The value is itself a command; it is evaluated when it is stored, so the variable holds
    // "guardado" and not the object.
    guion.Eval(QStringLiteral("[{'set':{'name':'v','value':{'return':'guardado'}}}]"));

    EXPECT_EQ(guion.Eval(QStringLiteral("[{'get':{'name':'v'}}]")), QStringLiteral("guardado"));
    // A second evaluator does not see the variable, and get without a default yields empty text
    // for an unknown name. QString() compares equal to any empty string.
    EXPECT_EQ(cJSONScript().Eval(QStringLiteral("[{'get':{'name':'v'}}]")), QString());
}

TEST_F(cJSONScriptTest, DecimalsShowAPointUnderACommaLocale)
{
    // A default-constructed QLocale is a copy of the current default, which makes it the value to
    // restore. Colombian Spanish writes decimals with a comma, so formatting by locale would give
    // "1,5".
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));

    const QString salida = guion.Eval(QStringLiteral("[[1.5]]"));
    // Restored right after Eval, since the default locale is shared by the whole process and would
    // leak into later tests.
    QLocale::setDefault(anterior);

    EXPECT_EQ(salida, QStringLiteral("1.5"));
}

// A list holding n - 1 nested lists around 'x': 'x' is evaluated at level n.
QString anidado(int niveles)
{
    // For example, anidado(3) gives [[['x']]]: the outer pair and two more. The argument must be
    // at least 1, because the outer pair is written anyway.
    return u'[' + QString(niveles - 1, u'[') + QStringLiteral("'x'") + QString(niveles - 1, u']') +
           u']';
}

TEST_F(cJSONScriptTest, TheFortySecondNestedLevelIsReplacedByTheNestingMessage)
{
    EXPECT_EQ(guion.Eval(anidado(41)), QStringLiteral("x"));
    // 41 is the last depth that still evaluates and 42 the first that does not. The message
    // appears once even at 45, so the levels below the refused one add nothing.
    EXPECT_EQ(guion.Eval(anidado(42)), QStringLiteral("ERROR: Nesting level exceeded."));
    EXPECT_EQ(guion.Eval(anidado(45)), QStringLiteral("ERROR: Nesting level exceeded."));
    // mid(1) removes the outer bracket of the nested text, so 'a' becomes its neighbour in the
    // same outer list and the depth stays 45. The 'a' must survive in front of the message.
    EXPECT_EQ(guion.Eval(QStringLiteral("['a',") + anidado(45).mid(1)),
              QStringLiteral("aERROR: Nesting level exceeded."))
        << "the levels above go on";
}

TEST_F(cJSONScriptTest, AScriptThatCannotBeReadShowsTheReaderErrorsAndGivesNothing)
{
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(guion.Eval(QStringLiteral("{")), QString());

    // An ASSERT, because the lines below index the first box and must not run on an empty list.
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown()[0].text, QStringLiteral("Missing '}': {\r\n"));
    EXPECT_EQ(dialogos->shown()[0].title, QStringLiteral("Parser Error"));
}

TEST_F(cJSONScriptTest, AnythingButAListOrObjectIsAParserError)
{
    dialogos->expectMessage(Kind::Error);

    // Text that opens neither a list nor an object gets the general "Invalid JSON", unlike the
    // broken object above, which shows what the reader found missing.
    EXPECT_EQ(guion.Eval(QStringLiteral("hola")), QString());

    EXPECT_EQ(dialogos->texts(), QStringList{QStringLiteral("Invalid JSON")});
}

TEST_F(cJSONScriptTest, AlertShowsAnInformationBoxAndOutputsNothing)
{
    dialogos->expectMessage(Kind::Information);

    const QString salida =
        guion.Eval(QStringLiteral("['a',{'alert':{'message':'Listo','title':'Aviso'}},'b']"));

    // The alert stands between two texts, so anything it put out would show up between a and b.
    EXPECT_EQ(salida, QStringLiteral("ab"));
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown()[0].text, QStringLiteral("Listo"));
    EXPECT_EQ(dialogos->shown()[0].title, QStringLiteral("Aviso"));
}

TEST_F(cJSONScriptTest, InputOutputsTheAnswerStartingFromTheDefault)
{
    dialogos->answerText(QStringLiteral("Ana"));
    // No answer, for the second box; it adds nothing, so the result ends at the bar. Answers are
    // used in the order in which they are queued.
    dialogos->answerText(std::nullopt);

    const QString salida = guion.Eval(
        QStringLiteral("[{'input':{'prompt':'Nombre','title':'Cliente','default':'x'}},'|',"
                       "{'input':{'prompt':'Otro'}}]"));

    EXPECT_EQ(salida, QStringLiteral("Ana|"));
    EXPECT_EQ(dialogos->shown()[0].text, QStringLiteral("Nombre"));
    EXPECT_EQ(dialogos->shown()[0].title, QStringLiteral("Cliente"));
    EXPECT_EQ(dialogos->lastInitialText(), QString()) << "the second box starts empty";
}

TEST_F(cJSONScriptTest, InputShowsItsDefaultAnswer)
{
    dialogos->answerText(QStringLiteral("y"));

    // The default is a command and not plain text, which shows that it is evaluated before the box
    // opens with it.
    guion.Eval(QStringLiteral("[{'input':{'prompt':'p','default':{'return':'sugerido'}}}]"));

    EXPECT_EQ(dialogos->lastInitialText(), QStringLiteral("sugerido"));
}

TEST_F(cJSONScriptTest, SwitchEvaluatesItsDefaultEvenWhenAnItemMatches)
{
    // The expected box belongs to the default branch, although 'a' matches the item 'A'. A default
    // with side effects therefore acts on each switch, and the text it yields is dropped when an
    // item matches.
    dialogos->expectMessage(Kind::Information);

    const QString salida =
        guion.Eval(QStringLiteral("[{'switch':{'case':'a','default':{'alert':{'message':'d'}},"
                                  "'items':[{'case':'A','return':'uno'}]}}]"));

    EXPECT_EQ(salida, QStringLiteral("uno"));
    EXPECT_EQ(dialogos->texts(), QStringList{QStringLiteral("d")});
}

} // namespace
