// The slips the daily close prints before its transaction, every switch on, in the common
// regime, on the folder printer: the cash count, the invoice listing by number, the sales by
// line grouped by category and the outputs with side dishes, over an open day of 5,000 sale
// lines in 500 invoices (with their payments, discounts, side dishes and purchases). Beside it,
// its floor: the statements the four slips read, run through a bare Qt Sql connection that reads
// every row and does nothing else, and four text files of the same size written by a bare
// program. Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG
// set.
#include "reports/InformesImpresos.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/LocalPrinters.h"
#include "platform/Printers.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Invoices are numbered 1 to 500 and hold ten lines each, so a change to either constant changes
// the 5,000 sale lines both benchmarks read.
constexpr int kFacturas = 500;
constexpr int kLineasFactura = 10;
constexpr int kProductos = 40;

// Set by prepararDia. The folder printer and the floor both write here, and vaciarCarpeta empties
// it between passes.
QString gCarpeta;
// It stays 0 until the first pass of BM_InformesDelCierre has measured its files. The floor takes
// its file size from it, so the floor must run later in the same process; registering it second
// keeps that order.
qint64 gBytes = 0; // what one run of the four slips writes

// Fills the open day inside one transaction and returns the result of the commit, which
// prepararDia turns into a summary or an empty text.
bool llenarDia()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < kProductos; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad, ImpX) VALUES (?, ?, ?, 'COCINA', 11900, 1)",
                   {QString::number(1001 + p), QStringLiteral("PRODUCTO DE LA CASA %1").arg(p),
                    QStringLiteral("CATEGORIA %1").arg(p % 5)});
    }
    // This is an UPDATE, so the control row has to exist already. It gets IdFactura 501, one past
    // the last invoice inserted below, and so shares no number with them.
    db.comando("UPDATE COMANDAS SET IdProducto = 1, IdFactura = ?, Valor = 200000 WHERE "
               "NombreProducto = 'Registro de Control'",
               {kFacturas + 1});
    // Numbering starts at 1 because the listing leaves out IdFactura 0.
    for (int f = 1; f <= kFacturas; ++f) {
        // Every third invoice goes to an account above 1000 and the others to tables 1 to 40:
        // invoice 3 gets 1003, invoice 41 gets table 2. All lines of an invoice share the value,
        // so the listing, which groups by invoice, table and Especie, yields one row per invoice.
        const QString mesa =
            f % 3 == 0 ? QString::number(1000 + f % 900) : QString::number(1 + f % 40);
        for (int l = 0; l < kLineasFactura; ++l) {
            // Ten consecutive products, wrapping at 40: invoice 1 takes 7 to 16, invoice 5 takes
            // 35 to 39 and then 0 to 4. No product repeats within an invoice, as ten is less than
            // forty.
            const int p = (f * 7 + l) % kProductos;
            // A sale is stored with quantity -1, which is why the statements sum ABS(Cantidad).
            // The value of 11900 is the base of 10000 plus 19% tax, 1900. The returned id ties the
            // side dishes to their line.
            const int id = db.Insert(
                "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, "
                "Hora, Mesero, Estado, Concepto, Especie, IdFactura, ok, BImp, Impx, ImpVr, "
                "Tercero) VALUES (?, ?, -1, 11900, ?, '2024-03-05', '12:00:00', 'ANA', "
                "'Cancelado', 'Ventas', 'Efectivo', ?, '0', 10000, 'IVA 19%', 1900, '0')",
                {QString::number(1001 + p), QStringLiteral("PRODUCTO DE LA CASA %1").arg(p), mesa,
                 f});
            if (l % 5 == 0) {
                db.comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
                           "ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) VALUES (?, 'PRODUCTO', 1, "
                           "?, ?, 1, 0)",
                           {id, QStringLiteral("ACOMPANAMIENTO %1").arg(p % 8), 2000 + p % 8});
            }
        }
        // One payment per invoice, stored as a negative value: -11900 x 10 = -119000. The cash
        // count picks payments by Valor < 0, and its SUBSTR from character 16 cuts "Valor recibido
        // " and leaves "ventas". Every fourth invoice is paid by card, which gives 125 card and
        // 375 cash payments.
        db.comando("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
                   "Mesero, Estado, Concepto, Especie, IdFactura, IdProducto, Detalle, Tercero) "
                   "VALUES ('Valor recibido ventas', 0, ?, ?, '2024-03-05', '12:40:00', 'ANA', "
                   "'Cancelado', 'Caja Recibido', ?, ?, 12, ?, '0')",
                   {-11900.0 * kLineasFactura, mesa, f % 4 == 0 ? "Tarjeta" : "Efectivo", f,
                    f % 4 == 0 ? "Datafono" : "Efectivo"});
        // Invoices 10, 20 and so on to 500 add a discount and a purchase, 50 of each. The discount
        // carries its invoice number, which the cash count requires to be other than '0'.
        if (f % 10 == 0) {
            db.comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                       "Hora, Mesero, Especie, Estado, IdFactura, Concepto, CodigoC, CodigoAB, "
                       "Tercero) VALUES ('87', 'Descuentos en Ventas', 1, 5000, '2024-03-05', "
                       "'12:40:00', 'ANA', 'Efectivo', 'Cancelado', ?, 'Descuentos en Ventas', "
                       "'417501001', '0', '0')",
                       {QString::number(f)});
            // The purchase belongs to no invoice, so its IdFactura is '0'; its Concepto is what
            // the purchases statement looks for.
            db.comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                       "Hora, Mesero, Especie, Estado, IdFactura, Concepto, CodigoC, CodigoAB, "
                       "Tercero) VALUES ('87', 'HIELO', 1, 8000, '2024-03-05', '11:00:00', "
                       "'ANA', 'Efectivo', 'Cancelado', '0', 'Compras y Gastos', '519595001', "
                       "'0', '0')");
        }
    }
    return t.commit();
}

// Reads the folder again on each call and returns bare file names, so callers must put gCarpeta in
// front.
QStringList documentos()
{
    return QDir(gCarpeta).entryList({QStringLiteral("*.txt")}, QDir::Files);
}

// Removes just the .txt files, which covers the printed slips and the floor's piso files.
void vaciarCarpeta()
{
    for (const QString &f : documentos()) {
        QFile::remove(gCarpeta + QLatin1Char('/') + f);
    }
}

void BM_InformesDelCierre(benchmark::State &state)
{
    for (auto _ : state) {
        // A new printing object and report object per pass, so no state of theirs carries over
        // from the pass before.
        imprimir imp;
        InformesImpresos informes(imp);
        // The && chain stops at the first slip that is not printed, so error() is read straight
        // after the call that failed.
        const bool todos =
            informes.CuadreCaja() == imprimir::EstadoDocumento::Impreso &&
            informes.RelacionFacturas(false, QString(), QString()) ==
                imprimir::EstadoDocumento::Impreso &&
            informes.VentaDiaria(QString(), QString()) == imprimir::EstadoDocumento::Impreso &&
            informes.VentaDiariaConAcompanamientos(QString(), QString()) ==
                imprimir::EstadoDocumento::Impreso;
        if (!todos) {
            state.SkipWithError(qPrintable(informes.error()));
            break;
        }
        // Measuring and deleting the files is bookkeeping of the benchmark and stays off the
        // clock.
        state.PauseTiming();
        // Just the first pass adds up the sizes. Later passes and repetitions find gBytes filled
        // and skip this, so it remains the size of one run.
        if (gBytes == 0) {
            for (const QString &f : documentos()) {
                gBytes += QFileInfo(gCarpeta + QLatin1Char('/') + f).size();
            }
            if (documentos().size() != 4) {
                state.SkipWithError("not four documents");
            }
        }
        // Without this the slips of earlier passes would pile up in the folder while the benchmark
        // runs.
        vaciarCarpeta();
        state.ResumeTiming();
    }
}
// Five repetitions, of which just the aggregates such as mean and median are reported.
BENCHMARK(BM_InformesDelCierre)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The statements the four slips read, on the bare driver, and their text written by a bare
// program.
void BM_InformesDelCierre_Piso(benchmark::State &state)
{
    // A quarter of the measured bytes for each of the four files. The division drops up to three
    // bytes: 10,001 would give four files of 2,500.
    const QByteArray texto(gBytes / 4, 'x');
    for (auto _ : state) {
        // Cash count.
        piso::leerTodo("SELECT SUBSTR(NombreProducto, 16) AS NOM, CASE WHEN Detalle = '' THEN "
                       "Especie ELSE Detalle END AS CONCEPTO, SUM(ABS(Valor)) AS VAL FROM "
                       "COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor < 0 GROUP BY "
                       "NombreProducto, CASE WHEN Detalle = '' THEN Especie ELSE Detalle END "
                       "ORDER BY NombreProducto DESC, 2",
                       {});
        piso::leerTodo("SELECT Especie, Valor FROM COMANCYG WHERE NombreProducto = 'Descuentos "
                       "en Ventas' AND IdFactura <> '0'",
                       {});
        piso::leerTodo("SELECT Especie, Valor FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                       "AND NombreProducto <> 'Descuentos en Ventas'",
                       {});
        // LENGTH(Impx) > 1 leaves out lines with an empty or one-character tax name. The generated
        // sale lines all carry 'IVA 19%' and fall into one group.
        piso::leerTodo("SELECT Impx, SUM(BImp), SUM(ImpVr), COUNT(*) FROM COMANDAS WHERE "
                       "Concepto = 'Ventas' AND Estado = 'Cancelado' AND LENGTH(Impx) > 1 "
                       "GROUP BY Impx ORDER BY Impx",
                       {});
        // Invoice listing.
        piso::leerTodo("SELECT IdFactura, idmesa, Especie, SUM(Valor) AS TOTAL, SUM(Valor - "
                       "ImpVr) AS BASE, SUM(ImpVr) AS IMPUESTO FROM COMANDAS WHERE IdFactura <> 0 "
                       "AND Estado = 'Cancelado' AND Concepto = 'Ventas' GROUP BY IdFactura, "
                       "idmesa, Especie ORDER BY IdFactura, idmesa, Especie",
                       {});
        piso::leerTodo("SELECT IdFactura, Valor FROM COMANCYG WHERE NombreProducto = 'Descuentos "
                       "en Ventas' ORDER BY IdComanda",
                       {});
        // Sales by line.
        piso::leerTodo("SELECT C.CodigoAB, C.NombreProducto, SUM(ABS(C.Cantidad)), "
                       "SUM(ABS(C.Valor)), P.Categoria FROM COMANDAS C INNER JOIN PRODUCTOS P ON "
                       "P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Ventas' AND C.Valor <> 0 "
                       "GROUP BY C.CodigoAB, C.NombreProducto, P.Categoria ORDER BY P.Categoria, "
                       "C.NombreProducto",
                       {});
        // The overall total comes back as a single row, apart from the grouped rows above.
        piso::leerTodo("SELECT SUM(ABS(Valor)) FROM COMANDAS WHERE Concepto = 'Ventas'", {});
        // Outputs with side dishes.
        piso::leerTodo("SELECT CodigoAB, NombreProducto, SUM(ABS(Cantidad)) FROM COMANDAS WHERE "
                       "Concepto = 'Ventas' GROUP BY CodigoAB, NombreProducto UNION ALL SELECT "
                       "CAST(A.CODINSUMO AS TEXT), A.ACOMPANAMIENTO, SUM(A.CANTIDAD) FROM "
                       "ACOMPANAMIENTOS A INNER JOIN COMANDAS C ON C.IdComanda = A.IDCOMANDA "
                       "WHERE C.Concepto = 'Ventas' GROUP BY A.CODINSUMO, A.ACOMPANAMIENTO "
                       "ORDER BY 2, 1",
                       {});
        // The names end in .txt so that vaciarCarpeta finds them after the pass.
        for (int i = 0; i < 4; ++i) {
            QFile f(gCarpeta + QStringLiteral("/piso%1.txt").arg(i));
            if (f.open(QIODevice::WriteOnly)) {
                f.write(texto);
            }
        }
        state.PauseTiming();
        vaciarCarpeta();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InformesDelCierre_Piso)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The open day of the benchmark on the folder printer of a temporary folder.
QString prepararDia()
{
    // Static, so the folder outlives this function and the benchmarks can use it; its destructor
    // deletes it at exit.
    static QTemporaryDir carpeta;
    gCarpeta = carpeta.path();
    platform::Printers::install(std::make_shared<platform::LocalPrinters>(gCarpeta));
    Configuracion &c = cfg();
    c.cfgRegimen = QStringLiteral("Comun");
    c.cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();
    c.cfgAgrupaVentasLinea = true;
    c.cfgNombreEstablecimiento = QStringLiteral("La Fonda");
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO"));
    setUsuarioActual(cajero);
    // A failed commit gives an empty text in place of the summary.
    return llenarDia()
               ? QStringLiteral("%1 invoices of %2 lines").arg(kFacturas).arg(kLineasFactura)
               : QString();
}

} // namespace

int main(int argc, char **argv)
{
    // The clock stands on the same date as the generated rows and the date handed to correrBench.
    // Change the three together.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    return correrBench(argc, argv, QDate(2024, 3, 5), prepararDia);
}
