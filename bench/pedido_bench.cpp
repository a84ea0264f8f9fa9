// The three busiest moments of the order screen, on a day of 3,000 journal rows and a map of 60
// tables: opening a table that holds 40 lines (the table button pressed, the account read and
// laid on the order grid with its totals, and what changed painted, as the event loop paints it
// once the press is handled), adding a product to that account on the product pads (the new
// line, the totals of 41 lines, painted), and saving 10 new lines on that table ("Grabar": the
// lines, their outbox rows and the order ticket on the kitchen's folder printer, then the screen
// back on the map). Each beside its floor: the same statements through the bare Qt driver and a
// bare grid of the same size filled and painted in a bare window (for the save, the same inserts
// and reads in one transaction and the ticket written as a file by a bare program).
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "ImpresorasDeCarpeta.h"
#include "LecturaCuenta.h"
#include "PisoTiquete.h"

#include "screens/ordertaking/FrmPedido.h"

#include "printing/EnlacesImpresion.h"
#include "printing/imprimir.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ProductosVenta.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/FolderPrinter.h"
#include "platform/Printers.h"

#include "support/BaseDatosPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kFilasDelDia = 3000;
constexpr int kLineasCuenta = 40;
constexpr int kProductos = 20;
constexpr int kColumnas = 35;

bool llenarDia()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    db.comando("INSERT INTO ZONAS (id, Nombre) VALUES ('0', 'SALON')");
    for (int m = 1; m <= 60; ++m) {
        db.comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                   "VALUES (?, 0, ?, ?, 600, 600)",
                   {QString::number(m == 60 ? 500 : m), 300 + (m - 1) / 10 * 1100,
                    200 + (m - 1) % 10 * 850});
    }
    for (int p = 0; p < kProductos; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad) VALUES (?, ?, 'PLATOS', 'COCINA', 11900)",
                   {QString::number(1001 + p), QStringLiteral("PRODUCTO %1").arg(p)});
    }
    const auto linea = [&](const QString &mesa, int i, const QString &estado, int factura) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Nick, Estado, Concepto, IdProducto, IdFactura, ok, "
                   "desp, despCoc, ImprM, BImp, Impx, ImpVr, Tercero, Detalle1, Detalle2) "
                   "VALUES (?, ?, -1, 11900, ?, '2024-03-05', '12:00:00', 'CAJERO', 'N', ?, "
                   "'Ventas', 720, ?, '0', 'X', 'Y', ' ', 10000, 'IVA', 1900, '0', '0', '')",
                   {QString::number(1001 + i % kProductos),
                    QStringLiteral("PRODUCTO %1").arg(i % kProductos), mesa, estado, factura});
    };
    for (int i = 0; i < kFilasDelDia - kLineasCuenta; ++i) {
        linea(QString::number(1 + i % 59), i, QStringLiteral("Cancelado"), 100 + i / 10);
    }
    for (int i = 0; i < kLineasCuenta; ++i) {
        linea(QStringLiteral("500"), i, QStringLiteral("Pendiente"), 0);
    }
    return t.commit();
}

FrmPedido *pantalla = nullptr;
int indiceMesa = -1;

// Table 500 back to its 40 lines, and no ticket left in the kitchen's folder.
void quitarLineasNuevas(int ultimaLinea)
{
    ConexionBD().comando("DELETE FROM COMANDAS WHERE IdComanda > ?", {ultimaLinea});
    QDir(carpetaBench().filePath(QStringLiteral("COCINA"))).removeRecursively();
}

int ultimaLinea()
{
    return int(ConexionBD().Query("SELECT MAX(IdComanda) AS n FROM COMANDAS").entero("n"));
}

void BM_AbrirMesa40(benchmark::State &state)
{
    for (auto _ : state) {
        pantalla->cmdMesa_Click(indiceMesa);
        QApplication::processEvents();
        if (pantalla->grilla().Filas() != kLineasCuenta + 1) {
            state.SkipWithError("the table does not show its 40 lines");
        }
    }
}
BENCHMARK(BM_AbrirMesa40)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The same account read through the bare driver, laid on a bare grid of the same size and
// painted in a bare window of the screen's size.
void BM_AbrirMesa40_piso(benchmark::State &state)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false);
    QWidget ventana;
    auto *grilla = new QTableWidget(0, kColumnas, &ventana);
    grilla->setGeometry(0, 0, 333, 600);
    ventana.setGeometry(0, 0, 1024, 768);
    ventana.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QList<QVariantList> filas;
        for (const QString &sql : piso::consultasCuentaAbierta()) {
            QSqlQuery q(db);
            q.prepare(sql);
            q.addBindValue(QStringLiteral("500"));
            q.exec();
            while (q.next()) {
                if (filas.size() < kLineasCuenta) {
                    filas << QVariantList{q.value(7), q.value(5), q.value(6)};
                }
            }
        }
        grilla->setRowCount(0);
        grilla->setRowCount(int(filas.size()));
        for (int r = 0; r < filas.size(); ++r) {
            for (int c = 0; c < kColumnas; ++c) {
                grilla->setItem(r, c, new QTableWidgetItem(filas.at(r).value(c % 3).toString()));
            }
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AbrirMesa40_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_AgregarProducto(benchmark::State &state)
{
    pantalla->cmdMesa_Click(indiceMesa);
    // The pads over the loaded account, as when the waiter goes on ordering.
    pantalla->CargarVistaProductos();
    QApplication::processEvents();
    const FichaProducto producto = ProductosVenta().first();
    for (auto _ : state) {
        pantalla->AgregarProducto(producto);
        QApplication::processEvents();
        state.PauseTiming();
        if (pantalla->grilla().Filas() != kLineasCuenta + 2) {
            state.SkipWithError("the product was not added");
        }
        pantalla->grilla().EliminarFila(pantalla->grilla().Filas() - 1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AgregarProducto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// One row of 35 texts appended to a bare grid of 40, the 41 values summed into a bare totals
// grid and the window painted.
void BM_AgregarProducto_piso(benchmark::State &state)
{
    QWidget ventana;
    auto *grilla = new QTableWidget(kLineasCuenta, kColumnas, &ventana);
    auto *totales = new QTableWidget(0, 2, &ventana);
    grilla->setGeometry(0, 0, 333, 500);
    totales->setGeometry(0, 500, 333, 200);
    for (int r = 0; r < kLineasCuenta; ++r) {
        for (int c = 0; c < kColumnas; ++c) {
            grilla->setItem(r, c, new QTableWidgetItem(QStringLiteral("11900")));
        }
    }
    ventana.setGeometry(0, 0, 1024, 768);
    ventana.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const int r = grilla->rowCount();
        grilla->insertRow(r);
        for (int c = 0; c < kColumnas; ++c) {
            grilla->setItem(r, c, new QTableWidgetItem(QStringLiteral("11900")));
        }
        double total = 0;
        for (int i = 0; i < grilla->rowCount(); ++i) {
            total += grilla->item(i, 3)->text().toDouble();
        }
        totales->setRowCount(0);
        totales->setRowCount(5);
        for (int i = 0; i < 5; ++i) {
            totales->setItem(i, 0, new QTableWidgetItem(QStringLiteral("Total Cuenta")));
            totales->setItem(i, 1, new QTableWidgetItem(QString::number(total)));
        }
        grilla->scrollToBottom();
        QApplication::processEvents();
        state.PauseTiming();
        grilla->removeRow(r);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AgregarProducto_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_GrabarPedido10(benchmark::State &state)
{
    const int antes = ultimaLinea();
    const FichaProducto producto = ProductosVenta().first();
    int tiquetes = 0;
    int sentencias = 0;
    for (auto _ : state) {
        state.PauseTiming();
        quitarLineasNuevas(antes);
        pantalla->cmdMesa_Click(indiceMesa);
        pantalla->OpcionTopMenu(QStringLiteral("Cargar Productos"));
        for (int i = 0; i < 10; ++i) {
            pantalla->AgregarProducto(producto);
        }
        QApplication::processEvents();
        const quint64 enviadas = ConexionBD().sentenciasEjecutadas();
        state.ResumeTiming();
        pantalla->OpcionTopMenu(QStringLiteral("Grabar"));
        QApplication::processEvents();
        state.PauseTiming();
        sentencias = int(ConexionBD().sentenciasEjecutadas() - enviadas);
        tiquetes = int(
            QDir(carpetaBench().filePath(QStringLiteral("COCINA"))).entryList({"*.txt"}).size());
        if (ultimaLinea() - antes < 10 || !pantalla->mesaActual().isEmpty() || tiquetes != 1) {
            std::fprintf(stderr, "lines %d, account '%s', tickets %d\n", ultimaLinea() - antes,
                         qPrintable(pantalla->mesaActual()), tiquetes);
            state.SkipWithError("the 10 lines were not saved with their ticket");
            break;
        }
        state.ResumeTiming();
    }
    quitarLineasNuevas(antes);
    state.counters["tiquetes"] = tiquetes;
    state.counters["sentencias"] = sentencias;
}
BENCHMARK(BM_GrabarPedido10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The floor: the 10 inserts, each read back and queued in the outbox, in one transaction; the
// kitchen's lines read and their marks cleared, the ticket counter advanced; one file of the
// ticket written by a bare program; the pending accounts read again and a bare window of 60
// coloured buttons painted, as the map comes back.
void BM_GrabarPedido10_piso(benchmark::State &state)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false);
    const int antes = ultimaLinea();
    const QString destino = carpetaBench().filePath(QStringLiteral("piso"));
    static int n = 0;
    QWidget mapa;
    QList<QPushButton *> mesas;
    for (int m = 0; m < 60; ++m) {
        auto *b = new QPushButton(QString::number(m + 1), &mapa);
        b->setGeometry(20 + m / 10 * 70, 20 + m % 10 * 60, 60, 50);
        mesas << b;
    }
    mapa.setGeometry(0, 0, 1024, 768);
    mapa.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        quitarLineasNuevas(antes);
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        state.ResumeTiming();
        db.transaction();
        for (int i = 0; i < 10; ++i) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO COMANDAS (CodigoAB, idmesa, NombreProducto, Cantidad, Fecha, "
                      "Mesero, Nick, Estado, Concepto, ok, despCoc, desp, tdc, tdm, negocio, tin, "
                      "IdProducto, Hora, Valor, Detalle, ImprCoc, ImprM, BImp, Impx, ImpVr, "
                      "IdFactura, Tercero, Detalle2, Detalle1) VALUES (?, '500', ?, -1, "
                      "'2024-03-05', 'CAJERO', '', 'Pendiente', 'Ventas', '0', 'Y', 'X', 0, 0, "
                      "'COCINA', 'O', 750, '12:30:45', 11900, '', ' ', 'X', 10000, 'IVA', 1900, "
                      "0, '0', '', '0')");
            q.addBindValue(QStringLiteral("1001"));
            q.addBindValue(QStringLiteral("PRODUCTO 0"));
            q.exec();
            const QVariant id = q.lastInsertId();
            QSqlQuery r(db);
            r.prepare("SELECT * FROM COMANDAS WHERE IdComanda = ?");
            r.addBindValue(id);
            r.exec();
            r.next();
            const int n = r.record().count();
            QString columnas;
            QString marcas;
            for (int c = 1; c <= n; ++c) {
                columnas += QStringLiteral(", Campo%1").arg(c);
                marcas += QStringLiteral(", ?");
            }
            QSqlQuery o(db);
            o.prepare(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, "
                                     "Destino, Funcion%1) VALUES (2, 6, '', '000000000000000', "
                                     "'A'%2)")
                          .arg(columnas, marcas));
            for (int c = 0; c < n; ++c) {
                o.addBindValue(r.value(c).toString());
            }
            o.exec();
        }
        db.commit();
        db.transaction();
        QString texto;
        for (const QString &nombre :
             piso::lineasTiquete(db, QStringLiteral("500"), QStringLiteral("COCINA"), 750)) {
            texto += QStringLiteral("1 %1\n").arg(nombre);
        }
        QSqlQuery c(db);
        c.exec("UPDATE COMANDAS SET Cantidad = Cantidad + 1 "
               "WHERE NombreProducto = 'Registro de Control'");
        c.exec("SELECT Cantidad FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        db.commit();
        QFile f(QStringLiteral("%1/%2.txt").arg(destino).arg(++n));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(texto.toUtf8()) < 0) {
            state.SkipWithError("the file was not written");
        }
        QSqlQuery pendientes(db);
        pendientes.exec("SELECT idmesa, Mesero, Valor, ok FROM COMANDAS WHERE Estado = "
                        "'Pendiente' AND Concepto = 'Ventas' ORDER BY idmesa, IdComanda");
        QSet<QString> abiertas;
        while (pendientes.next()) {
            abiertas.insert(pendientes.value(0).toString());
        }
        for (QPushButton *b : std::as_const(mesas)) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, abiertas.contains(b->text()) ? Qt::red : Qt::green);
            b->setPalette(p);
        }
        QApplication::processEvents();
    }
    quitarLineasNuevas(antes);
}
BENCHMARK(BM_GrabarPedido10_piso)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The day of the tests: a database made here may become the template the tests copy.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    cfg().FechaTrabajo = QDate(2024, 3, 5);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    cfg().cfgServicio = 10;
    cfg().cfgPropina = true;
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO"));
    setUsuarioActual(cajero);
    if (!llenarDia()) {
        return 1;
    }
    DAO_Productos().CargarListaProductosVenta();
    // Order tickets of dining tables on the kitchen's folder printer.
    EnlacesImpresion::instalar();
    platform::Printers::install(
        std::make_shared<ImpresorasDeCarpeta>(QStringList{QStringLiteral("COCINA")}));
    cfg().cfgImprimirComanda = QStringLiteral("Impresora");
    cfg().cfgNumeroDeComandas = 1;
    cfg().cfgTablaImpresoras = imprimir().ArmarTablaImpresoras(
        {{QStringLiteral("COCINA"), QStringLiteral("COCINA"), QStringLiteral("Ninguna")}});

    auto frm = std::make_unique<FrmPedido>();
    frm->setWindowState(Qt::WindowNoState);
    frm->setGeometry(0, 0, 1024, 768);
    frm->show();
    QApplication::processEvents();
    pantalla = frm.get();
    for (QPushButton *b : frm->findChildren<QPushButton *>()) {
        if (b->objectName().startsWith(QStringLiteral("cmdMesa_")) && b->text() == "500") {
            indiceMesa = b->objectName().mid(8).toInt();
        }
    }
    if (indiceMesa < 0) {
        std::fprintf(stderr, "table 500 is not on the map\n");
        return 1;
    }

    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frm.reset();
    platform::Printers::install(nullptr);
    setConexionBD(nullptr);
    return 0;
}
