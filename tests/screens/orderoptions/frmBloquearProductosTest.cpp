/*
 * Tests the window that blocks products one by one and whole categories by hours. The product tab
 * works on PRODUCTOS.Bloquear and the category tab on the "BLQ" rows of XX0100; Aceptar stores
 * both together and loads them again. The tests tap cells, read the grids back as text with
 * filasProductos and filasCategorias, and compare them with the tables through bloqueados and
 * filasBloqueo. abrir must follow SetUp, since the grids are filled from the stored rows.
 */
#include "screens/orderoptions/frmBloquearProductos.h"

#include "PruebaOpciones.h"

#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include "support/ui/TocarPantalla.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Grey marks a blocked product; light green marks one that was blocked when loaded and has been
// unmarked since. Untouched free rows have no colour.
const QColor kGris(224, 224, 224);
const QColor kVerdeClaro(192, 255, 192);

// Coffee (blocked) and herbal tea of BEBIDAS, soup of SOPAS, and a stored window of BEBIDAS
// from 03 to 05.
class frmBloquearProductosTest : public PruebaOpciones {
protected:
    void SetUp() override
    {
        PruebaOpciones::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA ESQUINA");
        producto("1001", "CAFE", "BEBIDAS");
        producto("1002", "AROMATICA", "BEBIDAS");
        producto("1003", "AJIACO", "SOPAS");
        // The producto helper does not set Bloquear, so the coffee is blocked by a separate
        // update.
        ASSERT_EQ(ConexionBD().comando("UPDATE PRODUCTOS SET Bloquear = TRUE WHERE CodigoAB = ?",
                                       {"1001"}),
                  1);
        // The name is "BLQ " plus the category and the description is from**to, so '03**05'
        // appears in the grid as 03 and 05.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('BLQ BEBIDAS', '03**05')"),
                  1);
    }
    void TearDown() override
    {
        pantalla.reset();
        PruebaOpciones::TearDown();
    }

    void abrir()
    {
        pantalla = std::make_unique<frmBloquearProductos>();
        pantalla->show();
    }
    QTableWidget *productos() const
    {
        return pantalla->findChild<QTableWidget *>("TablaBloqueoProductos");
    }
    QTableWidget *categorias() const
    {
        return pantalla->findChild<QTableWidget *>("msgBloqueoCategorias");
    }
    QComboBox *filtro() const { return pantalla->findChild<QComboBox *>("cboBloqueo"); }
    QComboBox *horas() const { return pantalla->findChild<QComboBox *>("cboHoraBloqueo"); }
    // The product rows as "name mark", with the colour of a grey or light green row.
    QStringList filasProductos() const
    {
        QStringList r;
        for (int f = 1; f < modTabla::Filas(productos()); ++f) {
            QString fila =
                modTabla::Texto(productos(), f, 1) + " " + modTabla::Texto(productos(), f, 2);
            const QColor c = productos()->item(f - 1, 0)->background().color();
            // A row without a brush gets no suffix. " otro" makes an unexpected colour fail the
            // comparison instead of passing as plain.
            if (productos()->item(f - 1, 0)->background().style() != Qt::NoBrush) {
                fila += c == kGris ? " gris" : c == kVerdeClaro ? " verde" : " otro";
            }
            r << fila;
        }
        return r;
    }
    // The fourth value is the hidden mark, X or empty. When it is empty the joined text ends in a
    // space, as in "SOPAS 00 00 ".
    QStringList filasCategorias() const
    {
        QStringList r;
        for (int f = 1; f < modTabla::Filas(categorias()); ++f) {
            r << QStringList{modTabla::Texto(categorias(), f, 0),
                             modTabla::Texto(categorias(), f, 1),
                             modTabla::Texto(categorias(), f, 2),
                             modTabla::Texto(categorias(), f, 3)}
                     .join(" ");
        }
        return r;
    }
    void tocarProducto(const QString &nombre)
    {
        // Looks the row up by name, so the tests do not depend on the order of the products. A
        // name that is not listed fails after the loop.
        for (int f = 1; f < modTabla::Filas(productos()); ++f) {
            if (modTabla::Texto(productos(), f, 1) == nombre) {
                tocar::celda(productos(), f - 1, 1);
                return;
            }
        }
        FAIL() << nombre.toStdString();
    }
    // fila counts from 1 with the heading as 0, and columna is 1 for the first hour and 2 for the
    // last. The tap shows the hour list over which the choice is made.
    void elegirHora(int fila, int columna, const QString &hora)
    {
        tocar::celda(categorias(), fila - 1, columna);
        ASSERT_TRUE(horas()->isVisible());
        const int i = horas()->findText(hora);
        horas()->setCurrentIndex(i);
        // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the test
        // sends it itself; otherwise the cell would not take the hour.
        emit horas()->activated(i);
    }
    static QStringList bloqueados()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NombreProducto FROM PRODUCTOS WHERE Bloquear = TRUE ORDER BY NombreProducto");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NombreProducto");
        }
        return r;
    }
    static QStringList filasBloqueo()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE NOMBRE LIKE 'BLQ %' ORDER BY NOMBRE");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION");
        }
        return r;
    }

    std::unique_ptr<frmBloquearProductos> pantalla;
};

TEST_F(frmBloquearProductosTest, UnBloqueadoCargaMarcadoYDesmarcadoSeGuardaAlAceptar)
{
    abrir();
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Bloquear Productos"));
    EXPECT_EQ(filtro()->currentIndex(), -1);
    EXPECT_EQ(filtro()->placeholderText(), QStringLiteral("Seleccione la categoria"));
    QStringList opciones;
    for (int i = 0; i < filtro()->count(); ++i) {
        opciones << filtro()->itemText(i);
    }
    // Each category appears once, although BEBIDAS has two products, and "TODAS" closes the list.
    EXPECT_THAT(opciones, ElementsAre("BEBIDAS", "SOPAS", "TODAS"));
    EXPECT_EQ(modTabla::Texto(productos(), 0, 2), QStringLiteral("BLOQUEADO S/N"));
    EXPECT_THAT(filasProductos(),
                ::testing::UnorderedElementsAre("CAFE ☑ gris", "AROMATICA ☐", "AJIACO ☐"));

    tocarProducto("CAFE");
    tocarProducto("AJIACO");

    // CAFE turns green because it was loaded as blocked; AJIACO turns grey like any blocked row.
    EXPECT_THAT(filasProductos(),
                ::testing::UnorderedElementsAre("CAFE ☐ verde", "AROMATICA ☐", "AJIACO ☑ gris"));
    EXPECT_THAT(bloqueados(), ElementsAre("CAFE")) << "nothing stored yet";

    // The message is announced before the press that shows it.
    dialogos->expectMessage(Kind::Information);
    pulsar(pantalla.get(), "cmdAceptar");

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Proceso completo"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));
    EXPECT_THAT(bloqueados(), ElementsAre("AJIACO"));
    // After the reload CAFE is an ordinary free product, so its green is gone.
    EXPECT_THAT(filasProductos(),
                ::testing::UnorderedElementsAre("CAFE ☐", "AROMATICA ☐", "AJIACO ☑ gris"))
        << "loaded again";
}

TEST_F(frmBloquearProductosTest, OtraCategoriaGuardaPrimeroLasMarcasMostradas)
{
    abrir();
    tocarProducto("AROMATICA");

    // Changing the filter stores the marks on screen before the new list replaces them; otherwise
    // the tap on AROMATICA would be lost.
    filtro()->setCurrentIndex(filtro()->findText("SOPAS"));

    EXPECT_THAT(bloqueados(), ElementsAre("AROMATICA", "CAFE"));
    EXPECT_THAT(filasProductos(), ElementsAre("AJIACO ☐"));

    // cmdTodo is a plain push button, so it is found directly; pulsar looks for a BtnGeneral.
    QPushButton *todo = pantalla->findChild<QPushButton *>("cmdTodo");
    todo->click();

    // It marks the rows shown and then offers the opposite action. AJIACO is marked only on the
    // screen, which is why it is absent from the stored list after closing.
    EXPECT_THAT(filasProductos(), ElementsAre("AJIACO ☑ gris"));
    EXPECT_EQ(todo->text(), QStringLiteral("Desbloquear Todo"));

    pulsar(pantalla.get(), "cmdCerrar");

    EXPECT_THAT(bloqueados(), ElementsAre("AROMATICA", "CAFE"))
        << "Cerrar stores nothing; the earlier marks stay stored";
}

TEST_F(frmBloquearProductosTest, LasVentanasSeMuestranComoSeGuardaronYSeReemplazan)
{
    abrir();
    // Brings the category tab forward, so that its grid and hour list can be visible when cells
    // are tapped.
    pantalla->findChild<QTabWidget *>("stbProductosCategorias")->setCurrentIndex(1);
    EXPECT_THAT(filasCategorias(), ElementsAre("BEBIDAS 03 05 X", "SOPAS 00 00 "));
    EXPECT_EQ(categorias()->item(0, 0)->background().color(), QColor(0, 255, 0));
    EXPECT_TRUE(categorias()->isColumnHidden(3));

    // A window may run past midnight: 22 to 06 is kept as chosen, with the first hour greater than
    // the last.
    elegirHora(2, 1, "22");
    elegirHora(2, 2, "06");
    // Setting both hours to 00 means no window: the mark empties and the row turns white.
    elegirHora(1, 1, "00");
    elegirHora(1, 2, "00");

    EXPECT_FALSE(horas()->isVisible());
    EXPECT_THAT(filasCategorias(), ElementsAre("BEBIDAS 00 00 ", "SOPAS 22 06 X"));
    EXPECT_EQ(categorias()->item(0, 0)->background().color(), QColor(255, 255, 255));

    dialogos->expectMessage(Kind::Information);
    pulsar(pantalla.get(), "cmdAceptar");

    // BEBIDAS had a stored row and now has no window, so accepting removed that row as well as
    // adding the one for SOPAS.
    EXPECT_THAT(filasBloqueo(), ElementsAre("BLQ SOPAS=22**06"));
    EXPECT_THAT(filasCategorias(), ElementsAre("BEBIDAS 00 00 ", "SOPAS 22 06 X"));
}

TEST_F(frmBloquearProductosTest, UnaFallaAlAceptarNoCambiaNadaNiDiceProcesoCompleto)
{
    abrir();
    tocarProducto("CAFE");
    pantalla->findChild<QTabWidget *>("stbProductosCategorias")->setCurrentIndex(1);
    // Only the first hour is set. 10 and 00 already count as a window and get the X, since just 00
    // with 00 means none.
    elegirHora(2, 1, "10");
    // Only inserts into XX0100 fail, so the change to CAFE in PRODUCTOS is not itself refused.
    fallaLaTabla("XX0100", "INSERT");
    dialogos->expectMessage(Kind::Plain);

    pulsar(pantalla.get(), "cmdAceptar");

    EXPECT_THAT(dialogos->texts(), ::testing::Not(::testing::Contains("Proceso completo")));
    // Products and windows are stored as one unit: the failed insert also leaves CAFE blocked and
    // the old BEBIDAS row in place.
    EXPECT_THAT(bloqueados(), ElementsAre("CAFE"));
    EXPECT_THAT(filasBloqueo(), ElementsAre("BLQ BEBIDAS=03**05"));
    EXPECT_THAT(filasCategorias(), ElementsAre("BEBIDAS 03 05 X", "SOPAS 10 00 X"))
        << "the marks stay on the screen";
}

} // namespace
