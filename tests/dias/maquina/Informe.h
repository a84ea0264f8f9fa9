#pragma once

#include "data/MessagePresenter.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest-spi.h>

class Bitacora;
class ScriptedPresenter;

// What one step of the day showed and whether it did what the generator expected of it: it
// succeeded, met no box the script did not answer and left no answer of the script unused. A
// station of several may also be refused: another station changed what it worked on since the
// screen read it, and the program says so and keeps nothing; the step then fails no check of its
// own (the machine checks that it left nothing).
struct Informe {
    // The check "operacion" failed at this step; fallas says why, one finding each.
    bool falla = false;
    QStringList fallas;
    // Refused and told to its operator: what the boxes and the banners said.
    bool rechazada = false;
    QStringList avisos;

    // The step ran with the failed checks of the test framework caught, not reported: a failed
    // check met inside an operation is a box the program was not expected to show.
    static bool interceptar(const std::function<bool()> &accion,
                            testing::TestPartResultArray &cajas);

    // What the step showed goes to the log; the dialogs are cleared for the next step.
    // variasEstaciones: a failed step that told its operator why is a refusal.
    static Informe de(bool ok, const testing::TestPartResultArray &cajas,
                      ScriptedPresenter &dialogos, Bitacora &bitacora, bool variasEstaciones);
};
