/*
 * Drives a QuendaButton with synthetic pointer and key events and checks its layout, background
 * shades, event order, links and saved properties. The layout cases call the static
 * CalculateLayout and need no widget. The rest use a fixture that shows a 100 x 48 button and
 * appends its click and pointer signals to one list of strings, so a test can compare both what
 * fired and in which order. Shades are read back from the rendered face, so they cover the
 * painting as well as the state.
 */
#include "controls/QuendaButton.h"

#include "PruebaControles.h"

#include "controls/OleColor.h"

#include "platform/Paths.h"

#include "support/FakeShell.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

// Picture and caption are centred as one block with a gap of 4. Side by side that is 32 + 4 + 40 =
// 76 wide, so it starts at (100 - 76) / 2 = 12 and the second item follows at 48 or 56. Stacked it
// is 32 + 4 + 13 = 49 high, more than the button, so it starts at -4 (-4.5 truncated) and
// overflows both edges instead of shrinking.
TEST(QuendaButtonLayout, PictureAndCaptionByPosition)
{
    struct Caso {
        int posicion;
        QRect imagen;
        QRect texto;
    };
    // A button of 100 x 40 pixels, a 32 x 32 picture box, a caption measured 40 x 13; the
    // content area is 4 pixels inside the edges.
    const Caso casos[] = {
        {1, QRect(12, 4, 32, 32), QRect(48, 13, 40, 13)},
        {2, QRect(56, 4, 32, 32), QRect(12, 13, 40, 13)},
        {0, QRect(34, -4, 32, 32), QRect(30, 32, 40, 13)},
        {3, QRect(34, 13, 32, 32), QRect(30, -4, 40, 13)},
    };
    for (const Caso &c : casos) {
        const auto d = QuendaButton::CalculateLayout(QSize(100, 40), true, QSize(32, 32),
                                                     QSize(40, 13), c.posicion);
        EXPECT_EQ(d.imagen, c.imagen) << "position " << c.posicion;
        EXPECT_EQ(d.texto, c.texto) << "position " << c.posicion;
    }
}

TEST(QuendaButtonLayout, CaptionAloneIsCentredAndPictureAloneToo)
{
    const auto soloTexto =
        QuendaButton::CalculateLayout(QSize(100, 40), false, QSize(32, 32), QSize(40, 13), 1);
    EXPECT_EQ(soloTexto.texto, QRect(30, 13, 40, 13));

    // An empty caption size takes no room and no gap: (100 - 16) / 2 = 42 and (40 - 16) / 2 = 12.
    const auto soloImagen =
        QuendaButton::CalculateLayout(QSize(100, 40), true, QSize(16, 16), QSize(), 1);
    EXPECT_EQ(soloImagen.imagen, QRect(42, 12, 16, 16));

    // Position 7 is none of the four known ones: the picture keeps the rectangle passed in as the
    // previous one, and the caption is centred as if it were alone.
    const QRect anterior(1, 2, 3, 4);
    const auto otra = QuendaButton::CalculateLayout(QSize(100, 40), true, QSize(32, 32),
                                                    QSize(40, 13), 7, anterior);
    EXPECT_EQ(otra.imagen, anterior);
    EXPECT_EQ(otra.texto, QRect(30, 13, 40, 13));
}

// Some pixel of the content area is dark: a caption drawn in black, not in white.
static bool hayTintaOscura(const QImage &cara)
{
    // The outer 4 pixels are skipped so that a dark frame does not count as caption.
    for (int y = 4; y < cara.height() - 4; ++y) {
        for (int x = 4; x < cara.width() - 4; ++x) {
            if (qGray(cara.pixel(x, y)) < 80) {
                return true;
            }
        }
    }
    return false;
}

class QuendaButtonPrueba : public PruebaControles {
protected:
    void SetUp() override
    {
        // The base goes first, so the scripted presenter is in place before the button exists.
        PruebaControles::SetUp();
        boton = std::make_unique<QuendaButton>();
        // The object name matters: it is the caption a load falls back to when none was saved.
        boton->setObjectName(QStringLiteral("cmdDia"));
        boton->resize(100, 48);
        boton->show();
        QObject::connect(boton.get(), &QuendaButton::Click, [this] { eventos << "Click"; });
        QObject::connect(boton.get(), &QuendaButton::MouseDown, [this](int b, int, float, float) {
            eventos << QStringLiteral("MouseDown %1").arg(b);
        });
        QObject::connect(boton.get(), &QuendaButton::MouseUp, [this](int b, int, float, float) {
            eventos << QStringLiteral("MouseUp %1").arg(b);
        });
        QObject::connect(boton.get(), &QuendaButton::MouseIn,
                         [this](int) { eventos << "MouseIn"; });
        QObject::connect(boton.get(), &QuendaButton::MouseOut,
                         [this](int) { eventos << "MouseOut"; });
    }

    // The face's background, clear of caption and frames.
    QColor fondo() const { return QColor(boton->cara().pixel(3, boton->height() / 2)); }
    // Sets the highlight on the button's own palette, so the expected shades do not depend on the
    // desktop theme. The white highlighted text lets a test notice a caption drawn in the wrong
    // colour.
    void usarResaltado(const QColor &c)
    {
        QPalette p = boton->palette();
        p.setColor(QPalette::Highlight, c);
        p.setColor(QPalette::HighlightedText, Qt::white);
        boton->setPalette(p);
    }

    std::unique_ptr<QuendaButton> boton;
    QStringList eventos;
    const QPointF dentro{50, 24};
    // 50 pixels past the right edge of the 100 pixel wide button. Moving here is how the tests
    // make the pointer leave, since they send no separate leave event.
    const QPointF fuera{150, 24};
};

// The hover shade is the highlight plus 100 per channel, capped at 255: (51, 153, 255) gives (151,
// 253, 255). The pressed shade adds 160 to the same highlight: 51 + 160 = 211, and the other two
// reach the cap.
TEST_F(QuendaButtonPrueba, DefaultColoursUnderThePointerAndPressed)
{
    usarResaltado(QColor(51, 153, 255));
    boton->setXPDefaultColors(true);

    boton->setCaption(QStringLiteral("12"));
    prueba::mover(boton.get(), dentro);
    EXPECT_EQ(fondo(), QColor(151, 253, 255));
    // White on that light shade would not read: the caption keeps the button's text colour.
    EXPECT_TRUE(hayTintaOscura(boton->cara()));

    prueba::presionar(boton.get(), dentro);
    EXPECT_EQ(fondo(), QColor(211, 255, 255));
}

TEST_F(QuendaButtonPrueba, SpaceOnAButtonNeverHoveredShowsTheGreyOfTheStartingShade)
{
    usarResaltado(QColor(51, 153, 255));
    boton->setXPDefaultColors(true);

    prueba::tecla(boton.get(), Qt::Key_Space);

    // The same step of 160, but from black: without a hover first, the highlight has not yet
    // entered the pressed shade.
    EXPECT_EQ(fondo(), QColor(160, 160, 160));
    // The click comes on the key press, before the release, while the button stays pressed until
    // the key goes up.
    EXPECT_THAT(eventos, ElementsAre("Click"));
    prueba::soltarTecla(boton.get(), Qt::Key_Space);
    EXPECT_FALSE(boton->pressed());
}

TEST_F(QuendaButtonPrueba, OwnHoverAndPressedColours)
{
    boton->setXPColor_Hover(OleColor::rgb(10, 20, 30));
    boton->setXPColor_Pressed(OleColor::rgb(40, 50, 60));

    prueba::mover(boton.get(), dentro);
    EXPECT_EQ(fondo(), QColor(10, 20, 30));
    prueba::presionar(boton.get(), dentro);
    EXPECT_EQ(fondo(), QColor(40, 50, 60));
    // Released with the pointer still inside, the face returns to the hover colour, not to the
    // normal one.
    prueba::soltar(boton.get(), dentro);
    EXPECT_EQ(fondo(), QColor(10, 20, 30));
}

TEST_F(QuendaButtonPrueba, ReleasingOutsideDoesNotClickAndComingBackDoes)
{
    prueba::mover(boton.get(), dentro);
    prueba::presionar(boton.get(), dentro);
    prueba::mover(boton.get(), fuera, Qt::LeftButton);
    EXPECT_TRUE(boton->pressed()); // looks released, still counts as pressed
    prueba::soltar(boton.get(), fuera);

    // MouseUp is still reported for a release outside; only Click is missing.
    EXPECT_THAT(eventos, ElementsAre("MouseIn", "MouseDown 1", "MouseOut", "MouseUp 1"));

    // The pointer was left outside, so the sequence begins with a new MouseIn.
    eventos.clear();
    prueba::mover(boton.get(), dentro);
    prueba::presionar(boton.get(), dentro);
    prueba::mover(boton.get(), fuera, Qt::LeftButton);
    prueba::mover(boton.get(), dentro, Qt::LeftButton);
    EXPECT_EQ(fondo(), OleColor::toColor(boton->XPColor_Pressed(), boton->palette()));
    prueba::soltar(boton.get(), dentro);

    // Click comes before MouseUp, so a handler of MouseUp runs after the click has been handled.
    EXPECT_THAT(eventos,
                ElementsAre("MouseIn", "MouseDown 1", "MouseOut", "MouseIn", "Click", "MouseUp 1"));
}

TEST_F(QuendaButtonPrueba, RightButtonNeitherPressesNorClicks)
{
    prueba::presionar(boton.get(), dentro, Qt::RightButton);
    EXPECT_FALSE(boton->pressed());
    prueba::soltar(boton.get(), dentro, Qt::RightButton);

    EXPECT_THAT(eventos, ElementsAre("MouseDown 2", "MouseUp 2"));
}

// Qt sends a double-click event in place of the second press, so the button has to treat it as a
// press for the second release to click.
TEST_F(QuendaButtonPrueba, DoubleClickClicksTwice)
{
    prueba::presionar(boton.get(), dentro);
    prueba::soltar(boton.get(), dentro);
    prueba::raton(boton.get(), QEvent::MouseButtonDblClick, dentro, Qt::LeftButton, Qt::LeftButton);
    prueba::soltar(boton.get(), dentro);

    EXPECT_EQ(eventos.count("Click"), 2);
}

TEST_F(QuendaButtonPrueba, HoldingEnterClicksOnceAndShiftDoesNotSwallowIt)
{
    prueba::tecla(boton.get(), Qt::Key_Return);
    // Auto-repeat arrives as release and press pairs flagged as repeats. Neither may click again
    // or end the hold; the unflagged release below ends it.
    prueba::soltarTecla(boton.get(), Qt::Key_Return, Qt::NoModifier, true);
    prueba::tecla(boton.get(), Qt::Key_Return, Qt::NoModifier, true);
    prueba::soltarTecla(boton.get(), Qt::Key_Return);
    EXPECT_THAT(eventos, ElementsAre("Click"));

    eventos.clear();
    prueba::tecla(boton.get(), Qt::Key_Shift, Qt::ShiftModifier);
    prueba::tecla(boton.get(), Qt::Key_Return, Qt::ShiftModifier);

    EXPECT_THAT(eventos, ElementsAre("Click"));
}

// A short silent wave file: 8 kHz, 8 bits, mono, 800 samples.
static void escribirWav(const QString &ruta)
{
    // In unsigned 8-bit samples the midpoint 0x80 is silence; zeros would be the lowest level.
    QByteArray datos(800, char(0x80));
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i) {
            wav.append(char((v >> (8 * i)) & 0xFF));
        }
    };
    const auto u16 = [&wav](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers plus 800 samples give
    // 836.
    u32(36 + datos.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav.append("data");
    u32(datos.size());
    wav.append(datos);
    QFile f(ruta);
    // A failed assertion returns only from this helper; the calling test goes on, already marked
    // as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

TEST_F(QuendaButtonPrueba, SoundsNeverShowAnError)
{
    QTemporaryDir carpeta;
    // Points the sound lookup at an empty folder, so the default over.wav and click.wav are
    // missing for the first hover and click.
    platform::Paths::setProgramFolder(carpeta.path());

    EXPECT_FALSE(boton->PlayWave(QStringLiteral("over.wav"))); // no such file
    prueba::mover(boton.get(), dentro);
    prueba::tocar(boton.get());
    escribirWav(carpeta.filePath(QStringLiteral("click.wav")));
    boton->PlayWave(QStringLiteral("click.wav")); // plays, or is silent without an audio device
    prueba::tocar(boton.get());

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_EQ(eventos.count("Click"), 2);
}

TEST_F(QuendaButtonPrueba, AClickOpensItsLink)
{
    // The test keeps its own pointer to the installed shell to read back what was opened.
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);
    boton->setURL(QStringLiteral("mailto:reservas@example.com"));

    prueba::tocar(boton.get());
    boton->setURL(QStringLiteral("https://example.com/menu"));
    prueba::tecla(boton.get(), Qt::Key_Return);
    // With the link cleared, the last tap opens nothing, which is why the list stops at two.
    boton->setURL(QString());
    prueba::soltarTecla(boton.get(), Qt::Key_Return);
    prueba::tocar(boton.get());

    EXPECT_THAT(shell->opened, ElementsAre(QStringLiteral("mailto:reservas@example.com"),
                                           QStringLiteral("https://example.com/menu")));
}

TEST_F(QuendaButtonPrueba, ASavedButtonWithoutTheEnabledKeyLoadsEnabled)
{
    boton->LeerPropiedades({{QStringLiteral("Caption"), QStringLiteral("15")}});

    EXPECT_TRUE(boton->isEnabled());
    EXPECT_EQ(boton->Caption(), QStringLiteral("15"));
    EXPECT_TRUE(boton->XPStyle());
    EXPECT_EQ(boton->SoundOver(), QStringLiteral("over.wav"));
    EXPECT_EQ(boton->SoundClick(), QStringLiteral("click.wav"));
    EXPECT_EQ(boton->PicturePosition(), 1);

    // Loading does not merge with the current state: the caption "15" is replaced by the default
    // because this map has no Caption key.
    boton->LeerPropiedades({{QStringLiteral("Enabled"), false}});
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_EQ(boton->Caption(), QStringLiteral("cmdDia")); // the instance's name
}

TEST_F(QuendaButtonPrueba, SavingWritesOnlyWhatDiffersFromTheDefaults)
{
    boton->setCaption(QStringLiteral("Lunes"));
    // True is already the default, so XPStyle must be absent from the saved map.
    boton->setXPStyle(true);
    boton->setEnabled(false);
    boton->setBackColor(OleColor::rgb(255, 255, 204));

    const QVariantMap guardado = boton->GuardarPropiedades();

    EXPECT_EQ(guardado, (QVariantMap{{QStringLiteral("Caption"), QStringLiteral("Lunes")},
                                     {QStringLiteral("Enabled"), false},
                                     {QStringLiteral("BackColor"), OleColor::rgb(255, 255, 204)}}));
    QuendaButton otro;
    // The default caption is the object name, so the copy needs the same name to be compared
    // against the same defaults.
    otro.setObjectName(QStringLiteral("cmdDia"));
    otro.LeerPropiedades(guardado);
    EXPECT_EQ(otro.GuardarPropiedades(), guardado);
}

TEST_F(QuendaButtonPrueba, PictureSizes)
{
    QPixmap foto(48, 20);
    foto.fill(Qt::green);
    boton->setPictureSize(0);
    EXPECT_EQ(QSize(boton->PictureWidth(), boton->PictureHeight()), QSize(16, 16));
    boton->setPictureSize(2);
    EXPECT_EQ(QSize(boton->PictureWidth(), boton->PictureHeight()), QSize(32, 32));
    // With size 2 the box was 32 x 32 while there was no picture; now it takes the picture's own
    // size. Size 1 goes back to 32 x 32 even with the picture set.
    boton->setPicture(foto);
    EXPECT_EQ(QSize(boton->PictureWidth(), boton->PictureHeight()), QSize(48, 20));
    boton->setPictureSize(1);
    EXPECT_EQ(QSize(boton->PictureWidth(), boton->PictureHeight()), QSize(32, 32));
}

TEST_F(QuendaButtonPrueba, HoverPictureWhileThePointerIsOver)
{
    QPixmap normal(32, 32);
    normal.fill(Qt::red);
    QPixmap encima(32, 32);
    encima.fill(Qt::blue);
    boton->setPicture(normal);
    boton->setPictureHover(encima);

    prueba::mover(boton.get(), dentro);
    // Picture() returns the image currently in use, so it switches with the pointer and does not
    // simply give back what setPicture stored.
    EXPECT_EQ(boton->Picture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    prueba::mover(boton.get(), fuera);
    EXPECT_EQ(boton->Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_THAT(eventos, ElementsAre("MouseIn", "MouseOut"));
}

// At 15 twips per pixel, 150 twips are 10 pixels. Only the width has this minimum here; the height
// of 30 is kept.
TEST_F(QuendaButtonPrueba, ANarrowButtonGrowsTo150Twips)
{
    boton->resize(4, 30);

    EXPECT_EQ(boton->size(), QSize(10, 30));
}
