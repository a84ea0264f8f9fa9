// The general configuration dialog on a full store: every key of its fifteen tabs written once,
// 2,000 products in 20 categories of the happy hour and the agreements, 2,000 supplies on 20
// inventory lists, eight tax slots, seven courtesy concepts and the ten means of payment, each
// with a picture.
//
// - Opening: the dialog made, every tab filled from the store and the window painted, as the
//   menu's "Configuracion General" does. Its floor: the same reads through the bare driver (each
//   key of the store read by its name, the whole table with the pictures, the categories and the
//   labours), every row read.
// - Apply: "Guardar" without edits, which still writes every key, the weekday, category,
//   courtesy and list rows, the means of payment and the counterparty, queues the whole table
//   for the central server in one transaction and reloads the settings values. Its floor: every
//   key updated by its name, the set rows deleted and written again, one outbox row per settings
//   row, in one transaction through the bare driver, then the whole table read again.
//
// Both must stay under 300 ms; each pass times the program and its floor one after the other.
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "CorridaBench.h"
#include "ImpresorasDeCarpeta.h"
#include "ParDeTiempos.h"

#include "screens/config/DialogConfiguracion.h"

#include "printing/imprimir.h"

#include "controls/BtnGeneral.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kProductos = 2000;
constexpr int kInsumos = 2000;
constexpr int kCategorias = 20;
constexpr int kListas = 20;
constexpr double kTope = 300.0;

// Any box the dialog shows is recorded: a run that shows one says what it was.
std::shared_ptr<ScriptedPresenter> &mensajes()
{
    static auto p = std::make_shared<ScriptedPresenter>();
    return p;
}

// A picture of a means of payment as a photographed card would be: 400 x 250, PNG.
QByteArray imagen(int n)
{
    QImage img(400, 250, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(n * 36 % 360, 160, 220));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("MEDIO %1").arg(n));
    p.drawEllipse(20, 20, 80, 80);
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

bool llenar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < kProductos; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad, ImpX, ImpVr) VALUES (?, ?, ?, 'COCINA', 11900, ?, 1900)",
                   {QString::number(10000001 + p), QStringLiteral("PRODUCTO %1").arg(p),
                    QStringLiteral("CATEGORIA %1").arg(p % kCategorias), 1 + p % 3});
    }
    for (int i = 0; i < kInsumos; ++i) {
        db.comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Inventario) "
            "VALUES (?, ?, 'Materia Prima', 'Unidad', ?)",
            {QString::number(20000001 + i), QStringLiteral("INSUMO %1").arg(i), 1 + i % kListas});
    }
    db.comando("INSERT INTO PW (IdTercero, Nombre, nick, labor) VALUES (9001, 'ANA', 'ANA', "
               "'MESERO'), (9002, 'LUIS', 'LUIS', 'CAJERO'), (9003, 'EVA', 'EVA', 'BARMAN')");
    DAO_XX0100 x;
    for (int n = 1; n <= 8; ++n) {
        x.setVariable(QStringLiteral("Impuesto%1").arg(n), QStringLiteral("IMPUESTO %1").arg(n));
        x.setVariable(QStringLiteral("Impuesto%1").arg(n), QStringLiteral("IMPUESTO %1").arg(n),
                      QString::number(n * 2));
    }
    for (int n = 1; n <= 7; ++n) {
        x.setVariable(QStringLiteral("Cortesia%1").arg(n), QStringLiteral("CONCEPTO %1").arg(n));
        x.setVariable(QStringLiteral("Hora Feliz Dia %1").arg(n), QStringLiteral("17**20"),
                      QString::number(10 + n));
    }
    for (int n = 1; n <= kListas; ++n) {
        x.setVariable(QStringLiteral("Inventario%1").arg(n), QStringLiteral("LISTA %1").arg(n));
    }
    for (int c = 0; c < kCategorias; ++c) {
        const QString categoria = QStringLiteral("CATEGORIA %1").arg(c);
        x.setVariable(QStringLiteral("HFC ") + categoria, QStringLiteral("Aplica"));
        for (int a = 1; a <= 5; ++a) {
            x.setVariable(QStringLiteral("DtoCC CONVENIO %1").arg(a), categoria,
                          QStringLiteral("Aplica"));
        }
    }
    for (int a = 1; a <= 5; ++a) {
        for (int d = 1; d <= 7; ++d) {
            x.setVariable(QStringLiteral("DtoCD CONVENIO %1").arg(a), QString::number(d),
                          QStringLiteral("12**15"), qint16(5 + a));
        }
    }
    x.setVariable(QStringLiteral("Hora Feliz Rango"), QStringLiteral("18:00:00**22:00:00"));
    x.setVariable(QStringLiteral("Hora Feliz Descuento"), QStringLiteral("15"));
    x.setVariable(QStringLiteral("Hora Feliz Aplica A"), QStringLiteral("BEBIDAS Y PLATOS"));
    x.SetVisible(QStringLiteral("Hora Feliz Aplica A"), true);
    x.setVariable(QStringLiteral("Numero de Remision"), QStringLiteral("1500"));
    x.setVariable(QStringLiteral("Numero de Recibo Productos y/o Insumos"), QStringLiteral("800"));
    x.setVariable(QStringLiteral("Numero Identificacion"), QStringLiteral("900123456"));
    x.setVariable(QStringLiteral("Nombre Establecimiento"), QStringLiteral("RESTAURANTE BENCH"));
    for (int m = 0; m < 10; ++m) {
        db.comando("UPDATE XX0100 SET Imagen = ?, DESCRIPCION = ?, VISIBLE = ? "
                   "WHERE NOMBRE LIKE 'Medios de Pago%' AND VR = ?",
                   {imagen(m),
                    m == 0 ? QStringLiteral("Efectivo") : QStringLiteral("MEDIO %1").arg(m), true,
                    QString::number(m)});
    }
    return t.commit();
}

QPointer<DialogConfiguracion> abrir()
{
    QPointer<DialogConfiguracion> d = DialogConfiguracion::mostrar();
    d->setGeometry(0, 0, 1024, 768);
    QApplication::processEvents();
    return d;
}

// Guardar closes the dialog, which goes once the deferred deletions run.
bool cerrado(const QPointer<DialogConfiguracion> &d)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return d.isNull();
}

QPushButton *botonGuardar(DialogConfiguracion *d)
{
    return d->findChild<BtnGeneral *>(QStringLiteral("ButtonAplicar"))
        ->findChild<QPushButton *>(QStringLiteral("cmdGeneral"));
}

void cerrar(QPointer<DialogConfiguracion> &d)
{
    if (d) {
        d->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QStringList claves()
{
    QStringList todas;
    QSqlQuery q(piso::conexion());
    q.exec(QStringLiteral("SELECT DISTINCT NOMBRE FROM XX0100"));
    while (q.next()) {
        todas << q.value(0).toString();
    }
    return todas;
}

// Statements the floor ran in its last pass, to be read beside the program's.
int &sentenciasPiso()
{
    static int n = 0;
    return n;
}

void leer(const QString &sql, const QVariantList &valores = {})
{
    piso::leerTodo(sql, valores);
    ++sentenciasPiso();
}

// As many statements as the dialog's opening runs: the whole table with its pictures, the
// categories and the labours, and the rest each a key read by its name.
void pisoAbrir(const QStringList &nombres, int sentencias)
{
    sentenciasPiso() = 0;
    leer(QStringLiteral("SELECT * FROM XX0100"));
    leer(QStringLiteral("SELECT Categoria FROM PRODUCTOS WHERE Categoria <> 'NN' AND "
                        "NombreProducto <> '*' GROUP BY Categoria"));
    leer(QStringLiteral("SELECT labor FROM PW GROUP BY labor"));
    for (int i = 0; sentenciasPiso() < sentencias; ++i) {
        leer(QStringLiteral("SELECT NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE FROM XX0100 WHERE "
                            "NOMBRE = ?"),
             {nombres.at(i % nombres.size())});
    }
}

// A statement of the floor run; what failed is said.
void hecho(QSqlQuery &q)
{
    ++sentenciasPiso();
    if (!q.exec()) {
        std::fprintf(stderr, "floor statement: %s\n", qPrintable(q.lastError().text()));
    }
}

void pisoAplicar(const QStringList &nombres)
{
    sentenciasPiso() = 0;
    QSqlDatabase db = piso::conexion();
    db.transaction();
    for (const QString &n : nombres) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = DESCRIPCION, VR = VR, Vr2 = Vr2 "
                                 "WHERE NOMBRE = ?"));
        q.addBindValue(n);
        hecho(q);
    }
    // The rows kept as sets: taken out and written back.
    for (const char *prefijo : {"Hora Feliz Dia%", "HFC %", "Cortesia%", "Inventario%"}) {
        QSqlQuery filas(db);
        filas.prepare(QStringLiteral("SELECT NOMBRE, DESCRIPCION, VR, Vr2 FROM XX0100 WHERE "
                                     "NOMBRE LIKE ?"));
        filas.addBindValue(QString::fromLatin1(prefijo));
        hecho(filas);
        QList<QVariantList> guardadas;
        while (filas.next()) {
            guardadas << QVariantList{filas.value(0), filas.value(1), filas.value(2),
                                      filas.value(3)};
        }
        QSqlQuery borrar(db);
        borrar.prepare(QStringLiteral("DELETE FROM XX0100 WHERE NOMBRE LIKE ?"));
        borrar.addBindValue(QString::fromLatin1(prefijo));
        hecho(borrar);
        for (const QVariantList &f : guardadas) {
            QSqlQuery poner(db);
            poner.prepare(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) "
                                         "VALUES (?, ?, ?, ?)"));
            for (const QVariant &v : f) {
                poner.addBindValue(v);
            }
            hecho(poner);
        }
    }
    // One outbox row per settings row, 25 rows to a statement as the outbox writes them; a
    // picture goes as an empty text.
    QSqlQuery todas(db);
    todas.prepare(QStringLiteral("SELECT * FROM XX0100"));
    hecho(todas);
    QVariantList valores;
    QStringList grupos;
    const auto enviar = [&] {
        if (grupos.isEmpty()) {
            return;
        }
        QSqlQuery o(db);
        o.prepare(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, "
                                 "Funcion, Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, "
                                 "Campo7, Campo8) VALUES ") +
                  grupos.join(QLatin1Char(',')));
        for (const QVariant &v : std::as_const(valores)) {
            o.addBindValue(v);
        }
        hecho(o);
        valores.clear();
        grupos.clear();
    };
    while (todas.next()) {
        valores << 26 << QStringLiteral("") << QStringLiteral("000000000000000")
                << QStringLiteral("A");
        for (int c = 0; c < 8; ++c) {
            const QVariant v = todas.value(c);
            valores << (v.typeId() == QMetaType::QByteArray ? QStringLiteral("") : v.toString());
        }
        grupos << QStringLiteral("(2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (grupos.size() == 25) {
            enviar();
        }
    }
    enviar();
    if (!db.commit()) {
        std::fprintf(stderr, "floor commit: %s\n", qPrintable(db.lastError().text()));
    }
    leer(QStringLiteral("SELECT * FROM XX0100"));
}

void BM_AbrirDialogo(benchmark::State &state)
{
    const QStringList nombres = claves();
    ParDeTiempos tiempos;
    // The statements of an opening, counted once before the timed passes.
    quint64 sentencias = ConexionBD().sentenciasEjecutadas();
    QPointer<DialogConfiguracion> primero = abrir();
    sentencias = ConexionBD().sentenciasEjecutadas() - sentencias;
    cerrar(primero);
    for (auto _ : state) {
        QPointer<DialogConfiguracion> d;
        tiempos.pasada([&] { d = abrir(); }, [&] { pisoAbrir(nombres, int(sentencias)); });
        state.PauseTiming();
        cerrar(d);
        state.ResumeTiming();
    }
    tiempos.contadores(state, "dialogo", "piso");
    state.counters["sentencias"] = double(sentencias);
    state.counters["sentencias_piso"] = sentenciasPiso();
    state.counters["claves"] = double(nombres.size());
    if (state.counters["ms_dialogo"] > kTope) {
        state.SkipWithError("opening the dialog took 300 ms or more");
    }
}
BENCHMARK(BM_AbrirDialogo)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_Aplicar(benchmark::State &state)
{
    const QStringList nombres = claves();
    ParDeTiempos tiempos;
    quint64 sentencias = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<DialogConfiguracion> d = abrir();
        QPushButton *guardar = botonGuardar(d);
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
        state.ResumeTiming();
        const quint64 antes = ConexionBD().sentenciasEjecutadas();
        tiempos.pasada([&] { guardar->click(); }, [&] { pisoAplicar(nombres); });
        sentencias = ConexionBD().sentenciasEjecutadas() - antes;
        state.PauseTiming();
        if (!cerrado(d)) {
            state.SkipWithError("Guardar did not close the dialog");
            cerrar(d);
            break;
        }
        cerrar(d);
        state.ResumeTiming();
    }
    tiempos.contadores(state, "guardar", "piso");
    state.counters["sentencias"] = double(sentencias);
    state.counters["sentencias_piso"] = sentenciasPiso();
    if (state.counters["ms_guardar"] > kTope) {
        state.SkipWithError("Apply took 300 ms or more");
    }
}
BENCHMARK(BM_Aplicar)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return correrBench<QApplication>(argc, argv, QDate(2024, 3, 5), [] {
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
        ModuleMsg::setPresenter(mensajes());
        platform::Printers::install(std::make_shared<ImpresorasDeCarpeta>(
            QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
        DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
            return imprimir().ArmarTablaImpresoras(filas);
        });
        if (!llenar()) {
            return QString();
        }
        DAO_XX0100().VariablesEntornoCompleto();
        // Every key of every tab stored: one Guardar on the full store.
        QPointer<DialogConfiguracion> d = abrir();
        botonGuardar(d)->click();
        if (!cerrado(d)) {
            std::fprintf(stderr, "the first Guardar did not close the dialog: %s\n",
                         qPrintable(mensajes()->texts().join(QStringLiteral(" | "))));
            return QString();
        }
        cerrar(d);
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
        return QStringLiteral("%1 products, %2 supplies, 10 means with pictures")
            .arg(kProductos)
            .arg(kInsumos);
    });
}
