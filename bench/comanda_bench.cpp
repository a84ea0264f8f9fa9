// The order tickets of one account of 60 new lines in 4 preparation areas, 2 copies each and the
// backup copy on, printed on folder printers (16 tickets): the whole road, from the selection of
// the lines and their numbers to the files and the marks committed. Beside its floor: the same
// statements through the bare driver in one transaction and the same 16 files written by a bare
// Qt program, without the layout. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "ImpresorasDeCarpeta.h"
#include "PisoTiquete.h"

#include "printing/imprimir.h"

#include "orders/RondaComandas.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/FolderPrinter.h"
#include "platform/Printers.h"

#include "support/BaseDatosPrueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLineas = 60;
const QStringList kAreas = {QStringLiteral("COCINA"), QStringLiteral("BAR"),
                            QStringLiteral("PARRILLA"), QStringLiteral("POSTRES")};

// Each area's printer and its backup, each a folder of its own.
QStringList impresoras()
{
    QStringList nombres;
    for (const QString &area : kAreas) {
        nombres << area << area + QStringLiteral(" RESPALDO");
    }
    return nombres;
}

bool llenarCuenta()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < 20; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad) VALUES (?, ?, 'PLATOS', ?, 10000)",
                   {QString::number(1001 + p),
                    QStringLiteral("PRODUCTO DE LA CARTA %1 CON ADICIONES").arg(p),
                    kAreas.at(p % kAreas.size())});
    }
    for (int i = 0; i < kLineas; ++i) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Estado, Concepto, IdProducto, Detalle, ImprM, negocio, "
                   "Tercero) VALUES (?, ?, -1, 11900, '12', '2024-03-05', '12:30:00', 'ANA', "
                   "'Pendiente', 'Ventas', 750, 'Sin cebolla\r\nBien asado', 'X', ?, '0')",
                   {QString::number(1001 + i % 20),
                    QStringLiteral("PRODUCTO DE LA CARTA %1 CON ADICIONES").arg(i % 20),
                    kAreas.at(i % 20 % kAreas.size())});
    }
    return t.commit();
}

// Every line of the account due again, and no ticket left in the folders.
void reiniciar()
{
    ConexionBD().comando("UPDATE COMANDAS SET ImprM = 'X' WHERE idmesa = '12'");
    for (const QString &nombre : impresoras()) {
        QDir(carpetaBench().filePath(nombre)).removeRecursively();
    }
}

void BM_ComandaFactura(benchmark::State &state)
{
    int tiquetes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reiniciar();
        state.ResumeTiming();
        imprimir impresion;
        const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
        if (!RondaComandas(*papel)
                 .ComandaFactura(QStringLiteral("12"), QStringLiteral("ANA"), 0, false)
                 .value_or(0)) {
            state.SkipWithError("no ticket was printed");
        }
        state.PauseTiming();
        tiquetes = 0;
        for (const QString &nombre : impresoras()) {
            tiquetes += int(QDir(carpetaBench().filePath(nombre)).entryList({"*.txt"}).size());
        }
        state.ResumeTiming();
    }
    state.counters["tiquetes"] = tiquetes;
}
BENCHMARK(BM_ComandaFactura)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The floor: the statements of the run on the bare driver in one transaction (the lines of each
// area read and their marks cleared one by one, a number per area), and 16 files of 30 lines.
void BM_ComandaFactura_piso(benchmark::State &state)
{
    // The program's own connection: the same engine settings, without the program's layers.
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false);
    const QString destino = carpetaBench().filePath(QStringLiteral("piso"));
    static int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reiniciar();
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        state.ResumeTiming();
        db.transaction();
        for (const QString &area : kAreas) {
            QString texto;
            for (const QString &nombre : piso::lineasTiquete(db, QStringLiteral("12"), area, 750)) {
                texto += QStringLiteral("-------------------------------------------\n1 %1\n"
                                        "-> SIN CEBOLLA\n-> BIEN ASADO\n")
                             .arg(nombre);
            }
            QSqlQuery c(db);
            c.exec("UPDATE COMANDAS SET Cantidad = Cantidad + 1 "
                   "WHERE NombreProducto = 'Registro de Control'");
            c.exec("SELECT Cantidad FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
            for (int copia = 0; copia < 4; ++copia) {
                QFile f(QStringLiteral("%1/%2.txt").arg(destino).arg(++n));
                if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                    f.write(texto.toUtf8()) < 0) {
                    state.SkipWithError("the file was not written");
                }
            }
        }
        db.commit();
    }
}
BENCHMARK(BM_ComandaFactura_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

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
    platform::Printers::install(std::make_shared<ImpresorasDeCarpeta>(impresoras()));
    // Business minute 750, that of the lines.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    Configuracion &c = cfg();
    c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
    c.cfgNumeroDeComandas = 2;
    c.cfgImprimirCopiaComandaRespaldo = true;
    QList<FilaImpresoraArea> filas;
    for (const QString &area : kAreas) {
        filas.append({area, area, area + QStringLiteral(" RESPALDO")});
    }
    c.cfgTablaImpresoras = imprimir().ArmarTablaImpresoras(filas);
    if (!llenarCuenta()) {
        return 1;
    }
    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Printers::install(nullptr);
    setConexionBD(nullptr);
    return 0;
}
