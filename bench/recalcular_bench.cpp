// "Recalcular" of the inventory inconsistencies: the differences of 500 supplies rebuilt from
// their counts, 12 each (weekly over the last 12 weeks, so that every pair of counts is
// compared), over a history of 60,000 movements. Beside it a floor: per supply the same
// statements (its anchoring count, the delete of its differences, its counts with the movements
// between each pair, the differences written) through a bare Qt Sql connection, one
// transaction per supply as the program's.
// Runs on SQLite, or on PostgreSQL with ZAFIRO_TEST_ENGINE=postgresql and ZAFIRO_TEST_PG set.
#include "recipes/RecalculoDiferencias.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "CorridaBench.h"
#include "PisoDesnudo.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The history is dealt out in turn, so each supply gets 60,000 / 500 = 120 of its movements.
constexpr int kInsumos = 500;
constexpr int kConteos = 12;
constexpr int kHistoria = 60000;
const QDate kTrabajo(2024, 3, 15);

// Codes run from 20010001 to 20010500, all of eight digits, so ordering them as text gives the
// same order as the index i.
QString codigo(int i)
{
    return QString::number(20010000 + i + 1);
}

QString nombre(int i)
{
    return QStringLiteral("INSUMO %1").arg(i + 1);
}

// Writes the supplies one by one and the movements in blocks, all in one transaction, and returns
// whether the commit succeeded.
bool generar()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int i = 0; i < kInsumos; ++i) {
        // The code is bound twice: each supply is its own Padre.
        db.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Cantidad, Padre, "
                                  "Inventario, UInvF, Costo) VALUES (?, ?, 'Kilo', 1, ?, 1, ?, "
                                  "1000)"),
                   {codigo(i), nombre(i), codigo(i), kTrabajo.addDays(-1).toString(Qt::ISODate)});
    }
    QVariantList valores;
    int filas = 0;
    // Writes the buffered rows in one INSERT and empties the buffer. With no rows the VALUES list
    // would be empty, which is not valid SQL, hence the early return.
    const auto vaciar = [&] {
        if (filas == 0) {
            return;
        }
        QStringList grupos(filas, QStringLiteral("(?, ?, ?, ?, ?, 'Kilo', 0)"));
        db.comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                  "Cantidad, Unidad, Costo) VALUES ") +
                       grupos.join(QLatin1Char(',')),
                   valores);
        valores.clear();
        filas = 0;
    };
    // Appends the five values in the order of the question marks in vaciar(). A full block is 100
    // rows, or 500 bound values, which stays below the limit of 999 in older SQLite builds.
    const auto fila = [&](int i, const QString &concepto, const QDate &fecha, double cantidad) {
        valores << codigo(i) << nombre(i) << concepto << fecha.toString(Qt::ISODate) << cantidad;
        if (++filas == 100) {
            vaciar();
        }
    };
    // The year before: purchases and sales of every supply.
    for (int n = 0; n < kHistoria; ++n) {
        const int i = n % kInsumos;
        const bool compra = n % 4 == 0;
        // n / kInsumos runs from 0 to 119, so a supply gets one movement a day from 450 to 331
        // days before kTrabajo. All of them are older than its first count and fall between no
        // pair of counts.
        fila(i, compra ? QStringLiteral("Compra") : QStringLiteral("Producto Vendido"),
             kTrabajo.addDays(-450 + (n / kInsumos) % 360), compra ? 6.0 : -1.5);
    }
    // The last 12 weeks: a count a week, a purchase and a sale between counts.
    for (int i = 0; i < kInsumos; ++i) {
        for (int k = 0; k < kConteos; ++k) {
            // Counts fall from 84 to 7 days before kTrabajo. The purchase and sale two and four
            // days later lie strictly between two counts; those after the last count belong to no
            // pair.
            const QDate semana = kTrabajo.addDays(-84 + 7 * k);
            // Counts go from 40 to 46 and back to 40, so neighbours differ by +1 or -6 while the
            // movements between them add 3, 2 or 1. This gives both pairs with a difference and
            // pairs without one.
            fila(i, QStringLiteral("Registro Inventario"), semana, 40 + (i + k) % 7);
            fila(i, QStringLiteral("Compra"), semana.addDays(2), 5);
            fila(i, QStringLiteral("Producto Vendido"), semana.addDays(4), -(2 + k % 3));
        }
    }
    // Writes a last partial block. The present 78,000 rows fill 780 blocks exactly, but other
    // constants could leave a remainder that would otherwise be lost.
    vaciar();
    return t.commit();
}

void BM_Recalcular(benchmark::State &state)
{
    for (auto _ : state) {
        // The return value is compared with the number of supplies. On a mismatch the function
        // returns at once, without setting the counter.
        if (RecalculoDiferencias::ejecutar() != kInsumos) {
            state.SkipWithError("not every supply was recalculated");
            return;
        }
    }
    state.counters["insumos"] = kInsumos;
}
BENCHMARK(BM_Recalcular)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Recalcular_Piso(benchmark::State &state)
{
    // The oldest count is 84 days back, so no count is as old as this reference and the anchor
    // stays at ancla12, 2023-03-15. All 12 counts then take part.
    const QString referencia = kTrabajo.addDays(-90).toString(Qt::ISODate);
    const QString ancla12 = kTrabajo.addMonths(-12).toString(Qt::ISODate);
    // Binds by position, so the list must follow the order of the question marks in the prepared
    // text.
    const auto ejecutar = [](QSqlQuery &q, const QVariantList &valores) {
        for (const QVariant &v : valores) {
            q.addBindValue(v);
        }
        q.exec();
    };
    // The program's own connection, with its session settings (the synchronous level of SQLite
    // among them), driven bare.
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::connectionNames().first(), false);
    for (auto _ : state) {
        // GROUP BY folds the 12 counts of a supply into one row, so the list has 500 rows.
        QSqlQuery lista = piso::enElPrograma(
            QStringLiteral("SELECT I.Nombre, I.Codigo, I.EsProducto, I.Medida, "
                           "I.Categoria FROM INSUMOS AS I INNER JOIN movinv AS M ON "
                           "M.Codigo = I.Codigo WHERE M.Concepto = 'Registro "
                           "Inventario' GROUP BY I.Codigo, I.Nombre, I.EsProducto, "
                           "I.Medida, I.Categoria ORDER BY I.Codigo"),
            {});
        // Read whole: the program reads every supply before the first is recalculated.
        while (lista.next()) {
            benchmark::DoNotOptimize(lista.value(1));
        }
        // A twentieth of the list per transaction, as the program writes it.
        const int paso = std::max(1, (kInsumos - 1) / 20);
        for (int i = 0; i < kInsumos; ++i) {
            if (i % paso == 0) {
                db.transaction();
            }
            QSqlQuery a(db);
            a.prepare(QStringLiteral("SELECT Codigo, Nombre, Fecha, Cantidad FROM movinv WHERE "
                                     "Concepto = 'Registro Inventario' AND Codigo = ? AND Fecha "
                                     "<= ? ORDER BY Fecha DESC, ID DESC LIMIT 2"));
            ejecutar(a, {codigo(i), referencia});
            QString ancla = ancla12;
            // When two counts are found, the loop ends on the second, the older one, because the
            // dates come in descending order.
            while (a.next()) {
                ancla = a.value(2).toString();
            }
            QSqlQuery d(db);
            // Must run before the new differences are written, or it would delete them too. It
            // also clears those of the previous iteration, so the rows do not accumulate.
            d.prepare(QStringLiteral("DELETE FROM movinv WHERE Fecha > ? AND Codigo = ? AND "
                                     "(Concepto = 'Faltante' OR Concepto = 'Sobrante')"));
            ejecutar(d, {ancla, codigo(i)});
            QSqlQuery c(db);
            // LAG puts the previous count beside each count. The sum takes movements after the
            // previous date up to and including the count's own date, so a movement on a count day
            // belongs to one pair only. Counts and earlier differences are left out of the sum,
            // since they are not stock movements.
            c.prepare(QStringLiteral(
                "WITH c AS (SELECT ID, Fecha, Cantidad, LAG(Fecha) OVER (ORDER BY Fecha, ID) AS "
                "previa, LAG(Cantidad) OVER (ORDER BY Fecha, ID) AS anterior FROM movinv WHERE "
                "Fecha >= ? AND Codigo = ? AND Concepto = 'Registro Inventario') SELECT c.Fecha, "
                "c.Cantidad, c.anterior, c.previa, (SELECT COALESCE(SUM(M.Cantidad), 0) FROM "
                "movinv AS M WHERE M.Fecha > c.previa AND M.Fecha <= c.Fecha AND M.Codigo = ? AND "
                "M.Concepto <> 'Faltante' AND M.Concepto <> 'Sobrante' AND M.Concepto <> "
                "'Registro Inventario') AS movido FROM c ORDER BY c.Fecha, c.ID"));
            ejecutar(c, {ancla, codigo(i), codigo(i)});
            QVariantList valores;
            int filas = 0;
            while (c.next()) {
                // The first count has no previous one to compare with, so 12 counts give 11 pairs.
                if (c.value(3).isNull()) {
                    continue;
                }
                // Expected stock less counted stock. For supply 0 the first pair is 40 + (5 - 2) -
                // 41 = 2, a 'Faltante' of 2; the third is 42 + (5 - 4) - 43 = 0 and writes
                // nothing.
                const double x =
                    c.value(2).toDouble() + c.value(4).toDouble() - c.value(1).toDouble();
                // A tolerance instead of a test for zero, as sums of doubles can leave a tiny
                // remainder.
                if (std::abs(x) < 1e-9) {
                    continue;
                }
                // Nine values a row, matching the groups below. The quantity is written without
                // its sign, which the Concepto carries instead.
                valores << codigo(i) << nombre(i)
                        << (x > 0 ? QStringLiteral("Faltante") : QStringLiteral("Sobrante"))
                        << c.value(0).toString() << QStringLiteral("12:00:00") << std::abs(x)
                        << QStringLiteral("Diferencias Inventario 14/03/2024")
                        << QStringLiteral("BODEGA") << QStringLiteral("0");
                ++filas;
            }
            if (filas > 0) {
                QStringList grupos(filas, QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                QSqlQuery w(db);
                w.prepare(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                         "Hora, Cantidad, Detalle, Usuario, Control) VALUES ") +
                          grupos.join(QLatin1Char(',')));
                ejecutar(w, valores);
            }
            // The second condition commits the last block, supplies 480 to 499, which ends before
            // a full step.
            if (i % paso == paso - 1 || i == kInsumos - 1) {
                db.commit();
            }
        }
    }
}
BENCHMARK(BM_Recalcular_Piso)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return correrBench(argc, argv, kTrabajo, [] {
        // The current user is set before any data is written, with the same name the floor writes
        // as Usuario.
        clsUsuario bodeguero;
        bodeguero.setNombre(QStringLiteral("BODEGA"));
        setUsuarioActual(bodeguero);
        if (!generar()) {
            return QString();
        }
        return QStringLiteral("%1 supplies with %2 counts each, %3 movements")
            .arg(kInsumos)
            .arg(kConteos)
            .arg(kHistoria + kInsumos * kConteos * 3);
    });
}
