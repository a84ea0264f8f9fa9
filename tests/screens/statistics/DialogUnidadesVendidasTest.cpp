/*
 * Exercises the units-sold screen, which crosses products with the hours of a day, the days of a
 * month or the months of a year, for sales and for purchases and expenses. SetUp() seeds products,
 * sales and outgoings; each test opens the form, sets the combos, presses a button and reads the
 * one result grid the queries share. Since a query replaces the grid's contents, anything needed
 * from an earlier result is saved before the next press. The title is checked through
 * NombreArchivo, and the export through the workbook it leaves.
 */
#include "screens/statistics/DialogUnidadesVendidas.h"

#include "PruebaPantallaEstadistica.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "support/LectorXlsx.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/ColumnasEnVista.h"

#include <QComboBox>
#include <QDateEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class DialogUnidadesVendidasTest : public PruebaPantallaEstadistica<DialogUnidadesVendidas> {
protected:
    void SetUp() override
    {
        PruebaPantallaEstadistica::SetUp();
        // The last argument is the area that cboNegocios filters by: choosing HORNO leaves PAN
        // alone.
        producto("1", "CAFE", "BEBIDAS", "BAR");
        producto("2", "PAN", "PANADERIA", "HORNO");
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = 3,
                 .valor = 7500,
                 .fecha = "2024-03-05"});
        resumen({.concepto = "Ventas",
                 .nombre = "PAN",
                 .cantidad = 2,
                 .valor = 1000,
                 .fecha = "2024-03-07"});
        // Outside the working month, so March shows 3 units of CAFE and the whole year 4.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = 1,
                 .valor = 2500,
                 .fecha = "2024-11-20"});
        // The close now writes the account of each purchase or expense.
        resumen({.concepto = "Compras y Gastos",
                 .nombre = "LECHE",
                 .cantidad = 6,
                 .valor = 18000,
                 .fecha = "2024-03-05",
                 .codigoc = "143010001"});
        // Both outgoings share the same concept; the account in codigoc is what makes LECHE a
        // purchase and ARRIENDO an expense. Their months differ too, so a value in the wrong
        // column would show.
        resumen({.concepto = "Compras y Gastos",
                 .nombre = "ARRIENDO",
                 .cantidad = 1,
                 .valor = 900000,
                 .fecha = "2024-02-01",
                 .codigoc = "512010001"});
    }

    FlexGridReport *grilla() const { return control<FlexGridReport>("TablaResultado"); }
    // Raises the button's signal directly, without a mouse press, and then runs the pending events
    // so that queued work is done before the grid is read.
    void pulsar(const QString &nombre) const
    {
        emit control<BtnGeneral>(nombre)->Click();
        QCoreApplication::processEvents();
    }
    // value(0) gives an empty string for a grid without rows, so a missing heading fails the
    // comparison instead of reading out of range.
    QStringList encabezado() const { return filasGrilla(grilla()).value(0).split('|'); }
};

TEST_F(DialogUnidadesVendidasTest, AbreConLasUnidadesDelMesDeTrabajoYLasCajasLlenas)
{
    abrir();

    EXPECT_EQ(form->windowTitle(), "Unidades Vendidas");
    // Days without sales get no column: March has only 05 and 07. A product not sold on one of
    // those days has an empty cell, not a zero.
    EXPECT_THAT(filasGrilla(grilla()),
                ElementsAre("NombreProducto|total|05|07", "CAFE|3|3|", "PAN|2||2"));
    // The fixed columns are the name and the total, so column 2 is the first day.
    EXPECT_EQ(grilla()->FixedCols(), 2);
    // The days scroll past readable names instead of sharing out the screen's width.
    EXPECT_GT(grilla()->ColWidth(QStringLiteral("NombreProducto")), 4 * grilla()->ColWidth(2));
    EXPECT_EQ(control<QComboBox>("cboNegocios")->currentText(), "Todos");
    EXPECT_EQ(control<QComboBox>("cboMesVentas")->currentText(), "Marzo");
    // The months take indexes 0 to 11, so index 12 is the whole year; later tests choose it by
    // that number.
    EXPECT_EQ(control<QComboBox>("cboMesVentas")->itemText(12), "Todos");
    // The filter opens with nothing chosen, a state the test of the outgoings relies on.
    EXPECT_EQ(control<QComboBox>("cboFiltroInsumo")->currentIndex(), -1);
    EXPECT_EQ(control<QDateEdit>("dtprDia")->date(), QDate(2024, 3, 15));
}

TEST_F(DialogUnidadesVendidasTest, LasVentasDelMesLlevanSuTituloYSuNegocio)
{
    abrir();
    auto *negocios = control<QComboBox>("cboNegocios");

    pulsar("btnVerValores");
    EXPECT_EQ(grilla()->NombreArchivo, "Ventas registradas mes Marzo de 2024 Todos");
    EXPECT_THAT(filasGrilla(grilla()).mid(1),
                ElementsAre("CAFE|7.500,00|7.500,00|", "PAN|1.000,00||1.000,00"));
    captura::pantalla(QStringLiteral("unidades-vendidas-valores"));
    // Amounts get wider columns than units.
    const int dia = grilla()->ColWidth(2); // "05"
    // This press reuses column 2 for units, so the width it had with amounts was saved before.
    pulsar("ButtonConsultarVentas");
    EXPECT_GT(dia, 2 * grilla()->ColWidth(2));
    // Back to amounts, so the units read after the next query can come only from that query.
    pulsar("btnVerValores");

    negocios->setCurrentIndex(negocios->findText("HORNO"));
    pulsar("ButtonConsultarVentas");
    // The column of day 05 goes away with CAFE; what is left is name, total and day 07.
    EXPECT_THAT(filasGrilla(grilla()).mid(1), ElementsAre("PAN|2|2"));

    // A typed area is none of the list: all areas, though the title names it.
    negocios->setEditText("HOR");
    pulsar("ButtonConsultarVentas");
    EXPECT_EQ(grilla()->NombreArchivo, "Ventas registradas mes Marzo de 2024 HOR");
    // The heading, CAFE and PAN: no product was filtered out.
    EXPECT_EQ(grilla()->rows(), 3);
}

// The values are written under the list's own mask, "Standard": grouped, two decimals whatever
// the setting of cents says; a day without sales an empty cell.
TEST_F(DialogUnidadesVendidasTest, LosValoresLlevanDosDecimalesConOSinFacturacionDecimales)
{
    // Falls on the same product and day as the seeded sale, so the two add up: 1000 + 250.5 =
    // 1250.5.
    resumen({.concepto = "Ventas",
             .nombre = "PAN",
             .cantidad = 1,
             .valor = 250.5,
             .fecha = "2024-03-07"});
    // Both cases expect the same text on purpose: the setting must make no difference here.
    struct Caso {
        bool decimales;
        const char *pan;
    };
    for (const Caso &caso :
         {Caso{false, "PAN|1.250,50||1.250,50"}, Caso{true, "PAN|1.250,50||1.250,50"}}) {
        cfg().cfgFacturacionDecimales = caso.decimales;
        // The form is opened again for each case, so it is built with that case's setting already
        // in place.
        abrir();

        pulsar("btnVerValores");

        EXPECT_EQ(filasGrilla(grilla()).value(2), caso.pan) << "decimales " << caso.decimales;
    }
}

// "Todos" asked for a thirteenth month, and the grid came out empty.
TEST_F(DialogUnidadesVendidasTest, TodosLosMesesDeVentasSonElAnoEnDoceColumnas)
{
    abrir();
    control<QComboBox>("cboMesVentas")->setCurrentIndex(12);

    pulsar("ButtonConsultarVentas");

    EXPECT_THAT(encabezado(), ElementsAre("NombreProducto", "total", "Ene", "Feb", "Mar", "Abr",
                                          "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"));
    // The cells are name, total and January to December. CAFE has 3 in March and 1 in November, 4
    // in all; months without sales stay empty but keep their column.
    EXPECT_THAT(filasGrilla(grilla()).mid(1),
                ElementsAre("CAFE|4|||3||||||||1|", "PAN|2|||2|||||||||"));
}

// A sale of 12.345.678 shows whole on a 1024 x 768 screen: a month of two days ends inside the
// grid; a year of months scrolls, each value whole in its column.
TEST_F(DialogUnidadesVendidasTest, UnValorDeOchoCifrasSeVeEntero)
{
    // Adds to the 1000 already sold that day, hence 12.346.678 in the grid and not 12.345.678.
    resumen({.concepto = "Ventas",
             .nombre = "PAN",
             .cantidad = 1,
             .valor = 12345678,
             .fecha = "2024-03-07"});
    abrir();
    // The window takes its full size before the query, so the columns are judged at the width they
    // will really have.
    form->showMaximized();

    pulsar("btnVerValores");
    EXPECT_EQ(filasGrilla(grilla()).value(2), "PAN|12.346.678,00||12.346.678,00");
    EXPECT_THAT(columnas::faltas(grilla()), ::testing::IsEmpty());

    control<QComboBox>("cboMesVentas")->setCurrentIndex(12);
    pulsar("btnVerValores");
    EXPECT_EQ(filasGrilla(grilla()).value(2), "PAN|12.346.678,00|||12.346.678,00|||||||||");
    // The year has fourteen columns and may scroll sideways, so it is checked with a different
    // argument from the month.
    EXPECT_THAT(columnas::faltas(grilla(), false), ::testing::IsEmpty());
}

TEST_F(DialogUnidadesVendidasTest, SinMesElegidoSeDiceYNoSeConsulta)
{
    abrir();
    // setEditText() does not in itself move the current index, so a check of the index alone would
    // still find March and run the query.
    control<QComboBox>("cboMesVentas")->setEditText("Marzito");
    // Taken after opening, which runs queries of its own; an equal count afterwards means the
    // press sent no statement.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonConsultarVentas");

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, "Debe seleccionar un mes para la consulta");
    EXPECT_EQ(dialogos->shown().at(0).title, "Error en los datos");
}

TEST_F(DialogUnidadesVendidasTest, LasHorasDespuesDeMedianocheVanPrimero)
{
    // The hours are written out of order, so the sorted columns cannot come from the order of
    // insertion. Each column is named by the hour alone: 00:15:00 falls under "00 Hrs".
    for (const QString &hora : {"23:30:00", "00:15:00", "04:50:00", "10:00:00"}) {
        // The lines hold units sold as negatives and the grid keeps the sign: four lines of -1
        // give a total of -4. The product name is not set here and comes from the helper's
        // default.
        historia({.cantidad = -1, .fecha = "2024-03-14", .hora = hora});
    }
    abrir();
    // The date box opens on the 15th, which has no lines.
    control<QDateEdit>("dtprDia")->setDate(QDate(2024, 3, 14));

    pulsar("ButtonTransparentVentasDia");

    EXPECT_THAT(
        filasGrilla(grilla()),
        ElementsAre("NombreProducto|total|00 Hrs|04 Hrs|10 Hrs|23 Hrs", "CAFE|-4|-1|-1|-1|-1"));
    EXPECT_EQ(grilla()->NombreArchivo, "Ventas registradas día 14/03/2024");
}

TEST_F(DialogUnidadesVendidasTest, LasSalidasDelAnoSeSeparanPorLaCuentaYTienenDoceMeses)
{
    abrir();
    auto *filtro = control<QComboBox>("cboFiltroInsumo");
    control<QComboBox>("cmbMesCompras")->setCurrentIndex(12);

    // A copy of the grid as it opened, to prove that a press without a filter leaves it alone.
    const QStringList apertura = filasGrilla(grilla());
    pulsar("cmdCyGCantidades");
    // No filter chosen: nothing happens, title included.
    EXPECT_EQ(filasGrilla(grilla()), apertura);
    EXPECT_TRUE(grilla()->NombreArchivo.isEmpty());

    filtro->setCurrentIndex(filtro->findText("Compras"));
    pulsar("cmdCyGCantidades");
    EXPECT_EQ(grilla()->NombreArchivo, "Compras registradas Compras mes Todos de 2024");
    EXPECT_EQ(encabezado().size(), 14);
    // Six units in March: January and February are the two empty cells after the total.
    EXPECT_THAT(filasGrilla(grilla()).mid(1), ElementsAre("LECHE|6|||6|||||||||"));

    filtro->setCurrentIndex(filtro->findText("Gastos"));
    pulsar("cmdCyGValores");
    EXPECT_EQ(encabezado().size(), 14);
    EXPECT_THAT(filasGrilla(grilla()).mid(1),
                ElementsAre("ARRIENDO|900.000,00||900.000,00||||||||||"));

    filtro->setCurrentIndex(filtro->findText("Compras y Gastos"));
    pulsar("cmdCyGCantidades");
    // With both kinds together a column after the name tells them apart, so the total moves one
    // place to the right.
    EXPECT_THAT(filasGrilla(grilla()).mid(1),
                ElementsAre("ARRIENDO|Gasto|1||1||||||||||", "LECHE|Compra|6|||6|||||||||"));
}

TEST_F(DialogUnidadesVendidasTest, LaExportacionEscribeUnLibroConLaGrillaYLoAbre)
{
    abrir();

    ASSERT_TRUE(form->ExportarUnidadesExcel());

    const QString ruta = carpeta() + "/unidades Vendidas Marzo 2024-03-05 123045-1.xlsx";
    EXPECT_THAT(shell->opened, ElementsAre(ruta));
    const LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    // Column A is the grid's hidden link column.
    EXPECT_EQ(libro.celda("B6"), "UNIDADES VENDIDAS MARZO");
    EXPECT_EQ(libro.celda("B7"), "NombreProducto");
    EXPECT_EQ(libro.celda("B8"), "CAFE");
    EXPECT_EQ(libro.celda("C8"), "3");
    EXPECT_EQ(libro.celda("B9"), "PAN");
    // B is the name, C the total, D day 05 and E day 07, so the bread's 2 units land in E.
    EXPECT_EQ(libro.celda("E9"), "2");
}

} // namespace
