/*
 * Tests the preference dialog, which lists the texts stored in Preferenciasx for a product
 * together with those of its category. abrir sets both names before Cargar, because the list is
 * built from them; filas, borrar and escribir then work on the grid and the entry box, while
 * guardadas reads the table to see what was really stored. A product name and a category name
 * share the key column Categoria, so the same helper reads either list.
 */
#include "screens/orderoptions/dlgPreferencias.h"

#include "PruebaOpciones.h"

#include "catalogue/DAO_Productos.h"
#include "controls/ImagenesPrograma.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// The preference list of "BANDEJA PAISA" (category PLATOS) and of its category.
class dlgPreferenciasTest : public PruebaOpciones {
protected:
    void TearDown() override
    {
        dialogo.reset();
        PruebaOpciones::TearDown();
    }

    // Can be called again within a test: the new dialog replaces the old one, which is destroyed.
    // An empty producto opens the list of the category itself.
    void abrir(const QString &producto, const QString &categoria)
    {
        dialogo = std::make_unique<dlgPreferencias>();
        dialogo->producto = producto;
        dialogo->Categoria = categoria;
        dialogo->Cargar();
        dialogo->show();
    }
    QTableWidget *grilla() const { return dialogo->findChild<QTableWidget *>("msgPreferencias"); }
    QLineEdit *entrada() const { return dialogo->findChild<QLineEdit *>("txtPreferencia"); }
    // The result includes the closing row "Incluir uno Nuevo", so even an empty list has one
    // entry.
    QStringList filas() const
    {
        QStringList r;
        for (int f = 0; f < grilla()->rowCount(); ++f) {
            r << grilla()->item(f, 0)->text();
        }
        return r;
    }
    // Taps column 1, where the delete mark sits, on the first row with this text. A text not
    // listed fails here instead of tapping row -1.
    void borrar(const QString &texto)
    {
        const int f = int(filas().indexOf(texto));
        ASSERT_GE(f, 0) << texto.toStdString();
        tocar::celda(grilla(), f, 1);
    }
    static QStringList guardadas(const QString &clave)
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT Preferencia FROM Preferenciasx WHERE Categoria = ? ORDER BY Preferencia",
            {clave});
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("Preferencia");
        }
        return r;
    }

    // Types the text into the entry box as keys, then the key given.
    void escribir(const QString &texto, Qt::Key tecla = Qt::Key_Return)
    {
        for (const QChar c : texto) {
            // Key code 0 with the character as its text is enough for the line edit to insert it.
            // Events are sent straight to the box, so it needs no keyboard focus.
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(entrada(), &e);
        }
        QKeyEvent fin(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(entrada(), &fin);
    }

    std::unique_ptr<dlgPreferencias> dialogo;
};

TEST_F(dlgPreferenciasTest, UnaPreferenciaDeLaCategoriaNoSeBorraDesdeLaListaDelProducto)
{
    DAO_Productos productos;
    ASSERT_TRUE(productos.setPreferencia("PLATOS", "SIN SAL"));
    ASSERT_TRUE(productos.setPreferencia("BANDEJA PAISA", "SIN CEBOLLA"));
    abrir("BANDEJA PAISA", "PLATOS");
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("PLATOS BANDEJA PAISA"));
    EXPECT_EQ(dialogo->findChild<QLabel *>("lblTitulo")->text(),
              QStringLiteral("PLATOS -- BANDEJA PAISA"));
    // Both lists are merged and sorted by text; the add row stays last.
    ASSERT_THAT(filas(), ElementsAre("SIN CEBOLLA", "SIN SAL", "Incluir uno Nuevo"));
    // The rows carry the program's own delete mark, the one every other grid shows.
    EXPECT_EQ(grilla()->item(0, 1)->icon().pixmap(28).toImage(),
              ImagenesPrograma::eliminar(28).toImage());
    // The add row has no delete mark.
    EXPECT_TRUE(grilla()->item(2, 1)->icon().isNull());

    // The tap hits a row that belongs to PLATOS while a product is open, so neither the list nor
    // the table changes.
    borrar("SIN SAL");

    EXPECT_THAT(filas(), ElementsAre("SIN CEBOLLA", "SIN SAL", "Incluir uno Nuevo"));
    EXPECT_THAT(guardadas("PLATOS"), ElementsAre("SIN SAL"));

    borrar("SIN CEBOLLA");

    EXPECT_THAT(filas(), ElementsAre("SIN SAL", "Incluir uno Nuevo"));

    // With no product the same row belongs to the open list, and the same tap now deletes it.
    abrir("", "PLATOS");
    EXPECT_EQ(dialogo->findChild<QLabel *>("lblTitulo")->text(), QStringLiteral("PLATOS -- "));
    borrar("SIN SAL");

    EXPECT_THAT(filas(), ElementsAre("Incluir uno Nuevo"));
    EXPECT_THAT(guardadas("PLATOS"), ElementsAre());
}

TEST_F(dlgPreferenciasTest, ElMismoTextoDosVecesSonDosFilasYUnBorradoQuitaAmbas)
{
    // The apostrophes in the key and in the text must survive storing, reading back and deleting.
    abrir("O'HARA", "PLATOS");
    for (int i = 0; i < 2; ++i) {
        // The add row moves down as rows are added, so its index is taken anew each time. Enter
        // stores the text and hides the box, which is why it has to be opened again.
        tocar::celda(grilla(), grilla()->rowCount() - 1, 0);
        ASSERT_TRUE(entrada()->isVisible());
        escribir("AL D'ENTE");
    }

    EXPECT_THAT(filas(), ElementsAre("AL D'ENTE", "AL D'ENTE", "Incluir uno Nuevo"));
    EXPECT_THAT(guardadas("O'HARA"), ElementsAre("AL D'ENTE", "AL D'ENTE"));
    EXPECT_FALSE(entrada()->isVisible());
    captura::pantalla(QStringLiteral("preferencias del producto"));

    // The deletion goes by text, not by row: one tap on the first row removes both.
    borrar("AL D'ENTE");

    EXPECT_THAT(filas(), ElementsAre("Incluir uno Nuevo"));
    EXPECT_THAT(guardadas("O'HARA"), ElementsAre());
}

TEST_F(dlgPreferenciasTest, EnterConLaEntradaVaciaNoGuardaYOtrasCeldasNoHacenNada)
{
    abrir("", "BEBIDAS");
    const int ultima = grilla()->rowCount() - 1;

    // Only column 0 of the add row opens the entry box; column 1, where other rows have their
    // delete mark, does nothing.
    tocar::celda(grilla(), ultima, 1);
    EXPECT_FALSE(entrada()->isVisible());
    tocar::celda(grilla(), ultima, 0);
    ASSERT_TRUE(entrada()->isVisible());
    // Sends Return alone. The box stays open, so the next text can be typed without another tap.
    escribir("");

    EXPECT_TRUE(entrada()->isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Preferenciasx"), 0);

    // The keypad's Enter stores just as Return does. With no product open, the text goes under the
    // category.
    escribir("SIN HIELO", Qt::Key_Enter);

    EXPECT_THAT(guardadas("BEBIDAS"), ElementsAre("SIN HIELO"));
}

TEST_F(dlgPreferenciasTest, AlCerrarOlvidaElProductoYLaCategoria)
{
    abrir("BANDEJA PAISA", "PLATOS");

    pulsar(dialogo.get(), "cmdCerrar");

    // The fixture still owns the dialog after it closes, so its fields can be read here.
    EXPECT_EQ(dialogo->producto, QString());
    EXPECT_EQ(dialogo->Categoria, QString());
}

} // namespace
