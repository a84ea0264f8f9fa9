/*
 * Exercises the note editor of an order line, where preference buttons and an external keyboard
 * add text to a box. The dialog gets its product and category, loads the matching preferences with
 * Cargar(), and copies the box into detalle only when cmdCargar is pressed. Leaving in another way
 * keeps the earlier detalle. Lines are separated by "\r\n" in detalle, while the box itself uses
 * "\n".
 */
#include "screens/orderoptions/DialogDetalleComanda.h"

#include "PruebaOpciones.h"

#include "catalogue/DAO_Productos.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The note editor of a line of "BANDEJA PAISA" (category PLATOS), with one preference of the
// product and two of its category.
class DialogDetalleComandaTest : public PruebaOpciones {
protected:
    void SetUp() override
    {
        PruebaOpciones::SetUp();
        DAO_Productos productos;
        // The preferences are saved out of alphabetical order, and one belongs to another
        // category, so the expected list proves both the sorting and the filter.
        ASSERT_TRUE(productos.setPreferencia("PLATOS", "SIN SAL"));
        ASSERT_TRUE(productos.setPreferencia("BANDEJA PAISA", "SIN CEBOLLA"));
        ASSERT_TRUE(productos.setPreferencia("PLATOS", "BIEN ASADA"));
        ASSERT_TRUE(productos.setPreferencia("SOPAS", "CALIENTE"));
    }
    void TearDown() override
    {
        // The dialog is destroyed while the base fixture is still set up, before its TearDown
        // runs.
        dialogo.reset();
        PruebaOpciones::TearDown();
    }

    // Product and category must be set before Cargar(), which picks the preferences from them.
    void abrir()
    {
        dialogo = std::make_unique<DialogDetalleComanda>();
        dialogo->NombreProducto = QStringLiteral("BANDEJA PAISA");
        dialogo->NombreCategoria = QStringLiteral("PLATOS");
        dialogo->Cargar();
        dialogo->show();
    }
    QPushButton *preferencia(int i) const
    {
        // Indexes start at 0 and follow the order of preferencias(); beyond the last one the
        // result is null.
        return dialogo->findChild<QPushButton *>(QStringLiteral("CommandPreferencia_%1").arg(i));
    }
    QPlainTextEdit *nota() const { return dialogo->findChild<QPlainTextEdit *>("txtDetalle"); }

    std::unique_ptr<DialogDetalleComanda> dialogo;
};

TEST_F(DialogDetalleComandaTest, LasPreferenciasSeSumanALaNotaUnaPorLinea)
{
    abrir();
    ASSERT_THAT(dialogo->preferencias(), ElementsAre("BIEN ASADA", "SIN CEBOLLA", "SIN SAL"));
    EXPECT_EQ(preferencia(1)->text(), QStringLiteral("SIN CEBOLLA"));
    EXPECT_TRUE(preferencia(2)->isVisible());
    EXPECT_EQ(preferencia(3), nullptr);

    // Text is added in the order of the presses, and a repeated press adds the same preference
    // again.
    preferencia(1)->click();
    preferencia(0)->click();
    preferencia(0)->click();
    pulsar(dialogo.get(), "cmdCargar");

    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(dialogo->detalle, QStringLiteral("SIN CEBOLLA\r\nBIEN ASADA\r\nBIEN ASADA"));
}

TEST_F(DialogDetalleComandaTest, ElTecladoPegaSuTextoAlFinalSinSeparador)
{
    // teclado() gives access to a shared hook, so it is replaced before the dialog needs it; the
    // returned text is what the user would have typed.
    DialogDetalleComanda::teclado() = [](QWidget *) { return std::optional<QString>("TERMINO"); };
    abrir();
    preferencia(2)->click();

    pulsar(dialogo.get(), "cmdMasDetalles");

    EXPECT_EQ(nota()->toPlainText(), QStringLiteral("SIN SALTERMINO"));
    // Focus can be demanded only of an active window, which a test desktop does not always grant.
    EXPECT_TRUE(nota()->hasFocus() || !dialogo->isActiveWindow());

    // This inserts at the cursor, so the expected result also shows that the cursor was left at
    // the end of the text.
    nota()->insertPlainText(QStringLiteral("\nMEDIO"));
    pulsar(dialogo.get(), "cmdCargar");

    EXPECT_EQ(dialogo->detalle, QStringLiteral("SIN SALTERMINO\r\nMEDIO"));
}

TEST_F(DialogDetalleComandaTest, SinTecladoInstaladoAvisaQueNoEstaDisponible)
{
    abrir();
    preferencia(2)->click();
    dialogos->expectMessage(Kind::Plain);

    pulsar(dialogo.get(), "cmdMasDetalles");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("\"Mas Detalles\" todavía no está disponible en este programa"));
    EXPECT_EQ(nota()->toPlainText(), QStringLiteral("SIN SAL"));
}

TEST_F(DialogDetalleComandaTest, CerrarSinCargarDejaElDetalleComoEstaba)
{
    abrir();
    dialogo->detalle = QStringLiteral("NOTA ANTERIOR");
    preferencia(0)->click();

    dialogo->reject();

    EXPECT_EQ(dialogo->detalle, QStringLiteral("NOTA ANTERIOR"));

    // Loading again empties the box but leaves detalle alone, so the earlier note is lost only
    // when a new one is accepted.
    dialogo->Cargar();

    EXPECT_EQ(nota()->toPlainText(), QString()) << "the box starts empty";
    EXPECT_EQ(dialogo->detalle, QStringLiteral("NOTA ANTERIOR")) << "opening does not clear it";
}

} // namespace
