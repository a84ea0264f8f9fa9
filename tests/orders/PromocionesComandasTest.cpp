/*
 * Checks storing, reading, editing and deleting promotions through DAO_Comandas, and the draw that
 * picks one for a bill. Tests find a promotion's id by reading the list back, because setPromocion
 * only reports success. The draw tests compare time windows and least amounts with a clock at
 * 12:30:45, then repeat the draw to see that the candidates share it.
 */
#include "orders/DAO_Comandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QMap>
#include <QTime>

using Kind = MessagePresenter::Kind;

namespace {

class PromocionesComandasTest : public PruebaConBase {
protected:
    // Counts straight from the table instead of through the dao, so the result doesn't depend on
    // the list query under test.
    static int filas()
    {
        return int(ConexionBD()
                       .Query(QStringLiteral("SELECT COUNT(*) AS n FROM promociones"))
                       .entero(QStringLiteral("n")));
    }

    DAO_Comandas dao;
};

TEST_F(PromocionesComandasTest, GuardarDosVecesDejaUnaFilaConIdNuevoYSusDatos)
{
    // An id of 0 stores a new promotion; a nonzero id, as in the second call, replaces the one
    // that has it.
    ASSERT_TRUE(dao.setPromocion(0, QStringLiteral("Postre gratis"),
                                 QStringLiteral("En su próxima visita"), QTime(14, 0),
                                 QTime(17, 30, 15), 50000));
    Recordset lista = dao.getListaPromocionesRs();
    ASSERT_EQ(lista.RecordCount(), 1);
    const qint32 primero = qint32(lista.entero(QStringLiteral("Id")));

    ASSERT_TRUE(dao.setPromocion(primero, QStringLiteral("Postre gratis"),
                                 QStringLiteral("En su próxima visita"), QTime(14, 0),
                                 QTime(17, 30, 15), 50000));

    // The list must be read again after an edit: saving replaces the row under a new id, so the
    // one held in primero no longer finds it.
    lista = dao.getListaPromocionesRs();
    ASSERT_EQ(lista.RecordCount(), 1);
    const qint32 segundo = qint32(lista.entero(QStringLiteral("Id")));
    EXPECT_NE(segundo, primero);
    QStringList columnas;
    for (int i = 0; i < lista.FieldCount(); ++i) {
        columnas << lista.FieldName(i);
    }
    // The headings are compared letter by letter and in order, so "Elimimar" has to stay spelled
    // as it is here and in the lookup below.
    EXPECT_EQ(columnas, QStringList({"Id", "Promocion", "Condicion", "Hora Inicial", "Hora Final",
                                     "Valor", "Actualizar", "Elimimar"}));
    EXPECT_EQ(lista.texto(QStringLiteral("Actualizar")), QStringLiteral("(a)"));
    EXPECT_EQ(lista.texto(QStringLiteral("Elimimar")), QStringLiteral("(x)"));
    const FichaPromocion p = dao.getPromocion(segundo);
    EXPECT_EQ(p.Promocion, QStringLiteral("Postre gratis"));
    EXPECT_EQ(p.Condicion, QStringLiteral("En su próxima visita"));
    // Times come back as text with seconds, even when they were given without: QTime(14, 0) reads
    // "14:00:00".
    EXPECT_EQ(p.HoraInicial, QStringLiteral("14:00:00"));
    EXPECT_EQ(p.HoraFinal, QStringLiteral("17:30:15"));
    EXPECT_DOUBLE_EQ(p.Valor, 50000);
    // The record doesn't carry its own id, even for a promotion that was found, so a caller has to
    // keep the id it asked with.
    EXPECT_EQ(p.Id, 0);
}

TEST_F(PromocionesComandasTest, UnaPromocionQueNoExisteEsUnRegistroVacio)
{
    // An unknown id gives empty texts and a zero amount, not an error; an empty Promocion is how a
    // caller can tell.
    const FichaPromocion p = dao.getPromocion(4242);

    EXPECT_TRUE(p.Promocion.isEmpty());
    EXPECT_TRUE(p.HoraInicial.isEmpty());
    EXPECT_DOUBLE_EQ(p.Valor, 0);
}

TEST_F(PromocionesComandasTest, UnaEdicionQueFallaConservaLaPromocionAnterior)
{
    ASSERT_TRUE(dao.setPromocion(0, QStringLiteral("Café"), QStringLiteral("Hoy"), QTime(8, 0),
                                 QTime(10, 0), 0));
    const qint32 id = qint32(dao.getListaPromocionesRs().entero(QStringLiteral("Id")));
    // The insert of the new version cannot run; the delete before it can.
    ASSERT_TRUE(ConexionBD().execRaw(
        QStringLiteral("ALTER TABLE promociones RENAME COLUMN Condicion TO CondicionVieja")));
    // The expected message is registered before the call, since the failed save raises it while it
    // runs.
    dialogos->expectMessage(Kind::Plain);

    const bool hecho = dao.setPromocion(id, QStringLiteral("Café doble"), QStringLiteral("Hoy"),
                                        QTime(8, 0), QTime(10, 0), 0);

    EXPECT_FALSE(hecho);
    // One row, still with the old name under the old id, shows that the delete was undone together
    // with the failed insert. An edit must therefore keep both steps in one unit.
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(dao.getPromocion(id).Promocion, QStringLiteral("Café"));
}

TEST_F(PromocionesComandasTest, EliminarQuitaSoloEsaPromocion)
{
    ASSERT_TRUE(dao.setPromocion(0, "A", "a", QTime(8, 0), QTime(9, 0), 0));
    ASSERT_TRUE(dao.setPromocion(0, "B", "b", QTime(8, 0), QTime(9, 0), 0));
    Recordset lista = dao.getListaPromocionesRs();
    // Reads the id from the list's first record, which the final check expects to be A: once it is
    // deleted, only B remains.
    const qint32 primera = qint32(lista.entero(QStringLiteral("Id")));

    dao.deletePromocion(primera);

    lista = dao.getListaPromocionesRs();
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.texto(QStringLiteral("Promocion")), QStringLiteral("B"));
}

// ---- The draw of a settlement, at 12:30:45 by the program's clock ----

struct CasoSorteo {
    const char *nombre;
    // Both ends of the window belong to it, to the second.
    QTime desde;
    QTime hasta;
    double valor;  // the promotion's least amount
    double cuenta; // the amount of the bill
    bool sorteada;
};

// Adds the case parameter to the fixture above, so each case gets the same dao and starts with the
// single promotion it stores.
class SorteoPromocionTest : public PromocionesComandasTest,
                            public ::testing::WithParamInterface<CasoSorteo> {};

TEST_P(SorteoPromocionTest, SoloCuentaLaVentanaDeLaHoraYElValorMinimo)
{
    const CasoSorteo &caso = GetParam();
    ASSERT_TRUE(dao.setPromocion(0, "CAFE", "", caso.desde, caso.hasta, caso.valor));
    const qint32 id = qint32(dao.getListaPromocionesRs().entero(QStringLiteral("Id")));

    // A draw without candidates answers 0, which is why 0 can't serve as a promotion's id.
    EXPECT_EQ(dao.getIdPromocionHora(caso.cuenta), caso.sorteada ? id : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SorteoPromocionTest,
    ::testing::Values(
        CasoSorteo{"ValorIgual", QTime(12, 0), QTime(13, 0), 40000, 40000, true},
        CasoSorteo{"ValorMenor", QTime(12, 0), QTime(13, 0), 40000, 39999.99, false},
        CasoSorteo{"ExactoEnLaHoraInicial", QTime(12, 30, 45), QTime(13, 0), 0, 0, true},
        CasoSorteo{"ExactoEnLaHoraFinal", QTime(12, 0), QTime(12, 30, 45), 0, 0, true},
        CasoSorteo{"UnSegundoTarde", QTime(12, 0), QTime(12, 30, 44), 0, 0, false},
        CasoSorteo{"UnSegundoTemprano", QTime(12, 30, 46), QTime(13, 0), 0, 0, false},
        CasoSorteo{"CruzaLaMedianoche", QTime(22, 0), QTime(2, 0), 0, 50000, false}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(PromocionesComandasTest, EntreVariasCandidatasCadaUnaSaleEnElSorteo)
{
    for (const char *nombre : {"A", "B", "C"}) {
        ASSERT_TRUE(dao.setPromocion(0, nombre, "", QTime(12, 0), QTime(13, 0), 10000));
    }
    // Its window fits but its minimum of 90000 is above the 20000 bill, so it must stay out of
    // every draw.
    ASSERT_TRUE(dao.setPromocion(0, "CARA", "", QTime(12, 0), QTime(13, 0), 90000));
    const qint32 cara = qint32(ConexionBD()
                                   .Query("SELECT Id FROM promociones WHERE "
                                          "Promocion = 'CARA'")
                                   .entero("Id"));
    QMap<qint32, int> veces;

    for (int i = 0; i < 300; ++i) {
        // QMap's operator[] starts a missing id at zero, so the map ends up holding just the ids
        // that were drawn, including 0 if a draw found nothing.
        ++veces[dao.getIdPromocionHora(20000)];
    }

    EXPECT_EQ(veces.size(), 3) << "each of the three, never the dear one nor 0";
    EXPECT_FALSE(veces.contains(cara));
    EXPECT_FALSE(veces.contains(0));
    for (auto it = veces.cbegin(); it != veces.cend(); ++it) {
        // With three equal candidates, 300 draws give about 100 each, with a standard deviation
        // near 8. A floor of 50 lies some six deviations below that, so chance alone should hardly
        // ever fail the test, while a draw that favours one candidate strongly will.
        EXPECT_GT(it.value(), 50) << "a fair share for " << it.key();
    }
}

} // namespace
