/*
 * Checks the small helpers that screens share: the masked code box, the fillers of lists, the
 * clearing of text boxes, the fitting of a picture, the copy of a grid and the look of a chart.
 * Most tests build a bare widget, call one helper and read the widget back. Those that depend on
 * stored data use a fresh database stripped of the rows that would appear in the lists. Message
 * boxes are normally answered by the scripted presenter, and one test installs the real one to
 * look at the box itself. The presenter, the printers and the application name are shared by the
 * whole program, so a test sets the ones it depends on.
 */
#include "PruebaControles.h"

#include "controls/Module2.h"
#include "controls/ModuleInboxPw.h"
#include "controls/UtilidadesPantalla.h"
#include "controls/WidgetMessagePresenter.h"

#include "data/clsConnAdmin.h"

#include "platform/Clipboard.h"
#include "platform/print/SystemPrinters.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QValueAxis>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

// Has a different name from the InputBoxClave suite below because GoogleTest does not let TEST and
// TEST_F share a suite name.
class InputBoxClavePrueba : public PruebaControles {};

TEST_F(InputBoxClavePrueba, AsksInTheMaskedBoxWithTheProgramsTitle)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zafiro POS"));
    // The answers are used in the order they are given: the first call gets the code and the
    // second is cancelled.
    dialogos->answerMasked(QStringLiteral("4812"));
    dialogos->answerMasked(std::nullopt);

    const auto clave = ModuleInboxPw::InputBoxClave(QStringLiteral("Clave del supervisor"));
    const auto cancelada = ModuleInboxPw::InputBoxClave(QStringLiteral("Clave del supervisor"));

    EXPECT_EQ(clave, QStringLiteral("4812"));
    // Cancelling gives no value at all, which a caller can tell apart from an empty code.
    EXPECT_FALSE(cancelada.has_value());
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().first().text, QStringLiteral("Clave del supervisor"));
    EXPECT_EQ(dialogos->shown().first().title, QStringLiteral("Zafiro POS"));
    // The display name belongs to the whole application, so it is emptied again for the tests that
    // follow.
    QGuiApplication::setApplicationDisplayName(QString());
}

TEST(InputBoxClave, TheProgramsBoxMasksTheCodeFromTheFirstKey)
{
    // Replaces the scripted presenter with the one that opens real widgets, since the masking can
    // only be seen in the box itself.
    ModuleMsg::setPresenter(std::make_shared<WidgetMessagePresenter>());
    // Filled in while the box is open and checked after it has closed, when its text box can no
    // longer be asked.
    QLineEdit::EchoMode modo = QLineEdit::Normal;
    QString mostrado;
    // The box is modal: it is answered from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *clave = caja ? caja->findChild<QLineEdit *>(QStringLiteral("txtClave")) : nullptr;
        if (!clave) {
            // Without the expected field the box is rejected, so that its event loop ends and the
            // test fails instead of hanging.
            ADD_FAILURE() << "no masked box with txtClave";
            if (caja) {
                caja->reject();
            }
            return;
        }
        // The key goes straight to the field, so the test does not depend on which widget has the
        // keyboard focus.
        QKeyEvent siete(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(clave, &siete);
        modo = clave->echoMode();
        // What is seen on screen, read right after the key: some styles show the last character
        // for a moment before masking it.
        mostrado = clave->displayText();
        // Ends the box's event loop, so the call to InputBoxClave below returns with the code.
        caja->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    });

    const auto codigo = ModuleInboxPw::InputBoxClave(QStringLiteral("Clave del supervisor"));

    EXPECT_EQ(modo, QLineEdit::Password);
    EXPECT_EQ(codigo, QStringLiteral("7"));
    // One character is shown and it is not the digit typed, although the code returned is "7".
    EXPECT_NE(mostrado, QStringLiteral("7"));
    EXPECT_EQ(mostrado.size(), 1);
}

TEST(PosicionarCursor, AnchorsMoveThePointOnePixel)
{
    struct Caso {
        const char *anclaje;
        QPoint esperado;
    };
    // From the point (10, 20), "T" adds one to y and "B" takes one away; "L" adds one to x and "R"
    // takes one away. A corner does both, so "LT" gives (11, 21). The order and case of the
    // letters do not matter, and an empty or unknown anchor leaves the point alone.
    const Caso casos[] = {
        {"T", {10, 21}},  {"B", {10, 19}},  {"L", {11, 20}},  {"R", {9, 20}},  {"LT", {11, 21}},
        {"tl", {11, 21}}, {"LB", {11, 19}}, {"BL", {11, 19}}, {"RT", {9, 21}}, {"TR", {9, 21}},
        {"RB", {9, 19}},  {"br", {9, 19}},  {"", {10, 20}},   {"X", {10, 20}},
    };
    for (const Caso &c : casos) {
        // The vertical position is passed first: 20 is y and 10 is x.
        EXPECT_EQ(Module2::PosicionarCursor(QString::fromLatin1(c.anclaje), 20, 10), c.esperado)
            << c.anclaje;
    }
}

TEST(ListaMeses, TwelveNamesAndAnEmptyEntry)
{
    const QStringList meses = Utilidades::ListaMeses();

    ASSERT_EQ(meses.size(), 13);
    EXPECT_EQ(meses.first(), QStringLiteral("Enero"));
    EXPECT_EQ(meses.at(8), QStringLiteral("Septiembre"));
    EXPECT_EQ(meses.at(11), QStringLiteral("Diciembre"));
    // The thirteenth entry is blank, so code that walks the whole list must expect one more than
    // the months.
    EXPECT_EQ(meses.at(12), QString());
}

TEST(LlenarComboMeses, AddsWithoutClearingAndSelectsTheWorkingMonth)
{
    QComboBox combo;

    Utilidades::LlenarComboMeses(&combo, QDate(2024, 3, 5));
    // The blank entry of ListaMeses does not reach the combo.
    EXPECT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Marzo"));

    Utilidades::LlenarComboMeses(&combo, QDate(2024, 11, 30));
    // The second call adds twelve more entries after the first twelve. November is then at 10 and
    // at 22, and the first of them is selected.
    EXPECT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(12), QStringLiteral("Enero"));
    EXPECT_EQ(combo.currentIndex(), 10);
}

// A control of the program that holds a text box of its own.
class CajaPropia : public QWidget {
    Q_OBJECT
public:
    // The box is a child of this control, so Qt destroys it together with its owner.
    explicit CajaPropia(QWidget *parent) : QWidget(parent), caja(new QLineEdit(this)) {}
    QLineEdit *caja;
};

TEST(LimpiarTextos, EmptiesThePlainTextBoxesOnly)
{
    QWidget form;
    auto *nombre = new QLineEdit(QStringLiteral("Ana"), &form);
    auto *marco = new QFrame(&form);
    // Sits inside a frame, so clearing only the direct children of the form would miss it.
    auto *telefono = new QLineEdit(QStringLiteral("555"), marco);
    auto *combo = new QComboBox(&form);
    // An editable combo holds a line edit of its own, which must not be taken for a plain text
    // box.
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("Norte"));
    auto *propia = new CajaPropia(&form);
    propia->caja->setText(QStringLiteral("12"));

    Utilidades::LimpiarTextos(&form);

    EXPECT_EQ(nombre->text(), QString());
    EXPECT_EQ(telefono->text(), QString());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Norte"));
    EXPECT_EQ(propia->caja->text(), QStringLiteral("12"));
}

TEST(LlenarComboImpresoras, NingunaThenTheInstalledPrintersAndTheInvitation)
{
    // Declared before the printers are installed, because they are given its path and the folder
    // is deleted when the test ends.
    QTemporaryDir carpeta;
    platform::Printers::install(std::make_shared<FakePrinters>(
        carpeta.path(), QStringList{QStringLiteral("Caja"), QStringLiteral("Cocina")},
        QStringLiteral("Caja")));
    QComboBox lista;
    QComboBox editable;
    editable.setEditable(true);
    // An entry from before the call, to show whether the filler empties the combo.
    editable.addItem(QStringLiteral("anterior"));

    Utilidades::LlenarComboImpresoras(&lista);
    Utilidades::LlenarComboImpresoras(&editable);

    EXPECT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.itemText(0), QStringLiteral("Ninguna"));
    EXPECT_EQ(lista.itemText(2), QStringLiteral("Cocina"));
    // In a list that cannot be edited nothing is selected and the invitation is the placeholder;
    // in an editable one it is the text itself.
    EXPECT_EQ(lista.currentIndex(), -1);
    EXPECT_EQ(lista.placeholderText(), QStringLiteral("Seleccione Una Impresora"));
    EXPECT_EQ(editable.count(), 4); // not cleared first
    EXPECT_EQ(editable.currentText(), QStringLiteral("Seleccione Una Impresora"));
}

// A screen with no printers installed lists the station's as the executable installs them: the
// print service's queues, then the USB receipt printers and the folder printer.
TEST(LlenarComboImpresoras, SinImpresorasInstaladasListaLasDelSistema)
{
    // Drops any printers an earlier test installed, so that the next use has to fall back on the
    // system's.
    platform::Printers::install(nullptr);
    QComboBox lista;

    Utilidades::LlenarComboImpresoras(&lista);

    // The cast is made on a pointer so that another type gives null and a failed check rather than
    // an exception.
    EXPECT_NE(dynamic_cast<const platform::SystemPrinters *>(&platform::Printers::current()),
              nullptr);
    QStringList listadas;
    for (int i = 0; i < lista.count(); ++i) {
        listadas << lista.itemText(i);
    }
    // The expected names are asked of the system at run time, since they differ from one machine
    // to another.
    EXPECT_EQ(listadas,
              QStringList{QStringLiteral("Ninguna")} + platform::SystemPrinters().installed());
    EXPECT_EQ(listadas.last(), platform::SystemPrinters::folderPrinterName());
}

TEST(AjustarImagen, StretchesThePictureOverTheWholeBox)
{
    QLabel caja;
    // A wide box for a square picture, so that keeping the proportions would leave part of it
    // uncovered.
    caja.resize(120, 30);
    QPixmap foto(40, 40);
    foto.fill(Qt::red);
    caja.setPixmap(foto);

    Utilidades::AjustarImagen(&caja);

    EXPECT_EQ(caja.pixmap().size(), QSize(120, 30));
    // The last pixel at the bottom right is red too, so the picture reaches the far corner without
    // a margin.
    EXPECT_EQ(caja.pixmap().toImage().pixelColor(119, 29), QColor(Qt::red));
}

#include "AyudasPantallaTest.moc"

// ---- Fillers over the catalogue and the settings, and the clipboard copy of any grid ----

class LlenadoresDeListas : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The base class creates the database with settings and products of its own. The inventory
        // and tax rows and every product but "*" are removed, so that the lists show only what a
        // test adds.
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral(
            "DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%' OR NOMBRE LIKE 'Impuesto%'")));
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("DELETE FROM PRODUCTOS WHERE NOT NombreProducto = '*'")));
    }
    // Adds one settings row directly. The rate is a single space unless one is given, as for the
    // inventory lists, which have none.
    static void ajuste(const QString &nombre, const QString &descripcion, const QString &vr = " ")
    {
        ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, "
                                                      "VR, Vr2) VALUES (?, ?, ?, 0)"),
                                       {nombre, descripcion, vr}),
                  1);
    }
    // The product is named after its code, such as "P1" for 1; only the category and the business
    // area matter to the lists.
    static void producto(int codigo, const QString &categoria, const QString &negocio)
    {
        ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, "
                                                      "NombreProducto, Categoria, Negocio, "
                                                      "PrecioUnidad) VALUES (?, ?, ?, ?, 1000)"),
                                       {QString::number(codigo), QStringLiteral("P%1").arg(codigo),
                                        categoria, negocio}),
                  1);
    }
    // The texts in the order they are shown, so that order and count are checked together.
    static QStringList entradas(const QComboBox &c)
    {
        QStringList l;
        for (int i = 0; i < c.count(); ++i) {
            l << c.itemText(i);
        }
        return l;
    }
};

TEST_F(LlenadoresDeListas, TiposDeInventarioConUnaListaDanNingunoYEsaYSinNingunaNoHayTipo)
{
    QComboBox combo;
    // Must be gone after the first call: unlike the printer and month fillers, this one empties
    // the combo.
    combo.addItem(QStringLiteral("viejo"));

    Utilidades::LlenarComboTiposInventario(&combo);
    // With no inventory list there is not even a "NINGUNO" entry; that one appears once there is a
    // list to choose from.
    EXPECT_TRUE(entradas(combo).isEmpty());
    EXPECT_EQ(combo.placeholderText(), QStringLiteral("no hay tipo"));

    ajuste(QStringLiteral("Inventario1"), QStringLiteral("BAR"));
    Utilidades::LlenarComboTiposInventario(&combo);
    EXPECT_THAT(entradas(combo), ElementsAre("NINGUNO", "BAR"));
    EXPECT_EQ(combo.placeholderText(), QStringLiteral("Seleccione Uno"));
    EXPECT_EQ(combo.currentIndex(), -1);

    // Each entry carries its list's own number, gaps and all.
    ajuste(QStringLiteral("Inventario4"), QStringLiteral("COCINA"));
    Utilidades::LlenarComboTiposInventario(&combo);
    EXPECT_THAT(entradas(combo), ElementsAre("NINGUNO", "BAR", "COCINA"));
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.itemData(1).toInt(), 1);
    // COCINA is the third entry but carries 4, from "Inventario4". Code that used the position in
    // the combo would take it for list 2.
    EXPECT_EQ(combo.itemData(2).toInt(), 4);
}

TEST_F(LlenadoresDeListas, NegociosCategoriasEImpuestosVienenDeSusDatos)
{
    QComboBox negocios;
    QComboBox categorias;
    QComboBox seleccion;
    seleccion.setEditable(true);
    QComboBox impuestos;
    Utilidades::LlenarComboNegocios(&negocios);
    Utilidades::LlenarComboCategorias(&categorias);
    // The product "*" left by the set-up is still in the table and must not add an entry.
    EXPECT_EQ(negocios.count(), 0) << "no area, no entry (not even an empty one)";
    EXPECT_EQ(categorias.count(), 0);

    producto(1, QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    producto(2, QStringLiteral("POSTRES"), QStringLiteral("COCINA"));
    // A tax named "Ninguno" is left out of the list, so the first entry is the tax in slot 2.
    ajuste(QStringLiteral("Impuesto1"), QStringLiteral("Ninguno"), QStringLiteral("0"));
    ajuste(QStringLiteral("Impuesto2"), QStringLiteral("IVA 19"), QStringLiteral("19"));
    ajuste(QStringLiteral("Impuesto3"), QStringLiteral("Consumo 8"), QStringLiteral("8"));
    Utilidades::LlenarComboNegocios(&negocios);
    Utilidades::LlenarComboCategoriasSel(&seleccion);
    Utilidades::LlenarComboImpuestos(&impuestos);

    EXPECT_THAT(entradas(negocios), ElementsAre("BAR", "COCINA"));
    EXPECT_THAT(entradas(seleccion), ElementsAre("BEBIDAS", "POSTRES"));
    // The invitation is shown as the editable text although it is not one of the entries.
    EXPECT_EQ(seleccion.currentText(), QStringLiteral("Seleccione Uno"));
    EXPECT_THAT(entradas(impuestos), ElementsAre("IVA 19", "Consumo 8"));
    EXPECT_EQ(impuestos.currentIndex(), 0);
    // The second entry carries 3, because the omitted first slot still counts in the numbering.
    EXPECT_EQ(impuestos.itemData(1).toInt(), 3) << "each entry keeps its tax number";
}

TEST_F(LlenadoresDeListas, CopiarUnaGrillaCualquieraAlPortapapeles)
{
    // Columns without rows: the headings alone do not count as something to copy.
    QStandardItemModel grilla(0, 3);
    grilla.setHorizontalHeaderLabels({"Producto", "Valor", "Nota"});
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    Utilidades::CopiarGrillaPortapapeles(&grilla);
    EXPECT_EQ(dialogos->texts(), QStringList{" No hay datos en el FlexGrid para copiar"});

    // The model takes ownership of the items. The line break inside the last cell would split the
    // row when pasted, so it is expected back as a single space.
    grilla.appendRow(
        {new QStandardItem("CAFE"), new QStandardItem("1.500"), new QStandardItem("con\r\nleche")});
    grilla.appendRow(
        {new QStandardItem("PAN"), new QStandardItem("2.500,50"), new QStandardItem("")});
    // Forgets the earlier error so that texts() below holds only the message of the second copy.
    dialogos->clear();
    dialogos->expectMessage(MessagePresenter::Kind::Information);

    Utilidades::CopiarGrillaPortapapeles(&grilla);

    // The headings come first, each cell is followed by a tab, the last one included, and each row
    // ends in CR LF. Numbers lose their grouping points and final zeros, so "1.500" becomes 1500
    // and "2.500,50" becomes 2500,5.
    EXPECT_EQ(platform::Clipboard::text(),
              QStringLiteral("Producto\tValor\tNota\t\r\nCAFE\t1500\tcon leche\t\r\n"
                             "PAN\t2500,5\t\t\r\n"));
    EXPECT_EQ(dialogos->texts(),
              QStringList{"Las filas del Flexgrid se copiaron al portapapeles "});
}

// The statistics chart's look: bars with their values above, no legend, grey axes and grid, and
// a value axis in whole thousands grouped with "." whatever the amounts' fraction.
TEST(FormatoGraficaTest, BarrasSinLeyendaEjesGrisesYValoresAgrupados)
{
    // The chart takes ownership of the series and axes added to it, and the series of its bar set,
    // so none of them is deleted here.
    QChart grafica;
    auto *conjunto = new QBarSet(QStringLiteral("Total Venta Bruta por día"));
    *conjunto << 1500000.4 << 400;
    auto *serie = new QBarSeries;
    serie->append(conjunto);
    grafica.addSeries(serie);
    auto *categorias = new QBarCategoryAxis;
    categorias->append({QStringLiteral("01"), QStringLiteral("02")});
    grafica.addAxis(categorias, Qt::AlignBottom);
    auto *valores = new QValueAxis;
    grafica.addAxis(valores, Qt::AlignLeft);

    // Called last, once the series and both axes are in the chart, because it is given only the
    // chart and has to find them there.
    Utilidades::FormatoGrafica(&grafica);

    EXPECT_FALSE(grafica.legend()->isVisible());
    // Covers the category axis as well as the value axis.
    for (QAbstractAxis *eje : grafica.axes()) {
        EXPECT_EQ(eje->linePenColor(), QColor(192, 192, 192));
        EXPECT_EQ(eje->gridLineColor(), QColor(192, 192, 192));
        EXPECT_EQ(eje->labelsFont().pointSize(), 8);
    }
    EXPECT_TRUE(serie->isLabelsVisible());
    EXPECT_EQ(conjunto->labelFont().pointSize(), 8);
    // The axis writes its ticks through the chart's locale: grouped with ".", no fraction.
    ASSERT_TRUE(grafica.localizeNumbers());
    // Formats an amount with the chart's own locale, as the axis would: 1500000.4 without decimals
    // is "1.500.000".
    EXPECT_EQ(grafica.locale().toString(1500000.4, 'f', 0), "1.500.000");
    EXPECT_EQ(valores->labelFormat(), "%.0f");
    // The points themselves are not touched.
    EXPECT_EQ(conjunto->at(0), 1500000.4);
}
