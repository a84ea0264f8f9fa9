/*
 * Exercises the connection class and its recordsets by sending real statements through
 * ConexionBD() and reading the result back, with expectations meant to hold on both SQLite and
 * PostgreSQL. The cases lean on three rows named Impuesto1 to Impuesto3 already present in XX0100,
 * which is why counts of 3 keep returning as proof that nothing changed. Failures are observed by
 * two routes: a return value or error text, and the dialog recorded by dialogos, which is told to
 * expect a message before the call that shows it. Later groups cover nested transactions,
 * updatable recordsets, texts refused before they are sent, and two connections sharing one
 * database.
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

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using Kind = MessagePresenter::Kind;

namespace {

TEST_F(ConexionTest, ComandoCuentaLasFilasAfectadas)
{
    // The pattern is in lower case while the stored names start with a capital, so the count of 3
    // also depends on LIKE ignoring case.
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '19' WHERE NOMBRE LIKE 'impuesto%'"), 3);
    // Matching no row is a success with count 0; -1 is kept for a statement that failed, so
    // callers must not treat the two alike.
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '19' WHERE NOMBRE = 'nadie'"), 0);
}

TEST_F(ConexionTest, ComandoConErrorDeSintaxisAvisaYDevuelveMenosUno)
{
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(ConexionBD().comando("UPDTE XX0100 SET VR = 1"), -1);

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Zafiro POS"));
    // The code between "Error" and the text may hold capitals as well as digits because
    // PostgreSQL's SQLSTATE codes can contain letters, as in 42P01, while SQLite's are numbers.
    // MatchesRegex must match the whole text, so the closing phrase has to be the very end.
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                MatchesRegex("Error [-0-9A-Z]+ .+ Error en el comando ejecutado"));
}

TEST_F(ConexionTest, EnEstacionSoporteElComandoFallidoQuedaEnElPortapapeles)
{
    const QString malo = QStringLiteral("DELETE FROM TablaQueNoExiste WHERE x = 1");
    // Other text is put on the clipboard first, so finding the statement there afterwards can only
    // come from the failed call.
    platform::Clipboard::setText(QStringLiteral("otra cosa"));

    // The role is global state consulted when the statement fails: the same connection and the
    // same bad statement give a different clipboard result once the role changes below.
    Estacion::RolEstacion = QStringLiteral("soporte");
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ConexionBD().comando(malo), -1);
    EXPECT_EQ(platform::Clipboard::text(), malo);

    // In the other role the operator's clipboard must survive a failure, though the return value
    // and the dialog stay the same.
    Estacion::RolEstacion = QStringLiteral("MAESTRO");
    platform::Clipboard::setText(QStringLiteral("intacto"));
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ConexionBD().comando(malo), -1);
    EXPECT_EQ(platform::Clipboard::text(), QStringLiteral("intacto"));
}

// Two inserts run back to back, and the second key is then used to read a row. Getting idmesa 6
// back proves the returned number belongs to that statement's row and not to the one before it.
TEST_F(ConexionTest, InsertDevuelveLaClaveDeSuPropiaSentencia)
{
    const QString sql = QStringLiteral(
        "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Estado) VALUES (?, ?, ?)");

    const int primera = ConexionBD().Insert(
        sql, {QStringLiteral("5"), QStringLiteral("A"), QStringLiteral("Comandas")});
    const int segunda = ConexionBD().Insert(
        sql, {QStringLiteral("6"), QStringLiteral("B"), QStringLiteral("Comandas")});

    EXPECT_GT(primera, 0);
    EXPECT_EQ(segunda, primera + 1);
    Recordset rs =
        ConexionBD().Query("SELECT idmesa FROM CORRECCIONES WHERE IdComanda = ?", {segunda});
    EXPECT_EQ(rs.texto("idmesa"), QStringLiteral("6"));
}

TEST_F(ConexionTest, InsertFallidoDevuelveMenosUnoAunqueHubieraClavesAntes)
{
    // A successful insert leaves a key behind on the connection. Were the failed insert below to
    // report the last key known instead of its own outcome, it would return this positive number
    // and the caller would take it for a new row.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CORRECCIONES (idmesa) VALUES ('1')"), 0);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(ConexionBD().Insert("INSERT INTO CORRECCIONES (columnaInexistente) VALUES ('1')"),
              -1);
}

// On PostgreSQL a failed transaction refuses every statement until it ends, the look-up of a
// table's key column included: a key column looked up there must not be taken for "none" for
// the rest of the connection's life.
TEST_F(ConexionTest, UnaTransaccionFallidaNoDejaSinClaveALaTablaQueToca)
{
    const QString sql = QStringLiteral("INSERT INTO CORRECCIONES (idmesa) VALUES (?)");
    dialogos->expectMessage(Kind::Plain);
    {
        Transaccion fallida(ConexionBD());
        // This failure is what puts the transaction in the failed state; the Insert after it is
        // correct SQL and returns -1 only because of that state.
        EXPECT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NoExiste) VALUES (1)"), -1);
        EXPECT_EQ(ConexionBD().Insert(sql, {QStringLiteral("dentro")}), -1);
        EXPECT_FALSE(fallida.commit());
    }
    // Two statements and the commit failed, yet the operator sees a single message for the whole
    // transaction.
    ASSERT_EQ(dialogos->shown().size(), 1);

    int enTransaccion = 0;
    {
        Transaccion t(ConexionBD());
        // CORRECCIONES was first touched inside the failed transaction. If that visit had left the
        // table marked as having no key column, this insert would return 0 instead of its key.
        enTransaccion = ConexionBD().Insert(sql, {QStringLiteral("nueva")});
        EXPECT_TRUE(t.commit());
    }
    const int fuera = ConexionBD().Insert(sql, {QStringLiteral("fuera")});

    EXPECT_GT(enTransaccion, 0);
    EXPECT_EQ(fuera, enTransaccion + 1);
    EXPECT_EQ(ConexionBD()
                  .Query("SELECT idmesa FROM CORRECCIONES WHERE IdComanda = ?", {fuera})
                  .texto("idmesa"),
              QStringLiteral("fuera"));
    // Only "nueva" and "fuera" remain; "dentro" was never written.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 2);
}

// The three outcomes of Insert are a positive key, 0 for a row stored in a table that generates no
// key, and -1 for a failure. A caller testing for "greater than 0" would misread this success.
TEST_F(ConexionTest, InsertEnTablaSinAutonumeroDevuelveCero)
{
    EXPECT_EQ(
        ConexionBD().Insert("INSERT INTO XX0100 (NOMBRE) VALUES (?)", {QStringLiteral("Clave")}),
        0);
}

TEST_F(ConexionTest, UnNombreUsadoDosVecesEsUnSoloParametro)
{
    // One value serves both places where @nombre stands, so the number of values follows the
    // distinct names and not the marks. The value is called NOMBRE and the mark @nombre, so names
    // are paired without regard to case.
    const int n = contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = @nombre OR "
                         "DESCRIPCION = @nombre",
                         {Nombrado(QStringLiteral("NOMBRE"), QStringLiteral("IMPUESTO2"))});
    EXPECT_EQ(n, 1);
}

TEST_F(ConexionTest, UnaArrobaSolaEsUnParametroAunqueSeRepita)
{
    // A bare @ takes the single value given, whatever name that value carries, and repeating it
    // asks for no second value. The '@' inside quotes is plain text and must not be counted as a
    // mark.
    const int n = contar("SELECT COUNT(*) FROM XX0100 WHERE (NOMBRE LIKE @ OR DESCRIPCION LIKE @) "
                         "AND NOMBRE <> '@'",
                         {Nombrado(QStringLiteral("Item"), QStringLiteral("IMPUESTO2"))});
    EXPECT_EQ(n, 1);
}

TEST_F(ConexionTest, MayusculasYMinusculasDeTextoSimpleYConTildes)
{
    // The first two columns need only ASCII folding. The last two hold ñ, ú and Á, which SQLite's
    // built-in UPPER and LOWER leave as they are, so they check that accented letters are folded
    // on that engine too.
    Recordset rs =
        ConexionBD().Query("SELECT UPPER(?) AS A, LOWER(?) AS B, UPPER(?) AS C, LOWER(?) AS D",
                           {QStringLiteral("maria lopez 7-b"), QStringLiteral("MARIA Lopez 7-B"),
                            QStringLiteral("tamaño ñandú"), QStringLiteral("ÁRBOL ÑANDÚ")});

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    EXPECT_EQ(rs.texto("A"), QStringLiteral("MARIA LOPEZ 7-B"));
    EXPECT_EQ(rs.texto("B"), QStringLiteral("maria lopez 7-b"));
    EXPECT_EQ(rs.texto("C"), QStringLiteral("TAMAÑO ÑANDÚ"));
    EXPECT_EQ(rs.texto("D"), QStringLiteral("árbol ñandú"));
}

TEST_F(ConexionTest, UnTextoConDosPuntosDoblesSeLigaEntero)
{
    const QString texto = QStringLiteral("A::B::C");
    // Named and unnamed values can be mixed: the value named "d" has no matching name in the
    // statement and simply fills the second question mark by position.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                   {texto, Nombrado(QStringLiteral("d"), QString())}),
              1);

    Recordset rs = ConexionBD().Query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?", {texto});

    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("DESCRIPCION"), QString());
}

TEST_F(ConexionTest, UnaComillaEnUnTextoLigadoSeGuardaYSeEncuentra)
{
    // The same text is used for writing and for searching. As a bound value it needs no doubling
    // of apostrophes; doubling it first would store the extra ones as part of the text.
    const QString texto = QStringLiteral("D'Angelo's 'bar'");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                   {QStringLiteral("Nombre Establecimiento"), texto}),
              1);

    Recordset rs = ConexionBD().Query("SELECT NOMBRE FROM XX0100 WHERE DESCRIPCION = ?", {texto});

    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("nombre"), QStringLiteral("Nombre Establecimiento"));
}

TEST_F(ConexionTest, UnTextoNuloEsElTextoVacioYSoloUnVariantVacioEsNull)
{
    // Two kinds of nothing are stored in one row: a null QString becomes an empty text, and an
    // empty QVariant becomes NULL. The queries below tell them apart, since DESCRIPCION = '' would
    // not match a NULL.
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, ?)",
                         {QStringLiteral("Vacio"), QString(), QVariant()});

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Vacio' AND DESCRIPCION = '' "
                     "AND VR IS NULL"),
              1);
    // An empty search text must find everything: '%' || '' || '%' is '%%', which matches the three
    // initial names and "Vacio". Bound as NULL, the concatenation would be NULL and the count
    // would be 0.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE '%' || ? || '%'", {QString()}),
              4);
}

TEST_F(ConexionTest, LasFechasSeLiganEnFormaIso)
{
    // 5 March 2024 is kept as 2024-03-05 and 4:59:07 as 04:59:07, with the zeros filled in. The
    // search by date below works only if a value is bound in the same form for reading as for
    // writing.
    ConexionBD().comando("INSERT INTO CORRECCIONES (Fecha, Hora) VALUES (?, ?)",
                         {QDate(2024, 3, 5), QTime(4, 59, 7)});

    Recordset rs = ConexionBD().Query("SELECT Fecha, Hora FROM CORRECCIONES WHERE Fecha = ?",
                                      {QDate(2024, 3, 5)});

    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("fecha"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(rs.texto("hora"), QStringLiteral("04:59:07"));
}

TEST_F(ConexionTest, MasOMenosParametrosQueMarcasEsUnError)
{
    // Two marks and one value. Query reports this through the recordset, with ok() false and an
    // error text naming the 2 values expected, and shows no dialog.
    Recordset rs = ConexionBD().Query("SELECT * FROM XX0100 WHERE NOMBRE = ? AND VR = ?",
                                      {QStringLiteral("Impuesto1")});
    EXPECT_FALSE(rs.ok());
    EXPECT_THAT(rs.errorText().toStdString(), HasSubstr("espera 2"));

    dialogos->expectMessage(Kind::Plain);
    // One value too many is refused as well instead of being ignored. The row count afterwards
    // shows that the DELETE did not run with the first value alone.
    EXPECT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = ?",
                                   {QStringLiteral("a"), QStringLiteral("b")}),
              -1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3);
}

// No rows is not an error: ok() is true while bof() and eof() are both true. Code that needs to
// tell "nothing found" from "failed" has to ask ok().
TEST_F(ConexionTest, UnResultadoVacioEstaEnBofYEof)
{
    Recordset rs = ConexionBD().Query("SELECT * FROM XX0100 WHERE NOMBRE = 'nadie'");

    EXPECT_TRUE(rs.ok());
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(ConexionTest, SePuedeVolverAlPrincipioDespuesDeLeerHastaElFinal)
{
    Recordset rs = ConexionBD().Query("SELECT NOMBRE FROM XX0100 ORDER BY NOMBRE");
    QStringList leidos;
    while (!rs.eof()) {
        leidos << rs.texto("NOMBRE");
        rs.MoveNext();
    }

    // The loop has left the cursor past the last row. MoveFirst must bring it back to a readable
    // row without running the query again.
    rs.MoveFirst();

    EXPECT_EQ(leidos, QStringList({"Impuesto1", "Impuesto2", "Impuesto3"}));
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.texto("nombre"), QStringLiteral("Impuesto1"));
    rs.MoveLast();
    // Field names are looked up without regard to case, so callers may spell a column differently
    // from the SELECT.
    EXPECT_EQ(rs.texto("NoMbRe"), QStringLiteral("Impuesto3"));
    EXPECT_EQ(rs.RecordCount(), 3);
}

TEST_F(ConexionTest, LosTextosSeComparanSinDistinguirMayusculasNiEnLetrasAcentuadas)
{
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                         {QStringLiteral("Tamaño de Factura"), QStringLiteral("rollo")});

    // The stored name has a lower-case ñ and the search an upper-case Ñ, so equality has to fold
    // more than ASCII letters; the LIKE below asks the same of pattern matching.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = ?",
                     {QStringLiteral("TAMAÑO DE FACTURA")}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE ?", {QStringLiteral("%AÑO%")}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'impuesto_'"), 3);
}

TEST_F(ConexionTest, ElOrdenYLosGruposDeTextosSiguenElPlegadoDeMayusculas)
{
    // Each engine gets its own case-insensitive column type. SQLite's built-in NOCASE folds ASCII
    // letters only, so the expected single group for Á and á needs a collation on the connection
    // that folds further.
    ConexionBD().execRaw(base->esPostgres() ? "CREATE TABLE plegado (x citext)"
                                            : "CREATE TABLE plegado (x TEXT COLLATE NOCASE)");
    for (const char *x : {"b", "A", "Z", "a", "\u00C1", "ab", "AB", "_x", "á", "abc"}) {
        ConexionBD().comando("INSERT INTO plegado (x) VALUES (?)", {QString::fromUtf8(x)});
    }

    Recordset rs = ConexionBD().Query("SELECT x, COUNT(*) AS n FROM plegado GROUP BY x ORDER BY x");

    QStringList grupos;
    for (; !rs.eof(); rs.MoveNext()) {
        // Which spelling represents a group is up to the engine, "A" or "a" for instance, so the
        // text is folded before it is compared.
        grupos << rs.texto("x").toCaseFolded() + ":" + rs.texto("n");
    }
    // The underscore comes first because the order follows lower-case codes: '_' is 0x5F and 'a'
    // is 0x61. Folding to upper case would put it after Z. The accented á sorts after z by its
    // code and stays a group apart from a.
    EXPECT_EQ(grupos, QStringList({"_x:1", "a:2", "ab:2", "abc:1", "b:1", "z:1",
                                   QString::fromUtf8("á:2")}));
}

TEST_F(ConexionTest, LosBooleanosLleganComoBooleanosEnAmbosMotores)
{
    ConexionBD().comando("UPDATE XX0100 SET VISIBLE = ? WHERE NOMBRE = 'Impuesto2'", {true});

    Recordset rs = ConexionBD().Query("SELECT NOMBRE, VISIBLE FROM XX0100 ORDER BY NOMBRE");

    // The type is checked as well as the value, because SQLite has no boolean storage of its own
    // and a plain 0 or 1 would still pass toBool().
    EXPECT_EQ(rs.Fields("VISIBLE").typeId(), QMetaType::Bool);
    EXPECT_FALSE(rs.Fields("VISIBLE").toBool());
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("VISIBLE").toBool());
}

TEST_F(ConexionTest, UnaTransaccionConUnaSentenciaFallidaDejaLaBaseComoEstaba)
{
    ConexionBD().BeginTrans();
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '16' WHERE NOMBRE = 'Impuesto1'"), 1);
    // No dialog is expected yet: inside a transaction a failed statement returns -1 quietly, and
    // the message is held until the commit.
    EXPECT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NoExiste) VALUES (1)"), -1);
    // Later statements of a failed transaction do nothing and fail.
    EXPECT_EQ(ConexionBD().comando("DELETE FROM XX0100"), -1);
    EXPECT_FALSE(ConexionBD().Query("SELECT * FROM XX0100").ok());
    dialogos->expectMessage(Kind::Plain);

    // The commit of a failed transaction returns false, undoes the work and shows the message. The
    // UPDATE that had succeeded with 1 row is undone too, so no row keeps VR 16.
    EXPECT_FALSE(ConexionBD().CommitTrans());

    EXPECT_EQ(dialogos->shown().size(), 1) << "the failure is told once";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE VR = '16'"), 0);
    EXPECT_FALSE(ConexionBD().inTransaction());
    // The failed state ends with the transaction, so the same connection accepts a normal
    // statement straight away.
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '5'"), 3);
}

TEST_F(ConexionTest, UnaConfirmacionSinAvisoDevuelveElErrorEnLugarDeMostrarlo)
{
    QString numero;
    QString texto;
    {
        Transaccion t(ConexionBD());
        ConexionBD().comando("UPDATE XX0100 SET VR = '16' WHERE NOMBRE = 'Impuesto1'");
        ConexionBD().comando("INSERT INTO XX0100 (NoExiste) VALUES (1)");

        // This form of commit hands the error number and text to the caller, who becomes
        // responsible for telling the operator: no dialog appears, neither for the failed
        // statement nor for the commit.
        EXPECT_FALSE(t.commitSinAviso(&numero, &texto));
    }

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_FALSE(numero.isEmpty());
    EXPECT_FALSE(texto.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE VR = '16'"), 0);
    EXPECT_FALSE(ConexionBD().inTransaction());

    // On success the same call returns true and the change stays, which shows that the earlier
    // failure left nothing behind on the connection.
    Transaccion bien(ConexionBD());
    ConexionBD().comando("UPDATE XX0100 SET VR = '16' WHERE NOMBRE = 'Impuesto1'");
    EXPECT_TRUE(bien.commitSinAviso(&numero, &texto));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE VR = '16'"), 1);
}

// The values of an action statement as each engine's types need them: a whole number where the
// function takes one, a decimal that rounds, a name given twice bound once, and a question mark
// inside quotes or a comment that is no placeholder.
TEST_F(ConexionTest, LosValoresDeUnaOrdenLleganConSuTipo)
{
    // SUBSTR('abcdef', 2, 3) gives "bcd" and the quoted '?' is appended, hence "bcd?"; ROUND(2.5,
    // 0) gives 3. Only two question marks take values, the 2 and the 2.5, since the others sit in
    // quotes and in the comment. That comment ends at the line feed, so the last condition is live
    // SQL and uses @texto a second time.
    EXPECT_EQ(ConexionBD().comando(
                  "UPDATE XX0100 SET VR = SUBSTR(@texto, ?, 3) || '?', Vr2 = ROUND(?, 0) "
                  "WHERE NOMBRE = @nombre -- ¿y esto?\n AND VR <> @texto",
                  {Nombrado("texto", "abcdef"), 2, 2.5, Nombrado("nombre", "Impuesto2")}),
              1);

    Recordset rs = ConexionBD().Query("SELECT VR, Vr2 FROM XX0100 WHERE NOMBRE = 'Impuesto2'");
    ASSERT_TRUE(rs.ok());
    EXPECT_EQ(rs.texto("VR"), QStringLiteral("bcd?"));
    EXPECT_EQ(rs.numero("Vr2"), 3.0);
}

TEST_F(ConexionTest, LaGuardaDeTransaccionDeshaceSiNoSeConfirma)
{
    {
        // Leaving the scope without commit() rolls back in the destructor, so an early return in
        // the calling code undoes the work. The DELETE does run, and its three rows are back
        // afterwards.
        Transaccion t(ConexionBD());
        ConexionBD().comando("DELETE FROM XX0100");
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3);

    {
        Transaccion t(ConexionBD());
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Impuesto3'");
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 2);
}

TEST_F(ConexionTest, UnaTransaccionInternaCanceladaImpideConfirmarLaExterna)
{
    ConexionBD().BeginTrans();
    ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Impuesto1'");
    ConexionBD().BeginTrans();
    // Nested transactions are not independent: cancelling the inner one condemns the outer. The
    // DELETE was issued before the inner one began, and it is still undone when CommitTrans
    // returns false.
    ConexionBD().RollbackTrans();

    EXPECT_FALSE(ConexionBD().CommitTrans());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3);
}

// A ticket printed or a screen told of new rows must never act on rows that were rolled back.
TEST_F(ConexionTest, LoQueEsperaLaConfirmacionCorreSoloTrasLaTransaccionExternaConfirmada)
{
    QStringList hecho;
    ConexionBD().afterCommit([&] { hecho << "sin transaccion"; });
    EXPECT_EQ(hecho, QStringList{"sin transaccion"}) << "no transaction: at once";

    {
        Transaccion externa(ConexionBD());
        {
            Transaccion interna(ConexionBD());
            // The action runs later, during the outer commit, when "interna" no longer exists. It
            // captures by reference, so what it uses must outlive that commit, as "hecho" does
            // here.
            ConexionBD().afterCommit([&] {
                // The action may write in a transaction of its own.
                Transaccion propia(ConexionBD());
                ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Impuesto3'");
                hecho << (propia.commit() ? "confirmada" : "fallida");
            });
            EXPECT_TRUE(interna.commit());
        }
        EXPECT_EQ(hecho.size(), 1) << "not before the outermost commit";
        EXPECT_TRUE(externa.commit());
    }
    EXPECT_EQ(hecho.last(), QStringLiteral("confirmada"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 2);

    {
        // The guard is dropped without a commit. The next transaction then commits, to show that
        // the waiting action was discarded and not merely left for the following commit.
        Transaccion deshecha(ConexionBD());
        ConexionBD().afterCommit([&] { hecho << "deshecha"; });
    }
    Transaccion siguiente(ConexionBD());
    EXPECT_TRUE(siguiente.commit());
    EXPECT_EQ(hecho.size(), 2) << "a rolled-back transaction drops what waited for it";
}

TEST_F(ConexionTest, UnRecordsetActualizableAgregaYModificaFilas)
{
    // QueryUpdate takes either a bare table name, as here, or a SELECT, as below. AddNew opens a
    // new row, setField fills it in memory, and nothing reaches the table until Update.
    Recordset rs = ConexionBD().QueryUpdate("CORRECCIONES");
    ASSERT_TRUE(rs.isUpdatable());
    rs.AddNew();
    rs.setField("idmesa", QStringLiteral("12"));
    rs.setField("Valor", 2500.0);
    ASSERT_TRUE(rs.Update()) << rs.errorText().toStdString();
    // After Update the recordset stands on the new row with its generated key filled in, so the
    // caller can read it without another query.
    const qint64 id = rs.entero("IdComanda");
    EXPECT_GT(id, 0);

    Recordset mod =
        ConexionBD().QueryUpdate("SELECT * FROM CORRECCIONES WHERE IdComanda = ?", {id});
    ASSERT_EQ(mod.RecordCount(), 1);
    mod.setField("Valor", 3000.0);
    ASSERT_TRUE(mod.Update());

    EXPECT_EQ(contar("SELECT Valor FROM CORRECCIONES WHERE IdComanda = ?", {id}), 3000);
}

TEST_F(ConexionTest, UnRecordsetActualizableDeTablaSinClaveIdentificaLaFilaPorSusValores)
{
    Recordset rs = ConexionBD().QueryUpdate("SELECT * FROM XX0100 WHERE NOMBRE = 'Impuesto2'");
    ASSERT_FALSE(rs.eof());
    // With no key column, the row to change is found by the values it was read with. The other two
    // rows have the same DESCRIPCION, "Ninguno", and must keep it, so matching on the changed
    // column alone would not do.
    rs.setField("DESCRIPCION", QStringLiteral("IVA"));
    ASSERT_TRUE(rs.Update());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = 'IVA'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = 'Ninguno'"), 2);
}

// On PostgreSQL a recordset keeps the server's result and converts each cell when it is read:
// changing the rows, and copies that share them, must see exactly what a recordset of values
// would, and the rows must stay readable when the connection that read them is gone.
TEST_F(ConexionTest, LasFilasLeidasSeCambianYSeLeenComoValoresPropios)
{
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CORRECCIONES (idmesa, Valor) VALUES (?, ?)",
                                       {QString::number(10 + i), 100.0 * i}),
                  1);
    }
    // Each change is the first one made to a freshly read recordset; a copy made before it
    // must see the rows after it.
    const auto cambiar = [](const std::function<bool(Recordset &)> &cambio) {
        Recordset rs = ConexionBD().QueryUpdate("SELECT * FROM CORRECCIONES ORDER BY IdComanda");
        const Recordset copia = rs;
        if (!cambio(rs)) {
            return QStringLiteral("falla ") + rs.errorText();
        }
        const int valor = copia.fieldIndex(QStringLiteral("Valor"));
        const int mesa = copia.fieldIndex(QStringLiteral("idmesa"));
        QStringList vistas;
        // The copy is read by row and column number, not through its cursor, so the check does not
        // depend on where the change left either recordset.
        for (int f = 0; f < copia.RecordCount(); ++f) {
            vistas << copia.value(f, mesa).toString() + QLatin1Char('=') +
                          QString::number(copia.value(f, valor).toDouble());
        }
        return vistas.join(QLatin1Char(' '));
    };
    EXPECT_EQ(cambiar([](Recordset &rs) {
                  rs.MoveFirst();
                  rs.setField(QStringLiteral("Valor"), 150.0);
                  return rs.Update();
              }).toStdString(),
              "11=150 12=200 13=300");
    EXPECT_EQ(cambiar([](Recordset &rs) {
                  // A fresh recordset stands on its first row, so a relative move of 1 lands on
                  // table 12, which is the row that disappears.
                  rs.Move(1);
                  return rs.Delete();
              }).toStdString(),
              "11=150 13=300");
    EXPECT_EQ(cambiar([](Recordset &rs) {
                  rs.AddNew();
                  rs.setField(QStringLiteral("idmesa"), QStringLiteral("14"));
                  rs.setField(QStringLiteral("Valor"), 400.0);
                  return rs.Update();
              }).toStdString(),
              "11=150 13=300 14=400");
    // Confirms that the changes reached the database and not only the shared rows: 150 + 300 + 400
    // = 850.
    EXPECT_EQ(contar("SELECT SUM(Valor) FROM CORRECCIONES"), 850);

    Recordset leidas;
    {
        auto otra = base->abrirConexion();
        ASSERT_TRUE(otra->isOpen());
        // The recordset is declared outside the block and the connection inside it, so everything
        // read below happens after that connection has been destroyed.
        leidas =
            otra->Query(QStringLiteral("SELECT idmesa, Valor FROM CORRECCIONES ORDER BY idmesa"));
    }
    ASSERT_EQ(leidas.RecordCount(), 3);
    leidas.MoveLast();
    EXPECT_EQ(leidas.texto(QStringLiteral("IDMESA")), QStringLiteral("14"));
    EXPECT_EQ(leidas.numero(QStringLiteral("valor")), 400.0);
    // Rows are numbered from 0, so with three rows index 3 is just past the end; it yields a null
    // value.
    EXPECT_TRUE(leidas.value(3, 0).isNull());
}

// A text that no text of the database holds is refused before anything is sent, the same on
// both engines and on every road a value takes: a bound value, a text pasted into the statement,
// an updatable recordset, a batch copy. Nothing is written, and the operator reads the message.
class TextoRechazadoTest : public ConexionTest {
protected:
    // Sends one refused text down each road in turn and checks the exact message. The action
    // statement and the batch copy show a dialog, so each has its own expectMessage; the two
    // queries and the recordset update only report failure to their caller. It needs the initial
    // three rows in XX0100, because the closing count of 3 stands for "nothing written".
    void revisarRechazo(const QString &texto, const std::string &mensaje)
    {
        dialogos->expectMessage(Kind::Plain);

        EXPECT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                       {QStringLiteral("Producto"), texto}),
                  -1);
        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().at(0).text.toStdString(),
                  "Error -1 " + mensaje + " Error en el comando ejecutado");

        const Recordset leido =
            ConexionBD().Query("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = ?", {texto});
        EXPECT_FALSE(leido.ok());
        // Query gives the bare message, whereas the dialog wraps the same text in "Error -1 ...
        // Error en el comando ejecutado".
        EXPECT_EQ(leido.errorText().toStdString(), mensaje);

        // Pasted into the statement itself, apostrophes doubled as the old callers do.
        const Recordset pegado =
            ConexionBD().Query("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = '" +
                               clsConnAdmin::ValidarSql(texto) + "'");
        EXPECT_FALSE(pegado.ok());

        Recordset rs = ConexionBD().QueryUpdate("XX0100");
        rs.AddNew();
        rs.setField("NOMBRE", QStringLiteral("Otro"));
        rs.setField("DESCRIPCION", texto);
        EXPECT_FALSE(rs.Update());

        QList<Parametros> filas;
        // Four rows more than kFilasCopia are prepared and only the one numbered 7 is bad. As the
        // final count is still 3, the good rows around it must be refused too: the copy goes in
        // whole or not at all.
        for (int i = 0; i < clsConnAdmin::kFilasCopia + 4; ++i) {
            filas << Parametros{QStringLiteral("Fila %1").arg(i),
                                i == 7 ? texto : QStringLiteral("bien")};
        }
        dialogos->expectMessage(Kind::Plain);
        EXPECT_FALSE(ConexionBD().copiarFilas(
            QStringLiteral("XX0100"), {QStringLiteral("NOMBRE"), QStringLiteral("DESCRIPCION")},
            filas));

        EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3) << "nothing was written";
    }
};

// A control character in a text (a NUL that a scanner or a pasted text brings): PostgreSQL
// cannot store a NUL at all, and a NUL cut the value short or broke the statement there, while
// SQLite stored it. Tab, line feed and carriage return are ordinary characters of a text.
struct TextoConControl {
    // Becomes part of the test's name, so it must be unique within its list and made of ASCII
    // letters, digits or underscores.
    const char *nombre;
    QString texto;
    const char *visto; // as the message shows it

    // GoogleTest finds this function by argument type when it prints a parameter; without it, it
    // would dump the raw bytes of the struct.
    friend void PrintTo(const TextoConControl &caso, std::ostream *os) { *os << caso.nombre; }
};

class TextoConControlTest : public TextoRechazadoTest,
                            public ::testing::WithParamInterface<TextoConControl> {};

TEST_P(TextoConControlTest, SeRechazaConUnMensajeSinTocarLaBase)
{
    revisarRechazo(GetParam().texto,
                   QStringLiteral("El texto «%1» lleva un carácter de control que la base de "
                                  "datos no puede guardar ni buscar: quítelo y vuelva a "
                                  "intentarlo.")
                       .arg(QString::fromUtf8(GetParam().visto))
                       .toStdString());
}

// The message shows each control character as its visible symbol: 0x00 as ␀, 0x1B as ␛ and 0x7F as
// ␡. The last one lies above the printable ASCII range, so a check for codes below 0x20 alone
// would let it through.
INSTANTIATE_TEST_SUITE_P(
    Caracteres, TextoConControlTest,
    ::testing::Values(
        TextoConControl{"NulEnMedio", QStringLiteral("Cola") + QChar(0) + QStringLiteral("Zero"),
                        "Cola␀Zero"},
        TextoConControl{"NulAlFinal", QStringLiteral("Gaseosa") + QChar(0), "Gaseosa␀"},
        TextoConControl{"Escape", QStringLiteral("Pan") + QChar(0x1B) + QStringLiteral("@"),
                        "Pan␛@"},
        TextoConControl{"Borrado", QStringLiteral("Te") + QChar(0x7F), "Te␡"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConexionTest, TabuladorYSaltosDeLineaSonTextoComun)
{
    // The text mixes a lone line feed with a carriage return and line feed pair, and it must come
    // back exactly equal, so line endings may not be normalised on the way in or out.
    const QString texto = QStringLiteral("uno\tdos\ntres\r\ncuatro");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                   {QStringLiteral("Nota"), texto}),
              1);

    EXPECT_EQ(ConexionBD()
                  .Query("SELECT DESCRIPCION FROM XX0100 WHERE DESCRIPCION = ?", {texto})
                  .texto("DESCRIPCION"),
              texto);
}

// Half of a UTF-16 pair without its other half (a text cut in the middle of an emoji, bytes of a
// file read as the wrong encoding) is no text: SQLite's driver joined it to the next character
// and lost that one, PostgreSQL's stored "?" in its place. It is refused as a control character
// is, the half shown as "�".
struct TextoConMitad {
    const char *nombre;
    QString texto;
    const char *visto; // as the message shows it

    friend void PrintTo(const TextoConMitad &caso, std::ostream *os) { *os << caso.nombre; }
};

class TextoConMitadTest : public TextoRechazadoTest,
                          public ::testing::WithParamInterface<TextoConMitad> {};

TEST_P(TextoConMitadTest, SeRechazaConUnMensajeSinTocarLaBase)
{
    revisarRechazo(GetParam().texto,
                   QStringLiteral("El texto «%1» lleva un carácter dañado (la mitad de un "
                                  "carácter UTF-16, sin su otra mitad) que la base de datos no "
                                  "puede guardar ni buscar: quítelo y vuelva a intentarlo.")
                       .arg(QString::fromUtf8(GetParam().visto))
                       .toStdString());
}

// First halves run from 0xD800 to 0xDBFF and second halves from 0xDC00 to 0xDFFF. The cases leave
// a half alone in the middle, before a space and at the end of the text. In the last case 0xDE00
// stands before 0xD83D: both halves are there, but in that order neither completes the other, so
// two marks are shown.
INSTANTIATE_TEST_SUITE_P(
    Mitades, TextoConMitadTest,
    ::testing::Values(
        TextoConMitad{"PrimeraMitadEnMedio",
                      QStringLiteral("X") + QChar(0xD800) + QStringLiteral("Y"), "X�Y"},
        TextoConMitad{"SegundaMitadSola",
                      QStringLiteral("Pan") + QChar(0xDC00) + QStringLiteral(" de bono"),
                      "Pan� de bono"},
        TextoConMitad{"PrimeraMitadAlFinal", QStringLiteral("Gaseosa ") + QChar(0xD83D),
                      "Gaseosa �"},
        TextoConMitad{"MitadesAlReves",
                      QStringLiteral("Te") + QChar(0xDE00) + QChar(0xD83D) + QStringLiteral("!"),
                      "Te��!"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A whole pair is a character like any other: an emoji in a note goes in and comes back.
TEST_F(ConexionTest, UnCaracterDeDosMitadesEsTextoComun)
{
    // The emoji is U+1F600, stored in UTF-16 as 0xD83D followed by 0xDE00. These are the two
    // halves refused above when reversed, so the check has to look at their order and not just at
    // their presence.
    const QString texto = QStringLiteral("Postre 😀 y café");

    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                   {QStringLiteral("Nota"), texto}),
              1);

    EXPECT_EQ(ConexionBD()
                  .Query("SELECT DESCRIPCION FROM XX0100 WHERE DESCRIPCION = ?", {texto})
                  .texto("DESCRIPCION"),
              texto);
}

TEST_F(ConexionTest, ValidarSqlDuplicaCadaApostrofo)
{
    // Only the apostrophes change, each becoming two; the result carries no surrounding quotes, so
    // the caller has to add them when pasting it into a statement.
    EXPECT_EQ(clsConnAdmin::ValidarSql("D'Angelo 'bar'"), QStringLiteral("D''Angelo ''bar''"));
    EXPECT_EQ(clsConnAdmin::ValidarSql("sin comillas"), QStringLiteral("sin comillas"));
}

TEST_F(ConexionTest, TableExistsReconoceLasTablasDelEsquema)
{
    // The schema's table is found from a lower-case name, so the look-up ignores case.
    EXPECT_TRUE(ConexionBD().TableExists("xx0100"));
    EXPECT_TRUE(ConexionBD().TableExists("COMUNICACIONES"));
    EXPECT_FALSE(ConexionBD().TableExists("NOEXISTE"));
}

TEST_F(ConexionTest, DosConexionesEscribenLaMismaBaseSinBloquearse)
{
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->isOpen());

    for (int i = 0; i < 40; ++i) {
        // Even turns use the main connection and odd turns the second one. Each turn ends its
        // transaction before the other connection starts, so a lock kept after CommitTrans would
        // stop the very next turn.
        clsConnAdmin &c = (i % 2 == 0) ? ConexionBD() : *otra;
        c.BeginTrans();
        ASSERT_GT(c.Insert("INSERT INTO CORRECCIONES (idmesa) VALUES (?)", {QString::number(i)}),
                  0);
        ASSERT_TRUE(c.CommitTrans()) << c.lastError().toStdString();
    }

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 40);
}

// A number handed out as the highest + 1 inside a transaction is only safe when no other station
// can read the same highest meanwhile: a second station's write transaction waits for the first.
TEST_F(ConexionTest, UnaSegundaEstacionEsperaAQueTermineLaTransaccionDeLaPrimera)
{
    auto otra = base->abrirConexion();
    // Both connections run in this one thread, so a second station that waited without limit would
    // never let the first reach its commit. The 300 ms limit turns the wait into a failure that
    // can be checked.
    ASSERT_TRUE(otra->execRaw(base->esPostgres() ? QStringLiteral("SET lock_timeout = '300ms'")
                                                 : QStringLiteral("PRAGMA busy_timeout = 300")));
    auto siguiente = [](clsConnAdmin &c) {
        // MAX over no rows is NULL, which COALESCE turns into 0, so the first number handed out is
        // 1.
        return c.Query("SELECT COALESCE(MAX(IdProducto), 0) + 1 AS n FROM CORRECCIONES")
            .entero("n");
    };
    ConexionBD().BeginTrans();
    const qint64 primero = siguiente(ConexionBD());
    dialogos->expectMessage(Kind::Plain);

    // The lock is already sought when the transaction begins, before any statement, and failing to
    // get it shows in transactionFailed().
    otra->BeginTrans();
    EXPECT_TRUE(otra->transactionFailed()) << "the second station began while the first wrote";
    // The failed attempt has to be closed first; the BeginTrans further down would otherwise be
    // nested in it instead of opening a fresh transaction.
    otra->RollbackTrans();

    ConexionBD().comando("INSERT INTO CORRECCIONES (IdProducto) VALUES (?)", {primero});
    ASSERT_TRUE(ConexionBD().CommitTrans());
    otra->BeginTrans();
    // Once the first station has committed, the second reads its row and gets the next number: 2
    // if the first took 1.
    EXPECT_EQ(siguiente(*otra), primero + 1);
    EXPECT_TRUE(otra->CommitTrans());
}

TEST_F(ConexionTest, LasMigracionesAplicadasNoSeRepiten)
{
    // The migrator runs again on a database that already has the schema. It must succeed, and the
    // table of applied migrations must still hold one row for each available one; a repeated
    // migration that was recorded again would raise the count.
    SchemaMigrator otra(ConexionBD());

    EXPECT_TRUE(otra.actualizar()) << otra.error().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM zafiro_schema"),
              int(SchemaMigrator::disponibles().size()));
}

} // namespace
