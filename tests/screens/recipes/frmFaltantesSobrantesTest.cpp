/*
 * Tests the screen that lists the latest inventory differences by group and, when a supply is
 * touched, shows its limits and its movements. The fixture seeds groups, supplies and a history
 * with older and ungrouped differences that must stay out. Each test builds its own form after
 * that, shows it to load the list, and touches rows through the inner table view. Labels and grids
 * are then read by control name.
 */
#include "screens/recipes/frmFaltantesSobrantes.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"

#include "data/clsConnAdmin.h"

#include "support/ui/TocarPantalla.h"

#include <QLabel>
#include <QTableView>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Groups 200 LACTEOS and 300 PANADERIA. The latest differences (2024-03-14): QUESO short 0.5,
// LECHE over 2.5, PAN short 3; an older one of QUESO (2024-03-01) and one of a code of no group.
// QUESO was counted on 2024-03-07 (10) and 2024-03-14 (9.5); the latest count of any supply is
// dated 2024-03-14.
class frmFaltantesSobrantesTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        // A supply belongs to the group whose code starts its own: 20010001 falls under 200 and
        // 30010001 under 300.
        ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('200', 'LACTEOS'), "
                             "('300', 'PANADERIA')");
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Medida, Stock, StockMx, UInvF) VALUES "
            "('20010001', 'QUESO', 'Kilo', 2, 20.5, '2024-03-14'), "
            "('20010002', 'LECHE', 'Litro', 1, 10, '2024-03-07'), "
            "('30010001', 'PAN', 'Unidad', 0, 0, '2024-03-01')");
        // The last two rows are there to be left out: one is older than the latest day, the
        // other's code starts with 999, which is no group.
        ConexionBD().comando(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad) VALUES "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-07', 10, 'Kilo'), "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-14', 9.5, 'Kilo'), "
            "('20010001', 'QUESO', 'Faltante', '2024-03-14', 0.5, 'Kilo'), "
            "('20010002', 'LECHE', 'Sobrante', '2024-03-14', 2.5, 'Litro'), "
            "('30010001', 'PAN', 'Faltante', '2024-03-14', 3, 'Unidad'), "
            "('20010001', 'QUESO', 'Faltante', '2024-03-01', 7, 'Kilo'), "
            "('99910001', 'SIN GRUPO', 'Faltante', '2024-03-14', 1, 'Unidad')");
    }
    // Joins the six columns of each row, header included. Group rows have empty cells, which show
    // as bare separators.
    QStringList lista(const FlexGridReport *g) const
    {
        QStringList r;
        for (int f = 0; f < g->rows(); ++f) {
            QStringList c;
            for (int col = 0; col < 6; ++col) {
                c << g->TextMatrix(f, col);
            }
            r << c.join("|");
        }
        return r;
    }
    // fila counts the header as 0 and group rows too: 1 LACTEOS, 2 QUESO, 3 LECHE, 4 PANADERIA, 5
    // PAN.
    void tocarFila(frmFaltantesSobrantes &form, int fila)
    {
        auto *g = control<FlexGridReport>(&form, "FlexDifer");
        tocar::celda(g->findChild<QTableView *>("TablaConsulta"), fila - 1, 1);
    }
    QString etiqueta(const QWidget &w, const QString &n) const
    {
        return control<QLabel>(&w, n)->text();
    }
};

// The number of decimals depends on the value: 0.5 reads 0,5000, 2.5 reads 2,50 and 3 reads 3.
TEST_F(frmFaltantesSobrantesTest, ListaLasDiferenciasDelUltimoDiaPorGrupo)
{
    frmFaltantesSobrantes form;
    form.show();

    EXPECT_EQ(etiqueta(form, "lblTitulo"), "Lista de inconsistenacias dia 14/03/2024");
    EXPECT_THAT(lista(control<FlexGridReport>(&form, "FlexDifer")),
                ElementsAre("Codigo|Fecha|Nombre|Concepto|Cantidad|Medida", "200||LACTEOS|||",
                            "20010001|2024-03-14|QUESO|Faltante|0,5000|Kilo",
                            "20010002|2024-03-14|LECHE|Sobrante|2,50|Litro", "300||PANADERIA|||",
                            "30010001|2024-03-14|PAN|Faltante|3|Unidad"));
    // The date is still in the cells, as the rows above show, but the operator doesn't see it.
    EXPECT_EQ(control<FlexGridReport>(&form, "FlexDifer")->ColWidth(QStringLiteral("Fecha")), 0);
}

// The movements start at the count before the difference, 07/03/2024, so QUESO's shortage of 01/03
// is left out. The header plus two counts and one difference make 4 rows.
TEST_F(frmFaltantesSobrantesTest, UnInsumoMuestraSusLimitesYSuKardexDesdeElConteoAnterior)
{
    frmFaltantesSobrantes form;
    form.show();

    tocarFila(form, 2);

    EXPECT_EQ(etiqueta(form, "lblMaximo"), "Maximo: 20,5");
    EXPECT_EQ(etiqueta(form, "lblMinimo"), "Minimo: 2");
    EXPECT_EQ(etiqueta(form, "lblMedida"), "Medida: Kilo");
    EXPECT_EQ(etiqueta(form, "lblDetalle"), "QUESO");
    auto *kardex = control<FlexGridReport>(&form, "fgrKardex");
    ASSERT_EQ(kardex->rows(), 4) << "the count before, the count of the difference, the difference";
    EXPECT_EQ(kardex->TextMatrix(1, "FECHA"), "07/03/2024");
    EXPECT_EQ(kardex->TextMatrix(1, "Detalle"), "Registro Inventario");
    EXPECT_EQ(kardex->TextMatrix(3, "Detalle"), "Faltante");
    EXPECT_EQ(kardex->ColWidth(QStringLiteral("Entrada Valor")), 0) << "values hidden";
}

// Row 4 is the PANADERIA heading, not a supply, so the labels keep their starting texts and the
// movements grid only its header.
TEST_F(frmFaltantesSobrantesTest, UnaFilaDeGrupoNoCambiaNada)
{
    frmFaltantesSobrantes form;
    form.show();

    tocarFila(form, 4);

    EXPECT_EQ(etiqueta(form, "lblDetalle"), "Detalle de movimiento");
    EXPECT_EQ(etiqueta(form, "lblMaximo"), "Maximo: 0");
    EXPECT_EQ(control<FlexGridReport>(&form, "fgrKardex")->rows(), 1);
}

// The row added for 2024-03-20 would become the latest day and change the list if showing the form
// again reloaded it. The 6 rows and LECHE's name show that it does not.
TEST_F(frmFaltantesSobrantesTest, VolverALaVentanaNoRecargaNiBorraLaSeleccion)
{
    frmFaltantesSobrantes form;
    form.show();
    tocarFila(form, 3);
    ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                         "('20010001', 'QUESO', 'Sobrante', '2024-03-20', 4)");

    form.hide();
    form.show();

    EXPECT_EQ(control<FlexGridReport>(&form, "FlexDifer")->rows(), 6);
    EXPECT_EQ(etiqueta(form, "lblDetalle"), "LECHE");
}

// The counts are kept and only the differences deleted, so the title still has its date of
// 14/03/2024 while the grid is left with one blank row.
TEST_F(frmFaltantesSobrantesTest, SinDiferenciasLaListaQuedaSinEncabezado)
{
    ConexionBD().comando("DELETE FROM movinv WHERE Concepto <> 'Registro Inventario'");
    frmFaltantesSobrantes form;

    form.show();

    EXPECT_EQ(control<FlexGridReport>(&form, "FlexDifer")->rows(), 1);
    EXPECT_EQ(control<FlexGridReport>(&form, "FlexDifer")->TextMatrix(0, 0), "");
    EXPECT_EQ(etiqueta(form, "lblTitulo"), "Lista de inconsistenacias dia 14/03/2024");
}

} // namespace
