/*
 * Covers how programs are matched by name, started, found and ended. The name comparison is
 * checked on plain strings; the rest works on real processes of the system. Since starting and
 * ending take time, the test polls for the result instead of expecting it at once.
 */
#include "platform/Processes.h"
#include "platform/SystemProcesses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

TEST(Processes, LosNombresSeComparanSinMayusculasNiExe)
{
    struct Caso {
        const char *proceso;
        const char *pedido;
        bool igual;
    };
    const Caso casos[] = {
        {"ZafiroSync", "ZafiroSync.exe", true}, {"zafirosync", "ZAFIROSYNC.EXE", true},
        {"ZafiroSync.exe", "zafirosync", true}, {"ZafiroSync", "ZafiroSyn", false},
        {"ZafiroSync2", "ZafiroSync", false},   {"", "", false},
    };
    // The last case is the exception: two empty names are equal as text but name no program, so
    // they do not match.
    for (const Caso &c : casos) {
        EXPECT_EQ(platform::Processes::sameExecutable(QString::fromLatin1(c.proceso),
                                                      QString::fromLatin1(c.pedido)),
                  c.igual)
            << c.proceso << " / " << c.pedido;
    }
}

// Asks every 20 ms for up to ten seconds. The last call covers a condition that came true during
// the final pause.
bool esperar(const std::function<bool()> &condicion)
{
    QDeadlineTimer plazo(10000);
    while (!plazo.hasExpired()) {
        if (condicion()) {
            return true;
        }
        QThread::msleep(20);
    }
    return condicion();
}

// A copy of sleep under a name no other program has, so that only the test's own process is
// found and ended.
TEST(SystemProcesses, EncuentraYTerminaUnProgramaPorSuNombre)
{
    QTemporaryDir carpeta;
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    const QString nombre =
        QStringLiteral("zp") + QUuid::createUuid().toString(QUuid::Id128).left(10);
    const QString programa = carpeta.filePath(nombre);
    ASSERT_TRUE(QFile::copy(sleep, programa));
    platform::SystemProcesses procesos;
    ASSERT_FALSE(procesos.isRunning(nombre));

    ASSERT_TRUE(procesos.startDetached(programa, {QStringLiteral("30")}));

    EXPECT_TRUE(esperar([&] { return procesos.isRunning(nombre.toUpper() + ".EXE"); }));
    // The answer is the number of processes ended: one here, and none when repeated after it has
    // gone.
    EXPECT_EQ(procesos.terminate(nombre), 1);
    EXPECT_TRUE(esperar([&] { return !procesos.isRunning(nombre); }));
    EXPECT_EQ(procesos.terminate(nombre), 0);
}

TEST(SystemProcesses, NuncaSeEncuentraASiMismo)
{
    const QString propio = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    // Other copies may exist for a moment (a child between fork and exec); this one never counts.
    EXPECT_FALSE(
        platform::SystemProcesses::find(propio).contains(QCoreApplication::applicationPid()));
}

} // namespace
