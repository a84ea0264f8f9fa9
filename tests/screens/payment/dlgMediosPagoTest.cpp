/*
 * Checks three pickers, one for the means of payment and two for courtesies. Each is filled by
 * Cargar, from the settings or from table XX0100, and leaves the caption picked in a public string
 * that the caller reads. The first two are loaded twice on the same object, to show that a new
 * showing works after an earlier one.
 */
#include "screens/payment/dlgMediosPago.h"
#include "screens/payment/dlgCortesiaNombres.h"
#include "screens/payment/dlgTipoCortesia.h"

#include "controls/MatrizBotones.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QPushButton>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

MedioPago medio(const QString &nombre, const QString &vr)
{
    MedioPago m;
    m.descripcion = nombre;
    m.Vr = vr;
    m.visible = true;
    return m;
}

class PickersPagoTest : public PruebaConBase {};

TEST_F(PickersPagoTest, LosMediosDePagoSonUnBotonCadaUnoYElResaltadoEsElPrimero)
{
    cfg().cfgMediosPago = {medio("Efectivo", "0"), medio("Tarjeta", "1"), medio("Bono", "2")};
    dlgMediosPago dialogo;
    dialogo.Cargar();
    dialogo.show();

    QStringList captions;
    // Three means give four buttons: 0 to 2 are the means, and 3 is the highlight, which repeats
    // the first caption.
    for (int i = 0; i <= 3; ++i) {
        captions
            << dialogo.findChild<QPushButton *>(QStringLiteral("BtnMedioPago_%1").arg(i))->text();
    }
    EXPECT_THAT(captions, ElementsAre("Efectivo", "Tarjeta", "Bono", "Efectivo"));
    auto *resalte = dialogo.findChild<QPushButton *>("BtnMedioPago_3");
    // The highlight lies exactly over the first button, so pressing it must choose the same means.
    EXPECT_EQ(resalte->geometry(), dialogo.findChild<QPushButton *>("BtnMedioPago_0")->geometry());
    EXPECT_GE(resalte->height(), 48);
    resalte->click();
    EXPECT_EQ(dialogo.NombreMedioPago, "Efectivo");

    cfg().cfgMediosPago = {medio("Efectivo", "0")};
    dialogo.Cargar();
    EXPECT_TRUE(dialogo.NombreMedioPago.isEmpty()) << "each showing starts without a choice";
    // findChild still finds a button whose deletion is only scheduled, so the old ones must be
    // gone by the time Cargar returns.
    EXPECT_EQ(dialogo.findChild<QPushButton *>("BtnMedioPago_2"), nullptr)
        << "the buttons are built anew";
    dialogo.findChild<QPushButton *>("BtnMedioPago_0")->click();
    EXPECT_EQ(dialogo.NombreMedioPago, "Efectivo");
}

TEST_F(PickersPagoTest, SinConceptosDeCortesiaOfreceLosTresDeSiempreYCerrarNoEligeNinguno)
{
    dlgCortesiaNombres dialogo;
    dialogo.Cargar();
    dialogo.show();
    MatrizBotones *m = dialogo.mtzCortesias();

    ASSERT_EQ(m->NumeroElementos(), 3);
    EXPECT_EQ(m->Caption(0), "Cortesia");
    EXPECT_EQ(m->Caption(1), "Consumo Administrativo");
    EXPECT_EQ(m->Caption(2), "Consumo Empleados");
    // Closing without a pick leaves the string empty, which is how the caller knows that no
    // courtesy was chosen.
    dialogo.close();
    EXPECT_TRUE(dialogo.Cortesia.isEmpty());

    dialogo.Cargar();
    m->selectIndex(1);
    EXPECT_EQ(dialogo.Cortesia, "Consumo Administrativo");
}

TEST_F(PickersPagoTest, ElSelectorDeCortesiasViejoOfreceLosConceptosConfigurados)
{
    ASSERT_EQ(
        ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES "
                             "('Cortesia1', 'CUMPLEAÑOS', ' '), ('Cortesia2', 'SOCIOS', ' ')"),
        2);
    dlgTipoCortesia dialogo;
    dialogo.Cargar();

    EXPECT_EQ(dialogo.windowTitle(), "Cortesias");
    ASSERT_EQ(dialogo.mtzCortesias()->NumeroElementos(), 2);
    // Indexes start at 0, so 1 is the second concept inserted; the result is its DESCRIPCION, not
    // its NOMBRE.
    dialogo.mtzCortesias()->selectIndex(1);
    EXPECT_EQ(dialogo.cortesiaSeleccionada, "SOCIOS");
}

} // namespace
