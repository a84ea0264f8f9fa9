// The list of products on sale, loaded at every start and after every edit of the product list,
// from a catalogue of 5,000 products of which every other one has two side-dish groups, beside
// its floor: the statements the load sends, run through a bare Qt Sql connection. Runs on
// SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "catalogue/DAO_Productos.h"
#include "catalogue/ProductosVenta.h"
#include "recipes/DAO_Rzs.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include "SentenciasDeLaLlamada.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Also the size the loaded list is checked against.
constexpr int kProductos = 5000;

// Written in statements of many rows, so that a server is not asked 15,000 times.
bool llenarCatalogo()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // One transaction covers this update and both bulk inserts.
    db.comando("UPDATE XX0100 SET DESCRIPCION = 'IVA', VR = '19' WHERE NOMBRE = 'Impuesto1'");
    QList<Parametros> productos;
    QList<Parametros> lados;
    for (int i = 1; i <= kProductos; ++i) {
        const QString codigo = QString::number(10010000 + i);
        // For i = 6: code "10010006", "PRODUCTO 00006", "GRUPO 6 > CATEGORIA 6", unit price 1006
        // and, as 6 is a multiple of 3, Precio1 906. The values follow the order of the
        // placeholders in the row text below.
        productos << Parametros{codigo,
                                QStringLiteral("PRODUCTO %1").arg(i, 5, 10, QLatin1Char('0')),
                                QStringLiteral("GRUPO %1 > CATEGORIA %2").arg(i % 7).arg(i % 23),
                                double(1000 + i), i % 3 == 0 ? double(900 + i) : 0.0};
        if (i % 2 == 0) {
            // linea % 2 alternates the two names, so an even product gets two groups of two
            // supplies: 2,500 * 4 = 10,000 recipe rows.
            for (int linea = 0; linea < 4; ++linea) {
                lados << Parametros{codigo, QString::number(20010000 + linea),
                                    QStringLiteral("VARIABLE %1").arg(1 + linea % 2)};
            }
        }
    }
    // The first text is the head of the statement and the second the placeholders of one row. If
    // the products fail, the recipes are not tried and nothing is committed.
    if (!db.insertarFilas("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                          "PrecioUnidad, Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, "
                          "Precio7, Precio8, Precio9, ImpX, ImpVr, Bloquear, Actualiza) VALUES ",
                          "(?, ?, ?, 'COCINA', ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, FALSE, 'X')",
                          productos) ||
        !db.insertarFilas("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                          "Medida, Tipo, NombreGrupo) VALUES ",
                          "(?, '', ?, '', 1, 'PORCION', ?, '')", lados)) {
        return false;
    }
    return t.commit();
}

void BM_CargarListaProductosVenta(benchmark::State &state)
{
    DAO_Productos dao;
    for (auto _ : state) {
        dao.CargarListaProductosVenta();
        benchmark::DoNotOptimize(ProductosVenta().size());
    }
    // Also catches a load that adds to the list instead of replacing it: two passes would leave
    // 10,000.
    if (ProductosVenta().size() != kProductos) {
        state.SkipWithError("the list does not hold every product");
    }
    state.counters["productos"] = double(ProductosVenta().size());
}
// At least two seconds of passes, to steady the average.
BENCHMARK(BM_CargarListaProductosVenta)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_CargarListaProductosVenta_Piso(benchmark::State &state)
{
    // One real load, off the clock, supplies the statements with their values, so the floor
    // follows the load if its queries change.
    const std::vector<piso::Sentencia> sentencias =
        piso::sentenciasDe([] { DAO_Productos().CargarListaProductosVenta(); });
    for (auto _ : state) {
        // leerTodas goes on past a failed statement and reports it at the end; the loop must then
        // be left, since the pass has no valid time.
        if (!piso::leerTodas(sentencias)) {
            state.SkipWithError("a statement failed");
            break;
        }
    }
    state.counters["sentencias"] = double(sentencias.size());
}
BENCHMARK(BM_CargarListaProductosVenta_Piso)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    // Declared before the connections are opened and destroyed after they are closed below,
    // because both lead to its database.
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    // The bare connection must point at the same database, or the floor would read other rows.
    piso::destino() = base.destino();
    cfg().cfgRegimen = QStringLiteral("Comun");
    if (!llenarCatalogo()) {
        return 1;
    }
    // On stderr, so that the results on stdout can be read by a tool.
    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The bare connection is closed first, then the shared one, both before base goes.
    piso::cerrar();
    setConexionBD(nullptr);
    return 0;
}
