#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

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
            receta(codigo, "20010001", 1);
        }
        insumo("20010001", "PAPA FRANCESA", 800);
    }

    QProcess *estacion(const QString &codigo)
    {
        auto *p = new QProcess;
        procesos.emplace_back(p);
        p->start(QStringLiteral(ZAFIRO_ESTACION_COMANDAS),
                 {base->destino(), codigo, QString::number(kRondas)});
        return p;
    }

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
    QProcess *a = estacion("1001");
    QProcess *b = estacion("1002");
    for (QProcess *p : {a, b}) {
        while (!p->canReadLine())
            ASSERT_TRUE(p->waitForReadyRead(30000)) << p->readAllStandardError().toStdString();
        ASSERT_EQ(p->readLine().trimmed(), "LISTO");
    }
    a->write("\n");
    b->write("\n");
    ASSERT_TRUE(a->waitForFinished(180000));
    ASSERT_TRUE(b->waitForFinished(180000));
    ASSERT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
    ASSERT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();

    QMap<QString, QList<int>> numeros;
    const QString salida =
        QString::fromUtf8(a->readAllStandardOutput() + b->readAllStandardOutput());
    const QRegularExpression ronda(QStringLiteral("F (\\d+) T (\\d+) M (\\d+) S (\\d+)"));
    for (auto it = ronda.globalMatch(salida); it.hasNext();) {
        const auto m = it.next();
        numeros["F"] << m.captured(1).toInt();
        numeros["T"] << m.captured(2).toInt();
        numeros["M"] << m.captured(3).toInt();
        numeros["S"] << m.captured(4).toInt();
    }
    for (auto &lista : numeros)
        std::sort(lista.begin(), lista.end());
    EXPECT_EQ(numeros["F"], consecutivos(1, 2 * kRondas)) << "invoices";
    EXPECT_EQ(numeros["T"], consecutivos(2, 2 * kRondas)) << "tickets";
    EXPECT_EQ(numeros["M"], consecutivos(1002, 2 * kRondas)) << "counter accounts";
    EXPECT_EQ(numeros["S"], consecutivos(1, 2 * kRondas)) << "second numbering";

    // Every outbox row and every side dish belongs to the line it was written for.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"), 4 * kRondas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES S INNER JOIN COMANDAS C "
                     "ON S.Campo1 = CAST(C.IdComanda AS TEXT) WHERE S.Tabla = 6 "
                     "AND S.Campo2 = C.CodigoAB AND S.Campo6 = C.idmesa"),
              4 * kRondas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS A INNER JOIN COMANDAS C "
                     "ON C.IdComanda = A.IDCOMANDA WHERE CAST(A.CODPRODUCTO AS TEXT) = C.CodigoAB"),
              4 * kRondas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES S INNER JOIN ACOMPANAMIENTOS A "
                     "ON S.Campo1 = CAST(A.ID AS TEXT) WHERE S.Tabla = 10 "
                     "AND S.Campo2 = CAST(A.IDCOMANDA AS TEXT)"),
              4 * kRondas);
    EXPECT_EQ(control("IdFactura").toInt(), 2 * kRondas + 1);
}

} // namespace
