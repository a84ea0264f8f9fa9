/*
 * Tests the window that blocks side-dish items: it lists each item once, a tap toggles its state
 * between Si and No, and saving writes the state to the item's recipe lines in RZS, "B" for
 * blocked and "X" for free. Taps change only the grid, so the tests compare filas, what the window
 * shows, with marcas, what the table holds, after saving, closing and a failed save. modTabla
 * counts the heading as row 0, while tocar::celda and item count from the first data row.
 */
#include "screens/orderoptions/frmBloquearAdicionales.h"

#include "PruebaOpciones.h"

#include "controls/modTabla.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// Two side-dish items of a hamburger's groups: fries, also in a fixed recipe and in another
// product's group, and a salad that is blocked.
class frmBloquearAdicionalesTest : public PruebaOpciones {
protected:
    void SetUp() override
    {
        PruebaOpciones::SetUp();
        // The items come first, because receta copies each item's name from INSUMOS when it adds a
        // line.
        insumo("20010001", "PAPA FRANCESA");
        insumo("20010002", "ENSALADA");
        receta("1002", "20010001", 0.5, "VARIABLE 1");
        receta("1002", "20010002", 1, "VARIABLE 2", "Ensaladas", "B");
        // A fixed line does not give the item a second row in the grid, but saving marks it along
        // with the variable ones.
        receta("1003", "20010001", 1, "FIJO");
        receta("1004", "20010001", 1, "VARIABLE 1");
    }
    void TearDown() override
    {
        pantalla.reset();
        PruebaOpciones::TearDown();
    }

    void abrir()
    {
        pantalla = std::make_unique<frmBloquearAdicionales>();
        pantalla->show();
    }
    QTableWidget *grilla() const { return pantalla->findChild<QTableWidget *>("msgAdicionales"); }
    // Each row as "code name state", with "(rojo)" for a red row.
    QStringList filas() const
    {
        QStringList r;
        for (int f = 1; f < modTabla::Filas(grilla()); ++f) {
            QString fila = modTabla::Texto(grilla(), f, 0) + " " + modTabla::Texto(grilla(), f, 1) +
                           " " + modTabla::Texto(grilla(), f, 2);
            // Texto's row f is the widget's row f - 1. The colour is read apart from the text, so
            // a state whose colour was not updated shows up in the comparison.
            if (grilla()->item(f - 1, 1)->background().color() == QColor(255, 0, 0)) {
                fila += " (rojo)";
            }
            r << fila;
        }
        return r;
    }
    // The whole table as "product/item:mark" in a fixed order, so a line changed by mistake shows
    // up too.
    static QStringList marcas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IdProducto, IdInsumo, Actualiza FROM RZS ORDER BY IdProducto, IdInsumo");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("IdProducto") + "/" + rs.texto("IdInsumo") + ":" + rs.texto("Actualiza");
        }
        return r;
    }

    std::unique_ptr<frmBloquearAdicionales> pantalla;
};

TEST_F(frmBloquearAdicionalesTest, UnToqueAlternaYGrabarMarcaTodasLasLineasDelInsumo)
{
    abrir();
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Bloquear Adicionales"));
    // The fries have three recipe lines but a single row here.
    ASSERT_THAT(filas(), ElementsAre("20010001 PAPA FRANCESA No", "20010002 ENSALADA Si (rojo)"));
    EXPECT_EQ(modTabla::Texto(grilla(), 0, 2), QStringLiteral("Bloqueado"));

    // The taps cross the two states: the free item becomes blocked and the blocked one free. Any
    // column of the row toggles it.
    tocar::celda(grilla(), 0, 1);
    tocar::celda(grilla(), 1, 0);

    EXPECT_THAT(filas(), ElementsAre("20010001 PAPA FRANCESA Si (rojo)", "20010002 ENSALADA No"));
    EXPECT_EQ(grilla()->item(1, 0)->background().color(), QColor(255, 255, 255));

    pulsar(pantalla.get(), "cmdGrabar");

    EXPECT_FALSE(pantalla->isVisible());
    // One toggle of 20010001 reaches products 1002, 1003 and 1004; the salad's only line goes back
    // to X.
    EXPECT_THAT(marcas(), ElementsAre("1002/20010001:B", "1002/20010002:X", "1003/20010001:B",
                                      "1004/20010001:B"));
}

TEST_F(frmBloquearAdicionalesTest, CerrarDejaCadaMarcaComoEstaba)
{
    abrir();
    // Both rows are toggled first, so a window that stored on closing would change all four marks.
    tocar::celda(grilla(), 0, 0);
    tocar::celda(grilla(), 1, 2);

    pulsar(pantalla.get(), "cmdCerrar");

    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_THAT(marcas(), ElementsAre("1002/20010001:X", "1002/20010002:B", "1003/20010001:X",
                                      "1004/20010001:X"));
}

TEST_F(frmBloquearAdicionalesTest, UnaGrabacionFallidaNoCambiaNadaYLaVentanaSigue)
{
    abrir();
    tocar::celda(grilla(), 0, 0);
    // Only updates of the salad's lines fail. The salad was not tapped, so this also shows that
    // saving writes untouched items.
    fallaLaTabla("RZS", "UPDATE", "NEW.IdInsumo = '20010002'");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    pulsar(pantalla.get(), "cmdGrabar");

    EXPECT_TRUE(pantalla->isVisible());
    // The save is all or nothing: the fries keep X although their own update was not the one that
    // failed. The grid below keeps the toggled state, so the user can try again.
    EXPECT_THAT(marcas(), ElementsAre("1002/20010001:X", "1002/20010002:B", "1003/20010001:X",
                                      "1004/20010001:X"));
    EXPECT_THAT(filas(),
                ElementsAre("20010001 PAPA FRANCESA Si (rojo)", "20010002 ENSALADA Si (rojo)"));
}

// A side dish's name shows whole on a 1024 x 768 screen: the longest of the house and a long
// name of forty letters.
TEST_F(frmBloquearAdicionalesTest, UnNombreLargoSeVeEntero)
{
    const QString largo = QStringLiteral("PAPAS A LA FRANCESA CON QUESO Y TOCINETA");
    insumo("20010003", QStringLiteral("ACOMPAÑAMIENTO"));
    insumo("20010004", largo);
    receta("1002", "20010003", 1, "VARIABLE 3");
    receta("1002", "20010004", 1, "VARIABLE 4");

    abrir();

    // Items are listed by code, so 20010004 is the fourth data row, row 4 after the heading.
    ASSERT_EQ(modTabla::Texto(grilla(), 4, 1), largo);
    const QFontMetrics fm(grilla()->font());
    // The column must be at least as wide as each name in the grid's own font, while the window
    // with its frame stays within 1024 pixels.
    EXPECT_GE(grilla()->columnWidth(1), fm.horizontalAdvance(QStringLiteral("ACOMPAÑAMIENTO")));
    EXPECT_GE(grilla()->columnWidth(1), fm.horizontalAdvance(largo));
    EXPECT_LE(pantalla->frameGeometry().width(), 1024);
    captura::pantalla(QStringLiteral("bloquear adicionales nombre largo"));
}

} // namespace
