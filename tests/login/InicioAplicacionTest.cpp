/*
 * Exercises start-up from the outside: the window title, the single running copy, the compaction
 * threshold, and above all the databases and access files with which start-up has to refuse to go
 * on. The start-up tests follow one path: a temporary program folder is set, a database and an
 * `acceso` file naming it are put in place, and CargarConfiguracionInicial runs with a recording
 * Avisos. The outcome is then read from the returned bool, the error text, the recorded notices
 * and the shared connection, and in the file cases also from the bytes and folder listing taken
 * beforehand. The program folder, cfg(), the station role and the connection are shared by the
 * whole process, so a test has to set what it depends on before calling start-up.
 */
#include "login/InicioAplicacion.h"

#include "login/InstanciaUnica.h"

#include "data/Configuracion.h"
#include "data/Estacion.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include "support/BaseDatosPrueba.h"
#include "support/TextoLegible.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What start-up told the operator, in order.
class AvisosAnotados final : public InicioAplicacion::Avisos {
public:
    void mensaje(bool critico, const QString &texto) override
    {
        // The prefix keeps the severity in the same string as the text, so one list comparison
        // checks severity, wording, number and order of the notices.
        anotados << (critico ? QStringLiteral("critico: ") : QStringLiteral("aviso: ")) + texto;
    }
    bool ofrecerCompactacion() override
    {
        // The offer is noted before it is answered, so it shows in the list whether it is accepted
        // or declined.
        anotados << QStringLiteral("compactacion");
        return compacta;
    }

    // The answer given to the compaction offer; a test that wants it accepted sets this before
    // start-up runs.
    bool compacta = false;

    QStringList anotados;
};

// The title is built from global state, so the test changes that state step by step: role and name
// set, then no role, then neither. Each step relies on what the previous one left.
TEST(TituloPrincipalTest, LlevaVersionEstablecimientoYRol)
{
    cfg().cfgNombreEstablecimiento = "LA BRASA";
    Estacion::RolEstacion = "MAESTRO";

    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0 - LA BRASA (MAESTRO)");

    Estacion::RolEstacion.clear();
    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0 - LA BRASA")
        << "an ordinary station has no role to show, and no empty parentheses for it";

    // With the role already cleared, an empty name must take its " - " separator away too, leaving
    // just program and version.
    cfg().cfgNombreEstablecimiento.clear();
    EXPECT_EQ(InicioAplicacion::tituloPrincipal(), "ZafiroPOS / 0.1.0");
}

// Both objects name the same lock file. The first must be checked first and still exist when the
// second is checked, since it is the one expected to hold the lock. The list has a single entry,
// which also proves that the first copy started without a notice.
TEST(InicioAplicacionTest, UnaSegundaCopiaAvisaYTermina)
{
    QTemporaryDir dir;
    InstanciaUnica primera(dir.path() + "/ZafiroPOS.lock");
    InstanciaUnica segunda(dir.path() + "/ZafiroPOS.lock");
    AvisosAnotados avisos;

    EXPECT_TRUE(InicioAplicacion::verificarInstancia(primera, avisos));
    EXPECT_FALSE(InicioAplicacion::verificarInstancia(segunda, avisos));

    EXPECT_EQ(avisos.anotados, QStringList{"aviso: La Aplicación ya esta en ejecución"});
}

// The limit is exclusive: 600,500,000 bytes are still accepted as they are, and one byte more asks
// for a compaction. Size 0 must not ask for one.
TEST(InicioAplicacionTest, LaCompactacionSeOfreceDesde600500001Bytes)
{
    EXPECT_FALSE(InicioAplicacion::requiereCompactacion(600'500'000));
    EXPECT_TRUE(InicioAplicacion::requiereCompactacion(600'500'001));
    EXPECT_FALSE(InicioAplicacion::requiereCompactacion(0));
}

// Declared ahead because the compaction test below needs it before its definition.
void baseDelPrograma(const QString &ruta);

// The file grown past the size that asks for a compaction, as a sparse file: no disk is spent.
// SQLite reads no further than the pages its header counts, so a sound database stays sound.
void agrandar(const QString &ruta)
{
    // ReadWrite keeps the existing content, where WriteOnly alone would truncate it. The new size
    // is the smallest that asks for a compaction.
    QFile grande(ruta);
    ASSERT_TRUE(grande.open(QIODevice::ReadWrite));
    ASSERT_TRUE(grande.resize(600'500'001));
}

// The compaction's notice says that the program closes: after a compaction start-up ends there,
// without opening the database or telling of any fault.
TEST(InicioAplicacionTest, TrasCompactarElInicioTerminaComoDiceSuAviso)
{
    QTemporaryDir programa;
    // Without its folder (a full disk) the sparse file would land at the root of the disk.
    ASSERT_TRUE(programa.isValid()) << programa.errorString().toStdString();
    // Start-up looks for `acceso` in the program folder, so the folder has to be set before the
    // call.
    platform::Paths::setProgramFolder(programa.path());
    const QString ruta = programa.path() + "/Grande.db";
    baseDelPrograma(ruta);
    agrandar(ruta);
    QFile acceso(programa.path() + "/acceso");
    ASSERT_TRUE(acceso.open(QIODevice::WriteOnly));
    acceso.write((ruta + "\nESTACION-BAR:MAESTRO\n").toUtf8());
    // Closing flushes the buffered text; start-up opens the file by itself and must find both
    // lines there.
    acceso.close();
    AvisosAnotados avisos;
    avisos.compacta = true;
    // Filled in advance so that the empty check below proves start-up cleared it, not merely that
    // it left it alone.
    QString error = QStringLiteral("sucio");

    EXPECT_FALSE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos));

    // Exactly one entry: the offer was made once and no other notice came before or after it.
    EXPECT_EQ(avisos.anotados, QStringList{"compactacion"});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // Having no connection or having a closed one are both accepted. The left side is tested first
    // so that ConexionBD() is not called when there is none.
    EXPECT_FALSE(hayConexionBD() && ConexionBD().isOpen());
}

// ---------------------------------------------------------------------------------------------
// Files that are not what they seem: start-up refuses them, names the file and the fault, and
// writes nothing to them (their bytes stay as they were, and no other file appears beside them).

QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    // A file that cannot be opened yields a marker text instead of an empty array, so it is not
    // mistaken for an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se pudo leer)");
}

// Noise that is the same on every run: a given seed yields the same bytes, so a case that depends
// on them, such as the position of the first invalid byte, has a fixed result.
QByteArray azar(qsizetype n, quint32 semilla)
{
    QRandomGenerator g(semilla);
    // Left uninitialized because the loop overwrites each byte; bounded(256) yields 0 to 255.
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b) {
        c = char(g.bounded(256));
    }
    return b;
}

// Replaces the whole content of the file. Empty input is valid: zero bytes are written, the count
// matches, and a file of 0 bytes remains. The file closes on return, so the caller can read it
// back at once.
void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A database of this program, as a station that closed it leaves it.
void baseDelPrograma(const QString &ruta)
{
    {
        // The inner block destroys the migrator and the connection before the checks below. SQLite
        // folds the -wal file into the database when the last connection closes, so checking any
        // earlier could still find it.
        clsConnAdmin conn(ruta);
        ASSERT_TRUE(conn.isOpen()) << conn.openError().toStdString();
        SchemaMigrator m(conn);
        ASSERT_TRUE(m.actualizar()) << m.error().toStdString();
    }
    ASSERT_TRUE(QFile::exists(ruta));
    ASSERT_FALSE(QFile::exists(ruta + "-wal")) << "closed: everything in the file itself";
}

// One unusable file and the exact refusal expected for it. Besides the marks described below,
// mensaje may hold {POS}, {VERSION} and {DANO}, which the test resolves because they depend on the
// path, on the known migrations and on SQLite.
struct CasoArchivoMalo {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only characters GoogleTest accepts there.
    const char *nombre;
    // Makes the file at ruta (in the program folder); acceso is what `acceso` then holds,
    // "{B}" standing for the file's path.
    std::function<void(const QString &ruta)> preparar;
    // Bytes rather than QString, because some cases need a NUL or invalid UTF-8 in the file.
    QByteArray acceso;
    // What start-up says, "{B}" standing for the file's path and "{A}" for acceso's.
    QString mensaje;
};

// A station's program folder, for the files of a SQLite station: the server run has nothing of
// its own to add.
class CarpetaDeEstacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the body can count on the
        // folder being set.
        if (BaseDatosPrueba::motorPostgres()) {
            GTEST_SKIP() << "files of a SQLite station";
        }
        ASSERT_TRUE(programa.isValid());
        platform::Paths::setProgramFolder(programa.path());
    }
    // A new folder for each test, removed with the fixture, so files left by one case cannot
    // appear in another's listing.
    QTemporaryDir programa;
};

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ArchivoMaloTest : public CarpetaDeEstacionTest,
                        public ::testing::WithParamInterface<CasoArchivoMalo> {};

TEST_P(ArchivoMaloTest, ElArranqueLoRechazaConSuNombreYNoLoToca)
{
    const CasoArchivoMalo &c = GetParam();
    const QString ruta = programa.path() + "/Zafiro.db";
    c.preparar(ruta);
    // An ASSERT that fails inside a helper or lambda leaves only that function. Without this check
    // the test would go on with a half-prepared file and report misleading failures.
    if (HasFatalFailure()) {
        return;
    }
    QByteArray acceso = c.acceso;
    acceso.replace("{B}", ruta.toUtf8());
    escribir(programa.path() + "/acceso", acceso);
    // The state is taken after `acceso` is written and just before start-up, so any difference
    // found later comes from start-up itself.
    const QByteArray antes = bytesDe(ruta);
    const QStringList archivos = QDir(programa.path()).entryList(QDir::Files | QDir::Hidden);
    AvisosAnotados avisos;
    QString error;

    EXPECT_FALSE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos));

    QString esperado = c.mensaje;
    // {POS} is the path length plus one because positions count from 1: after a path of 20
    // characters the NUL sits at 21. {VERSION} is the number before the underscore of the last
    // available migration, without leading zeros, so a name beginning "012_" gives 12.
    esperado.replace("{B}", ruta)
        .replace("{A}", programa.path() + "/acceso")
        .replace("{POS}", QString::number(ruta.size() + 1))
        .replace("{VERSION}",
                 QString::number(SchemaMigrator::disponibles().last().section('_', 0, 0).toInt()));
    // What SQLite's own check says of the damage is its own text: the message quotes it.
    const qsizetype dano = esperado.indexOf("{DANO}");
    // With {DANO} present the text is compared in two halves, before and after the mark. The 6 is
    // the length of the mark itself. The error must also be longer than both halves together,
    // which fails if nothing was quoted between them.
    if (dano >= 0) {
        EXPECT_TRUE(error.startsWith(esperado.left(dano))) << error.toStdString();
        EXPECT_TRUE(error.endsWith(esperado.mid(dano + 6))) << error.toStdString();
        EXPECT_GT(error.size(), esperado.size() - 6) << "the check's own words are quoted";
    } else {
        EXPECT_EQ(error.toStdString(), esperado.toStdString());
    }
    // A refusal travels through the error text alone; a notice as well would tell the operator
    // twice.
    EXPECT_TRUE(avisos.anotados.isEmpty()) << avisos.anotados.join("; ").toStdString();
    EXPECT_FALSE(hayConexionBD() && ConexionBD().isOpen());
    EXPECT_TRUE(bytesDe(ruta) == antes) << "the file was written to";
    // Hidden files are listed too, so a journal, a -wal or any other file created beside the
    // database makes the lists differ.
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::Files | QDir::Hidden), archivos);
}

const QByteArray kAcceso = "{B}\nESTACION-BAR:MAESTRO\n";

// The cases run from files that are not databases, through databases that cannot be used, to a
// sound database behind a bad `acceso`. The NUL case appends '\0' as a char because a QByteArray
// built from a literal ends at the first NUL. In the last case "ESTACION-BAR:MAES" takes 17
// characters, so the escape character is at position 18. The closing lambda names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoMaloTest,
    ::testing::Values(
        CasoArchivoMalo{
            "Vacio", [](const QString &r) { escribir(r, {}); }, kAcceso,
            "La base de datos {B} está vacía (0 bytes): no es una base de datos de Zafiro POS y "
            "el programa no la usa. Si es una instalación nueva, borre el archivo y el programa "
            "creará la base de datos; si no, recupere la base de datos de su copia de respaldo."},
        CasoArchivoMalo{
            "Basura", [](const QString &r) { escribir(r, azar(8192, 7)); }, kAcceso,
            "El archivo {B} no es una base de datos (no comienza como una base de datos SQLite): "
            "el programa no lo usa. Revise la línea 1 del archivo acceso o recupere la base de "
            "datos de su copia de respaldo."},
        CasoArchivoMalo{
            "Texto", [](const QString &r) { escribir(r, "cuentas del mes\n"); }, kAcceso,
            "El archivo {B} no es una base de datos (no comienza como una base de datos SQLite): "
            "el programa no lo usa. Revise la línea 1 del archivo acceso o recupere la base de "
            "datos de su copia de respaldo."},
        CasoArchivoMalo{
            "DeOtroPrograma",
            [](const QString &r) {
                // A sound SQLite file with a table and a row, but without the zafiro_schema table
                // by which start-up knows its own databases. The connection closes when the lambda
                // ends, before the file's bytes are recorded.
                clsConnAdmin otro(r);
                ASSERT_TRUE(otro.execRaw("CREATE TABLE clientes (id INTEGER, nombre TEXT)"));
                ASSERT_TRUE(otro.execRaw("INSERT INTO clientes VALUES (1, 'ANA')"));
            },
            kAcceso,
            "El archivo {B} es una base de datos, pero no de Zafiro POS (no tiene la tabla de "
            "versiones del programa): el programa no la usa. Revise la línea 1 del archivo "
            "acceso."},
        CasoArchivoMalo{
            "Danada",
            [](const QString &r) {
                baseDelPrograma(r);
                QFile f(r);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                // Integer division rounds the middle of the file down to a multiple of 4096:
                // 102,400 bytes give 51,200, then 12, then offset 49,152. The start of the file
                // stays intact, so it still looks like a SQLite database and only a check of its
                // content finds the damage.
                ASSERT_TRUE(f.seek(f.size() / 2 / 4096 * 4096));
                ASSERT_EQ(f.write(azar(4096, 11)), 4096);
            },
            kAcceso,
            "La base de datos {B} está dañada (la revisión de SQLite dice: \"{DANO}\"): el "
            "programa no la usa, para no empeorar el daño. Recupérela de su copia de respaldo."},
        CasoArchivoMalo{
            "DeUnaVersionMasNueva",
            [](const QString &r) {
                baseDelPrograma(r);
                clsConnAdmin conn(r);
                // The database is complete and current except for this extra row, so the version
                // number is the sole reason to refuse it.
                ASSERT_TRUE(conn.execRaw("INSERT INTO zafiro_schema (version, nombre, aplicada) "
                                         "VALUES (999, '999_futuro', '2030-01-01 00:00:00')"));
            },
            kAcceso,
            "La base de datos {B} es de una versión más nueva del programa (su esquema llega a la "
            "versión 999 y este programa solo a la {VERSION}): el programa no la usa. Instale "
            "la versión del programa que la creó."},
        CasoArchivoMalo{
            "SoloLectura",
            [](const QString &r) {
                baseDelPrograma(r);
                // Permissions change last, because creating and migrating the database needs to
                // write to it.
                ASSERT_TRUE(QFile::setPermissions(r, QFile::ReadOwner | QFile::ReadGroup |
                                                         QFile::ReadOther));
            },
            kAcceso,
            "La base de datos {B} es de solo lectura: el programa no podría guardar en ella. Dé "
            "permiso de escritura sobre el archivo al usuario del programa."},
        CasoArchivoMalo{
            "AccesoConNul", [](const QString &r) { baseDelPrograma(r); },
            QByteArray("{B}") + '\0' + "x\nESTACION-BAR:MAESTRO\n",
            "El archivo {A} tiene en la línea 1 un carácter de control (código 0, posición "
            "{POS}): el programa no arranca con él. La línea 1 lleva la ruta de la base de datos "
            "o su dirección postgresql://, y la línea 2 la etiqueta y el rol de la estación."},
        CasoArchivoMalo{
            "AccesoConBasura", [](const QString &r) { baseDelPrograma(r); },
            azar(300, 5) + "\nESTACION-BAR:MAESTRO\n",
            "El archivo {A} tiene en la línea 1 bytes que no son texto UTF-8 (posición 1): el "
            "programa no arranca con él. La línea 1 lleva la ruta de la base de datos o su "
            "dirección postgresql://, y la línea 2 la etiqueta y el rol de la estación."},
        CasoArchivoMalo{
            "RolConControl", [](const QString &r) { baseDelPrograma(r); },
            "{B}\nESTACION-BAR:MAES\x1bTRO\n",
            "El archivo {A} tiene en la línea 2 un carácter de control (código 27, posición "
            "18): el programa no arranca con él. La línea 1 lleva la ruta de la base de datos "
            "o su dirección postgresql://, y la línea 2 la etiqueta y el rol de la estación."}),
    [](const ::testing::TestParamInfo<CasoArchivoMalo> &i) { return std::string(i.param.nombre); });

// A file the program refuses is refused before the compaction is offered, however large it is:
// compacting it would rewrite a file the program then does not use (a database of a newer
// program, a damaged one that the copy would damage further).
struct CasoGrandeMalo {
    const char *nombre;
    std::function<void(const QString &ruta)> preparar;
    QString comienzo; // how the refusal begins, "{B}" standing for the file's path

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its reports
    // instead of the raw bytes of the struct.
    friend void PrintTo(const CasoGrandeMalo &caso, std::ostream *os) { *os << caso.nombre; }
};

class ArchivoGrandeMaloTest : public CarpetaDeEstacionTest,
                              public ::testing::WithParamInterface<CasoGrandeMalo> {
protected:
    // The database's own pages (the rest of the file is the hole that grew it) and when the
    // file was last written.
    static QByteArray resumen(const QString &ruta)
    {
        QFile f(ruta);
        // The modification time stands in for the part not read: a write beyond the first
        // 1,048,576 bytes leaves those bytes equal but changes the time. This avoids loading some
        // 600 MB twice per case.
        const QByteArray cuando =
            QFileInfo(ruta).lastModified().toString(Qt::ISODateWithMs).toUtf8();
        return f.open(QIODevice::ReadOnly) ? f.read(1 << 20) + cuando : QByteArray();
    }
};

TEST_P(ArchivoGrandeMaloTest, SeRechazaSinOfrecerLaCompactacion)
{
    const CasoGrandeMalo &c = GetParam();
    const QString ruta = programa.path() + "/Zafiro.db";
    c.preparar(ruta);
    // Growing comes after preparing. The damaged case takes its offset from the file size, and in
    // the grown file the middle, near byte 300,250,000, would fall in the hole and damage nothing.
    agrandar(ruta);
    // Covers both helpers above, since either may have stopped at a failed assertion.
    if (HasFatalFailure()) {
        return;
    }
    escribir(programa.path() + "/acceso", (ruta + "\nESTACION-BAR:MAESTRO\n").toUtf8());
    const QByteArray antes = resumen(ruta);
    const QStringList archivos = QDir(programa.path()).entryList(QDir::Files | QDir::Hidden);
    AvisosAnotados avisos;
    // The offer would be accepted if it were made, so a wrong order of checks shows up in the
    // notices and in the file itself, not just in one of them.
    avisos.compacta = true;
    QString error;

    EXPECT_FALSE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos));

    EXPECT_TRUE(avisos.anotados.isEmpty()) << avisos.anotados.join("; ").toStdString();
    // Only the beginning is compared, as the full wording is covered by the small-file cases. The
    // QString copy is needed because replace() works in place and the case is const.
    EXPECT_TRUE(error.startsWith(QString(c.comienzo).replace("{B}", ruta))) << error.toStdString();
    EXPECT_EQ(QFileInfo(ruta).size(), 600'500'001);
    EXPECT_TRUE(resumen(ruta) == antes) << "the file was written to";
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::Files | QDir::Hidden), archivos);
}

// The same kinds of fault as in the small files. Each expected text stops before the part that
// varies, such as this program's latest version or the words of SQLite's check.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoGrandeMaloTest,
    ::testing::Values(
        CasoGrandeMalo{"DeUnaVersionMasNueva",
                       [](const QString &r) {
                           baseDelPrograma(r);
                           clsConnAdmin conn(r);
                           ASSERT_TRUE(
                               conn.execRaw("INSERT INTO zafiro_schema (version, nombre, aplicada) "
                                            "VALUES (999, '999_futuro', '2030-01-01 00:00:00')"));
                       },
                       "La base de datos {B} es de una versión más nueva del programa (su "
                       "esquema llega a la versión 999 "},
        CasoGrandeMalo{"Danada",
                       [](const QString &r) {
                           baseDelPrograma(r);
                           QFile f(r);
                           ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                           ASSERT_TRUE(f.seek(f.size() / 2 / 4096 * 4096));
                           ASSERT_EQ(f.write(azar(4096, 11)), 4096);
                       },
                       "La base de datos {B} está dañada (la revisión de SQLite dice: "},
        CasoGrandeMalo{"DeOtroPrograma",
                       [](const QString &r) {
                           clsConnAdmin otro(r);
                           ASSERT_TRUE(otro.execRaw("CREATE TABLE clientes (id INTEGER)"));
                       },
                       "El archivo {B} es una base de datos, pero no de Zafiro POS "}),
    [](const ::testing::TestParamInfo<CasoGrandeMalo> &i) { return std::string(i.param.nombre); });

// ---------------------------------------------------------------------------------------------
// A database that opens but cannot be worked on: start-up refuses it and names why.

class BaseQueNoSirveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        platform::Paths::setProgramFolder(programa.path());
        base = std::make_unique<BaseDatosPrueba>();
        ASSERT_TRUE(base->error().isEmpty()) << base->error().toStdString();
        escribir(programa.path() + "/acceso",
                 (base->destino() + "\nESTACION-BAR:MAESTRO\n").toUtf8());
    }
    void TearDown() override
    {
        // Start-up may have left its connection in place, as it does when it succeeds, so that is
        // dropped before the database object behind it is destroyed.
        setConexionBD(nullptr);
        base.reset();
    }

    // The database as the messages name it: the file, or the database and its server.
    QString nombreBase() const
    {
        if (!base->esPostgres()) {
            return base->destino();
        }
        // The path of the URL begins with a slash, so mid(1) turns "/ventas" into "ventas". A URL
        // without a port is shown with 5432, the PostgreSQL default.
        const QUrl url(base->destino());
        return QStringLiteral("%1 del servidor %2:%3")
            .arg(url.path().mid(1), url.host())
            .arg(url.port(5432));
    }

    QTemporaryDir programa;
    std::unique_ptr<BaseDatosPrueba> base;
};

// What the migrations table holds, row by row.
QStringList versiones(clsConnAdmin &conn)
{
    QStringList r;
    // Ordered by version so that two readings can be compared as lists. The loop ends at a failed
    // read as well as at the last row.
    Recordset rs =
        conn.Query("SELECT version, nombre, aplicada FROM zafiro_schema ORDER BY version");
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        r << rs.texto("version") + "|" + rs.texto("nombre") + "|" + rs.texto("aplicada");
    }
    return r;
}

TEST_F(BaseQueNoSirveTest, UnaBaseDeUnaVersionMasNuevaNoSeMigraNiSeUsa)
{
    // Two changes make the order of checks visible: version 999 marks the database as newer, and
    // removing version 1 leaves a migration that looks pending. Start-up that migrated before
    // checking the version would alter the table, and the comparison at the end would show it.
    auto conn = base->abrirConexion();
    ASSERT_EQ(conn->comando("INSERT INTO zafiro_schema (version, nombre, aplicada) VALUES (999, "
                            "'999_futuro', '2030-01-01 00:00:00')"),
              1);
    ASSERT_EQ(conn->comando("DELETE FROM zafiro_schema WHERE version = 1"), 1)
        << "a migration the newer program would not need again";
    const QStringList antes = versiones(*conn);
    // The test's own connection is released so that start-up does not meet it while opening the
    // database.
    conn.reset();
    AvisosAnotados avisos;
    QString error;

    EXPECT_FALSE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos));

    EXPECT_EQ(error.toStdString(),
              QStringLiteral("La base de datos %1 es de una versión más nueva del programa (su "
                             "esquema llega a la versión 999 y este programa solo a la %2): el "
                             "programa no la usa. Instale la versión del programa que la creó.")
                  .arg(nombreBase())
                  .arg(SchemaMigrator::disponibles().last().section('_', 0, 0).toInt())
                  .toStdString());
    EXPECT_FALSE(hayConexionBD() && ConexionBD().isOpen());
    EXPECT_EQ(versiones(*base->abrirConexion()), antes) << "no migration ran";
}

// A value for the control row's date and the way the refusal must show it: quoted as stored, or
// the bare word "vacía" when there is nothing to quote.
struct CasoFecha {
    const char *nombre;
    QVariant fecha; // the control row's Fecha
    const char *comoSeNombra;
};

class FechaDeTrabajoTest : public BaseQueNoSirveTest,
                           public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(FechaDeTrabajoTest, UnaFechaQueNoEsFechaNoDejaArrancar)
{
    const CasoFecha &c = GetParam();
    // The expected count of 1 proves that the control row exists and is unique. With no row
    // changed, start-up would see the original date and the test would check nothing.
    ASSERT_EQ(base->abrirConexion()->comando("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto "
                                             "= 'Registro de Control'",
                                             {c.fecha}),
              1);
    AvisosAnotados avisos;
    QString error;

    EXPECT_FALSE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos));

    EXPECT_EQ(error.toStdString(),
              QStringLiteral("La fecha de trabajo del registro de control (%1) no es una fecha: "
                             "el programa no arranca con ella, porque las ventas se registrarían "
                             "sin fecha. Corrija la fecha del registro de control en la base de "
                             "datos.")
                  .arg(QString::fromUtf8(c.comoSeNombra))
                  .toStdString());
    EXPECT_FALSE(hayConexionBD() && ConexionBD().isOpen());
}

// The first case has the shape of a date and 2024 is a leap year, yet February ends at 29, so a
// check of the format alone would let it through. Month 13 fails the same way; the other two are
// not dates even in shape.
INSTANTIATE_TEST_SUITE_P(
    Casos, FechaDeTrabajoTest,
    ::testing::Values(CasoFecha{"TreintaDeFebrero", QStringLiteral("2024-02-30"), "\"2024-02-30\""},
                      CasoFecha{"MesTrece", QStringLiteral("2024-13-01"), "\"2024-13-01\""},
                      CasoFecha{"Palabra", QStringLiteral("ayer"), "\"ayer\""},
                      CasoFecha{"Vacia", QStringLiteral(""), "vacía"}),
    [](const ::testing::TestParamInfo<CasoFecha> &i) { return std::string(i.param.nombre); });

// The counterpart of the refused dates: 29 February exists in 2024, so the check must not reject
// it along with the 30th.
TEST_F(BaseQueNoSirveTest, UnaFechaDeTrabajoValidaArranca)
{
    ASSERT_EQ(base->abrirConexion()->comando("UPDATE COMANDAS SET Fecha = '2024-02-29' WHERE "
                                             "NombreProducto = 'Registro de Control'"),
              1);
    AvisosAnotados avisos;
    QString error;

    // An ASSERT, because the configuration read below means nothing if start-up failed.
    ASSERT_TRUE(InicioAplicacion::CargarConfiguracionInicial(&error, avisos))
        << error.toStdString();

    // The date reaches the configuration from the control row unchanged, in year-month-day form.
    EXPECT_EQ(cfg().FechaTrabajoTexto, "2024-02-29");
}

} // namespace
