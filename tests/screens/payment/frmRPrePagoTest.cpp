/*
 * Checks the screen that records prepaid deposits and shows the statement of an account. Deposits
 * are entered on the first tab and consulted on the second, which is the one the screen opens on.
 * An account is a number together with its kind, so the same number under two kinds gives two
 * statements. The helpers abono and consultar fill the boxes directly, while one test goes through
 * the touch keyboard, and a table of invalid deposits checks that the first problem is reported
 * and nothing is stored.
 */
#include "screens/payment/frmRPrePago.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TecladoTactil.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class frmRPrePagoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        // The working date and the user are set before the screen is shown.
        clsUsuario u;
        u.setNombre(QStringLiteral("ANA CAJERA"));
        setUsuarioActual(u);
        pantalla.show();
    }
    template <typename T> T *control(const QString &nombre)
    {
        T *c = pantalla.findChild<T *>(nombre);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A wrong name is logged here before the caller uses the null pointer.
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    void abono(const QString &numero, int tipo, int especie, const QString &valor)
    {
        // All four fields are set on each call, since a successful save clears the form. An index
        // of -1 leaves a list without a selection.
        control<TextValidador>("txtIdPrepago")->Text(numero);
        control<QComboBox>("cmbTipoPrepago")->setCurrentIndex(tipo);
        control<QComboBox>("cmbEspecie")->setCurrentIndex(especie);
        control<TextValidador>("txtValor")->Text(valor);
        control<BtnGeneral>("cmdGrabar")->findChild<QAbstractButton *>("cmdGeneral")->click();
    }
    void consultar(int tipo, const QString &numero)
    {
        control<QComboBox>("cboTipoConsulta")->setCurrentIndex(tipo);
        control<TextValidador>("txtIdConsulta")->Text(numero);
        // Calls the query itself instead of sending Enter; the path through Enter is covered by
        // the touch keyboard test.
        pantalla.ConsultarCuenta();
    }

    frmRPrePago pantalla;
};

TEST_F(frmRPrePagoTest, DosAbonosDeUnaManillaSonSuExtractoYSuSaldo)
{
    EXPECT_EQ(control<QTabWidget>("SSTab1")->currentIndex(), 1) << "opens on the statement";
    // One confirmation for each deposit below.
    dialogos->expectMessage(Kind::Information);
    dialogos->expectMessage(Kind::Information);

    abono("77", 0, 0, "20000");
    // The same number and kind as the first deposit but another means of payment, so both belong
    // to one account.
    abono("77", 0, 1, "30000");
    consultar(0, "77");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro Completo", "Registro Completo"));
    // The entry form is emptied after saving, ready for the next deposit.
    EXPECT_TRUE(control<TextValidador>("txtIdPrepago")->Text().isEmpty());
    EXPECT_EQ(control<QComboBox>("cmbEspecie")->currentIndex(), -1);
    auto *g = control<FlexGridReport>("fgrFacturasConsulta");
    // The heading and two deposits. The cells are read next, so the test stops if a row is
    // missing.
    ASSERT_EQ(g->rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("DETALLE")), "ABONO Efectivo");
    EXPECT_EQ(g->TextMatrix(2, QStringLiteral("DETALLE")), "ABONO Tarjeta");
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("VAL")), "20.000");
    EXPECT_EQ(g->TextMatrix(2, QStringLiteral("VAL")), "30.000");
    EXPECT_EQ(control<QLabel>("lblTotal")->text(), "Saldo Total 50.000");

    // The grid pointer stays good across queries. With no movements only the heading is left and
    // the total is 0, not that of the previous account.
    consultar(1, "77");
    EXPECT_EQ(g->rows(), 1) << "the loyalty card 77 is another account";
    EXPECT_EQ(control<QLabel>("lblTotal")->text(), "Saldo Total 0");
}

TEST_F(frmRPrePagoTest, ConCentavosElExtractoYElSaldoLlevanDosDecimales)
{
    cfg().cfgFacturacionDecimales = true;
    dialogos->expectMessage(Kind::Information);
    dialogos->expectMessage(Kind::Information);
    // The comma is the decimal mark when typing. 20000,5 + 1250,25 gives 21.250,75, and the single
    // decimal of the first is padded to two.
    abono("77", 0, 0, "20000,5");
    abono("77", 0, 1, "1250,25");

    consultar(0, "77");

    auto *g = control<FlexGridReport>("fgrFacturasConsulta");
    ASSERT_EQ(g->rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("VAL")), "20.000,50");
    EXPECT_EQ(g->TextMatrix(2, QStringLiteral("VAL")), "1.250,25");
    EXPECT_EQ(control<QLabel>("lblTotal")->text(), "Saldo Total 21.250,75");
    captura::pantalla(QStringLiteral("extracto-prepago-centavos"));
}

TEST_F(frmRPrePagoTest, SinTipoElegidoSeConsultaLaTarjeta)
{
    dialogos->expectMessage(Kind::Information);
    // Deposited under kind 1. The query without a kind must find it, which shows that -1 is taken
    // as that kind.
    abono("55", 1, 0, "12000");

    consultar(-1, "55");

    EXPECT_EQ(control<FlexGridReport>("fgrFacturasConsulta")->rows(), 2);
}

// On a screen without keys the number and the amount are typed on the touch keyboard, key by key
// through each box's rules, and its "ENTER" is the box's Enter: the number moves on to the kind,
// and on the statement it loads the account.
TEST_F(frmRPrePagoTest, ElAbonoYLaConsultaSeEscribenConElTecladoTactil)
{
    dialogos->expectMessage(Kind::Information);
    auto *pestanas = control<QTabWidget>("SSTab1");
    pestanas->setCurrentIndex(0);
    // Lets the tab change take effect before its box is touched.
    QApplication::processEvents();
    auto *numero = control<TextValidador>("txtIdPrepago");
    EXPECT_EQ(tocar::teclado(numero->cajaTexto(), "305", true, "prepago-teclado-abono"), "Teclado");
    EXPECT_EQ(numero->Text(), "305");
    // The keyboard's Enter moved the focus here from the number box.
    EXPECT_EQ(pantalla.focusWidget(), control<QComboBox>("cmbTipoPrepago"));
    control<QComboBox>("cmbTipoPrepago")->setCurrentIndex(0);
    control<QComboBox>("cmbEspecie")->setCurrentIndex(0);
    auto *valor = control<TextValidador>("txtValor");
    EXPECT_EQ(tocar::teclado(valor->cajaTexto(), "15000"), "Teclado");
    // This box keeps the digits as typed, without grouping; the statement groups them.
    EXPECT_EQ(valor->Text(), "15000");
    control<BtnGeneral>("cmdGrabar")->findChild<QAbstractButton *>("cmdGeneral")->click();
    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro Completo"));

    pestanas->setCurrentIndex(1);
    // The consult box is on the other tab, which must be laid out before it is touched.
    QApplication::processEvents();
    control<QComboBox>("cboTipoConsulta")->setCurrentIndex(0);
    // ConsultarCuenta is not called in this test, so the rows below can come only from the
    // keyboard's Enter.
    auto *consulta = control<TextValidador>("txtIdConsulta");
    EXPECT_EQ(tocar::teclado(consulta->cajaTexto(), "305", true, "prepago-teclado-consulta"),
              "Teclado");

    auto *g = control<FlexGridReport>("fgrFacturasConsulta");
    ASSERT_EQ(g->rows(), 2) << "the keyboard's ENTER loaded the statement";
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("DETALLE")), "ABONO Efectivo");
    EXPECT_EQ(control<QLabel>("lblTotal")->text(), "Saldo Total 15.000");
}

// The checks of a deposit on the screen: what is said and that nothing is written.
struct CasoAbono {
    // Suffix of the test name: unique, and without spaces or punctuation.
    const char *nombre;
    const char *numero;
    // List indexes, with -1 for nothing chosen.
    int tipo;
    int especie;
    const char *valor;
    const char *mensaje;
};

class AbonoInvalidoTest : public frmRPrePagoTest,
                          public ::testing::WithParamInterface<CasoAbono> {};

TEST_P(AbonoInvalidoTest, NoSeGuardaYSeDiceElPrimerProblema)
{
    const CasoAbono c = GetParam();
    // A single error is queued and a single text accepted, so a deposit with several problems must
    // stop at the first.
    dialogos->expectMessage(Kind::Error);

    abono(QString::fromUtf8(c.numero), c.tipo, c.especie, QString::fromUtf8(c.valor));

    EXPECT_THAT(dialogos->texts(), ElementsAre(QString::fromUtf8(c.mensaje)));
    // Deposits are rows of CXPG, and SetUp adds none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbonoInvalidoTest,
    ::testing::Values(CasoAbono{"TodoVacio", "", -1, -1, "",
                                "Debe escribir un numero de tarjeta o servicio"},
                      CasoAbono{"SinEspecie", "77", 0, -1, "100",
                                "Debe seleccionar la especie del medio de pago"},
                      CasoAbono{"SinTipo", "77", -1, 0, "100", "Debe seleccionar un tipo prepago"},
                      CasoAbono{"AbonoDeCero", "77", 0, 0, "0", "Error en el valor del abono"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
