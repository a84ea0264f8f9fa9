/*
 * Exercises the report grid from outside: rows go in through SQL, a recordset or AddItem, the
 * tests act through public calls or simulated mouse, key and wheel events, and the results are
 * read back from the grid, its child widgets or the exported files. The grid keeps two sets of
 * rows, the visible one that filtering narrows and the full one behind it, and many tests check
 * that an edit, deletion or colour reaches the right row in both. Row 0 is the header in the
 * grid's own calls, so row counts are one above the number of data rows. The view has a hidden
 * link column 0, so the callers' column n is view column n + 1. Dialog answers, fake shells and
 * clock changes are shared state that must be in place before the call that uses them.
 */
#include "controls/FlexGridReport.h"

#include "EventosGrilla.h"

#include "controls/TextValidador.h"
#include "controls/clsMW.h"

#include "data/Configuracion.h"
#include "data/DatabaseEngine.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include "support/FakeShell.h"
#include "support/LectorXlsx.h"
#include "support/PruebaConBase.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Kind = MessagePresenter::Kind;

namespace {

// The inner view is looked up by object name because the grid does not hand it out here. It
// remains a child of the grid, so the pointer is good only while the grid lives, and a different
// object name would make this return null.
QTableView *tabla(const FlexGridReport &g)
{
    return g.findChild<QTableView *>(QStringLiteral("TablaConsulta"));
}

// The texts of one grid column, header left out, as the operator sees them.
QStringList columnaVisible(const FlexGridReport &g, const QVariant &columna)
{
    // rows() counts the header, so the loop starts at 1 and a grid without data gives an empty
    // list. The column may be a number in the callers' numbering or a header text, since it goes
    // straight to TextMatrix.
    QStringList textos;
    for (int r = 1; r < g.rows(); ++r) {
        textos << g.TextMatrix(r, columna);
    }
    return textos;
}

// Counterpart of columnaVisible for the full set of rows behind the filter. It reads the stored
// values instead of the displayed text, so rows that a filter hides are still listed here.
QStringList columnaAuxiliar(const FlexGridReport &g, const QVariant &columna)
{
    QStringList textos;
    for (int r = 1; r < g.RowsAux(); ++r) {
        textos << g.ValorAuxiliar(r, columna).toString();
    }
    return textos;
}

// Takes the view's column number, not the callers': "Nombre" in a query of Id, Nombre, Valor is 2
// here and 1 in TextMatrix. The point is in the header viewport's coordinates and already accounts
// for sideways scrolling, so events must be sent to that viewport. The tests give the grid a size
// and show it first, so that the sections are laid out.
QPoint centroEncabezado(const FlexGridReport &g, int columnaGrilla)
{
    QHeaderView *h = tabla(g)->horizontalHeader();
    return {h->sectionViewportPosition(columnaGrilla) + h->sectionSize(columnaGrilla) / 2,
            h->height() / 2};
}

// Mixes two numberings on purpose: the row is the grid's, where 0 is the header, and the column is
// the view's. Row 2 therefore becomes model row 1, while column 2 is passed on unchanged. The
// result is in viewport coordinates.
QPoint centroCelda(const FlexGridReport &g, int fila, int columnaGrilla)
{
    QTableView *t = tabla(g);
    return t->visualRect(t->model()->index(fila - 1, columnaGrilla)).center();
}

// A grid of one column "Nombre" filled through AddItem, without a database.
void llenarNombres(FlexGridReport &g, const QStringList &nombres)
{
    // The column is created before its header is written. The callers' column 0 used here is view
    // column 1, behind the link column.
    g.Cols(1);
    g.TextMatrix(0, 0, QStringLiteral("Nombre"));
    for (const QString &n : nombres) {
        g.AddItem(n);
    }
}

// Column names are given with their case: PostgreSQL folds unquoted names to lower case.
class GrillaConBase : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The braced type names go through the engine's DDL translation, so the same statement
        // serves whichever engine the connection uses. A fatal failure inside SetUp keeps the test
        // body from running, so no test works on a missing table.
        ASSERT_TRUE(ConexionBD().execRaw(ConexionBD().engine().translateDdl(QStringLiteral(
            "CREATE TABLE PRUEBA_GRILLA (Id {INTEGER}, Nombre {TEXT}, Valor {REAL})"))));
    }

    // Writes all the rows with a single INSERT, adding one "(?, ?, ?)" group per row and appending
    // the row's values to one flat parameter list. Each inner list must therefore hold exactly
    // three values in the order Id, Nombre, Valor; two rows give two groups and six parameters.
    // The list must not be empty, because VALUES would then be followed by nothing.
    void insertar(const QList<QVariantList> &filas)
    {
        QStringList tuplas;
        Parametros p;
        for (const QVariantList &f : filas) {
            tuplas << QStringLiteral("(?, ?, ?)");
            p << f;
        }
        // The affected row count must equal the number of rows given. A fatal assertion here
        // returns from this helper only, so the calling test still goes on after a failure.
        ASSERT_EQ(ConexionBD().comando(
                      QStringLiteral("INSERT INTO PRUEBA_GRILLA (Id, Nombre, Valor) VALUES ") +
                          tuplas.join(u','),
                      p),
                  filas.size());
    }

    // Five rows chosen to tell filters apart: the two words in order with different separators,
    // the words reversed, an accented É, and one row with neither word. ORDER BY Id fixes the
    // loaded order, so the tests can rely on "cafe/leche" being row 2 and "TE" being row 5.
    void cargarCafes(FlexGridReport &g)
    {
        insertar({{1, QStringLiteral("CAFE CON LECHE"), 2500.0},
                  {2, QStringLiteral("cafe/leche"), 2600.0},
                  {3, QStringLiteral("Leche cafe"), 2700.0},
                  {4, QStringLiteral("CAFÉ CON LECHE"), 2800.0},
                  {5, QStringLiteral("TE"), 1000.0}});
        ASSERT_TRUE(g.CargarTablaSql(QStringLiteral(
            R"(SELECT Id AS "Id", Nombre AS "Nombre", Valor AS "Valor" FROM PRUEBA_GRILLA ORDER BY Id)")));
    }
};

// More rows are inserted than the query asks for, so that all three parameters matter: the two Id
// limits cut 260 rows to 250, and the lower-case pattern has to match "Producto" regardless of
// case.
TEST_F(GrillaConBase, CargaUnaConsultaConTodosSusParametrosYAvanzaLaBarraCadaCienFilas)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 260; ++i) {
        // The number is padded with zeros to three digits, giving "Producto 007". Valor is 10.5
        // times the Id, so even rows have whole amounts and odd rows have a decimal part.
        filas << QVariantList{i, QStringLiteral("Producto %1").arg(i, 3, 10, QLatin1Char('0')),
                              i * 10.5};
    }
    insertar(filas);
    FlexGridReport g;
    QList<int> valores;
    // Connected before the load, because the bar moves only while the rows come in.
    QObject::connect(g.ProgressBar(), &QProgressBar::valueChanged, g.ProgressBar(),
                     [&valores](int v) { valores << v; });

    const bool ok = g.CargarTablaSql(
        QStringLiteral(
            R"(SELECT Id AS "Id", Nombre AS "Nombre", Valor AS "Valor" FROM PRUEBA_GRILLA )"
            "WHERE Id >= ? AND Id <= ? AND Nombre LIKE ? ORDER BY Id"),
        {1, 250, QStringLiteral("producto%")});

    ASSERT_TRUE(ok);
    // 250 data rows plus the header. With no filter applied, the visible rows and the rows behind
    // them are equal in number.
    EXPECT_EQ(g.rows(), 251);
    EXPECT_EQ(g.RowsAux(), 251);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Nombre"));
    EXPECT_EQ(g.TextMatrix(250, QStringLiteral("nombre")), QStringLiteral("Producto 250"));
    // Row 2 holds 2 × 10.5 = 21 and shows no decimals, while row 3 holds 31.5 and shows a decimal
    // comma. The lookups by "nombre" and "VALOR" also show that header texts are matched without
    // regard to case.
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("21"));
    EXPECT_EQ(g.TextMatrix(3, QStringLiteral("VALOR")), QStringLiteral("31,5"));
    EXPECT_EQ(g.ValorAuxiliar(250, -1).toString(), QStringLiteral("250")); // the link column
    // 250 rows cross two full hundreds, so the bar reports 100 and 200 after its starting 0. The
    // last 50 rows cause no further step.
    EXPECT_THAT(valores, ElementsAre(0, 100, 200));
    EXPECT_FALSE(g.ProgressBar()->isVisible());
}

TEST_F(GrillaConBase, UnaConsultaFallidaDejaLaGrillaVaciaYLoDice)
{
    FlexGridReport g;

    // The statement has one placeholder and receives no value, which makes it fail. The single row
    // counted afterwards is the header, so callers can still treat rows() == 1 as an empty grid.
    EXPECT_FALSE(g.CargarTablaSql(QStringLiteral("SELECT Id FROM PRUEBA_GRILLA WHERE Id = ?")));

    EXPECT_EQ(g.rows(), 1);
}

TEST_F(GrillaConBase, UnClicDuranteLaCargaLlegaDespuesALaGrillaCompleta)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 250; ++i) {
        filas << QVariantList{i, QStringLiteral("P%1").arg(i), double(i)};
    }
    insertar(filas);
    FlexGridReport g;
    g.resize(600, 400);
    g.show();
    QList<int> filasAlSeleccionar;
    // Records how many rows the grid has at the moment of the selection, which shows whether the
    // click was handled halfway through the load or after it.
    QObject::connect(&g, &FlexGridReport::SelectRow, &g, [&] { filasAlSeleccionar << g.rows(); });
    // The operator touches where the first row will be while the rows are still coming in.
    QWidget *vista = tabla(g)->viewport();
    const QPoint donde(30, 8);
    for (const auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The events are posted, not sent, so they wait in the queue until something processes it.
        // If the load handled user input while it ran, the click would reach a half-filled grid.
        // The queue takes ownership of the events, and the release carries no pressed button
        // because the left one has just gone up.
        QCoreApplication::postEvent(
            vista, new QMouseEvent(tipo, QPointF(donde), QPointF(vista->mapToGlobal(donde)),
                                   Qt::LeftButton,
                                   tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier));
    }

    ASSERT_TRUE(g.CargarTablaSql(
        QStringLiteral(R"(SELECT Id AS "Id", Nombre AS "Nombre" FROM PRUEBA_GRILLA ORDER BY Id)")));
    EXPECT_TRUE(filasAlSeleccionar.isEmpty()) << "the click was handled inside the load";
    // Only now is the waiting click delivered. It must find all 251 rows, header included, and
    // select data row 1.
    QCoreApplication::processEvents();

    EXPECT_THAT(filasAlSeleccionar, ElementsAre(251));
    EXPECT_EQ(g.FilaEdicion(), 1);
    // The selected row is handed over as its texts, followed by one empty entry: two columns give
    // three elements.
    EXPECT_THAT(g.ListArray(), ElementsAre(QStringLiteral("1"), QStringLiteral("P1"), QString()));
}

TEST_F(GrillaConBase, ElFiltroDeLaCajaGuardaLasPalabrasEnOrdenSinMayusculasNiTildes)
{
    FlexGridReport g;
    g.Filtro(true);
    g.resize(600, 400);
    g.show();
    cargarCafes(g);
    auto *caja = g.findChild<QLineEdit *>(QStringLiteral("TextBuscar"));
    auto *etiqueta = g.findChild<QLabel *>(QStringLiteral("LabelFiltro"));
    QHeaderView *encabezado = tabla(g)->horizontalHeader();

    // A single click on a header chooses the column the search box filters on. View column 2 is
    // "Nombre", because the link column takes 0 and "Id" takes 1.
    eventos::clic(encabezado->viewport(), centroEncabezado(g, 2));
    ASSERT_EQ(g.ColumnaFiltro(), QStringLiteral("Nombre"));
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Filtro Nombre"));
    caja->setFocus();
    // The focus event is also delivered by hand, so the box's reaction to it does not depend on
    // the window being active in the test run. On focus the box must come up empty, otherwise the
    // typed words would be added to whatever it held.
    QFocusEvent foco(QEvent::FocusIn);
    QApplication::sendEvent(caja, &foco);
    EXPECT_TRUE(caja->text().isEmpty());
    eventos::teclear(caja, QStringLiteral("cafe leche"));
    eventos::enter(caja);

    // The two words must appear in this order with anything or nothing but a separator between
    // them, and case is ignored. "Leche cafe" drops out for its order, and "CAFÉ CON LECHE" drops
    // out too: a typed plain e does not find É.
    EXPECT_THAT(columnaVisible(g, QStringLiteral("Nombre")),
                ElementsAre(QStringLiteral("CAFE CON LECHE"), QStringLiteral("cafe/leche")));
    // The filter narrows only the visible rows; the five loaded rows and the header are still
    // behind it. That is why a key made of blanks can bring them all back below without a new
    // query.
    EXPECT_EQ(g.RowsAux(), 6);

    g.Filtrar(QStringLiteral("   "), QStringLiteral("Nombre"));
    EXPECT_EQ(g.rows(), 6);
}

TEST(FlexGridReportFiltro, ComodinesDelPatron)
{
    struct Caso {
        const char *clave;
        QStringList quedan;
    };
    const QStringList todos = {QStringLiteral("ABC"), QStringLiteral("A-C"), QStringLiteral("AC"),
                               QStringLiteral("x21"), QStringLiteral("a1"),  QStringLiteral("[b")};
    // "?" stands for exactly one character, so "a?c" leaves "AC" out. "#" stands for one digit and
    // the pattern may match inside the text: "#1" finds the "21" in "x21", while in "a1" no digit
    // comes before the 1. "[!a]1" needs a character other than a before the 1, which again leaves
    // only "x21".
    const QList<Caso> casos = {
        {"a?c", {QStringLiteral("ABC"), QStringLiteral("A-C")}},
        {"#1", {QStringLiteral("x21")}},
        {"[!a]1", {QStringLiteral("x21")}},
        {"[", todos}, // malformed: every row stays
        {"", todos},
        {"  ", todos},
    };
    for (const Caso &caso : casos) {
        // A new grid for each pattern, so that no case starts from the rows an earlier filter
        // left. The column is named in capitals to show that the lookup ignores case.
        FlexGridReport g;
        llenarNombres(g, todos);

        g.Filtrar(QString::fromUtf8(caso.clave), QStringLiteral("NOMBRE"));

        EXPECT_EQ(columnaVisible(g, 0), caso.quedan) << caso.clave;
    }
}

TEST(FlexGridReportFiltro, UnaColumnaNumericaFueraDeLaGrillaNoCambiaNada)
{
    FlexGridReport g;
    llenarNombres(g, {QStringLiteral("uno"), QStringLiteral("dos")});
    g.Filtrar(QStringLiteral("uno"), QStringLiteral("Nombre"));

    // The column name consists only of digits and matches no header or position in this one-column
    // grid. The call must leave the earlier filter standing, so "uno" stays visible; neither "dos"
    // nor the full list may appear.
    g.Filtrar(QStringLiteral("dos"), QStringLiteral("2015"));

    EXPECT_THAT(columnaVisible(g, 0), ElementsAre(QStringLiteral("uno")));
}

TEST_F(GrillaConBase, ElDobleClicEnUnEncabezadoOrdenaAscendenteYLuegoDescendente)
{
    // The values tell the kinds of ordering apart. Sorted as text, the amounts would run 100, 20,
    // 3 instead of 3, 20, 100; and a descending sort that heeded case would put "b" before "C".
    insertar({{1, QStringLiteral("b"), 100.0},
              {2, QStringLiteral("A"), 20.0},
              {3, QStringLiteral("C"), 3.0}});
    FlexGridReport g;
    g.resize(600, 400);
    g.show();
    ASSERT_TRUE(g.CargarTablaSql(QStringLiteral(
        R"(SELECT Id AS "Id", Nombre AS "Nombre", Valor AS "Valor" FROM PRUEBA_GRILLA)")));
    QWidget *encabezado = tabla(g)->horizontalHeader()->viewport();

    eventos::dobleClic(encabezado, centroEncabezado(g, 3));
    EXPECT_THAT(columnaVisible(g, QStringLiteral("Valor")),
                ElementsAre(QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("100")));
    EXPECT_EQ(g.OrdenActual(), 1);

    // The direction alternates for the grid as a whole, not per column: this is the first double
    // click on "Nombre", yet it sorts descending because the one on "Valor" sorted ascending.
    eventos::dobleClic(encabezado, centroEncabezado(g, 2));
    EXPECT_THAT(columnaVisible(g, QStringLiteral("Nombre")),
                ElementsAre(QStringLiteral("C"), QStringLiteral("b"), QStringLiteral("A")));
    EXPECT_EQ(g.OrdenActual(), 2);
    // Both grids sorted: the rows behind keep the same order.
    EXPECT_EQ(columnaAuxiliar(g, QStringLiteral("Nombre")),
              columnaVisible(g, QStringLiteral("Nombre")));
}

// Guards the link between an open editor and its row. The editor is opened on a filtered list, the
// list is re-sorted underneath it, and the value typed must still reach the row that was clicked
// and no other.
TEST_F(GrillaConBase, EnterEnElEditorEscribeLaFilaQueSeAbrioAunqueSeOrdeneEntreTanto)
{
    FlexGridReport g;
    g.resize(600, 400);
    g.show();
    cargarCafes(g);
    g.Filtrar(QStringLiteral("leche"), QStringLiteral("Nombre"));
    // Selecting a row opens the editor in that row's "Valor" cell, whichever column was clicked.
    // The connection must exist before the click below.
    QObject::connect(&g, &FlexGridReport::SelectRow, &g,
                     [&g] { g.UbicarTextBox(QStringLiteral("Valor")); });
    QList<int> teclas;
    // The signal passes the key by reference, so the slot's parameter has to be a non-const
    // reference as well, even though this one only records it.
    QObject::connect(&g, &FlexGridReport::TextPivoteKeyPress, &g,
                     [&teclas](int &k) { teclas << k; });
    auto *editor = g.findChild<TextValidador *>(QStringLiteral("txtPivote"));

    // The filter "leche" leaves four rows, and "cafe/leche" is the second. The column reported for
    // the edit, 3, is in the view's numbering and stands for "Valor", not for the clicked
    // "Nombre".
    eventos::clic(tabla(g)->viewport(), centroCelda(g, 2, 2)); // cafe/leche
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(g.FilaEdicion(), 2);
    EXPECT_EQ(g.ColumnaEdicion(), 3);
    EXPECT_EQ(editor->Text(), QStringLiteral("2600"));
    // The list is re-sorted (descending by value) while the editor is open.
    g.Col(QStringLiteral("Valor"));
    // Descending by value gives 2800, 2700, 2600, 2500, which moves "cafe/leche" from row 2 to row
    // 3. An editor that remembered only the position would now write over "Leche cafe".
    g.Sort(2);
    QLineEdit *caja = editor->cajaTexto();
    // Emptied directly on the inner line edit, so that the typed digits replace 2600. No key is
    // involved, which is why the recorded list holds just the four nines and the Enter code 13.
    caja->clear();
    eventos::teclear(caja, QStringLiteral("9999"));
    eventos::enter(caja);

    EXPECT_FALSE(editor->isVisible());
    EXPECT_THAT(teclas, ElementsAre('9', '9', '9', '9', 13));
    // The filter is lifted and the result is read from the rows behind, by name instead of by
    // position. Counting "9999" once shows that no second row received the value.
    g.Filtrar(QString(), QStringLiteral("Nombre"));
    const QStringList nombres = columnaAuxiliar(g, QStringLiteral("Nombre"));
    const QStringList valores = columnaAuxiliar(g, QStringLiteral("Valor"));
    EXPECT_EQ(valores.at(nombres.indexOf(QStringLiteral("cafe/leche"))), QStringLiteral("9999"));
    EXPECT_EQ(valores.count(QStringLiteral("9999")), 1);
}

TEST_F(GrillaConBase, EliminarFilaQuitaLaFilaFiltradaQueSeVe)
{
    FlexGridReport g;
    cargarCafes(g);
    g.Filtrar(QStringLiteral("cafe leche"), QStringLiteral("Nombre"));

    // Row 2 is counted among the filtered rows, where it is "cafe/leche". That current row is the
    // one that goes, while row 1 stays.
    g.row(2);
    g.EliminarFila(1);

    EXPECT_THAT(columnaVisible(g, QStringLiteral("Nombre")),
                ElementsAre(QStringLiteral("CAFE CON LECHE")));
    // Lifting the filter shows that the row also left the full set: four of the five loaded rows
    // come back in their original order. If it had gone only from the visible rows, it would
    // return here and in the HTML.
    g.Filtrar(QString(), QStringLiteral("Nombre"));
    EXPECT_THAT(columnaVisible(g, QStringLiteral("Nombre")),
                ElementsAre(QStringLiteral("CAFE CON LECHE"), QStringLiteral("Leche cafe"),
                            QStringLiteral("CAFÉ CON LECHE"), QStringLiteral("TE")));
    g.NombreArchivo = QStringLiteral("Cafés");
    EXPECT_THAT(g.ConvertirHtml().toStdString(), Not(HasSubstr("cafe/leche")));
}

// After a filter and a sort, the visible position of a row no longer matches its position behind.
// An added row has to be linked correctly, so that writing to it by visible row changes the same
// row in both sets.
TEST_F(GrillaConBase, UnaFilaAgregadaTrasFiltrarYOrdenarSeEscribeDondeSeVe)
{
    FlexGridReport g;
    cargarCafes(g);
    g.Filtrar(QStringLiteral("cafe"), QStringLiteral("Nombre"));
    g.Col(QStringLiteral("Valor"));
    g.Sort(2);

    // Only two of the three fields are given, and "Valor" is filled in by the next call. The text
    // contains "cafe", so the new row also fits the filter in force.
    g.AddItem(QStringLiteral("6\tCAFE NUEVO"));
    g.TextMatrix(g.rows() - 1, QStringLiteral("Valor"), QStringLiteral("77"));

    EXPECT_EQ(g.TextMatrix(g.rows() - 1, QStringLiteral("Nombre")), QStringLiteral("CAFE NUEVO"));
    // A different filter rebuilds the visible rows from those behind. The 77 can show up here only
    // if it was written there too; the new row is also the last one behind.
    g.Filtrar(QStringLiteral("nuevo"), QStringLiteral("Nombre"));
    EXPECT_THAT(columnaVisible(g, QStringLiteral("Valor")), ElementsAre(QStringLiteral("77")));
    EXPECT_EQ(g.ValorAuxiliar(g.RowsAux() - 1, QStringLiteral("Valor")).toString(),
              QStringLiteral("77"));
}

TEST_F(GrillaConBase, LosColoresSiguenALaFilaPintadaTrasFiltrar)
{
    FlexGridReport g;
    cargarCafes(g);
    g.Filtrar(QStringLiteral("leche"), QStringLiteral("Nombre"));

    // The two calls count rows differently. PintarFila takes the visible row, while ColorearCelda
    // takes the loaded row: with "leche" filtered only four rows are visible, so row 5 can only
    // mean the set behind.
    g.PintarFila(2, Qt::red);          // cafe/leche, second of the filtered rows
    g.ColorearCelda(Qt::yellow, 5, 2); // the fifth loaded row (TE), grid column 2
    g.Filtrar(QString(), QStringLiteral("Nombre"));

    auto *modelo = g.findChild<QAbstractItemModel *>(QStringLiteral("TablaAuxiliar"));
    ASSERT_NE(modelo, nullptr);
    QStringList rojas;
    // The model counts rows from 0 without a header, and its columns include the link column.
    // Column 1 supplies the background and column 2 the name that identifies the row.
    for (int r = 0; r < modelo->rowCount(); ++r) {
        if (modelo->index(r, 1).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::red)) {
            rojas << modelo->index(r, 2).data().toString();
        }
    }
    EXPECT_THAT(rojas, ElementsAre(QStringLiteral("cafe/leche")));
    g.row(5);
    // The callers' column 1 is view column 2, the cell coloured above.
    g.Col(1);
    EXPECT_EQ(g.CellBackColor(), QColor(Qt::yellow));
}

TEST_F(GrillaConBase, CopiaAlPortapapelesConTabuladoresYFinesDeLinea)
{
    FlexGridReport g;
    g.Cols(2);
    g.TextMatrix(0, 0, QStringLiteral("Nombre"));
    g.TextMatrix(0, 1, QStringLiteral("Valor"));
    g.AddItem(QStringLiteral("Pan\t1500"));
    g.AddItem(QStringLiteral("(v)\t0012"));
    // Announced before the click because the message comes up inside it.
    dialogos->expectMessage(Kind::Information);

    // The click is invoked by method name, so the child can be looked up as a plain QWidget
    // without fixing its button class.
    g.findChild<QWidget *>(QStringLiteral("cmdCopy"))
        ->metaObject()
        ->invokeMethod(g.findChild<QWidget *>(QStringLiteral("cmdCopy")), "click");

    // A tab follows each cell, the last one included, and CR LF ends each line, the header's too.
    // A marker is copied with two spaces in front, and "0012" loses its zeros because it is copied
    // as a number.
    EXPECT_EQ(platform::Clipboard::text(),
              QStringLiteral("Nombre\tValor\t\r\nPan\t1500\t\r\n  (v)\t12\t\r\n"));
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "));
}

TEST_F(GrillaConBase, CopiarUnaGrillaSinFilasAvisaYNoCopia)
{
    FlexGridReport g;
    // A known text is placed first, so that an untouched clipboard can be told from one that was
    // emptied or overwritten.
    platform::Clipboard::setText(QStringLiteral("intacto"));
    dialogos->expectMessage(Kind::Error);

    g.CopiarPortapapeles();

    EXPECT_EQ(platform::Clipboard::text(), QStringLiteral("intacto"));
    EXPECT_EQ(dialogos->shown().at(0).text,
              QStringLiteral(" No hay datos en el FlexGrid para copiar"));
}

TEST(FlexGridReportAnchos, SinAnchosFijosLasColumnasSeRepartenElAncho)
{
    FlexGridReport g;
    g.resize(600, 300); // 9000 twips
    g.Cols(4);
    for (int c = 0; c < 4; ++c) {
        g.TextMatrix(0, c, QStringLiteral("C%1").arg(c));
    }
    g.AddItem(QStringLiteral("a\tb\tc\td"));

    g.FormatoTabla();

    // The expected width is computed from these two figures, so they are checked first. At 15
    // twips per pixel, 600 pixels are 9000 twips; taking off 320 and 100 leaves 8580, or 2145 for
    // each of four columns.
    ASSERT_EQ(g.Width(), 9000);
    ASSERT_EQ(g.FontSize(), 8);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.ColWidth(c), 2145) << c; // (9000 - 8 × 40 - 100) / 4
    }
}

TEST(FlexGridReportAnchos, LosAnchosFijosVanPorElTextoExactoDelEncabezado)
{
    FlexGridReport g;
    g.resize(600, 300);
    g.Cols(3);
    g.TextMatrix(0, 0, QStringLiteral("id"));
    g.TextMatrix(0, 1, QStringLiteral("Valor"));
    g.TextMatrix(0, 2, QStringLiteral("Nombre"));
    g.AddItem(QStringLiteral("1\t1500\tPan"));
    // Fixed widths are looked up by the exact header text, unlike the cell calls, which ignore
    // case. "VALOR" therefore fixes nothing, and the column "Valor" shares the free width with
    // "Nombre".
    g.colsWidth().insert(QStringLiteral("id"), 0);
    g.colsWidth().insert(QStringLiteral("VALOR"), 1200); // another case: no match

    g.FormatoTabla();

    // A fixed width of 0 hides the column instead of drawing it thin, and it takes no part in the
    // sharing: 8580 / 2 = 4290.
    EXPECT_EQ(g.ColWidth(QStringLiteral("id")), 0);
    EXPECT_TRUE(tabla(g)->isColumnHidden(1));
    // (9000 - 320 - 100) / 2 for the two free columns.
    EXPECT_EQ(g.ColWidth(1), 4290);
    EXPECT_EQ(g.ColWidth(2), 4290);
    // The sign of a width is dropped, so -900 is stored as 900.
    g.ColWidth(2, -900);
    EXPECT_EQ(g.ColWidth(2), 900);
}

// Users, audit lines and categories read whole: a column given less room than its texts is
// drawn as wide as they need, whether the rows came before or after its width; the width it was
// given is still its width for the exports.
TEST(FlexGridReportAnchos, NingunTextoSeMuestraCortado)
{
    FlexGridReport g;
    g.resize(600, 300);
    g.show();
    g.Cols(4);
    for (int c = 1; c < 4; ++c) {
        g.TextMatrix(0, c, QStringList{"", "Nombre", "Categoria", "Hora"}.at(c));
    }
    g.AddItem(QStringLiteral("ANA\tPLATOS\t9:05"));
    for (int c = 1; c < 4; ++c) {
        g.ColWidth(c, 600); // 40 pixels
    }

    // The longer texts arrive after the widths were set, so the columns have to widen by
    // themselves. Events are processed before measuring, to let any postponed widening take place.
    g.AddItem(QStringLiteral("ADMINISTRADOR\tPLATOS CALIENTES\t12:16:05 p. m."));
    QCoreApplication::processEvents();

    // The texts are measured in bold and the column must be strictly wider, which leaves room for
    // cells drawn in bold.
    QFont negrita = tabla(g)->font();
    negrita.setBold(true);
    const QFontMetrics medida(negrita);
    for (const auto &[columna, texto] :
         {std::pair{1, "ADMINISTRADOR"}, std::pair{2, "PLATOS CALIENTES"},
          std::pair{3, "12:16:05 p. m."}}) {
        EXPECT_GT(tabla(g)->columnWidth(columna),
                  medida.horizontalAdvance(QString::fromUtf8(texto)))
            << texto;
        EXPECT_EQ(g.ColWidth(columna), 600) << texto;
    }
}

// The widths measured for a column are kept between loads of the same texts, never past a change:
// a longer cell, a longer header, a bigger font widen the column, and a new load of short texts
// gives it back the width it was given.
TEST(FlexGridReportAnchos, LosAnchosMedidosSiguenCadaCambioDeTextosYDeFuente)
{
    FlexGridReport g;
    g.resize(600, 300);
    g.show();
    g.Cols(1); // the callers' column 0 is the grid's column 1
    g.TextMatrix(0, 0, QStringLiteral("Mesa"));
    g.AddItem(QStringLiteral("7"));
    g.ColWidth(0, 600); // 40 pixels, a little narrower than the header
    QCoreApplication::processEvents();
    const int angosta = tabla(g)->columnWidth(1);
    ASSERT_LT(angosta, 60);

    // Tells whether view column 1 is strictly wider than a text. A header text is measured in the
    // header's font without bold and a cell text in the table's font with bold, so the flag has to
    // match where the text is shown.
    const auto cabe = [&g](const QString &texto, bool encabezado) {
        QFont fuente = encabezado ? tabla(g)->horizontalHeader()->font() : tabla(g)->font();
        fuente.setBold(!encabezado);
        return tabla(g)->columnWidth(1) > QFontMetrics(fuente).horizontalAdvance(texto);
    };
    const QString celda = QStringLiteral("MESA DEL SALON PRINCIPAL");
    // Only the cell text changes here and no width is set again. The column must notice the longer
    // text by itself once events have been processed.
    g.TextMatrix(1, 0, celda);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cabe(celda, false)) << tabla(g)->columnWidth(1);
    EXPECT_GT(tabla(g)->columnWidth(1), angosta);

    const QString encabezado = QStringLiteral("Mesa o mostrador donde se atendio la cuenta");
    g.TextMatrix(0, 0, encabezado);
    // Setting the same 600 again must measure the column anew, although the number has not
    // changed. The result is checked straight away, without processing events.
    g.ColWidth(0, 600);
    EXPECT_TRUE(cabe(encabezado, true)) << tabla(g)->columnWidth(1);

    g.TextMatrix(0, 0, QStringLiteral("Mesa"));
    const int antes = tabla(g)->columnWidth(1);
    // The texts stay the same while the font doubles from 8 to 16, so widths remembered for these
    // texts alone would now be too small.
    g.FontSize(16);
    g.ColWidth(0, 600);
    EXPECT_GT(tabla(g)->columnWidth(1), antes);
    EXPECT_TRUE(cabe(celda, false)) << tabla(g)->columnWidth(1);

    g.FontSize(8);
    // Clearing also removes the header text, so nothing but "7" is left to measure. The column
    // then falls back to the width it was given: 600 / 15 = 40 pixels.
    g.Limpiar();
    g.AddItem(QStringLiteral("7"));
    g.ColWidth(0, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabla(g)->columnWidth(1), 40) << "cleared, the header too";
}

TEST(FlexGridReportCeldas, AccesoPorTextoDeEncabezadoYMarcadores)
{
    FlexGridReport g;
    g.Cols(2);
    g.TextMatrix(0, 0, QStringLiteral("FECHA"));
    g.TextMatrix(0, 1, QStringLiteral("Estado"));
    for (const char *fila : {"2024-01-01\t(v)", "2024-01-02\t(V)", "2024-01-03\t (x)"}) {
        g.AddItem(QString::fromLatin1(fila));
    }

    // With three arguments TextMatrix writes, and with two it reads. The column is found by
    // "fecha" although the header is "FECHA", so this must come before the header is renamed on
    // the next line.
    g.TextMatrix(3, QStringLiteral("fecha"), QStringLiteral("x"));
    g.TextMatrix(0, 0, QStringLiteral("Total"));

    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("x"));
    EXPECT_EQ(g.ValorAuxiliar(3, 0).toString(), QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Total"));
    // An unknown header name reads as a null text instead of falling back to some column.
    EXPECT_EQ(g.TextMatrix(1, QStringLiteral("no existe")), QString());
    // Only the exact lower-case "(v)" is shown with two line breaks in front; "(V)" and " (x)" are
    // displayed as given. The stored value keeps the bare marker, so code that compares markers
    // gets a different text from the two calls.
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("\r\n\r\n(v)"));
    EXPECT_EQ(g.ValorAuxiliar(1, 1).toString(), QStringLiteral("(v)"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("(V)"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral(" (x)"));
    // ContadorColumnas includes the link column, while Cols counts only the callers' columns.
    EXPECT_EQ(g.ContadorColumnas(), 3);
    EXPECT_EQ(g.Cols(), 2);
    g.ProgressBarValue(-5);
    EXPECT_EQ(g.ProgressBarValue(), 0);
}

// A marker edits or deletes its row: its cell is a finger wide and its row a finger high, even
// in a column given less room.
TEST(FlexGridReportCeldas, LosMarcadoresSeTocanConUnDedo)
{
    FlexGridReport g;
    g.resize(600, 300);
    g.show();
    g.Cols(3);
    g.TextMatrix(0, 0, QStringLiteral("Concepto"));
    g.TextMatrix(0, 1, QStringLiteral("Valor"));
    g.TextMatrix(0, 2, QString());
    g.AddItem(QStringLiteral("HIELO\t5.000\t(x)"));
    g.AddItem(QStringLiteral("SERVILLETAS\t8.000\t(x)"));
    g.FormatoTabla();

    g.ColWidth(3, 300);
    QCoreApplication::processEvents();

    // View column 3 is the callers' column 2, which holds the "(x)" markers. The heights are read
    // from view rows 0 and 1, the two data rows.
    EXPECT_GE(tabla(g)->columnWidth(3), 44);
    EXPECT_GE(tabla(g)->rowHeight(0), 44);
    EXPECT_GE(tabla(g)->rowHeight(1), 44);
}

TEST(FlexGridReportCeldas, UnToqueEnUnaGrillaVaciaAgregaUnaFilaSinSeleccionar)
{
    FlexGridReport g;
    g.resize(600, 300);
    g.show();
    g.Cols(2);
    int selecciones = 0;
    QObject::connect(&g, &FlexGridReport::SelectRow, &g, [&selecciones] { ++selecciones; });

    // With no data rows the click lands on empty space. It adds a blank row, taking the count from
    // 1 to 2 with the header, and must not report a selection, because no existing row was
    // touched.
    eventos::clic(tabla(g)->viewport(), QPoint(40, 40));

    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(selecciones, 0);
}

TEST_F(GrillaConBase, LaRuedaDesplazaUnaLineaPorPaso)
{
    QList<QVariantList> filas;
    // Eighty rows are far more than fit in 300 pixels, so the scroll bar has room to move; with
    // few rows its value would stay at 0.
    for (int i = 1; i <= 80; ++i) {
        filas << QVariantList{i, QStringLiteral("P%1").arg(i), double(i)};
    }
    insertar(filas);
    FlexGridReport g;
    g.resize(500, 300);
    g.show();
    ASSERT_TRUE(g.CargarTablaSql(
        QStringLiteral(R"(SELECT Id AS "Id", Nombre AS "Nombre" FROM PRUEBA_GRILLA ORDER BY Id)")));
    QScrollBar *barra = tabla(g)->verticalScrollBar();
    QWidget *vista = tabla(g)->viewport();
    // Builds a wheel event with an angle but no pixel distance. It goes to the viewport, because
    // that is where the table receives its wheel events.
    const auto rueda = [vista](int delta) {
        QWheelEvent e(QPointF(20, 20), QPointF(vista->mapToGlobal(QPoint(20, 20))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista, &e);
    };
    int desplazamientos = 0;
    QObject::connect(&g, &FlexGridReport::Scroll, &g, [&desplazamientos] { ++desplazamientos; });

    rueda(-120);
    EXPECT_EQ(barra->value(), 1);
    // The size of the turn does not count, only its direction: -15 moves one line just as -120
    // does. Each of the three events moves the list and emits Scroll once.
    rueda(-15); // a fine step of a smooth wheel
    EXPECT_EQ(barra->value(), 2);
    rueda(120);
    EXPECT_EQ(barra->value(), 1);
    EXPECT_EQ(desplazamientos, 3);
}

TEST_F(GrillaConBase, ExportacionHtmlEscapadaEnUtf8ConSuJuegoDeCaracteres)
{
    QTemporaryDir carpeta;
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    // The temporary folder is redirected, so the page lands in a folder of the test's own with a
    // path it can predict. The old value is put back right after the export and ahead of the
    // assertions, because a fatal one would leave the test early.
    qputenv("TMPDIR", carpeta.path().toUtf8());
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    FlexGridReport g;
    cargarCafes(g);
    // Changes loaded row 5, "TE", in the rows behind, to a text containing markup characters. The
    // page must show it as text, so the angle brackets and the ampersand have to come out as
    // entities.
    g.ValorSAuxiliar(5, QStringLiteral("Nombre"), QStringLiteral("<b>Té & pan</b>"));

    g.ExportarWeb();

    qputenv("TMPDIR", tmpAnterior);
    EXPECT_EQ(g.NombreArchivo, QString()) << "the title made up for the page is the page's";
    const QString html =
        carpeta.path() + QStringLiteral("/ReportZafiroPOS 2024-03-05 123045-1.html");
    ASSERT_THAT(shell->opened, ElementsAre(html));
    QFile archivo(html);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(archivo.readAll());
    EXPECT_TRUE(pagina.startsWith(QStringLiteral("<html><head><meta charset=\"utf-8\"><style>")));
    EXPECT_TRUE(pagina.endsWith(QStringLiteral("</body></html>\r\n")));
    EXPECT_THAT(pagina.toStdString(), HasSubstr("<title>Reporte ZafiroPOS 123045</title>"));
    EXPECT_THAT(pagina.toStdString(),
                HasSubstr("<tr><th>Id</th><th>Nombre</th><th>Valor</th></tr>"));
    EXPECT_THAT(pagina.toStdString(), HasSubstr("<td>&lt;b&gt;Té &amp; pan&lt;/b&gt;</td>"));
    EXPECT_THAT(pagina.toStdString(), HasSubstr("<td>CAFÉ CON LECHE</td>"));
}

// The "Excel" button writes a workbook where the operator finds it again, with the columns the
// grid shows, amounts as numbers and days as dates, under the title the screen gives at each
// export; it says where the file is and opens its folder when asked.
TEST_F(GrillaConBase, ElBotonExcelGuardaUnLibroConLoQueSeVeYDiceDonde)
{
    QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    FlexGridReport g;
    Recordset ventas = Recordset::fromRows({QStringLiteral("Fecha"), QStringLiteral("Nombre"),
                                            QStringLiteral("Oculta"), QStringLiteral("Total")},
                                           {{QStringLiteral("04/03/2024"), QStringLiteral("CAFE"),
                                             QStringLiteral("x"), QStringLiteral("306.000")}});
    ASSERT_TRUE(g.CargarTabla(ventas));
    // A width of 0 hides "Oculta". It takes effect with FormatoTabla, and the export below then
    // leaves the column out.
    QHash<QString, int> anchos{{QStringLiteral("Oculta"), 0}};
    g.colsWidth(anchos);
    g.FormatoTabla();
    int exportaciones = 0;
    // The title is passed by reference and asked for again at each export, so the slot fills it
    // in. The counter makes the two titles different, which would reveal one kept from the first
    // export.
    QObject::connect(&g, &FlexGridReport::BeforeExport, &g, [&exportaciones](QString &titulo) {
        titulo = QStringLiteral("Ventas %1").arg(++exportaciones);
    });
    const QString carpeta = programa.path() + QStringLiteral("/Exportaciones");
    // The answers are used up in order: yes to opening the folder after the first export, no after
    // the second. That is why the shell records a single opening.
    dialogos->answerQuestion(true);
    dialogos->answerQuestion(false);

    g.findChild<QToolButton *>(QStringLiteral("cmdExcel"))->click();
    // The clock moves between the two clicks, so the second file carries 123100 and its number
    // starts at 1 again.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 31, 0)));
    g.findChild<QToolButton *>(QStringLiteral("cmdExcel"))->click();

    const QString primero = carpeta + QStringLiteral("/Ventas 1 2024-03-05 123045-1.xlsx");
    const QString segundo = carpeta + QStringLiteral("/Ventas 2 2024-03-05 123100-1.xlsx");
    ASSERT_EQ(dialogos->texts().size(), 2);
    EXPECT_EQ(dialogos->texts().at(0),
              QStringLiteral("El libro quedó guardado en\n%1\n¿Desea abrir la carpeta?")
                  .arg(QDir::toNativeSeparators(primero)));
    EXPECT_THAT(shell->opened, ElementsAre(carpeta)) << "the folder, when asked for";
    LectorXlsx libro(primero);
    ASSERT_TRUE(libro.abierto());
    // The title goes to row 6 in capitals, the headers to row 7 and the data from row 8. This
    // export has no link column, so "Fecha" is in column A, and with "Oculta" skipped "Total"
    // moves up to C.
    EXPECT_EQ(libro.celda(QStringLiteral("A6")), QStringLiteral("VENTAS 1"));
    EXPECT_EQ(libro.celda(QStringLiteral("A7")), QStringLiteral("Fecha"));
    EXPECT_EQ(libro.celda(QStringLiteral("B7")), QStringLiteral("Nombre"));
    EXPECT_EQ(libro.celda(QStringLiteral("C7")), QStringLiteral("Total"))
        << "the hidden column is not exported";
    // "306.000" is read with the dot as a thousands separator and stored as the number 306000. The
    // date is also stored as a number, and only its cell format makes it show as a day.
    EXPECT_EQ(libro.celda(QStringLiteral("C8")), QStringLiteral("306000"));
    EXPECT_TRUE(libro.esNumero(QStringLiteral("C8")));
    EXPECT_TRUE(libro.esNumero(QStringLiteral("A8")));
    EXPECT_EQ(libro.formatoNumero(QStringLiteral("A8")), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(LectorXlsx(segundo).celda(QStringLiteral("A6")), QStringLiteral("VENTAS 2"))
        << "each export its own title";
}

TEST_F(GrillaConBase, SiLaCarpetaNoSePuedeAbrirSeDice)
{
    QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    auto shell = std::make_shared<FakeShell>();
    shell->refuseOpen = true;
    platform::Shell::install(shell);
    FlexGridReport g;
    cargarCafes(g);
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);

    g.ExportarExcel();

    // The question comes first and the error second. The failure concerns only the opening of the
    // folder, so the workbook must still be on disk.
    ASSERT_EQ(dialogos->texts().size(), 2);
    EXPECT_EQ(
        dialogos->texts().at(1),
        QStringLiteral("No se pudo abrir la carpeta %1: búsquela con el explorador de "
                       "archivos.")
            .arg(QDir::toNativeSeparators(programa.path() + QStringLiteral("/Exportaciones"))));
    EXPECT_TRUE(
        QFile::exists(programa.path() + QStringLiteral("/Exportaciones/Reporte ZafiroPOS 123045 "
                                                       "2024-03-05 123045-1.xlsx")));
}

TEST_F(GrillaConBase, NingunInformeTomaElArchivoDeOtro)
{
    QTemporaryDir carpeta;
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", carpeta.path().toUtf8());
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    FlexGridReport g;
    cargarCafes(g);

    // The daily report and the grid's exports in one second; the next day at the same time.
    const QString informe = Utilidades::MostrarHtml(QStringLiteral("<p>Informe diario</p>"));
    // The number at the end grows while date and time stay the same, and it is shared with the
    // report written by Utilidades. The exports of this second therefore get 2 and 3, and the next
    // day at the same time starts at 1 again.
    g.ExportarWeb();
    g.ExportarWeb();
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 30, 45)));
    g.ExportarWeb();
    const QString manana = Utilidades::MostrarHtml(QStringLiteral("<p>Otro día</p>"));

    qputenv("TMPDIR", tmpAnterior);
    const QString base = carpeta.path() + QStringLiteral("/");
    EXPECT_EQ(informe, base + QStringLiteral("ReportZafiroPOS 2024-03-05 123045-1.html"));
    EXPECT_THAT(shell->opened,
                ElementsAre(informe,
                            base + QStringLiteral("ReportZafiroPOS 2024-03-05 123045-2.html"),
                            base + QStringLiteral("ReportZafiroPOS 2024-03-05 123045-3.html"),
                            base + QStringLiteral("ReportZafiroPOS 2024-03-06 123045-1.html"),
                            base + QStringLiteral("ReportZafiroPOS 2024-03-06 123045-2.html")));
    EXPECT_EQ(manana, shell->opened.last());
    QFile primero(informe);
    ASSERT_TRUE(primero.open(QIODevice::ReadOnly));
    // The report starts with the UTF-8 byte order mark and ends with a line feed. Comparing the
    // whole content shows that none of the four later reports touched the first file.
    EXPECT_EQ(primero.readAll().toStdString(), "\xEF\xBB\xBF<p>Informe diario</p>\n")
        << "no later report wrote over it";
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(GrillaConBase, LaGrillaFiltradaSinSuFilaBorradaLlegaAlLibroComoTabla2)
{
    insertar({{1, QStringLiteral("CAFE CON LECHE"), 2500.5},
              {2, QStringLiteral("cafe/leche"), 2600.0},
              {3, QStringLiteral("Leche cafe"), 2700.0},
              {4, QStringLiteral("TE"), 1000.0}});
    // Set before the export because the workbook's heading shows this name in capitals.
    cfg().cfgNombreEstablecimiento = QStringLiteral("Café Central");
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    FlexGridReport g;
    ASSERT_TRUE(g.CargarTablaSql(QStringLiteral(
        R"(SELECT Id AS "Id", Nombre AS "Nombre", Valor AS "Valor" FROM PRUEBA_GRILLA ORDER BY Id)")));
    // Leaves rows 1 and 2, and the deletion then takes the second, so just one data row reaches
    // the workbook. This also shows that the export follows the visible rows, not the four loaded
    // ones.
    g.Filtrar(QStringLiteral("cafe leche"), QStringLiteral("Nombre"));
    g.row(2);
    g.EliminarFila();
    QObject::connect(&g, &FlexGridReport::BeforeExport, &g,
                     [](QString &titulo) { titulo = QStringLiteral("Ventas & cafés"); });
    dialogos->expectMessage(Kind::Information);
    QTemporaryDir carpeta;
    QString destino = carpeta.filePath(QStringLiteral("ventas.xlsx"));

    const bool ok = g.ExportarExcel2(destino);

    ASSERT_TRUE(ok);
    EXPECT_EQ(dialogos->shown().at(0).text, QStringLiteral("Datos totalmente exportados"));
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Proceso completo"));
    EXPECT_THAT(shell->opened, ElementsAre(destino));
    EXPECT_FALSE(g.ProgressBar()->isVisible());
    LectorXlsx libro(destino);
    ASSERT_TRUE(libro.abierto());
    // Column A is the grid's hidden link column; the data start in column B.
    EXPECT_EQ(libro.celda(QStringLiteral("B7")), QStringLiteral("Id"));
    EXPECT_EQ(libro.celda(QStringLiteral("C7")), QStringLiteral("Nombre"));
    EXPECT_EQ(libro.celda(QStringLiteral("D7")), QStringLiteral("Valor"));
    EXPECT_EQ(libro.celda(QStringLiteral("C8")), QStringLiteral("CAFE CON LECHE"));
    EXPECT_EQ(libro.celda(QStringLiteral("D8")), QStringLiteral("2500.5"));
    EXPECT_TRUE(libro.esNumero(QStringLiteral("D8")));
    EXPECT_EQ(libro.celda(QStringLiteral("C9")), QString()); // cafe/leche was deleted
    EXPECT_EQ(libro.celda(QStringLiteral("B1")), QStringLiteral("CAFÉ CENTRAL"));
    // Only the label is compared, since what follows it comes from the configuration.
    EXPECT_EQ(libro.celda(QStringLiteral("B2")).left(5), QStringLiteral("NIT: "));
    EXPECT_EQ(libro.celda(QStringLiteral("B6")), QStringLiteral("VENTAS & CAFÉS"));
    // From here on this name is a text and hides the helper function tabla within the test.
    const QString tabla = QStringLiteral("xl/tables/table1.xml");
    EXPECT_EQ(libro.atributo(tabla, QStringLiteral("table"), QStringLiteral("name")),
              QStringLiteral("Tabla2"));
    // The range follows from the data: headers in row 7, one data row in row 8, and four columns,
    // the link column plus the three of the query.
    EXPECT_EQ(libro.atributo(tabla, QStringLiteral("table"), QStringLiteral("ref")),
              QStringLiteral("A7:D8"));
    EXPECT_EQ(libro.atributo(tabla, QStringLiteral("tableStyleInfo"), QStringLiteral("name")),
              QStringLiteral("TableStyleLight9"));
    const QString hoja = QStringLiteral("xl/worksheets/sheet1.xml");
    // In a sheet header "&L" and "&R" open the left and right sections and "&P" prints the page
    // number. The ampersand in the title has to be doubled, or it would be read as the start of
    // such a code. Here the title keeps its own case.
    EXPECT_EQ(libro.texto(hoja, QStringLiteral("oddHeader")),
              QStringLiteral("&LAuxiliar Ventas && cafés&RPagina &P"));
    EXPECT_EQ(libro.atributo(hoja, QStringLiteral("col"), QStringLiteral("hidden")),
              QStringLiteral("1"));
    // The frozen area covers the seven rows down to the column headers and the first column, which
    // is the hidden one.
    EXPECT_EQ(libro.atributo(hoja, QStringLiteral("pane"), QStringLiteral("ySplit")),
              QStringLiteral("7"));
    EXPECT_EQ(libro.atributo(hoja, QStringLiteral("pane"), QStringLiteral("xSplit")),
              QStringLiteral("1"));
    EXPECT_EQ(libro.atributo(hoja, QStringLiteral("pageSetup"), QStringLiteral("orientation")),
              QStringLiteral("landscape"));
}

TEST_F(GrillaConBase, UnLibroQueNoSePudoEscribirNoSeDaPorHecho)
{
    // Without a path the workbook goes to the temporary folder as a report file of its own; a
    // folder in the place of the file it is written to first leaves it unwritten.
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path())
                    .mkdir(QStringLiteral("Reporte ZafiroPOS 2024-03-05 123045-1.xlsx.parcial")));
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", carpeta.path().toUtf8());
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    FlexGridReport g;
    cargarCafes(g);
    QString ruta;
    dialogos->expectMessage(Kind::Error);

    const bool ok = g.ExportarExcel2(ruta);

    qputenv("TMPDIR", tmpAnterior);
    EXPECT_FALSE(ok);
    // The path argument is filled in by the call, even when writing fails, so the caller learns
    // which file was meant.
    EXPECT_EQ(ruta, carpeta.filePath(QStringLiteral("Reporte ZafiroPOS 2024-03-05 123045-1.xlsx")));
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                HasSubstr("No se pudo guardar el libro " + ruta.toStdString()));
    EXPECT_TRUE(shell->opened.isEmpty());
    // Only files are listed, so the folder created above as an obstacle does not count.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList())
        << "the empty file that held the name goes too";
    EXPECT_FALSE(g.ProgressBar()->isVisible());
}

TEST_F(GrillaConBase, LaRuedaSeEnganchaUnaVezPorVentana)
{
    FlexGridReport g;
    // Declared after the grid, so it is destroyed before the table it was attached to.
    clsMW gancho;
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    // Of the three calls, the first and the third complain: one for the null widget, the other
    // because the same table is already attached. The second succeeds silently, which is why
    // exactly two messages are announced.
    gancho.InitMouseWheel(nullptr);
    gancho.InitMouseWheel(tabla(g));
    gancho.InitMouseWheel(tabla(g));

    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).text, QStringLiteral("Invalid window handle."));
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Error in clsMW.ssc_Subclass"));
    EXPECT_EQ(dialogos->shown().at(1).text, QStringLiteral("Window handle is already subclassed."));
}

// A grid of five columns "Producto", "Lun" .. "Jue" and three rows.
void llenarSemana(FlexGridReport &g)
{
    g.Cols(5);
    const QStringList titulos{"Producto", "Lun", "Mar", "Mie", "Jue"};
    for (int c = 0; c < titulos.size(); ++c) {
        g.TextMatrix(0, c, titulos.at(c));
    }
    // Each row has its own pattern for the merge test: three equal values followed by another, one
    // value followed by three equal ones, and four different values.
    g.AddItem(QStringLiteral("CAFE\t10\t10\t10\t12"));
    g.AddItem(QStringLiteral("PAN\t5\t6\t6\t6"));
    g.AddItem(QStringLiteral("TE\t1\t2\t3\t4"));
}

// The first columns stay in place while the others scroll sideways: a second view over the same
// rows lies over the grid's left edge, scrolls up and down with it and shares its selection.
TEST(ColumnasFijas, LasPrimerasColumnasQuedanQuietasAlDesplazarDeLado)
{
    FlexGridReport g;
    g.resize(300, 240);
    llenarSemana(g);
    for (int c = 1; c <= 4; ++c) {
        // 2400 twips are 160 pixels, so these four columns alone need 640 in a grid 300 wide.
        g.ColWidth(c, 2400); // wider than the control: the grid scrolls sideways
    }
    g.show();

    // The count includes the link column, so 2 leaves "Producto" as the one visible fixed column.
    // The second view keeps view column 1 and hides 2 to 5.
    g.FixedCols(2); // the link column and "Producto"

    auto *fija = g.findChild<QTableView *>(QStringLiteral("TablaColumnasFijas"));
    ASSERT_NE(fija, nullptr);
    EXPECT_TRUE(fija->isVisible());
    EXPECT_FALSE(fija->isColumnHidden(1));
    for (int c : {2, 3, 4, 5}) {
        EXPECT_TRUE(fija->isColumnHidden(c)) << c;
    }
    EXPECT_EQ(fija->columnWidth(1), tabla(g)->columnWidth(1));
    const QPoint antes = fija->pos();
    // Scrolls all the way to the right. The check that the bar really moved matters, because in a
    // grid without overflow the fixed view would stay put without proving anything.
    tabla(g)->horizontalScrollBar()->setValue(tabla(g)->horizontalScrollBar()->maximum());
    EXPECT_GT(tabla(g)->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(fija->pos(), antes);
    EXPECT_EQ(fija->model()->index(1, 1).data().toString(), QStringLiteral("PAN"));
    tabla(g)->selectRow(2);
    EXPECT_TRUE(fija->selectionModel()->isRowSelected(2, {})) << "one selection for both";

    g.FixedCols(0);
    EXPECT_FALSE(fija->isVisible());
}

TEST(ColumnasFijas, ConDosFilasOMasColumnasQueLaGrillaNoSeFijaNada)
{
    FlexGridReport g;
    g.Cols(2);
    g.AddItem(QStringLiteral("A\tB"));

    // The header and one data row make two rows, which is too few to fix columns, so the request
    // is ignored and reads back as 0.
    g.FixedCols(1);
    EXPECT_EQ(g.FixedCols(), 0);
    g.AddItem(QStringLiteral("C\tD"));
    // With a second data row the row count is no longer the obstacle, but 3 exceeds the two
    // columns the caller asked for. The second view has still not been created, since no request
    // took effect.
    g.FixedCols(3);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.findChild<QTableView *>(QStringLiteral("TablaColumnasFijas")), nullptr);
}

// A merged row shows each run of equal neighbouring cells as one cell, after a sort too.
TEST(CombinarFila, LasCeldasIgualesVecinasDeLaFilaSeUnen)
{
    FlexGridReport g;
    llenarSemana(g);

    // Merging is asked for by grid row, so row 1 is view row 0. Spans are counted in view columns,
    // where "Lun" is 2 and "Jue" is 5.
    g.MergeRow(1, true);
    g.MergeRow(2, true);

    QTableView *t = tabla(g);
    EXPECT_EQ(t->columnSpan(0, 2), 3) << "CAFE: 10 10 10";
    EXPECT_EQ(t->columnSpan(0, 5), 1);
    EXPECT_EQ(t->columnSpan(1, 2), 1) << "PAN: 5";
    EXPECT_EQ(t->columnSpan(1, 3), 3) << "PAN: 6 6 6";
    EXPECT_EQ(t->columnSpan(2, 2), 1) << "TE is not merged";

    g.MergeRow(2, false);
    EXPECT_EQ(t->columnSpan(1, 3), 1);
    g.Col(0);
    // The mark belongs to the position, not to the product. "TE" now stands in row 1 with 1, 2, 3,
    // 4, which has nothing to join, so the old span must be removed. Sorting back brings "CAFE" to
    // row 1, and its three tens are joined again without a new MergeRow call.
    g.Sort(2); // descending by "Producto": TE, PAN, CAFE
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("TE"));
    EXPECT_EQ(t->columnSpan(0, 2), 1) << "the merge stays with row 1, now TE";
    g.Sort(1);
    EXPECT_EQ(t->columnSpan(0, 2), 3);
}

} // namespace
