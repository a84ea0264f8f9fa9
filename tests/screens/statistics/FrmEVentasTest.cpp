/*
 * Covers the sales statistics window: a grid by day or by product, a bar chart of one of its
 * columns, month options and a panel of product groups. SetUp() seeds closed days for March and
 * April, and abrir() starts on the payment means of the working month. Tests press real buttons
 * and read grid, title and chart together, since a change of view must keep the three in step.
 * Several count the statements sent to the database, to show when a press must not read anything.
 */
#include "screens/statistics/FrmEVentas.h"

#include "PruebaPantallaEstadistica.h"

#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class FrmEVentasTest : public PruebaPantallaEstadistica<FrmEVentas> {
protected:
    void SetUp() override
    {
        PruebaPantallaEstadistica::SetUp();
        // March 2024: the 5th with diners, tips and a discount, paid in cash and by card; the 6th
        // without diners or discount. April: one day in cash.
        medios("2024-03-05", 130000, 80000, 40000, 12, 5000, 3000);
        medios("2024-03-06", 50000, 50000, 0, 0, 2000, 0);
        medios("2024-04-02", 20000, 20000, 0, 4, 0, 0);
        // The classification: one group of drinks besides the seed's general one.
        grupo("101", "BEBIDAS");
        // The product code begins with 101, the code of the drinks group, as do the other two; all
        // three sales fall in that group.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .valor = 12000,
                 .fecha = "2024-03-05",
                 .codigo = "1010001"});
        resumen({.concepto = "Ventas",
                 .nombre = "AGUA",
                 .valor = 3000,
                 .fecha = "2024-03-06",
                 .codigo = "1010002"});
        resumen({.concepto = "Ventas",
                 .nombre = "TE",
                 .valor = 7000,
                 .fecha = "2024-04-02",
                 .codigo = "1010003"});
    }

    // Writes the summary rows of one day's close. Amounts received are stored as negatives. A zero
    // card, diners, tips or discount writes no row at all, so the tests can tell a missing figure
    // from one that was recorded.
    static void medios(const QString &fecha, double bruta, double efectivo, double tarjeta,
                       double comensales, double propinas, double descuentos)
    {
        resumen(
            {.concepto = "Venta Diaria", .nombre = "Total Ventas", .valor = bruta, .fecha = fecha});
        resumen({.concepto = "Valor recibido ventas",
                 .nombre = "Efectivo",
                 .valor = -efectivo,
                 .fecha = fecha});
        if (tarjeta != 0) {
            resumen({.concepto = "Valor recibido ventas",
                     .nombre = "Tarjeta",
                     .valor = -tarjeta,
                     .fecha = fecha});
        }
        if (comensales != 0) {
            resumen({.concepto = "Ocupacion",
                     .nombre = "Comensales Hoy",
                     .cantidad = comensales,
                     .fecha = fecha});
        }
        if (propinas != 0) {
            resumen({.concepto = "Valor recibido propinas",
                     .nombre = "Efectivo",
                     .valor = -propinas,
                     .fecha = fecha});
        }
        if (descuentos != 0) {
            resumen({.concepto = "Descuentos en Ventas Diario",
                     .nombre = "Descuentos en Ventas",
                     .valor = descuentos,
                     .fecha = fecha});
        }
    }

    FlexGridReport *grilla() const { return control<FlexGridReport>("FlexDatos"); }
    QString titulo() const { return control<QLabel>("lblTituloPrincipal")->text(); }
    QChart *grafica() const { return control<QChartView>("Chart")->chart(); }
    // The one bar set of the chart: its label and values.
    QString serie() const { return barras()->label(); }
    QList<double> valores() const
    {
        QList<double> v;
        for (int i = 0; i < barras()->count(); ++i) {
            v << barras()->at(i);
        }
        return v;
    }
    // Reads the first series and its first set, the one column drawn at a time. A series of
    // another kind is reported as a failure here, where the cause is plain.
    QBarSet *barras() const
    {
        auto *s = qobject_cast<QBarSeries *>(grafica()->series().value(0));
        EXPECT_NE(s, nullptr);
        return s ? s->barSets().value(0) : nullptr;
    }
    // click() does nothing on a disabled button, unlike a signal raised by hand. The pending
    // events run afterwards, so the window has finished its work before the next press.
    void pulsar(const QString &nombre) const
    {
        control<QAbstractButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    QStringList botonesGrafica() const
    {
        auto *m = control<MatrizBotones>("MBtnOpcionesGrafica");
        QStringList captions;
        for (int i = 0; i < m->NumeroElementos(); ++i) {
            captions << m->Caption(i);
        }
        return captions;
    }
};

TEST_F(FrmEVentasTest, AbreEnLosMediosDePagoDelMesDeTrabajoConTotalesYGrafica)
{
    abrir();

    EXPECT_EQ(form->windowTitle(), "Estadisticas Ventas");
    EXPECT_EQ(titulo(), "Comportamiento Ventas Por Medio de Pago");
    // The options count from 0, so OptMes_2 is March.
    EXPECT_TRUE(control<QRadioButton>("OptMes_2")->isChecked());
    // On the 5th, cash 80.000 plus card 40.000 make the net 120.000, and 130.000 + 5.000 + 3.000
    // the last column's 138.000. The discount averages 3.000 over its one day, while 12 diners
    // over two days average 6.
    EXPECT_THAT(filasGrilla(grilla()),
                ElementsAre("Dia|Total Venta Bruta|Total Venta Neta|OCUPACION|Propinas|"
                            "Descuentos|Ventas Efectivo|Ventas Tarjeta|XX",
                            "05|130.000|120.000|12|5.000|3.000|80.000|40.000|138.000",
                            "06|50.000|50.000|0|2.000||50.000||52.000",
                            // The day without discount is not part of its average; the day
                            // without diners is.
                            "Total|180.000|170.000|12|7.000|3.000|130.000|40.000|190.000",
                            "Promedio|90.000|85.000|6|3.500|3.000|65.000|40.000|95.000"));
    // The last column is in the grid but hidden by its zero width, and it gets no chart button.
    EXPECT_EQ(grilla()->ColWidth(QStringLiteral("XX")), 0);
    EXPECT_THAT(botonesGrafica(),
                ElementsAre("Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas",
                            "Descuentos", "Ventas Efectivo", "Ventas Tarjeta"));
    EXPECT_EQ(grafica()->title(), "Comportamiento Total Venta Bruta");
    EXPECT_EQ(serie(), "Total Venta Bruta por día");
    // Money is drawn in thousands, 130.000 as 130, and the rows of total and average are left out
    // of the chart.
    EXPECT_THAT(valores(), ElementsAre(130.0, 50.0));
}

TEST_F(FrmEVentasTest, LosBotonesDeLaGraficaEligenLaColumnaDibujada)
{
    abrir();

    control<MatrizBotones>("MBtnOpcionesGrafica")->selectIndex(2);

    EXPECT_EQ(grafica()->title(), "Comportamiento OCUPACION");
    EXPECT_EQ(serie(), "OCUPACION por día");
    // Diners are drawn as counted, not in thousands. The 6th has no row of diners and is drawn as
    // 0.
    EXPECT_THAT(valores(), ElementsAre(12.0, 0.0));
}

TEST_F(FrmEVentasTest, ConDecimalesSoloElTotalYElPromedioLosLlevan)
{
    cfg().cfgFacturacionDecimales = true;

    abrir();

    // The rows of the days stay without decimals even with the setting on; only the last two rows
    // change.
    EXPECT_EQ(grilla()->TextMatrix(1, QStringLiteral("Propinas")), "5.000");
    EXPECT_EQ(grilla()->TextMatrix(3, QStringLiteral("Propinas")), "7.000,00");
    EXPECT_EQ(grilla()->TextMatrix(4, QStringLiteral("Propinas")), "3.500,00");
}

TEST_F(FrmEVentasTest, LaListaDeGruposEligeTodosYCruzaLosProductosPorDia)
{
    abrir();

    pulsar("cmdVentasProducto");

    auto *panel = control<QFrame>("FrameFiltro");
    // The groups are offered first: the panel takes the grid's place until its button is pressed.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(grilla()->isVisible());
    EXPECT_EQ(titulo(), "Ventas de Productos Mes a Mes");
    EXPECT_EQ(control<QCheckBox>("Filtro_0")->text(), "100 - GENERAL");
    EXPECT_EQ(control<QCheckBox>("Filtro_1")->text(), "101 - BEBIDAS");
    auto *todos = control<QPushButton>("CmdTodos");
    EXPECT_EQ(todos->text(), "Lista Completa");
    // One ticked box is enough to change the button's text.
    control<QCheckBox>("Filtro_1")->click();
    EXPECT_EQ(todos->text(), "Generar");

    pulsar("CmdTodos");

    EXPECT_FALSE(panel->isVisible());
    // The test never clicked this box, so the press itself ticked it.
    EXPECT_TRUE(control<QCheckBox>("Filtro_0")->isChecked());
    // The total averages over two products, 15.000 / 2 = 7.500. Each day averages only over the
    // products sold on it, so 05 gives 12.000 and 06 gives 3.000.
    EXPECT_THAT(filasGrilla(grilla()),
                ElementsAre("NombreProducto|Total Ventas|05|06", "AGUA|3.000||3.000",
                            // Sold on the 5th only: its total and that day.
                            "CAFE|12.000|12.000|", "Total|15.000|12.000|3.000",
                            "Promedio|7.500|12.000|3.000"));
    EXPECT_EQ(grafica()->title(), "Comportamiento Total Ventas");
    // One bar for each product, in the order of the grid and in thousands.
    EXPECT_THAT(valores(), ElementsAre(3.0, 12.0));
    EXPECT_FALSE(control<MatrizBotones>("MBtnOpcionesGrafica")->isVisible());

    // Changing the month reads the same view again with the groups already chosen, without going
    // back to the panel.
    pulsar("OptMes_3");

    EXPECT_THAT(filasGrilla(grilla()).mid(1, 1), ElementsAre("TE|7.000|7.000"));
    EXPECT_EQ(titulo(), "Ventas de Productos Mes a Mes");
}

TEST_F(FrmEVentasTest, ConUnSoloGrupoElBotonQuedaJustoDebajo)
{
    // Removes the seed's general group, so drinks are the only box left. The check catches a
    // failed statement, not one that deleted no row.
    ASSERT_GE(ConexionBD().comando("DELETE FROM PUAB WHERE Codigo = '100'"), 0);
    abrir();

    pulsar("cmdCompras");

    auto *caja = control<QCheckBox>("Filtro_0");
    EXPECT_EQ(caja->text(), "101 - BEBIDAS");
    // Searched with findChild(), since the box is expected to be missing and a null pointer is the
    // right answer.
    EXPECT_EQ(form->findChild<QCheckBox *>("Filtro_1"), nullptr);
    // QRect::bottom() is the last pixel row inside the box, so + 1 puts the button right below it
    // with no gap.
    EXPECT_EQ(control<QPushButton>("CmdTodos")->geometry().top(), caja->geometry().bottom() + 1);
    EXPECT_EQ(titulo(), "Comportamiento Compras Mes a Mes");
}

// Coming back to the window used to rebuild the means view of the working month.
TEST_F(FrmEVentasTest, VolverALaVentanaConservaLaVistaElMesYElTitulo)
{
    abrir();
    pulsar("cmdVentasProducto");
    pulsar("CmdTodos");
    pulsar("OptMes_3");
    // Counted once the view is complete, so a statement sent while hiding or showing would be
    // noticed.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();

    form->hide();
    form->show();
    form->activateWindow();
    QCoreApplication::processEvents();

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    EXPECT_EQ(form->TipoConsulta(), "Ventas");
    // The month counts from 1 and the options from 0, so OptMes_3 is month 4.
    EXPECT_EQ(form->MesSeleccionado(), 4);
    EXPECT_EQ(titulo(), "Ventas de Productos Mes a Mes");
    EXPECT_TRUE(control<QRadioButton>("OptMes_3")->isChecked());
}

TEST_F(FrmEVentasTest, MediosDePagoVuelveAlMesDeTrabajoSinCambiarLaOpcion)
{
    abrir();
    pulsar("OptMes_3");
    // April's only closed day is the 2nd, which makes the first cell enough to tell the months
    // apart.
    EXPECT_EQ(grilla()->TextMatrix(1, 0), "02");

    pulsar("cmdMediosPago");

    EXPECT_EQ(grilla()->TextMatrix(1, 0), "05");
    // The grid is back in March while the option stays on April: the button reads the working
    // month, not the marked one.
    EXPECT_TRUE(control<QRadioButton>("OptMes_3")->isChecked());
}

TEST_F(FrmEVentasTest, UnMesSinCierresConservaLaGraficaAnterior)
{
    abrir();

    pulsar("OptMes_1");

    // The heading, the total and the average: no days in between.
    EXPECT_EQ(grilla()->rows(), 3);
    EXPECT_EQ(grilla()->TextMatrix(1, 0), "Total");
    EXPECT_EQ(grafica()->title(), "Comportamiento Total Venta Bruta");
    // These are still March's bars. With no days to draw, the chart is left as it was.
    EXPECT_THAT(valores(), ElementsAre(130.0, 50.0));
}

// The year was read as a number and put into the statement as typed.
TEST_F(FrmEVentasTest, UnAnoQueNoEsDeCuatroDigitosSeDiceYNoSeConsulta)
{
    abrir();
    control<TextValidador>("txtYear")->Text("24");
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    dialogos->expectMessage(Kind::Error);

    pulsar("OptMes_3");

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    // The grid still starts on March 5th, so the refused press did not clear it.
    EXPECT_EQ(grilla()->TextMatrix(1, 0), "05");
}

// The old screen let the window's events run while a view was read, so a second press started
// another read in the middle of the first.
TEST_F(FrmEVentasTest, UnaPulsacionMientrasSeLeeNoHaceNada)
{
    abrir();
    int lecturas = 0;
    bool deshabilitada = false;
    // The observer is called as statements run, which puts the second press in the middle of the
    // first read. Statements on other tables are passed over, so only reads of the summary count.
    ConexionBD().observarSentencias([&](const QString &sql, const Parametros &) {
        if (!sql.contains(QLatin1String("RVENT"))) {
            return;
        }
        ++lecturas;
        auto *abril = control<QRadioButton>("OptMes_3");
        // Noted before the click, so it tells the state the press met.
        deshabilitada = !abril->isEnabled();
        abril->click();
    });

    // Clicked directly and not through pulsar(), which would run pending events before the checks
    // below.
    control<QRadioButton>("OptMes_4")->click();
    // The observer holds references to locals of this test, so it is removed as soon as the read
    // ends.
    ConexionBD().observarSentencias({});

    EXPECT_EQ(lecturas, 1);
    EXPECT_TRUE(deshabilitada);
    // May, from OptMes_4: the press on April in the middle left no trace.
    EXPECT_EQ(form->MesSeleccionado(), 5);
    // The options are expected back once the pending events have run, not as soon as the click
    // returns.
    QCoreApplication::processEvents();
    EXPECT_TRUE(control<QRadioButton>("OptMes_3")->isEnabled());
}

TEST_F(FrmEVentasTest, GastosNoHaceNadaYLaExportacionLlevaElTitulo)
{
    abrir();
    const quint64 antes = ConexionBD().sentenciasEjecutadas();

    pulsar("cmdGastos");
    QString nombre;
    // Raises the signal sent before an export, which fills in the file name through its argument;
    // the name is checked without writing a file.
    emit grilla()->BeforeExport(nombre);

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    EXPECT_TRUE(grilla()->isVisible());
    EXPECT_EQ(nombre, "Comportamiento Ventas Por Medio de Pago");
}

} // namespace
