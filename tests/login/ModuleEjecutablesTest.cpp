/*
 * Exercises the start of the sibling programs, a synchroniser and a WAMP manager, against a fake
 * process list, so what was started is read from its running list. The base fixture supplies a
 * temporary program folder and creates files in it; two parameterised fixtures extend it with bad
 * synchroniser names and with good and bad program paths. Each test sets the settings and the
 * station role first, then calls VerificarProgramasHermanos, which acts on them. A Qt message
 * handler collects the log where refusals are counted.
 */
#include "login/ModuleEjecutables.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QDir>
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
        // The fake must be in place before a test calls the module. The fixture keeps its own
        // shared pointer to it, so tests can preset and read the running list.
        platform::Processes::install(procesos);
    }
    // An executable file in the program folder (or at that path when it holds a "/").
    QString crear(const QString &nombre, bool ejecutable = true)
    {
        const QString ruta = nombre.startsWith('/') ? nombre : programa.path() + "/" + nombre;
        QFile f(ruta);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (ejecutable) {
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        return ruta;
    }

    // Owns the folder on disk: it and the files created inside are removed when the fixture is
    // destroyed.
    QTemporaryDir programa;
    std::shared_ptr<FakeProcesses> procesos;
};

TEST_F(ModuleEjecutablesTest, ElMaestroArrancaLosProgramasHermanosQueNoCorren)
{
    // No synchroniser name is set in this test, so the file carries the default name that
    // nombreSincronizador returns.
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
    // Running names are matched without regard to case or the .exe ending: "SYNC2.EXE" counts as
    // the configured "Sync2". Likewise "wampmanager.exe" keeps the wamp-manager file from being
    // started.
    procesos->running = {"SYNC2.EXE", "wampmanager.exe"};
    cfg().cfgDireccionWamp = crear("wamp-manager");
    Estacion::RolEstacion = "MAESTRO";

    ModuleEjecutables::VerificarProgramasHermanos();
    EXPECT_EQ(procesos->running.size(), 2);

    // With the list emptied, both programs could be started again, so only the role can hold them
    // back. The lower-case "maestro" shows that the role is compared exactly.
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

// A function-local static, because a Qt message handler is a plain function pointer: the lambda
// below can capture nothing and needs a list it can reach by name.
QStringList &registro()
{
    static QStringList lineas;
    return lineas;
}

// Collects the log lines of one test.
class RegistroCapturado {
public:
    RegistroCapturado()
    {
        // The list outlives each capture, so lines left by an earlier test must go first.
        registro().clear();
        m_anterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { registro() << m; });
    }
    // Puts the earlier handler back even when a failed ASSERT leaves the test early.
    ~RegistroCapturado() { qInstallMessageHandler(m_anterior); }

private:
    QtMessageHandler m_anterior;
};

struct CasoNombre {
    const char *nombre;
    const char *ajuste;
};

// WithParamInterface adds only the parameter, since the base fixture already derives from
// ::testing::Test; TestWithParam would bring that base in twice.
class NombreSincronizadorRechazado : public ModuleEjecutablesTest,
                                     public ::testing::WithParamInterface<CasoNombre> {};

// The synchroniser is a file of the program folder: a stored name that reaches elsewhere is never
// run, even when a program exists there, and the refusal is logged once, not at every pulse.
TEST_P(NombreSincronizadorRechazado, NoSeArrancaYSeRegistraUnaSolaVez)
{
    QTemporaryDir fuera;
    ASSERT_TRUE(QDir(programa.path()).mkpath("sub"));
    // These three files really exist and are executable, so a refusal of the absolute or subfolder
    // name cannot be explained by a missing program.
    crear(fuera.path() + "/y.sh");
    crear("sub/x");
    crear("y.sh");
    // The outside folder gets its path only at run time, so the case table holds the word FUERA
    // and it is replaced here.
    cfg().cfgNombreSincronizador =
        QString::fromUtf8(GetParam().ajuste).replace("FUERA", fuera.path());
    Estacion::RolEstacion = "MAESTRO";
    RegistroCapturado capturado;

    for (int pulso = 0; pulso < 3; ++pulso) {
        ModuleEjecutables::VerificarProgramasHermanos();
    }

    EXPECT_TRUE(procesos->running.isEmpty()) << procesos->running.join(", ").toStdString();
    // Three pulses must leave one line in total. It is an ASSERT because the next check reads
    // element 0.
    ASSERT_EQ(registro().size(), 1) << registro().join("\n").toStdString();
    EXPECT_THAT(
        registro().at(0).toStdString(),
        ::testing::HasSubstr("No se inicia el programa del ajuste \"Nombre Sincronizador\""));
}

INSTANTIATE_TEST_SUITE_P(Casos, NombreSincronizadorRechazado,
                         ::testing::Values(CasoNombre{"SubeCarpetas", "../../../x/y.sh"},
                                           CasoNombre{"RutaAbsoluta", "FUERA/y.sh"},
                                           CasoNombre{"Subcarpeta", "sub/x"},
                                           CasoNombre{"BarraInvertida", "sub\\x"},
                                           CasoNombre{"PuntoPunto", ".."}),
                         [](const auto &i) { return std::string(i.param.nombre); });

struct CasoRuta {
    const char *nombre;
    int tipo; // 0 relative, 1 missing, 2 folder, 3 not executable, 4 good
    bool arranca;
};

class RutaDeProgramaGuardada : public ModuleEjecutablesTest,
                               public ::testing::WithParamInterface<CasoRuta> {};

// "Direccion Wamp" (and the remote-support tool) run only from a full path to an existing
// regular executable file, started directly; anything else is refused and logged once.
TEST_P(RutaDeProgramaGuardada, SoloUnaRutaCompletaAUnEjecutableSeArranca)
{
    QString ruta;
    switch (GetParam().tipo) {
    case 0:
        ruta = "wamp-manager";
        // The file exists in the program folder, so this case is refused for its relative path and
        // not for a missing file.
        crear("wamp-manager");
        break;
    case 1:
        ruta = programa.path() + "/no-existe";
        break;
    case 2:
        ruta = programa.path();
        break;
    case 3:
        ruta = crear("wamp-texto", false);
        break;
    default:
        ruta = crear("wamp-manager");
        break;
    }
    cfg().cfgDireccionWamp = ruta;
    // Being refused as well, the synchroniser never enters the running list, so that list is empty
    // exactly when the WAMP path was refused.
    crear("SincronizadorZafiro.exe", false); // present but not executable: skipped, logged
    Estacion::RolEstacion = "MAESTRO";
    RegistroCapturado capturado;

    ModuleEjecutables::VerificarProgramasHermanos();
    // The second pulse would add a second line if the refusal were not remembered.
    ModuleEjecutables::VerificarProgramasHermanos();

    EXPECT_EQ(procesos->running.isEmpty(), !GetParam().arranca)
        << procesos->running.join(", ").toStdString();
    // Filtered by setting name, because the refused synchroniser writes to the same log.
    EXPECT_EQ(registro().filter("Direccion Wamp").size(), GetParam().arranca ? 0 : 1)
        << registro().join("\n").toStdString();
    // The same path rule applies under another setting name; a refused path comes back as an empty
    // string.
    EXPECT_EQ(ModuleEjecutables::programaConfigurado("Direccion TeamViewer", ruta).isEmpty(),
              !GetParam().arranca);
}

INSTANTIATE_TEST_SUITE_P(Casos, RutaDeProgramaGuardada,
                         ::testing::Values(CasoRuta{"Relativa", 0, false},
                                           CasoRuta{"NoExiste", 1, false},
                                           CasoRuta{"EsUnaCarpeta", 2, false},
                                           CasoRuta{"NoEjecutable", 3, false},
                                           CasoRuta{"EjecutableCompleto", 4, true}),
                         [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
