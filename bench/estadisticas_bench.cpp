// The sales statistics over a generated year of closed days: about 1,000,000 CONGEN rows (some
// 500 invoices a day over 300 products of six classification groups, paid by four means, with
// tips, discounts and the day's purchases and expenses) and the RVENT rows the daily close writes
// for them. Each statistic is timed from the call the screen makes to its filled recordset,
// beside its floor in the same pass: the very statements the call sent, run through a bare Qt
// Sql connection that reads every row and does nothing else. Runs on SQLite, or on PostgreSQL
// with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "closing/DAO_Rvent.h"
#include "statistics/EstadisticaVentas.h"
#include "statistics/RelacionFacturasMes.h"

#include "data/Recordset.h"
#include "data/SqlStatement.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "AnioHistorico.h"
#include "CorridaBench.h"
#include "ParDeTiempos.h"
#include "PisoDesnudo.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QTime>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kFacturasPorDia = 500;
constexpr int kProductos = 300;
// Both ends are included and 2024 is a leap year: 366 days, hence 183,000 invoices.
const QDate kInicio(2024, 1, 1);
const QDate kFin(2024, 12, 31);
const QStringList kGrupos = {"101", "102", "103", "104", "105", "106"};
const QStringList kNombresGrupo = {"BEBIDAS", "ENTRADAS", "PLATOS", "POSTRES", "LICORES", "CAFES"};
const QStringList kMedios = {"Efectivo", "Tarjeta", "Credito", "Bono"};
const QStringList kAreas = {"COCINA", "BAR", "CAFETERIA"};

QString codigoProducto(int p)
{
    // The first three digits are the group's code in PUAB and the rest is the product: p = 7 falls
    // in the second group and gives 1020007.
    return kGrupos.at(p % kGrupos.size()) + QStringLiteral("%1").arg(p, 4, 10, QLatin1Char('0'));
}

QString nombreProducto(int p)
{
    // CONGEN sale rows carry this name and no code, so the catalogue and the sales must both build
    // it here to match.
    return QStringLiteral("PRODUCTO %1").arg(p, 3, 10, QLatin1Char('0'));
}

// The figures of one product on one day, as the close sums them into RVENT.
struct VentaDia {
    double cantidad = 0;
    double valor = 0;
};

// The catalogue the statistics join: the classification groups, the products with their area,
// and a stock item of the same code (with an estimated cost) for every other product.
void generarCatalogo()
{
    clsConnAdmin &db = ConexionBD();
    for (int g = 0; g < kGrupos.size(); ++g) {
        db.comando(QStringLiteral("INSERT INTO PUAB (Codigo, Nombre) VALUES (?, ?)"),
                   {kGrupos.at(g), kNombresGrupo.at(g)});
    }
    // The number after each statement is its count of columns; it has to change together with the
    // column list and the values passed to agregar.
    historico::Lote productos(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                             "Categoria, Negocio) VALUES "),
                              4);
    historico::Lote insumos(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Tipo, Categoria, "
                                           "Inventario, CostoEstimado) VALUES "),
                            6);
    for (int p = 0; p < kProductos; ++p) {
        // The 6 is the number of groups, so the category name agrees with the prefix of the code.
        // With three areas, a whole group falls in one area: 101 and 104 in COCINA, 102 and 105 in
        // BAR, 103 and 106 in CAFETERIA.
        productos.agregar({codigoProducto(p), nombreProducto(p), kNombresGrupo.at(p % 6),
                           kAreas.at(p % kAreas.size())});
        // Even products are found only in groups 101, 103 and 105, so the other three groups have
        // no stock item at all. The estimated cost runs from 800 to 1280.
        if (p % 2 == 0) {
            insumos.agregar({codigoProducto(p), nombreProducto(p), QStringLiteral("Producto"),
                             QStringLiteral("Materia Prima"), 1, 800.0 + 10 * (p % 50)});
        }
    }
    productos.vaciar();
    insumos.vaciar();
}

// Set once the year is committed and read by main for the line that describes the data.
int gFilasHistoria = 0;
int gFilasResumen = 0;

bool generarAnio()
{
    clsConnAdmin &db = ConexionBD();
    // Catalogue, history and summary go in under one transaction, committed after the last day.
    Transaccion t(db);
    generarCatalogo();
    historico::Lote congen(QStringLiteral("INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, "
                                          "Valor, Fecha, Hora, IdFactura, IdMesa, Especie, Estado, "
                                          "Detalle, BImp, ImpVr, CODIGOC) VALUES "),
                           14);
    historico::Lote rvent(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, "
                                         "Valor, SubTotal, Fecha, Hora, Item, Codigo, CodigoC, "
                                         "Costo) VALUES "),
                          11);
    int factura = 0;
    for (QDate d = kInicio; d <= kFin; d = d.addDays(1)) {
        const QString fecha = d.toString(Qt::ISODate);
        // The day of the year shifts the mix of products from one day to the next and makes the
        // purchase invoice numbers differ between days.
        const int k = d.dayOfYear();
        // These totals start afresh each day. They are added up while the CONGEN rows are
        // produced, so the RVENT rows written at the end of the day agree with them.
        QMap<int, VentaDia> ventas;
        QHash<QString, double> medios;
        double bruta = 0;
        double propinas = 0;
        double descuentos = 0;
        double comensales = 0;
        for (int i = 0; i < kFacturasPorDia; ++i) {
            // Runs on across days without restarting, so an invoice number belongs to one day
            // only.
            ++factura;
            const QString idf = QString::number(factura);
            const QString mesa = QString::number(1 + i % 40);
            // From 11:00 to past midnight, so the hour view has its small hours too.
            const int minuto = (11 * 60 + (i * 37) % 840) % 1440;
            // An invoice past midnight keeps the date of its business day: i = 22 gives minute
            // 1474, which wraps to 00:34:00 under the same fecha.
            const QString hora = QTime(0, 0).addSecs(minuto * 60).toString("HH:mm:ss");
            const int lineas = 3 + (factura % 3);
            double total = 0;
            for (int l = 0; l < lineas; ++l) {
                // Lines of one invoice are 31 products apart and there are at most five, so no
                // product repeats within it. Invoice 1 on day 1 takes products 8, 39, 70 and 101.
                const int p = (factura * 7 + l * 31 + k) % kProductos;
                const double cantidad = 1 + (factura + l) % 3;
                const double valor = cantidad * 1000.0 * (2 + p % 9);
                const double tasa = p % 3 == 0 ? 0.19 : 0.08;
                // The price includes the tax, so the base is obtained by dividing and rounding to
                // cents. Product 8 on invoice 1 sells 2 units at 10000: 20000 at 8% gives a base
                // of 18518.52 and a tax of 1481.48.
                const double base = std::round(valor / (1 + tasa) * 100) / 100;
                total += valor;
                // The first sale of a product in the day creates its entry with both figures at
                // zero.
                ventas[p].cantidad += cantidad;
                ventas[p].valor += valor;
                // Sales go in with negative quantity and positive value; the payment and tip rows
                // below carry the opposite signs. The tax is stored as the remainder, so base and
                // tax add up to the value.
                congen.agregar({"Ventas", nombreProducto(p), -cantidad, valor, fecha, hora, idf,
                                mesa, "Efectivo", "Cancelado", "", base, valor - base, ""});
            }
            bruta += total;
            comensales += 1 + i % 4;
            // Every seventh invoice is split between a card and cash, the rest paid by one means.
            const QString medio = kMedios.at(factura % kMedios.size());
            // Writes one payment row and adds the amount to the day's total for that means.
            // Especie holds only cash or card, so Credito and Bono are stored as Tarjeta and told
            // apart by Detalle. On every eleventh invoice Detalle reads Impresa instead, while the
            // day's total still uses the real name.
            const auto pago = [&](const QString &nombreMedio, double monto) {
                const bool efectivo = nombreMedio == QLatin1String("Efectivo");
                congen.agregar({"Caja Recibido", "Valor recibido ventas", 1.0, -monto, fecha, hora,
                                idf, mesa, efectivo ? "Efectivo" : "Tarjeta", "Cancelado",
                                factura % 11 == 0 ? "Impresa" : nombreMedio, QVariant(), 0.0, ""});
                medios[nombreMedio] += monto;
            };
            if (factura % 7 == 0) {
                pago(QStringLiteral("Tarjeta"), total / 2);
                // Taking the remainder, not a second half, keeps the two payments equal to the
                // invoice's total.
                pago(QStringLiteral("Efectivo"), total - total / 2);
            } else {
                pago(medio, total);
            }
            // One invoice in three leaves a tip of a tenth of its total, recorded as cash however
            // the invoice was paid.
            if (factura % 3 == 1) {
                congen.agregar({"Caja Recibido", "Valor recibido propinas", 1.0, -total / 10, fecha,
                                hora, idf, mesa, "Efectivo", "Cancelado", "Efectivo", QVariant(),
                                0.0, ""});
                propinas += total / 10;
            }
            if (factura % 10 == 0) {
                congen.agregar({"Descuentos en Ventas", "Descuentos en Ventas", 1.0, 1000.0, fecha,
                                hora, idf, mesa, "Efectivo", "Cancelado", "", QVariant(), 0.0,
                                "417501001"});
                // Discounts are totalled apart; bruta stays the sum of the sale lines before them.
                descuentos += 1000;
            }
        }
        // The day's purchases of stock and its expenses, told apart by their account.
        for (int c = 0; c < 20; ++c) {
            const QString cuenta =
                c < 14 ? QStringLiteral("143010001") : QStringLiteral("519595001");
            const QString insumo = QStringLiteral("INSUMO %1").arg(c);
            congen.agregar({"Compras y Gastos", insumo, 2.0, 11900.0, fecha, "08:00:00",
                            QStringLiteral("F-%1-%2").arg(k).arg(c), "87", "Efectivo", "Cancelado",
                            "", 10000.0, 1900.0, cuenta});
            rvent.agregar({"Compras y Gastos", insumo, 2.0, 11900.0, 11900.0, fecha, "22:00:00", 1,
                           QString::number(20010000 + c), cuenta, 0.0});
        }
        // The summary the close writes for the day.
        for (auto v = ventas.constBegin(); v != ventas.constEnd(); ++v) {
            const int p = v.key();
            // One row per product sold in the day, with the sign convention of the CONGEN sales.
            // The unit cost runs from 700 to 1290, separate from the estimated cost in INSUMOS.
            rvent.agregar({"Ventas", nombreProducto(p), -v->cantidad, v->valor, v->valor, fecha,
                           "22:00:00", 1, codigoProducto(p), "", 700.0 + 10 * (p % 60)});
        }
        // Writes the day's totals that belong to no product: codes stay blank, and subtotal and
        // cost are zero.
        const auto fila = [&](const QString &concepto, const QString &nombre, double cantidad,
                              double valor, double item) {
            rvent.agregar(
                {concepto, nombre, cantidad, valor, 0.0, fecha, "22:00:00", item, "", "", 0.0});
        };
        fila("Venta Diaria", "Total Ventas", kFacturasPorDia, bruta, 1);
        for (auto m = medios.constBegin(); m != medios.constEnd(); ++m) {
            // One row for each means used that day, negative like the payments it adds up.
            fila("Valor recibido ventas", m.key(), 1, -m.value(), 2);
        }
        fila("Valor recibido propinas", "Efectivo", 1, -propinas, 2);
        fila("Descuentos en Ventas Diario", "Descuentos en Ventas", 1, descuentos, 2);
        fila("Ocupacion", "Comensales Hoy", comensales, 0, 50);
    }
    // Both batches are emptied before the commit so that their last rows are part of it.
    congen.vaciar();
    rvent.vaciar();
    if (!t.commit()) {
        return false;
    }
    // Counted in the tables after the commit, so the description reports what was stored.
    gFilasHistoria = int(db.Query(QStringLiteral("SELECT COUNT(*) AS n FROM CONGEN")).entero("n"));
    gFilasResumen = int(db.Query(QStringLiteral("SELECT COUNT(*) AS n FROM RVENT")).entero("n"));
    // Refreshes the planner's statistics after the bulk load, so that plans are chosen for the
    // tables as they now are.
    db.execRaw(QStringLiteral("ANALYZE"));
    return true;
}

// ---- The statistics ----------------------------------------------------------------------------

struct Sentencia {
    QString sql;
    Parametros parametros;
};

// The statements a call sends, as the shared connection hands them to the driver.
std::vector<Sentencia> sentenciasDe(const std::function<Recordset()> &llamada)
{
    std::vector<Sentencia> enviadas;
    // The observer writes into the local vector, so it may stay installed only while this function
    // runs.
    ConexionBD().observarSentencias([&](const QString &sql, const Parametros &p) {
        const SqlStatement s(sql);
        Parametros enOrden;
        // One value is appended for each slot in the bind order, so a parameter used twice is
        // repeated: an order of 0, 1, 0 turns two values into three. The floor can then bind them
        // by position.
        for (int slot : s.bindOrder()) {
            enOrden << p.at(slot);
        }
        enviadas.push_back({s.sql(), enOrden});
    });
    // Run only for the statements it sends; its result is dropped.
    llamada();
    // Without this, later statements would call a lambda whose vector is gone.
    ConexionBD().observarSentencias({});
    return enviadas;
}

void medir(benchmark::State &state, const std::function<Recordset()> &llamada)
{
    // The call runs once here, outside the timed passes, to learn its statements. The local name
    // piso does not hide the namespace in piso::leerTodo, because a name before :: is looked up
    // only among namespaces and types.
    const std::vector<Sentencia> piso = sentenciasDe(llamada);
    ParDeTiempos tiempos;
    int filas = 0;
    bool bien = true;
    for (auto _ : state) {
        tiempos.pasada(
            [&] {
                // The recordset lives inside this lambda, so releasing its rows is part of the
                // program's half.
                Recordset rs = llamada();
                bien = bien && rs.ok();
                filas = rs.RecordCount();
            },
            [&] {
                for (const Sentencia &s : piso) {
                    // A negative count means failure. After one failure the remaining statements
                    // are skipped, and the figures with them, since the run ends in an error.
                    bien = bien && piso::leerTodo(s.sql, s.parametros) >= 0;
                }
            });
    }
    if (!bien) {
        state.SkipWithError("a statement failed");
        return;
    }
    state.counters["filas"] = filas;
    state.counters["sentencias"] = double(piso.size());
    tiempos.contadores(state, "programa", "piso");
}

// The month's invoices counted as the other statistics are: their rows, or a failed table.
Recordset comoTabla(const RelacionFacturasMes::Listado &l)
{
    // The error travels inside a failed recordset, so medir detects it through ok() as with the
    // other statistics.
    if (!l.ok) {
        return Recordset::failed(QStringLiteral("-1"), l.error);
    }
    QStringList titulos;
    for (const ListadoReporte::Columna &c : l.lista.columnas) {
        titulos << c.titulo;
    }
    QList<QVariantList> filas;
    for (const ListadoReporte::Fila &f : l.lista.filas) {
        filas << f.valores;
    }
    return Recordset::fromRows(titulos, filas);
}

struct Estadistica {
    const char *nombre;
    std::function<Recordset()> llamada;
};

const std::vector<Estadistica> &estadisticas()
{
    // Built on the first call and kept until the program exits. main registers lambdas that refer
    // to these elements, so the list must stay in place and unchanged.
    static const std::vector<Estadistica> lista = {
        {"MediosDePagoDelMes", [] { return EstadisticaVentas().VentasMedioPago(6, 2024); }},
        {"CruceDeProductosDelMes",
         [] { return EstadisticaVentas().CruceProductos(6, 2024, "Ventas", kGrupos); }},
        {"RelacionDeFacturasDelMes",
         [] { return comoTabla(RelacionFacturasMes::Cargar(6, 2024)); }},
        {"UnidadesPorDiaDelMes",
         [] { return DAO_Rvent().UnidadesVendidasProductoMes(6, 2024, {}); }},
        {"ValoresPorDiaDelMes", [] { return DAO_Rvent().ValorVendidasProductoMes(6, 2024, {}); }},
        {"HorasDeUnDia",
         [] {
             QString dia = QStringLiteral("2024-06-14");
             return DAO_Rvent().UnidadesVendidasProductoDia(dia, {});
         }},
        {"ComprasDelAno", [] { return DAO_Rvent().getUnidadesCompradasMes(2024, 0, 0); }},
        {"GastosDelAno", [] { return DAO_Rvent().getValorGastosMes(2024, 0, 0); }},
        {"ComprasYGastosDelAno", [] { return DAO_Rvent().getValorCompraGastosMes(2024, 0, 0); }},
        {"CostoCalculadoDelAno",
         [] { return DAO_Rvent().TablaCostoUtilidad("2024-01-01", "2024-12-31"); }},
        {"CostoEstimadoDelAno",
         [] { return DAO_Rvent().TablaCostoUtilidadEstiado("2024-01-01", "2024-12-31"); }},
        {"ResumenDelMes", [] { return DAO_Rvent().ResumenVentas(6, 2024); }},
    };
    return lista;
}

} // namespace

int main(int argc, char **argv)
{
    for (const Estadistica &e : estadisticas()) {
        // The reference captured is to the element of the static list, not to a loop copy, so it
        // is still valid when the benchmark runs. A fixed count of five passes also avoids the
        // repeated trial calls of a timed run, each of which would capture the statements again.
        benchmark::RegisterBenchmark(e.nombre, [&e](benchmark::State &s) { medir(s, e.llamada); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return correrBench(argc, argv, QDate(2024, 12, 31), [] {
        if (!generarAnio()) {
            return QString();
        }
        return QStringLiteral("CONGEN rows: %1, RVENT rows: %2")
            .arg(gFilasHistoria)
            .arg(gFilasResumen);
    });
}
