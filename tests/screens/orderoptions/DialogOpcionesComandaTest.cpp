/*
 * Exercises the dialog that offers the options of one recipe group as buttons. The fixture builds
 * products and recipe rows, then abrir() sets the product and the group, calls Cargar() and shows
 * the dialog. Pressing an option closes it and leaves code, name and quantity in public fields,
 * which stay blank or 0 when nothing is chosen. One more button, the highlight, follows the real
 * options under the same naming scheme, so its index equals cantidadOpciones().
 */
#include "screens/orderoptions/DialogOpcionesComanda.h"

#include "PruebaOpciones.h"

#include "data/Configuracion.h"

#include "support/ui/CapturaPantalla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// A hamburger (1002) whose first group offers fries, salad and yuca (yuca blocked) and whose
// second group offers two sauces, both blocked.
class DialogOpcionesComandaTest : public PruebaOpciones {
protected:
    void SetUp() override
    {
        PruebaOpciones::SetUp();
        producto("1002", "HAMBURGUESA");
        insumo("20010001", "PAPA FRANCESA");
        insumo("20010002", "ENSALADA");
        insumo("20010003", "YUCA");
        insumo("20010004", "SALSA ROSADA");
        insumo("20010005", "SALSA TARTARA");
        // Salad is entered before fries, against the order of their codes, and the buttons are
        // expected with salad first: the code does not decide their order.
        receta("1002", "20010002", 1, "VARIABLE 1");
        // The half portion is distinct from the other quantities, so the test that chooses fries
        // can tell that the amount comes from this recipe row.
        receta("1002", "20010001", 0.5, "VARIABLE 1");
        receta("1002", "20010003", 2, "VARIABLE 1", "Acompañantes", "B");
        receta("1002", "20010004", 1, "VARIABLE 2", "Salsas", "B");
        receta("1002", "20010005", 1, "VARIABLE 2", "Salsas", "B");
    }
    void TearDown() override
    {
        dialogo.reset();
        PruebaOpciones::TearDown();
    }

    void abrir(const QString &variable)
    {
        dialogo = std::make_unique<DialogOpcionesComanda>();
        dialogo->producto = QStringLiteral("1002");
        dialogo->Variable = variable;
        // Cargar() returns whether there is something to offer. A fatal failure here leaves only
        // this function, not the test that called it.
        ASSERT_TRUE(dialogo->Cargar());
        dialogo->show();
    }
    QPushButton *opcion(int i) const
    {
        return dialogo->findChild<QPushButton *>(QStringLiteral("CommandFoto_%1").arg(i));
    }
    // Caption and enabled state of every option button shown.
    QStringList botones() const
    {
        QStringList r;
        // Stopping at cantidadOpciones() leaves out the highlight, which findChild would otherwise
        // return as one more option.
        for (int i = 0; i < dialogo->cantidadOpciones(); ++i) {
            r << opcion(i)->text() + (opcion(i)->isEnabled() ? "" : " (bloqueado)");
        }
        return r;
    }

    std::unique_ptr<DialogOpcionesComanda> dialogo;
};

TEST_F(DialogOpcionesComandaTest, UnaOpcionPulsadaDevuelveSuCodigoNombreYCantidadDeReceta)
{
    abrir("VARIABLE 1");
    captura::pantalla(QStringLiteral("opciones de pedido"));

    // The waiter knows the product by its name, not by its catalogue code.
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("OPCIONES DE HAMBURGUESA"));
    EXPECT_EQ(dialogo->findChild<QLabel *>("LabelTitulo")->text(), QStringLiteral("Acompañantes"));
    EXPECT_THAT(botones(), ElementsAre("ENSALADA", "PAPA FRANCESA", "YUCA (bloqueado)"));
    EXPECT_TRUE(opcion(0)->isVisible());
    // A lower limit on the height, so that the button stays large enough for a finger.
    EXPECT_GE(opcion(0)->height(), 48);

    opcion(1)->click();

    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_FALSE(dialogo->isVisible());
    // The code is text in the catalogue but comes back as a number.
    EXPECT_EQ(dialogo->CodigoAcompanamiento, 20010001);
    EXPECT_EQ(dialogo->NombreAcompanamiento, QStringLiteral("PAPA FRANCESA"));
    EXPECT_EQ(dialogo->CantidadAcompanamiento, 0.5);
}

TEST_F(DialogOpcionesComandaTest, ConTodasBloqueadasSoloSalirYSinEleccion)
{
    abrir("VARIABLE 1");
    // Leaves ENSALADA in the result fields, so the zeros checked at the end prove that the second
    // Cargar() cleared them.
    opcion(0)->click(); // a choice of an earlier showing

    dialogo->Variable = QStringLiteral("VARIABLE 2");
    ASSERT_TRUE(dialogo->Cargar());
    dialogo->show();

    EXPECT_EQ(dialogo->findChild<QLabel *>("LabelTitulo")->text(), QStringLiteral("Salsas"));
    EXPECT_THAT(botones(), ElementsAre("SALSA ROSADA (bloqueado)", "SALSA TARTARA (bloqueado)"));
    // With two options the highlight has index 2; with the three of the first group it had index
    // 3, which must now be gone.
    ASSERT_NE(opcion(2), nullptr);
    EXPECT_FALSE(opcion(2)->isEnabled()) << "the highlight element takes the first one's state";
    EXPECT_EQ(opcion(3), nullptr) << "no button of the longer group is left";

    pulsar(dialogo.get(), "cmdSalir");

    EXPECT_EQ(dialogo->result(), QDialog::Rejected);
    EXPECT_EQ(dialogo->CodigoAcompanamiento, 0);
    EXPECT_EQ(dialogo->NombreAcompanamiento, QString());
    EXPECT_EQ(dialogo->CantidadAcompanamiento, 0);
}

TEST_F(DialogOpcionesComandaTest, ElResalteApareceConUnaTeclaYLlevaLaOpcionEnBlanco)
{
    abrir("VARIABLE 1");
    // The group has three options, at 0 to 2, so index 3 is the highlight.
    QPushButton *resalte = opcion(3);
    ASSERT_NE(resalte, nullptr);
    EXPECT_FALSE(resalte->isVisible());
    EXPECT_EQ(resalte->text(), QStringLiteral("ENSALADA"));
    EXPECT_TRUE(resalte->font().bold());
    // The highlight copies the first option's caption and sits 33 pixels to the right of and below
    // it.
    EXPECT_EQ(resalte->pos(), opcion(0)->pos() + QPoint(33, 33));

    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // Events go straight to a button, so the test depends neither on window focus nor on the real
    // pointer. A key shows the highlight and a mouse movement hides it.
    QApplication::sendEvent(opcion(1), &tecla);
    EXPECT_TRUE(resalte->isVisible());
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(opcion(2), &movimiento);
    EXPECT_FALSE(resalte->isVisible());
    // Brings the highlight back after the mouse hid it, so that it is visible when it is pressed.
    QApplication::sendEvent(opcion(0), &tecla);

    resalte->click();

    EXPECT_FALSE(dialogo->isVisible());
    // Although it shows the caption ENSALADA, the highlight carries no option: pressing it closes
    // the dialog with code and quantity at 0.
    EXPECT_EQ(dialogo->CodigoAcompanamiento, 0);
    EXPECT_EQ(dialogo->CantidadAcompanamiento, 0);
}

TEST_F(DialogOpcionesComandaTest, UnGrupoSinOpcionesSeCierraEnSeguida)
{
    DialogOpcionesComanda d;
    d.producto = QStringLiteral("1002");
    d.Variable = QStringLiteral("VARIABLE 3");

    // No recipe row belongs to VARIABLE 3. exec() has to return by itself, since nobody is there
    // to close the dialog and the test would otherwise hang.
    EXPECT_EQ(d.exec(), QDialog::Rejected);

    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.CodigoAcompanamiento, 0);
    EXPECT_EQ(d.cantidadOpciones(), 0);
}

TEST_F(DialogOpcionesComandaTest, EnModoSalonOfreceLasMateriasPrimasEnCualquierGrupo)
{
    insumo("30010001", "TINTE", 0.25, "Materia Prima");
    insumo("30010002", "CHAMPU", 0.1, "Materia Prima");
    // The mode must be set before abrir(), because Cargar() chooses the source of the options by
    // it.
    cfg().cfgModoFuncionamiento = 3;

    abrir("VARIABLE 2");

    EXPECT_EQ(dialogo->findChild<QLabel *>("LabelTitulo")->text(), QStringLiteral("ok"));
    // These materials are in no recipe of product 1002, and the blocked sauces of VARIABLE 2 do
    // not appear: in this mode the group's recipe rows are not used.
    EXPECT_THAT(botones(), ElementsAre("TINTE", "CHAMPU"));

    opcion(0)->click();

    EXPECT_EQ(dialogo->CodigoAcompanamiento, 30010001);
    // Without a recipe row the quantity is the one given to insumo() above, 0.25 for TINTE.
    EXPECT_EQ(dialogo->CantidadAcompanamiento, 0.25);
}

} // namespace
