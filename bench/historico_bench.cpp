// The history of closed days on a generated year of business (about 150,000 CONGEN rows: 75
// invoices a day with their lines, payments, tips and discounts, and the day's purchases): one
// closed invoice rebuilt for reprint, and the month lists and statistics of the history screens.
// Each measure has a floor beside it: the same statements run through a bare Qt Sql connection,
// reading every row and doing nothing else. Runs on SQLite, or on PostgreSQL with
// ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "closing/Dao_ConGen.h"
#include "orders/DAO_ComanCyG.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include "PisoDesnudo.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kFacturasPorDia = 75;
const QDate kInicio(2024, 1, 1);
const QDate kFin(2024, 12, 31);
const QString kMesDesde = QStringLiteral("2024-06-01");
const QString kMesHasta = QStringLiteral("2024-06-30");

int gFacturas = 0; // invoices generated, numbered from 1
int gFilas = 0;    // CONGEN rows generated

// ---- Generated year ----------------------------------------------------------------------------

class Lote {
public:
    explicit Lote(QString encabezado, int columnas)
        : m_encabezado(std::move(encabezado)), m_columnas(columnas)
    {
    }
    void agregar(const QVariantList &fila)
    {
        m_valores << fila;
        if (++m_filas == 100) {
            vaciar();
        }
    }
    void vaciar()
    {
        if (m_filas == 0) {
            return;
        }
        QStringList grupos;
        const QString grupo =
            QLatin1Char('(') + QStringList(m_columnas, QStringLiteral("?")).join(',') + ')';
        for (int i = 0; i < m_filas; ++i) {
            grupos << grupo;
        }
        ConexionBD().comando(m_encabezado + grupos.join(','), m_valores);
        m_valores.clear();
        m_filas = 0;
    }

private:
    QString m_encabezado;
    int m_columnas;
    QVariantList m_valores;
    int m_filas = 0;
};

bool generarAnio()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    db.comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 19%', VR = '19' WHERE NOMBRE = 'Impuesto1'");
    for (int i = 1; i <= 40; ++i) {
        db.comando(
            "INSERT INTO TERCEROS (IdDocumento, Nombre, Direccion, Telefono1, proveedor, "
            "cliente) VALUES (?, ?, 'CALLE 1', '555', ?, ?)",
            {QString::number(9000 + i), QStringLiteral("TERCERO %1").arg(i), i <= 10, i > 10});
    }
    const QStringList meseros = {"ANA",  "LUIS",  "PEDRO",  "MARIA",
                                 "JUAN", "SOFIA", "CARLOS", "LAURA"};
    const QStringList areas = {"COCINA", "BAR", ""};
    Lote congen("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                "mesero, Especie, estado, idfactura, concepto, Detalle, detalle1, detalle2, BImp, "
                "Impx, ImpVr, Tercero, CODIGOC, tdc, CodigoAB) VALUES ",
                21);
    Lote cxpg("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, Hora, "
              "Nombre, Estado, IdFactura, Concepto, Supervisor, FechaPago, Especie) VALUES ",
              13);
    int factura = 0;
    for (QDate d = kInicio; d <= kFin; d = d.addDays(1)) {
        const QString fecha = d.toString(Qt::ISODate);
        for (int i = 0; i < kFacturasPorDia; ++i) {
            ++factura;
            const QString idf = QString::number(factura);
            const QString mesa = i % 10 < 6   ? QString::number(1 + i % 30)
                                 : i % 10 < 8 ? QString::number(1001 + i % 9)
                                              : QString::number(2001 + i % 50);
            const QString mesero = meseros.at(factura % meseros.size());
            const QString cliente =
                factura % 5 == 0 ? QString::number(11 + factura % 30) : QStringLiteral("0");
            const int minuto = 11 * 60 + (i * 9) % 600;
            double total = 0;
            for (int l = 0; l < 4; ++l) {
                const double valor = 2000.0 * (1 + (factura + l) % 7);
                const double base = std::round(valor / 1.19 * 100) / 100;
                total += valor;
                congen.agregar(
                    {mesa,
                     QStringLiteral("PRODUCTO %1").arg((factura * 3 + l) % 40),
                     -1.0,
                     valor,
                     fecha,
                     QTime(0, 0).addSecs((minuto + l * 3) % 1440 * 60).toString("HH:mm:ss"),
                     l == 3 ? meseros.at((factura + 1) % meseros.size()) : mesero,
                     "Efectivo",
                     "Cancelado",
                     idf,
                     "Ventas",
                     "",
                     l == 1 ? "500" : "",
                     l == 0 ? "3" : "",
                     base,
                     "IVA 19%",
                     valor - base,
                     cliente,
                     areas.at((factura + l) % 3),
                     5 + l,
                     ""});
            }
            const QString hora =
                QTime(0, 0).addSecs((minuto + 40) % 1440 * 60).toString("HH:mm:ss");
            const bool efectivo = factura % 3 != 0;
            congen.agregar({mesa,
                            "Valor recibido ventas",
                            1.0,
                            -total,
                            fecha,
                            hora,
                            "CAJA",
                            efectivo ? "Efectivo" : "Tarjeta",
                            "Cancelado",
                            idf,
                            "Caja Recibido",
                            efectivo ? "Efectivo" : "Tarjeta",
                            efectivo ? "2000" : "",
                            QString::number(total),
                            QVariant(),
                            "",
                            0.0,
                            cliente,
                            "",
                            0,
                            ""});
            if (factura % 3 == 1) {
                congen.agregar({mesa,
                                "Valor recibido propinas",
                                1.0,
                                -total / 10,
                                fecha,
                                hora,
                                "CAJA",
                                "Efectivo",
                                "Cancelado",
                                idf,
                                "Caja Recibido",
                                "Efectivo",
                                "",
                                "",
                                QVariant(),
                                "",
                                0.0,
                                cliente,
                                "",
                                0,
                                ""});
            }
            if (factura % 10 == 0) {
                congen.agregar({"87",
                                "Descuentos en Ventas",
                                1.0,
                                1000.0,
                                fecha,
                                hora,
                                "CAJA",
                                "Efectivo",
                                "Cancelado",
                                idf,
                                "Descuentos en Ventas",
                                "",
                                "",
                                "",
                                QVariant(),
                                "",
                                0.0,
                                "0",
                                "417501001",
                                0,
                                ""});
            }
        }
        for (int k = 0; k < 5; ++k) {
            congen.agregar({"87",
                            QStringLiteral("INSUMO %1").arg(k),
                            2.0,
                            11900.0,
                            fecha,
                            "08:00:00",
                            "ANA",
                            k == 0 ? "Crédito" : "Efectivo",
                            "Cancelado",
                            QStringLiteral("F-%1-%2").arg(d.dayOfYear()).arg(k % 2),
                            "Compras y Gastos",
                            QStringLiteral("TERCERO %1").arg(1 + k),
                            "",
                            "",
                            QVariant(),
                            "IVA 19%",
                            1900.0,
                            QString::number(1 + k),
                            "143010001",
                            0,
                            QString::number(2001 + k)});
        }
        congen.agregar({"87",
                        "RECIBIR EFECTIVO",
                        1.0,
                        50000.0,
                        fecha,
                        "07:00:00",
                        "ANA",
                        "Efectivo",
                        "Cancelado",
                        "0",
                        "Traslado Efectivo",
                        "Base",
                        "",
                        "",
                        QVariant(),
                        "0",
                        0.0,
                        "0",
                        "132505001",
                        0,
                        "0"});
        for (int k = 0; k < 2; ++k) {
            cxpg.agregar({1 + k, "Cuenta Por Pagar", 1.0, -20000.0, fecha, "09:00:00",
                          QStringLiteral("TERCERO %1").arg(1 + k), "Cancelado",
                          QStringLiteral("F-%1-%2").arg(d.dayOfYear()).arg(k), "Compras y Gastos",
                          "ANA", fecha, "Efectivo"});
        }
    }
    congen.vaciar();
    cxpg.vaciar();
    gFacturas = factura;
    if (!t.commit()) {
        return false;
    }
    Recordset rs = db.Query("SELECT COUNT(*) AS n FROM CONGEN");
    gFilas = int(rs.entero("n"));
    if (!db.isPostgres()) {
        db.execRaw("ANALYZE");
    } else {
        db.execRaw("ANALYZE CONGEN");
    }
    return true;
}

// The invoice numbers the rebuild walks through: spread over the year.
int facturaDeVuelta(int vuelta)
{
    return 1 + int((qint64(vuelta) * 7919) % gFacturas);
}

QString fechaDeFactura(int factura)
{
    return kInicio.addDays((factura - 1) / kFacturasPorDia).toString(Qt::ISODate);
}

// ---- Closed-invoice rebuild --------------------------------------------------------------------

void BM_CargarFacturaHistorico(benchmark::State &state)
{
    Dao_ConGen dao;
    int vuelta = 0;
    for (auto _ : state) {
        const int factura = facturaDeVuelta(vuelta++);
        QString mesa;
        const CuentaFactura c = dao.CargarFacturaHistorico(factura, mesa, fechaDeFactura(factura));
        if (c.lineas.size() != 5) {
            state.SkipWithError("the invoice did not come back whole");
            break;
        }
        benchmark::DoNotOptimize(c.totalPagar);
    }
}
BENCHMARK(BM_CargarFacturaHistorico)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CargarFacturaHistorico_Piso(benchmark::State &state)
{
    int vuelta = 0;
    for (auto _ : state) {
        const int factura = facturaDeVuelta(vuelta++);
        piso::leerTodo(
            "SELECT idmesa, NombreProducto, cantidad, Valor, hora, mesero, estado, concepto, "
            "Detalle, detalle1, detalle2, BImp, Impx, ImpVr, Tercero FROM CONGEN "
            "WHERE idfactura = ? AND fecha = ? ORDER BY IdComanda",
            {QString::number(factura), fechaDeFactura(factura)});
        piso::leerTodo("SELECT * FROM TERCEROS WHERE idTercero = ?", {11});
    }
}
BENCHMARK(BM_CargarFacturaHistorico_Piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- A month of history ------------------------------------------------------------------------

void BM_FacturasDia(benchmark::State &state)
{
    Dao_ConGen dao;
    int filas = 0;
    for (auto _ : state) {
        QString desde = kMesDesde;
        QString hasta = kMesHasta;
        filas = dao.FacturasDia(desde, hasta).RecordCount();
    }
    state.counters["facturas"] = filas;
}
BENCHMARK(BM_FacturasDia)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FacturasDia_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        piso::leerTodo(
            "SELECT G.IdMesa, G.IdFactura, G.Total, G.SubTotal, G.Impuesto, G.Hrs, G.Fecha, "
            "T.Nombre, T.IdDocumento, T.Direccion, T.Telefono1, G.Especie FROM "
            "(SELECT IdMesa, IdFactura, Fecha, Especie, Tercero, SUM(Valor) AS Total, "
            "SUM(Valor - COALESCE(ImpVr, 0)) AS SubTotal, SUM(ImpVr) AS Impuesto, "
            "MAX(Hora) AS Hrs FROM CONGEN WHERE (Concepto = 'Ventas' OR Especie = 'Cortesia') "
            "AND Valor <> 0 AND IdFactura <> '0' AND Fecha >= ? AND Fecha <= ? "
            "AND BImp IS NOT NULL GROUP BY IdFactura, IdMesa, Fecha, Especie, Tercero) G "
            "LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = G.Tercero "
            "ORDER BY G.IdMesa, G.Fecha",
            {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_FacturasDia_Piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RelacionFaturas(benchmark::State &state)
{
    Dao_ConGen dao;
    int filas = 0;
    for (auto _ : state) {
        QString desde = kMesDesde;
        QString hasta = kMesHasta;
        filas = dao.RelacionFaturas(desde, true, hasta).RecordCount();
    }
    state.counters["facturas"] = filas;
}
BENCHMARK(BM_RelacionFaturas)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RelacionFaturas_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        piso::leerTodo(
            "SELECT IdFactura, IdMesa, Especie, SUM(Valor) AS TOTAL, "
            "SUM(Valor - COALESCE(ImpVr, 0)) AS BASE, SUM(COALESCE(ImpVr, 0)) AS IMPUESTO "
            "FROM CONGEN WHERE IdFactura <> '0' AND (Concepto = 'Ventas' OR Especie = "
            "'Cortesia') AND Valor <> 0 AND Fecha >= ? AND Fecha <= ? "
            "GROUP BY IdFactura, IdMesa, Especie ORDER BY IdMesa, Especie",
            {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_RelacionFaturas_Piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_VentasMeseroMes(benchmark::State &state)
{
    Dao_ConGen dao;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dao.VentasMeseroMes(6, 2024).RecordCount());
    }
}
BENCHMARK(BM_VentasMeseroMes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_VentasMeseroMes_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        piso::leerTodo("SELECT Mesero, Fecha, SUM(Valor) AS Venta FROM CONGEN "
                       "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                       "AND TRIM(COALESCE(Mesero, '')) <> '' "
                       "GROUP BY Mesero, Fecha ORDER BY Mesero, Fecha",
                       {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_VentasMeseroMes_Piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PropinasPorMesero(benchmark::State &state)
{
    Dao_ConGen dao;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dao.PropinasPorMesero(kMesDesde, kMesHasta).RecordCount());
    }
}
BENCHMARK(BM_PropinasPorMesero)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PropinasPorMesero_Piso(benchmark::State &state)
{
    for (auto _ : state) {
        piso::leerTodo("SELECT Fecha, IdFactura, Mesero, CODIGOC, SUM(Valor) AS Venta FROM CONGEN "
                       "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY Fecha, IdFactura, Mesero, CODIGOC",
                       {kMesDesde, kMesHasta});
        piso::leerTodo("SELECT Fecha, IdFactura, Valor FROM CONGEN WHERE NombreProducto = "
                       "'Valor recibido propinas' AND Fecha >= ? AND Fecha <= ? ORDER BY IdComanda",
                       {kMesDesde, kMesHasta});
    }
}
BENCHMARK(BM_PropinasPorMesero_Piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The day view of every day of the month, one after the other.
void BM_getConsultaCCyGGRs(benchmark::State &state)
{
    DAO_ComanCyG dao;
    for (auto _ : state) {
        for (QDate d = QDate::fromString(kMesDesde, Qt::ISODate);
             d <= QDate::fromString(kMesHasta, Qt::ISODate); d = d.addDays(1)) {
            benchmark::DoNotOptimize(dao.getConsultaCCyGGRs(d.toString(Qt::ISODate)).RecordCount());
        }
    }
}
BENCHMARK(BM_getConsultaCCyGGRs)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_getConsultaCCyGGRs_Piso(benchmark::State &state)
{
    const QString sql = QStringLiteral(
        "SELECT Cantidad AS \"CANTIDAD\", NombreProducto AS \"NOMBREPRODUCTO\", "
        "Valor AS \"VALOR\", Hora AS \"HORA\", Detalle AS \"DETALLE\", "
        "Especie AS \"ESPECIE\", IdComanda AS \"IDCOMANDA\", Mesero AS \"MESERO\", "
        "Fecha AS \"FECHA\", Concepto AS \"CONCEPTO\", IdFactura AS \"idfactura\", "
        "1 AS \"OK\" FROM CONGEN WHERE Fecha = ? AND Concepto IN ('Traslado Efectivo', "
        "'Descuentos en Ventas', 'Compras y Gastos') "
        "UNION SELECT Cantidad, NombreProducto, Valor, Hora, Nombre, Especie, "
        "IdComanda, Supervisor, FechaPago, Concepto, IdFactura, 1 FROM CXPG "
        "WHERE FechaPago = ? UNION SELECT 1, Detalle, SUM(Valor), '', 'Factura N° ' || "
        "IdFactura, Especie, NULL, '', Fecha, 'Compras y Gastos', IdFactura, 0 FROM CONGEN "
        "WHERE Concepto = 'Compras y Gastos' AND Fecha = ? GROUP BY Detalle, IdFactura, "
        "Especie, Fecha ORDER BY 11, 12, 7");
    for (auto _ : state) {
        for (QDate d = QDate::fromString(kMesDesde, Qt::ISODate);
             d <= QDate::fromString(kMesHasta, Qt::ISODate); d = d.addDays(1)) {
            const QString dia = d.toString(Qt::ISODate);
            piso::leerTodo(sql, {dia, dia, dia});
        }
    }
}
BENCHMARK(BM_getConsultaCCyGGRs_Piso)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    piso::destino() = base.destino();
    cfg().cfgRegimen = QStringLiteral("Comun");
    cfg().cfgServicio = 10;
    cfg().FechaTrabajo = QDate(2025, 1, 2);
    cfg().FechaTrabajoTexto = QStringLiteral("2025-01-02");
    if (!generarAnio()) {
        return 1;
    }
    std::fprintf(stderr, "engine: %s, CONGEN rows: %d, invoices: %d\n",
                 base.esPostgres() ? "postgresql" : "sqlite", gFilas, gFacturas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    piso::cerrar();
    setConexionBD(nullptr);
    return 0;
}
