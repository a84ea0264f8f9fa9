/*
 * Checks what must hold on each database engine and what must read alike on both: the splitting of
 * migration scripts, the messages of a failed opening, the settings of an SQLite file, and numbers
 * stored as text. The largest part runs the same SQL on PostgreSQL twice, through Qt's own driver
 * and through ConexionBD(), writes both results with descrito() and compares the texts. That way
 * any difference in a name, a type, a Null or a value fails the case. The last test watches the
 * statements that failed reads leave prepared on the server.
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
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using Kind = MessagePresenter::Kind;

namespace {

// Only two of the five semicolons end a statement; the others sit in a quoted default, in a
// comment and in a quoted value. The second statement comes out without its final semicolon and
// without the comment that stood before it.
TEST(SentenciasDeMigracion, SeParteEnLosPuntoYComaFueraDeComillasYComentarios)
{
    const QStringList s = SchemaMigrator::sentencias(
        "CREATE TABLE a (x TEXT DEFAULT ';'); -- nota; con punto y coma\nINSERT INTO a VALUES "
        "('b;c');");
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s.at(1), QStringLiteral("INSERT INTO a VALUES ('b;c')"));
}

TEST(AperturaDeLaBase, UnArchivoDeAccessSeRechazaConUnMensajeClaro)
{
    // The extension is in capitals, so it must be recognised whatever its case. The refusal has to
    // name Access rather than report a file that cannot be opened.
    clsConnAdmin conn(QStringLiteral("/tmp/Zafiro.ACCDB"));

    EXPECT_FALSE(conn.isOpen());
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("Microsoft Access"));
}

TEST(AperturaDeLaBase, UnaCarpetaInexistenteDiceMotorRutaYMotivo)
{
    // SQLite creates a missing file but not a missing folder, so this opening is bound to fail.
    clsConnAdmin conn(QStringLiteral("/no/existe/Zafiro.db"));

    EXPECT_FALSE(conn.isOpen());
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("SQLite"));
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("/no/existe"));
}

TEST(AperturaDeLaBase, UnArchivoSqliteGuardaEnMemoriaTreintaYDosMegasDePaginas)
{
    // Declared before the connection, so the connection closes first and the folder is removed
    // afterwards.
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    clsConnAdmin conn(carpeta.filePath(QStringLiteral("Zafiro.db")));
    ASSERT_TRUE(conn.isOpen()) << conn.openError().toStdString();

    const Recordset rs = conn.Query(QStringLiteral("PRAGMA cache_size"));
    ASSERT_TRUE(rs.ok() && !rs.eof());
    // SQLite takes a negative cache_size as KiB instead of pages: 32768 KiB are 32 MiB, whatever
    // the page size.
    EXPECT_EQ(rs.Fields(0).toLongLong(), -32768);
}

// A sale's statements with RETURNING journal their pages: in memory, not in a file of /var/tmp.
TEST(AperturaDeLaBase, UnArchivoSqliteLlevaSusTemporalesEnMemoria)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    clsConnAdmin conn(carpeta.filePath(QStringLiteral("Zafiro.db")));
    ASSERT_TRUE(conn.isOpen()) << conn.openError().toStdString();

    const Recordset rs = conn.Query(QStringLiteral("PRAGMA temp_store"));
    ASSERT_TRUE(rs.ok() && !rs.eof());
    // For SQLite's temp_store, 2 means memory; 0 is the default and 1 means file.
    EXPECT_EQ(rs.Fields(0).toLongLong(), 2);
}

TEST(AperturaDeLaBase, UnServidorInalcanzableDiceServidorYMotivo)
{
    // Port 1 of the local machine normally has no listener, so the connection is refused quickly
    // and without any outside network.
    clsConnAdmin conn(QStringLiteral("postgresql://nadie@127.0.0.1:1/zafiro"));

    EXPECT_FALSE(conn.isOpen());
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("PostgreSQL, servidor 127.0.0.1:1"));
}

// A value as a test can compare it: its type, whether it is Null, and its value written so that
// two different values never read the same (doubles in full, dates with their zone).
QString descrito(const QVariant &v)
{
    // Null is decided first, because a Null converted to text would look like an empty text or a
    // zero. The type name goes in front, so a Null int reads "int Null" and the double 2.5 reads
    // "double 2.5", apart from a text 2.5.
    QString valor;
    if (v.isNull()) {
        valor = QStringLiteral("Null");
    } else if (v.typeId() == QMetaType::Double) {
        // 17 significant digits are enough to tell any two doubles apart.
        valor = QString::number(v.toDouble(), 'g', 17);
    } else if (v.typeId() == QMetaType::QByteArray) {
        valor = QString::fromLatin1(v.toByteArray().toHex());
    } else if (v.typeId() == QMetaType::QDateTime) {
        // The time spec is added as a number, so the same clock reading in local time and in UTC
        // gives two different texts.
        valor = v.toDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                QString::number(int(v.toDateTime().timeSpec()));
    } else {
        valor = v.toString();
    }
    return QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "invalid") +
           QLatin1Char(' ') + valor;
}

// A statement with its values, run by both readers. The SQL is UTF-8, since some cases contain
// accented letters and symbols.
struct LecturaComparada {
    const char *nombre;
    const char *sql;
    Parametros parametros;
};

// Keeps a second connection to the same database, opened with Qt's QPSQL driver under the name
// kNombre, as the reference for what the program's own connection reads. The two static readers
// produce the same layout: a line of column names, then a line for each row, or a single line when
// the statement fails.
class LecturaPostgresTest : public ConexionTest,
                            public ::testing::WithParamInterface<LecturaComparada> {
protected:
    void SetUp() override
    {
        ConexionTest::SetUp();
        if (!base->esPostgres()) {
            GTEST_SKIP() << "only PostgreSQL reads through libpq";
        }
        // The local handle ends with SetUp(). Qt wants no handle in use when a connection is
        // removed, so the readers look it up by name instead of the fixture keeping a copy.
        QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kNombre);
        QString error;
        ASSERT_TRUE(PostgresEngine().configure(qt, base->destino(), &error)) << error.toStdString();
        ASSERT_TRUE(qt.open()) << qt.lastError().text().toStdString();
    }
    // Also runs after the skip on SQLite, where the connection was not added, hence the check by
    // name. The false in database() keeps Qt from opening a closed connection just to close it
    // again.
    void TearDown() override
    {
        if (QSqlDatabase::contains(kNombre)) {
            QSqlDatabase::database(kNombre, false).close();
            QSqlDatabase::removeDatabase(kNombre);
        }
        ConexionTest::TearDown();
    }

    // What Qt's driver gives for the statement on a connection of its own: one line a row.
    static QStringList porElControlador(const QString &sql, const Parametros &parametros)
    {
        QSqlQuery q(QSqlDatabase::database(kNombre, false));
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        // Stops binding as soon as prepare() fails, so that failures of prepare() and of exec()
        // leave through the same exit with their own error still in lastError().
        for (int i = 0; ok && i < parametros.size(); ++i) {
            q.bindValue(i, parametros.at(i));
        }
        if (!ok || !q.exec()) {
            return fallo(q.lastError().nativeErrorCode(), q.lastError().databaseText());
        }
        QStringList filas;
        QStringList nombres;
        for (int c = 0; c < q.record().count(); ++c) {
            nombres << q.record().fieldName(c);
        }
        // The names are the first line, so a column that came back under another name fails the
        // comparison, and a result without rows still has something to compare.
        filas << nombres.join(QLatin1Char('|'));
        while (q.next()) {
            QStringList celdas;
            for (int c = 0; c < q.record().count(); ++c) {
                celdas << descrito(q.value(c));
            }
            filas << celdas.join(QLatin1Char('|'));
        }
        return filas;
    }

    // The counterpart of porElControlador() through ConexionBD(). It addresses the cells by row
    // and column instead of moving through the Recordset, and must keep the same separators and
    // order of lines, or equal results would compare as different.
    static QStringList porLaConexion(const QString &sql, const Parametros &parametros)
    {
        Recordset rs = ConexionBD().Query(sql, parametros);
        if (!rs.ok()) {
            return fallo(rs.errorNumber(), rs.errorText());
        }
        QStringList filas;
        QStringList nombres;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            nombres << rs.FieldName(c);
        }
        filas << nombres.join(QLatin1Char('|'));
        for (int f = 0; f < rs.RecordCount(); ++f) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                celdas << descrito(rs.value(f, c));
            }
            filas << celdas.join(QLatin1Char('|'));
        }
        return filas;
    }

    // A failure by its code and the first line of the server's text (the lines after it quote
    // the statement under the name it was prepared with).
    static QStringList fallo(const QString &codigo, const QString &texto)
    {
        return {QStringLiteral("falla ") + codigo + QLatin1Char(' ') +
                texto.section(QLatin1Char('\n'), 0, 0)};
    }

    static inline const QString kNombre = QStringLiteral("controlador-desnudo");
};

// Every type of column the program reads, Null in each, and values bound where the statement
// decides their type: the read through libpq must give what Qt's driver gives, value for value
// and type for type.
TEST_P(LecturaPostgresTest, DaLoMismoQueElControladorDeQt)
{
    const LecturaComparada &caso = GetParam();

    // The driver runs first and the connection second, so a statement that writes is executed
    // twice. The UPDATE among the cases sets fixed values, which is why its second run can return
    // the same rows as the first.
    const QStringList esperado = porElControlador(QString::fromUtf8(caso.sql), caso.parametros);
    const QStringList leido = porLaConexion(QString::fromUtf8(caso.sql), caso.parametros);

    EXPECT_EQ(leido.join(QLatin1Char('\n')).toStdString(),
              esperado.join(QLatin1Char('\n')).toStdString());
}

// Several cases test the handling of the question marks as much as the types. In ComentarioAlFinal
// just the first one is a placeholder and the others lie in a string and in comments, so a single
// value is bound. The two failing statements compare the error code and the first line of the
// message instead of rows.
INSTANTIATE_TEST_SUITE_P(
    TiposYValores, LecturaPostgresTest,
    ::testing::Values(
        LecturaComparada{"Numeros",
                         "SELECT 7 AS i, 5000000000 AS b, -5000000000 AS bn, 0::bigint AS b0, "
                         "CAST(12 AS smallint) AS s, 1.5 AS n, 12345678901234.5678 AS ng, "
                         "0.1::float8 + 0.2 AS d, 1e-7::float8 AS chico, 'NaN'::float8 AS nan, "
                         "'-Infinity'::float8 AS menos, CAST(2.5 AS real) AS r",
                         {}},
        LecturaComparada{"TextosYBooleanos",
                         "SELECT true AS t, false AS f, 'Ñandú 5 €'::citext AS c, "
                         "'a\tb\\c'::text AS tx, ''::citext AS vacio, CAST('x' AS varchar) AS v, "
                         "'\\x00ff5c27'::bytea AS bytes, ''::bytea AS sinbytes",
                         {}},
        LecturaComparada{"FechasYHoras",
                         "SELECT DATE '2024-03-05' AS fe, TIME '12:30:45.5' AS h, "
                         "TIMESTAMP '2024-03-05 12:30:45.25' AS ts, "
                         "TIMESTAMPTZ '2024-03-05 12:30:45+02' AS tz, "
                         "TIMETZ '12:30:45+02' AS htz",
                         {}},
        LecturaComparada{"NullEnCadaTipo",
                         "SELECT NULL AS nada, NULL::int AS i, NULL::bigint AS b, "
                         "NULL::numeric AS n, NULL::float8 AS d, NULL::bool AS t, "
                         "NULL::citext AS c, NULL::date AS fe, NULL::timestamp AS ts, "
                         "NULL::bytea AS bytes",
                         {}},
        // Placeholders whose type the statement decides: the values are coerced as the driver's
        // literals are (a bare placeholder is text; 2.5 into a whole number rounds to 3).
        LecturaComparada{"ValoresQueLaSentenciaTipa",
                         "SELECT ? AS a, ? AS b, ? AS c, ? AS d, ? AS e, ? AS f, ? * 2 AS doble, "
                         "COALESCE(?, 0) AS coalesce, ROUND(?, 0) AS redondo",
                         {qlonglong(5), 2.5, true, QStringLiteral("it's \\ 'Ñ'"),
                          QByteArray("\x00\x01'", 3), QVariant(), 2.5, 2.5, 2.5}},
        LecturaComparada{"ValoresDeUnaTabla",
                         "SELECT NOMBRE, DESCRIPCION, VR, Vr2 FROM XX0100 "
                         "WHERE NOMBRE LIKE ? AND VR = ? AND Vr2 < ? ORDER BY NOMBRE DESC",
                         {QStringLiteral("impuesto%"), qlonglong(0), 1e-7}},
        LecturaComparada{"UnCambioQueDevuelveSusFilas",
                         "UPDATE XX0100 SET Vr2 = ?, VR = ? WHERE NOMBRE <> ? "
                         "RETURNING NOMBRE, VR, Vr2",
                         {0.30000000000000004, qlonglong(19), QStringLiteral("impuesto2")}},
        LecturaComparada{
            "ComentarioAlFinal", "SELECT ? AS x, '?;' AS y /* ?; */ -- ¿otra?", {qlonglong(3)}},
        LecturaComparada{"PuntoYComaAlFinal", "SELECT ? + 1 AS y ;\n", {qlonglong(3)}},
        LecturaComparada{"UnaSentenciaQueFalla", "SELECT 10 / ? AS cociente", {qlonglong(0)}},
        LecturaComparada{"UnaSentenciaMalEscrita", "SELEC ? AS x", {qlonglong(1)}}),
    [](const ::testing::TestParamInfo<LecturaComparada> &info) {
        return std::string(info.param.nombre);
    });

// The number a stored text holds is read by the database alike on both engines: the day's
// largest account number is found there, over every row of the journal.
TEST_F(ConexionTest, UnNumeroGuardadoComoTextoSeLeeIgualEnLosDosMotores)
{
    // A temporary table belongs to its session, so all the statements of the test go through
    // ConexionBD().
    ASSERT_TRUE(ConexionBD().execRaw(
        QStringLiteral("CREATE TEMPORARY TABLE textos (orden INTEGER, valor TEXT)")));
    // Pairs of a stored text and the number expected from it, where an empty QVariant means Null.
    // Surrounding blanks, a sign, a decimal point and leading zeros are accepted; "12a", "E1" and
    // "1,5" hold no number, not a number up to the first odd character.
    const QList<std::pair<QVariant, QVariant>> casos = {
        {QStringLiteral("12"), 12.0},      {QStringLiteral(" 7 "), 7.0},
        {QStringLiteral("1001"), 1001.0},  {QStringLiteral("-3"), -3.0},
        {QStringLiteral("1.5"), 1.5},      {QStringLiteral("007"), 7.0},
        {QStringLiteral("MOSTRADOR"), {}}, {QStringLiteral("E1"), {}},
        {QStringLiteral(""), {}},          {QStringLiteral("12a"), {}},
        {QStringLiteral("1,5"), {}},       {QVariant(QMetaType::fromType<QString>()), {}},
    };
    for (qsizetype i = 0; i < casos.size(); ++i) {
        // The index is stored as orden, so the read below returns the rows in the order of the
        // list and each can be compared with its own pair.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO textos (orden, valor) VALUES (?, ?)",
                                       {qint32(i), casos.at(i).first}),
                  1);
    }
    // The engine supplies the SQL expression for its own dialect; the test only places it in the
    // queries.
    const QString numero = ConexionBD().engine().numeroDeTexto(QStringLiteral("valor"));
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT %1 AS n FROM textos ORDER BY orden").arg(numero));
    ASSERT_TRUE(rs.ok());
    for (const auto &[texto, esperado] : casos) {
        ASSERT_FALSE(rs.eof());
        const QVariant n = rs.Fields(QStringLiteral("n"));
        EXPECT_EQ(n.isNull(), esperado.isNull()) << texto.toString().toStdString();
        if (!esperado.isNull()) {
            EXPECT_DOUBLE_EQ(n.toDouble(), esperado.toDouble()) << texto.toString().toStdString();
        }
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.eof());
    // Used inside a subquery and a range, the expression must still skip the texts without a
    // number. Of the numbers stored, 1001 and -3 fall outside 0 to 1000, so the largest left is
    // 12.
    EXPECT_EQ(ConexionBD()
                  .Query(QStringLiteral("SELECT MAX(n) AS mayor FROM (SELECT %1 AS n FROM textos) "
                                        "AS t WHERE n > ? AND n < ?")
                             .arg(numero),
                         {0, 1000})
                  .numero(QStringLiteral("mayor")),
              12.0);
}

// The numbers of a column read for their largest in a range give what a read of every row
// gives: repeated texts, texts that hold no number, spaces and leading zeros, the rows a
// condition leaves out, and a range that holds none.
TEST_F(ConexionTest, LosNumerosDeUnaColumnaDanElMayorComoCadaFila)
{
    ASSERT_TRUE(ConexionBD().execRaw(
        QStringLiteral("CREATE TEMPORARY TABLE textos_cuenta (dia TEXT, valor TEXT)")));
    // Repeated values, blanks, a leading zero and texts without a number are mixed on day A; day B
    // has the single value 1999, so a condition that is not applied changes the result.
    const QList<std::pair<QString, QString>> filas = {
        {"A", "12"},        {"A", "12"},    {"A", " 1500 "}, {"A", "1500"},
        {"A", "MOSTRADOR"}, {"A", "01499"}, {"A", "1998.5"}, {"A", "2000"},
        {"B", "1999"},      {"A", "1001"},  {"A", "12a"},    {"A", "1,700"}};
    for (const auto &[dia, valor] : filas) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO textos_cuenta (dia, valor) VALUES (?, ?)",
                                       {dia, valor}),
                  1);
    }
    const DatabaseEngine &motor = ConexionBD().engine();
    // Both limits are excluded. An empty condition means all the rows, and a range without numbers
    // gives Null, because MAX over no rows is Null.
    const auto mayor = [&](const QString &donde, int desde, int hasta) {
        const Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT MAX(n) AS mayor FROM (%1) AS t WHERE n > ? AND n < ?")
                .arg(motor.numerosDeColumna(QStringLiteral("valor"),
                                            QStringLiteral("textos_cuenta"), donde)),
            {desde, hasta});
        EXPECT_TRUE(rs.ok());
        return rs.Fields(QStringLiteral("mayor"));
    };
    // 2000 is the excluded limit, so 1999 of day B wins; with the condition on day A in the next
    // check the answer falls to 1998.5.
    EXPECT_DOUBLE_EQ(mayor({}, 1001, 2000).toDouble(), 1999.0);
    EXPECT_DOUBLE_EQ(mayor(QStringLiteral("dia = 'A'"), 1001, 2000).toDouble(), 1998.5);
    // The upper limit leaves out both 1500s, and the largest that remains is the text 01499, read
    // as 1499.
    EXPECT_DOUBLE_EQ(mayor(QStringLiteral("dia = 'A'"), 1001, 1500).toDouble(), 1499.0);
    EXPECT_DOUBLE_EQ(mayor(QStringLiteral("dia = 'A'"), 0, 1000).toDouble(), 12.0);
    EXPECT_TRUE(mayor(QStringLiteral("dia = 'B'"), 0, 1000).isNull());
}

// A read that fails after it was prepared leaves its statement prepared on the server; the next
// read frees it, so a long session does not pile them up, and a read inside a transaction is
// part of it.
TEST_F(ConexionTest, UnaLecturaFallidaNoDejaSentenciasPreparadasEnElServidor)
{
    if (!base->esPostgres()) {
        GTEST_SKIP() << "only PostgreSQL prepares reads";
    }

    // The division by zero happens on execution, after the statement was prepared, so this read
    // fails with its statement still on the server.
    EXPECT_FALSE(ConexionBD().Query("SELECT 10 / ? AS cociente", {0}).ok());
    // pg_prepared_statements shows the statements of the session that asks. The count is itself a
    // read, the one that must free what the failed read left.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM pg_prepared_statements"), 0);
    EXPECT_EQ(ConexionBD().Query("SELECT 10 / ? AS cociente", {5}).entero("cociente"), 2);

    {
        Transaccion t(ConexionBD());
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Impuesto1'");
        // Finds 2 of the three rows: the DELETE is not committed yet, so a read that went outside
        // the transaction would still find 3.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE ?", {"impuesto%"}), 2);
        // A read that fails inside a transaction spoils it just as a failed write does, so the
        // commit below must answer false and undo the DELETE.
        EXPECT_FALSE(ConexionBD().Query("SELECT 10 / ? AS cociente", {0}).ok());
        dialogos->expectMessage(Kind::Plain);
        EXPECT_FALSE(t.commit());
    }
    // Back to 3, the deleted row included, and in the next check no prepared statement is left
    // from the failure inside the transaction either.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE ?", {"impuesto%"}), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM pg_prepared_statements"), 0);
}

} // namespace
