/*
 * These tests cover the inventory page: the names of the lists, the list each supply belongs to,
 * and the document counters. Names and counters are written when the dialog is applied, but a
 * supply's list is written as soon as it is picked. List numbers are positions and stay fixed,
 * because supplies refer to them by number. Counters hold the last number used, which DAO_MovInv
 * advances on its own while the dialog is open.
 */
#include "PruebaDialogo.h"

#include "stock/DAO_MovInv.h"

#include <QComboBox>
#include <QGroupBox>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class PaginaInventariosTest : public PruebaDialogo {
protected:
    // An empty name is a valid entry and frees the slot, as the first test does with row 1.
    void nombrar(int fila, const QString &nombre)
    {
        tocar::celda(grilla("msgTipoInv"), fila, 1);
        QLineEdit *editor = caja("TxtInventario");
        ASSERT_TRUE(editor->isVisible());
        editor->clear();
        teclearEnter(editor, nombre);
    }
};

// Row n holds list n + 1, so the gap at Inventario3 stays an empty row and BODEGA remains on row 3
// as number 4.
TEST_F(PaginaInventariosTest, CadaFilaEsLaListaDeSuNumeroYGuardarNoRenumera)
{
    guardar("Inventario1", "COCINA");
    guardar("Inventario2", "BAR");
    guardar("Inventario4", "BODEGA");
    abrir();
    mostrarPestana(8);
    QTableWidget *nombres = grilla("msgTipoInv");
    ASSERT_EQ(nombres->rowCount(), 101);
    EXPECT_EQ(texto(nombres, 3, 0), "4");
    EXPECT_EQ(texto(nombres, 3, 1), "BODEGA");
    EXPECT_EQ(texto(nombres, 2, 1), "");

    nombrar(1, "");
    nombrar(5, "licores");
    tocar::celda(nombres, 0, 1);
    tocar::teclear(caja("TxtInventario"), "X"); // not confirmed with Enter: dropped
    tocar::celda(nombres, 6, 1);
    aplicar();

    EXPECT_EQ(valor("Inventario1"), "COCINA");
    EXPECT_EQ(valor("Inventario2"), "(no hay)");
    EXPECT_EQ(valor("Inventario4"), "BODEGA");
    EXPECT_EQ(valor("Inventario6"), "LICORES");
    abrir();
    EXPECT_EQ(texto(grilla("msgTipoInv"), 5, 1), "LICORES");
}

TEST_F(PaginaInventariosTest, ElSelectorEscribeElNumeroDeLaListaAlMomento)
{
    guardar("Inventario2", "BAR");
    guardar("Inventario5", "BODEGA");
    insumo("10010001", "CAFE", 5);
    insumo("10010002", "AZUCAR", 0);
    insumo("100103", "SIETE", 0);
    abrir();
    mostrarPestana(8);

    control<QPushButton>("Command2")->click();

    EXPECT_FALSE(control<QGroupBox>("Frame1")->isVisible());
    QTableWidget *insumos = grilla("FlexInsumos");
    // Three supplies were stored but two are listed: the one with the six-character code is left
    // out.
    ASSERT_EQ(insumos->rowCount(), 2);
    // AZUCAR comes first although it was inserted second and has the higher code, so the rows
    // follow the name.
    EXPECT_EQ(texto(insumos, 0, 0), "AZUCAR");
    EXPECT_EQ(texto(insumos, 0, 1), "Ninguno");
    EXPECT_EQ(texto(insumos, 1, 1), "BODEGA");
    auto *selector = control<QComboBox>("CmboInv");
    // The two named lists plus "Ninguno", which stands last and is stored as 0.
    EXPECT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(2), "Ninguno");

    tocar::celda(insumos, 0, 1);
    ASSERT_TRUE(selector->isVisible());
    selector->setCurrentIndex(selector->findText("BODEGA"));
    // In Qt, setCurrentIndex does not emit activated, which is reserved for a user's choice, so
    // the test has to emit it to trigger the write.
    emit selector->activated(selector->currentIndex());
    tocar::celda(insumos, 1, 1);
    selector->setCurrentIndex(selector->findText("Ninguno"));
    emit selector->activated(selector->currentIndex());

    // No apply has happened yet; the number 5 is already in the table.
    EXPECT_EQ(listaDe("10010002"), 5);
    EXPECT_EQ(listaDe("10010001"), 0);
    EXPECT_EQ(texto(insumos, 0, 1), "BODEGA");
    // "Salir" leaves the supplies as chosen.
    pulsar("ButtonSalir");
    EXPECT_EQ(listaDe("10010002"), 5);
}

TEST_F(PaginaInventariosTest, LosContadoresMuestranElUltimoNumeroUsado)
{
    guardar("Numero de Remision", "41");
    abrir();
    mostrarPestana(8);
    EXPECT_EQ(caja("txtNumeroRemision")->text(), "41");
    EXPECT_EQ(caja("txtNumeroRecibo")->text(), "0");

    caja("txtNumeroRecibo")->setText("100");
    aplicar();

    // The field takes the last number used, so entering 100 makes the next receipt 101, just as a
    // stored 41 gives remission 42.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 101);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 42);
}

TEST_F(PaginaInventariosTest, UnContadorPorDebajoDelUltimoUsadoSeNombraYNoSeGuardaNada)
{
    guardar("Numero de Remision", "41");
    abrir();
    // Taking a number after the dialog opened moves the stored counter to 42 while the page still
    // shows 41. The limit checked on apply must therefore come from the database and not from the
    // loaded value.
    ASSERT_EQ(DAO_MovInv().TomarNumeroRemision(), 42); // another station
    // The snapshot is taken after number 42 was used, so any later difference could only come from
    // the dialog.
    const QStringList tabla = volcado();
    caja("txtNumeroRemision")->setText("40");
    // A valid change on another field shows that the refusal stops the whole save and not just the
    // counter.
    caja("TextDireccion")->setText("Calle 9");
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    ASSERT_FALSE(cerrado());
    EXPECT_EQ(dialogos->texts().last(),
              "El \"Numero de Remision\" no puede ser menor que 42, el último número ya usado: "
              "un número de documento nunca se entrega dos veces.");
    // The refused apply leaves the page with the wrong counter in front, though the test never
    // selected it.
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->pestanaActual(), 8);
    EXPECT_EQ(volcado(), tabla);
}

} // namespace
