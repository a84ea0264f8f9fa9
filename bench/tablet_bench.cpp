// The tablet intake station on a day of 3,000 journal rows, its tickets on folder printers.
//
// - Idle: the one statement that asks whether work waits (inbox rows, delivery pre-bills,
//   reprints, remote deletions), on the connection it runs on, beside the same statement through
//   the bare driver; and what an idle tick of the station costs the user-interface thread when
//   the question goes to the watcher's own connection and thread.
// - Burst: 200 inbox rows from 20 tables (two areas) arrive at once and the station takes them,
//   every row stored with its outbox row and the order tickets printed, while a 10 ms timer of the
//   user-interface thread measures how late it fires (max_tarde_ms, which must stay under 100).
//   Its floor: the same rows claimed and stored through the bare driver, one transaction each,
//   and one ticket file per table and area written by a bare program.
//
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "CorridaBench.h"
#include "ImpresorasDeCarpeta.h"
#include "PisoTiquete.h"

#include "ordertaking/EstacionTablet.h"
#include "ordertaking/SondeoTablet.h"

#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kFilasDelDia = 3000;
constexpr int kRafaga = 200;
constexpr int kMesas = 20;
constexpr int kTimerUi = 10;

QString generar()
{
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    platform::Printers::install(std::make_shared<ImpresorasDeCarpeta>(
        QStringList{QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")}));
    Configuracion &c = cfg();
    c.cfgDigitosPrefijoInv = 4;
    c.cfgImprimirFacturaEn = QStringLiteral("Caja");
    c.cfgTablaImpresoras = imprimir().ArmarTablaImpresoras(
        {{QStringLiteral("COCINA"), QStringLiteral("Cocina"), QStringLiteral("Ninguna")},
         {QStringLiteral("BAR"), QStringLiteral("Bar"), QStringLiteral("Ninguna")}});
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, "
               "ImpX, ImpVr) VALUES ('10010001', 'SOPA DEL DIA', 'PLATOS', 'COCINA', 12000, 1, 0), "
               "('10010002', 'LIMONADA DE COCO', 'BEBIDAS', 'BAR', 6000, 1, 0)");
    db.comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, nick, Pw) VALUES "
               "(7, 107, 'ANA GOMEZ', 'ANA', '1234')");
    for (int i = 0; i < kFilasDelDia; ++i) {
        db.comando(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
            "Fecha, Hora, Mesero, Estado, Concepto, IdProducto, IdFactura, ok, desp, "
            "despCoc, ImprM, negocio, Tercero) VALUES ('10010001', 'SOPA DEL DIA', -1, "
            "12000, ?, '2024-03-05', '11:00:00', 'ANA', ?, 'Ventas', 660, ?, '1', 'S', "
            "'S', ' ', 'COCINA', '0')",
            {QString::number(1 + i % 40),
             i < kFilasDelDia - 200 ? QStringLiteral("Cancelado") : QStringLiteral("Pendiente"),
             100 + i / 10});
    }
    if (!t.commit()) {
        return {};
    }
    return QStringLiteral("%1 journal rows, bursts of %2 inbox rows from %3 tables")
        .arg(kFilasDelDia)
        .arg(kRafaga)
        .arg(kMesas);
}

// The burst as the tablets' web application writes it.
bool llenarBandeja()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int i = 0; i < kRafaga; ++i) {
        db.comando("INSERT INTO tablet (Tabla, Funcion, Campo1, Campo2, Campo3, Campo4, Campo6, "
                   "Campo7) VALUES (23, 'A', ?, ?, '1', '7', 'sin%20hielo', '2')",
                   {QString::number(1 + i % kMesas),
                    i % 2 == 0 ? QStringLiteral("10010001") : QStringLiteral("10010002")});
    }
    return t.commit();
}

// ---- Idle ----

void BM_SondeoOcioso(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<int> trabajo = SondeoTablet::Sondear(ConexionBD());
        if (!trabajo || *trabajo != 0) {
            state.SkipWithError("the idle question found work or failed");
            return;
        }
    }
}

void BM_SondeoOciosoPiso(benchmark::State &state)
{
    const QString &sql = SondeoTablet::Sentencia();
    for (auto _ : state) {
        benchmark::DoNotOptimize(piso::leerTodo(sql, {23}));
    }
}

// What an idle tick costs the user-interface thread: the tick hands the question to the watcher
// and the answer "no work" is taken; the thread hop and the statement itself are not counted.
void BM_TicOciosoHiloUi(benchmark::State &state)
{
    EstacionTablet estacion(EstacionTablet::Vigilancia::Hilo);
    QEventLoop bucle;
    QObject::connect(&estacion, &EstacionTablet::sondeoTerminado, &bucle, &QEventLoop::quit);
    double enUi = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        estacion.Timer2_Timer();
        enUi = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        bucle.exec(); // the answer arrives; taking it is a flag and a signal
        state.SetIterationTime(enUi);
    }
}

// ---- Burst ----

void BM_Rafaga200(benchmark::State &state)
{
    double peor = 0;
    double tajada = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!llenarBandeja()) {
            state.SkipWithError("the inbox could not be filled");
            return;
        }
        EstacionTablet estacion(EstacionTablet::Vigilancia::Hilo);
        QTimer reloj;
        reloj.setTimerType(Qt::PreciseTimer);
        reloj.setInterval(kTimerUi);
        QElapsedTimer desde;
        double tarde = 0;
        QObject::connect(&reloj, &QTimer::timeout,
                         [&] { tarde = std::max(tarde, double(desde.restart()) - kTimerUi); });
        QEventLoop bucle;
        QObject::connect(&estacion, &EstacionTablet::sondeoTerminado, &bucle, [&](int trabajo) {
            if (trabajo == 0) {
                bucle.quit(); // the inbox is empty and nothing else waits
            }
        });
        state.ResumeTiming();
        desde.start();
        reloj.start();
        estacion.iniciar();
        bucle.exec();
        state.PauseTiming();
        reloj.stop();
        estacion.Timer2()->stop();
        peor = std::max(peor, tarde);
        tajada = std::max(tajada, double(estacion.tajadaMasLarga()));
        state.ResumeTiming();
    }
    state.counters["max_tarde_ms"] = peor;
    state.counters["max_tajada_ms"] = tajada;
}

void BM_Rafaga200Piso(benchmark::State &state)
{
    QSqlDatabase db = piso::conexion();
    // The same durability as the program's own SQLite connection.
    if (db.driverName() == QStringLiteral("QSQLITE")) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    int ronda = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery filas(db);
        filas.exec("DELETE FROM tablet");
        for (int i = 0; i < kRafaga; ++i) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO tablet (Tabla, Funcion, Campo1, Campo2, Campo3, Campo4) "
                      "VALUES (23, 'A', ?, '10010001', '1', '7')");
            q.addBindValue(QString::number(1 + i % kMesas));
            q.exec();
        }
        state.ResumeTiming();
        QSqlQuery leer(db);
        leer.exec("SELECT * FROM tablet WHERE Funcion <> 'X' AND Tabla = 23 ORDER BY id");
        QList<QPair<int, QString>> leidas;
        while (leer.next()) {
            leidas.append({leer.value(0).toInt(), leer.value(QStringLiteral("Campo1")).toString()});
        }
        for (const auto &[id, mesa] : leidas) {
            db.transaction();
            QSqlQuery borrar(db);
            borrar.prepare("DELETE FROM tablet WHERE id = ?");
            borrar.addBindValue(id);
            borrar.exec();
            QSqlQuery linea(db);
            linea.prepare(
                "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                "Fecha, Hora, Mesero, Nick, Estado, Concepto, IdProducto, ImprM, "
                "negocio, Detalle, BImp, ImpVr, Tercero) VALUES ('10010001', "
                "'SOPA DEL DIA', -1, 12000, ?, '2024-03-05', '12:30:45', 'ANA GOMEZ', "
                "'ANA', 'Pendiente', 'Ventas', 750, 'X', 'COCINA', 'sin hielo', 12000, "
                "0, '0')");
            linea.addBindValue(mesa);
            linea.exec();
            QSqlQuery salida(db);
            salida.prepare("INSERT INTO COMUNICACIONES (Tabla, Funcion, Campo1, Campo2) "
                           "VALUES (6, 'A', ?, ?)");
            salida.addBindValue(mesa);
            salida.addBindValue(id);
            salida.exec();
            db.commit();
        }
        for (int m = 1; m <= kMesas; ++m) {
            for (const char *area : {"COCINA", "BAR"}) {
                const QStringList nombres =
                    piso::lineasTiquete(db, QString::number(m), QString::fromLatin1(area), 750);
                QFile f(carpetaBench().filePath(QStringLiteral("piso-%1-%2-%3.txt")
                                                    .arg(ronda)
                                                    .arg(m)
                                                    .arg(QString::fromLatin1(area))));
                if (f.open(QIODevice::WriteOnly)) {
                    f.write(nombres.join(QLatin1Char('\n')).toUtf8());
                }
            }
        }
        ++ronda;
    }
}

} // namespace

BENCHMARK(BM_SondeoOcioso)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SondeoOciosoPiso)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TicOciosoHiloUi)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rafaga200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Rafaga200Piso)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return correrBench(argc, argv, QDate(2024, 3, 5), generar);
}
