/*
 * Checks what the start-up pulse loads for a given operating mode and station role. Each case
 * writes its options and one product to the database, runs frmPreLoad::pulso() and then looks at
 * three results: the products on sale, the calls to the tablet-order hook and the tablet flag in
 * the configuration. A separate test covers the map's zones. Role and mode must be in place before
 * the pulse, since it chooses what to load from them.
 */
#include "screens/login/frmPreLoad.h"

#include "catalogue/FichaProducto.h"
#include "catalogue/ProductosVenta.h"
#include "screens/login/EnlacesInicio.h"
#include "ordertaking/ModuleMesas.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

// The first four fields are a case's label and inputs; productos and tablet are the results
// expected from it.
struct CasoPulso {
    const char *nombre;
    const char *rol;
    const char *modo;
    const char *comandaTablet;
    bool productos;
    bool tablet;
};

class PulsoTest : public PruebaConBase, public ::testing::WithParamInterface<CasoPulso> {};

TEST_P(PulsoTest, CargaLoQueElModoYElRolPiden)
{
    const CasoPulso &c = GetParam();
    // Rows already present under these two names are removed first, so the values inserted next
    // are the only ones the pulse can find.
    ConexionBD().comando(
        "DELETE FROM XX0100 WHERE NOMBRE IN ('Modo Funcionamiento', 'Comanda Tablet')");
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Modo "
                         "Funcionamiento', ?, ' ', 0), ('Comanda Tablet', ?, ' ', 0)",
                         {QString::fromLatin1(c.modo), QString::fromLatin1(c.comandaTablet)});
    ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                         "PrecioUnidad, ImpX, ImpVr, Bloquear) VALUES ('10010001', 'TINTO', "
                         "'BEBIDAS', 'BAR', 2500, 1, 0, FALSE)");
    Estacion::RolEstacion = QString::fromLatin1(c.rol);
    int tablet = 0;
    // The hook is replaced by a counter, which tells a single call from none and also from a
    // repeated one.
    EnlacesInicio::actuales().cargarComandaTablet = [&] { ++tablet; };
    // The mode belongs to the first group, loaded before the pulse.
    cfg().cfgModoFuncionamiento = QString::fromLatin1(c.modo).toInt();

    frmPreLoad::pulso();

    QStringList enVenta;
    for (const FichaProducto &p : ProductosVenta()) {
        enVenta << p.NombreProducto;
    }
    // TINTO is in the database in every case, so an empty list means that the mode kept the
    // products from being loaded.
    EXPECT_EQ(enVenta, c.productos ? QStringList{"TINTO"} : QStringList{});
    EXPECT_EQ(tablet, c.tablet ? 1 : 0);
    // The flag follows the stored option whatever the role: in the case "Ordinaria" it is true
    // although the hook is not called.
    EXPECT_EQ(cfg().cfgComandaTablet, QString::fromLatin1(c.comandaTablet) == "1");
}

TEST_F(PruebaConBase, ElPulsoCargaLasZonasDelMapa)
{
    ConexionBD().comando("INSERT INTO ZONAS (id, Nombre) VALUES ('0', 'SALON'), ('1', 'TERRAZA')");

    frmPreLoad::pulso();

    ASSERT_EQ(ListaZonas().size(), 2);
    EXPECT_EQ(ListaZonas().at(1).Nombre, QStringLiteral("TERRAZA"));
}

// The hook runs only when role and option agree: MAESTRO with "1" calls it once, MAESTRO with "0"
// does not, and TERMINAL with "1" does not. The lambda uses each case's nombre as its test name,
// so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, PulsoTest,
    ::testing::Values(CasoPulso{"Ordinaria", "", "0", "1", true, false},
                      CasoPulso{"Maestro", "MAESTRO", "0", "1", true, true},
                      CasoPulso{"Soporte", "SOPORTE", "0", "1", true, true},
                      // "MAESTRO" exactly as written, "SOPORTE" in any letter case.
                      CasoPulso{"SoporteMinusculas", "Soporte", "0", "1", true, true},
                      CasoPulso{"MaestroMinusculas", "maestro", "0", "1", true, false},
                      CasoPulso{"Terminal", "TERMINAL", "0", "1", true, false},
                      CasoPulso{"MaestroSinTablet", "MAESTRO", "0", "0", true, false},
                      CasoPulso{"ModoIndustrial", "MAESTRO", "4", "0", false, false}),
    [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
