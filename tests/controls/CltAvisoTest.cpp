/*
 * Checks a notice whose height stays fixed, whose label takes up the caption on being shown, and
 * whose five-second timer starts with the first showing and keeps running after a hide.
 */
#include "controls/CltAviso.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
QString mostrado(CltAviso &aviso)
{
    return aviso.findChild<QLabel *>(QStringLiteral("lblAviso"))->text();
}
} // namespace

TEST(CltAviso, KeepsItsHeightWhenResized)
{
    CltAviso aviso;

    aviso.resize(267, 133); // 4000 × 2000 twips

    EXPECT_EQ(aviso.size(), QSize(267, 48));
}

TEST(CltAviso, ShowsTheCaptionItHeldWhenItBecameVisible)
{
    CltAviso aviso;
    aviso.setCaption(QStringLiteral("A"));

    aviso.show();
    const QString alMostrar = mostrado(aviso);
    // Written while visible, "B" reaches the property but not the label, which still reads "A"
    // until the notice is hidden and shown again.
    aviso.setCaption(QStringLiteral("B"));
    const QString trasEscribir = mostrado(aviso);
    aviso.hide();
    aviso.show();

    EXPECT_EQ(alMostrar, QStringLiteral("A"));
    EXPECT_EQ(trasEscribir, QStringLiteral("A"));
    EXPECT_EQ(mostrado(aviso), QStringLiteral("B"));
    EXPECT_EQ(aviso.Caption(), QStringLiteral("B"));
}

TEST(CltAviso, RaisesTimeOutEveryFiveSecondsFromItsFirstShowing)
{
    CltAviso aviso;
    auto *trmOculta = aviso.findChild<QTimer *>(QStringLiteral("trmOculta"));
    ASSERT_NE(trmOculta, nullptr);
    const bool activoAlCrear = trmOculta->isActive();
    int timeOut = 0;
    QObject::connect(&aviso, &CltAviso::TimeOut, [&timeOut] { ++timeOut; });

    aviso.show();
    aviso.hide();
    // Fires the timer's signal by name instead of waiting five seconds. It comes after the hide,
    // so TimeOut is expected from a hidden notice too.
    QMetaObject::invokeMethod(trmOculta, "timeout");

    EXPECT_FALSE(activoAlCrear);
    EXPECT_TRUE(trmOculta->isActive());
    EXPECT_FALSE(trmOculta->isSingleShot());
    EXPECT_EQ(trmOculta->interval(), 5000);
    EXPECT_EQ(timeOut, 1);
}
