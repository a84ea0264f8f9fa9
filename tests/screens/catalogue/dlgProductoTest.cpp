/*
 * Drives the item editor through its named controls and checks first what its grids, labels and
 * messages show, then what a save or a delete leaves in INSUMOS, PRODUCTOS and RZS. The fixture
 * seeds five supplies and replaces the category and image pickers with functions that return two
 * of its fields. A test queues the message or answer it expects before the press that raises it,
 * and reads shown() or texts() afterwards. The closing parameterized suite reuses the fixture to
 * check how recipe costs are rounded and added.
 */
#include "screens/catalogue/dlgProducto.h"

#include "catalogue/PruebaCatalogo.h"
#include "controls/EventosGrilla.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"
#include "catalogue/RegistroItem.h"
#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The item editor driven through its controls, found by their names.
class dlgProductoTest : public PruebaCatalogo {
protected:
    // The base fixture goes first because item() writes through the connection. The pickers
    // capture this and read the fields when they are called, not now, so a test may change the
    // category or the image at any point before the editor asks for it.
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        claseElegida = QStringLiteral("1001");
        dlgProducto::selectorClase() = [this](QWidget *) { return claseElegida; };
        dlgProducto::selectorImagen() = [this](QWidget *) { return imagenElegida; };
        item("10010101", "POLLO", 1500);
        item("10010102", "ARROZ", 300);
        item("10010103", "PAPA FRANCESA", 200);
        item("10010104", "YUCA FRITA", 200);
        item("10010105", "ENSALADA", 100);
    }
    // The editor is destroyed while the base fixture is still set up, so nothing in its destructor
    // can meet a database already taken down.
    void TearDown() override
    {
        dlg.reset();
        PruebaCatalogo::TearDown();
    }

    // Adds a supply measured in single grams, so its cost is the cost of one unit: 3 of POLLO at
    // 1500 make 4500. It is its own Padre, is not counted in stock and is not a product. A failed
    // assertion here leaves only this function; the calling test goes on.
    static void item(const QString &codigo, const QString &nombre, double costo)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Cantidad, Padre, Inventario, Costo, EsProducto) VALUES (?, "
                                       "?, 'Materia Prima', 'Gramos', 1, ?, 0, ?, FALSE)",
                                       {codigo, nombre, codigo, costo}),
                  1);
    }

    // Opens the editor on an item, or on a new one when the code is empty. The code is assigned
    // after construction, so it must be set before show(). A second call destroys the previous
    // editor, and pointers got from control() go with it: fetch them again.
    void abrir(const QString &codigo = {})
    {
        dlg = std::make_unique<dlgProducto>();
        dlg->Codigo = codigo;
        dlg->show();
    }
    // Finds a child by type and object name. ASSERT cannot be used in a function that returns a
    // value, so a wrong name is reported here and the null pointer is still returned; callers use
    // it unchecked, and the reported name is the clue to the crash that follows.
    template <typename T> T *control(const QString &nombre)
    {
        T *c = dlg->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << "no control " << nombre.toStdString();
        return c;
    }
    // The named control is a wrapper, so the click goes to the push button inside it. click() runs
    // the handlers before returning, which is why the results can be checked on the next line; on
    // a disabled button it does nothing.
    void pulsar(const QString &boton)
    {
        control<BtnGeneral>(boton)->findChild<QPushButton *>()->click();
    }
    // setChecked() emits toggled only when the state changes, and never clicked, so marking a box
    // that is already marked has no effect.
    void marcar(const QString &caja, bool valor = true)
    {
        control<QCheckBox>(caja)->setChecked(valor);
    }
    // Sets the text through the control itself, without key events. Tests about typing use
    // tocar::teclear or eventos::teclear instead.
    void escribir(const QString &caja, const QString &texto)
    {
        control<TextValidador>(caja)->Text(texto);
    }
    // Stands in for a pick from the result list by emitting the signal with a row of its shape:
    // code, name, a flag, measure, category and quantity. No search is run. The row carries no
    // cost, so the amounts shown in the recipe are found by the editor itself.
    void elegir(const QString &buscador, const QString &codigo, const QString &nombre)
    {
        QStringList fila{codigo, nombre, "False", "Gramos", "Materia Prima", "1"};
        emit control<TextSearch>(buscador)->SelectOption(fila);
    }
    // Adds one fixed recipe line by the operator's steps: open the panel, choose the supply, give
    // the quantity, accept. The code and name must be those of a supply already inserted for its
    // cost to count.
    void lineaReceta(const QString &codigo, const QString &nombre, const QString &cantidad)
    {
        pulsar("cmdAddRz");
        elegir("txtInusmoRz", codigo, nombre);
        escribir("txtCantidadRz", cantidad);
        pulsar("cmdAceptarRz");
    }
    // Adds one side dish, quantity 1, to a group. The group name is set as text, so it may be one
    // that no list holds yet.
    void acompanamiento(const QString &codigo, const QString &nombre, const QString &grupo)
    {
        pulsar("cmdAddAdicional");
        elegir("txtAdicional", codigo, nombre);
        escribir("txtCantidadAdicional", "1");
        control<QComboBox>("cmbGrupo")->setCurrentText(grupo);
        pulsar("cmdGuardarAdicional");
    }
    // Types into a supply search box as the keyboard does and presses Enter.
    void buscar(const QString &buscador, const QString &texto)
    {
        auto *linea = control<TextSearch>(buscador)->findChild<QLineEdit *>("TextBuscar");
        // Emptied first, because a second search in the same box would otherwise be added to the
        // earlier text.
        linea->clear();
        eventos::teclear(linea, texto);
        eventos::enter(linea);
    }
    // The result list shown now (it lies over the window while shown).
    QTableWidget *listaVisible()
    {
        // More than one search box can own a table named Tabla1, so the name alone does not tell
        // which list is open; visibility does.
        for (auto *t : dlg->findChildren<QTableWidget *>("Tabla1")) {
            if (t->isVisible()) {
                return t;
            }
        }
        // Null means that no list is open, which is itself a result tests check after an exact
        // match.
        return nullptr;
    }
    // Reads a column from top to bottom. A cell without an item gives an empty string, so the
    // result has one entry per row and a missing cell shows up in the comparison.
    QStringList columnaGrilla(const QString &grilla, int col)
    {
        QStringList r;
        auto *g = control<QTableWidget>(grilla);
        for (int i = 0; i < g->rowCount(); ++i) {
            r << (g->item(i, col) ? g->item(i, col)->text() : QString());
        }
        return r;
    }
    // Clicks the cell under a heading, so tests do not depend on column positions. It emits the
    // signal directly, with no mouse event. A heading that matches no column clicks nothing, and
    // each column must have a header item.
    void clicCelda(const QString &grilla, int fila, const QString &titulo)
    {
        auto *g = control<QTableWidget>(grilla);
        for (int c = 0; c < g->columnCount(); ++c) {
            if (g->horizontalHeaderItem(c)->text() == titulo) {
                emit g->cellClicked(fila, c);
            }
        }
    }

    // What the category picker returns: the prefix for a new item's code. Empty means that the
    // picker was closed without a choice.
    QString claseElegida;
    // The path the image picker returns on the next press of cmdImg.
    QString imagenElegida;
    std::unique_ptr<dlgProducto> dlg;
};

TEST_F(dlgProductoTest, UnItemNuevoConRecetaGuardaSuCostoCalculadoYSuProducto)
{
    abrir();
    escribir("txtNombre", "Arroz con pollo");
    marcar("chkPreparo");

    // 3 x 1500 = 4500, shown with a point for thousands and a comma for cents.
    lineaReceta("10010101", "POLLO", "3");

    EXPECT_THAT(columnaGrilla("msgReceta", 4), ElementsAre("4.500,00"));
    EXPECT_EQ(control<QLabel>("lblTotalReceta")->text(), QStringLiteral("4.500,00"));

    // 2 x 300 = 600 more, so the total goes from 4500 to 5100.
    lineaReceta("10010102", "ARROZ", "2");
    EXPECT_EQ(control<QLabel>("lblTotalReceta")->text(), QStringLiteral("5.100,00"));
    // The answer must be queued before the click, since the question is asked while the click is
    // being handled.
    dialogos->answerQuestion(true);
    // Row 0 is POLLO, the first line added; without its 4500 the total falls to the 600 of ARROZ.
    clicCelda("msgReceta", 0, "Eliminar");

    EXPECT_EQ(control<QLabel>("lblTotalReceta")->text(), QStringLiteral("600,00"));
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Esta seguro de Borrar este registro?\n10010101"));

    // Put back so that the saved cost is again 5100. It now comes after ARROZ in the grid, which
    // is why the recipe query below sorts by supply code.
    lineaReceta("10010101", "POLLO", "3");
    marcar("chkVendo");
    escribir("txtPrecio", "18000");
    control<QComboBox>("cboCategoria")->setCurrentText("PLATOS");
    control<QComboBox>("cboArea")->setCurrentText("COCINA");
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Registro Correcto"));
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The name was typed in mixed case and is looked up in capitals, as the save stores it.
    // value(0) gives an empty string when no row is found, so the prefix check fails instead of
    // reading past the end.
    const QString codigo =
        columna("SELECT Codigo FROM INSUMOS WHERE Nombre = 'ARROZ CON POLLO'", "Codigo").value(0);
    EXPECT_TRUE(codigo.startsWith("1001")) << codigo.toStdString();
    EXPECT_EQ(contar("SELECT Costo FROM INSUMOS WHERE Codigo = ?", {codigo}), 5100);
    EXPECT_THAT(columna("SELECT IdInsumo || ':' || CAST(Cantidad AS INT) AS l FROM RZS WHERE "
                        "IdProducto = ? AND Tipo = 'FIJO' ORDER BY IdInsumo",
                        "l", {codigo}),
                ElementsAre("10010101:3", "10010102:2"));
    // The product row carries the same code as the supply row, and that code is what links the
    // two.
    EXPECT_THAT(columna("SELECT NombreProducto || '|' || Categoria || '|' || Negocio || '|' || "
                        "CAST(PrecioUnidad AS INT) AS p FROM PRODUCTOS WHERE CodigoAB = ?",
                        "p", {codigo}),
                ElementsAre("ARROZ CON POLLO|PLATOS|COCINA|18000"));
}

// "PAPA" lists PAPA FRANCESA, PAPAS and PAPAS FRANCESAS: the exact name is taken by Enter, the
// others by touch or by the arrows and Enter on the list.
TEST_F(dlgProductoTest, UnInsumoTecleadoSeEligePorSuNombreExactoPorToqueOPorTeclado)
{
    item("10010108", "PAPAS", 250);
    item("10010109", "PAPAS FRANCESAS", 400);
    abrir();
    escribir("txtNombre", "Picada");
    marcar("chkPreparo");

    pulsar("cmdAddRz");
    // PAPAS is also the start of PAPAS FRANCESAS, yet the exact name wins: the measure is filled
    // in and no list opens.
    buscar("txtInusmoRz", "PAPAS");
    EXPECT_EQ(control<QLabel>("lblMedidaRz")->text(), QStringLiteral("Gramos"));
    EXPECT_EQ(listaVisible(), nullptr);
    escribir("txtCantidadRz", "2");
    pulsar("cmdAceptarRz");

    pulsar("cmdAddRz");
    buscar("txtInusmoRz", "PAPA");
    QTableWidget *lista = listaVisible();
    ASSERT_NE(lista, nullptr);
    captura::pantalla(QStringLiteral("receta lista PAPA"));
    // The rows come in name order, PAPA FRANCESA, PAPAS, PAPAS FRANCESAS, so row 2 is the last of
    // them; column 2 holds the name.
    ASSERT_EQ(lista->rowCount(), 3);
    EXPECT_EQ(lista->item(2, 2)->text(), QStringLiteral("PAPAS FRANCESAS"));
    emit lista->cellClicked(2, 2);
    escribir("txtCantidadRz", "1");
    pulsar("cmdAceptarRz");

    pulsar("cmdAddRz");
    buscar("txtInusmoRz", "PAPA");
    lista = listaVisible();
    ASSERT_NE(lista, nullptr);
    auto *linea = control<TextSearch>("txtInusmoRz")->findChild<QLineEdit *>("TextBuscar");
    // The first Down goes to the text box and moves on to the list; the second goes to the list
    // and reaches its second row, PAPAS, which Enter takes.
    eventos::tecla(linea, Qt::Key_Down);
    eventos::tecla(lista, Qt::Key_Down);
    eventos::enter(lista);
    escribir("txtCantidadRz", "3");
    pulsar("cmdAceptarRz");

    // PAPAS was added twice and stays as two lines; equal supplies are not merged.
    EXPECT_THAT(columnaGrilla("msgReceta", 0), ElementsAre("10010108", "10010109", "10010108"));
    EXPECT_THAT(columnaGrilla("msgReceta", 1), ElementsAre("PAPAS", "PAPAS FRANCESAS", "PAPAS"));
    // 2 x 250 + 1 x 400 + 3 x 250 = 1650.
    EXPECT_EQ(control<QLabel>("lblTotalReceta")->text(), QStringLiteral("1.650,00"));
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

// A supply typed but never chosen is not lost: the panel refuses it by name, the save refuses
// while it waits, and nothing reaches the database until the operator settles it.
TEST_F(dlgProductoTest, UnaLineaDeRecetaSinInsumoElegidoNoSePierdeEnSilencio)
{
    item("10010108", "PAPAS", 250);
    item("10010109", "PAPAS FRANCESAS", 400);
    abrir();
    escribir("txtNombre", "Picada");
    marcar("chkPreparo");
    pulsar("cmdAddRz");
    buscar("txtInusmoRz", "PAPA");
    // With a quantity given, the missing choice of supply is the only reason left for a refusal.
    escribir("txtCantidadRz", "2");
    dialogos->expectMessage(Kind::Plain);

    pulsar("cmdAceptarRz");

    EXPECT_THAT(dialogos->texts(),
                ElementsAre(QStringLiteral(
                    "No hay un insumo elegido para \"PAPA\": escójalo de la lista")));
    EXPECT_TRUE(control<QWidget>("cpxRz")->isVisible());
    EXPECT_EQ(control<QTableWidget>("msgReceta")->rowCount(), 0);

    // The panel is still open with its pending text, and this is what the save must object to.
    dialogos->expectMessage(Kind::Error);
    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("La línea de receta \"PAPA\" no se ha agregado: escoja su insumo y "
                             "pulse Aceptar, o cierre el panel"));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT COUNT(*) AS n FROM INSUMOS WHERE Nombre = 'PICADA'"), 0);

    // A name that names no supply is refused the same way.
    buscar("txtInusmoRz", "PAPAS CRIOLLAS");
    dialogos->expectMessage(Kind::Plain);
    pulsar("cmdAceptarRz");
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("No hay un insumo elegido para \"PAPAS CRIOLLAS\": escójalo de la "
                             "lista"));

    // An exact name settles the pending line. The quantity is not typed again: the 2 entered
    // before both refusals must still be there, as the saved row shows.
    buscar("txtInusmoRz", "PAPAS");
    pulsar("cmdAceptarRz");
    dialogos->expectMessage(Kind::Information);
    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Registro Correcto"));
    EXPECT_THAT(columna("SELECT IdInsumo || ':' || CAST(Cantidad AS INT) AS l FROM RZS WHERE "
                        "IdProducto = (SELECT Codigo FROM INSUMOS WHERE Nombre = 'PICADA')",
                        "l"),
                ElementsAre("10010108:2"));
}

TEST_F(dlgProductoTest, GruposABAGuardanBComoPrimerGrupoYAComoSegundo)
{
    // Product and supply share the code 10010001, so the editor opens an existing item that is
    // already on sale.
    Producto p("10010001", "BANDEJA", "PLATOS", 25000);
    producto(p);
    insumo("10010001", "BANDEJA", {}, true);
    abrir("10010001");
    marcar("chkCombo");

    // The group is given in lower case and must come out as A, the same group as the third side
    // dish.
    acompanamiento("10010103", "PAPA FRANCESA", "a");
    acompanamiento("10010105", "ENSALADA", "B");
    acompanamiento("10010104", "YUCA FRITA", "A");

    // The order list keeps one row per side dish, in the order they were added, so group A appears
    // twice.
    EXPECT_THAT(columnaGrilla("msgListaOrden", 0), ElementsAre("A", "B", "A"));
    EXPECT_THAT(columnaGrilla("msgAdicionales", 1),
                ElementsAre("PAPA FRANCESA", "ENSALADA", "YUCA FRITA"));
    captura::pantalla(QStringLiteral("acompanamientos en grupos"));
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    // Each group gets one number for all its dishes. A has rows 1 and 3 and B has row 2; B is
    // stored as VARIABLE 1 and A as VARIABLE 2, which is the order of their last rows, not of
    // their first.
    EXPECT_THAT(columna("SELECT IdInsumo || ':' || Insumo || ':' || Tipo || ':' || NombreGrupo "
                        "AS l FROM RZS WHERE IdProducto = '10010001' ORDER BY IdInsumo",
                        "l"),
                ElementsAre("10010103:PAPA FRANCESA:VARIABLE 2:A",
                            "10010104:YUCA FRITA:VARIABLE 2:A", "10010105:ENSALADA:VARIABLE 1:B"));
}

// A group's name shows whole in the side dishes and in the order list, however long: the longest
// the house uses and one of twenty letters.
TEST_F(dlgProductoTest, LosNombresLargosDeGrupoSeVenEnterosEnAmbasListas)
{
    Producto p("10010001", "BANDEJA", "PLATOS", 25000);
    producto(p);
    insumo("10010001", "BANDEJA", {}, true);
    abrir("10010001");
    // A fixed size, because the widths checked below depend on the room the window gives the two
    // grids.
    dlg->resize(1024, 740);
    marcar("chkCombo");

    acompanamiento("10010103", "PAPA FRANCESA", QStringLiteral("ACOMPAÑAMIENTO"));
    acompanamiento("10010105", "ENSALADA", QStringLiteral("ENSALADAS DE LA CASA"));

    auto *orden = control<QTableWidget>("msgListaOrden");
    auto *adicionales = control<QTableWidget>("msgAdicionales");
    ASSERT_THAT(columnaGrilla("msgListaOrden", 0),
                ElementsAre(QStringLiteral("ACOMPAÑAMIENTO"), "ENSALADAS DE LA CASA"));
    for (const QString &nombre :
         {QStringLiteral("ACOMPAÑAMIENTO"), QStringLiteral("ENSALADAS DE LA CASA")}) {
        // The name is measured in pixels with the grid's own font, so the check holds whatever
        // font the test machine has.
        EXPECT_GE(orden->columnWidth(0), orden->fontMetrics().horizontalAdvance(nombre))
            << nombre.toStdString();
        EXPECT_GE(adicionales->columnWidth(4), adicionales->fontMetrics().horizontalAdvance(nombre))
            << nombre.toStdString();
    }
    // When the viewport is at least as wide as both columns together, neither is cut off or needs
    // scrolling.
    EXPECT_GE(orden->viewport()->width(), orden->columnWidth(0) + orden->columnWidth(1))
        << "the order list shows both its columns";
    captura::pantalla(QStringLiteral("grupos de nombre largo"));
}

TEST_F(dlgProductoTest, LosGruposSeLeenEnElOrdenDeSuNumeroYUnProductoDePrecioCeroPideSuPrecio)
{
    Producto p("10010001", "COMBO GRATIS", "PLATOS", 0);
    producto(p);
    insumo("10010001", "COMBO GRATIS", {}, true);
    // The numbers are inserted from highest to lowest, against the order of the supply codes.
    // Sorted as text they would read 1, 10, 2; the editor must give 1, 2, 10.
    recetaVariable("10010001", "10010103", "VARIABLE 10");
    recetaVariable("10010001", "10010104", "VARIABLE 2");
    recetaVariable("10010001", "10010105", "VARIABLE 1");
    abrir("10010001");

    // The existing PRODUCTOS row marks the item as sold even though its price is 0.
    EXPECT_TRUE(control<QCheckBox>("chkVendo")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkCombo")->isChecked());
    EXPECT_THAT(columnaGrilla("msgListaOrden", 0),
                ElementsAre("VARIABLE 1", "VARIABLE 2", "VARIABLE 10"));
    // Sold at 0 it would leave the list of products on sale without a word: its price is asked.
    dialogos->expectMessage(Kind::Error);
    pulsar("cmdGrabar");
    EXPECT_EQ(dialogos->texts(),
              QStringList{"Un producto que se vende necesita su precio: escriba el valor del "
                          "producto, o quite la marca \"Lo vendo\"."});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->focusWidget(), control<TextValidador>("txtPrecio")->cajaTexto());
    // A save renumbers the groups, so a row still called VARIABLE 10 proves that the refusal came
    // before any write.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RZS WHERE Tipo = 'VARIABLE 10'"), 1)
        << "nothing written";
    escribir("txtPrecio", "9000");
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 1);
    // The save closes the gaps in the numbers: 1, 2 and 10 become 1, 2 and 3, in the same order.
    EXPECT_THAT(columna("SELECT IdInsumo || ':' || Tipo AS l FROM RZS ORDER BY IdInsumo", "l"),
                ElementsAre("10010103:VARIABLE 3", "10010104:VARIABLE 2", "10010105:VARIABLE 1"));
}

TEST_F(dlgProductoTest, LaImagenDeMenosDe5000BytesSeAceptaYLaDe5000SeRechaza)
{
    QTemporaryDir carpeta;
    // Builds a valid picture of an exact size in bytes. A plain 8 x 8 PNG is far smaller than the
    // sizes asked for, so the padding is a positive count, and a reader stops at the picture's end
    // mark without minding the zeros. The file is closed before its size is checked, so that
    // buffered bytes are counted.
    auto archivo = [&](const QString &nombre, int bytes) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString ruta = carpeta.filePath(nombre);
        EXPECT_TRUE(img.save(ruta, "PNG"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(bytes - int(f.size()), '\0')); // after the end of the picture
        f.close();
        EXPECT_EQ(QFileInfo(ruta).size(), bytes);
        return ruta;
    };
    // The two sizes lie on either side of the limit: 5000 bytes is already too many, 4999 is the
    // largest accepted.
    const QString grande = archivo("grande.png", 5000);
    const QString chica = archivo("chica.png", 4999);
    abrir();
    marcar("chkVendo");
    imagenElegida = grande;
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdImg");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("El tamaño de la imagen es muy grande y puede hacer lento el sistema, "
                             "seleccione imagenes de menos de 5kb "));
    EXPECT_TRUE(control<QLabel>("pctImagen")->pixmap().isNull());

    imagenElegida = chica;
    pulsar("cmdImg");

    EXPECT_FALSE(control<QLabel>("pctImagen")->pixmap().isNull());
    // Still only the message for the large picture; the small one was accepted without a word.
    EXPECT_EQ(dialogos->shown().size(), 1);
}

TEST_F(dlgProductoTest, SinCaracteristicaOSinClaseNoSeGuardaNada)
{
    const qint64 antes = contar("SELECT COUNT(*) FROM INSUMOS");
    abrir();
    escribir("txtNombre", "Caja de cartón");
    // This box is not one of the four characteristics named in the message, so marking it alone is
    // not enough to save.
    marcar("chkPresentacion");
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Debe seleccionar una caracteristica para el insumo (Lo compro, Lo "
                             "vendo , Lo cuento o Lo preparo)"));

    // The category picker closed without a choice, at the opening and again at the save.
    claseElegida.clear();
    abrir();
    escribir("txtNombre", "Caja de cartón");
    marcar("chkCompro");
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Debe seleccionar la categoria del insumo antes de guardarlo"));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS"), antes);
}

// "Lo cuento" stores the list chosen: with none (or NINGUNO) the item would reload as not counted
// and lose the mark at the next save, so the save is refused and says where lists are made.
TEST_F(dlgProductoTest, LoCuentoSinListaDeInventarioSeRechazaYDiceDondeSeConfiguran)
{
    const qint64 antes = contar("SELECT COUNT(*) FROM INSUMOS");
    const QString mensaje = QStringLiteral(
        "Para contar el insumo elija su lista de inventario (NINGUNO no cuenta). Las listas de "
        "inventario se crean en Configuracion > Opciones de Bodega.");
    abrir();
    escribir("txtNombre", "Gaseosa");
    marcar("chkCompro");
    marcar("chkCuento");
    auto *listas = control<QComboBox>("cboListaInventario");
    // With no list configured the box is empty; even NINGUNO is missing, and the placeholder
    // explains why.
    EXPECT_EQ(listas->count(), 0);
    EXPECT_EQ(listas->placeholderText(), QStringLiteral("no hay tipo"));
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->texts(), QStringList{mensaje});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS"), antes);

    // One list configured: NINGUNO and that list; NINGUNO is refused, the list is stored.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES "
                                   "('Inventario1', 'BAR', ' ', 0)"),
              1);
    // Clears the earlier message so that texts() holds only what the next save says.
    dialogos->clear();
    abrir();
    escribir("txtNombre", "Gaseosa");
    marcar("chkCompro");
    marcar("chkCuento");
    // The earlier pointer belonged to the editor that abrir() has just replaced.
    listas = control<QComboBox>("cboListaInventario");
    EXPECT_THAT(QStringList({listas->itemText(0), listas->itemText(1)}),
                ElementsAre("NINGUNO", "BAR"));
    EXPECT_EQ(listas->currentIndex(), 0);
    dialogos->expectMessage(Kind::Error);
    pulsar("cmdGrabar");
    EXPECT_EQ(dialogos->texts(), QStringList{mensaje});
    listas->setCurrentIndex(1);
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    const QString codigo =
        columna("SELECT Codigo FROM INSUMOS WHERE Nombre = 'GASEOSA'", "Codigo").value(0);
    // Inventario1 is list number 1 and also position 1 in the box, so this value alone does not
    // tell number from position; the next test does.
    EXPECT_EQ(contar("SELECT Inventario FROM INSUMOS WHERE Codigo = ?", {codigo}), 1);
    dialogos->clear();
    abrir(codigo);
    EXPECT_TRUE(control<QCheckBox>("chkCuento")->isChecked()) << "it reloads as counted";
    EXPECT_EQ(control<QComboBox>("cboListaInventario")->currentText(), QStringLiteral("BAR"));
}

// The lists keep their numbers with gaps (COCINA is 1, BAR is 3): the box carries each list's
// number, so choosing BAR stores 3, and a supply on list 3 opens on BAR and saves unchanged.
TEST_F(dlgProductoTest, LaListaDeInventarioSeGuardaYSeMuestraPorSuNumero)
{
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES "
                                   "('Inventario1', 'COCINA', ' ', 0), "
                                   "('Inventario3', 'BAR', ' ', 0)"),
              2);
    abrir();
    escribir("txtNombre", "Gaseosa");
    marcar("chkCompro");
    marcar("chkCuento");
    auto *listas = control<QComboBox>("cboListaInventario");
    ASSERT_EQ(listas->count(), 3);
    EXPECT_THAT(QStringList({listas->itemText(0), listas->itemText(1), listas->itemText(2)}),
                ElementsAre("NINGUNO", "COCINA", "BAR"));
    // BAR is at position 2 but is list 3, so a save that stored the position would write 2 and
    // fail the check below.
    listas->setCurrentIndex(listas->findText("BAR"));
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    const QString codigo =
        columna("SELECT Codigo FROM INSUMOS WHERE Nombre = 'GASEOSA'", "Codigo").value(0);
    ASSERT_FALSE(codigo.isEmpty());
    EXPECT_EQ(contar("SELECT Inventario FROM INSUMOS WHERE Codigo = ?", {codigo}), 3);
    dialogos->clear();
    abrir(codigo);
    EXPECT_EQ(control<QComboBox>("cboListaInventario")->currentText(), QStringLiteral("BAR"));
    // The second save changes nothing in the form; it checks that list 3, loaded from the
    // database, is written back as 3.
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_EQ(dialogos->texts().size(), 1) << "saved as it was, not refused";
    EXPECT_EQ(contar("SELECT Inventario FROM INSUMOS WHERE Codigo = ?", {codigo}), 3);
}

// On a new database no category exists yet: the first one is typed in the combo, as an area is.
TEST_F(dlgProductoTest, UnaCategoriaNuevaSeEscribeEnSuListaComoUnArea)
{
    abrir();
    escribir("txtNombre", "Limonada");
    marcar("chkVendo");
    escribir("txtPrecio", "3500");
    auto *categoria = control<QComboBox>("cboCategoria");
    EXPECT_EQ(categoria->lineEdit()->placeholderText(), QStringLiteral("Seleccione Uno"));
    categoria->lineEdit()->setFocus();
    // Typed into the combo's own line edit, since there is no entry to choose; the save must take
    // the typed text as the category.
    tocar::teclear(categoria->lineEdit(), QStringLiteral("BEBIDAS"));
    tocar::teclear(control<QComboBox>("cboArea")->lineEdit(), QStringLiteral("BAR"));
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_THAT(columna("SELECT Categoria || '|' || Negocio AS c FROM PRODUCTOS WHERE "
                        "NombreProducto = 'LIMONADA'",
                        "c"),
                ElementsAre("BEBIDAS|BAR"));
}

// In the "Comun" regime each product carries the tax it is sold with; a product whose tax row
// was removed from the settings opens with its tax to choose, and can be saved or deleted.
TEST_F(dlgProductoTest, UnProductoSinSuFilaDeImpuestoSeAbrePideImpuestoYSeGuardaOSeElimina)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    impuesto(2, "IVA 19", "19");
    impuesto(3, "CONSUMO 8", "8");
    Producto p("10010001", "BANDEJA", "PLATOS", 25000);
    p.impx = 9; // no "Impuesto9" row
    producto(p);
    insumo("10010001", "BANDEJA", {}, true);
    // Queued before abrir() because this error is raised while the item loads, not by a button.
    dialogos->expectMessage(Kind::Error);

    abrir("10010001");

    EXPECT_EQ(dialogos->texts(),
              QStringList{"El impuesto de este producto (Impuesto9) no existe en la configuración "
                          "de impuestos: elija un impuesto y guarde, o elimine el producto."});
    EXPECT_TRUE(control<QCheckBox>("chkVendo")->isChecked());
    // No tax is selected, so a missing one is not quietly replaced by the first in the list.
    EXPECT_EQ(control<QComboBox>("CboImpuestos")->currentIndex(), -1);
    dialogos->clear();
    dialogos->expectMessage(Kind::Error);
    pulsar("cmdGrabar");
    EXPECT_EQ(dialogos->texts(),
              QStringList{"El impuesto del producto (Impuesto9) ya no existe en la configuración "
                          "de impuestos: elija otro."});
    auto *impuestos = control<QComboBox>("CboImpuestos");
    // Found by name; the product must then store 3, the number of CONSUMO 8, and not its position
    // in the box.
    impuestos->setCurrentIndex(impuestos->findText("CONSUMO 8"));
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_EQ(contar("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 3);
    dialogos->clear();
    abrir("10010001");
    EXPECT_EQ(control<QComboBox>("CboImpuestos")->currentText(), QStringLiteral("CONSUMO 8"));

    // Removed again: the product can still be deleted.
    ASSERT_EQ(ConexionBD().comando("UPDATE PRODUCTOS SET ImpX = 9 WHERE CodigoAB = '10010001'"), 1);
    dialogos->expectMessage(Kind::Error);
    abrir("10010001");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdEliminar");

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '10010001'"), 0);
}

TEST_F(dlgProductoTest, ElNombreDejaDeTeclearEnLos200CaracteresQueGuardaSuCampo)
{
    abrir();
    auto *nombre = control<TextValidador>("txtNombre");

    // Ten characters more than the field holds are typed into the inner text box; the extra ones
    // must be dropped as they are typed, not at the save.
    tocar::teclear(nombre->cajaTexto(), QString(210, QLatin1Char('A')));

    EXPECT_EQ(nombre->Text().size(), 200);
}

TEST_F(dlgProductoTest, UnGuardadoQueFallaNoDejaNadaNiDiceRegistroCorrecto)
{
    const qint64 antes = contar("SELECT COUNT(*) FROM INSUMOS");
    abrir();
    escribir("txtNombre", "Sopa");
    marcar("chkPreparo");
    lineaReceta("10010102", "ARROZ", "1");
    // Dropped only once the editor is open and filled in, so that the failure falls inside the
    // save.
    ASSERT_TRUE(ConexionBD().execRaw("DROP TABLE PREPARACIONES"));
    dialogos->expectMessage(Kind::Plain);

    pulsar("cmdGrabar");

    EXPECT_THAT(dialogos->texts(), ::testing::Not(::testing::Contains("Registro Correcto")));
    EXPECT_TRUE(dlg->isVisible());
    // Neither the item nor its recipe line may remain, so whatever the save wrote before failing
    // has to be undone.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS"), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RZS"), 0);
}

TEST_F(dlgProductoTest, EliminarQuitaProductoRecetaEInsumoOSeNiega)
{
    Producto p("10010001", "SOPA", "PLATOS", 9000);
    producto(p);
    insumo("10010001", "SOPA", {}, true);
    // The first two rows are the recipe of SOPA. The third makes YUCA FRITA an ingredient of
    // 10010009, and that is enough to block its deletion.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                                   "('10010001', '10010102', 1, 'FIJO'), "
                                   "('10010001', '10010103', 1, 'VARIABLE 1'), "
                                   "('10010009', '10010104', 1, 'FIJO')"),
              3);
    abrir("10010104");
    // For a supply used in a recipe, the confirmation is answered first and the refusal comes
    // after it.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdEliminar");

    EXPECT_EQ(
        dialogos->shown().last().text,
        QStringLiteral("No se puede eliminar, el insumo hace parte de la receta de: 10010009"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '10010104'"), 1);

    abrir("10010001");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdEliminar");

    // The last message is the notice of success, so the question is the one before it.
    EXPECT_EQ(dialogos->shown().at(dialogos->shown().size() - 2).text,
              QStringLiteral("Esta seguro de eliminar el insumo SOPA"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '10010001'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RZS WHERE IdProducto = '10010001'"), 0);

    // Deleting SOPA removed the only recipe that held ARROZ, so this order line is now the sole
    // reason to refuse its deletion.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Fecha) VALUES "
                                   "('10010102', 'ARROZ', '2024-03-05')"),
              1);
    abrir("10010102");
    // No answer is queued: an item in use is refused without a question first.
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdEliminar");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(dlgProductoTest, NuevoOExistenteSegunLaLongitudDelPrefijoConfigurado)
{
    struct Caso {
        int prefijo;
        const char *codigo;
        bool nuevo;
    };
    // A code no longer than the prefix is only a category, so the item is new: with prefix 5,
    // 10011 is new and 100110001 is not. A prefix of 0 does not make every code an existing one;
    // 1001 still counts as new.
    for (const Caso &c :
         {Caso{4, "", true}, Caso{4, "1001", true}, Caso{4, "10010001", false},
          Caso{5, "10011", true}, Caso{5, "100110001", false}, Caso{0, "1001", true}}) {
        cfg().cfgDigitosPrefijoInv = c.prefijo;
        EXPECT_EQ(RegistroItem::esNuevo(c.codigo), c.nuevo) << c.prefijo << " " << c.codigo;
    }
}

// The recipe's costs are shown to the cent in the notation of every screen, thousands grouped,
// and added up whole, not as the rounded texts show them.
struct CasoCostoReceta {
    // Also the suffix of the test's name, so it may hold only letters and digits.
    const char *nombre;
    double costo;
    // The text expected on both recipe lines, as the two supplies cost the same.
    const char *linea;
    const char *total;
};

class CostoRecetaEnPantalla : public dlgProductoTest,
                              public ::testing::WithParamInterface<CasoCostoReceta> {};

// Adds one unit each of two supplies with the same cost, so the exact total is twice that cost and
// any difference from twice the shown text comes from rounding.
TEST_P(CostoRecetaEnPantalla, SeMuestraAgrupadoYSeSumaEntero)
{
    const CasoCostoReceta &c = GetParam();
    item("10010106", "SAL", c.costo);
    item("10010107", "AZUCAR", c.costo);
    abrir();
    marcar("chkPreparo");

    lineaReceta("10010106", "SAL", "1");
    lineaReceta("10010107", "AZUCAR", "1");
    captura::pantalla(QStringLiteral("receta ") + QString::fromUtf8(c.nombre));

    EXPECT_THAT(columnaGrilla("msgReceta", 4), ElementsAre(c.linea, c.linea));
    EXPECT_EQ(control<QLabel>("lblTotalReceta")->text(), QString::fromUtf8(c.total));
}

// The second case separates the two ways of adding: 2.004 shows as 2,00 on each line, but 2.004 +
// 2.004 = 4.008 shows as 4,01, where adding the rounded texts would give 4,00. The first, 1000.4,
// checks the grouping of thousands in both line and total.
INSTANTIATE_TEST_SUITE_P(
    Casos, CostoRecetaEnPantalla,
    ::testing::Values(CasoCostoReceta{"MilesAgrupados", 1000.4, "1.000,40", "2.000,80"},
                      CasoCostoReceta{"CentavosQueElTextoNoMuestra", 2.004, "2,00", "4,01"}),
    [](const ::testing::TestParamInfo<CasoCostoReceta> &i) { return i.param.nombre; });

} // namespace
