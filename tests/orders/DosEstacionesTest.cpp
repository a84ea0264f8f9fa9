/*
 * Runs two station processes at once against one database and checks that the numbers they take
 * neither repeat nor leave gaps. Each test starts both processes, lets them run their rounds
 * together, reads the numbers from their output and then checks the stored rows with SQL. The
 * first test also checks that outbox rows and side dishes stay with their own lines, and the
 * second has the stations settle accounts and checks lines and payments per invoice. The expected
 * totals all derive from kRondas, the rounds each station runs.
 */
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/EstacionesJuntas.h"

#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace {

// Two stations on one database: each a process of its own, as two cash stations are.
class DosEstacionesTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        for (const char *codigo : {"1001", "1002"}) {
            producto(codigo, QStringLiteral("PRODUCTO ") + codigo);
            insumo(codigo, QStringLiteral("PRODUCTO ") + codigo, 0);
            // Both products use the same ingredient, so the two stations share it although each is
            // given a different product code.
            receta(codigo, "20010001", 1);
        }
        insumo("20010001", "PAPA FRANCESA", 800);
    }

    QProcess *estacion(const QString &codigo, bool liquidar = false)
    {
        auto *p = new QProcess;
        // The fixture owns the process from here on, so callers use the returned pointer without
        // deleting it.
        procesos.emplace_back(p);
        // The order of these arguments is what the station program expects; the optional last word
        // makes it settle its accounts as well.
        QStringList args{base->destino(), codigo, QString::number(kRondas)};
        if (liquidar) {
            args << QStringLiteral("liquidar");
        }
        p->start(QStringLiteral(ZAFIRO_ESTACION_COMANDAS), args);
        return p;
    }

    // Lets both stations start their rounds at once and waits for both to end well; what they
    // printed.
    static QString correrJuntas(QProcess *a, QProcess *b)
    {
        return EstacionesJuntas::correr({a, b}).join(QString());
    }

    // With 25 rounds in each of two stations, a test expects 50 invoices.
    static constexpr int kRondas = 25;
    std::vector<std::unique_ptr<QProcess>> procesos;
};

QList<int> consecutivos(int desde, int cuantos)
{
    QList<int> lista(cuantos);
    std::iota(lista.begin(), lista.end(), desde);
    return lista;
}

TEST_F(DosEstacionesTest, DosEstacionesAlMismoTiempoNuncaTomanElMismoNumeroNiDejanHuecos)
{
    const QString salida = correrJuntas(estacion("1001"), estacion("1002"));
    // A failure recorded while the stations ran ends the test here, before incomplete output is
    // parsed.
    ASSERT_FALSE(HasFailure());

    QMap<QString, QList<int>> numeros;
    const QRegularExpression ronda(QStringLiteral("F (\\d+) T (\\d+) M (\\d+) S (\\d+)"));
    for (auto it = ronda.globalMatch(salida); it.hasNext();) {
        const auto m = it.next();
        numeros["F"] << m.captured(1).toInt();
        numeros["T"] << m.captured(2).toInt();
        numeros["M"] << m.captured(3).toInt();
        numeros["S"] << m.captured(4).toInt();
    }
    // The stations' output is joined one after the other, so the numbers are sorted first. A
    // repeated, skipped or missing number then makes the list differ from the consecutive one.
    for (auto &lista : numeros) {
        std::sort(lista.begin(), lista.end());
    }
    // The 50 invoices must be exactly 1 to 50; likewise tickets run from 2 to 51 and counter
    // accounts from 1002 to 1051.
    EXPECT_EQ(numeros["F"], consecutivos(1, 2 * kRondas)) << "invoices";
    EXPECT_EQ(numeros["T"], consecutivos(2, 2 * kRondas)) << "tickets";
    EXPECT_EQ(numeros["M"], consecutivos(1002, 2 * kRondas)) << "counter accounts";
    EXPECT_EQ(numeros["S"], consecutivos(1, 2 * kRondas)) << "second numbering";

    // Every outbox row and every side dish belongs to the line it was written for: each line is
    // announced when stored and again with the second number its invoice takes.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"), 4 * kRondas);
    // Campo1 holds the line's id as text, hence the cast. Product code and account must match too,
    // so a row that points at another station's line is not counted. Two announcements for each of
    // 100 lines make 200.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES S INNER JOIN COMANDAS C "
                     "ON S.Campo1 = CAST(C.IdComanda AS TEXT) WHERE S.Tabla = 6 "
                     "AND S.Campo2 = C.CodigoAB AND S.Campo6 = C.idmesa"),
              2 * 4 * kRondas);
    // A side dish carries the product code of its line, so one attached to the other station's
    // line would drop out of the 100.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS A INNER JOIN COMANDAS C "
                     "ON C.IdComanda = A.IDCOMANDA WHERE CAST(A.CODPRODUCTO AS TEXT) = C.CodigoAB"),
              4 * kRondas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES S INNER JOIN ACOMPANAMIENTOS A "
                     "ON S.Campo1 = CAST(A.ID AS TEXT) WHERE S.Tabla = 10 "
                     "AND S.Campo2 = CAST(A.IDCOMANDA AS TEXT)"),
              4 * kRondas);
    // The control row holds the next number to give, 51 after 50 invoices.
    EXPECT_EQ(control("IdFactura").toInt(), 2 * kRondas + 1);
}

TEST_F(DosEstacionesTest, DosEstacionesQueLiquidanALaVezNumeranSusFacturasSinRepetirNiSaltar)
{
    const QString salida = correrJuntas(estacion("1001", true), estacion("1002", true));
    ASSERT_FALSE(HasFailure());

    QList<int> facturas;
    QList<int> cuentas;
    // When settling, a station prints only the invoice and account numbers of each round.
    const QRegularExpression ronda(QStringLiteral("F (\\d+) M (\\d+)"));
    for (auto it = ronda.globalMatch(salida); it.hasNext();) {
        const auto m = it.next();
        facturas << m.captured(1).toInt();
        cuentas << m.captured(2).toInt();
    }
    std::sort(facturas.begin(), facturas.end());
    std::sort(cuentas.begin(), cuentas.end());
    EXPECT_EQ(facturas, consecutivos(1, 2 * kRondas)) << "invoices";
    EXPECT_EQ(cuentas, consecutivos(1002, 2 * kRondas)) << "counter accounts";

    // Each invoice holds its own account's two lines and the cash that paid them, and took its
    // number once.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente'"), 0);
    // Grouping by account as well as invoice splits an invoice that mixes two accounts, and its
    // parts then fail the test of two lines adding up to 20000.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM (SELECT IdFactura FROM COMANDAS WHERE Concepto = "
                     "'Ventas' GROUP BY IdFactura, idmesa HAVING COUNT(*) = 2 AND "
                     "SUM(Valor) = 20000) x"),
              2 * kRondas);
    // The payment is stored as a negative value, so -20000 cancels the invoice's 20000, and a
    // second payment row would fail the count of one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM (SELECT IdFactura FROM COMANDAS WHERE NombreProducto = "
                     "'Valor recibido ventas' GROUP BY IdFactura HAVING COUNT(*) = 1 AND "
                     "SUM(Valor) = -20000) x"),
              2 * kRondas);
    // One row is written per number assigned, so more than 50 would mean an invoice was numbered
    // twice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Asignacion idFactura'"),
              2 * kRondas);
    EXPECT_EQ(control("IdFactura").toInt(), 2 * kRondas + 1);
}

} // namespace
