/*
 * Runs the cash closings browser against a small stored history and checks what it shows, prints
 * and publishes. The fixture joins the history helpers of PruebaHistorico with the control lookup
 * of ControlesPantalla, stores the closing's rows and only then builds the form. A test moves the
 * two dates, presses a button or emits a grid signal, and reads the outcome from the summary grid,
 * the documents of the printer "Caja", the dialogs or the page handed to the fake shell. The
 * fixture and those readers are shared by the plain tests and by the parameterised print run.
 */
#include "screens/statistics/FrmRVentas.h"

#include "ControlesPantalla.h"

#include "statistics/PruebaHistorico.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "support/FakeShell.h"

#include "platform/Shell.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QTableView>

#include <gmock/gmock.h>

#include <memory>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The closings browser opened on Tuesday 2024-03-05, over the closing of Monday 2024-03-04.
class FrmRVentasTest : public PruebaHistorico, protected ControlesPantalla<FrmRVentas> {
protected:
    // The screen's controls, not the day journal's control row.
    using ControlesPantalla<FrmRVentas>::control;

    // The rows are stored before the form is built, because the first test expects both date
    // fields to open on the day of that closing.
    void SetUp() override
    {
        PruebaHistorico::SetUp();
        shell = std::make_shared<FakeShell>();
        platform::Shell::install(shell);
        // The quantity is stored as -2, and the grid is expected to show it without its sign, as
        // "2".
        resumen("2024-03-04", "Anulacion", "TINTO", -2, 5000);
        resumen("2024-03-04", "Efectivo", "Saldo Inicial", 1, 100000);
        resumen("2024-03-04", "Efectivo", "Nuevo Saldo", 1, 184000);
        form = std::make_unique<FrmRVentas>();
        form->show();
    }
    void TearDown() override
    {
        // The form goes first, so its widgets are destroyed while what the base fixture set up
        // still stands.
        form.reset();
        PruebaHistorico::TearDown();
    }

    FlexGridReport *resumenCaja() const { return control<FlexGridReport>("fgrResumenCaja"); }

    // The rows of the summary as "name|quantity|value", the header first.
    QStringList filas() const
    {
        QStringList r;
        // rows() counts the header, so a summary without data has one row and not zero.
        for (int f = 0; f < resumenCaja()->rows(); ++f) {
            r << QStringList{resumenCaja()->TextMatrix(f, 0), resumenCaja()->TextMatrix(f, 1),
                             resumenCaja()->TextMatrix(f, 2)}
                     .join('|');
        }
        return r;
    }

    // The first line of each slip printed that names it.
    QStringList slipsImpresos() const
    {
        // The search stops at the first title a document contains, and a document with none
        // becomes "?", so an unexpected slip still takes a place in the list and makes the
        // comparison fail.
        const QStringList titulos{"CUADRE DE CAJA", "RELACION DE FACTURAS", "VENTAS POR LINEA",
                                  "SALIDAS POR VENTAS", "COMPROBANTE DE INFORME DIARIO CAJA"};
        QStringList r;
        for (const QString &documento : impresoras->documents("Caja")) {
            QString nombre = "?";
            for (const QString &t : titulos) {
                if (documento.contains(t)) {
                    nombre = t;
                    break;
                }
            }
            r << nombre;
        }
        return r;
    }

    // Shared with the installed shell, so a test can read here which pages the screen asked to
    // open.
    std::shared_ptr<FakeShell> shell;
};

// The comparison is by exact text, so the length must match the rule the grid writes, which fills
// each of the three columns.
const QString kSep(57, QLatin1Char('='));

// The cash balance closes its group with a rule alone: opening and closing cash add to nothing.
TEST_F(FrmRVentasTest, ConsultarAgrupaPorConceptoYCadaGrupoCierraConSuTotal)
{
    EXPECT_EQ(control<QDateEdit>("DTPickerFecha")->date(), QDate(2024, 3, 4));
    EXPECT_EQ(control<QDateEdit>("DTPicker1")->date(), QDate(2024, 3, 4));
    EXPECT_TRUE(control("DTPicker1")->isVisible());
    EXPECT_TRUE(control("Label1_1")->isVisible());

    pulsarGeneral("cmdCierre");

    // The header, the voided line with its rule, total and second rule, then the two cash rows and
    // their rule make eight rows. The stored concept "Nuevo Saldo" is expected under the caption
    // "Saldo al Cierre".
    const QString sep = QStringList{kSep, kSep, kSep}.join('|');
    EXPECT_THAT(filas(), ElementsAre("Nombre producto|Cantidad|Valor", "TINTO|2|5.000", sep,
                                     "Total Anulacion||5.000", sep, "Saldo Inicial|1|100.000",
                                     "Saldo al Cierre|1|184.000", sep));
    auto *tabla = resumenCaja()->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    // The view does not count the header, so its row 1 is the grid's row 2, the first rule, and
    // its row 0 is the line of TINTO.
    EXPECT_EQ(tabla->columnSpan(1, 1), 3) << "a separator shows as one line";
    EXPECT_EQ(tabla->columnSpan(0, 1), 1);
}

TEST_F(FrmRVentasTest, ElPrimerDiaLimpiaLaGrillaYElUltimoNo)
{
    pulsarGeneral("cmdCierre");

    // Moving the last day keeps the eight rows already listed, while moving the first day, below,
    // leaves the header alone.
    control<QDateEdit>("DTPicker1")->setDate(QDate(2024, 3, 3));
    EXPECT_EQ(resumenCaja()->rows(), 8);

    control<QDateEdit>("DTPickerFecha")->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(resumenCaja()->rows(), 1);

    control<QDateEdit>("DTPickerFecha")->setDate(QDate(2024, 2, 1));
    control<QDateEdit>("DTPicker1")->setDate(QDate(2024, 2, 2));
    pulsarGeneral("cmdCierre");
    EXPECT_THAT(filas(), ElementsAre("Nombre producto|Cantidad|Valor"))
        << "a range without closings";
}

TEST_F(FrmRVentasTest, LaExportacionNombraLosDosDias)
{
    QString titulo;

    // The handler fills the string passed in, so emitting the signal is enough to read the title
    // without exporting anything.
    emit resumenCaja()->BeforeExport(titulo);

    EXPECT_EQ(titulo, "Resumen de caja de 04/03/2024 a 04/03/2024");
}

// One print run: the suffix of the test's name, the state given to the four optional slips, and
// the titles expected in printing order.
struct CasoCorrida {
    const char *nombre;
    bool encendidos;
    QStringList slips;
};

class CorridaImpresionTest : public FrmRVentasTest,
                             public ::testing::WithParamInterface<CasoCorrida> {};

TEST_P(CorridaImpresionTest, ImprimeLosComprobantesEncendidosYSiempreElCierreDiario)
{
    cfg().cfgImprimirCuadreCaja = GetParam().encendidos;
    cfg().cfgImprimirRelacionFacturas = GetParam().encendidos;
    cfg().cfgImprimirVentasLinea = GetParam().encendidos;
    cfg().cfgImprimirVentaAcompanamientos = GetParam().encendidos;
    // Only the first day moves; the last stays on the closing's day, which gives the range
    // 01/03/2024 to 04/03/2024 looked for in the last document.
    control<QDateEdit>("DTPickerFecha")->setDate(QDate(2024, 3, 1));

    pulsarGeneral("ButtonImprimir"); // the grid was never filled

    EXPECT_EQ(slipsImpresos(), GetParam().slips);
    const QStringList documentos = impresoras->documents("Caja");
    ASSERT_FALSE(documentos.isEmpty());
    EXPECT_TRUE(documentos.last().contains("De la fecha 01/03/2024 a la Fecha 04/03/2024"));
    EXPECT_TRUE(documentos.last().contains("TINTO"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CorridaImpresionTest,
    ::testing::Values(CasoCorrida{"Apagados", false, {"COMPROBANTE DE INFORME DIARIO CAJA"}},
                      CasoCorrida{"Encendidos",
                                  true,
                                  {"CUADRE DE CAJA", "RELACION DE FACTURAS", "VENTAS POR LINEA",
                                   "SALIDAS POR VENTAS", "COMPROBANTE DE INFORME DIARIO CAJA"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmRVentasTest, UnComprobanteQueNoSaleSeNombraYLaCorridaSigue)
{
    cfg().cfgImprimirCuadreCaja = true;
    // One refusal falls on the cash balance, the first slip of the run, so the daily closing slip
    // after it still gets through.
    impresoras->setRefusingFor("Caja", 1);
    dialogos->expectMessage(Kind::Error);

    emit resumenCaja()->PrintClick();

    EXPECT_EQ(slipsImpresos(), QStringList{"COMPROBANTE DE INFORME DIARIO CAJA"});
    ASSERT_FALSE(dialogos->texts().isEmpty());
    EXPECT_TRUE(dialogos->texts().last().startsWith("No se imprimió:\nCuadre de caja: "))
        << dialogos->texts().last().toStdString();
}

TEST_F(FrmRVentasTest, ElInformeWebCubreLosDiasElegidos)
{
    archivada(10, "2024-03-02", "5", {{"EMPANADA", -1, 1500, 0}}, {{"ventas", "Efectivo", 1500}});
    archivada(20, "2024-03-04", "5", {{"TINTO", -1, 2500, 0}}, {{"ventas", "Efectivo", 2500}});
    // The form opens with 4 March as its first day, which would leave out the sale of EMPANADA on
    // the 2nd; moving the date brings both sales into the range.
    control<QDateEdit>("DTPickerFecha")->setDate(QDate(2024, 3, 2));

    pulsarGeneral("bntPdf");

    ASSERT_EQ(shell->opened.size(), 1);
    QFile pagina(shell->opened.first());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(pagina.readAll());
    // The page is already in memory, so it is deleted before the checks and a failed one leaves no
    // file behind.
    pagina.remove();
    EXPECT_TRUE(html.contains("EMPANADA"));
    EXPECT_TRUE(html.contains("TINTO"));
}

} // namespace
