/*
 * Walks the chart of accounts browser as an operator would, pressing buttons by caption and
 * reading back the title, the path grid and the form for a new account. The levels are the button
 * arrays Boton, BotonA, BotonB, BotonC and BotonD, from the classes down to the auxiliaries, and a
 * choice in one brings up the next. The tests cover moving down and back, the code proposed for a
 * new account, and saving it after a question. Rows added to PUC by a test must be there before
 * the level that lists them is opened.
 */
#include "screens/accounting/FrmRMes.h"
#include "screens/accounting/PanelPlanCuentas.h"

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "PruebaFrmRMes.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The chart browser of the accounting screen over the chart a new database carries.
class PanelPlanCuentasTest : public PruebaFrmRMes {
protected:
    // The panel is opened through the screen's own operation and not with show(), because that
    // operation also disables the screen's controls, which the first test checks.
    void SetUp() override
    {
        PruebaFrmRMes::SetUp();
        abrir();
        panel = pantalla->findChild<PanelPlanCuentas *>("Frame1B");
        pantalla->AbrirPlanCuentas();
    }
    // The buttons of an array that show, in index order.
    QList<QPushButton *> botones(const QString &arreglo)
    {
        QList<QPushButton *> r;
        // The search stops at the first index with no button, so an array must be numbered from 0
        // without gaps. A hidden button is skipped and does not end the loop.
        for (int i = 0;; ++i) {
            auto *b = panel->findChild<QPushButton *>(arreglo + "_" + QString::number(i));
            if (!b) {
                break;
            }
            if (b->isVisible()) {
                r << b;
            }
        }
        return r;
    }
    QStringList captions(const QString &arreglo)
    {
        QStringList r;
        for (QPushButton *b : botones(arreglo)) {
            r << b->text();
        }
        return r;
    }
    // Touches the button of the array whose caption begins with the text.
    void pulsar(const QString &arreglo, const QString &texto)
    {
        for (QPushButton *b : botones(arreglo)) {
            if (b->text().startsWith(texto)) {
                // The click changes which buttons show, so the collected list is out of date and
                // the helper returns at once. Pending events run first, so that the next lookup
                // sees the finished level.
                b->click();
                QCoreApplication::processEvents();
                return;
            }
        }
        // FAIL leaves only this helper; the calling test goes on with its next step.
        FAIL() << "no button " << texto.toStdString() << " in " << arreglo.toStdString();
    }
    // Tries a label, then a line edit, then a button. The last lookup is not checked, so the name
    // must belong to one of the three.
    QString texto(const QString &nombre)
    {
        if (auto *l = panel->findChild<QLabel *>(nombre)) {
            return l->text();
        }
        if (auto *e = panel->findChild<QLineEdit *>(nombre)) {
            return e->text();
        }
        return panel->findChild<QPushButton *>(nombre)->text();
    }
    bool visible(const QString &nombre) { return panel->findChild<QWidget *>(nombre)->isVisible(); }
    // One entry per level, five in all. A level not reached gives an empty string, and a filled
    // first cell implies a filled second one.
    QStringList ruta()
    {
        auto *g = panel->findChild<QTableWidget *>("FlexAuxiliar");
        QStringList r;
        for (int f = 0; f < 5; ++f) {
            r << (g->item(f, 0) ? g->item(f, 0)->text() + " " + g->item(f, 1)->text() : QString());
        }
        return r;
    }
    // From the classes down to the sub-account 110505 of the cash accounts.
    void hastaCaja()
    {
        pulsar("Boton", "ACTIVO");
        pulsar("BotonA", "DISPONIBLE");
        // The caption holds the name, a line break and the code; including the code ties the step
        // to account 1105.
        pulsar("BotonB", "CAJA\r\n1105");
    }

    PanelPlanCuentas *panel = nullptr;
};

TEST_F(PanelPlanCuentasTest, AbreEnLasNueveClasesConLaPantallaApagadaYCerrarLaEnciende)
{
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), QStringLiteral("Generacion Comprobante Diario"));
    EXPECT_THAT(captions("Boton"),
                ElementsAre("ACTIVO", "PASIVO", "PATRIMONIO", "INGRESOS", "GASTOS",
                            "COSTOS DE VENTAS", "COSTOS DE PRODUCCIÓN O DE OPERACIÓN",
                            "CUENTAS DE ORDEN DEUDORAS", "CUENTAS DE ORDEN ACREEDORAS"));
    for (const char *apagado :
         {"cboMes", "txtAnio", "cmdPyG", "cmdBalanceGeneral", "cmdBalancePrueba", "msgPrincipal"}) {
        EXPECT_FALSE(pantalla->findChild<QWidget *>(apagado)->isEnabled()) << apagado;
    }
    EXPECT_FALSE(pantalla->findChild<QAction *>("mnuInformes")->isEnabled());
    EXPECT_FALSE(pantalla->findChild<QAction *>("mnuCierreMensual")->isEnabled());

    // Going down first gives the close something to undo; from the top level, the empty path and
    // the return to the classes would prove nothing.
    hastaCaja();
    panel->findChild<QPushButton *>("lblCerrarFrmCuentas")->click();

    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(pantalla->findChild<QWidget *>("cmdBalancePrueba")->isEnabled());
    EXPECT_TRUE(pantalla->findChild<QAction *>("mnuCierreMensual")->isEnabled());
    EXPECT_THAT(ruta(), ElementsAre("", "", "", "", ""));
    pantalla->AbrirPlanCuentas();
    EXPECT_EQ(botones("Boton").size(), 9) << "the nine classes again";
    EXPECT_TRUE(botones("BotonC").isEmpty());
}

TEST_F(PanelPlanCuentasTest, CadaNivelMuestraSusHijosYElCaminoElegido)
{
    pulsar("Boton", "ACTIVO");
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("ACTIVO"));
    EXPECT_EQ(captions("BotonA").first(), QStringLiteral("DISPONIBLE"));
    EXPECT_EQ(captions("BotonA").last(), QStringLiteral("Regresar"));
    // At the group level no new account can be added; the button appears one level lower, among
    // the accounts.
    EXPECT_FALSE(visible("BotoNvo"));

    pulsar("BotonA", "DISPONIBLE");
    EXPECT_THAT(captions("BotonB"),
                ElementsAre("CAJA\r\n1105", "BANCOS\r\n1110", "REMESAS EN TRÁNSITO\r\n1115",
                            "CUENTAS DE AHORRO\r\n1120", "FONDOS\r\n1125", "Regresar"));
    EXPECT_EQ(texto("BotoNvo"), QStringLiteral("Nueva Cuenta"));
    EXPECT_TRUE(botones("BotonA").isEmpty()) << "the groups went";

    pulsar("BotonB", "CAJA");
    pulsar("BotonC", "CAJA GENERAL");
    EXPECT_THAT(ruta(),
                ElementsAre("1 ACTIVO", "11 DISPONIBLE", "1105 CAJA", "110505 CAJA GENERAL", ""));
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("CAJA GENERAL\r\n110505"));

    // Going down titles the level with name and code, while going back leaves the name alone.
    pulsar("BotonD", "Regresar");
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("CAJA"));
    EXPECT_FALSE(botones("BotonC").isEmpty());
    pulsar("BotonC", "Regresar");
    pulsar("BotonB", "Regresar");
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("ACTIVO"));
    // Going back from the accounts empties the rows below the group but keeps the group last
    // chosen in the path.
    EXPECT_THAT(ruta(), ElementsAre("1 ACTIVO", "11 DISPONIBLE", "", "", ""));
    pulsar("BotonA", "Regresar");
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("Plan Unico de Cuentas"));
    EXPECT_EQ(botones("Boton").size(), 9);
}

TEST_F(PanelPlanCuentasTest, NuevaCuentaProponeElPrimerNumeroLibreDelGrupo)
{
    pulsar("Boton", "ACTIVO");
    pulsar("BotonA", "DISPONIBLE");

    panel->findChild<QPushButton *>("BotoNvo")->click();

    EXPECT_EQ(texto("Lbl20"), QStringLiteral("Nueva Cuenta"));
    // A new account takes the group's code plus two digits. The lowest in the chart's group 11 is
    // 1105, so the first free one is 1101.
    EXPECT_EQ(texto("TxtCodNvo"), QStringLiteral("1101"));
    EXPECT_TRUE(visible("FrmNvoCod"));
    EXPECT_FALSE(visible("BotoNvo"));
}

TEST_F(PanelPlanCuentasTest, UnaSubcuentaSinAuxiliaresVuelveASusHermanasYProponeSuPrimero)
{
    hastaCaja();

    // This sub-account has no auxiliaries, so there is no lower level to show and its siblings
    // stay on screen.
    pulsar("BotonC", "CAJAS MENORES");

    EXPECT_THAT(captions("BotonC"), ElementsAre("CAJA GENERAL\r\n110505", "CAJAS MENORES\r\n110510",
                                                "MONEDA EXTRANJERA\r\n110515", "Regresar"));
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("CAJA")) << "the title names its account";
    EXPECT_EQ(texto("Lbl20"), QStringLiteral("Nuevo Auxiliar"));
    // An auxiliary is the sub-account's code plus three digits: 110510 with 001 gives 110510001.
    EXPECT_EQ(texto("TxtCodNvo"), QStringLiteral("110510001"));
    // The current code is the sub-account pressed, although the title still names the account
    // above it.
    EXPECT_EQ(panel->codigoActual(), QStringLiteral("110510"));
    EXPECT_FALSE(visible("BotoNvo"));
}

TEST_F(PanelPlanCuentasTest, TreceHijosYRegresarSeDisponenEnTresFilasDeCinco)
{
    // The chart offers twelve sub-accounts of 1540; a thirteenth of the business's own.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PUC (Codigo, Nombre) VALUES ('154097', 'MOTOS')"),
              1);
    pulsar("Boton", "ACTIVO");
    pulsar("BotonA", "PROPIEDADES");
    pulsar("BotonB", "FLOTA Y EQUIPO DE TRANSPORTE");

    const QList<QPushButton *> b = botones("BotonC");
    // Twelve from the chart, the one added here and "Regresar" make 14 buttons, laid out as 5, 5
    // and 4.
    ASSERT_EQ(b.size(), 14);
    QSet<int> filas;
    QSet<int> columnas;
    // The sets drop repeated positions, so their sizes are the numbers of rows and columns.
    for (QPushButton *x : b) {
        filas << x->y();
        columnas << x->x();
    }
    EXPECT_EQ(filas.size(), 3);
    EXPECT_EQ(columnas.size(), 5);
    // The sixth button lies directly under the first, with no space between the rows.
    EXPECT_EQ(b.at(5)->y(), b.at(0)->y() + b.at(0)->height()) << "left to right, then down";
    EXPECT_GE(b.at(0)->height(), 48);
}

// Choosing an auxiliary proposes one more beside it: the first gap, or after the last.
struct CasoAuxiliar {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *nombre;
    // Code of the extra auxiliary, stored as "CAJA DOS".
    const char *otro;
    // Start of the caption to press among the auxiliaries.
    const char *elegido;
    const char *propuesto;
};

class AuxiliarTest : public PanelPlanCuentasTest,
                     public ::testing::WithParamInterface<CasoAuxiliar> {};

TEST_P(AuxiliarTest, ProponeElHuecoODespuesDelUltimo)
{
    const CasoAuxiliar &c = GetParam();
    // Inserted before the walk down, so that the auxiliary is among the buttons when its level
    // opens.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PUC (Codigo, Nombre) VALUES (?, 'CAJA DOS')",
                                   {QString::fromLatin1(c.otro)}),
              1);
    hastaCaja();
    pulsar("BotonC", "CAJA GENERAL");

    pulsar("BotonD", QString::fromLatin1(c.elegido));

    EXPECT_EQ(texto("TxtCodNvo"), QString::fromLatin1(c.propuesto));
    EXPECT_EQ(texto("Lbl20"), QStringLiteral("Nuevo Auxiliar"));
    EXPECT_EQ(texto("LblCuenta"), QStringLiteral("CAJA GENERAL\r\n110505"))
        << "choosing an auxiliary leaves its sub-account named";
}

// 110505001 is already taken. With 110505003 added, the gap 110505002 is proposed whichever of the
// two is pressed; with 110505002 added there is no gap, so the proposal is 110505003.
INSTANTIATE_TEST_SUITE_P(
    Casos, AuxiliarTest,
    ::testing::Values(CasoAuxiliar{"HuecoElegidoElPrimero", "110505003", "CAJA GENERAL",
                                   "110505002"},
                      CasoAuxiliar{"HuecoElegidoElOtro", "110505003", "CAJA DOS", "110505002"},
                      CasoAuxiliar{"SinHueco", "110505002", "CAJA DOS", "110505003"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Enter in the name box asks first; only Yes adds the account.
TEST_F(PanelPlanCuentasTest, SoloElSiGuardaLaCuentaYNoOCancelarNoCambianNada)
{
    pulsar("Boton", "ACTIVO");
    pulsar("BotonA", "DISPONIBLE");
    panel->findChild<QPushButton *>("BotoNvo")->click();
    auto *nombre = panel->findChild<QLineEdit *>("TxtNvoNomb");
    nombre->setText("CAJA FUERTE");
    const int antes = contar("SELECT COUNT(*) FROM PUC");

    // The answer is set beforehand because the question is asked and answered inside the save
    // call.
    dialogos->answerQuestion(false);
    panel->GuardarCuentaNueva();
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Esta seguro de Ingresar este nuevo Codigo?"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PUC"), antes);
    // After a No the code, the name and the form all stay, so the operator can go on from there.
    EXPECT_EQ(texto("TxtCodNvo"), QStringLiteral("1101"));
    EXPECT_EQ(texto("TxtNvoNomb"), QStringLiteral("CAJA FUERTE"));
    EXPECT_TRUE(visible("FrmNvoCod"));

    dialogos->answerQuestion(true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The Yes goes in through the Enter key, which shows that the name box leads to the same save
    // as the direct call above.
    QCoreApplication::sendEvent(nombre, &enter);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PUC WHERE Codigo = '1101' AND Nombre = 'CAJA FUERTE'"),
              1);
    EXPECT_TRUE(texto("TxtCodNvo").isEmpty());
    EXPECT_TRUE(texto("TxtNvoNomb").isEmpty());
    EXPECT_FALSE(visible("FrmNvoCod"));
}

TEST_F(PanelPlanCuentasTest, UnaCuentaSinNombreOYaExistenteSeRechazaConSuMotivo)
{
    pulsar("Boton", "ACTIVO");
    pulsar("BotonA", "DISPONIBLE");
    panel->findChild<QPushButton *>("BotoNvo")->click();
    const int antes = contar("SELECT COUNT(*) FROM PUC");

    // The question comes before the checks, so even an account without a name needs a Yes before
    // its error appears.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);
    panel->GuardarCuentaNueva();
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Escriba el nombre de la nueva cuenta"));

    // Overwrites the proposed code with one the chart already has, which leaves the duplicate as
    // the only reason to refuse.
    panel->findChild<QLineEdit *>("TxtCodNvo")->setText("1105");
    panel->findChild<QLineEdit *>("TxtNvoNomb")->setText("OTRA CAJA");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);
    panel->GuardarCuentaNueva();
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("La cuenta 1105 ya existe en el plan de cuentas"));
    // Compared with the count taken before both attempts, so it covers the missing name and the
    // duplicate together.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PUC"), antes);
    EXPECT_EQ(texto("TxtNvoNomb"), QStringLiteral("OTRA CAJA")) << "kept for a correction";
}

} // namespace
