// The start-up of a station, from nothing open to a login screen that takes a code: the file
// `acceso`, opening the database, the schema check, the first settings group, the login screen
// and the start-up pulse (second settings group and the loads the pulse does).
#include "login/InicioAplicacion.h"
#include "login/ui/Frmmesero.h"
#include "login/ui/frmPreLoad.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A station whose database is sound has nothing to tell the operator at start-up.
class SinAvisos final : public InicioAplicacion::Avisos {
public:
    void mensaje(bool, const QString &) override {}
    bool ofrecerCompactacion() override { return false; }
};

void BM_ArranqueHastaElIngreso(benchmark::State &state)
{
    QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    SinAvisos avisos;
    {
        // The station's database exists already (created and seeded by a first start).
        QString error;
        if (!InicioAplicacion::CargarConfiguracionInicial(&error, avisos)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        ConexionBD().cerrar();
        setConexionBD(nullptr);
    }
    for (auto _ : state) {
        cfg().reset();
        Estacion::reset();
        QString error;
        if (!InicioAplicacion::CargarConfiguracionInicial(&error, avisos)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        {
            Frmmesero login;
            login.Load();
            frmPreLoad::pulso();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(login.isVisible());
        }
        ConexionBD().cerrar();
        setConexionBD(nullptr);
    }
}
BENCHMARK(BM_ArranqueHastaElIngreso)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
