/*
 * Checks how PulsacionLarga tells a long press from a click on a watched button. Simulated touches
 * vary in duration and movement, and the test counts clicks and long-press signals after the
 * finger lifts.
 */
#include "controls/PulsacionLarga.h"

#include "support/ui/TocarPantalla.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// One touch: how long it is held, how far the finger travels, and the expected counts of clicks
// and long presses.
struct Toque {
    const char *nombre;
    int milisegundos;
    QPoint recorrido;
    int clics;
    int largas;
};

class PulsacionLargaTest : public ::testing::TestWithParam<Toque> {};

TEST_P(PulsacionLargaTest, UnDedoSostenidoYQuietoEsLaPulsacionLargaYNoUnClic)
{
    const Toque &t = GetParam();
    QPushButton boton(QStringLiteral("SOPA"));
    boton.resize(120, 64);
    boton.show();
    PulsacionLarga vigia;
    vigia.vigilar(&boton);
    int clics = 0;
    QList<QWidget *> largas;
    QObject::connect(&boton, &QPushButton::clicked, [&clics] { ++clics; });
    QObject::connect(&vigia, &PulsacionLarga::larga, [&largas](QWidget *w) { largas << w; });

    tocar::mantener(&boton, t.milisegundos, t.recorrido);

    EXPECT_EQ(clics, t.clics);
    EXPECT_EQ(largas.size(), t.largas);
    if (!largas.isEmpty()) {
        EXPECT_EQ(largas.first(), &boton);
    }
    // A swallowed click must not leave the button looking pressed, nor suppress the click of the
    // following touch.
    EXPECT_FALSE(boton.isDown());
    // The next touch is a plain click again.
    tocar::mantener(&boton, 100);
    EXPECT_EQ(clics, t.clics + 1);
}

// The limit is 600 ms inclusive: 599 still clicks. A drift of (6, 5) is tolerated, while 30 pixels
// cancels the long press and gives the click back.
INSTANTIATE_TEST_SUITE_P(
    Toques, PulsacionLargaTest,
    ::testing::Values(Toque{"Breve", 120, {}, 1, 0}, Toque{"CasiLarga", 599, {}, 1, 0},
                      Toque{"Larga", 600, {}, 0, 1}, Toque{"MuyLarga", 3000, {}, 0, 1},
                      Toque{"LargaConTemblor", 900, {6, 5}, 0, 1},
                      Toque{"LargaArrastrada", 900, {30, 0}, 1, 0}),
    [](const ::testing::TestParamInfo<Toque> &i) { return std::string(i.param.nombre); });

} // namespace
