/*
 * Checks the scale settings dialog in both directions: the saved port and model are selected on
 * opening, and accepting stores them while closing does not. Ports are kept by number but chosen
 * by position, one less.
 */
#include "screens/recipes/frmConfigBascula.h"

#include "PruebaBodega.h"

#include "data/DAO_XX0100.h"

#include <QComboBox>

namespace {

using frmConfigBasculaTest = PruebaBodega;

TEST_F(frmConfigBasculaTest, ElPuertoGuardadoSeEligeYSeGuardaPorSuNumero)
{
    DAO_XX0100().setPuertoBascula(3);
    DAO_XX0100().setReferenciaBascula(QStringLiteral("BBg - KD - TAC - 30"));
    // Overrides the device shown for COM3 only while the form is built and shown, then is removed
    // so later tests don't see it.
    qputenv("ZAFIRO_COM3", "/dev/ttyUSB0");
    frmConfigBascula form;
    form.show();
    qunsetenv("ZAFIRO_COM3");
    auto *puerto = control<QComboBox>(&form, "cboPuerto");
    auto *referencia = control<QComboBox>(&form, "cboReferencia");

    EXPECT_EQ(puerto->count(), 9);
    EXPECT_EQ(puerto->currentIndex(), 2);
    EXPECT_EQ(puerto->currentText(), "COM3  (/dev/ttyUSB0)");
    EXPECT_EQ(puerto->itemText(0), "COM1  (/dev/ttyS0)");
    EXPECT_EQ(referencia->currentText(), "BBg - KD - TAC - 30");

    // Position 8 is the ninth port, so "9" is what must be stored.
    puerto->setCurrentIndex(8);
    referencia->setCurrentText(QStringLiteral("OTRA 5"));
    pulsar(&form, "cmdAceptar");

    EXPECT_EQ(DAO_XX0100().getVariable("Puerto Bascula"), "9");
    EXPECT_EQ(DAO_XX0100().getReferenciaBascula(), "OTRA 5") << "a model typed is kept as typed";
    EXPECT_FALSE(form.isVisible());
}

// The selection is moved before leaving, so an empty variable proves that the change was
// discarded.
TEST_F(frmConfigBasculaTest, SinPuertoGuardadoEsElPrimeroYSalirNoGuarda)
{
    frmConfigBascula form;
    form.show();
    auto *puerto = control<QComboBox>(&form, "cboPuerto");
    EXPECT_EQ(puerto->currentIndex(), 0);

    puerto->setCurrentIndex(4);
    pulsar(&form, "cmdCerrar");

    EXPECT_TRUE(DAO_XX0100().getVariable("Puerto Bascula").isEmpty());
}

} // namespace
