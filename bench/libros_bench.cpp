// The documents of closed days and of an invoice handed to the operator as files: the daily cash
// report of a busy day (5,000 sale lines in the history) built as a web page, a table of 10,000
// rows by 8 columns written as a workbook, and the letter-size workbook of a 200-line invoice.
// Each beside its floor: the same day's rows read through a bare Qt Sql connection and written
// as table rows of a page, and the same cells written by libxlsxwriter alone. Runs on SQLite, or
// on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "reports/VbReport.h"

#include "printing/FacturaExcel.h"

#include "excel/GrillaExportable.h"
#include "excel/modExcel.h"

#include "data/Configuracion.h"

#include "AnioHistorico.h"
#include "CorridaBench.h"
#include "FacturaDoscientas.h"
#include "PisoDesnudo.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <benchmark/benchmark.h>

namespace {

// The day before the working date that main hands to correrBench, so its rows belong in the
// history tables.
const QDate kDia(2024, 3, 4);
// Keep it a multiple of 4: an invoice has four lines, and its payment is added with the fourth.
constexpr int kLineasDia = 5000;
constexpr int kFilasTabla = 10000;
constexpr int kColumnasTabla = 8;
// Well above the numbers 1 to 1250 that llenarDia gives to the closed day's invoices.
constexpr qint32 kFactura = 4321;

// Created on the first call and deleted with its contents at exit. The table workbooks and the
// floors' workbooks go here.
QTemporaryDir &carpeta()
{
    static QTemporaryDir dir;
    return dir;
}

// ---- A busy closed day --------------------------------------------------------------------------

// 5,000 sale lines of 40 products in 1,250 invoices of 8 waiters on 30 tables of 3 zones and on
// counter accounts, in three areas, a tenth with a discount; their payments, the day's summary
// per product and 50 voided lines.
bool llenarDia()
{
    // Everything below is written in one transaction, and the result of its commit is what the
    // function returns.
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int z = 0; z < 3; ++z) {
        db.comando("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)",
                   {QString::number(z), QStringLiteral("ZONA %1").arg(z)});
    }
    // Tables 1 to 30 spread evenly over the zones by m % 3, ten to a zone; table 3 falls in zone
    // 0.
    for (int m = 1; m <= 30; ++m) {
        db.comando("INSERT INTO MESAS (idmesa, Zona) VALUES (?, ?)", {QString::number(m), m % 3});
    }
    const QString dia = kDia.toString(Qt::ISODate);
    const QStringList meseros = {"ANA",  "LUIS",  "PEDRO",  "MARIA",
                                 "JUAN", "SOFIA", "CARLOS", "LAURA"};
    const QStringList areas = {"COCINA", "BAR", "PARRILLA"};
    // The statement names sixteen columns, and both agregar calls below must give sixteen values
    // in that same order.
    historico::Lote congen(
        "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
        "Especie, estado, idfactura, concepto, BImp, Impx, ImpVr, CODIGOC, Tercero) VALUES ",
        16);
    for (int i = 0; i < kLineasDia; ++i) {
        const int factura = 1 + i / 4;
        // Values run from 2000 to 14000 in steps of 2000, and every tenth line has a discount of
        // 500.
        const double valor = 2000.0 * (1 + i % 7);
        const double descuento = i % 10 == 0 ? 500 : 0;
        const double base = std::round((valor - descuento) / 1.19);
        // Every fifth invoice goes to a counter account from 1001 to 1009, which has no row in
        // MESAS; invoice 5 gets 1006 and invoice 1 gets table 2. The area changes from line to
        // line, so one invoice mixes areas.
        congen.agregar({factura % 5 == 0 ? QString::number(1001 + factura % 9)
                                         : QString::number(1 + factura % 30),
                        QStringLiteral("PRODUCTO %1").arg(i % 40), -1.0, valor, dia,
                        QStringLiteral("12:00:00"), meseros.at(factura % 8), "Efectivo",
                        "Cancelado", QString::number(factura), "Ventas", base, "IVA 19%",
                        valor - descuento - base, areas.at(i % 3), "0"});
        // True on the last line of an invoice (3, 7, up to 4999), which makes 1,250 payment rows.
        // They have a null base and no tax name, unlike sales.
        if (i % 4 == 3) {
            congen.agregar({QString::number(1 + factura % 30), "Valor recibido ventas", 1.0,
                            -4 * valor, dia, QStringLiteral("12:40:00"), "CAJA", "Efectivo",
                            "Cancelado", QString::number(factura), "Caja Recibido", QVariant(), "",
                            0.0, "", "0"});
        }
    }
    // It has to come after the last agregar and before the commit, so that what it writes is part
    // of the same transaction.
    congen.vaciar();
    // The summary quantity of 125 per product is the 5,000 lines divided by 40 products. Its names
    // match those of the sale lines.
    for (int p = 0; p < 40; ++p) {
        db.comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, "
                   "SubTotal, Costo, Codigo, Categoria) VALUES ('Ventas', ?, 125, 1000000, ?, "
                   "1190000, 3000, ?, 'PLATOS')",
                   {QStringLiteral("PRODUCTO %1").arg(p), dia, QString::number(1001 + p)});
    }
    // Fifty voided lines over forty names, so products 0 to 9 appear twice.
    for (int c = 0; c < 50; ++c) {
        db.comando("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Hora, "
                   "Mesero, horacorrec, responsable, Concepto) VALUES (?, -1, 4000, ?, "
                   "'12:00:00', 'ANA', '12:10:00', 'CAJERO', 'Comanda Borrada')",
                   {QStringLiteral("PRODUCTO %1").arg(c % 40), dia});
    }
    return t.commit();
}

// One report object serves all passes, and the same day is given as both ends of the range.
void BM_InformeWeb(benchmark::State &state)
{
    VbReport informe;
    qsizetype tamano = 0;
    for (auto _ : state) {
        const QString pagina = informe.pagina(kDia, kDia);
        // The last of the forty generated names. A page built without the day's data would lack it
        // and must not count as a good time.
        if (!pagina.contains(QStringLiteral("PRODUCTO 39"))) {
            state.SkipWithError("the day's sales are not on the page");
            break;
        }
        tamano = pagina.size();
    }
    state.counters["caracteres"] = double(tamano);
}
BENCHMARK(BM_InformeWeb)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The day's rows read on the bare connection, each written as a table row of a page.
void BM_InformeWeb_Piso(benchmark::State &state)
{
    const QString dia = kDia.toString(Qt::ISODate);
    // The first three statements take the day as their one parameter; MESAS is read whole.
    // Together they return 6,370 rows, 6,250 of them from CONGEN.
    const QStringList consultas = {
        "SELECT NombreProducto, Valor, Cantidad, ImpVr, BImp, CodigoC, Mesero, IdMesa, Concepto "
        "FROM CONGEN WHERE Fecha = ?",
        "SELECT NombreProducto, Valor, Cantidad, SubTotal, Costo, Concepto FROM RVENT WHERE "
        "Fecha = ?",
        "SELECT NombreProducto, Cantidad, Valor, IdFactura, Hora, Mesero, horacorrec, "
        "responsable FROM CORRECCIONES WHERE Fecha = ?",
        "SELECT idmesa, Zona FROM MESAS"};
    for (auto _ : state) {
        QString pagina = QStringLiteral("<html><body>");
        for (const QString &sql : consultas) {
            QSqlQuery q(piso::conexion());
            q.setForwardOnly(true);
            q.prepare(sql);
            // The statement on MESAS has no placeholder, so nothing may be bound to it.
            if (sql.contains(QLatin1Char('?'))) {
                q.addBindValue(dia);
            }
            q.exec();
            pagina += QStringLiteral("<table>");
            const int columnas = q.record().count();
            while (q.next()) {
                pagina += QStringLiteral("<tr>");
                for (int c = 0; c < columnas; ++c) {
                    pagina += QStringLiteral("<td>") + q.value(c).toString().toHtmlEscaped() +
                              QStringLiteral("</td>");
                }
                pagina += QStringLiteral("</tr>");
            }
            pagina += QStringLiteral("</table>");
        }
        // Nothing else uses the page, so this keeps the compiler from treating the work as dead.
        benchmark::DoNotOptimize(pagina);
    }
}
BENCHMARK(BM_InformeWeb_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// ---- A table workbook ---------------------------------------------------------------------------

// 10,000 rows of a price list: a code, a name, a category, a business and four prices.
class TablaPrecios final : public GrillaExportable {
public:
    // One more than the data rows, because row 0 holds the headings.
    int filas() const override { return kFilasTabla + 1; }
    int columnas() const override { return kColumnasTabla; }
    QString texto(int fila, int columna) const override
    {
        static const QStringList titulos = {"CODIGOAB", "Nombre Producto", "CATEGORIA", "NEGOCIO",
                                            "Precio",   "Precio 1",        "Precio 2",  "Precio 3"};
        if (fila == 0) {
            return titulos.at(columna);
        }
        switch (columna) {
        case 0:
            return QString::number(100000 + fila);
        case 1:
            return QStringLiteral("PRODUCTO DE LA LISTA %1").arg(fila);
        case 2:
            return QStringLiteral("CATEGORIA %1").arg(fila % 20);
        case 3:
            return QStringLiteral("COCINA");
        // Columns 4 to 7 are prices, told apart by the column: row 1 gives 1400, 1500, 1600 and
        // 1700. They are returned as text, as texto requires.
        default:
            return QString::number(1000 * (fila % 50) + 100 * columna);
        }
    }
    int anchoColumna(int) const override { return 1500; }
};

void BM_ExportarTabla(benchmark::State &state)
{
    const TablaPrecios tabla;
    int n = 0;
    for (auto _ : state) {
        // Alternates between tabla1 and tabla0, so however many passes run, at most two files stay
        // on disk. From the third pass on, the target already exists.
        QString ruta = carpeta().filePath(QStringLiteral("tabla%1.xlsx").arg(++n % 2));
        QString titulo = QStringLiteral("Lista de Precios");
        if (!modExcel::ExportarTablaExcel(ruta, tabla, titulo, nullptr)) {
            state.SkipWithError("the workbook was not written");
            break;
        }
    }
}
BENCHMARK(BM_ExportarTabla)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same cells, texts and numbers, written by libxlsxwriter alone.
void BM_ExportarTabla_Piso(benchmark::State &state)
{
    // The cells come from the same class as in BM_ExportarTabla, so the cost of making their texts
    // is in both times.
    const TablaPrecios tabla;
    const QByteArray ruta = carpeta().filePath(QStringLiteral("piso.xlsx")).toLocal8Bit();
    for (auto _ : state) {
        lxw_workbook *libro = workbook_new(ruta.constData());
        lxw_worksheet *hoja = workbook_add_worksheet(libro, nullptr);
        for (int f = 0; f < tabla.filas(); ++f) {
            for (int c = 0; c < tabla.columnas(); ++c) {
                const QString texto = tabla.texto(f, c);
                if (f > 0 && c >= 4) {
                    // The offset of 6 leaves six empty rows above the headings, since rows count
                    // from 0.
                    worksheet_write_number(hoja, lxw_row_t(f + 6), lxw_col_t(c), texto.toDouble(),
                                           nullptr);
                } else {
                    worksheet_write_string(hoja, lxw_row_t(f + 6), lxw_col_t(c),
                                           texto.toUtf8().constData(), nullptr);
                }
            }
        }
        // The library writes the file on closing and also frees the workbook, so this must be
        // inside the timed loop and libro cannot be used afterwards.
        if (workbook_close(libro) != LXW_NO_ERROR) {
            state.SkipWithError("the floor's workbook was not written");
            break;
        }
    }
}
BENCHMARK(BM_ExportarTabla_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// ---- A letter-size invoice ----------------------------------------------------------------------

void BM_FacturaExcel(benchmark::State &state)
{
    for (auto _ : state) {
        QString error;
        // The function chooses the path itself and returns it; an empty path means failure, with
        // the reason in error.
        const QString ruta =
            modExcel::FacturaExcel(kFactura, false, QStringLiteral("CLIENTE"), true, &error);
        if (ruta.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}
BENCHMARK(BM_FacturaExcel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The invoice's 200 lines read on the bare connection and written as 200 rows of five cells.
void BM_FacturaExcel_Piso(benchmark::State &state)
{
    const QByteArray ruta = carpeta().filePath(QStringLiteral("factura.xlsx")).toLocal8Bit();
    for (auto _ : state) {
        QSqlQuery q(piso::conexion());
        q.setForwardOnly(true);
        // Ordered by IdComanda so that the rows come out in a fixed order.
        q.prepare(QStringLiteral("SELECT NombreProducto, Cantidad, Valor, BImp, ImpVr FROM "
                                 "COMANDAS WHERE IdFactura = ? ORDER BY IdComanda"));
        q.addBindValue(kFactura);
        q.exec();
        lxw_workbook *libro = workbook_new(ruta.constData());
        lxw_worksheet *hoja = workbook_add_worksheet(libro, nullptr);
        // The first line goes to index 10, the eleventh row of the sheet.
        lxw_row_t fila = 10;
        while (q.next()) {
            worksheet_write_string(hoja, fila, 0, q.value(0).toString().toUtf8().constData(),
                                   nullptr);
            // Columns 1 to 4 are quantity, value, base and tax, written as numbers; the name in
            // column 0 is text.
            for (int c = 1; c < 5; ++c) {
                worksheet_write_number(hoja, fila, lxw_col_t(c), q.value(c).toDouble(), nullptr);
            }
            ++fila;
        }
        if (workbook_close(libro) != LXW_NO_ERROR) {
            state.SkipWithError("the floor's workbook was not written");
            break;
        }
    }
}
BENCHMARK(BM_FacturaExcel_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QString libroFactura;
    return correrBench(
        argc, argv, QDate(2024, 3, 5),
        [&] {
            Configuracion &c = cfg();
            c.cfgRegimen = QStringLiteral("Comun");
            c.cfgNombreFacturaCerrada = QStringLiteral("Factura");
            // Selects the letter size, the format that this file's invoice workbook is about.
            c.cfgTamanoDeFactura = QStringLiteral("carta");
            // The invoice is filled in only if the day was; a failure of either gives an empty
            // text in place of the summary.
            if (!llenarDia() || !llenarFactura(kFactura)) {
                return QString();
            }
            return QStringLiteral("a day of %1 sale lines, a table of %2 x %3, an invoice of %4 "
                                  "lines")
                .arg(kLineasDia)
                .arg(kFilasTabla)
                .arg(kColumnasTabla)
                .arg(kLineasFactura);
        },
        [&] {
            QString error;
            // The path is known just from the return value, so the workbook is made once more to
            // learn it and then deleted. This runs outside the benchmarks and adds nothing to
            // their times.
            QFile::remove(modExcel::FacturaExcel(kFactura, false, QString(), true, &error));
        });
}
