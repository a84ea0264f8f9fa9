/*
 * Runs the compaction of a real SQLite file in a temporary folder, both through the dialog and by
 * calling CompactacionBaseDatos directly. The fixture fixes the clock, replaces the message
 * presenter and the process control with scripted ones, and installs a migrated database as the
 * shared connection. A marker row written there tells each test whether the data survived. The
 * tests then look at the files left on disk, the shared connection, the messages and the
 * synchronizer process, after a success, after a failure at each step and for a server database.
 */
#include "screens/login/dlgCompactarBd.h"

#include "login/CompactacionBaseDatos.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/Paths.h"

#include "support/FakeProcesses.h"
#include "support/ScriptedPresenter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;
using Paso = CompactacionBaseDatos::Paso;
using Kind = MessagePresenter::Kind;

namespace {

const QString kProcesoExito = QStringLiteral("Proceso finalizado con exito");

// Returns an empty array when the file cannot be opened. Two unreadable files would therefore
// compare as equal, which is why the caller first asserts that the original's hash is not empty.
QByteArray huella(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

} // namespace

// The compaction always works on a SQLite file of its own, whatever engine the run was told to
// use: a server database has nothing to compact (its own test below).
class CompactacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The backup is named after the date and hour of this clock, without the minutes: 12:30:45
        // on 5 March 2024 gives 2024030512.db.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
        dialogos = std::make_shared<ScriptedPresenter>();
        ModuleMsg::setPresenter(dialogos);
        procesos = std::make_shared<FakeProcesses>();
        platform::Processes::install(procesos);
        platform::Paths::setProgramFolder(dir.path());

        ruta = dir.filePath(QStringLiteral("Zafiro.db"));
        auto conn = std::make_unique<clsConnAdmin>(ruta);
        ASSERT_TRUE(conn->isOpen()) << conn->openError().toStdString();
        // The schema is brought up to date before the connection is shared, because the marker row
        // below needs its table XX0100.
        SchemaMigrator migraciones(*conn);
        ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();
        setConexionBD(std::move(conn));
        Estacion::RutaBaseDatos = ruta;
        ASSERT_EQ(ConexionBD().comando(
                      QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                      {QStringLiteral("Prueba Compactacion"), QStringLiteral("sigue aquí")}),
                  1);
    }

    void TearDown() override
    {
        // In the tests that call CompactarBase directly, this is the only check that the scripted
        // message really appeared.
        EXPECT_EQ(dialogos->pending(), 0) << "dialogs scripted but never shown";
    }

    // About 50 MB of file, most of it free pages once the filler rows are gone.
    void inflar()
    {
        clsConnAdmin &c = ConexionBD();
        ASSERT_TRUE(c.execRaw(QStringLiteral("CREATE TABLE relleno (datos BLOB)")));
        // Fifty rows of 1,000,000 bytes guarantee the 50,000,000 that the size test requires.
        ASSERT_TRUE(c.execRaw(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
            "INSERT INTO relleno SELECT zeroblob(1000000) FROM n")));
        // SQLite keeps the freed pages inside the file, so it stays large while only two rows,
        // about 2 MB, remain for the compacted copy.
        ASSERT_TRUE(c.execRaw(QStringLiteral("DELETE FROM relleno WHERE rowid > 2")));
        // Moves what is still in the write-ahead log into the main file. Otherwise the size and
        // bytes read from the main file alone would not show the whole database.
        ASSERT_TRUE(c.execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }

    // An empty result means that the marker row is gone. It reads through the shared connection,
    // so it also proves that this connection works again.
    QString marcador()
    {
        const Recordset rs =
            ConexionBD().Query(QStringLiteral("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?"),
                               {QStringLiteral("Prueba Compactacion")});
        return rs.eof() ? QString() : rs.texto(QStringLiteral("DESCRIPCION"));
    }

    // The click runs the whole process before it returns, so callers can check files and messages
    // straight away. A failed ASSERT here leaves only this helper, not the test that called it.
    void aceptar(dlgCompactarBd &dlg)
    {
        dlg.tipo = true;
        dlg.show();
        auto *boton = dlg.findChild<QPushButton *>(QStringLiteral("cmdAceptar"));
        ASSERT_NE(boton, nullptr);
        boton->click();
    }

    QTemporaryDir dir;
    QString ruta;
    // Shared with the presenter installed in SetUp, as the next member is with the process
    // control, so a test can script or inspect them at any moment.
    std::shared_ptr<ScriptedPresenter> dialogos;
    std::shared_ptr<FakeProcesses> procesos;
};

TEST_F(CompactacionTest, UnaBaseDeCincuentaMegasQuedaCompactadaConSuRespaldoFechado)
{
    inflar();
    const qint64 antes = QFileInfo(ruta).size();
    ASSERT_GE(antes, 50'000'000);
    procesos->running << QStringLiteral("SincronizadorZafiro");
    // Puts an executable with the synchronizer's name in the program folder, so that there is
    // something to launch when it is started again.
    QFile programa(dir.filePath(QStringLiteral("SincronizadorZafiro")));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.setPermissions(programa.permissions() | QFileDevice::ExeOwner);
    programa.close();
    dialogos->expectMessage(Kind::Plain);
    // Two messages are expected through the dialog but only one when CompactarBase is called
    // directly, so the second belongs to the dialog.
    dialogos->expectMessage(Kind::Plain);

    dlgCompactarBd dlg;
    aceptar(dlg);

    const QString respaldo = dir.filePath(QStringLiteral("2024030512.db"));
    EXPECT_TRUE(dlg.compactada());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The backup is the database as it was, free pages included, so its size must match the one
    // measured before.
    EXPECT_EQ(QFileInfo(respaldo).size(), antes);
    // The two remaining filler rows take about 2 MB, well under this limit, while a file that was
    // not compacted would still exceed 50 MB.
    EXPECT_LT(QFileInfo(ruta).size(), 5'000'000);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("copia.db"))));
    ASSERT_TRUE(hayConexionBD());
    EXPECT_EQ(marcador(), QStringLiteral("sigue aquí"));
    EXPECT_EQ(ConexionBD()
                  .Query(QStringLiteral("SELECT COUNT(*) AS n FROM relleno"))
                  .entero(QStringLiteral("n")),
              2);
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).text, CompactacionBaseDatos::kTextoExito);
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Compactación de la Base de Datos"));
    EXPECT_EQ(dialogos->shown().at(1).text, kProcesoExito);
    EXPECT_EQ(dialogos->shown().at(1).title, QStringLiteral("Zafiro POS"));
    // Stopped exactly once and running again at the end: the synchronizer must not hold the file
    // during the change, nor stay off after it.
    EXPECT_EQ(procesos->terminated, QStringList{QStringLiteral("SincronizadorZafiro")});
    EXPECT_TRUE(procesos->isRunning(QStringLiteral("SincronizadorZafiro.exe")));
}

TEST_F(CompactacionTest, UnFalloEnCualquierPasoDejaLaBaseOriginalIntacta)
{
    inflar();
    QFile programa(dir.filePath(QStringLiteral("SincronizadorZafiro")));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.setPermissions(programa.permissions() | QFileDevice::ExeOwner);
    programa.close();
    procesos->running << QStringLiteral("SincronizadorZafiro");
    setConexionBD(nullptr); // closed, so that the file's bytes can be compared
    const QByteArray original = huella(ruta);
    ASSERT_FALSE(original.isEmpty());
    const QString respaldo = dir.filePath(QStringLiteral("2024030512.db"));

    // The injected failure visits the steps one at a time, each turn starting from the same
    // untouched file. The last ones matter most: by then the backup has been made or the copy put
    // in place, and the change has to be undone.
    for (Paso paso :
         {Paso::EliminarCopiaAnterior, Paso::Compactar, Paso::VerificarCopia, Paso::CerrarConexion,
          Paso::GuardarRespaldo, Paso::ColocarCopia, Paso::AbrirCompactada}) {
        SCOPED_TRACE(int(paso));
        // Each turn ends with the shared connection closed for the hash, so it has to be opened
        // again here.
        setConexionBD(std::make_unique<clsConnAdmin>(ruta));
        dialogos->clear();
        dialogos->expectMessage(Kind::Plain);
        // A text makes the step fail with that reason, and an empty one lets it go on. The step is
        // captured by value because the function stays installed after this turn ends.
        CompactacionBaseDatos::fallaInyectada() = [paso](Paso p) {
            return p == paso ? QStringLiteral("Disco lleno") : QString();
        };

        dlgCompactarBd dlg;
        aceptar(dlg);

        EXPECT_FALSE(dlg.compactada());
        ASSERT_EQ(dialogos->shown().size(), 1); // no success afterwards
        EXPECT_EQ(dialogos->shown().at(0).text,
                  QStringLiteral("Error -1 (Disco lleno) in procedure CompactarBase of Módulo de "
                                 "clase DAO_XX0100\nLa base de datos no se modificó."));
        EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Zafiro POS"));
        // Must hold even when the failure comes after the backup step: no dated file may remain
        // once the original is back in its place.
        EXPECT_FALSE(QFileInfo::exists(respaldo));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("copia.db"))));
        ASSERT_TRUE(hayConexionBD());
        EXPECT_EQ(marcador(), QStringLiteral("sigue aquí"));
        EXPECT_TRUE(procesos->isRunning(QStringLiteral("SincronizadorZafiro.exe")));
        // Closed again so that the hash covers a file at rest, in the same state as when the first
        // one was taken.
        setConexionBD(nullptr);
        EXPECT_EQ(huella(ruta), original);
    }
}

TEST_F(CompactacionTest, OtraEstacionConLaBaseAbiertaImpideElCambioDeArchivo)
{
    clsConnAdmin otra(ruta);
    ASSERT_TRUE(otra.isOpen());
    // The query makes the second connection really read the file, as merely opening it may not
    // touch it yet. It stays open until the test ends, so the file is in use throughout the
    // attempt.
    ASSERT_TRUE(otra.Query(QStringLiteral("SELECT COUNT(*) FROM XX0100")).ok());
    dialogos->expectMessage(Kind::Plain);

    CompactacionBaseDatos compactacion(ruta);
    const bool hecho = compactacion.CompactarBase();

    EXPECT_FALSE(hecho);
    EXPECT_THAT(compactacion.error().toStdString(),
                StartsWith("Error 70 (La base de datos está abierta en otro programa o estación) "
                           "in procedure CompactarBase"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("2024030512.db"))));
    EXPECT_FALSE(QFileInfo::exists(compactacion.rutaCopia()));
    ASSERT_TRUE(hayConexionBD());
    // The shared connection must be usable again after the refusal, with the data unchanged.
    EXPECT_EQ(marcador(), QStringLiteral("sigue aquí"));
}

TEST_F(CompactacionTest, UnaCopiaViejaYUnRespaldoDeLaMismaHoraSeReemplazan)
{
    const QString copia = dir.filePath(QStringLiteral("copia.db"));
    const QString respaldo = dir.filePath(QStringLiteral("2024030512.db"));
    // SQLite pairs a -wal file with the database of the same name, so an old log must not be left
    // beside a new copia.db. Each file gets 29 bytes of text, far below the 1000 that the backup
    // must exceed later.
    for (const QString &viejo : {copia, respaldo, copia + QStringLiteral("-wal")}) {
        QFile f(viejo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("restos de un intento anterior");
    }
    dialogos->expectMessage(Kind::Plain);

    CompactacionBaseDatos compactacion(ruta);
    const bool hecho = compactacion.CompactarBase();

    ASSERT_TRUE(hecho) << compactacion.error().toStdString();
    EXPECT_EQ(compactacion.respaldoCreado(), respaldo);
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_FALSE(QFileInfo::exists(copia + QStringLiteral("-wal")));
    EXPECT_GT(QFileInfo(respaldo).size(), 1000); // the database, not the old leftovers
    EXPECT_EQ(marcador(), QStringLiteral("sigue aquí"));
}

TEST_F(CompactacionTest, SinConexionCompartidaSoloCambiaElArchivo)
{
    setConexionBD(nullptr);
    dialogos->expectMessage(Kind::Plain);

    CompactacionBaseDatos compactacion(ruta);
    const bool hecho = compactacion.CompactarBase();

    ASSERT_TRUE(hecho) << compactacion.error().toStdString();
    // The compaction gives back the state it found: with no shared connection before, it must not
    // leave one open.
    EXPECT_FALSE(hayConexionBD());
    // A log left beside the new file would mean that something still had it open or had not closed
    // it properly.
    EXPECT_FALSE(QFileInfo::exists(ruta + QStringLiteral("-wal")));
    setConexionBD(std::make_unique<clsConnAdmin>(ruta));
    EXPECT_EQ(marcador(), QStringLiteral("sigue aquí"));
}

TEST_F(CompactacionTest, ElAvisoDelLimiteYElDelServidor)
{
    dlgCompactarBd limite;
    limite.tipo = true;
    limite.show();
    EXPECT_EQ(limite.findChild<QLabel *>(QStringLiteral("lblText"))->text(),
              dlgCompactarBd::kTextoLimite);
    EXPECT_EQ(limite.windowTitle(), QStringLiteral("Compactar Base de Datos"));
    EXPECT_GE(limite.findChild<QPushButton *>(QStringLiteral("cmdAceptar"))->height(), 48);

    // Only the station's path changes here, while the shared connection is still the SQLite file.
    // The dialog must therefore decide from the path that there is nothing to compact.
    Estacion::RutaBaseDatos = QStringLiteral("postgresql://zafiro@127.0.0.1:5432/zafiro");
    procesos->running << QStringLiteral("SincronizadorZafiro.exe");
    dlgCompactarBd servidor;
    aceptar(servidor);

    EXPECT_EQ(servidor.findChild<QLabel *>(QStringLiteral("lblText"))->text(),
              dlgCompactarBd::kTextoServidor);
    // Accepting the server notice closes the dialog normally, but without compacting, stopping the
    // synchronizer or showing any message.
    EXPECT_EQ(servidor.result(), QDialog::Accepted);
    EXPECT_FALSE(servidor.compactada());
    EXPECT_TRUE(procesos->terminated.isEmpty());
    EXPECT_TRUE(dialogos->shown().isEmpty());
}
