#include "login/InicioAplicacion.h"

#include "login/InstanciaUnica.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QFile>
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
    bool ofrecerCompactacion() override
    {
        anotados << QStringLiteral("compactacion");
        return compacta;
    }

    bool compacta = false;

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

// The compaction's notice says that the program closes: after a compaction start-up ends there,
// without opening the database or telling of any fault.
TEST(InicioAplicacionTest, TrasCompactarElInicioTerminaComoDiceSuAviso)
{
    QTemporaryDir programa;
    // Without its folder (a full disk) the sparse file would land at the root of the disk.
    ASSERT_TRUE(programa.isValid()) << programa.errorString().toStdString();
    platform::Paths::setProgramFolder(programa.path());
    const QString ruta = programa.path() + "/Grande.db";
    QFile grande(ruta);
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(600'500'001)); // a sparse file: no disk is spent
    grande.close();
    QFile acceso(programa.path() + "/acceso");
    ASSERT_TRUE(acceso.open(QIODevice::WriteOnly));
    acceso.write((ruta + "\nESTACION-BAR:MAESTRO\n").toUtf8());
    acceso.close();
    AvisosAnotados avisos;
    avisos.compacta = true;
    QString error = QStringLiteral("sucio");

    EXPECT_FALSE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos));

    EXPECT_EQ(avisos.anotados, QStringList{"compactacion"});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_FALSE(hayConexionBD() && ConexionBD().isOpen());
}

} // namespace
