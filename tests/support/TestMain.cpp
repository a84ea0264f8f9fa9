// The main of every test executable: a QApplication on the offscreen platform (widgets, clipboard
// and timers work without a display), then GoogleTest.
#include "support/BaseDatosPrueba.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int check = BaseDatosPrueba::comprobarMotor();
    if (check != 0)
        return check;
    return RUN_ALL_TESTS();
}
