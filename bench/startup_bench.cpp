// The start-up of a station, from nothing open to a login screen that takes a code: the file
// `acceso`, opening the database, the schema check, the first settings group, the login screen
// and the start-up pulse (second settings group and the loads the pulse does), with a catalogue
// of 1,000 products on sale for the pulse to load.
#include "catalogue/ProductosVenta.h"
#include "login/InicioAplicacion.h"
#include "screens/login/Frmmesero.h"
#include "screens/login/frmPreLoad.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include "support/BaseDatosPrueba.h"

#include "SentenciasDeLaLlamada.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

// A station whose database is sound has nothing to tell the operator at start-up.
class SinAvisos final : public InicioAplicacion::Avisos {
public:
    void mensaje(bool, const QString &) override {}
    bool ofrecerCompactacion() override { return false; }
};

constexpr int kProductos = 1000;

// A catalogue of a restaurant of some size: products in categories and areas, every other one
// with two side-dish groups.
bool llenarCatalogo()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int i = 1; i <= kProductos; ++i) {
        const QString codigo = QString::number(10010000 + i);
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad, Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, "
                   "Precio8, Precio9, ImpX, ImpVr, Bloquear, Actualiza) VALUES (?, ?, ?, ?, ?, "
                   "0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, FALSE, 'X')",
                   {codigo, QStringLiteral("PRODUCTO %1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("GRUPO %1 > CATEGORIA %2").arg(i % 7).arg(i % 23),
                    i % 2 ? QStringLiteral("COCINA") : QStringLiteral("BAR"), double(1000 + i)});
        if (i % 2 == 0) {
            for (int linea = 0; linea < 4; ++linea) {
                db.comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                           "Medida, Tipo, NombreGrupo) VALUES (?, '', ?, '', 1, 'PORCION', ?, '')",
                           {codigo, QString::number(20010000 + linea),
                            QStringLiteral("VARIABLE %1").arg(1 + linea % 2)});
            }
        }
    }
    return t.commit();
}

// The station's program folder; on PostgreSQL its `acceso` names the server's database.
QTemporaryDir &programa()
{
    static QTemporaryDir dir;
    return dir;
}

std::optional<BaseDatosPrueba> &baseDelServidor()
{
    static std::optional<BaseDatosPrueba> base;
    return base;
}

// What the start-up sends once connected (the settings, the login screen, the pulse), caught on
// the first start.
std::vector<piso::Sentencia> &sentenciasDelArranque()
{
    static std::vector<piso::Sentencia> s;
    return s;
}

void BM_ArranqueHastaElIngreso(benchmark::State &state)
{
    int productos = 0;
    platform::Paths::setProgramFolder(programa().path());
    SinAvisos avisos;
    // Once, for every repetition: the station's database exists already (created and seeded by
    // a first start), with a catalogue for the pulse to load as the products on sale.
    if (sentenciasDelArranque().empty()) {
        QString error;
        if (!InicioAplicacion::CargarConfiguracionInicial(&error, avisos) || !llenarCatalogo()) {
            state.SkipWithError(error.isEmpty() ? "catalogue not written"
                                                : error.toStdString().c_str());
            return;
        }
        piso::destino() = Estacion::RutaBaseDatos;
        sentenciasDelArranque() = piso::sentenciasDe([] {
            DAO_XX0100().VariablesEntorno();
            Frmmesero login;
            login.Load();
            frmPreLoad::pulso();
        });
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
        productos = int(ProductosVenta().size());
        ConexionBD().cerrar();
        setConexionBD(nullptr);
    }
    if (productos != kProductos) {
        state.SkipWithError("the pulse did not load every product on sale");
    }
    state.counters["productos_en_venta"] = productos;
}
BENCHMARK(BM_ArranqueHastaElIngreso)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ArranqueHastaElIngreso_piso(benchmark::State &state)
{
    if (sentenciasDelArranque().empty()) {
        state.SkipWithError("the start-up was not run first");
        return;
    }
    for (auto _ : state) {
        if (!piso::leerTodas(sentenciasDelArranque())) {
            state.SkipWithError("a statement failed");
            break;
        }
        {
            QWidget ventana;
            auto *rejilla = new QGridLayout(&ventana);
            rejilla->addWidget(new QLineEdit(&ventana), 0, 0, 1, 3);
            for (int i = 0; i < 12; ++i) {
                rejilla->addWidget(new QPushButton(QString::number(i), &ventana), 1 + i / 3, i % 3);
            }
            ventana.resize(1024, 768);
            ventana.show();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(ventana.isVisible());
        }
        piso::cerrar();
    }
    state.counters["sentencias"] = double(sentenciasDelArranque().size());
}
BENCHMARK(BM_ArranqueHastaElIngreso_piso)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    if (BaseDatosPrueba::motorPostgres()) {
        // A station of a server: its database made by the migrations, named in `acceso`.
        BaseDatosPrueba &base = baseDelServidor().emplace();
        if (!base.error().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(base.error()));
            return 1;
        }
        QFile acceso(programa().filePath(QStringLiteral("acceso")));
        if (!acceso.open(QIODevice::WriteOnly) ||
            acceso.write((base.destino() + QStringLiteral("\nESTACION-BAR:MAESTRO\n")).toUtf8()) <
                0) {
            return 1;
        }
    }
    std::fprintf(stderr, "engine: %s\n",
                 BaseDatosPrueba::motorPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    piso::cerrar();
    setConexionBD(nullptr);
    baseDelServidor().reset();
    return 0;
}
