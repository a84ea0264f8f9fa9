// The invoice history screen on a generated year of closed days: a whole month (31 days, 2,325
// invoices) listed into its grid, and one archived invoice brought into its detail panel by the
// ">" button. Each measure has a floor beside it, a bare Qt program doing the same visible work:
// the same statements through a bare Qt Sql connection, their rows written as texts into a plain
// table view (the list) or into four plain table widgets (the panel). Runs on SQLite, or on
// PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "screens/statistics/DialogHistoricoFacturas.h"

#include "controls/FlexGridReport.h"

#include "AnioHistorico.h"
#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace historico;

const QDate kMesDesde(2024, 7, 1);
const QDate kMesHasta(2024, 7, 31);
constexpr int kFacturasMes = 31 * kFacturasPorDia;

DialogHistoricoFacturas *pantalla = nullptr;

// ---- A month into the list ----------------------------------------------------------------------

void BM_CargarFacturasDia31(benchmark::State &state)
{
    auto *lista = pantalla->findChild<FlexGridReport *>(QStringLiteral("mfgFacturas"));
    for (auto _ : state) {
        pantalla->CargarFacturasDia(kMesDesde, kMesHasta);
        QApplication::processEvents();
        if (lista->rows() != kFacturasMes + 1) {
            state.SkipWithError("the month is not listed whole");
            break;
        }
    }
    state.counters["facturas"] = lista->rows() - 1;
}
BENCHMARK(BM_CargarFacturasDia31)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The rows of a statement on the bare connection, each as its texts.
QList<QStringList> leerTextos(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(piso::conexion());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : valores) {
        q.addBindValue(v);
    }
    QList<QStringList> filas;
    if (!q.exec()) {
        return filas;
    }
    const int columnas = q.record().count();
    while (q.next()) {
        QStringList fila;
        for (int c = 0; c < columnas; ++c) {
            fila << q.value(c).toString();
        }
        filas << fila;
    }
    return filas;
}

void BM_CargarFacturasDia31_Piso(benchmark::State &state)
{
    QStandardItemModel modelo;
    QTableView vista;
    vista.setModel(&modelo);
    vista.resize(700, 600);
    vista.show();
    for (auto _ : state) {
        const QList<QStringList> filas = leerTextos(
            kSqlFacturasDia, {kMesDesde.toString(Qt::ISODate), kMesHasta.toString(Qt::ISODate)});
        vista.setUpdatesEnabled(false);
        modelo.clear();
        modelo.setColumnCount(12);
        for (const QStringList &fila : filas) {
            QList<QStandardItem *> celdas;
            for (const QString &texto : fila) {
                celdas << new QStandardItem(texto);
            }
            modelo.appendRow(celdas);
        }
        vista.setUpdatesEnabled(true);
        QApplication::processEvents();
        if (modelo.rowCount() != kFacturasMes) {
            state.SkipWithError("the floor did not read the month");
            break;
        }
    }
}
BENCHMARK(BM_CargarFacturasDia31_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// ---- One invoice into the panel -----------------------------------------------------------------

void BM_DetalleFactura(benchmark::State &state)
{
    pantalla->CargarFacturasDia(kMesDesde, kMesHasta);
    auto *siguiente = pantalla->findChild<QPushButton *>(QStringLiteral("Command3"));
    auto *numero = pantalla->findChild<QLabel *>(QStringLiteral("lblNFactura"));
    auto *productos = pantalla->findChild<QTableWidget *>(QStringLiteral("msgListaProductos"));
    QApplication::processEvents();
    for (auto _ : state) {
        siguiente->click();
        QApplication::processEvents();
        if (numero->text().isEmpty() || productos->rowCount() < 4) {
            state.SkipWithError("the invoice was not shown");
            break;
        }
    }
}
BENCHMARK(BM_DetalleFactura)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_DetalleFactura_Piso(benchmark::State &state)
{
    QWidget panel;
    auto *capas = new QVBoxLayout(&panel);
    QList<QTableWidget *> grillas;
    for (int i = 0; i < 4; ++i) {
        grillas << new QTableWidget(0, 3, &panel);
        capas->addWidget(grillas.last());
    }
    panel.resize(400, 700);
    panel.show();
    const int primera = kInicio.daysTo(kMesDesde) * kFacturasPorDia + 1;
    int vuelta = 0;
    for (auto _ : state) {
        const int factura = primera + vuelta++ % kFacturasMes;
        const QList<QStringList> filas =
            leerTextos(kSqlFacturaHistorica, {QString::number(factura), fechaDeFactura(factura)});
        const QList<QStringList> tercero = leerTextos(kSqlTercero, {11});
        // Sale lines in the first grid, every other row in the second.
        for (QTableWidget *g : grillas) {
            g->setRowCount(0);
        }
        for (const QStringList &fila : filas) {
            QTableWidget *g =
                fila.at(7) == QStringLiteral("Ventas") ? grillas.at(0) : grillas.at(1);
            const int r = g->rowCount();
            g->insertRow(r);
            g->setItem(r, 0, new QTableWidgetItem(fila.at(1)));
            g->setItem(r, 1, new QTableWidgetItem(fila.at(2)));
            g->setItem(r, 2, new QTableWidgetItem(fila.at(3)));
        }
        grillas.at(2)->setRowCount(2);
        grillas.at(3)->setRowCount(tercero.size());
        QApplication::processEvents();
        if (grillas.at(0)->rowCount() != 4) {
            state.SkipWithError("the floor did not read the invoice");
            break;
        }
    }
}
BENCHMARK(BM_DetalleFactura_Piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    // The screen's "proceso terminado" after each listing goes to the log: keep the run quiet.
    QLoggingCategory::setFilterRules(QStringLiteral("zafiro.msg=false"));
    std::unique_ptr<DialogHistoricoFacturas> frm;
    return correrBench<QApplication>(
        argc, argv, QDate(2025, 1, 2),
        [&frm] {
            if (!generarAnio()) {
                return QString();
            }
            frm = std::make_unique<DialogHistoricoFacturas>();
            frm->setGeometry(0, 0, 1024, 768);
            frm->show();
            QApplication::processEvents();
            pantalla = frm.get();
            return QStringLiteral("CONGEN rows: %1, invoices: %2").arg(gFilas).arg(gFacturas);
        },
        [&frm] { frm.reset(); });
}
