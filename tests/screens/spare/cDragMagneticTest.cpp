/*
 * Sends simulated mouse events to two labels registered with a drag controller and records the
 * signals it raises, so that a test can compare the whole sequence with the expected one. The
 * fixture connects its recorder before any label is registered, and the tests then press, move and
 * release, in that order, in the coordinates of the label itself. The choice of the landing place
 * is also checked on its own, through a static function fed from a table of cases with no widgets.
 * Refused registrations go through a scripted presenter, which must have nothing pending when a
 * test ends.
 */
#include "screens/spare/cDragMagnetic.h"

#include "RatonPrueba.h"

#include "data/ModuleMsg.h"

#include "support/ScriptedPresenter.h"
#include "support/TextoLegible.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// One recorded signal. The defaulted comparison is exact on the doubles too, which works because
// the expected places are whole pixels.
struct Evento {
    QString tipo;
    QString datos;
    double x;
    double y;
    bool operator==(const Evento &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Evento;
// without it a failed comparison prints raw bytes.
void PrintTo(const Evento &e, std::ostream *os)
{
    *os << e.tipo.toStdString() << "(" << e.datos.toStdString() << ", " << e.x << ", " << e.y
        << ")";
}

// A parent of 400 × 300 with two registered labels: `a` of 100 × 40 at (20, 20), named 7, and
// `b` of 80 × 40 at (250, 150), named 8.
class cDragMagneticTest : public ::testing::Test {
protected:
    // The labels belong to padre, which deletes them, so the fixture keeps plain pointers.
    void SetUp() override
    {
        dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
        padre.resize(400, 300);
        a = new QLabel(QStringLiteral("A"), &padre);
        a->setGeometry(20, 20, 100, 40);
        b = new QLabel(QStringLiteral("B"), &padre);
        b->setGeometry(250, 150, 80, 40);
        padre.show();
        QObject::connect(&iman, &cDragMagnetic::Dragin,
                         [this](QWidget *, const QString &d, double x, double y) {
                             eventos.append({QStringLiteral("Dragin"), d, x, y});
                         });
        QObject::connect(&iman, &cDragMagnetic::EndDrag,
                         [this](QWidget *, const QString &d, double x, double y) {
                             eventos.append({QStringLiteral("EndDrag"), d, x, y});
                         });
        QObject::connect(&iman, &cDragMagnetic::StarDrag, [this] {
            eventos.append({QStringLiteral("StarDrag"), {}, 0, 0});
        });
    }
    // A dialog that was expected and never shown would still be pending here and fails the test.
    void TearDown() override { EXPECT_EQ(dialogos->pending(), 0); }

    // With a header of 0 × 0 the whole label can be grabbed. The assertions return from this
    // helper alone, so a test goes on after a failed registration.
    void registrar(int headerW = 0, int headerH = 0)
    {
        ASSERT_TRUE(iman.AddControl(a, QStringLiteral("7"), headerW, headerH));
        ASSERT_TRUE(iman.AddControl(b, QStringLiteral("8")));
    }

    std::shared_ptr<ScriptedPresenter> dialogos;
    QWidget padre;
    QLabel *a = nullptr;
    QLabel *b = nullptr;
    cDragMagnetic iman;
    QList<Evento> eventos;
};

TEST_F(cDragMagneticTest, EachMovementRunsTheStepTwiceWithTheSamePlaceAndTheDropIsTold)
{
    registrar();

    // The grab point is (10, 10) inside a label at (20, 20), so moving to (50, 40) puts it at 20 +
    // 50 - 10 = 60 and 20 + 40 - 10 = 50. Once the label has moved, the same cursor place is again
    // (10, 10) in its own coordinates, which is where the release is sent.
    raton::presionar(a, {10, 10});
    raton::mover(a, {50, 40});
    raton::soltar(a, {10, 10});

    EXPECT_THAT(eventos,
                ::testing::ElementsAre(Evento{"Dragin", "7", 60, 50}, Evento{"Dragin", "7", 60, 50},
                                       Evento{"EndDrag", "7", 60, 50}));
    EXPECT_EQ(a->pos(), QPoint(60, 50));
    EXPECT_EQ(a->parentWidget(), &padre);
}

TEST_F(cDragMagneticTest, WhileDraggedTheWidgetIsRaisedAndHalfTransparentUntilTheDrop)
{
    registrar();

    raton::presionar(a, {10, 10});
    auto *efecto = qobject_cast<QGraphicsOpacityEffect *>(a->graphicsEffect());
    ASSERT_NE(efecto, nullptr);
    EXPECT_DOUBLE_EQ(efecto->opacity(), 0.5);
    // Raising a widget moves it to the end of its parent's list of children, so being last there
    // means being on top. Without the drag, b would be last, as it was created later.
    EXPECT_EQ(padre.children().last(), a);
    EXPECT_EQ(a->cursor().shape(), Qt::SizeAllCursor);
    raton::soltar(a, {10, 10});

    EXPECT_EQ(a->graphicsEffect(), nullptr);
    // The attribute tells that the label has no cursor of its own any more, which a comparison of
    // shapes could not distinguish from an arrow set on it.
    EXPECT_FALSE(a->testAttribute(Qt::WA_SetCursor));
}

TEST_F(cDragMagneticTest, SmallMovementsNearThePressAreADeadZone)
{
    registrar();

    raton::presionar(a, {50, 20});
    // Both moves stay within 10 px of the press on each axis: +10 and +10, then -10 and -8. The
    // label has not moved, so the local coordinates keep the same origin throughout.
    raton::mover(a, {60, 30});
    raton::mover(a, {40, 12});

    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(a->pos(), QPoint(20, 20));
    // 11 px on one axis is enough to leave the zone, even with no movement on the other; the two
    // events are the doubled step of a single move.
    raton::mover(a, {61, 20});
    EXPECT_EQ(eventos.size(), 2);
}

TEST_F(cDragMagneticTest, OnlyTheHeaderRegionStartsADrag)
{
    registrar(100, 20);

    // The limits of the header are inclusive: a press at exactly (100, 20) starts a drag, which
    // gives two Dragin and one EndDrag.
    raton::presionar(a, {100, 20});
    raton::mover(a, {130, 50});
    raton::soltar(a, {130, 50});
    ASSERT_EQ(eventos.size(), 3);
    eventos.clear();
    // One pixel past the header's width, with a height well inside it, so the width alone refuses
    // the drag.
    raton::presionar(a, {101, 5});
    raton::mover(a, {150, 60});
    raton::soltar(a, {150, 60});

    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(a->property("HeaderW"), QVariant(100));
    EXPECT_EQ(a->property("HeaderH"), QVariant(20));
}

TEST_F(cDragMagneticTest, OnlyTheLeftButtonAloneMoves)
{
    registrar();

    raton::presionar(a, {10, 10}, Qt::RightButton);
    raton::mover(a, {80, 80});
    raton::presionar(a, {10, 10});
    // The left button is down this time, but a held Shift is enough to keep the label still.
    raton::mover(a, {80, 80}, Qt::ShiftModifier);

    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(a->pos(), QPoint(20, 20));
}

TEST_F(cDragMagneticTest, StarDragIsNeverRaised)
{
    registrar();

    raton::presionar(b, {5, 5});
    raton::mover(b, {-100, -60});
    raton::soltar(b, {-100, -60});

    for (const Evento &e : std::as_const(eventos)) {
        EXPECT_NE(e.tipo, QStringLiteral("StarDrag"));
    }
    // The loop above would pass on an empty list; this line shows that the drag did raise events,
    // and for b.
    EXPECT_EQ(eventos.last().datos, QStringLiteral("8"));
}

TEST_F(cDragMagneticTest, AWidgetIsRegisteredOnceAndANameMustBeANumber)
{
    registrar();
    QLabel c(QStringLiteral("C"), &padre);
    // The expected dialog is announced before the call because AddControl shows it before
    // returning.
    dialogos->expectMessage(Kind::Error);
    EXPECT_FALSE(iman.AddControl(a, QStringLiteral("9")));
    EXPECT_EQ(dialogos->shown().last().title,
              QStringLiteral("Error in cDragMagnetic.ssc_Subclass"));
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(iman.AddControl(&c, QStringLiteral("siete")));

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Type mismatch."));
    // The refused second registration left the first name in place, stored as the number 7 and not
    // as text.
    EXPECT_EQ(a->property("vData"), QVariant(7));
    // Nothing was left behind: the widget can be registered with a proper name.
    EXPECT_TRUE(iman.AddControl(&c, QStringLiteral("12")));
}

// One row of the table: the magnets in force, the cursor, the rectangles of the other widgets and
// the place expected. An empty destino means that the widget must not move at all.
struct CasoIman {
    const char *nombre;
    cDragMagnetic::Imanes imanes;
    QPoint cursor; // the press was at (100, 100), 10 px into the widget from its top-left
    QList<QRect> otras;
    std::optional<QPoint> destino;
};

class MoverVentanaTest : public ::testing::TestWithParam<CasoIman> {};

TEST_P(MoverVentanaTest, SnapsClampsOrKeepsTheWantedPlace)
{
    const CasoIman &c = GetParam();

    // The wanted top-left is the cursor minus the (10, 10) grab offset. With a parent of 400 × 300
    // and a widget of 50 × 40, the farthest place inside is (350, 260).
    const std::optional<QPoint> destino =
        cDragMagnetic::MoverVentana(QRect(0, 0, 400, 300), QSize(50, 40), c.cursor, QPoint(10, 10),
                                    QPoint(100, 100), c.otras, c.imanes);

    EXPECT_EQ(destino, c.destino);
}

const cDragMagnetic::Imanes kPorDefecto{};
// The members are filled by position, so a change of their order in Imanes would silently alter
// these cases.
const cDragMagnetic::Imanes kSinImanes{false, false, false, 10};
const cDragMagnetic::Imanes kSoloArea{true, false, true, 10};

// Snapping needs a distance below 10: a left edge at 209 goes to 200, one at 210 stays. The
// neighbour's right edge is x plus width, 150 + 50 = 200, not the 199 of QRect::right(). At the
// parent's right side, 355 + 50 = 405 is 5 px beyond 400, so the widget goes to 350. With
// kSoloArea places outside are brought back, -50 to 0 and 390 to 260, but a left edge at 5 stays
// at 5. The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, MoverVentanaTest,
    ::testing::Values(
        // The wanted left edge is the cursor's x - 10; another widget's right edge at 200.
        CasoIman{
            "NueveDelBordeSePega", kPorDefecto, {219, 150}, {{150, 0, 50, 20}}, QPoint(200, 140)},
        CasoIman{
            "DiezDelBordeNoSePega", kPorDefecto, {220, 150}, {{150, 0, 50, 20}}, QPoint(210, 140)},
        CasoIman{"ZonaMuerta", kPorDefecto, {110, 90}, {}, std::nullopt},
        CasoIman{"SinImanesNoHayZonaMuerta", kSinImanes, {105, 100}, {}, QPoint(95, 90)},
        CasoIman{"ElUltimoQueCoincideGana",
                 kPorDefecto,
                 {219, 150},
                 {{150, 0, 50, 20}, {205, 0, 10, 20}},
                 QPoint(205, 140)},
        CasoIman{"BordeIzquierdoDelPadre", kPorDefecto, {15, 150}, {}, QPoint(0, 140)},
        CasoIman{"BordeDerechoDelPadre", kPorDefecto, {365, 150}, {}, QPoint(350, 140)},
        CasoIman{"SoloAreaIzquierda", kSoloArea, {-40, 150}, {}, QPoint(0, 140)},
        CasoIman{"SoloAreaDerecha", kSoloArea, {500, 150}, {}, QPoint(350, 140)},
        CasoIman{"SoloAreaAbajo", kSoloArea, {200, 400}, {}, QPoint(190, 260)},
        CasoIman{"SoloAreaIgnoraElImanDelPadre", kSoloArea, {15, 150}, {}, QPoint(5, 140)}),
    [](const ::testing::TestParamInfo<CasoIman> &info) { return info.param.nombre; });

TEST(cDragMagneticPalabras, LowAndHighWords)
{
    // The low 16 bits are 0x0064 = 100 and the high 16 bits are 0x0014 = 20.
    EXPECT_EQ(cDragMagnetic::PalabraBaja(0x00140064), 100);
    EXPECT_EQ(cDragMagnetic::PalabraAlta(0x00140064), 20);
}

} // namespace
