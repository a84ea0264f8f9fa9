#include "login/InicioAplicacion.h"

#include "login/InstanciaUnica.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What start-up told the operator, in order.
class AvisosAnotados final : public InicioAplicacion::Avisos {
public:
    void mensaje(bool critico, const QString &texto) override
    {
        anotados << (critico ? QStringLiteral("critico: ") : QStringLiteral("aviso: ")) + texto;
    }
    void ofrecerCompactacion() override { anotados << QStringLiteral("compactacion"); }

    QStringList anotados;
};

TEST(TituloPrincipalTest, LlevaVersionEstablecimientoYRol)
{
    cfg().cfgNombreEstablecimiento = "LA BRASA";
    Estacion::RolEstacion = "MAESTRO";

    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0 - LA BRASA (MAESTRO)");

    Estacion::RolEstacion.clear();
    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0 - LA BRASA ()");
}

TEST(InicioAplicacionTest, UnaSegundaCopiaAvisaYTermina)
{
    QTemporaryDir dir;
    InstanciaUnica primera(dir.path() + "/ZafiroPOS.lock");
    InstanciaUnica segunda(dir.path() + "/ZafiroPOS.lock");
    AvisosAnotados avisos;

    EXPECT_TRUE(InicioAplicacion::verificarInstancia(primera, avisos));
    EXPECT_FALSE(InicioAplicacion::verificarInstancia(segunda, avisos));

    EXPECT_EQ(avisos.anotados, QStringList{"aviso: La Aplicación ya esta en ejecución"});
}

TEST(InicioAplicacionTest, LaCompactacionSeOfreceDesde600500001Bytes)
{
    EXPECT_FALSE(InicioAplicacion::requiereCompactacion(600'500'000));
    EXPECT_TRUE(InicioAplicacion::requiereCompactacion(600'500'001));
    EXPECT_FALSE(InicioAplicacion::requiereCompactacion(0));
}

} // namespace
