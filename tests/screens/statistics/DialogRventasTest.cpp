/*
 * Opens the monthly sales summary on seeded days and checks its product table, its row of totals
 * and the workbook it exports. SetUp() writes the March rows first, because abrir() shows the
 * working month at once; a test that adds rows or changes the setting of cents does so before
 * opening. filas() and totales() turn the two tables into plain strings, so a whole screen is
 * compared in one expectation.
 */
#include "screens/statistics/DialogRventas.h"

#include "PruebaPantallaEstadistica.h"

#include "controls/BtnGeneral.h"
#include "controls/modTabla.h"

#include "support/ui/CapturaPantalla.h"
#include "support/LectorXlsx.h"

#include <QComboBox>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class DialogRventasTest : public PruebaPantallaEstadistica<DialogRventas> {
protected:
    void SetUp() override
    {
        PruebaPantallaEstadistica::SetUp();
        // CAFE gets no invoice line below, so its tax is expected as 0 and its value without tax
        // stays 7.500.
        resumen({.concepto = "Ventas",
                 .nombre = "CAFE",
                 .cantidad = 3,
                 .valor = 7500,
                 .subtotal = 7500,
                 .fecha = "2024-03-05"});
        // The summary row carries no tax. The expected 190 can come only from the invoice line of
        // the same product and day: 1190 = 1000 + 190.
        resumen({.concepto = "Ventas",
                 .nombre = "PAN",
                 .cantidad = 2,
                 .valor = 1190,
                 .subtotal = 1190,
                 .fecha = "2024-03-07"});
        // The bread's lines carried 19 % tax.
        historia(
            {.nombre = "PAN", .valor = 1190, .fecha = "2024-03-07", .bimp = 1000, .impvr = 190});
    }

    // The heading counts as row 0 here, so expected lists begin with the column names.
    static QStringList filas(const QTableWidget *t)
    {
        QStringList r;
        for (int f = 0; f < modTabla::Filas(t); ++f) {
            QStringList celdas;
            for (int c = 0; c < t->columnCount(); ++c) {
                celdas << modTabla::Texto(t, f, c);
            }
            r << celdas.join('|');
        }
        return r;
    }
    QStringList totales() const
    {
        auto *t = control<QTableWidget>("TablaTotales");
        QStringList celdas;
        for (int c = 0; c < t->columnCount(); ++c) {
            // A cell without an item gives an empty string, which keeps the later cells in their
            // places.
            celdas << (t->item(0, c) ? t->item(0, c)->text() : QString());
        }
        return celdas;
    }
};

// The tax column repeated the sales with tax, the same sum under two headings.
TEST_F(DialogRventasTest, ElImpuestoSaleDeLasLineasYElValorSinIvaLoDescuenta)
{
    abrir();

    EXPECT_EQ(form->windowTitle(), "Resumen de Ventas");
    EXPECT_EQ(control<QComboBox>("ComboMes")->currentText(), "Marzo");
    EXPECT_THAT(filas(control<QTableWidget>("TablaVentas")),
                ElementsAre("Nombre Producto|Cantidad|Valor|Impuesto|Valor sin\n   Iva",
                            "CAFE|3|7.500|0|7.500", "PAN|2|1.190|190|1.000"));
    // 7.500 + 1.190 = 8.690 with tax; less the 190 of tax, 8.500.
    EXPECT_THAT(totales(), ElementsAre("TOTALES", "", "8.690", "190", "8.500"));
}

// The amounts came as currency text, "$7.500,00", whatever the setting of cents.
TEST_F(DialogRventasTest, ConCentavosLosValoresYLosTotalesLlevanDosDecimales)
{
    cfg().cfgFacturacionDecimales = true;
    resumen({.concepto = "Ventas",
             .nombre = "TE",
             .cantidad = 1,
             .valor = 1250.5,
             .subtotal = 1250.5,
             .fecha = "2024-03-09"});

    abrir();

    EXPECT_THAT(filas(control<QTableWidget>("TablaVentas")),
                ElementsAre("Nombre Producto|Cantidad|Valor|Impuesto|Valor sin\n   Iva",
                            "CAFE|3|7.500,00|0,00|7.500,00", "PAN|2|1.190,00|190,00|1.000,00",
                            "TE|1|1.250,50|0,00|1.250,50"));
    // 7.500 + 1.190 + 1.250,50 = 9.940,50, and less 190 of tax, 9.750,50. The half peso shows that
    // cents are kept in the sum.
    EXPECT_THAT(totales(), ElementsAre("TOTALES", "", "9.940,50", "190,00", "9.750,50"));
    captura::pantalla(QStringLiteral("resumen-ventas-centavos"));
}

TEST_F(DialogRventasTest, UnMesSinVentasDejaElEncabezadoYTotalesEnCero)
{
    abrir();
    // The seeded rows are all of March, so moving to index 1 leaves the query without sales.
    control<QComboBox>("ComboMes")->setCurrentIndex(1);

    emit control<BtnGeneral>("CommandButton1")->Click();

    // The one row left is the heading.
    EXPECT_EQ(modTabla::Filas(control<QTableWidget>("TablaVentas")), 1);
    EXPECT_THAT(totales(), ElementsAre("TOTALES", "", "0", "0", "0"));
}

TEST_F(DialogRventasTest, ExportarEscribeElLibroDelMesYLoAbre)
{
    abrir();
    dialogos->expectMessage(Kind::Information);

    ASSERT_TRUE(form->Exportar());

    // The name holds a date and time, so this literal path matches only while the tests run on a
    // fixed clock.
    const QString ruta = carpeta() + "/VentasMarzo 2024-03-05 123045-1.xlsx";
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text, "Datos totalmente exportados");
    EXPECT_EQ(dialogos->shown().at(0).title, "Proceso completo");
    EXPECT_THAT(shell->opened, ElementsAre(ruta));
    const LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("A6"), "VENTAS MARZO");
    EXPECT_EQ(libro.celda("A7"), "Nombre Producto");
    EXPECT_EQ(libro.celda("A9"), "PAN");
    EXPECT_EQ(libro.celda("D9"), "190");
    // The text "190" would compare equal even if the cell were stored as text, so the type is
    // checked apart.
    EXPECT_TRUE(libro.esNumero("D9"));
}

} // namespace
