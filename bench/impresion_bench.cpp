// Printing an invoice of 200 lines on the folder printer: the whole road of a reprint (the
// account read from the day journal, laid out, written to the folder), and the layout and folder
// print of an account already read. Beside its floor: the same 200 lines written as one file by a
// bare Qt program, without the layout. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "printing/DocumentosCuenta.h"
#include "printing/imprimir.h"

#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "platform/LocalPrinters.h"

#include "support/BaseDatosPrueba.h"

#include "FacturaDoscientas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLineas = kLineasFactura;
constexpr qint32 kFactura = 4321;

QTemporaryDir &carpeta()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_FacturaEnCarpeta(benchmark::State &state)
{
    for (auto _ : state) {
        imprimir impresion;
        if (impresion.Factura(kFactura, QString(), QString(), QString(), QString(), QString()) !=
            imprimir::EstadoDocumento::Impreso) {
            state.SkipWithError("the invoice was not printed");
        }
    }
}
BENCHMARK(BM_FacturaEnCarpeta)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_ComponerEImprimirEnCarpeta(benchmark::State &state)
{
    qint32 factura = kFactura;
    QString mesa;
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);
    if (cuenta.lineas.size() != kLineas) {
        state.SkipWithError("the invoice does not hold its 200 lines");
        return;
    }
    for (auto _ : state) {
        imprimir impresion;
        if (!impresion.PrepararImpresoraFactura()) {
            state.SkipWithError("the folder printer is not ready");
            return;
        }
        DocumentosCuenta::componerFactura(impresion, cuenta, {}, kFactura);
        if (!impresion.FinDocumento()) {
            state.SkipWithError("the invoice was not printed");
        }
    }
}
BENCHMARK(BM_ComponerEImprimirEnCarpeta)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// The floor: 200 lines of 39 characters written as one new file, as a bare Qt program would.
void BM_ComponerEImprimirEnCarpeta_piso(benchmark::State &state)
{
    const QString destino = carpeta().filePath(QStringLiteral("piso"));
    QDir().mkpath(destino);
    static int n = 0;
    for (auto _ : state) {
        QString texto;
        for (int i = 0; i < kLineas; ++i) {
            texto += QStringLiteral(" 1    PRODUCTO DE LA CARTA %1 %2\n")
                         .arg(i % 50, 3)
                         .arg(QStringLiteral("11.900"), 10);
        }
        QFile f(QStringLiteral("%1/%2.txt").arg(destino).arg(++n));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(texto.toUtf8()) < 0) {
            state.SkipWithError("the file was not written");
        }
    }
}
BENCHMARK(BM_ComponerEImprimirEnCarpeta_piso)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    platform::Printers::install(
        std::make_shared<platform::LocalPrinters>(carpeta().filePath(QStringLiteral("rollos"))));
    Configuracion &c = cfg();
    c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
    c.cfgRegimen = QStringLiteral("Comun");
    c.cfgNombreFacturaCerrada = QStringLiteral("Factura");
    c.cfgTamanoDeFactura = QStringLiteral("rollo");
    c.cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();
    if (!llenarFactura(kFactura)) {
        return 1;
    }
    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Printers::install(nullptr);
    setConexionBD(nullptr);
    return 0;
}
