// What one sale costs in statements and round trips, the cost a cashier waits for on a LAN: on a
// day of 3,000 journal rows and a map of 60 tables, opening a table of 40 lines on the order
// screen, adding a product to it, saving 10 new lines with their kitchen ticket, a counter sale
// of 1 line and of 20 lines on the payment panel (handed the lines, paid in cash with Enter, the
// invoice printed on a folder printer) and reading that open account of 40 lines alone
// (LectorCuenta::getCuenta). Each reports the statements the data layer sent ("sentencias"),
// and on PostgreSQL the round trips that crossed the wire ("idas", counted by a relay in front
// of the server that sees everything the drivers send) and the time with the relay adding
// 0, 1, 5 and 20 ms to every round trip (".../demora_ms:N"; 20 ms is a station on Wi-Fi). On SQLite
// there is no wire: the statements and the time only. With ZAFIRO_BENCH_SENTENCIAS set, the
// statements of each operation's last pass are listed on the standard error. Runs on SQLite, or on
// PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set (a server on 127.0.0.1).
#include "ImpresorasDeCarpeta.h"
#include "ProxyDemora.h"

#include "screens/ordertaking/FrmPedido.h"
#include "screens/payment/ctlPosPago.h"

#include "orders/LectorCuenta.h"
#include "orders/clsComandas.h"

#include "printing/EnlacesImpresion.h"
#include "printing/imprimir.h"

#include "controls/TextValidador.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ProductosVenta.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/Printers.h"

#include "support/BaseDatosPrueba.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kFilasDelDia = 3000;
constexpr int kLineasCuenta = 40;
constexpr int kProductos = 20;
constexpr double kValorLinea = 11900;
constexpr double kImpuestoLinea = 1900;

std::unique_ptr<ProxyDemora> proxy;
FrmPedido *pantalla = nullptr;
ctlPosPago *panel = nullptr;
int indiceMesa = -1;
int ventasFacturadas = 0;

MedioPago medio(const QString &nombre, int vr)
{
    MedioPago m;
    m.Nombre = QStringLiteral("Medios de Pago Tarjeta");
    m.descripcion = nombre;
    m.Vr = QString::number(vr);
    m.visible = true;
    return m;
}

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

void configurar()
{
    Configuracion &c = cfg();
    c.FechaTrabajo = QDate(2024, 3, 5);
    c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
    c.cfgServicio = 10;
    c.cfgPropina = true;
    c.cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
    c.cfgMediosPago = {medio(QStringLiteral("Efectivo"), 0), medio(QStringLiteral("Tarjeta"), 1)};
    c.cfgImprimirFacturaEn = QStringLiteral("Caja");
    c.cfgTamanoDeFactura = QStringLiteral("rollo");
    c.cfgImprimirAlGrabar = QStringLiteral("Aplica");
    c.cfgNumeroCopiasFacturas = 1;
    c.cfgAbrirCajonPorPagoEfectivo = true;
    c.cfgPreguntarCopiaFactura = false;
    c.cfgImprimirReciboDePago = false;
    // Order tickets of dining tables on the kitchen's folder printer, invoices on the cash desk's.
    EnlacesImpresion::instalar();
    platform::Printers::install(std::make_shared<ImpresorasDeCarpeta>(
        QStringList{QStringLiteral("Caja"), QStringLiteral("COCINA")}));
    c.cfgImprimirComanda = QStringLiteral("Impresora");
    c.cfgNumeroDeComandas = 1;
    c.cfgTablaImpresoras = imprimir().ArmarTablaImpresoras(
        {{QStringLiteral("COCINA"), QStringLiteral("COCINA"), QStringLiteral("Ninguna")}});
}

int ultimaLinea()
{
    return int(ConexionBD().Query("SELECT MAX(IdComanda) AS n FROM COMANDAS").entero("n"));
}

// Table 500 back to its 40 lines, and no ticket left in the kitchen's folder.
void quitarLineasNuevas(int ultima)
{
    ConexionBD().comando("DELETE FROM COMANDAS WHERE IdComanda > ?", {ultima});
    QDir(carpetaBench().filePath(QStringLiteral("COCINA"))).removeRecursively();
}

// What one measured operation sent and how long it took; the setup and the checks around it
// are left out of all three.
class Medida {
public:
    void empezar()
    {
        if (qEnvironmentVariableIsSet("ZAFIRO_BENCH_SENTENCIAS")) {
            // Lists what one pass sent, to see where the statements go.
            m_enviadas.clear();
            m_listando = true;
            ConexionBD().observarSentencias([this](const QString &sql, const Parametros &) {
                m_enviadas << sql.simplified().left(150);
            });
        }
        m_sentencias = ConexionBD().sentenciasEjecutadas();
        m_idas = proxy ? proxy->idas() : 0;
        m_reloj.start();
    }
    void terminar(benchmark::State &state)
    {
        state.SetIterationTime(double(m_reloj.nsecsElapsed()) / 1e9);
        state.counters["sentencias"] = double(ConexionBD().sentenciasEjecutadas() - m_sentencias);
        if (proxy) {
            state.counters["idas"] = double(proxy->idas() - m_idas);
        }
        if (m_listando) {
            // Stopped even when the pass sent nothing: the observer must not outlive this.
            ConexionBD().observarSentencias({});
            if (++m_pasadas == 2 && !m_enviadas.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(m_enviadas.join('\n')));
            }
        }
    }

private:
    quint64 m_sentencias = 0;
    std::uint64_t m_idas = 0;
    QElapsedTimer m_reloj;
    QStringList m_enviadas;
    bool m_listando = false;
    int m_pasadas = 0;
};

void abrirMesa40(benchmark::State &state)
{
    Medida m;
    for (auto _ : state) {
        m.empezar();
        pantalla->cmdMesa_Click(indiceMesa);
        QApplication::processEvents();
        m.terminar(state);
        if (pantalla->grilla().Filas() != kLineasCuenta + 1) {
            state.SkipWithError("the table does not show its 40 lines");
        }
    }
}

void agregarProducto(benchmark::State &state)
{
    pantalla->cmdMesa_Click(indiceMesa);
    // The pads over the loaded account, as when the waiter goes on ordering.
    pantalla->CargarVistaProductos();
    QApplication::processEvents();
    const FichaProducto producto = ProductosVenta().first();
    Medida m;
    for (auto _ : state) {
        m.empezar();
        pantalla->AgregarProducto(producto);
        QApplication::processEvents();
        m.terminar(state);
        if (pantalla->grilla().Filas() != kLineasCuenta + 2) {
            state.SkipWithError("the product was not added");
        }
        pantalla->grilla().EliminarFila(pantalla->grilla().Filas() - 1);
        QApplication::processEvents();
    }
}

void grabarPedido10(benchmark::State &state)
{
    const int antes = ultimaLinea();
    const FichaProducto producto = ProductosVenta().first();
    Medida m;
    for (auto _ : state) {
        quitarLineasNuevas(antes);
        pantalla->cmdMesa_Click(indiceMesa);
        pantalla->OpcionTopMenu(QStringLiteral("Cargar Productos"));
        for (int i = 0; i < 10; ++i) {
            pantalla->AgregarProducto(producto);
        }
        QApplication::processEvents();
        m.empezar();
        pantalla->OpcionTopMenu(QStringLiteral("Grabar"));
        QApplication::processEvents();
        m.terminar(state);
        const int tiquetes = int(QDir(carpetaBench().filePath(QStringLiteral("COCINA")))
                                     .entryList({QStringLiteral("*.txt")})
                                     .size());
        if (ultimaLinea() - antes < 10 || !pantalla->mesaActual().isEmpty() || tiquetes != 1) {
            state.SkipWithError("the 10 lines were not saved with their ticket");
            break;
        }
    }
    quitarLineasNuevas(antes);
}

// The lines of a counter sale as the order screen holds them before they are stored.
QList<clsComandas> lineasDeMostrador(int n)
{
    QList<clsComandas> lineas;
    for (int i = 0; i < n; ++i) {
        clsComandas c;
        c.setCodigoAB(QString::number(1001 + i % kProductos));
        c.setNombreProducto(QStringLiteral("PRODUCTO %1").arg(i % kProductos));
        c.setCantidad(-1);
        c.setValor(kValorLinea);
        c.setImpVr(kImpuestoLinea);
        c.setBImp(kValorLinea - kImpuestoLinea);
        c.setImpX(QStringLiteral("IVA"));
        c.setMesero(QStringLiteral("CAJERO"));
        c.setNick(QStringLiteral("C"));
        c.setNegocio(QStringLiteral("COCINA"));
        c.setIdProducto(740);
        c.setIdComandServer(i + 1);
        c.setDescuento(0);
        lineas << c;
    }
    return lineas;
}

int facturasImpresas()
{
    return int(QDir(carpetaBench().filePath(QStringLiteral("Caja"))).entryList(QDir::Files).size());
}

// From the lines handed to the payment panel to the invoice printed: the account loaded, its
// total typed in cash with Enter, the lines stored, settled into an invoice and printed.
void ventaMostrador(benchmark::State &state, int lineas)
{
    QLineEdit *caja = panel->findChild<TextValidador *>(QStringLiteral("TxtPago"))->cajaTexto();
    Medida m;
    for (auto _ : state) {
        CuentaEnPantalla cuenta;
        cuenta.mesaActual = QStringLiteral("MOSTRADOR");
        cuenta.valorCuenta = Dinero::desde(lineas * kValorLinea);
        const QList<clsComandas> pedido = lineasDeMostrador(lineas);
        const int antes = ventasFacturadas;
        const int impresas = facturasImpresas();
        m.empezar();
        panel->CargaCuenta(cuenta, pedido);
        caja->setText(QString::number(lineas * kValorLinea));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(caja, &enter);
        m.terminar(state);
        if (ventasFacturadas != antes + 1 || facturasImpresas() <= impresas) {
            state.SkipWithError("the sale was not invoiced and printed");
            break;
        }
    }
}

void getCuenta(benchmark::State &state)
{
    Medida m;
    for (auto _ : state) {
        qint32 factura = 0;
        QString mesa = QStringLiteral("500");
        m.empezar();
        const CuentaFactura c = LectorCuenta().getCuenta(factura, mesa, 0);
        m.terminar(state);
        if (c.lineas.size() != kLineasCuenta) {
            state.SkipWithError("the account does not hold its 40 lines");
        }
    }
}

void registrar(bool pg)
{
    const QList<QPair<const char *, std::function<void(benchmark::State &)>>> operaciones = {
        {"BM_AbrirMesa40", abrirMesa40},
        {"BM_AgregarProducto", agregarProducto},
        {"BM_GrabarPedido10", grabarPedido10},
        {"BM_VentaMostrador1", [](benchmark::State &s) { ventaMostrador(s, 1); }},
        {"BM_VentaMostrador20", [](benchmark::State &s) { ventaMostrador(s, 20); }},
        {"BM_getCuenta", getCuenta},
    };
    const QList<int> demoras = pg ? QList<int>{0, 1, 5, 20} : QList<int>{0};
    for (const auto &[nombre, operacion] : operaciones) {
        for (const int ms : demoras) {
            const std::string n = std::string(nombre) + "/demora_ms:" + std::to_string(ms);
            benchmark::RegisterBenchmark(n.c_str(),
                                         [ms, operacion](benchmark::State &state) {
                                             if (proxy) {
                                                 proxy->setDemora(ms * 1000);
                                             }
                                             operacion(state);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(ms == 0 ? 30 : 8);
        }
    }
}

// The connection of the program: on PostgreSQL through the relay.
std::unique_ptr<clsConnAdmin> conectar(const BaseDatosPrueba &base)
{
    if (!base.esPostgres()) {
        return base.abrirConexion();
    }
    QUrl url(base.destino());
    proxy = std::make_unique<ProxyDemora>(url.port(5432));
    if (proxy->puerto() == 0) {
        std::fprintf(stderr, "the relay cannot listen\n");
        return nullptr;
    }
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(proxy->puerto());
    return std::make_unique<clsConnAdmin>(url.toString());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    auto conexion = conectar(base);
    if (!conexion || !conexion->isOpen()) {
        std::fprintf(stderr, "the database cannot be opened\n");
        return 1;
    }
    setConexionBD(std::move(conexion));
    configurar();
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO"));
    setUsuarioActual(cajero);
    if (!llenarDia()) {
        return 1;
    }
    DAO_Productos().CargarListaProductosVenta();

    auto frm = std::make_unique<FrmPedido>();
    frm->setWindowState(Qt::WindowNoState);
    frm->setGeometry(0, 0, 1024, 768);
    frm->show();
    auto pago = std::make_unique<ctlPosPago>();
    pago->resize(1024, 700);
    pago->show();
    QApplication::processEvents();
    QObject::connect(pago.get(), &PanelPago::Finalizar,
                     [](bool pagada) { ventasFacturadas += pagada; });
    pantalla = frm.get();
    panel = pago.get();
    for (QPushButton *b : frm->findChildren<QPushButton *>()) {
        if (b->objectName().startsWith(QStringLiteral("cmdMesa_")) && b->text() == "500") {
            indiceMesa = b->objectName().mid(8).toInt();
        }
    }
    if (indiceMesa < 0) {
        std::fprintf(stderr, "table 500 is not on the map\n");
        return 1;
    }
    registrar(base.esPostgres());
    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pago.reset();
    frm.reset();
    platform::Printers::install(nullptr);
    setConexionBD(nullptr);
    proxy.reset();
    return 0;
}
