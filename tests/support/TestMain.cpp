// The main of every test executable, on the offscreen platform (clipboard, fonts and timers work
// without a display; so do widgets in the screen tests), then GoogleTest. The tests of logic
// libraries run under a QGuiApplication: they link no widget library (nor the print service's
// printers, which bring it). Every test starts and ends with the process-wide values and seams
// of a fresh process.
#include "support/BaseDatosPrueba.h"
#include "support/ValoresProceso.h"

#ifdef ZAFIRO_PRUEBAS_PANTALLAS
#include "platform/print/SystemPrinters.h"

#include <QApplication>
using Aplicacion = QApplication;
#else
#include <QGuiApplication>
using Aplicacion = QGuiApplication;
#endif

#include <gtest/gtest.h>

namespace {

class Restablecimiento final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { ValoresProceso::restablecer(); }
    void OnTestEnd(const ::testing::TestInfo &) override { ValoresProceso::restablecer(); }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Aplicacion app(argc, argv);
#ifdef ZAFIRO_PRUEBAS_PANTALLAS
    // The screens run on the station's printers as the executable installs them; the logic
    // band's programs keep the printers the platform layer reaches by itself.
    platform::SystemPrinters::installForStation();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Restablecimiento);
    const int check = BaseDatosPrueba::comprobarMotor();
    if (check != 0) {
        return check;
    }
    return RUN_ALL_TESTS();
}
