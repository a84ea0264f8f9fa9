#include "data/RegimenTributario.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"

#include <gtest/gtest.h>

namespace {

// How one stored regime reads: as the establishment's setting "Regimen" (letter for letter) and
// as a counterparty's regime (any letter case).
struct CasoRegimen {
    const char *nombre;
    QString regimen;
    bool establecimiento;
    bool tercero;
    bool terceroSimplificado;
    QString enLista;
};

class RegimenTributarioTest : public ::testing::TestWithParam<CasoRegimen> {};

TEST_P(RegimenTributarioTest, ComunDelEstablecimientoYDelTercero)
{
    const CasoRegimen &c = GetParam();
    Configuracion configuracion;
    configuracion.cfgRegimen = c.regimen;
    FichaTercero tercero;
    tercero.regimen = c.regimen;

    EXPECT_EQ(configuracion.esRegimenComun(), c.establecimiento);
    EXPECT_EQ(tercero.esRegimenComun(), c.tercero);
    EXPECT_EQ(RegimenTributario::esSimplificadoTercero(c.regimen), c.terceroSimplificado);
    EXPECT_EQ(RegimenTributario::comoEnLista(c.regimen), c.enLista);
}

INSTANTIATE_TEST_SUITE_P(
    Regimenes, RegimenTributarioTest,
    ::testing::Values(
        CasoRegimen{"Comun", "Comun", true, true, false, "Comun"},
        CasoRegimen{"EnMinusculas", "comun", false, true, false, "Comun"},
        CasoRegimen{"EnMayusculas", "COMUN", false, true, false, "Comun"},
        CasoRegimen{"Simplificado", "Simplificado", false, false, true, "Simplificado"},
        CasoRegimen{"SimplificadoEnMayusculas", "SIMPLIFICADO", false, false, true, "Simplificado"},
        CasoRegimen{"ConBlancos", " Comun", false, false, false, " Comun"},
        CasoRegimen{"Vacio", "", false, false, false, ""},
        CasoRegimen{"OtroTexto", "Comun y corriente", false, false, false, "Comun y corriente"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
