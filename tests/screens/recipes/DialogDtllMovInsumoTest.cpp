/*
 * Checks the dialog that lists supply movements between two dates: what it shows on opening, the
 * order and filtering of a period, an inverted period and the name given to an export. The fixture
 * writes the movements before the form is shown, and consultar then sets both dates before it
 * presses the button.
 */
#include "screens/recipes/DialogDtllMovInsumo.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"

#include "data/clsConnAdmin.h"

#include <QDateEdit>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Written in this order: a count of the 14th, a sale of the 15th, a purchase of the 14th, a
// shortage of the 14th and a transfer of the 16th.
class DialogDtllMovInsumoTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        ConexionBD().comando(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad, Detalle, "
            "Usuario) VALUES "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-14', 9, 'Kilo', 'Conteo', "
            "'ANA'), "
            "('20010001', 'QUESO', 'Producto Vendido', '2024-03-15', -2, 'Kilo', 'Venta', 'ANA'), "
            "('20010002', 'LECHE', 'Compra', '2024-03-14', 12, 'Litro', 'Compra', 'LUIS'), "
            "('20010001', 'QUESO', 'Faltante', '2024-03-14', 1, 'Kilo', 'Diferencia', 'ANA'), "
            "('20010002', 'LECHE', 'Enviado', '2024-03-16', -3, 'Litro', 'Traslado', 'LUIS')");
        // The form is a member and exists before SetUp runs, but each test shows it itself, after
        // the rows are in place.
        grilla = control<FlexGridReport>(&form, "fgrListaMov");
    }
    void consultar(QDate desde, QDate hasta)
    {
        control<QDateEdit>(&form, "dtpFechaInicial")->setDate(desde);
        control<QDateEdit>(&form, "dtpFechaFinal")->setDate(hasta);
        pulsar(&form, "btnConsultar");
    }
    QStringList conceptos() const
    {
        QStringList r;
        // Starts at 1 because row 0 holds the headings.
        for (int f = 1; f < grilla->rows(); ++f) {
            r << grilla->TextMatrix(f, "Concepto");
        }
        return r;
    }

    DialogDtllMovInsumo form;
    FlexGridReport *grilla = nullptr;
};

TEST_F(DialogDtllMovInsumoTest, AlAbrirMuestraElDiaDeTrabajo)
{
    form.show();

    EXPECT_EQ(control<QDateEdit>(&form, "dtpFechaInicial")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(control<QDateEdit>(&form, "dtpFechaFinal")->date(), QDate(2024, 3, 15));
    EXPECT_THAT(conceptos(), ElementsAre("Producto Vendido"));
    // The fixed widths checked in the next test are not applied to this single-row list.
    EXPECT_NE(grilla->ColWidth(QStringLiteral("Concepto")), 2000) << "one movement: widths kept";
}

TEST_F(DialogDtllMovInsumoTest, ElPeriodoSeListaEnOrdenDeRegistroSinDiferencias)
{
    form.show();

    consultar(QDate(2024, 3, 14), QDate(2024, 3, 16));

    // The order is that of writing, not of date: the sale of the 15th precedes the purchase of the
    // 14th. The Faltante row lies within the period but is left out.
    EXPECT_THAT(conceptos(),
                ElementsAre("Registro Inventario", "Producto Vendido", "Compra", "Enviado"));
    EXPECT_EQ(grilla->ColWidth(QStringLiteral("Concepto")), 2000);
    EXPECT_EQ(grilla->ColWidth(QStringLiteral("Detalle")), 3000);
    EXPECT_EQ(grilla->ColWidth(QStringLiteral("Cantidad")), 1000);
    EXPECT_EQ(grilla->ColWidth(QStringLiteral("Usuario")), 3000);
}

TEST_F(DialogDtllMovInsumoTest, UnaFechaInicialPosteriorDaUnaListaVacia)
{
    form.show();

    consultar(QDate(2024, 3, 16), QDate(2024, 3, 14));

    // An inverted period is no error; just the heading row remains.
    EXPECT_EQ(grilla->rows(), 1);
}

TEST_F(DialogDtllMovInsumoTest, LaExportacionSeTitulaConElPeriodo)
{
    form.show();
    consultar(QDate(2024, 3, 1), QDate(2024, 3, 16));
    QString titulo;

    // The dialog answers the export signal by setting the file name on the grid, and that is what
    // is checked, with dates as day/month/year.
    emit grilla->BeforeExport(titulo);

    EXPECT_EQ(grilla->NombreArchivo, "Movimiento insumos de 01/03/2024 a 16/03/2024");
}

} // namespace
