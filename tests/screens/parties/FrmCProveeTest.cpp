/*
 * Drives the account form of one counterparty through its widgets and checks what reaches the
 * ledger, the till and the printer. The tests seed ledger rows, open the form on a party id, then
 * set a limit date, press buttons or tap grid cells. Dialogs are scripted on dialogos before the
 * action that raises them, because the form asks while that action is still running. Vouchers are
 * not followed to paper in the payment tests: a hook on EnlaceImpresionCxPg notes each request, so
 * its moment can be checked against the commit and the final message.
 */
#include "screens/parties/FrmCProvee.h"

#include "PruebaCuentasTercero.h"

#include "parties/EnlaceImpresionCxPg.h"

#include "controls/BtnGeneral.h"

#include "support/FakePrinters.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// A payable of 80 000 and a receivable of 30 000 of the employee, and a later receivable of
// 5 000; the working date is 2024-05-25.
class FrmCProveeTest : public PruebaCuentasTercero {
protected:
    void SetUp() override
    {
        // The parent goes first, since the printer folder below is taken from its base.
        PruebaCuentasTercero::SetUp();
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        cfg().cfgImprimirFacturaEn = "Caja";
        // Each voucher request becomes "id|transaction state|dialogs shown so far". With id 7,
        // "7|confirmada|0" means that it came after the commit and before any message. The lambda
        // captures this, so it must be removed before the fixture goes away.
        EnlaceImpresionCxPg::setRegistroCompra([this](qint32 id, const QString &) {
            comprobantes << QStringLiteral("%1|%2|%3")
                                .arg(id)
                                .arg(ConexionBD().inTransaction() ? "abierta" : "confirmada")
                                .arg(dialogos->shown().size());
        });
    }
    void TearDown() override
    {
        // The form goes while the parent's test data still stands. The hook is static and would
        // otherwise keep pointing at a destroyed fixture in the next test.
        form.reset();
        EnlaceImpresionCxPg::setRegistroCompra({});
        PruebaCuentasTercero::TearDown();
    }
    // The sign tells the side: negative is payable, positive receivable. The sum is -45 000 in
    // all, and -50 000 up to 10 May, which leaves out the last row.
    void tresMovimientos()
    {
        movimiento(8, -80000, "2024-05-02");
        movimiento(8, 30000, "2024-05-04");
        movimiento(8, 5000, "2024-05-20");
    }
    void abrir(int id = 8)
    {
        form = std::make_unique<FrmCProvee>();
        // The id is set before show(), as the tests read the title and the rows right after this
        // call.
        form->idTercero = id;
        form->resize(1024, 700);
        form->show();
    }
    QTableWidget *grilla() { return control<QTableWidget>(form.get(), "msgDetalleCuenta"); }
    QString total() { return control<QLabel>(form.get(), "lblTotal")->text(); }
    // Changing the date is not taken as enough: the filter button is pressed after it, so the
    // click works with the new limit.
    void fecha(const QDate &d)
    {
        control<QDateEdit>(form.get(), "DTPickerFecha")->setDate(d);
        control<QPushButton>(form.get(), "CommandFiltarFecha")->click();
    }
    // Opens the payment step, picks the means by its button number (0 cash, 1 card) and confirms
    // with Command6. The first step emits the signal itself, which runs the connected slots even
    // if the button is disabled, so a test about rights has to check isEnabled() instead.
    void pagar(int medio)
    {
        emit control<BtnGeneral>(form.get(), "cmdPagar")->Click();
        control<QRadioButton>(form.get(), QStringLiteral("MatOp1_%1").arg(medio))->click();
        control<QPushButton>(form.get(), "Command6")->click();
    }
    QStringList filasGrilla()
    {
        QStringList l;
        for (int f = 0; f < grilla()->rowCount(); ++f) {
            QStringList c;
            // Columns 2 to 6 are date, concept, amount, user and time. Every one of them needs an
            // item in the table, because item() returns null for a cell without one and the text
            // is read straight from it.
            for (int k = 2; k < 7; ++k) {
                c << grilla()->item(f, k)->text();
            }
            l << c.join('|');
        }
        return l;
    }

    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<FrmCProvee> form;
    QStringList comprobantes;
};

TEST_F(FrmCProveeTest, ElEstadoHastaLaFechaLimiteConSuTotalYColor)
{
    tresMovimientos();
    abrir();

    EXPECT_EQ(form->windowTitle(), "Poveedor --> EMPLEADO DOS");
    EXPECT_THAT(filasGrilla(), ElementsAre("2024-05-02|Nota|-80.000|ANA|09:00:00",
                                           "2024-05-04|Nota|30.000|ANA|09:00:00",
                                           "2024-05-20|Nota|5.000|ANA|09:00:00"));
    EXPECT_EQ(total(), "Por Pagar -45.000");

    fecha(QDate(2024, 5, 10));
    // A limit of 10 May keeps the rows of 2 and 4 May: -80 000 + 30 000 = -50 000. With 3 May only
    // the -80 000 is left.
    EXPECT_EQ(filasGrilla().size(), 2);
    EXPECT_EQ(total(), "Por Pagar -50.000");
    EXPECT_EQ(grilla()->palette().color(QPalette::Base), QColor(255, 0, 0));

    fecha(QDate(2024, 5, 3));
    EXPECT_EQ(total(), "Por Pagar -80.000");

    // Nothing pending up to that date: no total of the earlier date stays in view.
    fecha(QDate(2024, 5, 1));
    EXPECT_EQ(grilla()->rowCount(), 0);
    EXPECT_EQ(total(), "");
}

// With cents the amounts carry two decimals, and a balance owed to the business reads "Por Cobrar".
TEST_F(FrmCProveeTest, ConCentavosLosValoresYElTotalLlevanDosDecimales)
{
    // Set before the form is built, so that its first fill already uses cents. The total is 1
    // 250.50 - 200.25 = 1 050.25.
    cfg().cfgFacturacionDecimales = true;
    movimiento(8, 1250.5, "2024-05-02");
    movimiento(8, -200.25, "2024-05-03");
    abrir();

    EXPECT_THAT(filasGrilla(), ElementsAre("2024-05-02|Nota|1.250,50|ANA|09:00:00",
                                           "2024-05-03|Nota|-200,25|ANA|09:00:00"));
    EXPECT_EQ(total(), "Por Cobrar 1.050,25");
    captura::pantalla(QStringLiteral("proveedor-centavos"));
}

struct CasoLiquidacion {
    const char *nombre;
    // Number of the MatOp1_ button to press; especie below is the text that this choice must leave
    // in both the ledger and the till.
    int medio;
    const char *especie;
};

class LiquidacionTest : public FrmCProveeTest,
                        public ::testing::WithParamInterface<CasoLiquidacion> {};

// Pays with the limit at 10 May, so one of the three movements lies outside the payment and has to
// come through it unchanged.
TEST_P(LiquidacionTest, PagarSaldaLoPendienteHastaLaFechaEnUnaSalidaDeCaja)
{
    const CasoLiquidacion &caso = GetParam();
    tresMovimientos();
    abrir();
    fecha(QDate(2024, 5, 10));
    dialogos->expectMessage(Kind::Information);

    pagar(caso.medio);

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, "Proceso completo");
    EXPECT_EQ(dialogos->shown().at(0).title, "CASA ZAFIRO");
    const QString e = caso.especie;
    // The two rows inside the limit turn to Cancelado and take the means and the working date as
    // payment date. The row of 20 May stays Pendiente with both of those fields empty.
    EXPECT_THAT(libro(),
                ElementsAre("Cuenta Por Pagar|-80000|Cancelado|0|ND|0|" + e + "|2024-05-25|Nota",
                            "Cuenta Por Cobrar|30000|Cancelado|0|ND|0|" + e + "|2024-05-25|Nota",
                            "Cuenta Por Cobrar|5000|Pendiente|0|ND|0|||Nota"));
    // One till row carries the net amount, -80 000 + 30 000 = -50 000, and not one row for each
    // settled movement.
    EXPECT_THAT(caja(), ElementsAre("88|Pago Proveedores|-50000|Pago Proveedores|Cancelado|" + e));
    // The till holds a single row here, so this is the id that the voucher must carry. The
    // trailing 0 proves that it was requested before "Proceso completo" appeared.
    const int recibo = contar("SELECT IdComanda FROM COMANCYG");
    EXPECT_THAT(comprobantes, ElementsAre(QStringLiteral("%1|confirmada|0").arg(recibo)))
        << "the voucher of the till row, once the payment is committed";
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Casos, LiquidacionTest,
                         ::testing::Values(CasoLiquidacion{"Efectivo", 0, "Efectivo"},
                                           CasoLiquidacion{"Tarjeta", 1, "Tarjeta"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmCProveeTest, UnPagoQueFallaAMitadDejaElLibroYLaCajaComoEstaban)
{
    tresMovimientos();
    const QStringList antes = libro();
    abrir();
    // Writes to the till table now fail. The ledger must then return to its earlier state too, or
    // debts would read as settled with no money paid out.
    fallaLaTabla("COMANCYG");
    dialogos->expectMessage(Kind::Plain); // the failed write, as the connection tells it
    dialogos->expectMessage(Kind::Error);

    pagar(0);

    ASSERT_FALSE(dialogos->shown().isEmpty());
    EXPECT_EQ(dialogos->shown().last().text, "Error en el Proceso");
    // The tables are repaired before reading back, so the checks below see the stored data and not
    // the induced failure.
    reparaLasTablas();
    EXPECT_EQ(libro(), antes);
    EXPECT_TRUE(caja().isEmpty());
    // A voucher is tied to a committed payment, so a failed one requests none.
    EXPECT_TRUE(comprobantes.isEmpty());
}

TEST_F(FrmCProveeTest, SinElDerechoNoSePagaPeroSeSale)
{
    tresMovimientos();
    // The right is taken away before opening, so the form is built for a user who lacks it.
    // Printing and leaving stay available.
    usuario(false);
    abrir();

    EXPECT_FALSE(control<BtnGeneral>(form.get(), "cmdPagar")->isEnabled());
    EXPECT_TRUE(control<BtnGeneral>(form.get(), "cmdImprimir")->isEnabled());
    BtnGeneral *salir = control<BtnGeneral>(form.get(), "cmdReiniciar");
    ASSERT_TRUE(salir->isEnabled());
    emit salir->Click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FrmCProveeTest, LaImpresoraDeUnaFilaImprimeSuComprobanteSoloConSi)
{
    tresMovimientos();
    abrir();
    // Answers are used in the order queued: No for the first tap on column 7, Yes for the second.
    // The tap on column 3 must use up neither, which the count of two dialogs confirms.
    dialogos->answerQuestion(false);
    dialogos->answerQuestion(true);

    tocar::celda(grilla(), 0, 3); // the concept: nothing
    tocar::celda(grilla(), 0, 7);
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty()) << "No prints nothing";
    tocar::celda(grilla(), 0, 7);

    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).text,
              "Esta seguro que desea imprimir el comprobante de este registro");
    const QStringList impresos = impresoras->documents("Caja");
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_TRUE(impresos.first().contains("EMPLEADO DOS"));
    EXPECT_TRUE(impresos.first().contains("80.000"));
}

TEST_F(FrmCProveeTest, ElEstadoSeImprimeYUnoVacioNo)
{
    tresMovimientos();
    abrir();
    emit control<BtnGeneral>(form.get(), "cmdImprimir")->Click();
    EXPECT_EQ(impresoras->documents("Caja").size(), 1);

    // No movement is dated up to 1 May, so the list is empty and the count of documents must stay
    // at the one printed above.
    fecha(QDate(2024, 5, 1));
    emit control<BtnGeneral>(form.get(), "cmdImprimir")->Click();
    EXPECT_EQ(impresoras->documents("Caja").size(), 1) << "an empty statement is no document";
}

// The rows exist but cancel out, -30 000 + 30 000 = 0. There is no amount to pay, so Frame3 stays
// hidden and only the confirming button comes up, while the exit button is hidden.
TEST_F(FrmCProveeTest, SinTotalPagarMuestraSoloLaConfirmacion)
{
    movimiento(8, -30000, "2024-05-02");
    movimiento(8, 30000, "2024-05-04");
    abrir();
    EXPECT_EQ(total(), "");

    emit control<BtnGeneral>(form.get(), "cmdPagar")->Click();

    EXPECT_FALSE(control<QFrame>(form.get(), "Frame3")->isVisible());
    EXPECT_TRUE(control<QPushButton>(form.get(), "Command6")->isVisible());
    EXPECT_FALSE(control<BtnGeneral>(form.get(), "cmdReiniciar")->isVisible());
}

} // namespace
