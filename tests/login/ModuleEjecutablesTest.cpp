#include "login/ModuleEjecutables.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

namespace {

class ModuleEjecutablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Paths::setProgramFolder(programa.path());
        procesos = std::make_shared<FakeProcesses>();
        platform::Processes::install(procesos);
    }
    QString crear(const QString &nombre)
    {
        const QString ruta = programa.path() + "/" + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return ruta;
    }

    QTemporaryDir programa;
    std::shared_ptr<FakeProcesses> procesos;
};

TEST_F(ModuleEjecutablesTest, ElMaestroArrancaLosProgramasHermanosQueNoCorren)
{
    const QString sincronizador = crear("SincronizadorZafiro");
    cfg().cfgDireccionWamp = crear("wamp-manager");
    Estacion::RolEstacion = "MAESTRO";

    ModuleEjecutables::VerificarProgramasHermanos();

    EXPECT_EQ(procesos->running.size(), 2) << procesos->running.join(", ").toStdString();
    EXPECT_EQ(procesos->running.filter("SincronizadorZafiro").size(), 1);
    EXPECT_EQ(procesos->running.filter("wamp-manager").size(), 1);
}

TEST_F(ModuleEjecutablesTest, NoArrancaLoQueYaCorreNiEnOtrasEstaciones)
{
    crear("Sync2.exe");
    cfg().cfgNombreSincronizador = "Sync2";
    procesos->running = {"SYNC2.EXE", "wampmanager.exe"};
    cfg().cfgDireccionWamp = crear("wamp-manager");
    Estacion::RolEstacion = "MAESTRO";

    ModuleEjecutables::VerificarProgramasHermanos();
    EXPECT_EQ(procesos->running.size(), 2);

    procesos->running.clear();
    for (const char *rol : {"", "TERMINAL", "SOPORTE", "maestro"}) {
        Estacion::RolEstacion = QString::fromLatin1(rol);
        ModuleEjecutables::VerificarProgramasHermanos();
    }
    EXPECT_TRUE(procesos->running.isEmpty());
}

TEST_F(ModuleEjecutablesTest, UnEjecutableQueNoExisteSeSaltaSinAviso)
{
    cfg().cfgDireccionWamp = programa.path() + "/no-existe";
    Estacion::RolEstacion = "MAESTRO";

    ModuleEjecutables::VerificarProgramasHermanos();

    EXPECT_TRUE(procesos->running.isEmpty());
    EXPECT_EQ(ModuleEjecutables::nombreSincronizador(), "SincronizadorZafiro");
}

} // namespace
