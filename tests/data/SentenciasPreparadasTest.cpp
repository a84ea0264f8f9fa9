/*
 * Runs the same SQL text again and again on one clsConnAdmin, with other values, another station's
 * writes or schema changes in between, and checks that a statement kept from an earlier run brings
 * neither old rows nor old columns. The fixture builds a small table for each test; one helper
 * writes to it through comando and the other reads it through Query, both with a constant text, so
 * a second call meets what the first left prepared. Another station is a second connection to the
 * same database or, in one case, a raw sqlite3 handle on its own thread. Results are often held in
 * variables and checked at the end, because a check that runs SQL would itself change which
 * statements are kept. The last test needs no database: it only classifies texts.
 */
#include "data/SentenciasPreparadas.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include "PruebaConexion.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTime>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <future>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The names in the table, in order, as a read on that connection gives them.
std::vector<std::string> nombres(clsConnAdmin &c, qint64 desde)
{
    // Only the bound id varies between calls. Were the number written into the text, each call
    // would be a new statement and nothing kept would be exercised.
    const Recordset rs = c.Query(
        QStringLiteral("SELECT nombre FROM prueba_guardadas WHERE id >= ? ORDER BY id"), {desde});
    // EXPECT and not ASSERT: the ASSERT macros return void, which a function returning a vector
    // cannot do. A failed read marks the test as failed here and the caller's comparison still
    // runs.
    EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
    std::vector<std::string> salida;
    // Walks a copy, because MoveNext moves the cursor and rs is const.
    for (Recordset r = rs; !r.eof(); r.MoveNext()) {
        salida.push_back(r.texto(QStringLiteral("nombre")).toStdString());
    }
    return salida;
}

// Adds to ConexionTest a table holding ids 1 to 3. On it, ids from 4 up are free for new rows, and
// writing id 2 again provokes a duplicate key.
class SentenciasGuardadasTest : public ConexionTest {
protected:
    void SetUp() override
    {
        ConexionTest::SetUp();
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral(
            "CREATE TABLE prueba_guardadas (id INTEGER PRIMARY KEY, nombre VARCHAR(20))")));
        // The first pair is spelled out to give the list its element type; the others convert to
        // it. Seeding through insertar also means that its text has already run three times on
        // this connection before a test body starts.
        for (const auto &[id, nombre] : {std::pair{1, "uno"}, {2, "dos"}, {3, "tres"}}) {
            ASSERT_EQ(insertar(ConexionBD(), id, QString::fromLatin1(nombre)), 1);
        }
    }

    // Hands back what comando returns: 1 for the row written, -1 when the database refuses it. A
    // refusal also shows a message, so a test that provokes one has to announce it first with
    // dialogos->expectMessage.
    static int insertar(clsConnAdmin &c, qint64 id, const QString &nombre)
    {
        return c.comando(QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES (?, ?)"),
                         {id, nombre});
    }
};

// One text runs with the bounds 1, 3, 4 and 2 and must give three rows, one, none and two. The run
// without rows comes before the last one to show that a statement that ended empty still takes new
// values.
TEST_F(SentenciasGuardadasTest, LaMismaLecturaConOtrosValoresDaLasFilasDeEsosValores)
{
    EXPECT_THAT(nombres(ConexionBD(), 1), ElementsAre("uno", "dos", "tres"));
    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres"));
    EXPECT_THAT(nombres(ConexionBD(), 4), ElementsAre());
    EXPECT_THAT(nombres(ConexionBD(), 2), ElementsAre("dos", "tres"));
}

// A kept read that held its rows open would pin the station to what the file held then.
TEST_F(SentenciasGuardadasTest, UnaLecturaRepetidaVeLoQueOtraEstacionEscribioEntreTanto)
{
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->isOpen());
    ASSERT_THAT(nombres(ConexionBD(), 1), ElementsAre("uno", "dos", "tres"));

    ASSERT_EQ(insertar(*otra, 4, QStringLiteral("cuatro")), 1);
    ConexionBD().BeginTrans();
    const auto enLaTransaccion = nombres(ConexionBD(), 3);
    ASSERT_TRUE(ConexionBD().CommitTrans());
    // Written after the commit on purpose. An SQLite read that was not reset keeps its read
    // transaction open even past COMMIT, so this write would be held up or the last read here
    // would miss row 5.
    ASSERT_EQ(insertar(*otra, 5, QStringLiteral("cinco")), 1);

    EXPECT_THAT(enLaTransaccion, ElementsAre("tres", "cuatro"));
    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres", "cuatro", "cinco"));
}

// The same insert text runs in two transactions and the first is rolled back. Key 4 is then free
// again, so the second run must count one row and leave its own text, "otro cuatro", with nothing
// of the first.
TEST_F(SentenciasGuardadasTest, UnaEscrituraDeshechaSeRepiteYQuedaUnaSolaVez)
{
    ConexionBD().BeginTrans();
    ASSERT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);
    ConexionBD().RollbackTrans();

    ConexionBD().BeginTrans();
    EXPECT_EQ(insertar(ConexionBD(), 4, QStringLiteral("otro cuatro")), 1);
    ASSERT_TRUE(ConexionBD().CommitTrans());

    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres", "otro cuatro"));
}

// Another station changes the table under a statement this one keeps: the next run gives the
// table as it is now.
TEST_F(SentenciasGuardadasTest, UnaTablaCambiadaPorOtraEstacionSeLeeComoQuedo)
{
    const QString leer = QStringLiteral("SELECT nombre, id FROM prueba_guardadas WHERE id = ?");
    ASSERT_EQ(ConexionBD().Query(leer, {2}).texto(QStringLiteral("nombre")), QStringLiteral("dos"));
    auto otra = base->abrirConexion();

    // The change goes through otra, so ConexionBD() is told nothing of it. A schema change sent
    // through its own execRaw empties the kept statements, as the CREATE INDEX further down shows;
    // here the change can only be noticed when the kept statement runs.
    ASSERT_TRUE(otra->execRaw(
        QStringLiteral("ALTER TABLE prueba_guardadas ADD COLUMN nota VARCHAR(10) DEFAULT 'n'")));
    const Recordset conNota = ConexionBD().Query(leer, {2});
    // The rebuilt table has its columns in another order: nombre was the second one and is now the
    // third, behind nota and id. A statement still reading by the old positions would give the id
    // as the name.
    ASSERT_TRUE(otra->execRaw(QStringLiteral("DROP TABLE prueba_guardadas")));
    ASSERT_TRUE(otra->execRaw(QStringLiteral(
        "CREATE TABLE prueba_guardadas (nota VARCHAR(10), id INTEGER, nombre VARCHAR(20))")));
    ASSERT_EQ(insertar(*otra, 2, QStringLiteral("nuevo dos")), 1);
    const Recordset rehecha = ConexionBD().Query(leer, {2});

    // conNota is checked only now, after its table was dropped and rebuilt, so it also shows that
    // rows already read do not depend on the table any longer.
    ASSERT_TRUE(conNota.ok()) << conNota.errorText().toStdString();
    EXPECT_EQ(conNota.texto(QStringLiteral("nombre")), QStringLiteral("dos"));
    EXPECT_EQ(conNota.entero(QStringLiteral("id")), 2);
    ASSERT_TRUE(rehecha.ok()) << rehecha.errorText().toStdString();
    EXPECT_EQ(rehecha.texto(QStringLiteral("nombre")), QStringLiteral("nuevo dos"));
    EXPECT_EQ(rehecha.entero(QStringLiteral("id")), 2);
}

// A read of every column kept from before another station added one: SQLite prepares it again
// with one column more, which the row already sized for two must not overflow nor drop.
TEST_F(SentenciasGuardadasTest, UnaLecturaDeTodasLasColumnasTraeLaQueOtraEstacionAgrego)
{
    const QString leer = QStringLiteral("SELECT * FROM prueba_guardadas WHERE id >= ? ORDER BY id");
    const Recordset antes = ConexionBD().Query(leer, {2});
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->execRaw(QStringLiteral(
        "ALTER TABLE prueba_guardadas ADD COLUMN nota VARCHAR(20) DEFAULT 'sin nota'")));
    ASSERT_EQ(otra->comando(QStringLiteral(
                                "INSERT INTO prueba_guardadas (id, nombre, nota) VALUES (?, ?, ?)"),
                            {4, QStringLiteral("cuatro"), QStringLiteral("nota del cuatro")}),
              1);

    // Two runs after the change: the first meets the statement kept from when the table had two
    // columns, the second the one that run left behind. Both must give three columns, with three
    // rows for the bound 2 and two rows for the bound 3.
    const Recordset despues = ConexionBD().Query(leer, {2});
    const Recordset otraVez = ConexionBD().Query(leer, {3});

    ASSERT_TRUE(antes.ok()) << antes.errorText().toStdString();
    // The result read before the change keeps the two columns it was read with.
    EXPECT_EQ(antes.FieldCount(), 2);
    ASSERT_TRUE(despues.ok()) << despues.errorText().toStdString();
    ASSERT_TRUE(otraVez.ok()) << otraVez.errorText().toStdString();
    for (const Recordset *leido : {&despues, &otraVez}) {
        ASSERT_EQ(leido->FieldCount(), 3);
        EXPECT_EQ(leido->FieldName(0).toLower(), QStringLiteral("id"));
        EXPECT_EQ(leido->FieldName(1).toLower(), QStringLiteral("nombre"));
        EXPECT_EQ(leido->FieldName(2).toLower(), QStringLiteral("nota"));
    }
    std::vector<std::string> filas;
    for (Recordset r = despues; !r.eof(); r.MoveNext()) {
        filas.push_back(QStringLiteral("%1|%2|%3")
                            .arg(r.entero(QStringLiteral("id")))
                            .arg(r.texto(QStringLiteral("nombre")), r.texto(QStringLiteral("nota")))
                            .toStdString());
    }
    // Rows 2 and 3 were there before the column and show its default; row 4 was written with a
    // nota of its own, so a default put in every row would be noticed.
    EXPECT_THAT(filas,
                ElementsAre("2|dos|sin nota", "3|tres|sin nota", "4|cuatro|nota del cuatro"));
    EXPECT_EQ(otraVez.RecordCount(), 2);
    EXPECT_EQ(otraVez.texto(QStringLiteral("nota")), QStringLiteral("sin nota"));
}

// The same with rows written and handed back: each row goes in once, with the column added.
TEST_F(SentenciasGuardadasTest, UnaEscrituraQueDevuelveTodoTraeLaColumnaQueOtraEstacionAgrego)
{
    // insertarDevolviendo takes the statement in three pieces: the head, the placeholders of one
    // row, which it repeats for the rows given, and the tail. The number of rows is therefore part
    // of the final text.
    const QString cabeza = QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES ");
    const QString fila = QStringLiteral("(?, ?)");
    const QString todo = QStringLiteral(" RETURNING *");
    const Recordset antes = ConexionBD().insertarDevolviendo(
        cabeza, fila, {{4, QStringLiteral("cuatro")}, {5, QStringLiteral("cinco")}}, todo);
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->execRaw(QStringLiteral(
        "ALTER TABLE prueba_guardadas ADD COLUMN nota VARCHAR(20) DEFAULT 'sin nota'")));

    // Two rows again, as in the first call, so that the text comes out the same and the statement
    // kept with two columns is the one put to use.
    const Recordset despues = ConexionBD().insertarDevolviendo(
        cabeza, fila, {{6, QStringLiteral("seis")}, {7, QStringLiteral("siete")}}, todo);

    ASSERT_TRUE(antes.ok()) << antes.errorText().toStdString();
    EXPECT_EQ(antes.FieldCount(), 2);
    ASSERT_TRUE(despues.ok()) << despues.errorText().toStdString();
    ASSERT_EQ(despues.FieldCount(), 3);
    std::vector<std::string> devueltas;
    for (Recordset r = despues; !r.eof(); r.MoveNext()) {
        devueltas.push_back(
            QStringLiteral("%1|%2|%3")
                .arg(r.entero(QStringLiteral("id")))
                .arg(r.texto(QStringLiteral("nombre")), r.texto(QStringLiteral("nota")))
                .toStdString());
    }
    EXPECT_THAT(devueltas, ElementsAre("6|seis|sin nota", "7|siete|sin nota"));
    EXPECT_THAT(nombres(ConexionBD(), 4), ElementsAre("cuatro", "cinco", "seis", "siete"));
}

// Another station (on its own thread, as another program would be) adds a column while the rows
// of one call go in, between the statements of a call too large for one: every row handed back
// has the columns of one and the same table, the one of the first statement, however the call
// stood (inside a transaction or not). The other station's change waits for the call and lands
// after it.
TEST_F(SentenciasGuardadasTest, UnaEscrituraQueDevuelveTodoNoJuntaFilasDeDosTablas)
{
    if (base->esPostgres()) {
        GTEST_SKIP() << "a server takes the rows in one statement";
    }
    const QString cabeza = QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES ");
    const QString fila = QStringLiteral("(?, ?)");
    // One row more than a statement carries (800 values): the call takes two.
    const int porSentencia = 400;
    // 401 rows of two values make 802, two over what a statement carries.
    const int cuantas = porSentencia + 1;
    // The order of the passes matters, because the table is not rebuilt between them. The first
    // starts with two columns and adds nota4; the second starts with three and adds nota1000.
    for (const bool enTransaccion : {false, true}) {
        SCOPED_TRACE(enTransaccion ? "inside a transaction" : "on its own");
        // The passes write ids 4 to 404 and 1000 to 1400, so the rows left by the first do not
        // collide with those of the second. The same figure makes the name of each pass's new
        // column unique.
        const qint64 desde = enTransaccion ? 1000 : 4;
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("DELETE FROM prueba_guardadas WHERE id >= %1").arg(desde)));
        const QString columna = QStringLiteral("nota%1").arg(desde);
        const QByteArray alterar =
            QStringLiteral("ALTER TABLE prueba_guardadas ADD COLUMN %1 VARCHAR(20) DEFAULT 'n'")
                .arg(columna)
                .toUtf8();
        const std::string archivo = base->destino().toStdString();
        std::future<int> otra;
        int corridas = 0;
        ConexionBD().observarSentencias([&](const QString &, const Parametros &) {
            // Only the second notice launches the other station; later ones return at once, so
            // there is a single ALTER in each pass.
            if (++corridas != 2) {
                return;
            }
            // Between the first statement and the second: the other station's change is given
            // the time it would take on a free file.
            otra = std::async(std::launch::async, [archivo, alterar] {
                // The thread opens, uses and closes a handle of its own and shares none with
                // ConexionBD(). The path and the SQL are captured by value, so it does not depend
                // on the locals of the loop.
                sqlite3 *h = nullptr;
                int rc = sqlite3_open(archivo.c_str(), &h);
                if (rc == SQLITE_OK) {
                    // Lets the ALTER wait up to 20 seconds for the file. Without it SQLite would
                    // answer SQLITE_BUSY at once while the call holds the lock, and the result
                    // checked below would not be SQLITE_OK.
                    sqlite3_busy_timeout(h, 20000);
                    rc = sqlite3_exec(h, alterar.constData(), nullptr, nullptr, nullptr);
                }
                // Also runs after a failed open, since SQLite may still have handed out a handle
                // that has to be released; on a null one it does nothing.
                sqlite3_close(h);
                return rc;
            });
            // A wait with a limit, not a get(): this thread is the one in the middle of the call
            // that holds the file, so waiting for the ALTER to end would keep both stuck until its
            // 20 seconds ran out.
            otra.wait_for(std::chrono::milliseconds(1500));
        });
        if (enTransaccion) {
            ConexionBD().BeginTrans();
        }
        QList<Parametros> filas;
        for (int i = 0; i < cuantas; ++i) {
            filas << Parametros{desde + i, QStringLiteral("f%1").arg(i)};
        }
        const Recordset devueltas =
            ConexionBD().insertarDevolviendo(cabeza, fila, filas, QStringLiteral(" RETURNING *"));
        // The commit has to come before otra.get(): while this transaction is open the ALTER
        // cannot go in, and waiting for it here would only use up its time.
        if (enTransaccion) {
            EXPECT_TRUE(ConexionBD().CommitTrans());
        }
        // The observer refers to corridas and otra, which live for one pass, so it is taken away
        // before they go and before the reads below set it off again.
        ConexionBD().observarSentencias({});
        // The future stays empty if no second statement was ever announced, and calling get() on
        // an empty one is undefined. This stops the test with a plain failure instead.
        ASSERT_TRUE(otra.valid());
        EXPECT_EQ(otra.get(), SQLITE_OK);

        ASSERT_TRUE(devueltas.ok()) << devueltas.errorText().toStdString();
        const int ancho = enTransaccion ? 3 : 2; // the column the first pass added
        std::vector<std::string> leidas;
        std::vector<std::string> esperadas;
        int i = 0;
        for (Recordset r = devueltas; !r.eof(); r.MoveNext(), ++i) {
            leidas.push_back(QStringLiteral("%1|%2|%3")
                                 .arg(r.entero(QStringLiteral("id")))
                                 .arg(r.texto(QStringLiteral("nombre")))
                                 .arg(r.FieldCount())
                                 .toStdString());
            // The width goes into each line beside the id and the text, so one comparison covers
            // all three: the first row reads 4|f0|2 in the first pass and 1000|f0|3 in the second.
            esperadas.push_back(
                QStringLiteral("%1|f%2|%3").arg(desde + i).arg(i).arg(ancho).toStdString());
        }
        EXPECT_EQ(i, cuantas);
        EXPECT_EQ(leidas, esperadas);
        EXPECT_EQ(nombres(ConexionBD(), desde).size(), std::size_t(cuantas));
        // Reading the new column by its name proves that the ALTER did take effect, while the
        // widths above prove that it did not do so during the call.
        const Recordset cambiada = ConexionBD().Query(
            QStringLiteral("SELECT %1 FROM prueba_guardadas WHERE id = ?").arg(columna), {desde});
        ASSERT_TRUE(cambiada.ok()) << cambiada.errorText().toStdString();
        EXPECT_EQ(cambiada.texto(columna), QStringLiteral("n")) << "the change landed after";
    }
}

// The rows of a call go in one statement where they fit, on SQLite as on a server.
TEST_F(SentenciasGuardadasTest, LasFilasQueCabenVanEnUnaSentencia)
{
    // A statement carries 800 values.
    const int porSentencia = 400;
    // With two values a row, 1, 3 and 400 rows make 2, 6 and 800 values and fit in one statement;
    // 401 rows make 802 and need a second one.
    const struct {
        int filas;
        quint64 sentenciasSqlite;
    } casos[] = {{1, 1}, {3, 1}, {porSentencia, 1}, {porSentencia + 1, 2}};
    qint64 desde = 100;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.filas);
        QList<Parametros> filas;
        for (int i = 0; i < caso.filas; ++i) {
            filas << Parametros{desde + i, QStringLiteral("f%1").arg(i)};
        }
        // The counter is a running total, so it is read just before and just after the call. The
        // read and the delete further down would add to the figure.
        const quint64 antes = ConexionBD().sentenciasEjecutadas();
        const Recordset devueltas = ConexionBD().insertarDevolviendo(
            QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES "),
            QStringLiteral("(?, ?)"), filas, QStringLiteral(" RETURNING id"));
        const quint64 enviadas = ConexionBD().sentenciasEjecutadas() - antes;

        ASSERT_TRUE(devueltas.ok()) << devueltas.errorText().toStdString();
        EXPECT_EQ(devueltas.RecordCount(), caso.filas);
        EXPECT_EQ(enviadas, base->esPostgres() ? 1u : caso.sentenciasSqlite);
        EXPECT_EQ(nombres(ConexionBD(), desde).size(), std::size_t(caso.filas));
        // desde stays at 100 for all the cases, so the rows must go before the next one writes the
        // same ids.
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("DELETE FROM prueba_guardadas WHERE id >= %1").arg(desde)));
    }
}

// Rows written and handed back go in all or none, on their own as in a transaction, on a server
// (one statement) as on SQLite (one a row).
TEST_F(SentenciasGuardadasTest, UnaFilaRechazadaNoDejaEscritasLasQueLaPrecedieron)
{
    // The refused row sits in the middle: 4 is good and comes before it, 5 is good and comes
    // after, and neither may remain.
    const Recordset devueltas = ConexionBD().insertarDevolviendo(
        QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES "),
        QStringLiteral("(?, ?)"),
        {{4, QStringLiteral("cuatro")},
         {2, QStringLiteral("repetido")},
         {5, QStringLiteral("cinco")}},
        QStringLiteral(" RETURNING *"));

    // The refusal is told in the recordset and no message is announced here, unlike where comando
    // is refused.
    EXPECT_FALSE(devueltas.ok());
    EXPECT_FALSE(devueltas.errorText().isEmpty());
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_THAT(nombres(ConexionBD(), 1), ElementsAre("uno", "dos", "tres"));
    // Key 4 can be taken again, so the first row was really undone, and the connection still
    // writes after the refusal.
    EXPECT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);
}

TEST_F(SentenciasGuardadasTest, UnaEscrituraRechazadaNoEstropeaLaSiguienteDelMismoTexto)
{
    // Announced before the refused write that shows it. The count of one further down then also
    // checks that the good write after it shows nothing.
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(insertar(ConexionBD(), 2, QStringLiteral("repetido")), -1);
    EXPECT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(nombres(ConexionBD(), 2), ElementsAre("dos", "tres", "cuatro"));
}

// On SQLite a write binds its values on SQLite's own statement, a read (here the same insert
// handing back its key) through Qt's driver: every kind of value a caller hands reads back the
// same by both roads, to the type SQLite keeps it as.
TEST_F(SentenciasGuardadasTest, UnaEscrituraGuardaCadaValorComoLoGuardaUnaLectura)
{
    if (base->esPostgres()) {
        GTEST_SKIP() << "a server takes every value through libpq";
    }
    // Columns of no declared type keep each value as it was bound.
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral(
        "CREATE TABLE prueba_valores (id INTEGER PRIMARY KEY, a, b, c, d, e, f, g, h, i, j, k, "
        "l, m)")));
    QString largo;
    // Grows past 200,000 UTF-16 units. Accents and the emoji take more bytes in UTF-8 than units
    // in a QString, so a bind that took one length for the other would cut the text or run past
    // its end.
    for (int i = 0; largo.size() < 200000; ++i) {
        largo += QStringLiteral("Línea %1 de la señora O'Neil, \"ñandú\" y 🍕; ").arg(i);
    }
    // QVariant() must be stored as NULL but QString() as an empty text. 9007199254740993 is 2^53 +
    // 1, which a double cannot hold: passing through one would give ...992. The byte array states
    // its length, 3, because it begins with a zero byte, and its literal is split so that the "a"
    // is not read as part of the hexadecimal escape. Nombrado goes in by position like the rest,
    // and only its value is stored.
    const Parametros valores{QVariant(),
                             QString(),
                             QStringLiteral("D'Angelo dijo \"¡Sí, señor!\" 🍕 café"),
                             12500.75,
                             -0.01,
                             qint64(9007199254740993),
                             42,
                             true,
                             QDate(2024, 3, 5),
                             QTime(12, 30, 45),
                             QByteArray("\x00\xff"
                                        "a",
                                        3),
                             Nombrado(QStringLiteral(":nota"), QStringLiteral("a::b")),
                             largo};
    const QString insertar = QStringLiteral(
        "INSERT INTO prueba_valores (id, a, b, c, d, e, f, g, h, i, j, k, l, m) VALUES (?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    // Rows 1 and 2 take the same thirteen values behind their id, so a difference between them can
    // only come from the road each one took.
    ASSERT_EQ(ConexionBD().comando(insertar, Parametros{1} + valores), 1);
    const Recordset porLectura =
        ConexionBD().Query(insertar + QStringLiteral(" RETURNING id"), Parametros{2} + valores);
    ASSERT_TRUE(porLectura.ok()) << porLectura.errorText().toStdString();

    QStringList columnas;
    // typeof and quote are worked out by SQLite itself, so they show the stored type and content
    // before any conversion to QVariant could hide a difference. m is left out of this list and
    // compared whole below.
    for (const char *c : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}) {
        columnas << QStringLiteral("typeof(%1) || ' ' || quote(%1) AS %1").arg(QLatin1String(c));
    }
    const Recordset leidas =
        ConexionBD().Query(QStringLiteral("SELECT id, %1, m FROM prueba_valores ORDER BY id")
                               .arg(columnas.join(", ")));
    ASSERT_TRUE(leidas.ok()) << leidas.errorText().toStdString();
    ASSERT_EQ(leidas.RecordCount(), 2);
    const QStringList esperadas{QStringLiteral("null NULL"),
                                QStringLiteral("text ''"),
                                QStringLiteral("text 'D''Angelo dijo \"¡Sí, señor!\" 🍕 café'"),
                                QStringLiteral("real 12500.75"),
                                QStringLiteral("real -0.01"),
                                QStringLiteral("integer 9007199254740993"),
                                QStringLiteral("integer 42"),
                                QStringLiteral("integer 1"),
                                QStringLiteral("text '2024-03-05'"),
                                QStringLiteral("text '12:30:45'"),
                                QStringLiteral("blob X'00FF61'"),
                                QStringLiteral("text 'a::b'")};
    QList<QStringList> filas;
    for (Recordset r = leidas; !r.eof(); r.MoveNext()) {
        QStringList fila;
        // Field 0 is the id, 1 to 12 are a to l, and 13 is the long text in m.
        for (int c = 1; c <= 12; ++c) {
            fila << r.Fields(c).toString();
        }
        filas << fila;
        EXPECT_EQ(r.Fields(13).toString(), largo) << "row " << r.entero(QStringLiteral("id"));
    }
    // Both rows are compared with a fixed list and not with each other, so two roads that went
    // wrong in the same way would still fail.
    EXPECT_EQ(filas.at(0), esperadas);
    EXPECT_EQ(filas.at(1), esperadas);
}

// A kept write lends its texts to SQLite's statement only while it runs: once it has returned,
// no statement of the connection holds a value of the caller's, whose memory may be gone.
TEST_F(SentenciasGuardadasTest, UnaEscrituraNoDejaSusTextosPrestadosEnLaSentencia)
{
    if (base->esPostgres()) {
        GTEST_SKIP() << "a server takes every value through libpq";
    }
    {
        // Built by joining two texts so that it has memory of its own, which is released at the
        // end of this block, before the statements are looked at. A bare literal would live as
        // long as the program.
        const QString prestado = QStringLiteral("texto prestado ") + QString::number(7);
        ASSERT_EQ(ConexionBD().comando(
                      QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES (?, ?)"),
                      {7, prestado}),
                  1);
    }
    int sentencias = 0;
    for (const QString &nombre : QSqlDatabase::connectionNames()) {
        // The false keeps Qt from opening a connection that is closed; such ones, and those of
        // other drivers, are passed over because the cast below only holds for an open SQLite
        // handle.
        const QSqlDatabase db = QSqlDatabase::database(nombre, false);
        if (!db.isOpen() || db.driverName() != QLatin1String("QSQLITE")) {
            continue;
        }
        // The driver's handle is a QVariant that holds a sqlite3 pointer, so constData() gives the
        // address of that pointer and it takes one more step to reach it.
        sqlite3 *h = *static_cast<sqlite3 *const *>(db.driver()->handle().constData());
        // A null second argument asks for the connection's first statement, and each one then
        // leads to the next, until null.
        for (sqlite3_stmt *s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s)) {
            // The expanded text has the bound values in place of the question marks, so a value
            // still bound would be seen in it. The memory belongs to the caller and goes back
            // through sqlite3_free.
            char *sql = sqlite3_expanded_sql(s);
            const QString texto = QString::fromUtf8(sql);
            sqlite3_free(sql);
            ++sentencias;
            EXPECT_FALSE(texto.contains(QLatin1String("prestado"))) << texto.toStdString();
        }
    }
    // With no statement found, the loop would have passed without looking at anything.
    EXPECT_GT(sentencias, 0);
}

// A refused write is told as before, by the number and text SQLite gives, and the statement
// kept for its text writes the next values.
TEST_F(SentenciasGuardadasTest, UnaEscrituraRechazadaDiceLoMismoQueUnaLecturaRechazada)
{
    if (base->esPostgres()) {
        GTEST_SKIP() << "a server's refusals are the server's";
    }
    // With RETURNING the insert goes through Query and its error stays in the recordset. The
    // message is announced only after it, for the write that comando refuses.
    const Recordset porLectura = ConexionBD().Query(
        QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES (?, ?) RETURNING id"),
        {2, QStringLiteral("otro dos")});
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(insertar(ConexionBD(), 2, QStringLiteral("otro dos")), -1);
    // Copied before the next write, so that what is compared is the refusal and not the state
    // after a good write.
    const QString error = ConexionBD().lastError();
    EXPECT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);

    ASSERT_FALSE(porLectura.ok());
    // SQLite's extended code for a repeated primary key, 19 + 6 * 256 = 1555; the basic code alone
    // would be 19 for any constraint.
    EXPECT_EQ(porLectura.errorNumber(), QStringLiteral("1555"));
    EXPECT_EQ(porLectura.errorText(),
              QStringLiteral("UNIQUE constraint failed: prueba_guardadas.id"));
    EXPECT_EQ(error, porLectura.errorText());
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              QStringLiteral("Error 1555 UNIQUE constraint failed: prueba_guardadas.id Error en "
                             "el comando ejecutado"));
    EXPECT_THAT(nombres(ConexionBD(), 2), ElementsAre("dos", "tres", "cuatro"));
}

// Another station adds a column under a kept write: the write is prepared anew and goes in once,
// with the new column's default.
TEST_F(SentenciasGuardadasTest, UnaEscrituraGuardadaSeHaceUnaVezSobreLaTablaCambiada)
{
    ASSERT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->execRaw(
        QStringLiteral("ALTER TABLE prueba_guardadas ADD COLUMN nota VARCHAR(10) DEFAULT 'n'")));

    // The insert names id and nombre, so it is still valid on the wider table. A result of 1 and a
    // single "cinco" below rule out a second write after preparing again.
    EXPECT_EQ(insertar(ConexionBD(), 5, QStringLiteral("cinco")), 1);

    EXPECT_THAT(nombres(ConexionBD(), 4), ElementsAre("cuatro", "cinco"));
    const Recordset nota =
        ConexionBD().Query(QStringLiteral("SELECT nota FROM prueba_guardadas WHERE id = ?"), {5});
    ASSERT_TRUE(nota.ok()) << nota.errorText().toStdString();
    EXPECT_EQ(nota.texto(QStringLiteral("nota")), QStringLiteral("n"));
}

TEST_F(SentenciasGuardadasTest, UnaSentenciaQueNoSePuedePrepararNoEstropeaLasGuardadas)
{
    ASSERT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres"));

    const Recordset mala =
        ConexionBD().Query(QStringLiteral("SELECT x FROM no_existe WHERE x = ?"), {1});
    // Taken before the calls below, which would keep statements again. It is 0 although a good
    // read ran just before: the failed text is not kept, and the earlier ones are let go with it.
    const qsizetype guardadasTrasElFallo = ConexionBD().sentenciasPreparadas();

    EXPECT_FALSE(mala.ok());
    EXPECT_EQ(guardadasTrasElFallo, 0);
    EXPECT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);
    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres", "cuatro"));
}

TEST_F(SentenciasGuardadasTest, SeGuardanLasUltimasUsadasHastaSuLimiteYSeOlvidanAlCambiarElEsquema)
{
    if (base->esPostgres()) {
        GTEST_SKIP() << "a server's reads are prepared and freed in one round trip";
    }
    const qsizetype limite = SentenciasPreparadas::kCapacidad;
    // The number is part of the text, so each turn is a statement of its own; with a bound value
    // they would share one place. That makes 12 more than fit, and the sum 1000 + k shows that
    // each answers with its own figure.
    for (qsizetype k = 0; k < limite + 12; ++k) {
        const QString sql = QStringLiteral("SELECT ? + %1 AS n").arg(k);
        ASSERT_EQ(ConexionBD().Query(sql, {1000}).entero(QStringLiteral("n")), 1000 + k);
    }
    const qsizetype llenas = ConexionBD().sentenciasPreparadas();
    // The last ones used are kept and give their own figure again; the first ones are prepared
    // anew.
    const qint64 ultima =
        ConexionBD().Query(QStringLiteral("SELECT ? + %1 AS n").arg(limite + 11), {7}).entero("n");
    // This is the text of the first turn, k = 0, long since pushed out by the later ones.
    const qint64 primera = ConexionBD().Query(QStringLiteral("SELECT ? + 0 AS n"), {7}).entero("n");

    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("CREATE INDEX prueba_nombre ON "
                                                    "prueba_guardadas (nombre)")));
    // Counted before the next read, which would keep its own statement and turn the 0 into 1.
    const qsizetype trasElIndice = ConexionBD().sentenciasPreparadas();
    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres"));
    ConexionBD().cerrar();

    // Checked after the connection is closed, which the saved figures allow. The last count is
    // asked of the closed connection itself and must be 0 as well.
    EXPECT_EQ(llenas, limite);
    EXPECT_EQ(ultima, 7 + limite + 11);
    EXPECT_EQ(primera, 7);
    EXPECT_EQ(trasElIndice, 0);
    EXPECT_EQ(ConexionBD().sentenciasPreparadas(), 0);
}

TEST(SentenciasPreparadas, SoloSeGuardanLasQueLeenOEscribenFilas)
{
    struct Caso {
        const char *sql;
        bool guardable;
        bool cambiaLoPreparado;
    };
    for (const Caso &c :
         {Caso{" select 1", true, false}, Caso{"(SELECT 1) UNION (SELECT 2)", true, false},
          Caso{"WITH a AS (SELECT 1) SELECT * FROM a", true, false},
          Caso{"INSERT INTO t VALUES (?)", true, false}, Caso{"update t SET a = ?", true, false},
          Caso{"DELETE FROM t", true, false}, Caso{"BEGIN IMMEDIATE", false, false},
          Caso{"COMMIT", false, false}, Caso{"ROLLBACK", false, false},
          Caso{"CREATE TABLE t (a INTEGER)", false, true},
          Caso{"ALTER TABLE t ADD COLUMN b TEXT", false, true}, Caso{"DROP INDEX i", false, true},
          Caso{"PRAGMA foreign_keys=OFF", false, true}}) {
        const QString sql = QString::fromLatin1(c.sql);
        EXPECT_EQ(SentenciasPreparadas::guardable(sql), c.guardable) << c.sql;
        EXPECT_EQ(SentenciasPreparadas::cambiaLoPreparado(sql), c.cambiaLoPreparado) << c.sql;
    }
}

} // namespace
