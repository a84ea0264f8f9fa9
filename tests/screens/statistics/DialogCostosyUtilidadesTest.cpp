/*
 * Checks the costs and profits screen against sales summaries that the fixture stores, reading its
 * two tables back as lines of text. A test adds extra rows or settings first, then opens the
 * screen with abrir() and, where it needs figures, presses the query button through consultar().
 * One press fills both the calculated and the estimated table from the same date range. The other
 * tests cover sorting, decimals, the export title and a failed read of the estimated costs.
 */
#include "screens/statistics/DialogCostosyUtilidades.h"

#include "PruebaPantallaEstadistica.h"

#include "controls/BtnGeneral.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/ColumnasEnVista.h"

#include <QDateEdit>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DialogCostosyUtilidadesTest : public PruebaPantallaEstadistica<DialogCostosyUtilidades> {
protected:
    void SetUp() override
    {
        PruebaPantallaEstadistica::SetUp();
        // Ten coffees sold on two days for 50000 in all, costed at 1800 and at 2000.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = -4,
                 .subtotal = 20000,
                 .fecha = "2024-03-01",
                 .codigo = "1",
                 .costo = 1800});
        // The dearer cost falls on the last day of the range, so this row proves two things at
        // once: that the final day is included and that the highest cost wins. Without it CAFE
        // would show 4 units at 1800.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = -6,
                 .subtotal = 30000,
                 .fecha = "2024-03-31",
                 .codigo = "1",
                 .costo = 2000});
        // A gift: no units and no sale; and a day outside the range.
        resumen({.concepto = "Ventas",
                 .nombre = "REGALO",
                 .cantidad = 0,
                 .fecha = "2024-03-10",
                 .codigo = "9",
                 .costo = 100});
        // If this day slipped into the range, CAFE would read 11 units at a unit cost of 9000.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = -1,
                 .subtotal = 9000,
                 .fecha = "2024-04-01",
                 .codigo = "1",
                 .costo = 9000});
    }

    // The grids are looked up by name at each call instead of being kept, because one test opens
    // the screen twice and must read the current one.
    FlexGridReport *calculado() const { return control<FlexGridReport>("fgrTablaCostoCalculado"); }
    FlexGridReport *estimado() const { return control<FlexGridReport>("fgrTablaCostoEstimado"); }
    // Emits the button's signal directly, which reaches the connected slots even when the button
    // is disabled; a test that cares about that checks isEnabled() itself. The events still queued
    // are then handled before anything is read.
    void consultar() const
    {
        emit control<BtnGeneral>("btnConsultar")->Click();
        QCoreApplication::processEvents();
    }
};

TEST_F(DialogCostosyUtilidadesTest, AbreEnElMesDeTrabajoSobreElCostoCalculado)
{
    abrir();

    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    // Nine tenths of the free desktop in integer arithmetic: 800 by 600 gives 720 by 540.
    EXPECT_EQ(form->size(), QSize(libre.width() * 9 / 10, libre.height() * 9 / 10));
    EXPECT_EQ(form->windowTitle(), "Costos y Utilidades");
    EXPECT_EQ(control<QDateEdit>("dtpFechaInicialEstimado")->date(), QDate(2024, 3, 1));
    EXPECT_EQ(control<QDateEdit>("dtpFechaFinalEstimado")->date(), QDate(2024, 3, 31));
    auto *pestanas = control<QTabWidget>("sstSeleccion");
    EXPECT_EQ(pestanas->tabText(0), "Costo Estimado");
    EXPECT_EQ(pestanas->tabText(1), "Costo Calculado");
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_EQ(control<QLabel>("Label2")->text(),
              "Los datos que se muestran en la trabla son valores brutos de cada cada concepto");
    // Just the header row: opening the screen reads no sales until the query button is pressed.
    EXPECT_EQ(calculado()->rows(), 1);
}

TEST_F(DialogCostosyUtilidadesTest, ElCostoCalculadoUsaElMayorCostoYCeroDondeNoHayVenta)
{
    abrir();

    consultar();

    // CAFE is 50000 / 10 = 5000 a unit, costs 10 * 2000 = 20000 and leaves 30000, which is 60% of
    // the sale. REGALO has neither units nor sale to divide by, so its price and percentage must
    // come out as zero.
    EXPECT_THAT(filasGrilla(calculado()),
                ElementsAre("CODIGO|Producto|CANTIDAD VENTA|Costo Unitario|VALOR|TOTAL COSTO|"
                            "TOTAL VENTA|UTILIDAD|% UTILIDAD",
                            "1|CAFE|10|2.000|5.000|20.000|50.000|30.000|60,00%",
                            "9|REGALO|0|100|0|0|0|0|0,00%"));
    EXPECT_EQ(calculado()->ColWidth(QStringLiteral("CODIGO")), 0);
    // The table's widths (twips), widened where the bold header would be cut off.
    QFont negrita(QStringLiteral("Arial"));
    // Measured at the grid's own font size, since the width needed depends on it.
    negrita.setPointSizeF(calculado()->FontSize());
    negrita.setBold(true);
    // The zero for "% UTILIDAD" sets no minimum in twips, so for that column the header text is
    // the check that counts.
    for (const auto &[encabezado, twips] :
         {std::pair{"CANTIDAD VENTA", 1000}, {"UTILIDAD", 1200}, {"% UTILIDAD", 0}}) {
        const int ancho = calculado()->ColWidth(QString::fromLatin1(encabezado));
        EXPECT_GE(ancho, twips) << encabezado;
        // Dividing by 15 turns twips into pixels, the unit of horizontalAdvance(): 1000 twips are
        // 66 pixels.
        EXPECT_GE(ancho / 15, QFontMetrics(negrita).horizontalAdvance(encabezado)) << encabezado;
    }
    EXPECT_THAT(columnas::faltas(calculado()), IsEmpty());
    // The trailing space is part of the expected name.
    EXPECT_EQ(calculado()->NombreArchivo, "Costo de venta del 01/03/2024 al 31/03/2024 ");
    EXPECT_EQ(estimado()->rows(), 3);
    EXPECT_EQ(control<QTabWidget>("sstSeleccion")->currentIndex(), 1);
}

TEST_F(DialogCostosyUtilidadesTest, ElCostoEstimadoMuestraTodasSusColumnasConSusCifras)
{
    abrir();

    consultar();

    control<QTabWidget>("sstSeleccion")->setCurrentIndex(0);
    // The costs stored with the sales do not reach this table: its unit cost is 0, so the whole
    // 50000 counts as profit, 100%. REGALO still gives 0,00%, having no sale to measure against.
    EXPECT_THAT(filasGrilla(estimado()),
                ElementsAre("CODIGO|Producto|CANTIDAD VENTA|Costo Estimado|VALOR|TOTAL COSTO|"
                            "TOTAL VENTA|UTILIDAD|% UTILIDAD",
                            "1|CAFE|10|0|5.000|0|50.000|50.000|100,00%",
                            "9|REGALO|0|0|0|0|0|0|0,00%"));
    captura::pantalla(QStringLiteral("costos-estimado"));
    EXPECT_GT(estimado()->ColWidth(QStringLiteral("CODIGO")), 0);
}

// "% UTILIDAD" was sorted as text: "9,50%" came after "60,00%".
TEST_F(DialogCostosyUtilidadesTest, ElPorcentajeDeUtilidadSeOrdenaPorSuCifra)
{
    // Leaves 2000 - 1810 = 190, which is 9.5% of the sale. A margin with a single whole digit is
    // what makes text order and numeric order differ.
    resumen({.concepto = "Ventas",
             .nombre = "PAN",
             .cantidad = -1,
             .subtotal = 2000,
             .fecha = "2024-03-15",
             .codigo = "2",
             .costo = 1810});
    abrir();
    consultar();
    FlexGridReport *g = calculado();
    // Starts at row 1 to skip the header and reads the rows in their current order, so it can be
    // called again after each sort.
    const auto margenes = [g] {
        QStringList l;
        for (int f = 1; f < g->rows(); ++f) {
            l << g->TextMatrix(f, QStringLiteral("Producto")) + u'|' +
                     g->TextMatrix(f, QStringLiteral("% UTILIDAD"));
        }
        return l;
    };

    // Col() picks the column that Sort() then works on; 1 sorts upwards and 2 downwards.
    g->Col(QStringLiteral("% UTILIDAD"));
    g->Sort(1);
    EXPECT_THAT(margenes(), ElementsAre("REGALO|0,00%", "PAN|9,50%", "CAFE|60,00%"));
    g->Sort(2);
    EXPECT_THAT(margenes(), ElementsAre("CAFE|60,00%", "PAN|9,50%", "REGALO|0,00%"));
}

// The amounts came as currency texts, "$2.000,00", whatever the setting of cents.
TEST_F(DialogCostosyUtilidadesTest, LosCentavosSeMuestranSoloConFacturacionDecimales)
{
    // 1000.5 / 3 = 333.50 a unit, 3 * 120.25 = 360.75 of cost and 639.75 of profit. Without cents
    // each amount is rounded from its exact value: the cost shows 361, not 3 * 120 = 360.
    resumen({.concepto = "Ventas",
             .nombre = "TE",
             .cantidad = -3,
             .subtotal = 1000.5,
             .fecha = "2024-03-12",
             .codigo = "5",
             .costo = 120.25});
    struct Caso {
        bool decimales;
        const char *fila;
    };
    for (const Caso &caso : {Caso{false, "5|TE|3|120|334|361|1.001|640|63,94%"},
                             Caso{true, "5|TE|3|120,25|333,50|360,75|1.000,50|639,75|63,94%"}}) {
        cfg().cfgFacturacionDecimales = caso.decimales;
        abrir();

        consultar();

        // Row 0 is the header and row 1 CAFE; TE, with code 5, comes before REGALO with code 9.
        // value() gives an empty string if the row is absent, so the comparison fails without a
        // crash.
        EXPECT_EQ(filasGrilla(calculado()).value(2), caso.fila) << "decimales " << caso.decimales;
        if (caso.decimales) {
            captura::pantalla(QStringLiteral("costos-utilidades-centavos"));
        }
    }
}

TEST_F(DialogCostosyUtilidadesTest, LaExportacionDelEstimadoSeTitulaConLasFechasDelMomento)
{
    abrir();
    consultar();
    // Changed after the query and not queried again: the title must follow the date box at the
    // moment of export.
    control<QDateEdit>("dtpFechaFinalEstimado")->setDate(QDate(2024, 4, 30));

    QString nombre;
    // The slot writes the title into the variable passed by reference, so it is ready once the
    // emit returns.
    emit estimado()->BeforeExport(nombre);

    EXPECT_EQ(nombre, "Costo estimado de 01/03/2024 a 30/04/2024");
}

// A database without the view of estimated costs failed the whole screen.
TEST_F(DialogCostosyUtilidadesTest, SinLaVistaDelEstimadoSeDiceYElCalculadoCarga)
{
    // The view is dropped before the screen opens, so the query's read of the estimated costs is
    // bound to fail.
    ASSERT_TRUE(ConexionBD().execRaw("DROP VIEW CostoVentaEstimado"));
    abrir();
    dialogos->expectMessage(Kind::Error);

    consultar();

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_TRUE(
        dialogos->shown().at(0).text.startsWith("No se pudo leer la tabla de costo estimado"));
    // The table that failed keeps its header alone, while the calculated one still gets its header
    // and two products.
    EXPECT_EQ(estimado()->rows(), 1);
    EXPECT_EQ(calculado()->rows(), 3);
    // The screen stays usable: another press reads again and says it again.
    EXPECT_TRUE(control<BtnGeneral>("btnConsultar")->isEnabled());
    // Each press brings its own message and needs its own expectation; shown() accumulates, hence
    // 2 below.
    dialogos->expectMessage(Kind::Error);
    consultar();
    EXPECT_EQ(dialogos->shown().size(), 2);
}

} // namespace
