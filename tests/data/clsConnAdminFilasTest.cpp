/*
 * Exercises the ways clsConnAdmin writes many rows at once: insertarFilas(), insertarDevolviendo()
 * with its queued form, and copiarFilas(). The tests generate rows whose values reveal their
 * position, hand them over, read the table back in order and compare lines of text, so a lost,
 * swapped or shifted value shows up as a different line. Two further tests make the table refuse
 * one row in the middle and check that the transaction keeps none and that the operator sees one
 * message.
 */
#include "data/Estacion.h"
#include "data/PostgresEngine.h"
#include "data/SchemaMigrator.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clipboard.h"

#include "support/PruebaConBase.h"

#include "PruebaConexion.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QLocale>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using Kind = MessagePresenter::Kind;

namespace {

// Rows of many values, as the outbox writes them: each arrives whole and in its order, however
// the engine groups them into statements (a full group, one row more, a remainder).
class InsertarFilasTest : public ConexionTest, public ::testing::WithParamInterface<int> {
protected:
    // Builds n rows of 29 values in which each number tells its row and column: row 3 is "fila 3",
    // 302, 303 and so on up to 329. Columns stay below 100, so no two cells of the numeric part
    // are alike.
    static QList<Parametros> filas(int n)
    {
        QList<Parametros> r;
        for (int i = 0; i < n; ++i) {
            Parametros valores{QStringLiteral("fila %1").arg(i)};
            for (int c = 2; c <= 29; ++c) {
                valores << QString::number(i * 100 + c);
            }
            r << valores;
        }
        return r;
    }
    // Gives the statement in two pieces, the head up to VALUES and the text of a single row, so
    // that the engine can repeat the row as often as it groups. The 29 names and the 29 question
    // marks must match the length of each list from filas(); Servicio and Funcion are literals and
    // bind nothing.
    static bool insertar(const QList<Parametros> &valores)
    {
        QStringList campos;
        for (int c = 1; c <= 29; ++c) {
            campos << QStringLiteral("Campo%1").arg(c);
        }
        return ConexionBD().insertarFilas(
            QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Funcion, %1) VALUES ")
                .arg(campos.join(QStringLiteral(", "))),
            QStringLiteral("(2, 'A'%1)").arg(QStringLiteral(", ?").repeated(29)), valores);
    }
};

TEST_P(InsertarFilasTest, CadaFilaLlegaEnteraYEnSuOrden)
{
    // Emptied first so that the read by Id finds only the rows of this test.
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM COMUNICACIONES")));
    const int n = GetParam();

    EXPECT_TRUE(insertar(filas(n)));

    // Id follows the order of insertion. The first, the second and the last field are enough to
    // notice a group whose values slipped by a place.
    Recordset rs = ConexionBD().Query(
        "SELECT Servicio, Funcion, Campo1, Campo2, Campo29 FROM COMUNICACIONES ORDER BY Id");
    ASSERT_TRUE(rs.ok());
    QStringList leidas;
    for (; !rs.eof(); rs.MoveNext()) {
        leidas << QStringList{rs.texto("Servicio"), rs.texto("Funcion"), rs.texto("Campo1"),
                              rs.texto("Campo2"), rs.texto("Campo29")}
                      .join('|');
    }
    QStringList esperadas;
    for (int i = 0; i < n; ++i) {
        // Row 24, for example, must read "2|A|fila 24|2402|2429".
        esperadas << QStringLiteral("2|A|fila %1|%2|%3").arg(i).arg(i * 100 + 2).arg(i * 100 + 29);
    }
    EXPECT_EQ(leidas, esperadas);
}

// With 0 rows the call must still answer true and write nothing.
INSTANTIATE_TEST_SUITE_P(Cantidades, InsertarFilasTest, ::testing::Values(0, 1, 24, 25, 61),
                         [](const auto &info) { return "Filas" + std::to_string(info.param); });

// Uses TEST_F on a fixture with parameters: it runs once and must not call GetParam(), which has
// no value here.
TEST_F(InsertarFilasTest, UnaFilaRechazadaDejaLaTransaccionSinNingunaYLoDiceUnaVez)
{
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM COMUNICACIONES")));
    // Row 30 of 61 has rows before and after it, so the empty table at the end shows that both
    // sides were undone.
    fallaLaTabla("COMUNICACIONES", "INSERT", "NEW.Campo1 = 'fila 30'");
    dialogos->expectMessage(Kind::Plain);

    Transaccion t(ConexionBD());
    EXPECT_FALSE(insertar(filas(61)));
    EXPECT_TRUE(ConexionBD().transactionFailed());
    EXPECT_FALSE(t.commit());

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// Rows inserted with what each one got back: every row stored with its own values and its
// answer in the order the rows were given, at once or from the queue of a transaction.
struct CasoDevolviendo {
    int filas;
    bool enCola;
    bool enTransaccion;
};

class InsertarDevolviendoTest : public ConexionTest,
                                public ::testing::WithParamInterface<CasoDevolviendo> {};

TEST_P(InsertarDevolviendoTest, CadaFilaDevuelveLoSuyoEnSuOrden)
{
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM COMUNICACIONES")));
    const CasoDevolviendo caso = GetParam();
    QList<Parametros> filas;
    for (int i = 0; i < caso.filas; ++i) {
        // The second value is ten times the row number, so an answer paired with the wrong row is
        // noticed: row 2 gives "fila 2|20".
        filas << Parametros{QStringLiteral("fila %1").arg(i), QString::number(10 * i)};
    }
    const QString cabeza =
        QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Funcion, Campo1, Campo2) VALUES ");
    const QString fila = QStringLiteral("(2, 'A', ?, ?)");
    const QString devolver = QStringLiteral(" RETURNING Campo1, Campo2");

    // Optional, so that one body serves both with and without a transaction. It is built in place
    // and has to live until the commit further down.
    std::optional<Transaccion> t;
    if (caso.enTransaccion) {
        t.emplace(ConexionBD());
    }
    Recordset devueltas;
    if (caso.enCola) {
        // Asking for filas() sends the queue at once, so the answers are in hand before the
        // commit. The rows are kept in devueltas because the handle ends with this block.
        const EnCola r = ConexionBD().insertarDevolviendoEnCola(cabeza, fila, filas, devolver);
        devueltas = r->filas();
    } else {
        devueltas = ConexionBD().insertarDevolviendo(cabeza, fila, filas, devolver);
    }
    // Committed before the returned rows are walked, which shows that they remain readable once
    // the transaction is over.
    if (t) {
        ASSERT_TRUE(t->commit());
    }

    ASSERT_TRUE(devueltas.ok());
    QStringList leidas;
    for (devueltas.MoveFirst(); !devueltas.eof(); devueltas.MoveNext()) {
        leidas << devueltas.texto("Campo1") + '|' + devueltas.texto("Campo2");
    }
    QStringList esperadas;
    for (int i = 0; i < caso.filas; ++i) {
        esperadas << QStringLiteral("fila %1|%2").arg(i).arg(10 * i);
    }
    EXPECT_EQ(leidas, esperadas);
    // The answer and the table are compared with the same list, because rows could be stored well
    // and answered in another order, or the reverse.
    Recordset guardadas =
        ConexionBD().Query("SELECT Campo1, Campo2 FROM COMUNICACIONES ORDER BY Id");
    QStringList enLaTabla;
    for (; !guardadas.eof(); guardadas.MoveNext()) {
        enLaTabla << guardadas.texto("Campo1") + '|' + guardadas.texto("Campo2");
    }
    EXPECT_EQ(enLaTabla, esperadas);
}

// The three fields are rows, queued, in a transaction. The last case queues with no transaction
// open, and its answers must come back all the same.
INSTANTIATE_TEST_SUITE_P(
    Casos, InsertarDevolviendoTest,
    ::testing::Values(CasoDevolviendo{1, false, false}, CasoDevolviendo{3, false, false},
                      CasoDevolviendo{3, false, true}, CasoDevolviendo{1, true, true},
                      CasoDevolviendo{3, true, true}, CasoDevolviendo{3, true, false}),
    [](const auto &info) {
        return "Filas" + std::to_string(info.param.filas) +
               (info.param.enCola ? "EnCola" : "AlInstante") +
               (info.param.enTransaccion ? "EnTransaccion" : "Sueltas");
    });

// Rows copied in bulk: every kind of value arrives as a bound one would, whether the rows go in
// plain inserts (fewer than kFilasCopia) or in one COPY on PostgreSQL.
class CopiarFilasTest : public ConexionTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ConexionTest::SetUp();
        // The columns cover a 64-bit integer, a double, a boolean and a text; orden exists to read
        // the rows back in the order they were given.
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral(
            "CREATE TABLE prueba_copia (orden INTEGER, n BIGINT, x DOUBLE PRECISION, "
            "b BOOLEAN, t TEXT)")));
    }
    // The names here set the order of the values in every row passed in: orden, n, x, b, t.
    static bool copiar(const QList<Parametros> &filas)
    {
        return ConexionBD().copiarFilas(QStringLiteral("prueba_copia"),
                                        {QStringLiteral("orden"), QStringLiteral("n"),
                                         QStringLiteral("x"), QStringLiteral("b"),
                                         QStringLiteral("t")},
                                        filas);
    }
};

TEST_P(CopiarFilasTest, CadaValorLlegaComoUnoEnlazado)
{
    struct Caso {
        QVariant n, x, b, t;
        QString leido; // n|x|b|t as read back, Null as "-"
    };
    // The values are chosen for what a copy could spoil: an integer beyond 32 bits, a double that
    // needs 17 digits, and tabs, line ends, backslashes and \N, which have a meaning of their own
    // in COPY's text format. A null QString must arrive as an empty text, whereas an empty
    // QVariant must arrive as Null.
    const Caso casos[] = {
        {qint64(5000000000), 0.1 + 0.2, true, QStringLiteral("tab\tsalto\nretorno\rfin"),
         QStringLiteral("5000000000|0.30000000000000004|1|tab\tsalto\nretorno\rfin")},
        {-7, 1e-7, false, QStringLiteral("barra \\ y \\N y 'comilla' \"doble\""),
         QStringLiteral("-7|1e-07|0|barra \\ y \\N y 'comilla' \"doble\"")},
        {0, -2.5, QVariant(), QStringLiteral("Ñandú 5 €"), QStringLiteral("0|-2.5|-|Ñandú 5 €")},
        {QVariant(), QVariant(), true, QString(), QStringLiteral("-|-|1|")},
        {12, 3.0, false, QVariant(), QStringLiteral("12|3|0|-")},
        {1, 100.0, true, QDate(2024, 3, 15), QStringLiteral("1|100|1|2024-03-15")},
    };
    const int copias = GetParam();
    QList<Parametros> filas;
    for (int k = 0; k < copias; ++k) {
        for (const Caso &c : casos) {
            // The size of the list before the append is the next free number, so orden runs 0, 1,
            // 2 on across the repetitions and sorts them without ties.
            filas << Parametros{int(filas.size()), c.n, c.x, c.b, c.t};
        }
    }

    ASSERT_TRUE(copiar(filas));

    // The engines hand back booleans differently, so the CASE turns them into 1, 0 or Null for
    // both.
    Recordset rs = ConexionBD().Query(
        "SELECT n, x, CASE WHEN b IS NULL THEN NULL WHEN b THEN 1 ELSE 0 END AS b, t "
        "FROM prueba_copia ORDER BY orden");
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QStringList leidas;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList celdas;
        for (const char *c : {"n", "x", "b", "t"}) {
            // A double is written with the fewest digits that read back as the same number: 3.0
            // gives "3" and 1e-7 gives "1e-07", while a value altered in its last bit would give
            // other digits.
            const QVariant v = rs.Fields(QString::fromLatin1(c));
            celdas << (v.isNull() ? QStringLiteral("-")
                       : v.typeId() == QMetaType::Double
                           ? QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest)
                           : v.toString());
        }
        leidas << celdas.join(u'|');
    }
    QStringList esperadas;
    for (int k = 0; k < copias; ++k) {
        for (const Caso &c : casos) {
            esperadas << c.leido;
        }
    }
    EXPECT_EQ(leidas, esperadas);
}

// There are six cases a repetition, so the tests copy 6, 18 and 120 rows.
INSTANTIATE_TEST_SUITE_P(Copias, CopiarFilasTest, ::testing::Values(1, 3, 20),
                         [](const auto &info) { return "Veces" + std::to_string(info.param); });

// A refused row leaves the transaction without any of them and the operator is told once, when
// it ends, whether the rows went at once (a COPY, SQLite's inserts: the failure is known when they
// are handed over) or waited in the transaction's queue (known when the queue goes).
class FilaRechazadaTest : public CopiarFilasTest {};

TEST_P(FilaRechazadaTest, DejaLaTransaccionSinNingunaYLoDiceUnaVez)
{
    const int n = GetParam();
    // Both sizes contain a row 30, so the same condition fails either of them.
    fallaLaTabla("prueba_copia", "INSERT", "NEW.orden = 30");
    dialogos->expectMessage(Kind::Plain);
    QList<Parametros> filas;
    for (int i = 0; i < n; ++i) {
        filas << Parametros{i, i, 1.5, true, QStringLiteral("fila")};
    }
    // Each row has 5 values, so 61 rows make 305 and 4,001 make 20,005. The limit is inclusive,
    // and on SQLite nothing waits, whatever the size.
    const bool enCola = ConexionBD().isPostgres() && n * 5 <= clsConnAdmin::kValoresEnCola;

    Transaccion t(ConexionBD());
    // Rows that wait in the queue are accepted for now and copiar() answers true; rows that went
    // at once have already failed and it answers false.
    EXPECT_EQ(copiar(filas), enCola);
    // For queued rows this is where the failure has to become known: copiar() has just answered
    // true, so the question must make the queue go before it is answered.
    EXPECT_TRUE(ConexionBD().transactionFailed());
    EXPECT_FALSE(t.commit());

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(), HasSubstr("tabla caida"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prueba_copia"), 0);
}

// 61 rows wait in the queue; 4,001 (20,005 values) go in a COPY.
INSTANTIATE_TEST_SUITE_P(Filas, FilaRechazadaTest, ::testing::Values(61, 4001),
                         [](const auto &info) { return "Filas" + std::to_string(info.param); });
} // namespace
