/*
 * Exercises a collapsible panel inside a shown window: its header button, its height in twips, its
 * painted header and its saved properties. The fixture opens the panel at a known height and
 * records each value the Expand signal carries, so a test can tell a change made by the user from
 * one made by code. The colour and brightness arithmetic is checked through static functions,
 * without a panel.
 */
#include "PruebaControles.h"

#include "controls/ControlPanelXP.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

class ControlPanelXPPrueba : public PruebaControles {
protected:
    void SetUp() override
    {
        PruebaControles::SetUp();
        // Inside a window, as on a screen.
        ventana.resize(400, 300);
        panel = std::make_unique<ControlPanelXP>(&ventana);
        panel->setObjectName(QStringLiteral("pnlSucursales"));
        panel->setCaption(QStringLiteral("Sucursales"));
        auto *capa = new QVBoxLayout(panel.get());
        capa->addWidget(new QLabel(QStringLiteral("Norte"), panel.get()));
        panel->resize(300, 100);
        panel->setSizeHeight(1500);
        // isVisible() is true only when the ancestors are shown as well, so without this the
        // hidden-button check would pass for any button.
        ventana.show();
        // Connected last, so the list holds nothing raised during set-up.
        QObject::connect(panel.get(), &ControlPanelXP::Expand,
                         [this](bool &abierto) { expandidos.append(abierto); });
    }
    QAbstractButton *botonCabecera() const
    {
        return panel->findChild<QAbstractButton *>(QStringLiteral("Picture1"));
    }

    QWidget ventana;
    // Declared after ventana so that it is destroyed first and leaves its parent's list of
    // children; in the other order the window would delete the panel and the pointer would delete
    // it again.
    std::unique_ptr<ControlPanelXP> panel;
    QList<bool> expandidos;
};

TEST_F(ControlPanelXPPrueba, TheHeaderButtonCollapsesAndExpandsThePanel)
{
    EXPECT_EQ(panel->height(), 100); // 1500 twips

    prueba::tocar(botonCabecera());

    EXPECT_FALSE(panel->PanelOpen());
    EXPECT_EQ(panel->height(), 26); // 390 twips: the header and two shadow lines

    prueba::tocar(botonCabecera());

    EXPECT_TRUE(panel->PanelOpen());
    EXPECT_EQ(panel->height(), 100);
    // The signal carries the new state: false on collapsing, true on expanding.
    EXPECT_THAT(expandidos, ElementsAre(false, true));
}

TEST_F(ControlPanelXPPrueba, WritingPanelOpenResizesWithoutRaisingExpand)
{
    panel->setPanelOpen(false);
    EXPECT_EQ(panel->height(), 26);

    panel->setSizeHeight(2000.5); // kept whole, halves to even
    EXPECT_EQ(panel->SizeHeight(), 2000);
    EXPECT_EQ(panel->height(), 26); // still closed

    panel->setPanelOpen(true);
    // The height written while closed takes effect on opening: 2000 / 15 = 133.3, so 133 pixels.
    EXPECT_EQ(panel->height(), 133);
    EXPECT_TRUE(expandidos.isEmpty());
}

TEST_F(ControlPanelXPPrueba, WithoutExpandTheButtonHidesAndTheStateStays)
{
    panel->setPanelOpen(false);

    panel->setCanExpand(false);

    EXPECT_FALSE(botonCabecera()->isVisible());
    EXPECT_FALSE(panel->PanelOpen());
    EXPECT_EQ(panel->height(), 26);
}

TEST_F(ControlPanelXPPrueba, HeaderGradientAndShadowLines)
{
    panel->setHeaderColor(0x808080);
    panel->setBrightness(4);

    const QImage imagen = panel->grab().toImage();
    const int x = imagen.width() / 2;

    for (int y = 1; y <= 8; ++y) {
        EXPECT_EQ(QColor(imagen.pixel(x, y)), QColor(255, 255, 255)) << "row " << y;
    }
    // The grey falls from 252 here to 196 at row 23, 56 over 14 rows, or 4 a row, the brightness
    // set above. One row further up would be 256, past the limit, which fits the white rows.
    EXPECT_EQ(QColor(imagen.pixel(x, 9)), QColor(252, 252, 252));
    EXPECT_EQ(QColor(imagen.pixel(x, 23)), QColor(196, 196, 196));
    // Read from the panel's own palette, so the three shadow rows, lighter towards the bottom,
    // hold under any theme.
    const QColor cara = panel->palette().color(QPalette::Button);
    EXPECT_EQ(QColor(imagen.pixel(x, 24)), ControlPanelXP::AjustarColor(cara, -150));
    EXPECT_EQ(QColor(imagen.pixel(x, 25)), ControlPanelXP::AjustarColor(cara, -100));
    EXPECT_EQ(QColor(imagen.pixel(x, 26)), ControlPanelXP::AjustarColor(cara, -50));
}

TEST(ControlPanelXPColores, BrightnessAndColourArithmetic)
{
    // The sign is dropped and the size capped at 10.
    EXPECT_EQ(ControlPanelXP::NormalizarBrillo(15), 10);
    EXPECT_EQ(ControlPanelXP::NormalizarBrillo(-3), 3);
    EXPECT_EQ(ControlPanelXP::NormalizarBrillo(7), 7);
    // The amount is added to each channel and held within 0 to 255: 250 + 50 stops at 255, and
    // below 20 - 50 stops at 0.
    EXPECT_EQ(ControlPanelXP::AjustarColor(QColor(100, 20, 250), 50), QColor(150, 70, 255));
    EXPECT_EQ(ControlPanelXP::AjustarColor(QColor(100, 20, 250), -50), QColor(50, 0, 200));
    int r, g, b;
    // Red sits in the lowest byte and blue in the highest, so 0x123456 gives red 0x56.
    ControlPanelXP::SepararColor(0x123456, r, g, b);
    EXPECT_EQ(QColor(r, g, b), QColor(0x56, 0x34, 0x12));
}

TEST_F(ControlPanelXPPrueba, PropertiesRoundTrip)
{
    panel->setCanExpand(false);
    panel->setBrightness(15);

    const QVariantMap guardado = panel->GuardarPropiedades();

    // Brightness was written as 15 and is saved as already capped; the height is saved in twips.
    EXPECT_EQ(guardado, (QVariantMap{{QStringLiteral("Caption"), QStringLiteral("Sucursales")},
                                     {QStringLiteral("CanExpand"), false},
                                     {QStringLiteral("Height"), 1500.0},
                                     {QStringLiteral("Brightness"), 10}}));
    ControlPanelXP otro(&ventana);
    otro.setObjectName(QStringLiteral("pnlSucursales"));
    otro.LeerPropiedades(guardado);
    EXPECT_EQ(otro.GuardarPropiedades(), guardado);
    EXPECT_EQ(otro.height(), 100);
}
