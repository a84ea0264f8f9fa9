/*
 * Checks the production dialog from entering lines to the rows it leaves in the Produccion table.
 * The fixture stores a product, a bottle with its case and one open production, then shows the
 * form. Tests fill lines through a helper that touches the name cell, picks the product and
 * confirms a quantity, which opens the next line. Saving either stores the filled lines as open
 * and closes the window, or names the faulty line, stores nothing and stays open.
 */
#include "screens/recipes/DialogProduccion.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ui/TocarPantalla.h"

#include <QLineEdit>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// BANDEJA (1500 a unit) is produced here; 2 cases of 24 (presentation of the bottle) are open.
class DialogProduccionTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        // CAJA X24 points to BOTELLA as its Padre with Cantidad 24, which is what lets 2 cases
        // count as 48 bottles.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo, Padre, Cantidad) "
            "VALUES ('20010003', 'BANDEJA', 'Producto en Proceso', 'Unidad', 1500, '20010003', "
            "1), ('20010001', 'BOTELLA', 'Producto Terminado', 'Unidad', 100, '20010001', 1), "
            "('20010002', 'CAJA X24', 'Producto Terminado', 'Unidad', 2400, '20010001', 24)");
        ConexionBD().comando("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Fecha, "
                             "Concepto, Estado) VALUES ('20010002', 'CAJA X24', 2, '2024-03-14', "
                             "'Produccion', 'Abierto')");
        form.show();
        grilla = control<QTableWidget>(&form, "MSFlexGrid");
    }
    QString celda(int fila, int columna) const { return modTabla::Texto(grilla, fila, columna); }
    void producir(int fila, const QString &cantidad)
    {
        tocar::celda(grilla, fila - 1, DialogProduccion::Nombre);
        // The chosen row carries code, name, unit and unit cost, in that order.
        QStringList elegido{"20010003", "BANDEJA", "Unidad", "1500"};
        emit control<TextSearch>(&form, "TextNombreInsumo")->SelectOption(elegido);
        auto *caja = control<TextValidador>(&form, "TextCantidad");
        caja->Text(cantidad);
        // Emitting returnPressed on the inner edit confirms the line without needing keyboard
        // focus.
        emit caja->cajaTexto()->returnPressed();
    }

    DialogProduccion form;
    QTableWidget *grilla = nullptr;
};

TEST_F(DialogProduccionTest, LaConsultaMuestraLoAbiertoConLaBaseEnSusUnidades)
{
    auto *consulta = control<FlexGridReport>(&form, "fgrConsulta");

    // The header, the base product and the case.
    ASSERT_EQ(consulta->rows(), 3);
    EXPECT_EQ(consulta->TextMatrix(1, "Nombre"), "BOTELLA");
    EXPECT_EQ(consulta->TextMatrix(1, "Cantidad"), "48");
    EXPECT_EQ(consulta->TextMatrix(2, "Nombre"), "CAJA X24");
    EXPECT_EQ(consulta->TextMatrix(2, "Cantidad"), "2");
}

TEST_F(DialogProduccionTest, UnInsumoElegidoYSuCantidadConEnterAbrenOtraLinea)
{
    EXPECT_EQ(modTabla::Filas(grilla), 2) << "the header and one empty line";
    tocar::celda(grilla, 0, DialogProduccion::Nombre);
    EXPECT_TRUE(control<TextSearch>(&form, "TextNombreInsumo")->isVisible());

    producir(1, "3");

    // The last cell keeps the cost of one unit, 1500, not 3 x 1500; it is filled although its
    // column is hidden.
    EXPECT_THAT((QStringList{celda(1, 0), celda(1, 1), celda(1, 2), celda(1, 3), celda(1, 4)}),
                ElementsAre("20010003", "BANDEJA", "3", "Unidad", "1500"));
    EXPECT_TRUE(grilla->isColumnHidden(DialogProduccion::Costo));
    EXPECT_FALSE(control<TextValidador>(&form, "TextCantidad")->isVisible());
    // The header, the line just filled and a fresh empty one.
    EXPECT_EQ(modTabla::Filas(grilla), 3);
}

TEST_F(DialogProduccionTest, GuardarDejaLaProduccionAbiertaYCierra)
{
    // Two lines of the same product stay separate rows, and the empty third line does not prevent
    // saving.
    producir(1, "3");
    producir(2, "1");
    dialogos->expectMessage(Kind::Information);

    pulsar(&form, "ButtonGrabar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro completo"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Produccion WHERE IdProducto = '20010003' AND Estado = "
                     "'Abierto' AND Fecha = '2024-03-15'"),
              2);
    // The stored cost is that of the whole line: 3 x 1500 + 1 x 1500 = 6000.
    EXPECT_EQ(contar("SELECT SUM(Costo) FROM Produccion WHERE IdProducto = '20010003'"), 6000);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(DialogProduccionTest, UnaLineaSinCantidadSeNombraYLaVentanaQueda)
{
    producir(1, "3");
    producir(2, "0");
    dialogos->expectMessage(Kind::Error);

    pulsar(&form, "ButtonGrabar");

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Escriba una cantidad mayor que cero para:\nBANDEJA"));
    // The valid first line is not stored either: one faulty line stops the whole save.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Produccion WHERE IdProducto = '20010003'"), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(celda(1, 2), "3") << "the list stays as typed";
}

} // namespace
