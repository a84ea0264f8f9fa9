#include "data/SentenciasPreparadas.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include "PruebaConexion.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The names in the table, in order, as a read on that connection gives them.
std::vector<std::string> nombres(clsConnAdmin &c, qint64 desde)
{
    const Recordset rs = c.Query(
        QStringLiteral("SELECT nombre FROM prueba_guardadas WHERE id >= ? ORDER BY id"), {desde});
    EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
    std::vector<std::string> salida;
    for (Recordset r = rs; !r.eof(); r.MoveNext()) {
        salida.push_back(r.texto(QStringLiteral("nombre")).toStdString());
    }
    return salida;
}

class SentenciasGuardadasTest : public ConexionTest {
protected:
    void SetUp() override
    {
        ConexionTest::SetUp();
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral(
            "CREATE TABLE prueba_guardadas (id INTEGER PRIMARY KEY, nombre VARCHAR(20))")));
        for (const auto &[id, nombre] : {std::pair{1, "uno"}, {2, "dos"}, {3, "tres"}}) {
            ASSERT_EQ(insertar(ConexionBD(), id, QString::fromLatin1(nombre)), 1);
        }
    }

    static int insertar(clsConnAdmin &c, qint64 id, const QString &nombre)
    {
        return c.comando(QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES (?, ?)"),
                         {id, nombre});
    }
};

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
    ASSERT_EQ(insertar(*otra, 5, QStringLiteral("cinco")), 1);

    EXPECT_THAT(enLaTransaccion, ElementsAre("tres", "cuatro"));
    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres", "cuatro", "cinco"));
}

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

    ASSERT_TRUE(otra->execRaw(
        QStringLiteral("ALTER TABLE prueba_guardadas ADD COLUMN nota VARCHAR(10) DEFAULT 'n'")));
    const Recordset conNota = ConexionBD().Query(leer, {2});
    ASSERT_TRUE(otra->execRaw(QStringLiteral("DROP TABLE prueba_guardadas")));
    ASSERT_TRUE(otra->execRaw(QStringLiteral(
        "CREATE TABLE prueba_guardadas (nota VARCHAR(10), id INTEGER, nombre VARCHAR(20))")));
    ASSERT_EQ(insertar(*otra, 2, QStringLiteral("nuevo dos")), 1);
    const Recordset rehecha = ConexionBD().Query(leer, {2});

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

    const Recordset despues = ConexionBD().Query(leer, {2});
    const Recordset otraVez = ConexionBD().Query(leer, {3});

    ASSERT_TRUE(antes.ok()) << antes.errorText().toStdString();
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
    EXPECT_THAT(filas,
                ElementsAre("2|dos|sin nota", "3|tres|sin nota", "4|cuatro|nota del cuatro"));
    EXPECT_EQ(otraVez.RecordCount(), 2);
    EXPECT_EQ(otraVez.texto(QStringLiteral("nota")), QStringLiteral("sin nota"));
}

// The same with rows written and handed back: each row goes in once, with the column added.
TEST_F(SentenciasGuardadasTest, UnaEscrituraQueDevuelveTodoTraeLaColumnaQueOtraEstacionAgrego)
{
    const QString cabeza = QStringLiteral("INSERT INTO prueba_guardadas (id, nombre) VALUES ");
    const QString fila = QStringLiteral("(?, ?)");
    const QString todo = QStringLiteral(" RETURNING *");
    const Recordset antes = ConexionBD().insertarDevolviendo(
        cabeza, fila, {{4, QStringLiteral("cuatro")}, {5, QStringLiteral("cinco")}}, todo);
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->execRaw(QStringLiteral(
        "ALTER TABLE prueba_guardadas ADD COLUMN nota VARCHAR(20) DEFAULT 'sin nota'")));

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

TEST_F(SentenciasGuardadasTest, UnaEscrituraRechazadaNoEstropeaLaSiguienteDelMismoTexto)
{
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(insertar(ConexionBD(), 2, QStringLiteral("repetido")), -1);
    EXPECT_EQ(insertar(ConexionBD(), 4, QStringLiteral("cuatro")), 1);

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(nombres(ConexionBD(), 2), ElementsAre("dos", "tres", "cuatro"));
}

TEST_F(SentenciasGuardadasTest, UnaSentenciaQueNoSePuedePrepararNoEstropeaLasGuardadas)
{
    ASSERT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres"));

    const Recordset mala =
        ConexionBD().Query(QStringLiteral("SELECT x FROM no_existe WHERE x = ?"), {1});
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
    for (qsizetype k = 0; k < limite + 12; ++k) {
        const QString sql = QStringLiteral("SELECT ? + %1 AS n").arg(k);
        ASSERT_EQ(ConexionBD().Query(sql, {1000}).entero(QStringLiteral("n")), 1000 + k);
    }
    const qsizetype llenas = ConexionBD().sentenciasPreparadas();
    // The last ones used are kept and give their own figure again; the first ones are prepared
    // anew.
    const qint64 ultima =
        ConexionBD().Query(QStringLiteral("SELECT ? + %1 AS n").arg(limite + 11), {7}).entero("n");
    const qint64 primera = ConexionBD().Query(QStringLiteral("SELECT ? + 0 AS n"), {7}).entero("n");

    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("CREATE INDEX prueba_nombre ON "
                                                    "prueba_guardadas (nombre)")));
    const qsizetype trasElIndice = ConexionBD().sentenciasPreparadas();
    EXPECT_THAT(nombres(ConexionBD(), 3), ElementsAre("tres"));
    ConexionBD().cerrar();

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
