/*
 * Exercises the notification area icon: turning an image into an icon with a transparent colour,
 * the tooltip and icon state, and the translation of Qt's tray signals into the class's own click
 * signals. The fixture connects those signals to a list of names, so a test can compare which ones
 * came out and in what order. The checks also hold on a machine that has no notification area.
 */
#include "PruebaControles.h"

#include "controls/clsSystray.h"

#include <QSystemTrayIcon>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

TEST(clsSystrayIcono, TransparentColourOnlyWithinTheTopLeft32By32)
{
    // The image is larger than 32 by 32 on purpose: (31, 31) is the last pixel that turns
    // transparent, while (35, 35) has the same colour and stays opaque.
    QImage dibujo(40, 40, QImage::Format_RGB32);
    dibujo.fill(QColor(255, 0, 255));
    dibujo.setPixelColor(5, 5, Qt::black);

    const QImage icono = clsSystray::IconoDesdeImagen(dibujo, 0xFF00FF); // magenta

    EXPECT_EQ(qAlpha(icono.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icono.pixel(31, 31)), 0);
    EXPECT_EQ(icono.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(icono.pixelColor(35, 35), QColor(255, 0, 255));

    // With -1 no colour is made transparent, so the corner keeps its magenta.
    const QImage opaco = clsSystray::IconoDesdeImagen(dibujo, -1);
    EXPECT_EQ(opaco.pixelColor(0, 0), QColor(255, 0, 255));
}

class clsSystrayPrueba : public PruebaControles {
protected:
    void SetUp() override
    {
        PruebaControles::SetUp();
        QObject::connect(&bandeja, &clsSystray::LeftClick, [this] { eventos << "LeftClick"; });
        QObject::connect(&bandeja, &clsSystray::RightClick, [this] { eventos << "RightClick"; });
        QObject::connect(&bandeja, &clsSystray::LeftDoubleClick,
                         [this] { eventos << "LeftDoubleClick"; });
        QObject::connect(&bandeja, &clsSystray::BalloonClicked,
                         [this] { eventos << "BalloonClicked"; });
    }

    clsSystray bandeja;
    QStringList eventos;
};

TEST_F(clsSystrayPrueba, TabletIntakeSequenceRunsWithOrWithoutANotificationArea)
{
    QWidget formulario;
    QPixmap conectando(16, 16);
    conectando.fill(Qt::yellow);

    // 0 is the success result.
    EXPECT_EQ(bandeja.Init(&formulario, QStringLiteral("Control Tablet Zafiro")), 0);
    bandeja.SetIcon(conectando, QStringLiteral("Conectando"));
    bandeja.ShowBalloonTip(QStringLiteral("Tablet conectada"), 1, QStringLiteral("Zafiro"), 3000);

    // The text given to SetIcon is kept apart as textoIcono and does not replace the tooltip set
    // by Init.
    EXPECT_EQ(bandeja.TooltipText(), QStringLiteral("Control Tablet Zafiro"));
    EXPECT_EQ(bandeja.icono()->toolTip(), QStringLiteral("Control Tablet Zafiro"));
    EXPECT_EQ(bandeja.textoIcono(), QStringLiteral("Conectando"));
    // Compared with what the platform reports instead of with true, so the test passes with or
    // without a tray.
    EXPECT_EQ(bandeja.visible(), QSystemTrayIcon::isSystemTrayAvailable());
    bandeja.delIcon();
    EXPECT_FALSE(bandeja.visible());
    // The balloon must not turn into a message dialog, even where no tray can show it.
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

TEST_F(clsSystrayPrueba, ClicksComeFromThePlatformSignals)
{
    QSystemTrayIcon *icono = bandeja.findChild<QSystemTrayIcon *>(QStringLiteral("iconoBandeja"));
    ASSERT_NE(icono, nullptr);

    // The platform signals are emitted by hand, so no real tray or mouse is needed. Five emissions
    // give four events: the middle click has no counterpart and is ignored.
    emit icono->activated(QSystemTrayIcon::Trigger);
    emit icono->activated(QSystemTrayIcon::Context);
    emit icono->activated(QSystemTrayIcon::DoubleClick);
    emit icono->activated(QSystemTrayIcon::MiddleClick);
    emit icono->messageClicked();

    EXPECT_THAT(eventos,
                ElementsAre("LeftClick", "RightClick", "LeftDoubleClick", "BalloonClicked"));
}

TEST_F(clsSystrayPrueba, ALongTooltipIsCutAt127Characters)
{
    const QString largo(200, QLatin1Char('x'));

    bandeja.setTooltipText(largo);

    // The property returns all 200 characters; only the copy handed to the tray icon is shortened.
    EXPECT_EQ(bandeja.TooltipText(), largo);
    EXPECT_EQ(bandeja.icono()->toolTip().size(), 127);
}
