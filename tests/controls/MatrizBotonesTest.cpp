/*
 * Pins down a matrix of touch buttons at two levels: the static functions that compute the layout
 * and the arrow-key moves from plain numbers, and the live control, driven by touches, held
 * fingers, keys and resizing. Widgets are reached by object name, and a pivot button lies over the
 * selected one and answers for it. The fixture records what the control signals, so a test sets
 * limits and gaps first, then lays the buttons out, acts, and compares the recorded indexes and
 * geometry. Layout sizes are in twips, 15 to a pixel, while widget geometry is in pixels.
 */
#include "PruebaControles.h"

#include "controls/MatrizBotones.h"
#include "controls/PulsacionLarga.h"

#include "support/ui/TocarPantalla.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

TEST(MatrizBotonesDistribucion, RowsAndColumns)
{
    // A zero in filas, columnas or either limit means that it is not given, and the layout then
    // decides.
    struct Caso {
        int n, filas, columnas, limiteFilas, limiteColumnas;
        int filasEsperadas, columnasEsperadas;
        bool barra;
    };
    // With nothing given, the expected rows are the square root of n rounded up, and the columns
    // are n / rows rounded up: 17 gives 5 rows, then 17 / 5 = 3.4 and so 4 columns. The strip is
    // expected only where the row limit hides rows: 6 rows under a limit of 4 show it, under a
    // limit of 6 they don't.
    const Caso casos[] = {
        {2, 0, 0, 0, 0, 2, 1, false},  {3, 0, 0, 0, 0, 2, 2, false}, {5, 0, 0, 0, 0, 3, 2, false},
        {8, 0, 0, 0, 0, 3, 3, false},  {9, 0, 0, 0, 0, 3, 3, false}, {10, 0, 0, 0, 0, 4, 3, false},
        {17, 0, 0, 0, 0, 5, 4, false}, {7, 7, 0, 0, 0, 7, 1, false}, {7, 0, 1, 0, 0, 7, 1, false},
        {20, 0, 0, 0, 3, 5, 3, false}, {20, 0, 0, 4, 3, 4, 3, true}, {12, 6, 0, 4, 0, 4, 2, true},
        {12, 6, 0, 6, 0, 6, 2, false},
    };
    for (const Caso &c : casos) {
        const auto d = MatrizBotones::DistribuirComponentes(
            c.n, c.filas, c.columnas, 0, c.limiteFilas, c.limiteColumnas, 1000, 1000, 100);
        EXPECT_EQ(d.filas, c.filasEsperadas) << "n = " << c.n;
        EXPECT_EQ(d.columnas, c.columnasEsperadas) << "n = " << c.n;
        EXPECT_EQ(d.barraVisible, c.barra) << "n = " << c.n;
    }
}

TEST(MatrizBotonesDistribucion, SizesLeaveTheGapAfterEveryColumnAndRow)
{
    // 12 buttons in 6 rows cut to 4 visible: narrower by the strip, heights for 4 rows.
    const auto d = MatrizBotones::DistribuirComponentes(12, 6, 0, 100, 4, 0, 4735, 4400, 735);

    EXPECT_DOUBLE_EQ(d.ancho, (4735.0 - 735 - 2 * 100) / 2);
    EXPECT_DOUBLE_EQ(d.alto, (4400.0 - 4 * 100) / 4);
    // Button 11 falls in column 11 % 2 = 1 and row 11 / 2 = 5. With a width of 1900 and a height
    // of 1000 that is (2000, 5500), past the control's 4400: hidden rows get real positions too,
    // which paging later shifts into view.
    EXPECT_EQ(d.posiciones.at(11), QPointF(d.ancho + 100, 5 * (d.alto + 100)));
}

TEST(MatrizBotonesDistribucion, ColumnsCutByTheLimitFillMoreRowsThanTheHeightIsFor)
{
    const auto d = MatrizBotones::DistribuirComponentes(20, 0, 0, 0, 0, 3, 3000, 5000, 735);

    // 20 buttons give 5 rows of 4 before the limit. Cutting the columns to 3 leaves that row count
    // as it was, so the height is still 5000 / 5 = 1000, though the buttons now need 7 rows.
    EXPECT_EQ(d.filas, 5);
    EXPECT_DOUBLE_EQ(d.alto, 1000);
    EXPECT_DOUBLE_EQ(d.posiciones.at(19).y(), 6000); // row 7 of 7, below the control
}

TEST(MatrizBotonesDistribucion, KeyboardMovesOverTheTable)
{
    // 10 buttons, 3 columns:  0 1 2 / 3 4 5 / 6 7 8 / 9
    const auto t = MatrizBotones::DistribuirComponentes(10, 0, 0, 0, 0, 0, 900, 1200, 0).tabla;
    // tecla is the numeric key code that KeyDown also carries, not a Qt::Key value; desde and
    // hasta are button indexes before and after the move.
    struct Caso {
        int tecla, desde, hasta;
    };
    const Caso casos[] = {
        {39, 0, 1}, {39, 2, 0}, {39, 9, 9}, // right wraps within the row
        {40, 1, 4}, {40, 6, 9}, {40, 7, 1}, // down; an empty cell below goes to the top
        {40, 9, 0},                         // down from the last row
        {37, 4, 3}, {37, 3, 5}, {37, 9, 9}, // left wraps to the last button of the row
        {38, 4, 1}, {38, 0, 9}, {38, 1, 7}, // up wraps to the last button of the column
        {33, 4, 4},                         // page up: nothing
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(MatrizBotones::DesplazamientoMatrizTeclado(c.tecla, t, c.desde), c.hasta)
            << "key " << c.tecla << " from " << c.desde;
    }
    // An empty table yields no value at all, which a caller can tell apart from a key that leaves
    // the selection in place, such as 33 from 4 giving 4.
    EXPECT_FALSE(MatrizBotones::DesplazamientoMatrizTeclado(39, {}, 0).has_value());
}

// Owns one shown matrix of 600 x 400 pixels and keeps the indexes and key codes it signals, in
// order of arrival.
class MatrizBotonesPrueba : public PruebaControles {
protected:
    void SetUp() override
    {
        PruebaControles::SetUp();
        matriz = std::make_unique<MatrizBotones>();
        matriz->resize(600, 400);
        // Child widgets report isVisible() only while their parent is shown, so the visibility
        // checks depend on this.
        matriz->show();
        // Despite its name, ClickRight reports an ordinary press: a touch, Enter or selectIndex.
        // The right mouse button is reported through MouseUp.
        QObject::connect(matriz.get(), &MatrizBotones::ClickRight,
                         [this](int i) { clics.append(i); });
        // The key arrives by reference, so a listener can veto it by writing 0. It is recorded
        // before that, and a refused key therefore still appears in teclas.
        QObject::connect(matriz.get(), &MatrizBotones::KeyDown, [this](int &k) {
            teclas.append(k);
            if (k == rechazar) {
                k = 0;
            }
        });
    }

    // The captions come last because the buttons must exist by then. They cover 0 to n - 1; the
    // pivot gets its text from caption 0.
    void distribuir(int n, int componente = 0)
    {
        matriz->setNumeroElementos(n);
        matriz->Distribuir(componente);
        for (int i = 0; i < n; ++i) {
            matriz->setCaption(i, QStringLiteral("Opcion %1").arg(i));
        }
    }
    QAbstractButton *boton(const QString &nombre) const
    {
        return matriz->findChild<QAbstractButton *>(nombre);
    }
    // The line edit that holds the keyboard focus for the whole matrix; tests send keys here, not
    // to the buttons.
    QLineEdit *foco() const
    {
        return matriz->findChild<QLineEdit *>(QStringLiteral("txtDesplazamiento"));
    }
    // The pivot takes the index just after the last button, so its name changes with the count:
    // BtnMenu_6 for 6 buttons. This finds the pivot of the first set only, as the other set uses
    // the prefix BtnMenu2_.
    QAbstractButton *pivote() const
    {
        return boton(QStringLiteral("BtnMenu_%1").arg(matriz->NumeroElementos()));
    }

    std::unique_ptr<MatrizBotones> matriz;
    QList<int> clics;
    QList<int> teclas;
    // -1 matches none of the key codes the tests send, so nothing is refused until a test sets it.
    int rechazar = -1;
};

TEST_F(MatrizBotonesPrueba, TenButtonsFill4RowsOf3)
{
    distribuir(10);

    // Counting distinct y and x values gives the rows and columns without relying on exact pixel
    // positions.
    QSet<int> tops;
    QSet<int> lefts;
    for (int i = 0; i < 10; ++i) {
        QAbstractButton *b = boton(QStringLiteral("BtnMenu_%1").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_TRUE(b->isVisible());
        tops.insert(b->y());
        lefts.insert(b->x());
    }
    EXPECT_EQ(tops.size(), 4);
    EXPECT_EQ(lefts.size(), 3);
    // The gap of 50 twips (3 or 4 pixels) stays right of every column and below every row.
    const QAbstractButton *ultimo = boton(QStringLiteral("BtnMenu_9"));
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the + 1 to get
    // the edge. 400 - 50 / 15 is 396.67, so a tolerance of one pixel absorbs the rounding.
    EXPECT_NEAR(ultimo->geometry().bottom() + 1, 400 - 50 / 15.0, 1);
    EXPECT_NEAR(boton(QStringLiteral("BtnMenu_2"))->geometry().right() + 1, 600 - 50 / 15.0, 1);
}

TEST_F(MatrizBotonesPrueba, SeventeenButtonsFill5RowsOf4)
{
    distribuir(17);

    QSet<int> tops;
    QSet<int> lefts;
    for (int i = 0; i < 17; ++i) {
        tops.insert(boton(QStringLiteral("BtnMenu_%1").arg(i))->y());
        lefts.insert(boton(QStringLiteral("BtnMenu_%1").arg(i))->x());
    }
    EXPECT_EQ(tops.size(), 5);
    EXPECT_EQ(lefts.size(), 4);
}

TEST_F(MatrizBotonesPrueba, PivotLiesOverButtonZeroInItsOwnColour)
{
    distribuir(6);

    QAbstractButton *piv = pivote();
    ASSERT_NE(piv, nullptr);
    EXPECT_EQ(piv->objectName(), QStringLiteral("BtnMenu_6"));
    EXPECT_EQ(piv->geometry(), boton(QStringLiteral("BtnMenu_0"))->geometry());
    EXPECT_EQ(piv->text(), QStringLiteral("Opcion 0"));
    EXPECT_EQ(piv->font().pointSizeF(), 12);
    // Orange, RGB(255, 128, 0), at the middle of its left edge.
    const QImage cara = piv->grab().toImage();
    EXPECT_EQ(QColor(cara.pixel(3, cara.height() / 2)), QColor(255, 128, 0));
}

TEST_F(MatrizBotonesPrueba, ClickingAButtonByNameRaisesItsIndexAndMovesThePivot)
{
    distribuir(6);

    prueba::tocar(boton(QStringLiteral("BtnMenu_3")));

    EXPECT_THAT(clics, ElementsAre(3));
    EXPECT_EQ(matriz->indiceSeleccionado(), 3);
    EXPECT_EQ(pivote()->geometry(), boton(QStringLiteral("BtnMenu_3"))->geometry());
    EXPECT_EQ(pivote()->text(), QStringLiteral("Opcion 3"));
    EXPECT_EQ(matriz->focusWidget(), foco());

    // The pivot now covers button 3, so touching it must report 3, the selection, and not its own
    // index 6.
    prueba::tocar(pivote());

    EXPECT_THAT(clics, ElementsAre(3, 3));
}

TEST_F(MatrizBotonesPrueba, SelectIndexPressesLikeATouch)
{
    distribuir(4);

    matriz->selectIndex(2);

    EXPECT_THAT(clics, ElementsAre(2));
    EXPECT_EQ(pivote()->text(), QStringLiteral("Opcion 2"));
}

TEST_F(MatrizBotonesPrueba, ArrowKeysMoveTheSelectionAndEnterPressesIt)
{
    distribuir(10); // 0 1 2 / 3 4 5 / 6 7 8 / 9

    // From 0, right goes to 1 and down to 4.
    prueba::tecla(foco(), Qt::Key_Right);
    prueba::tecla(foco(), Qt::Key_Down);
    EXPECT_EQ(matriz->indiceSeleccionado(), 4);
    EXPECT_EQ(pivote()->pos(), boton(QStringLiteral("BtnMenu_4"))->pos());
    EXPECT_EQ(pivote()->text(), QStringLiteral("Opcion 4"));
    EXPECT_TRUE(clics.isEmpty()); // moving raises nothing

    prueba::tecla(foco(), Qt::Key_Left);
    prueba::tecla(foco(), Qt::Key_Left); // from the first column to the last of the row
    EXPECT_EQ(matriz->indiceSeleccionado(), 5);
    prueba::tecla(foco(), Qt::Key_Up);
    prueba::tecla(foco(), Qt::Key_Up); // from the top row to the last of the column
    EXPECT_EQ(matriz->indiceSeleccionado(), 8);

    prueba::tecla(foco(), Qt::Key_Return);

    // Each Qt key reaches KeyDown as its numeric code, 37 to 40 for the arrows and 13 for Return.
    // Enter passes through the same signal as the moves, so a listener can refuse it as well.
    EXPECT_THAT(teclas, ElementsAre(39, 40, 37, 37, 38, 38, 13));
    EXPECT_THAT(clics, ElementsAre(8));
}

TEST_F(MatrizBotonesPrueba, AKeyRefusedByTheScreenDoesNothing)
{
    distribuir(4);
    rechazar = 39;

    prueba::tecla(foco(), Qt::Key_Right);

    EXPECT_EQ(matriz->indiceSeleccionado(), 0);
}

TEST_F(MatrizBotonesPrueba, EnterOnADisabledButtonPressesNothing)
{
    distribuir(4);
    matriz->setEnabled(0, false);

    // Nothing has been moved, so the selection is still button 0, the disabled one, and its pivot
    // is disabled with it.
    prueba::tecla(foco(), Qt::Key_Return);

    EXPECT_TRUE(clics.isEmpty());
    EXPECT_FALSE(pivote()->isEnabled());
}

TEST_F(MatrizBotonesPrueba, CaptionZeroAlsoWritesThePivot)
{
    distribuir(4);

    matriz->setCaption(0, QStringLiteral("Bebidas"));
    EXPECT_EQ(pivote()->text(), QStringLiteral("Bebidas"));
    // Index 4 equals the number of buttons, so it reads the pivot.
    EXPECT_EQ(matriz->Caption(4), QStringLiteral("Bebidas"));

    matriz->setCaption(2, QStringLiteral("Postres"));
    EXPECT_EQ(pivote()->text(), QStringLiteral("Bebidas"));
}

TEST_F(MatrizBotonesPrueba, APictureDoesNotReEnableADisabledButton)
{
    distribuir(4);
    matriz->setEnabled(2, false);
    QPixmap foto(64, 64);
    foto.fill(Qt::red);

    matriz->setPicture(2, foto);

    EXPECT_FALSE(matriz->Enabled(2));
    EXPECT_FALSE(matriz->Picture(2).isNull());
    EXPECT_DOUBLE_EQ(matriz->escalaImagen(), 0.7);
    // Fitted into 70 % of the button.
    const QAbstractButton *b = boton(QStringLiteral("BtnMenu_2"));
    // The picture is stretched to the button's proportions, so the square one doesn't stay square.
    // int() drops the fraction: a width of 297 would give 207.9 and so 207.
    EXPECT_EQ(matriz->Picture(2).size(), QSize(int(b->width() * 0.7), int(b->height() * 0.7)));
}

TEST_F(MatrizBotonesPrueba, ANewListStartsEnabled)
{
    distribuir(3);
    matriz->setEnabled(0, false);

    distribuir(5);

    // The loop runs up to 5 inclusive to take in the pivot, which must be enabled again along with
    // the buttons.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(matriz->Enabled(i)) << i;
    }
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_6")), nullptr);
}

TEST_F(MatrizBotonesPrueba, PictureOfAMissingButtonShowsTheError)
{
    distribuir(3);
    // The expected message is announced before the call that raises it. Picture then still
    // returns, with a null pixmap.
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_TRUE(matriz->Picture(9).isNull());

    EXPECT_THAT(dialogos->texts(),
                ElementsAre(QStringLiteral("Error 340 (El elemento '9' de la matriz de controles "
                                           "no existe) in procedure Picture of Control de "
                                           "usuario MatrizBotones")));
}

TEST_F(MatrizBotonesPrueba, EmptyMatrixShowsNoButtonAndAnArrowShowsTheError)
{
    distribuir(0);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    // With no elements the count is 0, so BtnMenu_0 is also the pivot's name; the widget exists
    // but stays hidden.
    EXPECT_FALSE(boton(QStringLiteral("BtnMenu_0"))->isVisible());
    prueba::tecla(foco(), Qt::Key_Down);
    // Return adds neither a message nor a click: the single text expected below comes from the
    // arrow.
    prueba::tecla(foco(), Qt::Key_Return);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre(QStringLiteral("Error 9 (Subíndice fuera del intervalo) in procedure "
                                           "DesplazamientoMatrizTeclado of Control de usuario "
                                           "MatrizBotones")));
    EXPECT_EQ(matriz->indiceSeleccionado(), 0);
    EXPECT_TRUE(clics.isEmpty());
}

TEST_F(MatrizBotonesPrueba, RightButtonReleaseRaisesMouseUpWithTheButtonUnderIt)
{
    distribuir(4);
    QList<int> soltados;
    QObject::connect(matriz.get(), &MatrizBotones::MouseUp, [&](int i) { soltados.append(i); });
    matriz->selectIndex(1);

    // A right touch reports button 2 without selecting it, which is why the pivot touched next
    // still answers 1. The only click recorded is the one from selectIndex.
    prueba::tocar(boton(QStringLiteral("BtnMenu_2")), Qt::RightButton);
    prueba::tocar(pivote(), Qt::RightButton); // the pivot stands for the selected button

    EXPECT_THAT(soltados, ElementsAre(2, 1));
    EXPECT_THAT(clics, ElementsAre(1));
}

TEST_F(MatrizBotonesPrueba, AFingerHeldOnAButtonRaisesMouseUpAndNoClick)
{
    distribuir(4);
    QList<int> soltados;
    QObject::connect(matriz.get(), &MatrizBotones::MouseUp, [&](int i) { soltados.append(i); });
    matriz->selectIndex(1);
    // selectIndex has already recorded a 1, which would otherwise mix with the clicks under test.
    clics.clear();

    // A hold of exactly kMilisegundos already counts as long. It reports 3 but leaves the
    // selection on 1, as the pivot's answer shows; the hold of 150 ms is an ordinary press on 2.
    tocar::mantener(boton(QStringLiteral("BtnMenu_3")), PulsacionLarga::kMilisegundos);
    tocar::mantener(pivote(), 2000); // the pivot stands for the selected button
    tocar::mantener(boton(QStringLiteral("BtnMenu_2")), 150);

    EXPECT_THAT(soltados, ElementsAre(3, 1));
    EXPECT_THAT(clics, ElementsAre(2));
}

TEST_F(MatrizBotonesPrueba, ASlowTouchStillPressesAButtonOfAMatrixWithoutRightButton)
{
    distribuir(4);

    // Nothing is connected to MouseUp here, unlike in the test above, so even a hold of 1500 ms
    // must end as a press and not be lost.
    tocar::mantener(boton(QStringLiteral("BtnMenu_3")), 1500);

    EXPECT_THAT(clics, ElementsAre(3));
}

TEST_F(MatrizBotonesPrueba, PagingThroughSevenRowsInPagesOfFour)
{
    // Limits and gap are set before distribuir so that the first layout already uses them.
    matriz->setLimiteColumnas(3);
    matriz->setLimiteFilas(4);
    matriz->setSeparador(0);
    distribuir(20); // 3 columns, 7 rows, 4 visible
    auto *barra = matriz->findChild<QFrame *>(QStringLiteral("VScroll"));
    auto *arriba = matriz->findChild<QPushButton *>(QStringLiteral("cmdUp"));
    auto *abajo = matriz->findChild<QPushButton *>(QStringLiteral("cmdDown"));
    ASSERT_TRUE(barra && arriba && abajo);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->geometry(), QRect(600 - 49, 0, 49, 400));
    EXPECT_FALSE(arriba->isEnabled());
    EXPECT_TRUE(abajo->isEnabled());
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_0"))->width(), 184); // (600 - 49) / 3 = 183.67
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_0"))->height(), 100);

    // A page is 4 rows of 100 pixels, so everything moves up by 400, the pivot included. Button 12
    // opens row 4 and lands on 0; the last row, 6, goes from 600 to 200.
    abajo->click();

    EXPECT_EQ(boton(QStringLiteral("BtnMenu_0"))->y(), -400);
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_12"))->y(), 0);
    EXPECT_EQ(pivote()->y(), -400);
    EXPECT_TRUE(arriba->isEnabled());
    EXPECT_FALSE(abajo->isEnabled()); // the last row now begins inside the control

    // Qt ignores click() on a disabled button, so disabling the arrow is enough to stop here.
    abajo->click(); // past the last page: nothing moves
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_12"))->y(), 0);

    arriba->click();

    EXPECT_EQ(boton(QStringLiteral("BtnMenu_0"))->y(), 0);
    EXPECT_FALSE(arriba->isEnabled());
    EXPECT_TRUE(abajo->isEnabled());
}

TEST_F(MatrizBotonesPrueba, APageIsWholeRowsWithTheirGaps)
{
    matriz->setFilas(6);
    matriz->setLimiteFilas(4);
    matriz->setSeparador(150); // 10 pixels
    distribuir(12);
    const int alto = boton(QStringLiteral("BtnMenu_0"))->height();
    EXPECT_EQ(alto, (400 - 40) / 4);

    matriz->findChild<QPushButton *>(QStringLiteral("cmdDown"))->click();

    // Row 4 stood at 4 x (height + gap) and now begins at the top edge: no sliver of row 3
    // shows above it.
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_8"))->y(), 0);
    // Button 6 is in row 3 and moves from 300 to -100. With a height of 90 its last pixel is -100
    // + 90 - 1 = -11, which leaves the 10 pixel gap above the edge.
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_6"))->geometry().bottom(), -11);
}

TEST_F(MatrizBotonesPrueba, ResizingLaysTheButtonsOutAgainWithThePivotOnTheSelection)
{
    distribuir(4);
    matriz->selectIndex(3);

    matriz->resize(300, 200);

    // In twips the control is 4500 wide: (4500 - 2 x 50) / 2 = 2200 for a button, plus the gap of
    // 50, makes 2250, or 150 pixels.
    EXPECT_EQ(boton(QStringLiteral("BtnMenu_3"))->x(), 150);
    EXPECT_EQ(pivote()->geometry(), boton(QStringLiteral("BtnMenu_3"))->geometry());
    // The focus line sits 13 pixels beyond the right and bottom edges, out of sight but still able
    // to take keys, and has to follow each resize.
    EXPECT_EQ(foco()->pos(), QPoint(313, 213));
}

TEST_F(MatrizBotonesPrueba, TheOtherSetPlacesThePictureBesideTheCaption)
{
    matriz->setNumeroElementos(3);
    // A first argument of 1 chooses the buttons named BtnMenu2_, with a pivot of their own, and
    // leaves the first set hidden.
    matriz->Distribuir(1, 1);
    QPixmap foto(32, 32);
    foto.fill(Qt::blue);

    matriz->setPicture(1, foto);

    EXPECT_TRUE(boton(QStringLiteral("BtnMenu2_1"))->isVisible());
    ASSERT_NE(boton(QStringLiteral("BtnMenu2_3")), nullptr); // its pivot
    EXPECT_TRUE(boton(QStringLiteral("BtnMenu2_3"))->isVisible());
    EXPECT_FALSE(boton(QStringLiteral("BtnMenu_0"))->isVisible());
    EXPECT_EQ(matriz->Picture(1).size(), QSize(32, 32)); // given as it is
}

TEST_F(MatrizBotonesPrueba, PropertiesAreSavedOnlyWhenTheyDifferFromTheirDefaults)
{
    // A new matrix starts with a gap of 50 while the default used for saving is 100, so even an
    // untouched one saves its separador.
    const QVariantMap inicial{{QStringLiteral("separador"), 50}};
    EXPECT_EQ(matriz->GuardarPropiedades(), inicial);

    MatrizBotones otra;
    otra.LeerPropiedades({{QStringLiteral("limiteFilas"), 3},
                          {QStringLiteral("fontSize"), 14},
                          {QStringLiteral("BgBotonPivote"), 255u}});

    // A property absent from the map is set to its default, not left alone: separador goes from 50
    // to 100. Being at its default, it is then missing from what is saved below.
    EXPECT_EQ(otra.separador(), 100);
    EXPECT_EQ(otra.limiteFilas(), 3);
    EXPECT_EQ(otra.FontSize(), 14);
    EXPECT_EQ(otra.BgBotonPivote(), 255u);
    EXPECT_EQ(otra.BgBotonNormal(), MatrizBotones::kBgBotonNormalInicial);
    EXPECT_EQ(otra.GuardarPropiedades(), (QVariantMap{{QStringLiteral("limiteFilas"), 3},
                                                      {QStringLiteral("fontSize"), 14},
                                                      {QStringLiteral("BgBotonPivote"), 255u}}));
}
