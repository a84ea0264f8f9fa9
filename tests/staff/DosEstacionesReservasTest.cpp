/*
 * Checks that two separate processes can register reservations on one database at once without
 * sharing or skipping a number. Each station is started with its own ticket folder and client
 * name, and the numbers are then gathered from what both print on their output. The database is
 * inspected afterwards for the counter, the deposits and the reservations, and the ticket folders
 * for mixed-up customers.
 */
#include "PruebaReservas.h"

#include "data/ContadorDocumento.h"

#include "support/EstacionesJuntas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Two cash stations registering reservations on one database at the same time, each a process of
// its own with its own ticket printer.
class DosEstacionesReservasTest : public PruebaReservas {
protected:
    // start() does not wait for the process to do its work, so both stations can be launched
    // before either finishes. The fixture owns the process through procesos; the pointer returned
    // is only borrowed.
    QProcess *estacion(const QString &cliente)
    {
        const QString carpeta = base->carpeta() + QStringLiteral("/tiquetes ") + cliente;
        QDir().mkpath(carpeta);
        auto *p = new QProcess;
        procesos.emplace_back(p);
        p->start(QStringLiteral(ZAFIRO_ESTACION_RESERVAS),
                 {base->destino(), carpeta, cliente, QString::number(kRondas)});
        return p;
    }
    // The tickets a station printed, each whole.
    QStringList tiquetes(const QString &cliente) const
    {
        QDir carpeta(base->carpeta() + QStringLiteral("/tiquetes ") + cliente);
        QStringList r;
        for (const QString &nombre : carpeta.entryList(QDir::Files)) {
            QFile f(carpeta.filePath(nombre));
            // A file that cannot be opened is left out, which the test then sees as a missing
            // ticket.
            if (f.open(QIODevice::ReadOnly)) {
                r << QString::fromUtf8(f.readAll());
            }
        }
        return r;
    }

    static constexpr int kRondas = 25;
    std::vector<std::unique_ptr<QProcess>> procesos;
};

TEST_F(DosEstacionesReservasTest, DosEstacionesAlMismoTiempoTomanNumerosDistintosSinHuecos)
{
    const QString salida =
        EstacionesJuntas::correr({estacion("ESTACION A"), estacion("ESTACION B")}).join(QString());
    // Stops here when running the stations has already recorded a failure, since the checks below
    // would only add noise.
    ASSERT_FALSE(HasFailure());

    QList<int> numeros;
    const QRegularExpression registro(QStringLiteral("R (\\d+)"));
    for (auto it = registro.globalMatch(salida); it.hasNext();) {
        numeros << it.next().captured(1).toInt();
    }
    std::sort(numeros.begin(), numeros.end());
    // The expected list is 1 to 50, two stations of 25 rounds. Comparing sorted lists reveals a
    // repeated number as well as a gap.
    QList<int> esperados(2 * kRondas);
    std::iota(esperados.begin(), esperados.end(), 1);
    EXPECT_EQ(numeros, esperados);
    // The counter stands at the last number given, for the next registration to follow.
    EXPECT_EQ(ContadorDocumento::leer(ContadorDocumento::kReserva).texto,
              QString::number(2 * kRondas));
    // Every deposit row belongs to the reservation it was booked for.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG C INNER JOIN RESERVAS R ON C.IdFactura = "
                     "CAST(R.IdCodigo AS TEXT) WHERE C.IdEmpleado = 1"),
              4 * kRondas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVAS WHERE Abono = 15000 AND Especie = 'Mixto'"),
              2 * kRondas);
    for (const QString &cliente : {QStringLiteral("ESTACION A"), QStringLiteral("ESTACION B")}) {
        const QString otro =
            cliente.endsWith('A') ? QStringLiteral("ESTACION B") : QStringLiteral("ESTACION A");
        const QStringList impresos = tiquetes(cliente);
        EXPECT_EQ(impresos.size(), kRondas) << cliente.toStdString();
        for (const QString &t : impresos) {
            // Looks for the client's name alone on its line, indented by three blanks, not merely
            // somewhere in the ticket.
            EXPECT_TRUE(t.contains(QStringLiteral("\n   ") + cliente + QStringLiteral("\n")))
                << t.toStdString();
            EXPECT_FALSE(t.contains(otro)) << "each ticket its own reservation";
        }
    }
}

} // namespace
