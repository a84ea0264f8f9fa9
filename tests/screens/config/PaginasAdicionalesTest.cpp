/*
 * These tests check how the additional pages treat missing, invalid and empty values, both in the
 * stored settings and in the configuration loaded after applying. Defaults are filled in on
 * reading: an empty text is stored as empty and its default name appears when it is loaded again.
 */
#include "PruebaDialogo.h"

#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"

#include <gmock/gmock.h>

namespace {

class PaginasAdicionalesTest : public PruebaDialogo {};

TEST_F(PaginasAdicionalesTest, SinValorDomicilioSeMuestraYSeGuarda3000)
{
    // Zero deleted rows is accepted, since the test only needs the setting to be absent.
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Valor Domicilio'"), 0);
    abrir();
    EXPECT_EQ(caja("TextDomicilio")->text(), "3000");

    aplicar();

    EXPECT_EQ(valor("Valor Domicilio"), "3000");
    EXPECT_DOUBLE_EQ(cfg().cfgValorDomicilio, 3000);
}

TEST_F(PaginasAdicionalesTest, UnConceptoVacioSeGuardaVacioYVuelveComoDomicilio)
{
    // Text that is not a number gives the same 3000 as a missing row.
    guardar("Valor Domicilio", "no es numero");
    abrir();
    EXPECT_EQ(caja("TextDomicilio")->text(), "3000");
    caja("TextConceptoDomicio")->clear();
    caja("TextDomicilio")->setText("4500");

    aplicar();

    EXPECT_EQ(valor("Concepto Domicilio"), "");
    EXPECT_EQ(cfg().cfgConceptoDomicilio, "Domicilio");
    EXPECT_DOUBLE_EQ(cfg().cfgValorDomicilio, 4500);
    abrir();
    EXPECT_EQ(caja("TextConceptoDomicio")->text(), "Domicilio");
}

TEST_F(PaginasAdicionalesTest, UnNombreDePrecioVacioVuelveConSuNombrePorDefecto)
{
    abrir();
    caja("txtPrecio_2")->clear();
    caja("txtPrecio_0")->setText("Carta");

    aplicar();

    // The table keeps the empty name, while the configuration and the reopened page show "Precio
    // 2".
    EXPECT_EQ(valor("Precio2"), "");
    EXPECT_EQ(cfg().cfgListasPrecios.value(2), "Precio 2");
    EXPECT_EQ(cfg().cfgListasPrecios.value(0), "Carta");
    abrir();
    EXPECT_EQ(caja("txtPrecio_2")->text(), "Precio 2");
    EXPECT_EQ(caja("txtPrecio_0")->text(), "Carta");
}

TEST_F(PaginasAdicionalesTest, LosDigitosSeGuardanSinBlancosYDanElLargoDelPrefijo)
{
    abrir();
    auto *grupo = control<TextValidador>("txtDigitosGrupoInv");
    EXPECT_EQ(grupo->Caption(), "Digitos");
    // The blanks around the digit are removed before saving, so " 2 " is stored as "2" and reads
    // as the number 2.
    grupo->Text(" 2 ");
    control<TextValidador>("txtDigitosCodigoInv")->Text("5");

    aplicar();

    EXPECT_EQ(valor("Digitos Grupo Inv"), "2");
    EXPECT_EQ(cfg().cfgDigitosGrupoInv, 2);
    EXPECT_EQ(cfg().cfgDigitosPrefijoInv, 5);
    EXPECT_EQ(cfg().cfgDigitosCodigoInv, 5);
}

} // namespace
