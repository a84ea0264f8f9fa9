// The report grid with a hundred thousand rows: loading them (from a recordset and from a query on
// a SQLite file), filtering them and sorting them. Each load beside its floor, a bare Qt program
// doing the same visible work: the same rows (read through a bare QSqlQuery for the query) turned
// into texts behind a plain QTableView and painted. Runs on the offscreen platform by default.
#include "controls/FlexGridReport.h"

#include "data/DatabaseEngine.h"
#include "data/Recordset.h"
#include "data/SchemaMigrator.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The grid's loads and their floors share this row count, so their times can be set side by side.
constexpr int kFilas = 100000;

// Same order as the values of a row in filasGeneradas and as the columns of both SELECTs; the
// floors take their column count from it.
const QStringList kCampos = {QStringLiteral("Id"), QStringLiteral("Nombre"),
                             QStringLiteral("Valor"), QStringLiteral("Fecha")};

// Built on the first call and kept for the whole run. The list is returned by value, but Qt's
// implicit sharing makes that a cheap copy as long as nobody writes to it.
QList<QVariantList> filasGeneradas()
{
    static const QList<QVariantList> filas = [] {
        QList<QVariantList> f;
        f.reserve(kFilas);
        for (int i = 1; i <= kFilas; ++i) {
            // For i = 29: name "PRODUCTO 29 CAFE CON LECHE", value 1000 + 29 * 12.5 = 1362.5, day
            // 1 + 29 % 28 = 2, so "2024-03-02". Days stay within 1 to 28, and the 977 distinct
            // values leave the sort about a hundred ties on each.
            f.append({i, QStringLiteral("PRODUCTO %1 CAFE CON LECHE").arg(i),
                      1000.0 + (i % 977) * 12.5,
                      QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
        }
        return f;
    }();
    return filas;
}

void BM_CargarTablaDesdeRecordset(benchmark::State &state)
{
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    for (auto _ : state) {
        // Building the recordset is kept off the clock; what is timed is the grid taking the rows
        // in and painting them.
        state.PauseTiming();
        Recordset rs = Recordset::fromRows(kCampos, filasGeneradas());
        state.ResumeTiming();
        grilla.CargarTabla(rs);
        QCoreApplication::processEvents(); // the first screen of rows painted
        benchmark::DoNotOptimize(grilla.rows());
    }
    // One row is taken off the grid's count, so 100,001 is reported as the 100,000 loaded.
    state.counters["filas"] = double(grilla.rows() - 1);
}
BENCHMARK(BM_CargarTablaDesdeRecordset)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor's table: every value as the text it shows, behind a plain view.
class ModeloDeTextos final : public QAbstractTableModel {
public:
    void cargar(QList<QStringList> filas, int columnas)
    {
        // The swap has to sit between the two reset calls: an attached view then drops its indexes
        // and asks for the new counts instead of using the old ones.
        beginResetModel();
        m_filas = std::move(filas);
        m_columnas = columnas;
        endResetModel();
    }
    int rowCount(const QModelIndex &padre = {}) const override
    {
        // A table has no children, so a valid parent gets 0; the cells hang from the invalid root
        // index.
        return padre.isValid() ? 0 : int(m_filas.size());
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        return padre.isValid() ? 0 : m_columnas;
    }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        // Fonts, colours and alignment fall back to the view's defaults, which keeps the floor to
        // plain text.
        if (rol != Qt::DisplayRole) {
            return {};
        }
        // at() does no padding: a row needs at least m_columnas texts.
        return m_filas.at(i.row()).at(i.column());
    }

private:
    QList<QStringList> m_filas;
    int m_columnas = 0;
};

void BM_CargarTablaDesdeRecordset_piso(benchmark::State &state)
{
    ModeloDeTextos modelo;
    QTableView vista;
    vista.setModel(&modelo);
    vista.resize(1000, 700);
    vista.show();
    for (auto _ : state) {
        QList<QStringList> textos;
        // The conversion to text is inside the clock on purpose, as it is part of the work being
        // compared.
        textos.reserve(kFilas);
        for (const QVariantList &f : filasGeneradas()) {
            QStringList fila;
            fila.reserve(f.size());
            for (const QVariant &v : f) {
                fila << v.toString();
            }
            textos << fila;
        }
        modelo.cargar(std::move(textos), int(kCampos.size()));
        // The reset only schedules layout and painting; they happen here, still on the clock.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(modelo.rowCount());
    }
}
BENCHMARK(BM_CargarTablaDesdeRecordset_piso)->Unit(benchmark::kMillisecond)->UseRealTime();

// The SQLite file of the query loads, written once by the program's own connection.
QString archivoDeFilas()
{
    // Static, so the file outlives the benchmark that asked for it first and the folder goes at
    // program exit.
    static QTemporaryDir carpeta;
    // Runs once, whichever benchmark comes first. A failure is remembered too: later calls return
    // an empty path without trying again.
    static const bool hecho = [] {
        auto conexion =
            std::make_unique<clsConnAdmin>(carpeta.filePath(QStringLiteral("bench.db")));
        if (!conexion->isOpen()) {
            return false;
        }
        // This becomes the program's shared connection, which main drops before the static folder
        // is removed.
        setConexionBD(std::move(conexion));
        ConexionBD().execRaw(ConexionBD().engine().translateDdl(QStringLiteral(
            "CREATE TABLE BENCH (Id {INTEGER}, Nombre {TEXT}, Valor {REAL}, Fecha {DATE})")));
        // One transaction for the 100,000 inserts; without it SQLite would commit to disk after
        // each of them.
        Transaccion t(ConexionBD());
        for (const QVariantList &f : filasGeneradas()) {
            ConexionBD().comando(
                QStringLiteral("INSERT INTO BENCH (Id, Nombre, Valor, Fecha) VALUES (?, ?, ?, ?)"),
                f);
        }
        return t.commit();
    }();
    return hecho ? carpeta.filePath(QStringLiteral("bench.db")) : QString();
}

void BM_CargarTablaSql(benchmark::State &state)
{
    // Asked for before the loop, so that writing the file never counts as loading time.
    if (archivoDeFilas().isEmpty()) {
        state.SkipWithError("rows not written");
        return;
    }
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    for (auto _ : state) {
        // Ids start at 1, so Id > 0 keeps the whole table while still going through a bound value.
        grilla.CargarTablaSql(
            QStringLiteral("SELECT Id, Nombre, Valor, Fecha FROM BENCH WHERE Id > ?"), {0});
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grilla.rows());
    }
    state.counters["filas"] = double(grilla.rows() - 1);
}
BENCHMARK(BM_CargarTablaSql)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CargarTablaSql_piso(benchmark::State &state)
{
    const QString archivo = archivoDeFilas();
    if (archivo.isEmpty()) {
        state.SkipWithError("rows not written");
        return;
    }
    {
        // A connection name of its own keeps it apart from the shared one. The enclosing block
        // destroys db and its queries before removeDatabase, which Qt requires to release a
        // connection without complaint.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("piso"));
        db.setDatabaseName(archivo);
        if (!db.open()) {
            state.SkipWithError("no bare connection");
            return;
        }
        ModeloDeTextos modelo;
        QTableView vista;
        vista.setModel(&modelo);
        vista.resize(1000, 700);
        vista.show();
        for (auto _ : state) {
            QSqlQuery q(db);
            // Forward only: Qt need not keep rows already passed, as each is turned into text
            // once.
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT Id, Nombre, Valor, Fecha FROM BENCH WHERE Id > ?"));
            q.addBindValue(0);
            q.exec();
            QList<QStringList> textos;
            while (q.next()) {
                textos << QStringList{q.value(0).toString(), q.value(1).toString(),
                                      q.value(2).toString(), q.value(3).toString()};
            }
            modelo.cargar(std::move(textos), int(kCampos.size()));
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(modelo.rowCount());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("piso"));
}
BENCHMARK(BM_CargarTablaSql_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Filtrar(benchmark::State &state)
{
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    Recordset rs = Recordset::fromRows(kCampos, filasGeneradas());
    grilla.CargarTabla(rs);
    bool filtrada = false;
    for (auto _ : state) {
        // Alternately a filter that keeps 40 951 rows and the empty filter that shows them all.
        filtrada = !filtrada;
        // Every name has CAFE and LECHE, so the 9 decides: of the numbers 0 to 99,999, 9^5 =
        // 59,049 have no 9, which leaves 40,951. The time reported averages both directions.
        grilla.Filtrar(filtrada ? QStringLiteral("9 cafe leche") : QString(),
                       QStringLiteral("Nombre"));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grilla.rows());
    }
}
BENCHMARK(BM_Filtrar)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OrdenarPorValor(benchmark::State &state)
{
    FlexGridReport grilla;
    grilla.resize(1000, 700);
    grilla.show();
    Recordset rs = Recordset::fromRows(kCampos, filasGeneradas());
    grilla.CargarTabla(rs);
    grilla.Col(QStringLiteral("Valor"));
    int orden = 1;
    for (auto _ : state) {
        grilla.Sort(orden);
        // Swaps 1 and 2, so a pass does not find the rows already in the order it asks for.
        orden = 3 - orden;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OrdenarPorValor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication, which picks its platform when constructed; a value given in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argv, so what the library does not
    // know either is a mistake and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Released while the application object still exists.
    setConexionBD(nullptr);
    return 0;
}
