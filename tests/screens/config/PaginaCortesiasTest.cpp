/*
 * These tests drive the courtesy concepts grid through touches and a shared editor, apply the
 * dialog, and read back the stored values and the loaded configuration. Grid rows count from 0
 * while stored names count from 1, so row 5 is saved as Cortesia6.
 */
#include "PruebaDialogo.h"

#include "data/Configuracion.h"

#include <gmock/gmock.h>

namespace {

class PaginaCortesiasTest : public PruebaDialogo {
protected:
    // With confirmar false the text stays typed but Enter is never sent, which leaves the edit
    // pending for the caller.
    void escribir(int fila, const QString &concepto, bool confirmar = true)
    {
        tocar::celda(grilla("msgCortesias"), fila, 1);
        QLineEdit *editor = caja("txtConceptoCortesia");
        ASSERT_TRUE(editor->isVisible());
        editor->clear();
        if (confirmar) {
            teclearEnter(editor, concepto);
        } else {
            tocar::teclear(editor, concepto);
        }
    }
};

TEST_F(PaginaCortesiasTest, SinConceptosSeMuestranLosTresPorDefectoYSeGuardanEnMayusculas)
{
    abrir();
    QTableWidget *conceptos = grilla("msgCortesias");
    EXPECT_EQ(texto(conceptos, 0, 0), "1");
    EXPECT_EQ(texto(conceptos, 1, 1), "Consumo Administrativo");
    EXPECT_EQ(texto(conceptos, 3, 0), "");

    aplicar();

    EXPECT_EQ(valor("Cortesia1"), "CORTESIA");
    EXPECT_EQ(valor("Cortesia2"), "CONSUMO ADMINISTRATIVO");
    EXPECT_EQ(valor("Cortesia3"), "CONSUMO EMPLEADOS");
    EXPECT_EQ(cfg().cfgConceptosCortesias.size(), 3);
}

TEST_F(PaginaCortesiasTest, UnCuartoConceptoEnLaFila6SeGuardaAsiYVuelveEnLaFila4)
{
    abrir();
    aplicar();
    abrir();
    mostrarPestana(10);
    escribir(5, "consumo socios");
    escribir(1, "sin confirmar", false);
    // Touching another cell abandons the pending text, so Cortesia2 keeps its earlier value.
    tocar::celda(grilla("msgCortesias"), 4, 1);

    aplicar();

    EXPECT_EQ(valor("Cortesia6"), "CONSUMO SOCIOS");
    EXPECT_EQ(valor("Cortesia2"), "CONSUMO ADMINISTRATIVO");
    abrir();
    QTableWidget *conceptos = grilla("msgCortesias");
    EXPECT_EQ(texto(conceptos, 3, 0), "4");
    EXPECT_EQ(texto(conceptos, 3, 1), "CONSUMO SOCIOS");
    EXPECT_EQ(texto(conceptos, 5, 1), "");
    // Loading closed the gap by moving the concept to row 3; this second apply therefore stores it
    // as Cortesia4 and Cortesia6 disappears.
    aplicar();
    EXPECT_EQ(valor("Cortesia4"), "CONSUMO SOCIOS");
    EXPECT_EQ(valor("Cortesia6"), "(no hay)");
}

} // namespace
