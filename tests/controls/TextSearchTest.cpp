/*
 * Drives the search box over its sources: a query text with @Item, a cSqlSentence holder, and rows
 * held in memory from a Recordset or an array. Tests built on BusquedaConBase work on a table of
 * fifteen rows that SetUp creates anew, while those under TextSearchLista need no database. A test
 * loads the source, searches either by calling BuscarCoincidencias or through key events on the
 * inner line edit, and then reads the rows listed through valor and NumeroResultados. A chosen row
 * comes out through the SelectOption signal.
 */
#include "controls/TextSearch.h"

#include "data/DatabaseEngine.h"
#include "data/Recordset.h"
#include "data/cSqlSentence.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include "EventosGrilla.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The first piece ends in a space because the two literals are joined as they stand and WHERE
// would otherwise stick to the table name. The code is field 0 and the name field 1, the order
// nombres counts on.
const QString kConsulta =
    QStringLiteral(R"(SELECT Codigo AS "Codigo", Nombre AS "Nombre" FROM PRUEBA_BUSQUEDA )"
                   "WHERE Nombre LIKE @Item ORDER BY Codigo");

// Gathers one field of each listed row in list order, so a test checks content and order at once.
// The field defaults to 1, the name; value() gives an empty text for a field the row lacks instead
// of failing.
QStringList nombres(const TextSearch &b, int campo = 1)
{
    QStringList textos;
    for (int r = 0; r < b.NumeroResultados(); ++r) {
        textos << b.valor(r).value(campo);
    }
    return textos;
}

class BusquedaConBase : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The types in braces go through translateDdl so that the same statement suits the engine
        // in use. A failed ASSERT in SetUp also keeps the test body from running on a table that
        // is not there.
        ASSERT_TRUE(ConexionBD().execRaw(ConexionBD().engine().translateDdl(QStringLiteral(
            "CREATE TABLE PRUEBA_BUSQUEDA (Codigo {TEXT}, Nombre {TEXT}, Precio {REAL})"))));
        // Four names hold ARROZ with differing case and word order, which tells a pattern that
        // keeps the order from a plain word match. The fifth carries an apostrophe and also
        // contains AR, so it turns up in a search for those two letters.
        QList<QVariantList> filas = {
            {QStringLiteral("001"), QStringLiteral("ARROZ BLANCO"), 2000.0},
            {QStringLiteral("002"), QStringLiteral("Arroz muy blanco"), 2400.0},
            {QStringLiteral("003"), QStringLiteral("BLANCO ARROZ"), 2600.0},
            {QStringLiteral("004"), QStringLiteral("ARROZ INTEGRAL"), 3000.0},
            {QStringLiteral("005"), QStringLiteral("PAN D'ARTAGNAN"), 1500.0}};
        // The number is padded to two digits after a leading 1, so i = 1 gives code 101 with PAN 1
        // and i = 10 gives 110 with PAN 10. With PAN D'ARTAGNAN that makes eleven names containing
        // PAN, one more than the ten rows the Enter test expects listed.
        for (int i = 1; i <= 10; ++i) {
            filas << QVariantList{QStringLiteral("1%1").arg(i, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("PAN %1").arg(i), 100.0 * i};
        }
        for (const QVariantList &f : filas) {
            ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO PRUEBA_BUSQUEDA (Codigo, "
                                                          "Nombre, Precio) VALUES (?, ?, ?)"),
                                           f),
                      1);
        }
    }

    // A box without a parent is its own window, so looking from window() finds the table both
    // while it is shown and while it is not. Null means no table of that name exists.
    static QTableWidget *lista(const TextSearch &b)
    {
        // The list lies over the window while shown; the box keeps it by name.
        for (QTableWidget *t : b.window()->findChildren<QTableWidget *>(QStringLiteral("Tabla1"))) {
            return t;
        }
        return nullptr;
    }

    // Each call makes a new holder, so a test may change its own without touching another's. The
    // condition marks its value with a question mark instead of @Item, and the order clause brings
    // its own leading space.
    static std::shared_ptr<cSqlSentence> sentencia()
    {
        auto s = std::make_shared<cSqlSentence>();
        s->setMSelect(QStringLiteral(R"(Codigo AS "Codigo", Nombre AS "Nombre")"));
        s->setFrom(QStringLiteral("PRUEBA_BUSQUEDA"));
        s->setWhere(QStringLiteral("Nombre LIKE ?"));
        s->setOrderBy(QStringLiteral(" ORDER BY Codigo"));
        return s;
    }
};

// The query selects its own parameter, so the single row that comes back is the very pattern the
// box bound. Two spaces between the words become one wildcard, and one more goes at each end:
// "ARROZ  BLANCO" gives %ARROZ%BLANCO%.
TEST_F(BusquedaConBase, ModoConsultaLigaElTextoComoPatronConComodines)
{
    TextSearch b;
    // The cast gives the parameter a type, since no column stands beside it to supply one.
    b.CargarConsulta(QStringLiteral(R"(SELECT CAST(@Item AS TEXT) AS "Patron")"));

    b.BuscarCoincidencias(QStringLiteral("ARROZ  BLANCO"));

    EXPECT_THAT(b.valor(0), ElementsAre(QStringLiteral("%ARROZ%BLANCO%")));
}

TEST_F(BusquedaConBase, ModoConsultaTecleadoYEnter)
{
    TextSearch b;
    b.show();
    b.CargarConsulta(kConsulta);
    QLineEdit *linea = b.findChild<QLineEdit *>(QStringLiteral("TextBuscar"));
    int elegidas = 0;
    // The signal hands over its texts by non-const reference, so the slot has to take them the
    // same way.
    QObject::connect(&b, &TextSearch::SelectOption, &b, [&elegidas](QStringList &) { ++elegidas; });

    eventos::teclear(linea, QStringLiteral("arroz  blanco"));
    // The line shows capitals for what was typed in small letters, and both spaces stay in it;
    // they are folded only in the pattern.
    EXPECT_EQ(linea->text(), QStringLiteral("ARROZ  BLANCO"));
    eventos::enter(linea);

    // BLANCO ARROZ is missing because the pattern keeps the order of the words. Neither listed
    // name equals the typed text with its two spaces, so Enter chooses nothing and the list stays
    // open.
    EXPECT_THAT(nombres(b),
                ElementsAre(QStringLiteral("ARROZ BLANCO"), QStringLiteral("Arroz muy blanco")));
    EXPECT_EQ(elegidas, 0);
    EXPECT_TRUE(lista(b)->isVisible());
}

TEST_F(BusquedaConBase, EnterConUnaSolaFilaLaEligeSinTocarla)
{
    TextSearch b;
    b.show();
    b.CargarConsulta(kConsulta);
    QLineEdit *linea = b.findChild<QLineEdit *>(QStringLiteral("TextBuscar"));
    QStringList elegida;
    QObject::connect(&b, &TextSearch::SelectOption, &b,
                     [&elegida](QStringList &textos) { elegida = textos; });

    eventos::teclear(linea, QStringLiteral("integral"));
    // Only ARROZ INTEGRAL matches, so Enter alone searches, chooses that row and closes the list,
    // with no wait for the typing delay.
    eventos::enter(linea);

    EXPECT_THAT(elegida, ElementsAre(QStringLiteral("004"), QStringLiteral("ARROZ INTEGRAL")));
    EXPECT_FALSE(lista(b)->isVisible());
}

// Enter among several rows takes the one whose searched field is exactly the typed text, in
// the query mode and in the list mode; without such a row, or with two, it takes none.
TEST_F(BusquedaConBase, EnterEntreVariasFilasEligeLaDeTextoExacto)
{
    struct Caso {
        const char *tecleado;
        int listadas;
        const char *elegido; // code; empty: none chosen
    };
    // "pan 1" matches PAN 1 and PAN 10, and the exact one wins. "pan" matches eleven names but
    // equals none, so the list stays at ten rows, the box's limit when none is set. "pan 10"
    // matches one row. The listed count is checked only where nothing is chosen.
    const Caso casos[] = {{"pan 1", 2, "101"}, {"pan", 10, ""}, {"pan 10", 1, "110"}};
    for (const bool enLista : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.tecleado) + (enLista ? " en lista" : " en consulta"));
            TextSearch b;
            b.show();
            if (enLista) {
                Recordset rs = ConexionBD().Query(
                    QStringLiteral(R"(SELECT Codigo AS "Codigo", Nombre AS "Nombre" FROM )"
                                   "PRUEBA_BUSQUEDA WHERE Nombre LIKE 'PAN %' ORDER BY Codigo"));
                b.CargarRecordSet(rs);
                b.ColumnaFiltro(1);
            } else {
                b.CargarConsulta(kConsulta);
                b.ColumnaFiltro(1);
            }
            QLineEdit *linea = b.findChild<QLineEdit *>(QStringLiteral("TextBuscar"));
            QStringList elegida;
            QObject::connect(&b, &TextSearch::SelectOption, &b,
                             [&elegida](QStringList &textos) { elegida = textos; });

            eventos::teclear(linea, QString::fromUtf8(c.tecleado));
            eventos::enter(linea);

            // When no signal came the list is empty and value(0) gives an empty text, which equals
            // the empty code of the case without a choice.
            EXPECT_EQ(elegida.value(0), QString::fromUtf8(c.elegido));
            if (*c.elegido == '\0') {
                EXPECT_EQ(b.NumeroResultados(), c.listadas);
                EXPECT_TRUE(lista(b)->isVisible());
            } else {
                EXPECT_FALSE(lista(b)->isVisible());
            }
        }
    }
}

// An apostrophe put raw into SQL text would end the literal there, so a found row shows that the
// typed text reaches the engine as data, in the query mode and in the sentence mode.
TEST_F(BusquedaConBase, UnApostrofeSeBuscaComoUnaLetraMasEnCadaModo)
{
    TextSearch consulta;
    consulta.CargarConsulta(kConsulta);
    TextSearch conSentencia;
    conSentencia.CargarSqlSentence(sentencia());
    conSentencia.ColumnaFiltro(1);

    consulta.BuscarCoincidencias(QStringLiteral("D'ART"));
    conSentencia.BuscarCoincidencias(QStringLiteral("PAN D'ART"));

    EXPECT_THAT(nombres(consulta), ElementsAre(QStringLiteral("PAN D'ARTAGNAN")));
    EXPECT_THAT(nombres(conSentencia), ElementsAre(QStringLiteral("PAN D'ARTAGNAN")));
}

TEST_F(BusquedaConBase, PorcentajeYGuionBajoSeBuscanComoLetrasEnCadaModo)
{
    // The names come in pairs so that a wildcard would show itself: taken as a pattern, "50% DCTO"
    // would also find CAFE 500 DCTO, and "O_M" would also find JUGOXMORA. The four rows share code
    // 9, which the table accepts because it has no key.
    for (const char *nombre : {"CAFE 50% DCTO", "CAFE 500 DCTO", "JUGO_MORA", "JUGOXMORA"}) {
        ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO PRUEBA_BUSQUEDA (Codigo, "
                                                      "Nombre) VALUES ('9', ?)"),
                                       {QString::fromLatin1(nombre)}),
                  1);
    }
    TextSearch consulta;
    consulta.CargarConsulta(kConsulta);
    TextSearch conSentencia;
    conSentencia.CargarSqlSentence(sentencia());
    conSentencia.ColumnaFiltro(1);

    for (TextSearch *b : {&consulta, &conSentencia}) {
        b->BuscarCoincidencias(QStringLiteral("50% DCTO"));
        EXPECT_THAT(nombres(*b), ElementsAre(QStringLiteral("CAFE 50% DCTO")));
        b->BuscarCoincidencias(QStringLiteral("O_M"));
        EXPECT_THAT(nombres(*b), ElementsAre(QStringLiteral("JUGO_MORA")));
    }
}

TEST_F(BusquedaConBase, ModoSentenciaUnaCondicionPorPalabraYElSostenedorSeLeeEnCadaBusqueda)
{
    TextSearch b;
    auto s = sentencia();
    b.CargarSqlSentence(s);
    b.ColumnaFiltro(1);

    b.BuscarCoincidencias(QStringLiteral("ARROZ"));
    EXPECT_THAT(nombres(b),
                ElementsAre(QStringLiteral("ARROZ BLANCO"), QStringLiteral("Arroz muy blanco"),
                            QStringLiteral("BLANCO ARROZ"), QStringLiteral("ARROZ INTEGRAL")));

    // The test changes the holder it shares with the box after loading it. The same search then
    // starts with code 004 instead of 001, so the box reads the sentence at each search and keeps
    // no copy of the first one.
    s->setOrderBy(QStringLiteral(" ORDER BY Codigo DESC"));
    b.BuscarCoincidencias(QStringLiteral("ARROZ"));
    EXPECT_EQ(nombres(b).first(), QStringLiteral("ARROZ INTEGRAL"));
}

TEST_F(BusquedaConBase, ListaExactamenteTantasFilasComoSuLimiteEnCadaModo)
{
    enum class Modo { Consulta, Sentencia, Lista };
    struct Caso {
        Modo modo;
        int limite;
        int filas;
    };
    // Eleven names contain PAN, so limits of 5 and 1 cut the list and a limit of 20 leaves it at
    // 11. Zero means no rows at all, not a list without limit.
    const Caso casos[] = {{Modo::Consulta, 5, 5}, {Modo::Sentencia, 5, 5}, {Modo::Lista, 5, 5},
                          {Modo::Consulta, 1, 1}, {Modo::Sentencia, 1, 1}, {Modo::Lista, 1, 1},
                          {Modo::Consulta, 0, 0}, {Modo::Sentencia, 0, 0}, {Modo::Lista, 0, 0},
                          {Modo::Lista, 20, 11}};
    for (const Caso &c : casos) {
        TextSearch b;
        // With an argument NumeroResultados sets the limit; without one it tells how many rows are
        // listed. Limit and filter column are given before the source here, so loading must not
        // reset them.
        b.NumeroResultados(c.limite);
        b.ColumnaFiltro(1);
        if (c.modo == Modo::Consulta) {
            b.CargarConsulta(kConsulta);
        } else if (c.modo == Modo::Sentencia) {
            b.CargarSqlSentence(sentencia());
        } else {
            Recordset todo = ConexionBD().Query(QStringLiteral(
                R"(SELECT Codigo AS "Codigo", Nombre AS "Nombre" FROM PRUEBA_BUSQUEDA)"));
            b.CargarRecordSet(todo);
        }

        b.BuscarCoincidencias(QStringLiteral("PAN"));

        EXPECT_EQ(b.NumeroResultados(), c.filas) << int(c.modo) << " limit " << c.limite;
    }
}

TEST_F(BusquedaConBase, LaPrimeraTeclaNoBuscaYLaSegundaArmaLaDemora)
{
    TextSearch b;
    b.show();
    b.CargarConsulta(kConsulta);
    QLineEdit *linea = b.findChild<QLineEdit *>(QStringLiteral("TextBuscar"));
    QTimer *demora = b.findChild<QTimer *>(QStringLiteral("trmFirtro"));
    ASSERT_EQ(demora->interval(), 400);

    eventos::teclear(linea, QStringLiteral("a"));
    EXPECT_FALSE(demora->isActive());
    eventos::teclear(linea, QStringLiteral("r"));
    EXPECT_TRUE(demora->isActive());
    EXPECT_EQ(b.NumeroResultados(), 0);
    // The test delivers the timeout itself instead of waiting 400 ms. The event has to carry the
    // id of the running timer, because QTimer ignores any other, so it is built only after the
    // second key has started it.
    QTimerEvent vence(demora->timerId());
    QCoreApplication::sendEvent(demora, &vence);

    EXPECT_FALSE(demora->isActive());
    EXPECT_EQ(b.NumeroResultados(), 5); // the four rices and PAN D'ARTAGNAN
    EXPECT_THAT(b.valor(0), ElementsAre(QStringLiteral("001"), QStringLiteral("ARROZ BLANCO")));
}

TEST(TextSearchLista, ComodinesYColumnasDeFiltro)
{
    TextSearch b;
    const QList<QVariantList> filas = {{QStringLiteral("A1"), QStringLiteral("x")},
                                       {QStringLiteral("AB"), QStringLiteral("y")},
                                       {QStringLiteral("A-"), QStringLiteral("1z")}};
    Recordset rs = Recordset::fromRows({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, filas);
    b.CargarRecordSet(rs);

    // In a list loaded in memory # stands for one digit and ? for any one character: "A#" finds
    // only A1, while "A?" finds A1, AB and A-.
    b.BuscarCoincidencias(QStringLiteral("A#"));
    EXPECT_THAT(nombres(b), ElementsAre(QStringLiteral("x")));
    b.BuscarCoincidencias(QStringLiteral("A?"));
    EXPECT_EQ(b.NumeroResultados(), 3);
    b.BuscarCoincidencias(QStringLiteral("[")); // looked for as it stands
    EXPECT_EQ(b.NumeroResultados(), 0);

    // A second call adds a filter column and does not replace the first. The texts of both are
    // searched joined without a gap: A- and 1z make "A-1z", which contains "-1Z" once case is
    // ignored.
    b.ColumnaFiltro(0);
    b.ColumnaFiltro(1);
    b.BuscarCoincidencias(QStringLiteral("-1Z"));
    EXPECT_THAT(nombres(b), ElementsAre(QStringLiteral("1z")));
}

TEST(TextSearchLista, ResaltaLasFilasIgualesAlPatronConNumerosRedondeados)
{
    TextSearch b;
    Recordset rs = Recordset::fromRows({QStringLiteral("Nombre"), QStringLiteral("Cantidad")},
                                       {{QStringLiteral("uno"), QStringLiteral("2,4")},
                                        {QStringLiteral("dos"), QStringLiteral("2,6")},
                                        {QStringLiteral("tres"), QStringLiteral("DOS")}});
    b.CargarRecordSet(rs);
    // Numbers are rounded before they are compared: 2,4 becomes 2 and is highlighted, 2,6 becomes
    // 3 and is not. Texts are compared as they are, without regard to case in the TRES rule.
    b.ResaltarIgualQue(1, QStringLiteral("2"), Qt::green);
    b.ResaltarIgualQue(0, QStringLiteral("TRES"), Qt::cyan);

    // An empty text lists every loaded row, which lets the test check the row that must stay
    // without colour too.
    b.BuscarCoincidencias(QString());

    QTableWidget *t = b.findChild<QTableWidget *>(QStringLiteral("Tabla1"));
    ASSERT_EQ(t->rowCount(), 3);
    // Table column 1 shows field 0, so this cell is green although the rule looks at field 1: the
    // colour spreads over the row and is not kept to the matching cell.
    EXPECT_EQ(t->item(0, 1)->background().color(), QColor(Qt::green));
    EXPECT_NE(t->item(1, 1)->background().color(), QColor(Qt::green));
    EXPECT_EQ(t->item(2, 1)->background().color(), QColor(Qt::cyan));
}

TEST(TextSearchLista, CargarArrayListaCadaElemento)
{
    TextSearch b;

    b.CargarArray({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Bono")});
    b.BuscarCoincidencias(QStringLiteral("T"));

    // An array gives rows of a single field, hence the 0 instead of the default name field. The T
    // is found inside Efectivo too, because the search ignores case.
    EXPECT_THAT(nombres(b, 0), ElementsAre(QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")));
    b.Text(QStringLiteral("Bono"));
    // Bono belongs although the last search did not list it. The comparison respects case, unlike
    // the search, so "bono" does not belong.
    EXPECT_TRUE(b.Pertenece(1));
    b.Text(QStringLiteral("bono"));
    EXPECT_FALSE(b.Pertenece(1));
}

} // namespace

namespace {

TEST(TextSearchLista, ElUltimoAnchoDadoAUnCampoGana)
{
    TextSearch b;
    b.ColWidth(0, 1500);
    Recordset rs = Recordset::fromRows({QStringLiteral("Codigo"), QStringLiteral("Nombre")},
                                       {{QStringLiteral("A1"), QStringLiteral("x")}});
    b.CargarRecordSet(rs);
    // The first width was given before the rows were loaded and the second after, so the later one
    // must win in the table. The sign does not count in the size: 3000 twips at 15 to the pixel
    // are 200 pixels, where 1500 would have given 100.
    b.ColWidth(0, -3000);

    b.BuscarCoincidencias(QString());

    QTableWidget *t = b.findChild<QTableWidget *>(QStringLiteral("Tabla1"));
    EXPECT_EQ(t->columnWidth(1), 200); // 3000 twips
    // Table column 0 holds no field and stays hidden, so field n is found in table column n + 1.
    // Field 1 was given no width and gets one from its text.
    EXPECT_TRUE(t->isColumnHidden(0));
    EXPECT_GT(t->columnWidth(2), 16); // its text + 240 twips
}

} // namespace
