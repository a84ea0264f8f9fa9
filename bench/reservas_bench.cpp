// The reservations on a register of 50,000 reservations over three years: a month step of the
// screen's calendar (the reserved days of the new month read, marked and the calendar painted),
// and a registration with deposits in cash, by card and by bank (the reservation, its three
// ledger rows, its two till rows and their notices in one transaction). Each beside its floor in
// the same run: the same reading, or the same rows written in one transaction, through the bare
// Qt driver. Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and
// ZAFIRO_TEST_PG set.
#include "staff/DAO_Reservas.h"
#include "screens/staff/Almanaque.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "CorridaBench.h"
#include "ParDeTiempos.h"
#include "PisoDesnudo.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Fills RESERVAS once, then times two uses of it, a read-and-paint step and a write. Each pass
// hands ParDeTiempos two closures, the program's own path first and the bare statements second.
// The function that main gives to correrBench sets up what both measures lean on: the fixed clock,
// the current user and the generated rows behind ConexionBD(). The month step is registered first,
// so it reads the generated rows before the registrations add theirs to the same table. After its
// loop each measure compares its counter with a limit and marks the run as an error when it is
// over.
constexpr int kReservas = 50000;
constexpr double kTopeMes = 50;      // ms
constexpr double kTopeRegistro = 30; // ms
// The 1,095 days counted from here end on 2025-12-30, because 2024 has 366 days. The month step
// relies on that span: its last start is June 2025, and the July it moves into still has
// reservations.
const QDate kDesde(2023, 1, 1);

// The values depend on i alone, so two runs work on the same register. With 50,000 rows over 1,095
// days, the first 725 days get 46 reservations and the rest 45.
bool llenarRegistro()
{
    QList<Parametros> filas;
    filas.reserve(kReservas);
    for (int i = 0; i < kReservas; ++i) {
        const QDate dia = kDesde.addDays(i % 1095);
        // The ten values must keep the order of the question marks below; Detalles, IdTercero and
        // IdFactura are constants in that text. For i = 0 the row is number 1, made on 2022-12-29
        // for 2023-01-01 at 12:00:00, two people, table 1, with 20000 in Efectivo and already
        // Cumplida.
        filas << Parametros{i + 1,
                            dia.addDays(-3).toString(Qt::ISODate),
                            QStringLiteral("CLIENTE %1").arg(i),
                            dia.toString(Qt::ISODate),
                            QStringLiteral("%1:00:00").arg(12 + i % 10),
                            2 + i % 6,
                            QString::number(1 + i % 30),
                            double(i % 3 == 0 ? 20000 : 0),
                            i % 3 == 0 ? QStringLiteral("Efectivo") : QStringLiteral("Ninguno"),
                            i % 5 == 0 ? QStringLiteral("Cumplida") : QStringLiteral("Pendiente")};
    }
    return ConexionBD().insertarFilas(
        QStringLiteral("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, \"fecha reserva\", Hora, "
                       "Personas, Mesa, Abono, Detalles, Especie, Estado, IdTercero, IdFactura) "
                       "VALUES "),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0, 0)"), filas);
}

void BM_PasoDeMesDelAlmanaque(benchmark::State &state)
{
    Almanaque almanaque;
    almanaque.resize(almanaque.sizeHint());
    // repaint() does nothing on a widget that is not visible, so without this call the painting
    // would drop out of the measure.
    almanaque.show();
    DAO_Reservas dao;
    // As the screen marks the reserved days after every step.
    QObject::connect(&almanaque, &Almanaque::ChangeMonth, [&] {
        const QDate v = almanaque.Value();
        almanaque.ListSelect(dao.ListaResevas(v.month(), v.year()));
        // repaint() paints before it returns; update() would leave the painting to the event loop,
        // outside the timed step.
        almanaque.repaint();
    });
    ParDeTiempos tiempos;
    int mes = 0;
    int marcados = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Thirty iterations give thirty starts, January 2023 to June 2025. The calendar is put on
        // its start while the benchmark's clock is paused, and the click then moves it to the
        // month the floor reads.
        const QDate inicio = kDesde.addMonths(mes++ % 30);
        almanaque.setValue(inicio);
        state.ResumeTiming();
        tiempos.pasada([&] { almanaque.MonthUp_Click(); },
                       [&] {
                           const QDate m = inicio.addMonths(1);
                           // The range is half-open, so no month length is needed: the first pass
                           // asks for >= 2023-02-01 and < 2023-03-01. The grouping gives a day
                           // once, however many reservations it has.
                           marcados = piso::leerTodo(
                               QStringLiteral("SELECT \"fecha reserva\" AS RFECHA FROM RESERVAS "
                                              "WHERE \"fecha reserva\" >= ? AND \"fecha "
                                              "reserva\" < ? GROUP BY \"fecha reserva\" ORDER "
                                              "BY \"fecha reserva\""),
                               {m.toString(Qt::ISODate), m.addMonths(1).toString(Qt::ISODate)});
                       });
    }
    tiempos.contadores(state, "paso", "piso");
    state.counters["dias_marcados"] = marcados;
    // contadores has to run first, since it fills this counter. The key must agree with the label
    // "paso": a counter that does not exist reads as zero, and the limit would then have no
    // effect.
    if (state.counters["ms_paso"] > kTopeMes) {
        state.SkipWithError("a month step took 50 ms or more");
    }
}
BENCHMARK(BM_PasoDeMesDelAlmanaque)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same customer registrarDesnudo writes as literals; change both together, or the two sides
// stop writing equal rows.
FichaTercero cliente()
{
    FichaTercero c;
    c.idTercero = 40;
    c.Nombre = QStringLiteral("LUISA GOMEZ");
    c.Telefono1 = QStringLiteral("3001234567");
    return c;
}

// Kept outside the function so that the numbers run on from pass to pass: -1, -2, -3.
int registrosPiso = 0;

// The least a registration with three deposits writes, in one transaction.
void registrarDesnudo(bool pg)
{
    // Below every number the register hands out, so the program's next number stays its own.
    const int numero = -++registrosPiso;
    const QString texto = QString::number(numero);
    // BEGIN IMMEDIATE takes SQLite's write lock before the MAX is read; PostgreSQL has no such
    // form.
    piso::enElPrograma(pg ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"), {});
    piso::enElPrograma(QStringLiteral("SELECT MAX(IdCodigo) FROM RESERVAS"), {});
    piso::enElPrograma(
        QStringLiteral("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, \"fecha "
                       "reserva\", Hora, Personas, Mesa, Abono, Detalles, Especie, Estado, "
                       "IdTercero, IdFactura) VALUES (?, '2024-03-15', 'LUISA GOMEZ', "
                       "'3001234567', '2024-03-20', '20:00:00', 4, '7', 60000, '', 'Mixto', "
                       "'Pendiente', 40, 0)"),
        {numero});
    const QString aviso = QStringLiteral(
        "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Campo1, Campo2, "
        "Campo3) VALUES (2, ?, '', '000000000000000', 'A', ?, ?, ?)");
    // The three deposits add up to the 60000 of Abono above. A pass makes eleven inserts: the
    // reservation, three rows in CXPG, two in COMANCYG and a notice for each of those five.
    for (const auto &[medio, valor] : {std::pair{QStringLiteral("Efectivo"), 10000.0},
                                       std::pair{QStringLiteral("Tarjeta"), 20000.0},
                                       std::pair{QStringLiteral("Consignacion"), 30000.0}}) {
        piso::enElPrograma(
            QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                           "Hora, Nombre, Estado, IdFactura, Concepto, ok, idproducto, "
                           "Supervisor, Tercero, Especie, Codigo) VALUES (1, 'Cuenta Por Pagar', "
                           "1, ?, '2024-03-15', '18:00:00', 'CENTRAL RESERVAS', 'Pendiente', ?, "
                           "'Abono Reserva 20/03/2024', 0, ?, 'CAJERO', '0', '', 0)"),
            {-valor, texto, medio});
        piso::enElPrograma(aviso, {11, texto, medio, valor});
        // The bank deposit leaves no row in COMANCYG, and so has one notice instead of two.
        if (medio != QLatin1String("Consignacion")) {
            piso::enElPrograma(
                QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, "
                               "Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto) "
                               "VALUES ('', 'Cuenta Por Pagar', 1, ?, '2024-03-15', "
                               "'18:00:00', 'CENTRAL RESERVAS 1', ?, 'Cancelado', ?, "
                               "'Pago Proveedores')"),
                {valor, medio, texto});
            piso::enElPrograma(aviso, {9, texto, medio, valor});
        }
    }
    piso::enElPrograma(QStringLiteral("COMMIT"), {});
}

void BM_RegistrarReservaConTresAbonos(benchmark::State &state)
{
    const bool pg = ConexionBD().isPostgres();
    DAO_Reservas dao;
    ParDeTiempos tiempos;
    int fallidas = 0;
    for (auto _ : state) {
        tiempos.pasada(
            [&] {
                // The comparison is made before the addition, so a result of zero or less adds one
                // and a positive one adds nothing.
                fallidas +=
                    dao.RegistrarReserva(cliente(), QDate(2024, 3, 20), QStringLiteral("20:00"), 4,
                                         QStringLiteral("7"), QString(), Dinero::desde(10000),
                                         Dinero::desde(20000), Dinero::desde(30000)) <= 0;
            },
            [&] { registrarDesnudo(pg); });
    }
    tiempos.contadores(state, "registro", "piso");
    if (fallidas > 0) {
        state.SkipWithError("a registration failed");
    } else if (state.counters["ms_registro"] > kTopeRegistro) {
        state.SkipWithError("a registration took 30 ms or more");
    }
}
BENCHMARK(BM_RegistrarReservaConTresAbonos)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is built, so it must be set before
    // correrBench makes one. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return correrBench<QApplication>(argc, argv, QDate(2024, 3, 15), [] {
        // The same instant as the 2024-03-15 and 18:00:00 written out in registrarDesnudo.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(18, 0, 0)));
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        if (!llenarRegistro()) {
            return QString();
        }
        return QStringLiteral("%1 reservations over three years").arg(kReservas);
    });
}
