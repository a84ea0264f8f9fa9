#include "data/Estacion.h"
#include "data/PostgresEngine.h"
#include "data/SchemaMigrator.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clipboard.h"

#include "support/PruebaConBase.h"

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

class ConexionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // These figures count only the rows written here, not the settings of a new database.
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM XX0100")));
        for (const char *nombre : {"Impuesto1", "Impuesto2", "Impuesto3"}) {
            ASSERT_EQ(ConexionBD().comando(
                          "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)",
                          {QString::fromLatin1(nombre), QStringLiteral("Ninguno"),
                           QStringLiteral("0"), 0.0}),
                      1);
        }
    }
};

TEST_F(ConexionTest, ComandoCuentaLasFilasAfectadas)
{
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '19' WHERE NOMBRE LIKE 'impuesto%'"), 3);
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '19' WHERE NOMBRE = 'nadie'"), 0);
}

TEST_F(ConexionTest, ComandoConErrorDeSintaxisAvisaYDevuelveMenosUno)
{
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(ConexionBD().comando("UPDTE XX0100 SET VR = 1"), -1);

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, QStringLiteral("Zafiro POS"));
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                MatchesRegex("Error [-0-9A-Z]+ .+ Error en el comando ejecutado"));
}

TEST_F(ConexionTest, EnEstacionSoporteElComandoFallidoQuedaEnElPortapapeles)
{
    const QString malo = QStringLiteral("DELETE FROM TablaQueNoExiste WHERE x = 1");
    platform::Clipboard::setText(QStringLiteral("otra cosa"));

    Estacion::RolEstacion = QStringLiteral("soporte");
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ConexionBD().comando(malo), -1);
    EXPECT_EQ(platform::Clipboard::text(), malo);

    Estacion::RolEstacion = QStringLiteral("MAESTRO");
    platform::Clipboard::setText(QStringLiteral("intacto"));
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ConexionBD().comando(malo), -1);
    EXPECT_EQ(platform::Clipboard::text(), QStringLiteral("intacto"));
}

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
        EXPECT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NoExiste) VALUES (1)"), -1);
        EXPECT_EQ(ConexionBD().Insert(sql, {QStringLiteral("dentro")}), -1);
        EXPECT_FALSE(fallida.commit());
    }
    ASSERT_EQ(dialogos->shown().size(), 1);

    int enTransaccion = 0;
    {
        Transaccion t(ConexionBD());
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
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 2);
}

TEST_F(ConexionTest, InsertEnTablaSinAutonumeroDevuelveCero)
{
    EXPECT_EQ(
        ConexionBD().Insert("INSERT INTO XX0100 (NOMBRE) VALUES (?)", {QStringLiteral("Clave")}),
        0);
}

TEST_F(ConexionTest, UnNombreUsadoDosVecesEsUnSoloParametro)
{
    const int n = contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = @nombre OR "
                         "DESCRIPCION = @nombre",
                         {Nombrado(QStringLiteral("NOMBRE"), QStringLiteral("IMPUESTO2"))});
    EXPECT_EQ(n, 1);
}

TEST_F(ConexionTest, UnaArrobaSolaEsUnParametroAunqueSeRepita)
{
    const int n = contar("SELECT COUNT(*) FROM XX0100 WHERE (NOMBRE LIKE @ OR DESCRIPCION LIKE @) "
                         "AND NOMBRE <> '@'",
                         {Nombrado(QStringLiteral("Item"), QStringLiteral("IMPUESTO2"))});
    EXPECT_EQ(n, 1);
}

TEST_F(ConexionTest, MayusculasYMinusculasDeTextoSimpleYConTildes)
{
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
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                   {texto, Nombrado(QStringLiteral("d"), QString())}),
              1);

    Recordset rs = ConexionBD().Query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?", {texto});

    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("DESCRIPCION"), QString());
}

TEST_F(ConexionTest, UnaComillaEnUnTextoLigadoSeGuardaYSeEncuentra)
{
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
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, ?)",
                         {QStringLiteral("Vacio"), QString(), QVariant()});

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Vacio' AND DESCRIPCION = '' "
                     "AND VR IS NULL"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE '%' || ? || '%'", {QString()}),
              4);
}

TEST_F(ConexionTest, LasFechasSeLiganEnFormaIso)
{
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
    Recordset rs = ConexionBD().Query("SELECT * FROM XX0100 WHERE NOMBRE = ? AND VR = ?",
                                      {QStringLiteral("Impuesto1")});
    EXPECT_FALSE(rs.ok());
    EXPECT_THAT(rs.errorText().toStdString(), HasSubstr("espera 2"));

    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = ?",
                                   {QStringLiteral("a"), QStringLiteral("b")}),
              -1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3);
}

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

    rs.MoveFirst();

    EXPECT_EQ(leidos, QStringList({"Impuesto1", "Impuesto2", "Impuesto3"}));
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.texto("nombre"), QStringLiteral("Impuesto1"));
    rs.MoveLast();
    EXPECT_EQ(rs.texto("NoMbRe"), QStringLiteral("Impuesto3"));
    EXPECT_EQ(rs.RecordCount(), 3);
}

TEST_F(ConexionTest, LosTextosSeComparanSinDistinguirMayusculasNiEnLetrasAcentuadas)
{
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                         {QStringLiteral("Tamaño de Factura"), QStringLiteral("rollo")});

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = ?",
                     {QStringLiteral("TAMAÑO DE FACTURA")}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE ?", {QStringLiteral("%AÑO%")}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'impuesto_'"), 3);
}

TEST_F(ConexionTest, ElOrdenYLosGruposDeTextosSiguenElPlegadoDeMayusculas)
{
    ConexionBD().execRaw(base->esPostgres() ? "CREATE TABLE plegado (x citext)"
                                            : "CREATE TABLE plegado (x TEXT COLLATE NOCASE)");
    for (const char *x : {"b", "A", "Z", "a", "\u00C1", "ab", "AB", "_x", "á", "abc"}) {
        ConexionBD().comando("INSERT INTO plegado (x) VALUES (?)", {QString::fromUtf8(x)});
    }

    Recordset rs = ConexionBD().Query("SELECT x, COUNT(*) AS n FROM plegado GROUP BY x ORDER BY x");

    QStringList grupos;
    for (; !rs.eof(); rs.MoveNext()) {
        grupos << rs.texto("x").toCaseFolded() + ":" + rs.texto("n");
    }
    EXPECT_EQ(grupos, QStringList({"_x:1", "a:2", "ab:2", "abc:1", "b:1", "z:1",
                                   QString::fromUtf8("á:2")}));
}

TEST_F(ConexionTest, LosBooleanosLleganComoBooleanosEnAmbosMotores)
{
    ConexionBD().comando("UPDATE XX0100 SET VISIBLE = ? WHERE NOMBRE = 'Impuesto2'", {true});

    Recordset rs = ConexionBD().Query("SELECT NOMBRE, VISIBLE FROM XX0100 ORDER BY NOMBRE");

    EXPECT_EQ(rs.Fields("VISIBLE").typeId(), QMetaType::Bool);
    EXPECT_FALSE(rs.Fields("VISIBLE").toBool());
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("VISIBLE").toBool());
}

TEST_F(ConexionTest, UnaTransaccionConUnaSentenciaFallidaDejaLaBaseComoEstaba)
{
    ConexionBD().BeginTrans();
    EXPECT_EQ(ConexionBD().comando("UPDATE XX0100 SET VR = '16' WHERE NOMBRE = 'Impuesto1'"), 1);
    EXPECT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NoExiste) VALUES (1)"), -1);
    // Later statements of a failed transaction do nothing and fail.
    EXPECT_EQ(ConexionBD().comando("DELETE FROM XX0100"), -1);
    EXPECT_FALSE(ConexionBD().Query("SELECT * FROM XX0100").ok());
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(ConexionBD().CommitTrans());

    EXPECT_EQ(dialogos->shown().size(), 1) << "the failure is told once";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE VR = '16'"), 0);
    EXPECT_FALSE(ConexionBD().inTransaction());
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

        EXPECT_FALSE(t.commitSinAviso(&numero, &texto));
    }

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_FALSE(numero.isEmpty());
    EXPECT_FALSE(texto.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE VR = '16'"), 0);
    EXPECT_FALSE(ConexionBD().inTransaction());

    Transaccion bien(ConexionBD());
    ConexionBD().comando("UPDATE XX0100 SET VR = '16' WHERE NOMBRE = 'Impuesto1'");
    EXPECT_TRUE(bien.commitSinAviso(&numero, &texto));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE VR = '16'"), 1);
}

// Rows of many values, as the outbox writes them: each arrives whole and in its order, however
// the engine groups them into statements (a full group, one row more, a remainder).
class InsertarFilasTest : public ConexionTest, public ::testing::WithParamInterface<int> {
protected:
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
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM COMUNICACIONES")));
    const int n = GetParam();

    EXPECT_TRUE(insertar(filas(n)));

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
        esperadas << QStringLiteral("2|A|fila %1|%2|%3").arg(i).arg(i * 100 + 2).arg(i * 100 + 29);
    }
    EXPECT_EQ(leidas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(Cantidades, InsertarFilasTest, ::testing::Values(0, 1, 24, 25, 61),
                         [](const auto &info) { return "Filas" + std::to_string(info.param); });

TEST_F(InsertarFilasTest, UnaFilaRechazadaDejaLaTransaccionSinNingunaYLoDiceUnaVez)
{
    ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM COMUNICACIONES")));
    fallaLaTabla("COMUNICACIONES", "INSERT", "NEW.Campo1 = 'fila 30'");
    dialogos->expectMessage(Kind::Plain);

    Transaccion t(ConexionBD());
    EXPECT_FALSE(insertar(filas(61)));
    EXPECT_TRUE(ConexionBD().transactionFailed());
    EXPECT_FALSE(t.commit());

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// Rows copied in bulk: every kind of value arrives as a bound one would, whether the rows go in
// plain inserts (fewer than kFilasCopia) or in one COPY on PostgreSQL.
class CopiarFilasTest : public ConexionTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ConexionTest::SetUp();
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral(
            "CREATE TABLE prueba_copia (orden INTEGER, n BIGINT, x DOUBLE PRECISION, "
            "b BOOLEAN, t TEXT)")));
    }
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
            filas << Parametros{int(filas.size()), c.n, c.x, c.b, c.t};
        }
    }

    ASSERT_TRUE(copiar(filas));

    Recordset rs = ConexionBD().Query(
        "SELECT n, x, CASE WHEN b IS NULL THEN NULL WHEN b THEN 1 ELSE 0 END AS b, t "
        "FROM prueba_copia ORDER BY orden");
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QStringList leidas;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList celdas;
        for (const char *c : {"n", "x", "b", "t"}) {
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

INSTANTIATE_TEST_SUITE_P(Copias, CopiarFilasTest, ::testing::Values(1, 3, 20),
                         [](const auto &info) { return "Veces" + std::to_string(info.param); });

TEST_F(CopiarFilasTest, UnaFilaRechazadaDejaLaTransaccionSinNingunaYLoDiceUnaVez)
{
    fallaLaTabla("prueba_copia", "INSERT", "NEW.orden = 30");
    dialogos->expectMessage(Kind::Plain);
    QList<Parametros> filas;
    for (int i = 0; i < 61; ++i) {
        filas << Parametros{i, i, 1.5, true, QStringLiteral("fila")};
    }

    Transaccion t(ConexionBD());
    EXPECT_FALSE(copiar(filas));
    EXPECT_TRUE(ConexionBD().transactionFailed());
    EXPECT_FALSE(t.commit());

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM prueba_copia"), 0);
}

// The values of an action statement as each engine's types need them: a whole number where the
// function takes one, a decimal that rounds, a name given twice bound once, and a question mark
// inside quotes or a comment that is no placeholder.
TEST_F(ConexionTest, LosValoresDeUnaOrdenLleganConSuTipo)
{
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
        Transaccion deshecha(ConexionBD());
        ConexionBD().afterCommit([&] { hecho << "deshecha"; });
    }
    Transaccion siguiente(ConexionBD());
    EXPECT_TRUE(siguiente.commit());
    EXPECT_EQ(hecho.size(), 2) << "a rolled-back transaction drops what waited for it";
}

TEST_F(ConexionTest, UnRecordsetActualizableAgregaYModificaFilas)
{
    Recordset rs = ConexionBD().QueryUpdate("CORRECCIONES");
    ASSERT_TRUE(rs.isUpdatable());
    rs.AddNew();
    rs.setField("idmesa", QStringLiteral("12"));
    rs.setField("Valor", 2500.0);
    ASSERT_TRUE(rs.Update()) << rs.errorText().toStdString();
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
    EXPECT_EQ(contar("SELECT SUM(Valor) FROM CORRECCIONES"), 850);

    Recordset leidas;
    {
        auto otra = base->abrirConexion();
        ASSERT_TRUE(otra->isOpen());
        leidas =
            otra->Query(QStringLiteral("SELECT idmesa, Valor FROM CORRECCIONES ORDER BY idmesa"));
    }
    ASSERT_EQ(leidas.RecordCount(), 3);
    leidas.MoveLast();
    EXPECT_EQ(leidas.texto(QStringLiteral("IDMESA")), QStringLiteral("14"));
    EXPECT_EQ(leidas.numero(QStringLiteral("valor")), 400.0);
    EXPECT_TRUE(leidas.value(3, 0).isNull());
}

// A control character in a text (a NUL that a scanner or a pasted text brings) is refused before
// anything is sent, the same on both engines: PostgreSQL cannot store a NUL at all, and a NUL
// cut the value short or broke the statement there, while SQLite stored it. Tab, line feed and
// carriage return are ordinary characters of a text.
struct TextoConControl {
    const char *nombre;
    QString texto;
    const char *visto; // as the message shows it

    friend void PrintTo(const TextoConControl &caso, std::ostream *os) { *os << caso.nombre; }
};

class TextoConControlTest : public ConexionTest,
                            public ::testing::WithParamInterface<TextoConControl> {
protected:
    static std::string esperado(const char *visto)
    {
        return QStringLiteral("El texto «%1» lleva un carácter de control que la "
                              "base de datos no puede guardar ni buscar: quítelo y vuelva a "
                              "intentarlo.")
            .arg(QString::fromUtf8(visto))
            .toStdString();
    }
};

TEST_P(TextoConControlTest, SeRechazaConUnMensajeSinTocarLaBase)
{
    const TextoConControl &caso = GetParam();
    const std::string mensaje = esperado(caso.visto);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                   {QStringLiteral("Producto"), caso.texto}),
              -1);
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text.toStdString(),
              "Error -1 " + mensaje + " Error en el comando ejecutado");

    const Recordset leido =
        ConexionBD().Query("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = ?", {caso.texto});
    EXPECT_FALSE(leido.ok());
    EXPECT_EQ(leido.errorText().toStdString(), mensaje);

    // Pasted into the statement itself, apostrophes doubled as the old callers do.
    const Recordset pegado =
        ConexionBD().Query("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = '" +
                           clsConnAdmin::ValidarSql(caso.texto) + "'");
    EXPECT_FALSE(pegado.ok());

    Recordset rs = ConexionBD().QueryUpdate("XX0100");
    rs.AddNew();
    rs.setField("NOMBRE", QStringLiteral("Otro"));
    rs.setField("DESCRIPCION", caso.texto);
    EXPECT_FALSE(rs.Update());

    QList<Parametros> filas;
    for (int i = 0; i < clsConnAdmin::kFilasCopia + 4; ++i) {
        filas << Parametros{QStringLiteral("Fila %1").arg(i),
                            i == 7 ? caso.texto : QStringLiteral("bien")};
    }
    dialogos->expectMessage(Kind::Plain);
    EXPECT_FALSE(ConexionBD().copiarFilas(QStringLiteral("XX0100"),
                                          {QStringLiteral("NOMBRE"), QStringLiteral("DESCRIPCION")},
                                          filas));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), 3) << "nothing was written";
}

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
    const QString texto = QStringLiteral("uno\tdos\ntres\r\ncuatro");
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
    EXPECT_EQ(clsConnAdmin::ValidarSql("D'Angelo 'bar'"), QStringLiteral("D''Angelo ''bar''"));
    EXPECT_EQ(clsConnAdmin::ValidarSql("sin comillas"), QStringLiteral("sin comillas"));
}

TEST_F(ConexionTest, TableExistsReconoceLasTablasDelEsquema)
{
    EXPECT_TRUE(ConexionBD().TableExists("xx0100"));
    EXPECT_TRUE(ConexionBD().TableExists("COMUNICACIONES"));
    EXPECT_FALSE(ConexionBD().TableExists("NOEXISTE"));
}

TEST_F(ConexionTest, DosConexionesEscribenLaMismaBaseSinBloquearse)
{
    auto otra = base->abrirConexion();
    ASSERT_TRUE(otra->isOpen());

    for (int i = 0; i < 40; ++i) {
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
    ASSERT_TRUE(otra->execRaw(base->esPostgres() ? QStringLiteral("SET lock_timeout = '300ms'")
                                                 : QStringLiteral("PRAGMA busy_timeout = 300")));
    auto siguiente = [](clsConnAdmin &c) {
        return c.Query("SELECT COALESCE(MAX(IdProducto), 0) + 1 AS n FROM CORRECCIONES")
            .entero("n");
    };
    ConexionBD().BeginTrans();
    const qint64 primero = siguiente(ConexionBD());
    dialogos->expectMessage(Kind::Plain);

    otra->BeginTrans();
    EXPECT_TRUE(otra->transactionFailed()) << "the second station began while the first wrote";
    otra->RollbackTrans();

    ConexionBD().comando("INSERT INTO CORRECCIONES (IdProducto) VALUES (?)", {primero});
    ASSERT_TRUE(ConexionBD().CommitTrans());
    otra->BeginTrans();
    EXPECT_EQ(siguiente(*otra), primero + 1);
    EXPECT_TRUE(otra->CommitTrans());
}

TEST_F(ConexionTest, LasMigracionesAplicadasNoSeRepiten)
{
    SchemaMigrator otra(ConexionBD());

    EXPECT_TRUE(otra.actualizar()) << otra.error().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM zafiro_schema"),
              int(SchemaMigrator::disponibles().size()));
}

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
    clsConnAdmin conn(QStringLiteral("/tmp/Zafiro.ACCDB"));

    EXPECT_FALSE(conn.isOpen());
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("Microsoft Access"));
}

TEST(AperturaDeLaBase, UnaCarpetaInexistenteDiceMotorRutaYMotivo)
{
    clsConnAdmin conn(QStringLiteral("/no/existe/Zafiro.db"));

    EXPECT_FALSE(conn.isOpen());
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("SQLite"));
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("/no/existe"));
}

TEST(AperturaDeLaBase, UnServidorInalcanzableDiceServidorYMotivo)
{
    clsConnAdmin conn(QStringLiteral("postgresql://nadie@127.0.0.1:1/zafiro"));

    EXPECT_FALSE(conn.isOpen());
    EXPECT_THAT(conn.openError().toStdString(), HasSubstr("PostgreSQL, servidor 127.0.0.1:1"));
}

// A value as a test can compare it: its type, whether it is Null, and its value written so that
// two different values never read the same (doubles in full, dates with their zone).
QString descrito(const QVariant &v)
{
    QString valor;
    if (v.isNull()) {
        valor = QStringLiteral("Null");
    } else if (v.typeId() == QMetaType::Double) {
        valor = QString::number(v.toDouble(), 'g', 17);
    } else if (v.typeId() == QMetaType::QByteArray) {
        valor = QString::fromLatin1(v.toByteArray().toHex());
    } else if (v.typeId() == QMetaType::QDateTime) {
        valor = v.toDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                QString::number(int(v.toDateTime().timeSpec()));
    } else {
        valor = v.toString();
    }
    return QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "invalid") +
           QLatin1Char(' ') + valor;
}

struct LecturaComparada {
    const char *nombre;
    const char *sql;
    Parametros parametros;
};

class LecturaPostgresTest : public ConexionTest,
                            public ::testing::WithParamInterface<LecturaComparada> {
protected:
    void SetUp() override
    {
        ConexionTest::SetUp();
        if (!base->esPostgres()) {
            GTEST_SKIP() << "only PostgreSQL reads through libpq";
        }
        QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kNombre);
        QString error;
        ASSERT_TRUE(PostgresEngine().configure(qt, base->destino(), &error)) << error.toStdString();
        ASSERT_TRUE(qt.open()) << qt.lastError().text().toStdString();
    }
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

    const QStringList esperado = porElControlador(QString::fromUtf8(caso.sql), caso.parametros);
    const QStringList leido = porLaConexion(QString::fromUtf8(caso.sql), caso.parametros);

    EXPECT_EQ(leido.join(QLatin1Char('\n')).toStdString(),
              esperado.join(QLatin1Char('\n')).toStdString());
}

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

// A read that fails after it was prepared leaves its statement prepared on the server; the next
// read frees it, so a long session does not pile them up, and a read inside a transaction is
// part of it.
TEST_F(ConexionTest, UnaLecturaFallidaNoDejaSentenciasPreparadasEnElServidor)
{
    if (!base->esPostgres()) {
        GTEST_SKIP() << "only PostgreSQL prepares reads";
    }

    EXPECT_FALSE(ConexionBD().Query("SELECT 10 / ? AS cociente", {0}).ok());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM pg_prepared_statements"), 0);
    EXPECT_EQ(ConexionBD().Query("SELECT 10 / ? AS cociente", {5}).entero("cociente"), 2);

    {
        Transaccion t(ConexionBD());
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Impuesto1'");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE ?", {"impuesto%"}), 2);
        EXPECT_FALSE(ConexionBD().Query("SELECT 10 / ? AS cociente", {0}).ok());
        dialogos->expectMessage(Kind::Plain);
        EXPECT_FALSE(t.commit());
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE ?", {"impuesto%"}), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM pg_prepared_statements"), 0);
}

} // namespace
