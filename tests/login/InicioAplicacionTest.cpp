#include "login/EnlacesInicio.h"
#include "login/InicioAplicacion.h"
#include "login/InstanciaUnica.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CasoPulso {
    const char *nombre;
    const char *rol;
    const char *modo;
    const char *comandaTablet;
    bool productos;
    bool tablet;
};

class PulsoTest : public PruebaConBase, public ::testing::WithParamInterface<CasoPulso> {
protected:
    void TearDown() override
    {
        EnlacesInicio::actuales() = EnlacesInicio();
        PruebaConBase::TearDown();
    }
};

TEST_P(PulsoTest, CargaLoQueElModoYElRolPiden)
{
    const CasoPulso &c = GetParam();
    ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE IN ('Modo Funcionamiento', 'Comanda Tablet')");
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Modo Funcionamiento', ?, ' ', 0), ('Comanda Tablet', ?, ' ', 0)",
                         {QString::fromLatin1(c.modo), QString::fromLatin1(c.comandaTablet)});
    Estacion::RolEstacion = QString::fromLatin1(c.rol);
    int zonas = 0, productos = 0, tablet = 0;
    EnlacesInicio::actuales().cargarZonas = [&] { ++zonas; };
    EnlacesInicio::actuales().cargarProductosVenta = [&] { ++productos; };
    EnlacesInicio::actuales().cargarComandaTablet = [&] { ++tablet; };
    // The mode belongs to the first group, loaded before the pulse.
    cfg().cfgModoFuncionamiento = QString::fromLatin1(c.modo).toInt();

    InicioAplicacion::pulso();

    EXPECT_EQ(zonas, 1);
    EXPECT_EQ(productos, c.productos ? 1 : 0);
    EXPECT_EQ(tablet, c.tablet ? 1 : 0);
    EXPECT_EQ(cfg().cfgComandaTablet, QString::fromLatin1(c.comandaTablet) == "1");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PulsoTest,
    ::testing::Values(CasoPulso{"Ordinaria", "", "0", "1", true, false},
                      CasoPulso{"Maestro", "MAESTRO", "0", "1", true, true},
                      CasoPulso{"Soporte", "SOPORTE", "0", "1", true, true},
                      CasoPulso{"Terminal", "TERMINAL", "0", "1", true, false},
                      CasoPulso{"MaestroSinTablet", "MAESTRO", "0", "0", true, false},
                      CasoPulso{"ModoIndustrial", "MAESTRO", "4", "0", false, false}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST(TituloPrincipalTest, LlevaVersionEstablecimientoYRol)
{
    cfg().reset();
    cfg().cfgNombreEstablecimiento = "LA BRASA";
    Estacion::RolEstacion = "MAESTRO";

    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0 - LA BRASA (MAESTRO)");

    Estacion::RolEstacion.clear();
    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0 - LA BRASA ()");
    cfg().reset();
}

TEST(InicioAplicacionTest, UnaSegundaCopiaAvisaYTermina)
{
    QTemporaryDir dir;
    InstanciaUnica primera(dir.path() + "/ZafiroPOS.lock");
    InstanciaUnica segunda(dir.path() + "/ZafiroPOS.lock");
    QStringList avisos;
    const auto anterior = InicioAplicacion::avisoInstancia();
    InicioAplicacion::avisoInstancia() = [&avisos](const QString &t) { avisos << t; };

    EXPECT_TRUE(InicioAplicacion::verificarInstancia(primera));
    EXPECT_FALSE(InicioAplicacion::verificarInstancia(segunda));

    InicioAplicacion::avisoInstancia() = anterior;
    EXPECT_EQ(avisos, QStringList{"La Aplicación ya esta en ejecución"});
}

TEST(InicioAplicacionTest, LaCompactacionSeOfreceDesde600500001Bytes)
{
    EXPECT_FALSE(InicioAplicacion::requiereCompactacion(600'500'000));
    EXPECT_TRUE(InicioAplicacion::requiereCompactacion(600'500'001));
    EXPECT_FALSE(InicioAplicacion::requiereCompactacion(0));
}

} // namespace
