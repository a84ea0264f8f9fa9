// Paying a counter sale on the payment panel over a day of 3,000 journal rows: 20 lines held on
// the screen, 100000 typed in cash with Enter, the card chosen and the rest typed with Enter; the
// figure is the time from that last Enter to Finalizar(True): the lines stored under the next
// counter number, the account settled into an invoice, the drawer pulse and the invoice printed
// on a folder printer. Beside it, its floor on the same connection through the bare Qt driver:
// in one transaction the 20 lines inserted, read back, marked paid and the two payment rows
// written, then the invoice's text written to a file. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "screens/payment/ctlPosPago.h"

#include "orders/clsComandas.h"

#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Printers.h"

#include "DiaDePrueba.h"
#include "PisoDesnudo.h"
#include "ImpresorasDeCarpeta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kLineas = 20;
constexpr double kValorLinea = 11900;
constexpr double kImpuestoLinea = 1900;
constexpr double kEfectivo = 100000;
constexpr double kCuenta = kLineas * kValorLinea;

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
    Configuracion &c = cfg();
    c.cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
    c.cfgMediosPago = {medio(QStringLiteral("Efectivo"), 0), medio(QStringLiteral("Tarjeta"), 1)};
    c.cfgImprimirFacturaEn = QStringLiteral("Caja");
    c.cfgTamanoDeFactura = QStringLiteral("rollo");
    c.cfgImprimirAlGrabar = QStringLiteral("Aplica");
    c.cfgNumeroCopiasFacturas = 1;
    c.cfgAbrirCajonPorPagoEfectivo = true;
    c.cfgPreguntarCopiaFactura = false;
    c.cfgImprimirReciboDePago = false;
    platform::Printers::install(
        std::make_shared<ImpresorasDeCarpeta>(QStringList{QStringLiteral("Caja")}));

    return llenarDiaDeVentas();
}

// The 20 lines of a counter sale as the order screen holds them before they are stored.
QList<clsComandas> lineasDeMostrador()
{
    QList<clsComandas> lineas;
    for (int i = 0; i < kLineas; ++i) {
        clsComandas c;
        c.setCodigoAB(QString::number(1001 + i));
        c.setNombreProducto(QStringLiteral("PRODUCTO %1").arg(i));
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

void teclear(QLineEdit *caja, const QString &monto)
{
    caja->setText(monto);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(caja, &enter);
}

void BM_PagoMostrador(benchmark::State &state)
{
    ctlPosPago panel;
    panel.resize(1024, 700);
    panel.show();
    QApplication::processEvents();
    // The amount box is a validated field; keys go to the line edit inside it.
    QLineEdit *caja = panel.findChild<TextValidador *>(QStringLiteral("TxtPago"))->cajaTexto();
    auto *medios = panel.findChild<MatrizBotones *>(QStringLiteral("mzMediosPago"));
    int finalizadas = 0;
    QObject::connect(&panel, &PanelPago::Finalizar, [&](bool pagada) { finalizadas += pagada; });
    for (auto _ : state) {
        CuentaEnPantalla cuenta;
        cuenta.mesaActual = QStringLiteral("MOSTRADOR");
        cuenta.valorCuenta = Dinero::desde(kCuenta);
        const QList<clsComandas> pedido = lineasDeMostrador();
        panel.CargaCuenta(cuenta, pedido);
        teclear(caja, QString::number(kEfectivo));
        medios->selectIndex(1);
        const int antes = finalizadas;
        QElapsedTimer reloj;
        reloj.start();
        teclear(caja, QString::number(kCuenta - kEfectivo));
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (finalizadas != antes + 1) {
            state.SkipWithError("the sale was not invoiced");
        }
    }
}
BENCHMARK(BM_PagoMostrador)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int cuentasPiso = 0;

// The floor: what the sale must write and print at the least, through the bare driver.
void pagarDesnudo(bool pg)
{
    const QString mesa = QStringLiteral("P%1").arg(++cuentasPiso);
    const int factura = 5000 + cuentasPiso;
    piso::enElPrograma(pg ? "BEGIN" : "BEGIN IMMEDIATE", {});
    for (int i = 0; i < kLineas; ++i) {
        piso::enElPrograma(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
            "Fecha, Hora, Mesero, Nick, Estado, Concepto, IdProducto, IdFactura, ok, desp, "
            "despCoc, ImprM, BImp, Impx, ImpVr, Tercero, Detalle1, Detalle2) VALUES (?, ?, "
            "-1, ?, ?, '2024-03-05', '12:30:45', 'CAJERO', 'C', 'Pendiente', 'Ventas', 740, "
            "0, '0', 'X', 'Y', ' ', ?, 'IVA', ?, '0', '0', '')",
            {QString::number(1001 + i), QStringLiteral("PRODUCTO %1").arg(i), kValorLinea, mesa,
             kValorLinea - kImpuestoLinea, kImpuestoLinea});
    }
    QSqlQuery q =
        piso::enElPrograma("SELECT c.CodigoAB, c.NombreProducto, c.Cantidad, c.Valor, p.Categoria "
                           "FROM COMANDAS c INNER JOIN PRODUCTOS p ON p.CodigoAB = c.CodigoAB "
                           "WHERE c.idmesa = ? AND c.Estado = 'Pendiente' ORDER BY c.IdComanda",
                           {mesa});
    QStringList texto;
    while (q.next()) {
        texto << QStringLiteral(" 1    %1 %2").arg(q.value(1).toString(), q.value(3).toString());
    }
    piso::enElPrograma(
        "UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ?, Especie = 'Mixto' WHERE "
        "Estado = 'Pendiente' AND idmesa = ?",
        {factura, mesa});
    const QString caja =
        "INSERT INTO COMANDAS (Cantidad, Valor, NombreProducto, idmesa, Fecha, Hora, Estado, "
        "Especie, Mesero, Nick, Concepto, IdProducto, IdFactura, Detalle, Detalle1, Detalle2, ok, "
        "desp, despCoc, tin) VALUES (0, ?, 'Valor recibido ventas', ?, '2024-03-05', "
        "'12:30:45', 'Cancelado', ?, 'CAJERO', '', 'Caja Recibido', 12, ?, ?, '0', ?, ?, 'X', "
        "'Y', 'O')";
    piso::enElPrograma(
        caja, {-kEfectivo, mesa, "Efectivo", factura, "Efectivo", QString::number(kCuenta), "0"});
    piso::enElPrograma(caja, {-(kCuenta - kEfectivo), mesa, "Tarjeta", factura, "Tarjeta",
                              QString::number(kCuenta), "1"});
    piso::enElPrograma("COMMIT", {});
    QFile archivo(carpetaBench().filePath(QStringLiteral("piso-%1.txt").arg(factura)));
    if (archivo.open(QIODevice::WriteOnly)) {
        archivo.write(texto.join('\n').toUtf8());
    }
}

void BM_PagoMostrador_piso(benchmark::State &state)
{
    const bool pg = ConexionBD().isPostgres();
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        pagarDesnudo(pg);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_PagoMostrador_piso)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return correrBenchDelDia(argc, argv, llenarDia);
}
