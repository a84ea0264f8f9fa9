/*
 * Checks how promotions are stored, listed, replaced and deleted through DAO_Comandas against a
 * real database. Saving with id 0 adds a promotion, while saving with an existing id deletes that
 * row and inserts a new one, so the id changes. setPromocion reports only success or failure, so
 * the tests take ids from getListaPromocionesRs and then read the details back with getPromocion.
 */
#include "orders/DAO_Comandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QTime>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_ComandasPromocionesTest : public PruebaConBase {
protected:
    static int filas()
    {
        // The count names no column, so it still works after a test has renamed one.
        return int(ConexionBD()
                       .Query(QStringLiteral("SELECT COUNT(*) AS n FROM promociones"))
                       .entero(QStringLiteral("n")));
    }

    DAO_Comandas dao;
};

TEST_F(DAO_ComandasPromocionesTest, GuardarDosVecesDejaUnaFilaConIdNuevoYSusDatos)
{
    ASSERT_TRUE(dao.setPromocion(0, QStringLiteral("Postre gratis"),
                                 QStringLiteral("En su próxima visita"), QTime(14, 0),
                                 QTime(17, 30, 15), 50000));
    Recordset lista = dao.getListaPromocionesRs();
    ASSERT_EQ(lista.RecordCount(), 1);
    const qint32 primero = qint32(lista.entero(QStringLiteral("Id")));

    ASSERT_TRUE(dao.setPromocion(primero, QStringLiteral("Postre gratis"),
                                 QStringLiteral("En su próxima visita"), QTime(14, 0),
                                 QTime(17, 30, 15), 50000));

    lista = dao.getListaPromocionesRs();
    ASSERT_EQ(lista.RecordCount(), 1);
    const qint32 segundo = qint32(lista.entero(QStringLiteral("Id")));
    // The edit inserted a fresh row, so an id kept from before the save no longer finds the
    // promotion.
    EXPECT_NE(segundo, primero);
    QStringList columnas;
    for (int i = 0; i < lista.FieldCount(); ++i)
        columnas << lista.FieldName(i);
    // Names, spelling and order are compared exactly, so renaming or moving a list column fails
    // here.
    EXPECT_EQ(columnas, QStringList({"Id", "Promocion", "Condicion", "Hora Inicial", "Hora Final",
                                     "Valor", "Actualizar", "Elimimar"}));
    EXPECT_EQ(lista.texto(QStringLiteral("Actualizar")), QStringLiteral("(a)"));
    EXPECT_EQ(lista.texto(QStringLiteral("Elimimar")), QStringLiteral("(x)"));
    const FichaPromocion p = dao.getPromocion(segundo);
    EXPECT_EQ(p.Promocion, QStringLiteral("Postre gratis"));
    EXPECT_EQ(p.Condicion, QStringLiteral("En su próxima visita"));
    EXPECT_EQ(p.HoraInicial, QStringLiteral("14:00:00"));
    EXPECT_EQ(p.HoraFinal, QStringLiteral("17:30:15"));
    EXPECT_DOUBLE_EQ(p.Valor, 50000);
    // The record read back does not carry the id it was asked for, so a caller that goes on to
    // edit it must keep that id itself.
    EXPECT_EQ(p.Id, 0);
}

TEST_F(DAO_ComandasPromocionesTest, UnaPromocionQueNoExisteEsUnRegistroVacio)
{
    const FichaPromocion p = dao.getPromocion(4242);

    EXPECT_TRUE(p.Promocion.isEmpty());
    EXPECT_TRUE(p.HoraInicial.isEmpty());
    EXPECT_DOUBLE_EQ(p.Valor, 0);
}

TEST_F(DAO_ComandasPromocionesTest, UnaEdicionQueFallaConservaLaPromocionAnterior)
{
    ASSERT_TRUE(dao.setPromocion(0, QStringLiteral("Café"), QStringLiteral("Hoy"), QTime(8, 0),
                                 QTime(10, 0), 0));
    const qint32 id = qint32(dao.getListaPromocionesRs().entero(QStringLiteral("Id")));
    // The insert of the new version cannot run; the delete before it can.
    ASSERT_TRUE(ConexionBD().execRaw(
        QStringLiteral("ALTER TABLE promociones RENAME COLUMN Condicion TO CondicionVieja")));
    // The message has to be expected before the save that triggers it.
    dialogos->expectMessage(Kind::Plain);

    const bool hecho = dao.setPromocion(id, QStringLiteral("Café doble"), QStringLiteral("Hoy"),
                                        QTime(8, 0), QTime(10, 0), 0);

    EXPECT_FALSE(hecho);
    // One row, still under the old id and name, shows that the delete was undone when the insert
    // failed.
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(dao.getPromocion(id).Promocion, QStringLiteral("Café"));
}

TEST_F(DAO_ComandasPromocionesTest, EliminarQuitaSoloEsaPromocion)
{
    ASSERT_TRUE(dao.setPromocion(0, "A", "a", QTime(8, 0), QTime(9, 0), 0));
    ASSERT_TRUE(dao.setPromocion(0, "B", "b", QTime(8, 0), QTime(9, 0), 0));
    Recordset lista = dao.getListaPromocionesRs();
    // The id comes from the row the list opens on, which must be A for B to be the one left.
    const qint32 primera = qint32(lista.entero(QStringLiteral("Id")));

    dao.deletePromocion(primera);

    lista = dao.getListaPromocionesRs();
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.texto(QStringLiteral("Promocion")), QStringLiteral("B"));
}

} // namespace
