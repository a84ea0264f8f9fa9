#include "closing/CierreDiario.h"
#include "closing/CierreContable.h"

#include "PruebaCierreDiario.h"

#include "data/Estacion.h"
#include "domain/FichaTercero.h"
#include "data/clsAccesoUsuario.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_CxPg.h"

#include "catalogue/DAO_Productos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/DAO_Inventar.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// the day is exactly as before, and the next close of the day goes through.
class CierreInterrumpidoTest : public CierreDiarioTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(CierreInterrumpidoTest, LaEstacionMuertaNoDejaNadaDelCierre)
{
    const QStringList antes = estado();
    QProcess estacion;
    estacion.start(QStringLiteral(ZAFIRO_CIERRE_PAUSADO),
                   {base->destino(), "2024-03-15", GetParam() ? "parcial" : "final"});
    while (!estacion.canReadLine()) {
        ASSERT_TRUE(estacion.waitForReadyRead(60000))
            << estacion.readAllStandardError().toStdString();
    }
    ASSERT_EQ(QString::fromUtf8(estacion.readLine()).trimmed(), "PAUSA");

    estacion.kill(); // SIGKILL: nothing of the program runs any more
    ASSERT_TRUE(estacion.waitForFinished(30000));
    EXPECT_EQ(estacion.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(estado(), antes);
    {
        const auto rr = cerrar(GetParam());
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN"), 8);
}

INSTANTIATE_TEST_SUITE_P(Cierre, CierreInterrumpidoTest, ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "Parcial" : "Final");
                         });

// Two stations press "Cierre Final" on the same day: the second waits for the first's
// transaction and, once the first has committed, finds the day already closed. It refuses,
// saying so, and writes nothing: no second set of summary rows, no second copy of the day's
// history in the outbox, no second day added to the working date.
TEST_F(CierreDiarioTest, DosEstacionesCierranElMismoDiaYSoloUnaLoHace)
{
    const auto arrancar = [this](const char *punto) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(ZAFIRO_CIERRE_PAUSADO),
                 {base->destino(), "2024-03-15", "final", QString::fromLatin1(punto)});
        return p;
    };
    const auto esperarLinea = [](QProcess &p, const QString &buscada) {
        for (;;) {
            while (!p.canReadLine()) {
                if (!p.waitForReadyRead(60000)) {
                    return QString::fromUtf8(p.readAllStandardError());
                }
            }
            const QString l = QString::fromUtf8(p.readLine()).trimmed();
            if (l.startsWith(buscada)) {
                return l;
            }
        }
    };
    auto primera = arrancar("cierre-confirmar");
    ASSERT_EQ(esperarLinea(*primera, "PAUSA"), "PAUSA cierre-confirmar");
    // The second one reads what it reads before its transaction, then waits for the first's.
    auto segunda = arrancar("-");
    ASSERT_EQ(esperarLinea(*segunda, "LISTO"), "LISTO");
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < 1500) {
        segunda->waitForReadyRead(100);
    }
    ASSERT_FALSE(segunda->canReadLine() && segunda->peek(6) == "HECHO ")
        << "the second close did not wait for the first";

    primera->write("\n");
    ASSERT_TRUE(primera->waitForFinished(60000));
    EXPECT_EQ(primera->exitCode(), 0) << primera->readAllStandardOutput().toStdString();
    ASSERT_TRUE(segunda->waitForFinished(60000));
    const QString hecho = esperarLinea(*segunda, "HECHO");

    EXPECT_EQ(hecho.toStdString(),
              "HECHO El día 2024-03-15 ya fue cerrado desde otra estación (la fecha de trabajo es "
              "ahora 2024-03-16): salga del programa y vuelva a entrar.");
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16") << "one day further, not two";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE NombreProducto = 'Nuevo Saldo'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 8);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT Campo1) FROM COMUNICACIONES WHERE Tabla = 24"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CIERRESPENDIENTES"), 0);
}

// The synchroniser of a "MAESTRO" station is stopped for the close and started again from the
// program's folder, also when the close failed.
class SincronizadorTest : public CierreDiarioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SincronizadorTest, LaEstacionMaestraLoDetieneYLoArrancaDeNuevo)
{
    QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    QFile archivo(programa.path() + "/SincronizadorZafiro");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.setPermissions(archivo.permissions() | QFileDevice::ExeOwner);
    archivo.close();
    Estacion::RolEstacion = "MAESTRO";
    procesos->running << "SincronizadorZafiro";
    if (!GetParam()) {
        fallaLaTabla("RVENT");
    }

    EXPECT_EQ(cerrar(false).cerrado, GetParam());

    EXPECT_EQ(procesos->terminated, QStringList{"SincronizadorZafiro"});
    EXPECT_EQ(procesos->running, QStringList{"SincronizadorZafiro"});
}

INSTANTIATE_TEST_SUITE_P(Cierre, SincronizadorTest, ::testing::Values(true, false),
                         [](const auto &info) {
                             return std::string(info.param ? "Cerrado" : "Fallido");
                         });

TEST_F(CierreDiarioTest, OtraEstacionNoTocaElSincronizador)
{
    Estacion::RolEstacion = "TERMINAL";
    procesos->running << "SincronizadorZafiro";

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_TRUE(procesos->terminated.isEmpty());
    EXPECT_EQ(procesos->running, QStringList{"SincronizadorZafiro"});
}

} // namespace
